// Interface removal by name and the first loopback address of a router description.
#include "core/rtr_device_intf_remove.h"

#include <cstring>

#include "core/rtr_aggregation.h"
#include "core/rtr_description.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "vos.h"

namespace {

/* Removes every occurrence of the pointer from a list (a view holds an interface once, but a
 * plugin may have appended it twice). */
void rtr_intf_remove_from_list(PrgT_List *list, const RtrT_Interface *intf) noexcept {
    for (int32_t pos; (pos = rtr_list_index_of(list, intf)) >= 0;) prg_list_remove(list, pos);
}

/* Cuts every link between a removed interface and the interfaces that stay in the description,
 * both ways, so that neither side points at freed memory whichever is released first: its
 * subinterfaces lose their parent (readers take a NULL parent as "none") and its subinterface
 * list is emptied; a removed channel member leaves the channel's member list, and members of a
 * removed channel forget it. */
void rtr_intf_remove_detach(RtrT_Router_Desc *desc, RtrT_Interface *intf) noexcept {
    if (intf->kind == RTRC_INTF_LOGICAL_SUBINTERFACE) {
        if (auto *parent = static_cast<RtrT_Interface *>(intf->parent_or_subintfs))
            rtr_intf_remove_from_list(static_cast<PrgT_List *>(parent->parent_or_subintfs), intf);
    } else if (auto *subs = static_cast<PrgT_List *>(intf->parent_or_subintfs)) {
        for (RtrT_Interface *sub : rtr_list_of<RtrT_Interface>(subs))
            if (sub && sub->parent_or_subintfs == intf) sub->parent_or_subintfs = nullptr;
        prg_list_clear(subs, nullptr);
    }
    if (RtrT_Interface_EtherChannel *own = intf->ethch_ptr) {
        if (own->channel_intf_ptr && own->channel_intf_ptr->ethch_ptr)
            rtr_intf_remove_from_list(own->channel_intf_ptr->ethch_ptr->member_lptr, intf);
        own->channel_intf_ptr = nullptr;
        for (RtrT_Interface *member : rtr_list_of<RtrT_Interface>(own->member_lptr))
            if (member && member->ethch_ptr && member->ethch_ptr->channel_intf_ptr == intf)
                member->ethch_ptr->channel_intf_ptr = nullptr;
        prg_list_clear(own->member_lptr, nullptr);
    }
    for (RtrT_Interface *other : rtr_list_of<RtrT_Interface>(desc->interfaces_lptr))
        if (other && other->ethch_ptr && other->ethch_ptr->parent_intf_ptr == intf) other->ethch_ptr->parent_intf_ptr = nullptr;
}

} // namespace

void rtr_description_interface_unlink(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept {
    if (!rtr_desc_ptr || !intf_ptr) return;
    // The caller may free the interface next: no view and no parent may keep pointing at it.
    rtr_intf_remove_from_list(rtr_desc_ptr->physical_intf_lptr, intf_ptr);
    rtr_intf_remove_from_list(rtr_desc_ptr->loopback_intf_lptr, intf_ptr);
    rtr_intf_remove_from_list(rtr_desc_ptr->tunnel_intf_lptr, intf_ptr);
    rtr_intf_remove_detach(rtr_desc_ptr, intf_ptr);
}

extern "C" {

void rtr_interface_remove(RtrT_Router_Desc *rtr_desc_ptr, const char *intf_name_str) noexcept {
    FIN("rtr_interface_remove (rtr_desc_ptr, intf_name_str)");
    if (!rtr_desc_ptr || !intf_name_str || !rtr_desc_ptr->interfaces_lptr) return;
    PrgT_List *all = rtr_desc_ptr->interfaces_lptr;
    const int32_t count = all->size;
    for (int32_t pos = 0; pos < count; ++pos) {
        auto *intf = rtr_list_at<RtrT_Interface>(all, pos);
        if (!intf || !intf->name || std::strcmp(intf->name, intf_name_str) != 0) continue;
        prg_list_remove(all, pos);
        rtr_description_interface_unlink(rtr_desc_ptr, intf);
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
