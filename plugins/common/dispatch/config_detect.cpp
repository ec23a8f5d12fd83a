/* Recognises the language of a configuration text from a bounded head of it: IOS-style, JunOS
 * hierarchical, JunOS "set" form, or none of them (binary data, prose, other vendors). Each form
 * must show one strong sign (a host name, an interface, a top-level section) and most of its
 * lines must look like that form, so a text that merely mentions a keyword is not taken. */
#include "common/ir/config_ir.h"
#include "common/listings/show_capture.h"
#include "common/text/config_text.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <unordered_set>

namespace rtrcfg {

namespace {

using text::iequals;
using text::istarts_with;

/* First words of top-level IOS-style statements. */
constexpr std::string_view kIosWords[] = {
    "!",
    "hostname",
    "interface",
    "router",
    "ip",
    "ipv6",
    "no",
    "version",
    "service",
    "boot",
    "boot-start-marker",
    "boot-end-marker",
    "logging",
    "aaa",
    "enable",
    "username",
    "line",
    "end",
    "access-list",
    "route-map",
    "snmp-server",
    "ntp",
    "banner",
    "control-plane",
    "vlan",
    "spanning-tree",
    "crypto",
    "class-map",
    "policy-map",
    "key",
    "mpls",
    "clock",
    "vrf",
    "archive",
    "redundancy",
    "license",
    "multilink",
    "memory-size",
    "building",
    "current",
    "dial-peer",
    "voice",
    "gatekeeper",
    "mgcp",
    "alias",
    "scheduler",
    "call-home",
    "feature",
    "switchname",
    "object-group",
    "object",
    "asa",
    "pix",
    "names",
    "name",
    "hw-module",
    "card",
    "diagnostic",
    "errdisable",
    "vtp",
    "cdp",
    "lldp",
    "port-channel",
    "tacacs-server",
    "radius-server",
    "radius",
    "tacacs",
    "exception",
    "process",
    "security",
    "platform",
    "file",
    "udld",
    "power",
    "mac",
    "mac-address-table",
    "system",
    "netflow",
    "flow",
    "track",
    "ipc",
    "login",
    "monitor",
    "privilege",
    "wsma",
    "cts",
    "dot1x",
    "define",
    "macro",
    "upgrade",
    "transceiver",
    "Cisco",
    "!!",
    "exit",
    "terminal",
    "rmon",
    "alarm",
    "kron",
    "event",
    "policy",
    "zone",
    "zone-pair",
    "parameter-map",
    "template",
    "sampler",
    "archive",
    "controller",
    "dialer",
    "dialer-list",
    "chat-script",
    "isdn",
    "frame-relay",
    "atm",
    "interface-range",
    "password",
    "passwd",
    "domain-name",
    "dns-guard",
    "same-security-traffic",
    "pager",
    "mtu",
    "icmp",
    "arp",
    "nat",
    "global",
    "static",
    "route",
    "timeout",
    "http",
    "ssh",
    "telnet",
    "console",
    "threat-detection",
    "webvpn",
    "group-policy",
    "tunnel-group",
    "prompt",
    "failover",
    "monitor-interface",
    "asdm",
    "firewall",
    "fixup",
    "dhcpd",
    "vpdn",
    "management-access",
    "sysopt",
    "username",
    "privilege",
    "bfd",
    "router-id",
    "segment-routing",
    "l2vpn",
    "vpc",
    "fabric",
    "hardware",
    "copp",
    "rbac",
    "role",
    "port-profile",
    "license",
    "install",
    "ipx",
    "bridge",
    "source-bridge",
    "dlsw",
};

/* First words of JunOS top-level sections (after "set" in the set form). */
constexpr std::string_view kJunosSections[] = {
    "system",
    "interfaces",
    "protocols",
    "routing-options",
    "policy-options",
    "groups",
    "vlans",
    "security",
    "chassis",
    "snmp",
    "firewall",
    "routing-instances",
    "class-of-service",
    "forwarding-options",
    "apply-groups",
    "logical-systems",
    "services",
    "bridge-domains",
    "switch-options",
    "ethernet-switching-options",
    "event-options",
    "access",
    "version",
    "applications",
    "poe",
    "virtual-chassis",
    "multi-chassis",
    "schedulers",
    "smtp",
    "accounting-options",
};

/* A list of words looked up ignoring case: the lower-case words in a hash set. Every line the
 * detection reads is looked up, so a scan of the list per line would cost more than the rest. */
class WordSet {
public:
    explicit WordSet(std::span<const std::string_view> words) {
        for (std::string_view w : words) {
            std::string lower(w);
            for (char &c : lower) c = text::ascii_lower(c);
            longest_ = std::max(longest_, lower.size());
            lower_.insert(std::move(lower));
        }
    }
    bool contains(std::string_view word) const {
        char buf[64];
        if (word.empty() || word.size() > longest_ || word.size() > sizeof buf) return false;
        for (std::size_t i = 0; i < word.size(); ++i) buf[i] = text::ascii_lower(word[i]);
        return lower_.count(std::string_view(buf, word.size())) != 0;
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> lower_;
    std::size_t longest_ = 0;
};

const WordSet &ios_words() {
    static const WordSet set(kIosWords);
    return set;
}

const WordSet &junos_sections() {
    static const WordSet set(kJunosSections);
    return set;
}

/* A word shaped like a configuration keyword: a lower-case letter, then letters, digits and
 * "-_.:" ("community-set", "end-set", "nameif"). Prose starts with capitals and punctuation. */
bool keyword_shaped(std::string_view word) {
    if (word.empty() || word[0] < 'a' || word[0] > 'z') return false;
    return std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == ':';
    });
}

} // namespace

