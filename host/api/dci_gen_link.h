/* Host link information and port choosing, for links that are taken out of a model and later
 * put back between nodes that replaced their former ends.
 *
 * A link-information record names a link's two ends and their ports as texts. A port's
 * transmitter and receiver names ("<node>.pt_<row>_0" / "<node>.pr_<row>_0" for a port that is
 * row <row> of the node's "Interface Information", "<node>.<port>" / "<node>.<port>" for any
 * other) are what a link's "transmitter a|b" and "receiver a|b" hold. A port's technology is a
 * code of its kind from its name: 1 Ethernet, 2 serial, 3 ATM, 4 SONET, 0 other. */
#ifndef PELLARIN_HOST_DCI_GEN_LINK_H
#define PELLARIN_HOST_DCI_GEN_LINK_H

#include <stdint.h>

#include "ets_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct DciT_Gen_Link_Info {
    char *end0_name; /* host allocator, owned */
    char *end1_name;
    char *end0_port;
    char *end1_port;
    EtsT_Obj_Handle link;
} DciT_Gen_Link_Info;

/* The record of an installed link (its ends' names and ports), or NULL. */
PRG_API DciT_Gen_Link_Info *Dci_Gen_Link_Info_Get(EtsT_Obj_Handle link) ETS_NOEXCEPT;
/* Frees a record and its texts (a destroy procedure for host lists and tables). */
PRG_API void Dci_Gen_Link_Info_Destroy_Void(void *info) ETS_NOEXCEPT;
/* The transmitter and receiver names (buffers of 256 bytes) of port `port` of `node`; the port
 * "Specify..." asks the host to choose a port of the node that no link uses, of technology
 * *technology (any when it is 0). *technology receives the chosen port's technology and
 * *port_index its row (-1 for a port outside "Interface Information"). Non-zero on success; 0
 * for an invalid node or a port the node does not have (or no free port to choose). */
PRG_API int32_t dci_ma_node_port_unattached_tx_rx_names_and_technology_get(EtsT_Obj_Handle node, const char *port, char *tx,
                                                                           char *rx, int32_t *port_index,
                                                                           int32_t *technology) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
