/* The configuration-file information of a firewall module, held on its record. */
#include "core/rtr_cfg_file.h"
#include "core/rtr_description.h"
#include "core/rtr_record.h"
#include "security/rtr_pix_fwsm.h"
#include "vos.h"

// Keeps configuration-file information on the firewall-module record of a router description.
// Adding creates that record on first use and hands its config_info list to the shared core
// helper, while the two readers leave a description without a module as it is. A null description
// is ignored.
void Rtr_Description_FWSM_Config_Info_Add(RtrT_Router_Desc *rtr_desc_ptr, int info_type, const char *info_str) noexcept {
    FIN("Rtr_Description_FWSM_Config_Info_Add (rtr_desc_ptr, info_type, info_str)");
    if (!rtr_desc_ptr) return;
    rtr_record_get_or_create(&rtr_desc_ptr->pix_fwsm_ptr, Rtr_PIX_FWSM_Instance_Create);
    rtr_description_config_info_add_core(rtr_desc_ptr->pix_fwsm_ptr->config_info, info_type, info_str);
}

PrgT_List *Rtr_Description_FWSM_Config_List_Access(RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    FIN("Rtr_Description_FWSM_Config_List_Access (rtr_desc_ptr)");
    // This is the module's own list, not a copy, and it stays owned by the record.
    return rtr_desc_ptr && rtr_desc_ptr->pix_fwsm_ptr ? rtr_desc_ptr->pix_fwsm_ptr->config_info : nullptr;
}

char *Rtr_Description_FWSM_Config_Info_Access(RtrT_Router_Desc *rtr_desc_ptr, int info_type) noexcept {
    FIN("Rtr_Description_FWSM_Config_Info_Access (rtr_desc_ptr, info_type)");
    return rtr_description_config_info_access_core(Rtr_Description_FWSM_Config_List_Access(rtr_desc_ptr), info_type);
}
