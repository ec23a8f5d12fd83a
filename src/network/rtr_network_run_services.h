/* What the import run asks of the network construction beyond node creation
 * (run/rtr_network_import.h): the CDP neighbour tables the plugins fill, the model-assistant
 * cache with its router-switch specifications, and the build of the network at the end of a run. */
#ifndef PELLARIN_RTR_NETWORK_RUN_SERVICES_H
#define PELLARIN_RTR_NETWORK_RUN_SERVICES_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "dci_import.h"
#include "prg.h"

struct RtrT_State;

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

/* Builds the network of a run, calls `post_build` (when given) with the run state on the built
 * model, drops the run state's existing-object list, stamps the summary's end time and ends with
 * rtr_network_import_complete_callback (run state). */
void rtr_network_model_construct(struct RtrT_State *state_ptr, void (*post_build)(struct RtrT_State *)) noexcept;

#endif
