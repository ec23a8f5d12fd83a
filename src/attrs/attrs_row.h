/* The row helper of the attribute writers: holds one row (or any object handle) and sets its
 * cells by column name. Unset values (-1, -1.0, NULL) leave a cell as the host made it. The
 * first failed set is kept; the writer reports it once, in the message formats of
 * attrs_messages.h, through report_router or report_interface.
 *
 * Cells: text, integer, real, symbol, from_text, enabled_if, enabled_disabled, switch_set, symbol_of,
 * flags, dotted, number_text, texts_joined (an rtr_join for another separator, NULLs kept as
 * empty texts, or a limit that stops or leaves out instead of cutting), real_always,
 * real_or_symbol, integer_or_symbol; optional_text, optional_symbol, optional_integer,
 * optional_integer_always and optional_switch for columns not every model has; integer_in /
 * real_in write only a value in the column's range, integer_unless / real_unless leave the
 * model's default too.
 *
 *   rtr_row row(cache->rip_intf_info_h, index, "RIP Parameters");
 *   row.text("Interface", intf->name).integer("Metric Offset", rip->metric_offset);
 *   row.report_router(rtr_desc);   // nothing when every set succeeded
 */
#ifndef PELLARIN_ATTRS_ROW_H
#define PELLARIN_ATTRS_ROW_H

#include <float.h>
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "ets_obj.h"

struct RtrT_Router_Desc;
struct RtrT_Interface;
struct PrgT_List;

/* One two-state cell of a table of flags: value 1 writes the "on" symbol, 0 the "off" symbol,
 * anything else leaves the cell. */
struct rtr_flag_cell {
    const char *column;
    int32_t value;
};

/* How the texts of a list are joined into one text (rtr_texts_join, rtr_row::texts_joined). The
 * defaults join by "," leaving NULL elements out, cut the text after `limit` characters when
 * `limit` is not 0, and write a list with elements (a list of NULLs writes the empty text). */
struct rtr_join {
    /* A NULL element is left out, or taken as the empty text (its separator kept). */
    enum class nulls { skip, empty };
    /* The separator goes only where the text joined so far is not empty, or between every two
     * elements taken (also around empty ones). */
    enum class placing { after_text, between };
    /* The joined text is written when the list has elements, when an element was taken, when
     * the text is not empty, or whenever the list exists (an empty list writes the empty text). */
    enum class written { elements, taken, not_empty, list };
    /* Past `limit` characters: the text is cut; the joining stops before the text (and its
     * separator) that would pass it; or that text or separator alone is left out, with
     * `overflow_warning` under the router headline each time. */
    enum class overflow { cut, stop, drop };

    const char *separator = ",";
    nulls null_elements = nulls::skip;
    placing separators = placing::after_text;
    written write = written::elements;
    size_t limit = 0;
    overflow past_limit = overflow::cut;
    const char *overflow_warning = nullptr;
    const struct RtrT_Router_Desc *warn_desc = nullptr;
    /* The text of a non-NULL element (`buffer` holds `size` bytes for a text made from it);
     * NULL takes the element as a text. A NULL result counts as a NULL element. */
    const char *(*text_of)(void *element, char *buffer, size_t size) = nullptr;
};

/* Names joined by "," with an empty name kept between its neighbours (NULL ones left out),
 * written only when a name was taken: how a list of names goes into one text cell. */
inline constexpr rtr_join rtr_join_names{.separators = rtr_join::placing::between, .write = rtr_join::written::taken};

class rtr_row {
public:
    /* A row (or object) handle; `table_label` names its table in messages (may be NULL). */
    explicit rtr_row(EtsT_Obj_Handle row_h, const char *table_label = nullptr) noexcept;
    /* Row `index` of a table; an invalid table or missing row makes every set fail. */
    rtr_row(EtsT_Obj_Handle table_h, int32_t index, const char *table_label = nullptr) noexcept;

