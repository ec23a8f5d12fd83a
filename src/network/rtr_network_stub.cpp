// The least of the network construction that an import run still needs from here: the CDP
// neighbour table pointers and the model-assistant cache hooks. Node creation and the network
// build live in their own files of src/network. Every definition is weak, so the network construction's own definition of
// a name takes its place without editing this file.
#include <cstdio>
#include <cstring>

#include "core/rtr_device.h"
#include "ets_topo.h"
#include "import/rtr_import_start_internal.h"
#include "import/rtr_options.h"
#include "import/rtr_state.h"
#include "import/rtr_state_filters.h"
#include "import/rtr_summary.h"
#include "network/rtr_network_import.h"
#include "network/rtr_network_run_services.h"
#include "vos.h"
#include "vos_file.h"
#include "dci_import.h"

namespace {

PrgT_String_Hash_Table *rtr_cdp_neighbors_hptr = nullptr;
PrgT_String_Hash_Table *rtr_cdp_serial_numbers_hptr = nullptr;

}  // namespace

__attribute__((weak)) PrgT_String_Hash_Table *Rtr_CDP_Neighbors_Hash_Table_Access(void) noexcept { return rtr_cdp_neighbors_hptr; }

__attribute__((weak)) void Rtr_CDP_Neighbors_Hash_Table_Set(PrgT_String_Hash_Table *table) noexcept { rtr_cdp_neighbors_hptr = table; }

__attribute__((weak)) void Rtr_CDP_Neighbors_Hash_Table_Destroy(PrgT_String_Hash_Table *table) noexcept {
    prg_string_hash_table_free_proc(table, prg_mem_free);
}

__attribute__((weak)) PrgT_String_Hash_Table *Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Access(void) noexcept {
    return rtr_cdp_serial_numbers_hptr;
}

__attribute__((weak)) void Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Set(PrgT_String_Hash_Table *table) noexcept {
    rtr_cdp_serial_numbers_hptr = table;
}

__attribute__((weak)) void rtr_ma_cache_create(PrgT_List * /*file_lptr*/) noexcept {}

__attribute__((weak)) void *rtr_ma_cache_get(void) noexcept { return nullptr; }

__attribute__((weak)) void rtr_ma_cache_destroy(void) noexcept {}

__attribute__((weak)) int32_t Rtr_Ma_File_State_Rtr_Switch_Count_Get(void * /*ma_state*/) noexcept { return 0; }

__attribute__((weak)) DciT_Ma_Rtr_Switch *Rtr_Ma_File_State_Rtr_Switch_Nth_Get(void * /*ma_state*/, int32_t /*index*/) noexcept {
    return nullptr;
}

