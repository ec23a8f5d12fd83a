/* The verdict a saved route map or routing policy gives a route: the node's "Route Map
 * Configuration" row of that label, evaluated as a router would. Terms in order, the first whose
 * matches all hold decides ("Permit" accepts, "Deny" rejects, "Next Term" goes on, "Next Route
 * Map" leaves the policy undecided); a route no term decides takes the map's "Default Action",
 * else the map's ending: the implicit deny of a route map, or no verdict for a JunOS policy (the
 * route goes on to the next policy).
 *
 * The "Match Info" rows of a term follow one rule: rows of different properties must all hold;
 * of one property, equality rows (Equals, a prefix list, access list, community list or AS-path
 * list name, a value without a condition) are alternatives, any one may hold, while Not Equals
 * rows and comparison rows (Greater Than, Less Than) must all hold. Prefix lists are looked up in
 * the node's "Prefix Filter Configuration", access lists in its "Standard ACL Configuration" and
 * "Extended ACL Configuration" (a route's network against an entry's source, its mask against
 * the destination); a route filter ("10.0.0.0/8 orlonger") is read from the value itself.
 *
 * A row, cell or name the evaluator cannot read is never read as "any" or "no match": it fails
 * the test that asked, by name (or, given a Trouble, is named there): a verdict is never
 * guessed.
 *
 * Beside the verdict, the route's attributes as the map leaves it (local preference, metric,
 * tag, weight, communities, next hop, AS-path prepends, origin): the "Set Info" rows of each
 * term that took the route, in order, then the map's "Default Set Info" where no term decided.
 * A "Next Term" term's sets change the route the terms after it match, as the model applies
 * them; a term testing a property an earlier term changed past what the evaluator can follow
 * (communities, the AS path) is trouble. */
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace route_verdicts {

using nlohmann::json;

enum class Verdict { accept, reject, none };

inline const char *verdict_name(Verdict v) { return v == Verdict::accept ? "accept" : v == Verdict::reject ? "reject" : "none"; }

/* How a map without a default action ends for a route no term decided. */
enum class Ending { implicit_deny, fall_through };

/* A route as a policy sees it; empty texts and -1 numbers are attributes the route lacks. */
struct Route {
    std::string prefix;   /* "10.1.2.0/24" */
    std::string protocol; /* as the map names it: "static", "ospf", "direct", "bgp" */
    std::string next_hop; /* "192.0.2.1" */
    std::string type;     /* "Internal", "External Type 1", "External Type 2", "Local" */
    int32_t level = -1;   /* IS-IS level */
    int32_t metric = -1, tag = -1;
    std::string origin; /* "IGP", "EGP", "Incomplete" */
    std::string family = "inet";
    std::string rib = "inet.0";
    std::string color;
    int32_t as_path_length = -1;
    std::string interface; /* the interface the route leads out of */
    std::string neighbor;  /* the peer the route was learned from */
    std::string area;      /* the OSPF area the route was learned in */
    std::string source;    /* the router that advertised the route */
    int32_t length = -1;   /* policy routing: the length of the packet routed */
    /* Where the route is sent, what a JunOS policy's "to" conditions test: the protocol, IS-IS
     * level, routing table, peer and interface it goes to (empty or -1: none). */
    struct Sent {
        std::string protocol, rib, neighbor, interface;
        int32_t level = -1;
    } to;
    /* The community lists and AS-path lists the route's communities and AS path satisfy, by
     * name: what those lists decide is theirs, not the map's. */
    std::vector<std::string> lists;
};

/* The route as a "to" condition sees it: its destination's protocol, level, table, peer and
 * interface in place of its own; its other attributes are tested as they are. */
inline Route sent(const Route &r) {
    Route out = r;
    out.protocol = r.to.protocol;
    out.rib = r.to.rib;
    out.neighbor = r.to.neighbor;
    out.interface = r.to.interface;
    out.level = r.to.level;
    return out;
}

/* What one evaluation could not read: the first such row or name, empty when all were read. */
struct Trouble {
    std::string why;
    void add(const std::string &what) {
        if (why.empty()) why = what;
    }
};

/* ---- the route's attributes after a map ---- */

/* A number a map sets or changes: known, or the route's own (which the route does not carry)
 * moved by `value`; `written` a value that is no number (an EIGRP metric's five values). */
struct Number {
    bool known = false;
    long long value = 0;
    std::string written;
    std::string text() const {
        if (!written.empty()) return written;
        if (known) return std::to_string(value);
        return value == 0 ? "own" : value > 0 ? "own+" + std::to_string(value) : "own" + std::to_string(value);
    }
};

/* One change of a route's attribute as the saved model names it: the "Set Attribute", its
 * "Set Operation" ("Set As [=]", "Add To [+=]", "Subtract From [-=]", "Prepend"; empty for a value
 * set) and its "Set Value". */
struct Change {
    std::string attribute, operation, value;
};

/* The attributes of a route a map's sets change; what no set touched is the route's own. */
struct Attributes {
    Number local_preference, metric, tag, weight;
    std::string next_hop, origin; /* empty: the route's own */
    /* the route's communities: "own" and then each change in order ("=A B", "+A", "-LIST") */
    std::vector<std::string> communities{"own"};
    std::string prepended; /* AS numbers prepended, the last prepend first */

    std::string text() const {
        std::string out;
        const auto add = [&](const char *name, const std::string &v) {
            if (v.empty() || v == "own") return;
            out.append(out.empty() ? "" : ", ").append(name).append(" ").append(v);
        };
        add("local-preference", local_preference.text());
        add("metric", metric.text());
        add("tag", tag.text());
        add("weight", weight.text());
        std::string c;
        for (const std::string &x : communities) c.append(c.empty() ? "" : " ").append(x);
        add("community", c);
        add("next-hop", next_hop);
        add("prepend", prepended);
        add("origin", origin);
        return out.empty() ? "(the route's own)" : out;
    }
};

/* The attributes of a route no map changed: its own metric and tag where it carries them. */
inline Attributes attributes_of(const Route &r) {
    Attributes a;
    if (r.metric >= 0) a.metric = Number{true, r.metric, {}};
    if (r.tag >= 0) a.tag = Number{true, r.tag, {}};
    return a;
}

/* Applies one change; false (with why) for a change the evaluator does not read. Attributes
 * it does not compare (extended communities, damping, interfaces, preference ...) change
 * nothing. */
inline bool apply_change(Attributes &a, const Change &c, std::string &why) {
    static const std::set<std::string> kOthers = {"Interface Name",
                                                  "Default Interface Name",
                                                  "Default Next Hop",
                                                  "Damping",
                                                  "Metric IGP",
                                                  "Metric Min IGP",
                                                  "Preference",
                                                  "Type",
                                                  "Color",
                                                  "Next Hop LSP",
                                                  "Next Hop (In-Vrf)",
                                                  "CoS Next Hop Map",
                                                  "IP Precedence",
                                                  "IP ToS",
                                                  "Extcommunity",
                                                  "Metric Type"};
    if (kOthers.count(c.attribute) != 0) return true;
    const auto number = [&](Number &n) {
        const bool digits =
            !c.value.empty() && c.value.size() <= 10 && c.value.find_first_not_of("0123456789") == std::string::npos;
        if (c.operation == "Set As [=]" && !digits && c.attribute == "Metric") {
            n = Number{true, 0, c.value};
            return true;
        }
        if (!digits) return false;
        const long long v = std::stoll(c.value);
        if (c.operation == "Set As [=]" || c.operation.empty()) n = Number{true, v, {}};
        else if (c.operation == "Add To [+=]" && n.written.empty()) n.value += v;
        else if (c.operation == "Subtract From [-=]" && n.written.empty()) n.value -= v;
        else return false;
        return true;
    };
    bool ok = true;
    if (c.attribute == "Local Preference") ok = number(a.local_preference);
    else if (c.attribute == "Metric") ok = number(a.metric);
    else if (c.attribute == "Route Tag") ok = number(a.tag);
    else if (c.attribute == "Weight") ok = number(a.weight);
    else if (c.attribute == "Next Hop" && c.operation.empty()) a.next_hop = c.value;
    else if (c.attribute == "Origin" && c.operation.empty()) a.origin = c.value;
    else if (c.attribute == "AS Path" && c.operation == "Prepend")
        a.prepended = a.prepended.empty() ? c.value : c.value + " " + a.prepended;
    else if (c.attribute == "Community" && c.operation == "Set As [=]")
        a.communities = {"=" + (c.value == "none" ? std::string() : c.value)};
    else if (c.attribute == "Community" && (c.operation == "Add To [+=]" || c.operation == "Subtract From [-=]"))
        a.communities.push_back((c.operation == "Add To [+=]" ? "+" : "-") + c.value);
    else ok = false;
    if (!ok) why = "a set the evaluator does not read: " + c.attribute + " " + c.operation + " " + c.value;
    return ok;
}

struct Prefix {
    uint32_t value = 0;
    int32_t length = -1;
};

inline std::optional<uint32_t> dotted(const std::string &s) {
    uint32_t v = 0;
    int parts = 0;
    std::istringstream in(s);
    std::string part;
    while (std::getline(in, part, '.')) {
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        const int n = std::stoi(part);
        if (n > 255) return std::nullopt;
        v = (v << 8) | static_cast<uint32_t>(n);
        ++parts;
    }
    if (parts != 4) return std::nullopt;
    return v;
}

inline std::optional<Prefix> prefix_of(const std::string &s) {
    const std::size_t slash = s.find('/');
    const auto v = dotted(s.substr(0, slash));
    if (!v) return std::nullopt;
    if (slash == std::string::npos) return Prefix{*v, 32};
    const std::string len = s.substr(slash + 1);
    if (len.empty() || len.size() > 2 || len.find_first_not_of("0123456789") != std::string::npos || std::stoi(len) > 32)
        return std::nullopt;
    return Prefix{*v, std::stoi(len)};
}

inline uint32_t mask_of(int32_t length) { return length <= 0 ? 0 : length >= 32 ? 0xffffffffu : ~((1u << (32 - length)) - 1); }

/* `route` lies within `net` (its bits and at least its length). */
inline bool within(const Prefix &route, const Prefix &net) {
    return route.length >= net.length && (route.value & mask_of(net.length)) == (net.value & mask_of(net.length));
}

inline std::vector<std::string> words_of(const std::string &s, char sep = ' ') {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (std::getline(in, w, sep))
        if (!w.empty()) out.push_back(w);
    return out;
}

/* A cell as text: a string, or a number written out; "" when missing. */
inline std::string text_of(const json &row, const char *name) {
    if (!row.is_object() || !row.contains(name)) return "";
    const json &v = row[name];
    return v.is_string() ? v.get<std::string>() : v.is_number_integer() ? std::to_string(v.get<long long>()) : "";
}

/* Row 0 of the node's "IP Routing Parameters" (`attrs` its attributes); an empty row when none. */
inline const json &first_routing(const json &attrs) {
    static const json none = json::object();
    if (!attrs.is_object() || !attrs.contains("IP Routing Parameters") || !attrs["IP Routing Parameters"].is_array() ||
        attrs["IP Routing Parameters"].empty())
        return none;
    return attrs["IP Routing Parameters"][0];
}

/* A bound of a prefix-list entry ("GE Value", "LE Value"): the number, -1 for "<Not Set>" or
 * missing, -2 for anything else. */
inline int bound_of(const json &e, const char *column) {
    if (!e.contains(column)) return -1;
    const json &v = e[column];
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_string() && v == "<Not Set>") return -1;
    return -2;
}

