/* Builds the interior-routing records of a description and the protocol settings of its
 * interfaces from a parsed configuration (see protocol_build.h). */
#include "protocol_build.h"

#include <algorithm>
#include <charconv>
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
#include "run/rtr_description_lists.h"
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

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::RoutingProcess;
using rtrcfg::Setting;

namespace {

using Words = std::vector<std::string_view>;

/* The words of `text` into `out` (emptied first, its room kept for the next text). */
void split(std::string_view text, Words &out) {
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\t') ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
}

Words split(std::string_view text) {
    Words out;
    split(text, out);
    return out;
}

std::string_view word(const Words &w, std::size_t i) { return i < w.size() ? w[i] : std::string_view(); }

bool iequal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool to_int(std::string_view text, int32_t lo, int32_t hi, int32_t &out) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool to_seconds(std::string_view text, double &out) {
    int32_t v = 0;
    if (!to_int(text, 0, 1000000, v)) return false;
    out = static_cast<double>(v);
    return true;
}

/* Replaces a text the record owns (released with prg_mem_free) by a copy. */
void text_set(char **member, std::string_view text) {
    prg_mem_free(*member);
    *member = text.empty() ? nullptr : prg_string_copy(std::string(text).c_str());
}

/* An OSPF area as dotted text: a plain number becomes the dotted form of its value. */
/* The area ID of `area` written as a dotted quad or as a number (0 .. 2^32-1); false for any
 * other text. */
bool area_id(std::string_view area, uint32_t &id) {
    if (rtrcfg::parse_ipv4(area, id)) return true;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(area.data(), area.data() + area.size(), v);
    if (ec != std::errc() || end != area.data() + area.size() || v < 0 || v > 0xFFFFFFFFLL) return false;
    id = static_cast<uint32_t>(v);
    return true;
}

/* An area as a dotted quad when it is a number ("0" -> "0.0.0.0"); any other text as written. */
std::string area_text(std::string_view area) {
    uint32_t id = 0;
    if (rtrcfg::parse_ipv4(area, id) || !area_id(area, id)) return std::string(area);
    std::string out;
    out.reserve(15);
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned octet = (id >> shift) & 255u;
        if (octet >= 100) out += static_cast<char>('0' + octet / 100);
        if (octet >= 10) out += static_cast<char>('0' + octet / 10 % 10);
        out += static_cast<char>('0' + octet % 10);
        if (shift > 0) out += '.';
    }
    return out;
}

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
    static std::string lower(std::string_view text) {
        std::string out(text);
        for (char &c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }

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
            if (iequal(p, name)) passive = true;
        if (proc.passive_default)
            for (const Setting &s : proc.settings)
                if (iequal(s.key, "no passive-interface") && iequal(s.args, name)) passive = false;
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
            text_set(&ospf->area_str, area_text(area));
            if (instance != nullptr)
                if (RtrT_OSPF_Area *record = ospf_area(instance, area)) ospf->area_ptr = &record->area_id;
        }
        list_append(ospf->process_list_str, process_id);
        return ospf;
    }

    void ospf_process(const RoutingProcess &proc) {
        RtrT_OSPF_Instance *instance = Rtr_OSPF_Instance_Create(vendor_os_);
        text_set(&instance->process_id, proc.id);
        text_set(&instance->vrf_name, proc.vrf);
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
            for (const Setting &s : pi.settings) disabled = disabled || s.key == "disable";
            if (disabled) continue; /* named under the area, OSPF does not run there */
            RtrT_Interface_OSPF *ospf = ospf_member(port->rec, proc.id, pi.area, instance);
            if (ospf == nullptr) continue;
            if (pi.passive) ospf->passive = 1;
            for (const Setting &s : pi.settings) {
                if (junos_) junos_ospf_statement(ospf, s);
                else ios_ospf_statement(*port, split(s.key + " " + s.args)); /* IOS-XR: "cost 20", "network point-to-point" */
            }
        }
    }

    /* One network-statement record per "network A W area X" (the wildcard as written). */
    static void ospf_networks(RtrT_OSPF_Instance *instance, const RoutingProcess &proc) {
        for (const rtrcfg::Network &net : proc.networks) {
            uint32_t area = 0;
            if (!net.mask_given || net.area.empty() || !area_id(net.area, area)) continue;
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
                if (iequal(s.key, "priority")) to_int(word(w, 0), 0, 255, rec->priority);
                else if (iequal(s.key, "cost")) to_int(word(w, 0), 1, 65535, rec->cost);
                else if (iequal(s.key, "database-filter")) rec->database_filter_all_out = 1;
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
        if (iequal(s.key, "auto-cost") && iequal(word(w, 0), "reference-bandwidth")) {
            if (!to_int(word(w, 1), 1, 4294967, v)) return false;
            instance->reference_bandwidth = static_cast<double>(v) * 1000000.0;
        } else if (iequal(s.key, "timers")) {
            const std::size_t at = iequal(word(w, 0), "throttle") ? 1 : 0;
            if (!iequal(word(w, at), "spf")) return true; /* other timers are not modelled */
            int32_t delay = 0, hold = 0;
            if (!to_int(word(w, at + 1), 0, 600000, delay) || !to_int(word(w, at + 2), 0, 600000, hold)) return false;
            instance->spf_delay = delay;
            instance->spf_hold_time = hold;
        } else if (iequal(s.key, "default-information") && iequal(word(w, 0), "originate")) {
            instance->default_info_originate = 1;
            for (std::size_t i = 1; !word(w, i).empty(); ++i) {
                if (iequal(word(w, i), "always")) instance->default_info_originate = 2;
                else if (iequal(word(w, i), "metric")) {
                    if (!to_int(word(w, i + 1), 0, 16777214, v)) return false;
                    instance->default_route_metric = v, ++i;
                } else if (iequal(word(w, i), "metric-type")) {
                    if (!to_int(word(w, i + 1), 1, 2, v)) return false;
                    instance->default_route_metric_type = v - 1, ++i;
                }
            }
        } else if (iequal(s.key, "maximum-paths")) {
            if (!to_int(word(w, 0), 1, 64, v)) return false;
            instance->max_paths = v;
        } else if (iequal(s.key, "default-metric")) {
            if (!to_int(word(w, 0), 1, 16777214, v)) return false;
            instance->default_metric = v;
        } else if (iequal(s.key, "distance") && !iequal(word(w, 0), "ospf")) {
            return prefix_distance(instance->prefix_admin_weights, w, 0) == nullptr;
        } else if (iequal(s.key, "distance") && iequal(word(w, 0), "ospf")) {
            for (std::size_t i = 1; !word(w, i).empty(); i += 2) {
                if (!to_int(word(w, i + 1), 1, 255, v)) return false;
                if (iequal(word(w, i), "intra-area")) instance->intra_area_distance = v;
                else if (iequal(word(w, i), "inter-area")) instance->inter_area_distance = v;
                else if (iequal(word(w, i), "external")) instance->external_distance = v;
            }
        } else if (iequal(s.key, "summary-address")) {
            /* "summary-address A M [tag T] [not-advertise]" */
            uint32_t a = 0, m = 0;
            if (!rtrcfg::parse_ipv4(word(w, 0), a) || !rtrcfg::parse_ipv4(word(w, 1), m)) return false;
            auto *entry = static_cast<RtrT_OSPF_Summary_Address *>(prg_mem_alloc(sizeof(RtrT_OSPF_Summary_Address)));
            if (entry == nullptr) return true;
            *entry = RtrT_OSPF_Summary_Address{};
            const std::string text = std::string(word(w, 0)) + "/" + std::string(word(w, 1));
            entry->address_mask = prg_string_copy(text.c_str());
            for (std::size_t i = 2; !word(w, i).empty(); ++i)
                if (iequal(word(w, i), "tag") && !word(w, i + 1).empty()) text_set(&entry->tag, word(w, ++i));
            if (instance->summary_addresses == nullptr) instance->summary_addresses = prg_list_create();
            prg_list_insert(instance->summary_addresses, entry, PRGC_LISTPOS_TAIL);
        } else if (iequal(s.key, "distribute-list")) {
            return distribute_list(w, instance->send_filter, instance->receive_filter, nullptr);
        }
        return true;
    }

    /* "distribute-list [prefix|route-map] NAME in|out [INTERFACE]": the process's filter, or
     * the interface's when one is named (`per_interface` finds its two filter texts). */
    template <typename PerInterface>
    bool distribute_list(const Words &w, char *&send, char *&receive, PerInterface per_interface) {
        std::size_t i = iequal(word(w, 0), "prefix") || iequal(word(w, 0), "route-map") || iequal(word(w, 0), "gateway") ? 1 : 0;
        const std::string_view name = word(w, i), direction = word(w, i + 1), intf = word(w, i + 2);
        const bool out = iequal(direction, "out");
        if (name.empty() || (!out && !iequal(direction, "in"))) return false;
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
        text_set(target, name);
        return true;
    }

    void unreadable(const Setting &s, const char *reason) { rtrcfg::text::add_issue(issues_.add_to(), s.key, reason, s.line); }

    /* The area of `area` (as written: a number or dotted) in the instance, added when missing;
     * NULL for a text that is no area ID. */
    RtrT_OSPF_Area *ospf_area(RtrT_OSPF_Instance *instance, std::string_view area) {
        uint32_t id = 0;
        if (area.empty() || !area_id(area, id)) return nullptr;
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
            if (!iequal(s.key, "area")) continue;
            const Words w = split(s.args);
            RtrT_OSPF_Area *area = ospf_area(instance, word(w, 0));
            if (area == nullptr) continue;
            const std::string_view kind = word(w, 1);
            if (iequal(kind, "range") || iequal(kind, "virtual-link")) {
                if (junos_ && iequal(kind, "virtual-link")) junos_ospf_virtual_link(instance, w);
                else ospf_area_link_or_range(area, w);
                continue;
            }
            if (iequal(kind, "sham-link") || iequal(kind, "sham-link-remote")) {
                ospf_sham_link(area, proc, s, w);
                continue;
            }
            if (iequal(kind, "area-range")) { /* JunOS "area X area-range A/L [restrict]" */
                rtrcfg::Address prefix;
                if (!rtrcfg::text::parse_prefix(word(w, 2), prefix)) {
                    unreadable(s, "unreadable OSPF area range");
                    continue;
                }
                char a[16], m[16];
                rtrcfg::format_ipv4(prefix.value, a);
                rtrcfg::format_ipv4(prefix.mask, m);
                const std::string range =
                    std::string(word(w, 0)) + " range " + a + " " + m + (iequal(word(w, 3), "restrict") ? " not-advertise" : "");
                ospf_area_link_or_range(area, split(range));
                continue;
            }
            const bool nssa = iequal(kind, "nssa");
            if (!nssa && !iequal(kind, "stub")) continue;
            (nssa ? area->nssa : area->stub) = 1;
            area->summaries = 1;
            for (std::size_t i = 2; !word(w, i).empty(); ++i)
                if (iequal(word(w, i), "no-summary") || iequal(word(w, i), "no-summaries")) area->summaries = 0;
        }
    }

    /* IOS "area A sham-link SOURCE DESTINATION [cost N]"; JunOS "area A sham-link-remote
     * DESTINATION [metric N]" with the source from the instance's "sham-link local SOURCE". */
    void ospf_sham_link(RtrT_OSPF_Area *area, const RoutingProcess &proc, const Setting &s, const Words &w) {
        std::string_view source = word(w, 2), destination = word(w, 3);
        std::size_t cost_at = 4;
        if (iequal(word(w, 1), "sham-link-remote")) {
            source = {};
            destination = word(w, 2);
            cost_at = 3;
            for (const Setting &o : proc.settings) {
                const Words ow = split(o.args);
                if (iequal(o.key, "sham-link") && iequal(word(ow, 0), "local")) source = word(ow, 1);
            }
        }
        uint32_t a = 0, b = 0;
        if ((!source.empty() && !rtrcfg::parse_ipv4(source, a)) || !rtrcfg::parse_ipv4(destination, b)) {
            unreadable(s, "unreadable OSPF sham link");
            return;
        }
        int32_t cost = -1;
        if (!word(w, cost_at).empty() && !to_int(word(w, cost_at + 1), 0, 65535, cost)) {
            unreadable(s, "unreadable OSPF sham-link cost");
            return;
        }
        const std::string src(source), dst(destination);
        RtrT_OSPF_Sham_Link *link = Rtr_OSPF_Sham_Link_Create(area->area_id, src.empty() ? nullptr : src.c_str(), dst.c_str(), cost);
        if (!link) return;
        if (!area->sham_links) area->sham_links = prg_list_create();
        prg_list_insert(area->sham_links, link, PRGC_LISTPOS_TAIL);
    }

    /* JunOS "area 0.0.0.0 virtual-link neighbor-id RID transit-area T": the link belongs to its
     * transit area. */
    void junos_ospf_virtual_link(RtrT_OSPF_Instance *instance, const Words &w) {
        std::string_view rid, transit;
        for (std::size_t i = 2; i + 1 < w.size(); ++i) {
            if (iequal(w[i], "neighbor-id")) rid = w[i + 1];
            else if (iequal(w[i], "transit-area")) transit = w[i + 1];
        }
        RtrT_OSPF_Area *area = ospf_area(instance, transit);
        if (area == nullptr || rid.empty()) return;
        const std::string line = std::string(transit) + " virtual-link " + std::string(rid);
        ospf_area_link_or_range(area, split(line));
    }

    /* "area X range A M [advertise|not-advertise] [cost N]" and "area X virtual-link RID". */
    void ospf_area_link_or_range(RtrT_OSPF_Area *area, const Words &w) {
        uint32_t a = 0, m = 0;
        if (iequal(word(w, 1), "virtual-link")) {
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
            if (iequal(word(w, i), "not-advertise")) range->advertise = 0;
            else if (iequal(word(w, i), "cost") && to_int(word(w, i + 1), 0, 16777215, cost)) range->cost = cost;
        }
    }

    /* IOS "redistribute SOURCE [ID] [metric N] [metric-type 1|2] [subnets] [route-map R] ..." into
     * a process: the source's metrics, with the target's default metric unless one is given, and
     * the route map when the configuration defines it; unknown sources are ignored. */
    void ios_redistribute(RtrT_Redistribution *r, std::string_view args) {
        redistribute_statement(r, split(args), maps_, DCIC_VENDOR_CISCO);
    }

    static void junos_ospf_statement(RtrT_Interface_OSPF *ospf, const Setting &s) {
        const Words w = split(s.args);
        int32_t v = 0;
        double d = 0.0;
        if (s.key == "metric" && to_int(word(w, 0), 1, 65535, v)) ospf->cost = v;
        else if (s.key == "priority" && to_int(word(w, 0), 0, 255, v)) ospf->priority = v;
        else if (s.key == "hello-interval" && to_seconds(word(w, 0), d) && d >= 1.0) ospf->hello_interval = d;
        else if (s.key == "dead-interval" && to_seconds(word(w, 0), d) && d >= 1.0) ospf->dead_interval = d;
        else if (s.key == "retransmit-interval" && to_seconds(word(w, 0), d)) ospf->retransmit_interval = d;
        else if (s.key == "transit-delay" && to_seconds(word(w, 0), d)) ospf->transmit_delay = d;
        else if (s.key == "interface-type") {
            const std::string_view t = word(w, 0);
            if (t == "p2p") ospf->network_type = 0;
            else if (t == "nbma") ospf->network_type = 4;
            else if (t == "p2mp") ospf->network_type = 3;
        }
    }

    /* "ip ospf ..." settings of an OSPF interface ("ip ospf N area A" is a membership). */
    static void ios_ospf_statement(const Port &port, const Words &w) {
        RtrT_Interface_OSPF *ospf = Rtr_Interface_Settings_OSPF_Access(port.rec);
        if (ospf == nullptr || ospf->active != 1) return; /* settings of a protocol the interface does not run */
        const std::string_view what = word(w, 0);
        int32_t v = 0;
        double d = 0.0;
        if (iequal(what, "cost") && to_int(word(w, 1), 1, 65535, v)) ospf->cost = v;
        else if (iequal(what, "priority") && to_int(word(w, 1), 0, 255, v)) ospf->priority = v;
        else if (iequal(what, "hello-interval") && to_seconds(word(w, 1), d) && d >= 1.0) ospf->hello_interval = d;
        else if (iequal(what, "dead-interval") && to_seconds(word(w, 1), d) && d >= 1.0) ospf->dead_interval = d;
        else if (iequal(what, "retransmit-interval") && to_seconds(word(w, 1), d)) ospf->retransmit_interval = d;
        else if (iequal(what, "transmit-delay") && to_seconds(word(w, 1), d)) ospf->transmit_delay = d;
        else if (iequal(what, "demand-circuit")) ospf->demand_circuit = 1;
        else if (iequal(what, "network")) {
            const std::string_view t = word(w, 1);
            if (iequal(t, "point-to-point")) ospf->network_type = 0;
            else if (iequal(t, "broadcast")) ospf->network_type = 1;
            else if (iequal(t, "non-broadcast")) ospf->network_type = 4;
            else if (iequal(t, "point-to-multipoint")) ospf->network_type = 3;
        }
    }

    /* ---- EIGRP ---- */

    /* The AS an EIGRP family names: "address-family ... autonomous-system N" or an
     * "autonomous-system N" line inside it; 0 when none does. */
    static int32_t eigrp_family_as(const RoutingProcess &proc) {
        int32_t as = 0;
        for (const Setting &s : proc.settings) {
            if (iequal(s.key, "autonomous-system") && to_int(word(split(s.args), 0), 1, 65535, as)) return as;
            const Words w = split(s.args);
            for (std::size_t i = 0; i + 1 < w.size(); ++i)
                if (iequal(w[i], "autonomous-system") && to_int(w[i + 1], 1, 65535, as)) return as;
        }
        return 0;
    }

    /* An EIGRP process and its address families: the global process ("router eigrp AS", or the
     * global family of a named process) is the first instance; each "address-family ipv4 vrf V"
     * is an instance of its own in the same process record, with its own AS, settings and
     * networks. A VRF family whose process has no global instance opens the record itself. */
    void eigrp_process(const RoutingProcess &proc) {
        int32_t as = 0;
        const bool numbered = to_int(proc.id, 1, 65535, as);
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
        if (!proc.vrf.empty()) text_set(&instance->vrf_name, proc.vrf);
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
            if (iequal(s.key, "no passive-interface") && folded_equal(s.args, name)) return true;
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
            if (iequal(word(w, 0), "maximum-prefix")) return eigrp_redistribution_limit(instance->redistribution_limit, w);
            return redistribute_grp_statement(instance->redistribution, w, maps_) == nullptr;
        }
        if (s.key == "variance") return to_int(word(w, 0), 1, 128, instance->variance);
        if (s.key == "maximum-paths") return to_int(word(w, 0), 1, 32, instance->maximum_paths);
        if (iequal(s.key, "auto-summary")) instance->auto_summary = 1;
        else if (iequal(s.key, "no") && iequal(word(w, 0), "auto-summary")) instance->auto_summary = 0;
        else if (iequal(s.key, "default-metric")) return grp_default_metric(instance->default_metric, w);
        else if (iequal(s.key, "eigrp") && iequal(word(w, 0), "stub")) {
            instance->stub_receive_only = instance->stub_connected = instance->stub_static = instance->stub_summary = 0;
            /* "redistributed" and "leak-map NAME" have no place in the model */
            for (std::size_t i = 1; i < w.size(); ++i) {
                if (iequal(w[i], "receive-only")) instance->stub_receive_only = 1;
                else if (iequal(w[i], "connected")) instance->stub_connected = 1;
                else if (iequal(w[i], "static")) instance->stub_static = 1;
                else if (iequal(w[i], "summary")) instance->stub_summary = 1;
            }
            if (w.size() == 1) instance->stub_connected = instance->stub_summary = 1; /* the bare statement */
        } else if (iequal(s.key, "metric") && iequal(word(w, 0), "weights")) {
            return metric_weights(w, instance->tos, instance->k1, instance->k2, instance->k3, instance->k4, instance->k5);
        } else if (iequal(s.key, "timers") && iequal(word(w, 0), "active-time")) {
            if (iequal(word(w, 1), "disabled")) instance->active_time = -1;
            else return to_int(word(w, 1), 1, 65535, instance->active_time);
        } else if (iequal(s.key, "distance")) {
            if (iequal(word(w, 0), "eigrp")) {
                int32_t internal = 0, external = 0;
                if (!to_int(word(w, 1), 1, 255, internal) || !to_int(word(w, 2), 1, 255, external)) return false;
                instance->internal_admin_weight = internal;
                instance->external_admin_weight = external;
                return true;
            }
            return prefix_distance(instance->prefix_admin_weights, w, 0) == nullptr;
        } else if (iequal(s.key, "distribute-list")) {
            return distribute_list(w, instance->send_filter, instance->receive_filter, [](RtrT_Interface *rec, bool out) {
                RtrT_Interface_EIGRP *eigrp = Rtr_Interface_Settings_EIGRP_Get(rec);
                return eigrp == nullptr ? nullptr : out ? &eigrp->send_filter_str : &eigrp->receive_filter_str;
            });
        } else if (iequal(s.key, "offset-list")) {
            return eigrp_offset_list(instance, w);
        }
        return true;
    }

    /* "redistribute maximum-prefix N [THRESHOLD] [warning-only | withdraw [COUNT RESET]]". */
    static bool eigrp_redistribution_limit(RtrT_EIGRP_Redistribution_Limit &limit, const Words &w) {
        int32_t n = 0;
        if (!to_int(word(w, 1), 1, INT32_MAX, n)) return false;
        limit.maximum_prefixes = n;
        std::size_t i = 2;
        if (to_int(word(w, i), 1, 100, n)) limit.threshold = n, ++i;
        for (; i < w.size(); ++i) {
            if (iequal(w[i], "warning-only")) limit.warning_only = 1;
            else if (iequal(w[i], "withdraw")) {
                limit.dampened = 1;
                if (to_int(word(w, i + 1), 1, 65535, n)) limit.restart_count = n, ++i;
                if (to_int(word(w, i + 1), 1, 65535, n)) limit.reset_time = n, ++i;
            } else if (iequal(w[i], "dampened")) limit.dampened = 1;
        }
        return true;
    }

    /* "metric weights TOS K1 K2 K3 K4 K5" of EIGRP and IGRP: all six or none. */
    static bool metric_weights(const Words &w, int32_t &tos, int32_t &k1, int32_t &k2, int32_t &k3, int32_t &k4, int32_t &k5) {
        int32_t k[6];
        for (std::size_t i = 0; i < 6; ++i)
            if (!to_int(word(w, i + 1), 0, 255, k[i])) return false;
        tos = k[0], k1 = k[1], k2 = k[2], k3 = k[3], k4 = k[4], k5 = k[5];
        return true;
    }

    /* "default-metric BANDWIDTH DELAY RELIABILITY LOADING MTU" of EIGRP and IGRP: all five or none. */
    static bool grp_default_metric(RtrT_IGRP_Default_Metric &m, const Words &w) {
        int32_t v[5];
        static constexpr int32_t kHigh[5] = {INT32_MAX, INT32_MAX, 255, 255, 65535};
        for (std::size_t i = 0; i < 5; ++i)
            if (!to_int(word(w, i), i < 2 ? 1 : 0, kHigh[i], v[i])) return false;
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
        if (acl != "0") text_set(&list->access_list, acl);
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
     * N", "[no] ip split-horizon eigrp AS": `w` starts at "eigrp". */
    static void ios_eigrp_statement(const Port &port, std::string_view key, const Words &w, bool negated) {
        int32_t as = 0;
        if (!iequal(word(w, 0), "eigrp") || !to_int(word(w, 1), 1, 65535, as)) return;
        double d = 0.0;
        int32_t v = 0;
        if (key == "ip hello-interval" && to_seconds(word(w, 2), d) && d >= 1.0) eigrp_as(port.rec, as)->hello_interval = d;
        else if (key == "ip hold-time" && to_seconds(word(w, 2), d) && d >= 1.0) eigrp_as(port.rec, as)->hold_time = d;
        else if (key == "ip bandwidth-percent" && to_int(word(w, 2), 1, 999999, v)) eigrp_as(port.rec, as)->bandwidth_percent = v;
        else if (key == "ip split-horizon") eigrp_as(port.rec, as)->split_horizon = negated ? 0 : 1;
        else if (key == "ip summary-address") eigrp_summary(port.rec, as, w);
    }

    /* "ip summary-address eigrp AS A M [DISTANCE]" (`w` from "eigrp"); "A/LEN" is read too. */
    static void eigrp_summary(RtrT_Interface *rec, int32_t as, const Words &w) {
        rtrcfg::Address prefix;
        std::size_t next = 4;
        if (rtrcfg::text::parse_prefix(word(w, 2), prefix)) next = 3;
        else if (!rtrcfg::parse_ipv4(word(w, 2), prefix.value) || !rtrcfg::text::parse_mask(word(w, 3), prefix.mask)) return;
        RtrT_EIGRP_Summary_Info *summary = Rtr_EIGRP_Summary_Info_Create();
        summary->address = prefix.value;
        char dotted[16];
        rtrcfg::format_ipv4(prefix.mask, dotted);
        summary->mask_text = prg_string_copy(dotted);
        summary->display_mask_text = prg_string_copy(dotted);
        int32_t distance = 0;
        if (to_int(word(w, next), 1, 255, distance)) summary->distance = distance;
        prg_list_insert(eigrp_as(rec, as)->summary_lptr, summary, PRGC_LISTPOS_TAIL);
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
            if (s.key == "version") read = to_int(word(w, 0), 1, 2, version);
            else if (iequal(s.key, "auto-summary")) instance->auto_summary = 1;
            else if (iequal(s.key, "no") && iequal(word(w, 0), "auto-summary")) instance->auto_summary = 0;
            else if (iequal(s.key, "timers") && iequal(word(w, 0), "basic")) read = rip_timers_basic(instance->timers, w);
            else if (iequal(s.key, "default-information") && iequal(word(w, 0), "originate")) rip_default_originate(instance, w);
            else if (iequal(s.key, "default-metric")) read = to_int(word(w, 0), 0, 16, instance->default_metric);
            else if (iequal(s.key, "maximum-paths")) read = to_int(word(w, 0), 1, 64, instance->max_paths);
            else if (iequal(s.key, "distance") && word(w, 1).empty()) read = to_int(word(w, 0), 1, 255, instance->admin_distance);
            else if (iequal(s.key, "distance")) read = prefix_distance(instance->prefix_admin_weights, w, 0) == nullptr;
            else if (s.key == "redistribute") ios_redistribute(instance->redistribution, s.args);
            else if (iequal(s.key, "distribute-list"))
                read = distribute_list(w, instance->send_filter, instance->receive_filter, [](RtrT_Interface *rec, bool out) {
                    RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Get(rec);
                    return rip == nullptr ? nullptr : out ? &rip->send_filter_str : &rip->receive_filter_str;
                });
            else if (iequal(s.key, "offset-list")) read = rip_offset_list(instance, w);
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
        if (key == "preference") return to_int(word(w, at), 0, 255, instance->admin_distance);
        if (key != "update-interval" && key != "route-timeout" && key != "holddown") return true;
        if (!to_seconds(word(w, at), d) || d < 1.0) return false;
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
            if (!to_seconds(word(w, i + 1), v[i])) return false;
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
        out = iequal(direction, "out");
        return !word(w, 0).empty() && (out || iequal(direction, "in")) && to_int(word(w, 2), 0, max, offset);
    }

    /* "offset-list ACL|0 in|out OFFSET [INTERFACE]": the process's list, or the interface's. */
    bool rip_offset_list(RtrT_RIP_Instance *instance, const Words &w) {
        int32_t offset = 0;
        bool out = false;
        if (!offset_statement(w, 16, out, offset)) return false;
        const std::string_view acl = word(w, 0);
        RtrT_RIP_Offset_List *list = Rtr_RIP_Offset_List_Create();
        if (list == nullptr) return true;
        if (acl != "0") text_set(&list->access_list_str, acl);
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
            if (iequal(word(w, i), "always")) def->status = 2;
            else if (iequal(word(w, i), "route-map") && !word(w, i + 1).empty()) text_set(&def->route_map, word(w, ++i));
        }
    }

    static void ios_rip_statement(const Port &port, const Words &w) {
        RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Access(port.rec);
        if (rip == nullptr || rip->active != 1) return;
        const std::string_view what = word(w, 0);
        if ((iequal(what, "send") || iequal(what, "receive")) && iequal(word(w, 1), "version")) {
            int32_t code = 0, v = 0;
            for (std::size_t i = 2; i < w.size(); ++i)
                if (to_int(w[i], 1, 2, v)) code |= v;
            if (code == 0) return;
            (iequal(what, "send") ? rip->send_version : rip->receive_version) = code;
        } else if (iequal(what, "triggered")) {
            rip->triggered = 1;
        }
    }

    void igrp_process(const RoutingProcess &proc) {
        int32_t as = 0;
        if (!to_int(proc.id, 1, 65535, as)) return;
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
        if (iequal(s.key, "default-metric")) return grp_default_metric(instance->default_metric, w);
        if (iequal(s.key, "variance")) {
            if (!to_int(word(w, 0), 1, 128, v)) return false;
            instance->variance = v;
        } else if (iequal(s.key, "maximum-paths")) {
            return to_int(word(w, 0), 1, 32, instance->maximum_paths);
        } else if (iequal(s.key, "timers") && iequal(word(w, 0), "basic")) {
            double t[5] = {0, 0, 0, 0, 0};
            for (std::size_t i = 0; i < 4; ++i)
                if (!to_seconds(word(w, i + 1), t[i])) return false;
            if (!word(w, 5).empty() && !to_seconds(word(w, 5), t[4])) return false;
            instance->update_interval = t[0];
            instance->invalid_interval = t[1];
            instance->holddown_interval = t[2];
            instance->flush_interval = t[3];
            if (!word(w, 5).empty()) instance->sleep_time = t[4] / 1000.0; /* milliseconds */
        } else if (iequal(s.key, "metric") && iequal(word(w, 0), "weights")) {
            return metric_weights(w, instance->tos, instance->k1, instance->k2, instance->k3, instance->k4, instance->k5);
        } else if (iequal(s.key, "metric") && iequal(word(w, 0), "holddown")) {
            instance->metric_holddown = 1;
        } else if (iequal(s.key, "metric") && iequal(word(w, 0), "maximum-hops")) {
            return to_int(word(w, 1), 1, 255, instance->default_metric.maximum_hops);
        } else if (iequal(s.key, "traffic-share")) {
            instance->traffic_share = iequal(word(w, 0), "min") ? 2 : 1;
        } else if (iequal(s.key, "distance")) {
            if (word(w, 1).empty()) {
                if (!to_int(word(w, 0), 1, 255, v)) return false;
                instance->admin_weight = v;
                return true;
            }
            return prefix_distance(instance->prefix_admin_weights, w, 0) == nullptr;
        } else if (iequal(s.key, "distribute-list")) {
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
            if (iequal(own ? own : "", tag)) return instance;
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
                instance->is_type = iequal(t, "level-1") ? 0 : iequal(t, "level-2-only") ? 1 : 2;
            } else if (s.key == "net" && !word(w, 0).empty()) {
                isis_net_add(instance, word(w, 0));
            } else if (s.key == "metric-style") {
                const std::string_view style = word(w, 0), level = word(w, 1);
                const int32_t code = iequal(style, "narrow") ? 0 : iequal(style, "wide") ? 1 : 2;
                if (!iequal(level, "level-2")) instance->metric_style_level_1 = code;
                if (!iequal(level, "level-1")) instance->metric_style_level_2 = code;
            } else if (s.key == "distance" && word(w, 1).empty() && to_int(word(w, 0), 1, 255, v)) {
                instance->admin_weight = v;
            } else if (s.key == "level" && to_int(word(w, 0), 1, 2, v)) {
                int32_t n = 0;
                if (iequal(word(w, 1), "wide-metrics-only"))
                    (v == 1 ? instance->metric_style_level_1 : instance->metric_style_level_2) = 1;
                else if (iequal(word(w, 1), "disable")) instance->is_type = v == 1 ? 1 : 0; /* the other level alone */
                else if (iequal(word(w, 1), "preference") && to_int(word(w, 2), 1, 255, n)) instance->admin_weight = n;
            }
        }
        if (junos_)
            for (const rtrcfg::Interface &intf : config_.interfaces)
                for (const Setting &s : intf.settings) {
                    const Words w = split(s.args);
                    if (s.key == "family" && word(w, 0) == "iso" && word(w, 1) == "address" && !word(w, 2).empty())
                        isis_net_add(instance, word(w, 2));
                }
    }

    /* The level words of IOS IS-IS statements: -1 when `w` is none of them. */
    static int32_t isis_level_word(std::string_view w) {
        return iequal(w, "level-1") ? 0 : iequal(w, "level-2") ? 1 : iequal(w, "level-1-2") ? 2 : -1;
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
        if (!to_seconds(word(w, level >= 0 ? 1 : 0), d) || d < 1.0) return false;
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
                if (iequal(w[i], "on-startup")) {
                    if (iequal(word(w, i + 1), "wait-for-bgp")) instance->overload_timeout = -2.0;
                    else if (to_int(word(w, i + 1), 5, 86400, v)) instance->overload_timeout = v;
                    else return false;
                    ++i;
                } else if (iequal(w[i], "suppress")) {
                    bool inter = false, external = false;
                    for (std::size_t j = i + 1; j < w.size(); ++j) {
                        inter = inter || iequal(w[j], "interlevel");
                        external = external || iequal(w[j], "external");
                    }
                    instance->overload_suppress = inter && external ? 2 : inter ? 0 : external ? 1 : -1;
                    break;
                }
            }
        } else if (s.key == "overload") { /* JunOS */
            instance->overload_bit = 1;
            if (iequal(word(w, 0), "timeout")) {
                if (!to_int(word(w, 1), 60, 1800, v)) return false;
                instance->overload_timeout = v;
            }
        } else if (s.key == "area-password" || s.key == "domain-password") {
            if (word(w, 0).empty()) return false;
            text_set(s.key == "area-password" ? &instance->area_password : &instance->domain_password, word(w, 0));
        } else if (s.key == "spf-interval") {
            const int32_t level = isis_level_word(word(w, 0));
            const std::size_t at = level >= 0 ? 1 : 0;
            int32_t values[3] = {-1, -1, -1};
            if (!to_int(word(w, at), 1, 120, values[0])) return false;
            for (std::size_t k = 1; k < 3 && !word(w, at + k).empty(); ++k)
                if (!to_int(word(w, at + k), 1, 120000, values[k])) return false;
            for (RtrT_ISIS_SPF_Calc_Params *spf : {instance->spf_level_1, instance->spf_level_2}) {
                if (spf == nullptr || (level == 0 && spf == instance->spf_level_2) || (level == 1 && spf == instance->spf_level_1))
                    continue;
                spf->minimum_interval = values[0];
                if (values[1] >= 0) spf->initial_wait = values[1];
                if (values[2] >= 0) spf->wait_increment = values[2];
            }
        } else if (s.key == "hostname" && iequal(word(w, 0), "dynamic")) {
            instance->dynamic_hostname = 1;
        } else if (s.key == "no" && iequal(word(w, 0), "hostname") && iequal(word(w, 1), "dynamic")) {
            instance->dynamic_hostname = 0;
        } else if (s.key == "max-area-addresses") {
            return to_int(word(w, 0), 3, 254, instance->maximum_area_addresses);
        } else if (s.key == "distance" && !word(w, 1).empty()) {
            return prefix_distance(instance->prefix_admin_weights, w, 0) == nullptr;
        } else if (junos_ && (s.key == "import" || s.key == "export")) {
            for (const std::string_view name : w)
                if (name != "[" && name != "]") name_list_add(s.key == "import" ? instance->route_policies_in : instance->route_policies_out, unquoted(name).c_str());
        } else if (junos_ && s.key == "level" && to_int(word(w, 0), 1, 2, v) && iequal(word(w, 1), "authentication-key")) {
            if (word(w, 2).empty()) return false;
            /* A level-1 key authenticates the area, a level-2 key the domain. */
            text_set(v == 1 ? &instance->area_password : &instance->domain_password, unquoted(word(w, 2)));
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
        text_set(&instance->process_tag, proc.id);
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
            for (const Setting &s : pi.settings) {
                const Words w = split(s.args);
                int32_t v = 0;
                if (s.key == "point-to-point") Rtr_Interface_ISIS_Interface_Type_Set(isis, 0);
                else if (s.key == "level" && to_int(word(w, 0), 1, 2, v)) {
                    int32_t m = 0;
                    if (word(w, 1) == "metric" && to_int(word(w, 2), 0, 16777215, m)) isis->level[v - 1].metric = m;
                    else if (word(w, 1) == "priority" && to_int(word(w, 2), 0, 127, m)) isis->level[v - 1].priority = m;
                    else if (word(w, 1) == "te-metric" && to_int(word(w, 2), 0, 16777215, m)) isis->level[v - 1].te_metric = m;
                    else if (word(w, 1) == "hello-interval" && to_int(word(w, 2), 1, 20000, m))
                        isis->level[v - 1].hello_interval = m;
                    else if (word(w, 1) == "passive") (v == 1 ? isis->level1_passive : isis->level2_passive) = 1;
                }
            }
        }
    }

    /* "isis metric N [level-1|level-2]", "isis priority N [level]", "isis hello-interval N
     * [level]", "isis circuit-type ...", "isis network point-to-point". */
    static void ios_isis_statement(const Port &port, const Words &w) {
        RtrT_Interface_ISIS *isis = Rtr_Interface_Settings_ISIS_Access(port.rec);
        if (isis == nullptr || isis->active != 1) return;
        const std::string_view what = word(w, 0);
        const std::string_view level = word(w, 2);
        const bool l1 = !iequal(level, "level-2"), l2 = !iequal(level, "level-1");
        int32_t v = 0;
        double d = 0.0;
        if (iequal(what, "metric") && to_int(word(w, 1), 0, 16777215, v)) {
            if (l1) isis->level[0].metric = v;
            if (l2) isis->level[1].metric = v;
        } else if (iequal(what, "priority") && to_int(word(w, 1), 0, 127, v)) {
            if (l1) isis->level[0].priority = v;
            if (l2) isis->level[1].priority = v;
        } else if (iequal(what, "hello-interval") && to_seconds(word(w, 1), d) && d >= 1.0) {
            if (l1) isis->level[0].hello_interval = d;
            if (l2) isis->level[1].hello_interval = d;
        } else if (iequal(what, "circuit-type")) {
            const std::string_view t = word(w, 1);
            isis->circuit_type = iequal(t, "level-1") ? 0 : iequal(t, "level-2-only") ? 1 : 2;
        } else if (iequal(what, "network") && iequal(word(w, 1), "point-to-point")) {
            Rtr_Interface_ISIS_Interface_Type_Set(isis, 0);
        }
    }

    /* ---- tracked objects ---- */

    /* IOS "track N interface X line-protocol|ip routing": the description's tracked objects,
     * which the VRRP and HSRP groups that track object N look up for its interface. */
    void tracked_objects() {
        for (const Setting &s : config_.track_objects) {
            const Words w = split(s.args);
            int32_t number = 0;
            if (!to_int(s.key, 1, 1000, number) || !iequal(word(w, 0), "interface")) continue; /* other object kinds */
            const std::string name = rtrcfg::canonical_intf_name(word(w, 1), rtrcfg::Vendor::cisco);
            int32_t option = -1;
            if (iequal(word(w, 2), "line-protocol")) option = 0;
            else if (iequal(word(w, 2), "ip") && iequal(word(w, 3), "routing")) option = 1;
            if (name.empty() || option < 0) {
                unreadable(Setting{"track", s.args, s.line}, "unreadable tracked object");
                continue;
            }
            if (desc_->vrrp_tracked_intf_lptr == nullptr) desc_->vrrp_tracked_intf_lptr = prg_list_create();
            RtrT_VRRP_Tracked_Interface *t =
                Rtr_VRRP_Get_Tracked_Interface_With_ID(desc_->vrrp_tracked_intf_lptr, number, name.c_str(), vendor_os_);
            if (t == nullptr) continue;
            text_set(&t->intf_name, name);
            t->tracking_option = option;
        }
    }

    /* JunOS fate-sharing groups: one group per name with its cost and address ranges. */
    void fate_sharing_groups() {
        std::unordered_map<std::string, RtrT_Fate_Sharing_Group *> groups;
        for (const Setting &s : config_.fate_sharing) {
            const Words w = split(s.args);
            RtrT_Fate_Sharing_Group *&group = groups[s.key];
            if (group == nullptr) group = rtr_fate_sharing_info_create(desc_, prg_string_copy(s.key.c_str()), nullptr);
            if (group == nullptr) continue;
            int32_t v = 0;
            uint32_t address = 0;
            if (word(w, 0) == "cost") {
                if (!to_int(word(w, 1), 1, 65535, v)) unreadable(Setting{"fate-sharing", s.args, s.line}, "unreadable fate-sharing cost");
                else group->cost = v;
            } else if (word(w, 0) == "from") {
                const std::string_view to = word(w, 2) == "to" ? word(w, 3) : std::string_view();
                if (!rtrcfg::parse_ipv4(word(w, 1), address) || (!to.empty() && !rtrcfg::parse_ipv4(to, address))) {
                    unreadable(Setting{"fate-sharing", s.args, s.line}, "unreadable fate-sharing address");
                    continue;
                }
                auto *range = static_cast<RtrT_Fate_Sharing_Address *>(prg_mem_alloc(sizeof(RtrT_Fate_Sharing_Address)));
                if (range == nullptr) continue;
                range->from_str = prg_string_copy(std::string(word(w, 1)).c_str());
                range->to_str = to.empty() ? nullptr : prg_string_copy(std::string(to).c_str());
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
    void ios_standby_statement(const Port &port, const Words &w) const {
        RtrT_Interface *rec = port.rec;
        if (iequal(word(w, 0), "use-bia")) {
            hsrp_of(rec)->use_intf_mac = 1;
            return;
        }
        if (iequal(word(w, 0), "delay")) {
            double d = 0.0;
            if (hsrp_of(rec)->standby_delay_ptr == nullptr) {
                rec->hsrp_ptr->standby_delay_ptr = Rtr_HSRP_Standby_Delay_Create();
                rec->hsrp_ptr->standby_delay_ptr->interface_delay = 1.0;
                rec->hsrp_ptr->standby_delay_ptr->reload_delay = 5.0;
            }
            RtrT_HSRP_Standby_Delay *delay = rec->hsrp_ptr->standby_delay_ptr;
            delay->status = 1;
            for (std::size_t i = 1; i + 1 < w.size(); ++i) {
                if (iequal(w[i], "minimum") && to_seconds(w[i + 1], d)) delay->interface_delay = d;
                else if (iequal(w[i], "reload") && to_seconds(w[i + 1], d)) delay->reload_delay = d;
            }
            return;
        }
        int32_t number = 0;
        std::size_t i = 0;
        if (to_int(word(w, 0), 0, 4095, number)) i = 1;
        const std::string_view what = word(w, i);
        if (iequal(what, "version") || iequal(what, "authentication") || iequal(what, "redirect") || what.empty()) return;
        RtrT_HSRP_Group *group = hsrp_group(rec, number);
        int32_t v = 0;
        double d = 0.0;
        if (iequal(what, "ip")) {
            uint32_t address = 0;
            if (!rtrcfg::parse_ipv4(word(w, i + 1), address)) return;
            if (group->virtual_addr_lptr == nullptr) group->virtual_addr_lptr = prg_list_create();
            RtrT_Address *vip = Rtr_Address_Create();
            vip->value = address;
            vip->mask = port.intf->primary.mask;
            prg_list_insert(group->virtual_addr_lptr, vip,
                            iequal(word(w, i + 2), "secondary") ? PRGC_LISTPOS_TAIL : PRGC_LISTPOS_HEAD);
        } else if (iequal(what, "priority") && to_int(word(w, i + 1), 0, 255, v)) {
            group->priority = v;
        } else if (iequal(what, "preempt")) {
            group->preempt = 1;
            for (std::size_t k = i + 1; k + 1 < w.size(); ++k) {
                if (iequal(w[k], "minimum") && to_seconds(w[k + 1], d)) group->preempt_delay = d;
                else if (iequal(w[k], "sync") && to_seconds(w[k + 1], d)) group->preempt_sync_delay = d;
            }
        } else if (iequal(what, "timers")) {
            double values[2] = {-1.0, -1.0};
            std::size_t k = i + 1;
            for (double &value : values) {
                const bool msec = iequal(word(w, k), "msec");
                if (msec) ++k;
                if (to_seconds(word(w, k), d)) value = msec ? d / 1000.0 : d;
                ++k;
            }
            if (values[0] > 0.0 && values[1] > 0.0) {
                group->hello_interval = values[0];
                group->hold_time = values[1];
            }
        } else if (iequal(what, "track") && !word(w, i + 1).empty()) {
            if (group->tracked_intf_lptr == nullptr) group->tracked_intf_lptr = prg_list_create();
            RtrT_HSRP_Tracked_Interface *tracked = Rtr_HSRP_Tracked_Intf_Create();
            std::string name(word(w, i + 1));
            /* "track OBJECT": the interface of the tracked object, when it tracks one. */
            if (int32_t number = 0; to_int(name, 1, 1000, number))
                if (const RtrT_VRRP_Tracked_Interface *obj =
                        Rtr_VRRP_Access_Tracked_Interface_With_ID(desc_->vrrp_tracked_intf_lptr, number))
                    if (obj->intf_name != nullptr) name = obj->intf_name;
            Rtr_HSRP_Tracked_Interface_Name_Set(tracked, name.c_str());
            std::size_t k = i + 2;
            if (iequal(word(w, k), "decrement")) ++k;
            if (to_int(word(w, k), 1, 255, v)) tracked->priority_decrement = v;
            prg_list_insert(group->tracked_intf_lptr, tracked, PRGC_LISTPOS_TAIL);
        } else if (iequal(what, "name") && !word(w, i + 1).empty()) {
            Rtr_HSRP_Group_Name_Set(group, std::string(word(w, i + 1)).c_str());
        } else if (iequal(what, "mac-address") && !word(w, i + 1).empty()) {
            text_set(&group->mac_address_str, word(w, i + 1));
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

    /* "vrrp N ip A [secondary]", "priority P", "[no] preempt [delay minimum D]", "timers
     * advertise [msec] T", "timers learn", "track OBJ [decrement P]", "description TEXT",
     * "authentication [text] KEY | md5 key-string KEY", "shutdown"; "no vrrp N preempt". */
    void ios_vrrp_statement(const Port &port, const Words &w, bool negated) const {
        int32_t number = 0;
        if (!to_int(word(w, 0), 1, 255, number)) return;
        const std::string_view what = word(w, 1);
        if (what.empty()) return;
        RtrT_VRRP_Group *group = vrrp_group(port.rec, number);
        if (group == nullptr) return;
        int32_t v = 0;
        double d = 0.0;
        if (negated) {
            if (iequal(what, "preempt")) group->preemption = 0;
            else if (iequal(what, "shutdown")) group->status = 1;
            return;
        }
        if (iequal(what, "ip")) {
            uint32_t address = 0;
            if (rtrcfg::parse_ipv4(word(w, 2), address)) vrrp_address_add(group, word(w, 2), iequal(word(w, 3), "secondary"));
        } else if (iequal(what, "priority") && to_int(word(w, 2), 1, 254, v)) {
            group->priority = v;
        } else if (iequal(what, "preempt")) {
            group->preemption = 1;
            for (std::size_t k = 2; k + 1 < w.size(); ++k)
                if (iequal(w[k], "minimum") && to_seconds(w[k + 1], d)) group->preemption_hold_time = d;
        } else if (iequal(what, "timers")) {
            if (iequal(word(w, 2), "learn")) group->learn_adv_interval = 1;
            else if (iequal(word(w, 2), "advertise")) {
                const bool msec = iequal(word(w, 3), "msec");
                if (to_seconds(word(w, msec ? 4 : 3), d) && d > 0.0) group->advertisement_interval = msec ? d / 1000.0 : d;
            }
        } else if (iequal(what, "track") && to_int(word(w, 2), 1, 1000, v)) {
            if (group->tracked_intf_lptr == nullptr) group->tracked_intf_lptr = prg_list_create();
            RtrT_VRRP_Tracked_Interface *t =
                Rtr_VRRP_Get_Tracked_Interface_With_ID(group->tracked_intf_lptr, v, nullptr, vendor_os_);
            int32_t cost = 0;
            if (t != nullptr && iequal(word(w, 3), "decrement") && to_int(word(w, 4), 1, 254, cost)) t->priority_cost = cost;
            /* The tracked object's interface, when the description tracks it as one. */
            if (t != nullptr && t->intf_name == nullptr)
                if (const RtrT_VRRP_Tracked_Interface *obj =
                        Rtr_VRRP_Access_Tracked_Interface_With_ID(desc_->vrrp_tracked_intf_lptr, v))
                    if (obj->intf_name != nullptr) {
                        t->intf_name = prg_string_copy(obj->intf_name);
                        t->tracking_option = obj->tracking_option;
                    }
        } else if (iequal(what, "description") && w.size() > 2) {
            text_set(&group->description, join_from(w, 2));
        } else if (iequal(what, "authentication")) {
            if (iequal(word(w, 2), "md5")) {
                group->auth_type = 2;
                std::size_t k = 3;
                if (iequal(word(w, k), "key-string")) ++k;
                if (iequal(word(w, k), "0") || iequal(word(w, k), "7")) {
                    if (word(w, k) == "7") group->key_encryption = 1;
                    ++k;
                }
                if (!word(w, k).empty()) text_set(&group->auth_key, word(w, k));
            } else {
                const std::size_t k = iequal(word(w, 2), "text") ? 3 : 2;
                if (!word(w, k).empty()) {
                    group->auth_type = 1;
                    text_set(&group->auth_key, word(w, k));
                }
            }
        } else if (iequal(what, "shutdown")) {
            group->status = 0;
        }
    }

    /* JunOS "vrrp-group G virtual-address V | priority P | preempt [hold-time S] | no-preempt |
     * accept-data | advertise-interval S | fast-interval MS | track interface I [priority-cost C]
     * | authentication-type simple|md5 | authentication-key K". */
    void junos_vrrp_statement(const Port &port, const Words &w) const {
        int32_t number = 0;
        if (!to_int(word(w, 0), 0, 255, number)) return;
        RtrT_VRRP_Group *group = vrrp_group(port.rec, number);
        if (group == nullptr) return;
        const std::string_view what = word(w, 1);
        int32_t v = 0;
        double d = 0.0;
        if (iequal(what, "virtual-address")) {
            for (std::size_t k = 2; k < w.size(); ++k) {
                uint32_t address = 0;
                if (w[k] == "[" || w[k] == "]") continue;
                if (rtrcfg::parse_ipv4(w[k], address)) vrrp_address_add(group, w[k], true);
            }
        } else if (iequal(what, "priority") && to_int(word(w, 2), 0, 255, v)) {
            group->priority = v;
        } else if (iequal(what, "preempt")) {
            group->preemption = 1;
            if (iequal(word(w, 2), "hold-time") && to_seconds(word(w, 3), d)) group->preemption_hold_time = d;
        } else if (iequal(what, "no-preempt")) {
            group->preemption = 0;
        } else if (iequal(what, "accept-data")) {
            group->accept_data = 1;
        } else if (iequal(what, "advertise-interval") && to_seconds(word(w, 2), d) && d > 0.0) {
            group->advertisement_interval = d;
        } else if (iequal(what, "fast-interval") && to_seconds(word(w, 2), d) && d > 0.0) {
            group->advertisement_interval = d / 1000.0;
        } else if (iequal(what, "track") && iequal(word(w, 2), "interface") && !word(w, 3).empty()) {
            if (group->tracked_intf_lptr == nullptr) group->tracked_intf_lptr = prg_list_create();
            const std::string name(word(w, 3));
            RtrT_VRRP_Tracked_Interface *t = nullptr;
            for (int32_t i = 0; i < prg_list_size(group->tracked_intf_lptr) && t == nullptr; ++i) {
                auto *e = static_cast<RtrT_VRRP_Tracked_Interface *>(prg_list_access(group->tracked_intf_lptr, i));
                if (e != nullptr && e->intf_name != nullptr && name == e->intf_name) t = e;
            }
            if (t == nullptr) {
                t = Rtr_VRRP_Tracked_Interface_Create(name.c_str(), vendor_os_);
                if (t == nullptr) return;
                t->tracking_option = 0;
                prg_list_insert(group->tracked_intf_lptr, t, PRGC_LISTPOS_TAIL);
            }
            if (iequal(word(w, 4), "priority-cost") && to_int(word(w, 5), 1, 254, v)) t->priority_cost = v;
        } else if (iequal(what, "authentication-type")) {
            group->auth_type = iequal(word(w, 2), "md5") ? 2 : iequal(word(w, 2), "simple") ? 1 : 0;
        } else if (iequal(what, "authentication-key") && !word(w, 2).empty()) {
            std::string_view key = word(w, 2);
            if (key.size() >= 2 && key.front() == '"' && key.back() == '"') key = key.substr(1, key.size() - 2);
            text_set(&group->auth_key, key);
            if (key.substr(0, 3) == "$9$") group->key_encryption = 1;
        }
    }

    static std::string join_from(const Words &w, std::size_t from) {
        std::string out;
        for (std::size_t i = from; i < w.size(); ++i) {
            if (!out.empty()) out += ' ';
            out += w[i];
        }
        return out;
    }

    /* ---- interface statements ---- */

    /* A unit's IPv4 services: "family inet no-redirects", "family inet targeted-broadcast
     * [forward-only|forward-and-send-to-re]" (directed broadcasts forwarded), "family inet filter
     * input|output F" (the interface's packet filters). */
    static void junos_inet_service(const Port &port, const Words &w) {
        if (word(w, 0) != "inet") return;
        const std::string_view what = word(w, 1);
        if (what == "no-redirects") port.rec->redirects = 0;
        else if (what == "targeted-broadcast") port.rec->directed_broadcast = 1;
        else if (what == "filter" && (word(w, 2) == "input" || word(w, 2) == "output") && !word(w, 3).empty()) {
            const Words access{word(w, 3), word(w, 2) == "input" ? std::string_view("in") : std::string_view("out")};
            ios_access_group(port, access);
        }
    }

    /* "ip access-group NAME in|out". */
    static void ios_access_group(const Port &port, const Words &w) {
        const std::string_view name = word(w, 0);
        if (name.empty()) return;
        if (iequal(word(w, 1), "out")) {
            text_set(&port.rec->out_filter_name, name);
            port.rec->out_filter_set = 1;
        } else if (iequal(word(w, 1), "in")) {
            text_set(&port.rec->in_filter_name, name);
            port.rec->in_filter_set = 1;
        }
    }

    void interface_statements(const Port &port, bool membership) {
        if (junos_) {
            if (!membership)
                for (const Setting &s : port.intf->settings) {
                    if (s.key == "vrrp-group") junos_vrrp_statement(port, split(s.args));
                    else if (s.key == "family") junos_inet_service(port, split(s.args));
                }
            return;
        }
        Words &w = intf_words_;
        for (const Setting &s : port.intf->settings) {
            split(s.args, w);
            const std::string key = lower(s.key);
            if (membership) {
                /* "ip ospf PROCESS area A": a process number or name. */
                if (key == "ip ospf" && !word(w, 0).empty() && iequal(word(w, 1), "area") && !word(w, 2).empty())
                    ospf_member(port.rec, word(w, 0), word(w, 2), ospf_instance_of(word(w, 0)));
                else if (key == "ip router isis") isis_member(port.rec, isis_instance_of(word(w, 0)), word(w, 0));
                continue;
            }
            if (key == "ip ospf") ios_ospf_statement(port, w);
            else if (key == "ip hello-interval" || key == "ip hold-time" || key == "ip bandwidth-percent" ||
                     key == "ip split-horizon" || key == "ip summary-address")
                ios_eigrp_statement(port, key, w, false);
            else if (key == "no ip split-horizon") {
                if (iequal(word(w, 0), "eigrp")) ios_eigrp_statement(port, "ip split-horizon", w, true);
                else if (RtrT_Interface_RIP *rip = Rtr_Interface_Settings_RIP_Access(port.rec)) rip->split_horizon = 0;
            } else if (key == "ip rip") ios_rip_statement(port, w);
            else if (key == "isis") ios_isis_statement(port, w);
            else if (key == "standby") ios_standby_statement(port, w);
            else if (key == "vrrp") ios_vrrp_statement(port, w, false);
            else if (key == "no vrrp") ios_vrrp_statement(port, w, true);
            else if (key == "ip access-group") ios_access_group(port, w);
            else if (key == "ip policy") ios_policy_route_map(port, s, w);
            else ios_ip_service(port, s, key, w);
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
    void ios_policy_route_map(const Port &port, const Setting &s, const Words &w) {
        if (!iequal(word(w, 0), "route-map") || word(w, 1).empty()) {
            unreadable(s, "expected \"route-map NAME\"");
            return;
        }
        const std::string name(word(w, 1));
        if (RtrT_Policy *policy = Rtr_Description_Policy_By_Label_Get(desc_, name.c_str()))
            port.rec->policy_routing_policy = policy;
    }

    /* The IP services of an interface: "ip helper-address [vrf V|global] A" (several join with
     * ", "), "[no] ip directed-broadcast|redirects|unreachables|mask-reply". */
    void ios_ip_service(const Port &port, const Setting &s, const std::string &key, const Words &w) {
        const bool no = key.compare(0, 3, "no ") == 0;
        const std::string_view what = std::string_view(key).substr(no ? 3 : 0);
        RtrT_Interface *rec = port.rec;
        if (what == "ip helper-address") {
            if (no) return;
            uint32_t address = 0;
            std::string_view text;
            for (std::size_t i = 0; i < w.size() && text.empty(); ++i)
                if (rtrcfg::parse_ipv4(w[i], address)) text = w[i];
            if (text.empty()) {
                unreadable(s, "expected a helper address");
                return;
            }
            std::string joined = rec->helper_address != nullptr ? std::string(rec->helper_address) + ", " : std::string();
            joined += text;
            text_set(&rec->helper_address, joined);
            return;
        }
        int32_t *field = what == "ip directed-broadcast" ? &rec->directed_broadcast
                         : what == "ip redirects"        ? &rec->redirects
                         : what == "ip unreachables"     ? &rec->icmp_unreachables
                         : what == "ip mask-reply"       ? &rec->mask_reply
                                                         : nullptr;
        if (field != nullptr) *field = no ? 0 : 1;
    }

public:
    IssueList issues_; /* statements recognised but unreadable, posted with the file name */

private:
    Words intf_words_; /* the words of an interface statement, its room kept from port to port */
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
