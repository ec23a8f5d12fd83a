/* The MPLS instance of a router description with its instance-level sub-records, named
 * explicit paths and label-switched paths. The router description makes it on first use and
 * looks LSPs up by name or tag (core/rtr_description_protocols.h). The plugins write the
 * fields directly, so field order and widths are the plugin contract (pinned below). */
#ifndef PELLARIN_RTR_MPLS_INSTANCE_H
#define PELLARIN_RTR_MPLS_INSTANCE_H

#include <stddef.h>
#include <stdint.h>

#include "core/rtr_address.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_default_values.h"
#include "core/rtr_export.h"
#include "mpls/rtr_mpls_te_params.h"
#include "prg.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_Router_Desc RtrT_Router_Desc;
typedef struct RtrT_Interface_MPLS RtrT_Interface_MPLS;
typedef struct RtrT_MPLS_LDP_Instance RtrT_MPLS_LDP_Instance;
typedef struct RtrT_MPLS_TE_Flooding_Info RtrT_MPLS_TE_Flooding_Info;

typedef int32_t RtrT_MPLS_TE_Class_Type;       /* te0 .. te7 */
typedef int32_t RtrT_MPLS_Policer_Action_Type; /* 0 drop, 1 PLP low, 2 PLP high */

typedef struct RtrT_MPLS_Resource_Class {
    char *name;         /* owned, resource-class string category */
    int32_t bit_number; /* bit of the class in the administrative-group mask */
} RtrT_MPLS_Resource_Class;

typedef struct RtrT_MPLS_CSPF_Parameters {
    int32_t optimization_metric; /* RTR_MPLS_CSPF_METRIC_* (mpls/rtr_mpls_codes.h), 0 not configured */
} RtrT_MPLS_CSPF_Parameters;

typedef struct RtrT_MPLS_TE_Auto_BW {
    int32_t enabled;           /* nonzero: enabled */
    int32_t sampling_interval; /* bandwidth sampling interval */
} RtrT_MPLS_TE_Auto_BW;

typedef struct RtrT_MPLS_DSTE_Param {
    int32_t bandwidth_model; /* 1 MAM, 2 RDM, 3 extended MAM; other values not configured */
    PrgT_List *te_classes;   /* RtrT_MPLS_TE_Class, owned; NULL = the default matrix */
    int32_t mode;            /* 0 prestandard, 1 IETF; other values not configured */
} RtrT_MPLS_DSTE_Param;

typedef struct RtrT_MPLS_TE_Class {
    RtrT_MPLS_TE_Class_Type te_class;
    RtrT_MPLS_Class_Type class_type;
    int32_t priority;
} RtrT_MPLS_TE_Class;

typedef struct RtrT_MPLS_Auto_Policing {
    RtrT_MPLS_Class_Type class_type;
    RtrT_MPLS_Policer_Action_Type action_type;
} RtrT_MPLS_Auto_Policing;

typedef struct RtrT_MPLS_Instance {
    PrgT_List *resource_classes;             /* RtrT_MPLS_Resource_Class, owned */
    PrgT_List *named_paths;                  /* RtrT_MPLS_Named_Path, owned */
    PrgT_List *lsps;                         /* RtrT_MPLS_LSP, owned unless handed over */
    RtrT_MPLS_LDP_Instance *ldp_instance;    /* owned */
    int32_t traffic_assignment_mode;         /* 1 IGP shortcuts, else egress only */
    int32_t spare_setting;                   /* kept for the plugins, never read */
    int32_t propagate_ttl_disabled;          /* 1 disabled */
    int32_t srlg_exclude_mode;               /* 0 force, 1 preferred, else (2) not configured */
    RtrT_MPLS_TE_Flooding_Info *te_flooding; /* owned */
    RtrT_MPLS_DSTE_Param *dste_params;       /* owned */
    int32_t traffic_engineering_mode;        /* 0 not configured, 1..3, else "bgp" */
    int32_t revert_timer;                    /* -1 not configured, 0 indefinite */
    PrgT_List *auto_policing;                /* RtrT_MPLS_Auto_Policing, owned */
    PrgT_List *class_based_bw;               /* RtrT_Class_Based_BW, owned */
    RtrT_MPLS_TE_Auto_BW *te_auto_bw;        /* owned */
    RtrT_MPLS_CSPF_Parameters *cspf_params;  /* owned */
    double reoptimization_time;              /* -1.0 not configured */
    double cleanup_delay;                    /* -1.0 not configured */
    double installation_delay;               /* -1.0 not configured */
    char *te_router_id_intf;                 /* owned; the plugin allocates it */
    PrgT_List *te_router_secondary_ids;      /* address texts, owned with its texts */
    int32_t retry_timer;                     /* zero or negative: not configured */
} RtrT_MPLS_Instance;

