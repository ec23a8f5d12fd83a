/* The import driver's inventory-server services that the network build calls and that are not
 * built yet: strong empty definitions, so that the driver's real ones replace these lines (a
 * second definition fails to link). */
#include "network/rtr_network_import_services.h"

/* Not built yet: reconnecting inventory-server links after an incremental import. */
void rtr_state_dci_over_tovisi_link_connect(EtsT_Obj_Handle) noexcept {}
