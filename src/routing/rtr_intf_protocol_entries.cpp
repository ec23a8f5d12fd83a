/* List entries of the interface routing-protocol settings: offset lists and the IS-IS level
 * initialiser. */
#include "routing/rtr_intf_protocol_entries.h"

#include "core/rtr_intf_protocols.h"
#include "prg.h"
#include "vos.h"

// Passed by Rtr_Interface_EIGRP_Destroy as the destroyer for each list entry. It does not unlink
// the entry, so the list holding it has to be emptied or dropped as well.
void Rtr_EIGRP_Offset_List_Destroy(RtrT_EIGRP_Offset_List *offset_list_ptr) noexcept {
    FIN("Rtr_EIGRP_Offset_List_Destroy (offset_list_ptr)");
    if (!offset_list_ptr) return;
    prg_mem_free(offset_list_ptr->access_list);
    prg_mem_free(offset_list_ptr);
}

void Rtr_RIP_Offset_List_Destroy(RtrT_RIP_Offset_List *offset_list_ptr) noexcept {
    FIN("Rtr_RIP_Offset_List_Destroy (offset_list_ptr)");
    if (!offset_list_ptr) return;
    prg_mem_free(offset_list_ptr->access_list_str);
    prg_mem_free(offset_list_ptr);
}

// The level number is ignored because both levels start alike. Rtr_Interface_ISIS_Create sets the
// metrics and intervals after this call.
void rtr_ISIS_level_init(RtrT_Interface_ISIS_Level_Info *level_ptr, int32_t /*level*/) noexcept {
    if (level_ptr) level_ptr->password_str = nullptr;
}
