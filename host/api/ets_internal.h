// Inner structures of the host object model, shared by its source files (never by callers).
//
// Values are immutable once shared: rows, row lists, tables and long texts are refcounted and
// copied on write (a holder changes one only when it is the sole owner), so a fetched table, the
// model's table and any snapshot set back share everything they have not changed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "ets_obj.h"
#include "ets_value.h"

namespace ets {

// Values, rows, row lists and tables live in ets_value.h.
using Rows = RowList;

enum class Type : uint8_t { Integer, Double, Text, Compound };

struct AttrDef {
    std::string name;
    Type type = Type::Text;
    Value default_value;                                  // always concrete (never monostate)
    std::vector<std::pair<std::string, int32_t>> symbols; // symbol text -> code, declared order
    std::shared_ptr<const CompoundDef> compound;          // the table definition of a compound
    // The values a number column takes ("range": [low, high] in its model), when declared. The
    // model does not refuse others: the check of a run's writes reports them (value_doubt).
    bool ranged = false;
    double range_low = 0, range_high = 0;
    // A compound's last symbol-only table written (such as "None"), shared by every cell set to
    // the same symbol instead of one table each.
    mutable Value symbol_table;

    const int32_t *symbol_code(std::string_view text) const;
    const std::string *symbol_text(int32_t code) const;
};

// The columns of a table definition by name: an open-addressing table of (hash, position) pairs
// over the definition's own column names. Every attribute access looks a name up here, so it
// hashes with a cheap function and compares the one candidate's name, without a node per name.
class ColumnIndex {
public:
    // Mixes the length and the first and last eight bytes: column names of one table differ
    // there almost always, and a rare equal hash only costs one more name comparison.
    static uint32_t hash(std::string_view s) noexcept {
        uint64_t a = 0, b = 0;
        const size_t n = s.size();
        if (n >= 8) {
            std::memcpy(&a, s.data(), 8);
            std::memcpy(&b, s.data() + n - 8, 8);
        } else {
            std::memcpy(&a, s.data(), n);
        }
        uint64_t h = (a ^ (b * 0x9E3779B97F4A7C15ull) ^ (n * 0xC2B2AE3D27D4EB4Full)) * 0xFF51AFD7ED558CCDull;
        return static_cast<uint32_t>(h >> 32);
    }
    // Adds a name at column pos (the caller keeps names distinct).
    void add(std::string_view name, int32_t pos) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        put(hash(name), pos);
        ++count_;
    }
    // The position of the column whose name equals `name` (`name_of(pos)` gives a column's name),
    // or -1.
    template <class NameOf>
    int32_t find(std::string_view name, const NameOf &name_of) const {
        if (slots_.empty()) return -1;
        const uint32_t h = hash(name);
        const size_t mask = slots_.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const Slot &s = slots_[i];
            if (s.pos < 0) return -1;
            if (s.hash == h && name_of(s.pos) == name) return s.pos;
        }
    }

private:
    struct Slot {
        uint32_t hash = 0;
        int32_t pos = -1;
    };
    void put(uint32_t h, int32_t pos) {
        const size_t mask = slots_.size() - 1;
        size_t i = h & mask;
        while (slots_[i].pos >= 0) i = (i + 1) & mask;
        slots_[i] = Slot{h, pos};
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        for (const Slot &s : old)
            if (s.pos >= 0) put(s.hash, s.pos);
    }
    std::vector<Slot> slots_;
    size_t count_ = 0;
};

// The number of table definitions destroyed or overwritten so far. Lookups remembered by a
// definition's address (the attribute path cache) hold the count they were made at, so a
// definition made later at the same address never answers with another one's columns.
inline uint64_t compound_defs_retired = 0;

// A member that counts its definition's end (destroyed, or overwritten as a whole) and is
// otherwise nothing: definitions stay copyable.
struct DefLifetime {
    DefLifetime() noexcept = default;
    DefLifetime(const DefLifetime &) noexcept {}
    DefLifetime &operator=(const DefLifetime &) noexcept {
        ++compound_defs_retired;
        return *this;
    }
    ~DefLifetime() { ++compound_defs_retired; }
};

struct CompoundDef {
    std::string name;
    std::vector<AttrDef> columns;
    ColumnIndex index;
    bool open = false;     // accepts any column besides the declared ones
    bool port_rows = true; // an "Interface Information" table the host gives a row per port
    RowP default_row;      // the row every new row starts as (all cells unset)
    DefLifetime lifetime;

