/* LSP records of the run state (see rtr_state_lsp.h): make, release, fields and the state's list. */
#include "import/rtr_state_lsp.h"

#include <cstring>

#include "import/rtr_state.h"
#include "vos.h"

namespace {

EtsT_Obj_Handle *rtr_state_lsp_slot(RtrT_State_LSP *lsp, int32_t slot) noexcept {
    if (!lsp) return nullptr;
    switch (slot) {
    case RTRC_STATE_LSP_HEAD_END:
        return &lsp->head_end_obj;
    case RTRC_STATE_LSP_TAIL_END:
        return &lsp->tail_end_obj;
    case RTRC_STATE_LSP_OBJECT:
        return &lsp->lsp_obj;
    default:
        return nullptr;
    }
}

} // namespace

RtrT_State_LSP *Rtr_State_LSP_Create(void) noexcept {
    auto *lsp = static_cast<RtrT_State_LSP *>(prg_mem_alloc(sizeof(RtrT_State_LSP)));
    if (!lsp) return nullptr;
    std::memset(lsp, 0, sizeof *lsp);
    Ets_Obj_Invalid_Get(&lsp->head_end_obj);
    Ets_Obj_Invalid_Get(&lsp->tail_end_obj);
    Ets_Obj_Invalid_Get(&lsp->lsp_obj);
    return lsp;
}

void Rtr_State_LSP_Destroy(RtrT_State_LSP *lsp_ptr, int32_t destroy_obj) noexcept {
    if (!lsp_ptr) return;
    // An LSP object that never joined the model is the record's; Destroy frees a free-standing one.
    if (destroy_obj == 1 && !Ets_Obj_Invalid(lsp_ptr->lsp_obj)) Ets_Obj_Destroy(lsp_ptr->lsp_obj);
    prg_mem_free(lsp_ptr);
}

void Rtr_State_LSP_Set_Installed(RtrT_State_LSP *lsp_ptr, VosT_Boolean installed) noexcept {
    if (lsp_ptr) lsp_ptr->installed = installed;
}

VosT_Boolean Rtr_State_LSP_Get_Installed(const RtrT_State_LSP *lsp_ptr) noexcept { return lsp_ptr ? lsp_ptr->installed : 0; }

void Rtr_State_LSP_Set_Object(RtrT_State_LSP *lsp_ptr, EtsT_Obj_Handle obj, int32_t slot) noexcept {
    if (EtsT_Obj_Handle *h = rtr_state_lsp_slot(lsp_ptr, slot)) *h = obj;
}

EtsT_Obj_Handle Rtr_State_LSP_Access_Object(const RtrT_State_LSP *lsp_ptr, int32_t slot) noexcept {
    const EtsT_Obj_Handle *h = rtr_state_lsp_slot(const_cast<RtrT_State_LSP *>(lsp_ptr), slot);
    return h ? *h : Ets_Obj_Invalid_Get(nullptr);
}

void Rtr_State_LSP_Insert(RtrT_State *state_ptr, RtrT_State_LSP *lsp_ptr) noexcept {
    if (!state_ptr || !lsp_ptr) return;
    if (!state_ptr->lsp_lptr) state_ptr->lsp_lptr = prg_list_create();
    if (state_ptr->lsp_lptr) prg_list_insert(state_ptr->lsp_lptr, lsp_ptr, PRGC_LISTPOS_TAIL);
}

RtrT_State_LSP *Rtr_State_LSP_Access_By_Index(RtrT_State *state_ptr, int32_t position) noexcept {
    if (!state_ptr || !state_ptr->lsp_lptr) return nullptr;
    return static_cast<RtrT_State_LSP *>(prg_list_access(state_ptr->lsp_lptr, position));
}

RtrT_State_LSP *Rtr_State_LSP_Remove_By_Index(RtrT_State *state_ptr, int32_t position) noexcept {
    if (!state_ptr || !state_ptr->lsp_lptr) return nullptr;
    return static_cast<RtrT_State_LSP *>(prg_list_remove(state_ptr->lsp_lptr, position));
}

int32_t Rtr_State_LSP_Count_Get(RtrT_State *state_ptr) noexcept { return state_ptr ? prg_list_size(state_ptr->lsp_lptr) : 0; }

void rtr_state_lsp_list_destroy(PrgT_List *lsp_lptr) noexcept {
    if (!lsp_lptr) return;
    while (prg_list_size(lsp_lptr) > 0) {
        auto *lsp = static_cast<RtrT_State_LSP *>(prg_list_remove(lsp_lptr, PRGC_LISTPOS_TAIL));
        Rtr_State_LSP_Destroy(lsp, lsp && lsp->installed != 1 ? 1 : 0);
    }
    prg_list_destroy(lsp_lptr, 0);
}
