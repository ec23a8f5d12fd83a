/* The LDP writer: the device's LDP instance into row 0 of "LDP Parameters" (router id,
 * discovery, policies, session, graceful restart, protection, signalling DSCP, the neighbour
 * table and the four label-rule tables). The per-interface LDP rows are the interface writers'. */
#include <string>

#include "attrs/attrs_cache.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/intf_kinds.h"
#include "core/rtr_description.h"
#include "mpls/mpls_writers.h"
#include "mpls/rtr_ldp_instance.h"
#include "mpls/rtr_mpls_instance.h"

namespace {

std::string ldp_join(const PrgT_List *texts) {
    std::string joined;
    for (int32_t i = 0; i < prg_list_size(texts); ++i) {
        if (i > 0) joined += ',';
        if (const auto *t = static_cast<const char *>(prg_list_access(texts, i))) joined += t;
    }
    return joined;
}

/* The neighbour and label tables: only for a non-empty list and a table the row can give;
 * NULL elements leave their row as it is. */
template <typename T, typename RowFn>
void ldp_table(EtsT_Obj_Handle row, const char *column, const PrgT_List *list, RowFn write_row) {
    if (prg_list_size(list) <= 0) return;
    rtr_attrs_table_guard table;
    if (Ets_Obj_Attr_Get(row, column, table.out()) != 1) return;
    rtr_attrs_rows_fill<T>(table.get(), list, rtr_bad_row::skip, write_row);
    Ets_Obj_Attr_Set(row, column, table.get());
}

} // namespace

