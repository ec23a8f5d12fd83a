/* Static routes and prefix filters of a router description, built only through the module's
 * exported Rtr_* functions and the description's plain list members of the plugin contract. */
#include "common/records/policy_build.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/prefix_list_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "core/rtr_description.h"
#include "core/rtr_record.h"
#include "prg.h"
#include "routing/rtr_prefix_filter.h"
#include "routing/rtr_static_route.h"
#include "run/rtr_description_lists.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::Syntax;

namespace {

/* Default administrative distance (preference) of a static route by syntax: IOS and the
 * firewalls 1, JunOS and the service routers 5, ScreenOS 20. */
int32_t static_distance_default(Syntax syntax) {
    switch (syntax) {
    case Syntax::junos_braces:
    case Syntax::junos_set:
    case Syntax::sros:
        return 5;
    case Syntax::screenos:
        return 20;
    default:
        return 1;
    }
}

/* The discard next hop ("Null0", JunOS discard / reject). */
constexpr const char *kDiscardInterface = "Null0";

/* Key of a parsed route by its destination and next hop: a route written again to the same next
 * hop (a configlet's, or a later line of the file) is the same route, which takes the later
 * line's distance and options, as the device keeps one. Found without a scan of the list. */
std::string route_key(const rtrcfg::StaticRoute &r) {
    std::string key = r.vrf;
    key.push_back('\0');
    key.append(r.discard ? std::string_view(kDiscardInterface) : std::string_view(r.interface));
    key.push_back('\0');
    key.append(r.next_table);
    key.push_back('\0');
    for (uint32_t v : {r.destination.value, r.destination.mask, r.next_hop}) key.append(std::to_string(v)).push_back(' ');
    return key;
}

RtrT_Static_Route *route_make(const rtrcfg::StaticRoute &r, int32_t distance) noexcept {
    RtrT_Static_Route *route = Rtr_Static_Route_Create();
    if (route == nullptr) return nullptr;
    route->destination = RtrT_Address{r.destination.value, r.destination.mask};
    route->admin_weight = distance;
    if (r.tag >= 0) route->route_tag = r.tag;
    if (r.permanent) route->permanent = 0; /* 0 permanent, 1 not */
    if (r.metric >= 0) route->metric = r.metric;
    for (const std::string &c : r.communities) rtr_text_list_append(&route->community_lptr, c.c_str());
    if (!r.vrf.empty()) Rtr_Static_Route_VRF_Name_Set(route, r.vrf.c_str());
    if (r.discard) {
        route->next_hop_type = RTRC_STATIC_NEXT_HOP_INTERFACE;
        Rtr_Static_Route_Intf_Name_Set(route, kDiscardInterface);
    } else if (!r.next_table.empty()) { /* JunOS "next-table T" */
        route->next_hop_type = RTRC_STATIC_NEXT_HOP_TABLE;
        route->table_name = prg_string_copy(r.next_table.c_str());
    } else if (r.next_hop != 0 || r.next_hop_given) {
        route->next_hop_type = RTRC_STATIC_NEXT_HOP_ADDRESS;
        route->next_hop_addr = r.next_hop;
        if (!r.interface.empty()) { /* "ip route P M INTF ADDR": the address, through that interface */
            Rtr_Static_Route_Intf_Name_Set(route, r.interface.c_str());
            route->interface_str = prg_string_copy(r.interface.c_str());
        }
        if (r.gateway != 0) { /* ScreenOS "gateway G" */
            char dotted[16];
            rtrcfg::format_ipv4(r.gateway, dotted);
            route->gateway_str = prg_string_copy(dotted);
        }
    } else {
        route->next_hop_type = RTRC_STATIC_NEXT_HOP_INTERFACE;
        Rtr_Static_Route_Intf_Name_Set(route, r.interface.c_str());
    }
    return route;
}

void static_routes_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, IssueList &issues) {
    if (config.static_routes.empty() || desc->static_route_lptr == nullptr) return;
    const int32_t distance_default = static_distance_default(config.syntax);
    const auto held = [](const rtrcfg::StaticRoute &r) {
        return r.discard || r.next_hop != 0 || r.next_hop_given || !r.interface.empty() || !r.next_table.empty();
    };
    /* the last statement of each route, which the record takes, in the place of its first */
    std::unordered_map<std::string, std::size_t> last;
    last.reserve(config.static_routes.size());
    for (std::size_t i = 0; i < config.static_routes.size(); ++i)
        if (held(config.static_routes[i])) last[route_key(config.static_routes[i])] = i;
    std::unordered_set<std::string> seen;
    seen.reserve(last.size());
    for (const rtrcfg::StaticRoute &written : config.static_routes) {
        if (!held(written)) {
            /* a JunOS route with no next hop of a kind the model holds ("receive", "lsp-next-hop") */
            rtrcfg::text::add_issue(issues.add_to(), "routing-options static route", "no next hop read", written.line);
            continue;
        }
        std::string key = route_key(written);
        const rtrcfg::StaticRoute &r = config.static_routes[last[key]];
        if (!seen.insert(std::move(key)).second) continue;
        const int32_t distance = r.distance >= 0 ? r.distance : distance_default;
        if (RtrT_Static_Route *route = route_make(r, distance))
            prg_list_insert(desc->static_route_lptr, route, PRGC_LISTPOS_TAIL);
    }
}

