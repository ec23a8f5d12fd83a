/* Aggregation and layer-2 mappings of the interface records, through the module's exported
 * Rtr_* functions only. */
#include "common/records/intf_layer2.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "core/rtr_aggregation.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_layer2.h"
#include "prg.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::IntfKind;

namespace {

/* LACP and PAgP mode codes of the aggregation records. */
constexpr int32_t kLacpOn = 0;
constexpr int32_t kLacpPassive = 4;
constexpr int32_t kLacpActive = 5;
/* LACP rates of the LACP record: the vendors send slowly unless told otherwise */
constexpr int32_t kLacpRateFast = 0;
constexpr int32_t kLacpRateSlow = 1;
constexpr int32_t kPagpAuto = 2;
constexpr int32_t kPagpDesirable = 3;
constexpr int kProtocolLacp = 0;
constexpr int kProtocolPagp = 1;
constexpr int kProtocolNone = 2; /* members that negotiate nothing (a firewall's redundant pair) */
/* The aggregation types of the channel parameters. */
constexpr int32_t kAggregationEthernet = 0;
constexpr int32_t kAggregationMultilinkPpp = 1;
constexpr int32_t kAggregationAtmIma = 2;
/* VLAN tag types as the plugin records them (the library does not read them). */
constexpr int kTagDot1Q = 0;
constexpr int kTagIsl = 1;

/* What kind of bundle an aggregate (or the aggregate a member names) is, by its name. */
enum class Bundle : uint8_t { ethernet, redundant_pair, multilink_ppp, atm_ima };

Bundle bundle_of(std::string_view name, bool junos) {
    const rtrcfg::Vendor vendor = junos ? rtrcfg::Vendor::juniper : rtrcfg::Vendor::cisco;
    if (rtrcfg::multilink_bundle_name(name, vendor)) return Bundle::multilink_ppp;
    if (rtrcfg::ima_group_name(name, vendor)) return Bundle::atm_ima;
    /* a firewall's "RedundantN": one member active, the other standing by */
    if (!junos && rtrcfg::text::istarts_with(name, "redundant")) return Bundle::redundant_pair;
    return Bundle::ethernet;
}

/* The channel interface itself: its aggregation type, minimum links, LACP key and, for an
 * Ethernet channel that spreads its traffic over its members, the method it spreads it by (its
 * own, else the device's; none where the file gives neither). */
bool channel_apply(RtrT_Interface *rec, const rtrcfg::Interface &intf, const DeviceConfig &config) {
    RtrT_Interface_EtherChannel *chan = Rtr_Interface_EtherChannel_Get(rec);
    if (chan == nullptr) return false; /* the parameters' Get would make a record no channel holds */
    RtrT_Interface_Channel_Aggr_Parm *ap = Rtr_Interface_Channel_Aggr_Parm_Get(chan);
    if (ap == nullptr) return false;
    const Bundle bundle = bundle_of(intf.name, config.junos());
    ap->aggregation_type = bundle == Bundle::multilink_ppp ? kAggregationMultilinkPpp
                           : bundle == Bundle::atm_ima     ? kAggregationAtmIma
                                                           : kAggregationEthernet;
    if (intf.minimum_links > 0) ap->minimum_links = intf.minimum_links;
    if (intf.lacp_admin_key >= 0) ap->admin_key = intf.lacp_admin_key;
    if (bundle != Bundle::ethernet) return false; /* the device-wide method spreads Ethernet channels' traffic only */
    if (intf.distribution >= 0) {
        ap->distribution_algorithm = intf.distribution;
    } else if (config.channel_distribution >= 0) {
        ap->distribution_algorithm = config.channel_distribution;
        for (const int32_t line : config.channel_distribution_lines) rtrcfg::ledger::placed(line);
        return true;
    }
    return false;
}

/* A member port: the channel's name and the negotiation protocol with its mode. IOS gives the
 * mode on the member ("channel-group N mode M"); JunOS on the aggregate ("lacp active"). */
void member_apply(RtrT_Interface *rec, const rtrcfg::Interface &intf, const DeviceConfig &config, bool junos) {
    RtrT_Interface_EtherChannel *m = Rtr_Interface_EtherChannel_Get(rec);
    if (m == nullptr) return;
    Rtr_Interface_EtherChannel_Parent_Name_Set(m, intf.aggregate.c_str());
    /* A multilink PPP or IMA link negotiates no Ethernet aggregation: it names its bundle only.
     * A redundant pair's members negotiate nothing. */
    const Bundle bundle = bundle_of(intf.aggregate, junos);
    if (bundle == Bundle::multilink_ppp && !junos) {
        /* the serial parameters hold the link's multilink group, the bundle's number */
        int64_t group = -1;
        const std::string_view name = intf.aggregate;
        const std::size_t digits = name.find_first_of("0123456789");
        if (digits != std::string_view::npos && rtrcfg::text::parse_int(name.substr(digits), 0, 2147483647, group))
            if (RtrT_Intf_Aggr_Ser_Params *sp = Rtr_Interface_EtherChannel_Ser_Parms_Get(m))
                sp->value = static_cast<int32_t>(group);
    }
    if (bundle == Bundle::multilink_ppp || bundle == Bundle::atm_ima) return;
    if (bundle == Bundle::redundant_pair) {
        /* the record is made LACP or PAgP; its protocol is the plugin's to set */
        if (RtrT_Intf_Aggr_Eth_Params *ep = Rtr_Interface_EtherChannel_Eth_Parms_Get(m, kProtocolLacp))
            ep->protocol = kProtocolNone;
        return;
    }
    /* the mode and the LACP rate: the member's own (IOS) or its aggregate's (JunOS); the rate
     * is slow unless "fast" is configured */
    std::string_view mode = intf.channel_mode;
    int32_t fast = intf.lacp_fast;
    if (junos) {
        const rtrcfg::Interface *channel = config.interface_by_name(intf.aggregate);
        mode = channel != nullptr ? std::string_view(channel->channel_mode) : std::string_view();
        fast = channel != nullptr ? channel->lacp_fast : -1;
    }
    const bool pagp = mode == "auto" || mode == "desirable";
    RtrT_Intf_Aggr_Eth_Params *ep = Rtr_Interface_EtherChannel_Eth_Parms_Get(m, pagp ? kProtocolPagp : kProtocolLacp);
    if (ep == nullptr) return;
    if (pagp) {
        if (ep->pagp_ptr == nullptr) ep->pagp_ptr = Rtr_Interface_EtherChannel_Eth_PAGP_Create();
        if (ep->pagp_ptr != nullptr) ep->pagp_ptr->mode = mode == "desirable" ? kPagpDesirable : kPagpAuto;
        return;
    }
    RtrT_Interface_Aggr_LACP *lacp = Rtr_Interface_EtherChannel_Eth_LACP_Get(ep);
    if (lacp == nullptr) return;
    if (junos) Rtr_Interface_EtherChannel_Eth_LACP_Juniper_Defaults_Set(lacp);
    lacp->transmit_rate = fast == 1 ? kLacpRateFast : kLacpRateSlow;
    if (intf.lacp_port_priority >= 0) lacp->port_priority = intf.lacp_port_priority;
    if (mode == "active") lacp->mode = kLacpActive;
    else if (mode == "passive") lacp->mode = kLacpPassive;
    else if (mode.empty() || mode == "on") /* static bundle: no negotiation */ lacp->mode = kLacpOn;
    /* JunOS "lacp" without a mode keeps the Juniper default. */
}

void vlan_apply(RtrT_Interface *rec, const rtrcfg::Interface &intf) {
    RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Get(rec);
    if (l2 == nullptr) return;
    if (Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2) == RTRC_LAYER2_ENCAP_NONE)
        Rtr_Interface_Layer2_Mappings_Encapsulation_Set(l2, RTRC_LAYER2_ENCAP_VLAN);
    if (Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2) != RTRC_LAYER2_ENCAP_VLAN) return;
    Rtr_Interface_Layer2_Mappings_VLAN_Add(l2, intf.vlan_id, intf.encapsulation == "isl" ? kTagIsl : kTagDot1Q);
    if (intf.native_vlan) Rtr_Interface_Layer2_Mapping_Set_Native_VLAN(l2);
}

