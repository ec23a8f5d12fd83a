// Firewall-module (FWSM) records of router descriptions.
#include "security/rtr_pix_fwsm.h"

#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_list.h"
#include "vos.h"

namespace {

void rtr_pix_fwsm_context_destroy(RtrT_PIX_FWSM_Context *ctx) noexcept {
    if (!ctx) return;
    prg_mem_free(ctx->name);
    if (ctx->rtr_desc_ptr) Rtr_Description_Destroy(ctx->rtr_desc_ptr);
    if (ctx->device_ptr) Rtr_Device_Destroy(ctx->device_ptr, 1);
    prg_mem_free(ctx);
}

} // namespace

extern "C" {

RtrT_PIX_FWSM_Instance *Rtr_PIX_FWSM_Instance_Create(void) noexcept {
    FIN("Rtr_PIX_FWSM_Instance_Create ()");
    auto *fwsm = static_cast<RtrT_PIX_FWSM_Instance *>(prg_mem_alloc(sizeof(RtrT_PIX_FWSM_Instance)));
    fwsm->context_lptr = prg_list_create();
    fwsm->reserved_lptr = prg_list_create();
    fwsm->config_info_lptr = prg_list_create();
    return fwsm;
}

void Rtr_PIX_FWSM_Instance_Destroy(RtrT_PIX_FWSM_Instance *fwsm) noexcept {
    FIN("Rtr_PIX_FWSM_Instance_Destroy (fwsm)");
    if (!fwsm) return;
    rtr_list_destroy_with<RtrT_PIX_FWSM_Context>(fwsm->context_lptr, rtr_pix_fwsm_context_destroy);
    prg_list_destroy(fwsm->reserved_lptr, 1);
    prg_list_destroy(fwsm->config_info_lptr, 1);
    prg_mem_free(fwsm);
}

} // extern "C"
