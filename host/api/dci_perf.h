/* Per-node performance metrics of the shared device-import services: a string hash table of
 * metric name to a block of the general allocator. */
#ifndef PELLARIN_HOST_DCI_PERF_H
#define PELLARIN_HOST_DCI_PERF_H

#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Releases the table and every metric block it holds; NULL-safe. */
PRG_API void Dci_Perf_Metrics_Node_Info_Destroy(PrgT_String_Hash_Table *perf_metrics);

#ifdef __cplusplus
}
#endif

#endif