/* The VLAN a routed VLAN interface stands for: IOS "interface Vlan10" is VLAN 10; a JunOS
 * "irb.N" or "vlan.N" unit routes the VLAN whose "l3-interface" names it, else (no VLAN names it)
 * its unit's "vlan-id", else VLAN N. -1 when none. */
int32_t routed_vlan_of(const DeviceConfig &config, const rtrcfg::Interface &intf, bool junos) {
    if (!junos) return intf.vlan_id > 0 ? intf.vlan_id : intf.name_number;
    for (const rtrcfg::Vlan &v : config.vlans)
        if (v.id > 0 && !v.l3_interface.empty() && rtrcfg::text::iequals(v.l3_interface, intf.name)) return v.id;
    if (intf.vlan_id > 0) return intf.vlan_id;
    return intf.unit >= 1 && intf.unit <= 4094 ? intf.unit : -1;
}

/* A routed VLAN interface's mapping: VLAN encapsulation with the VLAN it routes. */
void routed_vlan_apply(RtrT_Interface *rec, int32_t vlan) {
    RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Get(rec);
    if (l2 == nullptr || Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2) != RTRC_LAYER2_ENCAP_NONE) return;
    Rtr_Interface_Layer2_Mappings_Encapsulation_Set(l2, RTRC_LAYER2_ENCAP_VLAN);
    Rtr_Interface_Layer2_Mappings_VLAN_Add(l2, vlan, kTagDot1Q);
}