/* The first words of a line, which are all the detection looks at, and their number counted up to
 * one more than it keeps (so "more than three" stays known after the first is dropped). */
class HeadWords {
public:
    void split(std::string_view s) {
        count_ = 0;
        std::size_t i = 0;
        while (i < s.size() && count_ < kKept + 1) {
            while (i < s.size() && text::is_blank(s[i])) ++i;
            const std::size_t b = i;
            while (i < s.size() && !text::is_blank(s[i])) ++i;
            if (i > b) {
                if (count_ < kKept) words_[count_] = s.substr(b, i - b);
                ++count_;
            }
        }
    }
    void drop_first() {
        for (std::size_t k = 1; k < kKept; ++k) words_[k - 1] = words_[k];
        --count_;
    }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view operator[](std::size_t k) const { return words_[k]; }

private:
    static constexpr std::size_t kKept = 3;
    std::string_view words_[kKept];
    std::size_t count_ = 0;
};

namespace {

/* The statement part of a line: JunOS comments ("#", "## Last commit: ...", slash-star blocks)
 * say nothing of the form. Empty for a line that is all comment. */
std::string_view statement_part(std::string_view body, bool &in_comment) {
    if (in_comment || body.starts_with("/*")) {
        const std::size_t close = body.find("*/", in_comment ? 0 : 2);
        in_comment = close == std::string_view::npos;
        /* A comment closed in front of a statement on its line ("system {" after it): the
         * statement tells the form. */
        if (in_comment) return {};
        body = text::trim(body.substr(close + 2));
        if (body.empty()) return {};
    }
    if (body[0] == '#') return {};
    /* A JunOS comment after a statement ("address 10.0.0.1/24; ## uplink"): the statement
     * is what tells the form. */
    if (const std::size_t hash = body.find(" #"); hash != std::string_view::npos && body.find('"') == std::string_view::npos)
        body = text::trim(body.substr(0, hash));
    return body;
}

/* An IOS banner's text says nothing of the form (ASCII art, prose): after the statement's line,
 * its body up to the closing delimiter is passed over; without an end the lines that follow are
 * read on as statements. */
void banner_pass_over(text::LineReader &reader, std::string_view body, const HeadWords &words) {
    const std::string_view tail = body.substr(static_cast<std::size_t>(words[2].data() - body.data()));
    const std::string_view delim = tail.starts_with("^C") ? tail.substr(0, 2) : tail.substr(0, 1);
    const char c = delim[0];
    const bool text_delim = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (text_delim || tail.find(delim, delim.size()) != std::string_view::npos) return;
    const std::size_t resume = reader.position();
    const int32_t resume_number = reader.number();
    text::Line b;
    int skipped = 0;
    bool closed = false;
    while (!closed && skipped < 2000 && reader.next(b)) {
        ++skipped;
        closed = b.text.find(delim) != std::string_view::npos;
    }
    if (!closed) reader.rewind(resume, resume_number);
}

/* What the head of a text shows of each form: how many of its lines look like the form, and the
 * strong signs of it. */
struct FormCounts {
    int lines = 0; /* non-blank lines looked at */
    int ios_like = 0, ios_top = 0, ios_strong = 0, ios_indented = 0;
    int set_like = 0, set_strong = 0;
    int screenos_hint = 0; /* "set vrouter|zone|policy": statements JunOS has not */
    int catos_hint = 0;    /* "set vlan N", "set port", "set interface sc0": statements of CatOS only */
    int brace_like = 0, brace_strong = 0;
    int sros_hint = 0; /* "configure" or "exit all" alone on a line: a service router's saved file */

