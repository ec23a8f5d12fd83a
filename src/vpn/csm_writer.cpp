/* The content switching module writer: the server-load-balancing record of a router
 * description into the node's "CSM Parameters" (status, client and server VLANs, server farms
 * with their real servers, virtual servers). */
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "mpls/rtr_mpls_records.h"
#include "vos.h"
#include "vpn/vpn_writers.h"

namespace {

/* A "Client VLANs" or "Server VLANs" row. */
template <typename V>
void csm_vlan_row(const V *v, rtr_row &row) noexcept {
    row.integer_always("VLAN", v->vlan)
        .text("IP Address", v->address_str)
        .text("Mask", v->mask_str)
        .text("Gateway", v->gateway_str);
}

/* A "Server Farm" row with its "Real Servers". */
void csm_server_farm_row(const RtrT_SLB_Server_Farm *f, rtr_row &row) noexcept {
    row.text("Name", f->name);
    rtr_attrs_sub_table_fill<const RtrT_SLB_Real_Server>(
        row.handle(), "Real Servers", f->real_server_lptr, rtr_bad_row::skip,
        [](const RtrT_SLB_Real_Server *s, rtr_row &r) {
            r.text("Server Address", s->address_str).integer("Server Port", s->port).enabled_disabled("Status", s->status);
        },
        rtr_empty_list::clear);
}

/* A "Virtual Servers" row. */
void csm_virtual_server_row(const RtrT_SLB_Virtual_Server *v, rtr_row &row) noexcept {
    row.text("Name", v->name)
        .enabled_disabled("Status", v->status)
        .text("Virtual IP Address", v->virtual_address_str)
        .integer("Client VLAN", v->client_vlan) /* -1: no "vlan" */
        .text("Server Farm", v->server_farm_name);
}

} // namespace

/* "CSM Parameters": its status and, with a load-balancing record, one table per list the record
 * has (counted 0 for an empty one). */
void Rtr_Attrs_CSM_Set(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle csm_obj_h) noexcept {
    FIN("Rtr_Attrs_CSM_Set (rtr_desc_ptr, csm_obj_h)");
    if (!rtr_desc_ptr || Ets_Obj_Attr_Exists(csm_obj_h, "CSM Parameters") != 1) return;
    rtr_attrs_compound csm(csm_obj_h, "CSM Parameters");
    if (!csm.ok()) return;
    const RtrT_Server_Load_Balancing *slb = rtr_desc_ptr->slb_ptr;
    rtr_row(csm.table()).symbol("Status", slb ? "Enabled" : "Disabled");
    if (!slb) return;
    const EtsT_Obj_Handle owner = csm.table();
    rtr_attrs_sub_table_fill<const RtrT_SLB_Client_Vlan>(owner, "Client VLANs", slb->client_vlan_lptr, rtr_bad_row::skip,
                                                         csm_vlan_row<RtrT_SLB_Client_Vlan>, rtr_empty_list::clear);
    rtr_attrs_sub_table_fill<const RtrT_SLB_Server_Vlan>(owner, "Server VLANs", slb->server_vlan_lptr, rtr_bad_row::skip,
                                                         csm_vlan_row<RtrT_SLB_Server_Vlan>, rtr_empty_list::clear);
    rtr_attrs_sub_table_fill<const RtrT_SLB_Server_Farm>(owner, "Server Farm", slb->server_farm_lptr, rtr_bad_row::skip,
                                                         csm_server_farm_row, rtr_empty_list::clear);
    rtr_attrs_sub_table_fill<const RtrT_SLB_Virtual_Server>(owner, "Virtual Servers", slb->virtual_server_lptr, rtr_bad_row::skip,
                                                            csm_virtual_server_row, rtr_empty_list::clear);
}
