/* One "Prefix Filter Configuration" row per prefix list, and the "List Configuration" walk that
 * the standard-ACL row writer shares. */
#include "routing/prefix_filter_row_writer.h"

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_address.h"

namespace {

/* "GE Value" / "LE Value": the length, or "<Not Set>" for -1. */
void length_bound_write(EtsT_Obj_Handle row_h, const char *column, int32_t value) noexcept {
    if (value == -1) Ets_Obj_Attr_Symbol_Set(row_h, column, "<Not Set>");
    else Ets_Obj_Attr_Set(row_h, column, value);
}

/* "Network/Length": a nonzero address with a zero mask reads as the address alone (a host
 * written without length); anything else as address/length (0.0.0.0/0 for "any"). */
void network_write(EtsT_Obj_Handle row_h, RtrT_Address network) noexcept {
    char text[48];
    if (network.value != 0 && network.mask == 0) Rtr_Address_Value_To_String(network.value, text);
    else Rtr_Address_Format(network, text, nullptr);
    Ets_Obj_Attr_Set(row_h, "Network/Length", text);
}

void prefix_entry_write(EtsT_Obj_Handle row_h, const RtrT_Prefix_Filter_Entry *e) noexcept {
    if (const char *action = rtr_attrs_prefix_filter_action_symbol(e->action))
        Ets_Obj_Attr_Symbol_Set(row_h, "Permit/Deny", action);
    network_write(row_h, e->ip_address);
    length_bound_write(row_h, "GE Value", e->ge_value);
    length_bound_write(row_h, "LE Value", e->le_value);
    rtr_attrs_config_prefix_filter_entry_override_set(row_h, e);
    if (e->remark) Ets_Obj_Attr_Set(row_h, "Remark", e->remark);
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
    if (filter->label) Ets_Obj_Attr_Set(row_h, "List Name", filter->label);
    rtr_attrs_table_guard config;
    if (Ets_Obj_Attr_Get(row_h, "List Configuration", config.out()) != 1 || Ets_Obj_Invalid(config.get())) {
        rtr_attrs_warn_1line(nullptr, RTR_MSG_ACL_NO_LIST_CONFIGURATION);
        return;
    }
    const int32_t n = prg_list_size(filter->entry_lptr);
    Ets_Obj_Attr_Set(config.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const auto *e = static_cast<const RtrT_Prefix_Filter_Entry *>(prg_list_access(filter->entry_lptr, i));
        if (!e) continue;
        EtsT_Obj_Handle entry_row_h;
        Ets_Topo_Child_Get(&entry_row_h, config.get(), 0, i);
        entry_write(entry_row_h, e);
    }
    Ets_Obj_Attr_Set(row_h, "List Configuration", config.get());
}

void rtr_attrs_config_prefix_filter_entry_override_set(EtsT_Obj_Handle prefix_filter_config_obj_h,
                                                       const RtrT_Prefix_Filter_Entry *prefix_filter_entry_ptr) noexcept {
    static const char *const kOverride[] = {"<Not Set>", "Deny", "Permit", "Next Term", "Next Map"};
    if (!prefix_filter_entry_ptr) return;
    const int32_t code = prefix_filter_entry_ptr->override_action;
    if (code >= 0 && code < 5) Ets_Obj_Attr_Symbol_Set(prefix_filter_config_obj_h, "Override Action", kOverride[code]);
}

void rtr_attrs_config_prefix_filter_row(EtsT_Obj_Handle prefix_filter_obj_h, RtrT_Prefix_Filter *prefix_filter_ptr) noexcept {
    rtr_attrs_prefix_filter_rows_write(prefix_filter_obj_h, prefix_filter_ptr, prefix_entry_write);
}
