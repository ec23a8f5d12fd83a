/* Compact storage of the host object model's values, rows and row lists (included through
 * ets_internal.h, never by callers).
 *
 * A model holds hundreds of thousands of rows and about twice as many cells, so each is kept
 * small and in as few heap blocks as possible:
 * - a `Value` is 16 bytes: a type tag and an 8-byte payload (an integer, a double, a pointer to
 *   a shared text or table), or a text of up to 13 bytes held inline; the first two bytes hold
 *   the cell's column position when the value sits in a row, and the number of its column's name
 *   in a cell of an undeclared column;
 * - a table of one row and no symbol (most "rows": 1 compounds, an access-list entry's address)
 *   is held in its cell: the cell points at the row and names the table's definition by a
 *   number, instead of pointing at a table block that points at a row list;
 * - texts longer than that are interned: one refcounted copy of each distinct text, shared by
 *   every cell that holds it;
 * - a row is one block: a refcount, its cell count and its cells, in column order;
 * - a row list is one block: a refcount, its size and the row pointers;
 * - tables, rows, row lists and texts are shared on copy and copied on write: a holder changes
 *   one only when it is the sole owner (use_count() == 1);
 * - small blocks come from size-class free lists (refilled in slabs), so a model costs a few
 *   large allocations instead of millions of small ones.
 * Everything here is used by one thread (the host runs its object model on one thread). */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace ets {

// ---- small blocks ------------------------------------------------------------------------------

// A block of `bytes` from the free list of its size class (8-byte steps up to 2 KB), or from
// operator new above that. Freed with the same size. Sanitizer builds use operator new for every
// block, so overruns and leaks of single blocks stay visible.
void *block_alloc(size_t bytes);
void block_free(void *p, size_t bytes) noexcept;

// Standard allocator over the blocks (for node-based containers of the model).
template <class T>
struct BlockAllocator {
    using value_type = T;
    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U> &) noexcept {}
    T *allocate(size_t n) { return static_cast<T *>(block_alloc(n * sizeof(T))); }
    void deallocate(T *p, size_t n) noexcept { block_free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const BlockAllocator<U> &) const noexcept {
        return true;
    }
    template <class U>
    bool operator!=(const BlockAllocator<U> &) const noexcept {
        return false;
    }
};

struct CompoundDef;
struct Table;
struct Row;
struct TextRep;
struct TableBox;
template <class T>
class Ref;
using RowP = Ref<Row>;

// ---- values ------------------------------------------------------------------------------------

// A cell value: unset (reads as its column's default), a 32-bit integer, a double, a text or a
// table. Copying shares a long text or a table; assignment keeps the target's column position.
class TableRef;

class Value {
public:
    enum class Kind : uint8_t { Unset, Int, Double, Text, Table };

    Value() noexcept { clear_bits(); }
    Value(std::monostate) noexcept : Value() {}
    Value(int32_t i) noexcept : Value() {
        tag_ = kInt;
        u_.i = i;
    }
    Value(double d) noexcept : Value() {
        tag_ = kDouble;
        u_.d = d;
    }
    explicit Value(std::string_view text) : Value() { set_text(text); }
    Value(const std::string &text) : Value(std::string_view(text)) {}
    Value(std::string &&text) : Value(std::string_view(text)) {}
    Value(const char *text) : Value(std::string_view(text)) {}
    Value(Table t);

    Value(const Value &o) noexcept : Value() { assign_from(o); }
    Value(Value &&o) noexcept : Value() { steal(o); }
    Value &operator=(const Value &o) noexcept {
        if (this != &o) {
            Value keep(o); // o may live inside what release() frees
            release();
            steal(keep);
        }
        return *this;
    }
    Value &operator=(Value &&o) noexcept {
        if (this != &o) {
            release();
            steal(o);
        }
        return *this;
    }
    ~Value() { release(); }

    Kind kind() const noexcept {
        if (tag_ >= kShort) return Kind::Text;
        switch (tag_) {
        case kInt:
            return Kind::Int;
        case kDouble:
            return Kind::Double;
        case kLong:
            return Kind::Text;
        case kTable:
        case kRowTable:
            return Kind::Table;
        default:
            return Kind::Unset;
        }
    }
    bool unset() const noexcept { return tag_ == kUnset; }
    bool is_text() const noexcept { return tag_ >= kLong; }

