/* Host-side passes over the whole network model (link inference) make and read many objects
 * and cells. These inner helpers do what a run of public calls would do, with the same result,
 * without resolving an attribute path, fetching a table copy or looking an object up once per
 * cell. Host sources only; callers of the host use the public calls. */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ets_obj.h"

namespace ets {

struct AttrDef;
struct CompoundDef;
class Value;
class Value;
struct Object;

// The object a handle names, for passes that make many links to the same nodes (an object stays
// where it is while it is in the model); NULL when the handle names none.
Object *object_named(const EtsT_Obj_Handle &h);

// The link Ets_Topo_Link_Create makes between nodes `a` and `b`; NULL when it makes none.
Object *link_make(Object *a, const char *port_a, Object *b, const char *port_b, const char *name, bool duplex);

// Room for `more` objects in the current model's object index, so that a pass that makes many
// links grows it once.
void objects_reserve(size_t more);

// One attribute written as a text: a name of one path segment (no dot, no row index).
struct AttrText {
    const char *name;
    std::string_view value;
};

// Makes a link as Ets_Topo_Link_Create does and writes `texts` on it in order, as as many
// Ets_Obj_Attr_Set_Text calls would (a link's attributes are its undeclared columns, kept in
// the order they were first set). An invalid handle when the link is not made. A name that is
// not a plain one (or "name") is written through the public call.
EtsT_Obj_Handle link_create_with_texts(const EtsT_Obj_Handle &a, const char *port_a, const EtsT_Obj_Handle &b, const char *port_b,
                                       const char *name, bool duplex, std::initializer_list<AttrText> texts);
EtsT_Obj_Handle link_create_with_texts(Object *a, const char *port_a, Object *b, const char *port_b, const char *name,
                                       bool duplex, std::initializer_list<AttrText> texts);

// A read-only view of one table of the model, valid until the model changes: the table that
// column `column` of the object's attributes holds, or of row `row` of another view.
class TableView {
public:
    TableView() = default;
    // The table in the object's column `column`; empty when the object has none.
    static TableView of_object(const EtsT_Obj_Handle &object, std::string_view column);

    bool valid() const { return table_ != nullptr; }
    int32_t rows() const;
    // The table in column `column` of row `row`; empty when there is none.
    TableView table_at(int32_t row, std::string_view column) const;
    // The text Ets_Obj_Attr_Get gives for column `column` of row `row` (its symbol, for
    // `symbol_only` as Ets_Obj_Attr_Symbol_Get gives it); false, with `out` empty, where that
    // call fails.
    bool text_at(int32_t row, std::string_view column, bool symbol_only, std::string &out) const;

    // A column read in the rows of many tables: where it lies is found once for each table
    // definition it is read in (kept for the last one), not on every read. For one pass over a
    // model whose definitions stay (like the views themselves).
    class Column {
    public:
        explicit Column(std::string_view name) : name_(name) {}

    private:
        friend class TableView;
        std::string_view name_;
        const CompoundDef *def_ = nullptr; // the definition ad_ and pos_ were found in
        const AttrDef *ad_ = nullptr;      // the declared column; NULL: an undeclared one
        int32_t pos_ = -1;
    };
    // The same as the reads above by name, for a column found once.
    TableView table_at(int32_t row, Column &column) const;
    bool text_at(int32_t row, Column &column, bool symbol_only, std::string &out) const;

private:
    // The view of the table value `v` holds (empty when it holds none).
    static TableView of_value(const Value *v);
    const Value *cell_at(int32_t row, Column &column, const AttrDef **ad) const;
    const Value *table_ = nullptr; // a value holding a table (a one-row table may sit in its cell)
};

} // namespace ets
