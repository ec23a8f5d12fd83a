/* The writer toolkit: what every attribute writer needs besides the row helper of
 * attrs_row.h, which sets the cells. A row of a table by index; filling a table from a host
 * list, one row per element, with the two behaviours on a row the table cannot give (skip it,
 * or stop and leave the table unwritten), or one row per element a filter keeps; a compound held
 * for a scope: rtr_attrs_compound (fetched, its row 0 at hand, set back and released at the
 * end), rtr_attrs_compound_or_warn (a missing one reported), rtr_attrs_compound_row, rtr_attrs_compound_row_or_unset (a compound without row 0 left
 * unset), rtr_attrs_sub_table_fill / rtr_attrs_rows_fill (rtr_bad_row::skip or ::stop; rows
 * handed as rtr_row & or handles; a hook run before the set-back), their _if forms (rows of the
 * elements a filter keeps, set back only when a row was written), rtr_attrs_text_table_fill,
 * rtr_attrs_row_append, and the row count of a table set by hand: rtr_attrs_rows_resize and
 * rtr_attrs_rows_reset. The model writers: src/voip/gk_writer.cpp (rows and compounds through
 * the row helper) and src/mgmt/aaa_writer.cpp (sub-tables filled from a record's lists).
 *
 *   rtr_attrs_sub_table_fill<RtrT_Edm_AAA_Task_Group>(row_h, "Groups.Task Group", g->task_group_list,
 *       rtr_bad_row::skip, [](const RtrT_Edm_AAA_Task_Group *e, EtsT_Obj_Handle r) { ... });
 */
#ifndef PELLARIN_ATTRS_WRITER_H
#define PELLARIN_ATTRS_WRITER_H

#include <cstddef>
#include <stdint.h>
#include <type_traits>

#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_list.h"
#include "ets_obj.h"
#include "prg.h"

/* Row `index` of a table (or compound) handle; the invalid handle when the table has no such
 * row or is itself invalid. The row needs no release. */
EtsT_Obj_Handle rtr_attrs_row_at(EtsT_Obj_Handle table_h, int32_t index) noexcept;
/* The same row into *row_h; false when it is the invalid handle. */
bool rtr_attrs_row_get(EtsT_Obj_Handle table_h, int32_t index, EtsT_Obj_Handle *row_h) noexcept;

/* Appends one row to a table ("count" n -> n + 1, the row as the model makes it) and returns
 * row n; the invalid handle when the table is invalid or its count cannot be read. */
EtsT_Obj_Handle rtr_attrs_row_append(EtsT_Obj_Handle table_h) noexcept;
/* The rows of a table (or compound) handle; 0 when it is invalid or its count cannot be read. */
int32_t rtr_attrs_rows_count(EtsT_Obj_Handle table_h) noexcept;
/* Sets the row count of a table (or compound) handle ("count" n): rows past n are dropped, new
 * rows are the model's default rows, the rows kept keep their cells. Returns whether the host
 * took the count. */
bool rtr_attrs_rows_resize(EtsT_Obj_Handle table_h, int32_t n) noexcept;
/* Drops every row of a table ("count" 0), so that the rows appended after it are made afresh. */
void rtr_attrs_rows_reset(EtsT_Obj_Handle table_h) noexcept;
/* Copies the cell `column` of the row (or object) `from` onto `to` as it was written there: the
 * symbol it holds, a table's rows, or its value; a cell nothing was written into is left as it
 * is on `to`. False when nothing was copied. */
bool rtr_attrs_cell_copy(EtsT_Obj_Handle from, EtsT_Obj_Handle to, const char *column) noexcept;

/* What a fill does with a row the table cannot give: leave it and go on with the next
 * element, or stop (the caller then leaves the table unwritten). */
enum class rtr_bad_row { skip, stop };

namespace rtr_attrs_detail {
/* Hands one element and its row to a row writer taking either the handle or a row helper. */
template <typename T, typename RowFn>
void write_row_call(RowFn &write_row, T *e, EtsT_Obj_Handle row_h) noexcept {
    if constexpr (std::is_invocable_v<RowFn &, T *, rtr_row &>) {
        rtr_row row(row_h);
        write_row(e, row);
    } else {
        write_row(e, row_h);
    }
}
} // namespace rtr_attrs_detail

/* Sets "count" of the held table to the list's size and writes one row per element with
 * `write_row(T *element, EtsT_Obj_Handle row)` or `write_row(T *element, rtr_row &row)` (name a
 * const T for read-only rows); NULL elements leave their row as the host made it. Nothing (not
 * even "count") for a NULL or empty list. Returns false when it stopped at a row the table
 * could not give, true otherwise. */
