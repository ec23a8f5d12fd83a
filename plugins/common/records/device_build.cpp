/* Builds a device record and its router description from a parsed configuration, only through
 * the module's exported Rtr_* functions and the plain members the plugin contract lets a plugin
 * write (device type, operating system, vendor, router id, encapsulation, unnumbered name). */
#include "common/records/plugin_records.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "common/ir/config_ir.h"
#include "common/records/acl_build.h"
#include "common/records/catos_build.h"
#include "common/records/checkpoint_build.h"
#include "common/records/intf_kind_places.h"
#include "common/records/intf_layer2.h"
#include "common/records/intf_plan.h"
#include "common/records/junos_policy_build.h"
#include "common/records/legacy_build.h"
#include "common/records/mgmt_build.h"
#include "common/records/mpls_build.h"
#include "common/records/multicast_build.h"
#include "common/records/nat_ipsec_build.h"
#include "common/records/netscreen_build.h"
#include "common/records/pix_build.h"
#include "common/records/policy_build.h"
#include "common/records/policy_list_build.h"
#include "common/records/protocol_build.h"
#include "common/records/qos_build.h"
#include "common/records/routemap_build.h"
#include "common/records/routing_build.h"
#include "common/records/services_build.h"
#include "common/records/switch_build.h"
#include "common/records/tunnel_build.h"
#include "common/records/voip_build.h"
#include "common/records/vpn_build.h"
#include "common/text/config_text.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_interface_codes.h"
#include "dci_vendor.h"
#include "import/rtr_msfc.h"
#include "mgmt/rtr_edm_common.h"
#include "mpls/rtr_services_intf_params.h"
#include "prg.h"
#include "routing/rtr_static_route.h"
#include "vos_file.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::IntfKind;
using rtrcfg::Syntax;

