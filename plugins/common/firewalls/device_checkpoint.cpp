/* Reads a Check Point management server's exports: the object database (network objects with
 * gateways and their interfaces, services, VPN communities, global properties) and the rule
 * bases (security rules and address translation rules). Both are nested parenthesised lists:
 *
 *     (
 *         :netobj (netobj
 *             : (gw-hq
 *                 :type (gateway)
 *                 :interfaces ( : ( :officialname (eth0) :ipaddr (192.0.2.1) :netmask (255.255.255.0) ) )
 *             )
 *         )
 *     )
 *     (rule-base "##Standard"
 *         :rule ( :action ( : (accept) ) :src ( : (ReferenceObject :Name (net-lan)) ) ... )
 *     )
 *
 * A list holds words and named entries (":name value", the value a word or a list); an entry
 * with an empty name (": (...)") is an element of the list. The text is read into a tree first,
 * without recursion, so that any nesting or truncation is reported with its line and never
 * overruns the stack; the tree is then read for the keys the model has a place for. Keys this
 * reader does not know are passed over (a real database holds hundreds of them). */
#include "common/ir/acl_ir.h"
#include "common/ir/config_ir.h"
#include "common/text/config_text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace rtrcfg {

namespace {

using text::iequals;

/* ---- the tree -------------------------------------------------------------------------------- */

struct Node {
    std::string key;                /* the entry's name; empty for an element or a bare list */
    bool named = false;             /* written with a colon */
    std::vector<std::string> words; /* the words of the value, in order */
    std::vector<Node> kids;
    int32_t line = 0;
};

constexpr std::size_t kMaxDepth = 200;

bool word_char(char c) { return c != '(' && c != ')' && c != '"' && !text::is_blank(c) && c != '\n' && c != '\r'; }

/* A line of parentheses alone opens or closes a list: the list's entries are accounted on their
 * own lines. */
void paren_lines_mark(std::string_view s) {
    text::LineReader lines(s);
    text::Line l;
    while (lines.next(l))
        if (!l.body.empty() && l.body.find_first_not_of("() \t") == std::string_view::npos)
            ledger::nothing(l.number, CarriesNothing::block_end);
}

/* The word at `i` (a quoted text or a run of word characters); `i` moves past it. */
std::string word_read(std::string_view s, std::size_t &i, int32_t line, DeviceConfig &cfg) {
    std::string word;
    if (s[i] == '"') {
        std::size_t e = i + 1;
        while (e < s.size() && s[e] != '"' && s[e] != '\n') ++e;
        if (e >= s.size() || s[e] != '"') {
            text::add_issue(cfg, s.substr(i, std::min<std::size_t>(e - i, 40)), "a quoted text without its closing quote", line);
            word.assign(s.substr(i + 1, e - i - 1));
            i = e;
        } else {
            word.assign(s.substr(i + 1, e - i - 1));
            i = e + 1;
        }
    } else {
        std::size_t e = i;
        while (e < s.size() && word_char(s[e])) ++e;
        word.assign(s.substr(i, e - i));
        i = e;
    }
    return word;
}

/* The lists open while the text is read, and the ":name" that waits for its value. */
class TreeReader {
public:
    TreeReader(Node &root, DeviceConfig &cfg) : stack_{&root}, cfg_(cfg) {}

    /* "(": a list, named by the waiting ":name" if any; false past the depth limit. */
    bool open(int32_t line) {
        if (stack_.size() > kMaxDepth) {
            text::add_issue(cfg_, "(", "lists nested deeper than 200 levels; the rest of the file is not read", line);
            return false;
        }
        Node n;
        n.line = line;
        if (pending_) {
            n.key = std::move(pending_key_);
            n.named = true;
            pending_ = false;
        }
        Node *parent = stack_.back();
        parent->kids.push_back(std::move(n));
        stack_.push_back(&parent->kids.back());
        return true;
    }

    void close(int32_t line) {
        flush();
        if (stack_.size() == 1) text::add_issue(cfg_, ")", "a closing parenthesis without its opening one", line);
        else stack_.pop_back();
    }

    void key(std::string_view name, int32_t line) {
        flush();
        pending_ = true;
        pending_key_.assign(name);
        pending_line_ = line;
    }

    /* A word: the waiting ":name"'s value, or a word of the open list. */
    void word(std::string word) {
        if (pending_) {
            Node n;
            n.key = std::move(pending_key_);
            n.named = true;
            n.line = pending_line_;
            n.words.push_back(std::move(word));
            stack_.back()->kids.push_back(std::move(n));
            pending_ = false;
        } else {
            stack_.back()->words.push_back(std::move(word));
        }
    }

    void end(int32_t line) {
        flush();
        if (stack_.size() <= 1) return;
        const Node *open = stack_.back();
        text::add_issue(cfg_, open->key.empty() ? std::string_view("(") : std::string_view(open->key),
                        "the file ends inside this list (opened at line " + std::to_string(open->line) +
                            "); what follows it is missing",
                        line);
        cfg_.truncated = true;
    }

private:
    /* A ":name" without a value before the next key or list end: an entry of its own. */
    void flush() {
        if (!pending_) return;
        Node n;
        n.key = std::move(pending_key_);
        n.named = true;
        n.line = pending_line_;
        stack_.back()->kids.push_back(std::move(n));
        pending_ = false;
    }

    std::vector<Node *> stack_;
    DeviceConfig &cfg_;
    bool pending_ = false; /* a ":name" waits for its value */
    std::string pending_key_;
    int32_t pending_line_ = 0;
};

/* Reads the text into `root` (its kids are the top-level lists). Faults are recorded in
 * `cfg.issues`; what was read before a fault stays. */
void tree_read(std::string_view s, Node &root, DeviceConfig &cfg) {
    paren_lines_mark(s);
    TreeReader tree(root, cfg);
    int32_t line = 1;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '\r') {
            if (i + 1 >= s.size() || s[i + 1] != '\n') ++line;
            ++i;
        } else if (text::is_blank(c) || c == '\0') {
            ++i;
        } else if (c == '(') {
            if (!tree.open(line)) return;
            ++i;
        } else if (c == ')') {
            tree.close(line);
            ++i;
        } else if (c == ':') {
            std::size_t e = i + 1;
            while (e < s.size() && word_char(s[e])) ++e;
            tree.key(s.substr(i + 1, e - i - 1), line);
            i = e;
        } else {
            tree.word(word_read(s, i, line, cfg));
        }
    }
    tree.end(line);
}