    /* JunOS set form, and the "set" and "clear" statements of CatOS and ScreenOS. */
    void set_form(const HeadWords &words) {
        const std::string_view first = words.empty() ? std::string_view{} : words[0];
        if (first == "set" || first == "deactivate" || first == "delete" || first == "activate") {
            ++set_like;
            if (words.size() >= 3 && junos_sections().contains(words[1])) ++set_strong;
            if (words.size() >= 3 && (words[1] == "vrouter" || words[1] == "zone" || words[1] == "policy")) ++screenos_hint;
        }
        if (words.size() >= 3 && (first == "set" || first == "clear")) {
            const std::string_view what = words[1], arg = words[2];
            if ((what == "vlan" && arg[0] >= '0' && arg[0] <= '9') || what == "port" || what == "trunk" || what == "spantree" ||
                what == "prompt" || what == "enablepass" ||
                (what == "interface" && (arg == "sc0" || arg == "sl0" || arg == "me1")) || (what == "system" && arg == "name") ||
                (what == "ip" && arg == "permit"))
                ++catos_hint;
        }
    }

    /* JunOS hierarchical form. */
    void brace_form(std::string_view body, const HeadWords &words) {
        const std::string_view first = words.empty() ? std::string_view{} : words[0];
        const char last = body.back();
        if (last == '{' || last == ';' || last == '}' || body.starts_with("/*") || body.starts_with("*")) ++brace_like;
        if (words.size() >= 2 && words[1].starts_with("{") && junos_sections().contains(words[0])) ++brace_strong;
        /* "version 12.1X46-D20;" wherever it stands. */
        if (words.size() == 2 && iequals(first, "version") && last == ';') ++brace_strong;
    }

    /* IOS style: an indented line belongs to the statement above it. */
    void ios_form(std::string_view body, const HeadWords &words, bool indented) {
        if (indented) {
            ++ios_indented;
            ++ios_like;
            return;
        }
        const std::string_view first = words.empty() ? std::string_view{} : words[0];
        const char last = body.back();
        ++ios_top;
        if (body[0] == '!' || ios_words().contains(first) || (keyword_shaped(first) && last != ';' && last != '{' && last != '}'))
            ++ios_like;
        if ((iequals(first, "hostname") && words.size() >= 2) || (iequals(first, "interface") && words.size() >= 2) ||
            (iequals(first, "router") && words.size() >= 2) || istarts_with(body, "ip route ") ||
            istarts_with(body, "Building configuration") || istarts_with(body, "Current configuration") ||
            istarts_with(body, "ASA Version") || istarts_with(body, "PIX Version") ||
            istarts_with(body, "!RANCID-CONTENT-TYPE: cisco") || istarts_with(body, "!RANCID-CONTENT-TYPE: arista") ||
            istarts_with(body, "!Command: show running-config") ||
            (iequals(first, "version") && words.size() == 2 && last != ';'))
            ++ios_strong;
    }

    /* The form the counts tell, with the languages that share a form's look checked on the text. */
    Syntax decide(std::string_view text) const {
        if (lines == 0) return Syntax::none;
        if (sros_hint > 0 && sros_detect(text)) return Syntax::sros;

        /* A form is taken when it has a strong sign and most lines look like it. */
        bool set_ok = set_strong > 0 && set_like * 10 >= lines * 7;
        bool brace_ok = brace_strong > 0 && brace_like * 10 >= lines * 6;
        bool ios_ok = ios_strong > 0 && ios_top > 0 && ios_like * 10 >= lines * 7;
        /* CatOS shares "set system", "set snmp" and "set interface" with the other "set" languages; its
         * own statements (VLAN ports, trunks, the sc0 interface) tell it apart. */
        if (catos_hint > 0 && catos_detect(text)) return Syntax::catos;
        /* ScreenOS shares "set snmp", "set firewall" and the like with JunOS: a file with ScreenOS's own
         * statements is ScreenOS even when those make it look like JunOS. */
        if (set_like > 0 && (!set_ok || screenos_hint > 0) && screenos_detect(text)) return Syntax::screenos;
        if (set_ok && (!brace_ok || set_like >= brace_like)) return Syntax::junos_set;
        /* "set" lines and blocks in one file: the hierarchical reader takes the "set" lines too. */
        if (!set_ok && !brace_ok && set_strong > 0 && brace_strong > 0 && (set_like + brace_like) * 10 >= lines * 7)
            return Syntax::junos_braces;
        if (brace_ok && !(ios_ok && ios_strong > brace_strong && brace_like < ios_like)) return Syntax::junos_braces;
        if (ios_ok) return Syntax::ios;
        return Syntax::none;
    }
};

} // namespace

