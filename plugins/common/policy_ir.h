/* Routing-policy lists as the policy readers type them from the statements the parsers keep:
 * prefix lists (IOS "ip prefix-list", and the JunOS prefix-list entries the parser states that
 * way), AS-path, community and extended-community lists, damping templates, default network and
 * gateway, the local policy and the names of IOS-XR route policies and sets (IOS), and the JunOS
 * policy-options communities, AS paths and damping templates. One entry per statement in file
 * order, each with the problem found in it; the policy builders replay them in order, so records
 * and reported problems keep the order of the file. */
#ifndef PELLARIN_PLUGINS_COMMON_POLICY_IR_H
#define PELLARIN_PLUGINS_COMMON_POLICY_IR_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config_ir.h"

namespace rtrcfg {

/* One prefix-list statement: a description, an entry, or an entry that cannot be read. */
struct PrefixListStatement {
    enum class Kind : uint8_t { description, entry, issue };
    Kind kind = Kind::entry;
    bool deny = false;
    std::string name;
    std::string description;
    Address prefix;  /* the value masked to its length */
    int32_t ge = -1; /* -1 = not given; "eq N" is kept as ge N le N */
    int32_t le = -1;
    int64_t sequence = -1; /* -1 = none written: the next free number */
    const char *reason = nullptr;
    int32_t line = 0;
};

/* The prefix-list statements among the configuration's filter statements, in file order. */
std::vector<PrefixListStatement> prefix_lists_read(const std::vector<Setting> &statements);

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

/* The IOS policy lines of a configuration, and the JunOS "policy-options" community, as-path and
 * damping paths, in file order. */
std::vector<PolicyListStatement> policy_lists_read_ios(const std::vector<VoiceLine> &lines);
std::vector<PolicyListStatement> policy_lists_read_junos(const std::vector<VoiceLine> &lines);

} // namespace rtrcfg

#endif
