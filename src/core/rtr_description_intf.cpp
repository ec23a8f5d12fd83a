/* Router description interface lists: appends, position access, lookups and maintenance walks. */
#include "core/rtr_description_intf.h"

#include "core/rtr_device_intf_remove.h"
#include "core/rtr_interface_tunnel.h"
#include "core/rtr_intf_protocols.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "vos.h"

namespace {

// Keeps a device's interfaces in one main list, with side lists for the physical, loopback and
// tunnel ones that point to the same records. The caller fills each list with its own append call;
// adding to the main list does not touch the others. Virtual templates have a list of their own,
// which owns them. Name lookups hand this accessor to the list search and differ only in the list
// they search. Taking an interface out of the main list also unlinks it from the views, whereas
// removal by name drops it from a single view.
const char *rtr_intf_name_of(const RtrT_Interface *intf) { return intf->name; }

// Finds the position first, then removes the entry there; pos is used only after a match. The
// removed pointer is ignored on purpose, since a view does not own its interfaces and the record
// must stay alive for the main list. At most one entry goes per call.
void rtr_desc_view_remove_by_name(PrgT_List *view, const char *name_str) {
    int32_t pos = -1;
    if (rtr_list_find_name_ci<RtrT_Interface>(view, name_str, rtr_intf_name_of, &pos)) prg_list_remove(view, pos);
}

} // namespace

int Rtr_Description_Num_Interfaces_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? prg_list_size(rtr_desc_ptr->interfaces_lptr) : 0;
}

// Hands the interface over to the description, which owns what is in this list apart from virtual
// templates. The caller adds it to the matching view separately.
void Rtr_Description_Interface_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept {
    FIN("Rtr_Description_Interface_Append (rtr_desc_ptr, intf_ptr)");
    if (rtr_desc_ptr) rtr_list_append(&rtr_desc_ptr->interfaces_lptr, intf_ptr);
}

// The interface stays in the list and still belongs to the description. Use
// Rtr_Description_Interface_Access_Remove to take it over.
RtrT_Interface *Rtr_Description_Interface_Access(const RtrT_Router_Desc *rtr_desc_ptr, int position) noexcept {
    return rtr_desc_ptr ? rtr_list_at<RtrT_Interface>(rtr_desc_ptr->interfaces_lptr, position) : nullptr;
}

// Later interfaces move down one position: after removing position 2, the former 3 is at 2. A loop
// that removes by position must not step forward after a removal, and positions saved earlier are
// stale.
RtrT_Interface *Rtr_Description_Interface_Access_Remove(RtrT_Router_Desc *rtr_desc_ptr, int position) noexcept {
    FIN("Rtr_Description_Interface_Access_Remove (rtr_desc_ptr, position)");
    if (!rtr_desc_ptr || position < 0) return nullptr;
    auto *intf = static_cast<RtrT_Interface *>(prg_list_remove(rtr_desc_ptr->interfaces_lptr, position));
    // The caller owns the interface from now on and may free it: the views must not keep it.
    rtr_description_interface_unlink(rtr_desc_ptr, intf);
    return intf;
}

int Rtr_Description_Num_Physical_Interfaces_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? prg_list_size(rtr_desc_ptr->physical_intf_lptr) : 0;
}

// Adds to the view only and does not check the interface's kind. The interface must also be in the
// main list, because the view does not own it.
void Rtr_Description_Physical_Interface_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept {
    if (rtr_desc_ptr) rtr_list_append(&rtr_desc_ptr->physical_intf_lptr, intf_ptr);
}

// The position counts within the physical view, not the main list. With a loopback and then an
// Ethernet interface in the main list, the Ethernet one is at 1 there but at 0 here.
RtrT_Interface *Rtr_Description_Physical_Interface_Access(const RtrT_Router_Desc *rtr_desc_ptr, int position) noexcept {
    return rtr_desc_ptr ? rtr_list_at<RtrT_Interface>(rtr_desc_ptr->physical_intf_lptr, position) : nullptr;
}

void Rtr_Description_Loopback_Interface_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept {
    if (rtr_desc_ptr) rtr_list_append(&rtr_desc_ptr->loopback_intf_lptr, intf_ptr);
}