/* "interface BVIn" routes bridge group n. */
void bvi_apply(RtrT_Interface *rec, const rtrcfg::Interface &intf) {
    const int32_t group = intf.name_number;
    if (group < 0) return;
    RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Get(rec);
    if (l2 == nullptr || Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2) != RTRC_LAYER2_ENCAP_NONE) return;
    Rtr_Interface_Layer2_Mappings_Encapsulation_Set(l2, RTRC_LAYER2_ENCAP_BRIDGE_GROUP);
    Rtr_Interface_Layer2_Mappings_Bridge_Group_Add(l2, group);
}

/* The PVCs of one interface, of the kind of its first PVC (an interface is either frame relay
 * or ATM), and their entries in the PVC mapping table. */
void pvcs_apply(RtrT_Interface *rec, const rtrcfg::Interface &intf, const std::string &intf_class, const char *router) {
    const bool atm = intf.pvcs.front().atm;
    const int encap = atm ? RTRC_LAYER2_ENCAP_ATM : RTRC_LAYER2_ENCAP_FRAME_RELAY;
    RtrT_Interface_Layer2_Mappings *l2 = Rtr_Interface_Settings_Layer2_Mappings_Get(rec);
    if (l2 == nullptr) return;
    if (Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2) == RTRC_LAYER2_ENCAP_NONE)
        Rtr_Interface_Layer2_Mappings_Encapsulation_Set(l2, encap);
    /* An add on a record of another encapsulation would leave the PVC ours: never create one. */
    if (Rtr_Interface_Layer2_Mappings_Encapsulation_Get(l2) != encap) return;
    PrgT_String_Hash_Table *table = Rtr_Interface_Layer2_PVC_Mapping_Hash_Table_Get();
    const char *name = Rtr_Interface_Name_Get(rec);
    /* "frame-relay class" of the interface (or its parent): a record without DLCI that names the
     * class, first, so that PVCs matching no mapped address take the interface's class. */
    if (!atm && !intf_class.empty()) {
        if (RtrT_Interface_Layer2_Mappings_FR_PVC *fpvc = Rtr_Interface_Layer2_Mappings_FR_PVC_Create()) {
            fpvc->map_class_str = prg_string_copy(intf_class.c_str());
            Rtr_Interface_Layer2_Mappings_FR_PVC_Add(l2, fpvc);
        }
    }
    for (const rtrcfg::Pvc &pvc : intf.pvcs) {
        if (pvc.atm != atm) continue;
        const uint32_t address = pvc.maps.empty() ? 0 : pvc.maps.front().address;
        if (atm) {
            RtrT_Interface_Layer2_Mappings_ATM_PVC *apvc = Rtr_Interface_Layer2_Mappings_ATM_PVC_Create();
            if (apvc == nullptr) continue;
            apvc->address = address;
            if (pvc.category >= 0) {
                apvc->contract_ptr = Rtr_Interface_Layer2_Mappings_ATM_PVC_Contract_Create();
                if (apvc->contract_ptr != nullptr) {
                    apvc->contract_ptr->category = pvc.category;
                    apvc->contract_ptr->pcr = pvc.pcr;
                    apvc->contract_ptr->mcr = pvc.mcr;
                    apvc->contract_ptr->scr = pvc.scr;
                    apvc->contract_ptr->mbs = pvc.mbs;
                }
            }
            Rtr_Interface_Layer2_Mappings_ATM_PVC_Add(l2, apvc);
        } else {
            RtrT_Interface_Layer2_Mappings_FR_PVC *fpvc = Rtr_Interface_Layer2_Mappings_FR_PVC_Create();
            if (fpvc == nullptr) continue;
            fpvc->dlci = pvc.dlci;
            fpvc->address = address;
            const std::string &map_class = pvc.map_class.empty() ? intf_class : pvc.map_class;
            if (!map_class.empty()) fpvc->map_class_str = prg_string_copy(map_class.c_str());
            Rtr_Interface_Layer2_Mappings_FR_PVC_Add(l2, fpvc);
        }
        if (router == nullptr || name == nullptr) continue;
        Rtr_Interface_Layer2_PVC_Mapping_Entry_PVC_Count_Incr(table, router, name);
        for (const rtrcfg::PvcMap &map : pvc.maps)
            Rtr_Interface_Layer2_PVC_Mapping_Entry_IP_Address_Set(table, router, name, map.address, map.broadcast ? 1 : 0);
    }
}