namespace {

/* Operating-system codes of the device record. */
constexpr RtrT_Device_OS kOsRouterIos = 0;
constexpr RtrT_Device_OS kOsIosXr = 1;
constexpr RtrT_Device_OS kOsCatos = 2;
constexpr RtrT_Device_OS kOsNativeIos = 3;
constexpr RtrT_Device_OS kOsPix = 6;
constexpr RtrT_Device_OS kOsJunos = 7;
constexpr RtrT_Device_OS kOsScreenos = 13;
constexpr RtrT_Device_OS kOsServiceRouter = 24;
constexpr RtrT_Device_OS kOsCheckpointUnix = 10;
constexpr RtrT_Device_OS kOsCheckpointWindows = 11;
constexpr char kCheckpointVendorName[] = "Check Point";

/* The physical interface that marks a router description as a switch's routing module. */
constexpr const char kRoutingModuleMarker[] = "Unassigned (VLAN)";

/* Replaces a text member the plugin contract lets a plugin write directly. */
void text_member_set(char **member, const std::string &text) {
    if (text.empty() || (*member != nullptr && text == *member)) return;
    prg_mem_free(*member);
    *member = prg_string_copy(text.c_str());
}

/* The settings of one parsed interface (or of the JunOS unit folded into it) on its record. With
 * `ip_mtu_follows_mtu` (IOS, NX-OS and the firewalls, whose "mtu" is the IP packet's), an
 * interface that sets its "mtu" and no "ip mtu" has that IP MTU too. */
void interface_settings_apply(RtrT_Interface *rec, const rtrcfg::Interface &intf, bool folded_unit, bool ip_mtu_follows_mtu) {
    if (!folded_unit) {
        Rtr_Interface_Name_Set(rec, intf.name.c_str());
        int media = static_cast<int>(intf.media);
        if (media == 0 && intf.kind == IntfKind::vlan) media = RTRC_MEDIA_VLAN;
        if (media != 0) Rtr_Interface_Media_Type_Set(rec, media);
        const double speed = intf.speed_bps > 0.0 ? intf.speed_bps : intf.name_speed_bps;
        if (speed > 0.0) {
            Rtr_Interface_Speed_Set(rec, speed);
            Rtr_Interface_Data_Rate_Set(rec, speed);
        }
    }
    if (!intf.description.empty() && Rtr_Interface_Description_Get(rec) == nullptr)
        Rtr_Interface_Description_Set(rec, intf.description.c_str());
    if (intf.shutdown) Rtr_Interface_Shutdown(rec);
    if (intf.scope > RTRC_SCOPE_NOT_STATED) Rtr_Interface_Scope_Set(rec, intf.scope);
    if (intf.bandwidth_bps >= 0.0) Rtr_Interface_Bandwidth_Set(rec, intf.bandwidth_bps);
    if (intf.delay >= 0.0) Rtr_Interface_Delay_Set(rec, intf.delay);
    if (!intf.vrf_sitemap.empty()) Rtr_Interface_Vrf_Sitemap_Set(rec, intf.vrf_sitemap.c_str());
    if (intf.mtu >= 0) Rtr_Interface_MTU_Set(rec, intf.mtu);
    /* "ip mtu" / "family inet mtu": the IP row of the protocol MTUs. A record is born with the IP
     * MTU 1500, which no file configured: it goes unless the file gives one. */
    const int32_t ip_mtu = intf.ip_mtu >= 0 ? intf.ip_mtu : ip_mtu_follows_mtu ? intf.mtu : -1;
    if (ip_mtu >= 0) Rtr_Interface_Protocol_MTU_Set(rec, "IP", ip_mtu);
    else if (!folded_unit) Rtr_Interface_Protocol_MTU_Reset(rec, "IP");
    if (!intf.vrf.empty()) Rtr_Interface_VRF_Name_Set(rec, intf.vrf.c_str());
    text_member_set(&rec->encapsulation, intf.encapsulation);
    if (!intf.unnumbered.empty()) {
        text_member_set(&rec->unnumbered_intf_name, intf.unnumbered);
        Rtr_Interface_Status_Set(rec, 2);
    }
    if (intf.has_address && intf.primary.value != 0) {
        Rtr_Interface_Primary_IP_Address_Set(rec, RtrT_Address{intf.primary.value, intf.primary.mask});
        Rtr_Interface_Status_Set(rec, 1);
        for (const rtrcfg::Address &sec : intf.secondary)
            if (sec.value != 0) Rtr_Interface_Secondary_IP_Address_Add(rec, RtrT_Address{sec.value, sec.mask});
    }
    /* The second routing module's own addresses, its primary first. */
    for (std::size_t i = 0; i < intf.alt_addresses.size(); ++i) {
        char address[16] = "", mask[16] = "";
        Rtr_Address_Value_To_String(intf.alt_addresses[i].value, address);
        Rtr_Address_Value_To_String(intf.alt_addresses[i].mask, mask);
        if (i == 0) Rtr_Interface_DMSFC_Alt_Primary_IP_Address_From_Strings_Set(rec, address, mask);
        else Rtr_Interface_DMSFC_Alt_Secondary_IP_Address_From_Strings_Add(rec, address, mask);
    }
}

/* Creates the records of a description's interfaces in configuration order, each parent before
 * its subinterfaces. */
class InterfaceBuilder {
public:
    InterfaceBuilder(RtrT_Router_Desc *desc, const DeviceConfig &config)
        : desc_(desc), intfs_(config.interfaces), plan_(plan_interfaces(config)), made_(intfs_.size(), nullptr),
          busy_(intfs_.size(), 0), ip_mtu_follows_mtu_(config.syntax == rtrcfg::Syntax::ios && !config.ios_xr) {}

    void build() {
        for (std::size_t i = 0; i < intfs_.size(); ++i) make(static_cast<int32_t>(i));
    }