/* What decided a route: the verdict, the deciding term's index in the map (-1: the map's
 * default action or ending) and the route's attributes as the map leaves it. */
struct Decision {
    Verdict verdict = Verdict::none;
    int term = -1;
    Attributes attributes;
};

class Evaluator {
public:
    /* `routing`: the node's "IP Routing Parameters" row. What cannot be read fails the test. */
    explicit Evaluator(const json &routing) : routing_(routing) {}
    /* The same, what cannot be read named in `trouble` instead. */
    Evaluator(const json &routing, Trouble &trouble) : routing_(routing), trouble_(&trouble) {}

    /* A firewall's (PIX/ASA/FWSM) route maps match its own access lists: `attrs` (the node's
     * attributes) gives their "Access List Definitions", looked up where the routing parameters
     * hold no list of the name. */
    Evaluator &firewall_lists(const json &attrs) {
        if (attrs.is_object() && attrs.contains("Firewall Parameters") && attrs["Firewall Parameters"].is_array() &&
            !attrs["Firewall Parameters"].empty()) {
            const json &fw = attrs["Firewall Parameters"][0];
            if (fw.contains("Access List Configuration") && fw["Access List Configuration"].is_array() &&
                !fw["Access List Configuration"].empty())
                firewall_ = &fw["Access List Configuration"][0];
        }
        return *this;
    }

