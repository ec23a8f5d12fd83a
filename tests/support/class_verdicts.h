/* A small evaluator of the traffic policies a saved project holds ("IP QoS Parameters"): which
 * class of a policy takes a packet and what the class does with it (drop, police, mark), read as
 * the device reads a policy map: the first class whose class map takes the packet decides, and a
 * packet no class takes passes untouched. A class map takes a packet when all its criteria hold
 * (Match Mode "All") or any one does ("Any"); a criterion is one "Match Info" row, or the bound
 * rows ("Greater Than", "Less Than") of one property that follow each other, which must all hold
 * (a port range, a packet size). A class's access list is judged by the packet evaluator of the
 * access lists (support/packet_verdicts.h). A cell or name the evaluator cannot read, and a packet
 * that does not give what a criterion asks about, is no guess: it is named in `Trouble`, so a test
 * fails rather than pass on a criterion nobody evaluated. */
#ifndef PELLARIN_TESTS_SUPPORT_CLASS_VERDICTS_H
#define PELLARIN_TESTS_SUPPORT_CLASS_VERDICTS_H

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "support/packet_verdicts.h"

namespace class_verdicts {

using nlohmann::json;
using packet_verdicts::cell;
using packet_verdicts::first_row;
using packet_verdicts::Trouble;

/* What a policer makes of a packet: within its committed rate, above it, or above its peak rate
 * and bursts. */
enum class Stage { conform, exceed, violate };

/* One packet. A field at -1 (or empty) is not given: a criterion about it is trouble. */
struct Packet {
    int dscp = 0; /* its precedence is the top three bits */
    int cos = -1;
    int exp = -1;
    int qos_group = -1;
    int discard_class = -1;
    int length = -1;
    int vlan = -1;
    int dlci = -1;
    int de = -1;              /* the Frame Relay DE bit: 0 or 1 */
    std::string protocol;     /* what a "match protocol" recognises ("http", "ip") */
    std::string in_interface; /* the interface it came in on */
    std::string src_mac, dst_mac;
    packet_verdicts::Packet ip; /* addresses, protocol and ports */
    Stage stage = Stage::conform;
};

/* Which class of a policy took the packet (empty: none did, the packet passes untouched) and its
 * actions in order: "drop", "police Transmit" (the policer's action for the packet's stage, with
 * its marking: "police Transmit DSCP=AF11"), "set DSCP=EF". */
struct Outcome {
    std::string cls;
    std::vector<std::string> actions;
    bool dropped() const {
        for (const std::string &a : actions)
            if (a == "drop" || a.rfind("police Drop", 0) == 0) return true;
        return false;
    }
    /* "CLASS: action, action", or "-" when no class took the packet. */
    std::string text() const {
        if (cls.empty()) return "-";
        std::string out = cls + ":";
        for (std::size_t i = 0; i < actions.size(); ++i) out += (i == 0 ? " " : ", ") + actions[i];
        return out;
    }
};

inline bool digits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

/* The comma-separated items of a value list. */
inline std::vector<std::string> items(const std::string &text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = text.find(',', at);
        out.push_back(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) return out;
        at = comma + 1;
    }
}

/* A DSCP value as the writer names it: a number, or BE, CSn, AFxy, EF, "CS6/NC1", "CS7/NC2". */
inline int dscp_value(const std::string &text, Trouble &t) {
    static const std::pair<const char *, int> kNames[] = {
        {"BE", 0},    {"CS1", 8},   {"AF11", 10}, {"AF12", 12}, {"AF13", 14}, {"CS2", 16},     {"AF21", 18},
        {"AF22", 20}, {"AF23", 22}, {"CS3", 24},  {"AF31", 26}, {"AF32", 28}, {"AF33", 30},    {"CS4", 32},
        {"AF41", 34}, {"AF42", 36}, {"AF43", 38}, {"CS5", 40},  {"EF", 46},   {"CS6/NC1", 48}, {"CS7/NC2", 56}};
    if (digits(text)) return std::atoi(text.c_str());
    for (const auto &[name, value] : kNames)
        if (text == name) return value;
    t.add("DSCP value " + text);
    return -1;
}

