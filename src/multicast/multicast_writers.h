/* The multicast attribute writers: the router-wide entry that the router attribute writer runs
 * (device record into "IP Multicast Parameters", "IGMP Parameters", "DVMRP Parameters",
 * "PIM Parameters", "PIM-DVMRP Interoperability Parameters" and "MSDP Parameters"), the two
 * interface entries that the interface writers run (an interface's rows in those tables), and
 * the writers they share. The writers fetch their tables from the node by name, skip silently
 * what the node lacks and post no messages. */
#ifndef PELLARIN_MULTICAST_WRITERS_H
#define PELLARIN_MULTICAST_WRITERS_H

#include <stdint.h>

#include "core/rtr_description.h"
#include "core/rtr_export.h"
#include "ets_obj.h"
#include "multicast/rtr_mc_intf.h"
#include "multicast/rtr_mc_msdp.h"
#include "multicast/rtr_mc_pim.h"

#ifdef __cplusplus
extern "C" {
#endif
/* The device multicast record into the node's multicast parameter tables; nothing when the
 * description has none. */
RTR_API void Rtr_Attrs_Config_Multicast(RtrT_Router_Desc *rtr_desc_ptr, EtsT_Obj_Handle rtr_obj_h) noexcept;
/* An interface's rows (a subinterface's rows under its parent's row) in the five multicast
 * tables, one per table whose protocol record the interface has; nothing for NULL. */
RTR_API void Rtr_Attrs_Config_Non_Subinterface_Multicast(RtrT_Interface *intf_ptr, EtsT_Obj_Handle rtr_obj_h) noexcept;
RTR_API void Rtr_Attrs_Config_Subinterface_Multicast(RtrT_Interface *intf_ptr, EtsT_Obj_Handle rtr_obj_h) noexcept;
#ifdef __cplusplus
}