    /* The verdict of the map labelled `label` on `route`; a map the node does not hold is
     * trouble. */
    Verdict verdict(const std::string &label, const Route &route, Ending ending) const {
        return decision(label, route, ending).verdict;
    }

    Decision decision(const std::string &label, const Route &route, Ending ending, int depth = 0) const {
        const json *map = map_named(label);
        if (map == nullptr || depth > 8) {
            fail("no route map " + label);
            return {ending == Ending::implicit_deny ? Verdict::reject : Verdict::none, -1, attributes_of(route)};
        }
        Route current = route; /* the route as the terms before changed it */
        Attributes attributes = attributes_of(route);
        std::set<std::string> changed; /* properties changed past what the evaluator follows */
        if (!map->contains("Map Configuration")) fail(label + ": no Map Configuration");
        if (map->contains("Map Configuration") && (*map)["Map Configuration"].is_array()) {
            const json &terms = (*map)["Map Configuration"];
            for (std::size_t i = 0; i < terms.size(); ++i) {
                const json &term = terms[i];
                if (!changed.empty() && tests_any(term, changed))
                    fail(label + ": term " + text_of(term, "Term") + " tests what a term before it changed");
                if (!term_holds(term, current, depth)) continue;
                sets_apply(term, "Set Info", attributes, current, changed);
                const std::string action = text_of(term, "Action");
                if (action == "Permit") return {Verdict::accept, static_cast<int>(i), attributes};
                if (action == "Deny") return {Verdict::reject, static_cast<int>(i), attributes};
                if (action == "Next Route Map") return {Verdict::none, static_cast<int>(i), attributes};
                if (action != "Next Term") fail(label + ": a term's action \"" + action + "\" is not read");
            }
        } else if (map->contains("Map Configuration") && text_of(*map, "Map Configuration") != "None") {
            fail(label + ": Map Configuration " + (*map)["Map Configuration"].dump());
        }
        sets_apply(*map, "Default Set Info", attributes, current, changed);
        const std::string fallback = text_of(*map, "Default Action");
        if (fallback == "Permit") return {Verdict::accept, -1, attributes};
        if (fallback == "Deny") return {Verdict::reject, -1, attributes};
        if (fallback == "Next Route Map") return {Verdict::none, -1, attributes};
        if (!fallback.empty() && fallback != "Next Term") fail(label + ": default action " + fallback);
        return {ending == Ending::implicit_deny ? Verdict::reject : Verdict::none, -1, attributes};
    }

    /* The decision of the prefix list `name` alone on the route's prefix: accept for a permit,
     * reject for a deny, none when no entry takes it; `term` the deciding entry's index. A list
     * the node does not hold is trouble. */
    Decision prefix_list_decision(const std::string &name, const Route &route) const {
        const json *list = named("Prefix Filter Configuration", name);
        const auto p = prefix_of(route.prefix);
        if (list == nullptr || !p) {
            fail(list == nullptr ? "no prefix list " + name : "a route without a prefix");
            return {};
        }
        int index = -1;
        const std::string action = prefix_list_entry(*list, *p, index);
        return {action == "Permit" ? Verdict::accept
                : action == "Deny" ? Verdict::reject
                                   : Verdict::none,
                index, attributes_of(route)};
    }

    /* The number of terms the map holds (-1 when the node has no such map). */
    int terms(const std::string &label) const {
        const json *map = map_named(label);
        if (map == nullptr) return -1;
        return map->contains("Map Configuration") && (*map)["Map Configuration"].is_array()
                   ? static_cast<int>((*map)["Map Configuration"].size())
                   : 0; /* the symbol "None" */
    }

    /* Whether the prefix list or access list the node holds as `name` permits the route's
     * prefix (an access list's implicit deny, or no entry of a prefix list, does not). A name the
     * node holds as neither, or as both, is trouble. */
    bool list_permits_route(const std::string &name, const Route &route) const {
        const auto p = prefix_of(route.prefix);
        if (!p) {
            fail("a route without a prefix");
            return false;
        }
        return list_permits(name, *p, Lists::either);
    }

private:
    void fail(const std::string &what) const {
        if (trouble_ != nullptr) trouble_->add(what);
        else ADD_FAILURE() << what;
    }

    const json *map_named(const std::string &label) const {
        if (!routing_.is_object() || !routing_.contains("Route Map Configuration") ||
            !routing_["Route Map Configuration"].is_array())
            return nullptr;
        for (const json &m : routing_["Route Map Configuration"])
            if (text_of(m, "Map Label") == label) return &m;
        return nullptr;
    }

    /* A named row of one of the routing parameters' tables. */
    const json *named(const char *table, const std::string &name) const {
        if (!routing_.is_object() || !routing_.contains(table) || !routing_[table].is_array()) return nullptr;
        for (const json &l : routing_[table])
            if (text_of(l, "List Name") == name) return &l;
        return nullptr;
    }

