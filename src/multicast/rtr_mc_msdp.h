/* The device MSDP record with its peers (and their SA message filters), redistribution filter
 * and default peers. Plugins fill the fields directly: every layout is plugin contract, append
 * new members at the end only. Vendor codes 1 and 2 select the default profiles; any other code
 * leaves a record zeroed. */
#ifndef PELLARIN_RTR_MC_MSDP_H
#define PELLARIN_RTR_MC_MSDP_H

#include <stddef.h>
#include <stdint.h>

#include "multicast/rtr_mc.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_MC_MSDP_Peer_Message_Filter {
    char *group_acl_in_str;
    char *group_route_map_in_str;
    char *rp_acl_in_str;
    char *rp_route_map_in_str;
    char *group_acl_out_str;
    char *group_route_map_out_str;
    char *rp_acl_out_str;
    char *rp_route_map_out_str;
} RtrT_MC_MSDP_Peer_Message_Filter;

typedef struct RtrT_MC_MSDP_Redist_Filter {
    char *source_acl_str;
    char *source_as_path_str;
    char *source_route_map_str;
} RtrT_MC_MSDP_Redist_Filter;

typedef struct RtrT_MC_MSDP_Default_Peer {
    char *name_address_str;
    char *prefix_list_str;
} RtrT_MC_MSDP_Default_Peer;

typedef struct RtrT_MC_MSDP_Peer {
    char *name_address_str; /* lookup key, compared byte for byte */
    int32_t status;         /* flag */
    char *local_address_str;
    int32_t remote_as; /* -1 = not configured */
    RtrT_MC_MSDP_Peer_Message_Filter *message_filter_ptr;
    int32_t request_sa_updates; /* flag */
    char *sa_request_filter_acl_str;
    int32_t ttl_threshold;
    char *mesh_group_str;
    char *peer_group_str;
    double active_source_limit;    /* -2.0 = no limit */
    PrgT_List *import_policy_lptr; /* of texts */
    PrgT_List *export_policy_lptr; /* of texts */
    char *description_str;
} RtrT_MC_MSDP_Peer;

struct RtrT_MC_MSDP {
    int32_t status; /* flag */
    char *local_address_str;
    RtrT_MC_MSDP_Redist_Filter *redist_filter_ptr;
    PrgT_List *peer_lptr;         /* of RtrT_MC_MSDP_Peer, in order of first mention */
    int32_t cache_sa_state;       /* flag */
    PrgT_List *default_peer_lptr; /* of RtrT_MC_MSDP_Default_Peer */
    char *originator_interface_str;
    char *border_interface_str;
    double active_source_limit;     /* -2.0 = no limit */
    double active_source_threshold; /* -2.0 = no threshold */
    PrgT_List *import_policy_lptr;  /* of texts */
    PrgT_List *export_policy_lptr;  /* of texts */
};

/* The description's MSDP record, made with the code when missing (with the device multicast
 * record); an existing record is returned unchanged. The description must be given. */
RTR_API RtrT_MC_MSDP *Rtr_MC_MSDP_Get(RtrT_Router_Desc *rtr_desc_ptr, DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_MSDP *Rtr_MC_MSDP_Create(DciT_Vendor vendor) noexcept;
RTR_API void Rtr_MC_MSDP_Destroy(RtrT_MC_MSDP *msdp_ptr) noexcept;

/* The redistribution filter, made when missing. */
RTR_API RtrT_MC_MSDP_Redist_Filter *Rtr_MC_MSDP_Redist_Filter_Get(RtrT_MC_MSDP *msdp_ptr) noexcept;
RTR_API RtrT_MC_MSDP_Redist_Filter *Rtr_MC_MSDP_Redist_Filter_Create(void) noexcept;
RTR_API void Rtr_MC_MSDP_Redist_Filter_Destroy(RtrT_MC_MSDP_Redist_Filter *filter_ptr) noexcept;

/* The first peer whose name equals the text exactly (letter case counts), from the head; no
 * reordering. NULL for no list or no match. */
RTR_API RtrT_MC_MSDP_Peer *Rtr_MC_MSDP_Peer_Access_By_Name(RtrT_MC_MSDP *msdp_ptr, const char *name_address_str) noexcept;
/* As above; on a miss a new peer named with a copy of the text is appended and returned. */
RTR_API RtrT_MC_MSDP_Peer *Rtr_MC_MSDP_Peer_Get_By_Name(RtrT_MC_MSDP *msdp_ptr, const char *name_address_str,
                                                        DciT_Vendor vendor) noexcept;
RTR_API RtrT_MC_MSDP_Peer *Rtr_MC_MSDP_Peer_Create(DciT_Vendor vendor) noexcept;
RTR_API void Rtr_MC_MSDP_Peer_Destroy(RtrT_MC_MSDP_Peer *peer_ptr) noexcept;
RTR_API RtrT_MC_MSDP_Peer_Message_Filter *Rtr_MC_MSDP_Peer_Message_Filter_Create(void) noexcept;
RTR_API void Rtr_MC_MSDP_Peer_Message_Filter_Destroy(RtrT_MC_MSDP_Peer_Message_Filter *filter_ptr) noexcept;
RTR_API RtrT_MC_MSDP_Default_Peer *Rtr_MC_MSDP_Default_Peer_Create(void) noexcept;
RTR_API void Rtr_MC_MSDP_Default_Peer_Destroy(RtrT_MC_MSDP_Default_Peer *peer_ptr) noexcept;

#ifdef __cplusplus
}
static_assert(sizeof(RtrT_MC_MSDP_Peer_Message_Filter) == 64, "plugin contract: RtrT_MC_MSDP_Peer_Message_Filter");
static_assert(sizeof(RtrT_MC_MSDP_Redist_Filter) == 24, "plugin contract: RtrT_MC_MSDP_Redist_Filter");
static_assert(sizeof(RtrT_MC_MSDP_Default_Peer) == 16, "plugin contract: RtrT_MC_MSDP_Default_Peer");
static_assert(sizeof(RtrT_MC_MSDP_Peer) == 112 && offsetof(RtrT_MC_MSDP_Peer, remote_as) == 24 &&
                  offsetof(RtrT_MC_MSDP_Peer, ttl_threshold) == 56 && offsetof(RtrT_MC_MSDP_Peer, active_source_limit) == 80 &&
                  offsetof(RtrT_MC_MSDP_Peer, description_str) == 104,
              "plugin contract: RtrT_MC_MSDP_Peer");
static_assert(sizeof(RtrT_MC_MSDP) == 96 && offsetof(RtrT_MC_MSDP, cache_sa_state) == 32 &&
                  offsetof(RtrT_MC_MSDP, active_source_limit) == 64 && offsetof(RtrT_MC_MSDP, export_policy_lptr) == 88,
              "plugin contract: RtrT_MC_MSDP");
#endif

#endif
