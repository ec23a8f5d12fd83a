/* One standard access list into a row of whichever table the caller holds ("Standard ACL
 * Configuration" of the routing parameters or of a switch's management, NetScreen's access
 * lists): "List Name" and one "List Configuration" row per entry. */
#include "routing/prefix_filter_row_writer.h"
#include "routing/routing_writers.h"

namespace {

/* The address and its wildcard or mask are written as the plugin stored them. */
void std_acl_entry_write(rtr_row &row, const RtrT_Prefix_Filter_Entry *e) noexcept {
    row.symbol("Action", rtr_attrs_prefix_filter_action_symbol(e->action))
        .dotted("Address", e->ip_address.value)
        .dotted("Wildcard/Subnet Mask", e->ip_address.mask);
    if (e->log != 0) row.symbol("Log", "Enabled");
}

} // namespace

void rtr_attrs_config_std_acl(EtsT_Obj_Handle prefix_filter_obj_h, RtrT_Prefix_Filter *prefix_filter_ptr) noexcept {
    rtr_attrs_prefix_filter_rows_write(prefix_filter_obj_h, prefix_filter_ptr, std_acl_entry_write);
}