/* The entry `key` of `n`; the reader takes the entry it looks up (its line counts as read). */
const Node *child(const Node &n, std::string_view key) {
    for (const Node &k : n.kids)
        if (k.named && iequals(k.key, key)) {
            ledger::read(k.line);
            return &k;
        }
    return nullptr;
}

/* The entry `key` of `n` without taking it. */
const Node *peek(const Node &n, std::string_view key) {
    for (const Node &k : n.kids)
        if (k.named && iequals(k.key, key)) return &k;
    return nullptr;
}

/* The lines of `n`'s entries no lookup took: keys of an object, rule or section the model has no
 * place for (an object's ":AdminInfo", ":chkpf_uid", ":comments", an interface's ":security"
 * ...), each reported with its key. */
void unread_entries_report(const Node &n, DeviceConfig &cfg) {
    for (const Node &k : n.kids) {
        if (k.line > 0 && ledger::unaccounted(k.line))
            text::add_issue(
                cfg, k.named ? ":" + k.key : std::string(k.words.empty() ? std::string_view("(") : std::string_view(k.words[0])),
                text::kNotModelled, k.line);
        unread_entries_report(k, cfg);
    }
}

/* Every line of an entry that is read whole (a reference to an object: its name, table and
 * identifiers). */
void subtree_read(const Node &n) {
    ledger::read(n.line);
    for (const Node &k : n.kids) subtree_read(k);
}

std::string words_joined(const std::vector<std::string> &words) {
    std::string out;
    for (const std::string &w : words) out.append(out.empty() ? "" : " ").append(w);
    return out;
}

/* An entry's value: its words joined by blanks ("(before last)"), or those of the first
 * element of its list. */
std::string value_of(const Node *n) {
    if (n == nullptr) return {};
    if (!n->words.empty()) return words_joined(n->words);
    for (const Node &k : n->kids)
        if (!k.named && !k.words.empty()) {
            ledger::read(k.line);
            return words_joined(k.words);
        }
    return {};
}

std::string value(const Node &n, std::string_view key) { return value_of(child(n, key)); }

using rtrcfg::text::lower;

/* The name an element gives: a reference's ":Name", else its first word. */
std::string ref_name(const Node &n) {
    subtree_read(n);
    if (!n.words.empty() && !iequals(n.words[0], "ReferenceObject")) return n.words[0];
    if (const Node *name = child(n, "Name")) return value_of(name);
    return n.words.empty() ? std::string() : std::string();
}

/* The names an entry lists: its elements' names, or its own words; "Any" (and an empty entry)
 * gives no name. */
std::vector<std::string> names_of(const Node *n) {
    std::vector<std::string> out;
    if (n == nullptr) return out;
    /* ":manual_encdomain (ReferenceObject :Name (X) ...)": the entry is the reference. */
    if (!n->words.empty() && iequals(n->words[0], "ReferenceObject")) {
        subtree_read(*n);
        if (std::string name = value(*n, "Name"); !name.empty() && !iequals(name, "Any")) out.push_back(name);
        return out;
    }
    bool any = false;
    auto add = [&](const std::string &name) {
        if (name.empty()) return;
        if (iequals(name, "Any")) any = true;
        else out.push_back(name);
    };
    for (const Node &k : n->kids)
        if (!k.named || k.key.empty()) add(ref_name(k));
    if (n->kids.empty() || std::none_of(n->kids.begin(), n->kids.end(), [](const Node &k) { return !k.named || k.key.empty(); }))
        for (const std::string &w : n->words)
            if (!iequals(w, "ReferenceObject")) add(w);
    if (any) out.clear();
    return out;
}

/* The names of a group's elements ("(NAME : (ReferenceObject :Name (MEMBER)) ...)"). */
std::vector<std::string> member_names(const Node &group) {
    std::vector<std::string> out;
    for (const Node &k : group.kids)
        if (!k.named || k.key.empty())
            if (std::string m = ref_name(k); !m.empty()) out.push_back(m);
    return out;
}

/* -1 unknown, 0 false, 1 true. */
int32_t flag(const std::string &v) {
    const std::string l = lower(v);
    if (l == "true" || l == "yes" || l == "1" || l == "enabled" || l == "installed" || l == "accept") return 1;
    if (l == "false" || l == "no" || l == "0" || l == "disabled" || l == "not-installed" || l == "drop") return 0;
    return -1;
}

/* A flag entry of `n`: -1 when absent; reported when it holds no truth value. */
int32_t flag_entry(const Node &n, std::string_view key, DeviceConfig &cfg) {
    const Node *e = child(n, key);
    if (e == nullptr) return -1;
    const int32_t f = flag(value_of(e));
    if (f < 0) text::add_issue(cfg, ":" + std::string(key), "not a truth value (true or false)", e->line);
    return f;
}

bool address_of(const std::string &v, uint32_t &out) { return parse_ipv4(v, out); }

int32_t number_entry(const Node &n, std::string_view key, DeviceConfig &cfg) {
    const Node *e = child(n, key);
    if (e == nullptr) return -1;
    int64_t v = 0;
    if (!text::parse_int(value_of(e), 0, 1000000000, v)) {
        text::add_issue(cfg, ":" + std::string(key), "not a number", e->line);
        return -1;
    }
    return static_cast<int32_t>(v);
}

/* ---- the object database ------------------------------------------------------------------- */

/* An entry's address and mask ("ipaddr", "netmask"); a host without a mask is one address. */
bool object_address(const Node &n, CpAddress &out, bool host, DeviceConfig &cfg) {
    const Node *ip = child(n, "ipaddr");
    if (ip == nullptr) return false;
    if (!address_of(value_of(ip), out.value)) {
        text::add_issue(cfg, ":ipaddr", "not an IPv4 address", ip->line);
        return false;
    }
    out.mask = 0xFFFFFFFFu;
    if (const Node *m = child(n, "netmask")) {
        if (!text::parse_mask(value_of(m), out.mask)) {
            text::add_issue(cfg, ":netmask", "not a dotted mask", m->line);
            return false;
        }
    } else if (!host) {
        text::add_issue(cfg, ":ipaddr", "an address without its \":netmask\"", ip->line);
        return false;
    }
    return true;
}

