// The least of the legacy records the device model core needs: destroys of records that carry
// nothing yet (released whole).
#include "legacy/rtr_legacy_min.h"

#include "prg.h"

void Rtr_DLSW_Group_Destroy(RtrT_DLSW_Group *group) noexcept { prg_mem_free(group); }
void Rtr_RSRB_Group_Destroy(RtrT_RSRB_Group *group) noexcept { prg_mem_free(group); }
