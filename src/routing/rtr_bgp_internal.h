/* Shared helpers of the BGP record code: pools and string categories of the BGP types, list
 * release and the name setter. Internal to src/routing. */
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

/* A zeroed buffer of length + 1 from T's string category. */
template <typename T>
char *rtr_bgp_category_alloc(size_t length) noexcept {
    char *buf = static_cast<char *>(prg_cmo_alloc(rtr_pool_category<T>(), length + 1));
    if (buf) std::memset(buf, 0, length + 1);
    return buf;
}

/* Name setter: an equal text keeps the buffer; otherwise the old text is released and, when a
 * text is given, a copy from T's string category stored (NULL clears). */
template <typename T>
void rtr_bgp_name_set(char **field, const char *text) noexcept {
    rtr_text_replace_unless_equal_with(field, text, [](const char *t) { return rtr_pool_string<T>(t); });
}

/* Releases a name list with its names; clears the holder's field. */
inline void rtr_bgp_name_list_destroy(PrgT_List **list) noexcept {
    prg_list_destroy(*list, 1);
    *list = nullptr;
}

/* Releases a plain or pooled sub-record; clears the holder's field. */
template <typename T>
void rtr_bgp_free(T **field) noexcept {
    prg_mem_free(*field);
    *field = nullptr;
}

/* Removes `elem` from wherever it is in the list and appends it (the list's "current" end). */
inline void rtr_bgp_list_move_to_tail(PrgT_List *list, int32_t index) noexcept {
    void *elem = prg_list_remove(list, index);
    prg_list_insert(list, elem, PRGC_LISTPOS_TAIL);
}

#endif
