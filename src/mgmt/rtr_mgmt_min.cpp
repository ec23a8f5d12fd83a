// The least of the management records the device model core needs: destroys of records that
// carry nothing yet (released whole).
#include "mgmt/rtr_mgmt_min.h"

void Rtr_DNS_Destroy(RtrT_DNS *dns) noexcept { prg_mem_free(dns); }
void Rtr_Edm_Common_Destroy(RtrT_Edm_Common *common) noexcept { prg_mem_free(common); }
void Rtr_System_Info_Destroy(RtrT_System_Info *info) noexcept { prg_mem_free(info); }
void Rtr_Switch_Management_Interface_Destroy(RtrT_Edm_Switch_Management_Interface *mgmt_intf) noexcept { prg_mem_free(mgmt_intf); }
