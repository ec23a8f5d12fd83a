/* The parts of the node handle cache (attrs/attrs_cache.h) that the run defines: the write-back
 * of every cached table, and the management and security slots with the switch's standard
 * access lists. */
#ifndef PELLARIN_RUN_NODE_CACHE_WRITEBACK_H
#define PELLARIN_RUN_NODE_CACHE_WRITEBACK_H

#include <stdint.h>

#include "attrs/attrs_cache.h"
#include "ets_handle.h"

struct RtrT_Router_Desc;
struct RtrT_Device;

/* Sets every cached table back on its parent (mode 0 router, 1 security context). */
void rtr_attrs_IP_H_reset(RtrT_Attrs_IP_H *ip_obj_h_info_ptr, struct RtrT_Router_Desc *rtr_desc_ptr, int32_t mode) noexcept;

/* Fills the management and security slots for the device type (1, 4, 5: on the node; 2, 6: in
 * the switch compounds). Returns 0 when there is nothing to write for the type or a switch
 * compound is missing. */
int32_t rtr_attrs_edm_common_IP_H_init(struct RtrT_Device *device_ptr, RtrT_Attrs_IP_H *ip_obj_h_info_ptr,
                                       EtsT_Obj_Handle node_obj_h, int32_t device_type) noexcept;
/* Releases the management and security handles. */
void rtr_attrs_edm_common_IP_H_destroy(RtrT_Attrs_IP_H *ip_obj_h_info_ptr) noexcept;
/* Writes the description's standard access lists (prefix filters whose auxiliary id is exactly
 * "access-list") as rows of a switch's "Standard ACL Configuration" table and sets it back on
 * the management parent, or gives it the symbol "None" when there is none. Nothing for a NULL
 * description or prefix-filter list. */
void rtr_attrs_config_switch_sys_mgt_standard_acls(struct RtrT_Router_Desc *router_desc,
                                                   EtsT_Obj_Handle sys_mgt_acls_params_comp_h,
                                                   EtsT_Obj_Handle sys_mgt_obj_handle) noexcept;

#endif
