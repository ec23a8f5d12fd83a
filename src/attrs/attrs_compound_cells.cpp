/* Compound cells written in place: the helpers behind rtr_attrs_compound_cells. */
#include "attrs/attrs_compound_cells.h"

#include <cstdio>

#include "attrs/attrs_warn.h"

void rtr_attrs_compound_keep(EtsT_Obj_Handle owner, const char *column) noexcept {
    rtr_handle_guard table;
    // The set runs only after a get that gave 1, so a column that cannot be read is left alone.
    if (Ets_Obj_Attr_Get(owner, column, table.out()) == 1) Ets_Obj_Attr_Set(owner, column, table.get());
}

int32_t rtr_attrs_compound_rows(EtsT_Obj_Handle owner, const char *count_path) noexcept {
    int32_t rows = 0;
    return Ets_Obj_Attr_Get(owner, count_path, &rows) == 1 ? rows : -1;
}

const char *rtr_attrs_row_cell_path(char *buf, size_t size, const char *const *literals, int32_t literal_count,
                                    const char *column, int32_t index, const char *cell) noexcept {
    // Use the result, not buf: a literal leaves buf unwritten. With literal_count 2, index 1
    // returns literals[1] and index 2 formats "Column[2].Cell".
    if (index >= 0 && index < literal_count) return literals[index];
    std::snprintf(buf, size, "%s[%d].%s", column, static_cast<int>(index), cell);
    return buf;
}
