/* Finding show-command captures in a text and reading "show standby", "show version", "show
 * module" and "show cdp neighbors detail". */
#include "common/listings/show_capture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg::show {

namespace {

using text::iequals;
using text::istarts_with;
using text::kw;
using text::trim;

std::vector<std::string_view> words_of(std::string_view s) {
    std::vector<std::string_view> words;
    text::split_words(s, words);
    return words;
}

bool hostname_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
           c == '@' || c == ':' || c == '(' || c == ')' || c == '/';
}

/* A prompt line "r1#show ip route", "r1(config)#do sh ver", "ops@mx1> show route", the CatOS
 * "cat6509> (enable) show module": the device and the command typed (maybe empty). Prompts stand
 * at the start of their line. */
bool prompt_split(std::string_view line, std::string &device, std::string_view &command, bool &junos) {
    if (line.empty() ||
        !((line[0] >= 'a' && line[0] <= 'z') || (line[0] >= 'A' && line[0] <= 'Z') || (line[0] >= '0' && line[0] <= '9')))
        return false;
    std::size_t i = 0;
    while (i < line.size() && i < 96 && hostname_char(line[i])) ++i;
    if (i >= line.size() || (line[i] != '#' && line[i] != '>')) return false;
    std::string_view name = line.substr(0, i);
    command = trim(line.substr(i + 1));
    if (line[i] == '>' && istarts_with(command, "(enable)")) command = trim(command.substr(8));
    if (!command.empty() && !((command[0] >= 'a' && command[0] <= 'z') || (command[0] >= 'A' && command[0] <= 'Z'))) return false;
    /* JunOS prompts name the user too: "ops@mx1>". */
    junos = name.find('@') != std::string_view::npos;
    if (junos) name.remove_prefix(name.find('@') + 1);
    /* IOS-XR prompts name the route processor first: "RP/0/RP0/CPU0:xr1#". */
    if (const std::size_t colon = name.rfind(':');
        !junos && colon != std::string_view::npos && name.substr(0, colon).find('/') != std::string_view::npos)
        name.remove_prefix(colon + 1);
    if (std::size_t paren = name.find('('); paren != std::string_view::npos) name = name.substr(0, paren);
    if (name.empty()) return false;
    device.assign(name);
    return true;
}

/* The protocol words of "show ip route PROTOCOL" and their keyword in the route table. */
struct ProtocolWord {
    const char *word;
    std::size_t min;
    const char *keyword;
};
constexpr ProtocolWord kRouteProtocols[] = {
    {"ospf", 1, "OSPF"},           {"eigrp", 1, "EIGRP"}, {"bgp", 1, "BGP"}, {"rip", 1, "RIP"},   {"static", 2, "STATIC"},
    {"connected", 1, "CONNECTED"}, {"isis", 1, "IS-IS"},  {"odr", 2, "ODR"}, {"igrp", 2, "IGRP"}, {"mobile", 1, "MOBILE"},
};

/* Classifies a typed command: false for a command that shows nothing (session commands such as
 * "terminal length 0" or "enable"); a show command whose output is not read is `unread`. */
