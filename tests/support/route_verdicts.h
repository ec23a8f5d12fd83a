/* The verdict a saved route map or routing policy gives a route: the node's "Route Map
 * Configuration" row of that label, evaluated as a router would. Terms in order, the first whose
 * matches all hold decides ("Permit" accepts, "Deny" rejects, "Next Term" goes on, "Next Route
 * Map" leaves the policy undecided); a route no term decides takes the map's "Default Action",
 * else the map's ending: the implicit deny of a route map, or no verdict for a JunOS policy (the
 * route goes on to the next policy). The "Match Info" rows of one property hold when any of them
 * does (the values of one condition); different properties must all hold. Prefix lists are
 * looked up in the node's "Prefix Filter Configuration", a route filter ("10.0.0.0/8 orlonger") is
 * read from the value itself. A row the evaluator cannot read fails the test that asked, by
 * name: a verdict is never guessed. */
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <regex>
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
    std::string interface;                /* the route's outgoing interface */
    std::string as_path;                  /* "65001 65002" */
    std::vector<std::string> communities; /* "65000:1" */
    int32_t length = -1;                  /* policy routing: the packet's length */
};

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
    if (len.empty() || len.find_first_not_of("0123456789") != std::string::npos || std::stoi(len) > 32) return std::nullopt;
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

class Evaluator {
public:
    /* `routing`: the node's "IP Routing Parameters" row. */
    explicit Evaluator(const json &routing) : routing_(routing) {}

    /* The verdict of the map labelled `label` on `route`; a map the node does not hold is one
     * without terms. */
    Verdict verdict(const std::string &label, const Route &route, Ending ending) const {
        const json *map = map_named(label);
        if (map != nullptr && map->contains("Map Configuration") && (*map)["Map Configuration"].is_array())
            for (const json &term : (*map)["Map Configuration"]) {
                if (!term_holds(term, route)) continue;
                const std::string action = term.value("Action", "");
                if (action == "Permit") return Verdict::accept;
                if (action == "Deny") return Verdict::reject;
                if (action == "Next Route Map") return Verdict::none;
                if (action != "Next Term") ADD_FAILURE() << label << ": a term's action \"" << action << "\" is not read";
            }
        const std::string fallback = map != nullptr ? map->value("Default Action", "") : "";
        if (fallback == "Permit") return Verdict::accept;
        if (fallback == "Deny") return Verdict::reject;
        return ending == Ending::implicit_deny ? Verdict::reject : Verdict::none;
    }

    /* The number of terms the map holds (-1 when the node has no such map). */
    int terms(const std::string &label) const {
        const json *map = map_named(label);
        if (map == nullptr) return -1;
        return map->contains("Map Configuration") && (*map)["Map Configuration"].is_array()
                   ? static_cast<int>((*map)["Map Configuration"].size())
                   : 0; /* the symbol "None" */
    }

private:
    const json *map_named(const std::string &label) const {
        if (!routing_.contains("Route Map Configuration")) return nullptr;
        for (const json &m : routing_["Route Map Configuration"])
            if (m.value("Map Label", "") == label) return &m;
        return nullptr;
    }

    /* Rows of different properties must all hold; of one property, the rows that name values or
     * lists are alternatives (any one holds), the comparisons and Not Equals rows must all hold. */
    bool term_holds(const json &term, const Route &route) const {
        if (!term.contains("Match Info") || !term["Match Info"].is_array()) return true; /* "None": every route */
        struct Property {
            std::string name;
            bool named = false, any_named = false, all_compared = true;
        };
        std::vector<Property> properties;
        for (const json &row : term["Match Info"]) {
            const std::string property = row.value("Match Property", "");
            if (property.empty() || property == "None") continue;
            const std::string condition = row.value("Match Condition", "");
            const bool compared = condition == "Greater Than" || condition == "Less Than" || condition == "Not Equals";
            const bool holds = row_holds(row, route);
            auto it = std::find_if(properties.begin(), properties.end(), [&](const Property &p) { return p.name == property; });
            if (it == properties.end()) it = properties.insert(properties.end(), Property{property});
            if (compared) it->all_compared = it->all_compared && holds;
            else {
                it->named = true;
                it->any_named = it->any_named || holds;
            }
        }
        return std::all_of(properties.begin(), properties.end(),
                           [](const Property &p) { return (!p.named || p.any_named) && p.all_compared; });
    }

    static bool number_is(const std::string &text, int32_t n) { return n >= 0 && text == std::to_string(n); }

