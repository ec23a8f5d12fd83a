/* Link and PVC inference over the model's interface tables, grouped by IP subnet in a hash
 * table, and the small build services around them. */
#include "dci_link.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dci_import.h"
#include "dci_ma.h"
#include "ets_arena.h"
#include "ets_import_model.h"
#include "ets_internal.h"
#include "ets_layout.h"
#include "ets_topo.h"
#include "ets_topo_bulk.h"
#include "prg_ip.h"
#include "vos.h"
#include "vos_file.h"

namespace {

// The PVC mapping table's records as the import module lays them out (plugin contract).
struct PvcMapAddress {
    uint32_t *address_ptr;
    int32_t broadcast;
    int32_t reserved;
};
struct PvcMapEntry {
    char *key_str;
    int32_t pvc_count;
    int32_t reserved;
    PrgT_List *address_lptr;
};

// A member of an aggregate interface (port channel): its name and its row of "Interface
// Information".
struct AggregateMember {
    std::string aggregate, name;
    int32_t row = 0;
};

// A node that takes part in inference: its handle and name, held once for all its interfaces.
struct NodeRef {
    EtsT_Obj_Handle handle;
    std::string name;
    ets::Object *object = nullptr;        // the node the handle names, looked up once
    std::vector<AggregateMember> members; // read only for a node with aggregate interfaces
};

const std::string kNoPort;

// One interface that takes part in inference. A network has many interfaces and few interface
// names: an end points at its name, held once (see PortNames).
struct End {
    const NodeRef *n = nullptr;
    EtsT_Obj_Handle node() const { return n->handle; }
    const std::string &node_name() const { return n->name; }
    const std::string *port = &kNoPort;
    const std::string &intf() const { return *port; }
    uint32_t address = 0;
    uint32_t mask = 0;
    // Row of the interface (or of its parent) in "Interface Information"; -1 for an interface of
    // another table (aggregate, VLAN, BVI or service interfaces), whose port text then names it,
    // so that no reader takes it for a row of "Interface Information".
    int32_t row = 0;
    // Its PVC mapping entry: its place + 1 in the inference's list of them (Inference::pvc_of),
    // 0 for none. A large network has millions of ends: an end is 32 bytes.
    uint32_t pvc_at : 31 = 0;
    uint32_t aggregate : 1 = 0; // a row of "Aggregate Interfaces"
};
static_assert(sizeof(End) == 32, "an end is 32 bytes");

struct Group {
    uint32_t network = 0, mask = 0;
    ets::ArenaList<End> ends; // in the inference's arena of ends
};

// The interface names the ends point at, each held once.
class PortNames {
public:
    const std::string &of(const std::string &name) { return *names_.insert(name).first; }
    const std::string &of(const char *name) {
        scratch_.assign(name ? name : "");
        return of(scratch_);
    }

private:
    std::unordered_set<std::string> names_; // nodes: the names stay where they are
    std::string scratch_;
};

// Gives an open-addressing table a fresh array of free slots (a power of two, at least `want`
// and 16) and returns the old one, whose entries the caller places again.
template <typename Slot>
std::vector<Slot> slots_renew(std::vector<Slot> &slots, size_t want) {
    size_t size = 16;
    while (size < want) size *= 2;
    std::vector<Slot> old = std::move(slots);
    slots.assign(size, Slot{});
    return old;
}

// The hash of a 64-bit key: splitmix64's finaliser, so that every bit of the key reaches every
// bit of the hash.
uint64_t hash_of_key(uint64_t key) {
    uint64_t h = key;
    h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
    h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
    return h ^ (h >> 31);
}

// The home slot of a 64-bit key in a table of mask + 1 slots.
size_t home_of_key(uint64_t key, size_t mask) { return static_cast<size_t>(hash_of_key(key)) & mask; }

// Texts, each stored once and numbered by its place: the texts lie one after another in one
// text, each ended by a NUL, and an open-addressing table of 8-byte slots holds the upper half
// of each text's hash and its place, so a lookup reads one slot and, when the hash matches, one
// text; a text costs no allocation of its own.
class TextIndex {
public:
    static constexpr uint32_t kNone = 0xffffffffu;

    // The number of `text`, kNone when it is not held.
    uint32_t find(std::string_view text) const {
        if (used_ == 0) return kNone;
        return slots_[slot_of(hash_of(text), text)].at;
    }

    // The number of `text`, held from now on.
    uint32_t add(std::string_view text) {
        if ((used_ + 1) * 2 > slots_.size()) rehash((used_ + 1) * 2);
        const uint64_t h = hash_of(text);
        Slot &slot = slots_[slot_of(h, text)];
        if (slot.at != kNone) return slot.at;
        if (texts_.size() + text.size() + 1 >= kNone) throw std::length_error("TextIndex texts");
        slot = Slot{static_cast<uint32_t>(h >> 32), static_cast<uint32_t>(texts_.size())};
        texts_.append(text).append(1, '\0');
        ++used_;
        return slot.at;
    }

private:
    struct Slot {
        uint32_t hash = 0;   // the upper half of the text's hash
        uint32_t at = kNone; // the text's place in texts_; kNone: a free slot
    };
    std::vector<Slot> slots_;
    std::string texts_;
    size_t used_ = 0;

    static uint64_t hash_of(std::string_view text) {
        uint64_t h = 14695981039346656037ull;
        for (unsigned char c : text) h = (h ^ c) * 1099511628211ull; // FNV-1a
        return h;
    }
    static size_t home_of(uint64_t h, size_t mask) { return static_cast<size_t>(h ^ (h >> 29)) & mask; }
    bool text_is(const Slot &slot, std::string_view text) const {
        // A text of the same length lies inside texts_; reads past a shorter text stay inside too.
        if (slot.at + text.size() + 1 > texts_.size()) return false;
        const char *held = texts_.data() + slot.at;
        return std::memcmp(held, text.data(), text.size()) == 0 && held[text.size()] == '\0';
    }
    // The slot holding the text, else the free slot where it would go.
    size_t slot_of(uint64_t h, std::string_view text) const {
        const size_t mask = slots_.size() - 1;
        const auto upper = static_cast<uint32_t>(h >> 32);
        size_t at = home_of(h, mask);
        while (slots_[at].at != kNone && !(slots_[at].hash == upper && text_is(slots_[at], text))) at = (at + 1) & mask;
        return at;
    }
    void rehash(size_t want) {
        const std::vector<Slot> old = slots_renew(slots_, want);
        const size_t mask = slots_.size() - 1;
        for (const Slot &slot : old) {
            if (slot.at == kNone) continue;
            size_t at = home_of(hash_of(texts_.c_str() + slot.at), mask);
            while (slots_[at].at != kNone) at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }
};

// The set of the ports links end on, each a node's name and a port's. The names are held once
// each (a network has many ports and few port names, and each node name serves all the node's
// ports), and the set holds pairs of their numbers: 8-byte slots of an open-addressing table at
// most three quarters full, of any size (a large network's set is sized once for millions of
// ports, and a power of two would nearly double it).
class EndSet {
public:
    bool empty() const { return used_ == 0; }
    size_t size() const { return used_; }

    // Room for `n` ports without growing.
    void reserve(size_t n) {
        if (n > room()) rehash(n);
    }

    bool contains(std::string_view node, std::string_view port) const {
        if (used_ == 0) return false;
        const uint32_t n = names_.find(node), p = n == TextIndex::kNone ? n : names_.find(port);
        return p != TextIndex::kNone && slots_[slot_of(key_of(n, p))] != kFree;
    }

    void insert(std::string_view node, std::string_view port) {
        if (used_ + 1 > room()) rehash(2 * (used_ + 1));
        const uint32_t n = names_.add(node);
        const uint64_t key = key_of(n, names_.add(port));
        uint64_t &slot = slots_[slot_of(key)];
        if (slot != kFree) return;
        slot = key;
        ++used_;
    }

private:
    static constexpr uint64_t kFree = ~uint64_t{0}; // no pair: numbers are places in a text below 4 GB
    TextIndex names_;
    std::vector<uint64_t> slots_;
    size_t used_ = 0;

    static uint64_t key_of(uint32_t node, uint32_t port) { return static_cast<uint64_t>(node) << 32 | port; }
    // How many ports the slots hold at most.
    size_t room() const { return slots_.size() / 4 * 3; }
    // The slot holding the key, else the free slot where it would go. The key's home is its
    // hash scaled to the table's size.
    size_t slot_of(uint64_t key) const {
        const size_t size = slots_.size();
        size_t at = static_cast<size_t>((static_cast<unsigned __int128>(hash_of_key(key)) * size) >> 64);
        while (slots_[at] != kFree && slots_[at] != key)
            if (++at == size) at = 0;
        return at;
    }
    // Slots for `n` ports (at least 16), the ports held placed again.
    void rehash(size_t n) {
        const size_t size = std::max<size_t>(16, (n + 2) / 3 * 4);
        std::vector<uint64_t> old = std::move(slots_);
        slots_.assign(size, kFree);
        for (uint64_t key : old)
            if (key != kFree) slots_[slot_of(key)] = key;
    }
};

bool has_end(const EndSet &set, std::string_view node, std::string_view port) { return set.contains(node, port); }

// The types of the ports of the nodes links are made on, by port name, read once per node when
// a link first needs one.
class PortTypeIndex {
public:
    // The type of the node's port named `port`; for a subinterface without a port of its own
    // ("ae1.0", "Port-channel1.100") its interface's; empty when the node has neither.
    std::string_view type_of(const ets::Object *node, std::string_view port) {
        if (!node) return {};
        auto [it, added] = by_node_.try_emplace(node);
        if (added) {
            const ets::PortTypes &ports = node->port_types();
            for (size_t i = 0; i < ports.size(); ++i) it->second.try_emplace(ports.name(i), ports.type(i));
        }
        auto own = it->second.find(port);
        if (own != it->second.end()) return own->second;
        const size_t dot = port.rfind('.');
        if (dot == std::string_view::npos) return {};
        auto parent = it->second.find(port.substr(0, dot));
        return parent != it->second.end() ? parent->second : std::string_view();
    }

private:
    std::unordered_map<const ets::Object *, std::unordered_map<std::string_view, std::string_view>> by_node_;
};

bool parse_dotted(const char *text, uint32_t *out);

struct Inference {
    std::deque<NodeRef> nodes; // stable: ends point into it
    // One group per subnet, in pages mapped for the inference (a large network has a million).
    ets::MappedArray<Group> groups;
    // The groups' ends, in chunks that go back to the system with the inference: most groups
    // join two ends, which lie together without a heap block of their own.
    ets::Arena end_arena;
    PortNames port_names;
    std::string intf_name;                      // an interface name while interface rows are read
    std::unordered_set<std::string> pvc_pairs;  // "a\tia\nb\tib" of PVCs made, both orders
    EndSet linked;                              // "node\tport" of every port a link ends on
    EndSet l2_covered;                          // "node\tport" of interfaces linked to a switch port
    EndSet pvc_ended;                           // "node\tport" of the ends of PVCs the model had
    size_t total_ends = 0;                      // interfaces in all groups
    std::vector<EtsT_Obj_Handle> tunnel_clouds; // the layer-3 tunnel clouds made
    std::string scratch;                        // key text of a lookup that keeps no copy
    std::string row_text;                       // a cell's text while interface rows are read
    std::string link_name;                      // the name of the link being made
    std::vector<const End *> group_ends;        // the ends of a group that get links
    PortTypeIndex port_types;                   // the ports' types, for the links' models
    // The subnet masks of interface rows, parsed as parse_dotted does: most rows of a network
    // share a few masks, so the last one parsed is kept with its text.
    struct MaskMemo {
        std::string text;
        uint32_t value = 0;
        bool ok = false, set = false;
        bool parse(const char *mask, uint32_t *out) {
            if (!set || text != mask) {
                text = mask;
                ok = parse_dotted(mask, &value);
                set = true;
            }
            if (ok) *out = value;
            return ok;
        }
    };
    MaskMemo masks;
    // The mapping entries of ends, by End::pvc_at - 1.
    std::vector<const PvcMapEntry *> pvc_entries;
    const PvcMapEntry *pvc_of(const End &e) const { return e.pvc_at ? pvc_entries[e.pvc_at - 1] : nullptr; }
    // The columns read in interface rows ([0]) and subinterface rows ([1]), each found once per
    // table definition, and the interface tables of the routing parameters.
    struct RowColumns {
        ets::TableView::Column status{"Status"}, address{"Address"}, name{"Name"}, mask{"Subnet Mask"},
            subs{"Subinterface Information"};
    };
    RowColumns row_columns[2];
    ets::TableView::Column intf_tables[5] = {ets::TableView::Column("Interface Information"),
                                             ets::TableView::Column("Aggregate Interfaces"),
                                             ets::TableView::Column("VLAN Interfaces"), ets::TableView::Column("BVI Interfaces"),
                                             ets::TableView::Column("Service Interfaces")};
    ets::TableView::Column aggregation{"Aggregation Parameters"}, aggregate_name{"Aggregate Interface"};
};

// Indexes of `Inference::intf_tables`.
constexpr size_t kInterfaceTable = 0;
constexpr size_t kAggregateTable = 1;

std::string end_key(const std::string &node, const std::string &port) { return node + '\t' + port; }

// The group of each subnet, by its key (network << 32 | mask; never 0, as a mask is never 0):
// open addressing with linear probing in one array, so that a lookup touches one slot.
class SubnetIndex {
public:
    explicit SubnetIndex(size_t expected) { grow(expected * 4 / 3); }

