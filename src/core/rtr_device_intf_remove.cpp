// Interface removal by name and the first loopback address of a router description.
#include "core/rtr_device_intf_remove.h"

#include <cstring>

#include "core/rtr_description.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_list.h"
#include "vos.h"

namespace {

/* Removes every occurrence of the pointer from a list (a view holds an interface once, but a
 * plugin may have appended it twice). */
void rtr_intf_remove_from_list(PrgT_List *list, const RtrT_Interface *intf) noexcept {
    if (!list) return;
    for (int32_t pos = list->size - 1; pos >= 0; --pos)
        if (prg_list_access(list, pos) == intf) prg_list_remove(list, pos);
}

} // namespace

extern "C" {

void rtr_interface_remove(RtrT_Router_Desc *rtr_desc_ptr, const char *intf_name_str) noexcept {
    FIN("rtr_interface_remove (rtr_desc_ptr, intf_name_str)");
    if (!rtr_desc_ptr || !intf_name_str || !rtr_desc_ptr->interfaces_lptr) return;
    PrgT_List *all = rtr_desc_ptr->interfaces_lptr;
    const int32_t count = all->size;
    for (int32_t pos = 0; pos < count; ++pos) {
        auto *intf = static_cast<RtrT_Interface *>(prg_list_access(all, pos));
        if (!intf || !intf->name || std::strcmp(intf->name, intf_name_str) != 0) continue;
        prg_list_remove(all, pos);
        // The caller frees the interface next: no view and no parent may keep pointing at it.
        rtr_intf_remove_from_list(rtr_desc_ptr->physical_intf_lptr, intf);
        rtr_intf_remove_from_list(rtr_desc_ptr->loopback_intf_lptr, intf);
        rtr_intf_remove_from_list(rtr_desc_ptr->tunnel_intf_lptr, intf);
        if (intf->kind == RTRC_INTF_LOGICAL_SUBINTERFACE && intf->parent_or_subintfs) {
            auto *parent = static_cast<RtrT_Interface *>(intf->parent_or_subintfs);
            rtr_intf_remove_from_list(static_cast<PrgT_List *>(parent->parent_or_subintfs), intf);
        }
        return;
    }
}

void rtr_loopback_address_get(RtrT_Router_Desc *rtr_desc_ptr, char *ip_addr_buf) noexcept {
    FIN("rtr_loopback_address_get (rtr_desc_ptr, ip_addr_buf)");
    if (!rtr_desc_ptr || !ip_addr_buf) return;
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(rtr_desc_ptr->interfaces_lptr)) {
        if (intf && intf->media_type == RTRC_MEDIA_LOOPBACK) {
            Rtr_Interface_Primary_IP_Address_Value_As_String_Get(intf, ip_addr_buf);
            return;
        }
    }
}

} // extern "C"
