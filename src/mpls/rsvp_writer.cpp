/* The RSVP writer: the device's RSVP instance into row 0 of "RSVP Protocol Parameters"
 * (lifetime, refresh, preemption, graceful restart, authentication, prefix filtering and the
 * neighbour table). */
#include "attrs/attrs_cache.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_kinds.h"
#include "core/rtr_description.h"
#include "mpls/mpls_writers.h"
#include "mpls/rtr_rsvp_instance.h"

void rtr_attrs_config_rsvp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *h) noexcept {
    const RtrT_RSVP_Instance *rsvp = rtr_desc ? rtr_desc->rsvp_ptr : nullptr;
    if (!rsvp || !h) return;
    const EtsT_Obj_Handle row = h->rsvp_row_h;
    Ets_Obj_Attr_Set(row, "Lifetime Multiplier", static_cast<double>(rsvp->lifetime_multiplier));
    Ets_Obj_Attr_Set(row, "Refresh Interval", rsvp->refresh_interval);
    static const char *const preemption[] = {"Normal", "Aggressive", "Disable"};
    rtr_attrs_symbol_of(row, "Preemption", rsvp->preemption, 0, preemption);
    if (const RtrT_RSVP_Graceful_Restart_Params *gr = rsvp->graceful_restart) {
        if (gr->status != -1) Ets_Obj_Attr_Symbol_Set(row, "Graceful Restart.Status", gr->status == 1 ? "Enabled" : "Disabled");
        if (gr->restart_time != -1) Ets_Obj_Attr_Set(row, "Graceful Restart.Restart Time", gr->restart_time);
        if (gr->refresh_interval != -1) Ets_Obj_Attr_Set(row, "Graceful Restart.Refresh Interval", gr->refresh_interval);
        if (gr->refresh_misses != -1) Ets_Obj_Attr_Set(row, "Graceful Restart.Refresh Misses", gr->refresh_misses);
        rtr_attrs_switch_set(row, "Graceful Restart.Interface Based", gr->interface_based);
    }
    rtr_attrs_config_rsvp_authentication_params(row, rsvp->auth_params);
    rtr_attrs_text_set(row, "Prefix Filtering.Access List Name", rsvp->prefix_filter_acl);
    if (rsvp->default_deny_action != -1)
        Ets_Obj_Attr_Symbol_Set(row, "Prefix Filtering.Default Deny Action",
                                rsvp->default_deny_action != 0 ? "Drop" : "Do Not Drop");
    if (prg_list_size(rsvp->neighbors) <= 0) return;
    rtr_attrs_table_guard table;
    if (Ets_Obj_Attr_Get(row, "Neighbor Configuration", table.out()) != 1) return;
    rtr_attrs_rows_fill<const RtrT_RSVP_Neighbor>(table.get(), rsvp->neighbors, rtr_bad_row::skip,
                                                  [](const RtrT_RSVP_Neighbor *n, EtsT_Obj_Handle r) {
                                                      rtr_attrs_text_set(r, "Neighbor Address", n->address);
                                                      rtr_attrs_config_rsvp_authentication_params(r, n->auth_params);
                                                  });
    Ets_Obj_Attr_Set(row, "Neighbor Configuration", table.get());
}