    // The group index of `key`; `fresh` (the next group's index) is taken when the key is new.
    size_t find_or_add(uint64_t key, size_t fresh, bool *added) {
        if ((used_ + 1) * 4 > slots_.size() * 3) grow(slots_.size() * 2);
        size_t at = slot_of(key);
        *added = slots_[at].key == 0;
        if (*added) {
            slots_[at] = Slot{key, fresh};
            ++used_;
        }
        return slots_[at].group;
    }

private:
    struct Slot {
        uint64_t key = 0;
        size_t group = 0;
    };
    std::vector<Slot> slots_;
    size_t used_ = 0;

    size_t slot_of(uint64_t key) const {
        const size_t mask = slots_.size() - 1;
        size_t at = home_of_key(key, mask);
        while (slots_[at].key != 0 && slots_[at].key != key) at = (at + 1) & mask;
        return at;
    }
    void grow(size_t want) {
        for (const Slot &s : slots_renew(slots_, want))
            if (s.key != 0) slots_[slot_of(s.key)] = s;
    }
};

struct Services {
    std::unique_ptr<Inference> inference;
    std::map<std::string, int32_t> calls;
    std::vector<std::pair<std::string, std::string>> ma_calls;
    int32_t logical_subnet_option = 0;
    PrgT_String_Hash_Table *aggr_ima = nullptr;
    DciT_Ma_Cache *cache = nullptr;
};

Services &services() {
    static Services s;
    return s;
}

void count(const char *name) {
    try {
        ++services().calls[name];
    } catch (...) {}
}

bool parse_dotted(const char *text, uint32_t *out) {
    if (!text) return false;
    // The usual form, four runs of digits between three dots, is read by hand; any other text
    // (blanks, signs, long runs) goes to sscanf, which decides as it always has.
    uint32_t parts[4] = {0, 0, 0, 0};
    const char *p = text;
    bool plain = true;
    for (int k = 0; k < 4 && plain; ++k) {
        const char *from = p;
        while (*p >= '0' && *p <= '9' && p - from < 9) parts[k] = parts[k] * 10 + static_cast<uint32_t>(*p++ - '0');
        plain = p != from && (k < 3 ? *p == '.' : *p == '\0');
        if (plain && k < 3) ++p;
    }
    unsigned a, b, c, d;
    if (plain) {
        a = parts[0], b = parts[1], c = parts[2], d = parts[3];
    } else {
        char extra;
        if (std::sscanf(text, "%u.%u.%u.%u%c", &a, &b, &c, &d, &extra) != 4) return false;
    }
    if (a > 255 || b > 255 || c > 255 || d > 255) return false;
    *out = (a << 24) | (b << 16) | (c << 8) | d;
    return true;
}

bool mask_is_contiguous(uint32_t m) { return m != 0 && ((~m) & ((~m) + 1)) == 0; }

int prefix_length(uint32_t m) {
    int n = 0;
    while (n < 32 && (m & (0x80000000u >> n))) ++n;
    return n;
}

// Appends the four octets of `v` in decimal, `sep` between them.
void octets_append(std::string &out, uint32_t v, char sep) {
    char buf[16];
    prg_ip_address_format(v, buf);
    const size_t from = out.size();
    out.append(buf);
    if (sep != '.') std::replace(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), '.', sep);
}

std::string octets(uint32_t v, char sep) {
    std::string out;
    octets_append(out, v, sep);
    return out;
}

std::string dots_to_underscores(std::string s) {
    for (char &c : s)
        if (c == '.') c = '_';
    return s;
}

bool is_atm_name(const std::string &intf) {
    return intf.size() >= 3 && std::tolower(static_cast<unsigned char>(intf[0])) == 'a' &&
           std::tolower(static_cast<unsigned char>(intf[1])) == 't' &&
           (std::tolower(static_cast<unsigned char>(intf[2])) == 'm' || intf[2] == '-');
}

// Does `text` start with the lower-case `prefix`, ignoring the case of `text`.
bool istarts(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Does `text` hold the lower-case `word` anywhere, ignoring the case of `text`.
bool icontains(std::string_view text, std::string_view word) {
    for (size_t at = 0; at + word.size() <= text.size(); ++at)
        if (istarts(text.substr(at), word)) return true;
    return false;
}

// A multilink PPP bundle: IOS "Multilink1", a JunOS link services unit ("lsq-0/0/0.1", "ls-",
// "ml-"); any case.
bool is_multilink_name(const std::string &intf) {
    const std::string_view n = intf;
    return istarts(n, "multilink") || istarts(n, "lsq-") || istarts(n, "ls-") || istarts(n, "ml-");
}

// A WAN interface: serial, ATM, SONET or a multilink PPP bundle, by its name ("Serial0/0",
// "Se0/0", "ATM1/0", "POS2/0", "Multilink1", JunOS "so-", "t1-", "e1-", "lsq-"); any case.
bool is_wan_name(const std::string &intf) {
    const std::string_view n = intf;
    auto starts = [&](const char *p) { return istarts(n, p); };
    const bool se = starts("se") && n.size() > 2 && std::isdigit(static_cast<unsigned char>(n[2]));
    return is_atm_name(intf) || starts("serial") || se || starts("pos") || starts("so-") || starts("t1-") || starts("e1-") ||
           starts("t3-") || starts("e3-") || is_multilink_name(intf);
}

// The link model of a link from the interface name (the rate its name implies).
const char *link_model_for(const std::string &intf) {
    const std::string_view n = intf;
    auto starts = [&](const char *p) { return istarts(n, p); };
    auto abbrev = [&](const char *p) { // "gi0/1", "fa0/0": the prefix then a digit
        size_t k = std::strlen(p);
        return starts(p) && n.size() > k && std::isdigit(static_cast<unsigned char>(n[k]));
    };
    // A channel's name says nothing of its members' media: its port's type tells.
    if (starts("bundle-ether") || starts("port-channel")) return "ppp_adv";
    if (starts("tengig") || starts("xe-") || abbrev("te")) return "10Gbps_Ethernet";
    // Faster Ethernets (25, 40, 50, 100 Gbit/s and up) take the fastest Ethernet link model there is.
    if (starts("twentyfivegig") || starts("fortygig") || starts("fiftygig") || starts("hundredgig") || starts("twohundredgig") ||
        starts("fourhundredgig") || starts("et-") || abbrev("twe") || abbrev("fo") || abbrev("hu"))
        return "10Gbps_Ethernet";
    if (starts("gig") || starts("ge-") || abbrev("gi")) return "1000BaseX";
    if (starts("fastether") || starts("fe-") || abbrev("fa")) return "100BaseT";
    if (icontains(n, "ether") || starts("eth") || abbrev("e") || starts("vlan") || starts("irb")) return "10BaseT";
    if (is_atm_name(intf)) return "ATM_adv";
    return "ppp_adv";
}

// The link model the type of an Ethernet-like port names, as the import typed the port by its
// media and rate ("ethernet:100BaseT", "etherchannel:1000BaseX"; a switch port's
// "ethernet:10GBaseX"); NULL for a port of any other media, whose name tells its model.
const char *link_model_of_type(std::string_view type) {
    constexpr std::string_view kChannel = "etherchannel:", kEthernet = "ethernet:";
    if (type.substr(0, kChannel.size()) == kChannel)
        return type.substr(kChannel.size()) == "1000BaseX" ? "Gig_EthCh_adv" : "Fast_EthCh_adv";
    if (type.substr(0, kEthernet.size()) != kEthernet) return nullptr;
    const std::string_view rate = type.substr(kEthernet.size());
    if (rate == "10GBaseX") return "10Gbps_Ethernet";
    if (rate == "1000BaseX" || rate == "100BaseT") return rate == "100BaseT" ? "100BaseT" : "1000BaseX";
    return "10BaseT";
}

// The link model of a link from `port` of `node`: what the interface name tells, else, for an
// interface whose name tells no media ("Port-channel1", "ae0", "reth1", "et-0/0/0", "irb.30"),
// the type the import gave its port (or its interface's, for a subinterface). "ppp_adv" when
// neither tells.
const char *link_model_of(PortTypeIndex &types, const ets::Object *node, const std::string &port) {
    const char *by_name = link_model_for(port);
    if (std::strcmp(by_name, "ppp_adv") != 0) return by_name;
    const char *by_type = link_model_of_type(types.type_of(node, port));
    return by_type ? by_type : by_name;
}

// The link model of a link from an end. A port channel's row of "Aggregate Interfaces" (or one
// of its subinterfaces) has no port of its own: its link is an EtherChannel, a gigabit one when a
// member is at 1 Gbit/s or more.
const char *link_model_of(PortTypeIndex &types, const End &e) {
    if (!e.aggregate) return link_model_of(types, e.n->object, e.intf());
    // A multilink PPP bundle is a PPP link, an ATM IMA group an ATM one, whatever their members.
    if (is_multilink_name(e.intf())) return "ppp_adv";
    if (is_atm_name(e.intf())) return "ATM_adv";
    const std::string_view channel = std::string_view(e.intf()).substr(0, e.intf().find('.'));
    bool gigabit = false;
    for (const AggregateMember &m : e.n->members) {
        if (m.aggregate != channel) continue;
        const char *member = link_model_of_type(types.type_of(e.n->object, m.name));
        gigabit = gigabit || (member && (std::strcmp(member, "1000BaseX") == 0 || std::strcmp(member, "10Gbps_Ethernet") == 0));
    }
    return gigabit ? "Gig_EthCh_adv" : "Fast_EthCh_adv";
}

// Appends `text` with its dots made underscores.
void undotted_append(std::string &out, std::string_view text) {
    const size_t from = out.size();
    out.append(text);
    for (size_t i = from; i < out.size(); ++i)
        if (out[i] == '.') out[i] = '_';
}

// Appends an end as a link's name shows it, "node / intf (a_b_c_d)", dots made underscores.
// Written piece by piece: every inferred link names two ends.
void side_name_append(std::string &out, const End &e) {
    undotted_append(out, e.node_name());
    out.append(" / ", 3);
    undotted_append(out, e.intf());
    if (!e.address) return;
    out.append(" (", 2);
    octets_append(out, e.address, '_');
    out.push_back(')');
}

// The name of a link from end `a` to `to` (an end's side name, or a node's name as it is), in
// `name` (a text reused from link to link).
const std::string &link_name_of(std::string &name, const End &a, const End *b, std::string_view to = {}) {
    name.clear();
    side_name_append(name, a);
    name.append(" <-> ");
    if (b) side_name_append(name, *b);
    else name.append(to);
    return name;
}

std::string link_name(const End &a, const End *b, std::string_view to = {}) {
    std::string name;
    name.reserve(96);
    return link_name_of(name, a, b, to);
}

// The transmitter port text of an interface: "pt_<row>_0"; an interface outside the rows of the
// node's ports (a loopback or tunnel reached by a multihop BGP session) is named as it is.
std::string port_text(const End &e) { return e.row < 0 ? e.intf() : "pt_" + std::to_string(e.row) + "_0"; }

std::string text_attr(EtsT_Obj_Handle h, const char *path) {
    char buf[ETSC_ATTR_TEXT_MAX + 1]; // filled by the host on success; left unread otherwise
    buf[0] = '\0';
    return Ets_Obj_Attr_Get(h, path, buf) == 1 ? std::string(buf) : std::string();
}

void mark_inferred(EtsT_Obj_Handle obj) {
    Ets_Obj_Attr_Set(obj, "creation source", "DCI Import");
    Ets_Obj_Attr_Set(obj, "creation data", "DCI.Inferred");
}

// Whether a link the helpers of this pass made failed: they answer a failure with the invalid
// handle, and a link they made is valid (no lookup of the new link to ask).
bool not_made(const EtsT_Obj_Handle &link) {
    const EtsT_Obj_Handle none = Ets_Obj_Invalid_Get(nullptr);
    return std::memcmp(&link, &none, sizeof link) == 0;
}

// The text "node.port" of a link's transmitter, in `out` (reused from link to link).
const std::string &transmitter_text(std::string &out, std::string_view node, std::string_view port) {
    out.assign(node).append(1, '.').append(port);
    return out;
}

// The transmitter text "node.<port text>" of an interface (see `port_text`), in `out`.
const std::string &transmitter_of(std::string &out, const End &e) {
    out.assign(e.node_name()).append(1, '.');
    if (e.row < 0) return out.append(e.intf());
    char digits[16];
    const char *end = std::to_chars(digits, digits + sizeof digits, e.row).ptr;
    return out.append("pt_", 3).append(digits, static_cast<size_t>(end - digits)).append("_0", 2);
}

// A duplex link from interface `a` to port `b_port` of node `b_node`; `b_tx` is the port text of
// b's transmitter; `data` its "creation data". The link is made with its attributes at once.
EtsT_Obj_Handle make_link(const End &a, ets::Object *b_node, const std::string &b_name, const std::string &b_port,
                          const std::string &b_tx, const std::string &name, const char *model,
                          const char *data = "DCI.Inferred") {
    thread_local std::string tx_a, tx_b;
    return ets::link_create_with_texts(a.n->object, a.intf().c_str(), b_node, b_port.c_str(), name.c_str(), true,
                                       {{"creation source", "DCI Import"},
                                        {"creation data", data},
                                        {"model", model},
                                        {"transmitter a", transmitter_of(tx_a, a)},
                                        {"transmitter b", transmitter_text(tx_b, b_name, b_tx)}});
}

std::string pair_key(const End &a, const End &b) {
    return a.node_name() + '\t' + a.intf() + '\n' + b.node_name() + '\t' + b.intf();
}

EtsT_Obj_Handle make_pvc(Inference &inf, const End &a, const End &b) {
    inf.pvc_pairs.insert(pair_key(a, b));
    inf.pvc_pairs.insert(pair_key(b, a));
    const bool atm_a = is_atm_name(a.intf()), atm_b = is_atm_name(b.intf());
    const char *model = atm_a && atm_b ? "atm_spvx" : (atm_a || atm_b ? "atm_fr_pvc" : "fr_pvc");
    std::string name = a.node_name() + " : " + a.intf() + " <-> " + b.node_name() + " : " + b.intf();
    std::string tx_a, tx_b;
    const std::string alias_a = "IP:" + octets(a.address, '.') + ";IFName:" + a.intf();
    const std::string alias_b = "IP:" + octets(b.address, '.') + ";IFName:" + b.intf();
    EtsT_Obj_Handle link =
        ets::link_create_with_texts(a.n->object, a.intf().c_str(), b.n->object, b.intf().c_str(), name.c_str(), false,
                                    {{"creation source", "DCI Import"},
                                     {"creation data", "DCI.Inferred"},
                                     {"model", model},
                                     {"transmitter a", transmitter_of(tx_a, a)},
                                     {"transmitter b", transmitter_of(tx_b, b)},
                                     {"Source Node Interface Aliases", alias_a},
                                     {"Destination Node Interface Aliases", alias_b}});
    if (not_made(link)) return link;
    // The contract attributes a PVC link model carries.
    if (!atm_a || !atm_b) Ets_Obj_Attr_Open_Compound_Add(link, "Contract Parameters");
    if (atm_a || atm_b)
        for (const char *rate : {"PCR", "MCR", "SCR", "MBS"})
            Ets_Obj_Attr_Open_Compound_Add(link, (std::string("Traffic Contract.Requested Traffic Contract.") + rate).c_str());
    return link;
}

void group_add(End e, uint32_t address, const char *mask, SubnetIndex &by_subnet, Inference &inf,
               PrgT_String_Hash_Table *pvc_hptr);

// Adds one interface row (and its subinterface rows) of a node to the groups. The rows are read
// in place (no table copy, no path per cell): `text` is a scratch text reused from row to row.
void collect_row(const ets::TableView &table, int32_t r, int32_t index, const End &proto, bool sub, SubnetIndex &by_subnet,
                 Inference &inf, PrgT_String_Hash_Table *pvc_hptr, std::string &text) {
    // `index` is the row of "Interface Information", or -1 for the rows of the other tables.
    Inference::RowColumns &col = inf.row_columns[sub ? 1 : 0];
    if (table.text_at(r, col.status, true, text) && text == "Shutdown") return;
    // The address first: a row without a usable one joins no group, so its name and mask are
    // not read.
    table.text_at(r, col.address, false, text);
    uint32_t value = 0;
    if (parse_dotted(text.c_str(), &value) && value != 0) {
        End e = proto;
        table.text_at(r, col.name, false, inf.intf_name);
        e.port = &inf.port_names.of(inf.intf_name);
        e.row = index;
        table.text_at(r, col.mask, false, text);
        group_add(std::move(e), value, text.c_str(), by_subnet, inf, pvc_hptr);
    }
    if (sub) return;
    // Most interfaces have no subinterface.
    const ets::TableView subs = table.table_at(r, col.subs);
    for (int32_t i = 0, n = subs.rows(); i < n; ++i) collect_row(subs, i, index, proto, true, by_subnet, inf, pvc_hptr, text);
}

// Adds an interface to the group of its subnet when it has a usable address (`address`, read
// from its text) and mask.
void group_add(End e, uint32_t address, const char *mask, SubnetIndex &by_subnet, Inference &inf,
               PrgT_String_Hash_Table *pvc_hptr) {
    e.address = address;
    if (e.intf().empty() || !inf.masks.parse(mask, &e.mask) || !mask_is_contiguous(e.mask) || e.mask == 0xffffffffu ||
        e.address == 0)
        return;
    if (pvc_hptr) {
        std::string &key = inf.scratch; // reused: the lookup keeps no pointer to it
        key.assign(e.node_name()).append(1, '\t').append(e.intf());
        if (const auto *entry = static_cast<const PvcMapEntry *>(prg_string_hash_table_item_get(pvc_hptr, key.c_str()))) {
            inf.pvc_entries.push_back(entry);
            e.pvc_at = static_cast<uint32_t>(inf.pvc_entries.size());
        }
    }
    const uint64_t k = (static_cast<uint64_t>(e.address & e.mask) << 32) | e.mask;
    bool added = false;
    const size_t at = by_subnet.find_or_add(k, inf.groups.size(), &added);
    if (added) {
        inf.groups.push_back(Group{e.address & e.mask, e.mask, {}});
    }
    inf.groups[at].ends.push_back(inf.end_arena, e, 2); // most subnets join two interfaces
    ++inf.total_ends;
}

// A node whose interface tables hold no interface: the ports it took from its import object.
void collect_ports(const End &proto, SubnetIndex &by_subnet, Inference &inf, PrgT_String_Hash_Table *pvc_hptr) {
    for (int32_t i = 0, n = Ets_Nt_Node_Port_Count_Get(proto.node()); i < n; ++i) {
        End e = proto;
        e.port = &inf.port_names.of(Ets_Nt_Node_Port_Name_Get(proto.node(), i));
        e.row = i;
        if (e.intf().empty()) continue;
        uint32_t address = 0;
        if (!parse_dotted(Ets_Nt_Node_Port_Characteristic_Get(proto.node(), i, "IP Address"), &address)) continue;
        group_add(std::move(e), address, Ets_Nt_Node_Port_Characteristic_Get(proto.node(), i, "IP Subnet Mask"), by_subnet, inf,
                  pvc_hptr);
    }
}

// The members of a node's aggregate interfaces: the rows of "Interface Information" whose
// "Aggregation Parameters.Aggregate Interface" names an aggregate.
void aggregate_members_read(const ets::TableView &ip, Inference &inf, NodeRef &ref) {
    const ets::TableView table = ip.table_at(0, inf.intf_tables[kInterfaceTable]);
    std::string &text = inf.scratch;
    for (int32_t i = 0, n = table.rows(); i < n; ++i) {
        const ets::TableView aggr = table.table_at(i, inf.aggregation);
        if (!aggr.valid() || aggr.rows() < 1 || !aggr.text_at(0, inf.aggregate_name, false, text) || text.empty() ||
            text == "Not Configured")
            continue;
        AggregateMember m;
        m.aggregate = text;
        table.text_at(i, inf.row_columns[0].name, false, m.name);
        m.row = i;
        if (!m.name.empty()) ref.members.push_back(std::move(m));
    }
}

void collect_node(EtsT_Obj_Handle node, SubnetIndex &by_subnet, Inference &inf, PrgT_String_Hash_Table *pvc_hptr) {
    End proto;
    NodeRef &ref = inf.nodes.emplace_back(NodeRef{node, text_attr(node, "name"), ets::object_named(node), {}});
    proto.n = &ref;
    const ets::TableView ip = ets::TableView::of_object(node, "IP Routing Parameters");
    if (!ip.valid()) {
        collect_ports(proto, by_subnet, inf, pvc_hptr);
        return;
    }
    const size_t ends_before = inf.total_ends;
    std::string &text = inf.row_text;
    for (size_t t = 0; t < std::size(inf.intf_tables); ++t) {
        const ets::TableView table = ip.table_at(0, inf.intf_tables[t]);
        const int32_t n = table.rows();
        if (t == kAggregateTable && n > 0) aggregate_members_read(ip, inf, ref);
        End row_proto = proto;
        row_proto.aggregate = t == kAggregateTable;
        for (int32_t i = 0; i < n; ++i)
            collect_row(table, i, t == kInterfaceTable ? i : -1, row_proto, false, by_subnet, inf, pvc_hptr, text);
    }
    if (inf.total_ends == ends_before) collect_ports(proto, by_subnet, inf, pvc_hptr);
}

// The PVCs a group's mapping entries ask for; returns how many were made. Marks the ends they
// join in `in_pvc`; with `made_list` NULL and `create` false it only marks them (the PVC pass of
// a fully meshed import creates them, so that they reach its list), else each PVC made is
// appended to `made_list` when one is given. An end with a mapping entry that no PVC joins (a
// point-to-point subinterface that maps no address, without the full mesh) is left unmarked: it
// is linked as any interface of its subnet is, as a later import that has no entry for it links
// it. In the full mesh an end with an entry is joined to every other node's such end.
int32_t group_pvcs(Inference &inf, Group &g, std::vector<bool> &in_pvc, bool create = true, EtsT_Obj_List *made_list = nullptr) {
    int32_t made = 0;
    /* Most groups have no end with a mapping entry: nothing to index then. */
    if (std::none_of(g.ends.begin(), g.ends.end(), [](const End &e) { return e.pvc_at != 0; })) return 0;
    std::unordered_map<uint32_t, size_t> by_address;
    for (size_t i = 0; i < g.ends.size(); ++i) by_address.emplace(g.ends[i].address, i);
    // The nodes of the ends with an entry: the full mesh joins each such end to those of the
    // other nodes.
    const End *first_entry = nullptr;
    bool entries_of_two_nodes = false;
    for (const End &e : g.ends) {
        if (!inf.pvc_of(e)) continue;
        if (!first_entry) first_entry = &e;
        else if (e.node_name() != first_entry->node_name()) entries_of_two_nodes = true;
    }
    for (size_t i = 0; i < g.ends.size(); ++i) {
        const End &a = g.ends[i];
        const PvcMapEntry *entry = inf.pvc_of(a);
        if (!entry) continue;
        if (!create && entries_of_two_nodes) in_pvc[i] = true;
        for (int32_t k = 0, n = prg_list_size(entry->address_lptr); k < n; ++k) {
            auto *addr = static_cast<const PvcMapAddress *>(prg_list_access(entry->address_lptr, k));
            if (!addr || !addr->address_ptr) continue;
            auto hit = by_address.find(*addr->address_ptr);
            if (hit == by_address.end()) continue;
            const End &b = g.ends[hit->second];
            if (b.node_name() == a.node_name()) continue;
            if (!create || inf.pvc_pairs.count(pair_key(a, b))) {
                in_pvc[i] = in_pvc[hit->second] = true;
                continue;
            }
            EtsT_Obj_Handle pvc = make_pvc(inf, a, b);
            if (not_made(pvc)) continue;
            in_pvc[i] = in_pvc[hit->second] = true;
            ++made;
            if (made_list) Ets_Obj_List_Insert(made_list, pvc, -1);
        }
    }
    return made;
}

// An inferred switch's port table ("Switch Port Configuration"): one row "pt_<k>" for each port
// a link ends on, so that the port facing a link is row k.
void switch_ports_add(EtsT_Obj_Handle sw, int32_t ports) {
    EtsT_Obj_Handle table = Ets_Obj_Invalid_Get(nullptr);
    if (Ets_Obj_Attr_Get(sw, "Switch Port Configuration", &table) != 1) return;
    const int32_t have = Ets_Topo_Child_Count_Get(table, ETSC_OBJTYPE_ROW);
    if (have < ports) {
        Ets_Obj_Attr_Set(table, "count", ports);
        for (int32_t k = have; k < ports; ++k)
            Ets_Obj_Attr_Set(Ets_Topo_Child_Get(nullptr, table, ETSC_OBJTYPE_ROW, k), "Name",
                             ("pt_" + std::to_string(k)).c_str());
        Ets_Obj_Attr_Set_Compound(sw, "Switch Port Configuration", table);
    }
    Ets_Obj_Destroy(table);
}

// The links of a group's interfaces that are not PVC ends. Interfaces a link already ends on
// (an earlier import into the same model) get no second one; a LAN reuses its switch.
int32_t group_links(Inference &inf, const Group &g, const std::vector<bool> &in_pvc) {
    // An interface (or a subinterface of one) linked to a switch port reaches its subnet
    // through the switches.
    auto covered = [&](const End &e) {
        if (inf.l2_covered.empty()) return false;
        const std::string_view intf = e.intf();
        return has_end(inf.l2_covered, e.node_name(), intf) ||
               has_end(inf.l2_covered, e.node_name(), intf.substr(0, intf.find('.')));
    };
    // An interface a PVC of an earlier import ends on reaches its subnet through that PVC, as
    // it did when the PVC was made, even when this run read no mapping of it.
    auto pvc_end = [&](const End &e) { return !inf.pvc_ended.empty() && has_end(inf.pvc_ended, e.node_name(), e.intf()); };
    std::vector<const End *> &ends = inf.group_ends; // reused from group to group
    ends.clear();
    for (size_t i = 0; i < g.ends.size(); ++i)
        if (!in_pvc[i] && !covered(g.ends[i]) && !pvc_end(g.ends[i])) ends.push_back(&g.ends[i]);
    if (ends.size() < 2) return 0;
    auto linked = [&](const End &e) { return has_end(inf.linked, e.node_name(), e.intf()); };
    if (ends.size() == 2) {
        const End &a = *ends[0], &b = *ends[1];
        if (a.node_name() == b.node_name() || linked(a) || linked(b)) return 0;
        const std::string &name = link_name_of(inf.link_name, a, &b);
        const char *model = link_model_of(inf.port_types, a);
        if (std::strcmp(model, "ppp_adv") == 0) model = link_model_of(inf.port_types, b);
        if (not_made(make_link(a, b.n->object, b.node_name(), b.intf(), port_text(b), name, model))) return 0;
        inf.linked.insert(a.node_name(), a.intf());
        inf.linked.insert(b.node_name(), b.intf());
        return 1;
    }
    // A LAN: an inferred switch in the first member's subnet, one link per interface; a subnet of
    // WAN interfaces only (serial, ATM, SONET) is a WAN cloud instead.
    std::string lan = octets(g.network, '_') + "/" + std::to_string(prefix_length(g.mask));
    const bool wan = std::all_of(ends.begin(), ends.end(), [](const End *e) { return is_wan_name(e->intf()); });
    EtsT_Obj_Handle model, sw;
    Ets_Model_Current_Get(&model, 0);
    Ets_Topo_Node_Find(&sw, model, lan.c_str());
    if (Ets_Obj_Invalid(sw)) {
        EtsT_Obj_Handle parent;
        Ets_Obj_Parent_Get(&parent, ends[0]->node());
        Ets_Topo_Node_Create(&sw, parent, lan.c_str(), wan ? "cloud" : "switch");
        if (Ets_Obj_Invalid(sw)) return 0;
        mark_inferred(sw);
    }
    ets::Object *const sw_object = ets::object_named(sw);
    int32_t next_port = Ets_Topo_Assoc_Count_Get(sw, 0, ETSC_OBJTYPE_LINK);
    int32_t made = 0;
    auto link_one = [&](const End &a) {
        if (linked(a)) return;
        const std::string &name = link_name_of(inf.link_name, a, nullptr, lan);
        const std::string port = "pt_" + std::to_string(next_port);
        const char *model_name = !wan ? link_model_of(inf.port_types, a) : is_atm_name(a.intf()) ? "ATM_adv" : "FR_link_adv";
        if (not_made(make_link(a, sw_object, lan, port, port, name, model_name))) return;
        inf.linked.insert(a.node_name(), a.intf());
        ++next_port;
        ++made;
    };
    for (const End *e : ends) {
        // A port channel reaches the switch through its members: one link per member, on the
        // member's own row. An aggregate without members is linked as it is.
        bool members = false;
        if (e->aggregate && !wan)
            for (const AggregateMember &m : e->n->members) {
                if (m.aggregate != e->intf()) continue;
                End member = *e;
                member.port = &m.name;
                member.row = m.row;
                member.aggregate = false;
                members = true;
                link_one(member);
            }
        if (!members) link_one(*e);
    }
    switch_ports_add(sw, next_port);
    return made;
}

// The ports links already end on, and the PVCs already made, in the model before inference;
// without `pvcs` only the ports of the links that are no PVC (the model-assistant links made
// after the inference).
void existing_links(EtsT_Obj_Handle model, Inference &inf, bool pvcs = true) {
    EtsT_Obj_List *links = Ets_Obj_List_Create();
    Ets_Topo_Object_List_Get(model, ETSC_OBJTYPE_LINK, links);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(links); i < n; ++i) {
        EtsT_Obj_Handle l = Ets_Obj_List_Object_Get(nullptr, links, i);
        std::string nodes[2], ports[2];
        for (int32_t e = 0; e < 2; ++e) {
            EtsT_Obj_Handle node;
            char port[ETSC_ATTR_TEXT_MAX + 1] = "";
            Ets_Topo_Link_End_Get(l, e, &node, port, sizeof port);
            nodes[e] = text_attr(node, "name");
            ports[e] = port;
        }
        const std::string model_name = text_attr(l, "model");
        if (model_name == "fr_pvc" || model_name == "atm_spvx" || model_name == "atm_fr_pvc") {
            if (!pvcs) continue;
            const std::string ends[2] = {end_key(nodes[0], ports[0]), end_key(nodes[1], ports[1])};
            inf.pvc_pairs.insert(ends[0] + '\n' + ends[1]);
            inf.pvc_pairs.insert(ends[1] + '\n' + ends[0]);
            inf.pvc_ended.insert(nodes[0], ports[0]);
            inf.pvc_ended.insert(nodes[1], ports[1]);
        } else {
            inf.linked.insert(nodes[0], ports[0]);
            inf.linked.insert(nodes[1], ports[1]);
        }
    }
    Ets_Obj_List_Destroy(links);
}

// A node named by a model-assistant file: its name, or its hierarchical name (with or without
// the leading "top.").
EtsT_Obj_Handle ma_node(EtsT_Obj_Handle model, const char *name) {
    EtsT_Obj_Handle n = Ets_Obj_Invalid_Get(nullptr);
    if (!name || !*name) return n;
    Ets_Topo_Node_Find(&n, model, name);
    if (Ets_Obj_Invalid(n)) {
        // A device key has '_' where the node name has '-' (CDP assist files name devices so).
        std::string dashed = name;
        std::replace(dashed.begin(), dashed.end(), '_', '-');
        Ets_Topo_Node_Find(&n, model, dashed.c_str());
    }
    if (Ets_Obj_Invalid(n)) Ets_Obj_From_Hname_Get(&n, model, name);
    if (Ets_Obj_Invalid(n)) Ets_Obj_From_Hname_Get(&n, Ets_Topo_Top_Get(nullptr, model), name);
    if (!Ets_Obj_Invalid(n) && Ets_Obj_Type_Is_A(Ets_Obj_Type_Get(n), ETSC_OBJTYPE_NODE) != 1)
        return Ets_Obj_Invalid_Get(nullptr);
    return n;
}

// The link that ends on port `port` of the node, invalid when none.
EtsT_Obj_Handle link_on_port(EtsT_Obj_Handle node, const std::string &port) {
    for (int32_t dir = 0; dir < 2; ++dir)
        for (int32_t i = 0, n = Ets_Topo_Assoc_Count_Get(node, dir, ETSC_OBJTYPE_LINK); i < n; ++i) {
            EtsT_Obj_Handle l = Ets_Topo_Assoc_Get(nullptr, node, dir, ETSC_OBJTYPE_LINK, i);
            for (int32_t e = 0; e < 2; ++e) {
                EtsT_Obj_Handle at;
                char p[ETSC_ATTR_TEXT_MAX + 1] = "";
                if (Ets_Topo_Link_End_Get(l, e, &at, p, sizeof p) == 1 && Ets_Obj_Equal(at, node) && port == p) return l;
            }
        }
    return Ets_Obj_Invalid_Get(nullptr);
}

// The transmitter text of a switch's port (a node that routes nothing): "pt_<row>" for the row of
// its "Switch Port Configuration" named so, which is where the network build reads the port's
// VLANs. A switch the import inferred gets a row for a port it does not list yet (a link the
// user's model-assistant file adds); any other port is named as it is (no row faces it).
std::string switch_port_text(EtsT_Obj_Handle node, const std::string &port) {
    EtsT_Obj_Handle table = Ets_Obj_Invalid_Get(nullptr);
    if (Ets_Obj_Attr_Get(node, "Switch Port Configuration", &table) != 1) return port;
    const int32_t n = Ets_Topo_Child_Count_Get(table, ETSC_OBJTYPE_ROW);
    int32_t at = -1;
    for (int32_t i = 0; i < n && at < 0; ++i)
        if (text_attr(Ets_Topo_Child_Get(nullptr, table, ETSC_OBJTYPE_ROW, i), "Name") == port) at = i;
    const std::string data = text_attr(node, "creation data");
    if (at < 0 && (data == "DCI.Inferred" || data == "DCI.Post Import")) {
        Ets_Obj_Attr_Set(table, "count", n + 1);
        Ets_Obj_Attr_Set(Ets_Topo_Child_Get(nullptr, table, ETSC_OBJTYPE_ROW, n), "Name", port.c_str());
        if (Ets_Obj_Attr_Set_Compound(node, "Switch Port Configuration", table) == 1) at = n;
    }
    Ets_Obj_Destroy(table);
    return at < 0 ? port : "pt_" + std::to_string(at);
}

// The transmitter text of a node's port: "pt_<row>_0" for the row of "Interface Information"
// that holds it (a subinterface: its parent's row); a switch's port as `switch_port_text` gives
// it; else the port itself (a router-switch's switch port: the number of a switch port row would
// be read as the row of a routed interface).
std::string ma_port_text(EtsT_Obj_Handle node, const std::string &port) {
    EtsT_Obj_Handle table = Ets_Obj_Invalid_Get(nullptr);
    if (Ets_Obj_Attr_Get(node, "IP Routing Parameters [0].Interface Information", &table) != 1)
        return switch_port_text(node, port);
    const std::string parent = port.substr(0, port.find('.'));
    std::string out = port;
    for (int32_t i = 0, n = Ets_Topo_Child_Count_Get(table, ETSC_OBJTYPE_ROW); i < n; ++i)
        if (text_attr(Ets_Topo_Child_Get(nullptr, table, ETSC_OBJTYPE_ROW, i), "Name") == parent) {
            out = "pt_" + std::to_string(i) + "_0";
            break;
        }
    Ets_Obj_Destroy(table);
    return out;
}

// Applies the link specifications of one model-assistant file: a link between the two named
// ports, unless a link already ends on either (the same specification again only updates the
// data rate of the link that joins them). `layer2_only`: only links with an end on a node that
// routes no IP (a switch), which the link inference cannot infer; the import module applies the
// links between routing nodes itself.
void ma_links_apply(const char *file, bool layer2_only) {
    if (!file) return;
    PrgT_List *entries = prg_list_create();
    PrgT_List *links = prg_list_create();
    Ets_Ma_Block_Read(file, "link_specifications", entries);
    Dci_Ma_Link_Load_Name_Value_Process(entries, links, nullptr);
    Dci_Ma_Name_Value_Destroy(entries);
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    PortTypeIndex port_types;
    for (int32_t i = 0, n = prg_list_size(links); i < n; ++i) {
        const auto *spec = static_cast<const DciT_Ma_Link *>(prg_list_access(links, i));
        EtsT_Obj_Handle a = ma_node(model, Dci_Ma_Link_Src_Hostname_Get(spec));
        EtsT_Obj_Handle b = ma_node(model, Dci_Ma_Link_Dst_Hostname_Get(spec));
        const char *pa = Dci_Ma_Link_Src_Port_Get(spec), *pb = Dci_Ma_Link_Dst_Port_Get(spec);
        if (Ets_Obj_Invalid(a) || Ets_Obj_Invalid(b) || Ets_Obj_Equal(a, b) || !pa || !pb) continue;
        if (layer2_only && Ets_Obj_Attr_Exists(a, "IP Routing Parameters") == 1 &&
            Ets_Obj_Attr_Exists(b, "IP Routing Parameters") == 1)
            continue;
        const double rate = Dci_Ma_Link_Data_Rate_Get(spec);
        EtsT_Obj_Handle la = link_on_port(a, pa), lb = link_on_port(b, pb);
        if (!Ets_Obj_Invalid(la) || !Ets_Obj_Invalid(lb)) {
            if (!Ets_Obj_Invalid(la) && !Ets_Obj_Invalid(lb) && Ets_Obj_Equal(la, lb) && rate > 0)
                Ets_Obj_Attr_Set(la, "data rate", rate);
            continue;
        }
        const std::string na = text_attr(a, "name"), nb = text_attr(b, "name");
        const std::string name = dots_to_underscores(na + " / " + pa + " <-> " + nb + " / " + pb);
        EtsT_Obj_Handle link;
        Ets_Topo_Link_Create(&link, a, pa, b, pb, name.c_str(), 1);
        if (Ets_Obj_Invalid(link)) continue;
        Ets_Obj_Attr_Set(link, "creation source", "DCI Import");
        Ets_Obj_Attr_Set(link, "creation data", "DCI.Post Inferred");
        // The rate an interface name implies; an inferred switch's port ("pt_4") implies none.
        const char *model_name = link_model_of(port_types, ets::object_named(a), pa);
        if (std::strcmp(model_name, "ppp_adv") == 0) model_name = link_model_of(port_types, ets::object_named(b), pb);
        Ets_Obj_Attr_Set(link, "model", model_name);
        if (rate > 0) Ets_Obj_Attr_Set(link, "data rate", rate);
        Ets_Obj_Attr_Set(link, "transmitter a", (na + "." + ma_port_text(a, pa)).c_str());
        Ets_Obj_Attr_Set(link, "transmitter b", (nb + "." + ma_port_text(b, pb)).c_str());
    }
    while (prg_list_size(links) > 0) Dci_Ma_Link_Destroy(static_cast<DciT_Ma_Link *>(prg_list_remove(links, 0)));
    prg_list_destroy(links, 0);
}

// ---- layer-2 links: switch ports and the interfaces their descriptions name -----------------
//
// Imported switches route nothing, so no subnet joins their ports to anything. Without CDP
// listings the configurations still say where a port goes: the description of a switch port
// (or of a router interface) names its neighbour ("TO r1", "uplink core-sw1"). A port whose
// description names exactly one other node is joined to a port of that node:
// - the far port whose description names this node back (when several do, as the members of a
//   port channel do, the one that either description names by its port name, "to sw1 Gi1/0/1",
//   else the one with compatible VLANs);
// - else the one far port whose VLANs are compatible with this port's (the one named by port
//   name first), among the far ports whose description names no other switch (a port that
//   names another switch is cabled to it).
// At least one end is a switch port (routers meet through their subnets). Ports a link already
// ends on are left alone. Work is linear in the ports, plus a scan of one far node's ports per
// named description.

// A port of the pass. A large network has hundreds of thousands of ports: a port holds no heap
// block of its own; its texts and VLANs lie in the pass's arena (see L2Pass).
struct L2Port {
    const char *name = "";
    const char *description = "";    // read once more to find the node it names, then unused
    const char *port_words = "";     // words of its description that may name a port ("gi0/1"), each
                                     // ended by a NUL, the list by an empty word
    const uint16_t *vlans = nullptr; // sorted; none: not known
    uint32_t vlan_count = 0;
    bool switch_port = false;
    int32_t named_node = -1; // the one other node the description names, -1 none, -2 several
};

struct L2Node {
    int32_t item = 0; // its place in the node list
    const char *name = "";
    bool has_switch_ports = false;
    // Its switch ports, then its router ports, each a run of the pass's ports.
    uint32_t switch_first = 0, switch_count = 0, router_first = 0, router_count = 0;
    uint32_t port_count() const { return switch_count + router_count; }
};

std::string l2_norm(std::string s) {
    for (char &c : s) c = c == '.' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The words of a description that may be host names.
std::vector<std::string> l2_words(const std::string &text) {
    std::vector<std::string> out;
    std::string w;
    auto flush = [&]() {
        while (!w.empty() && (w.back() == '.' || w.back() == '-' || w.back() == '_')) w.pop_back();
        if (!w.empty()) out.push_back(l2_norm(w));
        w.clear();
    };
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_') w += c;
        else flush();
    }
    flush();
    return out;
}

// The words of a description that may name a port: letters, then a digit ("Gi1/0/1", "ge-0/0/1").
std::vector<std::string> l2_port_words(const std::string &text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])) != 0) ++i;
        size_t end = i;
        while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end])) == 0) ++end;
        std::string w = text.substr(i, end - i);
        while (!w.empty() && std::ispunct(static_cast<unsigned char>(w.back())) != 0) w.pop_back();
        const size_t digit = w.find_first_of("0123456789");
        if (digit != std::string::npos && digit > 0 && std::isalpha(static_cast<unsigned char>(w[0])) != 0)
            out.push_back(l2_norm(w));
        i = end;
    }
    return out;
}