/* The configuration's frame-relay map classes, handed to the description (which owns them). */
void map_classes_apply(RtrT_Router_Desc *desc, const DeviceConfig &config) {
    if (config.fr_map_classes.empty() || desc->fr_map_class_lptr != nullptr) return;
    desc->fr_map_class_lptr = prg_list_create();
    for (const rtrcfg::FrMapClass &mc : config.fr_map_classes) {
        RtrT_Frame_Relay_Map_Class *rec = desc->fr_map_class_lptr != nullptr ? Rtr_Description_FR_Map_Class_Create() : nullptr;
        if (rec == nullptr) return;
        rec->name = prg_string_copy(mc.name.c_str());
        for (int k = 0; k < 6; ++k) rec->rates[k] = mc.rates[k];
        prg_list_insert(desc->fr_map_class_lptr, rec, -1);
    }
}

/* The map class an interface gives its PVCs: its own "frame-relay class", else its parent's
 * (`classes`: the interfaces that name one, by name). */
const std::string &interface_class(const std::unordered_map<std::string_view, const std::string *> &classes,
                                   const rtrcfg::Interface &intf) {
    if (!intf.fr_class.empty() || intf.parent.empty()) return intf.fr_class;
    auto hit = classes.find(intf.parent);
    return hit != classes.end() ? *hit->second : intf.fr_class;
}

} // namespace

