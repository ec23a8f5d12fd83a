/* The host import model: import objects kept in a deque (stable addresses for the handles the
 * callers hold), a name index for lookups, and a conversion cursor so that each object is
 * converted once.
 *
 * An import holds an object per device with a few dozen characteristics and a port per
 * interface, so the texts and port records are carved from chunks (an arena) instead of one
 * allocation per text: the names that repeat (characteristic names, port types) are stored once.
 * A converted node keeps its object's ports until the current model changes (the network build
 * reads them after the import model is gone): they are copied at conversion into a compact
 * store of their own (NodePorts), so that the import model's records go with it. */
#include "ets_import_model.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ets_arena.h"
#include "ets_import_model_internal.h"
#include "ets_internal.h"
#include "ets_topo.h"
#include "vos.h"

namespace {

using ets::Arena;
using ets::ArenaList;
using PortList = ArenaList<EtsT_Nt_Import_Port *>;

// An arena whose repeated texts (names, types, comparisons) are stored once. Values are mostly
// distinct (addresses, names), so they are not indexed; a small cache of recent values catches
// the few that repeat from port to port (masks, "Auto Assigned").
class TextStore {
public:
    const char *text(const char *s) { return arena_.text(s); }
    const char *value(const char *s) {
        const size_t n = std::strlen(s);
        const char *&hit = recent_[std::hash<std::string_view>()(std::string_view(s, n)) % kRecent];
        if (hit && std::strcmp(hit, s) == 0) return hit;
        hit = arena_.text(std::string_view(s, n));
        return hit;
    }
    // Callers pass the same few names ("IP Address", "Vendor", ...) mostly as literals, so the
    // stored copy is remembered by the caller's pointer first: a hit costs one comparison of the
    // text (which also catches a reused buffer holding another name) instead of a hash.
    const char *shared(const char *s) {
        ByPointer &slot = by_pointer_[(reinterpret_cast<uintptr_t>(s) >> 3) % kByPointer];
        if (slot.key == s && std::strcmp(slot.stored, s) == 0) return slot.stored;
        const char *t;
        auto it = shared_.find(std::string_view(s));
        if (it != shared_.end()) {
            t = it->data();
        } else {
            t = arena_.text(s);
            shared_.insert(std::string_view(t));
        }
        slot = ByPointer{s, t};
        return t;
    }
    Arena &arena() { return arena_; }

private:
    static constexpr size_t kRecent = 64;
    static constexpr size_t kByPointer = 32;
    struct ByPointer {
        const char *key = nullptr;    // the caller's pointer
        const char *stored = nullptr; // the stored copy of the text it held
    };
    Arena arena_;
    std::unordered_set<std::string_view> shared_;
    const char *recent_[kRecent] = {};
    ByPointer by_pointer_[kByPointer];
};

struct Characteristic {
    const char *name = nullptr, *value = nullptr, *comparison = nullptr; // comparison: scored only
    double score = -1.0;
    int32_t pass = -1;
};

} // namespace

// A port's texts and characteristic pairs live in the ports' arena.
struct EtsT_Nt_Import_Port {
    EtsT_Nt_Import_Object *object; // its object (the ports' arena is its model's)
    const char *name;
    const char *type;
    const char *ifclass; // NULL when none was given
    const char **chars;  // name, value, name, value, ...
    uint32_t count;      // characteristics
    uint32_t capacity;
};

struct EtsT_Nt_Import_Object {
    EtsT_Nt_Import_Model *model = nullptr;
    const char *hname = nullptr;
    ArenaList<Characteristic> chars; // in the model's char_lists
    double cutoff = 0.0;
    ArenaList<EtsT_Nt_Import_Port *> ports; // in the model's port_lists
    bool converted = false;
    const uint32_t *kept = nullptr; // the block of the node's ports kept from this object
    EtsT_Obj_Handle node{};         // the node it was converted into
    bool replaced = false;
};

struct EtsT_Nt_Import_Model {
    std::deque<EtsT_Nt_Import_Object> objects;
    std::unordered_map<std::string_view, size_t> by_hname; // keys are the objects' names
    size_t converted = 0;                                  // objects before this index are converted (or replaced)
    TextStore texts;                                       // names and characteristics of the objects
    TextStore ports;                                       // port records and texts
    // The objects' lists of characteristics and of ports, each kind in an arena of its own: a
    // device adds characteristics before, between and after its ports, so in one arena its
    // characteristics list was mostly not the last block when it grew past its first room and
    // moved, leaving the old array behind (some 640 bytes a device).
    Arena char_lists;
    Arena port_lists;
    std::unordered_set<uint64_t> nodes; // ids of the nodes made or rebuilt by this model
};

namespace {

// A device's object gets a characteristic per alias (its addresses) and a port per interface,
// some twenty of each: the lists start at that size instead of growing through 1, 2, 4, 8.
constexpr uint32_t kFirstCharacteristics = 16;
constexpr uint32_t kFirstPorts = 16;

void chars_push(EtsT_Nt_Import_Object &object, const Characteristic &c) {
    object.chars.push_back(object.model->char_lists, c, kFirstCharacteristics);
}

// The key of a converted node's ports: its object id when `h` is the handle of a node object as
// the model hands it out, else 0 (no id is 0). The model it names is checked apart.
using NodeKey = uint64_t;

NodeKey node_key(const EtsT_Obj_Handle &h) {
    const ets::HandleRep r = ets::rep_of(h);
    if (r.kind != ets::HKind::Object) return 0;
    const EtsT_Obj_Handle canonical = ets::handle_of(ets::HKind::Object, r.model, r.id);
    return std::memcmp(&canonical, &h, sizeof h) == 0 ? r.id : 0;
}

// Texts of the kept ports, each named by a 32-bit reference (the chunk's number above the
// offset in it) instead of an 8-byte pointer. Chunks never move and grow from 4 KB to 1 MB; a
// text longer than a chunk gets one of its own. Names (port and characteristic names, which
// repeat from node to node) are stored once; a value is stored once per run of equal values
// that a small cache of recent values catches (masks, "Auto Assigned"), and a value equal to
// its port's name is the name.
class KeptTexts {
public:
    static constexpr uint32_t kNone = 0xffffffffu;