// Whether a description word names the port `name`: the same numbers after a type that is the
// port type or an abbreviation of it ("gi1/0/1" names GigabitEthernet1/0/1, not
// GigabitEthernet1/0/10).
bool l2_word_names_port(std::string_view word, const std::string &name) {
    const std::string port = l2_norm(name);
    const size_t wd = word.find_first_of("0123456789"), pd = port.find_first_of("0123456789");
    if (wd == std::string::npos || pd == std::string::npos || wd > pd) return false;
    return word.compare(wd, std::string::npos, port, pd, std::string::npos) == 0 && port.compare(0, wd, word, 0, wd) == 0;
}

// Whether port `p`'s description names port `name`.
bool l2_names_port(const L2Port &p, const std::string &name) {
    for (const char *w = p.port_words; *w; w += std::strlen(w) + 1)
        if (l2_word_names_port(w, name)) return true;
    return false;
}

// "10,20-22" into sorted numbers.
std::vector<int32_t> l2_vlan_list(const std::string &text) {
    std::vector<int32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find(',', i);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(i, end - i);
        int lo = 0, hi = 0;
        char dash = 0;
        const int got = std::sscanf(item.c_str(), "%d%c%d", &lo, &dash, &hi);
        if (got == 3 && dash == '-' && lo >= 1 && hi <= 4094 && lo <= hi && hi - lo < 4094)
            for (int v = lo; v <= hi; ++v) out.push_back(v);
        else if (got >= 1 && lo >= 1 && lo <= 4094) out.push_back(lo);
        i = end + 1;
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool l2_vlans_compatible(const L2Port &a, const L2Port &b) {
    if (a.vlan_count == 0 || b.vlan_count == 0) return true;
    size_t i = 0, j = 0;
    while (i < a.vlan_count && j < b.vlan_count) {
        if (a.vlans[i] == b.vlans[j]) return true;
        a.vlans[i] < b.vlans[j] ? ++i : ++j;
    }
    return false;
}

// The VLAN a router interface row carries: its "Layer 2 Mappings.VLAN Identifier" unless
// "Default"; 0 when none.
int32_t l2_row_vlan(EtsT_Obj_Handle row) {
    char symbol[64] = "";
    if (Ets_Obj_Attr_Symbol_Get(row, "Layer 2 Mappings.VLAN Identifier", symbol) == 1 && std::strcmp(symbol, "Default") == 0)
        return 0;
    int32_t id = 0;
    return Ets_Obj_Attr_Get(row, "Layer 2 Mappings.VLAN Identifier", &id) == 1 && id >= 1 && id <= 4094 ? id : 0;
}

// A port channel or aggregate ("Port-channel1", "Po1", "ae0", "Bundle-Ether1"): its member
// ports carry the cabling, so it is never an end of its own.
bool l2_is_channel(const std::string &name) {
    const std::string n = l2_norm(name);
    auto numbered = [&](const char *prefix) {
        const size_t k = std::strlen(prefix);
        return n.rfind(prefix, 0) == 0 && n.size() > k && std::isdigit(static_cast<unsigned char>(n[k]));
    };
    return n.rfind("port-channel", 0) == 0 || n.rfind("bundle-ether", 0) == 0 || numbered("po") || numbered("ae");
}

bool l2_row_shut(EtsT_Obj_Handle row) {
    char status[64] = "";
    return Ets_Obj_Attr_Symbol_Get(row, "Status", status) == 1 && std::strcmp(status, "Shutdown") == 0;
}

// Calls `row_fn` with each row of the node's table at `path`.
template <typename Fn>
void l2_rows(EtsT_Obj_Handle node, const char *path, Fn row_fn) {
    EtsT_Obj_Handle table = Ets_Obj_Invalid_Get(nullptr);
    if (Ets_Obj_Attr_Get(node, path, &table) != 1) return;
    for (int32_t i = 0, n = Ets_Topo_Child_Count_Get(table, ETSC_OBJTYPE_ROW); i < n; ++i)
        row_fn(Ets_Topo_Child_Get(nullptr, table, ETSC_OBJTYPE_ROW, i));
    Ets_Obj_Destroy(table);
}

// The nodes and ports of the pass. The texts and VLANs of the ports lie in chunks mapped for the
// pass and given back to the system when it ends, the ports in an arena of their own (so that
// their list grows in place): memory freed into the C library's heap would mostly stay there,
// in holes that the links made next fill only in part.
class L2Pass {
public:
    explicit L2Pass(EtsT_Obj_List *node_list) : list_(node_list) {}

    std::vector<L2Node> nodes;

    EtsT_Obj_Handle handle(const L2Node &n) const { return Ets_Obj_List_Object_Get(nullptr, list_, n.item); }
    // Port `k` of a node: its switch ports, then its router ports.
    const L2Port &port(const L2Node &n, uint32_t k) const {
        return ports_[k < n.switch_count ? n.switch_first + k : n.router_first + (k - n.switch_count)];
    }
    L2Port &port(const L2Node &n, uint32_t k) {
        return ports_[k < n.switch_count ? n.switch_first + k : n.router_first + (k - n.switch_count)];
    }
    uint32_t port_total() const { return static_cast<uint32_t>(ports_.size()); }

    const char *text(std::string_view s) { return s.empty() ? "" : texts_.text(s); }
    // A port with `name`, `description` and `vlans`; the run of ports it joins is the caller's.
    void port_add(const std::string &name, const std::string &description, const std::vector<int32_t> &vlans, bool switch_port) {
        L2Port p;
        p.name = text(name);
        p.description = text(description);
        words_.clear();
        for (const std::string &w : l2_port_words(description)) words_.append(w).append(1, '\0');
        p.port_words = text(words_);
        if (!vlans.empty()) {
            auto *v = static_cast<uint16_t *>(texts_.alloc(vlans.size() * sizeof(uint16_t), alignof(uint16_t)));
            for (size_t i = 0; i < vlans.size(); ++i) v[i] = static_cast<uint16_t>(vlans[i]); // 1..4094
            p.vlans = v;
            p.vlan_count = static_cast<uint32_t>(vlans.size());
        }
        p.switch_port = switch_port;
        ports_.push_back(port_arena_, p, 1024);
    }

private:
    EtsT_Obj_List *list_;
    ets::Arena texts_, port_arena_;
    ets::ArenaList<L2Port> ports_;
    std::string words_; // the port words of a description while it is read
};

// A router's physical interfaces that may face a switch (loopbacks and tunnels do not).
void l2_router_ports(L2Pass &pass, L2Node &node) {
    node.router_first = pass.port_total();
    std::vector<int32_t> vlans; // of one interface
    l2_rows(pass.handle(node), "IP Routing Parameters [0].Interface Information", [&](EtsT_Obj_Handle row) {
        const std::string name = text_attr(row, "Name");
        const std::string lower = l2_norm(name);
        if (name.empty() || l2_row_shut(row) || lower.rfind("loopback", 0) == 0 || lower.rfind("lo0", 0) == 0 ||
            lower.rfind("tunnel", 0) == 0 || is_wan_name(name) || l2_is_channel(name))
            return;
        const std::string description = text_attr(row, "Description");
        vlans.clear();
        if (int32_t v = l2_row_vlan(row)) vlans.push_back(v);
        l2_rows(row, "Subinterface Information", [&](EtsT_Obj_Handle sub) {
            if (int32_t v = l2_row_vlan(sub); v && !l2_row_shut(sub)) vlans.push_back(v);
        });
        std::sort(vlans.begin(), vlans.end());
        vlans.erase(std::unique(vlans.begin(), vlans.end()), vlans.end());
        pass.port_add(name, description, vlans, false);
    });
    node.router_count = pass.port_total() - node.router_first;
}

// An imported switch's ports ("Switch Port Information"), shut-down ones left out.
void l2_switch_ports(L2Pass &pass, L2Node &node) {
    node.switch_first = pass.port_total();
    l2_rows(pass.handle(node), "Switch Port Information", [&](EtsT_Obj_Handle row) {
        const std::string name = text_attr(row, "Port Name");
        if (name.empty() || l2_row_shut(row) || l2_is_channel(name)) return;
        pass.port_add(name, text_attr(row, "Description"), l2_vlan_list(text_attr(row, "VLANs")), true);
        node.has_switch_ports = true;
    });
    node.switch_count = pass.port_total() - node.switch_first;
}

// The far port for `p` of node `a` on node `b`; -1 when none is certain.
int32_t l2_far_port(const L2Pass &pass, int32_t a, const L2Port &p, int32_t b,
                    const std::function<bool(int32_t, std::string_view)> &linked) {
    const std::vector<L2Node> &nodes = pass.nodes;
    const L2Node &far = nodes[static_cast<size_t>(b)];
    std::vector<int32_t> naming, open;
    for (uint32_t k = 0; k < far.port_count(); ++k) {
        const L2Port &q = pass.port(far, k);
        if (!(p.switch_port || q.switch_port) || linked(b, q.name)) continue;
        if (q.named_node == a) {
            naming.push_back(static_cast<int32_t>(k));
        } else if (q.named_node < 0 || !nodes[static_cast<size_t>(q.named_node)].has_switch_ports) {
            if (q.named_node != -2) open.push_back(static_cast<int32_t>(k));
        }
    }
    auto one_compatible = [&](const std::vector<int32_t> &ks) -> int32_t {
        int32_t hit = -1;
        for (int32_t k : ks)
            if (l2_vlans_compatible(p, pass.port(far, static_cast<uint32_t>(k)))) {
                if (hit >= 0) return -1;
                hit = k;
            }
        return hit;
    };
    // Of several far ports (the members of a port channel, each naming this node), the one with
    // compatible VLANs that either description names by its port name ("to sw1 Gi1/0/1").
    auto one_named = [&](const std::vector<int32_t> &ks) -> int32_t {
        int32_t hit = -1;
        for (int32_t k : ks) {
            const L2Port &q = pass.port(far, static_cast<uint32_t>(k));
            if (!l2_vlans_compatible(p, q) || (!l2_names_port(p, q.name) && !l2_names_port(q, p.name))) continue;
            if (hit >= 0) return -1;
            hit = k;
        }
        return hit;
    };
    if (naming.size() == 1) return naming[0];
    if (!naming.empty()) {
        const int32_t named = one_named(naming);
        return named >= 0 ? named : one_compatible(naming);
    }
    const int32_t named = one_named(open);
    return named >= 0 ? named : one_compatible(open);
}

// Links switch ports to the ports their descriptions point at; returns how many were made.
// `linked` holds "node\tport" of every port a link ends on; each physical interface a link made
// here ends on is added to `l2_covered` too, so that its subnets make no second link.
int32_t layer2_links(EtsT_Obj_List *node_list, EndSet &linked, EndSet &l2_covered) {
    L2Pass pass(node_list);
    std::vector<L2Node> &nodes = pass.nodes;
    const int32_t count = Ets_Obj_List_Count_Get(node_list);
    nodes.reserve(static_cast<size_t>(std::max(0, count)));
    bool any_switch = false;
    for (int32_t i = 0; i < count; ++i) {
        L2Node node;
        node.item = i;
        node.name = pass.text(text_attr(pass.handle(node), "name"));
        if (!*node.name) continue;
        l2_switch_ports(pass, node);
        any_switch = any_switch || node.has_switch_ports;
        nodes.push_back(node);
    }
    /* Without a switch port nothing links here: the routers' ports are not read at all. */
    if (!any_switch) return 0;
    std::unordered_map<std::string, int32_t> by_name; // -2: two nodes share the name
    by_name.reserve(nodes.size() * 2);
    for (size_t i = 0; i < nodes.size(); ++i) {
        L2Node &node = nodes[i];
        l2_router_ports(pass, node);
        const auto index = static_cast<int32_t>(i);
        for (const std::string &key : {l2_norm(node.name), l2_norm(text_attr(pass.handle(node), "hostname"))}) {
            if (key.empty()) continue;
            auto [it, fresh] = by_name.emplace(key, index);
            if (!fresh && it->second != index) it->second = -2;
        }
    }
    for (size_t a = 0; a < nodes.size(); ++a)
        for (uint32_t k = 0; k < nodes[a].port_count(); ++k) {
            L2Port &p = pass.port(nodes[a], k);
            for (const std::string &word : l2_words(p.description)) {
                auto it = by_name.find(word);
                if (it == by_name.end() || it->second == -2 || it->second == static_cast<int32_t>(a)) continue;
                p.named_node = p.named_node == -1 || p.named_node == it->second ? it->second : -2;
            }
        }
    auto linked_at = [&](int32_t n, std::string_view port) { return has_end(linked, nodes[static_cast<size_t>(n)].name, port); };
    PortTypeIndex port_types;
    int32_t made = 0;
    for (size_t ai = 0; ai < nodes.size(); ++ai) {
        const auto a = static_cast<int32_t>(ai);
        for (uint32_t pk = 0; pk < nodes[ai].port_count(); ++pk) {
            const L2Port &p = pass.port(nodes[ai], pk);
            if (p.named_node < 0 || linked_at(a, p.name)) continue;
            const int32_t b = p.named_node;
            const int32_t k = l2_far_port(pass, a, p, b, linked_at);
            if (k < 0) continue;
            const L2Node &na = nodes[ai], &nb = nodes[static_cast<size_t>(b)];
            const L2Port &q = pass.port(nb, static_cast<uint32_t>(k));
            const std::string a_name = na.name, b_name = nb.name, a_port = p.name, b_port = q.name;
            const std::string name = dots_to_underscores(a_name + " / " + a_port + " <-> " + b_name + " / " + b_port);
            const EtsT_Obj_Handle a_node = pass.handle(na), b_node = pass.handle(nb);
            EtsT_Obj_Handle link;
            Ets_Topo_Link_Create(&link, a_node, p.name, b_node, q.name, name.c_str(), 1);
            if (Ets_Obj_Invalid(link)) continue;
            mark_inferred(link);
            Ets_Obj_Attr_Set(link, "model",
                             p.switch_port ? link_model_of(port_types, ets::object_named(a_node), a_port)
                                           : link_model_of(port_types, ets::object_named(b_node), b_port));
            Ets_Obj_Attr_Set(link, "transmitter a", (a_name + "." + ma_port_text(a_node, a_port)).c_str());
            Ets_Obj_Attr_Set(link, "transmitter b", (b_name + "." + ma_port_text(b_node, b_port)).c_str());
            for (const auto &[node, port] : {std::pair(na.name, p.name), std::pair(nb.name, q.name)}) {
                linked.insert(node, port);
                l2_covered.insert(node, port);
            }
            ++made;
        }
    }
    return made;
}

// ---- tunnel clouds, external autonomous systems and edge LANs -----------------------------------

EtsT_Obj_Handle current_model() {
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    return model;
}

// A post-import node (found by name, or created beside `beside` with `node_model`), and whether
// it is new.
EtsT_Obj_Handle post_node(const std::string &name, const char *node_model, EtsT_Obj_Handle beside, const char *data,
                          bool *made = nullptr) {
    EtsT_Obj_Handle n;
    Ets_Topo_Node_Find(&n, current_model(), name.c_str());
    if (made) *made = false;
    if (!Ets_Obj_Invalid(n)) return n;
    EtsT_Obj_Handle parent = Ets_Obj_Invalid_Get(nullptr);
    Ets_Nt_Subnet_Current_Get(&parent, current_model());
    if (Ets_Obj_Invalid(parent)) Ets_Obj_Parent_Get(&parent, beside);
    Ets_Topo_Node_Create(&n, parent, name.c_str(), node_model);
    if (Ets_Obj_Invalid(n)) return n;
    Ets_Obj_Attr_Set(n, "creation source", "DCI Import");
    Ets_Obj_Attr_Set(n, "creation data", data);
    if (made) *made = true;
    return n;
}

// A link from interface `a` to the next free port of a post-import node.
EtsT_Obj_Handle post_link(Inference &inf, const End &a, EtsT_Obj_Handle to, const std::string &to_name, const char *model,
                          const char *data) {
    const std::string port = "pt_" + std::to_string(Ets_Topo_Assoc_Count_Get(to, 0, ETSC_OBJTYPE_LINK) +
                                                    Ets_Topo_Assoc_Count_Get(to, 1, ETSC_OBJTYPE_LINK));
    const std::string name = link_name(a, nullptr, to_name);
    EtsT_Obj_Handle link = make_link(a, ets::object_named(to), to_name, port, port, name, model, data);
    if (not_made(link)) return link;
    inf.linked.insert(a.node_name(), a.intf());
    return link;
}

// Tunnel interfaces of two or more nodes that share a subnet meet in a layer-3 tunnel cloud
// "Layer3_<subnet>", one link per tunnel interface.
void tunnel_clouds_create(Inference &inf) {
    EtsT_Obj_List *nodes = Ets_Obj_List_Create();
    Ets_Topo_Object_List_Get(current_model(), ETSC_OBJTYPE_NODE, nodes);
    std::deque<NodeRef> refs;
    PortNames names;
    ets::Arena arena;                 // the groups' ends
    std::map<uint64_t, Group> groups; // ordered: clouds come out in address order
    // Most nodes have no tunnel row: their tunnel table is looked at in place (the row count
    // "IP Routing Parameters [0].Tunnel Interfaces.count" reads), the column found once.
    ets::TableView::Column tunnels("Tunnel Interfaces");
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(nodes); i < n; ++i) {
        EtsT_Obj_Handle node = Ets_Obj_List_Object_Get(nullptr, nodes, i);
        const int32_t rows = ets::TableView::of_object(node, "IP Routing Parameters").table_at(0, tunnels).rows();
        if (rows <= 0) continue;
        const NodeRef *ref = &refs.emplace_back(NodeRef{node, text_attr(node, "name"), ets::object_named(node), {}});
        for (int32_t r = 0; r < rows; ++r) {
            const std::string row = "IP Routing Parameters [0].Tunnel Interfaces [" + std::to_string(r) + "].";
            char status[64] = "";
            if (Ets_Obj_Attr_Symbol_Get(node, (row + "Status").c_str(), status) == 1 && std::strcmp(status, "Shutdown") == 0)
                continue;
            End e;
            e.n = ref;
            e.port = &names.of(text_attr(node, (row + "Name").c_str()));
            e.row = r;
            if (e.intf().empty() || !parse_dotted(text_attr(node, (row + "Address").c_str()).c_str(), &e.address) ||
                !parse_dotted(text_attr(node, (row + "Subnet Mask").c_str()).c_str(), &e.mask) || !mask_is_contiguous(e.mask) ||
                e.mask == 0xffffffffu || e.address == 0)
                continue;
            Group &g = groups[(static_cast<uint64_t>(e.address & e.mask) << 32) | e.mask];
            g.network = e.address & e.mask;
            g.mask = e.mask;
            g.ends.push_back(arena, e, 2);
        }
    }
    Ets_Obj_List_Destroy(nodes);
    for (auto &[key, g] : groups) {
        std::unordered_set<std::string> names;
        for (const End &e : g.ends) names.insert(e.node_name());
        if (names.size() < 2) continue;
        const std::string cloud_name = "Layer3_" + octets(g.network, '_') + "/" + std::to_string(prefix_length(g.mask));
        bool made = false;
        EtsT_Obj_Handle cloud = post_node(cloud_name, "cloud", g.ends[0].node(), "DCI.Inferred", &made);
        if (Ets_Obj_Invalid(cloud)) continue;
        if (made) inf.tunnel_clouds.push_back(cloud);
        for (const End &e : g.ends)
            if (!has_end(inf.linked, e.node_name(), e.intf())) post_link(inf, e, cloud, cloud_name, "ppp_adv", "DCI.Inferred");
    }
}

