/* One "Prefix Filter Configuration" row per prefix list, and the "List Configuration" walk that
 * the standard-ACL row writer shares. */
#include "routing/prefix_filter_row_writer.h"

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_address.h"

namespace {

/* "GE Value" / "LE Value": the length, or "<Not Set>" for -1. */
void length_bound_write(rtr_row &row, const char *column, int32_t value) noexcept {
    if (value == -1) row.symbol(column, "<Not Set>");
    else row.integer_always(column, value);
}

/* "Network/Length": a nonzero address with a zero mask reads as the address alone (a host
 * written without length); anything else as address/length (0.0.0.0/0 for "any"). */
void network_write(rtr_row &row, RtrT_Address network) noexcept {
    if (network.value != 0 && network.mask == 0) {
        row.dotted("Network/Length", network.value);
        return;
    }
    char text[48];
    Rtr_Address_Format(network, text, nullptr);
    row.text("Network/Length", text);
}

void prefix_entry_write(rtr_row &row, const RtrT_Prefix_Filter_Entry *e) noexcept {
    row.symbol("Permit/Deny", rtr_attrs_prefix_filter_action_symbol(e->action));
    network_write(row, e->ip_address);
    length_bound_write(row, "GE Value", e->ge_value);
    length_bound_write(row, "LE Value", e->le_value);
    rtr_attrs_config_prefix_filter_entry_override_set(row.handle(), e);
    row.text("Remark", e->remark);
}

} // namespace

const char *rtr_attrs_prefix_filter_action_symbol(RtrT_Action action) noexcept {
    switch (action) {
    case RTRC_ACTION_PERMIT:
        return "Permit";
    case RTRC_ACTION_DENY:
        return "Deny";
    default:
        return nullptr;
    }
}

void rtr_attrs_prefix_filter_rows_write(EtsT_Obj_Handle row_h, const RtrT_Prefix_Filter *filter,
                                        rtr_prefix_filter_entry_writer entry_write) noexcept {
    if (!filter) return;
    rtr_row(row_h).text("List Name", filter->label);
    rtr_attrs_compound config(row_h, "List Configuration");
    if (!config.ok() || Ets_Obj_Invalid(config.table())) {
        config.keep_unset();
        rtr_attrs_warn_1line(nullptr, RTR_MSG_ACL_NO_LIST_CONFIGURATION);
        return;
    }
    /* A list without entries empties the table the model gave it. */
    config.count(prg_list_size(filter->entry_lptr));
    rtr_attrs_rows_fill<const RtrT_Prefix_Filter_Entry>(
        config.table(), filter->entry_lptr, rtr_bad_row::skip,
        [entry_write](const RtrT_Prefix_Filter_Entry *e, rtr_row &row) { entry_write(row, e); });
}

void rtr_attrs_config_prefix_filter_entry_override_set(EtsT_Obj_Handle prefix_filter_config_obj_h,
                                                       const RtrT_Prefix_Filter_Entry *prefix_filter_entry_ptr) noexcept {
    static const char *const kOverride[] = {"<Not Set>", "Deny", "Permit", "Next Term", "Next Map"};
    if (!prefix_filter_entry_ptr) return;
    const int32_t code = prefix_filter_entry_ptr->override_action;
    rtr_row(prefix_filter_config_obj_h).symbol_of("Override Action", code, 0, kOverride);
}

void rtr_attrs_config_prefix_filter_row(EtsT_Obj_Handle prefix_filter_obj_h, RtrT_Prefix_Filter *prefix_filter_ptr) noexcept {
    rtr_attrs_prefix_filter_rows_write(prefix_filter_obj_h, prefix_filter_ptr, prefix_entry_write);
}
