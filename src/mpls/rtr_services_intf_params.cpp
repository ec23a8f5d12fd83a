/* Service-interface parameters: creation and release. */
#include "mpls/rtr_services_intf_params.h"

#include "prg.h"
#include "vos.h"

RtrT_Carrier_Service *Rtr_Services_Interface_Params_Create(void) noexcept {
    FIN("Rtr_Services_Interface_Params_Create ()");
    auto *params = static_cast<RtrT_Carrier_Service *>(prg_mem_alloc(sizeof(RtrT_Carrier_Service)));
    if (!params) return nullptr;
    params->service_type = 2;
    params->service_id = -1;
    return params;
}

void Rtr_Services_Interface_Params_Destroy(RtrT_Carrier_Service *params) noexcept {
    if (params) prg_mem_free(params);
}
