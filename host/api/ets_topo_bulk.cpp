/* Inner helpers of the host's whole-model passes: a link made with its attributes in one step,
 * and read-only views of tables (see ets_topo_bulk.h). */
#include "ets_topo_bulk.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

#include "ets_internal.h"
#include "ets_topo.h"

namespace ets {
namespace {

// A name the path parser takes as one segment naming an undeclared column of a link.
bool plain_name(const char *name) {
    return name && *name && std::strpbrk(name, ".[]") == nullptr && std::strcmp(name, "name") != 0;
}

// The cell of column `column` in `row` of a table of definition `def`, as a path of one
// segment finds it: a declared column (its default when unset), else, in an open table, an
// undeclared one. NULL when neither; *ad is the declared column's definition, else NULL.
const Value *cell_of(const Row &row, const CompoundDef &def, std::string_view column, const AttrDef **ad) {
    int32_t pos = -1;
    *ad = def.find(column, &pos);
    if (*ad) return &cell_value(row, def, pos);
    if (!def.open) return nullptr;
    for (const ExtraCell &e : row.extra())
        if (e.name() == column) return &e.value();
    return nullptr;
}

void text_of(std::string &out, std::string_view text) {
    out.assign(text.substr(0, std::min<size_t>(text.size(), ETSC_ATTR_TEXT_MAX)));
}

// The text the attribute reads give for value `v` of a column of definition `ad` (NULL: an
// undeclared column); false where they fail.
bool value_text(const Value &v, const AttrDef *ad, bool symbol_only, std::string &out) {
    std::string_view sym;
    bool has_symbol = false;
    const std::string *s = nullptr;
    if (const TableRef t = table_of(&v)) {
        if (!t.symbol().empty()) s = &t.symbol().str();
    } else if (v.is_text()) {
        sym = v.text();
        has_symbol = true;
    } else if (ad) {
        if (const int32_t *i = get_if<int32_t>(&v)) s = ad->symbol_text(*i);
        else if (const double *d = get_if<double>(&v); d && *d == std::trunc(*d) && *d >= INT32_MIN && *d <= INT32_MAX)
            s = ad->symbol_text(static_cast<int32_t>(*d));
    }
    if (s) {
        sym = *s;
        has_symbol = true;
    }
    if (has_symbol) {
        if (symbol_only && ad && ad->type == Type::Text && !ad->symbols.empty() && !ad->symbol_code(sym)) return false;
        text_of(out, sym);
        return true;
    }
    if (symbol_only) return false;
    if (const int32_t *i = get_if<int32_t>(&v)) {
        text_of(out, std::to_string(*i));
        return true;
    }
    if (const double *d = get_if<double>(&v)) {
        text_of(out, format_double(*d));
        return true;
    }
    return false;
}

// The shared name of an undeclared column for a plain attribute name, NULL for any other name.
// Callers pass the same literal names link after link: a small cache by the name's address (its
// text checked again) spares hashing the name each time.
const std::string *plain_interned(const char *name) {
    struct Slot {
        const char *key = nullptr;
        const std::string *interned = nullptr;
    };
    static Slot slots[64]; // never destroyed: names interned for the process stay valid
    Slot &s = slots[(reinterpret_cast<uintptr_t>(name) >> 3) & 63u];
    if (s.key == name && name && *s.interned == name) return s.interned;
    if (!plain_name(name)) return nullptr;
    s.key = name;
    s.interned = &column_name_intern(name);
    return s.interned;
}

// A link row's undeclared cells for a list of attribute names: one cell per distinct name in the
// order first named (all unset), and for each name its cell.
struct LinkRowShape {
    std::vector<const std::string *> names;
    std::vector<uint32_t> cell;
    RowP row;
};

// The shape for `texts`' names, made on first use; NULL when a name is not a plain one (or too
// many shapes are in use: those links are made cell by cell).
const LinkRowShape *link_row_shape(std::initializer_list<AttrText> texts) {
    static auto *shapes = new std::vector<LinkRowShape>; // never destroyed, like the interned names
    const std::string *names[16];
    if (texts.size() == 0 || texts.size() > std::size(names)) return nullptr;
    size_t n = 0;
    for (const AttrText &t : texts)
        if (!(names[n++] = plain_interned(t.name))) return nullptr;
    for (const LinkRowShape &s : *shapes)
        if (s.names.size() == n && std::equal(s.names.begin(), s.names.end(), names)) return &s;
    if (shapes->size() >= 8) return nullptr;
    LinkRowShape shape;
    shape.names.assign(names, names + n);
    shape.row = Row::make(0, true);
    ExtraCells &extra = Row::extra_mut(shape.row);
    for (const std::string *name : shape.names) {
        uint32_t at = 0;
        while (at < extra.size() && &extra[at].name() != name) ++at;
        if (at == extra.size()) extra.emplace_back(*name, Value());
        shape.cell.push_back(at);
    }
    shapes->push_back(std::move(shape));
    return &shapes->back();
}

} // namespace

Object *object_named(const EtsT_Obj_Handle &h) { return object_of(rep_of(h)); }

void objects_reserve(size_t more) {
    if (Model *m = current_model()) m->objects.reserve(m->objects.size() + more);
}

EtsT_Obj_Handle link_create_with_texts(const EtsT_Obj_Handle &a, const char *port_a, const EtsT_Obj_Handle &b, const char *port_b,
                                       const char *name, bool duplex, std::initializer_list<AttrText> texts) {
    return link_create_with_texts(object_of(rep_of(a)), port_a, object_of(rep_of(b)), port_b, name, duplex, texts);
}

EtsT_Obj_Handle link_create_with_texts(Object *a, const char *port_a, Object *b, const char *port_b, const char *name,
                                       bool duplex, std::initializer_list<AttrText> texts) {
    Object *o = nullptr;
    try {
        o = link_make(a, port_a, b, port_b, name, duplex);
    } catch (...) {}
    if (!o) return invalid_handle();
    const EtsT_Obj_Handle link = handle_of(HKind::Object, current_model()->id, o->id);
    try {
        // A new link holds its definition's empty default row: a row of its own, its texts added
        // in order, is what the writes would leave. Passes make thousands of links with the same
        // names: their row is a copy of a row of those cells, its values then written.
        if (const LinkRowShape *shape = link_row_shape(texts)) {
            RowP row = Row::copy_of(*shape->row);
            size_t i = 0;
            ExtraCells &extra = Row::extra_mut(row);
            for (const AttrText &t : texts) extra[shape->cell[i++]].value() = Value(t.value);
            o->attrs = std::move(row);
            return link;
        }
        RowP row = Row::make(0, true);
        ExtraCells &extra = Row::extra_mut(row);
        for (const AttrText &t : texts) {
            if (!plain_name(t.name)) {
                o->attrs = std::move(row);
                for (const AttrText *rest = &t; rest != texts.end(); ++rest) {
                    const std::string value(rest->value);
                    Ets_Obj_Attr_Set_Text(link, rest->name, value.c_str());
                }
                return link;
            }
            ExtraCell *same = nullptr;
            for (ExtraCell &e : extra)
                if (e.name() == t.name) same = &e;
            if (same) same->value() = Value(t.value);
            else extra.emplace_back(t.name, Value(t.value));
        }
        o->attrs = std::move(row);
    } catch (...) {}
    return link;
}

TableView TableView::of_object(const EtsT_Obj_Handle &object, std::string_view column) {
    const Object *o = object_of(rep_of(object));
    if (!o || !o->attrs || !o->model || !o->model->root) return TableView();
    const AttrDef *ad = nullptr;
    return of_value(cell_of(*o->attrs, *o->model->root, column, &ad));
}

TableView TableView::of_value(const Value *v) {
    TableView view;
    if (table_of(v)) view.table_ = v;
    return view;
}

int32_t TableView::rows() const { return static_cast<int32_t>(table_of(table_).size()); }

TableView TableView::table_at(int32_t row, std::string_view column) const {
    Column c(column);
    return table_at(row, c);
}

bool TableView::text_at(int32_t row, std::string_view column, bool symbol_only, std::string &out) const {
    Column c(column);
    return text_at(row, c, symbol_only, out);
}

const Value *TableView::cell_at(int32_t row, Column &column, const AttrDef **ad) const {
    *ad = nullptr;
    const TableRef t = table_of(table_);
    if (!t || row < 0 || static_cast<size_t>(row) >= t.size() || !t.def()) return nullptr;
    const CompoundDef &def = *t.def();
    if (column.def_ != &def) {
        column.def_ = &def;
        column.pos_ = -1;
        column.ad_ = def.find(column.name_, &column.pos_);
    }
    const Row &r = *t[static_cast<size_t>(row)];
    *ad = column.ad_;
    if (column.ad_) return &cell_value(r, def, column.pos_);
    if (!def.open) return nullptr;
    for (const ExtraCell &e : r.extra())
        if (e.name() == column.name_) return &e.value();
    return nullptr;
}

TableView TableView::table_at(int32_t row, Column &column) const {
    const AttrDef *ad = nullptr;
    return of_value(cell_at(row, column, &ad));
}

bool TableView::text_at(int32_t row, Column &column, bool symbol_only, std::string &out) const {
    out.clear();
    const AttrDef *ad = nullptr;
    const Value *v = cell_at(row, column, &ad);
    if (!v || !value_text(*v, ad, symbol_only, out)) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace ets
