/* The host's port listing and link naming services for code that connects links to imported
 * router nodes: the ports of a node are the rows of its "IP Routing Parameters [0].Interface
 * Information" table, numbered from 0 by row; port n transmits as "<node>.pt_<n>_0" and
 * receives as "<node>.pr_<n>_0" (the names the link inference gives link ends). */
#ifndef PELLARIN_HOST_RULE_NT_PORT_H
#define PELLARIN_HOST_RULE_NT_PORT_H

#include <stddef.h>
#include <stdint.h>

#include "ets_obj.h"
#include "prg.h"

#ifdef __cplusplus
#define RULE_NT_NOEXCEPT noexcept
extern "C" {
#else
#define RULE_NT_NOEXCEPT
#endif

/* Size of the buffers Rule_Nt_Port_Tx_Rx_Names_Get fills. */
#define RULEC_NT_PORT_NAME_SIZE 512

typedef struct RuleT_Nt_Port RuleT_Nt_Port;

/* A new list of the node's ports (RuleT_Nt_Port, each released with Rule_Nt_Port_Destroy; the
 * list with prg_list_destroy(list, 0)); empty for a node without an interface table, NULL for an
 * invalid node. `kind` 2 lists the IP ports (the only kind this host knows). */
PRG_API PrgT_List *Rule_Nt_Device_Port_List_Generate(EtsT_Obj_Handle node, int32_t kind) RULE_NT_NOEXCEPT;
/* The port's number (its interface row); -1 for NULL. */
PRG_API int32_t Rule_Nt_Port_Number_Get(const RuleT_Nt_Port *port) RULE_NT_NOEXCEPT;
/* Copies the transmitter and receiver names into the buffers (RULEC_NT_PORT_NAME_SIZE bytes
 * each, cut to fit); 1 when done, 0 for NULL arguments. */
PRG_API int32_t Rule_Nt_Port_Tx_Rx_Names_Get(const RuleT_Nt_Port *port, char *tx_name, char *rx_name) RULE_NT_NOEXCEPT;
PRG_API void Rule_Nt_Port_Destroy(RuleT_Nt_Port *port) RULE_NT_NOEXCEPT;

/* Names a link by the host's rule: a link that has a name keeps it; a nameless one is named
 * "<node a> <-> <node b>" after its ends. 1 when the link has a name afterwards. */
PRG_API int32_t Dci_Gen_Link_Set_Name(EtsT_Obj_Handle link) RULE_NT_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