    const AttrDef *find(std::string_view col, int32_t *pos) const;
};

// An extended attribute an object carries beyond its node model: its name and the description
// it was added with (a public description's name, or the value type of a description made by
// Ets_Model_Create).
struct ExtendedAttr {
    std::string name;
    std::string public_desc; // "" when made from a value type
    int32_t value_type = 2;
};

// A node model: its name, machine type and attribute definitions (a one-row definition). A
// utility model ("utility": true in its file) makes objects that hold data for the model as a
// whole, such as "top.import_information": they are no nodes of the network. A model derived
// for extended attributes keeps its base's name and lists what it added, in order.
struct NodeModel {
    std::string name;
    std::string machine_type;
    std::shared_ptr<const CompoundDef> root;
    bool utility = false;
    std::shared_ptr<const NodeModel> base; // NULL for a model of a file
    std::vector<ExtendedAttr> extended;    // added on top of base, in order
};

// Utility objects are created as nodes of a utility model and never answer node queries.
// Paths (object kind 18, such as an LSP) are made free-standing and installed over a list of
// nodes; they are no links and answer only path queries.
enum class ObjKind : uint8_t { Top, Subnet, Node, Link, Utility, Path };

// The name of a link's port: one shared copy of each distinct name for the process (the links of
// a network end on ports of a few names, "GigabitEthernet0/1" on every router), so a link holds
// two pointers instead of two texts of its own.
class PortName {
public:
    PortName &operator=(std::string_view name) {
        text_ = name.empty() ? nullptr : &port_name_intern(name);
        return *this;
    }
    const std::string &str() const { return text_ ? *text_ : empty(); }
    operator const std::string &() const { return str(); }

private:
    static const std::string &empty() {
        static const std::string none;
        return none;
    }
    const std::string *text_ = nullptr;
};

// The other names of an object, packed into one text: per name its length (4 bytes), its bytes
// and a terminating zero, so that each reads in place as a C string. A device known by twenty
// addresses holds one allocation of a few hundred bytes instead of a vector of twenty strings.
// Names read in order (a loop over the indexes, or begin/end) cost one step each.
class AliasList {
public:
    class iterator {
    public:
        explicit iterator(const char *p) : p_(p) {}
        std::string_view operator*() const { return std::string_view(p_ + sizeof(uint32_t), length(p_)); }
        iterator &operator++() {
            p_ += sizeof(uint32_t) + length(p_) + 1;
            return *this;
        }
        bool operator==(const iterator &o) const { return p_ == o.p_; }
        bool operator!=(const iterator &o) const { return p_ != o.p_; }

    private:
        const char *p_;
    };

    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }
    iterator begin() const { return iterator(packed_.data()); }
    iterator end() const { return iterator(packed_.data() + packed_.size()); }
    // Name k (a NUL-terminated view), k < size().
    std::string_view operator[](size_t k) const {
        if (k < cursor_index_) cursor_index_ = 0, cursor_at_ = 0;
        while (cursor_index_ < k) {
            cursor_at_ += static_cast<uint32_t>(sizeof(uint32_t) + length(packed_.data() + cursor_at_) + 1);
            ++cursor_index_;
        }
        const char *p = packed_.data() + cursor_at_;
        return std::string_view(p + sizeof(uint32_t), length(p));
    }
    void push_back(std::string_view name) {
        if (name.size() > UINT32_MAX - 5 || packed_.size() > UINT32_MAX - 5 - name.size()) throw std::length_error("aliases");
        const auto n = static_cast<uint32_t>(name.size());
        packed_.append(reinterpret_cast<const char *>(&n), sizeof n);
        packed_.append(name);
        packed_ += '\0';
        ++count_;
    }
    void emplace_back(std::string_view name) { push_back(name); }
    void shrink_to_fit() { packed_.shrink_to_fit(); }

private:
    static uint32_t length(const char *p) {
        uint32_t n;
        std::memcpy(&n, p, sizeof n);
        return n;
    }
    std::string packed_;
    uint32_t count_ = 0;
    mutable uint32_t cursor_index_ = 0, cursor_at_ = 0; // where name cursor_index_ starts
};