bool command_classify(std::string_view typed, Family family, Capture &c) {
    std::vector<std::string_view> w = words_of(typed);
    /* "do show ..." from configuration mode. */
    if (!w.empty() && iequals(w[0], "do")) w.erase(w.begin());
    if (w.size() < 2 || !kw(w[0], "show", 2)) return false;
    c.command = Command::unread;
    /* JunOS pipes that keep the whole output. */
    while (w.size() >= 2 && w[w.size() - 2] == "|" && kw(w.back(), "no-more", 2)) w.resize(w.size() - 2);
    if (family == Family::junos) {
        if (kw(w[1], "arp", 2)) {
            /* "show arp [no-resolve] [vpn V]"; another form ("expiration-time", "hostname H",
             * "interface IF") lists other columns or a part of the table */
            c.command = Command::junos_arp;
            for (std::size_t k = 2; k < w.size(); ++k) {
                if (kw(w[k], "no-resolve", 2)) continue;
                if (kw(w[k], "vpn", 2) && k + 1 < w.size()) {
                    ++k;
                    continue;
                }
                c.command = Command::unread;
            }
            return true;
        }
        if (!kw(w[1], "route", 2)) return true;
        c.command = Command::junos_route;
        if (w.size() == 2) return true;
        if (w.size() == 4 && kw(w[2], "table", 2)) {
            c.vrf.assign(w[3]);
            return true;
        }
        c.command = Command::unread;
        return true;
    }
    std::size_t k = 2;
    /* IOS-XR "show route [vrf NAME] [ipv4 [unicast]] [PROTOCOL [ID]]" lists what "show ip route"
     * does. */
    const bool xr_route = kw(w[1], "route", 5);
    if (xr_route || (kw(w[1], "ip", 2) && w.size() >= 3 && kw(w[2], "route", 2))) {
        c.command = Command::ip_route;
        k = xr_route ? 2 : 3;
        if (k + 1 < w.size() && kw(w[k], "vrf", 1)) {
            c.vrf.assign(w[k + 1]);
            k += 2;
        }
        if (xr_route && k < w.size() && iequals(w[k], "ipv4")) {
            ++k;
            if (k < w.size() && kw(w[k], "unicast", 3)) ++k;
        }
        if (k < w.size()) {
            for (const ProtocolWord &p : kRouteProtocols)
                if (kw(w[k], p.word, p.min)) {
                    c.protocol = p.keyword;
                    ++k;
                    break;
                }
            if (!c.protocol.empty() && k < w.size()) {
                if (w[k].find_first_not_of("0123456789") == std::string_view::npos &&
                    text::parse_int32(w[k], 1, 2147483646, c.protocol_id))
                    ++k;
            }
        }
        if (k != w.size()) c.command = Command::unread; /* one route, a summary, a filter */
        return true;
    }
    if ((kw(w[1], "ip", 2) && w.size() >= 3 && kw(w[2], "arp", 2)) || kw(w[1], "arp", 2)) {
        c.command = Command::arp;
        k = kw(w[1], "arp", 2) ? 2 : 3;
        if (k + 1 < w.size() && kw(w[k], "vrf", 1)) k += 2;
        if (k != w.size()) c.command = Command::unread;
        return true;
    }
    if (kw(w[1], "standby", 4)) {
        c.command = Command::standby;
        for (std::size_t i = 2; i < w.size(); ++i)
            if (kw(w[i], "brief", 1) || w[i] == "|") c.command = Command::unread;
        return true;
    }
    if (kw(w[1], "module", 3)) {
        c.command = w.size() == 2 ? Command::module : Command::unread;
        return true;
    }
    if (kw(w[1], "version", 3)) {
        c.command = w.size() == 2 ? Command::version : Command::unread;
        return true;
    }
    if (kw(w[1], "cdp", 3) && w.size() >= 3 && kw(w[2], "neighbors", 2)) {
        c.command = w.size() >= 4 && kw(w[3], "detail", 3) ? Command::cdp : Command::unread;
        return true;
    }
    return true; /* another show command: its output is not read */
}

/* The command a text without prompt holds, told by its content. */
bool content_classify(std::string_view text, Family family, Command &command) {
    const std::string_view head = text.substr(0, 64 * 1024);
    auto has = [&](std::string_view s) { return head.find(s) != std::string_view::npos; };
    if (family == Family::junos) {
        if (has(" destinations, ") && has(" routes (") && has("inet.")) {
            command = Command::junos_route;
            return true;
        }
        if (has("MAC Address") && has(" Address ") && has("Interface") && has("Flags")) {
            command = Command::junos_arp;
            return true;
        }
        return false;
    }
    if ((has("Device ID:") && has("Port ID (outgoing port):")) || (has("Device-ID:") && has("Port-ID (Port on Neighbors")))
        command = Command::cdp;
    else if (has("Mod ") && has("Model") && has("Serial") && (has("Card Type") || has("Module-Type"))) command = Command::module;
    else if (has("Processor board ID") || (has(" uptime is ") && has("Cisco IOS")) || has("NmpSW")) command = Command::version;
    else if (has(" - Group ") && (has("State is ") || has("Local state is "))) command = Command::standby;
    else if ((has("Protocol  Address") && has("Hardware Addr")) || has("IP ARP Table for context") ||
             (has("Address") && has("Hardware Addr") && has("State") && has("Interface")))
        command = Command::arp; /* IOS, NX-OS, IOS-XR */
    else if (has("Gateway of last resort") || (has("Codes: ") && has("is directly connected")) || has("IP Route Table for VRF"))
        command = Command::ip_route;
    else return false;
    return true;
}

bool pager_prompt(std::string_view line) { return line.find("--More--") != std::string_view::npos; }

/* "show cdp neighbors detail": the text after `label` on a line that holds it, up to a ',' for
 * fields sharing a line. */