    /* The "Set Info" (or "Default Set Info") rows of `row` applied to the attributes, and to the
     * route the next terms match where it carries the property; a community or AS-path change,
     * or a number moved from one the route does not carry, is named in `changed`. */
    void sets_apply(const json &row, const char *column, Attributes &a, Route &current, std::set<std::string> &changed) const {
        if (!row.contains(column)) return;
        if (!row[column].is_array()) {
            if (text_of(row, column) != "None") fail(std::string(column) + " " + row[column].dump());
            return;
        }
        for (const json &set : row[column]) {
            const Change c{text_of(set, "Set Attribute"), text_of(set, "Set Operation"), text_of(set, "Set Value")};
            std::string why;
            if (!apply_change(a, c, why)) fail(why + ": " + set.dump());
            const auto follow = [&](const Number &n, int32_t &field, const char *property) {
                if (n.known && n.written.empty() && n.value >= 0 && n.value <= INT32_MAX) field = static_cast<int32_t>(n.value);
                else changed.insert(property);
            };
            if (c.attribute == "Metric") follow(a.metric, current.metric, "Metric");
            else if (c.attribute == "Route Tag") follow(a.tag, current.tag, "Route Tag");
            else if (c.attribute == "Next Hop" && dotted(c.value)) current.next_hop = c.value;
            else if (c.attribute == "Next Hop") changed.insert("Next Hop");
            else if (c.attribute == "Origin") current.origin = words_of(c.value).empty() ? "" : words_of(c.value)[0];
            else if (c.attribute == "Community") changed.insert("Community");
            else if (c.attribute == "AS Path") changed.insert("AS Path"), changed.insert("AS Path Length");
        }
    }

    /* Whether a match row of the term tests one of the properties. */
    static bool tests_any(const json &term, const std::set<std::string> &properties) {
        if (!term.contains("Match Info") || !term["Match Info"].is_array()) return false;
        for (const json &row : term["Match Info"])
            if (properties.count(text_of(row, "Match Property")) != 0) return true;
        return false;
    }

    static bool equality(const std::string &condition) {
        return condition.empty() || condition == "Equals" || condition == "Prefix Filter/Access List" ||
               condition == "Prefix Filter" || condition == "IP Access List" || condition == "Community List" ||
               condition == "AS Path List" || condition == "Is One Of";
    }

    bool term_holds(const json &term, const Route &route, int depth) const {
        if (!term.contains("Match Info")) {
            fail("a term without Match Info: " + term.dump());
            return false;
        }
        if (!term["Match Info"].is_array()) {
            if (text_of(term, "Match Info") != "None") fail("Match Info " + term["Match Info"].dump());
            return true; /* "None": every route */
        }
        struct Property {
            std::string name;
            bool any_equal = false, equal_hit = false, all_held = true;
        };
        std::vector<Property> properties;
        const Route to = sent(route);
        for (const json &row : term["Match Info"]) {
            const std::string property = text_of(row, "Match Property"), condition = text_of(row, "Match Condition");
            if (property.empty()) fail("a match row without a property: " + row.dump());
            /* a row of direction "To" tests where the route is sent: a property of its own */
            const std::string d = text_of(row, "Direction");
            if (!d.empty() && d != "From" && d != "To") fail("a match of direction " + d + ": " + row.dump());
            const std::string name = d == "To" ? property + " (to)" : property;
            auto it = std::find_if(properties.begin(), properties.end(), [&](const Property &p) { return p.name == name; });
            if (it == properties.end()) it = properties.insert(properties.end(), Property{name});
            const bool holds = row_holds(row, d == "To" ? to : route, depth);
            if (equality(condition)) {
                it->any_equal = true;
                it->equal_hit = it->equal_hit || holds;
            } else {
                it->all_held = it->all_held && holds;
            }
        }
        return std::all_of(properties.begin(), properties.end(),
                           [](const Property &p) { return p.all_held && (!p.any_equal || p.equal_hit); });
    }

    /* A number row: Equals, Not Equals, Greater Than or Less Than the value; a route without the
     * attribute holds none but Not Equals. */
    bool number_holds(const std::string &condition, const std::string &value, int32_t n) const {
        if (value.empty() || value.size() > 10 || value.find_first_not_of("0123456789") != std::string::npos) {
            fail("a number match's value " + value);
            return false;
        }
        const long long v = std::stoll(value);
        if (condition == "Equals" || condition.empty()) return n >= 0 && n == v;
        if (condition == "Not Equals") return n < 0 || n != v;
        if (condition == "Greater Than") return n >= 0 && n > v;
        if (condition == "Less Than") return n >= 0 && n < v;
        fail("a number match's condition " + condition);
        return false;
    }

