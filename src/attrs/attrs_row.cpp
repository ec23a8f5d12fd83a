/* The row helper: cell setters that skip unset values and keep the first failure, and the one
 * place where a failed cell becomes a message. */
#include "attrs/attrs_row.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_address.h"
#include "core/rtr_list.h"
#include "prg.h"

// A bad handle is only remembered in valid_; failed_column_ stays NULL, so the report methods keep
// quiet until a set has failed, while ok() is already false. The label is kept as a pointer and
// must outlive the row object.
rtr_row::rtr_row(EtsT_Obj_Handle row_h, const char *table_label) noexcept
    : row_h_(row_h), table_label_(table_label), valid_(Ets_Obj_Invalid(row_h) == 0) {}

// The handle is filled in through the call's first argument, so the validity test has to follow
// it. The call's own result is not looked at; the handle alone decides.
rtr_row::rtr_row(EtsT_Obj_Handle table_h, int32_t index, const char *table_label) noexcept : table_label_(table_label) {
    Ets_Topo_Child_Get(&row_h_, table_h, ETSC_OBJTYPE_ROW, index);
    valid_ = Ets_Obj_Invalid(row_h_) == 0;
}

// Only a result of 1 counts as success. Later sets in a chain still run after a failure, but they
// no longer change the kept column. The name is stored as a pointer, so it must stay alive until
// the report.
rtr_row &rtr_row::note(const char *column, int32_t result) noexcept {
    if (result != 1 && failed_column_ == nullptr) failed_column_ = column;
    return *this;
}

// A skipped value bypasses note(), so leaving a cell alone can never count as a failure.
rtr_row &rtr_row::text(const char *column, const char *value) noexcept {
    return value ? note(column, Ets_Obj_Attr_Set(row_h_, column, value)) : *this;
}

// Where -1 is a real value of the column, integer_always is the setter to use, since this one
// would drop it.
rtr_row &rtr_row::integer(const char *column, int32_t value) noexcept {
    return value != -1 ? note(column, Ets_Obj_Attr_Set(row_h_, column, value)) : *this;
}

rtr_row &rtr_row::integer_always(const char *column, int32_t value) noexcept {
    return note(column, Ets_Obj_Attr_Set(row_h_, column, value));
}

rtr_row &rtr_row::number_text(const char *column, int32_t value) noexcept {
    // The longest value, -2147483648, takes 11 characters and the terminator, so 16 bytes hold any
    // int32_t.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return note(column, Ets_Obj_Attr_Set(row_h_, column, text));
}

rtr_row &rtr_row::real(const char *column, double value) noexcept {
    return value != -1.0 ? note(column, Ets_Obj_Attr_Set(row_h_, column, value)) : *this;
}

rtr_row &rtr_row::real_always(const char *column, double value) noexcept {
    return note(column, Ets_Obj_Attr_Set(row_h_, column, value));
}

// Goes through integer_always, so the range alone decides: with lo = -1 a value of -1 is written,
// not taken as unset.
rtr_row &rtr_row::integer_in(const char *column, int32_t value, int32_t lo, int32_t hi) noexcept {
    return value >= lo && value <= hi ? integer_always(column, value) : *this;
}

// A NaN fails both comparisons and leaves the cell.
rtr_row &rtr_row::real_in(const char *column, double value, double lo, double hi) noexcept {
    return value >= lo && value <= hi ? real_always(column, value) : *this;
}

// Two values are skipped here, because integer() still drops -1: with omitted = 5, both 5 and -1
// leave the cell and 6 is written.
rtr_row &rtr_row::integer_unless(const char *column, int32_t value, int32_t omitted) noexcept {
    return value != omitted ? integer(column, value) : *this;
}

rtr_row &rtr_row::real_unless(const char *column, double value, double omitted) noexcept {
    return value != omitted ? real(column, value) : *this;
}

// The special value is compared exactly and first, so -1.0 can be mapped to a symbol; when it is
// not the special value, -1.0 is written as a number.
rtr_row &rtr_row::real_or_symbol(const char *column, double value, double special, const char *symbol) noexcept {
    return value == special ? note(column, Ets_Obj_Attr_Symbol_Set(row_h_, column, symbol)) : real_always(column, value);
}

rtr_row &rtr_row::integer_or_symbol(const char *column, int32_t value, int32_t special, const char *symbol) noexcept {
    return value == special ? note(column, Ets_Obj_Attr_Symbol_Set(row_h_, column, symbol)) : integer_always(column, value);
}