/* Whether the value list `text` ("Any", or items: numbers, ranges "A-B", DSCP names when `dscp`)
 * holds `v`. */
inline bool list_holds(const std::string &text, int v, bool dscp, Trouble &t) {
    if (text == "Any") return true;
    bool hit = false;
    for (const std::string &item : items(text)) {
        const std::size_t dash = item.find('-');
        if (dash != std::string::npos && digits(item.substr(0, dash)) && digits(item.substr(dash + 1))) {
            hit = hit || (v >= std::atoi(item.c_str()) && v <= std::atoi(item.c_str() + dash + 1));
            continue;
        }
        if (!dscp && !digits(item)) {
            t.add("value " + item);
            continue;
        }
        hit = hit || (dscp ? dscp_value(item, t) : std::atoi(item.c_str())) == v;
    }
    return hit;
}

/* A field of the packet a criterion asks about; trouble when the packet does not give it. */
inline int given(int v, const char *what, Trouble &t) {
    if (v < 0) t.add(std::string("the packet gives no ") + what);
    return v;
}
inline const std::string &given(const std::string &v, const char *what, Trouble &t) {
    if (v.empty()) t.add(std::string("the packet gives no ") + what);
    return v;
}

class Evaluator {
public:
    /* `qos`: the node's "IP QoS Parameters" row; `routing`: its "IP Routing Parameters" row, where
     * a class's access lists are. */
    Evaluator(const json &qos, const json &routing) : qos_(qos), routing_(routing) {}

    const json *named(const char *table, const char *column, const std::string &name) const {
        if (!qos_.is_object() || !qos_.contains(table) || !qos_[table].is_array()) return nullptr;
        for (const json &r : qos_[table])
            if (cell(r, column) == name) return &r;
        return nullptr;
    }

    /* The outcome of the policy `policy` for the packet. */
    Outcome policy(const std::string &policy, const Packet &p, Trouble &t) const {
        Outcome out;
        const json *pol = named("Traffic Policies", "Policy Name", policy);
        if (pol == nullptr) {
            t.add("no policy " + policy);
            return out;
        }
        for (const json &entry : pol->value("Configuration", json::array())) {
            const std::string name = cell(entry, "Class Name");
            const json *cls = named("Traffic Classes", "Class Name", name);
            if (cls == nullptr && name != "class-default") {
                t.add("no class " + name);
                continue;
            }
            if (cls != nullptr && !takes(*cls, p, t, 0)) continue;
            out.cls = name;
            for (const json &set : entry.value("Set Info", json::array())) action(set, p, out, t);
            return out;
        }
        return out;
    }

    /* What the policer profile `name` does with the packet: "police ACTION [MARKING]". */
    std::string policer(const std::string &name, const Packet &p, Trouble &t) const {
        const json *prof = named("Policer Profiles", "Name", name);
        const json details = prof != nullptr ? prof->value("Policer Details", json::array()) : json::array();
        if (details.size() != 1) {
            t.add("policer " + name + " with " + std::to_string(details.size()) + " rules");
            return "police ?";
        }
        const json &rule = details[0];
        if (!rule.contains("Average Rate") || !rule["Average Rate"].is_number()) {
            t.add("policer " + name + " without its rate");
            return "police ?";
        }
        /* at rate 0 every packet is above the rate */
        Stage stage = p.stage;
        if (rule["Average Rate"].get<double>() <= 0 && stage == Stage::conform) stage = Stage::exceed;
        const json actions = rule.value("Action Configuration", json::array());
        auto row_of = [&actions](const char *type) -> const json * {
            for (const json &a : actions)
                if (cell(a, "Traffic Type") == type) return &a;
            return nullptr;
        };
        const json *row = row_of(stage == Stage::conform ? "Conform" : stage == Stage::exceed ? "Exceed" : "Violate");
        /* a rule without a violate stage treats violating traffic as exceeding */
        if (row == nullptr && stage == Stage::violate) row = row_of("Exceed");
        const std::string act = row != nullptr ? cell(*row, "Action") : "";
        if (act.empty()) {
            t.add("policer " + name + " without an action for the packet's stage");
            return "police ?";
        }
        std::string out = "police " + act;
        if (const std::string prop = cell(*row, "Set Property"); !prop.empty()) {
            out += " " + prop;
            if (const std::string v = cell(*row, "Set Value"); !v.empty()) out += "=" + v;
        }
        return out;
    }

