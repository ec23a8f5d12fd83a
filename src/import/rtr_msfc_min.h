/* The least of the MSFC records that the import run needs now: releasing a dual-MSFC redundancy
 * record and the run's MSFC switch-information list pointer. The MSFC records are completed
 * here in place. */
#ifndef PELLARIN_RTR_MSFC_MIN_H
#define PELLARIN_RTR_MSFC_MIN_H

#include "core/rtr_export.h"
#include "import/rtr_dmsfc_redundancy.h"
#include "prg.h"

struct RtrT_Router_Desc;

extern "C" {

/* Releases the record and its three texts; NULL-safe. */
RTR_API void Rtr_DMSFC_Redundancy_Info_Destroy(RtrT_DMSFC_Redundancy_Info *info_ptr) noexcept;
/* The description's redundancy record, created (MSFC mode 10) and stored on first use. */
RTR_API RtrT_DMSFC_Redundancy_Info *Rtr_DMSFC_Redundancy_Info_Get(struct RtrT_Router_Desc *rtr_desc_ptr) noexcept;
/* Replaces the run's MSFC switch-information list pointer (the list it held is not released). */
RTR_API void Rtr_MSFC_Switch_Info_List_Set(PrgT_List *list) noexcept;
RTR_API PrgT_List *Rtr_MSFC_Switch_Info_List_Access(void) noexcept;

} /* extern "C" */

#endif
