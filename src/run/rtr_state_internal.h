/* Internal helpers of the import loop, reachable for tests. */
#ifndef PELLARIN_RTR_STATE_INTERNAL_H
#define PELLARIN_RTR_STATE_INTERNAL_H

#include "ets_obj.h"
#include "import/rtr_preparse.h"
#include "prg.h"

/* Pairs router files with switch files as the model-assistant cache's router-switch
 * specifications say: the router's state leaves the table and rides on the switch's state. */
void rtr_preparser_ma_rsm_spec_apply(PrgT_String_Hash_Table *table) noexcept;

#endif
