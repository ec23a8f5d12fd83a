/* Host object model: handles, the table copies held by callers, attribute paths and the
 * attribute reads and writes. A write first resolves its path read-only and converts its value,
 * so a refused write changes nothing; it then takes the columns it resolved again, copying
 * shared rows on the way (copy on write), and stores the value. Path texts are parsed once and
 * kept, with the columns they name in each table definition. */
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "ets_arena.h"
#include "ets_internal.h"
#include "ets_obj_print.h"
#include "ets_obj_refused.h"
#include "ets_topo.h"
#include "vos.h"

namespace ets {

// ---- global state --------------------------------------------------------------------------------

namespace {
struct Host {
    uint64_t counter = 0;
    std::unique_ptr<Model> model;
    // Fetched tables not yet released, made and dropped by the hundred thousand in an import
    // and looked up on every call through their handles: each sits in a slot that its table and
    // row handles name beside its id (a slot released is reused; its id never is, so a handle
    // of a released copy finds another id there and stays invalid). Slots may move when more
    // are made: nothing holds a slot's address across a fetch.
    struct CopySlot {
        uint64_t id = 0; // 0: free
        Table table;
    };
    std::vector<CopySlot> copies;
    std::vector<uint32_t> free_copies;
    int64_t live_copies = 0;
};
// Never destroyed: the model of a large import is freed by the process's exit at no cost
// instead of object by object (it stays reachable, so leak checkers do not count it). A model
// replaced while the process runs is freed as usual. Every call reaches it, so it is a plain
// pointer made on first use (the object model runs on one thread) instead of a guarded static.
Host *the_host = nullptr;

[[gnu::noinline]] Host &host_make() {
    the_host = new Host;
    return *the_host;
}

inline Host &host() { return the_host ? *the_host : host_make(); }
} // namespace

uint64_t next_id() { return ++host().counter; }

Model *current_model() { return host().model.get(); }

void install_model(std::unique_ptr<Model> m) { host().model = std::move(m); }

Model *model_of(const HandleRep &r) {
    Model *m = current_model();
    if (r.tag != kHandleTag || !m || m->id != r.model) return nullptr;
    if (r.kind != HKind::Model && r.kind != HKind::Object) return nullptr;
    return m;
}

Object *object_of(const HandleRep &r) {
    if (r.kind != HKind::Object) return nullptr;
    Model *m = model_of(r);
    return m ? m->get(r.id) : nullptr;
}

// The slot of a table copy is kept in the first reserved word of its handles.
static EtsT_Obj_Handle copy_handle(HKind kind, uint64_t id, uint64_t slot, int64_t row = -1) {
    EtsT_Obj_Handle h = handle_of(kind, 0, id, row);
    h.words[offsetof(HandleRep, reserved) / sizeof(uint64_t)] = slot;
    return h;
}

// Inline for the calls of this file (most calls name a fetched table or one of its rows).
static inline Table *copy_lookup(const HandleRep &r) {
    if (r.tag != kHandleTag || (r.kind != HKind::Table && r.kind != HKind::Row)) return nullptr;
    Host &h = host();
    const uint64_t slot = r.reserved[0];
    if (slot >= h.copies.size() || r.id == 0 || h.copies[slot].id != r.id) return nullptr;
    Table *t = &h.copies[slot].table;
    if (r.kind == HKind::Row && (r.row < 0 || static_cast<size_t>(r.row) >= t->size())) return nullptr;
    return t;
}

Table *copy_of(const HandleRep &r) { return copy_lookup(r); }

namespace {

// The slots objects are made in: slabs of 64 KB carved in turn, and the slots of freed objects on
// a list for the next ones (an import replaced by another one reuses them). Never destroyed:
// models may let go of their objects during exit. Under AddressSanitizer each object is an
// allocation of its own, so that a stray read or write is caught.
class ObjectSlots {
public:
    void *take() {
        if (free_) {
            Free *f = free_;
            free_ = f->next;
            return f;
        }
        if (left_ == 0) {
            slabs_.push_back(std::make_unique<Slot[]>(kSlabSlots));
            next_ = slabs_.back().get();
            left_ = kSlabSlots;
        }
        --left_;
        return next_++;
    }
    void give_back(void *p) noexcept {
        Free *f = static_cast<Free *>(p);
        f->next = free_;
        free_ = f;
    }

private:
    struct Free {
        Free *next;
    };
    struct alignas(Object) Slot {
        unsigned char bytes[sizeof(Object)];
    };
    static constexpr size_t kSlabSlots = 64 * 1024 / sizeof(Slot);
    std::vector<std::unique_ptr<Slot[]>> slabs_;
    Slot *next_ = nullptr;
    size_t left_ = 0;
    Free *free_ = nullptr;
};

#ifndef ETS_ARENA_BLOCKS_FROM_NEW
ObjectSlots &object_slots() {
    static auto *slots = new ObjectSlots;
    return *slots;
}
#endif

} // namespace

void *Object::operator new(size_t size) {
#ifdef ETS_ARENA_BLOCKS_FROM_NEW
    return ::operator new(size);
#else
    if (size != sizeof(Object)) return ::operator new(size);
    return object_slots().take();
#endif
}

void Object::operator delete(void *p, size_t size) noexcept {
#ifdef ETS_ARENA_BLOCKS_FROM_NEW
    (void)size;
    ::operator delete(p);
#else
    if (size != sizeof(Object)) ::operator delete(p);
    else if (p) object_slots().give_back(p);
#endif
}

std::unique_ptr<Model> make_model(const std::string &name) {
    auto m = std::make_unique<Model>();
    m->id = next_id();
    m->name = name;
    Object *top = add_object(*m, ObjKind::Top, "top", 0, open_model());
    m->top = top->id;
    return m;
}

Object *add_object(Model &m, ObjKind kind, const std::string &name, uint64_t parent, std::shared_ptr<const NodeModel> model) {
    auto o = std::make_unique<Object>();
    o->id = next_id();
    if (kind == ObjKind::Node && model && model->utility) kind = ObjKind::Utility;
    o->kind = kind;
    o->name = name;
    o->model = std::move(model);
    o->attrs = o->model->root->default_row;
    o->parent = parent;
    Object *raw = o.get();
    m.objects.emplace(raw->id, std::move(o));
    if (Object *p = parent ? m.get(parent) : nullptr) p->children().push_back(raw->id);
    switch (kind) {
    case ObjKind::Subnet:
        m.subnets.push_back(raw->id);
        break;
    case ObjKind::Node:
        m.nodes.push_back(raw->id);
        m.node_by_name[name].push_back(raw->id);
        break;
    case ObjKind::Link:
        m.links.push_back(raw->id);
        break;
    case ObjKind::Utility:
        m.utilities.push_back(raw->id);
        break;
    case ObjKind::Top:
    case ObjKind::Path:
        break; // a path joins the model's lists when it is installed
    }
    return raw;
}

void link_connect(Model &, Object &link, Object &a, const std::string &pa, Object &b, const std::string &pb, bool duplex) {
    link.end[0] = a.id;
    link.end[1] = b.id;
    link.port[0] = pa;
    link.port[1] = pb;
    link.duplex = duplex;
    a.links().push_back(link.id);
    if (b.id != a.id) b.links().push_back(link.id);
}

std::string format_double(double d) {
    if (!std::isfinite(d)) return "null";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", d);
    // Prefer the shortest text that reads back as the same value.
    for (int prec = 1; prec <= 17; ++prec) {
        char shorter[64];
        std::snprintf(shorter, sizeof shorter, "%.*g", prec, d);
        if (std::strtod(shorter, nullptr) == d) {
            std::memcpy(buf, shorter, sizeof shorter);
            break;
        }
    }
    std::string s = buf;
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

// A write of a value that looks wrong for its column (see value_doubt); counted, and printed with
// PELLARIN_REFUSED_ATTRS set. Defined with the refused operations below.
static void note_doubt(const EtsT_Obj_Handle &h, const char *path, const AttrDef *ad, const Value &v) noexcept;

// ---- paths -----------------------------------------------------------------------------------------

namespace {

// One segment of an attribute path: views into its parsed path's text.
struct Seg {
    std::string_view raw;  // the text between dots
    std::string_view name; // without its row index
    int32_t index = -1;
    // The number of `name` as an undeclared column's name (column_name_number), once a write
    // added one; -1 before.
    mutable int64_t name_number = -1;
};

bool parse_index(std::string_view piece, std::string_view *name, int32_t *index) {
    if (piece.empty() || piece.back() != ']') return false;
    size_t lb = piece.rfind('[');
    if (lb == std::string_view::npos) return false;
    std::string_view digits = piece.substr(lb + 1, piece.size() - lb - 2);
    if (digits.empty() || digits.size() > 9) return false;
    int32_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    size_t end = lb;
    while (end > 0 && piece[end - 1] == ' ') --end;
    if (end == 0) return false;
    *name = piece.substr(0, end);
    *index = v;
    return true;
}

bool parse_path(const char *path, std::vector<Seg> &segs) {
    if (!path || !*path) return false;
    int depth = 0;
    const char *start = path;
    auto flush = [&](const char *end) {
        if (end == start) return false;
        Seg s;
        s.raw = std::string_view(start, static_cast<size_t>(end - start));
        if (!parse_index(s.raw, &s.name, &s.index)) s.name = s.raw;
        segs.push_back(s);
        return true;
    };
    const char *p = path;
    for (; *p; ++p) {
        if (*p == '[') ++depth;
        if (*p == ']' && depth > 0) --depth;
        if (*p == '.' && depth == 0) {
            if (!flush(p)) return false;
            start = p + 1;
        }
    }
    return flush(p);
}

// A path parsed once and kept: the module passes the same few hundred path texts millions of
// times, so each is split into segments once. `serial` names the parsed path for the column
// lookups remembered with it (never reused, so a path parsed again never finds an old entry's).
struct DeclaredHit {
    uint32_t j = 0;
    int32_t pos = -1;
};

// The declared column found from one segment on in the definition last asked about, stamped
// with compound_defs_retired (see ColumnMemo).
struct SegMemo {
    const CompoundDef *def = nullptr;
    uint64_t retired = 0;
    DeclaredHit hit;
};

struct ParsedPath {
    std::string text;
    std::vector<Seg> segs; // views into text (a ParsedPath is never moved)
    // One memo per segment: a path is almost always used with one definition at each segment,
    // so its column is found here without hashing into the shared memo.
    mutable std::vector<SegMemo> memo;
    uint64_t serial = 0;
    // One segment without a row index that names no property of the object ("name", "model")
    // nor a row count: a column of the row the call starts from. Most calls pass one.
    bool plain = false;
    size_t size() const { return segs.size(); }
    const Seg &operator[](size_t i) const { return segs[i]; }
};

// The parsed paths by text, with a front table by the caller's pointer: a path given as a
// literal is found by its address and one comparison of its text; a text made in a reused
// buffer misses there and is found by its text. Paths made with changing row indexes could
// be many, so the cache starts over once it holds kMaxPaths.
class PathCache {
public:
    // Inline: nearly every call is answered by the front table.
    const ParsedPath *find(const char *path) {
        if (!path || !*path) return nullptr;
        const uintptr_t a = reinterpret_cast<uintptr_t>(path);
        Front &f = front_[((a >> 3) ^ (a >> 12)) & (kFront - 1)];
        if (f.ptr == path && std::strcmp(path, f.entry->text.c_str()) == 0) return f.entry;
        return find_text(path, f);
    }
    void clear() {
        by_text_.clear();
        for (Front &f : front_) f = Front{};
    }

private:
    static constexpr size_t kFront = 1024, kMaxPaths = 4096;
    struct Front {
        const char *ptr = nullptr;
        const ParsedPath *entry = nullptr;
    };
    [[gnu::noinline]] const ParsedPath *find_text(const char *path, Front &f) {
        const std::string_view text(path);
        const ParsedPath *e = nullptr;
        if (auto it = by_text_.find(text); it != by_text_.end()) {
            e = it->second.get();
        } else {
            auto made = std::make_unique<ParsedPath>();
            made->text.assign(text);
            if (!parse_path(made->text.c_str(), made->segs)) return nullptr;
            made->memo.resize(made->segs.size());
            const Seg &first = made->segs[0];
            made->plain = made->segs.size() == 1 && first.index < 0 && first.name != "name" && first.name != "model" &&
                          first.name != "count";
            if (by_text_.size() >= kMaxPaths) clear();
            made->serial = ++serial_;
            e = made.get();
            by_text_.emplace(std::string_view(made->text), std::move(made));
        }
        f = Front{path, e};
        return e;
    }
    Front front_[kFront];
    std::unordered_map<std::string_view, std::unique_ptr<ParsedPath>> by_text_;
    uint64_t serial_ = 0;
};

// Never destroyed (parsed paths may be asked for during exit); a plain pointer made on first
// use, like the host state.
PathCache *the_path_cache = nullptr;

[[gnu::noinline]] PathCache &path_cache_make() {
    the_path_cache = new PathCache;
    return *the_path_cache;
}

inline PathCache &path_cache() { return the_path_cache ? *the_path_cache : path_cache_make(); }

// A column of a row found from segment k on: segments k..j joined by dots form its name (names
// may contain dots); `index` is segment j's row index.
struct ColumnHit {
    size_t j = 0;
    int32_t pos = -1;            // declared column, or -1
    const AttrDef *ad = nullptr; // NULL for an undeclared column of an open table
    int32_t extra = -1;          // position in Row::extra
    int32_t index = -1;
};

// The text of segments k..j joined by dots. Segments k..j-1 carry no row index, so each is its
// text as written: the name is the path text from segment k's start to the end of segment j's
// name.
std::string_view joined_name(const ParsedPath &segs, size_t k, size_t j) {
    const char *from = segs[k].raw.data();
    return std::string_view(from, static_cast<size_t>(segs[j].name.data() + segs[j].name.size() - from));
}

// The declared column named from segment k on: the first j (a row index ends a name) whose
// joined name the definition declares, or pos -1.

DeclaredHit find_declared_by_name(const CompoundDef &def, const ParsedPath &segs, size_t k) {
    for (size_t j = k; j < segs.size(); ++j) {
        if (j > k && segs[j - 1].index >= 0) break;
        int32_t pos = -1;
        if (def.find(joined_name(segs, k, j), &pos)) return DeclaredHit{static_cast<uint32_t>(j), pos};
    }
    return DeclaredHit{};
}

// The declared columns found for parsed paths, remembered: which declared column a path names
// from segment k depends on the definition and the path alone. A direct-mapped table keyed by
// (path serial, k, definition address), each entry stamped with compound_defs_retired so that
// no definition made since at a freed address is answered from it.
class ColumnMemo {
public:
    struct Entry {
        uint64_t serial = 0; // 0: empty
        const CompoundDef *def = nullptr;
        uint64_t retired = 0;
        uint32_t k = 0;
        DeclaredHit hit;
    };
    Entry &slot(uint64_t serial, size_t k, const CompoundDef *def) {
        uint64_t h = serial * 0x9E3779B97F4A7C15ull ^ (reinterpret_cast<uintptr_t>(def) >> 4) * 0xC2B2AE3D27D4EB4Full ^
                     static_cast<uint64_t>(k) * 0x165667B19E3779F9ull;
        return entries_[(h ^ (h >> 29)) & (kEntries - 1)];
    }

private:
    static constexpr size_t kEntries = 4096;
    Entry entries_[kEntries];
};

ColumnMemo &column_memo() {
    static ColumnMemo *m = new ColumnMemo;
    return *m;
}

[[gnu::noinline]] DeclaredHit find_declared_memo(const CompoundDef &def, const ParsedPath &segs, size_t k) {
    SegMemo &m = segs.memo[k];
    ColumnMemo::Entry &e = column_memo().slot(segs.serial, k, &def);
    if (e.serial != segs.serial || e.def != &def || e.k != k || e.retired != compound_defs_retired)
        e = ColumnMemo::Entry{segs.serial, &def, compound_defs_retired, static_cast<uint32_t>(k),
                              find_declared_by_name(def, segs, k)};
    m = SegMemo{&def, compound_defs_retired, e.hit};
    return e.hit;
}

// Inline: the segment's own memo answers nearly every call.
inline DeclaredHit find_declared(const CompoundDef &def, const ParsedPath &segs, size_t k) {
    const SegMemo &m = segs.memo[k];
    if (m.def == &def && m.retired == compound_defs_retired) return m.hit;
    return find_declared_memo(def, segs, k);
}

// The column a path names from segment k on in `row`: the shortest joined name that is a
// declared column or, in an open table, one of the row's undeclared columns.
bool find_column(const Row &row, const CompoundDef &def, const ParsedPath &segs, size_t k, ColumnHit *hit) {
    const DeclaredHit d = find_declared(def, segs, k);
    if (def.open && !row.extra().empty()) {
        // An undeclared column named by fewer segments than the declared one comes first.
        for (size_t j = k; j < segs.size() && (d.pos < 0 || j < d.j); ++j) {
            if (j > k && segs[j - 1].index >= 0) break;
            const std::string_view candidate = joined_name(segs, k, j);
            for (size_t e = 0; e < row.extra().size(); ++e)
                if (row.extra()[e].name() == candidate) {
                    *hit = ColumnHit{j, -1, nullptr, static_cast<int32_t>(e), segs[j].index};
                    return true;
                }
        }
    }
    if (d.pos < 0) return false;
    *hit = ColumnHit{d.j, d.pos, &def.columns[static_cast<size_t>(d.pos)], -1, segs[d.j].index};
    return true;
}

enum class Found { No, Yes, OpenMissing };

enum class Special { None, Name, Model };

struct Resolved {
    Found found = Found::No;
    bool is_count = false;
    int32_t count = 0;
    const Value *value = nullptr;
    bool written = false; // the value is the cell's own, not its column's default
    const AttrDef *ad = nullptr;
    Special special = Special::None;
    Object *object = nullptr;
};

// The columns a resolved path steps through, in order, for the write that follows to take the
// same steps without looking a name up again: a declared column (ad set), an undeclared one
// (extra >= 0) or, last, an undeclared column to add (`name`). Paths are short: up to kInline
// steps stay on the stack.
struct Hop {
    const AttrDef *ad;
    int32_t pos;
    int32_t extra;
    int32_t index;
    const Seg *add; // the segment naming the undeclared column to add, or NULL
};

class Hops {
public:
    size_t size() const { return n_; }
    const Hop &operator[](size_t i) const { return i < kInline ? inline_[i] : more_[i - kInline]; }
    void push_back(const Hop &h) {
        if (n_ < kInline) inline_[n_] = h;
        else more_.push_back(h);
        ++n_;
    }

private:
    static constexpr size_t kInline = 6;
    Hop inline_[kInline];
    std::vector<Hop> more_;
    size_t n_ = 0;
};

// The place a handle starts a path from.
struct Start {
    Object *object = nullptr;
    Table *table = nullptr;
    int64_t row = -1;
};

bool start_of(const EtsT_Obj_Handle &h, Start *s) {
    HandleRep r = rep_of(h);
    if (r.tag != kHandleTag) return false;
    switch (r.kind) {
    case HKind::Object:
        s->object = object_of(r);
        return s->object != nullptr;
    case HKind::Table:
        s->table = copy_lookup(r);
        return s->table != nullptr;
    case HKind::Row:
        s->table = copy_lookup(r);
        s->row = r.row;
        return s->table != nullptr;
    default:
        return false;
    }
}

// Resolves a path read-only from its start; with `hops`, records the columns it steps through.
Resolved resolve(const Start &st, const ParsedPath &segs, Hops *hops = nullptr) {
    Resolved res;
    if (segs.plain && (st.object || st.row >= 0)) {
        // A declared column of the start row, found at once; anything else takes the walk below.
        const Row *row = st.object ? st.object->attrs.get() : (*st.table->rows)[static_cast<size_t>(st.row)].get();
        const CompoundDef *def = st.object ? st.object->model->root.get() : st.table->def.get();
        if (!def->open || row->extra().empty()) {
            if (const DeclaredHit d = find_declared(*def, segs, 0); d.pos >= 0) {
                const AttrDef *ad = &def->columns[static_cast<size_t>(d.pos)];
                if (hops) hops->push_back(Hop{ad, d.pos, -1, -1, nullptr});
                res.found = Found::Yes;
                res.value = &cell_value(*row, *def, d.pos);
                res.written = res.value != &ad->default_value;
                res.ad = ad;
                return res;
            }
        }
    }
    if (st.object && !segs.plain && segs.size() == 1 && segs[0].index < 0) {
        if (segs[0].name == "name") res.special = Special::Name;
        if (segs[0].name == "model" &&
            (st.object->kind == ObjKind::Node || st.object->kind == ObjKind::Utility || st.object->kind == ObjKind::Path))
            res.special = Special::Model;
        if (res.special != Special::None) {
            res.found = Found::Yes;
            res.object = st.object;
            return res;
        }
    }
    TableRef tab = st.table ? TableRef(*st.table) : TableRef();
    const Row *row = nullptr;
    const CompoundDef *def = nullptr;
    if (st.object) {
        row = st.object->attrs.get();
        def = st.object->model->root.get();
    } else if (st.row >= 0) {
        row = tab[static_cast<size_t>(st.row)].get();
        def = tab.def().get();
    }
    size_t k = 0;
    while (k < segs.size()) {
        if (!row) {
            if (segs[k].name == "count" && segs[k].index < 0 && k + 1 == segs.size()) {
                res.found = Found::Yes;
                res.is_count = true;
                res.count = static_cast<int32_t>(tab.size());
                return res;
            }
            if (tab.size() == 0) return res;
            row = tab[0].get();
            def = tab.def().get();
        }
        ColumnHit hit;
        if (!find_column(*row, *def, segs, k, &hit)) {
            if (def->open && k + 1 == segs.size() && segs[k].index < 0) {
                res.found = Found::OpenMissing;
                if (hops) hops->push_back(Hop{nullptr, -1, -1, -1, &segs[k]});
            }
            return res;
        }
        if (hops) hops->push_back(Hop{hit.ad, hit.pos, hit.extra, hit.index, nullptr});
        const Value *v = hit.ad ? &cell_value(*row, *def, hit.pos) : &row->extra()[static_cast<size_t>(hit.extra)].value();
        if (hit.j + 1 == segs.size()) {
            if (hit.index >= 0) return res;
            res.found = Found::Yes;
            res.value = v;
            res.written = !hit.ad || v != &hit.ad->default_value;
            res.ad = hit.ad;
            return res;
        }
        const TableRef t = table_of(v);
        if (!t) return res;
        tab = t;
        row = nullptr;
        if (hit.index >= 0) {
            if (static_cast<size_t>(hit.index) >= t.size()) return res;
            row = t[static_cast<size_t>(hit.index)].get();
            def = t.def().get();
        }
        k = hit.j + 1;
    }
    return res;
}

// Makes the row p holds p's own (a copy when shared, with room for `more` cells to be added);
// changes go through p, since adding a cell may move the row.
void own(RowP &p, size_t more = 0, bool extra = false) {
    if (!p) p = Row::make(more, extra);
    else if (p.use_count() > 1) p = Row::copy_of(*p, p->cells.size() + more, extra);
}

Rows &own_rows(Table &t) {
    if (!t.rows) t.rows = RowsP::with_capacity(0);
    else if (t.rows.use_count() > 1) t.rows = RowsP::copy_of(*t.rows);
    return *t.rows;
}

void set_count(Table &t, int32_t n) {
    t.symbol.clear();
    if (static_cast<size_t>(n) == t.size()) return;
    own_rows(t);
    t.rows.resize(static_cast<size_t>(n), t.def->default_row);
}

// What a write does at the end of its path: a new cell value or a row count.
struct Write {
    bool is_count = false;
    int32_t count = 0;
    Value value;
};

// Takes the resolved steps again, making every row and row vector on the way the writer's own,
// and applies the write. The path was resolved just before, so every step succeeds.
bool apply(Start st, const Hops &hops, Write &w) {
    Table *tab = st.table;
    RowP *slot = nullptr;
    if (st.object) slot = &st.object->attrs;
    else if (st.row >= 0) slot = &own_rows(*tab)[static_cast<size_t>(st.row)];
    for (size_t i = 0; i < hops.size(); ++i) {
        const Hop &h = hops[i];
        if (!slot) {
            if (tab->size() == 0) return false; // NEVER: resolved before
            slot = &own_rows(*tab)[0];
        }
        // A declared cell not stored yet is added: a copy made now gets room for it at once.
        own(*slot, h.ad && !(*slot && (*slot)->cell(h.pos)) ? 1 : 0, !h.ad);
        Value *cell = nullptr;
        if (h.ad) {
            cell = &Row::cell_slot(*slot, h.pos);
        } else if (h.extra >= 0) {
            cell = &Row::extra_mut(*slot)[static_cast<size_t>(h.extra)].value();
        } else {
            if (h.add->name_number < 0) h.add->name_number = column_name_number(h.add->name);
            cell = &Row::extra_mut(*slot).emplace_back_numbered(static_cast<uint32_t>(h.add->name_number), Value()).value();
        }
        if (i + 1 == hops.size() && !w.is_count) {
            *cell = std::move(w.value);
            cell->share_common_table();
            // A row of a fetched table is usually filled one cell after another and then set
            // back whole: it is offered for sharing then (share_rows), since a row shared after
            // its first cell would be copied again by the next write. Rows reached through an
            // object or deeper down a path are offered now.
            if (st.object || i > 0) Row::share_common(*slot);
            return true;
        }
        if (cell->unset()) {
            if (!h.ad) return false; // NEVER: resolved before
            *cell = h.ad->default_value;
        }
        // Row 0 of a one-row table (named, or taken by the next step) is changed in its cell,
        // which stays a one-row table; a count written to the table needs a table of its own.
        if (h.index == 0 || (h.index < 0 && i + 1 < hops.size()))
            if (RowP *one = cell->one_row_slot()) {
                tab = nullptr;
                slot = one;
                continue;
            }
        Table *t = get_if_mut(cell);
        if (!t) return false; // NEVER: resolved before
        tab = t;
        slot = nullptr;
        if (h.index >= 0) slot = &own_rows(*t)[static_cast<size_t>(h.index)];
    }
    if (w.is_count && !slot) {
        set_count(*tab, w.count);
        return true;
    }
    return false;
}

bool same_columns(const CompoundDef &a, const CompoundDef &b) {
    if (&a == &b) return true;
    if (a.columns.size() != b.columns.size() || a.open != b.open) return false;
    for (size_t i = 0; i < a.columns.size(); ++i)
        if (a.columns[i].name != b.columns[i].name || a.columns[i].type != b.columns[i].type) return false;
    return true;
}

bool parse_int32(const char *text, int32_t *out) {
    if (!text || !*text) return false;
    errno = 0;
    char *end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (errno || *end || v < INT32_MIN || v > INT32_MAX) return false;
    *out = static_cast<int32_t>(v);
    return true;
}

bool parse_double(const char *text, double *out) {
    if (!text || !*text) return false;
    errno = 0;
    char *end = nullptr;
    double v = std::strtod(text, &end);
    if (errno || *end) return false;
    *out = v;
    return true;
}

// The kinds of value a caller hands in.
enum class In { Int, Double, Text, Table, Symbol, FromString };

struct Input {
    In kind;
    int32_t i = 0;
    double d = 0;
    const char *s = nullptr;
    const Table *t = nullptr;
};

// The stored value for an input written into a cell of `ad` (NULL: undeclared open column).
bool convert(const Input &in, const AttrDef *ad, Value *out) {
    if (!ad) {
        switch (in.kind) {
        case In::Int:
            *out = in.i;
            return true;
        case In::Double:
            *out = in.d;
            return true;
        case In::Text:
        case In::Symbol:
        case In::FromString:
            *out = Value(std::string_view(in.s));
            return true;
        case In::Table:
            *out = Value(*in.t);
            return true;
        }
        return false;
    }
    switch (ad->type) {
    case Type::Integer:
        switch (in.kind) {
        case In::Int:
            *out = in.i;
            return true;
        case In::Double:
            if (in.d != std::trunc(in.d) || in.d < INT32_MIN || in.d > INT32_MAX) return false;
            *out = static_cast<int32_t>(in.d);
            return true;
        case In::Symbol:
        case In::FromString:
            if (const int32_t *c = ad->symbol_code(in.s)) {
                *out = *c;
                return true;
            }
            if (in.kind == In::FromString) {
                int32_t v = 0;
                if (!parse_int32(in.s, &v)) return false;
                *out = v;
                return true;
            }
            return false;
        default:
            return false;
        }
    case Type::Double:
        switch (in.kind) {
        case In::Int:
            *out = static_cast<double>(in.i);
            return true;
        case In::Double:
            *out = in.d;
            return true;
        case In::Symbol:
        case In::FromString:
            if (const int32_t *c = ad->symbol_code(in.s)) {
                *out = static_cast<double>(*c);
                return true;
            }
            if (in.kind == In::FromString) {
                double v = 0;
                if (!parse_double(in.s, &v)) return false;
                *out = v;
                return true;
            }
            return false;
        default:
            return false;
        }
    case Type::Text:
        switch (in.kind) {
        case In::Text:
        case In::FromString:
            *out = Value(std::string_view(in.s));
            return true;
        case In::Symbol:
            // A text attribute with symbols takes only those; one without takes any symbol text.
            if (!ad->symbols.empty() && !ad->symbol_code(in.s)) return false;
            *out = Value(std::string_view(in.s));
            return true;
        default:
            return false;
        }
    case Type::Compound:
        switch (in.kind) {
        case In::Table:
            if (!same_columns(*in.t->def, *ad->compound)) return false;
            *out = Value(*in.t);
            return true;
        case In::Symbol:
        case In::FromString: {
            if (std::strcmp(in.s, "None") != 0 && !ad->symbol_code(in.s)) return false;
            if (const TableRef same = table_of(&ad->symbol_table); same && same.symbol() == in.s) {
                *out = ad->symbol_table;
                return true;
            }
            Table t;
            t.def = ad->compound;
            t.symbol = in.s;
            *out = Value(std::move(t));
            ad->symbol_table = *out;
            return true;
        }
        default:
            return false;
        }
    }
    return false; // NEVER: every type is handled above
}

// Writing "model" moves a node to another node model: its attributes become that model's
// defaults, while its name, aliases and links stay. "NONE" leaves it without attributes; naming
// the model it already has changes nothing (so a reset goes through "NONE" and back).
bool model_write(Object &o, const Input &in) {
    if ((o.kind != ObjKind::Node && o.kind != ObjKind::Path) || !in.s) return false;
    if (in.kind != In::Text && in.kind != In::FromString && in.kind != In::Symbol) return false;
    if (o.model->name == in.s) return true;
    auto nm = node_model_get(in.s, nullptr);
    if (!nm || nm->utility) return false;
    o.model = std::move(nm);
    o.attrs = o.model->root->default_row;
    return true;
}

// A write of a plain path (see ParsedPath::plain) into a declared column of the row the call
// starts from (an object's attributes or a row of a fetched table): the same steps as resolve
// and apply take, without recording them. 1 or 0 as write answers; -1 when the path needs the
// general walk (a table handle, or an open table whose undeclared columns might name it first).
int32_t write_plain(const EtsT_Obj_Handle &h, const char *path, const Start &st, const ParsedPath &segs, const Input &in) {
    RowP *slot;
    const CompoundDef *def;
    if (st.object) {
        slot = &st.object->attrs;
        def = st.object->model->root.get();
    } else if (st.row >= 0) {
        slot = &(*st.table->rows)[static_cast<size_t>(st.row)];
        def = st.table->def.get();
    } else {
        return -1;
    }
    if (def->open && !(*slot)->extra().empty()) return -1;
    const DeclaredHit d = find_declared(*def, segs, 0);
    if (d.pos < 0) return -1;
    const AttrDef *ad = &def->columns[static_cast<size_t>(d.pos)];
    Value v;
    if (!convert(in, ad, &v)) return 0;
    note_doubt(h, path, ad, v);
    if (!st.object) slot = &own_rows(*st.table)[static_cast<size_t>(st.row)];
    if (slot->use_count() > 1) own(*slot, (*slot)->cell(d.pos) ? 0 : 1);
    Value &cell = Row::cell_slot(*slot, d.pos);
    cell = std::move(v);
    cell.share_common_table();
    if (st.object) Row::share_common(*slot);
    return 1;
}

// Resolves and performs one write; 1 on success.
int32_t write(const EtsT_Obj_Handle &h, const char *path, const Input &in) {
    Start st;
    if (!start_of(h, &st)) return 0;
    const ParsedPath *segs = path_cache().find(path);
    if (!segs) return 0;
    if (segs->plain)
        if (const int32_t done = write_plain(h, path, st, *segs, in); done >= 0) return done;
    Hops hops;
    Resolved res = resolve(st, *segs, &hops);
    if (res.found == Found::No) return 0;
    Write w;
    if (res.special == Special::Name) {
        if (in.kind != In::Text && in.kind != In::FromString) return 0;
        Object *o = res.object;
        if (o->kind == ObjKind::Top) return 0;
        Model *m = current_model();
        if (o->kind == ObjKind::Node) {
            auto &ids = m->node_by_name[o->name];
            ids.erase(std::remove(ids.begin(), ids.end(), o->id), ids.end());
            if (ids.empty()) m->node_by_name.erase(o->name);
            o->name = in.s;
            auto &nids = m->node_by_name[o->name];
            nids.insert(std::upper_bound(nids.begin(), nids.end(), o->id), o->id); // first created first
        } else {
            o->name = in.s;
        }
        return 1;
    }
    if (res.special == Special::Model) return model_write(*res.object, in) ? 1 : 0;
    if (res.is_count) {
        int32_t n = 0;
        if (in.kind == In::Int) n = in.i;
        else if (in.kind == In::FromString && parse_int32(in.s, &n)) {
        } else return 0;
        if (n < 0) return 0;
        w.is_count = true;
        w.count = n;
    } else if (!convert(in, res.ad, &w.value)) {
        return 0;
    } else {
        note_doubt(h, path, res.ad, w.value);
    }
    return apply(st, hops, w) ? 1 : 0;
}

bool read(const EtsT_Obj_Handle &h, const char *path, Resolved *res) {
    Start st;
    if (!start_of(h, &st)) return false;
    const ParsedPath *segs = path_cache().find(path);
    if (!segs) return false;
    *res = resolve(st, *segs);
    return res->found == Found::Yes;
}

void copy_text(char *buf, size_t size, std::string_view text) {
    size_t n = std::min({text.size(), size - 1, static_cast<size_t>(ETSC_ATTR_TEXT_MAX)});
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
}

// The symbol text of a value, when it holds one: a view of a text that lives as long as the
// value (or the definition).
bool symbol_of(const Value &v, const AttrDef *ad, std::string_view *out) {
    const std::string *s = nullptr;
    if (const TableRef t = table_of(&v)) s = t.symbol().empty() ? nullptr : &t.symbol().str();
    else if (v.is_text()) {
        *out = v.text();
        return true;
    } else if (!ad) return false;
    else if (const int32_t *i = get_if<int32_t>(&v)) s = ad->symbol_text(*i);
    else if (const double *d = get_if<double>(&v); d && *d == std::trunc(*d) && *d >= INT32_MIN && *d <= INT32_MAX)
        s = ad->symbol_text(static_cast<int32_t>(*d));
    if (!s) return false;
    *out = *s;
    return true;
}

EtsT_Obj_Handle store(EtsT_Obj_Handle *out, const EtsT_Obj_Handle &h) {
    if (out) *out = h;
    return h;
}

} // namespace

// ---- exported operations, as typed helpers ------------------------------------------------------

static int32_t get_int(EtsT_Obj_Handle h, const char *path, int32_t *out) {
    Resolved res;
    if (!out || !read(h, path, &res) || res.special != Special::None) return 0;
    if (res.is_count) {
        *out = res.count;
        return 1;
    }
    const Value &v = *res.value;
    if (const int32_t *i = get_if<int32_t>(&v)) {
        *out = *i;
        return 1;
    }
    if (const double *d = get_if<double>(&v)) {
        if (*d != std::trunc(*d) || *d < INT32_MIN || *d > INT32_MAX) return 0;
        *out = static_cast<int32_t>(*d);
        return 1;
    }
    std::string_view sym;
    const TableRef t = table_of(&v);
    if (v.is_text()) sym = v.text();
    else if (t && !t.symbol().empty()) sym = t.symbol().str();
    else return 0;
    if (res.ad) {
        if (const int32_t *c = res.ad->symbol_code(sym)) {
            *out = *c;
            return 1;
        }
    }
    if (t && sym == "None") {
        *out = 0;
        return 1;
    }
    return 0;
}

static int32_t get_double(EtsT_Obj_Handle h, const char *path, double *out) {
    Resolved res;
    if (!out || !read(h, path, &res) || res.special != Special::None) return 0;
    if (res.is_count) {
        *out = res.count;
        return 1;
    }
    if (const double *d = get_if<double>(res.value)) {
        *out = *d;
        return 1;
    }
    int32_t i = 0;
    if (!get_int(h, path, &i)) return 0;
    *out = i;
    return 1;
}

static int32_t get_text(EtsT_Obj_Handle h, const char *path, char *buf, size_t size, bool symbol_only) {
    Resolved res;
    if (!buf || size == 0 || !read(h, path, &res)) return 0;
    if (res.special == Special::Name) {
        copy_text(buf, size, res.object->name);
        return 1;
    }
    if (res.special == Special::Model) {
        copy_text(buf, size, res.object->model->name);
        return 1;
    }
    if (res.is_count) {
        if (symbol_only) return 0;
        copy_text(buf, size, std::to_string(res.count));
        return 1;
    }
    const Value &v = *res.value;
    if (std::string_view sym; symbol_of(v, res.ad, &sym)) {
        if (symbol_only && res.ad && res.ad->type == Type::Text && !res.ad->symbols.empty() && !res.ad->symbol_code(sym))
            return 0;
        copy_text(buf, size, sym);
        return 1;
    }
    if (symbol_only) return 0;
    if (const int32_t *i = get_if<int32_t>(&v)) {
        copy_text(buf, size, std::to_string(*i));
        return 1;
    }
    if (const double *d = get_if<double>(&v)) {
        copy_text(buf, size, format_double(*d));
        return 1;
    }
    return 0;
}

static int32_t get_compound(EtsT_Obj_Handle h, const char *path, EtsT_Obj_Handle *out) {
    Resolved res;
    if (!out || !read(h, path, &res) || res.special != Special::None || res.is_count) return 0;
    const TableRef t = table_of(res.value);
    if (!t) return 0;
    Host &hs = host();
    const uint64_t id = next_id();
    uint32_t slot = 0;
    if (!hs.free_copies.empty()) {
        slot = hs.free_copies.back();
        hs.free_copies.pop_back();
    } else {
        if (hs.copies.size() >= UINT32_MAX) return 0;
        slot = static_cast<uint32_t>(hs.copies.size());
        hs.copies.emplace_back();
    }
    hs.copies[slot].table = t.table();
    hs.copies[slot].id = id;
    ++hs.live_copies;
    *out = copy_handle(HKind::Table, id, slot);
    return 1;
}

static int32_t exists(EtsT_Obj_Handle h, const char *path) {
    Start st;
    if (!start_of(h, &st)) return 0;
    const ParsedPath *segs = path_cache().find(path);
    if (!segs) return 0;
    return resolve(st, *segs).found != Found::No ? 1 : 0;
}

// Offers the rows a fetched table's holder wrote since it last shared them (the rows it holds
// alone, in a row list it holds alone) for sharing with equal rows (Row::share_common). The
// rows keep their values, so the holder and every reader see the same table.
static void share_rows(Table &t) {
    if (!t.rows || t.rows.use_count() != 1) return;
    for (RowP &row : *t.rows)
        if (row.use_count() == 1) Row::share_common(row);
}

static std::atomic<int64_t> dead_table_sets{0};

static int32_t set_compound(EtsT_Obj_Handle h, const char *path, EtsT_Obj_Handle table) {
    HandleRep r = rep_of(table);
    Table *t = r.kind == HKind::Table ? copy_lookup(r) : nullptr;
    if (!t) {
        dead_table_sets.fetch_add(1, std::memory_order_relaxed);
        return 0;
    }
    share_rows(*t);
    Table snapshot = *t; // taken before the write walks the path, so a table never holds itself
    Input in{In::Table};
    in.t = &snapshot;
    return write(h, path, in);
}

static void destroy(EtsT_Obj_Handle h) {
    HandleRep r = rep_of(h);
    if (r.kind == HKind::Table && copy_lookup(r)) {
        Host &hs = host();
        Host::CopySlot &c = hs.copies[r.reserved[0]];
        c.id = 0;
        c.table = Table{};
        hs.free_copies.push_back(static_cast<uint32_t>(r.reserved[0]));
        --hs.live_copies;
    }
    if (r.tag == kHandleTag && r.kind == HKind::Desc) ext_desc_release(r.id);
    // An object taken out of its model is freed; installed objects stay in their model.
    if (Object *o = object_of(r); o && !o->installed) object_erase(*model_of(r), *o);
}

static VosT_Boolean invalid(EtsT_Obj_Handle h) {
    HandleRep r = rep_of(h);
    if (r.tag != kHandleTag) return 1;
    switch (r.kind) {
    case HKind::Model:
        return model_of(r) ? 0 : 1;
    case HKind::Object:
        return object_of(r) ? 0 : 1;
    case HKind::Table:
    case HKind::Row:
        return copy_of(r) ? 0 : 1;
    case HKind::Desc:
        return ext_desc_alive(r.id) ? 0 : 1;
    default:
        return 1;
    }
}

static bool kind_matches(int32_t kind, ObjKind k) {
    switch (kind) {
    case 1:
        return k != ObjKind::Top && k != ObjKind::Utility && k != ObjKind::Path;
    case 2:
    case 11:
        return k == ObjKind::Node;
    case 3:
    case 4:
    case 7:
    case 15:
        return k == ObjKind::Link;
    case 18:
        return k == ObjKind::Path;
    case 8:
        return k == ObjKind::Subnet;
    case ETSC_OBJTYPE_UTILITY:
        return k == ObjKind::Utility;
    default:
        return false;
    }
}

static EtsT_Obj_Handle child_get(EtsT_Obj_Handle parent, int32_t kind, int32_t index) {
    HandleRep r = rep_of(parent);
    if (index < 0) return invalid_handle();
    if (r.kind == HKind::Table) {
        Table *t = copy_lookup(r);
        if (!t || (kind != 0 && kind != 31) || static_cast<size_t>(index) >= t->size()) return invalid_handle();
        return copy_handle(HKind::Row, r.id, r.reserved[0], index);
    }
    Object *o = object_of(r);
    if (!o) return invalid_handle();
    Model *m = current_model();
    int32_t seen = 0;
    for (uint64_t cid : o->children()) {
        Object *c = m->get(cid);
        if (c && kind_matches(kind, c->kind) && seen++ == index) return handle_of(HKind::Object, m->id, cid);
    }
    return invalid_handle();
}

static int32_t child_count(EtsT_Obj_Handle parent, int32_t kind) {
    HandleRep r = rep_of(parent);
    if (r.kind == HKind::Table) {
        Table *t = copy_of(r);
        return t && (kind == 0 || kind == 31) ? static_cast<int32_t>(t->size()) : 0;
    }
    Object *o = object_of(r);
    if (!o) return 0;
    Model *m = current_model();
    int32_t n = 0;
    for (uint64_t cid : o->children())
        if (Object *c = m->get(cid); c && kind_matches(kind, c->kind)) ++n;
    return n;
}

bool object_kind_matches(int32_t kind, ObjKind k) { return kind_matches(kind, k); }

// ---- printing ------------------------------------------------------------------------------------

// How much a print shows: every table and compound, or those that hold a value only.
enum class PrintScope { every, held };

// Where a printed cell stands: a node's own attribute (its sections: "OSPF Parameters"), a cell
// of a row of such a section, or deeper. A section's "Interface Information" is a port table: the
// host gives it a row per port of the node, named by the port, whatever the node runs.
enum class PrintDepth { node, section_row, nested };

static void print_value(FILE *f, const Value &v, const AttrDef *ad, int indent, PrintScope scope, PrintDepth depth,
                        bool secret_rows = false);
static bool row_holds_value(const Row &row, const CompoundDef &def);

// Whether a cell holds a value: a plain value or a table's symbol, or a table with a row that
// holds one (a compound of empty rows holds nothing).
static bool holds_value(const Value &v) {
    if (v.unset()) return false;
    const TableRef t = table_of(&v);
    if (!t || !t.symbol().empty()) return true;
    for (size_t i = 0; i < t.size(); ++i)
        if (row_holds_value(*t[i], *t.def())) return true;
    return false;
}

static bool row_holds_value(const Row &row, const CompoundDef &def) {
    for (const auto &[pos, v] : row.cells) {
        if (static_cast<size_t>(pos) >= def.columns.size()) break;
        if (holds_value(v)) return true;
    }
    for (const ExtraCell &e : row.extra())
        if (holds_value(e.value())) return true;
    return false;
}

// Whether a port table holds a value: a row with a value beside what names the port and the
// interfaces below it, which the import writes for every port alike: the port's name (the
// column "Name", else "Interface Name") and its "Subinterface Information" (their names, or the
// symbol "None" for a port without any). A symbol on a port table stands for no rows.
static bool port_table_holds_value(const Value &v) {
    if (v.unset()) return false;
    const TableRef t = table_of(&v);
    if (!t) return true;
    if (!t.symbol().empty()) return false;
    const CompoundDef &def = *t.def();
    int32_t name_pos = -1, subs_pos = -1;
    if (!def.find("Name", &name_pos)) def.find("Interface Name", &name_pos);
    def.find("Subinterface Information", &subs_pos);
    for (size_t i = 0; i < t.size(); ++i) {
        const Row &row = *t[i];
        for (const auto &[pos, cell] : row.cells) {
            if (static_cast<size_t>(pos) >= def.columns.size()) break;
            if (pos == name_pos) continue;
            if (pos == subs_pos ? port_table_holds_value(cell) : holds_value(cell)) return true;
        }
        for (const ExtraCell &e : row.extra())
            if (holds_value(e.value())) return true;
    }
    return false;
}

static bool port_table(const AttrDef *ad, PrintDepth depth) {
    return depth == PrintDepth::section_row && ad && ad->name == "Interface Information";
}

// Whether a cell at `depth` holds a value: as holds_value, but a port table holds one only where
// a port's row holds more than its name, so a section of a protocol the node does not run, whose
// port table names the node's ports alone, holds none.
static bool holds_value_at(const Value &v, const AttrDef *ad, PrintDepth depth) {
    if (port_table(ad, depth)) return port_table_holds_value(v);
    if (depth != PrintDepth::node) return holds_value(v);
    if (v.unset()) return false;
    const TableRef t = table_of(&v);
    if (!t || !t.symbol().empty()) return true;
    const CompoundDef &def = *t.def();
    for (size_t i = 0; i < t.size(); ++i) {
        for (const auto &[pos, cell] : t[i]->cells) {
            if (static_cast<size_t>(pos) >= def.columns.size()) break;
            if (holds_value_at(cell, &def.columns[static_cast<size_t>(pos)], PrintDepth::section_row)) return true;
        }
        for (const ExtraCell &e : t[i]->extra())
            if (holds_value(e.value())) return true;
    }
    return false;
}

// Whether a print in `scope` shows the cell: a set one, and in the narrow scope one that holds a value.
static bool shown(const Value &v, const AttrDef *ad, PrintScope scope, PrintDepth depth) {
    return scope == PrintScope::every ? !v.unset() : holds_value_at(v, ad, depth);
}

// The depth of the cells of a table's rows whose own cell stands at `depth`.
static PrintDepth below(PrintDepth depth) { return depth == PrintDepth::node ? PrintDepth::section_row : PrintDepth::nested; }

// The text of a plain value for a person: a symbol by its name, a text in quotes, a number.
static std::string plain_text(const Value &v, const AttrDef *ad) {
    if (std::string_view sym; ad && symbol_of(v, ad, &sym)) return std::string(sym);
    char buf[64];
    if (const int32_t *i = get_if<int32_t>(&v)) {
        std::snprintf(buf, sizeof buf, "%" PRId32, *i);
        return buf;
    }
    if (const double *d = get_if<double>(&v)) {
        std::snprintf(buf, sizeof buf, "%.15g", *d);
        return buf;
    }
    if (v.is_text()) return "\"" + std::string(v.text()) + "\"";
    return std::string();
}

// Secrets are not shown in clear: a text in a column named "Password" (or "... Password"),
// "Key" (a RADIUS key) or an IPsec "Authentication Key"/"Encryption Key", and every text of the
// rows of a table named "Key" (the RADIUS settings' key and its type), is printed masked; the
// model keeps it as the file gave it.
static bool secret_column(std::string_view name) {
    return name == "Password" || (name.size() > 9 && name.substr(name.size() - 9) == " Password") || name == "Key" ||
           name == "Authentication Key" || name == "Encryption Key";
}

static std::string shown_text(const Value &v, const AttrDef *ad, std::string_view name) {
    if (v.is_text() && secret_column(name)) return "\"********\"";
    return plain_text(v, ad);
}

// The cells of a row, one a line; `depth` is where the row's cells stand.
static void print_row(FILE *f, const Row &row, const CompoundDef &def, int indent, PrintScope scope, PrintDepth depth) {
    for (const auto &[pos, v] : row.cells) {
        if (static_cast<size_t>(pos) >= def.columns.size()) break;
        const AttrDef &ad = def.columns[static_cast<size_t>(pos)];
        if (!shown(v, &ad, scope, depth)) continue;
        std::fprintf(f, "%*s%s", indent, "", ad.name.c_str());
        if (v.is_text() && secret_column(ad.name)) std::fprintf(f, " = %s\n", shown_text(v, &ad, ad.name).c_str());
        else print_value(f, v, &ad, indent, scope, depth, ad.name == "Key");
    }
    for (const ExtraCell &e : row.extra()) {
        const std::string &name = e.name();
        const Value &v = e.value();
        if (scope == PrintScope::held && !holds_value(v)) continue;
        std::fprintf(f, "%*s%s", indent, "", name.c_str());
        if (v.is_text() && secret_column(name)) std::fprintf(f, " = %s\n", shown_text(v, nullptr, name).c_str());
        else print_value(f, v, nullptr, indent, scope, depth, name == "Key");
    }
}

// One row of a table: its set plain cells on the row's own line (what names the row first, then
// its status and its address with the mask), its compound cells below it, indented.
static void print_table_row(FILE *f, const Row &row, const CompoundDef &def, size_t index, int indent, PrintScope scope,
                            PrintDepth depth, bool secret_rows) {
    struct Cell {
        const std::string *name;
        const Value *value;
        const AttrDef *ad;
    };
    std::vector<Cell> plain, nested;
    for (const auto &[pos, v] : row.cells) {
        if (static_cast<size_t>(pos) >= def.columns.size()) break;
        const AttrDef &ad = def.columns[static_cast<size_t>(pos)];
        if (!shown(v, &ad, scope, depth)) continue;
        const Cell c{&ad.name, &v, &ad};
        (table_of(&v) && table_of(&v).symbol().empty() ? nested : plain).push_back(c);
    }
    for (const ExtraCell &e : row.extra()) {
        const Value &v = e.value();
        if (scope == PrintScope::held && !holds_value(v)) continue;
        (table_of(&v) && table_of(&v).symbol().empty() ? nested : plain).push_back(Cell{&e.name(), &v, nullptr});
    }
    auto rank = [](const std::string &name) {
        if (name == "Name" || name == "Interface Name") return 0;
        if (name == "Status") return 1;
        if (name == "Address" || name == "IP Address") return 2;
        return 3;
    };
    std::stable_sort(plain.begin(), plain.end(), [&](const Cell &a, const Cell &b) { return rank(*a.name) < rank(*b.name); });
    const Cell *mask = nullptr;
    bool address = false;
    for (const Cell &c : plain) {
        if (*c.name == "Subnet Mask") mask = &c;
        if (rank(*c.name) == 2) address = true;
    }
    if (!address) mask = nullptr; // a mask without an address stands on its own
    std::string line;
    for (const Cell &c : plain) {
        if (&c == mask) continue; // shown with the address
        line += line.empty() ? " " : ", ";
        line += *c.name + " = ";
        if (const TableRef t = table_of(c.value)) line += t.symbol().str();
        else if (secret_rows && c.value->is_text()) line += "\"********\"";
        else line += shown_text(*c.value, c.ad, *c.name);
        if (rank(*c.name) == 2 && mask) line += "/" + plain_text(*mask->value, mask->ad);
    }
    std::fprintf(f, "%*s[%zu]%s\n", indent, "", index, line.c_str());
    for (const Cell &c : nested) {
        std::fprintf(f, "%*s%s", indent + 2, "", c.name->c_str());
        print_value(f, *c.value, c.ad, indent + 2, scope, depth, *c.name == "Key");
    }
}

// A cell's value after its name: a plain value or a symbol on the line, a table's rows below it;
// `depth` is where the cell stands.
static void print_value(FILE *f, const Value &v, const AttrDef *ad, int indent, PrintScope scope, PrintDepth depth,
                        bool secret_rows) {
    if (const TableRef t = table_of(&v)) {
        if (!t.symbol().empty()) {
            std::fprintf(f, " = %s\n", t.symbol().c_str());
            return;
        }
        std::fprintf(f, " (%zu row%s)\n", t.size(), t.size() == 1 ? "" : "s");
        for (size_t i = 0; i < t.size(); ++i)
            print_table_row(f, *t[i], *t.def(), i, indent + 2, scope, below(depth), secret_rows);
        return;
    }
    std::fprintf(f, " = %s\n", plain_text(v, ad).c_str());
}

static void print_handle(EtsT_Obj_Handle h, FILE *f, int indent, PrintScope scope) {
    Start st;
    if (!f || !start_of(h, &st)) return;
    if (st.object) {
        print_row(f, *st.object->attrs, *st.object->model->root, indent, scope, PrintDepth::node);
    } else if (st.row >= 0) {
        print_row(f, *(*st.table->rows)[static_cast<size_t>(st.row)], *st.table->def, indent, scope, PrintDepth::nested);
    } else {
        std::fprintf(f, "%*s(table)", indent, "");
        print_value(f, Value(*st.table), nullptr, indent, scope, PrintDepth::nested);
    }
}

// The columns a row holds a value of its own in (unset cells read as their column's default and
// are left out), each as the column names from the row down joined by '.', without row indexes:
// the value of a table column is the columns of its rows, unless it holds only a symbol ("None").
static void collect_written(const Row &row, const CompoundDef &def, const std::string &prefix, std::set<std::string> &out) {
    auto add = [&](const std::string &name, const Value &v) {
        std::string path = prefix.empty() ? name : prefix + "." + name;
        if (const TableRef t = table_of(&v); t && t.symbol().empty()) {
            for (size_t i = 0; i < t.size(); ++i) collect_written(*t[i], *t.def(), path, out);
            return;
        }
        out.insert(std::move(path));
    };
    for (const auto &[pos, v] : row.cells) {
        if (static_cast<size_t>(pos) >= def.columns.size()) break;
        if (!v.unset()) add(def.columns[static_cast<size_t>(pos)].name, v);
    }
    for (const ExtraCell &e : row.extra()) add(e.name(), e.value());
}

// The written cells of a row as collect_written names them, each with its value as a person reads
// it (a symbol's name, a text in quotes, a number); a secret is masked.
static void collect_written_values(const Row &row, const CompoundDef &def, const std::string &prefix,
                                   std::set<std::pair<std::string, std::string>> &out) {
    auto add = [&](const std::string &name, const Value &v, const AttrDef *ad) {
        std::string path = prefix.empty() ? name : prefix + "." + name;
        if (const TableRef t = table_of(&v); t && t.symbol().empty()) {
            for (size_t i = 0; i < t.size(); ++i) collect_written_values(*t[i], *t.def(), path, out);
            return;
        }
        if (const TableRef t = table_of(&v)) {
            out.insert({std::move(path), std::string(t.symbol().c_str())});
            return;
        }
        out.insert({std::move(path), shown_text(v, ad, name)});
    };
    for (const auto &[pos, v] : row.cells) {
        if (static_cast<size_t>(pos) >= def.columns.size()) break;
        if (!v.unset()) add(def.columns[static_cast<size_t>(pos)].name, v, &def.columns[static_cast<size_t>(pos)]);
    }
    for (const ExtraCell &e : row.extra()) add(e.name(), e.value(), nullptr);
}

// Calls collect(row, def) for the object's attributes, the row, or each row of the table that
// `st` starts at.
template <typename Collect>
static void collect_rows(const Start &st, Collect collect) {
    if (st.object) {
        collect(*st.object->attrs, *st.object->model->root);
    } else if (st.row >= 0) {
        collect(*(*st.table->rows)[static_cast<size_t>(st.row)], *st.table->def);
    } else {
        const TableRef t(*st.table);
        for (size_t i = 0; i < t.size(); ++i) collect(*t[i], *t.def());
    }
}

static int32_t written_values(EtsT_Obj_Handle h, EtsT_Obj_Value_Visit visit, void *context) {
    Start st;
    if (!visit || !start_of(h, &st)) return 0;
    std::set<std::pair<std::string, std::string>> cells;
    collect_rows(st, [&](const Row &row, const CompoundDef &def) { collect_written_values(row, def, "", cells); });
    for (const auto &[column, value] : cells) visit(column.c_str(), value.c_str(), context);
    return 1;
}

static int32_t written_columns(EtsT_Obj_Handle h, EtsT_Obj_Column_Visit visit, void *context) {
    Start st;
    if (!visit || !start_of(h, &st)) return 0;
    std::set<std::string> columns;
    collect_rows(st, [&](const Row &row, const CompoundDef &def) { collect_written(row, def, "", columns); });
    for (const std::string &c : columns) visit(c.c_str(), context);
    return 1;
}

// Refused attribute operations on live handles: a read of an attribute the model does not
// declare, or a write the model does not take. They are counted, and with PELLARIN_REFUSED_ATTRS
// set in the environment each one is printed on stderr, so that a run shows every write a node
// model refuses.
static std::atomic<int64_t> refused_attrs{0};
static EtsT_Obj_Refused_Hook refused_hook = nullptr;
static void *refused_hook_context = nullptr;

static void note_refused(EtsT_Obj_Handle h, const char *path, const char *what) noexcept {
    try {
        Start st;
        if (!path || !start_of(h, &st)) return;
        refused_attrs.fetch_add(1, std::memory_order_relaxed);
        static const bool trace = std::getenv("PELLARIN_REFUSED_ATTRS") != nullptr;
        if (!trace && !refused_hook) return;
        std::string where = st.object ? "object '" + st.object->name + "'" : "table '" + st.table->def->name + "'";
        if (trace) std::fprintf(stderr, "refused attribute %s: %s '%s'\n", what, where.c_str(), path);
        if (refused_hook) refused_hook(where.c_str(), path, what, refused_hook_context);
    } catch (...) {}
}

// Writes of a value that looks wrong for its column: an integer -1 where the column has no symbol
// of that code (the records' "unset", written where nothing configured the value), or a number
// outside the range the column declares that is none of its symbols. The model takes them; they
// are counted, and with PELLARIN_REFUSED_ATTRS set each is printed on stderr ("doubtful attribute
// value: object 'r1' 'Metric' -1 (unset value written)"), so that a run over many files lists
// the writers that write them.
static std::atomic<int64_t> doubtful_values{0};

static const char *value_doubt(const AttrDef *ad, const Value &v) noexcept {
    if (!ad || (ad->type != Type::Integer && ad->type != Type::Double)) return nullptr;
    double x = 0;
    if (const int32_t *i = get_if<int32_t>(&v)) x = *i;
    else if (const double *d = get_if<double>(&v)) x = *d;
    else return nullptr;
    if (x == std::trunc(x) && x >= INT32_MIN && x <= INT32_MAX && ad->symbol_text(static_cast<int32_t>(x))) return nullptr;
    if (ad->type == Type::Integer && x == -1) return "unset value written";
    if (ad->ranged && (x < ad->range_low || x > ad->range_high)) return "value outside its range";
    return nullptr;
}

static void note_doubt(const EtsT_Obj_Handle &h, const char *path, const AttrDef *ad, const Value &v) noexcept {
    const char *why = value_doubt(ad, v);
    if (!why) return;
    try {
        doubtful_values.fetch_add(1, std::memory_order_relaxed);
        static const bool trace = std::getenv("PELLARIN_REFUSED_ATTRS") != nullptr;
        Start st;
        if (!trace || !path || !start_of(h, &st)) return;
        const std::string where = st.object ? "object '" + st.object->name + "'" : "table '" + st.table->def->name + "'";
        const double x = get_if<int32_t>(&v) ? *get_if<int32_t>(&v) : *get_if<double>(&v);
        std::string range;
        if (ad->ranged)
            range = ", range " + plain_text(Value(ad->range_low), nullptr) + ".." + plain_text(Value(ad->range_high), nullptr);
        std::fprintf(stderr, "doubtful attribute value: %s '%s' %g (%s%s)\n", where.c_str(), path, x, why, range.c_str());
    } catch (...) {}
}

// A failed read counts when the attribute does not exist; a failed write always does.
static int32_t read_result(int32_t result, EtsT_Obj_Handle h, const char *path) noexcept {
    if (result == 0) {
        try {
            if (exists(h, path) == 0) note_refused(h, path, "read");
        } catch (...) {}
    }
    return result;
}

// A failed read of a table counts also when an open table merely accepts the name: a writer
// fetches a table to fill it, and an undeclared one never holds rows.
static int32_t table_read_result(int32_t result, EtsT_Obj_Handle h, const char *path) noexcept {
    if (result == 0) {
        try {
            Start st;
            const ParsedPath *segs = start_of(h, &st) ? path_cache().find(path) : nullptr;
            if (segs && resolve(st, *segs).found != Found::Yes) note_refused(h, path, "read");
        } catch (...) {}
    }
    return result;
}

static int32_t write_result(int32_t result, EtsT_Obj_Handle h, const char *path) noexcept {
    if (result == 0) note_refused(h, path, "write");
    return result;
}

} // namespace ets

using namespace ets;

extern "C" {

int64_t Ets_Obj_Refused_Attrs_Count(void) { return refused_attrs.load(std::memory_order_relaxed); }

void Ets_Obj_Refused_Attrs_Hook_Set(EtsT_Obj_Refused_Hook hook, void *context) {
    refused_hook = hook;
    refused_hook_context = context;
}

EtsT_Obj_Handle Ets_Obj_Invalid_Get(EtsT_Obj_Handle *out) noexcept { return store(out, invalid_handle()); }

VosT_Boolean Ets_Obj_Invalid(EtsT_Obj_Handle handle) noexcept { return invalid(handle); }

VosT_Boolean Ets_Obj_Equal(EtsT_Obj_Handle a, EtsT_Obj_Handle b) noexcept {
    return !invalid(a) && std::memcmp(&a, &b, sizeof a) == 0 ? 1 : 0;
}

void Ets_Obj_Destroy(EtsT_Obj_Handle handle) noexcept { destroy(handle); }

int64_t Ets_Obj_Live_Copies_Count(void) noexcept { return host().live_copies; }

int64_t Ets_Obj_Dead_Table_Sets_Count(void) noexcept { return dead_table_sets.load(std::memory_order_relaxed); }

int32_t Ets_Obj_Attr_Get_Int(EtsT_Obj_Handle handle, const char *path, int32_t *out) noexcept {
    try {
        return read_result(get_int(handle, path, out), handle, path);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Attr_Get_Double(EtsT_Obj_Handle handle, const char *path, double *out) noexcept {
    try {
        return read_result(get_double(handle, path, out), handle, path);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Attr_Get_Text(EtsT_Obj_Handle handle, const char *path, char *buf, size_t size) noexcept {
    try {
        return read_result(get_text(handle, path, buf, size, false), handle, path);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Attr_Get_Compound(EtsT_Obj_Handle handle, const char *path, EtsT_Obj_Handle *out) noexcept {
    try {
        return table_read_result(get_compound(handle, path, out), handle, path);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Attr_Symbol_Get(EtsT_Obj_Handle handle, const char *path, char *buf, size_t size) noexcept {
    try {
        return read_result(get_text(handle, path, buf, size, true), handle, path);
    } catch (...) {
        return 0;
    }
}

int64_t Ets_Obj_Doubtful_Values_Count(void) { return doubtful_values.load(std::memory_order_relaxed); }

int32_t Ets_Obj_Attr_Written(EtsT_Obj_Handle handle, const char *path) noexcept {
    try {
        Resolved res;
        return path && read(handle, path, &res) && res.special == Special::None && !res.is_count && res.written ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Attr_Exists(EtsT_Obj_Handle handle, const char *path) noexcept {
    try {
        return exists(handle, path);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Attr_Set_Int(EtsT_Obj_Handle handle, const char *path, int32_t value) noexcept {
    try {
        return write_result(write(handle, path, Input{In::Int, value}), handle, path);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Attr_Set_Double(EtsT_Obj_Handle handle, const char *path, double value) noexcept {
    try {
        return write_result(write(handle, path, Input{In::Double, 0, value}), handle, path);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Attr_Set_Text(EtsT_Obj_Handle handle, const char *path, const char *value) noexcept {
    if (!value) return 0;
    try {
        return write_result(write(handle, path, Input{In::Text, 0, 0, value}), handle, path);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Attr_Set_Compound(EtsT_Obj_Handle handle, const char *path, EtsT_Obj_Handle table) noexcept {
    try {
        return write_result(set_compound(handle, path, table), handle, path);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Attr_Symbol_Set(EtsT_Obj_Handle handle, const char *path, const char *symbol) noexcept {
    if (!symbol) return 0;
    try {
        return write_result(write(handle, path, Input{In::Symbol, 0, 0, symbol}), handle, path);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Attr_Set_From_String(EtsT_Obj_Handle handle, const char *path, const char *text) noexcept {
    if (!text) return 0;
    try {
        return write_result(write(handle, path, Input{In::FromString, 0, 0, text}), handle, path);
    } catch (...) {
        return 0;
    }
}

EtsT_Obj_Handle Ets_Topo_Child_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle parent, int32_t kind, int32_t index) noexcept {
    try {
        return store(out, child_get(parent, kind, index));
    } catch (...) {
        return store(out, invalid_handle());
    }
}

int32_t Ets_Topo_Child_Count_Get(EtsT_Obj_Handle parent, int32_t kind) noexcept {
    try {
        return child_count(parent, kind);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Written_Columns(EtsT_Obj_Handle handle, EtsT_Obj_Column_Visit visit, void *context) {
    try {
        return written_columns(handle, visit, context);
    } catch (...) {
        return 0;
    }
}

int32_t Ets_Obj_Written_Values(EtsT_Obj_Handle handle, EtsT_Obj_Value_Visit visit, void *context) {
    try {
        return written_values(handle, visit, context);
    } catch (...) {
        return 0;
    }
}

void Ets_Obj_Print(EtsT_Obj_Handle handle, void *out_file, int32_t indent) noexcept {
    try {
        print_handle(handle, static_cast<FILE *>(out_file), indent < 0 ? 0 : indent, PrintScope::every);
    } catch (...) {}
}

void Ets_Obj_Print_Held(EtsT_Obj_Handle handle, void *out_file, int32_t indent) noexcept {
    try {
        print_handle(handle, static_cast<FILE *>(out_file), indent < 0 ? 0 : indent, PrintScope::held);
    } catch (...) {}
}

} // extern "C"
