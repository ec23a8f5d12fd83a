/* IP access lists of a router description from the access-list IR, built only through the
 * module's exported Rtr_* functions and the entry fields of the plugin contract. */
#include "common/records/acl_build.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/ir/acl_ir.h"
#include "common/ir/config_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "core/rtr_description.h"
#include "prg.h"
#include "routing/rtr_packet_filter.h"
#include "routing/rtr_prefix_filter.h"
#include "run/rtr_description_lists.h"

namespace rtrrec {

using rtrcfg::AclEntry;
using rtrcfg::AclPorts;
using rtrcfg::AclService;
using rtrcfg::DeviceConfig;

namespace {

RtrT_Address address_of(const rtrcfg::Address &a) { return RtrT_Address{a.value, a.mask}; }

int32_t port_op(rtrcfg::AclPortOp op) {
    switch (op) {
    case rtrcfg::AclPortOp::eq:
        return RTRC_PORT_OP_EQ;
    case rtrcfg::AclPortOp::neq:
        return RTRC_PORT_OP_NEQ;
    case rtrcfg::AclPortOp::gt:
        return RTRC_PORT_OP_GT;
    case rtrcfg::AclPortOp::lt:
        return RTRC_PORT_OP_LT;
    }
    return RTRC_PORT_OP_EQ;
}

void comparisons_add(RtrT_Packet_Filter_Entry *e, const AclPorts &cmps, bool source) {
    for (const rtrcfg::AclPort &c : cmps) {
        RtrT_Port_Comparison *pc = Rtr_Port_Comparison_Create();
        if (pc == nullptr) return;
        Rtr_Port_Comparison_Operator_Set(pc, port_op(c.op));
        Rtr_Port_Comparison_Number_Set(pc, c.port);
        if (source) Rtr_Packet_Filter_Entry_Source_Port_Comparison_Insert(e, pc);
        else Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(e, pc);
    }
}

/* The packet-filter entry of an extended entry as read, the places of its object groups any. */
RtrT_Packet_Filter_Entry *entry_create(const AclEntry &a) {
    RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
    if (e == nullptr) return nullptr;
    Rtr_Packet_Filter_Entry_Action_Set(e, a.deny ? RTRC_ACTION_DENY : RTRC_ACTION_PERMIT);
    if (a.protocol >= 0) Rtr_Packet_Filter_Entry_Protocol_Set(e, a.protocol);
    comparisons_add(e, a.src_ports, true);
    comparisons_add(e, a.dst_ports, false);
    e->icmp_type = a.icmp_type;
    e->icmp_code = a.icmp_code;
    if (a.igmp_type) e->igmp_type = *a.igmp_type;
    if (a.established) Rtr_Packet_Filter_Entry_Established_Conn_Set(e, 1);
    if (a.log != 0) Rtr_Packet_Filter_Entry_Log_Set(e, a.log);
    if (a.fragments) Rtr_Packet_Filter_Entry_Fragments_Set(e, 1);
    if (a.tos) Rtr_Packet_Filter_Entry_Tos_Set(e, *a.tos);
    if (a.dscp) Rtr_Packet_Filter_Entry_DSCP_Set(e, *a.dscp);
    if (a.precedence) Rtr_Packet_Filter_Entry_Precedence_Set(e, nullptr, *a.precedence);
    Rtr_Packet_Filter_Entry_Source_IP_Address_Set(e, address_of(a.src));
    Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(e, address_of(a.dst));
    if (a.ip_option) {
        e->ip_option_present = 1;
        set_text(e->ip_option_value, *a.ip_option);
    }
    e->tcp_syn = a.tcp_syn;
    e->tcp_ack = a.tcp_ack;
    return e;
}

/* Rows one entry may become through its object groups (the product of their members); the
 * rest is reported. */
constexpr std::size_t kMaxRowsPerEntry = 256;
/* Groups nested deeper than this are reported, not followed. */
constexpr int kMaxGroupDepth = 32;

/* The object groups of one kind: each group's members in order, a member being a value or a
 * nested group's name, and each group flattened once when an entry first names it. */
template <typename T>
class GroupKind {
public:
    struct Member {
        T value{};
        std::string nested; /* a "group-object" member when not empty */
        int32_t line = 0;
    };
    using Report = void (*)(void *ctx, std::string_view group, std::string reason, int32_t line);

