// Destroys of the NetScreen records the device model core holds (family not built yet, released
// whole).
#include "security/rtr_security_records.h"

void Rtr_Netscreen_Parameters_Destroy(RtrT_Netscreen_Parameters *params) noexcept { prg_mem_free(params); }
void Rtr_Nscr_Virtual_Router_Destroy(RtrT_Nscr_Virtual_Router *vr) noexcept { prg_mem_free(vr); }
void Rtr_Interface_Nscr_Destroy(RtrT_Interface_Nscr *nscr_intf) noexcept { prg_mem_free(nscr_intf); }