    /* Text cell; NULL leaves it. */
    rtr_row &text(const char *column, const char *value) noexcept;
    /* Integer cell; -1 leaves it. */
    rtr_row &integer(const char *column, int32_t value) noexcept;
    /* Integer cell written whatever the value. */
    rtr_row &integer_always(const char *column, int32_t value) noexcept;
    /* Text cell of the decimal text of a number, written whatever the value. */
    rtr_row &number_text(const char *column, int32_t value) noexcept;
    /* Real cell; -1.0 leaves it. */
    rtr_row &real(const char *column, double value) noexcept;
    rtr_row &integer(const char *column, double value) = delete; /* no silent real-to-integer conversion */
    rtr_row &real(const char *column, int32_t value) = delete;   /* nor integer-to-real: cast where meant */
    /* Real cell written whatever the value. */
    rtr_row &real_always(const char *column, double value) noexcept;
    /* Integer / real cell when lo <= value <= hi (the range the column takes); a value outside
     * it leaves the cell. */
    rtr_row &integer_in(const char *column, int32_t value, int32_t lo, int32_t hi = INT32_MAX) noexcept;
    rtr_row &real_in(const char *column, double value, double lo, double hi = DBL_MAX) noexcept;
    /* Integer / real cell unless the value is `omitted` (the model's own default, which the cell
     * already holds) or unset (-1, -1.0). */
    rtr_row &integer_unless(const char *column, int32_t value, int32_t omitted) noexcept;
    rtr_row &real_unless(const char *column, double value, double omitted) noexcept;
    /* `symbol` when the value equals `special`, else the real value whatever it is. */
    rtr_row &real_or_symbol(const char *column, double value, double special, const char *symbol) noexcept;
    /* `symbol` when the value equals `special`, else the integer value whatever it is. */
    rtr_row &integer_or_symbol(const char *column, int32_t value, int32_t special, const char *symbol) noexcept;
    /* Symbol cell; NULL leaves it. */
    rtr_row &symbol(const char *column, const char *symbol) noexcept;
    /* A cell of whatever kind the column is, read from its text (a symbol, a number or a text);
     * NULL leaves it. */
    rtr_row &from_text(const char *column, const char *text) noexcept;
    /* "Enabled" when flag is 1; any other value leaves the cell. */
    rtr_row &enabled_if(const char *column, int32_t flag) noexcept;
    /* "Enabled" when flag is 1, "Disabled" for any other value. */
    rtr_row &enabled_disabled(const char *column, int32_t flag) noexcept;
    /* -1 leaves the cell, 0 writes "Disabled", any other value "Enabled". */
    rtr_row &switch_set(const char *column, int32_t value) noexcept;
    /* The symbol of `code` in `names`, where names[0] has code `first`; a code outside the
     * table leaves the cell. */
    rtr_row &symbol_of(const char *column, int32_t code, int32_t first, const char *const *names, int32_t count) noexcept;
    template <size_t N>
    rtr_row &symbol_of(const char *column, int32_t code, int32_t first, const char *const (&names)[N]) noexcept {
        return symbol_of(column, code, first, names, static_cast<int32_t>(N));
    }
    /* Each flag cell: 1 writes `on_symbol`, 0 `off_symbol`, anything else leaves it. */
    rtr_row &flags(const rtr_flag_cell *cells, size_t count, const char *on_symbol, const char *off_symbol) noexcept;
    template <size_t N>
    rtr_row &flags(const rtr_flag_cell (&cells)[N], const char *on_symbol, const char *off_symbol) noexcept {
        return flags(cells, N, on_symbol, off_symbol);
    }
    /* The dotted-quad text of an IPv4 address value. */
    rtr_row &dotted(const char *column, uint32_t address) noexcept;
    /* Text cell of the texts of `list` joined by "," (NULL elements left out), cut after `limit`
     * characters when `limit` is not 0. A NULL or empty list leaves the cell; a list of NULLs
     * writes the empty text. */
    rtr_row &texts_joined(const char *column, const PrgT_List *list, size_t limit = 0) noexcept;
    /* Text cell of the texts of `list` joined as `how` says; a NULL list leaves the cell. */
    rtr_row &texts_joined(const char *column, const PrgT_List *list, const rtr_join &how) noexcept;
    /* Sets the table `column` of the row back from a fetched table handle. */
    rtr_row &table(const char *column, EtsT_Obj_Handle table_h) noexcept;
    /* The cell only when the model has the column (probed with Ets_Obj_Attr_Exists), set as the
     * form without `optional_` sets it; a missing column is skipped silently. */
    rtr_row &optional_symbol(const char *column, const char *symbol) noexcept;
    rtr_row &optional_integer(const char *column, int32_t value) noexcept;
    rtr_row &optional_integer_always(const char *column, int32_t value) noexcept;
    rtr_row &optional_text(const char *column, const char *value) noexcept;
    rtr_row &optional_switch(const char *column, int32_t value) noexcept;

    bool ok() const noexcept { return failed_column_ == nullptr && valid_; }
    bool valid() const noexcept { return valid_; }
    EtsT_Obj_Handle handle() const noexcept { return row_h_; }
    /* The column of the first failed set, or NULL. */
    const char *failed_column() const noexcept { return failed_column_; }

    /* Reports the first failure under the router headline: "<table> doesn't have attribute
     * '<column>'" (or "Cannot access attribute '<column>'." without a table label). Nothing
     * when there was none. */
    void report_router(const struct RtrT_Router_Desc *rtr_desc_ptr) const noexcept;
    /* Reports the first failure under the interface headline with the model advice line. */
    void report_interface(const struct RtrT_Router_Desc *rtr_desc_ptr, const struct RtrT_Interface *intf_ptr) const noexcept;

private:
    rtr_row &note(const char *column, int32_t result) noexcept;
    EtsT_Obj_Handle row_h_;
    const char *table_label_;
    const char *failed_column_ = nullptr;
    bool valid_;
};

/* Joins the texts of `list` into *joined as `how` says. Returns whether the text is to be
 * written: false for a NULL list, when `how.write` says nothing is written, or when the text
 * could not be made. */
bool rtr_texts_join(const PrgT_List *list, const rtr_join &how, std::string *joined) noexcept;

#endif
