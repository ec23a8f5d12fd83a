/* Route-map / route-policy reference rows shared by the routing-process writers. */
#include "routing/routing_policy_refs.h"

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_list.h"

namespace {

void append(EtsT_Obj_Handle table_h, const PrgT_List *names, const char *direction) noexcept {
    const int32_t n = prg_list_size(names);
    if (n <= 0) return;
    int32_t c = 0;
    // A count that can't be read or is negative is taken as 0, so the names then start at row 0.
    if (Ets_Obj_Attr_Get_Int(table_h, "count", &c) != 1 || c < 0) c = 0;
    // Grows the table once for the whole list: with 2 rows present and 3 names, it is sized to 5
    // and the names go to rows 2 to 4.
    rtr_attrs_rows_resize(table_h, c + n);
    int32_t row = c;
    for (const char *name : rtr_list_of<const char>(names)) {
        if (name) rtr_attrs_config_routemap_routepolicy(table_h, name, direction, row);
        // A NULL name still uses up its row, which keeps the index in step with the size set
        // above.
        ++row;
    }
}

} // namespace

void rtr_attrs_config_routemap_routepolicy(EtsT_Obj_Handle policies_h, const char *policy_name, const char *direction,
                                           int32_t row_index) noexcept {
    const EtsT_Obj_Handle row_h = rtr_attrs_row_at(policies_h, row_index);
    rtr_row(row_h).text("Route Map / Route Policy", policy_name).symbol("Applicable Direction", direction);
}

void rtr_attrs_config_routing_policies_append(EtsT_Obj_Handle row_h, const PrgT_List *in_lptr,
                                              const PrgT_List *out_lptr) noexcept {
    rtr_handle_guard table;
    if (!Ets_Obj_Attr_Get(row_h, "Routing Policies", table.out())) return;
    if (prg_list_size(in_lptr) <= 0 && prg_list_size(out_lptr) <= 0) return;
    append(table.get(), in_lptr, "In");
    // Reads the count afresh, so the "Out" rows are placed after the "In" rows.
    append(table.get(), out_lptr, "Out");
    rtr_row(row_h).table("Routing Policies", table.get());
}
