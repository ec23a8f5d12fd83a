/* Weak stand-ins of the import driver's inventory-server services that the network build calls,
 * so the build links and runs while the driver's own definitions are being written; the driver's
 * strong definitions replace them. */
#include "network/rtr_network_import_services.h"

__attribute__((weak)) void rtr_state_dci_over_tovisi_link_connect(EtsT_Obj_Handle) noexcept {}
__attribute__((weak)) void rtr_state_remove_unconnected_inferred_devices(EtsT_Obj_Handle) noexcept {}