CpInterface interface_read(const Node &n, DeviceConfig &cfg, std::size_t depth) {
    ledger::read(n.line);
    CpInterface intf;
    intf.line = n.line;
    intf.name = value(n, "officialname");
    intf.alias = value(n, "alias");
    CpAddress a;
    if (object_address(n, a, false, cfg)) intf.addresses.push_back(a);
    if (const Node *sec = child(n, "secondary_addresses"))
        for (const Node &k : sec->kids) {
            if (k.named && !k.key.empty()) continue;
            CpAddress s;
            if (object_address(k, s, false, cfg)) {
                intf.addresses.push_back(s);
                ledger::read(k.line);
            }
        }
    if (const Node *in = child(n, "inside_networks")) {
        intf.inside_networks_given = true;
        intf.inside_networks = names_of(in);
    }
    if (const Node *subs = child(n, "subinterfaces")) {
        intf.subinterfaces_given = true;
        if (depth >= 8) {
            text::add_issue(cfg, ":subinterfaces", "subinterfaces nested deeper than 8 levels are not read", subs->line);
        } else {
            for (const Node &k : subs->kids)
                if (!k.named || k.key.empty()) intf.subinterfaces.push_back(interface_read(k, cfg, depth + 1));
        }
    }
    if (intf.name.empty()) text::add_issue(cfg, ":interfaces", "an interface without its \":officialname\"", n.line);
    return intf;
}

std::string object_type(const Node &n) {
    /* The class an object's administrative information names gives its kind where ":type" does
     * not (the entry is read either way). */
    const Node *info = child(n, "AdminInfo");
    const std::string cls = info != nullptr ? lower(value(*info, "ClassName")) : std::string();
    std::string type = lower(value(n, "type"));
    if (!type.empty()) return type;
    if (cls == "host_plain" || cls == "host_ckp") return "host";
    if (cls == "network") return "network";
    if (cls == "network_object_group") return "group";
    if (cls == "address_range") return "range";
    if (cls == "gateway_cluster") return "cluster";
    if (cls.starts_with("gateway")) return "gateway";
    return cls;
}

/* The eleven product flags of a gateway's "products" entry, in the order of the model. */
constexpr std::string_view kProducts[] = {
    "firewall", "vpn",     "vpn_net",   "secureclient_proxy", "secureclient_distribution", "secondary_management", "log_server",
    "reporter", "monitor", "ua_server", "ua_web_access"};

void network_objects_read(const Node &section, DeviceConfig &cfg) {
    CheckpointConfig &cp = cfg.checkpoint;
    for (const Node &o : section.kids) {
        if (o.named && !o.key.empty()) continue;
        CpNetObject obj;
        obj.line = o.line;
        obj.name = o.words.empty() ? std::string() : o.words[0];
        if (obj.name.empty()) {
            text::add_issue(cfg, ":netobj", "an object without a name", o.line);
            continue;
        }
        obj.type = object_type(o);
        obj.has_address = object_address(o, obj.address, obj.type == "host" || obj.gateway(), cfg);
        if (obj.type == "group") obj.members = member_names(o);
        if (obj.type == "group_with_exclusion") {
            obj.members = names_of(child(o, "base"));
            obj.excluded = names_of(child(o, "exception"));
            if (obj.members.empty() || obj.excluded.empty())
                text::add_issue(cfg, obj.name, "a group with exclusion without its \":base\" or \":exception\"", o.line);
        }
        if (const Node *intfs = child(o, "interfaces"))
            for (const Node &k : intfs->kids)
                if (!k.named || k.key.empty()) obj.interfaces.push_back(interface_read(k, cfg, 0));
        if (const Node *d = child(o, "manual_encdomain")) obj.vpn_domain = names_of(d).empty() ? std::string() : names_of(d)[0];
        if (const Node *b = child(o, "backup_gateway")) obj.backup_gateway = names_of(b).empty() ? std::string() : names_of(b)[0];
        obj.os_name = value(o, "os_name");
        obj.windows = text::istarts_with(obj.os_name, "win");
        if (const Node *p = child(o, "products")) {
            obj.products.assign(std::size(kProducts), -1);
            for (std::size_t k = 0; k < std::size(kProducts); ++k) obj.products[k] = flag_entry(*p, kProducts[k], cfg);
        } else if (obj.gateway()) {
            /* the flags written on the gateway itself (":firewall (installed)", ":VPN (installed)") */
            std::vector<int32_t> flags(std::size(kProducts), -1);
            bool any = false;
            for (std::size_t k = 0; k < std::size(kProducts); ++k)
                if (const Node *e = peek(o, kProducts[k]); e != nullptr && e->kids.empty() && flag(value_of(e)) >= 0) {
                    flags[k] = flag_entry(o, kProducts[k], cfg);
                    any = true;
                }
            if (any) obj.products = std::move(flags);
        }
        const std::string key = lower(obj.name);
        if (cp.object_index.count(key) != 0) {
            text::add_issue(cfg, obj.name, "a second object of this name; the first is kept", o.line);
            continue;
        }
        cp.object_index.emplace(key, cp.network_objects.size());
        cp.network_objects.push_back(std::move(obj));
        ledger::read(o.line);
        unread_entries_report(o, cfg);
    }
}

/* A service's port as written ("80", "1024-65535", ">1023", "<1024") as its tests. */
std::vector<CpService::PortTest> port_tests(std::string_view port) {
    using Op = CpService::PortTest::Op;
    std::vector<CpService::PortTest> out;
    int32_t lo = 0, hi = 0;
    if (port.empty()) return out;
    if (port[0] == '>' && text::number(port.substr(1), 0, 65535, lo)) return {{Op::gt, lo}};
    if (port[0] == '<' && text::number(port.substr(1), 0, 65535, lo)) return {{Op::lt, lo}};
    const std::size_t dash = port.find('-');
    if (dash == std::string_view::npos) {
        if (text::number(port, 0, 65535, lo)) out.push_back({Op::eq, lo});
        return out;
    }
    if (!text::number(port.substr(0, dash), 0, 65535, lo) || !text::number(port.substr(dash + 1), 0, 65535, hi) || lo > hi)
        return out;
    if (lo == hi) return {{Op::eq, lo}};
    if (lo > 0) out.push_back({Op::gt, lo - 1});
    if (hi < 65535) out.push_back({Op::lt, hi + 1});
    return out;
}