// The ports a node was made with, in order: per port the numbers of its name and its type among
// the port texts kept once for the process (ports of one name and type recur from node to node),
// so a port takes 8 bytes of the node's one allocation.
class PortTypes {
public:
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }
    const std::string &name(size_t i) const { return port_text(ids_[2 * i]); }
    const std::string &type(size_t i) const { return port_text(ids_[2 * i + 1]); }
    // The ports' texts, as (name, type) pairs.
    void assign(const std::pair<const char *, const char *> *ports, size_t count);

private:
    static const std::string &port_text(uint32_t id);
    std::unique_ptr<uint32_t[]> ids_;
    uint32_t count_ = 0;
};

// The members of an object that links never use: a model holds several links per node, so
// these sit behind one pointer that a link leaves NULL.
struct ObjectMore {
    std::vector<uint64_t> children; // subnets and nodes below a top object or subnet
    std::vector<uint64_t> links;    // links attached to a node
    AliasList aliases;              // other names of a node (the host name as configured)
    PortTypes port_types;
};

struct Object {
    uint64_t id = 0;
    ObjKind kind = ObjKind::Node;
    bool duplex = true;
    // false while the object is taken out of its model (Ets_Obj_Uninstall): it stays alive and
    // addressable but no model list, container or node names it; a taken-out link keeps its
    // former ends and ports only to give them back when it is installed again.
    bool installed = true;
    std::string name;
    std::shared_ptr<const NodeModel> model;
    RowP attrs;
    uint64_t parent = 0;
    uint64_t end[2] = {0, 0}; // link ends
    PortName port[2];         // the port at each end

    // Objects come from slots of slabs of their own (a model holds a million links), each slot
    // taking the object's bytes without an allocation's own overhead; see ets_obj.cpp.
    static void *operator new(size_t size);
    static void operator delete(void *p, size_t size) noexcept;

    // The node members (see ObjectMore): read as empty where the object has none, made on the
    // first change.
    const std::vector<uint64_t> &children() const { return more().children; }
    std::vector<uint64_t> &children() { return more_mut().children; }
    const std::vector<uint64_t> &links() const { return more().links; }
    std::vector<uint64_t> &links() { return more_mut().links; }
    const AliasList &aliases() const { return more().aliases; }
    AliasList &aliases() { return more_mut().aliases; }
    const PortTypes &port_types() const { return more().port_types; }
    PortTypes &port_types() { return more_mut().port_types; }

private:
    const ObjectMore &more() const {
        static const ObjectMore none;
        return more_ ? *more_ : none;
    }
    ObjectMore &more_mut() {
        if (!more_) more_ = std::make_unique<ObjectMore>();
        return *more_;
    }
    std::unique_ptr<ObjectMore> more_;
};

// The objects of a model by id, owning them: an open-addressing table of (id, object) pairs,
// so a lookup (one for every call naming an object) reads one slot and the object instead of a
// bucket, a map node and the object. Ids are never 0, which marks a free slot.
class ObjectIndex {
public:
    ObjectIndex() = default;
    ObjectIndex(const ObjectIndex &) = delete;
    ObjectIndex &operator=(const ObjectIndex &) = delete;
    ~ObjectIndex() {
        for (size_t i = 0; i < cap(); ++i) delete slots_[i].object;
        ::operator delete(slots_);
    }

