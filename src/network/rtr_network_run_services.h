/* What the import run asks of the network construction beyond node creation
 * (run/rtr_network_import.h) and the network build (run/rtr_network_build.h): the CDP neighbour
 * tables the plugins fill and the model-assistant cache with its router-switch specifications. */
#ifndef PELLARIN_RTR_NETWORK_RUN_SERVICES_H
#define PELLARIN_RTR_NETWORK_RUN_SERVICES_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "dci_import.h"
#include "prg.h"

extern "C" {

/* The global CDP neighbour table (NULL when none); Set replaces the pointer without releasing
 * the table it held; Destroy releases a table and its entries (prg_mem_free). */
RTR_API PrgT_String_Hash_Table *Rtr_CDP_Neighbors_Hash_Table_Access(void) noexcept;
RTR_API void Rtr_CDP_Neighbors_Hash_Table_Set(PrgT_String_Hash_Table *table) noexcept;
RTR_API void Rtr_CDP_Neighbors_Hash_Table_Destroy(PrgT_String_Hash_Table *table) noexcept;
RTR_API PrgT_String_Hash_Table *Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Access(void) noexcept;
RTR_API void Rtr_CDP_Neighbors_Serial_Number_Hash_Table_Set(PrgT_String_Hash_Table *table) noexcept;
/* Releases the serial-number table (its values too) and clears the pointer; nothing without one. */
RTR_API void Rtr_CDP_Neighbors_Serial_Hash_Destroy(void) noexcept;

/* The model-assistant cache (one merged file state); NULL when none was built. */
RTR_API void rtr_ma_cache_create(PrgT_List *file_lptr) noexcept;
RTR_API void *rtr_ma_cache_get(void) noexcept;
RTR_API void rtr_ma_cache_destroy(void) noexcept;
/* The router-switch specifications of a model-assistant file state (entries may be NULL). */
RTR_API int32_t Rtr_Ma_File_State_Rtr_Switch_Count_Get(void *ma_state) noexcept;
RTR_API DciT_Ma_Rtr_Switch *Rtr_Ma_File_State_Rtr_Switch_Nth_Get(void *ma_state, int32_t index) noexcept;

} /* extern "C" */

#endif
