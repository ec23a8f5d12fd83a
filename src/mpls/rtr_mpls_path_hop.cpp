/* Hops of MPLS named paths (also the path of an interface's RSVP link protection). */
#include "mpls/rtr_mpls_path_hop.h"

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "core/rtr_text.h"
#include "mpls/rtr_mpls_instance.h"
#include "vos.h"

RTR_POOL(RtrT_MPLS_Named_Path_Next_Hop, 16);

extern "C" {

RtrT_MPLS_Named_Path_Next_Hop *Rtr_MPLS_Named_Path_Next_Hop_Create(void) noexcept {
    FIN("Rtr_MPLS_Named_Path_Next_Hop_Create ()");
    auto *hop = rtr_pool_alloc<RtrT_MPLS_Named_Path_Next_Hop>();
    if (!hop) return nullptr;
    hop->index = -1;
    return hop;
}

void Rtr_MPLS_Named_Path_Next_Hop_Destroy(RtrT_MPLS_Named_Path_Next_Hop *hop_ptr) noexcept {
    FIN("Rtr_MPLS_Named_Path_Next_Hop_Destroy (hop_ptr)");
    if (!hop_ptr) return;
    prg_mem_free(hop_ptr->next_hop_name);
    prg_mem_free(hop_ptr);
}

void Rtr_MPLS_Named_Path_Next_Hop_Name_Set(RtrT_MPLS_Named_Path_Next_Hop *next_hop_ptr, const char *next_hop_name_buf) noexcept {
    if (!next_hop_ptr || !next_hop_name_buf) return;
    rtr_text_replace_unless_equal_with(&next_hop_ptr->next_hop_name, next_hop_name_buf,
                                       rtr_pool_string<RtrT_MPLS_Named_Path_Next_Hop>);
}

RtrT_MPLS_Named_Path_Next_Hop *Rtr_MPLS_Named_Path_Next_Hop_Access(RtrT_MPLS_Named_Path *named_path_ptr,
                                                                   const char *next_hop_name_buf) noexcept {
    if (!named_path_ptr) return nullptr;
    return rtr_list_find_to_tail<RtrT_MPLS_Named_Path_Next_Hop>(
        named_path_ptr->next_hops, [&](const RtrT_MPLS_Named_Path_Next_Hop *h) {
            return rtr_string_match_possible_empty(h->next_hop_name, next_hop_name_buf) != 0;
        });
}

void Rtr_MPLS_Named_Path_Next_Hop_Curr_Remove(RtrT_MPLS_Named_Path *named_path_ptr) noexcept {
    if (!named_path_ptr) return;
    rtr_list_tail_destroy<RtrT_MPLS_Named_Path_Next_Hop>(named_path_ptr->next_hops, Rtr_MPLS_Named_Path_Next_Hop_Destroy);
}

} // extern "C"