/* A named explicit path. */
typedef struct RtrT_MPLS_Named_Path {
    char *path_name;      /* owned, category text */
    PrgT_List *next_hops; /* RtrT_MPLS_Named_Path_Next_Hop, owned */
    int32_t spare_flag;   /* 1 at creation; never read */
} RtrT_MPLS_Named_Path;

/* One configured path of an LSP. */
typedef struct RtrT_MPLS_LSP_Path {
    char *path_name;                /* owned, category text; NULL none */
    int32_t path_type;              /* 1 explicit route, else dynamic */
    RtrT_MPLS_TE_Params *te_params; /* owned, with its lists */
    int32_t priority;               /* lookup key */
    int32_t hot_standby;            /* zero: inherited from the LSP */
    int32_t adaptive;
} RtrT_MPLS_LSP_Path;

/* Detour constraints of a one-to-one fast-reroute backup. */
typedef struct RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params {
    PrgT_List *class_based_bw;     /* RtrT_Class_Based_BW, owned */
    int32_t hop_limit;             /* -1 not configured */
    int32_t use_class_string_a;    /* 1 at creation */
    int32_t use_class_string_b;    /* 1 at creation */
    PrgT_List *resource_classes_a; /* texts, owned */
    PrgT_List *resource_classes_b; /* texts, owned */
    int32_t include_all;
    int32_t resource_class_type; /* 0 include-all, 1 include-any, 2 exclude-all, 3 affinity */
} RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params;

typedef struct RtrT_MPLS_LSP_Backup_BW {
    int32_t backup_bw;            /* -1 not configured */
    int32_t subpool_backup_bw;    /* -1 not configured, -2 unlimited */
    int32_t globalpool_backup_bw; /* -1 not configured, -2 unlimited */
} RtrT_MPLS_LSP_Backup_BW;

typedef struct RtrT_MPLS_LSP_Policing {
    char *filter;          /* owned; the plugin allocates it */
    int32_t auto_policing; /* 0 disabled; 1 at creation */
} RtrT_MPLS_LSP_Policing;

typedef struct RtrT_LSP_Route_Data {
    char *ip_address;     /* owned */
    char *address_family; /* owned */
} RtrT_LSP_Route_Data;

/* A label-switched path. */
typedef struct RtrT_MPLS_LSP {
    char *name;                      /* owned, category text */
    char *tag;                       /* owned, category text; NULL none */
    int32_t spare_setting;           /* never read */
    int32_t spare_flag;              /* 1 at creation; never read */
    char *src_intf_name;             /* owned host copy; no writer reads it */
    RtrT_Address_Value src_address;  /* 0 not given */
    RtrT_Address_Value dest_address; /* 0 not given */
    PrgT_List *paths;                /* RtrT_MPLS_LSP_Path, owned; an empty list at creation */
    PrgT_List *fec_prefixes;         /* RtrT_Address*, owned with its entries */
    int32_t announce_igp_shortcuts;  /* 1 announce, 2 as the instance's assignment mode */
    int32_t metric_value;
    int32_t metric_type;            /* 1 relative, 2 absolute */
    int32_t cspf_path_selection;    /* RTR_MPLS_PATH_* (mpls/rtr_mpls_codes.h) */
    RtrT_MPLS_TE_Params *te_params; /* owned */
    double retry_timer;             /* -1.0 not configured */
    int32_t retry_attempts;         /* -1 not configured */
    int32_t hot_standby;
    int32_t protection_scheme;                                  /* 1 one-to-one, 0 many-to-one, else not configured */
    RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params *detour_params; /* owned */
    int32_t many_to_one_scheme;                                 /* 0 link, 1 node protection */
    RtrT_MPLS_LSP_Backup_BW *backup_bw;                         /* owned */
    int64_t object_id;                                          /* -1 none */
    int32_t revert_timer;                                       /* -1 not configured, 0 indefinite */
    int32_t adaptive;
    int32_t ldp_tunneling;            /* 1 enabled */
    RtrT_MPLS_LSP_Policing *policing; /* owned */
    int32_t load_share;               /* -1 not configured */
    int32_t handed_over;              /* nonzero: the instance's destroy only unlinks it */
    PrgT_List *operational_routes;    /* RtrT_LSP_Route_Data, owned */
} RtrT_MPLS_LSP;

