/* Model-assistant file state: the contents of one model-assistant file (or of several merged)
 * in memory -- locations, link specifications and router-switch specifications -- with reading,
 * writing, copying, merging and the list operations the CDP file writer, the model-assistant
 * cache and the run driver use; and the run's model-assistant cache (one merged state named
 * "default", link host names cut to their last level) with its two export lists. */
#ifndef PELLARIN_RTR_MA_FILE_STATE_H
#define PELLARIN_RTR_MA_FILE_STATE_H

#include "core/rtr_export.h"
#include <stdint.h>

#include "dci_ma.h"
#include "network/rtr_network_run_services.h"
#include "prg.h"

typedef struct RtrT_Ma_Location {
    char *name;   /* general allocator */
    int32_t type; /* 0 "CityState", 1 "PhoneExchange", 2 "LatLong", 5 none */
    int32_t reserved;
    char *data; /* general allocator, or NULL */
} RtrT_Ma_Location;

typedef struct RtrT_Ma_File_State {
    PrgT_List *location_lptr;   /* RtrT_Ma_Location, owned */
    PrgT_List *link_lptr;       /* DciT_Ma_Link, owned */
    PrgT_List *rtr_switch_lptr; /* DciT_Ma_Rtr_Switch, owned */
    char *file_name;            /* owned, or NULL */
} RtrT_Ma_File_State;

extern "C" RTR_API RtrT_Ma_File_State *Rtr_Ma_File_State_Create(void) noexcept;
RtrT_Ma_File_State *rtr_ma_file_state_create(const char *file_name) noexcept;
extern "C" RTR_API void Rtr_Ma_File_State_Destroy(RtrT_Ma_File_State *state_ptr) noexcept;
/* NULL when the file cannot be parsed (a message is appended to `error_lptr`). */
extern "C" RTR_API RtrT_Ma_File_State *Rtr_Ma_File_State_Read(const char *file_name, PrgT_List *error_lptr) noexcept;
extern "C" RTR_API RtrT_Ma_File_State *Rtr_Ma_File_State_Multiple_Read(PrgT_List *file_lptr, const char *name,
                                                                       PrgT_List *error_lptr) noexcept;
extern "C" RTR_API int32_t Rtr_Ma_File_State_Write(RtrT_Ma_File_State *state_ptr, const char *file_name) noexcept;
extern "C" RTR_API RtrT_Ma_File_State *Rtr_Ma_File_State_Duplicate(RtrT_Ma_File_State *state_ptr) noexcept;
void rtr_ma_file_state_append(RtrT_Ma_File_State *dst_ptr, const RtrT_Ma_File_State *src_ptr) noexcept;
/* 1 valid, 0 rejected with the reason in `message` (at least 1024 bytes). */
int32_t rtr_ma_location_entry_parse(RtrT_Ma_Location *location_ptr, const DciT_Ma_Name_Value *entry_ptr, char *message) noexcept;

extern "C" RTR_API int32_t Rtr_Ma_File_State_Link_Count_Get(const RtrT_Ma_File_State *state_ptr) noexcept;
extern "C" RTR_API DciT_Ma_Link *Rtr_Ma_File_State_Link_Nth_Get(const RtrT_Ma_File_State *state_ptr, int32_t index) noexcept;
/* Appends the link unless an equal one is there: 1 the state holds it now, 0 it was not taken
 * (the caller keeps it). */
extern "C" RTR_API int32_t Rtr_Ma_File_State_Link_Add(RtrT_Ma_File_State *state_ptr, DciT_Ma_Link *link_ptr) noexcept;
extern "C" RTR_API void Rtr_Ma_File_State_Link_Remove(RtrT_Ma_File_State *state_ptr, DciT_Ma_Link *link_ptr) noexcept;
extern "C" RTR_API DciT_Ma_Link *Rtr_Ma_File_State_Link_Find(const RtrT_Ma_File_State *state_ptr, const char *hostname,
                                                             const char *port) noexcept;
extern "C" RTR_API DciT_Ma_Link *Rtr_Ma_File_State_Link_Match(const RtrT_Ma_File_State *state_ptr,
                                                              const DciT_Ma_Link *link_ptr) noexcept;
DciT_Ma_Link *rtr_ma_file_state_link_match_1way(const RtrT_Ma_File_State *state_ptr, const DciT_Ma_Link *link_ptr) noexcept;
void rtr_ma_file_state_link_ends_swap(DciT_Ma_Link *link_ptr) noexcept;

extern "C" RTR_API void Rtr_Ma_File_State_Rtr_Switch_Add(RtrT_Ma_File_State *state_ptr, DciT_Ma_Rtr_Switch *spec_ptr) noexcept;
extern "C" RTR_API int32_t Rtr_Ma_File_State_Location_Count_Get(const RtrT_Ma_File_State *state_ptr) noexcept;
extern "C" RTR_API RtrT_Ma_Location *Rtr_Ma_Location_Get_Nth(const RtrT_Ma_File_State *state_ptr, int32_t index) noexcept;
extern "C" RTR_API const char *Rtr_Ma_Location_Name_Get(const RtrT_Ma_Location *location_ptr) noexcept;
extern "C" RTR_API int32_t Rtr_Ma_Location_Name_Set(RtrT_Ma_Location *location_ptr, const char *name) noexcept;
extern "C" RTR_API int32_t Rtr_Ma_Location_Type_Get(const RtrT_Ma_Location *location_ptr) noexcept;
extern "C" RTR_API int32_t Rtr_Ma_Location_Type_Set(RtrT_Ma_Location *location_ptr, int32_t type) noexcept;
extern "C" RTR_API const char *Rtr_Ma_Location_Data_Get(const RtrT_Ma_Location *location_ptr) noexcept;
extern "C" RTR_API int32_t Rtr_Ma_Location_Data_Set(RtrT_Ma_Location *location_ptr, const char *data) noexcept;
void rtr_ma_list_elem_remove(PrgT_List *list_ptr, void *elem_ptr) noexcept;

/* The run's cache (rtr_ma_cache_create/get/destroy are declared in rtr_network_run_services.h;
 * rtr_ma_cache_get gives the RtrT_Ma_File_State). */
void rtr_ma_cache_hnames_strip(RtrT_Ma_File_State *state_ptr) noexcept;
PrgT_List *rtr_ma_links_to_export_get(void) noexcept;
void rtr_ma_cache_link_to_export_add(DciT_Ma_Link *link_ptr) noexcept;
PrgT_List *rtr_ma_router_switches_to_export_get(void) noexcept;
void rtr_ma_router_switch_to_export_add(DciT_Ma_Rtr_Switch *rtr_switch_spec_ptr) noexcept;

#endif
