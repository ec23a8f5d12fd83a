/* The removals of an IOS-style text (ios_removals.h): one pass over the lines that follows the
 * blocks by their indentation, as the parser does, keeps the statements a "no" form may name
 * (indexed by their place and first words, so each "no" statement looks at the statements of its
 * own place only), and marks what each "no" statement removes as it is met: only statements
 * above it, so that a statement written again after its removal stands. */
#include "common/ios/ios_removals.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/ios/ios_hub.h"
#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg::ios {

namespace {

using text::iequals;
using Words = std::span<const std::string_view>;

/* The kind of block a statement stands in, which decides the "no" forms it takes. */
enum class Place : uint8_t {
    none,              /* a block whose statements the removals do not take */
    top,               /* the configuration's own level */
    interface,         /* "interface X" */
    router,            /* "router ospf|eigrp|rip|bgp|isis|igrp ..." and every block inside it */
    route_map,         /* "route-map M [permit|deny] [SEQ]" */
    acl,               /* a named access list's block: "ip access-list standard|extended N", NX-OS "ip access-list
                  N", IOS-XR "ipv4 access-list N" */
    xr_static,         /* IOS-XR "router static" and the blocks inside it */
    process_interface, /* an "interface X" block of a routing process (IOS-XR OSPF, IS-IS, EIGRP) and the
                          blocks inside it */
};

/* How a "no" form finds what it removes among the statements of its place. */
enum class Match : uint8_t {
    prefix,       /* each statement whose words start with the form's words after "no" */
    interface,    /* "no interface X": the blocks of X, an interface the device can remove */
    access_list,  /* "no access-list N ...": every entry of the numbered list N (on a firewall: the entry
                      the words name) and the blocks of the named list N */
    named_list,   /* "no ip access-list [standard|extended] N": its blocks, and the numbered list N */
    access_group, /* "no ip access-group [N] in|out": the interface's filter of that direction */
    neighbor,     /* "no neighbor A [remote-as N]": the neighbour, with its statements in every block
                      of the process */
    deactivate,   /* "no neighbor A activate": in an address family's block, the neighbour's statements
                      of that family; elsewhere its "activate" */
    acl_entry,    /* an entry of a named list: "no SEQ", "no [SEQ] permit|deny ...", "no remark ..." */
};

/* What a "no" form does beside removing. */
enum class Then : uint8_t {
    done,      /* nothing: the statement is read when it removed something, reported when it did not */
    read_too,  /* its reader reads it as well (it states a value of its own) */
    else_read, /* read when it removed something; its reader's when it did not (a form whose reader
                  takes the form where nothing above states what it removes) */
    not_taken, /* a form the removals leave to its reader (which finds what it removes itself) */
};

struct Rule {
    std::string_view pattern; /* the words after "no" */
    Match match;
    Then then;
    const char *reason; /* the report of one that removes nothing */
};

constexpr const char *kNoInterface = "removes nothing: the configuration has no such interface";
constexpr const char *kNoProcess = "removes nothing: the configuration has no such routing process";
constexpr const char *kNoRouteMap = "removes nothing: the configuration has no such route map or clause";
constexpr const char *kNoList = "removes nothing: the configuration has no such list or entry";
constexpr const char *kNoRoute = "removes nothing: the configuration has no such static route";
constexpr const char *kNoNat = "removes nothing: the configuration has no such translation";
constexpr const char *kNoCrypto = "removes nothing: the configuration has no such crypto statement";
constexpr const char *kNoIntfSetting = "removes nothing: the interface has no such setting";
constexpr const char *kNoFilter = "removes nothing: the interface has no packet filter of that name and direction";
constexpr const char *kNoHsrp = "removes nothing: the interface has no such HSRP setting";
constexpr const char *kNoVrrp = "removes nothing: the interface has no such VRRP setting";
constexpr const char *kNoProcSetting = "removes nothing: the process has no such statement";
constexpr const char *kNoNeighbor = "removes nothing: the process has no such neighbour";
constexpr const char *kNoClauseSetting = "removes nothing: the clause has no such statement";
constexpr const char *kNoEntry = "removes nothing: the list has no such entry";

constexpr text::MatchRule kRuleMatch = text::MatchRule::longest;

constexpr Rule kTopRules[] = {
    {"interface", Match::interface, Then::done, kNoInterface},
    {"router", Match::prefix, Then::done, kNoProcess},
    {"route-map", Match::prefix, Then::done, kNoRouteMap},
    {"access-list", Match::access_list, Then::done, kNoList},
    /* rate-limit lists are the QoS reader's */
    {"access-list rate-limit", Match::prefix, Then::not_taken, nullptr},
    {"ip access-list", Match::named_list, Then::done, kNoList},
    {"ipv4 access-list", Match::prefix, Then::done, kNoList},
    {"ip prefix-list", Match::prefix, Then::done, kNoList},
    /* whether the device shows the entries' numbers: no list */
    {"ip prefix-list sequence-number", Match::prefix, Then::not_taken, nullptr},
    {"prefix-list", Match::prefix, Then::done, kNoList},
    {"ip community-list", Match::prefix, Then::done, kNoList},
    {"ip extcommunity-list", Match::prefix, Then::done, kNoList},
    {"community-list", Match::prefix, Then::done, kNoList},
    {"ip as-path access-list", Match::prefix, Then::done, kNoList},
    {"ip route", Match::prefix, Then::done, kNoRoute},
    {"ip route static", Match::prefix, Then::not_taken, nullptr},
    {"ip nat inside", Match::prefix, Then::done, kNoNat},
    {"ip nat outside", Match::prefix, Then::done, kNoNat},
    {"ip nat pool", Match::prefix, Then::done, kNoNat},
    {"crypto map", Match::prefix, Then::done, kNoCrypto},
    {"crypto dynamic-map", Match::prefix, Then::done, kNoCrypto},
    {"crypto isakmp policy", Match::prefix, Then::done, kNoCrypto},
    {"crypto isakmp key", Match::prefix, Then::done, kNoCrypto},
    {"crypto ipsec transform-set", Match::prefix, Then::done, kNoCrypto},
};

constexpr Rule kInterfaceRules[] = {
    {"description", Match::prefix, Then::done, kNoIntfSetting},
    {"ip access-group", Match::access_group, Then::done, kNoFilter},
    {"ipv4 access-group", Match::access_group, Then::done, kNoFilter},
    {"ip helper-address", Match::prefix, Then::done, kNoIntfSetting},
    {"ip dhcp relay address", Match::prefix, Then::done, kNoIntfSetting},
    {"ip ospf", Match::prefix, Then::done, kNoIntfSetting},
    {"ip router isis", Match::prefix, Then::done, kNoIntfSetting},
    {"isis", Match::prefix, Then::done, kNoIntfSetting},
    /* padding is on unless turned off: the "no" form states a value */
    {"isis hello padding", Match::prefix, Then::not_taken, nullptr},
    {"ip summary-address", Match::prefix, Then::done, kNoIntfSetting},
    {"ip hello-interval", Match::prefix, Then::done, kNoIntfSetting},
    {"ip hold-time", Match::prefix, Then::done, kNoIntfSetting},
    {"ip bandwidth-percent", Match::prefix, Then::done, kNoIntfSetting},
    {"ip authentication", Match::prefix, Then::done, kNoIntfSetting},
    {"ip rip", Match::prefix, Then::done, kNoIntfSetting},
    {"ip policy", Match::prefix, Then::done, kNoIntfSetting},
    {"standby", Match::prefix, Then::done, kNoHsrp},
    /* redirects are on unless turned off */
    {"standby redirect", Match::prefix, Then::not_taken, nullptr},
    {"standby redirects", Match::prefix, Then::not_taken, nullptr},
    {"vrrp", Match::prefix, Then::done, kNoVrrp},
    /* a VRRP group preempts, and runs, unless told otherwise */
    {"vrrp * preempt", Match::prefix, Then::read_too, nullptr},
    {"vrrp * shutdown", Match::prefix, Then::read_too, nullptr},
    {"bandwidth", Match::prefix, Then::done, kNoIntfSetting},
    {"delay", Match::prefix, Then::done, kNoIntfSetting},
    {"mtu", Match::prefix, Then::done, kNoIntfSetting},
    {"ip mtu", Match::prefix, Then::done, kNoIntfSetting},
    {"ip unnumbered", Match::prefix, Then::done, kNoIntfSetting},
    {"crypto map", Match::prefix, Then::done, kNoIntfSetting},
    {"ip nat", Match::prefix, Then::done, kNoIntfSetting},
};

constexpr Rule kRouterRules[] = {
    {"network", Match::prefix, Then::done, kNoProcSetting},
    {"neighbor", Match::neighbor, Then::done, kNoNeighbor},
    {"neighbor * activate", Match::deactivate, Then::else_read, nullptr},
    /* the neighbour's lists: the parser's own "no neighbor" reader removes them */
    {"neighbor * route-map", Match::prefix, Then::not_taken, nullptr},
    {"neighbor * route-policy", Match::prefix, Then::not_taken, nullptr},
    {"neighbor * prefix-list", Match::prefix, Then::not_taken, nullptr},
    {"neighbor * filter-list", Match::prefix, Then::not_taken, nullptr},
    {"neighbor * distribute-list", Match::prefix, Then::not_taken, nullptr},
    {"redistribute", Match::prefix, Then::done, kNoProcSetting},
    /* OSPF reads "no default-information originate" as a statement of its own */
    {"default-information", Match::prefix, Then::else_read, nullptr},
    {"router-id", Match::prefix, Then::done, kNoProcSetting},
    {"bgp router-id", Match::prefix, Then::done, kNoProcSetting},
    {"eigrp router-id", Match::prefix, Then::done, kNoProcSetting},
    {"address-family", Match::prefix, Then::done, kNoProcSetting},
    {"passive-interface", Match::prefix, Then::read_too, nullptr},
    {"area", Match::prefix, Then::done, kNoProcSetting},
    /* an option of a stub or NSSA area: the area stays what it is without it */
    {"area * stub no-summary", Match::prefix, Then::not_taken, nullptr},
    {"area * nssa no-summary", Match::prefix, Then::not_taken, nullptr},
    {"area * nssa no-redistribution", Match::prefix, Then::not_taken, nullptr},
    {"area * nssa default-information-originate", Match::prefix, Then::not_taken, nullptr},
    {"distance", Match::prefix, Then::done, kNoProcSetting},
    {"maximum-paths", Match::prefix, Then::done, kNoProcSetting},
    {"default-metric", Match::prefix, Then::done, kNoProcSetting},
    {"summary-address", Match::prefix, Then::done, kNoProcSetting},
    {"aggregate-address", Match::prefix, Then::done, kNoProcSetting},
    {"distribute-list", Match::prefix, Then::done, kNoProcSetting},
    {"interface", Match::prefix, Then::done, kNoProcSetting},
    {"vrf", Match::prefix, Then::done, kNoProcSetting},
};

constexpr Rule kRouteMapRules[] = {
    {"set", Match::prefix, Then::done, kNoClauseSetting},
    {"description", Match::prefix, Then::done, kNoClauseSetting},
    {"continue", Match::prefix, Then::done, kNoClauseSetting},
};

constexpr Rule kAclRules[] = {
    {"*", Match::acl_entry, Then::done, kNoEntry},
};

constexpr Rule kXrStaticRules[] = {
    {"*", Match::prefix, Then::done, kNoRoute},
};

constexpr Rule kProcessInterfaceRules[] = {
    {"*", Match::prefix, Then::done, kNoIntfSetting},
};

std::span<const Rule> rules_of(Place place) {
    switch (place) {
    case Place::top:
        return kTopRules;
    case Place::interface:
        return kInterfaceRules;
    case Place::router:
        return kRouterRules;
    case Place::route_map:
        return kRouteMapRules;
    case Place::acl:
        return kAclRules;
    case Place::xr_static:
        return kXrStaticRules;
    case Place::process_interface:
        return kProcessInterfaceRules;
    case Place::none:
        break;
    }
    return {};
}

/* A word of a form's keywords: letters and hyphens. */
bool keyword(std::string_view w) {
    return !w.empty() &&
           std::all_of(w.begin(), w.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'; });
}

/* A word the "no" form writes and the word of a statement: the same, keywords in any case. */
bool word_match(std::string_view no_word, std::string_view word) {
    return no_word == word || (keyword(no_word) && iequals(no_word, word));
}

bool sequence_number(std::string_view w, int64_t &seq) { return text::parse_int(w, 0, 4294967295LL, seq); }

/* The words of a statement as the removals compare them: an interface's name in full spelling
 * ("interface Gi0/1" is "interface GigabitEthernet0/1", its point-to-point scope left off), a
 * route-map clause by its name and number ("route-map M permit" is "route-map M 10"), the IPv4
 * unicast address family without its "unicast" (written or not, it is one family), a firewall
 * entry without its "line N", and a named list's entry without its number (`seq`). `target`: the
 * words of a "no" form, which name a route map's clauses by number only when they give one. */
std::vector<std::string> normalized(Words w, Place place, bool target, bool firewall, int64_t &seq) {
    std::vector<std::string> out(w.begin(), w.end());
    seq = -1;
    if (out.empty()) return out;
    if (place == Place::top && iequals(out[0], "interface") && out.size() >= 2) {
        const std::string name = intf_name_at(w, 1);
        out.assign({"interface", canonical_intf_name(name, Vendor::cisco)});
    } else if (place == Place::top && iequals(out[0], "route-map") && out.size() >= 2) {
        std::string number;
        for (std::size_t i = 2; i < out.size(); ++i)
            if (int64_t n = 0; text::parse_int(out[i], 0, 65535, n)) number = std::to_string(n);
        if (number.empty() && !target) number = "10"; /* a clause written without a number is the map's 10 */
        out.resize(2);
        if (!number.empty()) out.push_back(number);
    } else if (place == Place::top && firewall && iequals(out[0], "access-list") && out.size() >= 4 && iequals(out[2], "line")) {
        out.erase(out.begin() + 2, out.begin() + 4);
    } else if (place == Place::router && iequals(out[0], "address-family") && out.size() >= 3 && iequals(out[1], "ipv4") &&
               iequals(out[2], "unicast")) {
        out.erase(out.begin() + 2);
    } else if (place == Place::acl && sequence_number(out[0], seq)) {
        out.erase(out.begin());
    }
    return out;
}

/* The place a block opens for the statements under it: `parent` the place the header stands in. */
Place place_under(Place parent, Words header) {
    const auto is = [&](std::size_t i, std::string_view w) { return i < header.size() && iequals(header[i], w); };
    if (parent == Place::top) {
        if (is(0, "interface") && !is(1, "range")) return Place::interface;
        if (is(0, "router") && is(1, "static")) return Place::xr_static;
        if (is(0, "router") &&
            (is(1, "ospf") || is(1, "eigrp") || is(1, "rip") || is(1, "bgp") || is(1, "isis") || is(1, "igrp")))
            return Place::router;
        if (is(0, "route-map")) return Place::route_map;
        if (is(0, "ip") && is(1, "access-list") && header.size() >= 3) {
            if (is(2, "standard") || is(2, "extended")) return header.size() >= 4 ? Place::acl : Place::none;
            /* NX-OS "ip access-list N": a name, not one of the keywords of the global settings */
            const bool lower_word =
                std::all_of(header[2].begin(), header[2].end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
            return header.size() == 3 && !lower_word ? Place::acl : Place::none;
        }
        if (is(0, "ipv4") && is(1, "access-list") && header.size() >= 3) return Place::acl;
        return Place::none;
    }
    if (parent == Place::router && is(0, "interface")) return Place::process_interface;
    if (parent == Place::router || parent == Place::xr_static || parent == Place::process_interface) return parent;
    return Place::none;
}

/* An interface the device can remove: a logical one (loopback, tunnel, subinterface, VLAN
 * interface, port channel, dialer, template...), not a port. */
bool removable_interface(const std::string &name) {
    if (name.find('.') != std::string::npos) return true;
    return intf_kind_from_name(name, Vendor::cisco) != IntfKind::physical;
}

} // namespace

/* The pass itself. */
class RemovalFinder {
public:
    RemovalFinder(std::string_view text, Removals &out) : text_(text), out_(out) {}

    void run() {
        if (!targets_find()) return;
        text::LineReader reader(text_);
        text::Line line;
        std::vector<std::string_view> words;
        std::string_view delimiter; /* inside a banner: its end */
        bool macro = false;         /* inside a macro: up to its "@" */
        while (reader.next(line)) {
            if (line.body.empty()) continue;
            if (!delimiter.empty()) {
                if (line.text.find(delimiter) != std::string_view::npos) delimiter = {};
                continue;
            }
            if (macro) {
                macro = line.body != "@";
                continue;
            }
            if (line.body[0] == '!' || line.body[0] == '#' || (line.body[0] == ':' && !line.body.starts_with("::"))) {
                if (line.indent == 0 && line.body[0] == '!') bang_since_block_ = true;
                continue;
            }
            Frame closed;
            const bool have_closed = close_blocks(line.indent, closed);
            text::split_words(line.body, words);
            /* a block kept open for its unindented lines ends at a "!" or at a line it does not take
             * ("exit", "end" and the top level's statements) */
            if (!frames_.empty() && frames_.front().indent < 0 && line.indent == 0 &&
                (bang_since_block_ || !unindented_in_block(frames_.front().place == Place::interface, Words(words), firewall_))) {
                Frame outer;
                close_blocks(-1, outer);
            }
            /* a line at the level of the interface or process block before it that only the
             * block takes stays in it, as the parser keeps it (a file or a typed session whose
             * blocks lost their indentation) */
            if (have_closed && frames_.empty() && !bang_since_block_ &&
                (closed.place == Place::interface || closed.place == Place::router) &&
                unindented_in_block(closed.place == Place::interface, Words(words), firewall_)) {
                closed.indent = line.indent - 1;
                frames_.push_back(std::move(closed));
            }
            if (frames_.empty()) bang_since_block_ = false;
            if (frames_.empty() && line.indent == 0 && words.size() == 1 && iequals(words[0], "end")) break;
            if (frames_.empty() && (iequals(words[0], "ASA") || iequals(words[0], "PIX") || iequals(words[0], "FWSM")) &&
                words.size() > 1 && iequals(words[1], "Version"))
                firewall_ = true;
            if (frames_.empty() && words.size() > 2 && iequals(words[0], "banner")) {
                /* the text runs to the delimiter's next appearance (on this line or a later one) */
                const std::string_view rest = text::rest_from(line.body, words, 2);
                delimiter = text_delimiter(rest);
                if (!delimiter.empty() && rest.substr(delimiter.size()).find(delimiter) != std::string_view::npos) delimiter = {};
                continue;
            }
            if (frames_.empty() && words.size() > 1 && iequals(words[0], "macro") && iequals(words[1], "name")) {
                macro = true;
                continue;
            }
            last_line_ = line.number;
            if (words.size() >= 2 && iequals(words[0], "no")) no_statement(line, Words(words).subspan(1));
            else statement(line, words);
        }
        Frame closed;
        close_blocks(-1, closed);
    }

private:
    struct Node {
        int32_t line = 0;
        int32_t last = 0; /* the last line of its block (itself for a statement without one); 0 while open */
        uint32_t scope = 0;
        std::vector<std::string> words;
    };
    struct Frame {
        int32_t indent = 0;
        int32_t node = -1; /* the header's node; -1 when none was kept */
        uint32_t scope = 0;
        std::string key; /* the place the block opens, by its headers */
        Place place = Place::none;
        bool family = false; /* an address family's block of a routing process */
        std::string list;    /* a named access list's block: the list's name */
    };

    /* The first words of what the "no" statements name (the first one of a statement of one
     * word, else the first two), by which the statements they may name are kept: false when the
     * text has no "no" statement (nothing to find). */
    bool targets_find() {
        text::LineReader reader(text_);
        text::Line line;
        std::vector<std::string_view> words;
        while (reader.next(line)) {
            if (!text::istarts_with(line.body, "no ")) continue;
            text::split_words(line.body, words);
            if (words.size() < 2) continue;
            const std::string first = text::lower(words[1]);
            acl_numbers_ = acl_numbers_ || (first[0] >= '0' && first[0] <= '9'); /* a list's "no 20 ..." */
            if (words.size() == 2) {
                targets_.insert(first);
                continue;
            }
            const std::string second = first == "interface"
                                           ? text::lower(canonical_intf_name(intf_name_at(Words(words), 2), Vendor::cisco))
                                           : text::lower(words[2]);
            targets_.insert(first + " " + second);
            /* a numbered list and a named list of that number are one list */
            if (first == "access-list") targets_.insert("ip access-list");
            if (first == "ip" && second == "access-list") targets_.insert("access-list " + text::lower(words.back()));
        }
        return !targets_.empty();
    }

    /* Closes the blocks the line at `indent` ends; `closed` gets the outermost one closed
     * (whether there was one: the result). */
    bool close_blocks(int32_t indent, Frame &closed) {
        bool any = false;
        while (!frames_.empty() && indent <= frames_.back().indent) {
            if (frames_.back().node >= 0) nodes_[static_cast<std::size_t>(frames_.back().node)].last = last_line_;
            closed = std::move(frames_.back());
            any = true;
            frames_.pop_back();
        }
        return any;
    }

    Place place() const { return frames_.empty() ? Place::top : frames_.back().place; }
    uint32_t scope() const { return frames_.empty() ? 0 : frames_.back().scope; }
    const std::string &scope_key() const {
        static const std::string top;
        return frames_.empty() ? top : frames_.back().key;
    }

    uint32_t intern(const std::string &key) {
        const auto [it, added] = scopes_.try_emplace(key, static_cast<uint32_t>(scopes_.size() + 1));
        return it->second;
    }

    /* The index keys of a statement of place `scope`: its first one, two and three words. */
    static std::string index_key(uint32_t scope, const std::vector<std::string> &words, std::size_t n, char kind = 'w') {
        std::string key(1, kind);
        key.append(std::to_string(scope));
        for (std::size_t i = 0; i < n && i < words.size(); ++i) key.append("\x1f").append(text::lower(words[i]));
        return key;
    }

    void index(std::size_t node, uint32_t scope, const std::vector<std::string> &words) {
        for (std::size_t n = 1; n <= 3 && n <= words.size(); ++n) index_[index_key(scope, words, n)].push_back(node);
    }

    /* The list whose entry the statement `norm` is (a named list's block entry, a router's
     * "access-list N ..."), numbered as the device numbers it: `seq` written, else 10 past the
     * list's highest (a remark written without one takes none). Empty for any other statement. */
    std::string acl_numbered(const text::Line &line, Place here, std::vector<std::string> &norm, int64_t &seq) {
        std::string list;
        std::size_t at = 0;
        if (here == Place::acl) {
            list = frames_.back().list;
        } else if (here == Place::top && !firewall_ && norm.size() >= 3 && iequals(norm[0], "access-list") &&
                   text::parse_int(norm[1], 1, 2699, seq)) {
            list = norm[1];
            at = 2;
            seq = -1;
        }
        if (list.empty() || at >= norm.size()) return {};
        const bool entry = iequals(norm[at], "permit") || iequals(norm[at], "deny") || iequals(norm[at], "evaluate") ||
                           iequals(norm[at], "dynamic");
        if (!entry && !(iequals(norm[at], "remark") && seq >= 0)) return {};
        int64_t &high = acl_high_[list];
        if (seq < 0) {
            seq = high + 10;
            out_.acl_numbers_[line.number] = seq;
        }
        high = std::max(high, seq);
        return list;
    }

    /* Whether a "no" statement may name the statement of `w` (as written) in place `here`: its
     * first word, or its first two, are those of a target (an interface's name in full spelling,
     * a named list's entry without its number). */
    bool targeted_as_written(Place here, Words w) const {
        int64_t seq = 0;
        const std::size_t at = here == Place::acl && !w.empty() && sequence_number(w[0], seq) ? 1 : 0;
        if (at >= w.size()) return false;
        const std::string first = text::lower(w[at]);
        if (targets_.contains(first)) return true;
        if (at + 1 >= w.size()) return false;
        const std::string second = here == Place::top && first == "interface"
                                       ? text::lower(canonical_intf_name(intf_name_at(w, at + 1), Vendor::cisco))
                                       : text::lower(w[at + 1]);
        return targets_.contains(first + " " + second);
    }

    void statement(const text::Line &line, const std::vector<std::string_view> &words) {
        const Place here = place();
        Frame f;
        f.indent = line.indent;
        if (here == Place::none) { /* a block whose statements no "no" form of the removals names */
            frames_.push_back(std::move(f));
            return;
        }
        const Words raw(words);
        f.place = place_under(here, raw);
        const bool entry =
            acl_numbers_ && (here == Place::acl || (here == Place::top && !firewall_ && iequals(raw[0], "access-list")));
        const bool wanted = targeted_as_written(here, raw);
        int64_t seq = -1;
        std::vector<std::string> norm;
        if (wanted || entry || f.place != Place::none) norm = normalized(raw, here, false, firewall_, seq);
        const std::string list = entry ? acl_numbered(line, here, norm, seq) : std::string();
        if (wanted || !list.empty()) {
            f.node = static_cast<int32_t>(nodes_.size());
            Node &n = nodes_.emplace_back();
            n.line = line.number;
            n.scope = scope();
            n.words = norm;
            index(nodes_.size() - 1, n.scope, n.words);
            /* an entry by its list and number, for a named list's "no SEQ" */
            if (!list.empty()) index_["s" + list + "\x1f" + std::to_string(seq)].push_back(nodes_.size() - 1);
            /* a neighbour's statements in every block of the process, for "no neighbor A" */
            if (here == Place::router && norm.size() >= 2 && iequals(norm[0], "neighbor"))
                for (const Frame &open : frames_)
                    if (open.place == Place::router) index_[index_key(open.scope, norm, 2, 'n')].push_back(nodes_.size() - 1);
        }
        if (f.place != Place::none) {
            f.family = f.place == Place::router && here == Place::router && iequals(raw[0], "address-family");
            if (f.place == Place::acl) f.list = norm.back();
            f.key = scope_key();
            for (const std::string &w : norm) f.key.append(f.key.empty() ? "" : " ").append(w);
            f.key.push_back('\n');
            f.scope = intern(f.key);
        }
        frames_.push_back(std::move(f));
    }

    /* Removes the statement of `node` with its block. */
    bool remove(Node &node) {
        if (node.last == 0 || out_.removed(node.line)) return false;
        if (out_.removed_.size() <= static_cast<std::size_t>(node.last))
            out_.removed_.resize(static_cast<std::size_t>(node.last) + 1);
        for (int32_t l = node.line; l <= node.last; ++l) out_.removed_[static_cast<std::size_t>(l)] = true;
        return true;
    }

    /* Removes each statement kept under `key` that `matches`; whether it removed any. */
    template <typename Matches>
    bool remove_each(const std::string &key, Matches &&matches) {
        const auto it = index_.find(key);
        if (it == index_.end()) return false;
        bool any = false;
        for (const std::size_t i : it->second)
            if (matches(nodes_[i]) && remove(nodes_[i])) any = true;
        return any;
    }

    static bool starts_with(const std::vector<std::string> &words, const std::vector<std::string> &no_words) {
        if (no_words.size() > words.size()) return false;
        for (std::size_t i = 0; i < no_words.size(); ++i)
            if (!word_match(no_words[i], words[i])) return false;
        return true;
    }

    bool remove_prefix(uint32_t scope, const std::vector<std::string> &no_words) {
        return remove_each(index_key(scope, no_words, std::min<std::size_t>(no_words.size(), 3)),
                           [&](const Node &n) { return n.scope == scope && starts_with(n.words, no_words); });
    }

    void no_statement(const text::Line &line, Words w) {
        const Place here = place();
        Frame f;
        f.indent = line.indent;
        frames_.push_back(f); /* whatever stands under it is no statement of a place the removals take */
        if (here == Place::none) return;
        const std::span<const Rule> rules = rules_of(here);
        std::size_t matched = 0;
        const Rule *rule = text::find_row(rules, w, matched, kRuleMatch);
        if (rule == nullptr || rule->then == Then::not_taken) return;
        const uint32_t at = frames_.size() > 1 ? frames_[frames_.size() - 2].scope : 0;
        int64_t seq = -1;
        const std::vector<std::string> no_words = normalized(w, here, true, firewall_, seq);
        bool any = false;
        switch (rule->match) {
        case Match::prefix:
            any = remove_prefix(at, no_words);
            break;
        case Match::interface:
            if (no_words.size() < 2) return;
            if (!removable_interface(no_words[1])) {
                out_.no_lines_[line.number] = {
                    NoStatement::removes_nothing,
                    "removes nothing: the device keeps a port's interface; only a logical one is removed"};
                return;
            }
            any = remove_prefix(at, no_words);
            break;
        case Match::access_list:
            any = access_list_remove(at, no_words);
            break;
        case Match::named_list:
            any = named_list_remove(at, no_words);
            break;
        case Match::access_group:
            any = access_group_remove(at, no_words);
            break;
        case Match::neighbor:
            any = neighbor_remove(at, no_words);
            break;
        case Match::acl_entry:
            any = acl_entry_remove(at, no_words, seq);
            break;
        case Match::deactivate:
            /* in a family's block the neighbour's statements of the family go with its activation */
            any = remove_prefix(at, frames_[frames_.size() - 2].family
                                        ? std::vector<std::string>(no_words.begin(), no_words.begin() + 2)
                                        : no_words);
            break;
        }
        if (any)
            out_.no_lines_[line.number] = {rule->then == Then::read_too ? NoStatement::read_too : NoStatement::removed, nullptr};
        else if (rule->then == Then::done) out_.no_lines_[line.number] = {NoStatement::removes_nothing, rule->reason};
    }

    /* "no access-list N ...": a router's numbered list N whole, whatever words follow (as the
     * device removes it), with the named-list blocks of N; a firewall's entry the words name. */
    bool access_list_remove(uint32_t at, const std::vector<std::string> &no_words) {
        if (no_words.size() < 2) return false;
        if (firewall_) return remove_prefix(at, no_words);
        bool any = remove_prefix(at, {no_words[0], no_words[1]});
        for (const char *kind : {"standard", "extended"})
            any = remove_prefix(at, {"ip", "access-list", kind, no_words[1]}) || any;
        return any;
    }

    /* "no ip access-list standard|extended N" (NX-OS "no ip access-list N"): the list's blocks,
     * and a numbered list N's entries. */
    bool named_list_remove(uint32_t at, const std::vector<std::string> &no_words) {
        if (no_words.size() < 3) return false;
        bool any = remove_prefix(at, no_words);
        const std::string &name = no_words.back();
        if (int64_t n = 0; text::parse_int(name, 1, 2699, n)) any = remove_prefix(at, {"access-list", name}) || any;
        return any;
    }

    /* "no ip access-group [N] in|out" (IOS-XR "ingress|egress"): the filter of that direction,
     * of that name when the form gives one. */
    bool access_group_remove(uint32_t at, const std::vector<std::string> &no_words) {
        if (no_words.size() < 3) return false;
        const std::string &direction = no_words.back();
        const bool named = no_words.size() >= 4;
        return remove_each(index_key(at, no_words, 2), [&](const Node &n) {
            return n.scope == at && n.words.size() >= 4 && word_match(no_words[0], n.words[0]) &&
                   word_match(no_words[1], n.words[1]) && iequals(n.words.back(), direction) &&
                   (!named || n.words[2] == no_words[2]);
        });
    }

    /* "no neighbor A" and "no neighbor A remote-as N" (a peer group: "no neighbor G peer-group")
     * remove the neighbour with every statement of it in the process's blocks; the other forms
     * the statement they name. */
    bool neighbor_remove(uint32_t at, const std::vector<std::string> &no_words) {
        if (no_words.size() < 2) return false;
        const bool whole = no_words.size() == 2 || iequals(no_words[2], "remote-as") ||
                           (no_words.size() == 3 && iequals(no_words[2], "peer-group"));
        if (!whole) return remove_prefix(at, no_words);
        return remove_each(index_key(at, no_words, 2, 'n'), [&](const Node &n) { return word_match(no_words[1], n.words[1]); });
    }

    /* A named list's "no SEQ" (the entry of that number, written or given), "no [SEQ] permit|deny
     * ..." and "no remark ...": the entry the words name. */
    bool acl_entry_remove(uint32_t at, const std::vector<std::string> &no_words, int64_t seq) {
        if (seq >= 0)
            return remove_each("s" + frames_[frames_.size() - 2].list + "\x1f" + std::to_string(seq),
                               [](const Node &) { return true; });
        if (no_words.empty()) return false;
        return remove_each(index_key(at, no_words, std::min<std::size_t>(no_words.size(), 3)), [&](const Node &n) {
            return n.scope == at && n.words.size() == no_words.size() && starts_with(n.words, no_words);
        });
    }

    std::string_view text_;
    Removals &out_;
    std::unordered_set<std::string> targets_;
    bool acl_numbers_ = false;
    bool firewall_ = false;
    bool bang_since_block_ = true; /* a "!" line at the top level since the last top-level statement */
    int32_t last_line_ = 0;
    std::vector<Node> nodes_;
    std::vector<Frame> frames_;
    std::unordered_map<std::string, uint32_t> scopes_;
    std::unordered_map<std::string, std::vector<std::size_t>> index_;
    std::unordered_map<std::string, int64_t> acl_high_; /* per access list, its highest number */
};

bool removal_in_block(bool interface, std::span<const std::string_view> after_no) {
    std::size_t matched = 0;
    const Rule *rule = text::find_row(interface ? std::span<const Rule>(kInterfaceRules) : std::span<const Rule>(kRouterRules),
                                      after_no, matched, kRuleMatch);
    return rule != nullptr && rule->then != Then::not_taken;
}

std::vector<text::DispatchTable> removal_dispatch_tables() {
    return {text::dispatch_table("no forms at the top level", kTopRules, kRuleMatch),
            text::dispatch_table("no forms of an interface", kInterfaceRules, kRuleMatch),
            text::dispatch_table("no forms of a routing process", kRouterRules, kRuleMatch),
            text::dispatch_table("no forms of a route-map clause", kRouteMapRules, kRuleMatch),
            text::dispatch_table("no forms of a named access list", kAclRules, kRuleMatch),
            text::dispatch_table("no forms of IOS-XR static routes", kXrStaticRules, kRuleMatch),
            text::dispatch_table("no forms of a process's interface", kProcessInterfaceRules, kRuleMatch)};
}

Removals Removals::find(std::string_view text) {
    Removals out;
    RemovalFinder(text, out).run();
    return out;
}

} // namespace rtrcfg::ios