// Edge LANs: a subnet only one interface reaches (and no link or PVC ends on) becomes a LAN
// node named after the subnet, joined to that interface.
void edge_lans_create() {
    Inference *inf = services().inference.get();
    if (!inf) return;
    // A port that a link made since the inference ends on (a user's model-assistant link) is taken:
    // it gets no edge LAN beside that link.
    existing_links(current_model(), *inf, false);
    // An edge LAN and its link for each interface alone in its subnet at most.
    size_t alone = 0;
    for (const Group &g : inf->groups) alone += g.ends.size() == 1 ? 1 : 0;
    ets::objects_reserve(2 * alone);
    inf->linked.reserve(inf->linked.size() + alone);
    for (const Group &g : inf->groups) {
        if (g.ends.size() != 1) continue;
        const End &e = g.ends[0];
        if (has_end(inf->linked, e.node_name(), e.intf()) || e.pvc_at) continue;
        const std::string lan = octets(g.network, '_') + "/" + std::to_string(prefix_length(g.mask));
        EtsT_Obj_Handle node = post_node(lan, "lan", e.node(), "DCI.Post Import");
        if (Ets_Obj_Invalid(node)) continue;
        post_link(*inf, e, node, lan, link_model_of(inf->port_types, e), "DCI.Post Import");
    }
}

