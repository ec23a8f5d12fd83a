/* The IS-IS instances of a router description, the OSPF instances of a list by process ID, and
 * the VRRP settings of an interface, made on first use. */
#include "core/rtr_description.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "routing/rtr_ospf_instance.h"
#include "routing/rtr_vrrp.h"
#include "vos.h"

namespace {

// Gives access to routing records hung on a router description or an interface. IS-IS instances
// are appended and read by position, while OSPF instances are looked up by process ID in a list
// the caller supplies. All three OSPF entry points share this one search and differ only in
// whether the instance found is also unlinked. The VRRP settings are created when first requested
// and then kept on the interface.
RtrT_OSPF_Instance *rtr_ospf_find(PrgT_List *list, const char *process_id, bool remove) noexcept {
    const int32_t pos = rtr_list_find_pos<const RtrT_OSPF_Instance>(
        list, [process_id](const RtrT_OSPF_Instance *ospf) { return rtr_string_match_nonempty(ospf->process_id, process_id); });
    return rtr_list_take<RtrT_OSPF_Instance>(list, pos, remove);
}

} // namespace

extern "C" {

void Rtr_Description_ISIS_Instance_Append(RtrT_Router_Desc *d, RtrT_ISIS_Instance *instance) noexcept {
    // Nothing reports a skipped append, so a caller passing a description without an IS-IS list
    // still holds the instance.
    if (d && d->isis_instance_lptr && instance) prg_list_insert(d->isis_instance_lptr, instance, PRGC_LISTPOS_TAIL);
}
RtrT_ISIS_Instance *Rtr_Description_ISIS_Instance_Access(const RtrT_Router_Desc *d, int32_t position) noexcept {
    return d ? rtr_list_at<RtrT_ISIS_Instance>(d->isis_instance_lptr, position) : nullptr;
}
int32_t Rtr_Description_Num_ISIS_Instances_Get(const RtrT_Router_Desc *d) noexcept {
    return d ? prg_list_size(d->isis_instance_lptr) : 0;
}
RtrT_OSPF_Instance *Rtr_Description_OSPF_Instance_Access(PrgT_List *list, const char *process_id) noexcept {
    return rtr_ospf_find(list, process_id, false);
}
RtrT_OSPF_Instance *Rtr_Description_OSPF_Instance_Remove(PrgT_List *list, const char *process_id) noexcept {
    // The instance leaves the list, so the caller becomes responsible for it.
    return rtr_ospf_find(list, process_id, true);
}
RtrT_OSPF_Instance *Rtr_Description_OSPF_Instance_Access_Remove(PrgT_List *list, const char *process_id, int remove) noexcept {
    // Any nonzero flag unlinks, so 2 acts like 1.
    return rtr_ospf_find(list, process_id, remove != 0);
}

} // extern "C"

RtrT_Interface_VRRP *Rtr_Interface_Settings_VRRP_Get(RtrT_Interface *intf_ptr,
                                                     RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_Interface_Settings_VRRP_Get (intf_ptr, vendor_os)");
    if (!intf_ptr) return nullptr;
    // The name and vendor matter only at creation; once a record is stored, a later call with
    // another vendor_os returns it unchanged.
    return rtr_record_get_or_create(&intf_ptr->vrrp_ptr, [&] { return Rtr_Interface_VRRP_Create(intf_ptr->name, vendor_os); });
}