bool cdp_field(std::string_view line, std::string_view label, std::string_view &out, bool stop_at_comma) {
    const std::size_t at = line.find(label);
    if (at == std::string_view::npos) return false;
    std::string_view rest = line.substr(at + label.size());
    if (stop_at_comma) rest = rest.substr(0, rest.find(','));
    out = trim(rest);
    return true;
}

} // namespace

const char *command_name(Command command) {
    switch (command) {
    case Command::ip_route:
        return "show ip route";
    case Command::junos_route:
        return "show route";
    case Command::arp:
        return "show ip arp";
    case Command::junos_arp:
        return "show arp";
    case Command::standby:
        return "show standby";
    case Command::version:
        return "show version";
    case Command::module:
        return "show module";
    case Command::cdp:
        return "show cdp neighbors detail";
    case Command::unread:
        return "show";
    }
    return "show";
}

std::string device_from_file_name(const char *file_name) {
    std::string_view base = file_name != nullptr ? std::string_view(file_name) : std::string_view();
    if (std::size_t slash = base.find_last_of("/\\"); slash != std::string_view::npos) base.remove_prefix(slash + 1);
    if (std::size_t dot = base.find('.'); dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
    return std::string(base);
}

std::vector<std::string> device_names_from_file_base(std::string_view base) {
    std::vector<std::string> names;
    if (base.find('.') == std::string_view::npos || base.find('.') == 0) {
        if (!base.empty()) names.emplace_back(base);
        return names;
    }
    for (std::size_t dot = base.rfind('.'); dot != std::string_view::npos && dot > 0; dot = base.rfind('.', dot - 1)) {
        names.emplace_back(base.substr(0, dot));
        if (dot == 0) break;
    }
    return names;
}

namespace {

std::vector<Capture> captures_of(std::string_view text, const char *file_name, Family family, bool config) {
    std::vector<Capture> found;
    /* Cheap test first: a configuration without a show command after a prompt is the rule. */
    const bool may_hold_prompts = text.find("#sh") != std::string_view::npos || text.find("# sh") != std::string_view::npos ||
                                  text.find(">sh") != std::string_view::npos || text.find("> sh") != std::string_view::npos ||
                                  text.find("#do sh") != std::string_view::npos ||
                                  text.find("(enable) sh") != std::string_view::npos;
    std::string first_prompt;  /* the device of the first prompt, for a listing told by its content */
    bool other_prompt = false; /* a prompt of the other family: the session is that family's */
    if (may_hold_prompts) {
        text::LineReader reader(text);
        text::Line line;
        Capture *open = nullptr; /* the capture whose output is being collected */
        /* Line accounting: a capture's command and output lines are its reader's (what the reader
         * does not take of an output is the listing's own text); a prompt with a command that
         * shows nothing, and what such a command prints, carry nothing. Lines before the first
         * prompt are the configuration's (or, in a session without configuration, the session's
         * own text). */
        bool prompted = false;
        while (reader.next(line)) {
            std::string device;
            std::string_view typed;
            bool junos = false;
            if (prompt_split(line.text, device, typed, junos)) {
                open = nullptr;
                if (first_prompt.empty() && junos == (family == Family::junos)) first_prompt = device;
                if (junos != (family == Family::junos)) other_prompt = true;
                Capture c;
                if (typed.empty() || junos != (family == Family::junos) || !command_classify(typed, family, c)) {
                    if (junos == (family == Family::junos)) {
                        prompted = true;
                        ledger::nothing(line.number, CarriesNothing::session_command);
                    }
                    continue;
                }
                prompted = true;
                ledger::read(line.number);
                c.device = std::move(device);
                c.typed.assign(typed);
                c.line = line.number;
                c.output_line = line.number + 1;
                found.push_back(std::move(c));
                open = &found.back();
                continue;
            }
            if (open == nullptr) {
                if (prompted && !config) ledger::nothing(line.number, CarriesNothing::session_command);
                continue;
            }
            ledger::read(line.number);
            if (pager_prompt(line.text)) open->more_prompt = true;
            open->output.append(line.text).push_back('\n');
        }
        /* A session of the other family's prompts alone is that family's listings ("nx1# show ip
         * arp" lists columns JunOS's "show arp" has too). */
        if (!found.empty() || config || (other_prompt && first_prompt.empty())) return found;
    }
    if (config) return found;
    Capture c;
    if (!content_classify(text, family, c.command)) return found;
    c.device = first_prompt.empty() ? device_from_file_name(file_name) : first_prompt;
    if (first_prompt.empty() && file_name != nullptr) {
        std::string_view base(file_name);
        if (std::size_t slash = base.find_last_of("/\\"); slash != std::string_view::npos) base.remove_prefix(slash + 1);
        c.file_base.assign(base);
    }
    c.line = 1;
    c.output_line = 1;
    /* The whole text is the listing: its reader's lines and the listing's own text. */
    for (int32_t l = 1, n = static_cast<int32_t>(std::count(text.begin(), text.end(), '\n')) + 1; l <= n; ++l) ledger::read(l);
    c.output.assign(text);
    if (!c.output.empty() && c.output.back() != '\n') c.output.push_back('\n');
    c.more_prompt = c.output.find("--More--") != std::string::npos;
    found.push_back(std::move(c));
    return found;
}

} // namespace

std::vector<Capture> captures_find(std::string_view text, const char *file_name, Family family, bool config) {
    std::vector<Capture> found = captures_of(text, file_name, family, config);
    for (Capture &c : found) {
        c.blank = c.output.find_first_not_of(" \t\r\n") == std::string::npos;
        switch (c.command) {
        case Command::standby:
            c.read = standby_read(c);
            break;
        case Command::version:
            c.read = version_read(c);
            break;
        case Command::module:
            c.read = module_read(c);
            break;
        case Command::cdp:
            c.read = cdp_read(c);
            break;
        case Command::ip_route:
        case Command::junos_route:
        case Command::arp:
        case Command::junos_arp:
        case Command::unread:
            break;
        }
    }
    return found;
}

/* ---- show standby ---- */

namespace {

bool ipv4(std::string_view s, uint32_t &out) {
    while (!s.empty() && (s.back() == ',' || s.back() == ')')) s.remove_suffix(1);
    return parse_ipv4(s, out);
}

/* "3 sec" or "250 msec" from the word at `k` and the next. */
bool seconds(const std::vector<std::string_view> &w, std::size_t k, double &out) {
    if (k + 1 >= w.size()) return false;
    char *end = nullptr;
    const std::string number(w[k]);
    const double v = std::strtod(number.c_str(), &end);
    if (end == number.c_str() || *end != '\0' || !std::isfinite(v) || v < 0.0) return false;
    std::string_view unit = w[k + 1];
    while (!unit.empty() && unit.back() == ',') unit.remove_suffix(1);
    if (unit == "msec" || unit == "msecs") out = v / 1000.0;
    else if (unit == "sec" || unit == "secs") out = v;
    else return false;
    return true;
}

bool int_of(std::string_view s, int32_t &out) {
    while (!s.empty() && (s.back() == ',' || s.back() == ')')) s.remove_suffix(1);
    while (!s.empty() && s.front() == '(') s.remove_prefix(1);
    int64_t v = 0;
    if (!text::parse_int(s, 0, 2147483647, v)) return false;
    out = static_cast<int32_t>(v);
    return true;
}

/* "Active router is local", "... is 10.0.0.2, priority 100 (expires in 9.7 sec)", "... is unknown". */
bool router_read(const std::vector<std::string_view> &w, std::size_t k, StandbyRouter &r) {
    if (k >= w.size()) return false;
    if (iequals(w[k], "local")) {
        r.local = true;
        return true;
    }
    if (iequals(w[k], "unknown")) return true;
    uint32_t a = 0;
    if (!ipv4(w[k], a)) return false;
    std::string_view address = w[k];
    while (!address.empty() && address.back() == ',') address.remove_suffix(1);
    r.address.assign(address);
    for (std::size_t i = k + 1; i + 1 < w.size(); ++i)
        if (iequals(w[i], "priority")) int_of(w[i + 1], r.priority);
    return true;
}

/* A line of a group's block of "show standby": the value it gives the group, or why it cannot be
 * read. `last_router` is the router a "MAC address is" line belongs to; `has_state` is set when
 * the line gives the group's state. */
const char *standby_group_line(std::string_view body, const std::vector<std::string_view> &w, StandbyGroup *group,
                               StandbyRouter *&last_router, bool &has_state) {
    const char *reason = nullptr;
    if (istarts_with(body, "State is ") && w.size() >= 3) {
        group->state.assign(w[2]);
        has_state = true;
    } else if (istarts_with(body, "Local state is ") && w.size() >= 4) {
        group->state.assign(w[3]);
        has_state = true;
        for (std::size_t i = 4; i + 1 < w.size(); ++i)
            if (iequals(w[i], "priority")) int_of(w[i + 1], group->current_priority);
        if (body.find("may preempt") != std::string_view::npos) group->preempt = 1;
    } else if (istarts_with(body, "Virtual IP address is ")) {
        uint32_t a = 0;
        if (w.size() >= 5 && ipv4(w[4], a)) group->virtual_addresses.push_back(a);
        else return "the virtual address cannot be read";
    } else if (istarts_with(body, "Secondary virtual IP address ")) {
        uint32_t a = 0;
        if (w.size() >= 5 && ipv4(w[4], a)) group->secondary_addresses.push_back(a);
        else return "the secondary virtual address cannot be read";
    } else if (istarts_with(body, "Active virtual MAC address is ") && w.size() >= 6) {
        group->active_mac.assign(w[5]);
    } else if (istarts_with(body, "Virtual mac address is ") && w.size() >= 5) {
        group->active_mac.assign(w[4]);
    } else if (istarts_with(body, "Local virtual MAC address is ") && w.size() >= 6) {
        group->local_mac.assign(w[5]);
    } else if (istarts_with(body, "Hello time ") || istarts_with(body, "Hellotime ")) {
        /* "Hello time 3 sec, hold time 10 sec" / "Hellotime 3 sec, holdtime 10 sec" */
        double hello = -1.0, hold = -1.0;
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (iequals(w[i], "Hellotime") || (iequals(w[i], "time") && i > 0 && iequals(w[i - 1], "Hello")))
                seconds(w, i + 1, hello);
            if (iequals(w[i], "holdtime") || (iequals(w[i], "time") && i > 0 && iequals(w[i - 1], "hold")))
                seconds(w, i + 1, hold);
        }
        if (hello < 0.0 || hold < 0.0) return "the timers cannot be read";
        group->hello = hello;
        group->hold = hold;
    } else if (istarts_with(body, "Preemption ")) {
        group->preempt = istarts_with(body, "Preemption enabled") ? 1 : 0;
        for (std::size_t i = 2; i < w.size(); ++i) {
            if (iequals(w[i], "min")) seconds(w, i + 1, group->preempt_delay);
            if (iequals(w[i], "sync")) seconds(w, i + 1, group->preempt_sync);
        }
    } else if (istarts_with(body, "Active router is ")) {
        last_router = &group->active;
        if (!router_read(w, 3, group->active)) return "the active router cannot be read";
    } else if (istarts_with(body, "Standby router is ")) {
        last_router = &group->standby;
        if (!router_read(w, 3, group->standby)) return "the standby router cannot be read";
    } else if (istarts_with(body, "MAC address is ") && w.size() >= 4 && last_router != nullptr) {
        last_router->mac.assign(w[3]);
    } else if (istarts_with(body, "Priority ") && w.size() >= 2) {
        if (!int_of(w[1], group->current_priority)) reason = "the priority cannot be read";
        for (std::size_t i = 2; i + 1 < w.size(); ++i)
            if (iequals(w[i], "(configured") || iequals(w[i], "(default")) int_of(w[i + 1], group->configured_priority);
    } else if (istarts_with(body, "Track interface ") && w.size() >= 3) {
        StandbyTrack t;
        t.interface.assign(w[2]);
        for (std::size_t i = 3; i + 1 < w.size(); ++i) {
            if (iequals(w[i], "state")) t.state = iequals(w[i + 1], "Up") ? 1 : iequals(w[i + 1], "Down") ? 0 : -1;
            if (iequals(w[i], "decrement")) int_of(w[i + 1], t.decrement);
        }
        group->tracks.push_back(std::move(t));
    } else if (istarts_with(body, "Track object ")) {
        return "tracked objects are not read";
    } else if ((istarts_with(body, "Group name is ") && w.size() >= 4) ||
               (istarts_with(body, "IP redundancy name is ") && w.size() >= 5)) {
        std::string_view name = w[istarts_with(body, "Group") ? 3 : 4];
        name = text::unquote(name);
        group->name.assign(name);
    }
    return reason;
}

} // namespace