/* The filters built so far by name, so each statement finds its filter without a list scan. */
class FilterCache {
public:
    explicit FilterCache(RtrT_Router_Desc *desc) : desc_(desc) {}
    RtrT_Prefix_Filter *get(const std::string &name) {
        auto [it, added] = by_name_.try_emplace(name, nullptr);
        if (added) it->second = Rtr_Description_Prefix_Filter_By_Label_Get(desc_, name.c_str(), nullptr);
        return it->second;
    }

private:
    RtrT_Router_Desc *desc_;
    std::unordered_map<std::string, RtrT_Prefix_Filter *> by_name_;
};

/* Puts the entry in sequence order; an entry numbered past the last goes straight to the tail so
 * a list written in order builds in linear time. The reader gives an IOS list no number twice
 * (a later entry of a number replaces the earlier); of a number taken anyway the first entry
 * stays and the new one is destroyed. */
void entry_insert(RtrT_Prefix_Filter *filter, RtrT_Prefix_Filter_Entry *entry) {
    PrgT_List *entries = filter->entry_lptr;
    const int32_t n = prg_list_size(entries);
    const auto *last = n > 0 ? static_cast<const RtrT_Prefix_Filter_Entry *>(prg_list_access(entries, n - 1)) : nullptr;
    if (entries != nullptr &&
        (last == nullptr || static_cast<uint32_t>(last->sequence_number) < static_cast<uint32_t>(entry->sequence_number))) {
        prg_list_insert(entries, entry, PRGC_LISTPOS_TAIL);
        return;
    }
    if (Rtr_Prefix_Filter_Entry_Is_Duplicate(filter, entry) || entries == nullptr) {
        Rtr_Prefix_Filter_Entry_Destroy(entry);
        return;
    }
    Rtr_Prefix_Filter_Insert_Sorted_On_Sequence(filter, entry);
}

/* One prefix-list entry, in sequence order. */
void prefix_list_entry_add(FilterCache &filters, const rtrcfg::PrefixListStatement &st) {
    RtrT_Prefix_Filter *filter = filters.get(st.name);
    if (filter == nullptr) return;
    RtrT_Prefix_Filter_Entry *entry = Rtr_Prefix_Filter_Entry_Create();
    if (entry == nullptr) return;
    Rtr_Prefix_Filter_Entry_Action_Set(entry, st.deny ? RTRC_ACTION_DENY : RTRC_ACTION_PERMIT);
    Rtr_Prefix_Filter_Entry_IP_Address_Set(entry, RtrT_Address{st.prefix.value, st.prefix.mask});
    Rtr_Prefix_Filter_Entry_GE_Value_Set(entry, st.ge);
    Rtr_Prefix_Filter_Entry_LE_Value_Set(entry, st.le);
    Rtr_Prefix_Filter_Entry_Sequence_Number_Set(entry, st.sequence >= 0
                                                           ? static_cast<int32_t>(static_cast<uint32_t>(st.sequence))
                                                           : Rtr_Prefix_Filter_Entry_Sequence_Number_Generate(filter));
    entry_insert(filter, entry);
}

} // namespace

void policies_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const char *file_name) noexcept {
    if (desc == nullptr) return;
    try {
        IssueList issues;
        static_routes_apply(desc, config, issues);
        for (const std::string &name : config.forwarding_policies)
            rtr_text_list_append(&desc->forwarding_policy_lptr, name.c_str());
        FilterCache filters(desc);
        for (const rtrcfg::PrefixListStatement &st : config.prefix_lists) {
            switch (st.kind) {
            case rtrcfg::PrefixListStatement::Kind::description:
                Rtr_Prefix_Filter_Description_Set(filters.get(st.name), st.description.c_str());
                break;
            case rtrcfg::PrefixListStatement::Kind::entry:
                prefix_list_entry_add(filters, st);
                break;
            case rtrcfg::PrefixListStatement::Kind::issue:
                rtrcfg::text::add_issue(issues.add_to(), "ip prefix-list " + st.name, st.reason, st.line);
                break;
            }
        }
        if (file_name != nullptr) issues.post(file_name);
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
