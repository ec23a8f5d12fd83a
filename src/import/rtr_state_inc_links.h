/* Incremental runs over a model imported from the server: the table in which every link of a
 * reimported device is kept by the hierarchical names of its ends until the network build
 * reconnects it (run/incremental_links.h keeps and reconnects them). */
#ifndef PELLARIN_RTR_STATE_INC_LINKS_H
#define PELLARIN_RTR_STATE_INC_LINKS_H

#include "core/rtr_export.h"
#include "prg.h"

/* The links of a reimported device of a model imported from the server: key "A-portA-B-portB"
 * of the ends' hierarchical names (the one ordered first first), value the host's
 * link-information record. NULL until the first link is kept. */
extern "C" RTR_API PrgT_String_Hash_Table *rtr_state_tovisi_link_info_hptr;

#endif