StandbyListing standby_read(const Capture &capture) {
    StandbyListing out;
    text::LineReader reader(capture.output);
    text::Line line;
    StandbyGroup *group = nullptr;
    StandbyRouter *last_router = nullptr; /* the router line a "MAC address is" line belongs to */
    bool group_has_state = false;
    auto issue = [&](const text::Line &l, const char *reason) {
        out.issues.push_back({capture.output_line + l.number - 1, std::string(l.body), reason});
    };
    while (reader.next(line)) {
        if (line.body.empty() || pager_prompt(line.text)) continue;
        const std::vector<std::string_view> w = words_of(line.body);
        /* "GigabitEthernet0/0 - Group 1" (a header stands at the start of its line). */
        if (line.indent == 0 && w.size() >= 4 && w[1] == "-" && iequals(w[2], "Group")) {
            int32_t number = -1;
            if (!int_of(w[3], number)) {
                issue(line, "the group number cannot be read");
                group = nullptr;
                continue;
            }
            out.groups.emplace_back();
            group = &out.groups.back();
            group->interface.assign(w[0]);
            group->number = number;
            group->line = capture.output_line + line.number - 1;
            last_router = nullptr;
            group_has_state = false;
            continue;
        }
        if (group == nullptr) continue;
        if (const char *reason = standby_group_line(line.body, w, group, last_router, group_has_state)) issue(line, reason);
    }
    out.truncated = capture.more_prompt || (!out.groups.empty() && !group_has_state);
    return out;
}

