/* The carrier-service writer: customers, service distribution points and the four kinds of
 * subscriber service of a description's carrier-service records into the node's "Customers",
 * "Service Distribution Points" and "Subscriber Services" row 0. Tables are filled by one
 * pattern: a table the row cannot give is skipped with all it would hold; "count" is set only
 * for a list with elements; row i comes from element i (a NULL element leaves its row); the
 * table is set back and released. Nothing is ever reported. */
#include "vpn/services_writer.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_description.h"
#include "vos.h"
#include "vpn/rtr_services.h"
#include "vpn/vpn_writers.h"

namespace {

using Desc = RtrT_Router_Desc;

/* A list table of `parent`. */
template <typename T, typename RowFn>
void list_table(EtsT_Obj_Handle parent, const char *column, const PrgT_List *list, RowFn fill) noexcept {
    rtr_attrs_compound table(parent, column);
    if (table.ok()) rtr_attrs_rows_fill<const T>(table.table(), list, rtr_bad_row::skip, fill);
}

/* A single-row compound of `parent`, probed first when `probe` is set. */
template <typename RowFn>
void single_row(EtsT_Obj_Handle parent, const char *column, bool probe, RowFn fill) noexcept {
    if (probe && Ets_Obj_Attr_Exists(parent, column) != 1) return;
    rtr_attrs_compound compound(parent, column);
    if (compound.ok() && !Ets_Obj_Invalid(compound.row())) fill(compound.row());
}

void ingress_egress(EtsT_Obj_Handle row, const char *column, const char *in, const char *out) noexcept {
    single_row(row, column, false, [&](EtsT_Obj_Handle r) { rtr_row(r).text("Ingress", in).text("Egress", out); });
}

} // namespace

/* ---- shared row writers ---- */

void rtr_services_config_stp_params(Desc *, EtsT_Obj_Handle row_h, const RtrT_Services_STP_Params *stp) noexcept {
    rtr_row row(row_h);
    row.integer("Priority", stp->priority);
    if (Ets_Obj_Attr_Exists(row_h, "Timers") == 1) { /* service level */
        row.real("Timers.Maximum Age", stp->max_age);
        row.real("Timers.Forward Delay", stp->forward_delay);
        row.real("Timers.Hello Interval", stp->hello_interval);
        row.integer("Timers.Hold Count", stp->hold_count);
        static const char *const kModes[] = {"rstp", "dot1w", "comp-dot1w"};
        row.symbol_of("Mode", stp->mode, 0, kModes);
        return;
    }
    row.enabled_disabled("Status", stp->status);
    row.enabled_disabled("Auto Edge", stp->auto_edge);
    row.enabled_disabled("Edge Port", stp->edge_port);
    static const char *const kLinks[] = {"Point to Point", "Shared"};
    row.symbol_of("Link Type", stp->link_type, 0, kLinks);
    row.integer("Path Cost", stp->path_cost);
    row.enabled_disabled("Rapid Start", stp->rapid_start);
}

void rtr_services_config_atm_params(Desc *, EtsT_Obj_Handle row_h, const RtrT_Services_SAP_ATM_Params *atm) noexcept {
    rtr_row row(row_h);
    row.text("Traffic Descriptor.Ingress", atm->ingress_traffic_desc);
    row.text("Traffic Descriptor.Egress", atm->egress_traffic_desc);
    static const char *const kEncaps[] = {"aal5snap-routed", "aal5mux-ip"};
    row.symbol_of("Encapsulation", atm->encapsulation, 0, kEncaps);
    row.enabled_disabled("OAM.Status", atm->oam_status);
    row.enabled_disabled("OAM.Alarm Cells", atm->oam_alarm_cells);
}