/* What a rule entry cannot hold of a service that is no group: an ICMP type or code (the entry
 * holds the protocol alone), an IP protocol service without its number, another kind of
 * service (RPC, DCE-RPC, a compound or other service: its own match); empty when it holds it
 * all. The type and code lines are taken: the report of a rule naming the service says it. */
std::string service_unheld(const Node &o, const CpService &svc) {
    if (svc.type == "icmp") {
        std::string out;
        for (std::string_view key : {"icmp_type", "icmp_code"})
            if (const std::string v = value(o, key); !v.empty())
                out.append(out.empty() ? "" : " ").append(key).append(" ").append(v);
        return out;
    }
    if (svc.type == "other") return svc.protocol < 0 ? "an IP protocol service without its :protocol" : std::string();
    if (svc.type == "tcp" || svc.type == "udp") return {};
    return "a service of type " + svc.type;
}

void services_read(const Node &section, DeviceConfig &cfg) {
    CheckpointConfig &cp = cfg.checkpoint;
    for (const Node &o : section.kids) {
        if (o.named && !o.key.empty()) continue;
        CpService svc;
        svc.line = o.line;
        svc.name = o.words.empty() ? std::string() : o.words[0];
        if (svc.name.empty()) {
            text::add_issue(cfg, ":servobj", "a service without a name", o.line);
            continue;
        }
        svc.type = object_type(o);
        svc.port = value(o, "port");
        svc.ports = port_tests(svc.port);
        svc.src_port = value(o, "src_port");
        svc.src_ports = port_tests(svc.src_port);
        svc.either_port = flag(value(o, "either_port")) == 1;
        if (const Node *p = child(o, "protocol")) {
            int64_t v = 0;
            if (text::parse_int(value_of(p), 0, 255, v)) svc.protocol = static_cast<int32_t>(v);
            else text::add_issue(cfg, ":protocol", "not an IP protocol number (0-255)", p->line);
        }
        if (svc.type == "group") svc.members = member_names(o);
        else svc.unheld = service_unheld(o, svc);
        const std::string key = lower(svc.name);
        if (cp.service_index.count(key) != 0) {
            text::add_issue(cfg, svc.name, "a second service of this name; the first is kept", o.line);
            continue;
        }
        cp.service_index.emplace(key, cp.services.size());
        cp.services.push_back(std::move(svc));
        ledger::read(o.line);
        unread_entries_report(o, cfg);
    }
}

/* Encryption and hash names, as the model's code tables give them. */
int32_t encryption_code(const std::string &v) {
    static constexpr std::string_view kNames[] = {"none",    "des",  "3des",    "aes",     "aes-128",
                                                  "aes-256", "cast", "cast-40", "des-40cp"};
    const std::string l = lower(v);
    for (std::size_t k = 0; k < std::size(kNames); ++k)
        if (l == kNames[k]) return static_cast<int32_t>(k);
    return -1;
}

int32_t hash_code(const std::string &v) {
    static constexpr std::string_view kNames[] = {"none", "sha1", "md5", "hmac-sha1", "hmac-md5"};
    const std::string l = lower(v);
    for (std::size_t k = 0; k < std::size(kNames); ++k)
        if (l == kNames[k]) return static_cast<int32_t>(k);
    return -1;
}

void algorithm_entry(const Node &n, std::string_view key, bool hash, int32_t &out, DeviceConfig &cfg) {
    const Node *e = child(n, key);
    if (e == nullptr) return;
    out = hash ? hash_code(value_of(e)) : encryption_code(value_of(e));
    if (out < 0)
        text::add_issue(cfg, ":" + std::string(key), hash ? "an unknown hash algorithm" : "an unknown encryption algorithm",
                        e->line);
}

void communities_read(const Node &section, DeviceConfig &cfg) {
    for (const Node &o : section.kids) {
        if (o.named && !o.key.empty()) continue;
        CpCommunity c;
        c.line = o.line;
        c.name = o.words.empty() ? std::string() : o.words[0];
        const std::string type = object_type(o);
        if (type == "star" || type == "star_community") c.star = true;
        else if (type != "meshed" && type != "intranet_community" && type != "meshed_community") {
            text::add_issue(cfg, c.name.empty() ? std::string(":communities") : c.name,
                            "a community that is neither meshed nor star; not read", o.line);
            continue;
        }
        c.gateways = names_of(child(o, c.star ? "central_gateways" : "participant_gateways"));
        c.satellites = names_of(child(o, "satellite_gateways"));
        c.excluded_services = names_of(child(o, "excluded_services"));
        c.mesh_center = flag_entry(o, "mesh_center_gateways", cfg);
        c.accept_all_encrypted = flag_entry(o, "accept_all_encrypted", cfg);
        c.disable_nat = flag_entry(o, "disable_nat", cfg);
        c.shared_secret = flag_entry(o, "use_shared_secret", cfg);
        if (const Node *r = child(o, "satellite_routing")) {
            const std::string v = lower(value_of(r));
            c.satellite_routing = v == "to_any" ? 0 : v == "to_center_and_satellites" ? 1 : v == "to_center_only" ? 2 : -1;
            if (c.satellite_routing < 0) text::add_issue(cfg, ":satellite_routing", "an unknown routing choice", r->line);
        }
        if (const Node *p1 = child(o, "ike_p1")) {
            algorithm_entry(*p1, "ike_p1_enc_alg", false, c.ike_encryption, cfg);
            algorithm_entry(*p1, "ike_p1_hash_alg", true, c.ike_hash, cfg);
            c.ike_rekey = number_entry(*p1, "ike_p1_rekey_time", cfg);
        }
        if (const Node *p2 = child(o, "ike_p2")) {
            algorithm_entry(*p2, "ike_p2_enc_alg", false, c.ipsec_encryption, cfg);
            algorithm_entry(*p2, "ike_p2_hash_alg", true, c.ipsec_hash, cfg);
            c.ipsec_rekey = number_entry(*p2, "ike_p2_rekey_time", cfg);
        }
        cfg.checkpoint.communities.push_back(std::move(c));
        ledger::read(o.line);
        unread_entries_report(o, cfg);
    }
}