// The interfaces of one router a multihop peer's link may start from: its addressed interfaces
// of the inference groups, and its loopbacks and tunnels (which the groups leave out), read when
// the first multihop peer of the router needs them.
struct RouterIntfs {
    std::vector<const End *> ends;
    std::deque<End> own; // loopbacks and tunnels; stable: `ends` points into it
    PortNames own_names; // their names
    bool extras_read = false;
    size_t group_ends = 0; // the first ones of `ends`

    size_t grouped() const { return extras_read ? group_ends : ends.size(); }
    void extras_read_once(const NodeRef &ref) {
        if (extras_read) return;
        extras_read = true;
        group_ends = ends.size();
        for (const char *table : {"Loopback Interfaces", "Tunnel Interfaces"}) {
            const std::string base = std::string("IP Routing Parameters [0].") + table;
            int32_t rows = 0;
            if (Ets_Obj_Attr_Get(ref.handle, (base + ".count").c_str(), &rows) != 1) continue;
            for (int32_t r = 0; r < rows; ++r) {
                const std::string row = base + " [" + std::to_string(r) + "].";
                char status[64] = "";
                if (Ets_Obj_Attr_Symbol_Get(ref.handle, (row + "Status").c_str(), status) == 1 &&
                    std::strcmp(status, "Shutdown") == 0)
                    continue;
                End e;
                e.n = &ref;
                e.port = &own_names.of(text_attr(ref.handle, (row + "Name").c_str()));
                e.row = -1;
                if (e.intf().empty()) continue;
                parse_dotted(text_attr(ref.handle, (row + "Address").c_str()).c_str(), &e.address);
                parse_dotted(text_attr(ref.handle, (row + "Subnet Mask").c_str()).c_str(), &e.mask);
                ends.push_back(&own.emplace_back(std::move(e)));
            }
        }
    }
    const End *by_name(const std::string &name) const {
        for (const End *e : ends)
            if (e->intf() == name) return e;
        return nullptr;
    }
    const End *by_address(uint32_t address) const {
        for (const End *e : ends)
            if (e->address == address) return e;
        return nullptr;
    }
    const End *in_subnet_of(uint32_t address) const {
        for (const End *e : ends)
            if (e->mask && (e->address & e->mask) == (address & e->mask)) return e;
        return nullptr;
    }
    const End *first_loopback() const {
        for (const End *e : ends)
            if (e->intf().size() >= 2 && std::tolower(static_cast<unsigned char>(e->intf()[0])) == 'l' &&
                std::tolower(static_cast<unsigned char>(e->intf()[1])) == 'o')
                return e;
        return nullptr;
    }
};

