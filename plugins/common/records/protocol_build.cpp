/* Builds the interior-routing records of a description and the protocol settings of its
 * interfaces from a parsed configuration (see protocol_build.h). */
#include "common/records/protocol_build.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/records/bgp_process_build.h"
#include "common/records/intf_plan.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "core/rtr_address.h"
#include "core/rtr_admin_weight.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "core/rtr_list.h"
#include "prg.h"
#include "routing/rtr_igp_records.h"
#include "routing/rtr_ospf_area.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_redistribution.h"
#include "routing/rtr_rip_records.h"
#include "routing/rtr_vrrp.h"
#include "run/rtr_description_lists.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::GroupValue;
using rtrcfg::IntfProtocol;
using rtrcfg::IntfProtoKind;
using rtrcfg::IntfProtoValue;
using rtrcfg::IsisCircuit;
using rtrcfg::kIsisLevel1;
using rtrcfg::kIsisLevel2;
using rtrcfg::NsfTimer;
using rtrcfg::ProcActiveTime;
using rtrcfg::ProcAreaRange;
using rtrcfg::ProcAreaStub;
using rtrcfg::ProcBandwidth;
using rtrcfg::ProcDefaultOriginate;
using rtrcfg::ProcDomainId;
using rtrcfg::ProcDomainTag;
using rtrcfg::ProcEigrpDistance;
using rtrcfg::ProcEigrpStub;
using rtrcfg::ProcFilterList;
using rtrcfg::ProcGrpMetric;
using rtrcfg::ProcIsisLevel;
using rtrcfg::ProcIsisPassword;
using rtrcfg::ProcIsisSeconds;
using rtrcfg::ProcIsisSpf;
using rtrcfg::ProcJunosLevel;
using rtrcfg::ProcKind;
using rtrcfg::ProcLsaThreshold;
using rtrcfg::ProcMetricStyle;
using rtrcfg::ProcMetricWeights;
using rtrcfg::ProcNsf;
using rtrcfg::ProcNsfTimer;
using rtrcfg::ProcOspfDistance;
using rtrcfg::ProcOverload;
using rtrcfg::ProcRedistLimit;
using rtrcfg::ProcRipScope;
using rtrcfg::ProcRipTimer;
using rtrcfg::ProcShamLink;
using rtrcfg::ProcSpfTimers;
using rtrcfg::ProcStatement;
using rtrcfg::ProcSummary;
using rtrcfg::ProcSwitch;
using rtrcfg::ProcTimers;
using rtrcfg::ProcValue;
using rtrcfg::ProcVirtualLink;
using rtrcfg::RipTimer;
using rtrcfg::RoutingProcess;
using rtrcfg::text::iequals;

namespace {

/* The report of a JunOS RIP group's or neighbour's export chain ("group G export [ A B ]"). */
constexpr const char *kRipExportChain =
    "a policy chain, which an interface's route filter has no place for: the interfaces keep no send filter of it, and "
    "what the chain exports is saved as the process's redistribution";

/* The record values for what a file leaves out: a sham link without a cost, an EIGRP active
 * time that is disabled, an IS-IS overload that lasts until BGP has converged. */
constexpr int32_t kShamLinkNoCost = -1;
/* The sub-family of an EIGRP instance of the IPv4 multicast family. */
constexpr int32_t kEigrpSafiMulticast = 3;
constexpr int32_t kActiveTimeDisabled = -1;
constexpr double kOverloadUntilBgp = -2.0;
/* The first of the two OSPF external metric types ("metric-type 1"). */
constexpr int32_t kOspfMetricType1 = 1;
/* The RIP send style whose updates go by multicast ("Broadcast & Multicast", the model's one
 * style that multicasts; the other is broadcast alone). */
constexpr int32_t kRipSendStyleMulticast = 1;

/* Appends `item` to a comma-separated list of RTRC_INTF_PROTO_LIST_LEN bytes when it fits. */
void list_append(char *list, std::string_view item) {
    const std::size_t used = std::strlen(list);
    const std::size_t need = item.size() + (used ? 1 : 0);
    if (item.empty() || used + need >= RTRC_INTF_PROTO_LIST_LEN) return;
    if (used) list[used] = ',';
    std::memcpy(list + used + (used ? 1 : 0), item.data(), item.size());
    list[used + need] = 0;
}

void name_list_add(PrgT_List *list, const char *name) {
    if (list == nullptr || name == nullptr) return;
    for (int32_t i = 0; i < prg_list_size(list); ++i)
        if (std::strcmp(static_cast<const char *>(prg_list_access(list, i)), name) == 0) return;
    if (char *copy = prg_string_copy(name)) prg_list_insert(list, copy, PRGC_LISTPOS_TAIL);
}

/* One parsed interface with the record it fills (its own, or the interface it is folded into). */
struct Port {
    const rtrcfg::Interface *intf;
    RtrT_Interface *rec;
};

class ProtocolBuilder {
public:
    /* `known_plan`: the interface plan of `config` when the caller has it, else NULL. */
    ProtocolBuilder(RtrT_Router_Desc *desc, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                    const IntfPlan *known_plan)
        : desc_(desc), config_(config), junos_(config.junos()),
          vendor_os_(junos_ ? RTRC_DEFAULT_VALUES_JUNIPER_JUNOS : RTRC_DEFAULT_VALUES_CISCO_IOS), maps_(desc, config) {
        IntfPlan own_plan;
        if (known_plan == nullptr) own_plan = plan_interfaces(config);
        const IntfPlan &plan = known_plan != nullptr ? *known_plan : own_plan;
        for (std::size_t i = 0; i < config.interfaces.size() && i < records.size(); ++i) {
            if (records[i] == nullptr) continue;
            ports_.push_back(Port{&config.interfaces[i], records[i]});
            const int32_t unit = i < plan.folded_unit.size() ? plan.folded_unit[i] : -1;
            if (unit >= 0 && static_cast<std::size_t>(unit) < config.interfaces.size())
                ports_.push_back(Port{&config.interfaces[static_cast<std::size_t>(unit)], records[i]});
        }
    }

    void build() {
        tracked_objects();
        fate_sharing_groups();
        for (const RoutingProcess &proc : config_.processes) {
            if (proc.protocol == "ospf") ospf_process(proc);
            else if (proc.protocol == "eigrp") eigrp_process(proc);
            else if (proc.protocol == "rip") rip_process(proc);
            else if (proc.protocol == "igrp") igrp_process(proc);
            else if (proc.protocol == "isis") isis_process(proc);
        }
        /* Statements that make an interface a member first, so that the settings that follow
         * find the membership whatever their order in the interface block. */
        for (const Port &port : ports_) interface_statements(port, true);
        /* A process's "mpls ldp sync" holds for each of its interfaces; an interface's own
         * statement, read next, says otherwise for itself. */
        ospf_ldp_sync_spread();
        for (const Port &port : ports_) interface_statements(port, false);
    }

private:
    static char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

    /* Compared from the end: interface names of a device mostly differ in their last digits. */
    static bool folded_equal(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = a.size(); i-- > 0;)
            if (a[i] != b[i] && folded(a[i]) != folded(b[i])) return false;
        return true;
    }

    /* The first port named `name`, capitals and small letters alike; NULL when none is. A few
     * ports are scanned; more are searched through an index by name, made on the first search. */
    const Port *port_named(std::string_view name) {
        if (ports_.size() <= kScannedPorts) {
            for (const Port &port : ports_)
                if (folded_equal(port.intf->name, name)) return &port;
            return nullptr;
        }
        if (by_name_.size() != ports_.size()) {
            /* The names are folded once, into one text, and then compared byte by byte. */
            folded_names_.clear();
            by_name_.clear();
            by_name_.reserve(ports_.size());
            for (std::size_t k = 0; k < ports_.size(); ++k) {
                const std::string &n = ports_[k].intf->name;
                by_name_.push_back(NameEntry{folded_names_.size(), n.size(), k});
                for (char c : n) folded_names_ += folded(c);
            }
            /* Ties in position order, so the first port of a name leads its run. */
            std::sort(by_name_.begin(), by_name_.end(), [&](const NameEntry &a, const NameEntry &b) {
                const int order = folded_name(a).compare(folded_name(b));
                return order < 0 || (order == 0 && a.port < b.port);
            });
        }
        key_.assign(name);
        for (char &c : key_) c = folded(c);
        auto it = std::lower_bound(by_name_.begin(), by_name_.end(), std::string_view(key_),
                                   [&](const NameEntry &e, std::string_view key) { return folded_name(e) < key; });
        if (it == by_name_.end() || folded_name(*it) != key_) return nullptr;
        return &ports_[it->port];
    }

    /* A port's name as folded into `folded_names_`. */
    struct NameEntry {
        std::size_t offset, size; /* in folded_names_ */
        std::size_t port;         /* index in ports_ */
    };
    std::string_view folded_name(const NameEntry &e) const { return std::string_view(folded_names_).substr(e.offset, e.size); }

    static bool passive_in(const RoutingProcess &proc, std::string_view name) {
        bool passive = proc.passive_default;
        for (const std::string &p : proc.passive_interfaces)
            if (iequals(p, name)) passive = true;
        if (proc.passive_default)
            for (const ProcStatement &e : proc.statements.list)
                if (e.kind == ProcKind::no_passive && iequals(e.name, name)) passive = false;
        return passive;
    }

    /* The network statement that covers one of the port's addresses, most specific first; NULL
     * when none does. Statements without a mask take the classful mask of their address. */
    static const rtrcfg::Network *covering(const RoutingProcess &proc, const Port &port) {
        if (!port.intf->has_address || port.intf->primary.value == 0) return nullptr;
        const rtrcfg::Network *best = nullptr;
        uint32_t best_mask = 0;
        auto test = [&](uint32_t address) {
            for (const rtrcfg::Network &net : proc.networks) {
                if ((net.vrf.empty() ? proc.vrf : net.vrf) != port.intf->vrf) continue;
                const uint32_t mask = net.mask_given ? net.prefix.mask : Rtr_Address_Mask_Classful_Get(net.prefix.value);
                if ((address & mask) != (net.prefix.value & mask)) continue;
                if (best == nullptr || mask > best_mask) {
                    best = &net;
                    best_mask = mask;
                }
            }
        };
        test(port.intf->primary.value);
        for (const rtrcfg::Address &sec : port.intf->secondary) test(sec.value);
        return best;
    }

    /* ---- OSPF ---- */

    /* The interface joins the process; `instance` (NULL when the process is not configured)
     * gives the area record whose value the interface's area points at. The interface keeps
     * the area as a dotted quad however the file wrote it. */
    RtrT_Interface_OSPF *ospf_member(RtrT_Interface *rec, std::string_view process_id, const rtrcfg::AreaId &area,
                                     RtrT_OSPF_Instance *instance) {
        RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Get(rec, vendor_os_);
        if (ospf == nullptr) return nullptr;
        if (ospf->active != 1) {
            ospf->active = 1;
            Rtr_Interface_OSPF_Default_Network_Type_Set(rec);
        }
        if (area.set && ospf->area_str == nullptr && ospf->area_ptr == nullptr) {
            char dotted[16];
            rtrcfg::format_ipv4(area.id, dotted);
            set_text_or_null(&ospf->area_str, dotted);
            if (instance != nullptr)
                if (RtrT_OSPF_Area *record = ospf_area(instance, area)) ospf->area_ptr = &record->area_id;
        }
        if (!process_listed(ospf->process_list_str, process_id)) list_append(ospf->process_list_str, process_id);
        return ospf;
    }

    /* The area the interface's own "ip ospf PROCESS area X" names for the process; NULL when it
     * names none. */
    static const rtrcfg::AreaId *own_ospf_area(const Port &port, std::string_view process_id) {
        for (const IntfProtocol &e : port.intf->protocol)
            if (e.kind == IntfProtoKind::ospf_member) {
                const rtrcfg::OspfMembership &m = e.form<rtrcfg::OspfMembership>();
                if (m.process == process_id && m.area.set) return &m.area;
            }
        return nullptr;
    }

    /* True when the comma-separated process list names `id`. */
    static bool process_listed(const char *list, std::string_view id) {
        std::string_view rest = list != nullptr ? std::string_view(list) : std::string_view();
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            if (rest.substr(0, comma) == id) return true;
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        return false;
    }

    /* "mpls ldp sync" of an OSPF process, or of one of its IOS-XR area blocks: LDP synchronisation
     * on each interface of the process, or of the area. */
    void ospf_ldp_sync_spread() {
        for (int32_t i = 0, n = prg_list_size(desc_->ospf_instance_lptr); i < n; ++i) {
            const auto *instance = static_cast<const RtrT_OSPF_Instance *>(prg_list_access(desc_->ospf_instance_lptr, i));
            if (instance == nullptr || instance->process_id == nullptr) continue;
            std::vector<const RtrT_Address_Value *> areas; /* the areas that synchronise */
            for (int32_t k = 0, m = prg_list_size(instance->areas); k < m; ++k) {
                const auto *area = static_cast<const RtrT_OSPF_Area *>(prg_list_access(instance->areas, k));
                if (area != nullptr && area->mpls_ldp_sync == 1) areas.push_back(&area->area_id);
            }
            if (instance->mpls_ldp_sync != 1 && areas.empty()) continue;
            for (const Port &port : ports_) {
                RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Access(port.rec);
                if (ospf == nullptr || ospf->active != 1 || !process_listed(ospf->process_list_str, instance->process_id))
                    continue;
                if (instance->mpls_ldp_sync == 1 || std::find(areas.begin(), areas.end(), ospf->area_ptr) != areas.end())
                    ospf->mpls_ldp_sync = 1;
            }
        }
    }

    static bool junos_ospf_option(std::string_view key) {
        static constexpr std::string_view kRead[] = {
            "import",      "export",    "reference-bandwidth", "preference", "external-preference",
            "spf-options", "domain-id", "domain-vpn-tag"};
        return std::find(std::begin(kRead), std::end(kRead), key) != std::end(kRead);
    }

    void ospf_process(const RoutingProcess &proc) {
        RtrT_OSPF_Instance *instance = Rtr_OSPF_Instance_Create(vendor_os_);
        if (instance == nullptr) return;
        set_text_or_null(&instance->process_id, proc.id);
        set_text_or_null(&instance->vrf_name, proc.vrf);
        if (proc.router_id) {
            instance->router_id_set = 1;
            instance->router_id = *proc.router_id;
        }
        prg_list_insert(desc_->ospf_instance_lptr, instance, PRGC_LISTPOS_TAIL);
        const DefaultRoute unset{instance->default_info_originate, instance->default_route_metric,
                                 instance->default_route_metric_type};
        for (const ProcStatement &e : proc.statements.list) {
            if (ospf_area_statement(e.kind)) continue; /* read with the areas */
            if (e.kind == ProcKind::default_originate || e.kind == ProcKind::no_default_originate) {
                /* each statement gives the whole default route: what an earlier one set goes */
                instance->default_info_originate = unset.status;
                instance->default_route_metric = unset.metric;
                instance->default_route_metric_type = unset.metric_type;
                instance->default_route_policy = nullptr;
                instance->default_route_preserve_metric = 0;
            }
            /* Of the JunOS process options only the policies, the reference bandwidth, the
             * preferences, the SPF options and the domain ID are read here; the others are
             * reported. */
            if (junos_ && !junos_ospf_option(e.key)) {
                unreadable(e);
                continue;
            }
            ospf_option(instance, e);
            unreadable(e);
        }
        redistribute_filters(instance->redistribution, proc, redistribute_filter);
        ospf_areas(instance, proc);
        ospf_networks(instance, proc);
        ospf_neighbors(instance, proc);
        /* An interface a network statement covers joins in the network's area, unless its own
         * "ip ospf N area X" names the area for this process. */
        for (const Port &port : ports_)
            if (const rtrcfg::Network *net = covering(proc, port)) {
                const rtrcfg::AreaId *own = own_ospf_area(port, proc.id);
                if (RtrT_Interface_OSPF *ospf = ospf_member(port.rec, proc.id, own != nullptr ? *own : net->area, instance))
                    if (passive_in(proc, port.intf->name)) ospf->passive = 1;
            }
        /* JunOS names the interfaces under their area. */
        for_process_interfaces(proc, [&](const rtrcfg::ProcessInterface &pi, const Port &port) {
            if (disabled(pi)) return; /* named under the area, OSPF does not run there */
            RtrT_Interface_OSPF *ospf = ospf_member(port.rec, proc.id, pi.area, instance);
            if (ospf == nullptr) return;
            if (pi.passive) ospf->passive = 1;
            for (const IntfProtocol &e : pi.protocol) {
                if (e.kind == IntfProtoKind::issue) unreadable(e.form<rtrcfg::IntfProtoIssue>());
                if (e.kind != IntfProtoKind::ospf) continue;
                if (junos_) ospf_value(ospf, e.form<rtrcfg::OspfValue>());
                else ios_ospf_statement(port, e); /* IOS-XR: "cost 20", "network point-to-point" */
            }
        });
    }