template <typename T, typename RowFn>
bool rtr_attrs_rows_fill(EtsT_Obj_Handle table_h, const PrgT_List *list, rtr_bad_row on_bad, RowFn write_row) noexcept {
    const int32_t n = prg_list_size(list);
    if (n <= 0) return true;
    Ets_Obj_Attr_Set(table_h, "count", n);
    int32_t i = 0;
    for (T *e : rtr_list_of<T>(list)) {
        const EtsT_Obj_Handle row_h = rtr_attrs_row_at(table_h, i++);
        if (Ets_Obj_Invalid(row_h)) {
            if (on_bad == rtr_bad_row::stop) return false;
            continue;
        }
        if (!e) continue;
        rtr_attrs_detail::write_row_call<T>(write_row, e, row_h);
    }
    return true;
}

/* Whether a fill of an empty list leaves the table alone or writes it back with "count" 0,
 * dropping the rows the model gave it: `clear` for an empty (non-NULL) list, `clear_absent` for
 * a NULL list as well. */
enum class rtr_empty_list { leave, clear, clear_absent };

/* Fetches table `column` of `owner_h`, fills it as rtr_attrs_rows_fill does, hands the table
 * to `before_set_back(EtsT_Obj_Handle table)` (cells of the table itself, or rows the list does
 * not give) and sets it back (not when the fill stopped); the fetched table is released in
 * every case. Nothing for a NULL list (unless `on_empty` is clear_absent), an empty one (unless
 * it is clear) or a column the owner cannot give. Returns true when the table was set back. */
template <typename T, typename RowFn, typename BeforeSetBackFn>
bool rtr_attrs_sub_table_fill(EtsT_Obj_Handle owner_h, const char *column, const PrgT_List *list, rtr_bad_row on_bad,
                              RowFn write_row, rtr_empty_list on_empty, BeforeSetBackFn before_set_back) noexcept {
    if (!list && on_empty != rtr_empty_list::clear_absent) return false;
    if (prg_list_size(list) <= 0 && on_empty == rtr_empty_list::leave) return false;
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(owner_h, column, table.out()) != 1) return false;
    if (prg_list_size(list) <= 0) Ets_Obj_Attr_Set(table.get(), "count", 0);
    else if (!rtr_attrs_rows_fill<T>(table.get(), list, on_bad, write_row)) return false;
    before_set_back(table.get());
    return Ets_Obj_Attr_Set(owner_h, column, table.get()) == 1;
}

template <typename T, typename RowFn>
bool rtr_attrs_sub_table_fill(EtsT_Obj_Handle owner_h, const char *column, const PrgT_List *list, rtr_bad_row on_bad,
                              RowFn write_row, rtr_empty_list on_empty = rtr_empty_list::leave) noexcept {
    return rtr_attrs_sub_table_fill<T>(owner_h, column, list, on_bad, write_row, on_empty, [](EtsT_Obj_Handle) {});
}

/* Writes one row of the held table for each element of `list` that `keep(T *element)` accepts
 * (NULL elements are never kept), numbered from 0 in list order, with `write_row` as in
 * rtr_attrs_rows_fill. "count" is raised row by row from 0, so the table ends with the written
 * rows only; with none kept it is left as it was. Returns the number of rows written. */
template <typename T, typename KeepFn, typename RowFn>
int32_t rtr_attrs_rows_fill_if(EtsT_Obj_Handle table_h, const PrgT_List *list, KeepFn keep, RowFn write_row) noexcept {
    int32_t rows = 0;
    for (T *e : rtr_list_of<T>(list)) {
        if (!e || !keep(e)) continue;
        Ets_Obj_Attr_Set(table_h, "count", rows + 1);
        rtr_attrs_detail::write_row_call<T>(write_row, e, rtr_attrs_row_at(table_h, rows++));
    }
    return rows;
}

/* Fetches table `column` of `owner_h` and fills it as rtr_attrs_rows_fill_if does; the table is
 * set back only when a row was written, else released unchanged (the owner's cell stays as it
 * was). Returns the number of rows written, or -1 when the owner cannot give the column.
 *
 *   rtr_attrs_sub_table_fill_if<const char>(q, "Passive Interfaces", names, is_running,
 *       [](const char *name, rtr_row &row) { row.text("Interface Name", name); });
 */
template <typename T, typename KeepFn, typename RowFn>
int32_t rtr_attrs_sub_table_fill_if(EtsT_Obj_Handle owner_h, const char *column, const PrgT_List *list, KeepFn keep,
                                    RowFn write_row) noexcept {
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(owner_h, column, table.out()) != 1) return -1;
    const int32_t rows = rtr_attrs_rows_fill_if<T>(table.get(), list, keep, write_row);
    if (rows > 0) Ets_Obj_Attr_Set(owner_h, column, table.get());
    return rows;
}

/* A table of texts: one row per text of `list`, its `text_column` set to the text; otherwise
 * as rtr_attrs_sub_table_fill with rows skipped. */
