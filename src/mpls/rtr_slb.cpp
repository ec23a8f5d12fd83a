/* The release of a device's server load-balancing record with its VLANs, server farms and
 * virtual servers. */
#include "core/rtr_description.h"
#include "core/rtr_record.h"
#include "mpls/rtr_mpls_records.h"
#include "vos.h"

namespace {

// Frees a server load-balancing record from the leaves up. rtr_server_load_balancing_destroy gives
// each of its four lists to rtr_list_destroy_clear together with the function that frees one
// entry, and a server farm does the same for its real servers. The entry functions read their
// argument at once, so they need a real record; the null test is made for the top record.
void rtr_slb_client_vlan_destroy(RtrT_SLB_Client_Vlan *v) {
    prg_mem_free(v->address_str);
    prg_mem_free(v->mask_str);
    prg_mem_free(v->gateway_str);
    prg_mem_free(v->text_1);
    prg_mem_free(v->text_2);
    prg_mem_free(v);
}

void rtr_slb_server_vlan_destroy(RtrT_SLB_Server_Vlan *v) {
    prg_mem_free(v->address_str);
    prg_mem_free(v->mask_str);
    prg_mem_free(v->gateway_str);
    prg_mem_free(v);
}

void rtr_slb_real_server_destroy(RtrT_SLB_Real_Server *s) {
    prg_mem_free(s->address_str);
    prg_mem_free(s);
}

void rtr_slb_server_farm_destroy(RtrT_SLB_Server_Farm *f) {
    prg_mem_free(f->name);
    // The farm holds the list head, so its real servers must go before the farm itself.
    rtr_list_destroy_clear<RtrT_SLB_Real_Server>(&f->real_server_lptr, rtr_slb_real_server_destroy);
    prg_mem_free(f);
}

void rtr_slb_virtual_server_destroy(RtrT_SLB_Virtual_Server *v) {
    prg_mem_free(v->name);
    // The farm is referred to by a text of the virtual server's own, not by pointer, so farms can
    // be freed before virtual servers.
    prg_mem_free(v->server_farm_name);
    prg_mem_free(v->virtual_address_str);
    prg_mem_free(v->text);
    prg_mem_free(v);
}

} // namespace

void rtr_server_load_balancing_destroy(RtrT_Server_Load_Balancing *slb_ptr) noexcept {
    FIN("rtr_server_load_balancing_destroy (slb_ptr)");
    if (!slb_ptr) return;
    rtr_list_destroy_clear<RtrT_SLB_Client_Vlan>(&slb_ptr->client_vlan_lptr, rtr_slb_client_vlan_destroy);
    rtr_list_destroy_clear<RtrT_SLB_Server_Vlan>(&slb_ptr->server_vlan_lptr, rtr_slb_server_vlan_destroy);
    rtr_list_destroy_clear<RtrT_SLB_Server_Farm>(&slb_ptr->server_farm_lptr, rtr_slb_server_farm_destroy);
    rtr_list_destroy_clear<RtrT_SLB_Virtual_Server>(&slb_ptr->virtual_server_lptr, rtr_slb_virtual_server_destroy);
    prg_mem_free(slb_ptr);
}
