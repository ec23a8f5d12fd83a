/* The service of inventory-server runs that the network build calls: the removal of the
 * external-AS nodes an earlier import left without connections. */
#ifndef PELLARIN_RTR_NETWORK_IMPORT_SERVICES_H
#define PELLARIN_RTR_NETWORK_IMPORT_SERVICES_H

#include "ets_obj.h"

/* Deletes the external-AS nodes of an earlier import that have no connections. */
void rtr_state_remove_unconnected_inferred_devices(EtsT_Obj_Handle model) noexcept;

#endif