/* ---- show version ---- */

namespace {

/* The number before "K" of a word such as "483328K/40960K"; -1 when there is none. */
int32_t kilobytes(std::string_view word) {
    const std::size_t k = word.find_first_of("Kk");
    if (k == 0 || k == std::string_view::npos) return -1;
    int32_t v = -1;
    return int_of(word.substr(0, k), v) ? v : -1;
}

} // namespace

namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    for (char &c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

/* The supervisor engine a model name ("WS-X6K-SUP2-2GE"), a card type ("Supervisor Engine 720")
 * or a software image name ("s72033_rp") tells; empty when it tells none. */
std::string supervisor_named(std::string_view text) {
    struct Name {
        const char *part; /* upper case */
        const char *type;
    };
    static constexpr Name kNames[] = {
        {"SUP720", "Sup 720"},
        {"SUPERVISOR ENGINE 720", "Sup 720"},
        {"S72033", "Sup 720"},
        {"SUP1A", "Sup 1A"},
        {"C6SUP1", "Sup 1A"},
        {"X6K-SUP2-", "Sup 2"},
        {"SUPERVISOR ENGINE 2 ", "Sup 2"},
        {"C6SUP2", "Sup 2"},
        {"S222_", "Sup 2"},
        {"S222-", "Sup 2"},
    };
    const std::string u = upper(text) + " ";
    for (const Name &n : kNames)
        if (u.find(n.part) != std::string::npos) return n.type;
    return {};
}

} // namespace

