/* Weak stand-ins of import-driver services that node creation and the network build call, so
 * the network subsystem links and runs while the driver's own definitions are being written;
 * the driver's strong definitions replace them. */
#include "network/rtr_network_import_services.h"

__attribute__((weak)) void Rtr_State_Copy_Cfg_File_To_Cfd_Dir(RtrT_Device *, const char *, PrgT_List *, int) noexcept {}
__attribute__((weak)) void rtr_network_import_complete_callback(RtrT_State *) noexcept {}
__attribute__((weak)) void rtr_state_dci_over_tovisi_link_connect(EtsT_Obj_Handle) noexcept {}
__attribute__((weak)) void rtr_state_remove_unconnected_inferred_devices(EtsT_Obj_Handle) noexcept {}
