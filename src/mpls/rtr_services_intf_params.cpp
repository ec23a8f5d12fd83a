/* Service-interface parameters and their DHCP server entries: creation and release. */
#include "mpls/rtr_services_intf_params.h"

#include "core/rtr_record.h"
#include "vos.h"

// Makes and frees the service-interface record and its DHCP server entries. The creators assign
// just the values that start nonzero; the pointers and the values documented as 0 rely on the
// plain allocation being zeroed. Destroying the parameters also destroys each server in the list.
RtrT_Services_Interface_Params *Rtr_Services_Interface_Params_Create(void) noexcept {
    FIN("Rtr_Services_Interface_Params_Create ()");
    auto *params = rtr_plain_alloc<RtrT_Services_Interface_Params>();
    if (!params) return nullptr;
    params->value_a = 2;
    params->value_b = 2;
    params->value_c = 3;
    params->value_f = 1;
    params->value_g = 1;
    // 0 would pass for a service identifier, so unset has to be -1.
    params->value_h = -1;
    params->value_i = -1;
    return params;
}

void Rtr_Services_Interface_Params_Destroy(RtrT_Services_Interface_Params *params) noexcept {
    if (!params) return;
    // The entries go while the record still holds their list.
    rtr_list_destroy_clear<RtrT_Services_Iface_DHCP_Server>(&params->dhcp_servers, Rtr_Services_Iface_DHCP_Server_Destroy);
    prg_mem_free(params->text_a);
    prg_mem_free(params->text_b);
    prg_mem_free(params);
}

RtrT_Services_Iface_DHCP_Server *Rtr_Services_Iface_DHCP_Server_Create(void) noexcept {
    auto *server = rtr_plain_alloc<RtrT_Services_Iface_DHCP_Server>();
    if (server) server->value_a = 1;
    return server;
}

void Rtr_Services_Iface_DHCP_Server_Destroy(RtrT_Services_Iface_DHCP_Server *server) noexcept {
    if (!server) return;
    prg_mem_free(server->text);
    prg_mem_free(server);
}
