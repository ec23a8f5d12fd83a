/* The compound handle the legacy writers work with: fetched by name from a parent (a row or a
 * compound), answered only when the host says 1, set back onto the same parent under the same
 * name on request (only when the fetch succeeded), and released exactly once when it goes out
 * of scope. Cells are set through
 * the row helper (attrs/attrs_row.h). */
#ifndef PELLARIN_LEGACY_TABLE_H
#define PELLARIN_LEGACY_TABLE_H

#include <stdint.h>

#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "ets_obj.h"
#include "ets_topo.h"

class rtr_legacy_table {
public:
    rtr_legacy_table(EtsT_Obj_Handle parent, const char *name) noexcept : parent_(parent), name_(name) {
        ok_ = Ets_Obj_Attr_Get(parent, name, guard_.out()) == 1;
    }
    rtr_legacy_table(const rtr_legacy_table &) = delete;
    rtr_legacy_table &operator=(const rtr_legacy_table &) = delete;

    bool ok() const noexcept { return ok_; }
    EtsT_Obj_Handle get() const noexcept { return guard_.get(); }
    /* Row i of the table (the invalid handle when there is none). */
    EtsT_Obj_Handle row(int32_t i) const noexcept {
        EtsT_Obj_Handle r;
        return Ets_Topo_Child_Get(&r, guard_.get(), ETSC_OBJTYPE_ROW, i);
    }
    void count(int32_t n) const noexcept { Ets_Obj_Attr_Set(guard_.get(), "count", n); }
    /* Sets the table back onto its parent; a table whose fetch failed is not set back. */
    void put() const noexcept {
        if (ok_) Ets_Obj_Attr_Set(parent_, name_, guard_.get());
    }

private:
    EtsT_Obj_Handle parent_;
    const char *name_;
    rtr_attrs_table_guard guard_;
    bool ok_;
};

/* "Enabled" for a flag of exactly 1, else NULL (the cell is left alone). */
inline const char *rtr_legacy_enabled_if(int32_t flag) noexcept { return flag == 1 ? "Enabled" : nullptr; }
/* "Enabled" for exactly 1, "Disabled" otherwise. */
inline const char *rtr_legacy_enabled(int32_t flag) noexcept { return flag == 1 ? "Enabled" : "Disabled"; }

#endif