    std::vector<Member> &define(std::string_view name) { return groups_[std::string(name)]; }

    /* The group's members with the nested groups' members in their places, at most
     * kMaxRowsPerEntry + 1 of them; NULL when no group has that name. A nested group that is not
     * defined, that contains the group itself or lies too deep is reported at its line. */
    const std::vector<T> *flat(std::string_view name, Report report, void *ctx, int depth = 0) {
        const std::string key(name);
        if (auto it = flat_.find(key); it != flat_.end()) return &it->second;
        auto g = groups_.find(key);
        if (g == groups_.end()) return nullptr;
        open_.insert(key);
        std::vector<T> out;
        for (const Member &m : g->second) {
            if (m.nested.empty()) {
                if (out.size() <= kMaxRowsPerEntry) out.push_back(m.value);
                continue;
            }
            if (open_.contains(m.nested)) {
                report(ctx, key, "nested group " + m.nested + " contains this group; not followed", m.line);
                continue;
            }
            if (depth >= kMaxGroupDepth) {
                report(ctx, key, "groups nested too deep; " + m.nested + " not followed", m.line);
                continue;
            }
            const std::vector<T> *sub = flat(m.nested, report, ctx, depth + 1);
            if (sub == nullptr) report(ctx, key, "nested group " + m.nested + " not defined", m.line);
            else
                for (std::size_t k = 0; k < sub->size() && out.size() <= kMaxRowsPerEntry; ++k) out.push_back((*sub)[k]);
        }
        open_.erase(key);
        return &(flat_[key] = std::move(out));
    }

private:
    std::unordered_map<std::string, std::vector<Member>> groups_;
    std::unordered_map<std::string, std::vector<T>> flat_;
    std::unordered_set<std::string> open_;
};

/* The router's object groups: network and service groups (IOS), address and port groups
 * (NX-OS, the address groups sharing the network groups' names). */
struct ObjectGroups {
    GroupKind<rtrcfg::Address> networks;
    GroupKind<AclService> services;
    GroupKind<AclPorts> ports;
};

/* The description's access lists by name: an extended list as a packet filter, a standard list
 * as a prefix filter marked "access-list" (the form the standard-ACL writers read). */
class AclCache {
public:
    explicit AclCache(RtrT_Router_Desc *desc) : desc_(desc) {}
    RtrT_Packet_Filter *get(std::string_view name) {
        auto [it, added] = by_name_.try_emplace(std::string(name), nullptr);
        if (added) it->second = Rtr_Description_Packet_Filter_By_Label_Get(desc_, it->first.c_str(), nullptr);
        return it->second;
    }
    RtrT_Prefix_Filter *standard(std::string_view name) {
        auto [it, added] = standard_by_name_.try_emplace(std::string(name), nullptr);
        if (added) it->second = Rtr_Description_Prefix_Filter_By_Label_Get(desc_, it->first.c_str(), "access-list");
        return it->second;
    }
    DeviceConfig report; /* issues only */
    ObjectGroups groups;

private:
    RtrT_Router_Desc *desc_;
    std::unordered_map<std::string, RtrT_Packet_Filter *> by_name_;
    std::unordered_map<std::string, RtrT_Prefix_Filter *> standard_by_name_;
};

/* A standard entry as an entry of its prefix filter: action, source with its wildcard as
 * written (the complement of the mask the entry holds), log flag; appended so the list keeps the
 * order of the configuration. */
void standard_entry_add(AclCache &acls, std::string_view name, const AclEntry &e) {
    RtrT_Prefix_Filter *filter = acls.standard(name);
    if (filter == nullptr || filter->entry_lptr == nullptr) return;
    RtrT_Prefix_Filter_Entry *copy = Rtr_Prefix_Filter_Entry_Create();
    if (copy == nullptr) return;
    Rtr_Prefix_Filter_Entry_Action_Set(copy, e.deny ? RTRC_ACTION_DENY : RTRC_ACTION_PERMIT);
    Rtr_Prefix_Filter_Entry_IP_Address_Set(copy, RtrT_Address{e.src.value, ~e.src.mask});
    copy->log = e.log != 0 ? 1 : 0;
    prg_list_insert(filter->entry_lptr, copy, -1);
}

void group_report(void *ctx, std::string_view group, std::string reason, int32_t line) {
    rtrcfg::text::add_issue(*static_cast<DeviceConfig *>(ctx), "object-group " + std::string(group), reason, line);
}

/* Adds the members of one group statement to its group (a header defines the group alone). */
template <typename T>
void members_add(GroupKind<T> &kind, const rtrcfg::AclGroupStatement &g, const std::vector<T> &read) {
    auto &members = kind.define(g.name);
    if (!g.nested.empty()) members.push_back({T{}, g.nested, g.line});
    else
        for (const T &x : read) members.push_back({x, std::string(), g.line});
}

void group_statement(AclCache &acls, const rtrcfg::AclGroupStatement &g) {
    if (g.defines) {
        switch (g.kind) {
        case rtrcfg::AclGroupStatement::Kind::network:
            members_add(acls.groups.networks, g, g.addresses);
            break;
        case rtrcfg::AclGroupStatement::Kind::service:
            members_add(acls.groups.services, g, g.services);
            break;
        case rtrcfg::AclGroupStatement::Kind::port:
            members_add(acls.groups.ports, g, g.ports);
            break;
        }
    }
    if (g.reason != nullptr) group_report(&acls.report, g.name, g.reason, g.line);
}

/* The members of the group `name` an entry uses, or NULL (reported) when it has none. */
template <typename T>
const std::vector<T> *group_members(AclCache &acls, GroupKind<T> &kind, std::string_view name, const char *what,
                                    const std::string &where, int32_t line) {
    const std::vector<T> *members = kind.flat(name, group_report, &acls.report);
    if (members == nullptr)
        rtrcfg::text::add_issue(acls.report, where, std::string(what) + " " + std::string(name) + " not defined; entry not read",
                                line);
    else if (members->empty())
        rtrcfg::text::add_issue(acls.report, where,
                                std::string(what) + " " + std::string(name) + " has no members; entry not read", line);
    else return members;
    return nullptr;
}

/* An extended entry that names object groups or a choice of ports, as one row per combination
 * of their members (at most kMaxRowsPerEntry, the rest reported): each row is the entry with a
 * member in each group's place and one of the choices on each side. */
void entry_expand(AclCache &acls, RtrT_Packet_Filter *filter, const AclEntry &a, const std::string &where, int32_t line) {
    const std::vector<rtrcfg::Address> own_src{a.src}, own_dst{a.dst};
    const std::vector<AclService> own_service{AclService{}};
    const std::vector<AclPorts> own_ports{{}};
    const std::vector<rtrcfg::Address> *srcs = &own_src, *dsts = &own_dst;
    const std::vector<AclService> *services = &own_service;
    const std::vector<AclPorts> *src_ports = a.src_port_choices.empty() ? &own_ports : &a.src_port_choices;
    const std::vector<AclPorts> *dst_ports = a.dst_port_choices.empty() ? &own_ports : &a.dst_port_choices;
    ObjectGroups &g = acls.groups;
    bool ok = true;
    if (ok && !a.protocol_group.empty())
        ok = (services = group_members(acls, g.services, a.protocol_group, "service object group", where, line)) != nullptr;
    if (ok && !a.src_group.empty())
        ok = (srcs = group_members(acls, g.networks, a.src_group, "network object group", where, line)) != nullptr;
    if (ok && !a.src_port_group.empty())
        ok = (src_ports = group_members(acls, g.ports, a.src_port_group, "port group", where, line)) != nullptr;
    if (ok && !a.dst_group.empty())
        ok = (dsts = group_members(acls, g.networks, a.dst_group, "network object group", where, line)) != nullptr;
    if (ok && !a.dst_port_group.empty())
        ok = (dst_ports = group_members(acls, g.ports, a.dst_port_group, "port group", where, line)) != nullptr;
    if (!ok || filter == nullptr) return;
    /* Each group holds at most kMaxRowsPerEntry + 1 members: the product fits 64 bits. */
    const std::size_t sizes[] = {srcs->size(), dsts->size(), services->size(), src_ports->size(), dst_ports->size()};
    uint64_t total = 1;
    for (std::size_t n : sizes) total *= n;
    const std::size_t rows = static_cast<std::size_t>(std::min<uint64_t>(total, kMaxRowsPerEntry));
    for (std::size_t k = 0; k < rows; ++k) {
        std::size_t idx[5], rest = k;
        for (int d = 4; d >= 0; --d) {
            idx[d] = rest % sizes[d];
            rest /= sizes[d];
        }
        RtrT_Packet_Filter_Entry *x = entry_create(a);
        if (x == nullptr) continue;
        Rtr_Packet_Filter_Entry_Source_IP_Address_Set(x, address_of((*srcs)[idx[0]]));
        Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(x, address_of((*dsts)[idx[1]]));
        if (!a.protocol_group.empty()) {
            const AclService &svc = (*services)[idx[2]];
            Rtr_Packet_Filter_Entry_Protocol_Set(x, svc.protocol);
            comparisons_add(x, svc.src, true);
            comparisons_add(x, svc.dst, false);
            x->icmp_type = svc.icmp_type;
            x->icmp_code = svc.icmp_code;
        }
        comparisons_add(x, (*src_ports)[idx[3]], true);
        comparisons_add(x, (*dst_ports)[idx[4]], false);
        Rtr_Packet_Filter_Insert(filter, x);
    }
    if (total > kMaxRowsPerEntry)
        rtrcfg::text::add_issue(acls.report, where,
                                "more than 256 combinations of its object groups' members; the first 256 are read", line);
}

/* The report of a statement: its reason, with the words it is about. */
void statement_report(AclCache &acls, const rtrcfg::AclListStatement &st) {
    std::string reason(st.reason);
    if (!st.words.empty()) reason.append(" (").append(st.words).append(")");
    rtrcfg::text::add_issue(acls.report, st.where, reason, st.line);
}

/* The lists with an entry left out and none kept: the saved list filters nothing. */
void lists_filtering_nothing_report(AclCache &acls, const rtrcfg::AclIr &ir) {
    std::map<std::string_view, const rtrcfg::AclListStatement *> left_out; /* a list: its first entry left out */
    for (const rtrcfg::AclListStatement &st : ir.lists)
        if (st.kind == rtrcfg::AclListStatement::Kind::issue && st.left_out) left_out.try_emplace(st.name, &st);
    for (const rtrcfg::AclListStatement &st : ir.lists)
        if (st.kind == rtrcfg::AclListStatement::Kind::entry) left_out.erase(st.name);
    for (const auto &[name, st] : left_out)
        rtrcfg::text::add_issue(acls.report, st->where, rtrcfg::kListFiltersNothing, st->line);
}

void list_statement(AclCache &acls, const rtrcfg::AclListStatement &st) {
    switch (st.kind) {
    case rtrcfg::AclListStatement::Kind::header:
        if (st.extended) acls.get(st.name);
        else acls.standard(st.name);
        return;
    case rtrcfg::AclListStatement::Kind::issue:
        statement_report(acls, st);
        if (st.deny_left_out) rtrcfg::text::add_issue(acls.report, st.where, rtrcfg::kDenyLeftOut, st.line);
        return;
    case rtrcfg::AclListStatement::Kind::entry:
        /* read without the part it names */
        if (st.reason != nullptr) statement_report(acls, st);
        break;
    }
    if (!st.extended) {
        standard_entry_add(acls, st.name, st.entry);
    } else if (st.entry.expands()) {
        entry_expand(acls, acls.get(st.name), st.entry, st.where, st.line);
    } else if (RtrT_Packet_Filter *filter = acls.get(st.name)) {
        if (RtrT_Packet_Filter_Entry *e = entry_create(st.entry)) Rtr_Packet_Filter_Insert(filter, e);
    }
}

} // namespace

void acls_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const char *file_name) noexcept {
    if (desc == nullptr) return;
    try {
        const rtrcfg::AclIr &ir = config.acl;
        AclCache acls(desc);
        /* The object groups first: an entry may name a group defined further on. */
        for (const rtrcfg::AclGroupStatement &g : ir.groups) group_statement(acls, g);
        for (const rtrcfg::AclListStatement &st : ir.lists) list_statement(acls, st);
        lists_filtering_nothing_report(acls, ir);
        if (!acls.report.issues.empty()) post_parse_issues(acls.report, file_name);
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
