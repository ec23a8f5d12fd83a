/* Services of the import driver that node creation and the network build call: the backup copy
 * of a device's files and the end of a run come from the driver's headers, and the two services
 * of inventory-server runs below. */
#ifndef PELLARIN_RTR_NETWORK_IMPORT_SERVICES_H
#define PELLARIN_RTR_NETWORK_IMPORT_SERVICES_H

#include "ets_obj.h"
#include "import/rtr_import_start_internal.h"
#include "import/rtr_state_filters.h"

/* Reconnects the stored links of an incremental import over an inventory-server network. */
void rtr_state_dci_over_tovisi_link_connect(EtsT_Obj_Handle model) noexcept;
/* Deletes the external-AS nodes of an earlier import that have no connections. */
void rtr_state_remove_unconnected_inferred_devices(EtsT_Obj_Handle model) noexcept;

#endif
