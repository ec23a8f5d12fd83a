// The least of the incremental-link services the import loop calls: the bookkeeping keeps nothing.
#include "import/rtr_state_pending.h"

void rtr_inc_node_link_to_ecw_create(PrgT_List *, EtsT_Obj_Handle) noexcept {}
void rtr_inc_node_link_to_ecw_reinstall(PrgT_List *, EtsT_Obj_Handle) noexcept {}
void rtr_inc_node_link_to_ecw_destroy(PrgT_List *link_lptr) noexcept { prg_list_destroy(link_lptr, 1); }
void rtr_state_remove_edge_LAN_for_device(EtsT_Obj_Handle) noexcept {}
void rtr_state_dci_over_tovisi_link_info_store(EtsT_Obj_Handle) noexcept {}