void rtr_services_config_sap(Desc *d, EtsT_Obj_Handle row_h, const RtrT_Services_SAP *sap) noexcept {
    rtr_row row(row_h);
    rtr_row(row_h).text("Identifier", sap->sap_id);
    row.enabled_disabled("Status", sap->status);
    row.text("Accounting Policy", sap->accounting_policy);
    ingress_egress(row_h, "Filter ID", sap->filter_ingress, sap->filter_egress);
    ingress_egress(row_h, "QoS Policy", sap->qos_policy_ingress, sap->qos_policy_egress);
    ingress_egress(row_h, "Scheduler Policy", sap->scheduler_policy_ingress, sap->scheduler_policy_egress);
    static const char *const kMatch[] = {"Top", "Bottom"};
    row.symbol_of("Ingress Match Qinq-Dot1p", sap->qinq_dot1p_match, 0, kMatch);
    row.text("Description", sap->description);
    if (sap->stp)
        single_row(row_h, "STP Parameters", true, [&](EtsT_Obj_Handle r) { rtr_services_config_stp_params(d, r, sap->stp); });
    if (sap->atm)
        single_row(row_h, "ATM Parameters", true, [&](EtsT_Obj_Handle r) { rtr_services_config_atm_params(d, r, sap->atm); });
}

void rtr_services_config_assoc_sdp(Desc *d, EtsT_Obj_Handle row_h, const RtrT_Services_Assoc_SDP *b) noexcept {
    rtr_row row(row_h);
    rtr_row(row_h).text("Identifier", b->binding_id);
    row.enabled_disabled("Status", b->status);
    if (Ets_Obj_Attr_Exists(row_h, "Type") == 1) {
        static const char *const kTypes[] = {"Spoke", "Mesh"};
        row.symbol_of("Type", b->binding_type, 0, kTypes);
    }
    row.text("Filter ID.Ingress", b->filter_ingress);
    row.text("Filter ID.Egress", b->filter_egress);
    row.integer("VC ID", b->vc_id);
    static const char *const kVcTypes[] = {"Ether", "VLAN", "VPLS"};
    row.symbol_of("VC Type", b->vc_type, 1, kVcTypes);
    row.integer("VLAN ID", b->vlan_id);
    row.integer("VC Label.Ingress", b->ingress_vc_label);
    row.integer("VC Label.Egress", b->egress_vc_label);
    row.text("Split Horizon Group", b->split_horizon_group);
    row.text("Static MAC", b->static_mac);
    static const char *const kMacMove[] = {"Blockable", "Non-Blockable"};
    row.symbol_of("Limit MAC Move", b->limit_mac_move, 1, kMacMove);
    if (b->stp)
        single_row(row_h, "STP Parameters", true, [&](EtsT_Obj_Handle r) { rtr_services_config_stp_params(d, r, b->stp); });
}

/* ---- services ---- */

void rtr_services_config_assoc_iface(Desc *d, EtsT_Obj_Handle row_h, const RtrT_Services_Assoc_Iface *i) noexcept {
    rtr_row row(row_h);
    row.text("Interface Name", i->name);
    if (i->sap)
        single_row(row_h, "Service Access Point", false, [&](EtsT_Obj_Handle r) { rtr_services_config_sap(d, r, i->sap); });
}

namespace {

/* "Service Access Points" of a VLL or VPLS row. */
void saps_table(Desc *d, EtsT_Obj_Handle row_h, const PrgT_List *saps) noexcept {
    if (!saps) return;
    list_table<RtrT_Services_SAP>(row_h, "Service Access Points", saps,
                                  [d](const RtrT_Services_SAP *s, EtsT_Obj_Handle r) { rtr_services_config_sap(d, r, s); });
}

/* "Associated Interfaces" of an IES or VPRN row. */
void assoc_ifaces(Desc *d, EtsT_Obj_Handle row_h, const PrgT_List *interfaces) noexcept {
    if (!interfaces) return;
    list_table<RtrT_Services_Assoc_Iface>(
        row_h, "Associated Interfaces", interfaces,
        [d](const RtrT_Services_Assoc_Iface *i, EtsT_Obj_Handle r) { rtr_services_config_assoc_iface(d, r, i); });
}

/* The head every service row starts with: "Service ID" (always), "Service Name", "Status". */
void service_head(EtsT_Obj_Handle row_h, int32_t service_id, const char *name, int32_t status) noexcept {
    rtr_row row(row_h);
    row.integer_always("Service ID", service_id);
    row.text("Service Name", name);
    row.enabled_disabled("Status", status);
}

} // namespace