    bool row_holds(const json &row, const Route &route) const {
        const std::string property = row.value("Match Property", "");
        const std::string condition = row.value("Match Condition", "");
        const std::string value = row.value("Match Value", "");
        if (property == "IP Address" || property == "Next Hop") {
            const std::string subject = property == "Next Hop" ? route.next_hop + "/32" : route.prefix;
            const auto p = prefix_of(subject);
            if (!p) return false;
            if (condition == "Equals") {
                const std::vector<std::string> parts = words_of(value);
                const auto a = parts.size() == 2 ? dotted(parts[0]) : std::nullopt;
                const auto m = parts.size() == 2 ? dotted(parts[1]) : std::nullopt;
                if (a && m) return (p->value & *m) == (*a & *m) && mask_of(p->length) == *m;
            }
            if (condition == "Prefix Filter/Access List" || condition == "Prefix Filter") {
                for (const std::string &name : words_of(value, ','))
                    if (names_hold(name, *p)) return true;
                return false;
            }
        } else if (property == "Route Type") {
            if (value == "External") return route.type.rfind("External", 0) == 0;
            return value == route.type;
        } else if (property == "External" && condition == "Equals") {
            return route.type == "External Type " + value;
        } else if (property == "Level" && condition == "Equals") {
            return number_is(value, route.level);
        } else if (property == "Metric" && condition == "Equals") {
            return number_is(value, route.metric);
        } else if (property == "AS Path Length" && condition == "Equals") {
            return number_is(value, route.as_path_length);
        } else if (property == "Route Tag") {
            for (const std::string &w : words_of(value))
                if (number_is(w, route.tag)) return true;
            return false;
        } else if (property == "Redistribution Protocol") {
            for (const std::string &w : words_of(value))
                if (w == route.protocol) return true;
            return false;
        } else if (property == "Origin") {
            return value == route.origin;
        } else if (property == "Address Family") {
            return value == route.family;
        } else if (property == "RIB") {
            return value == route.rib;
        } else if (property == "Color") {
            return value == route.color;
        } else if (property == "Route Policy") {
            return verdict(value, route, Ending::fall_through) == Verdict::accept;
        } else if (property == "Interface" && (condition == "Equals" || condition == "Is One Of")) {
            for (const std::string &w : words_of(value))
                if (w == route.interface) return true;
            return false;
        } else if (property == "AS Path" && condition == "AS Path List") {
            for (const std::string &name : words_of(value))
                if (as_path_list_permits(name, route.as_path)) return true;
            return false;
        } else if (property == "Community" && condition == "Community List") {
            for (const std::string &name : words_of(value))
                if (community_list_permits(name, route.communities)) return true;
            return false;
        } else if (property == "Packet Length" && (condition == "Greater Than" || condition == "Less Than") &&
                   route.length >= 0 && !value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
            return condition == "Greater Than" ? route.length > std::stoi(value) : route.length < std::stoi(value);
        }
        ADD_FAILURE() << "a match the evaluator does not read: " << row.dump();
        return false;
    }

    /* A blank-separated cell of names: route filters written out, or prefix lists. */
    bool names_hold(const std::string &cell, const Prefix &p) const {
        const std::vector<std::string> w = words_of(cell);
        if (w.empty()) return false;
        if (const auto net = prefix_of(w[0]); net && w[0].find('/') != std::string::npos) return route_filter_holds(w, *net, p);
        for (const std::string &name : w)
            if (standard_acl(name) != nullptr ? standard_acl_permits(*standard_acl(name), p) : prefix_list_permits(name, p))
                return true;
        return false;
    }

    /* The node's standard access list `name` ("Standard ACL Configuration"), or NULL. */
    const json *standard_acl(const std::string &name) const {
        if (!routing_.contains("Standard ACL Configuration") || !routing_["Standard ACL Configuration"].is_array())
            return nullptr;
        for (const json &list : routing_["Standard ACL Configuration"])
            if (list.value("List Name", "") == name) return &list;
        return nullptr;
    }

    /* A standard access list takes a route by its network address: the first entry whose address
     * and wildcard hold it decides; none: not permitted. */
    static bool standard_acl_permits(const json &list, const Prefix &p) {
        for (const json &e : list.value("List Configuration", json::array())) {
            const auto a = dotted(e.value("Address", "")), w = dotted(e.value("Wildcard/Subnet Mask", ""));
            if (!a || !w) {
                ADD_FAILURE() << "a standard access-list entry the evaluator does not read: " << e.dump();
                return false;
            }
            if ((p.value & ~*w) == (*a & ~*w)) return e.value("Action", "") == "Permit";
        }
        return false;
    }

