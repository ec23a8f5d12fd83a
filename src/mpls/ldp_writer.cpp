/* The LDP writer: the device's LDP instance into row 0 of "LDP Parameters" (router id,
 * discovery, policies, session, graceful restart, protection, signalling DSCP, the neighbour
 * table and the four label-rule tables). The per-interface LDP rows are the interface writers'. */
#include "attrs/attrs_cache.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_kinds.h"
#include "core/rtr_description.h"
#include "mpls/mpls_writers.h"
#include "mpls/rtr_ldp_instance.h"
#include "mpls/rtr_mpls_instance.h"

// Copies one LDP instance into the model in a single pass, doing nothing when the description, its
// MPLS instance, the LDP instance or the handle set is null. The scalar columns go first through
// one row writer, then the neighbour and label lists each fill a sub-table hanging off the same
// row handle. Optional settings are tested for their unset value before a column is touched, so an
// unconfigured column is left as the model has it. The label rules come last because a missing
// label record ends the function.
void rtr_attrs_config_ldp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *h) noexcept {
    const RtrT_MPLS_Instance *mpls = rtr_desc ? rtr_desc->mpls_ptr : nullptr;
    const RtrT_MPLS_LDP_Instance *ldp = mpls ? mpls->ldp_instance : nullptr;
    if (!ldp || !h) return;
    const EtsT_Obj_Handle row_h = h->ldp_row_h;
    rtr_row row(row_h);
    row.symbol("Status", "Enabled")
        .text("Router ID", ldp->router_id)
        .symbol("Discovery Configuration.Link Hellos", "Enabled")
        /* Timers are written when configured (or given the vendor's values); -1.0 is unset. */
        .real("Discovery Configuration.Link Hello Message Interval", ldp->link_hello_interval)
        .real("Discovery Configuration.Link Hello Hold Time", ldp->link_hello_hold_time);
    // The presence of the targeted-hello record is itself the switch: with a null pointer none of
    // the four columns is written, not even as "Disabled".
    if (const RtrT_MPLS_LDP_Targeted_Hello_Params *t = ldp->targeted_hello)
        row.symbol("Discovery Configuration.Targeted Hellos", "Enabled")
            .real("Discovery Configuration.Targeted Hello Message Interval", t->interval)
            .real("Discovery Configuration.Targeted Hello Hold Time", t->hold_time)
            .text("Discovery Configuration.Targeted Hello Receive Filters", t->receive_filter);
    row.texts_joined("Advertisement Policies.Import Policies", ldp->import_policies)
        .texts_joined("Advertisement Policies.Export Policies", ldp->export_policies)
        .real("Session Configuration.Keepalive Interval", ldp->keepalive_interval)
        .real("Session Configuration.Hold Time/Timeout", ldp->hold_time);
    // Delays under 5.0 are left out, which also drops an unset negative value: 5.0 is written, 4.9
    // and -1.0 are not. The two delays are tested separately, so one can appear without the other.
    if (ldp->backoff_initial_delay >= 5.0)
        row.real_always("Discovery Configuration.Backoff Delay.Initial Delay", ldp->backoff_initial_delay);
    if (ldp->backoff_maximum_delay >= 5.0)
        row.real_always("Discovery Configuration.Backoff Delay.Maximum Delay", ldp->backoff_maximum_delay);
    row.switch_set("Graceful Restart.Status", ldp->graceful_restart)
        .integer("Graceful Restart.Reconnect Timeout", ldp->reconnect_timeout)
        .integer("Graceful Restart.Forwarding State Holdtime", ldp->forwarding_state_holdtime)
        .integer("IGP Sync Delay", ldp->igp_sync_delay)
        .integer("Maximum Interfaces", ldp->maximum_interfaces)
        .switch_set("Session Configuration.Protection.Status", ldp->session_protection)
        .integer("Session Configuration.Protection.Duration", ldp->session_protection_duration)
        .text("Session Configuration.Protection.For LDP Peers", ldp->session_protection_peers);
    // -1 means no DSCP was configured, so 0 is still a real value and is written. A code with a
    // symbol is written by that symbol; when the lookup returns null the plain number goes into
    // the same column.
    if (ldp->signalling_dscp != -1) {
        if (const char *symbol = rtr_attrs_dscp_symbol(ldp->signalling_dscp)) row.symbol("Signalling DSCP", symbol);
        else row.integer_always("Signalling DSCP", ldp->signalling_dscp);
    }

    rtr_attrs_sub_table_fill<const RtrT_MPLS_LDP_Neighbor_Configs>(
        row_h, "Neighbor Configuration", ldp->neighbor_configs, rtr_bad_row::skip,
        [](const RtrT_MPLS_LDP_Neighbor_Configs *n, rtr_row &r) {
            r.text("Neighbor", n->neighbor).text("Password.Password", n->password);
            // 0 is a clear password and -1 an unknown type that leaves the column alone; any other
            // code, 7 for example, is written as "Encrypted".
            if (n->password_type != -1) r.symbol("Password.Type", n->password_type == 0 ? "Clear" : "Encrypted");
            // Three states: -1 leaves the column untouched, 1 gives "Enabled", and any other
            // value, such as 0, gives "Disabled".
            if (n->targeted_hellos != -1) r.symbol("Targeted Hellos", n->targeted_hellos == 1 ? "Enabled" : "Disabled");
        });
    const RtrT_MPLS_LDP_Label_Configs *labels = ldp->label_configs;
    // Only the four label tables follow this return, so a setting that does not depend on label
    // rules has to be written above it.
    if (!labels) return;
    rtr_attrs_sub_table_fill<const RtrT_MPLS_LDP_Label_Accept_Configs>(
        row_h, "Label Configuration.Accept Label", labels->accept, rtr_bad_row::skip,
        [](const RtrT_MPLS_LDP_Label_Accept_Configs *a, rtr_row &r) {
            r.text("For Prefix ACL", a->for_prefix_acl).text("From Peer", a->from_peer);
        });
    rtr_attrs_sub_table_fill<const RtrT_MPLS_LDP_Label_Exp_Null_Configs>(
        row_h, "Label Configuration.Explicit Null", labels->explicit_null, rtr_bad_row::skip,
        [](const RtrT_MPLS_LDP_Label_Exp_Null_Configs *e, rtr_row &r) {
            r.text("For Route", e->for_route).text("To Peer", e->to_peer);
        });
    rtr_attrs_sub_table_fill<const RtrT_MPLS_LDP_Label_Advertise_Configs>(
        row_h, "Label Configuration.Advertise Label", labels->advertise, rtr_bad_row::skip,
        [](const RtrT_MPLS_LDP_Label_Advertise_Configs *a, rtr_row &r) {
            r.text("For Route", a->for_route)
                .text("To Peer", a->to_peer)
                .text("Interface", a->interface)
                .switch_set("Status", a->status);
        });
    // The allocate list holds plain texts instead of records, so it uses the text-table helper
    // with its single column "For Route".
    rtr_attrs_text_table_fill(row_h, "Label Configuration.Allocate Label", labels->allocate, "For Route");
}