    size_t size() const noexcept { return count_; }
    Object *find(uint64_t id) const noexcept {
        if (!slots_ || id == 0) return nullptr;
        for (size_t i = home(id);; i = (i + 1) & mask_) {
            const Slot &s = slots_[i];
            if (s.id == id) return s.object;
            if (s.id == 0) return nullptr;
        }
    }
    // Room for n objects without growing.
    void reserve(size_t n) {
        if (n > max_count()) rehash(n);
    }
    // Adds `o` under `id`; an id already present keeps its object (and `o` is freed).
    void emplace(uint64_t id, std::unique_ptr<Object> o) {
        if (id == 0 || find(id)) return;
        if (count_ + 1 > max_count()) rehash(count_ + 1);
        size_t i = home(id);
        while (slots_[i].id != 0) i = (i + 1) & mask_;
        slots_[i] = Slot{id, o.release()};
        ++count_;
    }
    // Removes and frees the object of `id`; 1 when there was one.
    size_t erase(uint64_t id) {
        if (!slots_ || id == 0) return 0;
        size_t i = home(id);
        while (slots_[i].id != id) {
            if (slots_[i].id == 0) return 0;
            i = (i + 1) & mask_;
        }
        std::unique_ptr<Object> gone(slots_[i].object);
        // Closes the hole: a later entry of the run moves back into it unless its home lies
        // cyclically in (hole, entry].
        for (size_t j = (i + 1) & mask_; slots_[j].id != 0; j = (j + 1) & mask_) {
            const size_t h = home(slots_[j].id);
            const bool stays = i <= j ? (h > i && h <= j) : (h > i || h <= j);
            if (!stays) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = Slot{};
        --count_;
        return 1;
    }

private:
    struct Slot {
        uint64_t id = 0;
        Object *object = nullptr;
    };
    size_t cap() const noexcept { return slots_ ? mask_ + 1 : 0; }
    // The table is filled up to three quarters: the multiplicative hash spreads ids handed out
    // in sequence evenly, so runs stay short, and the slots take 21 to 43 bytes per object
    // instead of 32 to 64 at half.
    static size_t max_count_of(size_t cap) noexcept { return cap - cap / 4; }
    size_t max_count() const noexcept { return max_count_of(cap()); }
    // Ids are handed out in sequence (with gaps): a multiplicative hash spreads them.
    size_t home(uint64_t id) const noexcept { return static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> shift_); }
    void rehash(size_t n) {
        size_t bits = 4;
        while (max_count_of(size_t{1} << bits) < n) ++bits;
        const size_t fresh_cap = size_t{1} << bits;
        Slot *fresh = static_cast<Slot *>(::operator new(fresh_cap * sizeof(Slot)));
        for (size_t i = 0; i < fresh_cap; ++i) new (fresh + i) Slot{};
        Slot *old = slots_;
        const size_t old_cap = cap();
        slots_ = fresh;
        mask_ = fresh_cap - 1;
        shift_ = 64 - static_cast<unsigned>(bits);
        for (size_t i = 0; i < old_cap; ++i)
            if (old[i].id != 0) {
                size_t j = home(old[i].id);
                while (slots_[j].id != 0) j = (j + 1) & mask_;
                slots_[j] = old[i];
            }
        ::operator delete(old);
    }
    Slot *slots_ = nullptr;
    size_t mask_ = 0;
    unsigned shift_ = 64;
    size_t count_ = 0;
};

struct Model {
    uint64_t id = 0;
    std::string name;
    uint64_t top = 0;
    ObjectIndex objects;
    std::vector<uint64_t> subnets, nodes, links; // creation order
    std::vector<uint64_t> utilities;             // utility objects, creation order
    std::vector<uint64_t> paths;                 // installed paths, creation order
    // The nodes an installed path runs over, in order, and the installed paths over each node
    // (kept apart from the objects so that nodes without paths pay nothing for them).
    std::unordered_map<uint64_t, std::vector<uint64_t>> path_hops, node_paths;
    std::unordered_map<std::string, std::vector<uint64_t>> node_by_name;
    // The editor's view of the model: the selected objects in the order they were selected, and
    // the object the editor is zoomed to (0: none).
    std::vector<uint64_t> selected;
    std::unordered_set<uint64_t> selected_ids; // the same objects, for lookups
    uint64_t zoom_target = 0;

    Object *get(uint64_t oid) const { return objects.find(oid); }
};

// ---- handles ----------------------------------------------------------------------------------
enum class HKind : uint32_t { None = 0, Model = 1, Object = 2, Table = 3, Row = 4, Desc = 5 };
struct HandleRep {
    uint32_t tag; // kHandleTag for every valid handle
    HKind kind;
    uint64_t model;
    uint64_t id; // object id or table-copy id
    int64_t row; // row index of a row handle
    uint64_t reserved[4];
};
static_assert(sizeof(HandleRep) == sizeof(EtsT_Obj_Handle));
constexpr uint32_t kHandleTag = 0x45545348u;

// Handles are made and read on every call of the object model: inline, so each is a few moves.
inline HandleRep rep_of(const EtsT_Obj_Handle &h) {
    HandleRep r;
    std::memcpy(&r, &h, sizeof r);
    return r;
}

