// Inner helpers of the host's whole-model passes: a link made with its attributes in one step,
// and read-only views of tables (see ets_topo_bulk.h).
#include "ets_topo_bulk.h"

#include <cmath>
#include <cstring>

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
    for (const ExtraCell &e : row.extra)
        if (e.first == column) return &e.second;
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
    if (const Table *t = get_if<Table>(&v)) {
        if (!t->symbol.empty()) s = &t->symbol.str();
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

} // namespace

Object *object_named(const EtsT_Obj_Handle &h) { return object_of(rep_of(h)); }

void objects_reserve(size_t more) {
    if (Model *m = current_model()) m->objects.reserve(m->objects.size() + more);
}

EtsT_Obj_Handle link_create_with_texts(const EtsT_Obj_Handle &a, const char *port_a, const EtsT_Obj_Handle &b,
                                       const char *port_b, const char *name, bool duplex,
                                       std::initializer_list<AttrText> texts) {
    return link_create_with_texts(object_of(rep_of(a)), port_a, object_of(rep_of(b)), port_b, name, duplex, texts);
}

EtsT_Obj_Handle link_create_with_texts(Object *a, const char *port_a, Object *b, const char *port_b, const char *name,
                                       bool duplex, std::initializer_list<AttrText> texts) {
    Object *o = nullptr;
    try {
        o = link_make(a, port_a, b, port_b, name, duplex);
    } catch (...) {
    }
    if (!o) return invalid_handle();
    const EtsT_Obj_Handle link = handle_of(HKind::Object, current_model()->id, o->id);
    try {
        // A new link holds its definition's empty default row: a row of its own, its texts added
        // in order, is what the writes would leave.
        RowP row = Row::make();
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
            for (ExtraCell &e : row->extra)
                if (e.first == t.name) same = &e;
            if (same) same->second = Value(t.value);
            else row->extra.emplace_back(t.name, Value(t.value));
        }
        o->attrs = std::move(row);
    } catch (...) {
    }
    return link;
}

TableView TableView::of_object(const EtsT_Obj_Handle &object, std::string_view column) {
    const Object *o = object_of(rep_of(object));
    if (!o || !o->attrs || !o->model || !o->model->root) return TableView();
    const AttrDef *ad = nullptr;
    const Value *v = cell_of(*o->attrs, *o->model->root, column, &ad);
    return TableView(v ? get_if<Table>(v) : nullptr);
}

int32_t TableView::rows() const { return table_ ? static_cast<int32_t>(table_->size()) : 0; }

TableView TableView::table_at(int32_t row, std::string_view column) const {
    if (!table_ || row < 0 || static_cast<size_t>(row) >= table_->size() || !table_->def) return TableView();
    const AttrDef *ad = nullptr;
    const Value *v = cell_of(*(*table_->rows)[static_cast<size_t>(row)], *table_->def, column, &ad);
    return TableView(v ? get_if<Table>(v) : nullptr);
}

bool TableView::text_at(int32_t row, std::string_view column, bool symbol_only, std::string &out) const {
    out.clear();
    if (!table_ || row < 0 || static_cast<size_t>(row) >= table_->size() || !table_->def) return false;
    const AttrDef *ad = nullptr;
    const Value *v = cell_of(*(*table_->rows)[static_cast<size_t>(row)], *table_->def, column, &ad);
    if (!v || !value_text(*v, ad, symbol_only, out)) {
        out.clear();
        return false;
    }
    return true;
}

} // namespace ets
