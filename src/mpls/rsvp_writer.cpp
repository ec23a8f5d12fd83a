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
    const EtsT_Obj_Handle row_h = h->rsvp_row_h;
    rtr_row row(row_h);
    static const char *const preemption[] = {"Normal", "Aggressive", "Disable"};
    row.real_always("Lifetime Multiplier", static_cast<double>(rsvp->lifetime_multiplier))
        .real_always("Refresh Interval", rsvp->refresh_interval)
        .symbol_of("Preemption", rsvp->preemption, 0, preemption);
    if (const RtrT_RSVP_Graceful_Restart_Params *gr = rsvp->graceful_restart) {
        if (gr->status != -1) row.symbol("Graceful Restart.Status", gr->status == 1 ? "Enabled" : "Disabled");
        row.integer("Graceful Restart.Restart Time", gr->restart_time)
            .integer("Graceful Restart.Refresh Interval", gr->refresh_interval)
            .integer("Graceful Restart.Refresh Misses", gr->refresh_misses)
            .switch_set("Graceful Restart.Interface Based", gr->interface_based);
    }
    rtr_attrs_config_rsvp_authentication_params(row_h, rsvp->auth_params);
    row.text("Prefix Filtering.Access List Name", rsvp->prefix_filter_acl);
    if (rsvp->default_deny_action != -1)
        row.symbol("Prefix Filtering.Default Deny Action", rsvp->default_deny_action != 0 ? "Drop" : "Do Not Drop");
    rtr_attrs_sub_table_fill<const RtrT_RSVP_Neighbor>(
        row_h, "Neighbor Configuration", rsvp->neighbors, rtr_bad_row::skip, [](const RtrT_RSVP_Neighbor *n, rtr_row &r) {
            r.text("Neighbor Address", n->address);
            rtr_attrs_config_rsvp_authentication_params(r.handle(), n->auth_params);
        });
}
