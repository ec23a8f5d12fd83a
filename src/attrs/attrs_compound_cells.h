/* Cells of a compound column written in place, through "Column.Cell" paths on its owner,
 * instead of fetching the table, writing the cells into the copy and setting the copy back.
 * The same cells end up in the same rows (a path without a row index names the compound's
 * first row, "Column[i].Cell" row i, "Column.count" its row count), for two host calls and a
 * table copy fewer. One difference is made up for: a fetched table set back is stored in its
 * owner's row even when no cell of it was written, so `finish` stores the column unchanged
 * when none of the writes took. */
#ifndef PELLARIN_ATTRS_COMPOUND_CELLS_H
#define PELLARIN_ATTRS_COMPOUND_CELLS_H

#include <stdint.h>

#include "ets_obj.h"

/* Stores compound `column` of `owner` as it stands: fetched and set back unchanged. */
void rtr_attrs_compound_keep(EtsT_Obj_Handle owner, const char *column) noexcept;

/* The row count of compound `column` of `owner`, -1 when the owner cannot give that column
 * as a table (where a fetch of it would fail). `count_path` is "Column.count". */
int32_t rtr_attrs_compound_rows(EtsT_Obj_Handle owner, const char *count_path) noexcept;

class rtr_attrs_compound_cells {
public:
    explicit rtr_attrs_compound_cells(EtsT_Obj_Handle owner) noexcept : owner_(owner) {}
    void set(const char *path, const char *text) noexcept { note(Ets_Obj_Attr_Set_Text(owner_, path, text)); }
    void set(const char *path, int32_t value) noexcept { note(Ets_Obj_Attr_Set_Int(owner_, path, value)); }
    void set(const char *path, double value) noexcept { note(Ets_Obj_Attr_Set_Double(owner_, path, value)); }
    void symbol(const char *path, const char *symbol) noexcept { note(Ets_Obj_Attr_Symbol_Set(owner_, path, symbol)); }
    /* Stores `column` unchanged when no write took, as the set-back of a fetch would. */
    void finish(const char *column) noexcept {
        if (!written_) rtr_attrs_compound_keep(owner_, column);
    }
    bool written() const noexcept { return written_; }

private:
    void note(int32_t ok) noexcept {
        if (ok == 1) written_ = true;
    }
    EtsT_Obj_Handle owner_;
    bool written_ = false;
};

/* "Column[index].Cell" into `buf`: a literal from `literals` (the paths of the first rows,
 * found by the host by their address) when index is below `literal_count`, else formatted. */
const char *rtr_attrs_row_cell_path(char *buf, size_t size, const char *const *literals, int32_t literal_count,
                                    const char *column, int32_t index, const char *cell) noexcept;

#endif