/* The implied rules: each a flag and its placement, and the rule of the model it sets (in the
 * model's order: control connections, remote access, outgoing packets, RIP, DNS over UDP, DNS
 * over TCP, ICMP, CPRID, DHCP). Object databases write `fw1enable`, `rip`, `domain_udp`,
 * `domain_tcp` and `icmpenable` with a "_p" placement; the longer names are read as well. */
struct ImpliedKey {
    std::string_view flag, placement;
    std::size_t rule;
};
constexpr ImpliedKey kImplied[] = {
    {"fw_control", "fw_control_position", 0},
    {"fw_remote_access", "fw_remote_access_position", 1},
    {"fw_outgoing", "fw_outgoing_position", 2},
    {"fw_rip", "fw_rip_position", 3},
    {"fw_dns_udp", "fw_dns_udp_position", 4},
    {"fw_dns_tcp", "fw_dns_tcp_position", 5},
    {"fw_icmp", "fw_icmp_position", 6},
    {"fw_cprid", "fw_cprid_position", 7},
    {"fw_dhcp", "fw_dhcp_position", 8},
    {"fw1enable", "fw1enable_p", 0},
    {"rip", "rip_p", 3},
    {"domain_udp", "domain_udp_p", 4},
    {"domain_tcp", "domain_tcp_p", 5},
    {"icmpenable", "icmpenable_p", 6},
};
constexpr std::string_view kStateful[] = {"stateful_udp_replies", "stateful_udp_any_port", "stateful_icmp_replies",
                                          "stateful_icmp_errors", "stateful_other_ip",     "out_of_state_tcp",
                                          "out_of_state_udp",     "out_of_state_icmp"};
constexpr std::string_view kNat[] = {"nat_dst_client_side", "nat_bidirectional", "nat_automatic_arp"};
constexpr std::string_view kLog[] = {"log_implied_rules", "log_ip_options_drop", "log_admin_notifications", "log_sla_violation"};
constexpr std::string_view kVpn[] = {"vpn_backup_gateway", "vpn_mep_load_distribution"};

int32_t placement(const std::string &v) {
    const std::string l = lower(v);
    if (l == "first") return 1;
    if (l == "before last" || l == "before_last") return 2;
    if (l == "last") return 3;
    return -1;
}

/* The global properties one entry holds; true when any of them was read. */
bool properties_read(const Node &n, DeviceConfig &cfg) {
    CpGlobalProperties &p = cfg.checkpoint.properties;
    bool any = false;
    for (const ImpliedKey &key : kImplied) {
        const int32_t on = flag_entry(n, key.flag, cfg);
        const Node *pos = child(n, key.placement);
        if (on == 0) p.implied[key.rule] = 0;
        else if (pos != nullptr) {
            const int32_t at = placement(value_of(pos));
            if (at < 0) text::add_issue(cfg, ":" + pos->key, "not a placement (first, before last, last)", pos->line);
            else p.implied[key.rule] = at;
        } else if (on == 1) {
            text::add_issue(cfg, ":" + std::string(key.flag),
                            "an implied rule without its placement (\":" + std::string(key.placement) + "\")",
                            child(n, key.flag)->line);
        }
        any = any || ((on >= 0 || pos != nullptr) && p.implied[key.rule] >= 0);
    }
    if (const Node *e = child(n, "established"))
        text::add_issue(cfg, ":established",
                        "the implied rule for established TCP connections has no place in the model; not read", e->line);
    /* A key this entry does not give keeps what an earlier entry set. */
    auto flags = [&](const auto &keys, int32_t *out) {
        for (std::size_t k = 0; k < std::size(keys); ++k)
            if (const int32_t f = flag_entry(n, keys[k], cfg); f >= 0) {
                out[k] = f;
                any = true;
            }
    };
    auto text_of = [&](std::string_view key, std::string &out) {
        if (std::string v = value(n, key); !v.empty()) {
            out = std::move(v);
            any = true;
        }
    };
    flags(kStateful, p.stateful);
    flags(kNat, p.nat);
    /* A log key holds the tracking option of its events; some databases write a flag instead
     * ("log_implied_rules (true)"): logged events are tracked as "Log", unlogged ones as "None". */
    for (std::size_t k = 0; k < std::size(kLog); ++k) {
        text_of(kLog[k], p.log[k]);
        if (const int32_t f = flag(p.log[k]); f >= 0) p.log[k] = f == 1 ? "Log" : "None";
    }
    flags(kVpn, p.vpn);
    if (const Node *e = child(n, "vpnnet_security_policy")) {
        const std::string v = lower(value_of(e));
        const int32_t code = v == "accept_all"                      ? 0
                             : v == "accept_encrypted_and_outbound" ? 1
                             : v == "accept_encrypted"              ? 2
                             : v == "block_all"                     ? 3
                                                                    : -1;
        if (code < 0) text::add_issue(cfg, ":vpnnet_security_policy", "an unknown security policy", e->line);
        else p.vpn_net_security = code;
        any = any || code >= 0;
    }
    if (const Node *e = child(n, "vpnnet_nat_policy")) {
        const std::string v = lower(value_of(e));
        const int32_t code = v == "no_nat" ? 0 : v == "hide_non_encrypted" ? 1 : v == "hide_all" ? 2 : -1;
        if (code < 0) text::add_issue(cfg, ":vpnnet_nat_policy", "an unknown NAT policy", e->line);
        else p.vpn_net_nat = code;
        any = any || code >= 0;
    }
    text_of("vpnnet_track_accepted", p.vpn_net_track_accepted);
    text_of("vpnnet_track_dropped", p.vpn_net_track_dropped);
    cfg.checkpoint.properties_given = cfg.checkpoint.properties_given || any;
    return any;
}