inline EtsT_Obj_Handle handle_of(HKind kind, uint64_t model, uint64_t id, int64_t row = -1) {
    HandleRep r{};
    r.tag = kHandleTag;
    r.kind = kind;
    r.model = model;
    r.id = id;
    r.row = row;
    EtsT_Obj_Handle h;
    std::memcpy(&h, &r, sizeof h);
    return h;
}

inline EtsT_Obj_Handle invalid_handle() {
    EtsT_Obj_Handle h;
    std::memset(&h, 0, sizeof h);
    return h;
}

// ---- global state (one host, one thread) -----------------------------------------------------
uint64_t next_id();
Model *current_model();
Model *model_of(const HandleRep &r); // the live model a model/object handle names, else NULL
Object *object_of(const HandleRep &r);
// The ports of a node as (name, type) pairs, kept in Object::port_types; a tab or line break in
// a text becomes a blank.
void node_port_types_set(Object &node, const std::pair<const char *, const char *> *ports, size_t count);
std::vector<std::pair<std::string, std::string>> node_port_types_get(const Object &node);
Table *copy_of(const HandleRep &r);           // the live table copy of a table or row handle
void install_model(std::unique_ptr<Model> m); // makes m current, dropping the old one
std::unique_ptr<Model> make_model(const std::string &name);
Object *add_object(Model &m, ObjKind kind, const std::string &name, uint64_t parent, std::shared_ptr<const NodeModel> model);
void link_connect(Model &m, Object &link, Object &a, const std::string &pa, Object &b, const std::string &pb, bool duplex);

// Installs path `p` (a free-standing path, or one installed elsewhere) over the nodes `hops`, in
// order: the model lists it, and each node lists it once among its paths.
void path_install(Model &m, Object &p, const std::vector<uint64_t> &hops);

// 1 when an object of kind k answers a query for object kind `kind` (11/2 nodes, 7/3/4/15 links,
// 8 subnets, 1 any).
bool object_kind_matches(int32_t kind, ObjKind k);

// Takes an installed object out of its model (see Object::installed); a node takes its links
// out with it. false for the top object, a subnet that still holds objects, or an object
// already out.
bool object_take_out(Model &m, Object &o);
// Removes an object from its model for good, installed or taken out (a node with the links
// attached to it); its handles become invalid. false for the top object or a subnet that still
// holds objects.
bool object_erase(Model &m, Object &o);

// Open definition used by subnets, links, the top object and undeclared tables.
const std::shared_ptr<const CompoundDef> &open_def();
// The object definitions of top objects, subnets and links.
const std::shared_ptr<const NodeModel> &open_model();

// ---- node models -------------------------------------------------------------------------------
// The node model of that name, loading its file on first use; NULL with the reason in *err.
std::shared_ptr<const NodeModel> node_model_get(const std::string &name, std::string *err);
// The node model "NONE": no attributes. A node set to it and back to its model gets that
// model's defaults.
const std::shared_ptr<const NodeModel> &none_model();
// The default value of a cell of `def` at column pos (pos -1: undeclared -> NULL).
const Value *column_default(const CompoundDef &def, int32_t pos);

// The model `base` with the extended attribute `ext` appended to its attributes (a model shared
// by every object that added the same attributes in the same order); NULL with the reason in
// *err when the description is unknown or the name is taken.
std::shared_ptr<const NodeModel> node_model_extend(const std::shared_ptr<const NodeModel> &base, const ExtendedAttr &ext,
                                                   std::string *err);
// Descriptions of extended attributes (ets_extattr.cpp): alive, and released by Ets_Obj_Destroy.
bool ext_desc_alive(uint64_t id);
void ext_desc_release(uint64_t id);
// 1 when the public extended-attribute description `desc` is defined.
bool public_ext_desc_exists(const std::string &desc);

// ---- values ---------------------------------------------------------------------------------
// The value of a cell: the stored one, or the column's default when unset (inline: every
// attribute read and write asks it).
inline const Value &cell_value(const Row &row, const CompoundDef &def, int32_t pos) {
    if (const Value *v = row.cell(pos); v && !v->unset()) return *v;
    return def.columns[static_cast<size_t>(pos)].default_value;
}
// Converts a JSON-like text form to an error message holder; used by loaders.
std::string format_double(double d);
void json_escape(std::string &out, std::string_view text);

} // namespace ets
