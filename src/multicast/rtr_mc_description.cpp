/* The multicast record of a router description and of an interface, made on first use. */
#include "core/rtr_description.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "core/rtr_record.h"
#include "multicast/rtr_mc.h"
#include "multicast/rtr_mc_intf.h"
#include "vos.h"

extern "C" {

RtrT_MC *Rtr_Description_MC_Get(RtrT_Router_Desc *d, DciT_Vendor vendor) noexcept {
    return rtr_record_get_or_create(d, &RtrT_Router_Desc::mc_ptr, [&] { return Rtr_MC_Create(vendor); });
}
RtrT_MC *Rtr_Description_MC_Access(const RtrT_Router_Desc *d) noexcept { return d ? d->mc_ptr : nullptr; }

} // extern "C"

RtrT_Interface_MC *Rtr_Interface_Settings_MC_Get(RtrT_Interface *intf_ptr, DciT_Vendor vendor) noexcept {
    FIN("Rtr_Interface_Settings_MC_Get (intf_ptr, vendor)");
    if (!intf_ptr) return nullptr;
    return rtr_record_get_or_create(&intf_ptr->mc_ptr, [&] { return Rtr_Interface_MC_Create(vendor); });
}
