/* Carrier-service records of a service router: customers, service distribution points (SDPs)
 * and the subscriber services (virtual leased lines, IES, VPLS, VPRN) with their service access
 * points (SAPs), SDP bindings, associated interfaces and spanning-tree and ATM parameters.
 * A plugin builds the tree and hangs the root on the description; the library only reads it
 * and frees it with the description. Every record comes from the host's plain allocator.
 * Integers: -1 unset for numbers; for enumerations the creation value is the unset one; a flag
 * is on when it holds 1. Plugin contract: every field, in order, widths as given. */
#ifndef PELLARIN_RTR_SERVICES_H
#define PELLARIN_RTR_SERVICES_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_export.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Services_STP_Params {
    int32_t link_type;      /* port level: 0 point to point, 1 shared; 2 */
    int32_t mode;           /* service level: 0 rstp, 1 dot1w, 2 comp-dot1w; 3 */
    double max_age;         /* service level; -1.0 */
    double forward_delay;   /* service level; -1.0 */
    double hello_interval;  /* service level; -1.0 */
    int32_t status;         /* port level flag; 1 */
    int32_t auto_edge;      /* port level flag; 1 */
    int32_t edge_port;      /* port level flag; 0 */
    int32_t rapid_start;    /* port level flag; 0 */
    int32_t reserved_value; /* not read by the library; -1 */
    int32_t priority;       /* both levels; -1 */
    int32_t path_cost;      /* port level; -1 */
    int32_t hold_count;     /* service level; -1 */
} RtrT_Services_STP_Params;

typedef struct RtrT_Services_SAP_ATM_Params {
    char *reserved_text; /* not read by the library */
    char *ingress_traffic_desc;
    char *egress_traffic_desc;
    int32_t encapsulation;   /* 0 aal5snap-routed, 1 aal5mux-ip; 2 */
    int32_t oam_status;      /* flag; 0 */
    int32_t oam_alarm_cells; /* flag; 1 */
} RtrT_Services_SAP_ATM_Params;

typedef struct RtrT_Services_SAP {
    RtrT_Services_STP_Params *stp;
    RtrT_Services_SAP_ATM_Params *atm;
    char *sap_id;
    char *description;
    char *filter_ingress;
    char *filter_egress;
    char *qos_policy_ingress;
    char *qos_policy_egress;
    char *scheduler_policy_ingress;
    char *scheduler_policy_egress;
    char *accounting_policy;
    int32_t qinq_dot1p_match; /* 0 top, 1 bottom; 2 */
    int32_t status;           /* flag; 1 */
} RtrT_Services_SAP;

typedef struct RtrT_Services_Assoc_SDP {
    RtrT_Services_STP_Params *stp;
    char *binding_id;
    char *reserved_text;
    char *reserved_text_2;
    char *filter_ingress;
    char *filter_egress;
    char *split_horizon_group;
    char *static_mac;
    char *reserved_text_3;
    int32_t vc_type;        /* 1 Ether, 2 VLAN, 3 VPLS; 0 */
    int32_t binding_type;   /* 0 spoke, 1 mesh; 2 */
    int32_t limit_mac_move; /* 1 blockable, 2 non-blockable; 0 */
    int32_t status;         /* flag; 1 */
    int32_t vc_id;
    int32_t vlan_id;
    int32_t ingress_vc_label;
    int32_t egress_vc_label;
} RtrT_Services_Assoc_SDP;

typedef struct RtrT_Services_Assoc_Iface {
    char *name; /* lookup key */
    RtrT_Services_SAP *sap;
} RtrT_Services_Assoc_Iface;

typedef struct RtrT_Services_Customer {
    int32_t customer_id;
    char *name;
    char *contact;
    char *phone;
    char *description;
} RtrT_Services_Customer;

typedef struct RtrT_Services_SDP {
    PrgT_List *lsp_names; /* texts */
    char *far_end;
    char *reserved_text; /* not read by the library */
    char *description;
    char *vlan_vc_ethertype;
    int32_t delivery_type;    /* 0 GRE, 1 MPLS; 2 */
    int32_t status;           /* flag; 1 */
    int32_t adv_mtu_override; /* flag; 0 */
    int32_t ldp;              /* flag; 0 */
    int32_t signaling;        /* 1 targeted LDP, other off; 1 */
    int32_t keepalive_status; /* flag; 0 */
    int32_t sdp_id;
    int32_t path_mtu;
    int32_t keepalive_hello_time;
    int32_t keepalive_hold_down_time;
    int32_t keepalive_max_drop_count;
    int32_t keepalive_message_length;
    int32_t keepalive_timeout;
} RtrT_Services_SDP;

