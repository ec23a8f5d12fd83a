/* What the BGP record code shares: the pools and string categories of the BGP types. Internal
 * to src/routing. */
#ifndef PELLARIN_RTR_BGP_INTERNAL_H
#define PELLARIN_RTR_BGP_INTERNAL_H

#include <cstring>

#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "routing/rtr_bgp.h"
#include "routing/rtr_bgp_defaults.h"

RTR_POOL(RtrT_BGP, 8);
RTR_POOL(RtrT_BGP_Address_Family, 2);
RTR_POOL(RtrT_BGP_Global_Props, 8);
RTR_POOL(RtrT_BGP_Global_AF_Properties, 2);
RTR_POOL(RtrT_BGP_Instance, 4);
RTR_POOL(RtrT_BGP_Session_Properties, 16);
RTR_POOL(RtrT_BGP_AF_Properties, 16);
RTR_POOL(RtrT_BGP_Props, 16);
RTR_POOL(RtrT_BGP_MaxPrefix, 16);
RTR_POOL(RtrT_BGP_Network, 16);
RTR_POOL(RtrT_BGP_Addr_Aggregation, 16);
RTR_POOL(RtrT_BGP_Neighbor, 32);
RTR_POOL(RtrT_BGP_Peer_Group, 8);
RTR_POOL(RtrT_BGP_Groups, 8);
RTR_POOL(RtrT_BGP_AF_Group, 16);
RTR_POOL(RtrT_BGP_Session_Group, 16);
RTR_POOL(RtrT_BGP_Neighbor_Group, 16);

/* Rtr_Netscreen_BGP_Props_Copy telling whether every text of the source was copied. */
bool rtr_netscreen_bgp_props_copy(const RtrT_Netscreen_BGP_Props *src_ptr, RtrT_Netscreen_BGP_Props *dst_ptr) noexcept;

/* A zeroed buffer of length + 1 from T's string category. */
template <typename T>
char *rtr_bgp_category_alloc(size_t length) noexcept {
    char *buf = static_cast<char *>(prg_cmo_alloc(rtr_pool_category<T>(), length + 1));
    if (buf) std::memset(buf, 0, length + 1);
    return buf;
}

#endif