void rtr_attrs_config_ldp(RtrT_Router_Desc *rtr_desc, RtrT_Attrs_IP_H *h) noexcept {
    const RtrT_MPLS_Instance *mpls = rtr_desc ? rtr_desc->mpls_ptr : nullptr;
    const RtrT_MPLS_LDP_Instance *ldp = mpls ? mpls->ldp_instance : nullptr;
    if (!ldp || !h) return;
    const EtsT_Obj_Handle row = h->ldp_row_h;
    Ets_Obj_Attr_Symbol_Set(row, "Status", "Enabled");
    rtr_attrs_text_set(row, "Router ID", ldp->router_id);
    Ets_Obj_Attr_Symbol_Set(row, "Discovery Configuration.Link Hellos", "Enabled");
    /* Timers are written when configured (or given the vendor's values); -1.0 is unset. */
    if (ldp->link_hello_interval != -1.0)
        Ets_Obj_Attr_Set(row, "Discovery Configuration.Link Hello Message Interval", ldp->link_hello_interval);
    if (ldp->link_hello_hold_time != -1.0)
        Ets_Obj_Attr_Set(row, "Discovery Configuration.Link Hello Hold Time", ldp->link_hello_hold_time);
    if (const RtrT_MPLS_LDP_Targeted_Hello_Params *t = ldp->targeted_hello) {
        Ets_Obj_Attr_Symbol_Set(row, "Discovery Configuration.Targeted Hellos", "Enabled");
        if (t->interval != -1.0) Ets_Obj_Attr_Set(row, "Discovery Configuration.Targeted Hello Message Interval", t->interval);
        if (t->hold_time != -1.0) Ets_Obj_Attr_Set(row, "Discovery Configuration.Targeted Hello Hold Time", t->hold_time);
        rtr_attrs_text_set(row, "Discovery Configuration.Targeted Hello Receive Filters", t->receive_filter);
    }
    if (prg_list_size(ldp->import_policies) > 0)
        Ets_Obj_Attr_Set(row, "Advertisement Policies.Import Policies", ldp_join(ldp->import_policies).c_str());
    if (prg_list_size(ldp->export_policies) > 0)
        Ets_Obj_Attr_Set(row, "Advertisement Policies.Export Policies", ldp_join(ldp->export_policies).c_str());
    if (ldp->keepalive_interval != -1.0)
        Ets_Obj_Attr_Set(row, "Session Configuration.Keepalive Interval", ldp->keepalive_interval);
    if (ldp->hold_time != -1.0) Ets_Obj_Attr_Set(row, "Session Configuration.Hold Time/Timeout", ldp->hold_time);
    if (ldp->backoff_initial_delay >= 5.0)
        Ets_Obj_Attr_Set(row, "Discovery Configuration.Backoff Delay.Initial Delay", ldp->backoff_initial_delay);
    if (ldp->backoff_maximum_delay >= 5.0)
        Ets_Obj_Attr_Set(row, "Discovery Configuration.Backoff Delay.Maximum Delay", ldp->backoff_maximum_delay);
    rtr_attrs_switch_set(row, "Graceful Restart.Status", ldp->graceful_restart);
    if (ldp->reconnect_timeout != -1) Ets_Obj_Attr_Set(row, "Graceful Restart.Reconnect Timeout", ldp->reconnect_timeout);
    if (ldp->forwarding_state_holdtime != -1)
        Ets_Obj_Attr_Set(row, "Graceful Restart.Forwarding State Holdtime", ldp->forwarding_state_holdtime);
    if (ldp->igp_sync_delay != -1) Ets_Obj_Attr_Set(row, "IGP Sync Delay", ldp->igp_sync_delay);
    if (ldp->maximum_interfaces != -1) Ets_Obj_Attr_Set(row, "Maximum Interfaces", ldp->maximum_interfaces);
    rtr_attrs_switch_set(row, "Session Configuration.Protection.Status", ldp->session_protection);
    if (ldp->session_protection_duration != -1)
        Ets_Obj_Attr_Set(row, "Session Configuration.Protection.Duration", ldp->session_protection_duration);
    rtr_attrs_text_set(row, "Session Configuration.Protection.For LDP Peers", ldp->session_protection_peers);
    if (ldp->signalling_dscp != -1) {
        if (const char *symbol = rtr_attrs_dscp_symbol(ldp->signalling_dscp))
            Ets_Obj_Attr_Symbol_Set(row, "Signalling DSCP", symbol);
        else Ets_Obj_Attr_Set(row, "Signalling DSCP", ldp->signalling_dscp);
    }

    ldp_table<const RtrT_MPLS_LDP_Neighbor_Configs>(
        row, "Neighbor Configuration", ldp->neighbor_configs, [](const RtrT_MPLS_LDP_Neighbor_Configs *n, EtsT_Obj_Handle r) {
            rtr_attrs_text_set(r, "Neighbor", n->neighbor);
            rtr_attrs_text_set(r, "Password.Password", n->password);
            if (n->password_type != -1)
                Ets_Obj_Attr_Symbol_Set(r, "Password.Type", n->password_type == 0 ? "Clear" : "Encrypted");
            if (n->targeted_hellos != -1)
                Ets_Obj_Attr_Symbol_Set(r, "Targeted Hellos", n->targeted_hellos == 1 ? "Enabled" : "Disabled");
        });
    const RtrT_MPLS_LDP_Label_Configs *labels = ldp->label_configs;
    if (!labels) return;
    ldp_table<const RtrT_MPLS_LDP_Label_Accept_Configs>(row, "Label Configuration.Accept Label", labels->accept,
                                                        [](const RtrT_MPLS_LDP_Label_Accept_Configs *a, EtsT_Obj_Handle r) {
                                                            rtr_attrs_text_set(r, "For Prefix ACL", a->for_prefix_acl);
                                                            rtr_attrs_text_set(r, "From Peer", a->from_peer);
                                                        });
    ldp_table<const RtrT_MPLS_LDP_Label_Exp_Null_Configs>(row, "Label Configuration.Explicit Null", labels->explicit_null,
                                                          [](const RtrT_MPLS_LDP_Label_Exp_Null_Configs *e, EtsT_Obj_Handle r) {
                                                              rtr_attrs_text_set(r, "For Route", e->for_route);
                                                              rtr_attrs_text_set(r, "To Peer", e->to_peer);
                                                          });
    ldp_table<const RtrT_MPLS_LDP_Label_Advertise_Configs>(row, "Label Configuration.Advertise Label", labels->advertise,
                                                           [](const RtrT_MPLS_LDP_Label_Advertise_Configs *a, EtsT_Obj_Handle r) {
                                                               rtr_attrs_text_set(r, "For Route", a->for_route);
                                                               rtr_attrs_text_set(r, "To Peer", a->to_peer);
                                                               rtr_attrs_text_set(r, "Interface", a->interface);
                                                               rtr_attrs_switch_set(r, "Status", a->status);
                                                           });
    ldp_table<const char>(row, "Label Configuration.Allocate Label", labels->allocate,
                          [](const char *route, EtsT_Obj_Handle r) { Ets_Obj_Attr_Set(r, "For Route", route); });
}