    /* The policy (or policer) an interface's "QoS Scheme" names for `type` ("Inbound Traffic
     * Policy", "Inbound Policing" ...); empty when none. */
    std::string interface_scheme(const std::string &intf, const char *type) const {
        auto in_row = [&](const json &row) -> std::string {
            for (const json &s : row.value("QoS Scheme", json::array()))
                if (cell(s, "Type") == type) return cell(s, "Name");
            return "";
        };
        for (const json &row : qos_.value("Interface Information", json::array())) {
            if (cell(row, "Name") == intf) return in_row(row);
            for (const json &sub : row.value("Subinterface Information", json::array()))
                if (cell(sub, "Name") == intf) return in_row(sub);
        }
        return "";
    }

private:
    /* Whether the class map `cls` takes the packet. */
    bool takes(const json &cls, const Packet &p, Trouble &t, int depth) const {
        const std::string mode = cell(cls, "Match Mode");
        if (mode != "All" && mode != "Any") {
            t.add("class " + cell(cls, "Class Name") + " match mode '" + mode + "'");
            return false;
        }
        const json rows = cls.value("Match Info", json::array());
        if (rows.empty()) return true; /* no criterion: every packet */
        bool all = true, any = false;
        for (std::size_t i = 0; i < rows.size();) {
            bool holds = row_holds(rows[i], p, t, depth);
            std::size_t next = i + 1;
            /* bound rows of one property that follow each other make one criterion */
            while (bound(rows[i]) && next < rows.size() && bound(rows[next]) &&
                   cell(rows[next], "Match Property") == cell(rows[i], "Match Property"))
                holds = row_holds(rows[next++], p, t, depth) && holds;
            all = all && holds;
            any = any || holds;
            i = next;
        }
        return mode == "All" ? all : any;
    }

    static bool bound(const json &row) {
        const std::string c = cell(row, "Match Condition");
        return c == "Greater Than" || c == "Less Than";
    }

    /* A number compared by a bound row, or tested for equality. */
    static bool compare(const std::string &condition, int field, const std::string &value, Trouble &t) {
        if (!digits(value)) {
            t.add("bound " + value);
            return false;
        }
        const int v = std::atoi(value.c_str());
        if (condition == "Greater Than") return field > v;
        if (condition == "Less Than") return field < v;
        return field == v;
    }

    bool row_holds(const json &row, const Packet &p, Trouble &t, int depth) const {
        const std::string property = cell(row, "Match Property"), condition = cell(row, "Match Condition");
        const std::string value = cell(row, "Match Value");
        if (condition != "Equals" && condition != "Not Equals" && !bound(row)) {
            t.add("condition '" + condition + "' of " + property);
            return false;
        }
        if (value.empty()) {
            t.add("a " + property + " row without its value");
            return false;
        }
        bool hit = false;
        if (property == "DSCP") {
            hit = list_holds(value, p.dscp, true, t);
        } else if (property == "Precedence") {
            hit = list_holds(value, p.dscp >> 3, false, t);
        } else if (property == "802.1Q/ISL CoS") {
            hit = list_holds(value, given(p.cos, "CoS", t), false, t);
        } else if (property == "MPLS EXP") {
            hit = list_holds(value, given(p.exp, "MPLS EXP", t), false, t);
        } else if (property == "QoS Group") {
            hit = compare("Equals", given(p.qos_group, "QoS group", t), value, t);
        } else if (property == "Discard Class") {
            hit = compare("Equals", given(p.discard_class, "discard class", t), value, t);
        } else if (property == "Frame Relay DLCI") {
            hit = compare("Equals", given(p.dlci, "DLCI", t), value, t);
        } else if (property == "Frame Relay DE Bit") {
            hit = (value == "Enabled" ? 1 : 0) == given(p.de, "DE bit", t);
        } else if (property == "VLAN") {
            hit = list_holds(value, given(p.vlan, "VLAN", t), false, t);
        } else if (property == "Protocol") {
            hit = value == given(p.protocol, "protocol", t);
        } else if (property == "Incoming Interface") {
            hit = value == given(p.in_interface, "incoming interface", t);
        } else if (property == "MAC Address (Source)") {
            hit = value == given(p.src_mac, "source MAC address", t);
        } else if (property == "MAC Address (Destination)") {
            hit = value == given(p.dst_mac, "destination MAC address", t);
        } else if (property == "Packet Size") {
            hit = compare(condition, given(p.length, "length", t), value, t);
        } else if (property == "RTP Range") {
            /* the UDP destination ports of the range */
            hit = p.ip.proto == 17 && compare(condition, given(p.ip.dport, "UDP port", t), value, t);
        } else if (property == "ACL") {
            hit = acl_permits(value, p, t);
        } else if (property == "Traffic Class") {
            const json *inner = named("Traffic Classes", "Class Name", value);
            if (inner == nullptr || depth > 8) t.add("no class " + value);
            else hit = takes(*inner, p, t, depth + 1);
        } else {
            t.add("match property " + property);
        }
        if (bound(row))
            return property == "Packet Size" || property == "RTP Range" ? hit : (t.add("bound of " + property), false);
        return condition == "Not Equals" ? !hit : hit;
    }