inline bool rtr_attrs_text_table_fill(EtsT_Obj_Handle owner_h, const char *column, const PrgT_List *list,
                                      const char *text_column) noexcept {
    return rtr_attrs_sub_table_fill<char>(owner_h, column, list, rtr_bad_row::skip,
                                          [text_column](char *text, rtr_row &row) { row.text(text_column, text); });
}

/* A compound (or table) `column` of `owner_h` held for a scope: fetched on construction, with
 * its row 0 at hand; set back onto the owner under the same name when the scope ends (or at
 * set_back()) and then released. A failed fetch makes ok() false, every row the invalid handle,
 * and nothing is set back.
 *
 *   rtr_attrs_compound params(row_h, "Timer");
 *   rtr_row(params.row()).integer("Keepalive", t->keepalive);
 */
class rtr_attrs_compound {
public:
    rtr_attrs_compound(EtsT_Obj_Handle owner_h, const char *column) noexcept;
    ~rtr_attrs_compound();
    rtr_attrs_compound(const rtr_attrs_compound &) = delete;
    rtr_attrs_compound &operator=(const rtr_attrs_compound &) = delete;

    bool ok() const noexcept { return ok_; }
    EtsT_Obj_Handle table() const noexcept { return table_.get(); }
    /* Row 0, fetched once. */
    EtsT_Obj_Handle row() const noexcept { return row_h_; }
    /* Row `index` (the invalid handle when there is none). */
    EtsT_Obj_Handle row(int32_t index) const noexcept { return rtr_attrs_row_at(table_.get(), index); }
    /* Sets "count" of the held table (rtr_attrs_rows_resize). */
    void count(int32_t n) const noexcept { rtr_attrs_rows_resize(table_.get(), n); }
    /* Sets the compound back now (once; the end of the scope then sets nothing). Returns true
     * when the host took it. */
    bool set_back() noexcept;
    /* Leaves the owner's compound as it was: nothing is set back at the end of the scope. */
    void keep_unset() noexcept { done_ = true; }

private:
    EtsT_Obj_Handle owner_h_;
    const char *column_;
    rtr_handle_guard table_; /* released after the destructor's set-back */
    EtsT_Obj_Handle row_h_;
    bool ok_;
    bool done_ = false;
};

/* Fetches compound `column` of `owner_h` and hands it to `fill(rtr_attrs_compound &)`, which may
 * keep it unset; it is set back at the end. When the owner lacks it, `warning` goes under the
 * router headline of `desc` (none for NULL) and `fill` is not called. Returns whether it was
 * fetched.
 *
 *   rtr_attrs_compound_or_warn(row_h, "Route Options", desc, RTR_MSG_NSCR_NO_ROUTE_OPTIONS,
 *       [&](rtr_attrs_compound &options) { rtr_row(options.row()).integer("Maximum Routes", n); });
 */
template <typename FillFn>
bool rtr_attrs_compound_or_warn(EtsT_Obj_Handle owner_h, const char *column, const struct RtrT_Router_Desc *desc,
                                const char *warning, FillFn fill) noexcept {
    rtr_attrs_compound compound(owner_h, column);
    if (!compound.ok()) {
        rtr_attrs_warn_1line(desc, warning);
        return false;
    }
    fill(compound);
    return true;
}

/* Fetches compound `column` of `owner_h`, hands its row 0 to `fill(rtr_row &row)`, sets it back
 * and releases it; nothing when the owner lacks it. Returns whether it was obtained. */
template <typename FillFn>
bool rtr_attrs_compound_row(EtsT_Obj_Handle owner_h, const char *column, FillFn fill) noexcept {
    rtr_attrs_compound compound(owner_h, column);
    if (!compound.ok()) return false;
    rtr_row row(compound.row());
    fill(row);
    return true;
}

/* What rtr_attrs_compound_row_or_unset found: no compound, a compound without row 0, or row 0
 * (filled). */
enum class rtr_compound_row { missing, no_row, filled };

/* As rtr_attrs_compound_row for a compound whose row 0 may be absent: without it `fill` is not
 * called and the owner's compound is left as it was (released, not set back).
 *
 *   if (rtr_attrs_compound_row_or_unset(row_h, "Request Limit", fill) == rtr_compound_row::no_row) ...
 */
template <typename FillFn>
rtr_compound_row rtr_attrs_compound_row_or_unset(EtsT_Obj_Handle owner_h, const char *column, FillFn fill) noexcept {
    rtr_attrs_compound compound(owner_h, column);
    if (!compound.ok()) return rtr_compound_row::missing;
    if (Ets_Obj_Invalid(compound.row())) {
        compound.keep_unset();
        return rtr_compound_row::no_row;
    }
    rtr_row row(compound.row());
    fill(row);
    return rtr_compound_row::filled;
}

#endif