    KeptTexts() { std::fill(std::begin(recent_), std::end(recent_), kNone); }

    const char *at(uint32_t ref) const { return chunks_[ref >> kOffsetBits].get() + (ref & kOffsetMask); }

    uint32_t name(const char *s) {
        const std::string_view text(s);
        auto it = names_.find(text);
        if (it != names_.end()) return it->second;
        const uint32_t ref = add(text);
        names_.emplace(std::string_view(at(ref), text.size()), ref);
        return ref;
    }
    uint32_t value(const char *s) {
        const std::string_view text(s);
        uint32_t &hit = recent_[std::hash<std::string_view>()(text) % kRecent];
        if (hit != kNone && text == at(hit)) return hit;
        hit = add(text);
        return hit;
    }

private:
    static constexpr uint32_t kOffsetBits = 20;
    static constexpr uint32_t kOffsetMask = (1u << kOffsetBits) - 1;
    static constexpr size_t kLargest = size_t{1} << kOffsetBits;
    static constexpr size_t kRecent = 64;

    uint32_t add(std::string_view s) {
        if (s.size() + 1 > left_) {
            if (chunks_.size() >= (size_t{1} << (32 - kOffsetBits))) throw std::length_error("kept port texts");
            size_t size = std::min(kLargest, size_t{4096} << std::min<size_t>(chunks_.size(), 8));
            size = std::max(size, s.size() + 1);
            chunks_.push_back(std::unique_ptr<char[]>(new char[size]));
            used_ = 0;
            left_ = size;
        }
        const auto ref = static_cast<uint32_t>(((chunks_.size() - 1) << kOffsetBits) | used_);
        char *p = chunks_.back().get() + used_;
        std::memcpy(p, s.data(), s.size());
        p[s.size()] = '\0';
        used_ += s.size() + 1;
        left_ -= s.size() + 1;
        // A chunk whose offsets are used up takes no more texts.
        if (used_ > kOffsetMask) left_ = 0;
        return ref;
    }

    std::vector<std::unique_ptr<char[]>> chunks_;
    size_t used_ = 0, left_ = 0;
    std::unordered_map<std::string_view, uint32_t> names_;
    uint32_t recent_[kRecent];
};

// The ports of converted nodes, for the current model only. They are copied from the import
// object at conversion, so that the import model's port records go with it: per node one block
// of 32-bit words,
//   [port count P] [P + 1 offsets of the ports from the block's start] then per port
//   [name] [characteristic name] [value] ...
// with the texts as KeptTexts references: 32 bytes for a port of three characteristics, beside
// the texts that are its own (mostly its address).
struct NodePorts {
    EtsT_Obj_Handle model{};
    std::unordered_map<NodeKey, const uint32_t *> by_node;
    KeptTexts texts;
    std::vector<std::unique_ptr<uint32_t[]>> chunks; // the blocks are carved from these
    uint32_t *next = nullptr;                        // the free words of the last chunk
    size_t left = 0;

    uint32_t *alloc(size_t words) {
        constexpr size_t kChunkWords = 16 * 1024;
        if (words > left) {
            const size_t size = std::max(kChunkWords, words);
            chunks.push_back(std::unique_ptr<uint32_t[]>(new uint32_t[size]));
            next = chunks.back().get();
            left = size;
        }
        uint32_t *p = next;
        next += words;
        left -= words;
        return p;
    }

