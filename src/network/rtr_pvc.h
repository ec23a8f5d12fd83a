/* PVC links ("fr_pvc", "atm_spvx", "atm_fr_pvc"): the rows each PVC writes into the PVC mapping
 * tables of its two end interfaces ("Layer 2 Mappings.Frame Relay PVC Mapping" or "Layer 2
 * Mappings.ATM PVC Mapping"), the contract parameters written on the PVC, and the removal of the
 * PVCs of a reimported node. */
#ifndef PELLARIN_RTR_PVC_H
#define PELLARIN_RTR_PVC_H

#include <stdint.h>

#include "core/rtr_export.h"
#include "ets_objlist.h"

typedef struct RtrT_State RtrT_State;
typedef struct RtrT_Preparser_State RtrT_Preparser_State;
typedef struct RtrT_Preparser_State_Intf RtrT_Preparser_State_Intf;

extern "C" {
/* Writes the rows of every PVC of `pvc_hlptr` (the list pass) or, for NULL, of every PVC link of
 * the current model (the whole-model pass), then destroys the PVC mapping hash table and clears
 * it. The list stays the caller's. */
RTR_API void rtr_attrs_config_pvcs(RtrT_State *state_ptr, EtsT_Obj_List *pvc_hlptr) noexcept;
}

/* 1 when the link model text names a PVC model. */
int rtr_pvc_model_is_pvc(const char *model) noexcept;
/* Writes (or, with uninstall 1, removes) one PVC's rows at both ends, then its contract
 * parameters. `hname` is the reimported node's name (removal mode only). */
void rtr_attrs_config_pvc(RtrT_State *state_ptr, EtsT_Obj_Handle pvc_h, int uninstall, int whole_network, int check,
                          const char *hname) noexcept;
/* The row's PVC mapping table for an end (a handle the caller releases). */
EtsT_Obj_Handle rtr_attrs_pvc_compound_handle_get(EtsT_Obj_Handle pvc_h, EtsT_Obj_Handle intf_row_h, const char *intf_a_name_buf,
                                                  int is_atm_src) noexcept;
/* Appends one row naming the PVC and writes the table into the interface row. */
void rtr_attrs_config_pvc_on_interface(EtsT_Obj_Handle pvc_mapping_comp_h, EtsT_Obj_Handle intf_row_h, EtsT_Obj_Handle pvc_h,
                                       const char *dest_ip_address_str, int is_src, int is_atm_src, int32_t broadcast) noexcept;
/* Appends a row only as the PVC mapping hash table allows. */
void rtr_attrs_config_pvc_on_interface_if_valid(EtsT_Obj_Handle pvc_mapping_comp_h, EtsT_Obj_Handle intf_row_h,
                                                EtsT_Obj_Handle router_h, EtsT_Obj_Handle pvc_h, const char *dest_ip_address_str,
                                                int is_src, int is_atm_src) noexcept;
/* The broadcast flag the configuration gave the far address on this end, else 0. */
int32_t rtr_attrs_config_pvc_broadcast_flag_get(EtsT_Obj_Handle intf_row_h, EtsT_Obj_Handle router_h,
                                                const char *dest_ip_address_str) noexcept;
/* Removes the first row naming the PVC from the table (not written back). */
void rtr_attrs_check_pvc_mapping_on_interface(EtsT_Obj_Handle pvc_mapping_comp_h, int32_t pvc_mapping_count,
                                              const char *pvc_name_buf, const char *model, int is_atm_src, int is_src) noexcept;
int rtr_attrs_intf_is_physical(const char *intf_name) noexcept;
/* The name up to its last "."; `parent_intf_name` holds at least `size` bytes. */
void rtr_attrs_parent_intf_name_get(const char *intf_name, char *parent_intf_name, size_t size) noexcept;
int rtr_attrs_intf_is_ima(const char *intf_name) noexcept;

/* Contract parameters of one PVC from the pre-parse records of its two end interfaces. When end
 * B has no parse in this run, A's direction reaches `address_b` (B's interface address in the
 * model) and B's direction is what B had before the PVC was removed, when that was kept. */
void rtr_attrs_config_pvc_contract_parameters(RtrT_State *state_ptr, EtsT_Obj_Handle pvc_h, const char *node_a,
                                              const char *intf_a, const char *node_b, const char *intf_b,
                                              const char *address_b = nullptr) noexcept;
/* Keeps the direction of end `node`/`intf` (the source end when `is_src`) of a PVC about to be
 * removed: its rates and interface aliases, for the PVC made again between the same interfaces. */
void rtr_pvc_far_contract_keep(EtsT_Obj_Handle pvc_h, const char *node, const char *intf, const char *other_node,
                               const char *other_intf, int is_src) noexcept;
/* Forgets the kept directions (the end of a run's PVC passes). */
void rtr_pvc_far_contracts_clear(void) noexcept;
void rtr_attrs_config_pvc_outgoing_contract_parameters_set(EtsT_Obj_Handle pvc_h, RtrT_Preparser_State *state,
                                                           RtrT_Preparser_State_Intf *intf,
                                                           RtrT_Preparser_State_Intf *far_intf) noexcept;
void rtr_attrs_config_pvc_incoming_contract_parameters_set(EtsT_Obj_Handle pvc_h, RtrT_Preparser_State *state,
                                                           RtrT_Preparser_State_Intf *intf,
                                                           RtrT_Preparser_State_Intf *far_intf) noexcept;
void rtr_attrs_config_fr_pvc_default_outgoing_contract_parameters_set(EtsT_Obj_Handle pvc_h) noexcept;
void rtr_attrs_config_fr_pvc_default_incoming_contract_parameters_set(EtsT_Obj_Handle pvc_h) noexcept;

/* Holds the PVC links connected to an existing node that an incremental run reads again (both
 * association kinds), with the rows the node's interfaces have for them, until the run knows
 * which devices it read. */
void rtr_network_incremental_device_connected_pvcs_hold(RtrT_State *state_ptr, EtsT_Obj_Handle obj_h) noexcept;
/* Settles the held PVCs once the run's devices are read, before link inference: a PVC the run can
 * make again (its far end was read too, or the reimported end's configuration maps addresses on
 * the interface or has no PVC there any more) is removed; any other stays as it was, its
 * reimported end given its row back, and the run's PVC passes leave it alone. */
void rtr_network_incremental_held_pvcs_settle(RtrT_State *state_ptr) noexcept;
/* Removes the PVC links connected to an existing node (both association kinds), after taking
 * their rows out of the end interfaces' tables. */
void rtr_network_incremental_device_connected_pvcs_uninstall(RtrT_State *state_ptr, EtsT_Obj_Handle obj_h) noexcept;
/* Removes the PVCs among a list of link handles (PrgT_List of allocated EtsT_Obj_Handle copies). */
void rtr_network_incremental_pvcs_uninstall(RtrT_State *state_ptr, PrgT_List *demand_lptr, const char *hname) noexcept;

#endif
