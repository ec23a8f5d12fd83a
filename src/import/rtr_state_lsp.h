/* LSPs awaiting installation in the run: one record per label-switched path a device's router
 * description holds, with its head-end node, its model object and its destination address
 * text, kept in the run state's LSP list until the end of the loop installs each LSP between its
 * head end and the node owning the destination. A record whose LSP was not installed releases
 * its object with it when the run state is destroyed. */
#ifndef PELLARIN_RTR_STATE_LSP_H
#define PELLARIN_RTR_STATE_LSP_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "ets_obj.h"
#include "prg.h"

struct RtrT_State;
struct RtrT_Device;

extern "C" {

/* Handle slots of a record. */
#define RTRC_STATE_LSP_HEAD_END 0
#define RTRC_STATE_LSP_TAIL_END 1
#define RTRC_STATE_LSP_OBJECT 2

typedef struct RtrT_State_LSP {
    EtsT_Obj_Handle head_end_obj; /* the node of the device configuring the LSP; invalid at creation */
    EtsT_Obj_Handle tail_end_obj; /* never set by the library; invalid */
    EtsT_Obj_Handle lsp_obj;      /* the model object made for the LSP; invalid at creation */
    char destination[32];         /* destination address, dotted; "" until loaded */
    VosT_Boolean installed;       /* 1 once installed between its two ends */
} RtrT_State_LSP;

/* A new record (plain allocator); NULL when out of memory. */
RTR_API RtrT_State_LSP *Rtr_State_LSP_Create(void) noexcept;
/* With destroy_obj 1 first releases the LSP object; then the record. NULL-safe. */
RTR_API void Rtr_State_LSP_Destroy(RtrT_State_LSP *lsp_ptr, int32_t destroy_obj) noexcept;
RTR_API void Rtr_State_LSP_Set_Installed(RtrT_State_LSP *lsp_ptr, VosT_Boolean installed) noexcept;
/* The installed flag; 0 for NULL. */
RTR_API VosT_Boolean Rtr_State_LSP_Get_Installed(const RtrT_State_LSP *lsp_ptr) noexcept;
/* Stores the handle in slot 0, 1 or 2; another slot or a NULL record changes nothing. */
RTR_API void Rtr_State_LSP_Set_Object(RtrT_State_LSP *lsp_ptr, EtsT_Obj_Handle obj, int32_t slot) noexcept;
/* The handle of slot 0, 1 or 2; the invalid handle for another slot or a NULL record. */
RTR_API EtsT_Obj_Handle Rtr_State_LSP_Access_Object(const RtrT_State_LSP *lsp_ptr, int32_t slot) noexcept;
/* Appends the record to the run state's LSP list (created on first use). */
RTR_API void Rtr_State_LSP_Insert(struct RtrT_State *state_ptr, RtrT_State_LSP *lsp_ptr) noexcept;
/* The record at `position` (host list positions), or NULL when there is no list. */
RTR_API RtrT_State_LSP *Rtr_State_LSP_Access_By_Index(struct RtrT_State *state_ptr, int32_t position) noexcept;
/* Takes the record at `position` out of the list (not freed); NULL when there is no list. */
RTR_API RtrT_State_LSP *Rtr_State_LSP_Remove_By_Index(struct RtrT_State *state_ptr, int32_t position) noexcept;
/* Size of the LSP list; 0 without one. */
RTR_API int32_t Rtr_State_LSP_Count_Get(struct RtrT_State *state_ptr) noexcept;

/* Collects the device's LSPs into the run state. */
RTR_API void Rtr_State_LSP_Load(struct RtrT_State *state_ptr, struct RtrT_Device *device_ptr, EtsT_Obj_Handle node) noexcept;
/* Removes the LSP objects associated with the node (incremental runs, before its LSPs load). */
RTR_API void Rtr_State_Existing_Model_LSP_Remove(EtsT_Obj_Handle node) noexcept;

} /* extern "C" */

/* Installs the collected LSPs in the model (the import loop, once at its end). */
extern "C" RTR_API void Rtr_State_LSP_Import(struct RtrT_State *state_ptr, EtsT_Obj_Handle model) noexcept;

static_assert(offsetof(RtrT_State_LSP, lsp_obj) == 128 && offsetof(RtrT_State_LSP, destination) == 192 &&
                  offsetof(RtrT_State_LSP, installed) == 224 && sizeof(RtrT_State_LSP) == 232,
              "RtrT_State_LSP layout");

#endif