/* CatOS lists the memory of its modules in a table:
 *
 *          DRAM                    FLASH                   NVRAM
 *   Module Total   Used    Free    Total   Used    Free    Total Used  Free
 *   ------ ------- ------- ------- ------- ------- ------- ----- ----- -----
 *   1      131072K  70583K  60489K  16384K  14083K   2301K  512K  271K  241K
 *
 * the first module's row (the supervisor) gives the switch's sizes. */
namespace {
bool catos_memory_row(const std::vector<std::string_view> &w, VersionListing &out) {
    if (w.size() < 10 || w[0].find_first_not_of("0123456789") != std::string_view::npos) return false;
    out.dram = kilobytes(w[1]);
    out.flash = kilobytes(w[4]);
    out.nvram = kilobytes(w[7]);
    return true;
}
} // namespace

VersionListing version_read(const Capture &capture) {
    VersionListing out;
    text::LineReader reader(capture.output);
    text::Line line;
    bool software = false, memory = false;
    bool catos_memory = false; /* inside the CatOS memory table, before its first row */
    while (reader.next(line)) {
        const std::string_view body = line.body;
        if (body.empty()) continue;
        const std::vector<std::string_view> w = words_of(body);
        if (out.supervisor.empty()) out.supervisor = supervisor_named(body);
        if (catos_memory) {
            if (iequals(w[0], "Module") || body.find_first_not_of("- ") == std::string_view::npos) continue;
            catos_memory = false;
            if (catos_memory_row(w, out)) {
                memory = true;
                continue;
            }
        }
        if (out.uptime_host.empty() && w.size() >= 3 && w[1] == "uptime" && w[2] == "is") {
            out.uptime_host.assign(w[0]);
        } else if (out.os_version.empty() && body.find("NmpSW:") != std::string_view::npos) {
            /* CatOS: "WS-C6509 Software, Version NmpSW: 8.4(11)" */
            software = true;
            const std::vector<std::string_view> v = words_of(body.substr(body.find("NmpSW:") + 6));
            if (!v.empty()) out.os_version.assign(v.front());
        } else if (out.serial.empty() && istarts_with(body, "Hardware Version:") &&
                   body.find("Serial #:") != std::string_view::npos) {
            /* CatOS: "Hardware Version: 2.0  Model: WS-C6509  Serial #: SCA0412345A" */
            const std::vector<std::string_view> v = words_of(body.substr(body.find("Serial #:") + 9));
            if (!v.empty()) out.serial.assign(v.front());
        } else if (w.size() == 3 && w[0] == "DRAM" && w[1] == "FLASH" && w[2] == "NVRAM") {
            catos_memory = true;
        } else if (out.os_version.empty() && (body.find("IOS") != std::string_view::npos) &&
                   (body.find("Software") != std::string_view::npos) && body.find("Version ") != std::string_view::npos) {
            software = true;
            std::string_view v = body.substr(body.find("Version ") + 8);
            v = v.substr(0, v.find_first_of(", "));
            out.os_version.assign(v);
        } else if (out.serial.empty() && istarts_with(body, "Processor board ID ") && w.size() >= 4) {
            std::string_view id = w[3];
            while (!id.empty() && (id.back() == ',' || id.back() == '.')) id.remove_suffix(1);
            out.serial.assign(id);
        } else if (body.find("bytes of memory") != std::string_view::npos) {
            memory = true;
            for (std::size_t i = 0; i + 1 < w.size(); ++i) {
                if (w[i] != "with") continue;
                std::string_view sizes = w[i + 1];
                out.dram = kilobytes(sizes);
                if (std::size_t slash = sizes.find('/'); slash != std::string_view::npos)
                    out.dram_io = kilobytes(sizes.substr(slash + 1));
            }
        } else if (w.size() >= 4 && w[1] == "bytes" && w[2] == "of") {
            const int32_t size = kilobytes(w[0]);
            if (size < 0) continue;
            if (body.find("non-volatile") != std::string_view::npos || body.find("NVRAM") != std::string_view::npos) {
                if (out.nvram < 0) out.nvram = size;
            } else if (body.find("lash") != std::string_view::npos && out.flash < 0) {
                out.flash = size;
            }
        }
    }
    out.truncated = capture.more_prompt || (software && !memory);
    return out;
}