// Is the neighbour row's session multihop: its "EBGP Multihop" holds a hop count of 2 or more
// ("No EBGP Multihop" and an empty cell are single-hop sessions).
bool neighbor_is_multihop(EtsT_Obj_Handle node, const std::string &row) {
    const std::string hops = text_attr(node, (row + "Neighbor Properties [0].EBGP Multihop").c_str());
    char *end = nullptr;
    const long n = std::strtol(hops.c_str(), &end, 10);
    return end != hops.c_str() && n >= 2;
}

// The interface of the most specific static route covering `address`: the route's own
// interface when it names one, else its next hop's (an address in one of the router's subnets,
// or an interface name). NULL when no route covers the address or its interface is unknown.
const End *static_route_intf(const NodeRef &ref, const RouterIntfs &intfs, uint32_t address) {
    const std::string base = "IP Routing Parameters [0].Static Routing Table";
    int32_t rows = 0;
    if (Ets_Obj_Attr_Get(ref.handle, (base + ".count").c_str(), &rows) != 1) return nullptr;
    const End *best = nullptr;
    int best_len = -1;
    for (int32_t r = 0; r < rows; ++r) {
        const std::string row = base + " [" + std::to_string(r) + "].";
        uint32_t dest = 0, mask = 0;
        if (!parse_dotted(text_attr(ref.handle, (row + "Destination Address").c_str()).c_str(), &dest) ||
            !parse_dotted(text_attr(ref.handle, (row + "Subnet Mask").c_str()).c_str(), &mask) ||
            (mask != 0 && !mask_is_contiguous(mask)) || (address & mask) != (dest & mask) || prefix_length(mask) <= best_len)
            continue;
        const std::string intf = text_attr(ref.handle, (row + "Interface").c_str());
        const std::string next_hop = text_attr(ref.handle, (row + "Next Hop").c_str());
        uint32_t hop = 0;
        const End *via = !intf.empty()                          ? intfs.by_name(intf)
                         : parse_dotted(next_hop.c_str(), &hop) ? intfs.in_subnet_of(hop)
                                                                : intfs.by_name(next_hop);
        if (!via) continue;
        best = via;
        best_len = prefix_length(mask);
    }
    return best;
}