/* Whether a key is one of the global properties the reader takes (or reports itself). */
bool property_known(std::string_view key) {
    auto in = [key](const auto &keys) {
        for (std::string_view k : keys)
            if (iequals(k, key)) return true;
        return false;
    };
    for (const ImpliedKey &k : kImplied)
        if (iequals(k.flag, key) || iequals(k.placement, key)) return true;
    constexpr std::string_view kOther[] = {
        "established",       "established_p",         "established_position", "vpnnet_security_policy",
        "vpnnet_nat_policy", "vpnnet_track_accepted", "vpnnet_track_dropped", "firewall_properties",
        "AdminInfo"};
    return in(kStateful) || in(kNat) || in(kLog) || in(kVpn) || in(kOther);
}

/* The keys of one properties entry the reader does not know, each reported with its line. */
void unknown_properties_report(const Node &n, DeviceConfig &cfg) {
    for (const Node &k : n.kids)
        if (k.named && !k.key.empty() && !property_known(k.key))
            text::add_issue(cfg, ":" + k.key, "a global property this reader does not know; not read", k.line);
}

/* A global-properties section: its keys directly, in a ":firewall_properties (...)" entry or
 * in elements ("(firewall_properties ...)"). A section of which nothing was read is reported, and
 * so is every key the reader does not know, whatever else the section gives. */
void properties_section_read(const Node &section, DeviceConfig &cfg) {
    bool any = properties_read(section, cfg);
    unknown_properties_report(section, cfg);
    for (const Node &p : section.kids)
        if (!p.named || p.key.empty() || iequals(p.key, "firewall_properties")) {
            ledger::read(p.line);
            any = properties_read(p, cfg) || any;
            unknown_properties_report(p, cfg);
        }
    if (!any)
        text::add_issue(cfg, ":" + section.key, "no global property this reader knows; the section is not read", section.line);
}

/* ---- rule bases ------------------------------------------------------------------------------ */

int32_t action_code(const std::string &v) {
    const std::string l = lower(v);
    if (l == "accept") return 2;
    if (l == "drop" || l == "reject") return 1;
    if (l == "encrypt") return 3;
    if (l == "client_encrypt" || l == "clientencrypt") return 4;
    if (l == "tunnel") return 5;
    if (l == "user_auth" || l == "userauth") return 6;
    if (l == "client_auth" || l == "clientauth") return 7;
    if (l == "session_auth" || l == "sessionauth") return 8;
    return -1;
}

int32_t track_code(const std::string &v) {
    const std::string l = lower(v);
    if (l.empty() || l == "none") return 0;
    if (l == "log" || l == "long" || l == "short" || l == "account") return 1;
    if (l == "alert") return 4;
    if (l == "mail" || l == "mailalert") return 5;
    if (l == "snmptrap" || l == "snmp_trap") return 6;
    return -1;
}

/* A negated cell ("not in") matches everything but its objects: the model has no form for it. */
bool negated(const Node *cell) {
    if (cell == nullptr) return false;
    const std::string op = lower(value(*cell, "op"));
    return op.find("not") != std::string::npos;
}

/* A disabled rule is no rule the gateway enforces: every line of it carries nothing. */
void disabled_rule(const Node &r) {
    ledger::nothing(r.line, CarriesNothing::inactive);
    for (const Node &k : r.kids) disabled_rule(k);
}

/* A rule left out, reported with `reason` at `line`: a rule that drops or rejects says where what
 * it dropped goes now. Its lines were read, and the report stands for them. */
void rule_left_out(const Node &r, int32_t action, DeviceConfig &cfg, const std::string &where, const std::string &reason,
                   int32_t line) {
    text::add_issue(cfg, where, reason, line);
    if (action == 1) text::add_issue(cfg, where, kDenyLeftOut, line);
    subtree_read(r);
}

void rule_read(const Node &r, const std::string &base, int32_t number, DeviceConfig &cfg) {
    if (flag(value(r, "disabled")) == 1) return disabled_rule(r);
    ledger::read(r.line);
    CpRule rule;
    rule.rule_base = base;
    rule.number = number;
    rule.line = r.line;
    rule.name = value(r, "name");
    const std::string where = "rule " + std::to_string(number) + " of " + base;
    const Node *action = child(r, "action");
    const std::vector<std::string> actions = names_of(action);
    rule.action = actions.empty() ? -1 : action_code(actions[0]);
    if (rule.action < 0) {
        text::add_issue(cfg, where,
                        actions.empty() ? "a rule without an action; not read"
                                        : "an unknown action \"" + actions[0] + "\"; not read",
                        action != nullptr ? action->line : r.line);
        return;
    }
    const std::vector<std::string> tracks = names_of(child(r, "track"));
    rule.track = track_code(tracks.empty() ? std::string() : tracks[0]);
    if (rule.track < 0) {
        text::add_issue(cfg, where, "an unknown track \"" + tracks[0] + "\"; the rule is read without it",
                        child(r, "track")->line);
        rule.track = 0;
    }
    for (std::string_view cell : {"src", "dst", "services"})
        if (negated(child(r, cell)))
            return rule_left_out(r, rule.action, cfg, where,
                                 "a negated \":" + std::string(cell) + "\" cell is not read; the rule is left out",
                                 child(r, cell)->line);
    /* a rule that holds only at certain times: the model has no place for its time, and without
     * it the rule would hold at all times */
    if (const Node *time = child(r, "time"); time != nullptr && !names_of(time).empty())
        return rule_left_out(r, rule.action, cfg, where, std::string(kConditionLeftOut) + " (:time)", time->line);
    rule.source.names = names_of(child(r, "src"));
    rule.destination.names = names_of(child(r, "dst"));
    rule.services.names = names_of(child(r, "services"));
    rule.install.names = names_of(child(r, "install"));
    rule.through.names = names_of(child(r, "through"));
    rule.tunnel = value(r, "tunnel");
    cfg.checkpoint.rules.push_back(std::move(rule));
    unread_entries_report(r, cfg);
}

int32_t method_of(const Node *cell) {
    if (cell == nullptr) return -1;
    const std::string m = lower(value(*cell, "adtr_method"));
    if (m.find("static") != std::string::npos) return 0;
    if (m.find("hide") != std::string::npos) return 1;
    return -1;
}

