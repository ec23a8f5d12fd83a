/* The writer toolkit's row access and cell setters. */
#include "attrs/attrs_writer.h"

#include "ets_topo.h"

EtsT_Obj_Handle rtr_attrs_row_at(EtsT_Obj_Handle table_h, int32_t index) noexcept {
    EtsT_Obj_Handle row_h;
    return Ets_Topo_Child_Get(&row_h, table_h, ETSC_OBJTYPE_ROW, index);
}

bool rtr_attrs_row_get(EtsT_Obj_Handle table_h, int32_t index, EtsT_Obj_Handle *row_h) noexcept {
    // The caller's handle is written by the same call whose result is tested, so it is overwritten
    // even when the answer is false.
    return Ets_Obj_Invalid(Ets_Topo_Child_Get(row_h, table_h, ETSC_OBJTYPE_ROW, index)) == 0;
}

EtsT_Obj_Handle rtr_attrs_row_append(EtsT_Obj_Handle table_h) noexcept {
    EtsT_Obj_Handle row;
    // Set up front because both early returns below hand this handle back as the failure result.
    Ets_Obj_Invalid_Get(&row);
    if (Ets_Obj_Invalid(table_h)) return row;
    int32_t count = 0;
    if (Ets_Obj_Attr_Get(table_h, "count", &count) != 1) return row;
    if (count < 0) count = 0;
    Ets_Obj_Attr_Set(table_h, "count", count + 1);
    // The old count is the index of the new row: with 3 rows, "count" becomes 4 and row 3 is
    // returned. A negative count was raised to 0 above, so it gives row 0.
    return rtr_attrs_row_at(table_h, count);
}

int32_t rtr_attrs_rows_count(EtsT_Obj_Handle table_h) noexcept {
    int32_t count = 0;
    return Ets_Obj_Attr_Get(table_h, "count", &count) == 1 && count > 0 ? count : 0;
}

bool rtr_attrs_rows_resize(EtsT_Obj_Handle table_h, int32_t n) noexcept { return Ets_Obj_Attr_Set(table_h, "count", n) == 1; }

void rtr_attrs_rows_reset(EtsT_Obj_Handle table_h) noexcept { rtr_attrs_rows_resize(table_h, 0); }

bool rtr_attrs_cell_copy(EtsT_Obj_Handle from, EtsT_Obj_Handle to, const char *column) noexcept {
    if (!column || Ets_Obj_Attr_Written(from, column) != 1) return false;
    char text[ETSC_ATTR_TEXT_MAX + 1] = "";
    // Once a symbol has been read, the outcome of setting it is final; the table and text forms
    // are tried only when the cell yields no symbol.
    if (Ets_Obj_Attr_Symbol_Get(from, column, text) == 1) return Ets_Obj_Attr_Symbol_Set(to, column, text) == 1;
    rtr_handle_guard rows;
    // The guard holds the fetched rows until the function returns, so they are still there while
    // the set uses them.
    if (Ets_Obj_Attr_Get(from, column, rows.out()) == 1) return Ets_Obj_Attr_Set(to, column, rows.get()) == 1;
    return Ets_Obj_Attr_Get(from, column, text) == 1 && Ets_Obj_Attr_Set_From_String(to, column, text) == 1;
}

rtr_attrs_compound::rtr_attrs_compound(EtsT_Obj_Handle owner_h, const char *column) noexcept
    : owner_h_(owner_h), column_(column) {
    ok_ = Ets_Obj_Attr_Get(owner_h, column, table_.out()) == 1;
    // A fetched compound without rows leaves row_h_ invalid while ok_ is true, so ok() alone does
    // not promise a usable row 0.
    if (ok_) row_h_ = rtr_attrs_row_at(table_.get(), 0);
    else Ets_Obj_Invalid_Get(&row_h_);
}

rtr_attrs_compound::~rtr_attrs_compound() { set_back(); }

bool rtr_attrs_compound::set_back() noexcept {
    if (!ok_ || done_) return false;
    // Marked before the host call, so a refused set is not tried again by the destructor.
    done_ = true;
    return Ets_Obj_Attr_Set(owner_h_, column_, table_.get()) == 1;
}
