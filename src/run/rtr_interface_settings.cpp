// The get-or-create accessors of an interface's QoS, multicast and VRRP settings, which make
// the records of those families on first use.
#include "core/rtr_interface.h"
#include "multicast/rtr_mc_intf.h"
#include "qos/rtr_qos_interface.h"
#include "routing/rtr_vrrp.h"
#include "vos.h"

// Hands out an interface's optional settings records, making each one when it is first asked for.
// A null interface gives null; otherwise the record is stored in the interface, so later calls
// return the same pointer instead of a second record.
RtrT_Interface_QoS *Rtr_Interface_Settings_QoS_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Settings_QoS_Get (intf_ptr)");
    if (!intf_ptr) return nullptr;
    if (!intf_ptr->qos_ptr) intf_ptr->qos_ptr = Rtr_QoS_Interface_Create();
    return intf_ptr->qos_ptr;
}

RtrT_Interface_MC *Rtr_Interface_Settings_MC_Get(RtrT_Interface *intf_ptr, DciT_Vendor vendor) noexcept {
    FIN("Rtr_Interface_Settings_MC_Get (intf_ptr, vendor)");
    if (!intf_ptr) return nullptr;
    // The vendor counts only on the call that creates the record; a later call with another vendor
    // gets the existing record unchanged.
    if (!intf_ptr->mc_ptr) intf_ptr->mc_ptr = Rtr_Interface_MC_Create(vendor);
    return intf_ptr->mc_ptr;
}

RtrT_Interface_VRRP *Rtr_Interface_Settings_VRRP_Get(RtrT_Interface *intf_ptr,
                                                     RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_Interface_Settings_VRRP_Get (intf_ptr, vendor_os)");
    if (!intf_ptr) return nullptr;
    if (!intf_ptr->vrrp_ptr) intf_ptr->vrrp_ptr = Rtr_Interface_VRRP_Create(intf_ptr->name, vendor_os);
    return intf_ptr->vrrp_ptr;
}
