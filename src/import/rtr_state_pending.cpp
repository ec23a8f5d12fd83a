// The least of the LSP and incremental-link services the import loop calls: no LSPs are
// collected or built, and the incremental link bookkeeping keeps nothing.
#include "import/rtr_state_pending.h"

void Rtr_State_LSP_Load(RtrT_State *, RtrT_Device *, EtsT_Obj_Handle) noexcept {}
void Rtr_State_LSP_Import(RtrT_State *, EtsT_Obj_Handle) noexcept {}
void Rtr_State_Existing_Model_LSP_Remove(EtsT_Obj_Handle) noexcept {}

void rtr_state_remove_inferred_objects_from_list(PrgT_List *) noexcept {}
void rtr_state_remove_inferred_objects() noexcept {}
void rtr_inc_node_link_to_ecw_create(PrgT_List *, EtsT_Obj_Handle) noexcept {}
void rtr_inc_node_link_to_ecw_reinstall(PrgT_List *, EtsT_Obj_Handle) noexcept {}
void rtr_inc_node_link_to_ecw_destroy(PrgT_List *link_lptr) noexcept { prg_list_destroy(link_lptr, 1); }
void rtr_state_remove_edge_LAN_for_device(EtsT_Obj_Handle) noexcept {}
void rtr_state_dci_over_tovisi_link_info_store(EtsT_Obj_Handle) noexcept {}