/* ---- instance and instance-level records ---- */
RTR_API RtrT_MPLS_Instance *Rtr_MPLS_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;
RTR_API void Rtr_MPLS_Instance_Destroy(RtrT_MPLS_Instance *mpls) noexcept;
RTR_API RtrT_MPLS_Resource_Class *Rtr_MPLS_Resource_Class_Create(void) noexcept;
RTR_API void Rtr_MPLS_Resource_Class_Name_Set(RtrT_MPLS_Resource_Class *resource_class_ptr, const char *name_buf) noexcept;
RTR_API char *rtr_MPLS_resource_class_name_alloc(int32_t length) noexcept;
RTR_API void Rtr_MPLS_Resource_Class_Destroy(RtrT_MPLS_Resource_Class *resource_class_ptr) noexcept;
RTR_API RtrT_MPLS_CSPF_Parameters *Rtr_MPLS_CSPF_Parameters_Create(void) noexcept;
RTR_API void Rtr_MPLS_CSPF_Parameters_Cisco_Defaults_Set(RtrT_MPLS_CSPF_Parameters *cspf_parameters) noexcept;
RTR_API void Rtr_MPLS_CSPF_Parameters_Destroy(RtrT_MPLS_CSPF_Parameters *cspf_parameters) noexcept;
RTR_API RtrT_MPLS_TE_Auto_BW *Rtr_MPLS_TE_Auto_BW_Create(void) noexcept;
RTR_API void Rtr_MPLS_TE_Auto_BW_Cisco_Defaults_Set(RtrT_MPLS_TE_Auto_BW *auto_bw_ptr) noexcept;
RTR_API void Rtr_MPLS_TE_Auto_BW_Juniper_Defaults_Set(RtrT_MPLS_TE_Auto_BW *auto_bw_ptr) noexcept;
RTR_API void Rtr_MPLS_TE_Auto_BW_Destroy(RtrT_MPLS_TE_Auto_BW *auto_bw_ptr) noexcept;
RTR_API RtrT_MPLS_DSTE_Param *Rtr_MPLS_DSTE_Param_Create(void) noexcept;
RTR_API void Rtr_MPLS_DSTE_Param_Destroy(RtrT_MPLS_DSTE_Param *dste_ptr) noexcept;
RTR_API RtrT_MPLS_TE_Class *Rtr_MPLS_TE_Class_Create(RtrT_MPLS_TE_Class_Type te_class, RtrT_MPLS_Class_Type class_type,
                                                     int32_t priority) noexcept;
RTR_API void Rtr_MPLS_TE_Class_Destroy(RtrT_MPLS_TE_Class *te_class_ptr) noexcept;
RTR_API RtrT_MPLS_Auto_Policing *Rtr_MPLS_Auto_Policing_Create(RtrT_MPLS_Class_Type class_type,
                                                               RtrT_MPLS_Policer_Action_Type action_type) noexcept;
RTR_API void Rtr_MPLS_Auto_Policing_Destroy(RtrT_MPLS_Auto_Policing *action_ptr) noexcept;