    /* "disable" under an interface named in a process: the protocol does not run there. */
    static bool disabled(const rtrcfg::ProcessInterface &pi) {
        for (const IntfProtocol &e : pi.protocol)
            if (e.kind == IntfProtoKind::disable) return true;
        return false;
    }

    /* Each interface named in the process with its port, and for a JunOS "interface all" each port
     * of the process's instance that carries IPv4 and that the process does not name itself. */
    template <typename Apply>
    void for_process_interfaces(const RoutingProcess &proc, Apply &&apply) {
        std::unordered_set<std::string> named;
        for (const rtrcfg::ProcessInterface &pi : proc.interfaces)
            if (pi.name != "all") {
                named.insert(lower(pi.name));
                if (unit_less(pi.name)) named.insert(lower(pi.name) + ".0");
            }
        for (const rtrcfg::ProcessInterface &pi : proc.interfaces) {
            if (!(junos_ && pi.name == "all")) {
                if (const Port *port = process_port(pi.name)) apply(pi, *port);
                continue;
            }
            for (const Port &port : ports_) {
                const rtrcfg::Interface &intf = *port.intf;
                const bool ipv4 = intf.has_address || intf.dhcp_address || !intf.unnumbered.empty();
                if (ipv4 && intf.vrf == proc.vrf && !named.contains(lower(intf.name))) apply(pi, port);
            }
        }
        /* The statements of an interface the file does not have are reported, not dropped. */
        for (const rtrcfg::ProcessInterface &pi : proc.interfaces)
            if (process_port(pi.name) == nullptr) undefined_interface(pi);
    }

    /* The statements of a process's interface the file does not configure. JunOS commits them and
     * runs the protocol there once the interface is configured; the model holds no such interface,
     * so each statement is reported. */
    void undefined_interface(const rtrcfg::ProcessInterface &pi) {
        if (junos_ && pi.name == "all") return;
        if (pi.line > 0) unreadable("interface " + pi.name, "no such interface in the file; not read", pi.line);
        for (const auto &[line, what] : pi.lines)
            unreadable("interface " + pi.name + (what.empty() ? "" : " " + what),
                       "not read: the file does not configure this interface (the device runs the protocol there once it is); "
                       "the model holds no such interface",
                       line);
    }

    /* A JunOS interface a protocol names without a unit ("ge-0/0/0"), which JunOS takes as its
     * unit 0. */
    bool unit_less(std::string_view name) const { return junos_ && name != "all" && name.find('.') == std::string_view::npos; }

    /* The port of an interface a process names: a JunOS name without a unit is that interface's
     * unit 0 where the file has one, so that it counts as named against "interface all" and its
     * own settings win. */
    const Port *process_port(std::string_view name) {
        if (unit_less(name))
            if (const Port *unit = port_named(std::string(name) + ".0")) return unit;
        return port_named(name);
    }

    /* What an OSPF instance holds for its default route before any statement gives one. */
    struct DefaultRoute {
        int32_t status, metric, metric_type;
    };

    static std::string lower(std::string_view name) {
        std::string out(name);
        for (char &c : out) c = folded(c);
        return out;
    }

    /* One network-statement record per "network A W area X" (the wildcard as written). */
    static void ospf_networks(RtrT_OSPF_Instance *instance, const RoutingProcess &proc) {
        for (const rtrcfg::Network &net : proc.networks) {
            if (!net.mask_given || !net.area.set) continue;
            const uint32_t area = net.area.id;
            const uint32_t wildcard = ~net.prefix.mask;
            if (Rtr_OSPF_Actual_Network_Access(instance->actual_networks, net.prefix.value, wildcard, area)) continue;
            RtrT_OSPF_Actual_Network *rec = Rtr_OSPF_Actual_Network_Create(0);
            if (rec == nullptr) continue;
            rec->network = net.prefix.value;
            rec->wildcard = wildcard;
            rec->area_id = area;
            prg_list_insert(instance->actual_networks, rec, PRGC_LISTPOS_TAIL);
        }
    }

    /* "neighbor A [priority N] [cost N] [database-filter all out]": statically configured
     * neighbours; the interface is the one whose subnet holds the address. */
    void ospf_neighbors(RtrT_OSPF_Instance *instance, const RoutingProcess &proc) {
        for (const rtrcfg::Neighbor &n : proc.neighbors) {
            if (!n.igp.address_read || Rtr_OSPF_Neighbor_By_Addr_Access(instance, n.igp.address)) continue;
            RtrT_OSPF_Neighbor *rec = Rtr_OSPF_Neighbor_Create(vendor_os_);
            if (rec == nullptr) continue;
            rec->address = n.igp.address;
            if (n.igp.priority >= 0) rec->priority = n.igp.priority;
            if (n.igp.cost >= 0) rec->cost = n.igp.cost;
            if (n.igp.database_filter) rec->database_filter_all_out = 1;
            prg_list_insert(instance->neighbors, rec, PRGC_LISTPOS_TAIL);
        }
    }

    /* IOS process options: "auto-cost reference-bandwidth MBPS", "timers throttle spf START
     * HOLD MAX" / "timers spf DELAY HOLD" (JunOS "reference-bandwidth", "spf-options", "preference",
     * "external-preference" come as the same kinds), "default-information originate [always] [metric N]
     * [metric-type 1|2]", "maximum-paths N", "default-metric N", "distance ospf intra-area N
     * inter-area N external N", "distance N A W [ACL]", "summary-address A M [tag T]",
     * "distribute-list", "redistribute". */
    void ospf_option(RtrT_OSPF_Instance *instance, const ProcStatement &e) {
        if (!ospf_route_option(instance, e)) ospf_process_value(instance, e);
    }

