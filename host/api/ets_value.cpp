/* Compact values, rows and row lists of the host object model, their small-block pool and the
 * table of interned texts (see ets_value.h). */
#include "ets_value.h"
#include "ets_slab_source.h"
#include "prg_asan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <new>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace ets {

// ---- small blocks ------------------------------------------------------------------------------

#ifdef PRG_ASAN
#define ETS_BLOCKS_FROM_NEW 1
#endif

namespace {

constexpr size_t kStep = 8;
constexpr size_t kPoolMax = 2048;
[[maybe_unused]] constexpr size_t kSlab = 256 * 1024; // not used where blocks come from new
[[maybe_unused]] constexpr size_t kMinRest = 24;

// Free lists by size class, refilled from slabs. Blocks freed go back to their list and are
// reused by the next block of their size, or split for a smaller one: a model's writers free
// blocks of sizes that are not asked for again (a table's rows copied into a bigger list, a row
// moved as it grows), so a class with an empty list takes the smallest free block at least
// kMinRest bytes larger before new slab memory, and the rest of that block joins the list of its
// own size. A rest of 8 or 16 bytes would be a block of a size (almost) nobody asks for: split off
// every time, such pieces held a tenth of the block memory at the end of a large import. A rest
// of 24 bytes is a row of one cell or a block of one undeclared cell, both common. The
// slabs stay with the process (reachable from here).
constexpr size_t kClasses = kPoolMax / kStep + 1;
constexpr size_t kWords = (kClasses + 63) / 64;

struct Pool {
    void *free[kClasses] = {};
    uint64_t nonempty[kWords] = {}; // bit c: free[c] holds a block
    std::vector<void *> slabs;
    char *cur = nullptr;
    size_t left = 0;
    size_t idle = 0; // bytes on the free lists

    void push(size_t c, void *b) noexcept {
        *static_cast<void **>(b) = free[c];
        free[c] = b;
        nonempty[c / 64] |= uint64_t{1} << (c % 64);
        idle += c * kStep;
    }
    void *pop(size_t c) noexcept {
        void *b = free[c];
        free[c] = *static_cast<void **>(b);
        if (!free[c]) nonempty[c / 64] &= ~(uint64_t{1} << (c % 64));
        idle -= c * kStep;
        return b;
    }
    // The smallest class above c whose list holds a block, or 0.
    size_t larger_nonempty(size_t c) const noexcept {
        size_t from = c + 1;
        for (size_t w = from / 64; w < kWords; ++w) {
            uint64_t bits = nonempty[w];
            if (w == from / 64) bits &= ~uint64_t{0} << (from % 64);
            if (bits) return w * 64 + static_cast<size_t>(__builtin_ctzll(bits));
        }
        return 0;
    }
};

[[maybe_unused]] Pool &pool() {
    static Pool *p = new Pool;
    return *p;
}

} // namespace

void *block_alloc(size_t bytes) {
#ifdef ETS_BLOCKS_FROM_NEW
    return ::operator new(bytes);
#else
    if (bytes > kPoolMax) return ::operator new(bytes);
    const size_t c = bytes ? (bytes + kStep - 1) / kStep : 1;
    Pool &p = pool();
    if (p.free[c]) return p.pop(c);
    if (const size_t big = p.larger_nonempty(c + kMinRest / kStep - 1)) {
        char *b = static_cast<char *>(p.pop(big));
        p.push(big - c, b + c * kStep);
        return b;
    }
    const size_t size = c * kStep;
    if (p.left < size) {
        // The tail of the old slab (less than a block) goes to the free list it fits.
        if (p.left >= kStep) p.push(p.left / kStep, p.cur);
        if (p.slabs.size() == p.slabs.capacity()) p.slabs.reserve(p.slabs.size() * 2 + 16);
        void *slab = slab_memory(kSlab);
        p.cur = static_cast<char *>(slab ? slab : ::operator new(kSlab));
        p.slabs.push_back(p.cur);
        p.left = kSlab;
    }
    void *b = p.cur;
    p.cur += size;
    p.left -= size;
    return b;
#endif
}