    const int32_t *if_int() const noexcept { return tag_ == kInt ? &u_.i : nullptr; }
    const double *if_double() const noexcept { return tag_ == kDouble ? &u_.d : nullptr; }
    // The text ("" for a value that is none; check is_text()).
    std::string_view text() const noexcept;
    // The table this value holds, read in place (false when it holds none).
    TableRef if_table() const noexcept;
    // The table to change: a shared one is copied first, so no other holder sees the change; a
    // one-row table held in the cell becomes a table of its own.
    Table *if_table_mut();
    // The row of a one-row table held in the cell (the value's own holder of it), after turning
    // a table of one row and no symbol into that form; NULL for any other value. Changes go
    // through the returned RowP like through a row of a table's list.
    RowP *one_row_slot();
    // Offers a table this value holds alone for sharing with an equal one seen before (same
    // definition, symbol and row blocks, as rows equal in content share their blocks once offered
    // to Row::share_common): many tables of a model are a few default or common rows.
    void share_common_table() {
        if (tag_ == kTable) share_table_slow();
        else if (tag_ == kRowTable) share_one_row();
    }

private:
    friend struct Row;
    friend class ExtraCell;
    friend class ExtraCells;
    static constexpr uint8_t kUnset = 0, kInt = 1, kDouble = 2, kTable = 3, kRowTable = 4, kLong = 5, kShort = 6;
    static constexpr size_t kShortMax = 13; // bytes 3..15

    void clear_bits() noexcept { std::memset(static_cast<void *>(this), 0, sizeof *this); }
    void set_text(std::string_view text);
    // Lets go of a shared text or table; most values hold neither, so that test stays inline.
    void release() noexcept {
        if (tag_ == kLong || tag_ == kTable || tag_ == kRowTable) release_shared();
        tag_ = kUnset;
    }
    void release_shared() noexcept;
    void share_table_slow();
    void share_one_row();
    // A one-row table: its definition's number (see def_number) in the inline text bytes 0..3
    // and its row in the payload.
    uint32_t def_number() const noexcept {
        uint32_t n;
        std::memcpy(&n, pad_, sizeof n);
        return n;
    }
    RowP &row_ref() noexcept;
    const RowP &row_ref() const noexcept;
    void assign_from(const Value &o) noexcept;
    // Takes o's value (not its column position) and leaves o unset.
    void steal(Value &o) noexcept {
        const uint16_t slot = slot_;
        std::memcpy(static_cast<void *>(this), &o, sizeof *this);
        slot_ = slot;
        o.tag_ = kUnset;
    }
    const char *short_chars() const noexcept { return reinterpret_cast<const char *>(this) + 3; }
    char *short_chars() noexcept { return reinterpret_cast<char *>(this) + 3; }

    uint16_t slot_;
    uint8_t tag_; // kShort + length for an inline text
    char pad_[5]; // inline text bytes 0..4
    union {
        int32_t i;
        double d;
        TextRep *text;
        TableBox *table;
        Row *row;
        char chars[8]; // inline text bytes 5..12
    } u_;
};
static_assert(sizeof(Value) == 16, "cells are many: keep a value 16 bytes");

// Accessors in the shape of std::get_if / std::holds_alternative.
template <class T>
const T *get_if(const Value *v) noexcept = delete;
template <>
inline const int32_t *get_if<int32_t>(const Value *v) noexcept {
    return v ? v->if_int() : nullptr;
}
template <>
inline const double *get_if<double>(const Value *v) noexcept {
    return v ? v->if_double() : nullptr;
}
// The table a value holds, read in place (false when it holds none).
inline TableRef table_of(const Value *v) noexcept;
// The table of a value to change (copied first when shared).
inline Table *get_if_mut(Value *v) { return v ? v->if_table_mut() : nullptr; }

template <class T>
bool holds_alternative(const Value &v) noexcept = delete;
template <>
inline bool holds_alternative<std::monostate>(const Value &v) noexcept {
    return v.unset();
}
template <>
inline bool holds_alternative<int32_t>(const Value &v) noexcept {
    return v.kind() == Value::Kind::Int;
}
template <>
inline bool holds_alternative<double>(const Value &v) noexcept {
    return v.kind() == Value::Kind::Double;
}
template <>
inline bool holds_alternative<std::string>(const Value &v) noexcept {
    return v.is_text();
}
template <>
inline bool holds_alternative<Table>(const Value &v) noexcept {
    return v.kind() == Value::Kind::Table;
}

// ---- refcounted pointers -------------------------------------------------------------------------

