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

const char *enabled_if_one(int32_t status) noexcept { return status == 1 ? "Enabled" : "Disabled"; }

/* Fetches `column` of `owner`, sets its "count" to the list's size, fills row i from element i
 * and sets the table back. */
template <typename T, typename RowFn>
void csm_table(EtsT_Obj_Handle owner, const char *column, const PrgT_List *list, RowFn fill) noexcept {
    rtr_handle_guard table;
    Ets_Obj_Attr_Get(owner, column, table.out());
    Ets_Obj_Attr_Set(table.get(), "count", prg_list_size(list));
    int32_t i = 0;
    for (const T *e : rtr_list_of<const T>(list)) {
        const EtsT_Obj_Handle row = rtr_attrs_row_at(table.get(), i++);
        if (e && !Ets_Obj_Invalid(row)) fill(e, row);
    }
    Ets_Obj_Attr_Set(owner, column, table.get());
}

} // namespace

void Rtr_Attrs_CSM_Set(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle csm_obj_h) noexcept {
    FIN("Rtr_Attrs_CSM_Set (rtr_desc_ptr, csm_obj_h)");
    if (!rtr_desc_ptr || Ets_Obj_Attr_Exists(csm_obj_h, "CSM Parameters") != 1) return;
    rtr_handle_guard csm;
    Ets_Obj_Attr_Get(csm_obj_h, "CSM Parameters", csm.out());
    const RtrT_Server_Load_Balancing *slb = rtr_desc_ptr->slb_ptr;
    Ets_Obj_Attr_Symbol_Set(csm.get(), "Status", slb ? "Enabled" : "Disabled");
    if (slb) {
        if (slb->client_vlan_lptr)
            csm_table<RtrT_SLB_Client_Vlan>(csm.get(), "Client VLANs", slb->client_vlan_lptr,
                                            [](const RtrT_SLB_Client_Vlan *v, EtsT_Obj_Handle r) {
                                                Ets_Obj_Attr_Set(r, "VLAN", v->vlan);
                                                Ets_Obj_Attr_Set(r, "IP Address", v->address_str);
                                                Ets_Obj_Attr_Set(r, "Mask", v->mask_str);
                                                Ets_Obj_Attr_Set(r, "Gateway", v->gateway_str);
                                            });
        if (slb->server_vlan_lptr)
            csm_table<RtrT_SLB_Server_Vlan>(csm.get(), "Server VLANs", slb->server_vlan_lptr,
                                            [](const RtrT_SLB_Server_Vlan *v, EtsT_Obj_Handle r) {
                                                Ets_Obj_Attr_Set(r, "VLAN", v->vlan);
                                                Ets_Obj_Attr_Set(r, "IP Address", v->address_str);
                                                Ets_Obj_Attr_Set(r, "Mask", v->mask_str);
                                                Ets_Obj_Attr_Set(r, "Gateway", v->gateway_str);
                                            });
        if (slb->server_farm_lptr)
            csm_table<RtrT_SLB_Server_Farm>(
                csm.get(), "Server Farm", slb->server_farm_lptr, [](const RtrT_SLB_Server_Farm *f, EtsT_Obj_Handle r) {
                    Ets_Obj_Attr_Set(r, "Name", f->name);
                    if (!f->real_server_lptr) return;
                    csm_table<RtrT_SLB_Real_Server>(r, "Real Servers", f->real_server_lptr,
                                                    [](const RtrT_SLB_Real_Server *s, EtsT_Obj_Handle rr) {
                                                        Ets_Obj_Attr_Set(rr, "Server Address", s->address_str);
                                                        rtr_row(rr).integer("Server Port", s->port);
                                                        Ets_Obj_Attr_Symbol_Set(rr, "Status", enabled_if_one(s->status));
                                                    });
                });
        if (slb->virtual_server_lptr)
            csm_table<RtrT_SLB_Virtual_Server>(csm.get(), "Virtual Servers", slb->virtual_server_lptr,
                                               [](const RtrT_SLB_Virtual_Server *v, EtsT_Obj_Handle r) {
                                                   Ets_Obj_Attr_Set(r, "Name", v->name);
                                                   Ets_Obj_Attr_Symbol_Set(r, "Status", enabled_if_one(v->status));
                                                   Ets_Obj_Attr_Set(r, "Virtual IP Address", v->virtual_address_str);
                                                   rtr_row(r).integer("Client VLAN", v->client_vlan); /* -1: no "vlan" */
                                                   Ets_Obj_Attr_Set(r, "Server Farm", v->server_farm_name);
                                               });
    }
    Ets_Obj_Attr_Set(csm_obj_h, "CSM Parameters", csm.get());
}