void nat_rule_read(const Node &r, const std::string &base, int32_t number, DeviceConfig &cfg) {
    if (flag(value(r, "disabled")) == 1) return disabled_rule(r);
    ledger::read(r.line);
    CpNatRule rule;
    rule.rule_base = base;
    rule.number = number;
    rule.line = r.line;
    rule.orig_source.names = names_of(child(r, "src_adtr"));
    rule.orig_destination.names = names_of(child(r, "dst_adtr"));
    rule.orig_service.names = names_of(child(r, "services_adtr"));
    const Node *xs = child(r, "src_adtr_translated");
    const Node *xd = child(r, "dst_adtr_translated");
    rule.xlated_source.names = names_of(xs);
    rule.xlated_destination.names = names_of(xd);
    rule.xlated_service.names = names_of(child(r, "services_adtr_translated"));
    rule.source_method = method_of(xs);
    rule.destination_method = method_of(xd);
    rule.install.names = names_of(child(r, "install"));
    if (rule.xlated_source.any() && rule.xlated_destination.any() && rule.xlated_service.any()) {
        text::add_issue(cfg, "translation rule " + std::to_string(number) + " of " + base,
                        "a translation rule that translates nothing; not read", r.line);
        return;
    }
    cfg.checkpoint.nat_rules.push_back(std::move(rule));
    unread_entries_report(r, cfg);
}

std::string rule_base_name(std::string name) {
    while (name.starts_with("#")) name.erase(0, 1);
    return name;
}

/* A rule base: "(rule-base NAME ...)", or a ":rule-base (NAME ...)" entry. */
void rule_base_read(const Node &n, std::string name, DeviceConfig &cfg) {
    ledger::read(n.line);
    CpRuleBase base;
    base.name = rule_base_name(std::move(name));
    base.line = n.line;
    if (base.name.empty()) base.name = "Standard";
    if (const Node *a = child(n, "apply")) {
        const std::string v = lower(value_of(a));
        base.apply = v == "in" || v == "inbound"           ? 0
                     : v == "out" || v == "outbound"       ? 1
                     : v == "in_out" || v == "eitherbound" ? 2
                                                           : -1;
        if (base.apply < 0) text::add_issue(cfg, ":apply", "not a direction (inbound, outbound, eitherbound)", a->line);
    }
    int32_t rules = 0, nat = 0;
    for (const Node &k : n.kids) {
        if (!k.named) continue;
        if (iequals(k.key, "rule")) rule_read(k, base.name, ++rules, cfg);
        else if (iequals(k.key, "rule_adtr")) nat_rule_read(k, base.name, ++nat, cfg);
    }
    cfg.checkpoint.rule_bases.push_back(std::move(base));
    /* the rule base's own keys other than ":apply" (":AdminInfo", ":default" ...) */
    for (const Node &k : n.kids)
        if (k.named && !iequals(k.key, "rule") && !iequals(k.key, "rule_adtr") && ledger::unaccounted(k.line)) {
            text::add_issue(cfg, ":" + k.key, text::kNotModelled, k.line);
            unread_entries_report(k, cfg);
        }
}

/* Reads the top-level lists of a text into `cfg`; rule bases only when `rule_bases_only`. */
void lists_read(const Node &root, DeviceConfig &cfg, bool rule_bases_only) {
    for (const Node &top : root.kids) {
        if (!top.words.empty() && iequals(top.words[0], "rule-base")) {
            rule_base_read(top, top.words.size() > 1 ? top.words[1] : std::string(), cfg);
            continue;
        }
        for (const Node &k : top.kids) {
            if (!k.named) continue;
            if (iequals(k.key, "rule-base")) {
                rule_base_read(k, k.words.empty() ? std::string() : k.words[0], cfg);
                continue;
            }
            if (rule_bases_only) continue;
            if (iequals(k.key, "netobj") || iequals(k.key, "network_objects")) {
                cfg.checkpoint.objects = true;
                network_objects_read(k, cfg);
            } else if (iequals(k.key, "servobj") || iequals(k.key, "services")) {
                cfg.checkpoint.objects = true;
                services_read(k, cfg);
            } else if (iequals(k.key, "communities")) {
                cfg.checkpoint.objects = true;
                communities_read(k, cfg);
            } else if (iequals(k.key, "props") || iequals(k.key, "properties")) {
                cfg.checkpoint.objects = true;
                properties_section_read(k, cfg);
            } else {
                continue;
            }
            ledger::read(k.line);
        }
    }
}

/* ---- the device ------------------------------------------------------------------------------ */

void interface_add(DeviceConfig &cfg, const CpInterface &ci, const std::string &parent) {
    if (ci.name.empty()) return;
    Interface intf;
    intf.name = ci.name;
    intf.parent = parent;
    intf.line = ci.line;
    intf.kind = parent.empty() ? IntfKind::physical : IntfKind::subinterface;
    intf.media = Media::ethernet;
    if (!parent.empty()) {
        const std::size_t dot = ci.name.rfind('.');
        int64_t vlan = 0;
        if (dot != std::string::npos && text::parse_int(std::string_view(ci.name).substr(dot + 1), 1, 4094, vlan))
            intf.vlan_id = static_cast<int32_t>(vlan);
    }
    if (!ci.addresses.empty()) {
        intf.primary = {ci.addresses[0].value, ci.addresses[0].mask};
        intf.has_address = true;
        for (std::size_t k = 1; k < ci.addresses.size(); ++k)
            intf.secondary.push_back({ci.addresses[k].value, ci.addresses[k].mask});
    }
    cfg.interfaces.push_back(std::move(intf));
    for (const CpInterface &sub : ci.subinterfaces) interface_add(cfg, sub, ci.name);
}

/* Chooses the gateway the device stands for: the one gateway the rules are installed on, else
 * the first gateway with interfaces, else the first gateway; and gives the configuration its
 * name and interfaces. */