    /* An AS-path regular expression of the router's dialect: "_" stands for a boundary between
     * AS numbers (a blank, either end of the path, or a set's brace or parenthesis). */
    static bool as_path_holds(const std::string &expression, const std::string &path) {
        std::string ecma;
        for (char c : expression) {
            if (c == '_') ecma += "(^|$|[ ,{}()])";
            else ecma += c;
        }
        return std::regex_search(path, std::regex(ecma));
    }

    /* The node's AS-path list `name` ("AS Path Lists"): its first entry whose expression holds
     * decides; none, or no such list: not permitted. */
    bool as_path_list_permits(const std::string &name, const std::string &path) const {
        if (!routing_.contains("AS Path Lists") || !routing_["AS Path Lists"].is_array()) return false;
        for (const json &list : routing_["AS Path Lists"]) {
            if (list.value("List Name", "") != name) continue;
            for (const json &e : list.value("AS Path Configuration", json::array()))
                if (as_path_holds(e.value("Match Expression", ""), path)) return e.value("Action", "") == "Permit";
            return false;
        }
        return false;
    }

    /* The node's community list `name` ("Community Lists"): a standard entry holds when the route
     * carries every community it names, an expanded one when its expression holds for the
     * route's communities written one after the other; the first entry that holds decides. */
    bool community_list_permits(const std::string &name, const std::vector<std::string> &communities) const {
        if (!routing_.contains("Community Lists") || !routing_["Community Lists"].is_array()) return false;
        std::string written;
        for (const std::string &c : communities) written += (written.empty() ? "" : " ") + c;
        for (const json &list : routing_["Community Lists"]) {
            if (list.value("Community List Number", "") != name) continue;
            const bool expanded = list.value("Community List Type", "") == "Expanded";
            for (const json &e : list.value("Community Number Groups", json::array())) {
                const std::string values = e.value("Community Number", "");
                bool holds = true;
                if (expanded) holds = as_path_holds(values, written);
                else
                    for (const std::string &v : words_of(values, ','))
                        holds = holds && std::find(communities.begin(), communities.end(), v) != communities.end();
                if (holds) return e.value("Permit/Deny", "") == "Permit";
            }
            return false;
        }
        return false;
    }

    /* "NET exact|orlonger|longer|upto /N|prefix-length-range /A-/B" */
    static bool route_filter_holds(const std::vector<std::string> &w, const Prefix &net, const Prefix &p) {
        if (!within(p, net)) return false;
        const std::string how = w.size() > 1 ? w[1] : "exact";
        const auto length_at = [&](std::size_t i) { return i < w.size() && w[i].size() > 1 ? std::stoi(w[i].substr(1)) : -1; };
        if (how == "exact") return p.length == net.length;
        if (how == "orlonger") return true;
        if (how == "longer") return p.length > net.length;
        if (how == "upto") return p.length <= length_at(2);
        if (how == "prefix-length-range" && w.size() > 2) {
            const std::size_t dash = w[2].find('-');
            const int lo = std::stoi(w[2].substr(1, dash - 1)), hi = std::stoi(w[2].substr(dash + 2));
            return p.length >= lo && p.length <= hi;
        }
        ADD_FAILURE() << "a route filter the evaluator does not read: " << how;
        return false;
    }

    /* The first entry of the prefix list that takes the prefix decides; none: not permitted. */
    bool prefix_list_permits(const std::string &name, const Prefix &p) const {
        if (!routing_.contains("Prefix Filter Configuration")) return false;
        for (const json &list : routing_["Prefix Filter Configuration"]) {
            if (list.value("List Name", "") != name || !list.contains("List Configuration")) continue;
            for (const json &e : list["List Configuration"]) {
                const auto net = prefix_of(e.value("Network/Length", ""));
                if (!net) continue;
                const auto bound = [&](const char *column) {
                    return e.contains(column) && e[column].is_number() ? e[column].get<int>() : -1;
                };
                const int ge = bound("GE Value"), le = bound("LE Value");
                const bool length_ok = ge < 0 && le < 0
                                           ? p.length == net->length
                                           : p.length >= (ge < 0 ? net->length : ge) && p.length <= (le < 0 ? 32 : le);
                if (within(p, *net) && length_ok) return e.value("Permit/Deny", "") == "Permit";
            }
            return false;
        }
        return false;
    }

    const json &routing_;
};

} // namespace route_verdicts