    // The node's ports from the import object's, replacing any it had.
    const uint32_t *keep(const NodeKey &node, const PortList &ports);
};

const uint32_t *NodePorts::keep(const NodeKey &node, const PortList &ports) {
    size_t words = 2 + ports.size();
    for (const EtsT_Nt_Import_Port *p : ports) words += 1 + 2 * size_t{p->count};
    if (words > 0xffffffffu) throw std::length_error("kept ports");
    uint32_t *block = alloc(words);
    block[0] = static_cast<uint32_t>(ports.size());
    uint32_t at = static_cast<uint32_t>(2 + ports.size());
    for (size_t i = 0; i < ports.size(); ++i) {
        const EtsT_Nt_Import_Port &p = *ports[i];
        block[1 + i] = at;
        const uint32_t name = texts.name(p.name);
        block[at++] = name;
        for (uint32_t k = 0; k < p.count; ++k) {
            block[at++] = texts.name(p.chars[2 * k]);
            const char *value = p.chars[2 * k + 1];
            block[at++] = value == p.name ? name : texts.value(value);
        }
    }
    block[1 + ports.size()] = at;
    by_node[node] = block;
    return block;
}

// 1 when the node handle names an object of that model.
bool same_model(const EtsT_Obj_Handle &node, const EtsT_Obj_Handle &model) {
    return ets::rep_of(node).model == ets::rep_of(model).model;
}

NodePorts &node_ports() {
    static NodePorts p;
    return p;
}

// A characteristic added to a port of a converted object shows on the node's ports too, while
// the node keeps this object's ports: they are kept again (a caller adds characteristics before
// conversion, so this is rare).
void kept_ports_refresh(EtsT_Nt_Import_Object &o) {
    if (!o.kept) return;
    NodePorts &np = node_ports();
    auto it = np.by_node.find(node_key(o.node));
    if (it == np.by_node.end() || it->second != o.kept || !same_model(o.node, np.model)) return;
    o.kept = np.keep(it->first, o.ports);
}

// The ports of the current model's node, NULL when it kept none.
const NodePorts *node_ports_of(EtsT_Obj_Handle node, const uint32_t **block) {
    NodePorts &np = node_ports();
    EtsT_Obj_Handle model;
    Ets_Model_Current_Get(&model, 0);
    if (!Ets_Obj_Equal(model, np.model)) return nullptr;
    auto it = np.by_node.find(node_key(node));
    if (it == np.by_node.end() || !same_model(node, model)) return nullptr;
    *block = it->second;
    return &np;
}

// A kept port: its name's reference and its characteristics' pairs.
struct KeptPort {
    const NodePorts *np = nullptr;
    const uint32_t *words = nullptr; // name, then name and value of each characteristic
    uint32_t count = 0;              // characteristics
};

KeptPort node_port(EtsT_Obj_Handle node, int32_t i) {
    const uint32_t *block = nullptr;
    const NodePorts *np = node_ports_of(node, &block);
    if (!np || i < 0 || static_cast<uint32_t>(i) >= block[0]) return {};
    const uint32_t *offsets = block + 1;
    return KeptPort{np, block + offsets[i], (offsets[i + 1] - offsets[i] - 1) / 2};
}

const char *port_characteristic(const KeptPort &p, const char *name) {
    for (uint32_t k = 0; k < p.count; ++k)
        if (std::strcmp(p.np->texts.at(p.words[1 + 2 * k]), name) == 0) return p.np->texts.at(p.words[2 + 2 * k]);
    return nullptr;
}

constexpr const char kImportedPrefix[] = "Imported Network.";
constexpr const char kImportedSubnet[] = "Imported Network";

// The "Imported Network" subnet of the top object, created (first among the top's child
// subnets) when missing.
EtsT_Obj_Handle imported_network_get(EtsT_Obj_Handle top) {
    EtsT_Obj_List *subnets = Ets_Obj_List_Create();
    Ets_Topo_Child_List_Get(top, ETSC_OBJTYPE_SUBNET, subnets);
    EtsT_Obj_Handle hit = Ets_Obj_Invalid_Get(nullptr);
    for (int32_t i = 0, n = Ets_Obj_List_Count_Get(subnets); i < n; ++i) {
        EtsT_Obj_Handle s;
        Ets_Obj_List_Object_Get(&s, subnets, i);
        char name[ETSC_ATTR_TEXT_MAX + 1] = "";
        if (Ets_Obj_Attr_Get(s, "name", name) == 1 && std::strcmp(name, kImportedSubnet) == 0) {
            hit = s;
            break;
        }
    }
    Ets_Obj_List_Destroy(subnets);
    if (Ets_Obj_Invalid(hit)) {
        Ets_Topo_Subnet_Create(&hit, top, kImportedSubnet);
        Ets_Topo_Subnet_Move_First(hit);
    }
    return hit;
}

// A node that was in the model before this import model matched it is the node of a device
// imported again, and the import replaces it: its attributes start afresh from the node model of
// the object's machine type, as those of a new node would, so that the tables the attribute
// writers fill by appending (loopback, tunnel and aggregate interfaces, the import record) hold
// this import's rows only, and the interface tables the rows of its ports only. Its name,
// aliases, links and place in the drawing stay. A node this import model made or rebuilt already
// (a second file naming the same device) is left as it is.
EtsT_Obj_Handle node_rebuilt(EtsT_Nt_Import_Model &im, EtsT_Obj_Handle node, const char *node_model) {
    ets::Object *o = ets::object_of(ets::rep_of(node));
    if (!o || o->kind != ets::ObjKind::Node || !im.nodes.insert(o->id).second) return node;
    double x = 0.0, y = 0.0;
    const bool placed = Ets_Obj_Attr_Get(node, "x position", &x) == 1 && Ets_Obj_Attr_Get(node, "y position", &y) == 1;
    if (node_model) {
        if (auto nm = ets::node_model_get(node_model, nullptr); nm && !nm->utility) o->model = std::move(nm);
    }
    while (o->model->base) o->model = o->model->base; // extended attributes go with the old node
    o->attrs = o->model->root->default_row;
    if (placed) {
        Ets_Obj_Attr_Set(node, "x position", x);
        Ets_Obj_Attr_Set(node, "y position", y);
    }
    return node;
}

EtsT_Obj_Handle node_made(EtsT_Nt_Import_Model &im, EtsT_Obj_Handle node) {
    if (const ets::Object *o = ets::object_of(ets::rep_of(node))) im.nodes.insert(o->id);
    return node;
}

// The node an import object becomes: its existing node (rebuilt), or a new node below its subnet.
EtsT_Obj_Handle convert_one(const EtsT_Nt_Import_Object &o, EtsT_Obj_Handle model, EtsT_Obj_Handle top,
                            EtsT_Obj_Handle *imported) {
    const char *machine = Ets_Nt_Import_Object_Characteristic_Get(&o, "machine type");
    const char *node_model = Ets_Nt_Import_Node_Model_For_Machine_Type(machine);
    EtsT_Obj_Handle parent = top;
    const std::string_view hname(o.hname);
    std::string name(hname);
    if (hname.compare(0, sizeof kImportedPrefix - 1, kImportedPrefix) == 0) {
        // The common case: found through the model's name index, not by walking the subnet.
        if (Ets_Obj_Invalid(*imported)) *imported = imported_network_get(top);
        parent = *imported;
        name = hname.substr(sizeof kImportedPrefix - 1);
        EtsT_Obj_Handle existing, existing_parent;
        Ets_Topo_Node_Find(&existing, model, name.c_str());
        if (!Ets_Obj_Invalid(existing) && Ets_Obj_Equal(Ets_Obj_Parent_Get(&existing_parent, existing), parent))
            return node_rebuilt(*o.model, existing, node_model);
    } else if (EtsT_Obj_Handle existing; !Ets_Obj_Invalid(Ets_Obj_From_Hname_Get(&existing, model, ("top." + name).c_str()))) {
        return Ets_Obj_Type_Get(existing) == ETSC_OBJ_TYPE_NODE ? node_rebuilt(*o.model, existing, node_model)
                                                                : Ets_Obj_Invalid_Get(nullptr);
    } else {
        // The longest leading part that names a subnet is the parent, so a node name may hold dots.
        for (size_t dot = hname.rfind('.'); dot != std::string_view::npos && dot > 0; dot = hname.rfind('.', dot - 1)) {
            EtsT_Obj_Handle p;
            Ets_Obj_From_Hname_Get(&p, model, ("top." + std::string(hname.substr(0, dot))).c_str());
            if (!Ets_Obj_Invalid(p) && Ets_Obj_Type_Get(p) == ETSC_OBJ_TYPE_SUBNET) {
                parent = p;
                name = hname.substr(dot + 1);
                break;
            }
        }
    }
    EtsT_Obj_Handle node;
    Ets_Topo_Node_Create(&node, parent, name.c_str(), node_model);
    return node_made(*o.model, node);
}

// The node keeps what the object says of it beyond this model's life: its aliases (the
// "alias <n>" characteristics, in order, each once: the host names, domain names, AS number and
// addresses the device is known by) and the name and type of each port. A node imported again
// takes this import's aliases and ports.
void node_aliases_and_port_types_keep(EtsT_Obj_Handle node, const EtsT_Nt_Import_Object &o) {
    ets::Object *n = ets::object_of(ets::rep_of(node));
    if (!n || n->kind != ets::ObjKind::Node) return;
    ets::AliasList aliases;
    std::unordered_set<std::string_view> seen;
    for (const Characteristic &c : o.chars) {
        if (std::strncmp(c.name, "alias ", 6) != 0 || !c.value || !*c.value || !seen.insert(c.value).second) continue;
        aliases.push_back(c.value);
    }
    aliases.shrink_to_fit();
    n->aliases() = std::move(aliases);
    std::vector<std::pair<const char *, const char *>> ports;
    ports.reserve(o.ports.size());
    for (const EtsT_Nt_Import_Port *p : o.ports) ports.emplace_back(p->name, p->type);
    ets::node_port_types_set(*n, ports.data(), ports.size());
}

// ---- interface rows of a converted node ----------------------------------------------------

// The node tables that hold one row per port: "Interface Information" in row 0 of each compound
// attribute of the node model (IP Routing, OSPF, RIP, ... Parameters), with the column that names
// the interface ("Name", else "Interface Name"). Left out: the NAT, firewall, L2VPN and IPsec
// feature tables, whose rows only interfaces with the feature get, and any table whose model says
// "port_rows": false (the QoS interface table, whose rows its writer appends). Computed once per
// node model.
//
// Beside the names, where the cells sit: the attribute's position in the node model, the table
// definitions and the positions of "Interface Information" and of the name column in them. With
// these the rows are filled directly (`direct`), unless a name would read differently as an
// attribute path (a dot, a row index, "name" or "model") or the name column holds no text.
struct PortTable {
    std::string parent;
    std::string name_column;
    const ets::CompoundDef *parent_def = nullptr; // the attribute's table definition
    const ets::CompoundDef *intf_def = nullptr;   // the "Interface Information" table definition
    int32_t parent_pos = -1, intf_pos = -1, name_pos = -1;
    bool direct = false;
};

struct PortTables {
    std::weak_ptr<const ets::NodeModel> model; // an entry of a model since freed is made again
    std::vector<PortTable> tables;
};

bool plain_column_name(std::string_view name) {
    return !name.empty() && name.find_first_of(".[]") == std::string_view::npos && name != "name" && name != "model";
}

const std::vector<PortTable> &port_tables(const ets::Object &o) {
    static std::unordered_map<const ets::NodeModel *, PortTables> cache;
    static const std::vector<PortTable> none;
    if (!o.model || !o.model->root) return none;
    auto it = cache.find(o.model.get());
    if (it != cache.end() && it->second.model.lock() == o.model) return it->second.tables;
    std::vector<PortTable> tables;
    /* The feature tables that get a row only for an interface with the feature's settings. */
    static const std::unordered_set<std::string> kFeatureTables = {"NAT Parameters", "Firewall Parameters", "BGP Based",
                                                                   "IPSec Parameters"};
    const ets::CompoundDef &root = *o.model->root;
    for (size_t c = 0; c < root.columns.size(); ++c) {
        const ets::AttrDef &ad = root.columns[c];
        if (ad.type != ets::Type::Compound || !ad.compound || kFeatureTables.count(ad.name)) continue;
        int32_t intf_pos = -1;
        const ets::AttrDef *intf = ad.compound->find("Interface Information", &intf_pos);
        if (!intf || intf->type != ets::Type::Compound || !intf->compound || !intf->compound->port_rows) continue;
        int32_t name_pos = -1;
        const ets::AttrDef *name = intf->compound->find("Name", &name_pos);
        const char *column = name                                                         ? "Name"
                             : (name = intf->compound->find("Interface Name", &name_pos)) ? "Interface Name"
                                                                                          : nullptr;
        if (!column) continue;
        PortTable pt{ad.name, column};
        int32_t parent_pos = -1;
        root.find(ad.name, &parent_pos);
        pt.parent_def = ad.compound.get();
        pt.intf_def = intf->compound.get();
        pt.parent_pos = parent_pos;
        pt.intf_pos = intf_pos;
        pt.name_pos = name_pos;
        pt.direct = parent_pos == static_cast<int32_t>(c) && plain_column_name(ad.name) && name->type == ets::Type::Text;
        tables.push_back(std::move(pt));
    }
    PortTables &entry = cache[o.model.get()];
    entry.model = o.model;
    entry.tables = std::move(tables);
    return entry.tables;
}

std::string folded(std::string_view text) {
    std::string out(text);
    for (char &c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A cell's text as a text attribute read gives it: up to the first NUL, at most
// ETSC_ATTR_TEXT_MAX bytes.
std::string_view read_text(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    return text.substr(0, std::min<size_t>(text.size(), ETSC_ATTR_TEXT_MAX));
}

// The ports that get interface rows: switch ports (interface class "switch") have theirs in the
// switch tables; of ports named alike ignoring case the first one. In port order.
std::vector<const char *> row_port_names(const PortList &ports) {
    std::vector<const char *> names;
    names.reserve(ports.size());
    for (const EtsT_Nt_Import_Port *p : ports)
        if (!(p->ifclass && std::strcmp(p->ifclass, "switch") == 0)) names.push_back(p->name);
    /* Sorted by folded name (stable: the first of equal names leads), the later equal names are
     * dropped, then port order is restored: O(n log n) in the ports of the node. */
    std::vector<size_t> order(names.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return strcasecmp(names[a], names[b]) < 0; });
    std::vector<char> keep(names.size(), 1);
    for (size_t i = 1; i < order.size(); ++i)
        if (strcasecmp(names[order[i - 1]], names[order[i]]) == 0) keep[order[i]] = 0;
    size_t out = 0;
    for (size_t i = 0; i < names.size(); ++i)
        if (keep[i]) names[out++] = names[i];
    names.resize(out);
    return names;
}

// The names of `names` that the table's rows do not name yet, ignoring case (`present` holds
// the folded names of its rows).
void missing_names(const std::vector<const char *> &names, const std::unordered_set<std::string> &present,
                   std::vector<const char *> &missing) {
    missing.clear();
    for (const char *n : names)
        if (!present.count(folded(n))) missing.push_back(n);
}

// One port table filled through the public attribute calls, a cell at a time: fetch the
// attribute, fetch "Interface Information" from its row 0, add the rows, name them and set both
// tables back.
void port_table_fill_by_calls(EtsT_Obj_Handle node, const PortTable &pt, const std::vector<const char *> &names,
                              std::vector<const char *> &missing) {
    EtsT_Obj_Handle parent = Ets_Obj_Invalid_Get(nullptr), table = Ets_Obj_Invalid_Get(nullptr);
    if (Ets_Obj_Attr_Get(node, pt.parent.c_str(), &parent) != 1) return;
    EtsT_Obj_Handle row0 = Ets_Topo_Child_Get(nullptr, parent, ETSC_OBJTYPE_ROW, 0);
    if (!Ets_Obj_Invalid(row0) && Ets_Obj_Attr_Get(row0, "Interface Information", &table) == 1) {
        const int32_t count = Ets_Topo_Child_Count_Get(table, ETSC_OBJTYPE_ROW);
        const std::vector<const char *> *add = &names;
        if (count > 0) {
            /* Rows already there (a node imported before): only the ports without one. */
            std::unordered_set<std::string> present;
            for (int32_t i = 0; i < count; ++i) {
                char name[ETSC_ATTR_TEXT_MAX + 1] = "";
                Ets_Obj_Attr_Get(Ets_Topo_Child_Get(nullptr, table, ETSC_OBJTYPE_ROW, i), pt.name_column.c_str(), name);
                present.insert(folded(name));
            }
            missing_names(names, present, missing);
            add = &missing;
        }
        if (!add->empty()) {
            Ets_Obj_Attr_Set(table, "count", count + static_cast<int32_t>(add->size()));
            for (size_t k = 0; k < add->size(); ++k)
                Ets_Obj_Attr_Set(Ets_Topo_Child_Get(nullptr, table, ETSC_OBJTYPE_ROW, count + static_cast<int32_t>(k)),
                                 pt.name_column.c_str(), (*add)[k]);
            Ets_Obj_Attr_Set(row0, "Interface Information", table);
            Ets_Obj_Attr_Set(node, pt.parent.c_str(), parent);
        }
    }
    Ets_Obj_Destroy(table);
    Ets_Obj_Destroy(parent);
}

// Makes the row p holds p's own, as a write does: a shared row is copied with room for `more`
// cells.
void row_own(ets::RowP &p, size_t more) {
    if (!p) p = ets::Row::make(more);
    else if (p.use_count() > 1) p = ets::Row::copy_of(*p, p->cells.size() + more);
}

// Sets the cell at column pos of the row p holds to v, as a write through the attribute calls
// does: the row is made p's own first and may afterwards be shared with an equal small row.
void row_cell_set(ets::RowP &p, int32_t pos, ets::Value v) {
    row_own(p, p && p->cell(pos) ? 0 : 1);
    ets::Row::cell_slot(p, pos) = std::move(v);
    ets::Row::share_common(p);
}

// The rows made for a node's first table that names its ports in column `pos`, one per port
// name in order: a row of a table whose blank row is empty holds the name cell alone, so it is
// the same row in every such table with the name column at that position, and the next tables
// take these instead of building equal rows that Row::share_common would mostly fold into them.
struct NameRows {
    int32_t pos; // -1: not in use
    std::vector<ets::RowP> rows;
};

// One port table filled directly in the node's rows: the same cells, row order and row defaults
// as port_table_fill_by_calls gives, copied on write and shared as the calls share them (equal
// small rows one block), without fetched copies, paths or handles. false (nothing changed) when
// the node's tables are not laid out as its model declares them (a table of another definition,
// a name cell holding no text): the calls decide those.
bool port_table_fill_direct(ets::Object &o, const PortTable &pt, const std::vector<const char *> &names,
                            std::vector<const char *> &missing, std::vector<NameRows> &made) {
    using namespace ets;
    if (!pt.direct || !o.attrs || o.model->root->columns.size() <= static_cast<size_t>(pt.parent_pos)) return false;
    const TableRef parent = table_of(&cell_value(*o.attrs, *o.model->root, pt.parent_pos));
    if (!parent) return true; // a cell holding no table is left as it is
    if (parent.def().get() != pt.parent_def) return false;
    if (parent.size() == 0 || !parent[0]) return true; // no row 0 to hold the interface table
    const TableRef intf = table_of(&cell_value(*parent[0], *parent.def(), pt.intf_pos));
    if (!intf) return true;
    if (intf.def().get() != pt.intf_def) return false;
    const size_t count = intf.size();
    const std::vector<const char *> *add = &names;
    if (count > 0) {
        /* Rows already there (a node imported before): only the ports without one. */
        std::unordered_set<std::string> present;
        for (const RowP &r : intf) {
            if (!r) return false;
            const Value &v = cell_value(*r, *intf.def(), pt.name_pos);
            if (!v.is_text()) return false;
            present.insert(folded(read_text(v.text())));
        }
        missing_names(names, present, missing);
        add = &missing;
    }
    if (add->empty()) return true;

    // The interface table with its rows and one more per port, each the table's blank row with
    // the port's name.
    Table rows;
    rows.def = intf.def();
    rows.rows = RowsP::with_capacity(count + add->size());
    for (const RowP &r : intf) rows.rows.push_back(r);
    const RowP &blank = intf.def()->default_row;
    std::vector<RowP> *same = nullptr; // rows of an earlier table to take, or to keep for later
    if (add == &names && (!blank || (blank->cells.empty() && blank->extra().empty()))) {
        auto m = std::find_if(made.begin(), made.end(), [&](const NameRows &r) { return r.pos == pt.name_pos; });
        if (m == made.end()) m = std::find_if(made.begin(), made.end(), [](const NameRows &r) { return r.pos < 0; });
        if (m == made.end()) m = made.insert(made.end(), NameRows{-1, {}});
        if (m->pos < 0) {
            m->pos = pt.name_pos;
            m->rows.reserve(add->size());
        }
        same = &m->rows;
    }
    for (size_t k = 0; k < add->size(); ++k) {
        if (same && k < same->size()) {
            rows.rows.push_back((*same)[k]);
            continue;
        }
        RowP row = blank;
        row_cell_set(row, pt.name_pos, Value(std::string_view((*add)[k])));
        if (same) same->push_back(row);
        rows.rows.push_back(std::move(row));
    }
    // The attribute's table with that interface table in row 0, then the node's cell.
    Table table = parent.table();
    table.rows = RowsP::copy_of(*table.rows); // the list may be shared: change a copy
    row_cell_set((*table.rows)[0], pt.intf_pos, Value(std::move(rows)));
    row_cell_set(o.attrs, pt.parent_pos, Value(std::move(table)));
    return true;
}

// Gives each port table of the node a row per port that has none yet ("Name" or "Interface
// Name" = the port's name), in port order, appended after the rows already there; switch ports
// get none. `direct` false fills every table through the attribute calls.
void port_rows_add(EtsT_Obj_Handle node, const PortList &ports, bool direct = true) {
    if (ports.empty()) return;
    ets::Object *o = ets::object_of(ets::rep_of(node));
    if (!o) return;
    const std::vector<PortTable> &tables = port_tables(*o);
    if (tables.empty()) return;
    const std::vector<const char *> names = row_port_names(ports);
    if (names.empty()) return;
    std::vector<const char *> missing;
    // Kept from node to node (the object model runs on one thread), emptied after each, so that
    // a node costs no allocation for it.
    static std::vector<NameRows> made;
    struct Release {
        ~Release() {
            for (NameRows &m : made) {
                m.pos = -1;
                m.rows.clear();
            }
        }
    } release;
    for (const PortTable &pt : tables)
        if (!direct || !port_table_fill_direct(*o, pt, names, missing, made)) port_table_fill_by_calls(node, pt, names, missing);
}

} // namespace

namespace ets {

void import_port_rows_add(EtsT_Obj_Handle node, const EtsT_Nt_Import_Object *object) {
    if (object) port_rows_add(node, object->ports);
}

void import_port_rows_add_by_calls(EtsT_Obj_Handle node, const EtsT_Nt_Import_Object *object) {
    if (object) port_rows_add(node, object->ports, false);
}

} // namespace ets

extern "C" {

EtsT_Nt_Import_Model *Ets_Nt_Import_Model_Create(void) noexcept {
    try {
        return new EtsT_Nt_Import_Model;
    } catch (...) {
        return nullptr;
    }
}

void Ets_Nt_Import_Model_Destroy(EtsT_Nt_Import_Model *model) noexcept { delete model; }

EtsT_Nt_Import_Object *Ets_Nt_Import_Object_Create_From_Hname(const char *hname, int32_t, EtsT_Nt_Import_Model *model) noexcept {
    if (!model || !hname || !*hname) return nullptr;
    try {
        auto it = model->by_hname.find(std::string_view(hname));
        if (it != model->by_hname.end() && !model->objects[it->second].converted) model->objects[it->second].replaced = true;
        const char *name = it != model->by_hname.end() ? model->objects[it->second].hname : model->texts.text(hname);
        if (!model->objects.empty()) {
            // The object before is mostly complete: its lists give their unused room back.
            model->objects.back().ports.shrink(model->port_lists);
            model->objects.back().chars.shrink(model->char_lists);
        }
        model->objects.emplace_back();
        model->objects.back().model = model;
        model->objects.back().hname = name;
        model->by_hname[std::string_view(name)] = model->objects.size() - 1;
        return &model->objects.back();
    } catch (...) {
        return nullptr;
    }
}

int32_t Ets_Nt_Import_Object_Characteristic_Add(EtsT_Nt_Import_Object *object, const char *name, const char *value) noexcept {
    if (!object || !name || !value) return 0;
    try {
        TextStore &texts = object->model->texts;
        Characteristic c;
        c.name = texts.shared(name);
        c.value = texts.text(value);
        chars_push(*object, c);
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Nt_Import_Object_Characteristic_Score_Add(EtsT_Nt_Import_Object *object, const char *name, const char *value,
                                                      double score, const char *comparison, int32_t pass) noexcept {
    if (!object || !name || !value || !comparison) return 0;
    try {
        TextStore &texts = object->model->texts;
        Characteristic c;
        c.name = texts.shared(name);
        c.value = texts.text(value);
        c.comparison = texts.shared(comparison);
        c.score = score;
        c.pass = pass;
        chars_push(*object, c);
        return 1;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Nt_Import_Object_Cutoff_Score_Set(EtsT_Nt_Import_Object *object, double score) noexcept {
    if (!object) return 0;
    object->cutoff = score;
    return 1;
}

EtsT_Nt_Import_Port *Ets_Nt_Import_Object_Port_Add(EtsT_Nt_Import_Object *object, const char *name, const char *type,
                                                   const char *ifclass) noexcept {
    if (!object || !name) return nullptr;
    try {
        TextStore &store = object->model->ports;
        auto *p =
            static_cast<EtsT_Nt_Import_Port *>(store.arena().alloc(sizeof(EtsT_Nt_Import_Port), alignof(EtsT_Nt_Import_Port)));
        p->name = store.text(name);
        p->type = store.shared(type ? type : "");
        p->ifclass = ifclass ? store.shared(ifclass) : nullptr;
        p->chars = nullptr;
        p->count = p->capacity = 0;
        p->object = object;
        object->ports.push_back(object->model->port_lists, p, kFirstPorts);
        return p;
    } catch (...) {
        return nullptr;
    }
}

int32_t Ets_Nt_Import_Port_Characteristic_Add(EtsT_Nt_Import_Port *port, const char *name, const char *value) noexcept {
    if (!port || !name || !value) return 0;
    try {
        TextStore &store = port->object->model->ports;
        if (port->count == port->capacity) {
            // A port has a few (address, mask, name); a full array is copied into a larger one.
            const uint32_t capacity = port->capacity ? 2 * port->capacity : 3;
            auto **chars = static_cast<const char **>(store.arena().alloc(2 * capacity * sizeof(char *), alignof(char *)));
            if (port->count) std::memcpy(chars, port->chars, 2 * port->count * sizeof(char *));
            port->chars = chars;
            port->capacity = capacity;
        }
        port->chars[2 * port->count] = store.shared(name);
        // The interface name a port carries is mostly its own name.
        port->chars[2 * port->count + 1] = std::strcmp(value, port->name) == 0 ? port->name : store.value(value);
        ++port->count;
        if (port->object->converted) kept_ports_refresh(*port->object);
        return 1;
    } catch (...) {
        return 0;
    }
}

EtsT_Obj_List *Ets_Nt_Import_Model_Convert(EtsT_Nt_Import_Model *model, EtsT_Obj_Handle current_model, int32_t) noexcept {
    FIN("Ets_Nt_Import_Model_Convert (model, current_model, flag)");
    if (!model || Ets_Model_Invalid(current_model)) return nullptr;
    EtsT_Obj_List *out = Ets_Obj_List_Create();
    if (!out) return nullptr;
    try {
        EtsT_Obj_Handle top;
        Ets_Topo_Top_Get(&top, current_model);
        EtsT_Obj_Handle imported = Ets_Obj_Invalid_Get(nullptr);
        for (; model->converted < model->objects.size(); ++model->converted) {
            EtsT_Nt_Import_Object &o = model->objects[model->converted];
            if (o.replaced || o.converted) continue;
            o.converted = true;
            EtsT_Obj_Handle node = convert_one(o, current_model, top, &imported);
            if (Ets_Obj_Invalid(node)) continue;
            Ets_Obj_List_Insert(out, node, -1);
            NodePorts &np = node_ports();
            if (!Ets_Obj_Equal(np.model, current_model)) {
                np = NodePorts();
                np.model = current_model;
            }
            o.kept = np.keep(node_key(node), o.ports);
            o.node = node;
            node_aliases_and_port_types_keep(node, o);
            port_rows_add(node, o.ports);
        }
    } catch (...) {}
    return out;
}

int32_t Ets_Nt_Import_Model_Object_Count_Get(const EtsT_Nt_Import_Model *model) noexcept {
    return model ? static_cast<int32_t>(model->objects.size()) : 0;
}

EtsT_Nt_Import_Object *Ets_Nt_Import_Model_Object_Get(const EtsT_Nt_Import_Model *model, int32_t i) noexcept {
    if (!model || i < 0 || static_cast<size_t>(i) >= model->objects.size()) return nullptr;
    return const_cast<EtsT_Nt_Import_Object *>(&model->objects[static_cast<size_t>(i)]);
}

EtsT_Nt_Import_Object *Ets_Nt_Import_Model_Object_Find(const EtsT_Nt_Import_Model *model, const char *hname) noexcept {
    if (!model || !hname) return nullptr;
    auto it = model->by_hname.find(hname);
    return it == model->by_hname.end() ? nullptr : const_cast<EtsT_Nt_Import_Object *>(&model->objects[it->second]);
}

const char *Ets_Nt_Import_Object_Hname_Get(const EtsT_Nt_Import_Object *object) noexcept {
    return object ? object->hname : nullptr;
}

double Ets_Nt_Import_Object_Cutoff_Score_Get(const EtsT_Nt_Import_Object *object) noexcept {
    return object ? object->cutoff : 0.0;
}

int32_t Ets_Nt_Import_Object_Characteristic_Count_Get(const EtsT_Nt_Import_Object *object) noexcept {
    return object ? static_cast<int32_t>(object->chars.size()) : 0;
}

const char *Ets_Nt_Import_Object_Characteristic_Nth_Get(const EtsT_Nt_Import_Object *object, int32_t i, const char **value,
                                                        double *score, const char **comparison, int32_t *pass) noexcept {
    if (!object || i < 0 || static_cast<size_t>(i) >= object->chars.size()) return nullptr;
    const Characteristic &c = object->chars[static_cast<size_t>(i)];
    if (value) *value = c.value;
    if (score) *score = c.score;
    if (comparison) *comparison = c.comparison;
    if (pass) *pass = c.pass;
    return c.name;
}

const char *Ets_Nt_Import_Object_Characteristic_Get(const EtsT_Nt_Import_Object *object, const char *name) noexcept {
    if (!object || !name) return nullptr;
    for (const Characteristic &c : object->chars)
        if (std::strcmp(c.name, name) == 0) return c.value;
    return nullptr;
}

int32_t Ets_Nt_Import_Object_Port_Count_Get(const EtsT_Nt_Import_Object *object) noexcept {
    return object ? static_cast<int32_t>(object->ports.size()) : 0;
}

EtsT_Nt_Import_Port *Ets_Nt_Import_Object_Port_Get(const EtsT_Nt_Import_Object *object, int32_t i) noexcept {
    if (!object || i < 0 || static_cast<size_t>(i) >= object->ports.size()) return nullptr;
    return object->ports[static_cast<size_t>(i)];
}

const char *Ets_Nt_Import_Port_Name_Get(const EtsT_Nt_Import_Port *port) noexcept { return port ? port->name : nullptr; }

const char *Ets_Nt_Import_Port_Type_Get(const EtsT_Nt_Import_Port *port) noexcept { return port ? port->type : nullptr; }

const char *Ets_Nt_Import_Port_Ifclass_Get(const EtsT_Nt_Import_Port *port) noexcept { return port ? port->ifclass : nullptr; }

int32_t Ets_Nt_Import_Port_Characteristic_Count_Get(const EtsT_Nt_Import_Port *port) noexcept {
    return port ? static_cast<int32_t>(port->count) : 0;
}

const char *Ets_Nt_Import_Port_Characteristic_Nth_Get(const EtsT_Nt_Import_Port *port, int32_t i, const char **value) noexcept {
    if (!port || i < 0 || static_cast<uint32_t>(i) >= port->count) return nullptr;
    if (value) *value = port->chars[2 * i + 1];
    return port->chars[2 * i];
}

int32_t Ets_Nt_Node_Port_Count_Get(EtsT_Obj_Handle node) noexcept {
    const uint32_t *block = nullptr;
    return node_ports_of(node, &block) ? static_cast<int32_t>(block[0]) : 0;
}

const char *Ets_Nt_Node_Port_Name_Get(EtsT_Obj_Handle node, int32_t i) noexcept {
    const KeptPort p = node_port(node, i);
    return p.words ? p.np->texts.at(p.words[0]) : nullptr;
}

const char *Ets_Nt_Node_Port_Characteristic_Get(EtsT_Obj_Handle node, int32_t i, const char *name) noexcept {
    const KeptPort p = node_port(node, i);
    return p.words && name ? port_characteristic(p, name) : nullptr;
}

const char *Ets_Nt_Import_Node_Model_For_Machine_Type(const char *machine_type) noexcept {
    static const struct {
        const char *machine_type;
        const char *node_model;
    } kTable[] = {
        {"router", "router"},
        {"multi-service switch", "router"},
        {"switch", "switch"},
        {"fr atm switch", "switch"},
        {"router switch", "router_switch"},
        {"multi-module switch", "router_switch"},
        {"firewall", "firewall"},
        {"firewall switch", "firewall"},
        {"server", "node"},
        {"workstation", "node"},
        {"cloud", "cloud"},
        {"LAN", "lan"},
        {"serial switch", "switch"},
    };
    if (machine_type)
        for (const auto &row : kTable)
            if (std::strcmp(row.machine_type, machine_type) == 0) return row.node_model;
    return "router";
}

} // extern "C"