/* ---- show module ---- */

namespace {

/* One table of a "show module" listing: its columns, told by the dashes under their names. */
struct ModuleTable {
    std::vector<std::size_t> starts; /* where each column starts */
    int mod = -1, type = -1, model = -1, serial = -1;

    std::string_view cell(std::string_view text, int column) const {
        if (column < 0 || starts[column] >= text.size()) return {};
        const std::size_t end = static_cast<std::size_t>(column) + 1 < starts.size() ? starts[column + 1] : text.size();
        return trim(text.substr(starts[column], end - starts[column]));
    }
};

/* The columns of the dash line under a header, named by the header. */
bool module_table_start(std::string_view header, std::string_view dashes, ModuleTable &t) {
    if (dashes.find_first_not_of("- ") != std::string_view::npos || dashes.find('-') == std::string_view::npos) return false;
    t = ModuleTable{};
    for (std::size_t i = 0; i < dashes.size(); ++i)
        if (dashes[i] == '-' && (i == 0 || dashes[i - 1] == ' ')) t.starts.push_back(i);
    for (std::size_t c = 0; c < t.starts.size(); ++c) {
        const std::string name = upper(t.cell(header, static_cast<int>(c)));
        const int col = static_cast<int>(c);
        if (name == "MOD") t.mod = col;
        else if (name == "CARD TYPE" || name == "MODULE-TYPE" || name == "MODULE TYPE" || name == "SUB-MODULE") t.type = col;
        else if (name == "MODEL") t.model = col;
        else if (name.rfind("SERIAL", 0) == 0) t.serial = col;
    }
    return t.mod >= 0;
}

struct ModuleRow {
    std::string mod, type, model, serial;
};

bool routing_module(const ModuleRow &r) {
    const std::string type = upper(r.type), model = upper(r.model);
    return type.find("MSFC") != std::string::npos || type.find("MULTILAYER SWITCH FEATURE") != std::string::npos ||
           model.find("MSFC") != std::string::npos;
}

} // namespace

