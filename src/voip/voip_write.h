/* The two shapes every voice writer fills, over the shared row helper: a table filled from a
 * record list (one row per element, in list order) and the row 0 of a single-row compound. Both
 * skip silently what the model lacks, write the fetched copy back under the same name and
 * release it. Plus the symbol conventions of the voice attributes. */
#ifndef PELLARIN_VOIP_WRITE_H
#define PELLARIN_VOIP_WRITE_H

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "attrs/attrs_row.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_list.h"
#include "ets_obj.h"
#include "prg.h"

/* "Enabled" for 1, "Disabled" for any other value. */
inline const char *voip_state(int32_t value) noexcept { return value == 1 ? "Enabled" : "Disabled"; }

/* The symbol of `code` in a table indexed from 0; NULL (nothing written) outside it. */
inline const char *voip_code_symbol(int32_t code, std::initializer_list<const char *> symbols) noexcept {
    return code >= 0 && static_cast<std::size_t>(code) < symbols.size() ? symbols.begin()[code] : nullptr;
}

/* Sets a real cell whatever the value (the row helper leaves -1.0 unset). */
inline void voip_real(rtr_row &row, const char *column, double value) noexcept {
    Ets_Obj_Attr_Set(row.handle(), column, value);
}

/* Fills table `path` of `owner` from `list`: nothing when the list is NULL or empty or the owner
 * lacks the table; else "count" becomes the list's size and element i is written into row i by
 * `write_row(element, row)` (a NULL element leaves its row), and the table is set back. Answers
 * whether the table was obtained. `before_set_back(table)` runs after the rows. */
template <typename T, typename RowFn, typename AfterFn>
bool voip_table_fill(EtsT_Obj_Handle owner, const char *path, const PrgT_List *list, RowFn write_row,
                     AfterFn before_set_back) noexcept {
    if (!list || prg_list_size(list) <= 0) return false;
    rtr_attrs_table_guard table;
    if (Ets_Obj_Attr_Get(owner, path, table.out()) != 1) return false;
    rtr_attrs_rows_fill<T>(table.get(), list, rtr_bad_row::skip, [&write_row](T *element, EtsT_Obj_Handle row_h) {
        rtr_row row(row_h);
        write_row(element, row);
    });
    before_set_back(table.get());
    Ets_Obj_Attr_Set(owner, path, table.get());
    return true;
}

template <typename T, typename RowFn>
bool voip_table_fill(EtsT_Obj_Handle owner, const char *path, const PrgT_List *list, RowFn write_row) noexcept {
    return voip_table_fill<T>(owner, path, list, write_row, [](EtsT_Obj_Handle) {});
}

/* A table of texts: one row per text, its `column` set to the text. */
inline bool voip_text_table_fill(EtsT_Obj_Handle owner, const char *path, const PrgT_List *list,
                                 const char *column) noexcept {
    return voip_table_fill<char>(owner, path, list, [column](char *text, rtr_row &row) { row.text(column, text); });
}

/* Fetches compound `path` of `owner`, hands its row 0 to `fill(row)`, sets it back and releases
 * it; nothing when the owner lacks it. Answers whether it was obtained. */
template <typename FillFn>
bool voip_compound_row(EtsT_Obj_Handle owner, const char *path, FillFn fill) noexcept {
    EtsT_Obj_Handle compound;
    if (Ets_Obj_Attr_Get(owner, path, &compound) != 1) return false;
    rtr_row row(compound, 0);
    fill(row);
    Ets_Obj_Attr_Set(owner, path, compound);
    rtr_attrs_safe_Ets_Obj_Destroy(compound);
    return true;
}

/* The dotted text of an address value. */
struct voip_dotted {
    explicit voip_dotted(uint32_t value) noexcept;
    const char *c_str() const noexcept { return text; }
    char text[16];
};

#endif