Syntax detect_syntax(std::string_view text) noexcept {
    text = text::strip_bom(text);
    if (text.empty() || text::looks_binary(text)) return Syntax::none;
    text = text.substr(0, std::min<std::size_t>(text.size(), 512 * 1024));
    if (checkpoint_detect(text)) return Syntax::checkpoint;

    FormCounts counts;
    text::LineReader reader(text);
    text::Line line;
    HeadWords words;
    int32_t base_indent = -1; /* some saved texts indent every line */
    bool in_comment = false;  /* inside a multi-line slash-star comment */
    while (counts.lines < 4000 && reader.next(line)) {
        if (line.body.empty()) continue;
        const std::string_view body = statement_part(line.body, in_comment);
        if (body.empty()) continue;
        ++counts.lines;
        /* The first statement sets the margin; a comment or listing header before it may stand
         * further left than the (indented) statements. */
        if (base_indent < 0 && !text::ios_margin_line(body)) base_indent = line.indent;
        const int32_t base = base_indent < 0 ? line.indent : base_indent;
        words.split(body);
        if (body == "configure" || body == "exit all") ++counts.sros_hint;
        /* "inactive: interfaces {" is the section with an annotation in front. */
        if (words.size() >= 2 && (words[0] == "inactive:" || words[0] == "protect:" || words[0] == "replace:"))
            words.drop_first();
        if (!words.empty() && iequals(words[0], "banner") && words.size() >= 3 && line.indent <= base) {
            banner_pass_over(reader, body, words);
            ++counts.ios_like;
            ++counts.ios_top;
            continue;
        }
        counts.set_form(words);
        counts.brace_form(body, words);
        counts.ios_form(body, words, line.indent > base);
    }
    return counts.decide(text);
}

DeviceConfig parse_any(std::string_view text) noexcept { return parse_as(text, detect_syntax(text)); }

namespace {

DeviceConfig parse_syntax(std::string_view text, Syntax syntax) noexcept {
    switch (syntax) {
    case Syntax::ios:
        return parse_ios_detected(text);
    case Syntax::junos_braces:
    case Syntax::junos_set:
        return parse_junos_detected(text, syntax);
    case Syntax::screenos:
        return parse_screenos(text);
    case Syntax::catos:
        return parse_catos(text);
    case Syntax::sros:
        return parse_sros(text);
    case Syntax::checkpoint:
        return parse_checkpoint(text);
    case Syntax::none:
        break;
    }
    return DeviceConfig{};
}

/* The lines of `text` no reader took (`ledger` is the parse's), kept in `cfg` for the report
 * of statements not read. The show-command listings a configuration's text holds after their
 * prompts are read by the pre-parse, not by the parser: their lines count as read here. */
void not_taken_collect(std::string_view text, DeviceConfig &cfg, const LineLedger &ledger) {
    std::vector<DeferredReport> deferred = std::move(cfg.deferred_reports);
    cfg.deferred_reports = {};
    if (cfg.syntax == Syntax::none) return;
    cfg.not_taken = unaccounted_lines(text, ledger);
    if (cfg.not_taken.empty()) return;
    for (show::Family family : {show::Family::ios, show::Family::junos}) show::captures_find(text, "", family, true);
    /* The statements no reader knows, that nothing took after all. */
    for (const DeferredReport &d : deferred)
        if (!ledger.accounted(d.line)) text::add_issue(cfg, d.statement, d.reason, d.line);
    std::erase_if(cfg.not_taken, [&](const UnaccountedLine &u) { return ledger.accounted(u.line); });
}

/* A NUL byte is no character of a configuration: a text holding a few (a transfer's padding, a
 * damaged byte in a description) is read with a blank in each one's place, which keeps the
 * line's words apart and cuts no value short where a record takes its text. The lines that held
 * one are noted in `lines` for the report. */
std::string nul_bytes_blanked(std::string_view text, std::vector<UnaccountedLine> &lines, int32_t &more) {
    std::string out(text);
    text::LineReader reader(text);
    text::Line line;
    while (reader.next(line)) {
        if (line.text.find('\0') == std::string_view::npos) continue;
        if (lines.size() < kMaxNulLines) lines.push_back({line.number, unaccounted_text(line.text)});
        else ++more;
    }
    std::replace(out.begin(), out.end(), '\0', ' ');
    return out;
}

} // namespace

DeviceConfig parse_as(std::string_view text, Syntax syntax) noexcept {
    std::vector<UnaccountedLine> nul_lines;
    int32_t nul_more = 0;
    std::string blanked;
    if (text.find('\0') != std::string_view::npos) {
        try {
            blanked = nul_bytes_blanked(text, nul_lines, nul_more);
        } catch (...) {
            return DeviceConfig{}; /* out of memory: no configuration */
        }
        text = blanked;
    }
    /* The parser and the readers it runs mark what became of each line in the file's ledger. */
    LineLedger ledger;
    const ledger::Scope scope(ledger);
    DeviceConfig cfg = parse_syntax(text, syntax);
    not_taken_collect(text, cfg, ledger);
    cfg.ledger = std::move(ledger);
    if (cfg.syntax != Syntax::none) {
        cfg.nul_lines = std::move(nul_lines);
        cfg.nul_lines_more = nul_more;
    }
    return cfg;
}

} // namespace rtrcfg
