/* The dual-MSFC redundancy record of a router description: make, release, and get-or-make. */
#include "core/rtr_description.h"
#include "core/rtr_record.h"
#include "import/rtr_msfc.h"
#include "vos.h"

// Makes, releases and looks up the redundancy record of a router description. The lookup passes
// the creator to rtr_record_get_or_create, so a record made on first use also starts in mode 10.
RtrT_DMSFC_Redundancy_Info *Rtr_DMSFC_Redundancy_Info_Create(void) noexcept {
    auto *info = rtr_plain_alloc<RtrT_DMSFC_Redundancy_Info>();
    if (info) info->msfc_mode = 10;
    return info;
}

void Rtr_DMSFC_Redundancy_Info_Destroy(RtrT_DMSFC_Redundancy_Info *info_ptr) noexcept {
    if (!info_ptr) return;
    // The texts go first, because their pointers live in the record.
    prg_mem_free(info_ptr->designated_msfc_name);
    prg_mem_free(info_ptr->non_designated_msfc_name);
    prg_mem_free(info_ptr->supervisor_type);
    prg_mem_free(info_ptr);
}

RtrT_DMSFC_Redundancy_Info *Rtr_DMSFC_Redundancy_Info_Get(RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (!rtr_desc_ptr) return nullptr;
    return rtr_record_get_or_create(&rtr_desc_ptr->redundancy_ptr, Rtr_DMSFC_Redundancy_Info_Create);
}