typedef struct RtrT_Services_VLL {
    PrgT_List *saps; /* RtrT_Services_SAP */
    RtrT_Services_Assoc_SDP *assoc_sdp;
    char *service_name;
    char *description;
    int32_t vll_type; /* 0 Epipe, 1 Apipe, 2 Fpipe, 3 Ipipe; 4 */
    int32_t status;   /* flag; 1 */
    int32_t service_id;
    int32_t customer_id;
    int32_t service_mtu;
} RtrT_Services_VLL;

typedef struct RtrT_Services_IES {
    PrgT_List *interfaces; /* RtrT_Services_Assoc_Iface */
    char *service_name;
    char *description;
    int32_t status; /* flag; 1 */
    int32_t service_id;
    int32_t customer_id;
} RtrT_Services_IES;

typedef struct RtrT_Services_VPLS_Props {
    PrgT_List *split_horizon_groups; /* texts */
    RtrT_Services_STP_Params *stp;
    int32_t aging;           /* flag; 1 */
    int32_t learning;        /* flag; 1 */
    int32_t discard_unknown; /* flag; 0 */
    int32_t default_mesh_vc_id;
    int32_t fdb_table_size;
    int32_t local_age_timer;
    int32_t remote_age_timer;
} RtrT_Services_VPLS_Props;

typedef struct RtrT_Services_VPLS {
    PrgT_List *saps;       /* RtrT_Services_SAP */
    PrgT_List *assoc_sdps; /* RtrT_Services_Assoc_SDP */
    RtrT_Services_VPLS_Props *props;
    char *service_name;
    char *description;
    int32_t status; /* flag; 1 */
    int32_t service_id;
    int32_t customer_id;
    int32_t service_mtu;
} RtrT_Services_VPLS;

typedef struct RtrT_Services_VPRN {
    PrgT_List *interfaces; /* RtrT_Services_Assoc_Iface */
    RtrT_Services_Assoc_SDP *assoc_sdp;
    char *vrf_name;
    char *service_name;
    char *description;
    int32_t auto_binding; /* 1 LDP, 2 GRE, 0 none */
    int32_t status;       /* flag; 1 */
    int32_t service_id;
    int32_t customer_id;
} RtrT_Services_VPRN;

struct RtrT_Services {
    PrgT_List *customers;     /* RtrT_Services_Customer */
    PrgT_List *sdps;          /* RtrT_Services_SDP */
    PrgT_List *vll_services;  /* RtrT_Services_VLL */
    PrgT_List *ies_services;  /* RtrT_Services_IES */
    PrgT_List *vpls_services; /* RtrT_Services_VPLS */
    PrgT_List *vprn_services; /* RtrT_Services_VPRN */
};
typedef struct RtrT_Services RtrT_Services;

/* Create: the creation values above. Destroy: NULL is ignored; owned lists are emptied from
 * the head, NULL elements skipped. */