    /* What the process takes in and gives out: the redistributions and their limit, the default
     * route, the distances, the summaries, the filters and the route policies. False for a
     * statement of the process itself. */
    bool ospf_route_option(RtrT_OSPF_Instance *instance, const ProcStatement &e) {
        switch (e.kind) {
        case ProcKind::redistribute:
            if (config_.ios_xr || config_.nx_os || config_.eos) {
                /* IOS-XR, NX-OS and EOS-style systems have no classful redistribution: every source
                 * gives its subnets. */
                rtrcfg::Redistribute red = e.redistribute;
                red.options.push_back(rtrcfg::RedistOption{});
                red.options.back().kind = rtrcfg::RedistOptionKind::subnets;
                redistribute_statement(instance->redistribution, red, maps_, DCIC_VENDOR_CISCO);
            } else {
                redistribute_statement(instance->redistribution, e.redistribute, maps_, DCIC_VENDOR_CISCO);
            }
            break;
        case ProcKind::redistribution_limit: {
            const ProcRedistLimit &d = e.form<ProcRedistLimit>();
            instance->redist_max_prefixes = d.maximum;
            if (d.threshold) instance->redist_threshold = *d.threshold;
            if (d.warning_only) instance->redist_warning_only = 1;
            if (d.withdraw) instance->redist_withdraw = 1;
            break;
        }
        case ProcKind::default_originate: {
            const ProcDefaultOriginate &d = e.form<ProcDefaultOriginate>();
            instance->default_info_originate = d.always ? 2 : 1;
            if (d.metric) instance->default_route_metric = *d.metric;
            if (d.metric_type) instance->default_route_metric_type = *d.metric_type - 1;
            if (d.preserve_metric) instance->default_route_preserve_metric = 1;
            if (!e.name.empty()) {
                /* IOS "route-map M" (a map the file defines), IOS-XR "route-policy P" (a name) */
                instance->default_route_policy = d.route_policy ? maps_.reference(e.name) : maps_.get(e.name);
                if (instance->default_route_policy == nullptr)
                    unreadable(e.key, "the route map is not defined in the file; not read", e.line);
            }
            break;
        }
        case ProcKind::no_default_originate:
            instance->default_info_originate = 0;
            break;
        case ProcKind::reject_default_route:
            instance->reject_default_route = 1;
            break;
        case ProcKind::prefix_distance:
            prefix_weight(instance->prefix_admin_weights, e);
            break;
        case ProcKind::ospf_distance: {
            const ProcOspfDistance &d = e.form<ProcOspfDistance>();
            if (d.intra_area) instance->intra_area_distance = *d.intra_area;
            if (d.inter_area) instance->inter_area_distance = *d.inter_area;
            if (d.external) instance->external_distance = *d.external;
            break;
        }
        case ProcKind::ospf_summary: {
            auto *entry = static_cast<RtrT_OSPF_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_OSPF_Summary_Address)));
            if (entry == nullptr) break;
            *entry = RtrT_OSPF_Summary_Address{};
            entry->address_mask = prg_string_copy(e.form<ProcSummary>().prefix.c_str());
            if (e.form<ProcSummary>().tagged) set_text_or_null(&entry->tag, e.name);
            if (instance->summary_addresses == nullptr) instance->summary_addresses = prg_list_create();
            prg_list_insert(instance->summary_addresses, entry, PRGC_LISTPOS_TAIL);
            break;
        }
        case ProcKind::distribute_list:
            distribute_list(e, instance->send_filter, instance->receive_filter, [this](RtrT_Interface *rec, bool out) {
                RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Get(rec, vendor_os_);
                return ospf == nullptr ? nullptr : out ? &ospf->send_filter_str : &ospf->receive_filter_str;
            });
            break;
        case ProcKind::route_policies:
            for (const std::string &name : e.names)
                name_list_add(e.form<ProcSwitch>().on ? instance->route_maps_out : instance->route_maps_in, name.c_str());
            break;
        default:
            return false;
        }
        return true;
    }

    /* The values of the process itself: its domain, graceful restart, reference bandwidth, SPF
     * timers, capabilities, thresholds, paths and default metric. */
    void ospf_process_value(RtrT_OSPF_Instance *instance, const ProcStatement &e) {
        switch (e.kind) {
        case ProcKind::ospf_domain_id: {
            const ProcDomainId &d = e.form<ProcDomainId>();
            if (d.disabled) {
                instance->domain_id_disabled = 1;
            } else {
                if (instance->vrf_domain_ids == nullptr) instance->vrf_domain_ids = prg_list_create(); /* the list first */
                RtrT_OSPF_VRF_Domain_Id *id = instance->vrf_domain_ids != nullptr ? Rtr_OSPF_VRF_Domain_Id_Create() : nullptr;
                if (id == nullptr) break;
                id->secondary = d.secondary ? 1 : 0;
                if (!d.type.empty()) id->type = prg_string_copy(d.type.c_str());
                id->value = prg_string_copy(d.value.c_str());
                prg_list_insert(instance->vrf_domain_ids, id, PRGC_LISTPOS_TAIL);
            }
            break;
        }
        case ProcKind::ospf_nsf:
            instance->nsf_type = e.form<ProcNsf>().type;
            break;
        case ProcKind::ospf_nsf_timer: {
            const ProcNsfTimer &d = e.form<ProcNsfTimer>();
            (d.timer == NsfTimer::interval   ? instance->nsf_interval
             : d.timer == NsfTimer::lifetime ? instance->nsf_lifetime
                                             : instance->nsf_flush_delay) = d.value;
            break;
        }
        case ProcKind::ospf_domain_tag:
            instance->domain_tag = e.form<ProcDomainTag>().tag;
            break;
        case ProcKind::ospf_reference_bandwidth:
            instance->reference_bandwidth = e.form<ProcBandwidth>().bits_per_second;
            break;
        case ProcKind::ospf_spf_timers: {
            const ProcSpfTimers &d = e.form<ProcSpfTimers>();
            if (d.delay) instance->spf_delay = *d.delay;
            if (d.hold) instance->spf_hold_time = *d.hold;
            break;
        }
        case ProcKind::ospf_opaque:
            instance->opaque_lsas = e.form<ProcSwitch>().on ? 1 : 0;
            break;
        case ProcKind::ospf_down_bit_check:
            instance->down_bit_check = e.form<ProcSwitch>().on ? 1 : 0;
            break;
        case ProcKind::ospf_ldp_sync:
            instance->mpls_ldp_sync = e.form<ProcSwitch>().on ? 1 : 0;
            break;
        case ProcKind::ospf_auto_virtual_link:
            instance->auto_virtual_link = 1;
            break;
        case ProcKind::ospf_lsa_threshold:
            instance->lsa_threshold_interval = e.form<ProcLsaThreshold>().interval;
            instance->lsa_threshold_maximum = e.form<ProcLsaThreshold>().maximum;
            break;
        case ProcKind::ospf_hello_threshold:
            instance->hello_threshold = e.form<ProcValue>().value;
            break;
        case ProcKind::maximum_paths:
            instance->max_paths = e.form<ProcValue>().value;
            break;
        case ProcKind::default_metric:
            instance->default_metric = e.form<ProcValue>().value;
            break;
        default:
            break;
        }
    }

    /* A weight for the routes from the sources a "distance N A W [ACL]" names. */
    static void prefix_weight(PrgT_List *&list, const ProcStatement &e) {
        RtrT_Prefix_Admin_Weight *rec = Rtr_Rtrcom_Prefix_Admin_Weight_Create();
        if (rec == nullptr) return;
        rec->distance = e.form<ProcValue>().value;
        rec->address = e.address;
        rec->wildcard = e.mask;
        if (!e.name.empty()) rec->access_list_str = prg_string_copy(e.name.c_str());
        if (list == nullptr) list = prg_list_create();
        prg_list_insert(list, rec, PRGC_LISTPOS_TAIL);
    }

    /* "distribute-list ... NAME in|out [INTERFACE]": the process's filter, or the interface's
     * when one is named (`per_interface` finds its two filter texts). A filter with no place is
     * reported. */
    template <typename PerInterface>
    void distribute_list(const ProcStatement &e, char *&send, char *&receive, PerInterface per_interface) {
        const ProcFilterList &d = e.form<ProcFilterList>();
        char **target = d.out ? &send : &receive;
        if (!d.interface.empty()) {
            const Port *port = port_named(d.interface_full);
            if (port == nullptr) port = port_named(d.interface);
            if (port != nullptr) target = per_interface(port->rec, d.out);
            if (port == nullptr || target == nullptr) {
                if (!d.unheld) unreadable(e.key, "not read: the file defines no such interface", e.line);
                return;
            }
        }
        /* a list the router does not hold filters nothing (reported by the reader): it replaces an
         * earlier list of the direction with none */
        set_text_or_null(target, d.unheld ? std::string_view() : std::string_view(e.name));
    }

    /* "distribute-list ACL out SOURCE [ID]" of a process, read once all its "redistribute"
     * statements are, which it may come before. */
    template <typename Redistribution, typename Set>
    void redistribute_filters(Redistribution *r, const RoutingProcess &proc, Set set) {
        for (const ProcStatement &e : proc.statements.list)
            if (e.kind == ProcKind::distribute_source && !e.form<ProcFilterList>().unheld)
                if (const char *why = set(r, e.redistribute, e.name)) unreadable(e.key, why, e.line);
    }

    /* The problem of a statement, when it has one. */
    void unreadable(const ProcStatement &e) {
        if (e.reason != nullptr) unreadable(e.key, e.reason, e.line);
    }
    void unreadable(std::string_view key, const char *reason, int32_t line) {
        rtrcfg::text::add_issue(issues_.add_to(), key, reason, line);
    }

    /* The record of `area` in the instance, added when missing; NULL when no area is set. */
    RtrT_OSPF_Area *ospf_area(RtrT_OSPF_Instance *instance, const rtrcfg::AreaId &area) {
        return area.set ? ospf_area_id(instance, area.id) : nullptr;
    }

    RtrT_OSPF_Area *ospf_area_id(RtrT_OSPF_Instance *instance, uint32_t id) {
        if (RtrT_OSPF_Area *known = Rtr_OSPF_Area_By_Id_Access(instance, id)) return known;
        RtrT_OSPF_Area *rec = Rtr_OSPF_Area_Create(vendor_os_);
        if (rec == nullptr) return nullptr;
        Rtr_OSPF_Area_Area_ID_Set(rec, id);
        prg_list_insert(instance->areas, rec, PRGC_LISTPOS_TAIL);
        return rec;
    }

    static bool ospf_area_statement(ProcKind kind) {
        return kind == ProcKind::area || kind == ProcKind::area_range || kind == ProcKind::area_virtual_link ||
               kind == ProcKind::area_stub || kind == ProcKind::area_sham_link || kind == ProcKind::area_ldp_sync;
    }

    /* One area record per area the process names, in the order they first appear: network
     * statements, JunOS area blocks, then the area statements ("area N stub|nssa", ranges,
     * virtual and sham links). */
    void ospf_areas(RtrT_OSPF_Instance *instance, const RoutingProcess &proc) {
        for (const rtrcfg::Network &net : proc.networks) ospf_area(instance, net.area);
        for (const rtrcfg::ProcessInterface &pi : proc.interfaces) ospf_area(instance, pi.area);
        for (const ProcStatement &e : proc.statements.list) {
            if (!ospf_area_statement(e.kind)) continue;
            RtrT_OSPF_Area *area = ospf_area_id(instance, e.area);
            if (area == nullptr) continue;
            switch (e.kind) {
            case ProcKind::area_range:
                ospf_range(area, e);
                break;
            case ProcKind::area_virtual_link:
                ospf_virtual_link(area, e);
                break;
            case ProcKind::area_sham_link:
                if (e.reason == nullptr) ospf_sham_link(area, e);
                break;
            case ProcKind::area_stub:
                area_stub(area, e);
                break;
            case ProcKind::area_ldp_sync:
                area->mpls_ldp_sync = e.form<ProcSwitch>().on ? 1 : 0;
                break;
            default:
                break;
            }
            unreadable(e);
        }
    }

    /* "area X stub|nssa ..." (IOS, JunOS): the area's type, its summaries, and an NSSA's default
     * route and redistribution. */
    static void area_stub(RtrT_OSPF_Area *area, const ProcStatement &e) {
        const ProcAreaStub &d = e.form<ProcAreaStub>();
        /* a stub area sends summaries into it unless a statement says otherwise, whichever of
         * the area's statements comes first */
        if (area->stub != 1 && area->nssa != 1) area->summaries = 1;
        (d.nssa ? area->nssa : area->stub) = 1;
        if (!d.summaries_unsaid) area->summaries = d.no_summaries ? 0 : 1;
        if (d.default_lsa) area->nssa_default_originate = 1;
        /* IOS "nssa default-information-originate [metric M]": without a metric the border's own
         * choice, not a configured value */
        if (d.default_originate) {
            area->nssa_default_originate = 1;
            area->nssa_default_metric = -1;
        }
        /* JunOS "nssa default-lsa default-metric N", IOS "... metric M" */
        if (d.default_metric) {
            area->nssa_default_originate = 1;
            area->nssa_default_metric = *d.default_metric;
        }
        if (d.default_metric_type) area->nssa_default_metric_type = *d.default_metric_type == kOspfMetricType1 ? 0 : 1;
        if (d.redistribute) area->redistribute_into_nssa = *d.redistribute ? 1 : 0;
    }

    /* A sham link of the area: IOS "area A sham-link SOURCE DESTINATION [cost N]", JunOS "area A
     * sham-link-remote DESTINATION [metric N]". */
    static void ospf_sham_link(RtrT_OSPF_Area *area, const ProcStatement &e) {
        const ProcShamLink &d = e.form<ProcShamLink>();
        if (!area->sham_links) area->sham_links = prg_list_create(); /* the list first: no link left over */
        RtrT_OSPF_Sham_Link *link = area->sham_links
                                        ? Rtr_OSPF_Sham_Link_Create(area->area_id, d.source.empty() ? nullptr : d.source.c_str(),
                                                                    d.destination.c_str(), d.cost.value_or(kShamLinkNoCost))
                                        : nullptr;
        if (!link) return;
        prg_list_insert(area->sham_links, link, PRGC_LISTPOS_TAIL);
    }

    /* A virtual link through the area to the router `rid`, once. */
    void ospf_virtual_link(RtrT_OSPF_Area *area, const ProcStatement &e) {
        RtrT_OSPF_Virtual_Link *link = Rtr_OSPF_Virtual_Link_Access(area->virtual_links, e.address, area->area_id);
        if (link == nullptr) {
            link = Rtr_OSPF_Virtual_Link_Create(vendor_os_);
            if (link == nullptr) return;
            link->neighbor_router_id = e.address;
            Rtr_OSPF_Virtual_Link_Transit_Area_Set(link, area->area_id);
            prg_list_insert(area->virtual_links, link, PRGC_LISTPOS_TAIL);
        }
        /* JunOS "virtual-link ... hello-interval|dead-interval|retransmit-interval|transit-delay S",
         * IOS "virtual-link RID hello-interval|dead-interval|retransmit-interval|transmit-delay S" */
        const ProcVirtualLink &d = e.form<ProcVirtualLink>();
        if (d.hello_interval) link->hello_interval = *d.hello_interval;
        if (d.dead_interval) link->dead_interval = *d.dead_interval;
        if (d.retransmit_interval) link->retransmit_interval = *d.retransmit_interval;
        if (d.transmit_delay) link->transmit_delay = *d.transmit_delay;
    }

    /* A range of the area, made on its first statement: "not-advertise" and the cost. */
    void ospf_range(RtrT_OSPF_Area *area, const ProcStatement &e) {
        RtrT_OSPF_Range *range = Rtr_OSPF_Range_Access(area, e.address, e.mask);
        if (range == nullptr) {
            range = Rtr_OSPF_Range_Create(vendor_os_);
            if (range == nullptr) return;
            range->address = e.address;
            range->mask = e.mask;
            prg_list_insert(area->ranges, range, PRGC_LISTPOS_TAIL);
        }
        const ProcAreaRange &d = e.form<ProcAreaRange>();
        if (d.not_advertised) range->advertise = 0;
        if (d.cost) range->cost = *d.cost;
    }

    /* An OSPF value of an interface: cost, priority, timers, demand circuit, network type. */
    static void ospf_value(RtrT_Interface_OSPF *ospf, const rtrcfg::OspfValue &e) {
        switch (e.value) {
        case IntfProtoValue::cost:
            ospf->cost = *e.setting;
            break;
        case IntfProtoValue::priority:
            ospf->priority = *e.setting;
            break;
        case IntfProtoValue::hello_interval:
            ospf->hello_interval = *e.seconds;
            break;
        case IntfProtoValue::dead_interval:
            ospf->dead_interval = *e.seconds;
            break;
        case IntfProtoValue::retransmit_interval:
            ospf->retransmit_interval = *e.seconds;
            break;
        case IntfProtoValue::transmit_delay:
            ospf->transmit_delay = *e.seconds;
            break;
        case IntfProtoValue::demand_circuit:
            ospf->demand_circuit = 1;
            break;
        case IntfProtoValue::network_type:
            ospf->network_type = static_cast<int32_t>(e.network);
            break;
        case IntfProtoValue::te_metric:
            ospf->te_metric = *e.setting;
            break;
        case IntfProtoValue::ldp_sync:
            ospf->mpls_ldp_sync = e.on ? 1 : 0;
            break;
        case IntfProtoValue::passive:
            ospf->passive = e.on ? 1 : 0;
            break;
        case IntfProtoValue::database_filter:
            ospf->db_filter_all_out = 1;
            break;
        default:
            break;
        }
    }

    /* "ip ospf ..." values of an OSPF interface ("ip ospf N area A" is a membership). An interface
     * that runs no OSPF process keeps its values all the same, in settings that say OSPF does not
     * run there, but no row shows them: they are reported, as RIP and IS-IS values are. */
    void ios_ospf_statement(const Port &port, const IntfProtocol &e) {
        RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Access(port.rec);
        if (ospf == nullptr || ospf->active != 1)
            unreadable(ospf_keywords(e.form<rtrcfg::OspfValue>().value), "the interface runs no OSPF process; not read", e.line);
        if (ospf == nullptr) {
            ospf = Rtr_Interface_Settings_OSPF_Get(port.rec, vendor_os_);
            if (ospf == nullptr) return;
            ospf->active = 0;
        }
        ospf_value(ospf, e.form<rtrcfg::OspfValue>());
    }

    /* The keywords of an interface's "ip ospf" statement, for its report. */
    static const char *ospf_keywords(IntfProtoValue value) {
        switch (value) {
        case IntfProtoValue::cost:
            return "ip ospf cost";
        case IntfProtoValue::priority:
            return "ip ospf priority";
        case IntfProtoValue::hello_interval:
            return "ip ospf hello-interval";
        case IntfProtoValue::dead_interval:
            return "ip ospf dead-interval";
        case IntfProtoValue::retransmit_interval:
            return "ip ospf retransmit-interval";
        case IntfProtoValue::transmit_delay:
            return "ip ospf transmit-delay";
        case IntfProtoValue::demand_circuit:
            return "ip ospf demand-circuit";
        case IntfProtoValue::network_type:
            return "ip ospf network";
        case IntfProtoValue::database_filter:
            return "ip ospf database-filter";
        case IntfProtoValue::passive:
            return "ip ospf passive-interface";
        default:
            return "ip ospf";
        }
    }

    /* ---- EIGRP ---- */

    /* An EIGRP process and its address families: the global process ("router eigrp AS", or the
     * global family of a named process) is the first instance; each "address-family ipv4 vrf V"
     * is an instance of its own in the same process record, with its own AS, settings and
     * networks. A VRF family whose process has no global instance opens the record itself. */
    void eigrp_process(const RoutingProcess &proc) {
        int32_t as = proc.statements.as_number;
        const bool numbered = as != 0;
        const int32_t family_as = proc.statements.eigrp_family_as;
        if (!numbered || !proc.vrf.empty()) as = family_as != 0 ? family_as : numbered ? as : 0;
        if (as == 0) {
            unreadable("router eigrp " + proc.id, "an EIGRP process that names no autonomous system; not read", proc.line);
            return;
        }
        RtrT_EIGRP_Process *process = nullptr;
        for (const EigrpRecord &known : eigrp_records_)
            if (known.id == proc.id) process = known.process;
        const bool new_process = process == nullptr;
        if (new_process) {
            process = Rtr_EIGRP_Process_Create();
            if (process == nullptr) return;
            process->process_id = as;
            eigrp_records_.push_back(EigrpRecord{proc.id, process});
        }
        RtrT_EIGRP_Instance *instance = Rtr_EIGRP_Instance_Create();
        if (instance == nullptr) {
            if (new_process) prg_list_insert(desc_->eigrp_process_lptr, process, PRGC_LISTPOS_TAIL);
            return;
        }
        prg_list_insert(process->instances, instance, PRGC_LISTPOS_TAIL);
        instance->as_number = as;
        /* The vendor's distances until "distance eigrp" says otherwise. */
        instance->internal_admin_weight = instance->default_internal_distance;
        instance->external_admin_weight = instance->default_external_distance;
        instance->active_time = 3; /* minutes stuck in active before the route is reset */
        instance->auto_summary = eigrp_auto_summary_default(proc) ? 1 : 0;
        if (proc.router_id) {
            instance->router_id = *proc.router_id;
            instance->router_id_set = 1;
        }
        if (!proc.vrf.empty()) set_text_or_null(&instance->vrf_name, proc.vrf);
        if (proc.multicast) instance->safi = kEigrpSafiMulticast;
        for (const ProcStatement &e : proc.statements.list) {
            eigrp_option(instance, e);
            unreadable(e);
        }
        redistribute_filters(instance->redistribution, proc, redistribute_grp_filter);
        for (const rtrcfg::Neighbor &n : proc.neighbors) eigrp_neighbor(instance, n);
        for (const rtrcfg::Network &net : proc.networks) {
            RtrT_EIGRP_Network *network = Rtr_EIGRP_Network_Create();
            if (network == nullptr) continue;
            network->address = net.prefix.value;
            if (net.mask_given) {
                char dotted[16];
                rtrcfg::format_ipv4(net.prefix.mask, dotted);
                network->mask_text = prg_string_copy(dotted);
                /* Shown as configured: the wildcard form. */
                rtrcfg::format_ipv4(~net.prefix.mask, dotted);
                network->display_mask_text = prg_string_copy(dotted);
            }
            prg_list_insert(instance->networks, network, PRGC_LISTPOS_TAIL);
        }
        /* Named mode: the "af-interface" blocks of the family, by the port they name. */
        std::vector<const rtrcfg::ProcessInterface *> defaults;
        std::unordered_map<const Port *, std::vector<const rtrcfg::ProcessInterface *>> own;
        for (const rtrcfg::ProcessInterface &pi : proc.interfaces) {
            if (pi.all) {
                defaults.push_back(&pi);
                continue;
            }
            /* IOS-XR names the interfaces of the family ("interface X" blocks), which run the AS */
            const char *block = config_.ios_xr ? "interface " : "af-interface ";
            const Port *port = port_named(pi.name);
            if (port == nullptr) unreadable(block + pi.name, "no such interface in the file; not read", pi.line);
            else if (!config_.ios_xr && covering(proc, *port) == nullptr)
                unreadable(block + pi.name, "the interface runs no EIGRP of this family; not read", pi.line);
            else own[port].push_back(&pi);
        }
        /* The interfaces the networks cover (NX-OS: that name the process; IOS-XR: that the
         * family names) run the AS; the passive ones among them are listed. An interface that
         * runs it by name alone is listed with the instance, which no network tells of. */
        for (const Port &port : ports_) {
            if (covering(proc, port) == nullptr) {
                if (!named_member(port, IntfProtoKind::eigrp_member, proc.id) && !own.contains(&port)) continue;
                if (char *name = prg_string_copy(port.intf->name.c_str()))
                    prg_list_insert(instance->named_interfaces, name, PRGC_LISTPOS_TAIL);
            }
            RtrT_Interface_EIGRP_AS *entry = eigrp_as(port.rec, as);
            if (entry == nullptr) continue;
            eigrp_runs_[port.rec].push_back(as);
            bool passive = proc.passive_default ? !no_passive_in(proc, port.intf->name) : passive_in(proc, port.intf->name);
            passive = eigrp_interface_passive(port, as, passive);
            for (const rtrcfg::ProcessInterface *pi : defaults) af_interface_values(port.rec, entry, *pi, passive);
            if (auto it = own.find(&port); it != own.end())
                for (const rtrcfg::ProcessInterface *pi : it->second) af_interface_values(port.rec, entry, *pi, passive);
            if (passive) name_list_add(instance->passive_interfaces, port.intf->name.c_str());
        }
        if (new_process) prg_list_insert(desc_->eigrp_process_lptr, process, PRGC_LISTPOS_TAIL);
    }

    /* Whether the process summarises at classful boundaries unless told: IOS before release 15
     * does; IOS 15 and later, IOS-XE, NX-OS, IOS-XR and a named-mode process ("router eigrp
     * NAME") do not. A file that gives no version keeps the classic default. */
    bool eigrp_auto_summary_default(const RoutingProcess &proc) const {
        if (config_.ios_xr || proc.statements.as_number == 0) return false;
        const std::string &version = config_.os_version;
        int32_t major = 0;
        std::size_t i = 0;
        for (; i < version.size() && version[i] >= '0' && version[i] <= '9' && major < 1000; ++i)
            major = major * 10 + (version[i] - '0');
        if (i == 0) return true;
        /* NX-OS versions ("7.0(3)I7(6)", "9.3(5)") are below IOS's 10 */
        return major >= 10 && major < 15;
    }

    /* NX-OS "ip passive-interface eigrp AS" of the port for AS `as`: whether it is passive, else
     * `passive` as the process says. */
    static bool eigrp_interface_passive(const Port &port, int32_t as, bool passive) {
        for (const IntfProtocol &e : port.intf->protocol)
            if (e.kind == IntfProtoKind::eigrp) {
                const rtrcfg::EigrpValue &v = e.form<rtrcfg::EigrpValue>();
                if (v.value == IntfProtoValue::passive && v.as == as) passive = v.on;
            }
        return passive;
    }

    /* True when the port names process `id` with a membership statement of `kind` (NX-OS "ip
     * router eigrp|rip TAG"). */
    static bool named_member(const Port &port, IntfProtoKind kind, std::string_view id) {
        for (const IntfProtocol &e : port.intf->protocol)
            if (e.kind == kind && e.form<rtrcfg::ProcessMembership>().tag == id) return true;
        return false;
    }

    /* The values of a named-mode "af-interface" block for one interface of the family, in file
     * order: the "default" block's first, so that the interface's own block overrides them. */
    static void af_interface_values(RtrT_Interface *rec, RtrT_Interface_EIGRP_AS *entry, const rtrcfg::ProcessInterface &pi,
                                    bool &passive) {
        for (const IntfProtocol &e : pi.protocol) {
            if (e.kind == IntfProtoKind::eigrp_summary) {
                rtrcfg::SummaryAddress summary = e.form<rtrcfg::SummaryAddress>();
                summary.as = entry->as_number;
                eigrp_summary(rec, summary);
            } else if (e.kind == IntfProtoKind::eigrp) {
                const rtrcfg::EigrpValue &v = e.form<rtrcfg::EigrpValue>();
                if (v.value == IntfProtoValue::passive) passive = v.on;
                else eigrp_value(entry, v);
            }
        }
    }

    static bool no_passive_in(const RoutingProcess &proc, std::string_view name) {
        for (const ProcStatement &e : proc.statements.list)
            if (e.kind == ProcKind::no_passive && folded_equal(e.name, name)) return true;
        return false;
    }

    /* "neighbor A [INTERFACE]" of an EIGRP process: a static neighbour. */
    static void eigrp_neighbor(RtrT_EIGRP_Instance *instance, const rtrcfg::Neighbor &n) {
        if (!n.igp.address_read) return;
        RtrT_EIGRP_Neighbor *rec = Rtr_EIGRP_Neighbor_Create();
        if (rec == nullptr) return;
        rec->address = n.igp.address;
        if (!n.igp.interface.empty()) Rtr_EIGRP_Neighbor_Interface_Set(rec, n.igp.interface.c_str());
        prg_list_insert(instance->neighbors, rec, PRGC_LISTPOS_TAIL);
    }

    /* One EIGRP process statement: "redistribute ...", "redistribute maximum-prefix N [T]
     * [warning-only | withdraw [R]]", "default-metric B D R L M", "variance N", "maximum-paths
     * N", "[no] auto-summary", "eigrp stub [receive-only|connected|static|summary ...]",
     * "metric weights TOS K1 K2 K3 K4 K5", "timers active-time N|disabled", "distance eigrp I E",
     * "distance N A W [ACL]", "distribute-list NAME in|out [INTERFACE]", "offset-list ACL in|out
     * N [INTERFACE]". */
    void eigrp_option(RtrT_EIGRP_Instance *instance, const ProcStatement &e) {
        if (grp_option<Rtr_Interface_Settings_EIGRP_Get>(instance, e)) return;
        switch (e.kind) {
        case ProcKind::redistribution_limit: {
            const ProcRedistLimit &d = e.form<ProcRedistLimit>();
            RtrT_EIGRP_Redistribution_Limit &limit = instance->redistribution_limit;
            limit.maximum_prefixes = d.maximum;
            if (d.threshold) limit.threshold = *d.threshold;
            if (d.warning_only) limit.warning_only = 1;
            if (d.withdraw) limit.dampened = 1;
            if (d.restart_count) limit.restart_count = *d.restart_count;
            if (d.reset_time) limit.reset_time = *d.reset_time;
            break;
        }
        case ProcKind::auto_summary:
            instance->auto_summary = e.form<ProcSwitch>().on ? 1 : 0;
            break;
        case ProcKind::eigrp_stub: {
            const ProcEigrpStub &d = e.form<ProcEigrpStub>();
            instance->stub_receive_only = d.receive_only ? 1 : 0;
            instance->stub_connected = d.connected ? 1 : 0;
            instance->stub_static = d.static_routes ? 1 : 0;
            instance->stub_summary = d.summary ? 1 : 0;
            break;
        }
        case ProcKind::eigrp_active_time:
            instance->active_time = e.form<ProcActiveTime>().minutes.value_or(kActiveTimeDisabled);
            break;
        case ProcKind::eigrp_distance:
            instance->internal_admin_weight = e.form<ProcEigrpDistance>().internal;
            instance->external_admin_weight = e.form<ProcEigrpDistance>().external;
            break;
        case ProcKind::igrp_maximum_hops:
            instance->maximum_hops = e.form<ProcValue>().value;
            break;
        case ProcKind::offset_list:
            eigrp_offset_list(instance, e);
            break;
        default:
            break;
        }
    }

    /* The statements EIGRP and IGRP processes share: "redistribute ...", "default-metric B D R L
     * M", "variance N", "maximum-paths N", "metric weights TOS K1 K2 K3 K4 K5", "distance N A W
     * [ACL]", "distribute-list NAME in|out [INTERFACE]" (`SettingsGet` finds an interface's
     * settings of the protocol). False for a statement of one protocol only. */
    template <auto SettingsGet, typename Instance>
    bool grp_option(Instance *instance, const ProcStatement &e) {
        switch (e.kind) {
        case ProcKind::redistribute_grp:
            redistribute_grp_statement(instance->redistribution, e.redistribute, maps_);
            return true;
        case ProcKind::grp_default_metric:
            grp_default_metric(instance->default_metric, e);
            return true;
        case ProcKind::variance:
            instance->variance = e.form<ProcValue>().value;
            return true;
        case ProcKind::maximum_paths:
            instance->maximum_paths = e.form<ProcValue>().value;
            return true;
        case ProcKind::metric_weights:
            metric_weights(e, instance->tos, instance->k1, instance->k2, instance->k3, instance->k4, instance->k5);
            return true;
        case ProcKind::prefix_distance:
            prefix_weight(instance->prefix_admin_weights, e);
            return true;
        case ProcKind::distribute_list:
            distribute_list(e, instance->send_filter, instance->receive_filter, [](RtrT_Interface *rec, bool out) {
                auto *settings = SettingsGet(rec);
                return settings == nullptr ? nullptr : out ? &settings->send_filter_str : &settings->receive_filter_str;
            });
            return true;
        default:
            return false;
        }
    }

    /* "metric weights TOS K1 K2 K3 K4 K5" of EIGRP and IGRP. */
    static void metric_weights(const ProcStatement &e, int32_t &tos, int32_t &k1, int32_t &k2, int32_t &k3, int32_t &k4,
                               int32_t &k5) {
        const ProcMetricWeights &d = e.form<ProcMetricWeights>();
        tos = d.tos, k1 = d.k1, k2 = d.k2, k3 = d.k3, k4 = d.k4, k5 = d.k5;
    }

    /* "default-metric BANDWIDTH DELAY RELIABILITY LOADING MTU" of EIGRP and IGRP. */
    static void grp_default_metric(RtrT_IGRP_Default_Metric &m, const ProcStatement &e) {
        const ProcGrpMetric &d = e.form<ProcGrpMetric>();
        m.bandwidth = d.bandwidth;
        m.delay = d.delay;
        m.reliability = d.reliability;
        m.load = d.load;
        m.mtu = d.mtu;
    }

    /* "offset-list ACL|0 in|out OFFSET [INTERFACE]" of EIGRP: the process's list, or the interface's. */
    void eigrp_offset_list(RtrT_EIGRP_Instance *instance, const ProcStatement &e) {
        const ProcFilterList &d = e.form<ProcFilterList>();
        PrgT_List **holder = &instance->offset_lists;
        if (!d.interface.empty()) {
            const Port *port = port_named(d.interface_full);
            RtrT_Interface_EIGRP *eigrp = port != nullptr ? Rtr_Interface_Settings_EIGRP_Get(port->rec) : nullptr;
            if (eigrp == nullptr) return;
            holder = &eigrp->offset_list_lptr;
        }
        RtrT_EIGRP_Offset_List *list = Rtr_EIGRP_Offset_List_Create();
        if (list == nullptr) return;
        if (e.name != "0") set_text_or_null(&list->access_list, e.name);
        list->direction = d.out ? 1 : 0;
        list->offset = d.offset;
        if (*holder == nullptr) *holder = prg_list_create();
        prg_list_insert(*holder, list, PRGC_LISTPOS_TAIL);
    }

    static RtrT_Interface_EIGRP_AS *eigrp_as(RtrT_Interface *rec, int32_t as) {
        if (const RtrT_Interface_EIGRP *eigrp = Rtr_Interface_Settings_EIGRP_Access(rec))
            for (int32_t i = 0; i < prg_list_size(eigrp->as_lptr); ++i) {
                auto *entry = static_cast<RtrT_Interface_EIGRP_AS *>(prg_list_access(eigrp->as_lptr, i));
                if (entry->as_number == as) return entry;
            }
        return Rtr_Interface_EIGRP_Cisco_Intf_AS_Create(as, rec);
    }

    /* "ip hello-interval eigrp AS N", "ip hold-time eigrp AS N", "ip bandwidth-percent eigrp AS
     * N", "[no] ip split-horizon eigrp AS", "ip authentication mode eigrp AS md5", "ip
     * authentication key-chain eigrp AS NAME", NX-OS "ip passive-interface eigrp AS" (read with the
     * process). A value for an AS the interface does not run (no network of it covers the
     * interface) has no row to show it, and is reported. */
    void ios_eigrp_statement(const Port &port, const IntfProtocol &entry) {
        const rtrcfg::EigrpValue &e = entry.form<rtrcfg::EigrpValue>();
        if (!eigrp_runs(port, e.as)) {
            unreadable(eigrp_keywords(e.value), kNoEigrpHere, entry.line);
            return;
        }
        if (RtrT_Interface_EIGRP_AS *entry_as = eigrp_as(port.rec, e.as)) eigrp_value(entry_as, e);
    }

    static constexpr const char *kNoEigrpHere = "the interface runs no EIGRP process of this autonomous system; not read";

    /* Whether the interface runs EIGRP AS `as`. */
    bool eigrp_runs(const Port &port, int32_t as) const {
        const auto it = eigrp_runs_.find(port.rec);
        return it != eigrp_runs_.end() && std::find(it->second.begin(), it->second.end(), as) != it->second.end();
    }

    /* The keywords of an interface's EIGRP statement, for its report. */
    static const char *eigrp_keywords(IntfProtoValue value) {
        switch (value) {
        case IntfProtoValue::hello_interval:
            return "ip hello-interval eigrp";
        case IntfProtoValue::hold_time:
            return "ip hold-time eigrp";
        case IntfProtoValue::bandwidth_percent:
            return "ip bandwidth-percent eigrp";
        case IntfProtoValue::split_horizon:
            return "ip split-horizon eigrp";
        case IntfProtoValue::passive:
            return "ip passive-interface eigrp";
        default:
            return "ip authentication eigrp";
        }
    }

    /* One EIGRP value of an interface's AS entry, classic or named mode. */
    static void eigrp_value(RtrT_Interface_EIGRP_AS *entry, const rtrcfg::EigrpValue &e) {
        switch (e.value) {
        case IntfProtoValue::hello_interval:
            entry->hello_interval = *e.seconds;
            break;
        case IntfProtoValue::hold_time:
            entry->hold_time = *e.seconds;
            break;
        case IntfProtoValue::bandwidth_percent:
            entry->bandwidth_percent = *e.percent;
            break;
        case IntfProtoValue::split_horizon:
            entry->split_horizon = e.on ? 1 : 0;
            break;
        case IntfProtoValue::auth_md5:
            entry->auth_status = 1;
            entry->auth_mode = 1;
            break;
        case IntfProtoValue::auth_key_chain:
            entry->auth_status = 1;
            Rtr_Interface_EIGRP_AS_Authentification_Key_Chain_Set(entry, e.key_chain.c_str());
            break;
        default:
            break;
        }
    }

    /* "ip summary-address eigrp AS A M [DISTANCE]". */
    static void eigrp_summary(RtrT_Interface *rec, const rtrcfg::SummaryAddress &e) {
        RtrT_EIGRP_Summary_Info *summary = Rtr_EIGRP_Summary_Info_Create();
        if (summary == nullptr) return;
        summary->address = e.address;
        char dotted[16];
        rtrcfg::format_ipv4(e.mask, dotted);
        summary->mask_text = prg_string_copy(dotted);
        summary->display_mask_text = prg_string_copy(dotted);
        if (e.distance) summary->distance = *e.distance;
        if (RtrT_Interface_EIGRP_AS *entry = eigrp_as(rec, e.as))
            prg_list_insert(entry->summary_lptr, summary, PRGC_LISTPOS_TAIL);
        else Rtr_EIGRP_Summary_Info_Destroy(summary);
    }

    /* ---- RIP and IGRP ---- */

    void rip_process(const RoutingProcess &proc) {
        RtrT_RIP_Instance *instance = Rtr_RIP_Instance_Create();
        if (instance == nullptr) return;
        rip_vendor_defaults(instance);
        for (const std::string &name : proc.passive_interfaces) name_list_add(instance->passive_intf_lptr, name.c_str());
        if (!proc.vrf.empty()) {
            /* "address-family ipv4 [unicast] vrf V": an IPv4 unicast instance of the VRF. */
            Rtr_RIP_VRF_Instance_Name_Set(instance, proc.vrf.c_str());
            instance->afi = 1;
            instance->safi = 2;
        }
        prg_list_insert(desc_->rip_instance_lptr, instance, PRGC_LISTPOS_TAIL);
        rip_networks(instance, proc);
        /* IOS summarises at classful boundaries unless told "no auto-summary"; JunOS, ScreenOS
         * and IOS-XR summarise only when configured, NX-OS and EOS-style systems never. */
        instance->auto_summary =
            junos_ || config_.ios_xr || config_.nx_os || config_.eos || config_.syntax == rtrcfg::Syntax::screenos ? 0 : 1;
        /* NX-OS sends its (version 2) updates to the RIP multicast group alone. */
        if (config_.nx_os) instance->send_style = kRipSendStyleMulticast;
        int32_t version = 0;
        /* JunOS versions and policies of the protocol, a group or a neighbour, by "GROUP\nNEIGHBOUR" */
        std::unordered_map<std::string, std::vector<const ProcStatement *>> scoped;
        for (const ProcStatement &e : proc.statements.list) {
            if (e.kind == ProcKind::rip_version) version = e.form<ProcValue>().value;
            else if (e.kind == ProcKind::rip_interface_version || e.kind == ProcKind::rip_interface_policy ||
                     e.kind == ProcKind::rip_peer) {
                rip_chain_report(e);
                scoped[e.form<ProcRipScope>().group + '\n' + e.form<ProcRipScope>().neighbor].push_back(&e);
            } else rip_option(instance, e);
            unreadable(e);
        }
        redistribute_filters(instance->redistribution, proc, redistribute_filter);
        instance->version = version;
        /* JunOS has no flush timer: a route is gone once it timed out and its holddown ended. */
        if (RtrT_RIP_Timers *t = instance->timers; junos_ && t != nullptr)
            t->flush_interval = t->invalid_interval + t->holddown_interval;
        auto member = [&](RtrT_Interface *rec, bool passive) -> RtrT_Interface_RIP * {
            RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Get(rec);
            if (rip == nullptr) return nullptr;
            if (rip->active != 1) {
                /* the process's "version N" for sending and receiving, else the vendor's */
                rip_default_versions(rip);
                if (version != 0) rip->send_version = rip->receive_version = version;
            }
            rip->active = 1;
            if (passive) rip->passive = 1;
            return rip;
        };
        for (const Port &port : ports_)
            if (covering(proc, port) != nullptr || named_member(port, IntfProtoKind::rip_member, proc.id))
                member(port.rec, passive_in(proc, port.intf->name));
        /* IOS-XR, JunOS and ScreenOS name the interfaces in the process */
        for (const rtrcfg::ProcessInterface &pi : proc.interfaces) {
            const Port *port = process_port(pi.name);
            if (port == nullptr) {
                undefined_interface(pi);
                continue;
            }
            RtrT_Interface_RIP *rip = member(port->rec, pi.passive);
            if (rip == nullptr) continue;
            for (const IntfProtocol &e : pi.protocol) rip_interface_entry(rip, e);
            if (scoped.empty()) continue;
            /* the protocol's, then the group's, then the neighbour's own: the nearest wins */
            for (const std::string &key : {std::string(1, '\n'), pi.group + '\n', pi.group + '\n' + pi.name}) {
                const auto it = scoped.find(key);
                if (it != scoped.end())
                    for (const ProcStatement *e : it->second) rip_interface_value(rip, *e);
            }
        }
        rip_neighbors(proc);
    }

    /* The process's "network" statements, each network once. */
    static void rip_networks(RtrT_RIP_Instance *instance, const RoutingProcess &proc) {
        for (const rtrcfg::Network &net : proc.networks) {
            if (Rtr_RIP_Network_By_Addr_Access(instance, net.prefix.value)) continue;
            RtrT_RIP_Network *rec = Rtr_RIP_Network_Create();
            if (rec == nullptr) continue;
            rec->address = net.prefix.value;
            rec->mask = net.mask_given ? net.prefix.mask : Rtr_Address_Mask_Classful_Get(net.prefix.value);
            prg_list_insert(instance->networks, rec, PRGC_LISTPOS_TAIL);
        }
    }

    /* A JunOS group's or neighbour's chain of policies: an interface's route filter names one
     * policy, so the interfaces keep none of that direction (an export chain is evaluated into
     * the process's redistribution, as the protocol's is), reported. */
    void rip_chain_report(const ProcStatement &e) {
        if (e.kind != ProcKind::rip_interface_policy || e.names.size() < 2) return;
        unreadable(rip_scope_text(e),
                   e.form<ProcRipScope>().outbound ? kRipExportChain
                                                   : "a policy chain, which an interface's route filter has no place for: the "
                                                     "interfaces keep no receive filter of it",
                   e.line);
    }

    /* IOS "neighbor A" of a RIP process: the router sends its updates to A by unicast, out of the
     * interface whose subnet holds A, which lists A among its neighbours. A neighbour no
     * interface of the process's VRF reaches, or one beyond an interface that runs no RIP, is
     * reported. */
    void rip_neighbors(const RoutingProcess &proc) {
        for (const rtrcfg::Neighbor &n : proc.neighbors) {
            const std::string statement = "neighbor " + n.peer;
            for (const rtrcfg::Setting &s : n.settings) unreadable(statement + " " + s.key, rtrcfg::text::kNotModelled, s.line);
            uint32_t address = 0;
            if (!n.is_address || !rtrcfg::parse_ipv4(n.peer, address)) {
                unreadable(statement, "a RIP neighbour is an IPv4 address; not read", n.igp.line);
                continue;
            }
            const Port *port = port_holding(address, n.vrf.empty() ? proc.vrf : n.vrf);
            RtrT_Interface_RIP *rip = port != nullptr ? Rtr_Interface_Settings_RIP_Access(port->rec) : nullptr;
            if (port == nullptr) unreadable(statement, "no interface's subnet holds the neighbour; not read", n.igp.line);
            else if (rip == nullptr || rip->active != 1)
                unreadable(statement, "the interface whose subnet holds the neighbour runs no RIP process; not read", n.igp.line);
            else name_list_add(rip->neighbor_lptr, n.peer.c_str());
        }
    }

    /* The port of `vrf` whose subnet (of its primary or a secondary address) holds `address`, the
     * most specific first; NULL when none does. */
    const Port *port_holding(uint32_t address, std::string_view vrf) const {
        const Port *best = nullptr;
        uint32_t best_mask = 0;
        for (const Port &port : ports_) {
            const rtrcfg::Interface &intf = *port.intf;
            if (!intf.has_address || intf.vrf != vrf) continue;
            auto test = [&](const rtrcfg::Address &a) {
                if (a.value == 0 || (a.value & a.mask) != (address & a.mask)) return;
                if (best == nullptr || a.mask > best_mask) {
                    best = &port;
                    best_mask = a.mask;
                }
            };
            test(intf.primary);
            for (const rtrcfg::Address &sec : intf.secondary) test(sec);
        }
        return best;
    }

    /* What a RIP interface sends and receives unless told: IOS sends version 1 and receives both;
     * IOS-XR and JunOS send version 2 and receive both; NX-OS runs version 2 alone (it drops
     * version-1 packets, and no statement changes that). ScreenOS's versions are its own
     * builder's. */
    void rip_default_versions(RtrT_Interface_RIP *rip) const {
        if (config_.syntax == rtrcfg::Syntax::screenos) return;
        if (config_.nx_os) {
            rip->send_version = rip->receive_version = 2;
            return;
        }
        rip->send_version = junos_ || config_.ios_xr ? 2 : 1;
        rip->receive_version = 3;
    }

    /* A JunOS "send|receive", "import|export" or "peer A" of the protocol, group or neighbour, on
     * one of its interfaces: the versions, the interface's route filters, or a unicast neighbour. */
    static void rip_interface_value(RtrT_Interface_RIP *rip, const ProcStatement &e) {
        const ProcRipScope &d = e.form<ProcRipScope>();
        if (e.kind == ProcKind::rip_peer) {
            char dotted[16];
            rtrcfg::format_ipv4(e.address, dotted);
            name_list_add(rip->neighbor_lptr, dotted);
        } else if (e.kind == ProcKind::rip_interface_version)
            (d.outbound ? rip->send_version : rip->receive_version) = d.version.value_or(0);
        else if (!e.names.empty())
            set_text_or_null(d.outbound ? &rip->send_filter_str : &rip->receive_filter_str,
                             e.names.size() == 1 ? std::string_view(e.names[0]) : std::string_view());
    }

    /* The words naming a JunOS group's or neighbour's policy statement, for a report. */
    static std::string rip_scope_text(const ProcStatement &e) {
        const ProcRipScope &d = e.form<ProcRipScope>();
        std::string out = "group " + d.group;
        if (!d.neighbor.empty()) out += " neighbor " + d.neighbor;
        return out + (d.outbound ? " export" : " import");
    }

    /* What a RIP process leaves unconfigured, so that it is not written as 0: updates every
     * 30 s, routes invalid after 180 s, held down 180 s and flushed after 240 s, distance 120
     * (JunOS: preference 100, and a route is flushed once its timeout and holddown have run,
     * 360 s by default, set when the statements are read). */
    void rip_vendor_defaults(RtrT_RIP_Instance *instance) const {
        if (RtrT_RIP_Timers *t = instance->timers) {
            t->update_interval = 30.0;
            t->invalid_interval = 180.0;
            t->holddown_interval = 180.0;
            t->flush_interval = 240.0;
        }
        instance->admin_distance = junos_ ? 100 : 120;
    }

    /* One RIP process statement: "[no] auto-summary", "timers basic U I H F",
     * "default-information originate [always] [route-map R]", "default-metric N",
     * "maximum-paths N", "distance N [A W [ACL]]", "redistribute ...", "distribute-list",
     * "offset-list"; JunOS "update-interval S", "route-timeout S", "holddown S", "preference N". */
    void rip_option(RtrT_RIP_Instance *instance, const ProcStatement &e) {
        RtrT_RIP_Timers *t = instance->timers;
        switch (e.kind) {
        case ProcKind::auto_summary:
            instance->auto_summary = e.form<ProcSwitch>().on ? 1 : 0;
            break;
        case ProcKind::rip_timers: {
            if (t == nullptr) break;
            const ProcTimers &d = e.form<ProcTimers>();
            t->update_interval = d.update;
            t->invalid_interval = d.invalid;
            t->holddown_interval = d.holddown;
            t->flush_interval = d.flush;
            break;
        }
        case ProcKind::default_originate: {
            if (instance->default_route == nullptr) instance->default_route = Rtr_RIP_Default_Route_Create();
            RtrT_RIP_Default_Route *def = instance->default_route;
            if (def == nullptr) break;
            const ProcDefaultOriginate &d = e.form<ProcDefaultOriginate>();
            def->status = d.always ? 2 : 1;
            if (d.route_map_given) set_text_or_null(&def->route_map, e.name);
            if (d.metric) def->metric = *d.metric;
            if (d.preserve_metric) def->preserve_metric = 1;
            break;
        }
        case ProcKind::reject_default_route:
            instance->reject_default_route = 1;
            break;
        case ProcKind::rip_source_validation:
            instance->no_source_validation = e.form<ProcSwitch>().on ? 0 : 1;
            break;
        case ProcKind::rip_summary:
            rip_summary(instance, e);
            break;
        case ProcKind::default_metric:
            instance->default_metric = e.form<ProcValue>().value;
            break;
        case ProcKind::maximum_paths:
            instance->max_paths = e.form<ProcValue>().value;
            break;
        case ProcKind::admin_distance:
        case ProcKind::rip_preference:
            instance->admin_distance = e.form<ProcValue>().value;
            break;
        case ProcKind::prefix_distance:
            prefix_weight(instance->prefix_admin_weights, e);
            break;
        case ProcKind::redistribute:
            redistribute_statement(instance->redistribution, e.redistribute, maps_, DCIC_VENDOR_CISCO);
            break;
        case ProcKind::distribute_list:
            distribute_list(e, instance->send_filter, instance->receive_filter, [](RtrT_Interface *rec, bool out) {
                RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Get(rec);
                return rip == nullptr ? nullptr : out ? &rip->send_filter_str : &rip->receive_filter_str;
            });
            break;
        case ProcKind::offset_list:
            rip_offset_list(instance, e);
            break;
        case ProcKind::route_policies:
            for (const std::string &name : e.names)
                name_list_add(e.form<ProcSwitch>().on ? instance->route_maps_out : instance->route_maps_in, name.c_str());
            break;
        case ProcKind::rip_junos_timer: {
            if (t == nullptr) break;
            const ProcRipTimer &d = e.form<ProcRipTimer>();
            (d.timer == RipTimer::update          ? t->update_interval
             : d.timer == RipTimer::route_timeout ? t->invalid_interval
                                                  : t->holddown_interval) = d.seconds;
            break;
        }
        default:
            break;
        }
    }

    /* A summary address of the instance (ScreenOS "summary-ip A/M [metric N]"). */
    static void rip_summary(RtrT_RIP_Instance *instance, const ProcStatement &e) {
        if (instance->summary_addresses == nullptr) instance->summary_addresses = prg_list_create();
        auto *entry = static_cast<RtrT_RIP_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_RIP_Summary_Address)));
        if (entry == nullptr || instance->summary_addresses == nullptr) {
            prg_mem_free(entry);
            return;
        }
        *entry = RtrT_RIP_Summary_Address{};
        const ProcSummary &d = e.form<ProcSummary>();
        entry->address_mask = prg_string_copy(d.prefix.c_str());
        entry->metric = d.metric.value_or(0);
        prg_list_insert(instance->summary_addresses, entry, PRGC_LISTPOS_TAIL);
    }

    /* "offset-list ACL|0 in|out OFFSET [INTERFACE]": the process's list, or the interface's. */
    void rip_offset_list(RtrT_RIP_Instance *instance, const ProcStatement &e) {
        RtrT_RIP_Offset_List *list = Rtr_RIP_Offset_List_Create();
        if (list == nullptr) return;
        const ProcFilterList &d = e.form<ProcFilterList>();
        if (e.name != "0") set_text_or_null(&list->access_list_str, e.name);
        list->direction = d.out ? 1 : 0;
        list->offset = d.offset;
        PrgT_List **holder = &instance->offset_lists;
        if (!d.interface.empty()) {
            const Port *port = port_named(d.interface_full);
            RtrT_Interface_RIP *rip = port != nullptr ? Rtr_Interface_Settings_RIP_Get(port->rec) : nullptr;
            if (rip == nullptr) {
                Rtr_RIP_Offset_List_Destroy(list);
                return;
            }
            holder = &rip->offset_list_lptr;
        }
        if (*holder == nullptr) *holder = prg_list_create();
        prg_list_insert(*holder, list, PRGC_LISTPOS_TAIL);
    }

    /* "ip rip send|receive version N..", "ip rip triggered", "ip summary-address rip A M", "[no]
     * ip split-horizon", NX-OS "ip rip passive-interface" of a RIP interface. */
    void ios_rip_statement(const Port &port, const IntfProtocol &e) {
        RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Access(port.rec);
        if (rip == nullptr || rip->active != 1) {
            unreadable(e.kind == IntfProtoKind::rip_no_split ? "ip split-horizon" : "ip rip",
                       "the interface runs no RIP process; not read", e.line);
            return;
        }
        if (e.kind == IntfProtoKind::rip_version) rip_version(rip, e.form<rtrcfg::RipVersion>());
        else if (e.kind == IntfProtoKind::rip_summary) rip->summarization = 1;
        else if (e.kind == IntfProtoKind::rip_no_split) rip->split_horizon = e.form<rtrcfg::RipSplitHorizon>().on ? 1 : 0;
        else if (e.kind == IntfProtoKind::rip_passive) rip->passive = 1;
        else rip->triggered = 1;
    }

    /* IOS-XR "send|receive version ..." and "route-policy P in|out" of an interface named in the
     * RIP process. */
    static void rip_interface_entry(RtrT_Interface_RIP *rip, const IntfProtocol &e) {
        if (e.kind == IntfProtoKind::rip_version) {
            rip_version(rip, e.form<rtrcfg::RipVersion>());
        } else if (e.kind == IntfProtoKind::rip_policy) {
            const rtrcfg::RipPolicy &policy = e.form<rtrcfg::RipPolicy>();
            set_text_or_null(policy.outbound ? &rip->send_filter_str : &rip->receive_filter_str, policy.policy);
        }
    }

    /* The versions a RIP interface sends or receives, as the record's bits. */
    static void rip_version(RtrT_Interface_RIP *rip, const rtrcfg::RipVersion &v) {
        (v.send ? rip->send_version : rip->receive_version) = v.versions;
    }

    void igrp_process(const RoutingProcess &proc) {
        const int32_t as = proc.statements.as_number;
        if (as == 0) {
            unreadable("router igrp " + proc.id, "an IGRP process that names no autonomous system; not read", proc.line);
            return;
        }
        RtrT_IGRP_Instance *instance = Rtr_IGRP_Instance_Create();
        if (instance == nullptr) return;
        instance->as_number = as;
        for (const rtrcfg::Network &net : proc.networks) {
            char dotted[16];
            rtrcfg::format_ipv4(net.prefix.value, dotted);
            if (char *copy = prg_string_copy(dotted)) prg_list_insert(instance->networks, copy, PRGC_LISTPOS_TAIL);
        }
        for (const std::string &name : proc.passive_interfaces) name_list_add(instance->passive_interfaces, name.c_str());
        for (const rtrcfg::Neighbor &n : proc.neighbors)
            if (n.is_address) name_list_add(instance->neighbors, n.peer.c_str());
        for (const ProcStatement &e : proc.statements.list) {
            igrp_option(instance, e);
            unreadable(e);
        }
        redistribute_filters(instance->redistribution, proc, redistribute_grp_filter);
        prg_list_insert(desc_->igrp_instance_lptr, instance, PRGC_LISTPOS_TAIL);
    }

    /* One IGRP process statement: "redistribute ...", "default-metric B D R L M", "timers basic
     * U I H F [SLEEP]", "metric weights TOS K1 K2 K3 K4 K5", "metric holddown", "metric
     * maximum-hops N", "variance N", "traffic-share balanced|min", "maximum-paths N", "distance N
     * [A W [ACL]]", "distribute-list NAME in|out [INTERFACE]". */
    void igrp_option(RtrT_IGRP_Instance *instance, const ProcStatement &e) {
        if (grp_option<Rtr_Interface_Settings_IGRP_Get>(instance, e)) return;
        /* The IGRP process row has no place for the update sleep time, the metric hold-down, the
         * hop limit or the traffic sharing: the instance keeps them, and they are reported. */
        switch (e.kind) {
        case ProcKind::igrp_timers: {
            const ProcTimers &d = e.form<ProcTimers>();
            instance->update_interval = d.update;
            instance->invalid_interval = d.invalid;
            instance->holddown_interval = d.holddown;
            instance->flush_interval = d.flush;
            if (d.sleep) {
                instance->sleep_time = *d.sleep / 1000.0; /* milliseconds */
                unreadable("timers basic", "the sleep time not read: the model has no place for it (the timers are read)",
                           e.line);
            }
            break;
        }
        case ProcKind::igrp_metric_holddown:
            instance->metric_holddown = 1;
            unreadable("metric holddown", rtrcfg::text::kNotModelled, e.line);
            break;
        case ProcKind::igrp_maximum_hops:
            instance->default_metric.maximum_hops = e.form<ProcValue>().value;
            unreadable("metric maximum-hops", rtrcfg::text::kNotModelled, e.line);
            break;
        case ProcKind::igrp_traffic_share:
            instance->traffic_share = e.form<ProcValue>().value;
            unreadable("traffic-share", rtrcfg::text::kNotModelled, e.line);
            break;
        case ProcKind::admin_distance:
            instance->admin_weight = e.form<ProcValue>().value;
            break;
        default:
            break;
        }
    }

    /* ---- IS-IS ---- */

    RtrT_ISIS_Instance *isis_instance_of(std::string_view tag) {
        RtrT_ISIS_Instance *first = nullptr;
        for (int32_t i = 0; i < prg_list_size(desc_->isis_instance_lptr); ++i) {
            auto *instance = static_cast<RtrT_ISIS_Instance *>(prg_list_access(desc_->isis_instance_lptr, i));
            if (first == nullptr) first = instance;
            const char *own = instance->process_tag;
            if (iequals(own ? own : "", tag)) return instance;
        }
        return tag.empty() ? first : nullptr;
    }

    /* The largest interface metric of a level: 16777215 where the process sends wide metrics
     * only, 63 where it sends narrow ones (the default) or both. */
    static int32_t isis_maximum_metric(const RtrT_ISIS_Instance *instance, int level) {
        const int32_t style = instance == nullptr ? 0
                              : level == 1        ? instance->metric_style_level_1
                                                  : instance->metric_style_level_2;
        return style == 1 ? 16777215 : 63;
    }

    /* The parsed IS-IS process of a tag (the first without one, as isis_instance_of()); NULL when none. */
    const RoutingProcess *isis_process_of(std::string_view tag) const {
        const RoutingProcess *first = nullptr;
        for (const RoutingProcess &proc : config_.processes) {
            if (proc.protocol != "isis") continue;
            if (first == nullptr) first = &proc;
            if (iequals(proc.id, tag)) return &proc;
        }
        return tag.empty() ? first : nullptr;
    }

    RtrT_Interface_ISIS *isis_member(RtrT_Interface *rec, RtrT_ISIS_Instance *instance, std::string_view tag) {
        RtrT_Interface_ISIS *isis = Rtr_Interface_Settings_ISIS_Get(rec);
        if (isis == nullptr) return nullptr;
        if (isis->active != 1) {
            isis->active = 1;
            isis->circuit_type = instance != nullptr ? instance->is_type : 2;
            Rtr_Interface_ISIS_Default_Interface_Type_Set(isis, Rtr_Interface_Media_Type_Get(rec));
            isis_interface_defaults(isis);
        }
        if (!tag.empty()) Rtr_Interface_ISIS_Process_ID_Set(isis, std::string(tag).c_str());
        if (instance != nullptr) name_list_add(instance->interfaces, Rtr_Interface_Name_Get(rec));
        return isis;
    }

    /* The vendor's values of what an IS-IS interface leaves unconfigured: priority 64, metric
     * 10 (the TE metric follows it), CSNP every 10 s, hellos every 10 s (JunOS 9 s) three times
     * before the hold time ends, LSPs paced at 33 ms (JunOS 100 ms), retransmits after 5 s. */
    void isis_interface_defaults(RtrT_Interface_ISIS *isis) const {
        for (RtrT_Interface_ISIS_Level_Info &level : isis->level) {
            level.priority = 64;
            level.metric = 10;
            level.te_metric = -1;
            level.csnp_interval = 10.0;
            level.hello_interval = junos_ ? 9.0 : 10.0;
            level.hello_multiplier = 3;
        }
        isis->lsp_interval = junos_ ? 100 : 33;
        isis->retransmit_interval = 5;
        isis->retransmit_throttle_interval = -1;
    }

    /* Process statements: IOS "net X", "is-type T", "metric-style narrow|wide|transition
     * [level-1|level-2]", "distance N", "redistribute SRC ... [level-N] [route-map R]",
     * "summary-address A M [level-N]", "max-lsp-lifetime", "lsp-refresh-interval",
     * "set-overload-bit [on-startup S|wait-for-bgp] [suppress ...]", "area-password",
     * "domain-password", "spf-interval [level-N] MAX [INITIAL [WAIT]]", "[no] hostname dynamic",
     * "max-area-addresses N", "distance N A W [ACL]"; JunOS "level 1|2
     * wide-metrics-only|disable|preference N|authentication-key K", "overload [timeout S]",
     * "import P", "export P", and the NET of the loopback's "family iso address X". */
    void isis_process_settings(RtrT_ISIS_Instance *instance, const RoutingProcess &proc) {
        if (!junos_) instance->admin_weight = 115;
        for (const ProcStatement &e : proc.statements.list) {
            isis_option(instance, e);
            unreadable(e);
        }
        if (junos_)
            for (const rtrcfg::Interface &intf : config_.interfaces)
                for (const IntfProtocol &e : intf.protocol)
                    if (e.kind == IntfProtoKind::iso_address) isis_net_add(instance, e.form<rtrcfg::IsoAddress>().net);
    }

    /* A per-level value: both levels unless the statement names one. */
    static void isis_level_seconds(const ProcIsisSeconds &d, double &level_1, double &level_2) {
        if (d.level != kIsisLevel2) level_1 = d.seconds;
        if (d.level != kIsisLevel1) level_2 = d.seconds;
    }

    /* One IS-IS process statement, by its group: the routes, the LSPs and SPF runs, the router. */
    void isis_option(RtrT_ISIS_Instance *instance, const ProcStatement &e) {
        if (!isis_route_option(instance, e) && !isis_lsp_option(instance, e)) isis_router_value(instance, e);
    }

    /* What the process takes in and gives out: the redistributions and their limit, the
     * summaries, the distances, the filters and the route policies. False for another statement. */
    bool isis_route_option(RtrT_ISIS_Instance *instance, const ProcStatement &e) {
        switch (e.kind) {
        case ProcKind::redistribute:
            redistribute_statement(Rtr_ISIS_Instance_Redistribution_Get(instance), e.redistribute, maps_, DCIC_VENDOR_CISCO);
            break;
        case ProcKind::redistribution_limit: {
            const ProcRedistLimit &d = e.form<ProcRedistLimit>();
            auto *limit = instance->redistribution_limit;
            if (limit == nullptr) {
                limit = static_cast<RtrT_ISIS_Redistribution_Limit *>(prg_mem_alloc(sizeof(RtrT_ISIS_Redistribution_Limit)));
                if (limit == nullptr) break;
                instance->redistribution_limit = limit;
            }
            *limit =
                RtrT_ISIS_Redistribution_Limit{d.maximum, d.threshold.value_or(0), d.warning_only ? 1 : 0, d.withdraw ? 1 : 0};
            break;
        }
        case ProcKind::isis_summary: {
            auto *sum = static_cast<RtrT_ISIS_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_ISIS_Summary_Address)));
            if (sum == nullptr) break;
            sum->level = e.form<ProcIsisLevel>().level.value_or(kIsisLevel2);
            sum->address = e.address;
            sum->mask = e.mask;
            prg_list_insert(instance->summary_addresses, sum, PRGC_LISTPOS_TAIL);
            break;
        }
        case ProcKind::prefix_distance:
            prefix_weight(instance->prefix_admin_weights, e);
            break;
        case ProcKind::isis_distance:
        case ProcKind::isis_preference:
            instance->admin_weight = e.form<ProcValue>().value;
            break;
        case ProcKind::route_policies:
            for (const std::string &name : e.names)
                name_list_add(e.form<ProcSwitch>().on ? instance->route_policies_out : instance->route_policies_in, name.c_str());
            break;
        case ProcKind::distribute_list:
            /* "distribute-list ACL in [INTERFACE]", "distribute-list ACL out": the process's filter,
             * or the interface's; IS-IS filters what it sends per process only */
            if (e.form<ProcFilterList>().out && !e.form<ProcFilterList>().interface.empty()) {
                unreadable(e.key, "an IS-IS interface's outbound filter has no place in the model; not read", e.line);
                break;
            }
            distribute_list(e, instance->send_filter, instance->receive_filter, [](RtrT_Interface *rec, bool out) {
                RtrT_Interface_ISIS *isis = Rtr_Interface_Settings_ISIS_Get(rec);
                return isis == nullptr ? nullptr : out ? &isis->send_filter_str : &isis->receive_filter_str;
            });
            break;
        case ProcKind::maximum_paths:
            instance->maximum_paths = e.form<ProcValue>().value;
            break;
        case ProcKind::default_originate:
            /* the IPv4 unicast family originates a default route, on the condition of its map or
             * policy; a later statement replaces an earlier one */
            if (RtrT_ISIS_Address_Family *af = isis_ipv4_unicast(instance)) {
                af->default_originate = 1;
                set_text_or_null(&af->default_originate_policy, e.name);
            }
            break;
        default:
            return false;
        }
        return true;
    }

    /* The instance's IPv4 unicast family record, made the first time a statement of it is read;
     * NULL when it cannot be made. */
    RtrT_ISIS_Address_Family *isis_ipv4_unicast(RtrT_ISIS_Instance *instance) {
        for (RtrT_ISIS_Address_Family *af : rtr_list_of<RtrT_ISIS_Address_Family>(instance->address_families))
            if (af->afi == 1 && af->safi == 2) return af;
        RtrT_ISIS_Address_Family *af = Rtr_ISIS_Address_Family_Create(vendor_os_);
        if (af != nullptr) prg_list_insert(instance->address_families, af, PRGC_LISTPOS_TAIL);
        return af;
    }

    /* The LSPs, the SPF runs and the overload bit: lifetimes, refresh and generation intervals,
     * passwords. False for another statement. */
    bool isis_lsp_option(RtrT_ISIS_Instance *instance, const ProcStatement &e) {
        switch (e.kind) {
        case ProcKind::isis_lsp_lifetime:
            isis_level_seconds(e.form<ProcIsisSeconds>(), instance->lsp_max_lifetime_level_1, instance->lsp_max_lifetime_level_2);
            break;
        case ProcKind::isis_lsp_refresh:
            isis_level_seconds(e.form<ProcIsisSeconds>(), instance->lsp_refresh_interval_level_1,
                               instance->lsp_refresh_interval_level_2);
            break;
        case ProcKind::isis_lsp_gen_interval: {
            /* one interval for both levels: a level's own that differs from the other's is reported */
            const ProcIsisSeconds &d = e.form<ProcIsisSeconds>();
            if (d.level && lsp_gen_level_ && lsp_gen_level_ != d.level && instance->lsp_min_generation_interval != d.seconds)
                unreadable(e.key, "the model keeps one LSP generation interval for both levels; this level's not read", e.line);
            else instance->lsp_min_generation_interval = d.seconds;
            lsp_gen_level_ = d.level;
            break;
        }
        case ProcKind::isis_lsp_password: {
            const ProcIsisLevel &d = e.form<ProcIsisLevel>();
            if (d.level != kIsisLevel2) set_text_or_null(&instance->lsp_password_level_1, e.name);
            if (d.level != kIsisLevel1) set_text_or_null(&instance->lsp_password_level_2, e.name);
            break;
        }
        case ProcKind::isis_password: {
            const ProcIsisPassword &d = e.form<ProcIsisPassword>();
            set_text_or_null(d.domain ? &instance->domain_password : &instance->area_password, e.name);
            /* JunOS "level N authentication-key": the level's LSPs are authenticated with it too */
            if (d.junos_level == 1 || d.junos_level == 2)
                set_text_or_null(d.junos_level == 1 ? &instance->lsp_password_level_1 : &instance->lsp_password_level_2, e.name);
            break;
        }
        case ProcKind::isis_overload: {
            const ProcOverload &d = e.form<ProcOverload>();
            instance->overload_bit = 1;
            if (d.wait_for_bgp) instance->overload_timeout = kOverloadUntilBgp;
            else if (d.startup_seconds) instance->overload_timeout = *d.startup_seconds;
            if (d.suppress) instance->overload_suppress = *d.suppress;
            break;
        }
        case ProcKind::isis_spf_interval: {
            const ProcIsisSpf &d = e.form<ProcIsisSpf>();
            for (RtrT_ISIS_SPF_Calc_Params *spf : {instance->spf_level_1, instance->spf_level_2}) {
                if (spf == nullptr || (d.level == kIsisLevel1 && spf == instance->spf_level_2) ||
                    (d.level == kIsisLevel2 && spf == instance->spf_level_1))
                    continue;
                if (d.maximum) spf->minimum_interval = *d.maximum;
                if (d.initial_wait) spf->initial_wait = *d.initial_wait;
                if (d.wait_increment) spf->wait_increment = *d.wait_increment;
            }
            break;
        }
        default:
            return false;
        }
        return true;
    }

    /* The router itself: its levels, NETs, metric style, name, area addresses and graceful
     * restart. */
    void isis_router_value(RtrT_ISIS_Instance *instance, const ProcStatement &e) {
        switch (e.kind) {
        case ProcKind::isis_type:
            instance->is_type = e.form<ProcValue>().value;
            break;
        case ProcKind::isis_level_disable:
            instance->is_type = e.form<ProcJunosLevel>().level == 1 ? 1 : 0; /* the other level alone */
            break;
        case ProcKind::isis_net:
            isis_net_add(instance, e.name);
            break;
        case ProcKind::isis_metric_style: {
            const ProcMetricStyle &d = e.form<ProcMetricStyle>();
            if (d.level != kIsisLevel2) instance->metric_style_level_1 = d.style;
            if (d.level != kIsisLevel1) instance->metric_style_level_2 = d.style;
            break;
        }
        case ProcKind::isis_wide_metrics:
            (e.form<ProcJunosLevel>().level == 1 ? instance->metric_style_level_1 : instance->metric_style_level_2) = 1;
            break;
        case ProcKind::isis_hostname:
            instance->dynamic_hostname = e.form<ProcSwitch>().on ? 1 : 0;
            break;
        case ProcKind::isis_max_areas:
            instance->maximum_area_addresses = e.form<ProcValue>().value;
            break;
        case ProcKind::isis_nsf:
            instance->nsf_type = e.form<ProcNsf>().type;
            break;
        case ProcKind::isis_nsf_timer: {
            const ProcNsfTimer &d = e.form<ProcNsfTimer>();
            (d.timer == NsfTimer::interface_timer     ? instance->nsf_interface_timer
             : d.timer == NsfTimer::interface_expires ? instance->nsf_interface_expires
                                                      : instance->nsf_lifetime) = d.value;
            break;
        }
        default:
            break;
        }
    }

    static void isis_net_add(RtrT_ISIS_Instance *instance, std::string_view net) {
        const std::string text(net);
        if (Rtr_ISIS_Instance_Net_Access(instance, text.c_str()) != nullptr) return;
        if (instance->nets == nullptr) instance->nets = prg_list_create();
        if (instance->nets == nullptr) return;
        if (char *copy = prg_string_copy(text.c_str())) prg_list_insert(instance->nets, copy, PRGC_LISTPOS_TAIL);
    }

    void isis_process(const RoutingProcess &proc) {
        lsp_gen_level_.reset();
        RtrT_ISIS_Instance *instance = Rtr_ISIS_Instance_Create(vendor_os_);
        if (instance == nullptr) return;
        set_text_or_null(&instance->process_tag, proc.id);
        instance->is_type = 2; /* level-1-2 unless the process says otherwise */
        isis_process_settings(instance, proc);
        prg_list_insert(desc_->isis_instance_lptr, instance, PRGC_LISTPOS_TAIL);
        for (const std::string &name : proc.passive_interfaces) {
            name_list_add(instance->passive_interfaces, name.c_str());
            if (const Port *port = port_named(name))
                if (RtrT_Interface_ISIS *isis = isis_member(port->rec, instance, proc.id)) isis->passive = 1;
        }
        for_process_interfaces(proc, [&](const rtrcfg::ProcessInterface &pi, const Port &port) {
            if (disabled(pi)) return; /* JunOS "interface X disable": IS-IS does not run there */
            /* JunOS "level N disable" of both the process's levels: the interface runs none */
            uint32_t levels = instance->is_type == 0 ? 1u : instance->is_type == 1 ? 2u : 3u;
            for (const IntfProtocol &e : pi.protocol)
                if (e.kind == IntfProtoKind::isis_level) {
                    const rtrcfg::IsisLevelValue &v = e.form<rtrcfg::IsisLevelValue>();
                    if (v.value == IntfProtoValue::level_disable && (v.level == 1 || v.level == 2))
                        levels &= ~(1u << (v.level - 1));
                }
            if (levels == 0) return;
            RtrT_Interface_ISIS *isis = isis_member(port.rec, instance, proc.id);
            if (isis == nullptr) return;
            if (pi.passive) isis->passive = 1;
            for (const IntfProtocol &e : pi.protocol) {
                if (e.kind == IntfProtoKind::isis) ios_isis_statement(port, e);
                else if (e.kind == IntfProtoKind::isis_level) isis_level_value(isis, e.form<rtrcfg::IsisLevelValue>());
                else if (e.kind == IntfProtoKind::issue) unreadable(e.form<rtrcfg::IntfProtoIssue>());
            }
        });
    }

    /* JunOS "level 1|2 metric|priority|te-metric|hello-interval N", "level 1|2 passive", "level
     * 1|2 disable" (the interface runs the other level only; neither when both are disabled),
     * "level 1|2 hello-authentication-key K" (the level's password). */
    static void isis_level_value(RtrT_Interface_ISIS *isis, const rtrcfg::IsisLevelValue &e) {
        if (e.level < 1 || e.level > 2) return;
        RtrT_Interface_ISIS_Level_Info &level = isis->level[e.level - 1];
        switch (e.value) {
        case IntfProtoValue::level_disable:
            /* a level-1-2 link keeps the other level; the caller leaves out an interface with no
             * level left */
            if (isis->circuit_type == circuit(IsisCircuit::level_1_2))
                isis->circuit_type = circuit(e.level == 1 ? IsisCircuit::level_2_only : IsisCircuit::level_1);
            break;
        case IntfProtoValue::password:
            set_text_or_null(&level.password_str, e.password);
            break;
        case IntfProtoValue::metric:
            level.metric = *e.setting;
            break;
        case IntfProtoValue::priority:
            level.priority = *e.setting;
            break;
        case IntfProtoValue::te_metric:
            level.te_metric = *e.setting;
            break;
        case IntfProtoValue::hello_interval:
            level.hello_interval = *e.setting;
            break;
        case IntfProtoValue::passive:
            (e.level == 1 ? isis->level1_passive : isis->level2_passive) = 1;
            break;
        default:
            break;
        }
    }

    /* "isis metric N [level-1|level-2]", "isis priority N [level]", "isis hello-interval N
     * [level]", "isis circuit-type ...", "isis network point-to-point". */
    void ios_isis_statement(const Port &port, const IntfProtocol &entry) {
        RtrT_Interface_ISIS *isis = Rtr_Interface_Settings_ISIS_Access(port.rec);
        if (isis == nullptr || isis->active != 1) {
            unreadable("isis", "the interface runs no IS-IS process; not read", entry.line);
            return;
        }
        const rtrcfg::IsisValue &e = entry.form<rtrcfg::IsisValue>();
        const bool level_1 = e.levels.level_1, level_2 = e.levels.level_2;
        switch (e.value) {
        case IntfProtoValue::metric:
            if (e.maximum) {
                /* "metric maximum": the largest metric of the level's style, which keeps the
                 * link out of other routers' shortest paths */
                const RtrT_ISIS_Instance *instance = isis_instance_of(isis->process_id_str ? isis->process_id_str : "");
                if (level_1) isis->level[0].metric = isis_maximum_metric(instance, 1);
                if (level_2) isis->level[1].metric = isis_maximum_metric(instance, 2);
                break;
            }
            if (level_1) isis->level[0].metric = *e.setting;
            if (level_2) isis->level[1].metric = *e.setting;
            break;
        case IntfProtoValue::priority:
            if (level_1) isis->level[0].priority = *e.setting;
            if (level_2) isis->level[1].priority = *e.setting;
            break;
        case IntfProtoValue::hello_interval:
            if (level_1) isis->level[0].hello_interval = *e.seconds;
            if (level_2) isis->level[1].hello_interval = *e.seconds;
            break;
        case IntfProtoValue::circuit_type:
            isis->circuit_type = circuit(e.circuit);
            break;
        case IntfProtoValue::point_to_point:
            Rtr_Interface_ISIS_Interface_Type_Set(isis, 0);
            break;
        case IntfProtoValue::hello_multiplier:
            if (level_1) isis->level[0].hello_multiplier = *e.setting;
            if (level_2) isis->level[1].hello_multiplier = *e.setting;
            break;
        case IntfProtoValue::csnp_interval:
            if (level_1) isis->level[0].csnp_interval = *e.seconds;
            if (level_2) isis->level[1].csnp_interval = *e.seconds;
            break;
        case IntfProtoValue::lsp_interval:
            isis->lsp_interval = *e.setting;
            break;
        case IntfProtoValue::retransmit_interval:
            isis->retransmit_interval = *e.setting;
            break;
        case IntfProtoValue::retransmit_throttle:
            isis->retransmit_throttle_interval = *e.setting;
            break;
        case IntfProtoValue::hello_padding:
            if (level_1) isis->hello_padding[0] = e.on ? 1 : 0;
            if (level_2) isis->hello_padding[1] = e.on ? 1 : 0;
            break;
        case IntfProtoValue::ldp_sync:
            if (level_1) isis->ldp_sync[0] = e.on ? 1 : 0;
            if (level_2) isis->ldp_sync[1] = e.on ? 1 : 0;
            break;
        case IntfProtoValue::tag:
            isis->tag = *e.setting;
            break;
        case IntfProtoValue::mesh_group:
            isis->mesh_group = *e.setting; /* kIsisMeshGroupBlocked is the record's own "blocked" */
            break;
        case IntfProtoValue::passive:
            isis->passive = e.on ? 1 : 0;
            break;
        case IntfProtoValue::password:
            if (level_1) Rtr_Interface_ISIS_Level_Password_Set(isis, 0, e.password.c_str());
            if (level_2) Rtr_Interface_ISIS_Level_Password_Set(isis, 1, e.password.c_str());
            break;
        default:
            break;
        }
    }

    /* ---- tracked objects ---- */

    /* IOS "track N interface X line-protocol|ip routing": the description's tracked objects,
     * which the VRRP and HSRP groups that track object N look up for its interface. */
    void tracked_objects() {
        for (const rtrcfg::TrackObject &o : config_.track_objects) {
            if (o.interface.empty() || o.option < 0) {
                unreadable("track", "unreadable tracked object", o.line);
                continue;
            }
            if (desc_->vrrp_tracked_intf_lptr == nullptr) desc_->vrrp_tracked_intf_lptr = prg_list_create();
            RtrT_VRRP_Tracked_Interface *t =
                Rtr_VRRP_Get_Tracked_Interface_With_ID(desc_->vrrp_tracked_intf_lptr, o.number, o.interface.c_str(), vendor_os_);
            if (t == nullptr) continue;
            set_text_or_null(&t->intf_name, o.interface);
            t->tracking_option = o.option;
        }
    }

    /* JunOS fate-sharing groups: one group per name with its cost and address ranges. */
    void fate_sharing_groups() {
        std::unordered_map<std::string, RtrT_Fate_Sharing_Group *> groups;
        for (const rtrcfg::FateSharing &f : config_.fate_sharing) {
            RtrT_Fate_Sharing_Group *&group = groups[f.group];
            if (group == nullptr) group = rtr_fate_sharing_info_create(desc_, prg_string_copy(f.group.c_str()), nullptr);
            if (group == nullptr) continue;
            if (f.problem != nullptr) {
                unreadable("fate-sharing", f.problem, f.line);
            } else if (f.kind == rtrcfg::FateSharing::Kind::cost) {
                group->cost = f.cost;
            } else if (f.kind == rtrcfg::FateSharing::Kind::range) {
                if (group->address_lptr == nullptr) group->address_lptr = prg_list_create(); /* the list first */
                auto *range = group->address_lptr != nullptr
                                  ? static_cast<RtrT_Fate_Sharing_Address *>(prg_mem_alloc(sizeof(RtrT_Fate_Sharing_Address)))
                                  : nullptr;
                if (range == nullptr) continue;
                range->from_str = prg_string_copy(f.from.c_str());
                range->to_str = f.to.empty() ? nullptr : prg_string_copy(f.to.c_str());
                prg_list_insert(group->address_lptr, range, PRGC_LISTPOS_TAIL);
            }
        }
    }

    /* ---- HSRP ---- */

    static RtrT_Interface_HSRP *hsrp_of(RtrT_Interface *rec) {
        if (rec->hsrp_ptr == nullptr) rec->hsrp_ptr = Rtr_Interface_HSRP_Create();
        return rec->hsrp_ptr;
    }

    static RtrT_HSRP_Group *hsrp_group(RtrT_Interface *rec, int32_t number) {
        RtrT_Interface_HSRP *hsrp = hsrp_of(rec);
        if (hsrp == nullptr) return nullptr;
        for (int32_t i = 0; i < prg_list_size(hsrp->group_lptr); ++i) {
            auto *group = static_cast<RtrT_HSRP_Group *>(prg_list_access(hsrp->group_lptr, i));
            if (group->number == number) return group;
        }
        RtrT_HSRP_Group *group = Rtr_HSRP_Group_Create();
        if (group == nullptr) return nullptr;
        group->number = number;
        prg_list_insert(hsrp->group_lptr, group, PRGC_LISTPOS_TAIL);
        hsrp->active = 1;
        return group;
    }

    /* "standby [N] ip A [secondary]", "priority P", "preempt [delay [minimum] D]", "timers [msec]
     * H [msec] D", "track IF [D]", "name X", "mac-address M", "authentication ..."; "standby
     * use-bia", "standby delay minimum D reload R", "[no] standby redirect ...". */
    void ios_standby_statement(const Port &port, const IntfProtocol &entry) {
        RtrT_Interface *rec = port.rec;
        if (entry.kind == IntfProtoKind::hsrp_use_bia) {
            if (RtrT_Interface_HSRP *hsrp = hsrp_of(rec)) hsrp->use_intf_mac = 1;
            return;
        }
        if (entry.kind == IntfProtoKind::hsrp_redirect) {
            hsrp_redirect(rec, entry.form<rtrcfg::HsrpRedirect>());
            return;
        }
        if (entry.kind == IntfProtoKind::hsrp_delay) {
            const rtrcfg::StartDelay &start = entry.form<rtrcfg::StartDelay>();
            if (hsrp_of(rec) == nullptr) return;
            if (hsrp_of(rec)->standby_delay_ptr == nullptr) {
                rec->hsrp_ptr->standby_delay_ptr = Rtr_HSRP_Standby_Delay_Create();
                if (rec->hsrp_ptr->standby_delay_ptr == nullptr) return;
                rec->hsrp_ptr->standby_delay_ptr->interface_delay = 1.0;
                rec->hsrp_ptr->standby_delay_ptr->reload_delay = 5.0;
            }
            RtrT_HSRP_Standby_Delay *delay = rec->hsrp_ptr->standby_delay_ptr;
            delay->status = 1;
            if (start.minimum) delay->interface_delay = *start.minimum;
            if (start.reload) delay->reload_delay = *start.reload;
            return;
        }
        const rtrcfg::GroupStatement &e = entry.form<rtrcfg::GroupStatement>();
        RtrT_HSRP_Group *group = hsrp_group(rec, e.group);
        if (group == nullptr) return;
        switch (e.value) {
        case GroupValue::address: {
            if (group->virtual_addr_lptr == nullptr) group->virtual_addr_lptr = prg_list_create();
            RtrT_Address *vip = Rtr_Address_Create();
            if (vip == nullptr || group->virtual_addr_lptr == nullptr) {
                Rtr_Address_Destroy(vip);
                break;
            }
            vip->value = e.address;
            vip->mask = port.intf->primary.mask;
            prg_list_insert(group->virtual_addr_lptr, vip, e.secondary ? PRGC_LISTPOS_TAIL : PRGC_LISTPOS_HEAD);
            break;
        }
        case GroupValue::priority:
            group->priority = e.priority;
            break;
        case GroupValue::preempt:
            group->preempt = 1;
            if (e.delay) group->preempt_delay = *e.delay;
            if (e.sync) group->preempt_sync_delay = *e.sync;
            break;
        case GroupValue::alt_priority:
            group->nd_priority = e.priority;
            break;
        case GroupValue::alt_preempt:
            group->nd_preempt = 1;
            if (e.delay) group->nd_preempt_delay = *e.delay;
            break;
        case GroupValue::timers:
            group->hello_interval = e.hello;
            group->hold_time = e.hold;
            break;
        case GroupValue::track_object:
        case GroupValue::track_interface: {
            /* "track OBJECT": the interface of the tracked object; the group's tracking table holds
             * interfaces only, so an object that tracks something else is reported */
            std::string name = e.interface;
            if (e.value == GroupValue::track_object) {
                const RtrT_VRRP_Tracked_Interface *obj =
                    Rtr_VRRP_Access_Tracked_Interface_With_ID(desc_->vrrp_tracked_intf_lptr, e.object);
                if (obj == nullptr || obj->intf_name == nullptr) {
                    unreadable("standby track", "the tracked object tracks no interface the file defines; not read", entry.line);
                    break;
                }
                name = obj->intf_name;
            }
            if (group->tracked_intf_lptr == nullptr) group->tracked_intf_lptr = prg_list_create();
            RtrT_HSRP_Tracked_Interface *tracked = Rtr_HSRP_Tracked_Intf_Create();
            if (tracked == nullptr || group->tracked_intf_lptr == nullptr) {
                Rtr_HSRP_Tracked_Intf_Destroy(tracked);
                break;
            }
            Rtr_HSRP_Tracked_Interface_Name_Set(tracked, name.c_str());
            if (e.decrement.value_or(0) >= 1) tracked->priority_decrement = *e.decrement;
            prg_list_insert(group->tracked_intf_lptr, tracked, PRGC_LISTPOS_TAIL);
            break;
        }
        case GroupValue::name:
            Rtr_HSRP_Group_Name_Set(group, e.name.c_str());
            break;
        case GroupValue::mac_address:
            set_text_or_null(&group->mac_address_str, e.name);
            break;
        case GroupValue::auth_text:
            /* the group's authentication text, which HSRP sends in the clear, as the file gives it */
            Rtr_HSRP_Group_Auth_Key_Set(group, e.text.c_str());
            break;
        default:
            break;
        }
    }

    /* "[no] standby redirect ...", IOS-XR "hsrp redirects disable": the interface's ICMP
     * redirects. */
    static void hsrp_redirect(RtrT_Interface *rec, const rtrcfg::HsrpRedirect &r) {
        RtrT_Interface_HSRP *hsrp = hsrp_of(rec);
        if (hsrp == nullptr) return;
        if (hsrp->icmp_redirects_ptr == nullptr) hsrp->icmp_redirects_ptr = Rtr_HSRP_ICMP_Redirects_Create();
        RtrT_HSRP_ICMP_Redirects *redirects = hsrp->icmp_redirects_ptr;
        if (redirects == nullptr) return;
        if (!r.on) redirects->status = 0;
        if (r.to_unknown) redirects->redirect_to_non_hsrp = *r.to_unknown ? 1 : 0;
        if (r.advertisement.value_or(0.0) > 0.0) redirects->advertisement_interval = *r.advertisement;
        if (r.holddown.value_or(0.0) > 0.0) redirects->holddown_interval = *r.holddown;
    }

    /* ---- VRRP ---- */

    /* The group numbered `number` of the interface, made on first use: a configured group runs
     * (IOS groups are off until configured). */
    RtrT_VRRP_Group *vrrp_group(RtrT_Interface *rec, int32_t number) const {
        RtrT_Interface_VRRP *vrrp = Rtr_Interface_Settings_VRRP_Get(rec, vendor_os_);
        if (vrrp == nullptr) return nullptr;
        if (RtrT_VRRP_Group *group = Rtr_VRRP_Group_For_ID_Access(vrrp, number)) return group;
        RtrT_VRRP_Group *group = Rtr_VRRP_Group_For_ID_Get(vrrp, number, vendor_os_);
        if (group != nullptr) group->status = 1;
        return group;
    }

    static void vrrp_address_add(RtrT_VRRP_Group *group, std::string_view address, bool secondary) {
        if (group->virtual_addr_lptr == nullptr) group->virtual_addr_lptr = prg_list_create();
        const std::string text(address);
        Rtr_VRRP_Virtual_Address_Remove(group, text.c_str()); /* a repeated address moves */
        if (char *copy = group->virtual_addr_lptr != nullptr ? prg_string_copy(text.c_str()) : nullptr)
            prg_list_insert(group->virtual_addr_lptr, copy, secondary ? PRGC_LISTPOS_TAIL : PRGC_LISTPOS_HEAD);
    }

    /* A statement of a VRRP group: IOS "vrrp N ...", "no vrrp N preempt|shutdown"; JunOS
     * "vrrp-group G ...". The group is made on its first statement. */
    void vrrp_statement(const Port &port, const rtrcfg::GroupStatement &e) const {
        RtrT_VRRP_Group *group = vrrp_group(port.rec, e.group);
        if (group == nullptr) return;
        switch (e.value) {
        case GroupValue::address:
            vrrp_address_add(group, e.address_text, e.secondary);
            break;
        case GroupValue::priority:
            group->priority = e.priority;
            break;
        case GroupValue::preempt:
            group->preemption = 1;
            if (e.delay) group->preemption_hold_time = *e.delay;
            break;
        case GroupValue::no_preempt:
            group->preemption = 0;
            break;
        case GroupValue::learn:
            group->learn_adv_interval = 1;
            break;
        case GroupValue::advertise:
            group->advertisement_interval = e.advertise;
            break;
        case GroupValue::accept_data:
            group->accept_data = 1;
            break;
        case GroupValue::track_object:
            vrrp_track_object(group, e);
            break;
        case GroupValue::track_interface:
            vrrp_track_interface(group, e);
            break;
        case GroupValue::description:
            set_text_or_null(&group->description, e.text);
            break;
        case GroupValue::auth_md5:
            group->auth_type = static_cast<int32_t>(rtrcfg::VrrpAuthType::md5);
            if (e.encrypted) group->key_encryption = 1;
            if (!e.text.empty()) set_text_or_null(&group->auth_key, e.text);
            break;
        case GroupValue::auth_text:
            group->auth_type = static_cast<int32_t>(rtrcfg::VrrpAuthType::simple);
            set_text_or_null(&group->auth_key, e.text);
            break;
        case GroupValue::auth_type:
            group->auth_type = static_cast<int32_t>(e.auth_type);
            break;
        case GroupValue::auth_key:
            set_text_or_null(&group->auth_key, e.text);
            if (e.encrypted) group->key_encryption = 1;
            break;
        case GroupValue::shutdown:
            group->status = 0;
            break;
        case GroupValue::no_shutdown:
            group->status = 1;
            break;
        case GroupValue::reply:
            (e.reply == rtrcfg::VrrpReply::ping  ? group->ping_reply
             : e.reply == rtrcfg::VrrpReply::ssh ? group->ssh_reply
                                                 : group->telnet_reply) = 1;
            break;
        default:
            break;
        }
    }

    /* IOS "vrrp N track OBJ [decrement P]": the tracked object, with its interface when the
     * description tracks it as one. */
    void vrrp_track_object(RtrT_VRRP_Group *group, const rtrcfg::GroupStatement &e) const {
        if (group->tracked_intf_lptr == nullptr) group->tracked_intf_lptr = prg_list_create();
        RtrT_VRRP_Tracked_Interface *t =
            Rtr_VRRP_Get_Tracked_Interface_With_ID(group->tracked_intf_lptr, e.object, nullptr, vendor_os_);
        if (t != nullptr && e.decrement.value_or(0) >= 1) t->priority_cost = *e.decrement;
        if (t != nullptr && t->intf_name == nullptr)
            if (const RtrT_VRRP_Tracked_Interface *obj =
                    Rtr_VRRP_Access_Tracked_Interface_With_ID(desc_->vrrp_tracked_intf_lptr, e.object))
                if (obj->intf_name != nullptr) {
                    t->intf_name = prg_string_copy(obj->intf_name);
                    t->tracking_option = obj->tracking_option;
                }
    }

    /* JunOS "track interface I [priority-cost C]": one entry per interface. */
    void vrrp_track_interface(RtrT_VRRP_Group *group, const rtrcfg::GroupStatement &e) const {
        if (group->tracked_intf_lptr == nullptr) group->tracked_intf_lptr = prg_list_create();
        if (group->tracked_intf_lptr == nullptr) return;
        RtrT_VRRP_Tracked_Interface *t = nullptr;
        for (int32_t i = 0; i < prg_list_size(group->tracked_intf_lptr) && t == nullptr; ++i) {
            auto *known = static_cast<RtrT_VRRP_Tracked_Interface *>(prg_list_access(group->tracked_intf_lptr, i));
            if (known != nullptr && known->intf_name != nullptr && e.interface == known->intf_name) t = known;
        }
        if (t == nullptr) {
            t = Rtr_VRRP_Tracked_Interface_Create(e.interface.c_str(), vendor_os_);
            if (t == nullptr) return;
            t->tracking_option = 0;
            prg_list_insert(group->tracked_intf_lptr, t, PRGC_LISTPOS_TAIL);
        }
        if (e.decrement.value_or(0) >= 1) t->priority_cost = *e.decrement;
    }

    /* ---- interface statements ---- */

    /* A packet filter of the interface: IOS "ip access-group NAME in|out", JunOS "family inet
     * filter input|output F". */
    static void access_group(const Port &port, const rtrcfg::AccessGroup &e) {
        if (e.outbound) {
            set_text_or_null(&port.rec->out_filter_name, e.filter);
            port.rec->out_filter_set = 1;
        } else {
            set_text_or_null(&port.rec->in_filter_name, e.filter);
            port.rec->in_filter_set = 1;
        }
    }

    /* The interface's protocol statements in file order: with `membership`, those that make it a
     * member of a process; else the rest. */
    void interface_statements(const Port &port, bool membership) {
        const IntfProtocol *mac_refresh = nullptr; /* "standby mac-refresh S" */
        for (const IntfProtocol &e : port.intf->protocol) {
            if (membership) {
                if (e.kind == IntfProtoKind::ospf_member) {
                    const rtrcfg::OspfMembership &m = e.form<rtrcfg::OspfMembership>();
                    ospf_member(port.rec, m.process, m.area, ospf_instance_of(m.process));
                } else if (e.kind == IntfProtoKind::isis_member) {
                    const std::string &tag = e.form<rtrcfg::ProcessMembership>().tag;
                    RtrT_Interface_ISIS *isis = isis_member(port.rec, isis_instance_of(tag), tag);
                    /* "passive-interface default" of the process, but for its "no passive-interface X" */
                    if (const RoutingProcess *proc = isis_process_of(tag);
                        isis != nullptr && proc != nullptr && passive_in(*proc, port.intf->name))
                        isis->passive = 1;
                }
                continue;
            }
            switch (e.kind) {
            case IntfProtoKind::ospf:
                ios_ospf_statement(port, e);
                break;
            case IntfProtoKind::eigrp:
                ios_eigrp_statement(port, e);
                break;
            case IntfProtoKind::eigrp_summary:
                if (eigrp_runs(port, e.form<rtrcfg::SummaryAddress>().as))
                    eigrp_summary(port.rec, e.form<rtrcfg::SummaryAddress>());
                else unreadable("ip summary-address eigrp", kNoEigrpHere, e.line);
                break;
            case IntfProtoKind::rip_no_split:
            case IntfProtoKind::rip_version:
            case IntfProtoKind::rip_triggered:
            case IntfProtoKind::rip_summary:
            case IntfProtoKind::rip_passive:
                ios_rip_statement(port, e);
                break;
            case IntfProtoKind::isis:
                ios_isis_statement(port, e);
                break;
            case IntfProtoKind::hsrp_use_bia:
            case IntfProtoKind::hsrp_delay:
            case IntfProtoKind::hsrp_redirect:
            case IntfProtoKind::hsrp:
                ios_standby_statement(port, e);
                break;
            case IntfProtoKind::hsrp_mac_refresh:
                mac_refresh = &e; /* every group's, once all are made */
                break;
            case IntfProtoKind::vrrp:
                vrrp_statement(port, e.form<rtrcfg::GroupStatement>());
                break;
            case IntfProtoKind::vrrp_delay:
                if (RtrT_Interface_VRRP *vrrp = Rtr_Interface_Settings_VRRP_Get(port.rec, vendor_os_)) {
                    const rtrcfg::StartDelay &delay = e.form<rtrcfg::StartDelay>();
                    if (delay.minimum) vrrp->interface_delay = *delay.minimum;
                    if (delay.reload) vrrp->router_reload_delay = *delay.reload;
                }
                break;
            case IntfProtoKind::access_group:
                access_group(port, e.form<rtrcfg::AccessGroup>());
                break;
            case IntfProtoKind::policy_route_map:
                policy_route_map(port, e.form<rtrcfg::PolicyRouteMap>());
                break;
            case IntfProtoKind::helper_address:
                helper_address(port, e.form<rtrcfg::HelperAddress>());
                break;
            case IntfProtoKind::ip_service:
                ip_service(port, e.form<rtrcfg::IpService>());
                break;
            case IntfProtoKind::issue:
                unreadable(e.form<rtrcfg::IntfProtoIssue>());
                break;
            default:
                break; /* memberships, and what the processes read */
            }
        }
        if (mac_refresh != nullptr) hsrp_mac_refresh(port, *mac_refresh);
    }

    /* "standby mac-refresh S": the MAC refresh interval of each HSRP group of the interface. On an
     * interface without a group it configures nothing the model shows, and is reported. */
    void hsrp_mac_refresh(const Port &port, const IntfProtocol &e) {
        const RtrT_Interface_HSRP *hsrp = port.rec->hsrp_ptr;
        if (hsrp == nullptr || prg_list_size(hsrp->group_lptr) == 0) {
            unreadable("standby mac-refresh", "no HSRP group on the interface; not read", e.line);
            return;
        }
        const double seconds = e.form<rtrcfg::HsrpMacRefresh>().seconds;
        for (RtrT_HSRP_Group *group : rtr_list_of<RtrT_HSRP_Group>(hsrp->group_lptr)) group->mac_refresh_interval = seconds;
    }

    /* A statement an interface reader recognised and could not read. */
    void unreadable(const rtrcfg::IntfProtoIssue &issue) { unreadable(issue.key, issue.reason, issue.line); }

    /* The record's code of an IS-IS circuit type. */
    static int32_t circuit(IsisCircuit type) { return static_cast<int32_t>(type); }

    /* The OSPF instance of a process ID; NULL when the configuration has no such process. */
    RtrT_OSPF_Instance *ospf_instance_of(std::string_view process_id) const {
        for (int32_t i = 0, n = prg_list_size(desc_->ospf_instance_lptr); i < n; ++i) {
            auto *instance = static_cast<RtrT_OSPF_Instance *>(prg_list_access(desc_->ospf_instance_lptr, i));
            if (instance != nullptr && instance->process_id != nullptr && process_id == instance->process_id) return instance;
        }
        return nullptr;
    }

    /* "ip policy route-map NAME": the route map that routes the interface's packets. */
    void policy_route_map(const Port &port, const rtrcfg::PolicyRouteMap &e) {
        if (RtrT_Policy *policy = Rtr_Description_Policy_By_Label_Get(desc_, e.route_map.c_str()))
            port.rec->policy_routing_policy = policy;
    }

    /* "ip helper-address [vrf V|global] A": several join with ", ". */
    static void helper_address(const Port &port, const rtrcfg::HelperAddress &e) {
        RtrT_Interface *rec = port.rec;
        std::string joined = rec->helper_address != nullptr ? std::string(rec->helper_address) + ", " : std::string();
        joined += e.address;
        set_text_or_null(&rec->helper_address, joined);
    }

    /* "[no] ip directed-broadcast|redirects|unreachables|mask-reply"; JunOS "family inet
     * no-redirects|targeted-broadcast". */
    static void ip_service(const Port &port, const rtrcfg::IpService &e) {
        RtrT_Interface *rec = port.rec;
        int32_t *field = e.service == IntfProtoValue::directed_broadcast ? &rec->directed_broadcast
                         : e.service == IntfProtoValue::redirects        ? &rec->redirects
                         : e.service == IntfProtoValue::unreachables     ? &rec->icmp_unreachables
                         : e.service == IntfProtoValue::mask_reply       ? &rec->mask_reply
                                                                         : nullptr;
        if (field != nullptr) *field = e.on ? 1 : 0;
    }

