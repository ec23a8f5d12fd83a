/* The CatOS parser: the "set" and "clear" statements of a CatOS switch, one per line, as a saved
 * configuration ("show config" output or a file written by the switch) holds them between its
 * "#" comment and header lines and its "begin" / "end" marks. Read: the header's "#version" and
 * "#module N : K-port TYPE" lines (the module's ports and their speed), "set system name|
 * location|contact", "set prompt", "set vlan N [name X] [ports]", "set port name|speed|duplex|
 * enable|disable", "set trunk" and "clear trunk", "set interface sc0|sl0|me1", "set ip route",
 * "set ip permit", "set snmp community|trap", "set logging server|buffer|console",
 * "set authentication|authorization|accounting", "set localuser", "set password", "set enablepass",
 * "set tacacs|radius server|key|timeout|..." with their "clear" forms. Every port becomes a switch
 * port of the configuration (an access port of its VLAN, or a trunk with its allowed VLANs and
 * native VLAN). A recognised statement whose values cannot be read, and the statements the model
 * has no place for (NTP, time zone, port channels), are logged as issues with their line. */
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg {

namespace {

using text::iequals;
using text::kw;
using text::Words;

/* Ports per module the parser accepts; a list or header naming more is malformed. */
constexpr int32_t kMaxPortsPerModule = 384;
constexpr int32_t kMaxModule = 16;

bool all_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/* A line a saved session adds around the statements: prompts ("sw1> (enable) show config"),
 * progress dots, the notes of "show config". */
bool session_noise(std::string_view body) {
    if (body.find("> (enable)") != std::string_view::npos) return true;
    if (body.find_first_not_of('.') == std::string_view::npos) return true;
    return text::istarts_with(body, "This command shows") || text::istarts_with(body, "Use 'show config");
}

/* "10.1.1.5/255.255.255.0", "10.1.1.5/24" or "10.1.1.5 255.255.255.0" (a contiguous mask in
 * the next word); `used` the words taken (1 or 2). A lone address is read only when
 * `mask_required` is false, and gets the host mask 255.255.255.255. */
bool address_mask(Words w, std::size_t k, uint32_t &addr, uint32_t &mask, std::size_t &used, bool mask_required) {
    if (k >= w.size()) return false;
    std::string_view a = w[k];
    const std::size_t slash = a.find('/');
    if (slash != std::string_view::npos) {
        std::string_view m = a.substr(slash + 1);
        if (!parse_ipv4(a.substr(0, slash), addr)) return false;
        int64_t len = 0;
        if (text::parse_int(m, 0, 32, len)) mask = len == 0 ? 0u : ~0u << (32 - len);
        else if (!text::parse_mask(m, mask)) return false;
        used = 1;
        return true;
    }
    if (!parse_ipv4(a, addr)) return false;
    if (k + 1 < w.size() && text::parse_mask(w[k + 1], mask) && text::mask_is_contiguous(mask) &&
        (w[k + 1].starts_with("255") || w[k + 1] == "0.0.0.0")) {
        used = 2;
        return true;
    }
    if (mask_required) return false;
    mask = 0xffffffffu;
    used = 1;
    return true;
}

/* What the statements say of one port. A trunk's allowed VLANs start as all of them: "set trunk"
 * adds VLANs to the list, "clear trunk" takes them away, in the order of the statements. */
struct PortState {
    std::size_t index = 0;                             /* in DeviceConfig::interfaces */
    int32_t vlan = -1;                                 /* "set vlan N PORTS": the access (or trunk native) VLAN */
    std::string trunk_mode;                            /* "on", "off", "desirable", "auto", "nonegotiate"; empty = none */
    std::vector<std::pair<bool, std::string>> allowed; /* trunks: VLAN lists added (true) or removed */
    int32_t duplex = -1;                               /* 0 auto, 1 half, 2 full */
};

class CatosParser {
public:
    DeviceConfig run(std::string_view source) {
        cfg_.syntax = Syntax::catos;
        cfg_.vendor = Vendor::cisco;
        cfg_.kind = DeviceKind::switch_l2;
        text::LineReader reader(source);
        text::Line line;
        bool begun = false, ended = false;
        while (reader.next(line)) {
            ++cfg_.lines;
            std::string_view body = line.body;
            if (body.empty()) continue;
            if (body[0] == '!') {
                ledger::nothing(line.number, CarriesNothing::comment);
                continue;
            }
            if (body[0] == '#') {
                /* "#version" and "#module" are read; other "#" lines are comments */
                if (!header(body, line.number)) ledger::nothing(line.number, CarriesNothing::comment);
                continue;
            }
            if (iequals(body, "begin")) {
                begun = true;
                ledger::nothing(line.number, CarriesNothing::session_command);
                continue;
            }
            if (iequals(body, "end")) {
                ended = true;
                ledger::nothing(line.number, CarriesNothing::block_end);
                continue;
            }
            if (session_noise(body)) {
                ledger::nothing(line.number, CarriesNothing::session_command);
                continue;
            }
            line_ = line.number;
            text::split_words(body, words_);
            const ledger::Statement reading(line.number);
            statement(body);
            /* A statement is read where a value of it is kept (or reported where it cannot be
             * read); a "set" or "clear" statement that kept nothing is one the model has no place
             * for (port channels, spanning tree, VTP, a DHCP request ...). */
            if (ledger::unaccounted(line.number) && !words_.empty() && (iequals(words_[0], "set") || iequals(words_[0], "clear")))
                issue(std::min<std::size_t>(words_.size(), 3), text::kNotModelled);
        }
        /* A file that opened with "begin" and lost its "end" was cut short. */
        cfg_.truncated = begun && !ended;
        finish();
        return std::move(cfg_);
    }

private:
    void issue(std::size_t keywords, std::string_view reason) {
        std::string head;
        for (std::size_t k = 0; k < words_.size() && k < keywords; ++k) {
            if (k) head += ' ';
            head += words_[k];
        }
        text::add_issue(cfg_, head, reason, line_);
    }

    /* "#version 8.4(3)", "#module 2 : 48-port 10/100BaseTX Ethernet"; false for any other "#"
     * line (a comment). */
    bool header(std::string_view body, int32_t line) {
        std::vector<std::string_view> w;
        text::split_words(body, w);
        if (w.size() >= 2 && iequals(w[0], "#version")) {
            if (cfg_.os_version.empty()) cfg_.os_version.assign(w[1]);
            ledger::read(line);
            return true;
        }
        if (w.size() < 4 || !iequals(w[0], "#module") || w[2] != ":") return false;
        int64_t module = 0;
        if (!text::parse_int(w[1], 1, kMaxModule, module)) return false;
        std::string_view ports = w[3];
        const std::size_t dash = ports.find("-port");
        int64_t count = 0;
        if (dash == std::string_view::npos || !text::parse_int(ports.substr(0, dash), 1, kMaxPortsPerModule, count)) return false;
        ledger::read(line);
        const double speed = w.size() > 4 ? type_speed(w[4]) : 0.0;
        line_ = line;
        for (int32_t p = 1; p <= count; ++p) {
            PortState &s = port(std::to_string(module) + "/" + std::to_string(p));
            if (speed > 0.0) cfg_.interfaces[s.index].name_speed_bps = speed;
        }
        return true;
    }

    /* The speed a module's port type names: "10/100BaseTX" 100 Mbit/s, "1000BaseX" 1 Gbit/s... */
    static double type_speed(std::string_view type) {
        if (text::istarts_with(type, "10GBase") || text::istarts_with(type, "10GE")) return 10e9;
        if (type.find("1000") != std::string_view::npos) return 1e9;
        if (type.find("100") != std::string_view::npos) return 100e6;
        if (text::istarts_with(type, "10Base")) return 10e6;
        return 0.0;
    }

    PortState &port(const std::string &name) {
        auto it = ports_.find(name);
        if (it != ports_.end()) return it->second;
        Interface intf;
        intf.name = name;
        intf.kind = IntfKind::physical;
        intf.media = Media::ethernet;
        intf.switchport = true;
        intf.line = line_;
        PortState s;
        s.index = cfg_.interfaces.size();
        cfg_.interfaces.push_back(std::move(intf));
        return ports_.emplace(name, std::move(s)).first->second;
    }

    /* A port list "2/1-12,3/1,4/1-4/4" into port names; false when malformed. */
    bool port_list(std::string_view list, std::vector<std::string> &out) {
        while (!list.empty()) {
            const std::size_t comma = list.find(',');
            std::string_view item = list.substr(0, comma);
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
            const std::size_t slash = item.find('/');
            if (slash == std::string_view::npos) return false;
            int64_t module = 0, first = 0, last = 0;
            if (!text::parse_int(item.substr(0, slash), 1, kMaxModule, module)) return false;
            std::string_view span = item.substr(slash + 1);
            const std::size_t dash = span.find('-');
            if (!text::parse_int(span.substr(0, dash), 1, kMaxPortsPerModule, first)) return false;
            last = first;
            if (dash != std::string_view::npos) {
                std::string_view end = span.substr(dash + 1);
                /* "4/1-4/4": the module may be repeated after the dash, the same one only. */
                if (const std::size_t s2 = end.find('/'); s2 != std::string_view::npos) {
                    int64_t m2 = 0;
                    if (!text::parse_int(end.substr(0, s2), 1, kMaxModule, m2) || m2 != module) return false;
                    end = end.substr(s2 + 1);
                }
                if (!text::parse_int(end, first, kMaxPortsPerModule, last)) return false;
            }
            for (int64_t p = first; p <= last; ++p) out.push_back(std::to_string(module) + "/" + std::to_string(p));
        }
        return !out.empty();
    }

    void statement(std::string_view body) {
        if (words_.empty()) return;
        const bool set = iequals(words_[0], "set");
        const bool clear = iequals(words_[0], "clear");
        if (!set && !clear) return;
        if (words_.size() < 2) return;
        std::string_view what = words_[1];
        if (clear) {
            ++cfg_.statements;
            if (iequals(what, "trunk")) trunk(false);
            else if (iequals(what, "localuser")) clear_localuser();
            else if (iequals(what, "tacacs") || iequals(what, "radius")) clear_server();
            else --cfg_.statements;
            return;
        }
        ++cfg_.statements;
        if (iequals(what, "system")) system(body);
        else if (iequals(what, "prompt")) prompt();
        else if (iequals(what, "vlan")) vlan();
        else if (iequals(what, "port")) port_statement(body);
        else if (iequals(what, "trunk")) trunk(true);
        else if (iequals(what, "interface")) interface();
        else if (iequals(what, "ip") && kw(words_, 2, "route")) route();
        else if (iequals(what, "ip") && kw(words_, 2, "permit")) permit();
        else if (iequals(what, "snmp")) snmp();
        else if (iequals(what, "logging")) logging();
        else if (iequals(what, "authentication")) authentication();
        else if (iequals(what, "authorization")) authorization();
        else if (iequals(what, "accounting")) accounting();
        else if (iequals(what, "localuser")) localuser();
        else if (iequals(what, "password") || iequals(what, "enablepass")) password(body);
        else if (iequals(what, "tacacs") || iequals(what, "radius")) server_setting(body);
        else if (iequals(what, "ntp") || iequals(what, "timezone") || iequals(what, "summertime"))
            issue(2, "NTP and clock settings not read");
        else --cfg_.statements;
    }

    /* "set system name NAME", "set system location TEXT", "set system contact TEXT". */
    void system(std::string_view body) {
        const std::string rest(text::unquote(text::rest_from(body, words_, 3)));
        if (kw(words_, 2, "name")) {
            if (rest.empty()) return void(issue(3, "missing name"));
            store(cfg_.hostname, rest);
        } else if (kw(words_, 2, "location")) {
            store(cfg_.catos.location, rest);
        } else if (kw(words_, 2, "contact")) {
            store(cfg_.catos.contact, rest);
        } else {
            --cfg_.statements;
        }
    }

    /* "set prompt sw1>": the host name when "set system name" gives none. */
    void prompt() {
        if (words_.size() < 3) return;
        std::string_view p = text::unquote(words_[2]);
        while (!p.empty() && (p.back() == '>' || p.back() == '#')) p.remove_suffix(1);
        if (!p.empty()) store(prompt_, std::string(p));
    }

    /* "set vlan N[,M-K] [name X] [type T] [mtu N] [state S] [said N]" declares VLANs; "set vlan N
     * PORTS [PORTS...]" puts ports into VLAN N. */
    void vlan() {
        std::vector<std::pair<int32_t, int32_t>> spans;
        if (words_.size() < 3 || !text::parse_vlan_list(words_[2], spans)) return void(issue(2, "bad VLAN number"));
        std::size_t k = 3;
        if (k < words_.size() && words_[k].find('/') != std::string_view::npos) {
            if (spans.size() != 1 || spans[0].first != spans[0].second)
                return void(issue(2, "ports given to more than one VLAN"));
            const int32_t id = spans[0].first;
            vlan_declare(id, std::string_view());
            for (; k < words_.size(); ++k) {
                std::vector<std::string> names;
                if (!port_list(words_[k], names)) return void(issue(2, "bad port list"));
                for (const std::string &n : names) port(n).vlan = id;
            }
            ledger::stored();
            return;
        }
        /* "name X" is kept; the VLAN row has no place for the type, MTU, SAID, state and the
         * other settings: the VLAN is kept and those settings reported by their keywords */
        std::string_view name;
        std::string unread;
        for (; k < words_.size(); k += 2) {
            if (k + 1 >= words_.size()) return void(issue(2, "missing VLAN setting value"));
            if (iequals(words_[k], "name")) name = text::unquote(words_[k + 1]);
            else unread.append(" ").append(words_[k]);
        }
        if (!unread.empty()) text::add_issue(cfg_, "set vlan" + unread, text::kNotModelled, line_);
        for (const auto &[lo, hi] : spans)
            for (int32_t v = lo; v <= hi; ++v) vlan_declare(v, spans.size() == 1 && lo == hi ? name : std::string_view());
        ledger::stored();
    }

    void vlan_declare(int32_t id, std::string_view name) {
        auto it = vlans_.find(id);
        if (it == vlans_.end()) {
            it = vlans_.emplace(id, cfg_.vlans.size()).first;
            Vlan v;
            v.id = id;
            cfg_.vlans.push_back(std::move(v));
        }
        if (!name.empty()) cfg_.vlans[it->second].name.assign(name);
    }

    /* "set port name|speed|duplex|enable|disable|channel ... PORTS [VALUE]". */
    void port_statement(std::string_view body) {
        if (words_.size() < 4) return void(issue(3, "missing port"));
        std::string_view sub = words_[2];
        std::vector<std::string> names;
        if (!port_list(words_[3], names)) return void(issue(3, "bad port list"));
        auto each = [&](auto fn) {
            for (const std::string &n : names) {
                PortState &s = port(n);
                fn(s, cfg_.interfaces[s.index]);
            }
        };
        if (iequals(sub, "name")) {
            const std::string text(text::unquote(text::rest_from(body, words_, 4)));
            each([&](PortState &, Interface &intf) { intf.description = text; });
            ledger::stored();
        } else if (iequals(sub, "enable") || iequals(sub, "disable")) {
            const bool off = iequals(sub, "disable");
            each([&](PortState &, Interface &intf) { intf.shutdown = off; });
            ledger::stored();
        } else if (iequals(sub, "speed")) {
            if (words_.size() < 5) return void(issue(3, "missing speed"));
            double bps = 0.0;
            if (iequals(words_[4], "auto")) {
                each([&](PortState &, Interface &intf) { intf.speed_bps = 0.0; });
                return ledger::stored();
            }
            int64_t mbps = 0;
            if (!text::parse_int(words_[4], 4, 100000, mbps)) return void(issue(3, "bad speed"));
            bps = static_cast<double>(mbps) * 1e6;
            each([&](PortState &, Interface &intf) { intf.speed_bps = bps; });
            ledger::stored();
        } else if (iequals(sub, "duplex")) {
            int32_t mode = -1;
            if (kw(words_, 4, "full")) mode = 2;
            else if (kw(words_, 4, "half")) mode = 1;
            else if (kw(words_, 4, "auto")) mode = 0;
            if (mode < 0) return void(issue(3, "bad duplex mode"));
            each([&](PortState &s, Interface &) { s.duplex = mode; });
            ledger::stored();
        } else if (iequals(sub, "channel")) {
            issue(3, "port channel not read");
        } else {
            --cfg_.statements;
        }
    }

    /* "set trunk PORTS [on|off|desirable|auto|nonegotiate] [VLANS] [isl|dot1q|negotiate]": the
     * VLAN list is added to the allowed VLANs; "clear trunk PORTS VLANS" removes VLANs from it. */
    void trunk(bool set) {
        std::vector<std::string> names;
        if (words_.size() < 3 || !port_list(words_[2], names)) return void(issue(2, "bad port list"));
        std::string mode;
        std::string vlans; /* the VLAN list, checked */
        for (std::size_t k = 3; k < words_.size(); ++k) {
            std::string_view w = words_[k];
            if (iequals(w, "on") || iequals(w, "off") || iequals(w, "desirable") || iequals(w, "auto") ||
                iequals(w, "nonegotiate")) {
                mode.assign(w);
                for (char &c : mode) c = text::ascii_lower(c);
            } else if (iequals(w, "isl") || iequals(w, "dot1q") || iequals(w, "negotiate") || iequals(w, "dot10") ||
                       iequals(w, "lane")) {
                /* the encapsulation: the port model tags with 802.1Q */
            } else {
                std::vector<std::pair<int32_t, int32_t>> spans;
                if (!text::parse_vlan_list(w, spans)) return void(issue(2, "bad VLAN list"));
                if (!vlans.empty()) vlans += ',';
                vlans.append(w);
            }
        }
        if (!set && vlans.empty()) return void(issue(2, "missing VLAN list"));
        for (const std::string &n : names) {
            PortState &s = port(n);
            if (set && !mode.empty()) s.trunk_mode = mode;
            if (!vlans.empty()) s.allowed.emplace_back(set, vlans);
        }
        if ((set && !mode.empty()) || !vlans.empty()) ledger::stored();
    }

    CatosMgmtInterface &mgmt_interface(std::string_view name) {
        for (CatosMgmtInterface &i : cfg_.catos.interfaces)
            if (iequals(i.name, name)) return i;
        CatosMgmtInterface i;
        i.name.assign(name);
        for (char &c : i.name) c = text::ascii_lower(c);
        i.line = line_;
        cfg_.catos.interfaces.push_back(std::move(i));
        return cfg_.catos.interfaces.back();
    }

    /* "set interface sc0 [VLAN] [ADDR/MASK [BROADCAST]]", "set interface sc0|sl0|me1 up|down",
     * "set interface sl0 ADDR DEST", "set interface me1 ADDR/MASK [BROADCAST]". */
    void interface() {
        if (words_.size() < 4) return void(issue(3, "missing value"));
        std::string_view name = words_[2];
        const bool sc0 = iequals(name, "sc0"), sl0 = iequals(name, "sl0"), me1 = iequals(name, "me1");
        if (!sc0 && !sl0 && !me1) return void(issue(2, "unknown management interface"));
        if (kw(words_, 3, "up") || kw(words_, 3, "down")) {
            store(mgmt_interface(name).up, kw(words_, 3, "up") ? 1 : 0);
            return;
        }
        if (kw(words_, 3, "dhcp")) return; /* an operation, not a setting: reported by the caller */
        std::size_t k = 3;
        int32_t vlan = 0;
        if (sc0 && all_digits(words_[k])) {
            int64_t v = 0;
            if (!text::parse_int(words_[k], 1, 4094, v)) return void(issue(3, "bad VLAN number"));
            vlan = static_cast<int32_t>(v);
            ++k;
        }
        uint32_t addr = 0, mask = 0, other = 0;
        std::size_t used = 0;
        if (k < words_.size()) {
            if (sl0) {
                if (!parse_ipv4(words_[k], addr) || k + 1 >= words_.size() || !parse_ipv4(words_[k + 1], other))
                    return void(issue(3, "bad SLIP addresses"));
            } else {
                if (!address_mask(words_, k, addr, mask, used, true)) return void(issue(3, "bad address or mask"));
                if (k + used < words_.size() && !parse_ipv4(words_[k + used], other))
                    return void(issue(3, "bad broadcast address"));
            }
        }
        CatosMgmtInterface &i = mgmt_interface(name);
        if (vlan > 0) store(i.vlan, vlan);
        if (addr != 0 || k < words_.size()) {
            i.address = addr;
            if (sl0) i.slip_destination = other;
            else {
                i.mask = mask;
                i.broadcast = other;
            }
            ledger::stored();
        }
    }

    /* "set ip route default|0.0.0.0|DEST[/MASK] [MASK] GATEWAY [METRIC] [primary]". */
    void route() {
        CatosRoute r;
        r.line = line_;
        std::size_t k = 3;
        if (kw(words_, k, "default")) {
            r.is_default = true;
            ++k;
        } else {
            std::size_t used = 0;
            if (!address_mask(words_, k, r.destination, r.mask, used, false)) return void(issue(3, "bad destination"));
            /* A lone destination without a mask: a network by its class; 0.0.0.0 is the default. */
            if (used == 1 && words_[k].find('/') == std::string_view::npos) r.mask = r.destination == 0 ? 0 : 0xffffffffu;
            r.is_default = r.destination == 0 && r.mask == 0;
            k += used;
        }
        if (k >= words_.size() || !parse_ipv4(words_[k], r.gateway)) return void(issue(3, "bad gateway"));
        for (++k; k < words_.size(); ++k) {
            int64_t metric = 0;
            if (iequals(words_[k], "primary")) r.primary = true;
            else if (text::parse_int(words_[k], 0, 2147483647, metric)) r.metric = static_cast<int32_t>(metric);
            else return void(issue(3, "bad metric"));
        }
        store_back(cfg_.catos.routes, r);
    }

    /* "set ip permit enable|disable [telnet|ssh|snmp]", "set ip permit ADDR [MASK] [SERVICE]". */
    void permit() {
        if (words_.size() < 4) return void(issue(3, "missing address"));
        if (kw(words_, 3, "enable") || kw(words_, 3, "disable")) {
            /* Enabled for any service, the list is in force. */
            const bool on = kw(words_, 3, "enable");
            if (on) cfg_.catos.permit_enabled = 1;
            else if (words_.size() == 4 || cfg_.catos.permit_enabled < 0) cfg_.catos.permit_enabled = 0;
            return ledger::stored(); /* a disable of one service leaves the list in force: read */
        }
        CatosPermit p;
        p.line = line_;
        std::size_t used = 0;
        if (!address_mask(words_, 3, p.address, p.mask, used, false)) return void(issue(3, "bad address or mask"));
        for (std::size_t k = 3 + used; k < words_.size(); ++k)
            if (!kw(words_, k, "telnet") && !kw(words_, k, "ssh") && !kw(words_, k, "snmp") && !kw(words_, k, "all"))
                return void(issue(3, "bad service"));
        store_back(cfg_.catos.permits, p);
    }

    /* CatOS notification keywords and their types. */
    static int32_t trap_type(std::string_view w) {
        static constexpr std::pair<std::string_view, int32_t> kTypes[] = {
            {"auth", 2},
            {"bridge", 6},
            {"chassis", 11},
            {"config", 13},
            {"entity", 32},
            {"entityfru", 33},
            {"envfan", 35},
            {"envshutdown", 36},
            {"envpower", 37},
            {"ippermit", 48},
            {"macnotification", 59},
            {"module", 61},
            {"repeater", 70},
            {"stpx", 80},
            {"syslog", 81},
            {"system", 82},
            {"vmps", 84},
            {"vtp", 86},
            {"all", 90},
        };
        for (const auto &[name, type] : kTypes)
            if (iequals(w, name)) return type;
        return 0;
    }

    /* "set snmp community read-only|read-write|read-write-all TEXT", "set snmp trap enable|disable
     * [TYPE...]", "set snmp trap HOST COMMUNITY [port N]". */
    void snmp() {
        if (kw(words_, 2, "community")) {
            if (words_.size() < 5) return void(issue(3, "missing community"));
            CatosCommunity c;
            if (kw(words_, 3, "read-only")) c.privilege = 0;
            else if (kw(words_, 3, "read-write")) c.privilege = 1;
            else if (kw(words_, 3, "read-write-all")) c.privilege = 2;
            else return void(issue(3, "bad access"));
            c.text.assign(text::unquote(words_[4]));
            store_back(cfg_.catos.communities, std::move(c));
        } else if (kw(words_, 2, "trap") && (kw(words_, 3, "enable") || kw(words_, 3, "disable"))) {
            const bool enable = kw(words_, 3, "enable");
            if (words_.size() == 4) store_back(cfg_.catos.trap_changes, CatosTrapChange{90, enable});
            for (std::size_t k = 4; k < words_.size(); ++k) {
                const int32_t type = trap_type(words_[k]);
                if (type == 0) {
                    /* named by its keyword, whichever place it has in the list */
                    std::string head = "set snmp trap ";
                    head.append(words_[3]).append(" ").append(words_[k]);
                    text::add_issue(cfg_, head, "notification type not read", line_);
                    continue;
                }
                store_back(cfg_.catos.trap_changes, CatosTrapChange{type, enable});
            }
        } else if (kw(words_, 2, "trap")) {
            uint32_t addr = 0;
            if (words_.size() < 5 || !parse_ipv4(words_[3], addr)) return void(issue(3, "bad receiver or community"));
            CatosTrapReceiver r;
            r.host.assign(words_[3]);
            r.community.assign(text::unquote(words_[4]));
            for (std::size_t k = 5; k + 1 < words_.size(); ++k) {
                int64_t port = 0;
                if (kw(words_, k, "port")) {
                    if (!text::parse_int(words_[k + 1], 1, 65535, port)) return void(issue(3, "bad port"));
                    r.port = static_cast<int32_t>(port);
                }
            }
            store_back(cfg_.catos.trap_receivers, std::move(r));
        } else {
            --cfg_.statements;
        }
    }

    /* "set logging server ADDR|enable|disable|facility F|severity N", "set logging buffer N",
     * "set logging console enable|disable". */
    void logging() {
        CatosConfig &c = cfg_.catos;
        if (kw(words_, 2, "server")) {
            if (words_.size() < 4) return void(issue(3, "missing server"));
            uint32_t addr = 0;
            if (kw(words_, 3, "enable") || kw(words_, 3, "disable")) store(c.syslog_enabled, kw(words_, 3, "enable") ? 1 : 0);
            else if (kw(words_, 3, "facility")) {
                if (words_.size() < 5) return void(issue(4, "missing facility"));
                store(c.syslog_facility, std::string(words_[4]));
            } else if (kw(words_, 3, "severity")) {
                int64_t n = 0;
                if (words_.size() < 5 || !text::parse_int(words_[4], 0, 7, n)) return void(issue(4, "bad severity level"));
                store(c.syslog_severity, static_cast<int32_t>(n));
            } else if (parse_ipv4(words_[3], addr) || words_[3].find('.') != std::string_view::npos) {
                const std::string host(words_[3]);
                if (std::find(c.syslog_servers.begin(), c.syslog_servers.end(), host) == c.syslog_servers.end())
                    c.syslog_servers.push_back(host);
                ledger::stored(); /* a server named twice is kept once */
            } else {
                return void(issue(3, "bad server"));
            }
        } else if (kw(words_, 2, "buffer")) {
            int64_t n = 0;
            if (words_.size() < 4 || !text::parse_int(words_[3], 1, 2147483647, n)) return void(issue(3, "bad buffer size"));
            store(c.buffer_size, static_cast<int32_t>(n));
        } else if (kw(words_, 2, "console")) {
            if (kw(words_, 3, "enable")) store(c.console_enabled, 1);
            else if (kw(words_, 3, "disable")) store(c.console_enabled, 0);
            else return void(issue(3, "bad value"));
        } else {
            --cfg_.statements;
        }
    }

    /* The session kind a statement names: console, telnet, http, all, both. */
    static int32_t session_of(std::string_view w) {
        if (iequals(w, "telnet")) return 1;
        if (iequals(w, "console")) return 2;
        if (iequals(w, "http")) return 3;
        if (iequals(w, "all")) return 4;
        if (iequals(w, "both")) return 5;
        return -1;
    }

    /* "set authentication login|enable tacacs|radius|local|kerberos enable|disable
     * [console|telnet|http|all] [primary]". */
    void authentication() {
        if (!kw(words_, 2, "login") && !kw(words_, 2, "enable")) {
            --cfg_.statements;
            return;
        }
        std::string_view method = words_.size() > 3 ? words_[3] : std::string_view();
        if (!iequals(method, "tacacs") && !iequals(method, "radius") && !iequals(method, "local") &&
            !iequals(method, "kerberos")) {
            /* "attempt", "lockout": the model has no place for them */
            --cfg_.statements;
            return;
        }
        if (!kw(words_, 4, "enable") && !kw(words_, 4, "disable")) return void(issue(4, "missing enable or disable"));
        CatosAaa a;
        a.functionality = 1;
        a.type.assign(words_[2]);
        a.method.assign(method);
        for (char &ch : a.method) ch = text::ascii_lower(ch);
        a.enabled = kw(words_, 4, "enable");
        a.session = 4; /* no session kind named: every session */
        a.line = line_;
        for (std::size_t k = 5; k < words_.size(); ++k) {
            const int32_t s = session_of(words_[k]);
            if (s > 0 && s != 5) a.session = s;
            else if (kw(words_, k, "primary")) a.primary = true;
            else return void(issue(4, "bad session"));
        }
        store_back(cfg_.catos.aaa, std::move(a));
    }

    /* The common head of "set authorization|accounting TYPE enable|disable [LEVEL]": the list's
     * type (with the command level of "commands") and state into `a`; `k` the next word. False
     * after reporting a fault. */
    bool aaa_head(CatosAaa &a, int32_t functionality, std::size_t &k) {
        a.functionality = functionality;
        a.type.assign(words_[2]);
        a.line = line_;
        if (!kw(words_, 3, "enable") && !kw(words_, 3, "disable")) return void(issue(3, "missing enable or disable")), false;
        a.enabled = kw(words_, 3, "enable");
        k = 4;
        if (a.enabled && a.type == "commands") {
            if (words_.size() <= k) return void(issue(3, "missing command level")), false;
            a.type += ' ';
            a.type += words_[k++];
        }
        return true;
    }

    /* "set authorization exec|enable enable OPTION FALLBACK console|telnet|both", "set authorization
     * commands enable config|enable|all OPTION FALLBACK console|telnet|both", "set authorization
     * exec|enable|commands disable [console|telnet|both]". */
    void authorization() {
        if (!kw(words_, 2, "exec") && !kw(words_, 2, "enable") && !kw(words_, 2, "commands")) {
            --cfg_.statements;
            return;
        }
        CatosAaa a;
        a.session = 5;
        std::size_t k = 0;
        if (!aaa_head(a, 3, k)) return;
        if (a.enabled) {
            if (words_.size() < k + 2) return void(issue(3, "missing option or fallback"));
            a.method.assign(words_[k++]);
            a.fallback.assign(words_[k++]);
        }
        if (k < words_.size()) {
            const int32_t s = session_of(words_[k]);
            if (s != 1 && s != 2 && s != 5) return void(issue(3, "bad session"));
            a.session = s;
        }
        store_back(cfg_.catos.aaa, std::move(a));
    }

    /* "set accounting exec|connect|system enable start-stop|stop-only tacacs+|radius", "set
     * accounting commands enable config|enable|all start-stop|stop-only tacacs+", "set accounting
     * TYPE disable", "set accounting update periodic N", "set accounting suppress null-username". */
    void accounting() {
        if (kw(words_, 2, "suppress")) {
            if (!kw(words_, 3, "null-username") || words_.size() > 4) return void(issue(3, "bad accounting suppress setting"));
            store(cfg_.catos.suppress_null_username, true);
            return;
        }
        if (kw(words_, 2, "update")) {
            int64_t n = 0;
            if (kw(words_, 3, "periodic") && words_.size() > 4 && text::parse_int(words_[4], 1, 71582, n))
                store(cfg_.catos.update_interval, static_cast<int32_t>(n));
            else issue(4, "bad interval");
            return;
        }
        if (!kw(words_, 2, "exec") && !kw(words_, 2, "connect") && !kw(words_, 2, "system") && !kw(words_, 2, "commands")) {
            --cfg_.statements;
            return;
        }
        CatosAaa a;
        std::size_t k = 0;
        if (!aaa_head(a, 2, k)) return;
        if (a.enabled) {
            if (!kw(words_, k, "start-stop") && !kw(words_, k, "stop-only")) return void(issue(3, "bad accounting notice"));
            a.notice.assign(words_[k++]);
            if (k >= words_.size()) return void(issue(3, "missing method"));
            a.method.assign(words_[k]);
        }
        store_back(cfg_.catos.aaa, std::move(a));
    }

    /* A password as a CatOS switch saves it: "$2$SALT$HASH" (or another "$N$" form), a hash the
     * model has no place for (it would read as the password typed). */
    static bool hashed(std::string_view p) {
        return p.size() > 3 && p[0] == '$' && p.find('$', 1) != std::string_view::npos &&
               all_digits(p.substr(1, p.find('$', 1) - 1));
    }

    /* "set localuser user NAME password P [privilege 0|15]", "set localuser authentication
     * enable|disable". A user named again is replaced; a hashed password is reported, the user
     * kept without it. */
    void localuser() {
        CatosConfig &c = cfg_.catos;
        if (kw(words_, 2, "authentication")) {
            if (kw(words_, 3, "enable")) store(c.local_user_auth, 1);
            else if (kw(words_, 3, "disable")) store(c.local_user_auth, 0);
            else return void(issue(3, "missing enable or disable"));
            if (words_.size() > 4) issue(4, "options not read");
            return;
        }
        if (!kw(words_, 2, "user")) return;
        if (words_.size() < 4) return void(issue(3, "missing user name"));
        CatosUser u;
        u.name.assign(words_[3]);
        bool hash = false;
        for (std::size_t k = 4; k < words_.size(); k += 2) {
            int64_t level = 0;
            if (k + 1 >= words_.size()) return void(issue(3, "missing value"));
            if (kw(words_, k, "password")) {
                hash = hashed(words_[k + 1]);
                if (!hash) u.password.assign(text::unquote(words_[k + 1]));
            } else if (kw(words_, k, "privilege")) {
                if (!text::parse_int(words_[k + 1], 0, 15, level)) return void(issue(3, "bad privilege level"));
                u.privilege = static_cast<int32_t>(level);
            } else {
                return void(issue(3, "options not read"));
            }
        }
        if (hash)
            text::add_issue(cfg_, "set localuser user " + u.name + " password",
                            "not read: a hashed password has no place in the model; the user is kept without it", line_);
        const auto at = std::find_if(c.users.begin(), c.users.end(), [&](const CatosUser &k) { return k.name == u.name; });
        if (at != c.users.end()) *at = std::move(u);
        else c.users.push_back(std::move(u));
        ledger::stored();
    }

    /* "clear localuser NAME": the user an earlier statement made, removed. */
    void clear_localuser() {
        if (words_.size() < 3) return void(issue(2, "missing user name"));
        std::vector<CatosUser> &users = cfg_.catos.users;
        const auto at = std::find_if(users.begin(), users.end(), [&](const CatosUser &u) { return u.name == words_[2]; });
        if (at == users.end()) return void(issue(3, "removes nothing: the switch has no such local user"));
        users.erase(at);
        ledger::stored();
    }

    /* "set password P" (the login password) and "set enablepass P": kept when given in the clear;
     * a switch saves both hashed ("$2$..."), which the model has no place for. The switch asks
     * for the password when the statement gives none. */
    void password(std::string_view body) {
        const bool login = kw(words_, 1, "password");
        const std::string value(text::unquote(text::rest_from(body, words_, 2)));
        if (value.empty()) return void(issue(2, "not read: the statement gives no password (the switch asks for it)"));
        if (hashed(value))
            return void(issue(2, login ? "not read: the login password is saved hashed, and the model has no place for a hash"
                                       : "not read: the enable password is saved hashed, and the model has no place for a hash"));
        store(login ? cfg_.catos.login_password : cfg_.catos.enable_password, value);
    }

    /* The servers of "set|clear tacacs|radius ...". */
    CatosServers &servers() { return iequals(words_[1], "radius") ? cfg_.catos.radius : cfg_.catos.tacacs; }

    /* "set tacacs server A [primary]", "set radius server A [auth-port N] [acct-port N]
     * [primary]": a server (the primary one tried first); "set tacacs|radius key K", "...
     * timeout N", "set radius retransmit|deadtime N", "set tacacs directedrequest
     * enable|disable". The other settings ("attempts") have no place. */
    void server_setting(std::string_view body) {
        CatosServers &srv = servers();
        const bool radius = &srv == &cfg_.catos.radius;
        int64_t n = 0;
        if (kw(words_, 2, "server")) return server(srv, radius);
        if (kw(words_, 2, "key")) {
            const std::string key(text::unquote(text::rest_from(body, words_, 3)));
            if (key.empty()) return void(issue(3, "missing key"));
            srv.configured = true;
            return void(store(srv.key, key));
        }
        int32_t *field = nullptr;
        int64_t low = 1, high = 255;
        if (kw(words_, 2, "timeout")) field = &srv.timeout;
        else if (radius && kw(words_, 2, "retransmit")) field = &srv.retransmit, high = 100;
        else if (radius && kw(words_, 2, "deadtime")) field = &srv.deadtime, low = 0, high = 1440;
        if (field != nullptr) {
            if (words_.size() < 4 || !text::parse_int(words_[3], low, high, n)) return void(issue(3, "bad value"));
            srv.configured = true;
            store(*field, static_cast<int32_t>(n));
            if (words_.size() > 4) issue(4, "options not read");
            return;
        }
        if (!radius && kw(words_, 2, "directedrequest")) {
            if (!kw(words_, 3, "enable") && !kw(words_, 3, "disable")) return void(issue(3, "missing enable or disable"));
            srv.configured = true;
            store(srv.directed_request, kw(words_, 3, "enable") ? 1 : 0);
        }
    }

    void server(CatosServers &srv, bool radius) {
        uint32_t addr = 0;
        if (words_.size() < 4 || !parse_ipv4(words_[3], addr)) return void(issue(3, "bad server address"));
        CatosServer s;
        s.address.assign(words_[3]);
        bool primary = false;
        for (std::size_t k = 4; k < words_.size(); ++k) {
            int64_t port = 0;
            const bool auth = kw(words_, k, "auth-port"), acct = kw(words_, k, "acct-port");
            if (kw(words_, k, "primary")) {
                primary = true;
            } else if (radius && (auth || acct) && k + 1 < words_.size() && text::parse_int(words_[k + 1], 0, 65535, port)) {
                (auth ? s.auth_port : s.acct_port) = static_cast<int32_t>(port);
                ++k;
            } else {
                return void(issue(3, "options not read"));
            }
        }
        /* a server named again is the same one, with the ports given now */
        auto at =
            std::find_if(srv.servers.begin(), srv.servers.end(), [&](const CatosServer &k) { return k.address == s.address; });
        if (at != srv.servers.end()) *at = s;
        else at = srv.servers.insert(srv.servers.end(), s);
        if (primary) std::rotate(srv.servers.begin(), at, at + 1);
        srv.configured = true;
        ledger::stored();
    }

    /* "clear tacacs|radius server A|all", "clear tacacs|radius key". */
    void clear_server() {
        CatosServers &srv = servers();
        if (kw(words_, 2, "key") && words_.size() == 3) {
            if (!srv.key || srv.key->empty()) return void(issue(3, "removes nothing: the switch has no such key"));
            return void(store(srv.key, std::string()));
        }
        if (!kw(words_, 2, "server") || words_.size() != 4) return;
        if (kw(words_, 3, "all")) {
            if (srv.servers.empty()) return void(issue(3, "removes nothing: the switch has no such server"));
            srv.servers.clear();
            return ledger::stored();
        }
        const auto at =
            std::find_if(srv.servers.begin(), srv.servers.end(), [&](const CatosServer &k) { return k.address == words_[3]; });
        if (at == srv.servers.end()) return void(issue(4, "removes nothing: the switch has no such server"));
        srv.servers.erase(at);
        ledger::stored();
    }

    /* The ports' switch statements, in the words the switch model reads. */
    void finish() {
        if (cfg_.hostname.empty()) cfg_.hostname = prompt_;
        for (auto &[name, s] : ports_) {
            Interface &intf = cfg_.interfaces[s.index];
            const std::string &m = s.trunk_mode;
            const bool trunk = m == "on" || m == "desirable" || m == "nonegotiate";
            if (trunk) {
                intf.settings.push_back({"switchport", "mode trunk", intf.line});
                if (!s.allowed.empty()) intf.settings.push_back({"switchport", "trunk allowed vlan all", intf.line});
                for (const auto &[add, list] : s.allowed)
                    intf.settings.push_back(
                        {"switchport", std::string("trunk allowed vlan ") + (add ? "add " : "remove ") + list, intf.line});
                if (s.vlan > 0) intf.settings.push_back({"switchport", "trunk native vlan " + std::to_string(s.vlan), intf.line});
            } else {
                intf.settings.push_back({"switchport", "mode access", intf.line});
                if (s.vlan > 0) intf.settings.push_back({"switchport", "access vlan " + std::to_string(s.vlan), intf.line});
            }
            if (s.duplex >= 0)
                intf.settings.push_back({"duplex", s.duplex == 2 ? "full" : s.duplex == 1 ? "half" : "auto", intf.line});
        }
    }

    DeviceConfig cfg_;
    std::vector<std::string_view> words_;
    int32_t line_ = 0;
    std::string prompt_;
    std::unordered_map<std::string, PortState> ports_;
    std::unordered_map<int32_t, std::size_t> vlans_;
};

/* "set" or "clear" statements only CatOS has. */
bool catos_statement(Words w) {
    if (w.size() < 3) return false;
    if (iequals(w[0], "clear")) return iequals(w[1], "trunk");
    if (!iequals(w[0], "set")) return false;
    std::string_view what = w[1];
    if (iequals(what, "vlan")) return w[2].find_first_not_of("0123456789,-") == std::string_view::npos;
    if (iequals(what, "port") || iequals(what, "trunk") || iequals(what, "spantree") || iequals(what, "prompt") ||
        iequals(what, "enablepass"))
        return true;
    if (iequals(what, "interface")) return iequals(w[2], "sc0") || iequals(w[2], "sl0") || iequals(w[2], "me1");
    if (iequals(what, "system")) return iequals(w[2], "name");
    if (iequals(what, "ip")) return iequals(w[2], "permit");
    return false;
}

/* "set" statements of the other "set" languages: JunOS sections, ScreenOS zones and policies. */
bool foreign_statement(Words w) {
    if (w.size() < 3 || !iequals(w[0], "set")) return false;
    std::string_view what = w[1];
    if (iequals(what, "interfaces") || iequals(what, "protocols") || iequals(what, "routing-options") ||
        iequals(what, "policy-options") || iequals(what, "vrouter") || iequals(what, "zone") || iequals(what, "policy") ||
        iequals(what, "vlans") || iequals(what, "security"))
        return true;
    return iequals(what, "interface") &&
           std::find_if(w.begin(), w.end(), [](std::string_view s) { return iequals(s, "zone"); }) != w.end();
}

} // namespace

bool catos_detect(std::string_view source) noexcept {
    try {
        text::LineReader reader(text::strip_bom(source));
        text::Line line;
        std::vector<std::string_view> w;
        int lines = 0, statements = 0, own = 0, foreign = 0;
        while (lines < 4000 && reader.next(line)) {
            std::string_view body = line.body;
            if (body.empty() || body[0] == '#' || body[0] == '!' || iequals(body, "begin") || iequals(body, "end") ||
                session_noise(body))
                continue;
            ++lines;
            text::split_words(body, w);
            if (w.empty()) continue;
            if (iequals(w[0], "set") || iequals(w[0], "clear")) ++statements;
            if (catos_statement(w)) ++own;
            if (foreign_statement(w)) ++foreign;
        }
        return lines > 0 && own > 0 && own > foreign && statements * 10 >= lines * 7;
    } catch (...) {
        return false;
    }
}

DeviceConfig parse_catos(std::string_view source) noexcept {
    /* Called alone (not through parse_as): the lines are accounted in a ledger of the result's own. */
    if (ledger::current() == nullptr) return parse_as(source, Syntax::catos);
    try {
        if (!catos_detect(source)) return DeviceConfig{};
        DeviceConfig cfg = CatosParser().run(text::strip_bom(source));
        switch_ports_read(cfg);
        return cfg;
    } catch (...) {
        return DeviceConfig{};
    }
}

} // namespace rtrcfg
