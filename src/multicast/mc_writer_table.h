/* How the multicast writers hold tables: a single-row table fetched from its parent and set back
 * when the scope ends, a list table filled from a host list, and the flag and special-value
 * cells. Internal to the multicast writers. */
#ifndef PELLARIN_MC_WRITER_TABLE_H
#define PELLARIN_MC_WRITER_TABLE_H

#include "attrs/attrs_row.h"
#include "attrs/attrs_writer.h"
#include "attrs/attrs_warn.h"
#include "ets_obj.h"
#include "prg.h"

/* A single-row table of `parent` named `name`: row() is its row 0; the table is set back onto
 * the parent under its name and released when the scope ends. A failed fetch makes ok() false
 * and nothing is set back. */
class rtr_mc_table {
public:
    rtr_mc_table(EtsT_Obj_Handle parent, const char *name) noexcept : parent_(parent), name_(name) {
        ok_ = Ets_Obj_Attr_Get(parent, name, table_.out()) == 1;
        if (ok_) Ets_Topo_Child_Get(&row_, table_.get(), 0, 0);
        else Ets_Obj_Invalid_Get(&row_);
    }
    ~rtr_mc_table() {
        if (ok_) Ets_Obj_Attr_Set(parent_, name_, table_.get());
    }
    rtr_mc_table(const rtr_mc_table &) = delete;
    rtr_mc_table &operator=(const rtr_mc_table &) = delete;
    bool ok() const noexcept { return ok_; }
    EtsT_Obj_Handle table() const noexcept { return table_.get(); }
    EtsT_Obj_Handle row() const noexcept { return row_; }

private:
    EtsT_Obj_Handle parent_;
    const char *name_;
    rtr_attrs_table_guard table_; /* released after the destructor's set-back */
    EtsT_Obj_Handle row_;
    bool ok_;
};

/* The list table `name` of `parent`: only for a list with elements and a table the parent
 * gives; "count" becomes the list's size and element i is written into row i by `row_fn`
 * (a NULL element leaves its row). The table is then set back and released. */
template <typename T, typename RowFn>
void rtr_mc_list_table(EtsT_Obj_Handle parent, const char *name, const PrgT_List *list, RowFn row_fn) noexcept {
    rtr_attrs_sub_table_fill<T>(parent, name, list, rtr_bad_row::skip, row_fn);
}

/* "Enabled" for exactly 1, "Disabled" for anything else. */
inline const char *rtr_mc_flag(int32_t flag) noexcept { return flag == 1 ? "Enabled" : "Disabled"; }

/* A real cell written whatever its value, or `symbol` when it equals `special`. */
inline void rtr_mc_real_or_symbol(EtsT_Obj_Handle row, const char *column, double value, double special,
                                  const char *symbol) noexcept {
    if (value == special)
        Ets_Obj_Attr_Symbol_Set(row, column, symbol);
    else
        Ets_Obj_Attr_Set(row, column, value);
}

/* A dotted-decimal text cell of an address value. */
void rtr_mc_address_cell(EtsT_Obj_Handle row, const char *column, uint32_t value) noexcept;

#endif