/* ---- named paths ---- */
RTR_API RtrT_MPLS_Named_Path *Rtr_MPLS_Named_Path_Create(void) noexcept;
RTR_API void Rtr_MPLS_Named_Path_Destroy(RtrT_MPLS_Named_Path *path_ptr) noexcept;
RTR_API void Rtr_MPLS_Named_Path_Path_Name_Set(RtrT_MPLS_Named_Path *path_ptr, const char *path_name_buf) noexcept;
RTR_API char *Rtr_MPLS_Named_Path_Path_Name_Get(const RtrT_MPLS_Named_Path *path_ptr) noexcept;
RTR_API RtrT_MPLS_Named_Path *Rtr_MPLS_Named_Path_By_Label_Access(RtrT_MPLS_Instance *mpls_instance_ptr,
                                                                  const char *path_name) noexcept;
RTR_API void Rtr_MPLS_Named_Path_Curr_Remove_Destroy(RtrT_MPLS_Instance *mpls_instance_ptr) noexcept;

/* ---- LSPs ---- */
RTR_API RtrT_MPLS_LSP *Rtr_MPLS_LSP_Create(void) noexcept;
RTR_API void Rtr_MPLS_LSP_Destroy(RtrT_MPLS_LSP *lsp) noexcept;
RTR_API void Rtr_MPLS_LSP_Name_Set(RtrT_MPLS_LSP *LSP_ptr, const char *LSP_name_buf) noexcept;
RTR_API char *Rtr_MPLS_LSP_Name_Get(const RtrT_MPLS_LSP *LSP_ptr) noexcept;
RTR_API void Rtr_MPLS_LSP_Tag_Set(RtrT_MPLS_LSP *LSP_ptr, const char *LSP_tag_buf) noexcept;
/* The LSP's tag, not a copy; NULL for a NULL LSP. */
RTR_API char *Rtr_MPLS_LSP_Tag_Get(const RtrT_MPLS_LSP *lsp) noexcept;
RTR_API void Rtr_MPLS_LSP_Src_Intf_Name_Set(RtrT_MPLS_LSP *LSP_ptr, const char *intf_name) noexcept;
RTR_API RtrT_MPLS_LSP *Rtr_MPLS_LSP_By_Tag_Remove(RtrT_Router_Desc *rtr_desc_ptr, const char *tag) noexcept;
RTR_API void Rtr_MPLS_Intf_Backup_LSP_Name_Set(RtrT_Interface_MPLS *mpls_interface_ptr, const char *LSP_name_buf) noexcept;

RTR_API RtrT_MPLS_LSP_Path *Rtr_MPLS_LSP_Path_Create(void) noexcept;
RTR_API void Rtr_MPLS_LSP_Path_Path_Name_Set(RtrT_MPLS_LSP_Path *path_ptr, const char *path_name_buf) noexcept;
RTR_API RtrT_MPLS_LSP_Path *Rtr_MPLS_LSP_Path_By_Priority_Access(RtrT_MPLS_LSP *curr_lsp_ptr, int32_t lsp_path_priority) noexcept;
RTR_API void Rtr_MPLS_LSP_Path_Curr_Remove(RtrT_MPLS_LSP *curr_lsp_ptr) noexcept;
RTR_API void Rtr_MPLS_LSP_Path_Destroy(RtrT_MPLS_LSP_Path *lsp_path_ptr) noexcept;
RTR_API RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params *Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Create(void) noexcept;
RTR_API void Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Juniper_Defaults_Set(
    RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params *fast_reroute_params_ptr) noexcept;
RTR_API RtrT_MPLS_LSP_Backup_BW *Rtr_MPLS_LSP_Backup_BW_Create(void) noexcept;
RTR_API RtrT_MPLS_LSP_Policing *Rtr_MPLS_LSP_Policing_Create(void) noexcept;
RTR_API void Rtr_MPLS_LSP_Policing_Destroy(RtrT_MPLS_LSP_Policing *policing_ptr) noexcept;
RTR_API RtrT_LSP_Route_Data *Rtr_MPLS_LSP_Operational_Route_Data_Create(void) noexcept;
RTR_API void Rtr_MPLS_LSP_Operational_Route_Data_Destroy(RtrT_LSP_Route_Data *route_data_ptr) noexcept;
RTR_API void Rtr_MPLS_LSP_Operational_Route_Data_Parameters_Destroy(PrgT_List *route_data_lptr) noexcept;