    static bool named_in(const std::vector<std::string> &names, const std::string &name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    bool row_holds(const json &row, const Route &route, int depth) const {
        const std::string property = text_of(row, "Match Property");
        const std::string condition = text_of(row, "Match Condition");
        const std::string value = text_of(row, "Match Value");
        if (!row.contains("Match Value")) fail("a match without its value: " + row.dump());
        const bool negated = condition == "Not Equals";
        if (property == "IP Address" || property == "Next Hop") {
            const std::string subject = property == "Next Hop" ? route.next_hop + "/32" : route.prefix;
            const auto p = prefix_of(subject);
            if (!p) return negated; /* a route without the attribute */
            if (condition == "Equals" || negated) {
                const std::vector<std::string> parts = words_of(value);
                const auto a = parts.size() == 2 ? dotted(parts[0]) : std::nullopt;
                const auto m = parts.size() == 2 ? dotted(parts[1]) : std::nullopt;
                if (!a || !m) {
                    fail("an address match " + value);
                    return false;
                }
                return ((p->value & *m) == (*a & *m) && mask_of(p->length) == *m) != negated;
            }
            if (condition == "Prefix Filter/Access List" || condition == "Prefix Filter" || condition == "IP Access List") {
                /* "PREFIX-LISTS,ACCESS-LISTS" when both are named; one kind alone is told by name;
                 * a "Prefix Filter" or "IP Access List" row names a list of its kind */
                const std::vector<std::string> parts = words_of(value, ',');
                if (parts.size() > 2) fail("an address match " + value);
                for (std::size_t k = 0; k < parts.size(); ++k) {
                    const Lists kind = condition == "IP Access List"  ? Lists::access
                                       : condition == "Prefix Filter" ? Lists::prefix
                                       : parts.size() == 2            ? (k == 0 ? Lists::prefix : Lists::access)
                                                                      : Lists::either;
                    if (names_hold(parts[k], *p, kind)) return true;
                }
                return false;
            }
        } else if (property == "Route Type" && (condition.empty() || condition == "Equals")) {
            if (value == "External") return route.type.rfind("External", 0) == 0;
            if (value != "Local" && value != "Internal" && value != "External Type 1" && value != "External Type 2")
                fail("a route type " + value);
            return value == route.type;
        } else if (property == "External" && condition == "Equals") {
            return route.type == "External Type " + value;
        } else if (property == "Level" || property == "Metric" || property == "AS Path Length" || property == "Packet Length") {
            return number_holds(condition, value,
                                property == "Level"           ? route.level
                                : property == "Metric"        ? route.metric
                                : property == "Packet Length" ? route.length
                                                              : route.as_path_length);
        } else if (property == "Route Tag" && (condition.empty() || condition == "Equals")) {
            bool any = false;
            for (const std::string &w : words_of(value)) any = any || number_holds("Equals", w, route.tag);
            return any;
        } else if (property == "Route Tag") {
            return number_holds(condition, value, route.tag);
        } else if (condition.empty() || condition == "Equals" || condition == "Is One Of") {
            const std::vector<std::string> values = words_of(value);
            if (property == "Redistribution Protocol") return named_in(values, route.protocol);
            if (property == "Interface") return named_in(values, route.interface);
            if (property == "Neighbor") return named_in(values, route.neighbor);
            if (property == "Area") return value == route.area;
            if (property == "Origin") return value == route.origin;
            if (property == "Address Family") return value == route.family;
            if (property == "RIB") return value == route.rib;
            if (property == "Color") return value == route.color;
            if (property == "Route Policy")
                return decision(value, route, Ending::fall_through, depth + 1).verdict == Verdict::accept;
        } else if ((property == "Community" && condition == "Community List") ||
                   (property == "AS Path" && condition == "AS Path List")) {
            /* names joined with blanks, or one community list the node holds whose name has them
             * (a JunOS "c one") */
            const std::vector<std::string> names =
                property == "Community" && held_community_list(value) ? std::vector<std::string>{value} : words_of(value);
            if (names.empty()) fail("a list match without names: " + row.dump());
            for (const std::string &name : names)
                if (named_in(route.lists, name)) return true;
            return false;
        }
        fail("a match the evaluator does not read: " + row.dump());
        return false;
    }

    /* The node holds a community list of that name. */
    bool held_community_list(const std::string &name) const {
        if (!routing_.is_object() || !routing_.contains("Community Lists") || !routing_["Community Lists"].is_array())
            return false;
        for (const json &l : routing_["Community Lists"])
            if (text_of(l, "Community List Number") == name) return true;
        return false;
    }

    /* The kinds of list a name may be. */
    enum class Lists { either, prefix, access };

    /* A blank-separated cell of names: route filters written out, or lists of `kind`; or the one
     * list of `kind` whose name holds blanks (a JunOS "P L"). */
    bool names_hold(const std::string &cell, const Prefix &p, Lists kind) const {
        if (cell.find(' ') != std::string::npos && held_list(cell, kind)) return list_permits(cell, p, kind);
        const std::vector<std::string> w = words_of(cell);
        if (w.empty()) {
            fail("a list match without names");
            return false;
        }
        if (const auto net = prefix_of(w[0]); net && w[0].find('/') != std::string::npos) return route_filter_holds(w, *net, p);
        for (const std::string &name : w)
            if (list_permits(name, p, kind)) return true;
        return false;
    }

    /* "NET exact|orlonger|longer|upto /N|prefix-length-range /A-/B" */
    bool route_filter_holds(const std::vector<std::string> &w, const Prefix &net, const Prefix &p) const {
        const std::string how = w.size() > 1 ? w[1] : "exact";
        const auto length_at = [&](std::size_t i) {
            return i < w.size() && w[i].size() > 1 && w[i][0] == '/' ? std::stoi(w[i].substr(1)) : -1;
        };
        if (!within(p, net)) return false;
        if (how == "exact" && w.size() <= 2) return p.length == net.length;
        if (how == "orlonger" && w.size() <= 2) return true;
        if (how == "longer" && w.size() <= 2) return p.length > net.length;
        if (how == "upto" && length_at(2) >= 0) return p.length <= length_at(2);
        if (how == "prefix-length-range" && w.size() == 3) {
            const std::size_t dash = w[2].find('-');
            if (dash != std::string::npos && w[2][0] == '/' && dash + 2 < w[2].size() && w[2][dash + 1] == '/') {
                const int lo = std::stoi(w[2].substr(1, dash - 1)), hi = std::stoi(w[2].substr(dash + 2));
                return p.length >= lo && p.length <= hi;
            }
        }
        fail("a route filter the evaluator does not read: " + how);
        return false;
    }

    /* The node holds a list `name` of `kind`. */
    bool held_list(const std::string &name, Lists kind) const {
        return (kind != Lists::access && named("Prefix Filter Configuration", name) != nullptr) ||
               (kind != Lists::prefix &&
                (named("Standard ACL Configuration", name) != nullptr || named("Extended ACL Configuration", name) != nullptr));
    }

    /* The list `name` of `kind` permits the route. A name the node holds as no such list, or as
     * lists of two kinds, is trouble. */
    bool list_permits(const std::string &name, const Prefix &p, Lists kind) const {
        const json *prefixes = kind == Lists::access ? nullptr : named("Prefix Filter Configuration", name);
        const json *standard = kind == Lists::prefix ? nullptr : named("Standard ACL Configuration", name);
        const json *extended = kind == Lists::prefix ? nullptr : named("Extended ACL Configuration", name);
        const int kinds = (prefixes != nullptr) + (standard != nullptr) + (extended != nullptr);
        if (kinds == 0 && kind != Lists::prefix)
            if (const json *own = firewall_list(name)) return firewall_acl_permits(*own, p);
        if (kinds != 1) {
            fail(kinds == 0 ? "no list " + name : "a list name of two kinds: " + name);
            return false;
        }
        if (prefixes != nullptr) return prefix_list_permits(*prefixes, p);
        return acl_permits(standard != nullptr ? *standard : *extended, standard == nullptr, p);
    }

    /* The firewall's access list `name` (NULL: none, or the node is no firewall). */
    const json *firewall_list(const std::string &name) const {
        if (firewall_ == nullptr || !firewall_->contains("Access List Definitions") ||
            !(*firewall_)["Access List Definitions"].is_array())
            return nullptr;
        for (const json &l : (*firewall_)["Access List Definitions"])
            if (text_of(l, "List Name") == name) return &l;
        return nullptr;
    }

    /* A firewall's access list on a route: an entry of any source and protocol takes the routes
     * whose network its destination address and mask hold (a standard list's entries are saved
     * so); any other entry is trouble. The first entry that takes the route decides; none: not
     * permitted. */
    bool firewall_acl_permits(const json &list, const Prefix &p) const {
        if (!list.contains("List Configuration") || !list["List Configuration"].is_array()) {
            if (text_of(list, "List Configuration") != "None")
                fail("access list " + text_of(list, "List Name") + " without entries");
            return false;
        }
        for (const json &e : list["List Configuration"]) {
            const std::string action = text_of(e, "Action");
            bool read = action == "Permit" || action == "Deny";
            for (auto it = e.begin(); it != e.end() && read; ++it) {
                const std::string k = it.key();
                if (k == "Action" || k == "Destination Address") continue;
                if (k == "Source Address") read = it.value() == "Any";
                else if (k == "Protocol")
                    read = it.value().is_array() && it.value().size() == 1 &&
                           (text_of(it.value()[0], "Protocol") == "Any" || text_of(it.value()[0], "Protocol") == "IP");
                else
                    read =
                        it.value().is_string() && (it.value() == "<Not Set>" || it.value() == "Disabled" || it.value() == "None");
            }
            const json *dst = e.contains("Destination Address") ? &e["Destination Address"] : nullptr;
            bool hit = dst != nullptr && dst->is_string() && *dst == "Any";
            if (read && dst != nullptr && dst->is_array() && dst->size() == 1) {
                const auto v = dotted(text_of((*dst)[0], "IP Address")), m = dotted(text_of((*dst)[0], "Subnet Mask"));
                read = v && m;
                if (read) hit = (p.value & *m) == (*v & *m);
            } else if (!hit) read = false;
            if (!read) {
                fail("a firewall access-list entry the evaluator does not read on a route: " + e.dump());
                continue;
            }
            if (hit) return action == "Permit";
        }
        return false;
    }

    /* The first entry of the prefix list that takes the prefix decides; none: not permitted. */
    bool prefix_list_permits(const json &list, const Prefix &p) const {
        int index = -1;
        return prefix_list_entry(list, p, index) == "Permit";
    }

    /* The action of the first entry that takes the prefix ("" none) and its index. */
    std::string prefix_list_entry(const json &list, const Prefix &p, int &index) const {
        index = -1;
        if (!list.contains("List Configuration") || !list["List Configuration"].is_array()) {
            if (text_of(list, "List Configuration") != "None")
                fail("prefix list " + text_of(list, "List Name") + " without entries");
            return "";
        }
        for (const json &e : list["List Configuration"]) {
            ++index;
            const auto net = prefix_of(text_of(e, "Network/Length"));
            const int ge = bound_of(e, "GE Value"), le = bound_of(e, "LE Value");
            const std::string action = text_of(e, "Permit/Deny"), over = text_of(e, "Override Action");
            if (!net || ge < -1 || le < -1 || (action != "Permit" && action != "Deny") ||
                (!over.empty() && over != "<Not Set>")) {
                fail("a prefix-list entry the evaluator does not read: " + e.dump());
                continue;
            }
            const bool length_ok = ge < 0 && le < 0 ? p.length == net->length
                                                    : p.length >= (ge < 0 ? net->length : ge) && p.length <= (le < 0 ? 32 : le);
            if (within(p, *net) && length_ok) return action;
        }
        index = -1;
        return "";
    }

    /* An access list on a route: a standard entry's address and wildcard against the route's
     * network; an extended entry's source against the network and its destination against the
     * route's mask. */
    bool acl_permits(const json &list, bool extended, const Prefix &p) const {
        if (!list.contains("List Configuration") || !list["List Configuration"].is_array()) {
            if (text_of(list, "List Configuration") != "None")
                fail("access list " + text_of(list, "List Name") + " without entries");
            return false;
        }
        const auto side = [&](const json &e, const char *column, uint32_t subject) {
            if (!e.contains(column)) {
                fail(std::string("an access-list entry without ") + column + ": " + e.dump());
                return false;
            }
            if (e[column].is_string() && e[column] == "Any") return true;
            const json &a = e[column].is_array() && !e[column].empty() ? e[column][0] : e[column];
            const auto v = dotted(text_of(a, "IP Address")), w = dotted(text_of(a, "Wildcard/Subnet Mask"));
            if (!v || !w) {
                fail(std::string("an access-list entry's ") + column + ": " + e.dump());
                return false;
            }
            return (subject & ~*w) == (*v & ~*w);
        };
        for (const json &e : list["List Configuration"]) {
            const std::string action = text_of(e, "Action");
            if (action != "Permit" && action != "Deny") fail("an access-list entry's action: " + e.dump());
            bool hit = false;
            if (!extended) {
                const auto v = dotted(text_of(e, "Address")), w = dotted(text_of(e, "Wildcard/Subnet Mask"));
                if (!v || !w) {
                    fail("a standard entry the evaluator does not read: " + e.dump());
                    continue;
                }
                hit = (p.value & ~*w) == (*v & ~*w);
            } else {
                for (auto it = e.begin(); it != e.end(); ++it) {
                    const std::string k = it.key();
                    if (k == "Action" || k == "Source" || k == "Destination" || k == "Log" || k == "Term") continue;
                    if (k == "Protocol" && (it.value() == "IP" || it.value() == "Any")) continue;
                    if (it.value().is_string() && (it.value() == "<Not Set>" || it.value() == "Disabled")) continue;
                    fail("an extended entry's " + k + " on a route: " + e.dump());
                }
                hit = side(e, "Source", p.value) && side(e, "Destination", mask_of(p.length));
            }
            if (hit) return action == "Permit";
        }
        return false;
    }

    const json &routing_;
    Trouble *trouble_ = nullptr;
    const json *firewall_ = nullptr; /* a firewall's "Access List Configuration" row */
};

/* ---- what a saved node applies to routes ---- */

/* The rows of `row`'s table `name` (none when it has no such table). */
inline std::vector<const json *> rows_of(const json &row, const char *name) {
    std::vector<const json *> out;
    if (row.is_object() && row.contains(name) && row[name].is_array())
        for (const json &r : row[name]) out.push_back(&r);
    return out;
}

/* The parameter rows of the node's routing process `protocol` ("ospf", "eigrp", "igrp", "rip",
 * "isis", "bgp") whose number or tag is `process` ("" any), which hold its "Redistribution" and
 * "Route Filters": OSPF and IS-IS "Processes" by "Process Tag", IGRP "Processes" by "AS Number",
 * EIGRP "Process Parameters" by "Process ID" (its IPv4 family), RIP's process, BGP's IPv4
 * unicast family. */
inline std::vector<const json *> process_rows(const json &attrs, const std::string &protocol, const std::string &process) {
    std::vector<const json *> out;
    const auto first = [](const json &row, const char *name) -> const json * {
        const std::vector<const json *> r = rows_of(row, name);
        return r.empty() ? nullptr : r.front();
    };
    const auto ours = [&process](const json &row, const char *column) {
        return process.empty() || text_of(row, column) == process;
    };
    const auto add = [&out](const json &row, const char *name) {
        for (const json *r : rows_of(row, name)) out.push_back(r);
    };
    if (protocol == "ospf" || protocol == "isis" || protocol == "igrp") {
        const json *params = first(attrs, protocol == "ospf"   ? "OSPF Parameters"
                                          : protocol == "isis" ? "IS-IS Parameters"
                                                               : "IGRP Parameters");
        if (params != nullptr)
            for (const json *p : rows_of(*params, "Processes"))
                if (ours(*p, protocol == "igrp" ? "AS Number" : "Process Tag")) add(*p, "Process Parameters");
    } else if (protocol == "eigrp") {
        const json *params = first(attrs, "EIGRP Parameters");
        if (params != nullptr)
            for (const json *p : rows_of(*params, "Process Parameters"))
                if (ours(*p, "Process ID"))
                    for (const json *af : rows_of(*p, "Process Parameters"))
                        if (text_of(*af, "Address Family") == "IPv4 - Unicast") add(*af, "Address Family Parameters");
    } else if (protocol == "rip") {
        const json *params = first(attrs, "RIP Parameters");
        if (params != nullptr)
            for (const json *p : rows_of(*params, "Process Parameters")) add(*p, "Process Parameters");
    } else if (protocol == "bgp") {
        const json *params = first(attrs, "BGP Parameters");
        if (params != nullptr)
            for (const json *af : rows_of(*params, "Address Family Parameters"))
                if (text_of(*af, "Address Family") == "IPv4" && text_of(*af, "Address Family Type") == "Unicast")
                    add(*af, "Address Family Properties");
    }
    return out;
}

/* The "Redistribution" rows of the process (process_rows). */
inline std::vector<const json *> redistribution_rows(const json &attrs, const std::string &protocol, const std::string &process) {
    std::vector<const json *> out;
    for (const json *p : process_rows(attrs, protocol, process))
        for (const json *r : rows_of(*p, "Redistribution")) out.push_back(r);
    return out;
}

/* The verdict the saved process gives a route it receives (`out` false) or sends through its
 * own list of that direction ("Route Filters": "Receive Filter", "Send Filter", a route map, a
 * prefix list or an access list): every route where it names none. A process the node does not
 * hold, and a name it holds no list of, are trouble. */
inline Verdict process_filtered(const json &attrs, const std::string &protocol, const std::string &process, bool out,
                                const Route &route, Trouble &t) {
    const std::vector<const json *> rows = process_rows(attrs, protocol, process);
    if (rows.empty()) {
        t.add("no saved process " + protocol + (process.empty() ? "" : " " + process));
        return Verdict::reject;
    }
    for (const json *p : rows)
        for (const json *f : rows_of(*p, "Route Filters")) {
            const std::string name = text_of(*f, out ? "Send Filter" : "Receive Filter");
            if (name.empty()) continue;
            Evaluator saved(first_routing(attrs), t);
            saved.firewall_lists(attrs);
            if (saved.terms(name) >= 0) return saved.decision(name, route, Ending::implicit_deny).verdict;
            return saved.list_permits_route(name, route) ? Verdict::accept : Verdict::reject;
        }
    return Verdict::accept;
}

/* The enabled row of the source `source` (`source_process` its tag or AS, "" any) among the
 * redistribution rows of the process; NULL when none is. `held` false when the node holds no
 * such process. */
inline const json *redistribution_source(const json &attrs, const std::string &protocol, const std::string &process,
                                         const std::string &source, const std::string &source_process, bool &held) {
    const std::vector<const json *> tables = redistribution_rows(attrs, protocol, process);
    held = !tables.empty();
    for (const json *table : tables)
        for (const json *protocols : rows_of(*table, "Routing Protocols"))
            for (const json *row : rows_of(*protocols, source.c_str())) {
                const std::string tag = text_of(*row, "Process Tag"), as = text_of(*row, "AS Number");
                if (!source_process.empty() && !(tag.empty() && as.empty()) && tag != source_process && as != source_process)
                    continue;
                if (text_of(*row, "Redistribution") == "Enabled") return row;
            }
    return nullptr;
}

inline Verdict redistributed(const json &attrs, const std::string &protocol, const std::string &process,
                             const std::string &source, const std::string &source_process, const Route &route, Ending ending,
                             Trouble &t) {
    bool held = false;
    const json *row = redistribution_source(attrs, protocol, process, source, source_process, held);
    if (!held) {
        t.add("no saved redistribution of " + protocol + (process.empty() ? "" : " " + process));
        return Verdict::reject;
    }
    if (row == nullptr) return Verdict::reject;
    const std::string map = text_of(*row, "Route Map / Route Policy");
    if (map.empty()) return Verdict::accept;
    return Evaluator(first_routing(attrs), t).firewall_lists(attrs).decision(map, route, ending).verdict;
}

/* The IPv4 unicast "Address Family Properties" row of the saved BGP neighbour `peer`; NULL when
 * the node holds no such neighbour or family. */
inline const json *peer_family(const json &attrs, const std::string &peer) {
    const std::vector<const json *> bgp = rows_of(attrs, "BGP Parameters");
    if (bgp.empty()) return nullptr;
    for (const json *n : rows_of(*bgp.front(), "Neighbors")) {
        if (text_of(*n, "IP Address") != peer) continue;
        for (const json *props : rows_of(*n, "Neighbor Properties"))
            for (const json *af : rows_of(*props, "Address Family Parameters"))
                if (text_of(*af, "Address Family") == "IPv4" && text_of(*af, "Address Family Type") == "Unicast") {
                    const std::vector<const json *> p = rows_of(*af, "Address Family Properties");
                    return p.empty() ? nullptr : p.front();
                }
        static const json none = json::object();
        return &none; /* a neighbour without the family: no filter of it */
    }
    return nullptr;
}

/* The verdict the saved BGP neighbour `peer` gives a route it receives (`out` false) or sends:
 * its "Routing Policies" rows of that direction in order, each map with `ending`, the first that
 * accepts or rejects deciding (a JunOS chain; an IOS peer names one map), and where none decides
 * `fallback`; then every list of its "Route Filters" of that direction (a prefix or distribute
 * list, an AS-path list told by the route's `lists`) and its "Prefix List In" must permit the
 * route. A neighbour the node does not hold, and a name it holds no list of, are trouble. */
inline Verdict peer_decision(const json &attrs, const std::string &peer, bool out, const Route &route, Ending ending,
                             Verdict fallback, Trouble &t) {
    const json *af = peer_family(attrs, peer);
    if (af == nullptr) {
        t.add("no saved BGP neighbor " + peer);
        return Verdict::reject;
    }
    Evaluator saved(first_routing(attrs), t);
    saved.firewall_lists(attrs);
    Verdict v = Verdict::none;
    for (const json *p : rows_of(*af, "Routing Policies")) {
        if (text_of(*p, "Applicable Direction") != (out ? "Out" : "In")) continue;
        v = saved.decision(text_of(*p, "Route Map / Route Policy"), route, ending).verdict;
        if (v != Verdict::none) break;
    }
    if (v == Verdict::none) v = fallback;
    if (v == Verdict::reject) return v;
    for (const json *f : rows_of(*af, "Route Filters")) {
        const std::string list = text_of(*f, out ? "Send Prefix/Distribute List" : "Receive Prefix/Distribute List");
        if (!list.empty() && !saved.list_permits_route(list, route)) return Verdict::reject;
        const std::string path = text_of(*f, out ? "Send Path List" : "Receive Path List");
        if (!path.empty() && std::find(route.lists.begin(), route.lists.end(), path) == route.lists.end()) return Verdict::reject;
    }
    const std::string in_list = text_of(*af, "Prefix List In");
    if (!out && !in_list.empty() && !saved.list_permits_route(in_list, route)) return Verdict::reject;
    return v;
}

/* The route map the saved node conditions a default route on: an OSPF process's "Default Route
 * Information" (`peer` empty), an IS-IS process's IPv4 unicast family's "Default Information
 * Originate", a BGP neighbour's "Default Information" of its IPv4 unicast family ("" none).
 * `originates` whether the row originates a default at all; `held` false when the node holds no
 * such process or neighbour. */
inline std::string default_origin_map(const json &attrs, const std::string &protocol, const std::string &process,
                                      const std::string &peer, bool &originates, bool &held) {
    originates = false;
    const json *row = nullptr;
    if (peer.empty() && protocol == "isis") {
        held = false;
        for (const json *params : rows_of(attrs, "IS-IS Parameters"))
            for (const json *p : rows_of(*params, "Processes")) {
                if (!process.empty() && text_of(*p, "Process Tag") != process) continue;
                held = true;
                for (const json *af : rows_of(*p, "Address Family Configuration"))
                    if (text_of(*af, "Address Family") == "IPv4 - Unicast")
                        for (const json *afp : rows_of(*af, "Address Family Parameters"))
                            for (const json *d : rows_of(*afp, "Default Information Originate")) row = d;
            }
        originates = row != nullptr && text_of(*row, "Status") == "Enabled";
        return row != nullptr ? text_of(*row, "Route Policy") : std::string();
    }
    if (!peer.empty()) {
        const json *af = peer_family(attrs, peer);
        held = af != nullptr;
        if (af == nullptr) return std::string();
        for (const json *d : rows_of(*af, "Default Information")) row = d;
        originates = row != nullptr && text_of(*row, "Originate") == "Enabled";
    } else {
        const std::vector<const json *> rows = process_rows(attrs, protocol, process);
        held = !rows.empty();
        for (const json *p : rows)
            for (const json *d : rows_of(*p, "Default Route Information")) row = d;
        const std::string status = row != nullptr ? text_of(*row, "Status") : std::string();
        originates = status == "Originate" || status == "Originate Always";
    }
    return row != nullptr ? text_of(*row, "Route Map / Route Policy") : std::string();
}

/* The verdict the saved node gives a route of its routing table as the condition of a default
 * route it originates (default_origin_map): the map decides (the default is originated while it
 * takes a route), every route passes where the row originates with no map, none where it
 * originates no default. A process or neighbour the node does not hold, and a map it holds none
 * of, are trouble. */
inline Verdict default_origin(const json &attrs, const std::string &protocol, const std::string &process, const std::string &peer,
                              const Route &route, Trouble &t) {
    bool originates = false, held = false;
    const std::string map = default_origin_map(attrs, protocol, process, peer, originates, held);
    if (!held) {
        t.add(peer.empty() ? "no saved process " + protocol + (process.empty() ? "" : " " + process)
                           : "no saved BGP neighbor " + peer);
        return Verdict::reject;
    }
    if (!originates) return Verdict::reject;
    if (map.empty()) return Verdict::accept;
    return Evaluator(first_routing(attrs), t).firewall_lists(attrs).decision(map, route, Ending::implicit_deny).verdict;
}

} // namespace route_verdicts