public:
    IssueList issues_; /* statements recognised but unreadable, posted with the file name */

private:
    RtrT_Router_Desc *desc_;
    const DeviceConfig &config_;
    bool junos_;
    RtrT_Default_Values_Vendor_Os_Type vendor_os_;
    RouteMapRefs maps_;
    std::vector<Port> ports_;
    /* The EIGRP process records made so far, by the process's name or number. */
    struct EigrpRecord {
        std::string id;
        RtrT_EIGRP_Process *process;
    };
    std::vector<EigrpRecord> eigrp_records_;
    /* The EIGRP autonomous systems each interface record runs, as the processes found them. */
    std::unordered_map<const RtrT_Interface *, std::vector<int32_t>> eigrp_runs_;
    std::optional<int32_t> lsp_gen_level_; /* the level the IS-IS process's last LSP generation interval named (none: both) */
    static constexpr std::size_t kScannedPorts = 32;
    std::string folded_names_;       /* the ports' names folded, one after the other */
    std::vector<NameEntry> by_name_; /* the ports in folded name order, made when needed */
    std::string key_;                /* the folded name looked up */
};

} // namespace

void protocols_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                     const char *file_name) noexcept {
    protocols_apply(desc, config, records, nullptr, file_name);
}

void protocols_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                     const IntfPlan *plan, const char *file_name) noexcept {
    if (desc == nullptr) return;
    try {
        ProtocolBuilder builder(desc, config, records, plan);
        builder.build();
        builder.issues_.post(file_name);
    } catch (...) {
        /* Out of memory while planning: the description keeps what was built so far. */
    }
}

} // namespace rtrrec