void device_finish(DeviceConfig &cfg) {
    CheckpointConfig &cp = cfg.checkpoint;
    cfg.interfaces.clear();
    cfg.hostname.clear();
    cp.gateway.clear();
    std::string chosen;
    bool several = false;
    for (const CpRule &r : cp.rules)
        for (const std::string &n : r.install.names) {
            const CpNetObject *o = cp.object_named(n);
            if (o == nullptr || !o->gateway()) continue;
            if (chosen.empty()) chosen = o->name;
            else if (!iequals(chosen, o->name)) several = true;
        }
    if (chosen.empty() || several) {
        chosen.clear();
        for (const CpNetObject &o : cp.network_objects)
            if (o.gateway() && !o.interfaces.empty()) {
                chosen = o.name;
                break;
            }
    }
    if (chosen.empty())
        for (const CpNetObject &o : cp.network_objects)
            if (o.gateway()) {
                chosen = o.name;
                break;
            }
    if (chosen.empty()) return;
    cp.gateway = chosen;
    cfg.hostname = chosen;
    if (const CpNetObject *gw = cp.object_named(chosen))
        for (const CpInterface &ci : gw->interfaces) interface_add(cfg, ci, std::string());
}

/* A text that opens with "(" and names a section of the object database or a rule base near its
 * start. */
enum class Head { none, objects, rule_bases };

Head head_kind(std::string_view text) {
    text = text::strip_bom(text);
    std::size_t i = 0;
    while (i < text.size() && (text::is_blank(text[i]) || text[i] == '\n' || text[i] == '\r')) ++i;
    if (i >= text.size() || text[i] != '(') return Head::none;
    const std::string_view head = text.substr(i, 64 * 1024);
    static constexpr std::string_view kSections[] = {":netobj (",      ":servobj (", ":props (",
                                                     ":communities (", ":netobj(",   ":servobj("};
    for (std::string_view s : kSections)
        if (head.find(s) != std::string_view::npos) return Head::objects;
    std::size_t j = 1;
    while (j < head.size() && (text::is_blank(head[j]) || head[j] == '\n' || head[j] == '\r')) ++j;
    /* "(rule-base "NAME"" or "( :rule-base ("NAME"": a rule base is named by a quoted text. */
    std::string_view rest = head.substr(j);
    if (rest.starts_with(":rule-base")) {
        rest.remove_prefix(10);
        while (!rest.empty() && (text::is_blank(rest[0]) || rest[0] == '\n' || rest[0] == '\r')) rest.remove_prefix(1);
        if (!rest.starts_with("(")) return Head::none;
        rest.remove_prefix(1);
    } else if (rest.starts_with("rule-base")) {
        rest.remove_prefix(9);
    } else {
        return Head::none;
    }
    while (!rest.empty() && (text::is_blank(rest[0]) || rest[0] == '\n' || rest[0] == '\r')) rest.remove_prefix(1);
    return rest.starts_with("\"") ? Head::rule_bases : Head::none;
}

} // namespace

const CpNetObject *CheckpointConfig::object_named(const std::string &name) const {
    auto it = object_index.find(lower(name));
    return it == object_index.end() ? nullptr : &network_objects[it->second];
}

const CpService *CheckpointConfig::service_named(const std::string &name) const {
    auto it = service_index.find(lower(name));
    return it == service_index.end() ? nullptr : &services[it->second];
}

bool checkpoint_detect(std::string_view text) noexcept {
    try {
        return head_kind(text) != Head::none;
    } catch (...) {
        return false;
    }
}

DeviceConfig parse_checkpoint(std::string_view text) noexcept {
    /* Called alone (not through parse_as): the lines are accounted in a ledger of the result's own. */
    if (ledger::current() == nullptr) return parse_as(text, Syntax::checkpoint);
    DeviceConfig cfg;
    try {
        text = text::strip_bom(text);
        if (!checkpoint_detect(text)) return cfg;
        cfg.syntax = Syntax::checkpoint;
        cfg.vendor = Vendor::cisco;
        cfg.kind = DeviceKind::firewall;
        Node root;
        tree_read(text, root, cfg);
        lists_read(root, cfg, false);
        cfg.checkpoint.rulebase_only = !cfg.checkpoint.objects;
        for (char c : text) cfg.lines += c == '\n' ? 1 : 0;
        device_finish(cfg);
        switch_ports_read(cfg);
    } catch (...) {
        /* out of memory: what was read so far */
    }
    return cfg;
}

void checkpoint_complete(DeviceConfig &config, const char *file_name, const std::vector<std::string> *rule_bases) noexcept {
    if (config.syntax != Syntax::checkpoint || !config.checkpoint.objects || file_name == nullptr) return;
    try {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path self(file_name);
        const fs::path folder = self.has_parent_path() ? self.parent_path() : fs::path(".");
        std::vector<fs::path> candidates;
        if (rule_bases != nullptr) {
            for (const std::string &base : *rule_bases) candidates.emplace_back(base);
        } else {
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
                std::error_code e2;
                if (!it->is_regular_file(e2) || e2) continue;
                if (fs::equivalent(it->path(), self, e2)) continue;
                if (it->file_size(e2) > kMaxConfigBytes || e2) continue;
                candidates.push_back(it->path());
            }
            std::sort(candidates.begin(), candidates.end());
        }
        for (const fs::path &p : candidates) {
            char head[4096];
            std::ifstream in(p, std::ios::binary);
            if (!in) continue;
            in.read(head, sizeof head);
            const std::string_view h(head, static_cast<std::size_t>(in.gcount()));
            if (head_kind(h) != Head::rule_bases) continue;
            std::string text, error;
            if (!read_config_file(p.string().c_str(), kMaxConfigBytes, text, error)) continue;
            if (head_kind(text) != Head::rule_bases) continue;
            DeviceConfig part;
            Node root;
            LineLedger lines;
            {
                const ledger::Scope scope(lines); /* the rule-base file's own lines */
                tree_read(text::strip_bom(text), root, part);
                lists_read(root, part, true);
            }
            CheckpointConfig &cp = config.checkpoint;
            const auto file = static_cast<int32_t>(cp.companion_files.size());
            for (CpRuleBase &b : part.checkpoint.rule_bases) cp.rule_bases.push_back(std::move(b));
            for (CpRule &r : part.checkpoint.rules) {
                r.file = file;
                cp.rules.push_back(std::move(r));
            }
            for (CpNatRule &r : part.checkpoint.nat_rules) {
                r.file = file;
                cp.nat_rules.push_back(std::move(r));
            }
            cp.companion_files.push_back(p.string());
            cp.companion_ledgers.push_back(std::move(lines));
        }
        device_finish(config);
        switch_ports_read(config);
    } catch (...) {
        /* out of memory or a folder that cannot be listed: the database alone */
    }
}

} // namespace rtrcfg
