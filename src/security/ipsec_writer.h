/* The IPsec writer's pieces: the IPsec record tree of a router description into the IPsec row
 * (row 0 of "IPSec Information" in row 0 of "IPSec Parameters"). The entry is
 * rtr_attrs_config_ipsec (security_writers.h); the four table pieces are also run one by one for
 * a security context. Lists handed to the pieces may be empty; a NULL list counts as empty. */
#ifndef PELLARIN_IPSEC_WRITER_H
#define PELLARIN_IPSEC_WRITER_H

#include "ets_obj.h"
#include "prg.h"
#include "security/rtr_ipsec.h"

/* "IKE Parameters": status, proposals, policies, certification authority, keepalive, identity. */
void rtr_attrs_config_ipsec_ike(const RtrT_IPSec_Security *ipsec_ptr, EtsT_Obj_Handle ipsec_params_obj_h) noexcept;
void rtr_attrs_config_ipsec_ike_proposals(EtsT_Obj_Handle ipsec_params_obj_h, const RtrT_IPSec_IKE_Proposal *ike_global_ptr,
                                          const PrgT_List *ike_proposal_lptr) noexcept;
void rtr_attrs_config_ipsec_ike_proposal(EtsT_Obj_Handle ike_proposal_obj_h,
                                         const RtrT_IPSec_IKE_Proposal *ike_proposal_ptr) noexcept;
void rtr_attrs_config_ipsec_ike_proposal_props(EtsT_Obj_Handle ike_proposal_props_obj_h,
                                               const RtrT_IPSec_IKE_Proposal *ike_proposal_ptr) noexcept;
void rtr_attrs_config_ipsec_ike_policies(EtsT_Obj_Handle ipsec_params_obj_h, const PrgT_List *ike_policy_lptr) noexcept;
void rtr_attrs_config_ipsec_ike_policy(EtsT_Obj_Handle ike_policy_obj_h, const RtrT_IPSec_IKE_Policy *ike_policy_ptr) noexcept;
void rtr_attrs_config_ipsec_ike_policy_certificates(EtsT_Obj_Handle certificates_obj_h,
                                                    const RtrT_IPSec_IKE_Policy_Certificates *certificates_ptr) noexcept;
/* "IPSec Proposals/Transform Sets". */
void rtr_attrs_config_ipsec_ipsec_proposals(EtsT_Obj_Handle ipsec_params_obj_h, const RtrT_IPSec_IPSec_Proposal *ipsec_global_ptr,
                                            const PrgT_List *ipsec_proposal_lptr) noexcept;
void rtr_attrs_config_ipsec_ipsec_proposal(EtsT_Obj_Handle ipsec_proposal_obj_h,
                                           const RtrT_IPSec_IPSec_Proposal *ipsec_proposal_ptr) noexcept;
void rtr_attrs_config_ipsec_ipsec_proposal_props(EtsT_Obj_Handle ipsec_proposal_props_obj_h,
                                                 const RtrT_IPSec_IPSec_Proposal *ipsec_proposal_ptr) noexcept;
/* "IPSec Policies/Dynamic Crypto Map Sets". */
void rtr_attrs_config_ipsec_dyn_map_sets(EtsT_Obj_Handle ipsec_params_obj_h, const PrgT_List *dyn_map_set_lptr,
                                         const RtrT_IPSec_Security *ipsec_ptr) noexcept;
void rtr_attrs_config_ipsec_dyn_map_set(EtsT_Obj_Handle dyn_map_set_obj_h, const RtrT_IPSec_Dynamic_Map_Set *dyn_map_set_ptr,
                                        const RtrT_IPSec_Security *ipsec_ptr) noexcept;
void rtr_attrs_config_ipsec_dyn_map_props(EtsT_Obj_Handle map_obj_h, const RtrT_IPSec_Map *map_ptr,
                                          const RtrT_IPSec_Security *ipsec_ptr) noexcept;
/* "Security Associations/Static Crypto Map Sets". */
void rtr_attrs_config_ipsec_sas(EtsT_Obj_Handle ipsec_params_obj_h, const PrgT_List *sa_lptr,
                                const RtrT_IPSec_Security *ipsec_ptr) noexcept;
void rtr_attrs_config_ipsec_sa(EtsT_Obj_Handle sa_obj_h, const RtrT_IPSec_Security_Association *sa_ptr,
                               const RtrT_IPSec_Security *ipsec_ptr) noexcept;
void rtr_attrs_config_ipsec_sa_props(EtsT_Obj_Handle map_obj_h, const RtrT_IPSec_Map *map_ptr,
                                     const RtrT_IPSec_Security *ipsec_ptr) noexcept;
void rtr_attrs_config_ipsec_sa_ike_map_props(EtsT_Obj_Handle map_obj_h, const RtrT_IPSec_Map *map_ptr,
                                             const RtrT_IPSec_Security *ipsec_ptr) noexcept;
void rtr_attrs_config_ipsec_sa_manual_map_props(EtsT_Obj_Handle map_obj_h, const RtrT_IPSec_Map *map_ptr) noexcept;

#endif
