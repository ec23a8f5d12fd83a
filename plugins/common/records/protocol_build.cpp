/* Builds the interior-routing records of a description and the protocol settings of its
 * interfaces from a parsed configuration (see protocol_build.h). */
#include "protocol_build.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "bgp_process_build.h"
#include "common/config_text.h"
#include "core/rtr_address.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "intf_plan.h"
#include "plugin_records.h"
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
using rtrcfg::RoutingProcess;
using rtrcfg::Setting;
using rtrcfg::text::area_dotted;
using rtrcfg::text::iequals;
using rtrcfg::text::parse_area_id;
using rtrcfg::text::parse_int32;
using rtrcfg::text::parse_whole_seconds;

namespace {

using Words = std::vector<std::string_view>;

/* The words of `text`, split on spaces and tabs. */
Words split(std::string_view text) {
    Words out;
    rtrcfg::text::split_space_tab(text, out);
    return out;
}

std::string_view word(const Words &w, std::size_t i) { return i < w.size() ? w[i] : std::string_view(); }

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
    prg_list_insert(list, prg_string_copy(name), PRGC_LISTPOS_TAIL);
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
            for (const Setting &s : proc.settings)
                if (iequals(s.key, "no passive-interface") && iequals(s.args, name)) passive = false;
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
     * gives the area record whose value the interface's area points at. */
    RtrT_Interface_OSPF *ospf_member(RtrT_Interface *rec, std::string_view process_id, std::string_view area,
                                     RtrT_OSPF_Instance *instance) {
        RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Get(rec, vendor_os_);
        if (ospf == nullptr) return nullptr;
        if (ospf->active != 1) {
            ospf->active = 1;
            Rtr_Interface_OSPF_Default_Network_Type_Set(rec);
        }
        if (!area.empty() && ospf->area_str == nullptr && ospf->area_ptr == nullptr) {
            set_text_or_null(&ospf->area_str, area_dotted(area));
            if (instance != nullptr)
                if (RtrT_OSPF_Area *record = ospf_area(instance, area)) ospf->area_ptr = &record->area_id;
        }
        list_append(ospf->process_list_str, process_id);
        return ospf;
    }

    void ospf_process(const RoutingProcess &proc) {
        RtrT_OSPF_Instance *instance = Rtr_OSPF_Instance_Create(vendor_os_);
        set_text_or_null(&instance->process_id, proc.id);
        set_text_or_null(&instance->vrf_name, proc.vrf);
        uint32_t rid = 0;
        if (rtrcfg::parse_ipv4(proc.router_id, rid)) {
            instance->router_id_set = 1;
            instance->router_id = rid;
        }
        prg_list_insert(desc_->ospf_instance_lptr, instance, PRGC_LISTPOS_TAIL);
        if (!junos_)
            for (const Setting &s : proc.settings) {
                if (s.key == "redistribute") ios_redistribute(instance->redistribution, s.args);
                else if (!ios_ospf_option(instance, s)) unreadable(s, "unreadable OSPF process value");
            }
        ospf_areas(instance, proc);
        ospf_networks(instance, proc);
        ospf_neighbors(instance, proc);
        for (const Port &port : ports_)
            if (const rtrcfg::Network *net = covering(proc, port))
                if (RtrT_Interface_OSPF *ospf = ospf_member(port.rec, proc.id, net->area, instance))
                    if (passive_in(proc, port.intf->name)) ospf->passive = 1;
        /* JunOS names the interfaces under their area. */
        for (const rtrcfg::ProcessInterface &pi : proc.interfaces) {
            const Port *port = port_named(pi.name);
            if (port == nullptr) continue;
            bool disabled = false;
            for (const IntfProtocol &e : pi.protocol) disabled = disabled || e.kind == IntfProtoKind::disable;
            if (disabled) continue; /* named under the area, OSPF does not run there */
            RtrT_Interface_OSPF *ospf = ospf_member(port->rec, proc.id, pi.area, instance);
            if (ospf == nullptr) continue;
            if (pi.passive) ospf->passive = 1;
            for (const IntfProtocol &e : pi.protocol) {
                if (e.kind != IntfProtoKind::ospf) continue;
                if (junos_) ospf_value(ospf, e);
                else ios_ospf_statement(*port, e); /* IOS-XR: "cost 20", "network point-to-point" */
            }
        }
    }

    /* One network-statement record per "network A W area X" (the wildcard as written). */
    static void ospf_networks(RtrT_OSPF_Instance *instance, const RoutingProcess &proc) {
        for (const rtrcfg::Network &net : proc.networks) {
            uint32_t area = 0;
            if (!net.mask_given || net.area.empty() || !parse_area_id(net.area, area)) continue;
            const uint32_t wildcard = ~net.prefix.mask;
            if (Rtr_OSPF_Actual_Network_Access(instance->actual_networks, net.prefix.value, wildcard, area)) continue;
            RtrT_OSPF_Actual_Network *rec = Rtr_OSPF_Actual_Network_Create(0);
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
            uint32_t address = 0;
            if (!n.is_address || !rtrcfg::parse_ipv4(n.peer, address) || Rtr_OSPF_Neighbor_By_Addr_Access(instance, address))
                continue;
            RtrT_OSPF_Neighbor *rec = Rtr_OSPF_Neighbor_Create(vendor_os_);
            rec->address = address;
            for (const Setting &s : n.settings) {
                const Words w = split(s.args);
                if (iequals(s.key, "priority")) parse_int32(word(w, 0), 0, 255, rec->priority);
                else if (iequals(s.key, "cost")) parse_int32(word(w, 0), 1, 65535, rec->cost);
                else if (iequals(s.key, "database-filter")) rec->database_filter_all_out = 1;
            }
            prg_list_insert(instance->neighbors, rec, PRGC_LISTPOS_TAIL);
        }
    }

