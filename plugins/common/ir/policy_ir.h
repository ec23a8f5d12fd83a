/* Routing-policy lists as the policy readers type them from the statements the parsers keep:
 * AS-path, community and extended-community lists, damping templates, default network and
 * gateway, the local policy and the names of IOS-XR route policies and sets (IOS), the JunOS
 * policy-options communities, AS paths and damping templates, and the JunOS policy statements and
 * firewall filters. One entry per statement in file order, each with the problem found in it; the
 * parsers read them once the file is through and the policy builders replay them in order, so
 * records and reported problems keep the order of the file. */
#ifndef PELLARIN_PLUGINS_COMMON_POLICY_IR_H
#define PELLARIN_PLUGINS_COMMON_POLICY_IR_H

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/ir/bgp_ir.h"
#include "common/ir/routemap_ir.h"
#include "common/text/kept_line.h"

namespace rtrcfg {

/* One policy-list statement. `where` names it in an issue (its leading keywords); a statement
 * that was read in part keeps its kind and carries the reason too. */
struct PolicyListStatement {
    enum class Kind : uint8_t {
        none,                /* nothing to build (an issue alone, or a statement not read) */
        as_path,             /* `name` the list, `deny`, `text` the regular expression */
        community,           /* `name`, `expanded`, `deny`; expanded: `text`, else `values` */
        ext_community,       /* `name`, `expanded`, `deny`; expanded: `text`, else `values` (rt) and `soo` */
        default_network,     /* `address` */
        default_gateway,     /* `address` */
        dampening,           /* `times`: half-life, reuse, suppress, max-suppress (-1 not given) */
        dampening_route_map, /* `name` the route map */
        local_policy,        /* `name` the route map */
        route_policy,        /* IOS-XR: `name` a route policy */
        policy_set,          /* IOS-XR: `name` a set */
        junos_community,     /* `name`, `values` the members; `expanded` with `text` their regular expression */
        junos_damping,       /* `name`; `field` 0 half-life .. 3 max-suppress (-1 none), `value` when read */
        source_route,        /* IOS "[no] ip source-route": `deny` when datagrams with the option are discarded */
        static_inter_vrf,    /* IOS "[no] ip route static inter-vrf": `deny` when static routes may not cross VRFs */
    };
    Kind kind = Kind::none;
    bool deny = false;
    bool expanded = false;
    std::string name;
    std::string text;
    std::vector<std::string> values;
    std::vector<std::string> soo;
    uint32_t address = 0;
    int32_t times[4] = {-1, -1, -1, -1};
    int32_t field = -1;
    std::optional<int32_t> value;
    std::string where;
    const char *reason = nullptr;
    int32_t line = 0;
};

struct DeviceConfig;
/* The IOS policy lines of a configuration (a statement that cannot be read is reported in `cfg`
 * with its line), and the JunOS "policy-options" community, as-path and damping paths, in file
 * order. */
std::vector<PolicyListStatement> policy_lists_read_ios(DeviceConfig &cfg);
std::vector<PolicyListStatement> policy_lists_read_junos(const std::vector<KeptLine> &lines);

/* Firewall-filter match kinds and action-modifier kinds (the record family's codes). */
enum FwMatchCode : int32_t {
    kFwDestPort = 3,
    kFwDscp = 4,
    kFwFragmentOffset = 6,
    kFwIcmpType = 7,
    kFwIcmpCode = 8,
    kFwPort = 11,
    kFwPrecedence = 12,
    kFwProtocol = 13,
    kFwSourcePort = 14,
    kFwAddress = 15,
    kFwDestAddress = 16,
    kFwDestPrefixList = 17,
    kFwPrefixList = 18,
    kFwSourceAddress = 19,
    kFwSourcePrefixList = 20,
    kFwFragmentFlags = 21,
    kFwIpOptions = 22,
    kFwTcpFlags = 23
};
enum FwModifierCode : int32_t {
    kModCount = 0,
    kModForwardingClass = 1,
    kModLog = 2,
    kModLossPriority = 3,
    kModPolicer = 4,
    kModSample = 5,
    kModSyslog = 6,
    kModIpsecSa = 7
};
/* The levels of a loss-priority modifier. */
enum FwLossPriority : int32_t { kLossPriorityLow = 1, kLossPriorityHigh = 2 };

/* One JunOS "policy-options policy-statement P [term T] from|to|then ..." or "firewall [family
 * inet] filter F [term T from|then ...]" path, as what it builds. A policy path names the policy
 * alone, or its term (created on first naming) and a condition or action; a filter path names the
 * filter alone or one of its terms and a condition or action. A condition or action that cannot be read carries
 * its reason (and what was read before the problem). */
struct JunosPolicyLine {
    enum class Kind : uint8_t { policy, policy_term, filter, filter_term };
    enum class Op : uint8_t {
        none,          /* the term (or filter) only */
        match,         /* policy: `match`, its records marked with the direction */
        route_filter,  /* policy: a destination match of `text` (the filter as written), or one of
                        * each of `texts` (a prefix list's prefixes, each with the filter's modifier) */
        packet_length, /* policy: `low`, and `high` when `range` */
        neighbor,      /* policy: a neighbor match of `text` */
        area,          /* policy: an area match of `text` */
        accept,        /* policy and filter term actions */
        reject,
        next_term,
        next_policy,
        discard,       /* filter */
        set,           /* policy: `set` */
        preference,    /* policy: `value` */
        community_set, /* policy: `set`, a delete when `negated` */
        damping,       /* policy: `text` the damping template */
        fw_single,     /* filter: `code` a match kind, `text` joined to its value */
        fw_address,    /* filter: `code`, `text` the prefix (or `texts` the prefixes), `negated` */
        fw_texts,      /* filter: `code`, `texts` */
        fw_ints,       /* filter: `code`, `ints` */
        modifier,      /* filter: `code` a modifier kind, `text` its value (may be empty) */
        loss_priority, /* filter: `value` a FwLossPriority */
    };
    Kind kind = Kind::policy_term;
    Op op = Op::none;
    int32_t direction = 0; /* policy conditions: 1 from, 2 to */
    std::string name;
    std::string term;
    RouteMapMatch match;
    /* policy: a protocol match's protocols that routes are redistributed from (other protocols left out) */
    std::vector<RedistSource> sources;
    RouteMapSet set;
    int32_t code = 0;
    std::string text;
    std::vector<std::string> texts;
    std::vector<int32_t> ints;
    int32_t low = 0, high = 0, value = 0;
    bool range = false;
    bool negated = false;
    /* the term is left out: a condition of it (this line's, or another line's of the same term)
     * has no place in the model, and written without it the term would match more than the
     * device's; the builder makes nothing of the line and reports it */
    bool left_out = false;
    /* the line that left its term out: the term denied (a filter term's discard or reject, a
     * policy term's reject), and what it denied now meets the terms after it */
    bool deny_left_out = false;
    /* the line that left out the first term of a filter or policy every term of which is left
     * out: the saved filter or policy holds no term */
    bool filters_nothing = false;
    std::string where;
    const char *reason = nullptr;
    std::string words;       /* the words of a condition left out, as written */
    std::string prefix_list; /* "prefix-list-filter LIST MODIFIER": the list whose prefixes `texts` holds */
    /* "from route-filter-list LIST": the list whose entries the term takes as its route filters
     * (the line stands for one route filter of each, once the lists are read) */
    std::string route_filter_list;
    /* policy: the keyword of a condition ("from tag", "to level"), or of an action the model has no
     * place for ("then tag2": `unplaced`), which is reported with its term kept */
    std::string keyword;
    bool unplaced = false;
    int32_t line = 0;
};

/* The JunOS policy statements and firewall filters of the policy lines, in file order; each line
 * is read, or carries the reason its builder posts. `dscp_aliases`: the file's own DSCP
 * code-point aliases (of its class of service) by name, which filter terms' "dscp" conditions
 * may name. */
std::vector<JunosPolicyLine> junos_policy_read(const std::vector<KeptLine> &lines,
                                               const std::unordered_map<std::string, int32_t> &dscp_aliases = {});

} // namespace rtrcfg

#endif