    bool acl_permits(const std::string &name, const Packet &p, Trouble &t) const {
        for (const json &list : routing_.value("Extended ACL Configuration", json::array()))
            if (cell(list, "List Name") == name)
                return packet_verdicts::router_list_verdict(list, p.ip, t) == packet_verdicts::Verdict::permit;
        t.add("no access list " + name);
        return false;
    }

    void action(const json &set, const Packet &p, Outcome &out, Trouble &t) const {
        const std::string property = cell(set, "Set Property"), value = cell(set, "Set Value");
        static const char *const kQueueing[] = {"WFQ Profile (class based)", "RED/WRED Profile", "Traffic Shaping Profile",
                                                "MDRR Profile", "DWRR Profile"};
        for (const char *q : kQueueing)
            if (property == q) return; /* queueing: it decides no packet's fate here */
        if (property == "Drop") return out.actions.push_back("drop");
        if (property == "Policer Profile") return out.actions.push_back(policer(value, p, t));
        if (property == "Traffic Policy") {
            /* a nested policy: its class that takes the packet acts on it in turn */
            const Outcome inner = depth_ < 8 ? nested(value, p, t) : (t.add("policy " + value + " nested too deep"), Outcome{});
            out.actions.push_back("policy " + value + " " + inner.text());
            return;
        }
        static const char *const kMarkings[] = {"DSCP",
                                                "Precedence",
                                                "802.1Q/ISL CoS",
                                                "QoS Group",
                                                "Discard Class",
                                                "MPLS EXP Imposition",
                                                "MPLS EXP Top Label",
                                                "ATM CLP",
                                                "Frame Relay DE Bit",
                                                "Packet Loss Priority",
                                                "Forwarding Class",
                                                "DSCP from CoS",
                                                "DSCP from QoS Group",
                                                "Precedence from CoS",
                                                "Precedence from QoS Group",
                                                "QoS Group from DSCP",
                                                "QoS Group from Precedence",
                                                "QoS Group from MPLS EXP",
                                                "MPLS EXP Imposition from DSCP",
                                                "MPLS EXP Imposition from Precedence",
                                                "MPLS EXP Top Label from QoS Group"};
        for (const char *m : kMarkings)
            if (property == m) return out.actions.push_back("set " + property + (value.empty() ? "" : "=" + value));
        t.add("action " + property);
    }

    Outcome nested(const std::string &name, const Packet &p, Trouble &t) const {
        ++depth_;
        Outcome inner = policy(name, p, t);
        --depth_;
        return inner;
    }

    const json &qos_;
    const json &routing_;
    mutable int depth_ = 0; /* the nesting of the policy being evaluated */
};

} // namespace class_verdicts

#endif
