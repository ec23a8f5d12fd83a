/* The row helper of the attribute writers: holds one row (or any object handle) and sets its
 * cells by column name. Unset values (-1, -1.0, NULL) leave a cell as the host made it. The
 * first failed set is kept; the writer reports it once, in the message formats of
 * attrs_messages.h, through report_router or report_interface.
 *
 *   rtr_row row(cache->rip_intf_info_h, index, "RIP Parameters");
 *   row.text("Interface", intf->name).integer("Metric Offset", rip->metric_offset);
 *   row.report_router(rtr_desc);   // nothing when every set succeeded
 */
#ifndef PELLARIN_ATTRS_ROW_H
#define PELLARIN_ATTRS_ROW_H

#include <stdint.h>

#include "ets_obj.h"

struct RtrT_Router_Desc;
struct RtrT_Interface;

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
    /* Real cell; -1.0 leaves it. */
    rtr_row &real(const char *column, double value) noexcept;
    /* Symbol cell; NULL leaves it. */
    rtr_row &symbol(const char *column, const char *symbol) noexcept;
    /* Sets the table `column` of the row back from a fetched table handle. */
    rtr_row &table(const char *column, EtsT_Obj_Handle table_h) noexcept;
    /* The cell only when the model has the column (probed with Ets_Obj_Attr_Exists); a missing
     * column is skipped silently. */
    rtr_row &optional_symbol(const char *column, const char *symbol) noexcept;
    rtr_row &optional_integer(const char *column, int32_t value) noexcept;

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
    void report_interface(const struct RtrT_Router_Desc *rtr_desc_ptr,
                          const struct RtrT_Interface *intf_ptr) const noexcept;

private:
    rtr_row &note(const char *column, int32_t result) noexcept;
    EtsT_Obj_Handle row_h_;
    const char *table_label_;
    const char *failed_column_ = nullptr;
    bool valid_;
};

#endif