// A pointer sharing an object that counts its holders (`refs_`, 1 when made) and is freed by
// T::destroy when the last holder lets go.
template <class T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    static Ref adopt(T *p) noexcept {
        Ref r;
        r.p_ = p;
        return r;
    }
    Ref(const Ref &o) noexcept : p_(o.p_) {
        if (p_) ++p_->refs_;
    }
    Ref(Ref &&o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    Ref &operator=(const Ref &o) noexcept {
        Ref keep(o);
        std::swap(p_, keep.p_);
        return *this;
    }
    Ref &operator=(Ref &&o) noexcept {
        Ref keep(std::move(o));
        std::swap(p_, keep.p_);
        return *this;
    }
    ~Ref() {
        if (p_ && --p_->refs_ == 0) T::destroy(p_);
    }

    T *get() const noexcept { return p_; }
    T &operator*() const noexcept { return *p_; }
    T *operator->() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    long use_count() const noexcept { return p_ ? static_cast<long>(p_->refs_) : 0; }
    // Replaces the pointer without touching counts (a block moved by a reallocation).
    void reseat(T *p) noexcept { p_ = p; }
    friend bool operator==(const Ref &a, const Ref &b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const Ref &a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

private:
    T *p_ = nullptr;
};

// The names of undeclared columns: one shared copy of each distinct name for the process, each
// with a number (given in the order names are first met, never reused), so that a cell names its
// column in two bytes of its value. Names come from the callers' column names, so the set stays
// small; past kMaxColumnNames distinct names column_name_number throws std::length_error.
constexpr uint32_t kMaxColumnNames = 1u << 24;
uint32_t column_name_number(std::string_view name);
// The name numbered n (a number column_name_number gave).
const std::string &column_name_of(uint32_t n) noexcept;
inline const std::string &column_name_intern(std::string_view name) { return column_name_of(column_name_number(name)); }
// The same for the names of links' ports.
const std::string &port_name_intern(std::string_view name);

// A cell of an undeclared column: its value, and its column's name number in the two bytes a
// value in a row uses for its column position. Numbers from kWideName up live in the eight bytes
// after the cell: the cells of a row that holds one are 24 bytes apart instead of 16 (see
// ExtraCells). Cells are made, copied and moved only by ExtraCells.
class ExtraCell {
public:
    static constexpr uint16_t kWideName = UINT16_MAX;

    ExtraCell(const ExtraCell &) = delete;
    ExtraCell &operator=(const ExtraCell &) = delete;

    uint32_t name_number() const noexcept {
        if (v_.slot_ != kWideName) return v_.slot_;
        uint32_t n;
        std::memcpy(&n, reinterpret_cast<const unsigned char *>(this) + sizeof(ExtraCell), sizeof n);
        return n;
    }
    const std::string &name() const noexcept { return column_name_of(name_number()); }
    // The value; assigning to it keeps the cell's name.
    Value &value() noexcept { return v_; }
    const Value &value() const noexcept { return v_; }

private:
    friend class ExtraCells;
    ExtraCell() = default;
    ~ExtraCell() = default;
    Value v_;
};
static_assert(sizeof(ExtraCell) == 16, "undeclared cells are many: keep one the size of a value");

// The cells of undeclared ("open") columns of a row, in the order they were first set: rare in
// most tables, so held behind one pointer that stays NULL until the first is added.
class ExtraCells {
    template <class Cell, class Byte>
    class Iter {
    public:
        Iter(Byte *p, size_t stride) noexcept : p_(p), stride_(stride) {}
        Cell &operator*() const noexcept { return *reinterpret_cast<Cell *>(p_); }
        Cell *operator->() const noexcept { return reinterpret_cast<Cell *>(p_); }
        Iter &operator++() noexcept {
            p_ += stride_;
            return *this;
        }
        bool operator==(const Iter &o) const noexcept { return p_ == o.p_; }
        bool operator!=(const Iter &o) const noexcept { return p_ != o.p_; }

    private:
        Byte *p_;
        size_t stride_;
    };

public:
    using iterator = Iter<ExtraCell, unsigned char>;
    using const_iterator = Iter<const ExtraCell, const unsigned char>;

    ExtraCells() = default;
    ExtraCells(const ExtraCells &o);
    ExtraCells(ExtraCells &&o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ExtraCells &operator=(const ExtraCells &o) {
        if (this != &o) {
            ExtraCells keep(o);
            std::swap(p_, keep.p_);
        }
        return *this;
    }
    ExtraCells &operator=(ExtraCells &&o) noexcept {
        ExtraCells keep(std::move(o));
        std::swap(p_, keep.p_);
        return *this;
    }
    ~ExtraCells();

    size_t size() const { return p_ ? p_->size : 0; }
    bool empty() const { return size() == 0; }
    iterator begin() { return iterator(p_ ? p_->bytes() : nullptr, stride()); }
    iterator end() { return iterator(p_ ? p_->bytes() + p_->size * stride() : nullptr, stride()); }
    const_iterator begin() const { return const_iterator(p_ ? p_->bytes() : nullptr, stride()); }
    const_iterator end() const { return const_iterator(p_ ? p_->bytes() + p_->size * stride() : nullptr, stride()); }
    ExtraCell &operator[](size_t i) { return p_->cell(i); }
    const ExtraCell &operator[](size_t i) const { return p_->cell(i); }
    ExtraCell &back() { return p_->cell(p_->size - 1); }
    ExtraCell &emplace_back(std::string_view name, Value v) {
        return emplace_back_numbered(column_name_number(name), std::move(v));
    }
    // The same with a number column_name_number gave (no lookup of the name).
    ExtraCell &emplace_back_numbered(uint32_t name, Value v);
    // True when every cell is 16 bytes, one after the other (no name numbered kWideName or more):
    // then the cells' bytes, from &(*this)[0], say all of them (names included).
    bool packed() const { return !p_ || !p_->wide; }

private:
    struct Block {
        uint32_t size;
        uint32_t cap : 31;
        uint32_t wide : 1; // cells 24 bytes apart: a name number follows each
        unsigned char *bytes() { return reinterpret_cast<unsigned char *>(this + 1); }
        const unsigned char *bytes() const { return reinterpret_cast<const unsigned char *>(this + 1); }
        size_t stride() const { return wide ? kWideStride : sizeof(ExtraCell); }
        ExtraCell &cell(size_t i) { return *reinterpret_cast<ExtraCell *>(bytes() + i * stride()); }
        const ExtraCell &cell(size_t i) const { return *reinterpret_cast<const ExtraCell *>(bytes() + i * stride()); }
    };
    static constexpr size_t kWideStride = sizeof(ExtraCell) + 8;
    static size_t block_bytes(size_t cap, bool wide) { return sizeof(Block) + cap * (wide ? kWideStride : sizeof(ExtraCell)); }
    // A block of room for `cap` cells holding copies (copy) or the moved bytes of the cells of
    // `from` (NULL: none), wide when `from` is or `wide` says.
    static Block *grown(const Block *from, uint32_t cap, bool wide, bool copy);
    // Places cell i of b (its bytes unset) with name `name` and value v.
    static ExtraCell &place(Block *b, size_t i, uint32_t name, Value &&v);
    static void release(Block *b) noexcept;
    size_t stride() const { return p_ && p_->wide ? kWideStride : sizeof(ExtraCell); }
    Block *p_ = nullptr;
};

// ---- rows --------------------------------------------------------------------------------------

// A row: only the cells that are set, by ascending column position (a row of a wide table with a
// few cells set costs those few), held in the same block as the row, and, in an open table, the
// undeclared columns in the order they were first set. The holder of those (one pointer) sits in
// the 8 bytes before the row, in the rows that have any: most rows have none and pay nothing for
// it. Rows are made by Row::make and held by RowP; a row is changed only through its sole
// holder's RowP, since adding a cell may move it.
struct Row {
    // The set cells in column order, iterated as (column position, value) pairs.
    class Cells {
    public:
        struct Iter {
            const Value *p;
            std::pair<int32_t, const Value &> operator*() const { return {p->slot_, *p}; }
            Iter &operator++() {
                ++p;
                return *this;
            }
            bool operator!=(const Iter &o) const { return p != o.p; }
            bool operator==(const Iter &o) const { return p == o.p; }
        };
        size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        Iter begin() const { return Iter{data()}; }
        Iter end() const { return Iter{data() + size_}; }
        const Value *data() const;
        Value *data();

    private:
        friend struct Row;
        uint16_t size_ = 0;
        uint16_t cap_ : 15 = 0;
        uint16_t has_extra_ : 1 = 0; // the block starts with the undeclared cells' holder
    };

    uint32_t refs_ = 1; // holders (RowP)
    Cells cells;

    // The cells of undeclared columns (none in most rows).
    const ExtraCells &extra() const noexcept { return cells.has_extra_ ? *extra_slot() : no_extra(); }
    // The undeclared cells of the row `p` holds alone, to add to: a row that has none yet is moved
    // into a block with room for their holder (p is updated).
    static ExtraCells &extra_mut(RowP &p);

    // A new empty row with room for `cap` cells (and for undeclared ones when `extra`: a row
    // made to get one is not moved for it).
    static RowP make(size_t cap = 0, bool extra = false);
    // A copy of `r` (its own cells and extra cells) with room for at least `cap` cells (and for
    // undeclared ones when `extra`).
    static RowP copy_of(const Row &r, size_t cap = 0, bool extra = false);
    static void destroy(Row *r) noexcept;

    // The stored cell at column pos, or NULL when it is unset.
    const Value *cell(int32_t pos) const {
        const Value *it = lower(pos);
        return it != cells.data() + cells.size_ && it->slot_ == pos ? it : nullptr;
    }
    // The cell at column pos of the row `p` holds alone, added unset in its place when missing
    // (which may move the row: p is updated).
    static Value &cell_slot(RowP &p, int32_t pos);
    // Lets the row p holds alone be replaced by an equal one made recently, when its cells
    // (undeclared ones too) take at most 128 bytes: the same small rows (a port's name in each
    // protocol's interface table, an access-list entry of an object group) are written many times
    // over, and equal rows can share one block since every holder copies a shared row before
    // changing it.
    static void share_common(RowP &p);

private:
    ExtraCells *extra_slot() const noexcept {
        return reinterpret_cast<ExtraCells *>(const_cast<unsigned char *>(reinterpret_cast<const unsigned char *>(this)) -
                                              sizeof(ExtraCells));
    }
    static const ExtraCells &no_extra() noexcept;
    // A row block of room for `cap` cells, with the undeclared cells' holder before it when
    // `extra` (an empty one), and the same row's block given back.
    static Row *alloc(size_t cap, bool extra);
    static void free_block(Row *r) noexcept;
    // Moves the row `p` holds alone into a new block of room for `cap` cells (at least its
    // size), with the holder of undeclared cells when `extra` or when it has one.
    static void move_to(RowP &p, size_t cap, bool extra);

    const Value *lower(int32_t pos) const {
        const Value *b = cells.data(), *e = b + cells.size_;
        if (cells.size_ <= 8) { // the common case: a short linear scan
            while (b != e && b->slot_ < pos) ++b;
            return b;
        }
        while (b < e) {
            const Value *mid = b + (e - b) / 2;
            if (mid->slot_ < pos) b = mid + 1;
            else e = mid;
        }
        return b;
    }
};
static_assert(sizeof(Row) == 8, "rows are many: keep a row's header small");
static_assert(sizeof(ExtraCells) == 8, "the holder of undeclared cells is one pointer before the row");

inline const Value *Row::Cells::data() const {
    return reinterpret_cast<const Value *>(reinterpret_cast<const unsigned char *>(this) - offsetof(Row, cells) + sizeof(Row));
}
inline Value *Row::Cells::data() {
    return reinterpret_cast<Value *>(reinterpret_cast<unsigned char *>(this) - offsetof(Row, cells) + sizeof(Row));
}

// ---- row lists ---------------------------------------------------------------------------------

// The rows of a table: one block of a refcount, the size and the row pointers.
struct RowList {
    uint32_t refs_ = 1;
    uint32_t size_ = 0, cap_ = 0;
    uint32_t unused_ = 0; // keeps the row pointers after the header aligned

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    RowP *data() { return reinterpret_cast<RowP *>(this + 1); }
    const RowP *data() const { return reinterpret_cast<const RowP *>(this + 1); }
    RowP *begin() { return data(); }
    RowP *end() { return data() + size_; }
    const RowP *begin() const { return data(); }
    const RowP *end() const { return data() + size_; }
    RowP &operator[](size_t i) { return data()[i]; }
    const RowP &operator[](size_t i) const { return data()[i]; }

    static void destroy(RowList *l) noexcept;
};
static_assert(sizeof(RowList) % alignof(RowP) == 0);

// A shared row list, changed through its sole holder (a change may move the block).
class RowsP : public Ref<RowList> {
public:
    RowsP() noexcept = default;
    RowsP(std::nullptr_t) noexcept {}
    // A list of n rows, each `fill`.
    static RowsP make(size_t n, const RowP &fill);
    // An empty list with room for n rows.
    static RowsP with_capacity(size_t n);
    // A copy of `o` (sharing its rows) with room for at least `cap` rows.
    static RowsP copy_of(const RowList &o, size_t cap = 0);

    // These change the list in place: call them only on a list held alone.
    void resize(size_t n, const RowP &fill);
    void push_back(RowP r);
    void erase(size_t i);
    void reserve(size_t n);

private:
    explicit RowsP(Ref<RowList> r) noexcept : Ref<RowList>(std::move(r)) {}
};

// ---- texts -------------------------------------------------------------------------------------

// An interned text: one block per distinct text, shared by every value that holds it.
struct TextRep {
    uint32_t refs_;
    uint32_t size;
    size_t hash;
    const char *data() const { return reinterpret_cast<const char *>(this + 1); }
    std::string_view view() const { return {data(), size}; }
};

inline std::string_view Value::text() const noexcept {
    if (tag_ >= kShort) return {short_chars(), static_cast<size_t>(tag_ - kShort)};
    if (tag_ == kLong) return u_.text->view();
    return {};
}

// ---- tables ------------------------------------------------------------------------------------

// The symbol a compound value holds instead of rows ("None" or a symbol its column declares):
// a pointer to one shared copy of the text, so a cell holding it stays small.
class Symbol {
public:
    bool empty() const { return text_ == nullptr; }
    void clear() { text_ = nullptr; }
    Symbol &operator=(std::string_view text); // "" clears
    const std::string &str() const;           // "" when empty
    const char *c_str() const { return str().c_str(); }
    bool operator==(std::string_view text) const { return str() == text; }

private:
    const std::string *text_ = nullptr;
};

// A compound value: its table definition, its rows (NULL = none) and, when it holds a symbol
// such as "None" instead of rows, that symbol.
struct Table {
    std::shared_ptr<const CompoundDef> def;
    RowsP rows;
    Symbol symbol;
    size_t size() const { return rows ? rows->size() : 0; }
};

// A table held by values: shared on copy.
struct TableBox {
    uint32_t refs_ = 1;
    Table t;
    static void destroy(TableBox *b) noexcept;
};

// A table value read in place: a table of its own, a fetched copy, or a one-row table held in
// its cell. Valid while the value it reads stays unchanged.
class TableRef {
public:
    TableRef() = default;
    TableRef(const Table &t) noexcept
        : def_(&t.def), rows_(t.rows ? t.rows->data() : nullptr), size_(t.size()), symbol_(&t.symbol), table_(&t) {}
    TableRef(const std::shared_ptr<const CompoundDef> &def, const RowP &row) noexcept
        : def_(&def), rows_(&row), size_(1), symbol_(&no_symbol()) {}

    explicit operator bool() const noexcept { return def_ != nullptr; }
    const std::shared_ptr<const CompoundDef> &def() const noexcept { return *def_; }
    size_t size() const noexcept { return size_; }
    const RowP &operator[](size_t i) const noexcept { return rows_[i]; }
    const RowP *begin() const noexcept { return rows_; }
    const RowP *end() const noexcept { return rows_ + size_; }
    const Symbol &symbol() const noexcept { return *symbol_; }
    // The same table as a Table (sharing its row list, or its one row).
    Table table() const;

private:
    static const Symbol &no_symbol() noexcept {
        static const Symbol none;
        return none;
    }
    const std::shared_ptr<const CompoundDef> *def_ = nullptr;
    const RowP *rows_ = nullptr;
    size_t size_ = 0;
    const Symbol *symbol_ = nullptr;
    const Table *table_ = nullptr; // the table read, unless a one-row table held in its cell
};

// The definition numbered n by def_number_of (numbers are kept for the process, so a one-row
// table's definition lives as long as the process).
const std::shared_ptr<const CompoundDef> &def_by_number(uint32_t n) noexcept;

static_assert(sizeof(RowP) == sizeof(Row *));
inline RowP &Value::row_ref() noexcept { return *reinterpret_cast<RowP *>(&u_.row); }
inline const RowP &Value::row_ref() const noexcept { return *reinterpret_cast<const RowP *>(&u_.row); }

inline TableRef Value::if_table() const noexcept {
    if (tag_ == kTable) return TableRef(u_.table->t);
    if (tag_ == kRowTable) return TableRef(def_by_number(def_number()), row_ref());
    return TableRef();
}

inline TableRef table_of(const Value *v) noexcept { return v ? v->if_table() : TableRef(); }

} // namespace ets