rtr_row &rtr_row::symbol(const char *column, const char *symbol) noexcept {
    return symbol ? note(column, Ets_Obj_Attr_Symbol_Set(row_h_, column, symbol)) : *this;
}

rtr_row &rtr_row::from_text(const char *column, const char *text) noexcept {
    return text ? note(column, Ets_Obj_Attr_Set_From_String(row_h_, column, text)) : *this;
}

rtr_row &rtr_row::enabled_if(const char *column, int32_t flag) noexcept { return flag == 1 ? symbol(column, "Enabled") : *this; }

rtr_row &rtr_row::enabled_disabled(const char *column, int32_t flag) noexcept {
    return symbol(column, flag == 1 ? "Enabled" : "Disabled");
}

// The three switch setters differ on values other than 0 and 1: for 2, enabled_if leaves the cell,
// enabled_disabled writes "Disabled" and this one writes "Enabled".
rtr_row &rtr_row::switch_set(const char *column, int32_t value) noexcept {
    return value != -1 ? symbol(column, value ? "Enabled" : "Disabled") : *this;
}

rtr_row &rtr_row::symbol_of(const char *column, int32_t code, int32_t first, const char *const *names, int32_t count) noexcept {
    // With first = 1 and count = 3, codes 1 to 3 pick names[0] to names[2], and 0 or 4 leaves the
    // cell. A NULL entry in the table also leaves it, through symbol().
    return names && code >= first && code - first < count ? symbol(column, names[code - first]) : *this;
}

rtr_row &rtr_row::flags(const rtr_flag_cell *cells, size_t count, const char *on_symbol, const char *off_symbol) noexcept {
    for (size_t i = 0; i < count; ++i)
        if (cells[i].value == 0 || cells[i].value == 1) symbol(cells[i].column, cells[i].value == 1 ? on_symbol : off_symbol);
    return *this;
}

rtr_row &rtr_row::dotted(const char *column, uint32_t address) noexcept {
    char text[16];
    Rtr_Address_Value_To_String(address, text);
    return note(column, Ets_Obj_Attr_Set(row_h_, column, text));
}

namespace {

/* rtr_texts_join with a failure told apart: 1 write, 0 nothing to write, -1 the text could not
 * be made. */
int32_t texts_join(const PrgT_List *list, const rtr_join &how, std::string *joined) noexcept {
    // Returns before the clear below, so for a NULL list the caller's string keeps its old
    // content.
    if (!list) return 0;
    const int32_t n = prg_list_size(list);
    const size_t sep_len = std::strlen(how.separator);
    const bool stop = how.limit > 0 && how.past_limit == rtr_join::overflow::stop;
    const bool drop = how.limit > 0 && how.past_limit == rtr_join::overflow::drop;
    /* Whether `extra` more characters are left out (with the warning) by the drop rule. */
    auto dropped = [&](size_t extra) {
        // Reaching the limit exactly still fits: with limit 5 and 2 characters joined, 3 more are
        // kept and 4 are left out.
        if (!drop || joined->size() + extra <= how.limit) return false;
        if (how.overflow_warning) rtr_attrs_warn_1line(how.warn_desc, how.overflow_warning);
        return true;
    };
    bool taken = false;
    // Growing the string can throw, and this function is noexcept, so the exception has to be
    // turned into a result here.
    try {
        joined->clear();
        for (void *element : rtr_list_of<void>(list)) {
            char buffer[64];
            const char *text =
                element && how.text_of ? how.text_of(element, buffer, sizeof buffer) : static_cast<char *>(element);
            // Comes before `taken` is set, so a skipped NULL neither earns a separator nor makes
            // the list count as taken.
            if (!text && how.null_elements == rtr_join::nulls::skip) continue;
            const size_t len = text ? std::strlen(text) : 0;
            // Must be worked out before `taken` changes, or the first element would get a
            // separator. For the texts "" and "b", `between` gives ",b" and `after_text` gives
            // "b".
            const bool separated = how.separators == rtr_join::placing::between ? taken : !joined->empty();
            taken = true;
            // With limit 6, "abc" and "de" join to "abc,de"; a further "f" would need 8 and ends
            // the loop. `taken` is already true by then, even when the very first text is too
            // long.
            if (stop && joined->size() + len + (separated ? sep_len : 0) > how.limit) break;
            // Separator and text are measured separately under the drop rule: with limit 4, "abc"
            // and "de" give "abc,", as the separator fits and "de" does not.
            if (separated && !dropped(sep_len)) *joined += how.separator;
            if (!dropped(len) && text) *joined += text;
        }
        // Cutting waits until all is joined, so the limit can fall inside a text or just after a
        // separator.
        if (how.limit > 0 && how.past_limit == rtr_join::overflow::cut && joined->size() > how.limit) joined->resize(how.limit);
    } catch (...) {
        return -1;
    }
    switch (how.write) {
    case rtr_join::written::elements:
        return n > 0;
    case rtr_join::written::taken:
        return taken;
    case rtr_join::written::not_empty:
        return !joined->empty();
    case rtr_join::written::list:
        return 1;
    }
    return 0;
}

} // namespace