void rtr_services_config_service_ies(Desc *d, EtsT_Obj_Handle row_h, const RtrT_Services_IES *ies) noexcept {
    rtr_row row(row_h);
    service_head(row_h, ies->service_id, ies->service_name, ies->status);
    row.integer("Customer ID", ies->customer_id);
    row.text("Description", ies->description);
    assoc_ifaces(d, row_h, ies->interfaces);
}

void rtr_services_config_service_vprn(Desc *d, EtsT_Obj_Handle row_h, const RtrT_Services_VPRN *v) noexcept {
    rtr_row row(row_h);
    service_head(row_h, v->service_id, v->service_name, v->status);
    row.integer("Customer ID", v->customer_id);
    row.text("Description", v->description);
    row.text("VRF Name", v->vrf_name);
    if (v->auto_binding == 1 || v->auto_binding == 2) row.symbol("Auto Binding", v->auto_binding == 1 ? "LDP" : "GRE");
    if (v->assoc_sdp) { /* a VPRN's binding: identifier and status only */
        const RtrT_Services_Assoc_SDP *b = v->assoc_sdp;
        single_row(row_h, "Associated SDP", false, [b](EtsT_Obj_Handle r) {
            rtr_row(r).text("Identifier", b->binding_id);
            rtr_row(r).enabled_disabled("Status", b->status);
        });
    }
    assoc_ifaces(d, row_h, v->interfaces);
}

void rtr_services_config_service_vpls(Desc *d, EtsT_Obj_Handle row_h, const RtrT_Services_VPLS *v) noexcept {
    rtr_row row(row_h);
    service_head(row_h, v->service_id, v->service_name, v->status);
    row.integer("Customer ID", v->customer_id);
    row.integer("Service MTU", v->service_mtu);
    row.text("Description", v->description);
    saps_table(d, row_h, v->saps);
    if (v->assoc_sdps)
        list_table<RtrT_Services_Assoc_SDP>(
            row_h, "Associated SDPs", v->assoc_sdps,
            [d](const RtrT_Services_Assoc_SDP *b, EtsT_Obj_Handle r) { rtr_services_config_assoc_sdp(d, r, b); });
    const RtrT_Services_VPLS_Props *p = v->props;
    if (!p) return;
    row.integer("Service Properties.Default Mesh VC ID", p->default_mesh_vc_id);
    row.integer("Service Properties.FDB Table Size", p->fdb_table_size);
    row.integer("Service Properties.Local Age Timer", p->local_age_timer);
    row.integer("Service Properties.Remote Age Timer", p->remote_age_timer);
    row.enabled_disabled("Service Properties.Aging", p->aging);
    row.enabled_disabled("Service Properties.Learning", p->learning);
    row.enabled_disabled("Service Properties.Discard Unknown", p->discard_unknown);
    if (p->stp)
        single_row(row_h, "Service Properties.STP Parameters", true,
                   [&](EtsT_Obj_Handle r) { rtr_services_config_stp_params(d, r, p->stp); });
    if (p->split_horizon_groups)
        list_table<char>(row_h, "Service Properties.Split-Horizon Groups", p->split_horizon_groups,
                         [](const char *name, EtsT_Obj_Handle r) { rtr_row(r).text("Group Name", name); });
}

void rtr_services_config_service_customer(Desc *, EtsT_Obj_Handle row_h, const RtrT_Services_Customer *c) noexcept {
    rtr_row row(row_h);
    row.integer_always("Customer ID", c->customer_id);
    row.text("Customer Information.Customer Name", c->name);
    row.text("Customer Information.Contact", c->contact);
    row.text("Customer Information.Phone", c->phone);
    row.text("Customer Information.Description", c->description);
}