    /* The record of each parsed interface; NULL for those folded into another or skipped. */
    const std::vector<RtrT_Interface *> &records() const { return made_; }
    /* The interface plan the records were made by. */
    const IntfPlan &plan() const { return plan_; }

private:
    RtrT_Interface *make(int32_t i) {
        if (made_[i] != nullptr || plan_.skip[i] || busy_[i]) return made_[i];
        busy_[i] = 1;
        const rtrcfg::Interface &intf = intfs_[i];
        RtrT_Interface *rec = nullptr;
        switch (intf.kind) {
        case IntfKind::loopback:
            rec = Rtr_Interface_Loopback_Create();
            Rtr_Description_Interface_Append(desc_, rec);
            Rtr_Description_Loopback_Interface_Append(desc_, rec);
            break;
        case IntfKind::tunnel:
            rec = Rtr_Interface_Tunnel_Create();
            Rtr_Description_Interface_Append(desc_, rec);
            Rtr_Description_Tunnel_Interface_Append(desc_, rec);
            break;
        case IntfKind::aggregate:
            rec = Rtr_Interface_Aggregate_Create();
            Rtr_Description_Interface_Append(desc_, rec);
            break;
        case IntfKind::bvi:
            rec = Rtr_Interface_BVI_Create();
            Rtr_Description_Interface_Append(desc_, rec);
            break;
        case IntfKind::management:
            rec = Rtr_Interface_Management_Create();
            Rtr_Description_Interface_Append(desc_, rec);
            break;
        case IntfKind::virtual_template:
            rec = Rtr_Interface_Virtual_Template_Create();
            Rtr_Description_Virtual_Template_Interface_Append(desc_, rec);
            break;
        case IntfKind::service:
            rec = service_interface_create(intf);
            break;
        case IntfKind::subinterface:
            rec = subinterface_create(i);
            break;
        case IntfKind::physical:
        case IntfKind::vlan:
        default:
            rec = physical_append(Rtr_Interface_Physical_Create());
            break;
        }
        made_[i] = rec;
        busy_[i] = 0;
        if (rec == nullptr) return nullptr; /* out of memory: the interface is not made */
        interface_settings_apply(rec, intf, false, ip_mtu_follows_mtu_);
        if (plan_.folded_unit[i] >= 0) interface_settings_apply(rec, intfs_[plan_.folded_unit[i]], true, false);
        busy_[i] = 0;
        return rec;
    }

    /* The interface of a carrier IES or VPRN service: no constructor makes that kind, so a plain
     * record takes it, with the service's number and type in its service parameters (released
     * with the device, see `release_device`). */
    RtrT_Interface *service_interface_create(const rtrcfg::Interface &intf) {
        RtrT_Interface *rec = Rtr_Interface_Physical_Create();
        if (rec == nullptr) return nullptr;
        rec->kind = RTRC_INTF_SERVICE;
        if (RtrT_Services_Interface_Params *params = Rtr_Services_Interface_Params_Create()) {
            if (intf.service_type == 0 || intf.service_type == 1) params->value_a = intf.service_type;
            if (intf.service_id >= 0) params->value_h = intf.service_id;
            rec->service_ptr = params;
        }
        Rtr_Description_Interface_Append(desc_, rec);
        return rec;
    }

    RtrT_Interface *physical_append(RtrT_Interface *rec) {
        Rtr_Description_Interface_Append(desc_, rec);
        Rtr_Description_Physical_Interface_Append(desc_, rec);
        return rec;
    }

    /* A subinterface under its parent's record; a parent the configuration only names (IOS
     * "Gi0/0.10" without "interface Gi0/0"; JunOS units always come with their interface) gets a
     * plain physical record first. Without a usable
     * parent the subinterface stands as a physical record of its own. */
    RtrT_Interface *subinterface_create(int32_t i) {
        const rtrcfg::Interface &intf = intfs_[i];
        RtrT_Interface *parent = nullptr;
        if (plan_.parent[i] >= 0) {
            parent = make(plan_.parent[i]);
        } else if (!intf.parent.empty()) {
            parent = Rtr_Description_Interface_By_Name_Access(desc_, intf.parent.c_str());
            if (parent == nullptr) {
                parent = physical_append(Rtr_Interface_Physical_Create());
                Rtr_Interface_Name_Set(parent, intf.parent.c_str());
                Rtr_Interface_Protocol_MTU_Reset(parent, "IP"); /* no file gave its IP MTU */
                /* A frame-relay subinterface tells its parent's media; others go by the name. */
                const int media = static_cast<int>(intf.media == rtrcfg::Media::frame_relay
                                                       ? intf.media
                                                       : rtrcfg::intf_media_from_name(intf.parent, rtrcfg::Vendor::cisco));
                if (media != 0) Rtr_Interface_Media_Type_Set(parent, media);
                /* its rate, as its name tells it (the subinterface's is its parent's) */
                if (intf.name_speed_bps > 0.0) {
                    Rtr_Interface_Speed_Set(parent, intf.name_speed_bps);
                    Rtr_Interface_Data_Rate_Set(parent, intf.name_speed_bps);
                }
            }
        }
        RtrT_Interface *rec = parent != nullptr ? Rtr_Interface_Logical_Subinterface_Create(parent) : nullptr;
        if (rec == nullptr) return physical_append(Rtr_Interface_Physical_Create());
        Rtr_Description_Interface_Append(desc_, rec);
        return rec;
    }