void Rtr_Description_Tunnel_Interface_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept {
    if (rtr_desc_ptr) rtr_list_append(&rtr_desc_ptr->tunnel_intf_lptr, intf_ptr);
}

RtrT_Interface *Rtr_Description_Tunnel_Interface_Access(const RtrT_Router_Desc *rtr_desc_ptr, int position) noexcept {
    return rtr_desc_ptr ? rtr_list_at<RtrT_Interface>(rtr_desc_ptr->tunnel_intf_lptr, position) : nullptr;
}

// Unlike the three views, this list owns its entries. A template that also stands in the main list
// is not owned there, so it has one owner.
void Rtr_Description_Virtual_Template_Interface_Append(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Interface *intf_ptr) noexcept {
    if (rtr_desc_ptr) rtr_list_append(&rtr_desc_ptr->vt_intf_lptr, intf_ptr);
}

// Returns the description's own list, not a copy. Changes made through it change the description,
// and the caller must not destroy it.
PrgT_List *Rtr_Description_Virtual_Template_Interface_List_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? rtr_desc_ptr->vt_intf_lptr : nullptr;
}

// Looks only among the virtual templates; an interface of the same name that is only in the main
// list is not found.
RtrT_Interface *Rtr_Description_Virtual_Template_Interface_By_Name_Access(const RtrT_Router_Desc *rtr_desc_ptr,
                                                                          const char *name_str) noexcept {
    FIN("Rtr_Description_Virtual_Template_Interface_By_Name_Access (rtr_desc_ptr, name_str)");
    return rtr_desc_ptr ? rtr_list_find_name_ci<RtrT_Interface>(rtr_desc_ptr->vt_intf_lptr, name_str, rtr_intf_name_of) : nullptr;
}

// Stores a copy of the name rather than a pointer to the interface, so the template need not exist
// yet. NULL clears it.
void Rtr_Description_Mapping_Virtual_Template_Intf_Set(RtrT_Router_Desc *rtr_desc_ptr, const char *name_str) noexcept {
    if (rtr_desc_ptr) rtr_text_set(&rtr_desc_ptr->vt_mapping_intf_name, name_str);
}

char *Rtr_Description_Mapping_Virtual_Template_Intf_Get(const RtrT_Router_Desc *rtr_desc_ptr) noexcept {
    return rtr_desc_ptr ? rtr_desc_ptr->vt_mapping_intf_name : nullptr;
}

// Writes the position only on a match, so a caller that needs to detect a miss must preset its
// variable.
RtrT_Interface *Rtr_Description_Interface_Index_By_Name_Access_Core(const RtrT_Router_Desc *rtr_desc_ptr, const char *name_str,
                                                                    int *position_ptr) noexcept {
    FIN("Rtr_Description_Interface_Index_By_Name_Access_Core (rtr_desc_ptr, name_str, position_ptr)");
    if (!rtr_desc_ptr) return nullptr;
    int32_t pos = -1;
    RtrT_Interface *intf = rtr_list_find_name_ci<RtrT_Interface>(rtr_desc_ptr->interfaces_lptr, name_str, rtr_intf_name_of, &pos);
    if (intf && position_ptr) *position_ptr = pos;
    return intf;
}

RtrT_Interface *Rtr_Description_Interface_By_Name_Access(const RtrT_Router_Desc *rtr_desc_ptr, const char *name_str) noexcept {
    return Rtr_Description_Interface_Index_By_Name_Access_Core(rtr_desc_ptr, name_str, nullptr);
}

// Relies on the preset -1 surviving a miss or a NULL description. 0 is a real answer, the first
// interface, so test for a negative result.
int Rtr_Description_Interface_Index_By_Name_Access(const RtrT_Router_Desc *rtr_desc_ptr, const char *name_str) noexcept {
    int position = -1;
    Rtr_Description_Interface_Index_By_Name_Access_Core(rtr_desc_ptr, name_str, &position);
    return position;
}