bool layer2_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                  const std::string &node_name) {
    const bool junos = config.junos();
    /* Link inference and the PVC writer look the PVCs up by the node's name. */
    const char *router = node_name.empty() ? Rtr_Description_Hostname_Get(desc) : node_name.c_str();
    bool members = false;
    bool method_taken = false;
    map_classes_apply(desc, config);
    std::unordered_map<std::string_view, const std::string *> classes;
    for (const rtrcfg::Interface &intf : config.interfaces)
        if (!intf.fr_class.empty()) classes.emplace(intf.name, &intf.fr_class);
    for (std::size_t i = 0; i < records.size() && i < config.interfaces.size(); ++i) {
        RtrT_Interface *rec = records[i];
        const rtrcfg::Interface &intf = config.interfaces[i];
        /* A JunOS unit 0 folded into its physical interface brings its PVCs there, and its
         * bundle ("family mlppp bundle"). */
        if (rec == nullptr && junos && intf.unit == 0 && (!intf.pvcs.empty() || !intf.aggregate.empty()))
            if (RtrT_Interface *phys = Rtr_Description_Interface_By_Name_Access(desc, intf.parent.c_str())) {
                if (!intf.pvcs.empty()) pvcs_apply(phys, intf, interface_class(classes, intf), router);
                if (!intf.aggregate.empty() && Rtr_Interface_Type_Get(phys) == RTRC_INTF_PHYSICAL) {
                    member_apply(phys, intf, config, junos);
                    members = true;
                }
            }
        if (rec == nullptr) continue;
        if (intf.ppp_multilink >= 0) Rtr_Interface_PPP_Multilink_Status_Set(rec, intf.ppp_multilink);
        if (intf.kind == IntfKind::aggregate && channel_apply(rec, intf, config)) method_taken = true;
        if (!intf.aggregate.empty() && intf.kind != IntfKind::aggregate) {
            member_apply(rec, intf, config, junos);
            members = true;
        }
        if (intf.kind == IntfKind::vlan) {
            if (const int32_t vlan = routed_vlan_of(config, intf, junos); vlan > 0) routed_vlan_apply(rec, vlan);
        } else if (intf.kind == IntfKind::bvi) {
            bvi_apply(rec, intf);
        } else if (intf.vlan_id >= 0 && (intf.encapsulation == "dot1Q" || intf.encapsulation == "isl")) {
            vlan_apply(rec, intf);
        }
        if (!intf.pvcs.empty()) pvcs_apply(rec, intf, interface_class(classes, intf), router);
    }
    if (!members) return method_taken;
    PrgT_List *list = desc->interfaces_lptr;
    for (int32_t i = 0, n = prg_list_size(list); i < n; ++i) {
        auto *rec = static_cast<RtrT_Interface *>(prg_list_access(list, i));
        if (Rtr_Interface_EtherChannel_Parent_Name_Get(Rtr_Interface_EtherChannel_Access(rec)) != nullptr)
            rtr_parse_postproc_intf_ethch_member_ref(desc, rec);
    }
    return method_taken;
}

void channel_method_report(const DeviceConfig &config, bool taken, bool switching, const char *file_name) {
    if (config.channel_distribution < 0 || taken) return;
    bool channels = false;
    for (const rtrcfg::Interface &intf : config.interfaces)
        if (intf.kind == IntfKind::aggregate && bundle_of(intf.name, config.junos()) == Bundle::ethernet) channels = true;
    /* A switch's port channels are switch ports, whose port groups the model fills from the routers'
     * side of a link only; a device with no Ethernet channel (or whose every channel names its own
     * method) spreads no traffic by it. */
    const char *reason = channels && switching
                             ? "not read: the switch model keeps no traffic-spreading method for its own port channels"
                             : "not read: no port channel of the file spreads its traffic by this method";
    IssueList issues;
    for (const int32_t line : config.channel_distribution_lines)
        rtrcfg::text::add_issue(issues.add_to(), config.junos() ? "forwarding-options hash-key" : "port-channel load-balance",
                                reason, line);
    issues.post(file_name);
}

void layer2_release(RtrT_Router_Desc *desc) noexcept {
    if (desc == nullptr) return;
    PrgT_List *list = desc->interfaces_lptr;
    for (int32_t i = 0, n = prg_list_size(list); i < n; ++i) {
        auto *rec = static_cast<RtrT_Interface *>(prg_list_access(list, i));
        if (rec != nullptr && rec->layer2_ptr != nullptr) {
            Rtr_Interface_Layer2_Mappings_Destroy(rec->layer2_ptr);
            rec->layer2_ptr = nullptr;
        }
    }
}

} // namespace rtrrec
