// Hops of MPLS named paths (also the path of an interface's RSVP link protection).
#include "mpls/rtr_mpls_path_hop.h"

#include "core/rtr_pool.h"
#include "vos.h"

RTR_POOL(RtrT_MPLS_Named_Path_Next_Hop, 32);

extern "C" {

RtrT_MPLS_Named_Path_Next_Hop *Rtr_MPLS_Named_Path_Next_Hop_Create(void) noexcept {
    FIN("Rtr_MPLS_Named_Path_Next_Hop_Create ()");
    auto *hop = rtr_pool_alloc<RtrT_MPLS_Named_Path_Next_Hop>();
    hop->reserved = -1;
    return hop;
}

void Rtr_MPLS_Named_Path_Next_Hop_Destroy(RtrT_MPLS_Named_Path_Next_Hop *hop_ptr) noexcept {
    FIN("Rtr_MPLS_Named_Path_Next_Hop_Destroy (hop_ptr)");
    if (!hop_ptr) return;
    prg_mem_free(hop_ptr->address_str);
    prg_mem_free(hop_ptr);
}

} // extern "C"
