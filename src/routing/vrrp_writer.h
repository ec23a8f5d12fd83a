/* VRRP interface rows: the row writer the physical, VLAN and subinterface writers share. */
#ifndef PELLARIN_VRRP_WRITER_H
#define PELLARIN_VRRP_WRITER_H

#include "ets_obj.h"
#include "routing/rtr_vrrp.h"

/* Fills one row of the VRRP interface table (or of a parent row's "Subinterface Information")
 * with the interface's status, groups with their tracked objects, and standby delays. */
void rtr_attrs_config_interface_VRRP(EtsT_Obj_Handle row_h, const RtrT_Interface_VRRP *vrrp_ptr) noexcept;

#endif