/* ---- router-wide writers (obj_h: the node unless named otherwise) ------------------------- */
void rtr_attrs_config_mc_params(RtrT_MC *mc_ptr, EtsT_Obj_Handle obj_h) noexcept;
/* "RPF Timers" under the "IP Multicast Parameters" row obj_h. */
void rtr_attrs_config_mc_rpf_timers(RtrT_MC_RPF_Timers *rpf_timers_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_mc_igmp(RtrT_MC_IGMP *igmp_ptr, EtsT_Obj_Handle obj_h) noexcept;
/* "Timers" under an IGMP row obj_h (router-wide or interface row). */
void rtr_attrs_config_mc_igmp_timers(RtrT_MC_IGMP_Timers *timers_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_mc_dvmrp(RtrT_MC_DVMRP *dvmrp_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_mc_pim_dvmrp(RtrT_MC_PIM_DVMRP *pim_dvmrp_ptr, EtsT_Obj_Handle obj_h) noexcept;
/* The names of a text list joined by "," into the text attribute `policies_attr_str` of obj_h;
 * nothing for a NULL or empty list. */
void rtr_attrs_config_mc_policies(PrgT_List *policy_lptr, const char *policies_attr_str, EtsT_Obj_Handle obj_h) noexcept;

/* ---- PIM ("PIM Parameters"); obj_h as each comment says -------------------------------------- */
void rtr_attrs_config_mc_pim(RtrT_MC_PIM *pim_ptr, EtsT_Obj_Handle obj_h) noexcept;                           /* node */
void rtr_attrs_config_mc_pim_static_rp(RtrT_MC_PIM_Static_RP *static_rp_ptr, EtsT_Obj_Handle obj_h) noexcept; /* its row */
/* "Group Filter Configuration" of a static or candidate RP row. */
void rtr_attrs_config_mc_group_filter(RtrT_MC_Group_Filter *group_filter_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_mc_pim_local_rp(RtrT_MC_PIM_Local_RP *local_rp_ptr, EtsT_Obj_Handle obj_h) noexcept; /* PIM row */
void rtr_attrs_config_mc_pim_auto_rp(RtrT_MC_PIM_Auto_RP *auto_rp_ptr, EtsT_Obj_Handle obj_h) noexcept;    /* PIM row */
void rtr_attrs_config_mc_pim_auto_rp_candidate_rp(RtrT_MC_PIM_Auto_RP_Candidate_RP *candidate_rp_ptr,
                                                  EtsT_Obj_Handle obj_h) noexcept;                          /* its row */
void rtr_attrs_config_mc_pim_auto_rp_map(RtrT_MC_PIM_Auto_RP *auto_rp_ptr, EtsT_Obj_Handle obj_h) noexcept; /* Auto-RP row */
void rtr_attrs_config_mc_pim_auto_rp_announce_filter(RtrT_MC_PIM_Auto_RP_Announce_Filter *announce_filter_ptr,
                                                     EtsT_Obj_Handle obj_h) noexcept;                         /* its row */
void rtr_attrs_config_mc_pim_bootstrap(RtrT_MC_PIM_Bootstrap *bootstrap_ptr, EtsT_Obj_Handle obj_h) noexcept; /* PIM row */
void rtr_attrs_config_mc_pim_bootstrap_candidate_bsr(RtrT_MC_PIM_Bootstrap_Candidate_BSR *candidate_bsr_ptr,
                                                     EtsT_Obj_Handle obj_h) noexcept; /* bootstrap row */
void rtr_attrs_config_mc_pim_bootstrap_candidate_rp(RtrT_MC_PIM_Bootstrap_Candidate_RP *candidate_rp_ptr,
                                                    EtsT_Obj_Handle obj_h) noexcept; /* its row */
void rtr_attrs_config_mc_pim_accept_rp_filter(RtrT_MC_PIM_Accept_RP_Filter *accept_rp_filter_ptr,
                                              EtsT_Obj_Handle obj_h) noexcept;                                   /* its row */
void rtr_attrs_config_mc_pim_spt_filter(RtrT_MC_PIM_SPT_Filter *spt_filter_ptr, EtsT_Obj_Handle obj_h) noexcept; /* its row */
/* "SSM Address Range" of the PIM row. */
void rtr_attrs_config_mc_ssm(RtrT_MC_Group_Filter *group_filter_ptr, EtsT_Obj_Handle obj_h) noexcept;

/* ---- MSDP ("MSDP Parameters") -------------------------------------------------------------- */
void rtr_attrs_config_mc_msdp(RtrT_MC_MSDP *msdp_ptr, EtsT_Obj_Handle obj_h) noexcept;           /* node */
void rtr_attrs_config_mc_msdp_peer(RtrT_MC_MSDP_Peer *peer_ptr, EtsT_Obj_Handle obj_h) noexcept; /* its row */
void rtr_attrs_config_mc_msdp_peer_message_filter(RtrT_MC_MSDP_Peer_Message_Filter *filter_ptr,
                                                  EtsT_Obj_Handle obj_h) noexcept; /* peer row */
void rtr_attrs_config_mc_msdp_redist_filter(RtrT_MC_MSDP_Redist_Filter *redist_filter_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_mc_msdp_default_peer(RtrT_MC_MSDP_Default_Peer *default_peer_ptr, EtsT_Obj_Handle obj_h) noexcept;

/* ---- interface rows (obj_h: the row to fill) ------------------------------------------------ */
void rtr_attrs_config_interface_mc_params(RtrT_Interface_MC *mc_intf_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_mc_rate_limit_filter(RtrT_MC_Rate_Limit_Filter *rate_limit_filter_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_mc_admin_scoping(RtrT_MC_Group_Filter *group_filter_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_interface_mc_igmp(RtrT_Interface_MC_IGMP *igmp_intf_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_mc_igmp_member_group(RtrT_MC_IGMP_Member_Group *group_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_interface_mc_dvmrp(RtrT_Interface_MC_DVMRP *dvmrp_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_interface_mc_pim(RtrT_Interface_MC_PIM *pim_intf_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_interface_mc_pim_dvmrp(RtrT_Interface_MC_PIM_DVMRP *pim_dvmrp_intf_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_mc_pim_dvmrp_route(RtrT_MC_PIM_DVMRP_Route *route_ptr, EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_mc_pim_dvmrp_summary_route(RtrT_MC_PIM_DVMRP_Summary_Route *summary_route_ptr,
                                                 EtsT_Obj_Handle obj_h) noexcept;
void rtr_attrs_config_mc_pim_dvmrp_route_filter(RtrT_MC_PIM_DVMRP_Route_Filter *route_filter_ptr, EtsT_Obj_Handle obj_h) noexcept;
#endif

#endif