// The router interface a multihop peer outside every subnet of the router is reached from, in
// the order a user reads the configuration:
// 1. the interface the session is sourced from (IOS "update-source" names it, JunOS
//    "local-address" gives its address);
// 2. else the interface of the most specific static route that covers the peer's address;
// 3. else the router's first loopback.
// A candidate whose port already ends a link is passed over for the next one (a port takes one
// link). NULL when none is left: the peer gets no external AS node.
const End *multihop_intf(const NodeRef &ref, RouterIntfs &intfs, const std::string &row, uint32_t address, const Inference &inf) {
    intfs.extras_read_once(ref);
    auto free_port = [&](const End *e) { return e && !has_end(inf.linked, e->node_name(), e->intf()); };
    const std::string source = text_attr(ref.handle, (row + "Neighbor Properties [0].Update Source").c_str());
    uint32_t source_address = 0;
    const End *e = parse_dotted(source.c_str(), &source_address) ? intfs.by_address(source_address) : intfs.by_name(source);
    if (free_port(e)) return e;
    e = static_route_intf(ref, intfs, address);
    if (free_port(e)) return e;
    e = intfs.first_loopback();
    return free_port(e) ? e : nullptr;
}

// External autonomous systems: every BGP neighbour whose remote AS differs from the node's own
// and whose address no interface of the model holds is reached through an external AS node
// "AS <n>" ("External AS Node" enabled), linked to the node's interface in the neighbour's
// subnet, or for a multihop session outside every subnet of the node to the interface
// `multihop_intf` chooses (once per node and AS; peers of one AS seen from several nodes share
// the AS node). `core` -1: no links between the AS nodes; 1: a full mesh of them; 0: hub and
// spoke, the first AS node the hub.
void ext_as_create(int32_t core) {
    Inference *inf = services().inference.get();
    if (!inf) return;
    existing_links(current_model(), *inf, false); // with the links the user's model-assistant files made
    std::unordered_set<uint32_t> owned;
    std::unordered_map<std::string, RouterIntfs> intfs_of_node;
    for (const Group &g : inf->groups)
        for (const End &e : g.ends) {
            owned.insert(e.address);
            intfs_of_node[e.node_name()].ends.push_back(&e);
        }
    std::vector<std::pair<std::string, EtsT_Obj_Handle>> as_nodes; // in order of creation
    std::unordered_set<std::string> joined;                        // "node\tAS"
    for (const NodeRef &ref : inf->nodes) {
        int32_t local_as = -1, neighbors = 0;
        Ets_Obj_Attr_Get(ref.handle, "IP Routing Parameters [0].Autonomous System Number", &local_as);
        if (Ets_Obj_Attr_Get(ref.handle, "BGP Parameters [0].Neighbors.count", &neighbors) != 1) continue;
        RouterIntfs &intfs = intfs_of_node[ref.name];
        for (int32_t i = 0; i < neighbors; ++i) {
            const std::string row = "BGP Parameters [0].Neighbors [" + std::to_string(i) + "].";
            int32_t remote_as = -1;
            uint32_t address = 0;
            if (Ets_Obj_Attr_Get(ref.handle, (row + "Remote AS").c_str(), &remote_as) != 1 || remote_as <= 0 ||
                remote_as == local_as || !parse_dotted(text_attr(ref.handle, (row + "IP Address").c_str()).c_str(), &address) ||
                owned.count(address))
                continue;
            const End *via = nullptr;
            for (size_t k = 0; k < intfs.grouped(); ++k) // the subnet rule: addressed interfaces only
                if ((intfs.ends[k]->address & intfs.ends[k]->mask) == (address & intfs.ends[k]->mask)) via = intfs.ends[k];
            if (!via && neighbor_is_multihop(ref.handle, row)) via = multihop_intf(ref, intfs, row, address, *inf);
            if (!via) continue;
            const std::string as_name = "AS " + std::to_string(remote_as);
            if (!joined.insert(ref.name + '\t' + as_name).second) continue;
            bool made = false;
            EtsT_Obj_Handle as_node = post_node(as_name, "external_as", ref.handle, "DCI.Post Import", &made);
            if (Ets_Obj_Invalid(as_node)) continue;
            if (made) {
                Ets_Obj_Attr_Symbol_Set(as_node, "External AS Node", "Enabled");
                Ets_Obj_Attr_Set(as_node, "AS Number", remote_as);
                as_nodes.emplace_back(as_name, as_node);
            }
            if (!has_end(inf->linked, via->node_name(), via->intf()))
                post_link(*inf, *via, as_node, as_name, link_model_of(inf->port_types, *via), "DCI.Post Import");
        }
    }
    if (core < 0) return;
    for (size_t i = 0; i < as_nodes.size(); ++i)
        for (size_t j = i + 1; j < as_nodes.size(); ++j) {
            if (core == 0 && i != 0) break;
            EtsT_Obj_Handle link;
            const std::string name = as_nodes[i].first + " <-> " + as_nodes[j].first;
            Ets_Topo_Link_Create(&link, as_nodes[i].second, nullptr, as_nodes[j].second, nullptr, name.c_str(), 1);
            if (Ets_Obj_Invalid(link)) continue;
            Ets_Obj_Attr_Set(link, "creation source", "DCI Import");
            Ets_Obj_Attr_Set(link, "creation data", "DCI.Post Import");
            Ets_Obj_Attr_Set(link, "model", "ppp_adv");
        }
}

// The most objects the links of the groups make (a link for two ends; a link per end or
// aggregate member and a switch for more), and the most ports they end on.
struct GroupLinksBound {
    size_t objects = 0, ports = 0;
};
GroupLinksBound group_links_bound(const Inference &inf) {
    GroupLinksBound bound;
    for (const Group &g : inf.groups) {
        if (g.ends.size() < 2) continue;
        if (g.ends.size() == 2) {
            bound.objects += 1;
            bound.ports += 2;
            continue;
        }
        bound.objects += g.ends.size() + 1;
        bound.ports += g.ends.size();
        for (const End &e : g.ends)
            if (e.aggregate) {
                bound.objects += e.n->members.size();
                bound.ports += e.n->members.size();
            }
    }
    return bound;
}

} // namespace