    RtrT_Router_Desc *desc_;
    const std::vector<rtrcfg::Interface> &intfs_;
    IntfPlan plan_;
    std::vector<RtrT_Interface *> made_;
    std::vector<uint8_t> busy_;
    bool ip_mtu_follows_mtu_; /* see interface_settings_apply() */
};

/* An interface whose record the interface writers give no row: a virtual template (cloned into
 * the interfaces of the calls it answers while the device runs) and a management port or a
 * layer-2 switch's addressed interface (of which the management plane keeps the address and
 * status only). */
struct RowlessInterface {
    int32_t line; /* the interface's (or its folded unit's) first line, which holds its statements' lines */
    const rtrcfg::Interface *intf;
    int kind;
};

/* The statements of the rowless interfaces' blocks: each is reported with its kind, but a
 * management port's header, address and status, which its management entry takes. */
void rowless_values_report(rtrcfg::LineLedger &ledger, std::vector<RowlessInterface> &rowless, const char *file_name) {
    if (rowless.empty()) return;
    std::sort(rowless.begin(), rowless.end(),
              [](const RowlessInterface &a, const RowlessInterface &b) { return a.line < b.line; });
    IssueList issues;
    for (const int32_t line : ledger.unplaced()) {
        const int32_t holder = ledger.holder(line);
        const int32_t key = holder > 0 ? holder : line;
        const auto at = std::lower_bound(rowless.begin(), rowless.end(), key,
                                         [](const RowlessInterface &r, int32_t h) { return r.line < h; });
        if (at == rowless.end() || at->line != key) continue;
        const rtrcfg::Interface &intf = *at->intf;
        if (at->kind == RTRC_INTF_MANAGEMENT) {
            if (line == intf.line || line == intf.address_line || line == intf.status_line || line == intf.inet_line) {
                ledger.place(line);
                continue;
            }
            rtrcfg::text::add_issue(issues.add_to(), "interface " + intf.name,
                                    "not read: the model keeps a management interface's address and status only", line);
            continue;
        }
        rtrcfg::text::add_issue(issues.add_to(), "interface " + intf.name, kind_without_reason("Virtual-Template"), line);
    }
    issues.post(file_name);
}

/* Places what the statements of each interface block stored (held by the interface's first
 * line, see ledger::Holder) when a record took the interface: its own record, the record it is
 * folded into, or a port of the switch model (an interface of `whole` the routed part leaves
 * out). A layer-2 switch writes no router description: there only its management plane takes an
 * interface of the routed part, and an unaddressed one it does not take (a VLAN interface without
 * an address, a port the file leaves unswitched) is reported here as having no record. What an
 * interface no record takes stored otherwise stays unplaced and is reported after the build.
 * One pass over the file's lines. */
void interface_values_place(const DeviceConfig &whole, const DeviceConfig &routed, const InterfaceBuilder &built,
                            int32_t device_type, const char *file_name) {
    rtrcfg::LineLedger *ledger = rtrcfg::ledger::current();
    if (ledger == nullptr) return;
    const bool switching = device_type == RTRC_DEVICE_SWITCH || device_type == RTRC_DEVICE_ROUTER_SWITCH;
    const IntfPlan &plan = built.plan();
    std::vector<int32_t> taken;
    std::vector<std::pair<int32_t, const rtrcfg::Interface *>> no_record; /* by first line */
    std::vector<RowlessInterface> rowless;
    const std::vector<RtrT_Interface *> &records = built.records();
    for (std::size_t i = 0; i < routed.interfaces.size() && i < records.size(); ++i) {
        const rtrcfg::Interface &intf = routed.interfaces[i];
        if (device_type == RTRC_DEVICE_SWITCH) {
            if (management_plane_takes(device_type, whole, intf)) {
                /* the switch's management plane keeps the interface's address and status */
                rowless.push_back({intf.line, &intf, RTRC_INTF_MANAGEMENT});
                if (plan.parent[i] >= 0) taken.push_back(routed.interfaces[static_cast<std::size_t>(plan.parent[i])].line);
            } else if (!intf.has_address && intf.kind != IntfKind::loopback && plan.folded_unit[i] < 0) {
                no_record.emplace_back(intf.line, &intf);
            }
            continue;
        }
        if (records[i] == nullptr) {
            /* An interface that only holds its units has no record: its units' records carry its
             * name, so the line that names it is placed (anything more it sets is not). */
            if (plan.skip[i] && plan.folded_unit[i] < 0 && ledger->holder(intf.line) == intf.line) ledger->place(intf.line);
            continue;
        }
        const int32_t folded = plan.folded_unit[i];
        const rtrcfg::Interface *unit = folded >= 0 ? &routed.interfaces[static_cast<std::size_t>(folded)] : nullptr;
        const int kind = Rtr_Interface_Type_Get(records[i]);
        if (kind == RTRC_INTF_VIRTUAL_TEMPLATE || kind == RTRC_INTF_MANAGEMENT) {
            rowless.push_back({intf.line, &intf, kind});
            if (unit != nullptr) rowless.push_back({unit->line, unit, kind});
            continue;
        }
        taken.push_back(intf.line);
        if (unit != nullptr) taken.push_back(unit->line);
    }
    if (switching) {
        std::vector<int32_t> routed_lines;
        for (const rtrcfg::Interface &intf : routed.interfaces) routed_lines.push_back(intf.line);
        std::sort(routed_lines.begin(), routed_lines.end());
        for (const rtrcfg::Interface &intf : whole.interfaces)
            if (!std::binary_search(routed_lines.begin(), routed_lines.end(), intf.line)) taken.push_back(intf.line);
    }
    std::sort(taken.begin(), taken.end());
    ledger->place_held([&](int32_t holder) { return holder > 0 && std::binary_search(taken.begin(), taken.end(), holder); });
    rowless_values_report(*ledger, rowless, file_name);
    if (no_record.empty()) return;
    std::sort(no_record.begin(), no_record.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
    IssueList issues;
    for (const int32_t line : ledger->unplaced()) {
        const int32_t holder = ledger->holder(line);
        const auto at =
            std::lower_bound(no_record.begin(), no_record.end(), holder, [](const auto &x, int32_t h) { return x.first < h; });
        if (holder <= 0 || at == no_record.end() || at->first != holder) continue;
        rtrcfg::text::add_issue(issues.add_to(), "interface " + at->second->name,
                                "not read: a layer-2 switch keeps no record of an interface that is neither a switch port "
                                "nor addressed",
                                line);
    }
    issues.post(file_name);
}

} // namespace

namespace {

/* A routed interface whose kind its name does not tell ("Foo1/0") has no media, so the network
 * gives it no port and its row and address are lost: it is reported, with its line. */
void unknown_kinds_report(const DeviceConfig &config, const std::vector<RtrT_Interface *> &records, const char *file_name) {
    IssueList issues;
    for (std::size_t i = 0; i < config.interfaces.size() && i < records.size(); ++i) {
        const rtrcfg::Interface &intf = config.interfaces[i];
        if (records[i] == nullptr || intf.kind != IntfKind::physical || Rtr_Interface_Media_Type_Get(records[i]) > 0) continue;
        if (!intf.has_address && intf.unnumbered.empty()) continue;
        rtrcfg::text::add_issue(issues.add_to(), "interface " + intf.name, "interface kind not known from its name; not imported",
                                intf.line);
    }
    issues.post(file_name);
}

} // namespace

bool routing_module_config(const DeviceConfig &config) noexcept {
    if (config.syntax != Syntax::ios || config.kind != rtrcfg::DeviceKind::router) return false;
    bool vlan = false;
    for (const rtrcfg::Interface &intf : config.interfaces) {
        if (intf.kind == IntfKind::vlan) {
            vlan = true;
            continue;
        }
        if (intf.kind == IntfKind::loopback || intf.kind == IntfKind::tunnel) continue;
        if (intf.null_interface) continue;
        return false;
    }
    return vlan;
}

void routing_module_mark(RtrT_Device *device) noexcept {
    RtrT_Router_Desc *desc = device != nullptr ? Rtr_Device_Router_Get(device) : nullptr;
    if (desc == nullptr || Rtr_Description_Physical_Interface_By_Name_Access(desc, kRoutingModuleMarker) != nullptr) return;
    RtrT_Interface *rec = Rtr_Interface_Physical_Create();
    if (rec == nullptr) return;
    Rtr_Interface_Name_Set(rec, kRoutingModuleMarker);
    Rtr_Interface_Media_Type_Set(rec, RTRC_MEDIA_VLAN);
    Rtr_Description_Interface_Append(desc, rec);
    Rtr_Description_Physical_Interface_Append(desc, rec);
}

/* The configured routing-module redundancy ("redundancy" / "mode sso|rpr|rpr-plus",
 * "high-availability") of a router-switch or a routing module's own file: the description's
 * redundancy record, enabled, with the mode. Other devices have no routing modules to hold it:
 * the statement is reported. */
static void redundancy_apply(RtrT_Device *device, const DeviceConfig &config, const char *file_name) {
    if (device == nullptr || (config.redundancy_mode < 0 && !config.high_availability)) return;
    RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
    if (desc == nullptr) return;
    if (device->device_type != RTRC_DEVICE_ROUTER_SWITCH && !routing_module_config(config)) {
        if (config.redundancy_mode < 0) return;
        IssueList issues;
        rtrcfg::text::add_issue(issues.add_to(), "redundancy mode", "not read: the device has no routing modules",
                                config.redundancy_line);
        issues.post(file_name);
        return;
    }
    RtrT_DMSFC_Redundancy_Info *info = Rtr_DMSFC_Redundancy_Info_Get(desc);
    if (info == nullptr) return;
    info->redundancy_status = 1;
    if (config.high_availability) info->high_availability = 1;
    if (config.redundancy_mode > 0) info->msfc_mode = config.redundancy_mode;
}

/* The second routing module's halves of a shared configuration's default gateway and BGP router
 * ID ("... alt ip default-gateway B", "... alt bgp router-id B"). */
static void second_module_apply(RtrT_Router_Desc *desc, const DeviceConfig &config) {
    if (desc == nullptr) return;
    if (config.alt_default_gateway != 0 && desc->nd_default_gateway_ptr == nullptr) {
        if (RtrT_Static_Route *gateway = Rtr_Static_Route_Create()) {
            gateway->next_hop_addr = config.alt_default_gateway;
            desc->nd_default_gateway_ptr = gateway;
        }
    }
    if (config.alt_bgp_router_id != 0) desc->nd_router_id = config.alt_bgp_router_id;
}

/* The records a description holds that its destroy leaves alone. */
static void second_module_release(RtrT_Router_Desc *desc) noexcept {
    if (desc == nullptr) return;
    Rtr_DMSFC_Redundancy_Info_Destroy(desc->redundancy_ptr);
    desc->redundancy_ptr = nullptr;
    if (desc->nd_default_gateway_ptr != nullptr) Rtr_Static_Route_Destroy(desc->nd_default_gateway_ptr);
    desc->nd_default_gateway_ptr = nullptr;
}

/* The service parameters of the service interfaces, which the interfaces' destroy leaves
 * alone (the run releases those of the devices it imports). */
static void service_params_release(RtrT_Router_Desc *desc) noexcept {
    PrgT_List *list = desc != nullptr ? desc->interfaces_lptr : nullptr;
    for (int32_t i = 0, n = prg_list_size(list); i < n; ++i) {
        auto *rec = static_cast<RtrT_Interface *>(prg_list_access(list, i));
        if (rec == nullptr || rec->service_ptr == nullptr) continue;
        Rtr_Services_Interface_Params_Destroy(rec->service_ptr);
        rec->service_ptr = nullptr;
    }
}

void release_device(RtrT_Device *device) noexcept {
    if (device == nullptr) return;
    RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
    layer2_release(desc);
    service_params_release(desc);
    switch_model_release(device);
    /* The description's destroy leaves the routing-module records alone. */
    second_module_release(desc);
    Rtr_Description_Destroy(desc);
    Rtr_Device_Destroy(device, 1);
}

namespace {

/* The OS code of an IOS-style device: a firewall or firewall switch runs the PIX-class system, a
 * router-switch native IOS, an IOS-XR file IOS XR. */
RtrT_Device_OS ios_os_code(int32_t device_type, bool ios_xr) {
    if (device_type == RTRC_DEVICE_FIREWALL || device_type == RTRC_DEVICE_FIREWALL_SWITCH) return kOsPix;
    if (device_type == RTRC_DEVICE_ROUTER_SWITCH) return kOsNativeIos;
    return ios_xr ? kOsIosXr : kOsRouterIos;
}

} // namespace

std::string device_hostname(const DeviceConfig &config, const char *file_name) {
    if (!config.hostname.empty()) return config.hostname;
    std::string_view base = file_name != nullptr ? std::string_view(file_name) : std::string_view();
    if (auto slash = base.find_last_of("/\\"); slash != std::string_view::npos) base.remove_prefix(slash + 1);
    if (auto dot = base.find_last_of('.'); dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
    return base.empty() ? std::string("unnamed") : std::string(base);
}

namespace {

/* The device's operating system and vendor, by the syntax of its file (a Check Point gateway's
 * by its platform). */
void device_os_set(RtrT_Device *device, const DeviceConfig &whole_config) {
    const bool junos = whole_config.junos();
    device->device_os = ios_os_code(device->device_type, whole_config.ios_xr);
    if (junos) device->device_os = kOsJunos;
    const bool screenos = whole_config.syntax == Syntax::screenos;
    if (screenos) device->device_os = kOsScreenos;
    if (whole_config.syntax == Syntax::catos) device->device_os = kOsCatos;
    device->vendor = junos || screenos ? DCIC_VENDOR_JUNIPER : DCIC_VENDOR_CISCO;
    Rtr_Device_Vendor_Name_Set(device, junos || screenos ? kJuniperVendorName : kCiscoVendorName);
    if (whole_config.syntax == Syntax::sros) {
        device->device_os = kOsServiceRouter;
        device->vendor = kServiceRouterVendor;
        Rtr_Device_Vendor_Name_Set(device, kServiceRouterVendorName);
    }
    if (whole_config.syntax == Syntax::checkpoint) {
        /* Read by the Cisco plugin as a PIX-class firewall; its operating system is the
         * gateway's platform as the database names it (Unix-like unless it says Windows). */
        const rtrcfg::CpNetObject *gw = whole_config.checkpoint.object_named(whole_config.checkpoint.gateway);
        const bool windows = gw != nullptr && gw->windows;
        device->device_os = windows ? kOsCheckpointWindows : kOsCheckpointUnix;
        Rtr_Device_Vendor_Name_Set(device, kCheckpointVendorName);
    }
}

/* The names and dates the device and its description take: the host name in the system
 * information, the source file and its date. */
void device_source_set(RtrT_Device *device, RtrT_Router_Desc *desc, const DeviceConfig &config, const std::string &hostname,
                       const char *file_name, const FileDate *file_date, bool switching) {
    /* The device's own system-information entry (entry 0): its name, OS name and version.
     * A switch combined with its routing module keeps its own as the first row and the
     * module's as the second. */
    Rtr_Edm_System_Info_Module_Name_Set(device, hostname.c_str());
    Rtr_Edm_System_Info_OS_Type_Set(device, Rtr_Get_OS_Type(device));
    if (!config.os_version.empty()) Rtr_Edm_System_Info_OS_Version_Set(device, config.os_version.c_str());
    /* A switch's host name goes to its model; the description is named too, for its
     * messages and, on a router-switch, for its routing half. */
    if (switching) Rtr_Description_Hostname_Set(desc, hostname.c_str());
    if (file_name != nullptr) {
        Rtr_Device_Source_File_Set(device, file_name);
        if (switching) Rtr_Description_Import_Source_Filename_Set(desc, file_name);
        VosT_Date date = 0;
        const bool dated = file_date != nullptr ? file_date->found : Vos_File_Mod_Date_Get(file_name, &date);
        if (file_date != nullptr) date = file_date->date;
        if (dated) Rtr_Description_File_Date_Set(desc, date);
    }
}

} // namespace

RtrT_Device *build_device(const DeviceConfig &config, const char *file_name) noexcept {
    return build_device(config, file_name, nullptr);
}

RtrT_Device *build_device(const DeviceConfig &whole_config, const char *file_name, const FileDate *file_date) noexcept {
    if (whole_config.syntax == Syntax::none) return nullptr;
    RtrT_Device *device = nullptr;
    try {
        device = Rtr_Device_Create();
        if (device == nullptr) return nullptr;
        Rtr_Device_Router_Set(device, Rtr_Description_Create());
        RtrT_Router_Desc *desc = Rtr_Device_Router_Get(device);
        if (desc == nullptr) {
            release_device(device);
            return nullptr;
        }
        device->device_type = switch_device_type(whole_config);
        const bool switching = device->device_type == RTRC_DEVICE_SWITCH || device->device_type == RTRC_DEVICE_ROUTER_SWITCH;
        /* A switch's ports live in its switch model; its router description holds the rest. */
        std::optional<DeviceConfig> routed_part;
        if (switching) routed_part.emplace(switch_routed_part(whole_config));
        const DeviceConfig &config = switching ? *routed_part : whole_config;
        device_os_set(device, whole_config);
        const std::string hostname = device_hostname(config, file_name);
        switch_model_apply(device, whole_config, hostname, file_name);
        Rtr_Device_Orig_Hostname_Set(device, hostname.c_str());
        Rtr_Device_Hostname_Set(device, hostname.c_str());
        device_source_set(device, desc, config, hostname, file_name, file_date, switching);
        if (!config.os_version.empty()) Rtr_Description_OS_Version_Set(desc, config.os_version.c_str());
        if (config.router_id) desc->router_id = *config.router_id;
        if (config.as_value > 0) Rtr_Description_AS_Number_Set(desc, config.as_value);
        InterfaceBuilder interfaces(desc, config);
        interfaces.build();
        unknown_kinds_report(config, interfaces.records(), file_name);
        /* The node is named by the host name with its dots as dashes. */
        std::string node_name = hostname;
        std::replace(node_name.begin(), node_name.end(), '.', '-');
        const bool method_taken = layer2_apply(desc, config, interfaces.records(), node_name);
        channel_method_report(whole_config, method_taken, switching, file_name);
        protocols_apply(desc, config, interfaces.records(), &interfaces.plan(), file_name);
        routing_apply(desc, config, file_name);
        policies_apply(desc, config, file_name);
        route_maps_apply(desc, config);
        policy_lists_apply(desc, config, file_name);
        junos_policies_apply(desc, config, file_name);
        acls_apply(desc, config, file_name);
        qos_apply(desc, config, interfaces.records(), file_name);
        nat_ipsec_apply(desc, config, interfaces.records(), file_name);
        pix_apply(desc, config, interfaces.records(), file_name);
        netscreen_apply(desc, config, interfaces.records(), file_name);
        checkpoint_apply(desc, config, file_name);
        tunnels_apply(config, interfaces.records(), file_name);
        multicast_apply(desc, config);
        mpls_apply(desc, config);
        vpn_apply(desc, config, file_name);
        services_apply(desc, config);
        legacy_apply(desc, config, interfaces.records());
        voice_apply(desc, config, file_name);
        mgmt_apply(device, config, file_name);
        management_plane_apply(device, whole_config);
        catos_apply(device, whole_config);
        redundancy_apply(device, whole_config, file_name);
        second_module_apply(desc, whole_config);
        interface_values_place(whole_config, config, interfaces, device->device_type, file_name);
        rtrcfg::ledger::placed_device_values();
        return device;
    } catch (...) {
        release_device(device);
        return nullptr;
    }
}

} // namespace rtrrec