#ifdef __cplusplus
}
/* Used by the LSP destroy only. */
extern "C" RTR_API void
Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Destroy(RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params *fast_reroute_params_ptr) noexcept;

static_assert(sizeof(RtrT_MPLS_Instance) == 152 && offsetof(RtrT_MPLS_Instance, te_flooding) == 48 &&
                  offsetof(RtrT_MPLS_Instance, revert_timer) == 68 && offsetof(RtrT_MPLS_Instance, cspf_params) == 96 &&
                  offsetof(RtrT_MPLS_Instance, reoptimization_time) == 104 &&
                  offsetof(RtrT_MPLS_Instance, te_router_id_intf) == 128 && offsetof(RtrT_MPLS_Instance, retry_timer) == 144,
              "plugin contract: RtrT_MPLS_Instance");
static_assert(sizeof(RtrT_MPLS_Resource_Class) == 16 && sizeof(RtrT_MPLS_CSPF_Parameters) == 4 &&
                  sizeof(RtrT_MPLS_TE_Auto_BW) == 8 && sizeof(RtrT_MPLS_DSTE_Param) == 24 &&
                  offsetof(RtrT_MPLS_DSTE_Param, mode) == 16 && sizeof(RtrT_MPLS_TE_Class) == 12 &&
                  sizeof(RtrT_MPLS_Auto_Policing) == 8,
              "plugin contract: MPLS instance sub-records");
static_assert(sizeof(RtrT_MPLS_Named_Path) == 24 && offsetof(RtrT_MPLS_Named_Path, spare_flag) == 16,
              "plugin contract: RtrT_MPLS_Named_Path");
static_assert(sizeof(RtrT_MPLS_LSP) == 176 && offsetof(RtrT_MPLS_LSP, tag) == 8 && offsetof(RtrT_MPLS_LSP, src_intf_name) == 24 &&
                  offsetof(RtrT_MPLS_LSP, dest_address) == 36 && offsetof(RtrT_MPLS_LSP, announce_igp_shortcuts) == 56 &&
                  offsetof(RtrT_MPLS_LSP, te_params) == 72 && offsetof(RtrT_MPLS_LSP, retry_timer) == 80 &&
                  offsetof(RtrT_MPLS_LSP, protection_scheme) == 96 && offsetof(RtrT_MPLS_LSP, detour_params) == 104 &&
                  offsetof(RtrT_MPLS_LSP, backup_bw) == 120 && offsetof(RtrT_MPLS_LSP, object_id) == 128 &&
                  offsetof(RtrT_MPLS_LSP, ldp_tunneling) == 144 && offsetof(RtrT_MPLS_LSP, policing) == 152 &&
                  offsetof(RtrT_MPLS_LSP, handed_over) == 164 && offsetof(RtrT_MPLS_LSP, operational_routes) == 168,
              "plugin contract: RtrT_MPLS_LSP");
static_assert(sizeof(RtrT_MPLS_LSP_Path) == 40 && offsetof(RtrT_MPLS_LSP_Path, te_params) == 16 &&
                  offsetof(RtrT_MPLS_LSP_Path, adaptive) == 32,
              "plugin contract: RtrT_MPLS_LSP_Path");
static_assert(sizeof(RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params) == 48 &&
                  offsetof(RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params, resource_classes_a) == 24 &&
                  offsetof(RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params, resource_class_type) == 44,
              "plugin contract: RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params");
static_assert(sizeof(RtrT_MPLS_LSP_Backup_BW) == 12 && sizeof(RtrT_MPLS_LSP_Policing) == 16 && sizeof(RtrT_LSP_Route_Data) == 16,
              "plugin contract: LSP sub-records");
#endif

#endif