extern "C" {

int32_t Dci_Link_Infer(VosT_Boolean full_mesh_pvc, PrgT_String_Hash_Table *pvc_mapping_hptr) noexcept {
    FIN("Dci_Link_Infer (full_mesh_pvc, pvc_mapping_hptr)");
    count("Dci_Link_Infer");
    try {
        auto inf = std::make_unique<Inference>();
        EtsT_Obj_Handle model;
        Ets_Model_Current_Get(&model, 0);
        existing_links(model, *inf);
        EtsT_Obj_List *nodes = Ets_Obj_List_Create();
        Ets_Topo_Object_List_Get(model, ETSC_OBJTYPE_NODE, nodes);
        {
            // About ten addressed interfaces a node, most of them sharing a subnet with another.
            // The subnet index serves the reading of the interfaces only: it goes before the
            // links are made.
            const auto node_count = static_cast<size_t>(std::max(0, Ets_Obj_List_Count_Get(nodes)));
            SubnetIndex by_subnet(node_count * 8);
            for (int32_t i = 0, n = Ets_Obj_List_Count_Get(nodes); i < n; ++i)
                collect_node(Ets_Obj_List_Object_Get(nullptr, nodes, i), by_subnet, *inf, pvc_mapping_hptr);
        }
        int32_t made = layer2_links(nodes, inf->linked, inf->l2_covered);
        Ets_Obj_List_Destroy(nodes);
        // Size the set of linked ports once for the ports the links may end on, instead of
        // rehashing it as links are made, and the model's object index for the objects they may
        // add. The index stays with the model: it is not sized for the edge LANs, which that pass
        // makes only when asked.
        const GroupLinksBound bound = group_links_bound(*inf);
        inf->linked.reserve(inf->linked.size() + bound.ports);
        ets::objects_reserve(bound.objects);
        std::vector<bool> in_pvc; // reused from group to group
        for (Group &g : inf->groups) {
            in_pvc.assign(g.ends.size(), false);
            made += group_pvcs(*inf, g, in_pvc, !full_mesh_pvc);
            made += group_links(*inf, g, in_pvc);
        }
        services().inference = std::move(inf);
        return made;
    } catch (...) {
        return 0;
    }
}

EtsT_Obj_List *Dci_PVC_Infer(PrgT_String_Hash_Table *imported_hptr, PrgT_String_Hash_Table *) noexcept {
    FIN("Dci_PVC_Infer (imported_hptr, pvc_mapping_hptr)");
    count("Dci_PVC_Infer");
    Inference *inf = services().inference.get();
    if (!inf) return nullptr;
    EtsT_Obj_List *made = Ets_Obj_List_Create();
    try {
        std::vector<bool> in_pvc; // reused from group to group
        for (Group &g : inf->groups) {
            // The configured PVCs first (the link inference left them to this pass), then the mesh.
            in_pvc.assign(g.ends.size(), false);
            group_pvcs(*inf, g, in_pvc, true, made);
            std::vector<const End *> ends;
            for (const End &e : g.ends)
                if (e.pvc_at && (!imported_hptr || prg_string_hash_table_item_get(imported_hptr, e.node_name().c_str())))
                    ends.push_back(&e);
            // A full mesh is quadratic in the PVC interfaces of one subnet only, as asked.
            for (size_t i = 0; i < ends.size(); ++i)
                for (size_t j = i + 1; j < ends.size(); ++j) {
                    if (ends[i]->node_name() == ends[j]->node_name() || inf->pvc_pairs.count(pair_key(*ends[i], *ends[j])))
                        continue;
                    EtsT_Obj_Handle pvc = make_pvc(*inf, *ends[i], *ends[j]);
                    if (!not_made(pvc)) Ets_Obj_List_Insert(made, pvc, -1);
                }
        }
    } catch (...) {}
    return made;
}

PrgT_String_Hash_Table *Dci_Link_Infer_Gbl_Aggr_IMA_Intf_Hash_Get(void) noexcept { return services().aggr_ima; }
void Dci_Link_Infer_Gbl_Aggr_IMA_Intf_Hash_Set(PrgT_String_Hash_Table *table) noexcept { services().aggr_ima = table; }
void Dci_Link_Infer_Node_Intf_Destroy_Void(void *entry) noexcept { prg_mem_free(entry); }

void Dci_Link_Infer_Mem_Cleanup(void) noexcept {
    count("Dci_Link_Infer_Mem_Cleanup");
    services().inference.reset();
}

void *Dci_Link_Infer_Current_Graph_Get(void) noexcept { return services().inference.get(); }
int32_t Dci_Link_Infer_Current_Graph_ID_Get(void) noexcept { return services().inference ? 1 : 0; }

int32_t dci_ma_node_port_type_from_name_get(EtsT_Obj_Handle, const char *intf_name) noexcept {
    return intf_name && is_atm_name(intf_name) ? 0 : 1;
}

int32_t dci_ma_node_port_type_check(EtsT_Obj_Handle node, const char *port_type, int32_t) noexcept {
    if (!port_type) return 0;
    const bool want_atm = std::strcmp(port_type, "atm") == 0;
    if (!want_atm && std::strcmp(port_type, "frame relay") != 0) return 0;
    try {
        for (int32_t dir = 0; dir < 2; ++dir)
            for (int32_t i = 0, n = Ets_Topo_Assoc_Count_Get(node, dir, ETSC_OBJTYPE_LINK); i < n; ++i) {
                std::string m = text_attr(Ets_Topo_Assoc_Get(nullptr, node, dir, ETSC_OBJTYPE_LINK, i), "model");
                for (char &c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                const bool atm = m.rfind("atm", 0) == 0;
                const bool fr = m.rfind("fr", 0) == 0 || m.find("frame") != std::string::npos || m == "atm_fr_pvc";
                if (want_atm ? atm : fr) return 1;
            }
    } catch (...) {}
    return 0;
}

void Dci_Object_Creation_Attributes_Set(EtsT_Obj_Handle top, const char *source, const char *data) noexcept {
    FIN("Dci_Object_Creation_Attributes_Set (top, source, data)");
    count("Dci_Object_Creation_Attributes_Set");
    if (!source || !data || Ets_Obj_Invalid(top)) return;
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    EtsT_Obj_List *all = Ets_Obj_List_Create();
    Ets_Topo_Object_List_Get(model, ETSC_OBJTYPE_ANY, all);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(all); i < n; ++i) {
        EtsT_Obj_Handle o = Ets_Obj_List_Object_Get(nullptr, all, i);
        char have[ETSC_ATTR_TEXT_MAX + 1] = "";
        if (Ets_Obj_Attr_Get(o, "creation source", have) == 1 && have[0]) continue;
        Ets_Obj_Attr_Set(o, "creation source", source);
        Ets_Obj_Attr_Set(o, "creation data", data);
    }
    Ets_Obj_List_Destroy(all);
}

void Dci_Post_Op_Tunnel_Clouds_Create(void *graph, int32_t) noexcept {
    count("Dci_Post_Op_Tunnel_Clouds_Create");
    if (!graph) return;
    try {
        tunnel_clouds_create(*static_cast<Inference *>(graph));
    } catch (...) {}
}

void Dci_Tunnel_Cloud_Attrs_Set(void) noexcept {
    count("Dci_Tunnel_Cloud_Attrs_Set");
    Inference *inf = services().inference.get();
    if (!inf) return;
    for (const EtsT_Obj_Handle &cloud : inf->tunnel_clouds) {
        Ets_Obj_Attr_Set(cloud, "creation data", "DCI.Inferred Layer3 Tunnel Cloud");
        for (int32_t dir = 0; dir < 2; ++dir)
            for (int32_t i = 0, n = Ets_Topo_Assoc_Count_Get(cloud, dir, ETSC_OBJTYPE_LINK); i < n; ++i)
                Ets_Obj_Attr_Set(Ets_Topo_Assoc_Get(nullptr, cloud, dir, ETSC_OBJTYPE_LINK, i), "creation data",
                                 "DCI.Inferred Layer3 Tunnel Cloud");
    }
}

void Dci_Ext_As_Creation(void) noexcept {
    count("Dci_Ext_As_Creation");
    try {
        ext_as_create(-1);
    } catch (...) {}
}

void Dci_Ext_As_Core_Topo_Creation(int32_t full_mesh) noexcept {
    count(full_mesh ? "Dci_Ext_As_Core_Topo_Creation(1)" : "Dci_Ext_As_Core_Topo_Creation(0)");
    try {
        ext_as_create(full_mesh ? 1 : 0);
    } catch (...) {}
}

void Dci_Ext_AS_Link_Info_Store(EtsT_Obj_Handle, EtsT_Obj_Handle) noexcept { count("Dci_Ext_AS_Link_Info_Store"); }

void Dci_Edge_Lan_Creation_All(void) noexcept {
    count("Dci_Edge_Lan_Creation_All");
    try {
        edge_lans_create();
    } catch (...) {}
}

EtsT_Obj_Handle Dci_Get_Nonempty_Subnet_To_Focus(EtsT_Obj_Handle top) noexcept {
    EtsT_Obj_List *subnets = Ets_Obj_List_Create();
    Ets_Topo_Child_List_Get(top, ETSC_OBJTYPE_SUBNET, subnets);
    EtsT_Obj_Handle hit = Ets_Obj_Invalid_Get(nullptr);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(subnets); i < n && Ets_Obj_Invalid(hit); ++i) {
        EtsT_Obj_Handle s = Ets_Obj_List_Object_Get(nullptr, subnets, i);
        hit = Ets_Topo_Child_Count_Get(s, ETSC_OBJTYPE_NODE) > 0 ? s : Dci_Get_Nonempty_Subnet_To_Focus(s);
    }
    Ets_Obj_List_Destroy(subnets);
    return hit;
}

void Dci_Utilitity_set_view_coords(EtsT_Obj_Handle) noexcept { count("Dci_Utilitity_set_view_coords"); }
void dci_link_infer_ia_dbox_launch(void) noexcept { count("dci_link_infer_ia_dbox_launch"); }
int32_t Dci_Utility_Get_Logical_Subnet_Import_Option(void) noexcept { return services().logical_subnet_option; }
void Dci_Utility_Set_Logical_Subnet_Import_Option(int32_t option) noexcept { services().logical_subnet_option = option ? 1 : 0; }

int32_t Ets_Command_Builtin_Exec(const char *command) noexcept {
    count("Ets_Command_Builtin_Exec");
    if (command) count(command);
    return 1;
}

int32_t Ets_Ma_Files_Apply(PrgT_List *files, const char *block, DciT_Ma_Apply_Proc, int32_t) noexcept {
    count("Ets_Ma_Files_Apply");
    try {
        const char *first = static_cast<const char *>(prg_list_access(files, 0));
        services().ma_calls.emplace_back(block ? block : "", first ? first : "");
        if (!block || std::strcmp(block, "link_specifications") == 0)
            for (int32_t i = 0, n = prg_list_size(files); i < n; ++i)
                ma_links_apply(static_cast<const char *>(prg_list_access(files, i)), true);
    } catch (...) {}
    return 1;
}

void Dci_Ma_Link_Apply_Layer2_Only(void) noexcept {}

PrgT_List *Ets_Ma_File_Block_Name_List_Get(const char *path) noexcept {
    if (!path) return nullptr;
    try {
        std::ifstream in(path);
        if (!in) return nullptr;
        PrgT_List *names = prg_list_create();
        std::string line;
        while (std::getline(in, line)) {
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
            if (line.empty() || !std::isalpha(static_cast<unsigned char>(line[0]))) continue;
            bool name_only = true;
            for (char c : line)
                if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') name_only = false;
            if (name_only) prg_list_insert(names, prg_string_copy(line.c_str()), -1);
        }
        return names;
    } catch (...) {
        return nullptr;
    }
}

DciT_Ma_Cache *dci_ma_cache_get(void) noexcept { return services().cache; }
void Dci_Ma_Cache_Set(DciT_Ma_Cache *cache) noexcept { services().cache = cache; }

void Dci_String_Convert_Dot_To_Dash(char *text) noexcept {
    for (; text && *text; ++text)
        if (*text == '.') *text = '-';
}

void Dci_String_Convert_Dash_To_Dot(char *text) noexcept {
    for (; text && *text; ++text)
        if (*text == '-') *text = '.';
}

int32_t dci_utility_check_cfg_file_in_tfile_dir(const char *base_name, const PrgT_List *listing) noexcept {
    if (!base_name) return 0;
    for (int32_t i = 0, n = prg_list_size(listing); i < n; ++i) {
        const char *entry = static_cast<const char *>(prg_list_access(listing, i));
        if (entry && std::strcmp(entry, base_name) == 0) return 1;
    }
    return 0;
}

int32_t Dci_Utility_Delete_Cfg_File_From_Tfile_Dir(const char *file) noexcept {
    FIN("Dci_Utility_Delete_Cfg_File_From_Tfile_Dir (file)");
    if (!file) return 0;
    char base[1024] = "";
    Vos_File_Base_Name_Get(file, base, sizeof base);
    if (!base[0] || std::strcmp(base, ".") == 0 || std::strcmp(base, "..") == 0) return 0;
    // Only the copy inside the backup folder: the path is rebuilt from the folder and the base
    // name, never taken from the recorded file (which may be the user's original).
    char path[1024] = "";
    if (Dci_Utility_Cfg_File_Full_Path_Name_Get(base, path, DCIC_TFILE_KIND_CFG_BACKUP) != 1) return 0;
    return Vos_File_Remove(path) ? 1 : 0;
}

int32_t Dci_Link_Service_Calls_Get(const char *name) noexcept {
    if (!name) return 0;
    auto it = services().calls.find(name);
    return it == services().calls.end() ? 0 : it->second;
}

const char *Dci_Ma_Apply_Call_Block_Get(int32_t i) noexcept {
    auto &c = services().ma_calls;
    return i < 0 || static_cast<size_t>(i) >= c.size() ? nullptr : c[static_cast<size_t>(i)].first.c_str();
}

const char *Dci_Ma_Apply_Call_File_Get(int32_t i) noexcept {
    auto &c = services().ma_calls;
    return i < 0 || static_cast<size_t>(i) >= c.size() ? nullptr : c[static_cast<size_t>(i)].second.c_str();
}

void Dci_Link_Service_Calls_Reset(void) noexcept {
    services().calls.clear();
    services().ma_calls.clear();
}

} // extern "C"