ModuleListing module_read(const Capture &capture) {
    ModuleListing out;
    text::LineReader reader(capture.output);
    text::Line line;
    std::vector<ModuleRow> rows;
    std::vector<std::pair<std::string, std::string>> serial_of_mod; /* tables of serial numbers alone */
    std::string_view previous;
    ModuleTable table;
    bool in_table = false, any_line = false;
    while (reader.next(line)) {
        const std::string_view text = line.text;
        if (line.body.empty()) {
            in_table = false;
            previous = {};
            continue;
        }
        any_line = true;
        if (!previous.empty() && module_table_start(previous, text, table)) {
            in_table = true;
            previous = {};
            continue;
        }
        previous = text;
        if (!in_table) continue;
        ModuleRow r;
        r.mod.assign(table.cell(text, table.mod));
        if (r.mod.empty() || r.mod.find_first_not_of("0123456789") != std::string::npos) {
            in_table = false; /* the next header, or text after the table */
            continue;
        }
        r.type.assign(table.cell(text, table.type));
        r.model.assign(table.cell(text, table.model));
        const std::vector<std::string_view> serial = words_of(table.cell(text, table.serial));
        if (!serial.empty()) r.serial.assign(serial.front());
        if (table.type < 0 && table.model < 0) {
            if (!r.serial.empty()) serial_of_mod.emplace_back(r.mod, r.serial);
            continue;
        }
        rows.push_back(std::move(r));
    }
    for (ModuleRow &r : rows) {
        if (!r.serial.empty()) continue;
        for (const auto &[mod, serial] : serial_of_mod)
            if (mod == r.mod) r.serial = serial;
    }
    for (const ModuleRow &r : rows) {
        if (routing_module(r)) {
            if (!r.serial.empty()) out.routing_module_serials.push_back(r.serial);
            continue;
        }
        if (!out.supervisor.empty()) continue;
        const std::string type = upper(r.type), model = upper(r.model);
        if (type.find("SUPERVISOR") == std::string::npos && model.find("SUP") == std::string::npos) continue;
        out.supervisor = supervisor_named(r.model);
        if (out.supervisor.empty()) out.supervisor = supervisor_named(r.type);
        if (out.supervisor.empty()) {
            std::string_view t = r.type;
            if (const std::size_t paren = t.find(" ("); paren != std::string_view::npos) t = t.substr(0, paren);
            out.supervisor.assign(t);
        }
    }
    out.empty = !any_line;
    out.truncated = capture.more_prompt;
    return out;
}

/* ---- show cdp neighbors detail ---- */

/* IOS lists an entry as above; CatOS names the local port first:
 *
 *   Port (Our Port): 3/1
 *   Device-ID: edge1
 *   Platform: cisco 2811
 *   Port-ID (Port on Neighbors's Device): GigabitEthernet0/0
 */
CdpListing cdp_read(const Capture &capture) {
    CdpListing out;
    text::LineReader reader(capture.output);
    text::Line line;
    CdpNeighbor *open = nullptr;
    std::string our_port; /* CatOS: the local port of the entry that follows */
    while (reader.next(line)) {
        std::string_view v;
        if (cdp_field(line.text, "Port (Our Port):", v, false)) {
            our_port.assign(v);
            open = nullptr;
        } else if (cdp_field(line.text, "Device ID:", v, false) || cdp_field(line.text, "Device-ID:", v, false)) {
            open = &out.neighbors.emplace_back();
            open->interface = std::move(our_port);
            our_port.clear();
            open->device.assign(v);
            /* "sw1(FOC1234X)" chassis: the name before the serial ("SEP001122334455" phones have none). */
            if (const std::size_t paren = v.find('('); paren != std::string_view::npos && paren > 0) {
                std::string_view serial = v.substr(paren + 1);
                if (!serial.empty() && serial.back() == ')') serial.remove_suffix(1);
                open->serial.assign(serial);
                open->device.resize(paren);
            }
        } else if (open == nullptr) {
            continue;
        } else if (cdp_field(line.text, "Platform:", v, true)) {
            open->platform.assign(v);
        } else if (cdp_field(line.text, "Interface:", v, true)) {
            open->interface.assign(v);
            if (cdp_field(line.text, "Port ID (outgoing port):", v, false)) open->port.assign(v);
        } else if (cdp_field(line.text, "Port-ID (Port on Neighbors's Device):", v, false)) {
            open->port.assign(v);
        }
    }
    return out;
}

} // namespace rtrcfg::show