void block_free(void *b, size_t bytes) noexcept {
    if (!b) return;
#ifdef ETS_BLOCKS_FROM_NEW
    (void)bytes;
    ::operator delete(b);
#else
    if (bytes > kPoolMax) {
        ::operator delete(b);
        return;
    }
    pool().push(bytes ? (bytes + kStep - 1) / kStep : 1, b);
#endif
}

size_t block_memory_idle() noexcept {
#ifdef ETS_BLOCKS_FROM_NEW
    return 0;
#else
    return pool().idle;
#endif
}

// ---- interned texts ----------------------------------------------------------------------------

namespace {

// A hash of a text of at least 8 bytes (only texts too long to sit in a value are interned):
// eight bytes at a time, the last eight (which may overlap) and the length, mixed so that the
// low bits the table uses depend on every byte.
size_t text_hash(std::string_view s) noexcept {
    const size_t n = s.size();
    const char *p = s.data();
    uint64_t h = n * 0x9E3779B97F4A7C15ull, w;
    for (size_t i = 0; i + 8 < n; i += 8) {
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    std::memcpy(&w, p + n - 8, 8);
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    return static_cast<size_t>(h ^ (h >> 32));
}

// Open addressing with linear probing; a freed text's slot is closed by shifting its followers
// back, so lookups never meet stale entries. A slot holds its text's address with the top 16 bits
// of the text's hash in the address's unused top bits, so that a lookup reads a text (mostly long
// out of the cache) only when those bits agree.
struct Interner {
    uintptr_t *slots = nullptr;
    size_t mask = 0; // capacity - 1 (capacity a power of two), 0 before the first text
    size_t count = 0;

    static constexpr int kTagShift = 48;
    static constexpr uintptr_t kAddress = (uintptr_t{1} << kTagShift) - 1;
    static TextRep *text_of(uintptr_t slot) noexcept { return reinterpret_cast<TextRep *>(slot & kAddress); }
    static uintptr_t tag_of(size_t h) noexcept { return (static_cast<uintptr_t>(h) >> kTagShift) << kTagShift; }

    void grow() {
        const size_t cap = slots ? (mask + 1) * 2 : 1024;
        auto *fresh = static_cast<uintptr_t *>(::operator new(cap * sizeof(uintptr_t)));
        std::fill(fresh, fresh + cap, uintptr_t{0});
        // Each text's hash is read from its block, scattered over the heap: the blocks a few
        // slots ahead are fetched while this one is placed, so the misses overlap.
        constexpr size_t kAhead = 16;
        for (size_t i = 0; slots && i <= mask; ++i) {
            if (i + kAhead <= mask && slots[i + kAhead]) __builtin_prefetch(text_of(slots[i + kAhead]));
            if (uintptr_t slot = slots[i]) {
                size_t j = text_of(slot)->hash & (cap - 1);
                while (fresh[j]) j = (j + 1) & (cap - 1);
                fresh[j] = slot;
            }
        }
        ::operator delete(slots);
        slots = fresh;
        mask = cap - 1;
    }

    TextRep *intern(std::string_view s) {
        if (s.size() > UINT32_MAX) throw std::length_error("text too long");
        if (!slots || (count + 1) * 2 > mask + 1) grow();
        const size_t h = s.size() >= 8 ? text_hash(s) : std::hash<std::string_view>{}(s);
        const uintptr_t tag = tag_of(h);
        size_t i = h & mask;
        for (; slots[i]; i = (i + 1) & mask) {
            if ((slots[i] & ~kAddress) != tag) continue;
            TextRep *t = text_of(slots[i]);
            if (t->hash == h && t->view() == s) {
                ++t->refs_;
                return t;
            }
        }
        void *b = block_alloc(sizeof(TextRep) + s.size() + 1);
        // Addresses of this process's heap fit below the tag bits (user space is 47 bits wide).
        if (reinterpret_cast<uintptr_t>(b) & ~kAddress) {
            block_free(b, sizeof(TextRep) + s.size() + 1);
            throw std::bad_alloc();
        }
        TextRep *t = new (b) TextRep{1, static_cast<uint32_t>(s.size()), h};
        char *chars = reinterpret_cast<char *>(t + 1);
        std::memcpy(chars, s.data(), s.size());
        chars[s.size()] = '\0';
        slots[i] = reinterpret_cast<uintptr_t>(t) | tag;
        ++count;
        return t;
    }

    void release(TextRep *t) noexcept {
        if (--t->refs_ != 0) return;
        size_t i = t->hash & mask;
        while (text_of(slots[i]) != t) i = (i + 1) & mask;
        slots[i] = 0;
        for (size_t j = (i + 1) & mask; slots[j]; j = (j + 1) & mask) {
            const size_t home = text_of(slots[j])->hash & mask;
            // Entry j may move back to the hole at i unless its home lies cyclically in (i, j].
            const bool stays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
            if (!stays) {
                slots[i] = slots[j];
                slots[j] = 0;
                i = j;
            }
        }
        --count;
        block_free(t, sizeof(TextRep) + t->size + 1);
    }
};

// Never destroyed: values in static definitions may let go of their texts during exit.
Interner &interner() {
    static Interner *i = new Interner;
    return *i;
}

} // namespace

// ---- values ------------------------------------------------------------------------------------

// ---- definitions of one-row tables held in their cells ------------------------------------------

namespace {
// The definitions by number, kept for the process: a cell names its table's definition by a
// 32-bit number (a cell has no room for a pointer beside its row). Few distinct definitions
// hold one-row tables, so the list stays short; a deque keeps each entry in place as it grows.
struct DefNumbers {
    std::deque<std::shared_ptr<const CompoundDef>> defs;
    std::unordered_map<const CompoundDef *, uint32_t> numbers;
};
DefNumbers &def_numbers() {
    // Never destroyed: cells in static definitions may read their definitions during exit.
    static auto *d = new DefNumbers;
    return *d;
}
// The number of a definition, given on first use.
bool def_number_of(const std::shared_ptr<const CompoundDef> &def, uint32_t *out) {
    DefNumbers &d = def_numbers();
    auto [it, made] = d.numbers.try_emplace(def.get(), static_cast<uint32_t>(d.defs.size()));
    if (made) {
        if (d.defs.size() >= UINT32_MAX) {
            d.numbers.erase(it);
            return false;
        }
        try {
            d.defs.push_back(def);
        } catch (...) {
            d.numbers.erase(it);
            throw;
        }
    }
    *out = it->second;
    return true;
}
} // namespace

const std::shared_ptr<const CompoundDef> &def_by_number(uint32_t n) noexcept { return def_numbers().defs[n]; }

Table TableRef::table() const {
    if (table_) return *table_;
    Table t;
    if (!def_) return t;
    t.def = *def_;
    if (rows_) {
        t.rows = RowsP::with_capacity(size_);
        for (size_t i = 0; i < size_; ++i) t.rows.push_back(rows_[i]);
    }
    t.symbol = symbol_->str();
    return t;
}

Value::Value(Table t) : Value() {
    uint32_t n = 0;
    if (t.def && t.symbol.empty() && t.size() == 1 && (*t.rows)[0] && def_number_of(t.def, &n)) {
        std::memcpy(pad_, &n, sizeof n);
        new (&u_.row) RowP((*t.rows)[0]); // the list may be shared: the row is shared too
        tag_ = kRowTable;
        return;
    }
    void *b = block_alloc(sizeof(TableBox));
    u_.table = new (b) TableBox{1, std::move(t)};
    tag_ = kTable;
}

RowP *Value::one_row_slot() {
    if (tag_ == kTable) {
        const Table &t = u_.table->t;
        uint32_t n = 0;
        if (!t.def || !t.symbol.empty() || t.size() != 1 || !(*t.rows)[0] || !def_number_of(t.def, &n)) return nullptr;
        RowP row = (*t.rows)[0];
        release_shared();
        std::memcpy(pad_, &n, sizeof n);
        new (&u_.row) RowP(std::move(row));
        tag_ = kRowTable;
    }
    return tag_ == kRowTable ? &row_ref() : nullptr;
}

void Value::share_one_row() { Row::share_common(row_ref()); }

void Value::set_text(std::string_view text) {
    if (text.size() <= kShortMax) {
        if (!text.empty()) std::memcpy(short_chars(), text.data(), text.size());
        tag_ = static_cast<uint8_t>(kShort + text.size());
    } else {
        u_.text = interner().intern(text);
        tag_ = kLong;
    }
}

void Value::release_shared() noexcept {
    if (tag_ == kLong) interner().release(u_.text);
    else if (tag_ == kTable && --u_.table->refs_ == 0) TableBox::destroy(u_.table);
    else if (tag_ == kRowTable) row_ref().~RowP();
}

void Value::assign_from(const Value &o) noexcept {
    const uint16_t slot = slot_;
    std::memcpy(static_cast<void *>(this), &o, sizeof *this);
    slot_ = slot;
    if (tag_ == kLong) ++u_.text->refs_;
    else if (tag_ == kTable) ++u_.table->refs_;
    else if (tag_ == kRowTable) ++u_.row->refs_;
}

Table *Value::if_table_mut() {
    if (tag_ == kRowTable) {
        // The table becomes one of its own: its rows may change in number.
        void *b = block_alloc(sizeof(TableBox));
        TableBox *box;
        try {
            Table t;
            t.def = def_by_number(def_number());
            t.rows = RowsP::with_capacity(1);
            t.rows.push_back(row_ref());
            box = new (b) TableBox{1, std::move(t)};
        } catch (...) {
            block_free(b, sizeof(TableBox));
            throw;
        }
        row_ref().~RowP();
        u_.table = box;
        tag_ = kTable;
        return &box->t;
    }
    if (tag_ != kTable) return nullptr;
    if (u_.table->refs_ > 1) {
        void *b = block_alloc(sizeof(TableBox));
        TableBox *mine;
        try {
            mine = new (b) TableBox{1, u_.table->t};
        } catch (...) {
            block_free(b, sizeof(TableBox));
            throw;
        }
        --u_.table->refs_;
        u_.table = mine;
    }
    return &u_.table->t;
}

void TableBox::destroy(TableBox *b) noexcept {
    b->~TableBox();
    block_free(b, sizeof(TableBox));
}

// ---- rows --------------------------------------------------------------------------------------

namespace {
size_t row_bytes(size_t cap) { return sizeof(Row) + cap * sizeof(Value); }
size_t list_bytes(size_t cap) { return sizeof(RowList) + cap * sizeof(RowP); }
constexpr size_t kMaxCells = 0x7FFF; // the row keeps its capacity in 15 bits
} // namespace

Row *Row::alloc(size_t cap, bool extra) {
    if (cap > kMaxCells) throw std::length_error("too many cells in a row");
    const size_t pre = extra ? sizeof(ExtraCells) : 0;
    auto *base = static_cast<unsigned char *>(block_alloc(pre + row_bytes(cap)));
    if (extra) new (base) ExtraCells();
    Row *r = new (base + pre) Row;
    r->cells.cap_ = static_cast<uint16_t>(cap) & kMaxCells;
    r->cells.has_extra_ = extra ? 1 : 0;
    return r;
}

void Row::free_block(Row *r) noexcept {
    const bool extra = r->cells.has_extra_;
    const size_t cap = r->cells.cap_;
    if (extra) r->extra_slot()->~ExtraCells();
    r->~Row();
    const size_t pre = extra ? sizeof(ExtraCells) : 0;
    block_free(reinterpret_cast<unsigned char *>(r) - pre, pre + row_bytes(cap));
}

const ExtraCells &Row::no_extra() noexcept {
    static const ExtraCells none;
    return none;
}

void Row::move_to(RowP &p, size_t cap, bool extra) {
    Row *r = p.get();
    const size_t n = r->cells.size_;
    Row *fresh = alloc(std::max(cap, n), extra || r->cells.has_extra_);
    fresh->refs_ = r->refs_;
    fresh->cells.size_ = static_cast<uint16_t>(n);
    if (r->cells.has_extra_) *fresh->extra_slot() = std::move(*r->extra_slot());
    // Values hold no pointers into themselves: moving their bytes moves them.
    std::memcpy(static_cast<void *>(fresh->cells.data()), r->cells.data(), n * sizeof(Value));
    r->cells.size_ = 0; // the values now belong to the fresh row
    free_block(r);
    p.reseat(fresh);
}

ExtraCells &Row::extra_mut(RowP &p) {
    if (!p->cells.has_extra_) move_to(p, p->cells.cap_, true);
    return *p->extra_slot();
}

RowP Row::make(size_t cap, bool extra) { return RowP::adopt(alloc(cap, extra)); }

RowP Row::copy_of(const Row &src, size_t cap, bool extra) {
    const bool has_extra = !src.extra().empty();
    RowP p = RowP::adopt(alloc(std::max(cap, src.cells.size()), extra || has_extra));
    Row &r = *p;
    if (has_extra) *r.extra_slot() = src.extra();
    Value *to = r.cells.data();
    const Value *from = src.cells.data();
    for (size_t i = 0; i < src.cells.size(); ++i) {
        new (to + i) Value(from[i]);
        to[i].slot_ = from[i].slot_;
        ++r.cells.size_;
    }
    return p;
}

void Row::destroy(Row *r) noexcept {
    Value *v = r->cells.data();
    for (size_t i = 0; i < r->cells.size_; ++i) v[i].~Value();
    r->cells.size_ = 0;
    free_block(r);
}

Value &Row::cell_slot(RowP &p, int32_t pos) {
    Row *r = p.get();
    const Value *it = r->lower(pos);
    const size_t n = r->cells.size_;
    const size_t at = static_cast<size_t>(it - r->cells.data());
    if (at < n && it->slot_ == pos) return *const_cast<Value *>(it);
    if (pos < 0 || pos > static_cast<int32_t>(kMaxCells)) throw std::length_error("column position out of range");
    if (n == r->cells.cap_) {
        // 1, 2, 4, 6, 9, 13, ...: a row that gets its cells one write at a time is not moved for
        // each (most rows hold a handful).
        size_t cap = n < 4 ? (n ? n * 2 : 1) : n + n / 2;
        if (cap > kMaxCells) cap = kMaxCells;
        if (cap <= n) throw std::length_error("too many cells in a row");
        move_to(p, cap, false);
        r = p.get();
    }
    Value *data = r->cells.data();
    std::memmove(static_cast<void *>(data + at + 1), data + at, (n - at) * sizeof(Value));
    Value *slot = data + at;
    new (slot) Value();
    slot->slot_ = static_cast<uint16_t>(pos);
    ++r->cells.size_;
    return *slot;
}

// ---- cells of undeclared columns ----------------------------------------------------------------

namespace {
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;

// The numbered names of undeclared columns: the names (never moved once made), a map from name
// to number, and a table from number to name in chunks that stay in place as it grows (so a
// lookup by number is two loads and never reads a block that was moved).
class ColumnNames {
public:
    uint32_t number(std::string_view name) {
        if (auto it = numbers_.find(name); it != numbers_.end()) return it->second;
        const size_t n = texts_.size();
        if (n >= kMaxColumnNames) throw std::length_error("too many distinct column names");
        if (!by_number_[n / kChunk]) by_number_[n / kChunk] = new const std::string *[kChunk];
        const std::string &text = texts_.emplace_back(name);
        by_number_[n / kChunk][n % kChunk] = &text;
        numbers_.emplace(std::string_view(text), static_cast<uint32_t>(n));
        return static_cast<uint32_t>(n);
    }
    const std::string &of(uint32_t n) const noexcept { return *by_number_[n / kChunk][n % kChunk]; }

private:
    static constexpr size_t kChunk = 4096;
    std::deque<std::string> texts_;
    std::unordered_map<std::string_view, uint32_t> numbers_;
    const std::string **by_number_[kMaxColumnNames / kChunk] = {};
};

// Never destroyed: rows in static definitions may name these during exit.
ColumnNames &column_names() {
    static auto *names = new ColumnNames;
    return *names;
}
} // namespace

uint32_t column_name_number(std::string_view name) { return column_names().number(name); }

const std::string &column_name_of(uint32_t n) noexcept { return column_names().of(n); }

const std::string &port_name_intern(std::string_view name) {
    // Never destroyed, like the column names: links may let go of them during exit.
    static auto *names = new NameSet;
    auto it = names->find(name);
    if (it == names->end()) it = names->emplace(name).first;
    return *it;
}

ExtraCell &ExtraCells::place(Block *b, size_t i, uint32_t name, Value &&v) {
    unsigned char *at = b->bytes() + i * b->stride();
    ExtraCell *c = new (at) ExtraCell;
    c->v_ = std::move(v); // keeps the name bytes
    if (b->wide) {
        // Every cell of a wide block carries its full number after it (zero-padded, so that the
        // bytes of equal cells are equal).
        const uint64_t wide = name;
        std::memcpy(at + sizeof(ExtraCell), &wide, sizeof wide);
    }
    c->v_.slot_ = static_cast<uint16_t>(std::min<uint32_t>(name, ExtraCell::kWideName));
    return *c;
}

ExtraCells::Block *ExtraCells::grown(const Block *from, uint32_t cap, bool wide, bool copy) {
    wide = wide || (from && from->wide);
    Block *b = static_cast<Block *>(block_alloc(block_bytes(cap, wide)));
    b->size = 0;
    b->cap = cap;
    b->wide = wide;
    if (!from) return b;
    if (!copy && from->wide == wide) {
        // Cells hold no pointers into themselves: moving their bytes moves them.
        std::memcpy(static_cast<void *>(b->bytes()), from->bytes(), from->size * from->stride());
        b->size = from->size;
        return b;
    }
    for (uint32_t i = 0; i < from->size; ++i) {
        const ExtraCell &c = from->cell(i);
        Value v;
        if (copy) v = c.v_;
        else std::memcpy(static_cast<void *>(&v), &c.v_, sizeof v); // moved: the old bytes are freed unread
        v.slot_ = 0;
        place(b, i, c.name_number(), std::move(v));
        ++b->size;
    }
    return b;
}

ExtraCells::ExtraCells(const ExtraCells &o) {
    if (o.p_) p_ = grown(o.p_, o.p_->size, false, true);
}

ExtraCells::~ExtraCells() { release(p_); }

void ExtraCells::release(Block *b) noexcept {
    if (!b) return;
    for (uint32_t i = 0; i < b->size; ++i) b->cell(i).~ExtraCell();
    block_free(b, block_bytes(b->cap, b->wide));
}

ExtraCell &ExtraCells::emplace_back_numbered(uint32_t name, Value v) {
    const uint32_t n = p_ ? p_->size : 0;
    const bool wide = name >= ExtraCell::kWideName;
    if (!p_ || n == p_->cap || (wide && !p_->wide)) {
        const uint32_t cap = p_ && n < p_->cap ? p_->cap : n < 4 ? (n ? n * 2 : 1) : n + n / 2;
        Block *fresh = grown(p_, cap, wide, false);
        if (p_) block_free(p_, block_bytes(p_->cap, p_->wide)); // its cells moved
        p_ = fresh;
    }
    ExtraCell &c = place(p_, n, name, std::move(v));
    ++p_->size;
    return c;
}

namespace {
// Recently made small rows, by a hash of their cells (a direct-mapped cache: a colliding row
// replaces the older one). Never destroyed, like the other shared parts of the model.
// Each entry keeps a copy of its row's cell bytes, so that a lookup compares without reading the
// row, which is mostly long out of the cache. The entry holds a reference: the row is shared and
// never changed in place while it is here. Rows of up to 128 bytes of cells are kept: an
// access-list entry (action, source, destination, ports and protocol) fits, and the entries an
// object group expands into recur in every list and line that names the group.
constexpr size_t kCommonRows = 16384;
constexpr size_t kCommonRowBytes = 128;
struct CommonRow {
    RowP row;
    uint64_t bytes[kCommonRowBytes / 8] = {};
    size_t size = 0; // bytes of the key used
};
CommonRow *common_rows() {
    static CommonRow *rows = new CommonRow[kCommonRows];
    return rows;
}
} // namespace

void Row::share_common(RowP &p) {
    if (p.use_count() == 1 && p->cells.cap_ > p->cells.size_) {
        // A row offered here is written for now: the room it grew for further cells goes back
        // (rows grow by half again as they fill, and most are filled once). A later write that
        // adds a cell grows it again.
        move_to(p, p->cells.size_, false);
    }
    const Row &r = *p;
    const size_t n = r.cells.size(), e = r.extra().size();
    const size_t size = n * sizeof(Value) + e * sizeof(ExtraCell);
    if (n + e == 0 || size > kCommonRowBytes || p.use_count() != 1 || !r.extra().packed()) return;
    // A cell's bytes say all of its value: inline texts are zero-padded, long texts and tables
    // are compared by their shared block (equal interned texts have one block), and the name of
    // an undeclared column by its number.
    uint64_t w[kCommonRowBytes / 8] = {};
    std::memcpy(w, r.cells.data(), n * sizeof(Value));
    if (e > 0)
        std::memcpy(reinterpret_cast<char *>(w) + n * sizeof(Value), static_cast<const void *>(&r.extra()[0]),
                    e * sizeof(ExtraCell));
    uint64_t h = size;
    for (size_t i = 0; i < size / 8; ++i) h = (h ^ w[i]) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
    CommonRow &seen = common_rows()[h & (kCommonRows - 1)];
    if (seen.row && seen.size == size && seen.row->cells.size() == n && std::memcmp(seen.bytes, w, size) == 0) {
        p = seen.row;
        return;
    }
    seen.row = p;
    std::memcpy(seen.bytes, w, sizeof w);
    seen.size = size;
}

// Tables offered for sharing: the same direct-mapped scheme as common_rows, keyed by a table's
// definition, symbol and row blocks. Only tables of a few rows are kept, and an entry holds a
// reference, so its table is never changed in place (a writer copies it first).
namespace {
constexpr size_t kCommonTables = 16384;
constexpr size_t kCommonTableRows = 4;
struct CommonTable {
    Value table; // the shared table, or unset
};
CommonTable *common_tables() {
    static CommonTable *tables = new CommonTable[kCommonTables];
    return tables;
}
bool same_table(const Table &a, const Table &b) {
    if (a.def != b.def || a.size() != b.size() || !(a.symbol == b.symbol.str())) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if ((*a.rows)[i].get() != (*b.rows)[i].get()) return false;
    return true;
}
} // namespace

void Value::share_table_slow() {
    if (u_.table->refs_ != 1) return;
    const Table &t = u_.table->t;
    const size_t n = t.size();
    if (n > kCommonTableRows) return;
    uint64_t h = reinterpret_cast<uintptr_t>(t.def.get()) * 0x9E3779B97F4A7C15ull ^ n;
    for (size_t i = 0; i < n; ++i) {
        const Row *row = (*t.rows)[i].get();
        if (row && (*t.rows)[i].use_count() == 1) return; // a row of its own: no equal table shares it
        h = (h ^ reinterpret_cast<uintptr_t>(row)) * 0xC2B2AE3D27D4EB4Full;
    }
    h ^= std::hash<std::string_view>{}(t.symbol.str());
    h ^= h >> 29;
    CommonTable &seen = common_tables()[h & (kCommonTables - 1)];
    if (seen.table.tag_ == kTable && same_table(seen.table.u_.table->t, t)) {
        *this = seen.table;
        return;
    }
    seen.table = *this;
}

// ---- row lists ---------------------------------------------------------------------------------

void RowList::destroy(RowList *l) noexcept {
    const size_t cap = l->cap_;
    for (size_t i = 0; i < l->size_; ++i) l->data()[i].~RowP();
    l->~RowList();
    block_free(l, list_bytes(cap));
}

RowsP RowsP::with_capacity(size_t n) {
    if (n > UINT32_MAX) throw std::length_error("too many rows");
    RowList *l = new (block_alloc(list_bytes(n))) RowList;
    l->cap_ = static_cast<uint32_t>(n);
    return RowsP(Ref<RowList>::adopt(l));
}

RowsP RowsP::make(size_t n, const RowP &fill) {
    RowsP p = with_capacity(n);
    for (size_t i = 0; i < n; ++i) {
        new (p->data() + i) RowP(fill);
        ++p->size_;
    }
    return p;
}

RowsP RowsP::copy_of(const RowList &o, size_t cap) {
    RowsP p = with_capacity(std::max(cap, o.size()));
    for (size_t i = 0; i < o.size(); ++i) {
        new (p->data() + i) RowP(o[i]);
        ++p->size_;
    }
    return p;
}

void RowsP::reserve(size_t n) {
    if (!get()) {
        *this = with_capacity(n);
        return;
    }
    RowList *l = get();
    if (n <= l->cap_) return;
    if (n > UINT32_MAX) throw std::length_error("too many rows");
    RowList *fresh = new (block_alloc(list_bytes(n))) RowList;
    fresh->refs_ = l->refs_;
    fresh->size_ = l->size_;
    fresh->cap_ = static_cast<uint32_t>(n);
    // Row pointers hold nothing that points at themselves: moving their bytes moves them.
    std::memcpy(static_cast<void *>(fresh->data()), l->data(), l->size_ * sizeof(RowP));
    const size_t old_cap = l->cap_;
    l->~RowList();
    block_free(l, list_bytes(old_cap));
    reseat(fresh);
}

void RowsP::resize(size_t n, const RowP &fill) {
    reserve(n);
    RowList *l = get();
    while (l->size_ > n) l->data()[--l->size_].~RowP();
    while (l->size_ < n) {
        new (l->data() + l->size_) RowP(fill);
        ++l->size_;
    }
}

void RowsP::push_back(RowP r) {
    const size_t n = get() ? get()->size_ : 0;
    const size_t cap = get() ? get()->cap_ : 0;
    if (n == cap) reserve(n < 4 ? 4 : n + n / 2);
    RowList *l = get();
    new (l->data() + l->size_) RowP(std::move(r));
    ++l->size_;
}

void RowsP::erase(size_t i) {
    RowList *l = get();
    if (!l || i >= l->size_) return;
    l->data()[i].~RowP();
    std::memmove(static_cast<void *>(l->data() + i), l->data() + i + 1, (l->size_ - i - 1) * sizeof(RowP));
    --l->size_;
}

} // namespace ets
