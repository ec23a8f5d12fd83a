/* The QoS record of a router description and of an interface, made on first use. */
#include "core/rtr_description.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "core/rtr_record.h"
#include "qos/rtr_qos.h"
#include "qos/rtr_qos_interface.h"
#include "vos.h"

extern "C" {

// Hands out the QoS record attached to a router description or an interface and builds it on the
// first Get; a description's record takes its defaults from the vendor name as it stands at that
// moment, while Access only reads the pointer.
RtrT_QoS *Rtr_Description_QoS_Get(RtrT_Router_Desc *d) noexcept {
    return rtr_record_get_or_create(d, &RtrT_Router_Desc::qos_ptr,
                                    [&] { return Rtr_QoS_Create(rtr_description_default_values_vendor_os_get(d->vendor_name)); });
}
RtrT_QoS *Rtr_Description_QoS_Access(const RtrT_Router_Desc *d) noexcept { return d ? d->qos_ptr : nullptr; }

} // extern "C"

RtrT_Interface_QoS *Rtr_Interface_Settings_QoS_Get(RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Interface_Settings_QoS_Get (intf_ptr)");
    // Tested here because the address of qos_ptr is formed before the helper is entered.
    if (!intf_ptr) return nullptr;
    return rtr_record_get_or_create(&intf_ptr->qos_ptr, Rtr_QoS_Interface_Create);
}