RTR_API RtrT_Services *Rtr_Services_Create(void) noexcept;
RTR_API void Rtr_Services_Destroy(RtrT_Services *services) noexcept;
RTR_API RtrT_Services_Customer *Rtr_Services_Customer_Create(void) noexcept;
RTR_API void Rtr_Services_Customer_Destroy(RtrT_Services_Customer *customer) noexcept;
RTR_API RtrT_Services_SDP *Rtr_Services_SDP_Create(void) noexcept;
RTR_API void Rtr_Services_SDP_Destroy(RtrT_Services_SDP *sdp) noexcept;
RTR_API RtrT_Services_VLL *Rtr_Services_VLL_Create(void) noexcept;
RTR_API void Rtr_Services_VLL_Destroy(RtrT_Services_VLL *vll) noexcept;
RTR_API RtrT_Services_IES *Rtr_Services_IES_Create(void) noexcept;
RTR_API void Rtr_Services_IES_Destroy(RtrT_Services_IES *ies) noexcept;
/* Also creates the properties record. */
RTR_API RtrT_Services_VPLS *Rtr_Services_VPLS_Create(void) noexcept;
RTR_API void Rtr_Services_VPLS_Destroy(RtrT_Services_VPLS *vpls) noexcept;
RTR_API RtrT_Services_VPLS_Props *Rtr_Services_VPLS_Props_Create(void) noexcept;
RTR_API void Rtr_Services_VPLS_Props_Destroy(RtrT_Services_VPLS_Props *props) noexcept;
RTR_API RtrT_Services_VPRN *Rtr_Services_VPRN_Create(void) noexcept;
RTR_API void Rtr_Services_VPRN_Destroy(RtrT_Services_VPRN *vprn) noexcept;
RTR_API RtrT_Services_SAP *Rtr_Services_SAP_Create(void) noexcept;
RTR_API void Rtr_Services_SAP_Destroy(RtrT_Services_SAP *sap) noexcept;
RTR_API RtrT_Services_SAP_ATM_Params *Rtr_Services_SAP_ATM_Params_Create(void) noexcept;
RTR_API void Rtr_Services_SAP_ATM_Params_Destroy(RtrT_Services_SAP_ATM_Params *atm) noexcept;
RTR_API RtrT_Services_Assoc_SDP *Rtr_Services_Assoc_SDP_Create(void) noexcept;
RTR_API void Rtr_Services_Assoc_SDP_Destroy(RtrT_Services_Assoc_SDP *binding) noexcept;
RTR_API RtrT_Services_Assoc_Iface *Rtr_Services_Assoc_Iface_Create(void) noexcept;
RTR_API void Rtr_Services_Assoc_Iface_Destroy(RtrT_Services_Assoc_Iface *iface) noexcept;
RTR_API RtrT_Services_STP_Params *Rtr_Services_STP_Params_Create(void) noexcept;
RTR_API void Rtr_Services_STP_Params_Destroy(RtrT_Services_STP_Params *stp) noexcept;
/* The first associated interface named exactly `name` from the head (list unchanged); NULL
 * for a NULL list or name, or no match. */
RTR_API RtrT_Services_Assoc_Iface *Rtr_Services_Assoc_Iface_Access(PrgT_List *lptr, const char *name) noexcept;

#ifdef __cplusplus
}
static_assert(offsetof(RtrT_Services_STP_Params, max_age) == 8 && offsetof(RtrT_Services_STP_Params, status) == 32 &&
                  offsetof(RtrT_Services_STP_Params, hold_count) == 60 && sizeof(RtrT_Services_STP_Params) == 64,
              "plugin contract: RtrT_Services_STP_Params");
static_assert(offsetof(RtrT_Services_SAP_ATM_Params, encapsulation) == 24 && sizeof(RtrT_Services_SAP_ATM_Params) == 40,
              "plugin contract: RtrT_Services_SAP_ATM_Params");
static_assert(offsetof(RtrT_Services_SAP, accounting_policy) == 80 && offsetof(RtrT_Services_SAP, status) == 92 &&
                  sizeof(RtrT_Services_SAP) == 96,
              "plugin contract: RtrT_Services_SAP");
static_assert(offsetof(RtrT_Services_Assoc_SDP, vc_type) == 72 && offsetof(RtrT_Services_Assoc_SDP, egress_vc_label) == 100 &&
                  sizeof(RtrT_Services_Assoc_SDP) == 104,
              "plugin contract: RtrT_Services_Assoc_SDP");
static_assert(sizeof(RtrT_Services_Assoc_Iface) == 16 && offsetof(RtrT_Services_Customer, name) == 8 &&
                  sizeof(RtrT_Services_Customer) == 40,
              "plugin contract: customers and associated interfaces");
static_assert(offsetof(RtrT_Services_SDP, delivery_type) == 40 && offsetof(RtrT_Services_SDP, keepalive_timeout) == 88 &&
                  sizeof(RtrT_Services_SDP) == 96,
              "plugin contract: RtrT_Services_SDP");
static_assert(offsetof(RtrT_Services_VLL, vll_type) == 32 && sizeof(RtrT_Services_VLL) == 56 &&
                  offsetof(RtrT_Services_IES, status) == 24 && sizeof(RtrT_Services_IES) == 40,
              "plugin contract: VLL and IES services");
static_assert(offsetof(RtrT_Services_VPLS_Props, aging) == 16 && sizeof(RtrT_Services_VPLS_Props) == 48 &&
                  offsetof(RtrT_Services_VPLS, status) == 40 && sizeof(RtrT_Services_VPLS) == 56,
              "plugin contract: VPLS services");
static_assert(offsetof(RtrT_Services_VPRN, auto_binding) == 40 && sizeof(RtrT_Services_VPRN) == 56 && sizeof(RtrT_Services) == 48,
              "plugin contract: VPRN services and the root");
#endif

#endif