// The caller must destroy the returned list but not the interfaces in it, which still belong to
// the description. Tail insertion keeps list order: of tunnel, loopback, tunnel, a search for
// tunnels gives the first and third.
PrgT_List *Rtr_Description_Interface_By_IfType_Access(const RtrT_Router_Desc *rtr_desc_ptr, int intf_kind) noexcept {
    FIN("Rtr_Description_Interface_By_IfType_Access (rtr_desc_ptr, intf_kind)");
    if (!rtr_desc_ptr) return nullptr;
    PrgT_List *found = nullptr;
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(rtr_desc_ptr->interfaces_lptr)) {
        if (!intf || Rtr_Interface_Type_Get(intf) != intf_kind) continue;
        // The list is made on the first match, so no match returns NULL rather than an empty list.
        if (!found) found = prg_list_create();
        prg_list_insert(found, intf, PRGC_LISTPOS_TAIL);
    }
    return found;
}

// Checks every entry of each interface's address list, not just the first. The value must be
// equal, so a neighbouring address in the same subnet does not match. If two interfaces hold the
// address, the earlier one in the main list is returned.
RtrT_Interface *Rtr_Description_Interface_By_Address_Access(const RtrT_Router_Desc *rtr_desc_ptr,
                                                            RtrT_Address_Value address_value) noexcept {
    FIN("Rtr_Description_Interface_By_Address_Access (rtr_desc_ptr, address_value)");
    if (!rtr_desc_ptr) return nullptr;
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(rtr_desc_ptr->interfaces_lptr)) {
        if (!intf) continue;
        for (RtrT_Address *address : rtr_list_of<RtrT_Address>(intf->address_lptr))
            if (address && address->value == address_value) return intf;
    }
    return nullptr;
}

// Walks the main list and tests the kind, so a tunnel that was never added to the tunnel view is
// still found. Tunnels without a parameter record are skipped before the destination is read.
RtrT_Interface *Rtr_Description_Interface_Tunnel_To_Address_Access(const RtrT_Router_Desc *rtr_desc_ptr,
                                                                   RtrT_Address_Value address_value) noexcept {
    FIN("Rtr_Description_Interface_Tunnel_To_Address_Access (rtr_desc_ptr, address_value)");
    if (!rtr_desc_ptr) return nullptr;
    /* One walk in list order gives the same first match as collecting the tunnels first. */
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(rtr_desc_ptr->interfaces_lptr))
        if (intf && intf->kind == RTRC_INTF_TUNNEL && intf->tunnel_params_ptr &&
            intf->tunnel_params_ptr->dest_address == address_value)
            return intf;
    return nullptr;
}

// Finds only interfaces that were added to the physical view; others need
// Rtr_Description_Interface_By_Name_Access.
RtrT_Interface *Rtr_Description_Physical_Interface_By_Name_Access(const RtrT_Router_Desc *rtr_desc_ptr,
                                                                  const char *name_str) noexcept {
    FIN("Rtr_Description_Physical_Interface_By_Name_Access (rtr_desc_ptr, name_str)");
    return rtr_desc_ptr ? rtr_list_find_name_ci<RtrT_Interface>(rtr_desc_ptr->physical_intf_lptr, name_str, rtr_intf_name_of)
                        : nullptr;
}

// The interface leaves the physical view but stays in the main list, so the general name lookup
// still finds it and the description still owns it.
void Rtr_Description_Physical_Interface_By_Name_Remove(RtrT_Router_Desc *rtr_desc_ptr, const char *name_str) noexcept {
    FIN("Rtr_Description_Physical_Interface_By_Name_Remove (rtr_desc_ptr, name_str)");
    if (rtr_desc_ptr) rtr_desc_view_remove_by_name(rtr_desc_ptr->physical_intf_lptr, name_str);
}

// Affects the tunnel view alone; Rtr_Description_Interface_Tunnel_To_Address_Access can still
// return the tunnel, as it reads the main list.
void Rtr_Description_Tunnel_Interface_By_Name_Remove(RtrT_Router_Desc *rtr_desc_ptr, const char *name_str) noexcept {
    FIN("Rtr_Description_Tunnel_Interface_By_Name_Remove (rtr_desc_ptr, name_str)");
    if (rtr_desc_ptr) rtr_desc_view_remove_by_name(rtr_desc_ptr->tunnel_intf_lptr, name_str);
}
