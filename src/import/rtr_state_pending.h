/* The run-state services that the import loop calls around each device in incremental runs:
 * inferred objects of the existing model. The links kept while a node is replaced and its edge
 * LANs are the run's (run/incremental_links.h); the LSPs of the run are in rtr_state_lsp.h. */
#ifndef PELLARIN_RTR_STATE_PENDING_H
#define PELLARIN_RTR_STATE_PENDING_H

#include "core/rtr_export.h"
#include "ets_obj.h"
#include "import/rtr_state_inc_links.h"
#include "import/rtr_state_lsp.h"
#include "prg.h"

struct RtrT_State;
struct RtrT_Device;

/* Incremental runs: inferred objects of the existing model. */
void rtr_state_remove_inferred_objects_from_list(PrgT_List *obj_lptr) noexcept;
/* Removes the inferred external AS nodes next to the listed objects (EtsT_Obj_Handle blocks),
 * and the inferred switches through which they hang on them; the host keeps each removed
 * connection (Dci_Ext_AS_Link_Info_Store). */
void rtr_state_remove_inferred_objects(PrgT_List *obj_lptr) noexcept;

#endif