    /* IOS process options: "auto-cost reference-bandwidth MBPS", "timers throttle spf START
     * HOLD MAX" / "timers spf DELAY HOLD", "default-information originate [always] [metric N]
     * [metric-type 1|2]", "maximum-paths N", "default-metric N", "distance ospf intra-area N
     * inter-area N external N". */
    bool ios_ospf_option(RtrT_OSPF_Instance *instance, const Setting &s) {
        const Words w = split(s.args);
        int32_t v = 0;
        if (iequals(s.key, "auto-cost") && iequals(word(w, 0), "reference-bandwidth")) {
            if (!parse_int32(word(w, 1), 1, 4294967, v)) return false;
            instance->reference_bandwidth = static_cast<double>(v) * 1000000.0;
        } else if (iequals(s.key, "timers")) {
            const std::size_t at = iequals(word(w, 0), "throttle") ? 1 : 0;
            if (!iequals(word(w, at), "spf")) return true; /* other timers are not modelled */
            int32_t delay = 0, hold = 0;
            if (!parse_int32(word(w, at + 1), 0, 600000, delay) || !parse_int32(word(w, at + 2), 0, 600000, hold)) return false;
            instance->spf_delay = delay;
            instance->spf_hold_time = hold;
        } else if (iequals(s.key, "default-information") && iequals(word(w, 0), "originate")) {
            instance->default_info_originate = 1;
            for (std::size_t i = 1; !word(w, i).empty(); ++i) {
                if (iequals(word(w, i), "always")) instance->default_info_originate = 2;
                else if (iequals(word(w, i), "metric")) {
                    if (!parse_int32(word(w, i + 1), 0, 16777214, v)) return false;
                    instance->default_route_metric = v, ++i;
                } else if (iequals(word(w, i), "metric-type")) {
                    if (!parse_int32(word(w, i + 1), 1, 2, v)) return false;
                    instance->default_route_metric_type = v - 1, ++i;
                }
            }
        } else if (iequals(s.key, "maximum-paths")) {
            if (!parse_int32(word(w, 0), 1, 64, v)) return false;
            instance->max_paths = v;
        } else if (iequals(s.key, "default-metric")) {
            if (!parse_int32(word(w, 0), 1, 16777214, v)) return false;
            instance->default_metric = v;
        } else if (iequals(s.key, "distance") && !iequals(word(w, 0), "ospf")) {
            return prefix_distance(instance->prefix_admin_weights, w, 0) == nullptr;
        } else if (iequals(s.key, "distance") && iequals(word(w, 0), "ospf")) {
            for (std::size_t i = 1; !word(w, i).empty(); i += 2) {
                if (!parse_int32(word(w, i + 1), 1, 255, v)) return false;
                if (iequals(word(w, i), "intra-area")) instance->intra_area_distance = v;
                else if (iequals(word(w, i), "inter-area")) instance->inter_area_distance = v;
                else if (iequals(word(w, i), "external")) instance->external_distance = v;
            }
        } else if (iequals(s.key, "summary-address")) {
            /* "summary-address A M [tag T] [not-advertise]" */
            uint32_t a = 0, m = 0;
            if (!rtrcfg::parse_ipv4(word(w, 0), a) || !rtrcfg::parse_ipv4(word(w, 1), m)) return false;
            auto *entry = static_cast<RtrT_OSPF_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_OSPF_Summary_Address)));
            if (entry == nullptr) return true;
            *entry = RtrT_OSPF_Summary_Address{};
            const std::string text = std::string(word(w, 0)) + "/" + std::string(word(w, 1));
            entry->address_mask = prg_string_copy(text.c_str());
            for (std::size_t i = 2; !word(w, i).empty(); ++i)
                if (iequals(word(w, i), "tag") && !word(w, i + 1).empty()) set_text_or_null(&entry->tag, word(w, ++i));
            if (instance->summary_addresses == nullptr) instance->summary_addresses = prg_list_create();
            prg_list_insert(instance->summary_addresses, entry, PRGC_LISTPOS_TAIL);
        } else if (iequals(s.key, "distribute-list")) {
            return distribute_list(w, instance->send_filter, instance->receive_filter, nullptr);
        }
        return true;
    }

    /* "distribute-list [prefix|route-map] NAME in|out [INTERFACE]": the process's filter, or
     * the interface's when one is named (`per_interface` finds its two filter texts). */
    template <typename PerInterface>
    bool distribute_list(const Words &w, char *&send, char *&receive, PerInterface per_interface) {
        std::size_t i =
            iequals(word(w, 0), "prefix") || iequals(word(w, 0), "route-map") || iequals(word(w, 0), "gateway") ? 1 : 0;
        const std::string_view name = word(w, i), direction = word(w, i + 1), intf = word(w, i + 2);
        const bool out = iequals(direction, "out");
        if (name.empty() || (!out && !iequals(direction, "in"))) return false;
        char **target = out ? &send : &receive;
        if (!intf.empty()) {
            if constexpr (std::is_null_pointer_v<PerInterface>) return true; /* per-interface filters of OSPF are not modelled */
            else {
                const Port *port = port_named(rtrcfg::canonical_intf_name(intf, rtrcfg::Vendor::cisco));
                if (port == nullptr) port = port_named(intf);
                if (port == nullptr) return true;
                target = per_interface(port->rec, out);
                if (target == nullptr) return true;
            }
        }
        set_text_or_null(target, name);
        return true;
    }

    void unreadable(const Setting &s, const char *reason) { unreadable(s.key, reason, s.line); }
    void unreadable(std::string_view key, const char *reason, int32_t line) {
        rtrcfg::text::add_issue(issues_.add_to(), key, reason, line);
    }

    /* The area of `area` (as written: a number or dotted) in the instance, added when missing;
     * NULL for a text that is no area ID. */
    RtrT_OSPF_Area *ospf_area(RtrT_OSPF_Instance *instance, std::string_view area) {
        uint32_t id = 0;
        if (area.empty() || !parse_area_id(area, id)) return nullptr;
        if (RtrT_OSPF_Area *known = Rtr_OSPF_Area_By_Id_Access(instance, id)) return known;
        RtrT_OSPF_Area *rec = Rtr_OSPF_Area_Create(vendor_os_);
        Rtr_OSPF_Area_Area_ID_Set(rec, id);
        prg_list_insert(instance->areas, rec, PRGC_LISTPOS_TAIL);
        return rec;
    }

    /* One area record per area the process names, in the order they first appear: network
     * statements, JunOS area blocks, then "area N stub|nssa [no-summary|no-summaries]" (both
     * syntaxes keep those as "area" settings with the area first). */
    void ospf_areas(RtrT_OSPF_Instance *instance, const RoutingProcess &proc) {
        for (const rtrcfg::Network &net : proc.networks) ospf_area(instance, net.area);
        for (const rtrcfg::ProcessInterface &pi : proc.interfaces) ospf_area(instance, pi.area);
        for (const Setting &s : proc.settings) {
            if (!iequals(s.key, "area")) continue;
            const Words w = split(s.args);
            RtrT_OSPF_Area *area = ospf_area(instance, word(w, 0));
            if (area == nullptr) continue;
            const std::string_view kind = word(w, 1);
            if (iequals(kind, "range") || iequals(kind, "virtual-link")) {
                if (junos_ && iequals(kind, "virtual-link")) junos_ospf_virtual_link(instance, w);
                else ospf_area_link_or_range(area, w);
                continue;
            }
            if (iequals(kind, "sham-link") || iequals(kind, "sham-link-remote")) {
                ospf_sham_link(area, proc, s, w);
                continue;
            }
            if (iequals(kind, "area-range")) { /* JunOS "area X area-range A/L [restrict]" */
                rtrcfg::Address prefix;
                if (!rtrcfg::text::parse_prefix(word(w, 2), prefix)) {
                    unreadable(s, "unreadable OSPF area range");
                    continue;
                }
                char a[16], m[16];
                rtrcfg::format_ipv4(prefix.value, a);
                rtrcfg::format_ipv4(prefix.mask, m);
                const std::string range =
                    std::string(word(w, 0)) + " range " + a + " " + m + (iequals(word(w, 3), "restrict") ? " not-advertise" : "");
                ospf_area_link_or_range(area, split(range));
                continue;
            }
            const bool nssa = iequals(kind, "nssa");
            if (!nssa && !iequals(kind, "stub")) continue;
            (nssa ? area->nssa : area->stub) = 1;
            area->summaries = 1;
            for (std::size_t i = 2; !word(w, i).empty(); ++i)
                if (iequals(word(w, i), "no-summary") || iequals(word(w, i), "no-summaries")) area->summaries = 0;
        }
    }

    /* IOS "area A sham-link SOURCE DESTINATION [cost N]"; JunOS "area A sham-link-remote
     * DESTINATION [metric N]" with the source from the instance's "sham-link local SOURCE". */
    void ospf_sham_link(RtrT_OSPF_Area *area, const RoutingProcess &proc, const Setting &s, const Words &w) {
        std::string_view source = word(w, 2), destination = word(w, 3);
        std::size_t cost_at = 4;
        if (iequals(word(w, 1), "sham-link-remote")) {
            source = {};
            destination = word(w, 2);
            cost_at = 3;
            for (const Setting &o : proc.settings) {
                const Words ow = split(o.args);
                if (iequals(o.key, "sham-link") && iequals(word(ow, 0), "local")) source = word(ow, 1);
            }
        }
        uint32_t a = 0, b = 0;
        if ((!source.empty() && !rtrcfg::parse_ipv4(source, a)) || !rtrcfg::parse_ipv4(destination, b)) {
            unreadable(s, "unreadable OSPF sham link");
            return;
        }
        int32_t cost = -1;
        if (!word(w, cost_at).empty() && !parse_int32(word(w, cost_at + 1), 0, 65535, cost)) {
            unreadable(s, "unreadable OSPF sham-link cost");
            return;
        }
        const std::string src(source), dst(destination);
        RtrT_OSPF_Sham_Link *link =
            Rtr_OSPF_Sham_Link_Create(area->area_id, src.empty() ? nullptr : src.c_str(), dst.c_str(), cost);
        if (!link) return;
        if (!area->sham_links) area->sham_links = prg_list_create();
        prg_list_insert(area->sham_links, link, PRGC_LISTPOS_TAIL);
    }

    /* JunOS "area 0.0.0.0 virtual-link neighbor-id RID transit-area T": the link belongs to its
     * transit area. */
    void junos_ospf_virtual_link(RtrT_OSPF_Instance *instance, const Words &w) {
        std::string_view rid, transit;
        for (std::size_t i = 2; i + 1 < w.size(); ++i) {
            if (iequals(w[i], "neighbor-id")) rid = w[i + 1];
            else if (iequals(w[i], "transit-area")) transit = w[i + 1];
        }
        RtrT_OSPF_Area *area = ospf_area(instance, transit);
        if (area == nullptr || rid.empty()) return;
        const std::string line = std::string(transit) + " virtual-link " + std::string(rid);
        ospf_area_link_or_range(area, split(line));
    }

    /* "area X range A M [advertise|not-advertise] [cost N]" and "area X virtual-link RID". */
    void ospf_area_link_or_range(RtrT_OSPF_Area *area, const Words &w) {
        uint32_t a = 0, m = 0;
        if (iequals(word(w, 1), "virtual-link")) {
            if (!rtrcfg::parse_ipv4(word(w, 2), a) || Rtr_OSPF_Virtual_Link_Access(area->virtual_links, a, area->area_id)) return;
            RtrT_OSPF_Virtual_Link *link = Rtr_OSPF_Virtual_Link_Create(vendor_os_);
            link->neighbor_router_id = a;
            Rtr_OSPF_Virtual_Link_Transit_Area_Set(link, area->area_id);
            prg_list_insert(area->virtual_links, link, PRGC_LISTPOS_TAIL);
            return;
        }
        if (!rtrcfg::parse_ipv4(word(w, 2), a) || !rtrcfg::parse_ipv4(word(w, 3), m)) return;
        RtrT_OSPF_Range *range = Rtr_OSPF_Range_Access(area, a, m);
        if (range == nullptr) {
            range = Rtr_OSPF_Range_Create(vendor_os_);
            range->address = a;
            range->mask = m;
            prg_list_insert(area->ranges, range, PRGC_LISTPOS_TAIL);
        }
        int32_t cost = 0;
        for (std::size_t i = 4; !word(w, i).empty(); ++i) {
            if (iequals(word(w, i), "not-advertise")) range->advertise = 0;
            else if (iequals(word(w, i), "cost") && parse_int32(word(w, i + 1), 0, 16777215, cost)) range->cost = cost;
        }
    }

    /* IOS "redistribute SOURCE [ID] [metric N] [metric-type 1|2] [subnets] [route-map R] ..." into
     * a process: the source's metrics, with the target's default metric unless one is given, and
     * the route map when the configuration defines it; unknown sources are ignored. */
    void ios_redistribute(RtrT_Redistribution *r, std::string_view args) {
        redistribute_statement(r, split(args), maps_, DCIC_VENDOR_CISCO);
    }

    /* An OSPF value of an interface: cost, priority, timers, demand circuit, network type. */
    static void ospf_value(RtrT_Interface_OSPF *ospf, const IntfProtocol &e) {
        switch (e.value) {
        case IntfProtoValue::cost:
            ospf->cost = e.number;
            break;
        case IntfProtoValue::priority:
            ospf->priority = e.number;
            break;
        case IntfProtoValue::hello_interval:
            ospf->hello_interval = e.seconds;
            break;
        case IntfProtoValue::dead_interval:
            ospf->dead_interval = e.seconds;
            break;
        case IntfProtoValue::retransmit_interval:
            ospf->retransmit_interval = e.seconds;
            break;
        case IntfProtoValue::transmit_delay:
            ospf->transmit_delay = e.seconds;
            break;
        case IntfProtoValue::demand_circuit:
            ospf->demand_circuit = 1;
            break;
        case IntfProtoValue::network_type:
            ospf->network_type = e.number;
            break;
        default:
            break;
        }
    }

    /* "ip ospf ..." values of an OSPF interface ("ip ospf N area A" is a membership). */
    static void ios_ospf_statement(const Port &port, const IntfProtocol &e) {
        RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Access(port.rec);
        if (ospf == nullptr || ospf->active != 1) return; /* settings of a protocol the interface does not run */
        ospf_value(ospf, e);
    }

    /* ---- EIGRP ---- */

    /* The AS an EIGRP family names: "address-family ... autonomous-system N" or an
     * "autonomous-system N" line inside it; 0 when none does. */
    static int32_t eigrp_family_as(const RoutingProcess &proc) {
        int32_t as = 0;
        for (const Setting &s : proc.settings) {
            if (iequals(s.key, "autonomous-system") && parse_int32(word(split(s.args), 0), 1, 65535, as)) return as;
            const Words w = split(s.args);
            for (std::size_t i = 0; i + 1 < w.size(); ++i)
                if (iequals(w[i], "autonomous-system") && parse_int32(w[i + 1], 1, 65535, as)) return as;
        }
        return 0;
    }

    /* An EIGRP process and its address families: the global process ("router eigrp AS", or the
     * global family of a named process) is the first instance; each "address-family ipv4 vrf V"
     * is an instance of its own in the same process record, with its own AS, settings and
     * networks. A VRF family whose process has no global instance opens the record itself. */
    void eigrp_process(const RoutingProcess &proc) {
        int32_t as = 0;
        const bool numbered = parse_int32(proc.id, 1, 65535, as);
        const int32_t family_as = eigrp_family_as(proc);
        if (!numbered || !proc.vrf.empty()) as = family_as != 0 ? family_as : numbered ? as : 0;
        if (as == 0) return;
        RtrT_EIGRP_Process *process = nullptr;
        for (const EigrpRecord &known : eigrp_records_)
            if (known.id == proc.id) process = known.process;
        const bool new_process = process == nullptr;
        if (new_process) {
            process = Rtr_EIGRP_Process_Create();
            process->process_id = as;
            eigrp_records_.push_back(EigrpRecord{proc.id, process});
        }
        RtrT_EIGRP_Instance *instance = Rtr_EIGRP_Instance_Create();
        prg_list_insert(process->instances, instance, PRGC_LISTPOS_TAIL);
        instance->as_number = as;
        /* The vendor's distances until "distance eigrp" says otherwise. */
        instance->internal_admin_weight = instance->default_internal_distance;
        instance->external_admin_weight = instance->default_external_distance;
        instance->active_time = 3; /* minutes stuck in active before the route is reset */
        uint32_t rid = 0;
        if (rtrcfg::parse_ipv4(proc.router_id, rid)) {
            instance->router_id = rid;
            instance->router_id_set = 1;
        }
        if (!proc.vrf.empty()) set_text_or_null(&instance->vrf_name, proc.vrf);
        for (const Setting &s : proc.settings)
            if (!eigrp_option(instance, s)) unreadable(s, "unreadable EIGRP process value");
        for (const rtrcfg::Neighbor &n : proc.neighbors) eigrp_neighbor(instance, n);
        for (const rtrcfg::Network &net : proc.networks) {
            RtrT_EIGRP_Network *network = Rtr_EIGRP_Network_Create();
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
        /* The interfaces the networks cover run the AS; the passive ones among them are listed. */
        for (const Port &port : ports_) {
            if (covering(proc, port) == nullptr) continue;
            eigrp_as(port.rec, as);
            const bool passive = proc.passive_default ? !no_passive_in(proc, port.intf->name) : passive_in(proc, port.intf->name);
            if (passive) name_list_add(instance->passive_interfaces, port.intf->name.c_str());
        }
        if (new_process) prg_list_insert(desc_->eigrp_process_lptr, process, PRGC_LISTPOS_TAIL);
    }

    static bool no_passive_in(const RoutingProcess &proc, std::string_view name) {
        for (const Setting &s : proc.settings)
            if (iequals(s.key, "no passive-interface") && folded_equal(s.args, name)) return true;
        return false;
    }

    /* "neighbor A [INTERFACE]" of an EIGRP process: a static neighbour. */
    static void eigrp_neighbor(RtrT_EIGRP_Instance *instance, const rtrcfg::Neighbor &n) {
        uint32_t address = 0;
        if (!n.is_address || !rtrcfg::parse_ipv4(n.peer, address)) return;
        RtrT_EIGRP_Neighbor *rec = Rtr_EIGRP_Neighbor_Create();
        rec->address = address;
        if (!n.settings.empty()) {
            const Setting &s = n.settings.front(); /* the interface, "Serial0/0" or "Serial 0/0" */
            std::string name = s.key;
            for (const std::string_view part : split(s.args)) name.append(part);
            Rtr_EIGRP_Neighbor_Interface_Set(rec, rtrcfg::canonical_intf_name(name, rtrcfg::Vendor::cisco).c_str());
        }
        prg_list_insert(instance->neighbors, rec, PRGC_LISTPOS_TAIL);
    }

    /* One EIGRP process statement: "redistribute ...", "redistribute maximum-prefix N [T]
     * [warning-only | withdraw [R]]", "default-metric B D R L M", "variance N", "maximum-paths
     * N", "[no] auto-summary", "eigrp stub [receive-only|connected|static|summary ...]",
     * "metric weights TOS K1 K2 K3 K4 K5", "timers active-time N|disabled", "distance eigrp I E",
     * "distance N A W [ACL]", "distribute-list NAME in|out [INTERFACE]", "offset-list ACL in|out
     * N [INTERFACE]". False when a statement it knows cannot be read. */
    bool eigrp_option(RtrT_EIGRP_Instance *instance, const Setting &s) {
        const Words w = split(s.args);
        if (s.key == "redistribute") {
            if (iequals(word(w, 0), "maximum-prefix")) return eigrp_redistribution_limit(instance->redistribution_limit, w);
            return redistribute_grp_statement(instance->redistribution, w, maps_) == nullptr;
        }
        if (s.key == "variance") return parse_int32(word(w, 0), 1, 128, instance->variance);
        if (s.key == "maximum-paths") return parse_int32(word(w, 0), 1, 32, instance->maximum_paths);
        if (iequals(s.key, "auto-summary")) instance->auto_summary = 1;
        else if (iequals(s.key, "no") && iequals(word(w, 0), "auto-summary")) instance->auto_summary = 0;
        else if (iequals(s.key, "default-metric")) return grp_default_metric(instance->default_metric, w);
        else if (iequals(s.key, "eigrp") && iequals(word(w, 0), "stub")) {
            instance->stub_receive_only = instance->stub_connected = instance->stub_static = instance->stub_summary = 0;
            /* "redistributed" and "leak-map NAME" have no place in the model */
            for (std::size_t i = 1; i < w.size(); ++i) {
                if (iequals(w[i], "receive-only")) instance->stub_receive_only = 1;
                else if (iequals(w[i], "connected")) instance->stub_connected = 1;
                else if (iequals(w[i], "static")) instance->stub_static = 1;
                else if (iequals(w[i], "summary")) instance->stub_summary = 1;
            }
            if (w.size() == 1) instance->stub_connected = instance->stub_summary = 1; /* the bare statement */
        } else if (iequals(s.key, "metric") && iequals(word(w, 0), "weights")) {
            return metric_weights(w, instance->tos, instance->k1, instance->k2, instance->k3, instance->k4, instance->k5);
        } else if (iequals(s.key, "timers") && iequals(word(w, 0), "active-time")) {
            if (iequals(word(w, 1), "disabled")) instance->active_time = -1;
            else return parse_int32(word(w, 1), 1, 65535, instance->active_time);
        } else if (iequals(s.key, "distance")) {
            if (iequals(word(w, 0), "eigrp")) {
                int32_t internal = 0, external = 0;
                if (!parse_int32(word(w, 1), 1, 255, internal) || !parse_int32(word(w, 2), 1, 255, external)) return false;
                instance->internal_admin_weight = internal;
                instance->external_admin_weight = external;
                return true;
            }
            return prefix_distance(instance->prefix_admin_weights, w, 0) == nullptr;
        } else if (iequals(s.key, "distribute-list")) {
            return distribute_list(w, instance->send_filter, instance->receive_filter, [](RtrT_Interface *rec, bool out) {
                RtrT_Interface_EIGRP *eigrp = Rtr_Interface_Settings_EIGRP_Get(rec);
                return eigrp == nullptr ? nullptr : out ? &eigrp->send_filter_str : &eigrp->receive_filter_str;
            });
        } else if (iequals(s.key, "offset-list")) {
            return eigrp_offset_list(instance, w);
        }
        return true;
    }

    /* "redistribute maximum-prefix N [THRESHOLD] [warning-only | withdraw [COUNT RESET]]". */
    static bool eigrp_redistribution_limit(RtrT_EIGRP_Redistribution_Limit &limit, const Words &w) {
        int32_t n = 0;
        if (!parse_int32(word(w, 1), 1, INT32_MAX, n)) return false;
        limit.maximum_prefixes = n;
        std::size_t i = 2;
        if (parse_int32(word(w, i), 1, 100, n)) limit.threshold = n, ++i;
        for (; i < w.size(); ++i) {
            if (iequals(w[i], "warning-only")) limit.warning_only = 1;
            else if (iequals(w[i], "withdraw")) {
                limit.dampened = 1;
                if (parse_int32(word(w, i + 1), 1, 65535, n)) limit.restart_count = n, ++i;
                if (parse_int32(word(w, i + 1), 1, 65535, n)) limit.reset_time = n, ++i;
            } else if (iequals(w[i], "dampened")) limit.dampened = 1;
        }
        return true;
    }

    /* "metric weights TOS K1 K2 K3 K4 K5" of EIGRP and IGRP: all six or none. */
    static bool metric_weights(const Words &w, int32_t &tos, int32_t &k1, int32_t &k2, int32_t &k3, int32_t &k4, int32_t &k5) {
        int32_t k[6];
        for (std::size_t i = 0; i < 6; ++i)
            if (!parse_int32(word(w, i + 1), 0, 255, k[i])) return false;
        tos = k[0], k1 = k[1], k2 = k[2], k3 = k[3], k4 = k[4], k5 = k[5];
        return true;
    }

    /* "default-metric BANDWIDTH DELAY RELIABILITY LOADING MTU" of EIGRP and IGRP: all five or none. */
    static bool grp_default_metric(RtrT_IGRP_Default_Metric &m, const Words &w) {
        int32_t v[5];
        static constexpr int32_t kHigh[5] = {INT32_MAX, INT32_MAX, 255, 255, 65535};
        for (std::size_t i = 0; i < 5; ++i)
            if (!parse_int32(word(w, i), i < 2 ? 1 : 0, kHigh[i], v[i])) return false;
        m.bandwidth = v[0];
        m.delay = v[1];
        m.reliability = v[2];
        m.load = v[3];
        m.mtu = v[4];
        return true;
    }

    /* "offset-list ACL|0 in|out OFFSET [INTERFACE]" of EIGRP: the process's list, or the interface's. */
    bool eigrp_offset_list(RtrT_EIGRP_Instance *instance, const Words &w) {
        int32_t offset = 0;
        bool out = false;
        if (!offset_statement(w, 2147483647, out, offset)) return false;
        const std::string_view acl = word(w, 0);
        PrgT_List **holder = &instance->offset_lists;
        if (!word(w, 3).empty()) {
            const Port *port = port_named(rtrcfg::canonical_intf_name(word(w, 3), rtrcfg::Vendor::cisco));
            RtrT_Interface_EIGRP *eigrp = port != nullptr ? Rtr_Interface_Settings_EIGRP_Get(port->rec) : nullptr;
            if (eigrp == nullptr) return true;
            holder = &eigrp->offset_list_lptr;
        }
        RtrT_EIGRP_Offset_List *list = Rtr_EIGRP_Offset_List_Create();
        if (list == nullptr) return true;
        if (acl != "0") set_text_or_null(&list->access_list, acl);
        list->direction = out ? 1 : 0;
        list->offset = offset;
        if (*holder == nullptr) *holder = prg_list_create();
        prg_list_insert(*holder, list, PRGC_LISTPOS_TAIL);
        return true;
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
     * N", "[no] ip split-horizon eigrp AS". */
    static void ios_eigrp_statement(const Port &port, const IntfProtocol &e) {
        switch (e.value) {
        case IntfProtoValue::hello_interval:
            eigrp_as(port.rec, e.group)->hello_interval = e.seconds;
            break;
        case IntfProtoValue::hold_time:
            eigrp_as(port.rec, e.group)->hold_time = e.seconds;
            break;
        case IntfProtoValue::bandwidth_percent:
            eigrp_as(port.rec, e.group)->bandwidth_percent = e.number;
            break;
        case IntfProtoValue::split_horizon:
            eigrp_as(port.rec, e.group)->split_horizon = e.flag ? 1 : 0;
            break;
        default:
            break;
        }
    }

    /* "ip summary-address eigrp AS A M [DISTANCE]". */
    static void eigrp_summary(RtrT_Interface *rec, const IntfProtocol &e) {
        RtrT_EIGRP_Summary_Info *summary = Rtr_EIGRP_Summary_Info_Create();
        summary->address = e.address;
        char dotted[16];
        rtrcfg::format_ipv4(e.mask, dotted);
        summary->mask_text = prg_string_copy(dotted);
        summary->display_mask_text = prg_string_copy(dotted);
        if (e.number >= 0) summary->distance = e.number;
        prg_list_insert(eigrp_as(rec, e.group)->summary_lptr, summary, PRGC_LISTPOS_TAIL);
    }

    /* ---- RIP and IGRP ---- */

    void rip_process(const RoutingProcess &proc) {
        RtrT_RIP_Instance *instance = Rtr_RIP_Instance_Create();
        rip_vendor_defaults(instance);
        for (const std::string &name : proc.passive_interfaces) name_list_add(instance->passive_intf_lptr, name.c_str());
        if (!proc.vrf.empty()) {
            /* "address-family ipv4 [unicast] vrf V": an IPv4 unicast instance of the VRF. */
            Rtr_RIP_VRF_Instance_Name_Set(instance, proc.vrf.c_str());
            instance->afi = 1;
            instance->safi = 2;
        }
        prg_list_insert(desc_->rip_instance_lptr, instance, PRGC_LISTPOS_TAIL);
        for (const rtrcfg::Network &net : proc.networks) {
            if (Rtr_RIP_Network_By_Addr_Access(instance, net.prefix.value)) continue;
            RtrT_RIP_Network *rec = Rtr_RIP_Network_Create();
            rec->address = net.prefix.value;
            rec->mask = net.mask_given ? net.prefix.mask : Rtr_Address_Mask_Classful_Get(net.prefix.value);
            prg_list_insert(instance->networks, rec, PRGC_LISTPOS_TAIL);
        }
        /* IOS summarises at classful boundaries unless told "no auto-summary". */
        instance->auto_summary = junos_ ? 0 : 1;
        int32_t version = 0;
        for (const Setting &s : proc.settings) {
            const Words w = split(s.args);
            bool read = true;
            if (s.key == "version") read = parse_int32(word(w, 0), 1, 2, version);
            else if (iequals(s.key, "auto-summary")) instance->auto_summary = 1;
            else if (iequals(s.key, "no") && iequals(word(w, 0), "auto-summary")) instance->auto_summary = 0;
            else if (iequals(s.key, "timers") && iequals(word(w, 0), "basic")) read = rip_timers_basic(instance->timers, w);
            else if (iequals(s.key, "default-information") && iequals(word(w, 0), "originate"))
                rip_default_originate(instance, w);
            else if (iequals(s.key, "default-metric")) read = parse_int32(word(w, 0), 0, 16, instance->default_metric);
            else if (iequals(s.key, "maximum-paths")) read = parse_int32(word(w, 0), 1, 64, instance->max_paths);
            else if (iequals(s.key, "distance") && word(w, 1).empty())
                read = parse_int32(word(w, 0), 1, 255, instance->admin_distance);
            else if (iequals(s.key, "distance")) read = prefix_distance(instance->prefix_admin_weights, w, 0) == nullptr;
            else if (s.key == "redistribute") ios_redistribute(instance->redistribution, s.args);
            else if (iequals(s.key, "distribute-list"))
                read = distribute_list(w, instance->send_filter, instance->receive_filter, [](RtrT_Interface *rec, bool out) {
                    RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Get(rec);
                    return rip == nullptr ? nullptr : out ? &rip->send_filter_str : &rip->receive_filter_str;
                });
            else if (iequals(s.key, "offset-list")) read = rip_offset_list(instance, w);
            else if (junos_) read = junos_rip_option(instance, s.key, w);
            if (!read) unreadable(s, "unreadable RIP process value");
        }
        instance->version = version;
        auto member = [&](RtrT_Interface *rec, bool passive) {
            RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Get(rec);
            if (rip == nullptr) return;
            rip->active = 1;
            if (version != 0 && rip->send_version == 0) rip->send_version = rip->receive_version = version;
            if (passive) rip->passive = 1;
        };
        for (const Port &port : ports_)
            if (covering(proc, port) != nullptr) member(port.rec, passive_in(proc, port.intf->name));
        for (const rtrcfg::ProcessInterface &pi : proc.interfaces)
            if (const Port *port = port_named(pi.name)) member(port->rec, pi.passive);
    }

    /* What a RIP process leaves unconfigured, so that it is not written as 0: updates every
     * 30 s, routes invalid after 180 s, held down 180 s and flushed after 240 s, distance 120
     * (JunOS: held down 120 s and gone once that ends, preference 100). */
    void rip_vendor_defaults(RtrT_RIP_Instance *instance) const {
        if (RtrT_RIP_Timers *t = instance->timers) {
            t->update_interval = 30.0;
            t->invalid_interval = 180.0;
            t->holddown_interval = junos_ ? 120.0 : 180.0;
            t->flush_interval = junos_ ? 300.0 : 240.0;
        }
        instance->admin_distance = junos_ ? 100 : 120;
    }

    /* JunOS "update-interval S", "route-timeout S", "holddown S", "preference N", at the RIP
     * level or a group's ("group G update-interval S"). */
    static bool junos_rip_option(RtrT_RIP_Instance *instance, std::string_view key, const Words &w) {
        std::size_t at = 0;
        if (key == "group") {
            key = word(w, 1);
            at = 2;
        }
        double d = 0.0;
        RtrT_RIP_Timers *t = instance->timers;
        if (key == "preference") return parse_int32(word(w, at), 0, 255, instance->admin_distance);
        if (key != "update-interval" && key != "route-timeout" && key != "holddown") return true;
        if (!parse_whole_seconds(word(w, at), d) || d < 1.0) return false;
        if (t == nullptr) return true;
        if (key == "update-interval") t->update_interval = d;
        else if (key == "route-timeout") t->invalid_interval = d;
        else t->holddown_interval = d;
        return true;
    }

    /* "timers basic UPDATE INVALID HOLDDOWN FLUSH" in seconds; kept only when all four read. */
    static bool rip_timers_basic(RtrT_RIP_Timers *t, const Words &w) {
        double v[4];
        for (std::size_t i = 0; i < 4; ++i)
            if (!parse_whole_seconds(word(w, i + 1), v[i])) return false;
        t->update_interval = v[0];
        t->invalid_interval = v[1];
        t->holddown_interval = v[2];
        t->flush_interval = v[3];
        return true;
    }

    /* The direction and offset of "offset-list ACL|0 in|out OFFSET [INTERFACE]" (`w` after
     * "offset-list"), the offset at most `max`; false when they cannot be read. */
    static bool offset_statement(const Words &w, int32_t max, bool &out, int32_t &offset) {
        const std::string_view direction = word(w, 1);
        out = iequals(direction, "out");
        return !word(w, 0).empty() && (out || iequals(direction, "in")) && parse_int32(word(w, 2), 0, max, offset);
    }

    /* "offset-list ACL|0 in|out OFFSET [INTERFACE]": the process's list, or the interface's. */
    bool rip_offset_list(RtrT_RIP_Instance *instance, const Words &w) {
        int32_t offset = 0;
        bool out = false;
        if (!offset_statement(w, 16, out, offset)) return false;
        const std::string_view acl = word(w, 0);
        RtrT_RIP_Offset_List *list = Rtr_RIP_Offset_List_Create();
        if (list == nullptr) return true;
        if (acl != "0") set_text_or_null(&list->access_list_str, acl);
        list->direction = out ? 1 : 0;
        list->offset = offset;
        PrgT_List **holder = &instance->offset_lists;
        if (!word(w, 3).empty()) {
            const Port *port = port_named(rtrcfg::canonical_intf_name(word(w, 3), rtrcfg::Vendor::cisco));
            RtrT_Interface_RIP *rip = port != nullptr ? Rtr_Interface_Settings_RIP_Get(port->rec) : nullptr;
            if (rip == nullptr) {
                Rtr_RIP_Offset_List_Destroy(list);
                return true;
            }
            holder = &rip->offset_list_lptr;
        }
        if (*holder == nullptr) *holder = prg_list_create();
        prg_list_insert(*holder, list, PRGC_LISTPOS_TAIL);
        return true;
    }

    /* "default-information originate [always] [route-map NAME]". */
    static void rip_default_originate(RtrT_RIP_Instance *instance, const Words &w) {
        if (instance->default_route == nullptr) instance->default_route = Rtr_RIP_Default_Route_Create();
        RtrT_RIP_Default_Route *def = instance->default_route;
        def->status = 1;
        for (std::size_t i = 1; !word(w, i).empty(); ++i) {
            if (iequals(word(w, i), "always")) def->status = 2;
            else if (iequals(word(w, i), "route-map") && !word(w, i + 1).empty()) set_text_or_null(&def->route_map, word(w, ++i));
        }
    }

    /* "ip rip send|receive version N..", "ip rip triggered" of a RIP interface. */
    static void ios_rip_statement(const Port &port, const IntfProtocol &e) {
        RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Access(port.rec);
        if (rip == nullptr || rip->active != 1) return;
        if (e.kind == IntfProtoKind::rip_version) (e.flag ? rip->send_version : rip->receive_version) = e.number;
        else rip->triggered = 1;
    }

    void igrp_process(const RoutingProcess &proc) {
        int32_t as = 0;
        if (!parse_int32(proc.id, 1, 65535, as)) return;
        RtrT_IGRP_Instance *instance = Rtr_IGRP_Instance_Create();
        instance->as_number = as;
        for (const rtrcfg::Network &net : proc.networks) {
            char dotted[16];
            rtrcfg::format_ipv4(net.prefix.value, dotted);
            prg_list_insert(instance->networks, prg_string_copy(dotted), PRGC_LISTPOS_TAIL);
        }
        for (const std::string &name : proc.passive_interfaces) name_list_add(instance->passive_interfaces, name.c_str());
        for (const rtrcfg::Neighbor &n : proc.neighbors)
            if (n.is_address) name_list_add(instance->neighbors, n.peer.c_str());
        for (const Setting &s : proc.settings)
            if (!igrp_option(instance, s)) unreadable(s, "unreadable IGRP process value");
        prg_list_insert(desc_->igrp_instance_lptr, instance, PRGC_LISTPOS_TAIL);
    }

    /* One IGRP process statement: "redistribute ...", "default-metric B D R L M", "timers basic
     * U I H F [SLEEP]", "metric weights TOS K1 K2 K3 K4 K5", "metric holddown", "variance N",
     * "traffic-share balanced|min", "maximum-paths N", "distance N [A W [ACL]]",
     * "distribute-list NAME in|out [INTERFACE]". False when a statement it knows cannot be read. */
    bool igrp_option(RtrT_IGRP_Instance *instance, const Setting &s) {
        const Words w = split(s.args);
        int32_t v = 0;
        if (s.key == "redistribute") return redistribute_grp_statement(instance->redistribution, w, maps_) == nullptr;
        if (iequals(s.key, "default-metric")) return grp_default_metric(instance->default_metric, w);
        if (iequals(s.key, "variance")) {
            if (!parse_int32(word(w, 0), 1, 128, v)) return false;
            instance->variance = v;
        } else if (iequals(s.key, "maximum-paths")) {
            return parse_int32(word(w, 0), 1, 32, instance->maximum_paths);
        } else if (iequals(s.key, "timers") && iequals(word(w, 0), "basic")) {
            double t[5] = {0, 0, 0, 0, 0};
            for (std::size_t i = 0; i < 4; ++i)
                if (!parse_whole_seconds(word(w, i + 1), t[i])) return false;
            if (!word(w, 5).empty() && !parse_whole_seconds(word(w, 5), t[4])) return false;
            instance->update_interval = t[0];
            instance->invalid_interval = t[1];
            instance->holddown_interval = t[2];
            instance->flush_interval = t[3];
            if (!word(w, 5).empty()) instance->sleep_time = t[4] / 1000.0; /* milliseconds */
        } else if (iequals(s.key, "metric") && iequals(word(w, 0), "weights")) {
            return metric_weights(w, instance->tos, instance->k1, instance->k2, instance->k3, instance->k4, instance->k5);
        } else if (iequals(s.key, "metric") && iequals(word(w, 0), "holddown")) {
            instance->metric_holddown = 1;
        } else if (iequals(s.key, "metric") && iequals(word(w, 0), "maximum-hops")) {
            return parse_int32(word(w, 1), 1, 255, instance->default_metric.maximum_hops);
        } else if (iequals(s.key, "traffic-share")) {
            instance->traffic_share = iequals(word(w, 0), "min") ? 2 : 1;
        } else if (iequals(s.key, "distance")) {
            if (word(w, 1).empty()) {
                if (!parse_int32(word(w, 0), 1, 255, v)) return false;
                instance->admin_weight = v;
                return true;
            }
            return prefix_distance(instance->prefix_admin_weights, w, 0) == nullptr;
        } else if (iequals(s.key, "distribute-list")) {
            return distribute_list(w, instance->send_filter, instance->receive_filter, [](RtrT_Interface *rec, bool out) {
                RtrT_Interface_IGRP *igrp = Rtr_Interface_Settings_IGRP_Get(rec);
                return igrp == nullptr ? nullptr : out ? &igrp->send_filter_str : &igrp->receive_filter_str;
            });
        }
        return true;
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
     * [level-1|level-2]", "distance N"; JunOS "level 1|2 wide-metrics-only|preference N" and the
     * NET of the loopback's "family iso address X". */
    void isis_process_settings(RtrT_ISIS_Instance *instance, const RoutingProcess &proc) {
        if (!junos_) instance->admin_weight = 115;
        for (const Setting &s : proc.settings) {
            const Words w = split(s.args);
            int32_t v = 0;
            if (!isis_option(instance, s, w)) {
                unreadable(s, "unreadable IS-IS process value");
            } else if (s.key == "is-type") {
                const std::string_view t = word(w, 0);
                instance->is_type = iequals(t, "level-1") ? 0 : iequals(t, "level-2-only") ? 1 : 2;
            } else if (s.key == "net" && !word(w, 0).empty()) {
                isis_net_add(instance, word(w, 0));
            } else if (s.key == "metric-style") {
                const std::string_view style = word(w, 0), level = word(w, 1);
                const int32_t code = iequals(style, "narrow") ? 0 : iequals(style, "wide") ? 1 : 2;
                if (!iequals(level, "level-2")) instance->metric_style_level_1 = code;
                if (!iequals(level, "level-1")) instance->metric_style_level_2 = code;
            } else if (s.key == "distance" && word(w, 1).empty() && parse_int32(word(w, 0), 1, 255, v)) {
                instance->admin_weight = v;
            } else if (s.key == "level" && parse_int32(word(w, 0), 1, 2, v)) {
                int32_t n = 0;
                if (iequals(word(w, 1), "wide-metrics-only"))
                    (v == 1 ? instance->metric_style_level_1 : instance->metric_style_level_2) = 1;
                else if (iequals(word(w, 1), "disable")) instance->is_type = v == 1 ? 1 : 0; /* the other level alone */
                else if (iequals(word(w, 1), "preference") && parse_int32(word(w, 2), 1, 255, n)) instance->admin_weight = n;
            }
        }
        if (junos_)
            for (const rtrcfg::Interface &intf : config_.interfaces)
                for (const IntfProtocol &e : intf.protocol)
                    if (e.kind == IntfProtoKind::iso_address) isis_net_add(instance, e.name);
    }

    /* The level words of IOS IS-IS statements: -1 when `w` is none of them. */
    static int32_t isis_level_word(std::string_view w) {
        return iequals(w, "level-1") ? 0 : iequals(w, "level-2") ? 1 : iequals(w, "level-1-2") ? 2 : -1;
    }

    static std::string unquoted(std::string_view text) {
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
        return std::string(text);
    }

    /* A per-level value of IOS "max-lsp-lifetime|lsp-refresh-interval [level-1|level-2] N": both
     * levels unless one is named. */
    static bool isis_level_seconds(const Words &w, double &level_1, double &level_2) {
        const int32_t level = isis_level_word(word(w, 0));
        double d = 0.0;
        if (!parse_whole_seconds(word(w, level >= 0 ? 1 : 0), d) || d < 1.0) return false;
        if (level != 1) level_1 = d;
        if (level != 0) level_2 = d;
        return true;
    }

    /* IS-IS process statements besides the NET, type, metric style and distance: IOS
     * "redistribute SRC ... [level-N] [route-map R]", "summary-address A M [level-N]",
     * "max-lsp-lifetime", "lsp-refresh-interval", "set-overload-bit [on-startup S|wait-for-bgp]
     * [suppress ...]", "area-password", "domain-password", "spf-interval [level-N] MAX [INITIAL
     * [WAIT]]", "[no] hostname dynamic", "max-area-addresses N", "distance N A W [ACL]"; JunOS
     * "overload [timeout S]", "import P", "export P", "level N authentication-key K". False when
     * a statement it knows cannot be read. */
    bool isis_option(RtrT_ISIS_Instance *instance, const Setting &s, const Words &w) {
        int32_t v = 0;
        if (s.key == "redistribute") {
            if (junos_) return true;
            RtrT_Redistribution *r = Rtr_ISIS_Instance_Redistribution_Get(instance);
            return redistribute_statement(r, w, maps_, DCIC_VENDOR_CISCO) == nullptr;
        }
        if (s.key == "summary-address") {
            rtrcfg::Address prefix;
            std::size_t next = 2;
            if (rtrcfg::text::parse_prefix(word(w, 0), prefix)) next = 1;
            else if (!rtrcfg::parse_ipv4(word(w, 0), prefix.value) || !rtrcfg::text::parse_mask(word(w, 1), prefix.mask))
                return false;
            auto *sum = static_cast<RtrT_ISIS_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_ISIS_Summary_Address)));
            if (sum == nullptr) return true;
            const int32_t level = isis_level_word(word(w, next));
            sum->level = level >= 0 ? level : 1; /* level-2 unless a level is named */
            sum->address = prefix.value;
            sum->mask = prefix.mask;
            prg_list_insert(instance->summary_addresses, sum, PRGC_LISTPOS_TAIL);
        } else if (s.key == "max-lsp-lifetime") {
            return isis_level_seconds(w, instance->lsp_max_lifetime_level_1, instance->lsp_max_lifetime_level_2);
        } else if (s.key == "lsp-refresh-interval") {
            return isis_level_seconds(w, instance->lsp_refresh_interval_level_1, instance->lsp_refresh_interval_level_2);
        } else if (s.key == "set-overload-bit") {
            instance->overload_bit = 1;
            for (std::size_t i = 0; i < w.size(); ++i) {
                if (iequals(w[i], "on-startup")) {
                    if (iequals(word(w, i + 1), "wait-for-bgp")) instance->overload_timeout = -2.0;
                    else if (parse_int32(word(w, i + 1), 5, 86400, v)) instance->overload_timeout = v;
                    else return false;
                    ++i;
                } else if (iequals(w[i], "suppress")) {
                    bool inter = false, external = false;
                    for (std::size_t j = i + 1; j < w.size(); ++j) {
                        inter = inter || iequals(w[j], "interlevel");
                        external = external || iequals(w[j], "external");
                    }
                    instance->overload_suppress = inter && external ? 2 : inter ? 0 : external ? 1 : -1;
                    break;
                }
            }
        } else if (s.key == "overload") { /* JunOS */
            instance->overload_bit = 1;
            if (iequals(word(w, 0), "timeout")) {
                if (!parse_int32(word(w, 1), 60, 1800, v)) return false;
                instance->overload_timeout = v;
            }
        } else if (s.key == "area-password" || s.key == "domain-password") {
            if (word(w, 0).empty()) return false;
            set_text_or_null(s.key == "area-password" ? &instance->area_password : &instance->domain_password, word(w, 0));
        } else if (s.key == "spf-interval") {
            const int32_t level = isis_level_word(word(w, 0));
            const std::size_t at = level >= 0 ? 1 : 0;
            int32_t values[3] = {-1, -1, -1};
            if (!parse_int32(word(w, at), 1, 120, values[0])) return false;
            for (std::size_t k = 1; k < 3 && !word(w, at + k).empty(); ++k)
                if (!parse_int32(word(w, at + k), 1, 120000, values[k])) return false;
            for (RtrT_ISIS_SPF_Calc_Params *spf : {instance->spf_level_1, instance->spf_level_2}) {
                if (spf == nullptr || (level == 0 && spf == instance->spf_level_2) ||
                    (level == 1 && spf == instance->spf_level_1))
                    continue;
                spf->minimum_interval = values[0];
                if (values[1] >= 0) spf->initial_wait = values[1];
                if (values[2] >= 0) spf->wait_increment = values[2];
            }
        } else if (s.key == "hostname" && iequals(word(w, 0), "dynamic")) {
            instance->dynamic_hostname = 1;
        } else if (s.key == "no" && iequals(word(w, 0), "hostname") && iequals(word(w, 1), "dynamic")) {
            instance->dynamic_hostname = 0;
        } else if (s.key == "max-area-addresses") {
            return parse_int32(word(w, 0), 3, 254, instance->maximum_area_addresses);
        } else if (s.key == "distance" && !word(w, 1).empty()) {
            return prefix_distance(instance->prefix_admin_weights, w, 0) == nullptr;
        } else if (junos_ && (s.key == "import" || s.key == "export")) {
            for (const std::string_view name : w)
                if (name != "[" && name != "]")
                    name_list_add(s.key == "import" ? instance->route_policies_in : instance->route_policies_out,
                                  unquoted(name).c_str());
        } else if (junos_ && s.key == "level" && parse_int32(word(w, 0), 1, 2, v) && iequals(word(w, 1), "authentication-key")) {
            if (word(w, 2).empty()) return false;
            /* A level-1 key authenticates the area, a level-2 key the domain. */
            set_text_or_null(v == 1 ? &instance->area_password : &instance->domain_password, unquoted(word(w, 2)));
        }
        return true;
    }

    static void isis_net_add(RtrT_ISIS_Instance *instance, std::string_view net) {
        const std::string text(net);
        if (Rtr_ISIS_Instance_Net_Access(instance, text.c_str()) != nullptr) return;
        if (instance->nets == nullptr) instance->nets = prg_list_create();
        prg_list_insert(instance->nets, prg_string_copy(text.c_str()), PRGC_LISTPOS_TAIL);
    }

    void isis_process(const RoutingProcess &proc) {
        RtrT_ISIS_Instance *instance = Rtr_ISIS_Instance_Create(vendor_os_);
        set_text_or_null(&instance->process_tag, proc.id);
        instance->is_type = 2; /* level-1-2 unless the process says otherwise */
        isis_process_settings(instance, proc);
        prg_list_insert(desc_->isis_instance_lptr, instance, PRGC_LISTPOS_TAIL);
        for (const std::string &name : proc.passive_interfaces) {
            name_list_add(instance->passive_interfaces, name.c_str());
            if (const Port *port = port_named(name))
                if (RtrT_Interface_ISIS *isis = isis_member(port->rec, instance, proc.id)) isis->passive = 1;
        }
        for (const rtrcfg::ProcessInterface &pi : proc.interfaces) {
            const Port *port = port_named(pi.name);
            if (port == nullptr) continue;
            RtrT_Interface_ISIS *isis = isis_member(port->rec, instance, proc.id);
            if (isis == nullptr) continue;
            if (pi.passive) isis->passive = 1;
            for (const IntfProtocol &e : pi.protocol) {
                if (e.kind == IntfProtoKind::isis && e.value == IntfProtoValue::point_to_point)
                    Rtr_Interface_ISIS_Interface_Type_Set(isis, 0);
                else if (e.kind == IntfProtoKind::isis_level) isis_level_value(isis, e);
            }
        }
    }

    /* JunOS "level 1|2 metric|priority|te-metric|hello-interval N", "level 1|2 passive". */
    static void isis_level_value(RtrT_Interface_ISIS *isis, const IntfProtocol &e) {
        RtrT_Interface_ISIS_Level_Info &level = isis->level[e.group - 1];
        switch (e.value) {
        case IntfProtoValue::metric:
            level.metric = e.number;
            break;
        case IntfProtoValue::priority:
            level.priority = e.number;
            break;
        case IntfProtoValue::te_metric:
            level.te_metric = e.number;
            break;
        case IntfProtoValue::hello_interval:
            level.hello_interval = e.number;
            break;
        case IntfProtoValue::passive:
            (e.group == 1 ? isis->level1_passive : isis->level2_passive) = 1;
            break;
        default:
            break;
        }
    }

    /* "isis metric N [level-1|level-2]", "isis priority N [level]", "isis hello-interval N
     * [level]", "isis circuit-type ...", "isis network point-to-point". */
    static void ios_isis_statement(const Port &port, const IntfProtocol &e) {
        RtrT_Interface_ISIS *isis = Rtr_Interface_Settings_ISIS_Access(port.rec);
        if (isis == nullptr || isis->active != 1) return;
        switch (e.value) {
        case IntfProtoValue::metric:
            if (e.level_1) isis->level[0].metric = e.number;
            if (e.level_2) isis->level[1].metric = e.number;
            break;
        case IntfProtoValue::priority:
            if (e.level_1) isis->level[0].priority = e.number;
            if (e.level_2) isis->level[1].priority = e.number;
            break;
        case IntfProtoValue::hello_interval:
            if (e.level_1) isis->level[0].hello_interval = e.seconds;
            if (e.level_2) isis->level[1].hello_interval = e.seconds;
            break;
        case IntfProtoValue::circuit_type:
            isis->circuit_type = e.number;
            break;
        case IntfProtoValue::point_to_point:
            Rtr_Interface_ISIS_Interface_Type_Set(isis, 0);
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
                auto *range = static_cast<RtrT_Fate_Sharing_Address *>(prg_mem_alloc(sizeof(RtrT_Fate_Sharing_Address)));
                if (range == nullptr) continue;
                range->from_str = prg_string_copy(f.from.c_str());
                range->to_str = f.to.empty() ? nullptr : prg_string_copy(f.to.c_str());
                if (group->address_lptr == nullptr) group->address_lptr = prg_list_create();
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
        for (int32_t i = 0; i < prg_list_size(hsrp->group_lptr); ++i) {
            auto *group = static_cast<RtrT_HSRP_Group *>(prg_list_access(hsrp->group_lptr, i));
            if (group->number == number) return group;
        }
        RtrT_HSRP_Group *group = Rtr_HSRP_Group_Create();
        group->number = number;
        prg_list_insert(hsrp->group_lptr, group, PRGC_LISTPOS_TAIL);
        hsrp->active = 1;
        return group;
    }

    /* "standby [N] ip A [secondary]", "priority P", "preempt [delay [minimum] D]", "timers [msec]
     * H [msec] D", "track IF [D]", "name X", "mac-address M"; "standby use-bia", "standby delay
     * minimum D reload R". Authentication keys are not taken into the model. */
    void ios_standby_statement(const Port &port, const IntfProtocol &e) const {
        RtrT_Interface *rec = port.rec;
        if (e.kind == IntfProtoKind::hsrp_use_bia) {
            hsrp_of(rec)->use_intf_mac = 1;
            return;
        }
        if (e.kind == IntfProtoKind::hsrp_delay) {
            if (hsrp_of(rec)->standby_delay_ptr == nullptr) {
                rec->hsrp_ptr->standby_delay_ptr = Rtr_HSRP_Standby_Delay_Create();
                rec->hsrp_ptr->standby_delay_ptr->interface_delay = 1.0;
                rec->hsrp_ptr->standby_delay_ptr->reload_delay = 5.0;
            }
            RtrT_HSRP_Standby_Delay *delay = rec->hsrp_ptr->standby_delay_ptr;
            delay->status = 1;
            if (e.seconds >= 0.0) delay->interface_delay = e.seconds;
            if (e.seconds_2 >= 0.0) delay->reload_delay = e.seconds_2;
            return;
        }
        RtrT_HSRP_Group *group = hsrp_group(rec, e.group);
        switch (e.group_value) {
        case GroupValue::address: {
            if (group->virtual_addr_lptr == nullptr) group->virtual_addr_lptr = prg_list_create();
            RtrT_Address *vip = Rtr_Address_Create();
            vip->value = e.address;
            vip->mask = port.intf->primary.mask;
            prg_list_insert(group->virtual_addr_lptr, vip, e.flag ? PRGC_LISTPOS_TAIL : PRGC_LISTPOS_HEAD);
            break;
        }
        case GroupValue::priority:
            group->priority = e.number;
            break;
        case GroupValue::preempt:
            group->preempt = 1;
            if (e.seconds >= 0.0) group->preempt_delay = e.seconds;
            if (e.seconds_2 >= 0.0) group->preempt_sync_delay = e.seconds_2;
            break;
        case GroupValue::timers:
            group->hello_interval = e.seconds;
            group->hold_time = e.seconds_2;
            break;
        case GroupValue::track_object: {
            if (group->tracked_intf_lptr == nullptr) group->tracked_intf_lptr = prg_list_create();
            RtrT_HSRP_Tracked_Interface *tracked = Rtr_HSRP_Tracked_Intf_Create();
            std::string name = e.name;
            /* "track OBJECT": the interface of the tracked object, when it tracks one. */
            if (e.number >= 1)
                if (const RtrT_VRRP_Tracked_Interface *obj =
                        Rtr_VRRP_Access_Tracked_Interface_With_ID(desc_->vrrp_tracked_intf_lptr, e.number))
                    if (obj->intf_name != nullptr) name = obj->intf_name;
            Rtr_HSRP_Tracked_Interface_Name_Set(tracked, name.c_str());
            if (e.number_2 >= 1) tracked->priority_decrement = e.number_2;
            prg_list_insert(group->tracked_intf_lptr, tracked, PRGC_LISTPOS_TAIL);
            break;
        }
        case GroupValue::name:
            Rtr_HSRP_Group_Name_Set(group, e.name.c_str());
            break;
        case GroupValue::mac_address:
            set_text_or_null(&group->mac_address_str, e.name);
            break;
        default:
            break;
        }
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
        prg_list_insert(group->virtual_addr_lptr, prg_string_copy(text.c_str()),
                        secondary ? PRGC_LISTPOS_TAIL : PRGC_LISTPOS_HEAD);
    }

    /* A statement of a VRRP group: IOS "vrrp N ...", "no vrrp N preempt|shutdown"; JunOS
     * "vrrp-group G ...". The group is made on its first statement. */
    void vrrp_statement(const Port &port, const IntfProtocol &e) const {
        RtrT_VRRP_Group *group = vrrp_group(port.rec, e.group);
        if (group == nullptr) return;
        switch (e.group_value) {
        case GroupValue::address:
            vrrp_address_add(group, e.text, e.flag);
            break;
        case GroupValue::priority:
            group->priority = e.number;
            break;
        case GroupValue::preempt:
            group->preemption = 1;
            if (e.seconds >= 0.0) group->preemption_hold_time = e.seconds;
            break;
        case GroupValue::no_preempt:
            group->preemption = 0;
            break;
        case GroupValue::learn:
            group->learn_adv_interval = 1;
            break;
        case GroupValue::advertise:
            group->advertisement_interval = e.seconds;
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
            group->auth_type = 2;
            if (e.flag) group->key_encryption = 1;
            if (!e.text.empty()) set_text_or_null(&group->auth_key, e.text);
            break;
        case GroupValue::auth_text:
            group->auth_type = 1;
            set_text_or_null(&group->auth_key, e.text);
            break;
        case GroupValue::auth_type:
            group->auth_type = e.number;
            break;
        case GroupValue::auth_key:
            set_text_or_null(&group->auth_key, e.text);
            if (e.flag) group->key_encryption = 1;
            break;
        case GroupValue::shutdown:
            group->status = 0;
            break;
        case GroupValue::no_shutdown:
            group->status = 1;
            break;
        default:
            break;
        }
    }

    /* IOS "vrrp N track OBJ [decrement P]": the tracked object, with its interface when the
     * description tracks it as one. */
    void vrrp_track_object(RtrT_VRRP_Group *group, const IntfProtocol &e) const {
        if (group->tracked_intf_lptr == nullptr) group->tracked_intf_lptr = prg_list_create();
        RtrT_VRRP_Tracked_Interface *t =
            Rtr_VRRP_Get_Tracked_Interface_With_ID(group->tracked_intf_lptr, e.number, nullptr, vendor_os_);
        if (t != nullptr && e.number_2 >= 1) t->priority_cost = e.number_2;
        if (t != nullptr && t->intf_name == nullptr)
            if (const RtrT_VRRP_Tracked_Interface *obj =
                    Rtr_VRRP_Access_Tracked_Interface_With_ID(desc_->vrrp_tracked_intf_lptr, e.number))
                if (obj->intf_name != nullptr) {
                    t->intf_name = prg_string_copy(obj->intf_name);
                    t->tracking_option = obj->tracking_option;
                }
    }

    /* JunOS "track interface I [priority-cost C]": one entry per interface. */
    void vrrp_track_interface(RtrT_VRRP_Group *group, const IntfProtocol &e) const {
        if (group->tracked_intf_lptr == nullptr) group->tracked_intf_lptr = prg_list_create();
        RtrT_VRRP_Tracked_Interface *t = nullptr;
        for (int32_t i = 0; i < prg_list_size(group->tracked_intf_lptr) && t == nullptr; ++i) {
            auto *known = static_cast<RtrT_VRRP_Tracked_Interface *>(prg_list_access(group->tracked_intf_lptr, i));
            if (known != nullptr && known->intf_name != nullptr && e.name == known->intf_name) t = known;
        }
        if (t == nullptr) {
            t = Rtr_VRRP_Tracked_Interface_Create(e.name.c_str(), vendor_os_);
            if (t == nullptr) return;
            t->tracking_option = 0;
            prg_list_insert(group->tracked_intf_lptr, t, PRGC_LISTPOS_TAIL);
        }
        if (e.number_2 >= 1) t->priority_cost = e.number_2;
    }

    /* ---- interface statements ---- */

    /* A packet filter of the interface: IOS "ip access-group NAME in|out", JunOS "family inet
     * filter input|output F". */
    static void access_group(const Port &port, const IntfProtocol &e) {
        if (e.flag) {
            set_text_or_null(&port.rec->out_filter_name, e.name);
            port.rec->out_filter_set = 1;
        } else {
            set_text_or_null(&port.rec->in_filter_name, e.name);
            port.rec->in_filter_set = 1;
        }
    }

    /* The interface's protocol statements in file order: with `membership`, those that make it a
     * member of a process; else the rest. */
    void interface_statements(const Port &port, bool membership) {
        for (const IntfProtocol &e : port.intf->protocol) {
            if (membership) {
                if (e.kind == IntfProtoKind::ospf_member) ospf_member(port.rec, e.name, e.text, ospf_instance_of(e.name));
                else if (e.kind == IntfProtoKind::isis_member) isis_member(port.rec, isis_instance_of(e.name), e.name);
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
                eigrp_summary(port.rec, e);
                break;
            case IntfProtoKind::rip_no_split:
                if (RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Access(port.rec)) rip->split_horizon = 0;
                break;
            case IntfProtoKind::rip_version:
            case IntfProtoKind::rip_triggered:
                ios_rip_statement(port, e);
                break;
            case IntfProtoKind::isis:
                ios_isis_statement(port, e);
                break;
            case IntfProtoKind::hsrp_use_bia:
            case IntfProtoKind::hsrp_delay:
            case IntfProtoKind::hsrp:
                ios_standby_statement(port, e);
                break;
            case IntfProtoKind::vrrp:
                vrrp_statement(port, e);
                break;
            case IntfProtoKind::access_group:
                access_group(port, e);
                break;
            case IntfProtoKind::policy_route_map:
                policy_route_map(port, e);
                break;
            case IntfProtoKind::helper_address:
                helper_address(port, e);
                break;
            case IntfProtoKind::ip_service:
                ip_service(port, e);
                break;
            case IntfProtoKind::issue:
                unreadable(e.issue.key, e.issue.reason, e.issue.line);
                break;
            default:
                break; /* memberships, and what the processes read */
            }
        }
    }

    /* The OSPF instance of a process ID; NULL when the configuration has no such process. */
    RtrT_OSPF_Instance *ospf_instance_of(std::string_view process_id) const {
        for (int32_t i = 0, n = prg_list_size(desc_->ospf_instance_lptr); i < n; ++i) {
            auto *instance = static_cast<RtrT_OSPF_Instance *>(prg_list_access(desc_->ospf_instance_lptr, i));
            if (instance != nullptr && instance->process_id != nullptr && process_id == instance->process_id) return instance;
        }
        return nullptr;
    }

    /* "ip policy route-map NAME": the route map that routes the interface's packets. */
    void policy_route_map(const Port &port, const IntfProtocol &e) {
        if (RtrT_Policy *policy = Rtr_Description_Policy_By_Label_Get(desc_, e.name.c_str()))
            port.rec->policy_routing_policy = policy;
    }

    /* "ip helper-address [vrf V|global] A": several join with ", ". */
    static void helper_address(const Port &port, const IntfProtocol &e) {
        RtrT_Interface *rec = port.rec;
        std::string joined = rec->helper_address != nullptr ? std::string(rec->helper_address) + ", " : std::string();
        joined += e.text;
        set_text_or_null(&rec->helper_address, joined);
    }

    /* "[no] ip directed-broadcast|redirects|unreachables|mask-reply"; JunOS "family inet
     * no-redirects|targeted-broadcast". */
    static void ip_service(const Port &port, const IntfProtocol &e) {
        RtrT_Interface *rec = port.rec;
        int32_t *field = e.value == IntfProtoValue::directed_broadcast ? &rec->directed_broadcast
                         : e.value == IntfProtoValue::redirects        ? &rec->redirects
                         : e.value == IntfProtoValue::unreachables     ? &rec->icmp_unreachables
                         : e.value == IntfProtoValue::mask_reply       ? &rec->mask_reply
                                                                       : nullptr;
        if (field != nullptr) *field = e.flag ? 1 : 0;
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
