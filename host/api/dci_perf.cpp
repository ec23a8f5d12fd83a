/* Per-node performance metrics: release. */
#include "dci_perf.h"

void Dci_Perf_Metrics_Node_Info_Destroy(PrgT_String_Hash_Table *perf_metrics) {
    prg_string_hash_table_free_proc(perf_metrics, prg_mem_free);
}