void rtr_services_config_service_sdp(Desc *, EtsT_Obj_Handle row_h, const RtrT_Services_SDP *s) noexcept {
    rtr_row row(row_h);
    row.integer_always("Identifier", s->sdp_id);
    row.enabled_disabled("Status", s->status);
    static const char *const kTypes[] = {"GRE", "MPLS"};
    row.symbol_of("Type", s->delivery_type, 0, kTypes);
    row.text("Far End", s->far_end);
    single_row(row_h, "SDP Parameters", false, [s](EtsT_Obj_Handle p) {
        rtr_row params(p);
        params.enabled_disabled("Advertised MTU Override", s->adv_mtu_override).enabled_disabled("LDP", s->ldp);
        if (s->lsp_names)
            list_table<char>(p, "LSPs", s->lsp_names,
                             [](const char *name, EtsT_Obj_Handle r) { rtr_row(r).text("LSP Name", name); });
        params.integer("Path MTU", s->path_mtu)
            .symbol("Signaling", s->signaling == 1 ? "TLDP" : "Off")
            .text("VLAN VC EtherType", s->vlan_vc_ethertype);
        single_row(p, "Keep Alives", false, [s](EtsT_Obj_Handle k) {
            rtr_row(k)
                .enabled_disabled("Status", s->keepalive_status)
                .integer("Hello Time", s->keepalive_hello_time)
                .integer("Hold Down Time", s->keepalive_hold_down_time)
                .integer("Maximum Drop Count", s->keepalive_max_drop_count)
                .integer("Message Length", s->keepalive_message_length)
                .integer("Timeout", s->keepalive_timeout);
        });
    });
    row.text("Description", s->description);
}

void rtr_services_config_service_vll(Desc *d, EtsT_Obj_Handle row_h, const RtrT_Services_VLL *v) noexcept {
    rtr_row row(row_h);
    service_head(row_h, v->service_id, v->service_name, v->status);
    static const char *const kTypes[] = {"Epipe", "Apipe", "Fpipe", "Ipipe"};
    row.symbol_of("VLL Type", v->vll_type, 0, kTypes);
    row.integer("Customer ID", v->customer_id);
    row.integer("Service MTU", v->service_mtu);
    row.text("Description", v->description);
    saps_table(d, row_h, v->saps);
    if (v->assoc_sdp)
        single_row(row_h, "Associated SDP", false, [&](EtsT_Obj_Handle r) { rtr_services_config_assoc_sdp(d, r, v->assoc_sdp); });
}

void Rtr_Services_Config_Attrs(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle node) noexcept {
    FIN("Rtr_Services_Config_Attrs (rtr_desc_ptr, ip_obj_h_info_ptr)");
    if (!rtr_desc_ptr || !rtr_desc_ptr->services_ptr) return;
    const RtrT_Services *s = rtr_desc_ptr->services_ptr;
    Desc *d = rtr_desc_ptr;
    if (s->customers)
        list_table<RtrT_Services_Customer>(
            node, "Customers", s->customers,
            [d](const RtrT_Services_Customer *c, EtsT_Obj_Handle r) { rtr_services_config_service_customer(d, r, c); });
    if (s->sdps)
        list_table<RtrT_Services_SDP>(
            node, "Service Distribution Points", s->sdps,
            [d](const RtrT_Services_SDP *p, EtsT_Obj_Handle r) { rtr_services_config_service_sdp(d, r, p); });
    single_row(node, "Subscriber Services", false, [&](EtsT_Obj_Handle row) {
        if (s->vll_services)
            list_table<RtrT_Services_VLL>(
                row, "Virtual Leased Line Services", s->vll_services,
                [d](const RtrT_Services_VLL *v, EtsT_Obj_Handle r) { rtr_services_config_service_vll(d, r, v); });
        if (s->ies_services)
            list_table<RtrT_Services_IES>(
                row, "Internet Enhanced Services", s->ies_services,
                [d](const RtrT_Services_IES *v, EtsT_Obj_Handle r) { rtr_services_config_service_ies(d, r, v); });
        if (s->vpls_services)
            list_table<RtrT_Services_VPLS>(
                row, "Virtual Private LAN Services", s->vpls_services,
                [d](const RtrT_Services_VPLS *v, EtsT_Obj_Handle r) { rtr_services_config_service_vpls(d, r, v); });
        if (s->vprn_services)
            list_table<RtrT_Services_VPRN>(
                row, "Virtual Private Routed Network Services", s->vprn_services,
                [d](const RtrT_Services_VPRN *v, EtsT_Obj_Handle r) { rtr_services_config_service_vprn(d, r, v); });
    });
}