bool rtr_texts_join(const PrgT_List *list, const rtr_join &how, std::string *joined) noexcept {
    // Failure and nothing to write both become false here; texts_joined calls texts_join directly
    // to keep them apart.
    return texts_join(list, how, joined) == 1;
}

rtr_row &rtr_row::texts_joined(const char *column, const PrgT_List *list, const rtr_join &how) noexcept {
    std::string joined;
    const int32_t result = texts_join(list, how, &joined);
    if (result == 0) return *this;
    // A text that could not be made is passed on as result 0, so the column is recorded like any
    // failed set.
    return note(column, result == 1 ? Ets_Obj_Attr_Set(row_h_, column, joined.c_str()) : 0);
}

rtr_row &rtr_row::texts_joined(const char *column, const PrgT_List *list, size_t limit) noexcept {
    rtr_join how;
    how.limit = limit;
    return texts_joined(column, list, how);
}

rtr_row &rtr_row::table(const char *column, EtsT_Obj_Handle table_h) noexcept {
    return note(column, Ets_Obj_Attr_Set(row_h_, column, table_h));
}

rtr_row &rtr_row::optional_symbol(const char *column, const char *symbol) noexcept {
    // A missing column never reaches note(), so it is not reported. `this->` is needed because the
    // parameter hides the method of the same name.
    return Ets_Obj_Attr_Exists(row_h_, column) == 1 ? this->symbol(column, symbol) : *this;
}

rtr_row &rtr_row::optional_integer(const char *column, int32_t value) noexcept {
    return Ets_Obj_Attr_Exists(row_h_, column) == 1 ? integer(column, value) : *this;
}

rtr_row &rtr_row::optional_integer_always(const char *column, int32_t value) noexcept {
    return Ets_Obj_Attr_Exists(row_h_, column) == 1 ? integer_always(column, value) : *this;
}

rtr_row &rtr_row::optional_text(const char *column, const char *value) noexcept {
    /* NULL leaves the cell whatever the model has, so the column is not probed for it. */
    return value && Ets_Obj_Attr_Exists(row_h_, column) == 1 ? text(column, value) : *this;
}

rtr_row &rtr_row::optional_switch(const char *column, int32_t value) noexcept {
    return Ets_Obj_Attr_Exists(row_h_, column) == 1 ? switch_set(column, value) : *this;
}

void rtr_row::report_router(const RtrT_Router_Desc *rtr_desc_ptr) const noexcept {
    // Reads the state without clearing it, so call it once, after the last set; a second call
    // would warn again.
    if (!failed_column_) return;
    char line[512];
    if (table_label_) std::snprintf(line, sizeof line, RTR_MSG_TABLE_LACKS_ATTR, table_label_, failed_column_);
    else std::snprintf(line, sizeof line, RTR_MSG_CANNOT_ACCESS_ATTR, failed_column_);
    rtr_attrs_warn_1line(rtr_desc_ptr, line);
}

void rtr_row::report_interface(const RtrT_Router_Desc *rtr_desc_ptr, const RtrT_Interface *intf_ptr) const noexcept {
    if (!failed_column_) return;
    char line[512];
    // The table label is not used in this form; only the column is named.
    std::snprintf(line, sizeof line, RTR_MSG_INTF_ATTR_NOT_CONFIGURED, failed_column_);
    rtr_attrs_intf_warn(rtr_desc_ptr, intf_ptr, line, RTR_MSG_INTF_MODEL_ADVICE);
}
