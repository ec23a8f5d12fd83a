/* The release of the firewall records that own whole devices: the security contexts of a
 * firewall module and the virtual routers of a NetScreen device, each with its router
 * description and every family's records on it. */
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "routing/rtr_packet_filter.h"
#include "security/rtr_netscreen.h"
#include "security/rtr_pix_fwsm.h"
#include "vos.h"

namespace {

/* A virtual router is a device with its own router description; the management record is not
 * the virtual router's and stays. */
void rtr_nscr_virtual_router_device_destroy(RtrT_Device *device) noexcept {
    if (!device) return;
    if (RtrT_Router_Desc *d = Rtr_Device_Router_Get(device)) {
        Rtr_Description_Destroy(d);
        Rtr_Device_Router_Set(device, nullptr);
    }
    Rtr_Device_Destroy(device, 0);
}

} // namespace

void Rtr_PIX_FWSM_Context_Destroy(RtrT_PIX_FWSM_Context *ctx) noexcept {
    if (!ctx) return;
    prg_mem_free(ctx->name);
    prg_mem_free(ctx->hostname);
    prg_mem_free(ctx->resource_class);
    if (ctx->device) {
        if (ctx->device->rtr_desc_ptr) Rtr_Description_Destroy(ctx->device->rtr_desc_ptr);
        ctx->device->rtr_desc_ptr = nullptr;
        Rtr_Device_Destroy(ctx->device, 1);
    }
    rtr_list_destroy_with<RtrT_Ethertype_Filter>(ctx->ethertype_filters, Rtr_Ethertype_Filter_Destroy);
    prg_mem_free(ctx->description);
    prg_mem_free(ctx);
}

void Rtr_PIX_FWSM_Instance_Destroy(RtrT_PIX_FWSM_Instance *pix_ptr) noexcept {
    FIN("Rtr_PIX_FWSM_Instance_Destroy (pix_ptr)");
    if (!pix_ptr) return;
    rtr_list_destroy_with<RtrT_PIX_FWSM_Resource_Class>(pix_ptr->resource_classes, Rtr_PIX_FWSM_Resource_Class_Destroy);
    rtr_list_destroy_with<RtrT_PIX_FWSM_Context>(pix_ptr->contexts, Rtr_PIX_FWSM_Context_Destroy);
    rtr_text_list_destroy(&pix_ptr->config_info);
    prg_mem_free(pix_ptr);
}

void Rtr_Netscreen_Parameters_Destroy(RtrT_Netscreen_Parameters *params) noexcept {
    if (!params) return;
    rtr_list_destroy_with<RtrT_Device>(params->virtual_routers, rtr_nscr_virtual_router_device_destroy);
    rtr_list_destroy_with<RtrT_Zone>(params->zones, Rtr_Zone_Destroy);
    rtr_list_destroy_with<RtrT_Packet_Filter>(params->policies, Rtr_Nscr_Policy_Destroy);
    rtr_list_destroy_with<RtrT_PIX_Network_Object_Group>(params->network_object_groups, Rtr_PIX_Network_Object_Group_Destroy);
    rtr_list_destroy_with<RtrT_PIX_Service_Object_Group>(params->service_object_groups, Rtr_PIX_Service_Object_Group_Destroy);
    prg_mem_free(params);
}
