// Releasing a dual-MSFC redundancy record; the run's MSFC switch-information list pointer.
#include "import/rtr_msfc_min.h"

#include "core/rtr_description.h"

namespace {
// Holds the run's switch list pointer and manages the redundancy record hung on a router
// description. Setting the list swaps the pointer without freeing the old list, whereas the record
// is created on first request and released together with its three texts.
PrgT_List *rtr_msfc_switch_info_lptr = nullptr;
}  // namespace

void Rtr_DMSFC_Redundancy_Info_Destroy(RtrT_DMSFC_Redundancy_Info *info_ptr) noexcept {
    if (!info_ptr) return;
    prg_mem_free(info_ptr->designated_msfc_name);
    prg_mem_free(info_ptr->non_designated_msfc_name);
    prg_mem_free(info_ptr->supervisor_type);
    prg_mem_free(info_ptr);
}

void Rtr_MSFC_Switch_Info_List_Set(PrgT_List *list) noexcept { rtr_msfc_switch_info_lptr = list; }

PrgT_List *Rtr_MSFC_Switch_Info_List_Access(void) noexcept { return rtr_msfc_switch_info_lptr; }

RtrT_DMSFC_Redundancy_Info *Rtr_DMSFC_Redundancy_Info_Get(RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    if (!rtr_desc_ptr) return nullptr;
    if (!rtr_desc_ptr->redundancy_ptr) {
        auto *info = static_cast<RtrT_DMSFC_Redundancy_Info *>(prg_mem_alloc(sizeof(RtrT_DMSFC_Redundancy_Info)));
        if (!info) return nullptr;
        *info = RtrT_DMSFC_Redundancy_Info{};
        info->msfc_mode = 10;
        // Stored once filled in, so a failed allocation leaves the field NULL and the next call
        // tries again.
        rtr_desc_ptr->redundancy_ptr = info;
    }
    return rtr_desc_ptr->redundancy_ptr;
}
