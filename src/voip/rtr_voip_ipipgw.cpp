/* IP-to-IP gateway records: created and destroyed for the plugins, never attached or written. */
#include "voip/rtr_voip_ipipgw.h"

#include "core/rtr_pool.h"
#include "core/rtr_record.h"

// Allocates and releases the gateway records as a small ownership tree: a gateway owns one
// capacity record and a list of allowed connections, and the capacity owns the carrier and voice
// group lists. The create functions hand out single unlinked records, so the caller builds the
// tree by setting pointers and filling lists. Release runs top down, and a record linked into the
// tree must not also be destroyed on its own.
RTR_POOL(RtrT_VoIP_IPIPGW, 16);
RTR_POOL(RtrT_VoIP_IPIPGW_Call_Capacity, 16);
RTR_POOL(RtrT_VoIP_IPIPGW_Allowed_Connections, 16);
RTR_POOL(RtrT_VoIP_IPIPGW_Carrier, 16);
RTR_POOL(RtrT_VoIP_IPIPGW_Voice_Groups, 16);

RtrT_VoIP_IPIPGW *Rtr_VoIP_IPIPGW_Create(DciT_Vendor) noexcept { return rtr_pool_alloc<RtrT_VoIP_IPIPGW>(); }

void Rtr_VoIP_IPIPGW_Destroy(RtrT_VoIP_IPIPGW *gateway_ptr) noexcept {
    if (!gateway_ptr) return;
    // The capacity may still be null, which its destroy function accepts. It must go before the
    // gateway is freed, since it is reached through a gateway field.
    Rtr_VoIP_IPIPGW_Call_Capacity_Destroy(gateway_ptr->call_capacity_ptr);
    rtr_list_destroy_clear(&gateway_ptr->allowed_connection_lptr, Rtr_VoIP_IPIPGW_Allowed_Connections_Destroy);
    prg_mem_free(gateway_ptr);
}

RtrT_VoIP_IPIPGW_Call_Capacity *Rtr_VoIP_IPIPGW_Call_Capacity_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_IPIPGW_Call_Capacity>();
}

void Rtr_VoIP_IPIPGW_Call_Capacity_Destroy(RtrT_VoIP_IPIPGW_Call_Capacity *capacity_ptr) noexcept {
    if (!capacity_ptr) return;
    prg_mem_free(capacity_ptr->capacity_text);
    // Each carrier goes through its own destroy function because it owns a text that freeing the
    // list alone would leak.
    rtr_list_destroy_clear(&capacity_ptr->carrier_lptr, Rtr_VoIP_IPIPGW_Carrier_Destroy);
    rtr_list_destroy_clear(&capacity_ptr->voice_group_lptr, Rtr_VoIP_IPIPGW_Voice_Groups_Destroy);
    prg_mem_free(capacity_ptr);
}

RtrT_VoIP_IPIPGW_Allowed_Connections *Rtr_VoIP_IPIPGW_Allowed_Connections_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_IPIPGW_Allowed_Connections>();
}

void Rtr_VoIP_IPIPGW_Allowed_Connections_Destroy(RtrT_VoIP_IPIPGW_Allowed_Connections *connection_ptr) noexcept {
    if (!connection_ptr) return;
    // Both texts are freed, so they must be separate allocations; one pointer stored in both
    // fields would be freed twice.
    prg_mem_free(connection_ptr->first_text);
    prg_mem_free(connection_ptr->second_text);
    prg_mem_free(connection_ptr);
}

RtrT_VoIP_IPIPGW_Carrier *Rtr_VoIP_IPIPGW_Carrier_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_IPIPGW_Carrier>();
}

void Rtr_VoIP_IPIPGW_Carrier_Destroy(RtrT_VoIP_IPIPGW_Carrier *carrier_ptr) noexcept {
    if (!carrier_ptr) return;
    prg_mem_free(carrier_ptr->carrier_text);
    prg_mem_free(carrier_ptr);
}

RtrT_VoIP_IPIPGW_Voice_Groups *Rtr_VoIP_IPIPGW_Voice_Groups_Create(DciT_Vendor) noexcept {
    return rtr_pool_alloc<RtrT_VoIP_IPIPGW_Voice_Groups>();
}

void Rtr_VoIP_IPIPGW_Voice_Groups_Destroy(RtrT_VoIP_IPIPGW_Voice_Groups *groups_ptr) noexcept {
    if (!groups_ptr) return;
    prg_mem_free(groups_ptr->first_text);
    prg_mem_free(groups_ptr->second_text);
    prg_mem_free(groups_ptr);
}
