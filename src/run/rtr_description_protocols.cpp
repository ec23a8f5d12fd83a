// Protocol-instance access of a router description.
#include "core/rtr_description_protocols.h"

#include <cstring>

#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "core/rtr_string.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_legacy_bridging.h"
#include "mpls/rtr_mpls_instance.h"
#include "multicast/rtr_mc.h"
#include "qos/rtr_qos.h"
#include "routing/rtr_ospf_instance.h"
#include "vos.h"

namespace {

/* The record in `field`, made by `make` and stored first when missing. */
template <typename T, typename MakeFn>
T *rtr_desc_record_get(RtrT_Router_Desc *d, T *RtrT_Router_Desc::*field, MakeFn make) noexcept {
    // This check has to come before make(): the creators that capture the description read its
    // vendor_name, so they may only run once d is known to be non-null.
    if (!d) return nullptr;
    // make() runs only while the field is empty, so later calls return the record stored first. If
    // make() gives null, null is stored and the next call tries again.
    if (!(d->*field)) d->*field = make();
    return d->*field;
}

// Reads d without a check; it is called only inside the creators passed to rtr_desc_record_get,
// which has already turned a null description away.
RtrT_Default_Values_Vendor_Os_Type rtr_desc_vendor_os(const RtrT_Router_Desc *d) noexcept {
    return rtr_description_default_values_vendor_os_get(d->vendor_name);
}

// A missing description or MPLS record gives a null list. Nothing is created, so the LSP and
// named-path lookups leave a router without MPLS as it was.
PrgT_List *rtr_desc_mpls_list(const RtrT_Router_Desc *d, PrgT_List *RtrT_MPLS_Instance::*field) noexcept {
    return d && d->mpls_ptr ? d->mpls_ptr->*field : nullptr;
}

/* The first LSP (from the head) whose name or tag equals the text; taken out when `remove`. */
RtrT_MPLS_LSP *rtr_desc_lsp_find(RtrT_Router_Desc *d, const char *text, bool by_name, bool remove) noexcept {
    PrgT_List *lsps = rtr_desc_mpls_list(d, &RtrT_MPLS_Instance::lsps);
    if (!text) return nullptr;
    for (int32_t pos = 0; pos < prg_list_size(lsps); ++pos) {
        auto *lsp = static_cast<RtrT_MPLS_LSP *>(prg_list_access(lsps, pos));
        // An empty slot, or an LSP that lacks the wanted name or tag, gives a null key and is
        // passed over, so strcmp never receives null.
        const char *key = lsp ? (by_name ? lsp->name : lsp->tag) : nullptr;
        if (key && std::strcmp(key, text) == 0) {
            // Removal only unlinks the LSP; it is not destroyed and goes back to the caller. The
            // immediate return means the shifted positions after pos don't matter, and a later
            // duplicate stays in the list.
            if (remove) prg_list_remove(lsps, pos);
            return lsp;
        }
    }
    return nullptr;
}

/* The IPX interface or subinterface record that refers to the interface. */
RtrT_IPX_Interface *rtr_ipx_intf_find(const RtrT_IPX *ipx, const RtrT_Interface *intf) noexcept {
    // The caller must have checked ipx. Each interface is tested before its own subinterfaces, and
    // the search goes no deeper than that one level.
    for (RtrT_IPX_Interface *ipx_intf : rtr_list_of<RtrT_IPX_Interface>(ipx->interface_lptr)) {
        if (!ipx_intf) continue;
        // Records match by interface pointer, not by name, so the caller first resolves a name to
        // the description's own interface.
        if (ipx_intf->intf_ptr == intf) return ipx_intf;
        for (RtrT_IPX_Interface *sub : rtr_list_of<RtrT_IPX_Interface>(ipx_intf->subintf_lptr))
            if (sub && sub->intf_ptr == intf) return sub;
    }
    return nullptr;
}

// The new record belongs to no list yet; the caller appends it to the IPX record or to a parent
// interface.
RtrT_IPX_Interface *rtr_ipx_intf_new(RtrT_Interface *intf) noexcept {
    RtrT_IPX_Interface *ipx_intf = Rtr_IPX_Interface_Create();
    Rtr_IPX_Interface_Reference_Set(ipx_intf, intf);
    return ipx_intf;
}

// Works on whichever list the caller passes, not on a description. The first match from the head
// wins; with remove it is unlinked but not destroyed, and the caller receives it.
RtrT_OSPF_Instance *rtr_ospf_find(PrgT_List *list, const char *process_id, bool remove) noexcept {
    for (int32_t pos = 0; pos < prg_list_size(list); ++pos) {
        auto *ospf = static_cast<RtrT_OSPF_Instance *>(prg_list_access(list, pos));
        if (ospf && rtr_string_match_nonempty(ospf->process_id, process_id)) {
            if (remove) prg_list_remove(list, pos);
            return ospf;
        }
    }
    return nullptr;
}

} // namespace

extern "C" {

// The vendor type is worked out from vendor_name at creation only, so a vendor name filled in
// after the first call doesn't change an existing MPLS record.
RtrT_MPLS_Instance *Rtr_Description_MPLS_Instance_Get(RtrT_Router_Desc *d) noexcept {
    return rtr_desc_record_get(d, &RtrT_Router_Desc::mpls_ptr, [&] { return Rtr_MPLS_Instance_Create(rtr_desc_vendor_os(d)); });
}
// Unlike the Get form, this never creates the record, so null also tells the caller that no MPLS
// record has been made yet.
RtrT_MPLS_Instance *Rtr_Description_MPLS_Instance_Access(const RtrT_Router_Desc *d) noexcept { return d ? d->mpls_ptr : nullptr; }
RtrT_QoS *Rtr_Description_QoS_Get(RtrT_Router_Desc *d) noexcept {
    return rtr_desc_record_get(d, &RtrT_Router_Desc::qos_ptr, [&] { return Rtr_QoS_Create(rtr_desc_vendor_os(d)); });
}
RtrT_QoS *Rtr_Description_QoS_Access(const RtrT_Router_Desc *d) noexcept { return d ? d->qos_ptr : nullptr; }
RtrT_IPX *Rtr_Description_IPX_Instance_Get(RtrT_Router_Desc *d) noexcept {
    return rtr_desc_record_get(d, &RtrT_Router_Desc::ipx_ptr, Rtr_IPX_Create);
}
RtrT_IPX *Rtr_Description_IPX_Instance_Access(const RtrT_Router_Desc *d) noexcept { return d ? d->ipx_ptr : nullptr; }
// Replaces the pointer without freeing the earlier record. After a null is set, the next
// Rtr_Description_IPX_Instance_Get creates a new one.
void Rtr_Description_IPX_Instance_Set(RtrT_Router_Desc *d, RtrT_IPX *ipx) noexcept {
    if (d) d->ipx_ptr = ipx;
}
RtrT_Legacy_SB_Instance *Rtr_Description_Legacy_SB_Instance_Get(RtrT_Router_Desc *d) noexcept {
    return rtr_desc_record_get(d, &RtrT_Router_Desc::legacy_sb_ptr, Rtr_Legacy_SB_Instance_Create);
}
RtrT_Legacy_SB_Instance *Rtr_Description_Legacy_SB_Instance_Access(const RtrT_Router_Desc *d) noexcept {
    return d ? d->legacy_sb_ptr : nullptr;
}
RtrT_Legacy_TB_Instance *Rtr_Description_Legacy_TB_Instance_Get(RtrT_Router_Desc *d) noexcept {
    return rtr_desc_record_get(d, &RtrT_Router_Desc::legacy_tb_ptr, Rtr_Legacy_TB_Instance_Create);
}
RtrT_DLSW_Group *Rtr_Description_DLSW_Group_Get(const RtrT_Router_Desc *d) noexcept { return d ? d->dlsw_group_ptr : nullptr; }
void Rtr_Description_DLSW_Group_Set(RtrT_Router_Desc *d, RtrT_DLSW_Group *group) noexcept {
    if (d) d->dlsw_group_ptr = group;
}
RtrT_RSRB_Group *Rtr_Description_RSRB_Group_Get(const RtrT_Router_Desc *d) noexcept { return d ? d->rsrb_group_ptr : nullptr; }
void Rtr_Description_RSRB_Group_Set(RtrT_Router_Desc *d, RtrT_RSRB_Group *group) noexcept {
    if (d) d->rsrb_group_ptr = group;
}
// The vendor counts only on the call that creates the record; a later call with another vendor
// returns the existing one unchanged.
RtrT_MC *Rtr_Description_MC_Get(RtrT_Router_Desc *d, DciT_Vendor vendor) noexcept {
    return rtr_desc_record_get(d, &RtrT_Router_Desc::mc_ptr, [&] { return Rtr_MC_Create(vendor); });
}
RtrT_MC *Rtr_Description_MC_Access(const RtrT_Router_Desc *d) noexcept { return d ? d->mc_ptr : nullptr; }

void Rtr_Description_ISIS_Instance_Append(RtrT_Router_Desc *d, RtrT_ISIS_Instance *instance) noexcept {
    // If the description, its list or the instance is missing, nothing is stored and the caller
    // still holds the instance. The list is not created here.
    if (d && d->isis_instance_lptr && instance) prg_list_insert(d->isis_instance_lptr, instance, PRGC_LISTPOS_TAIL);
}
RtrT_ISIS_Instance *Rtr_Description_ISIS_Instance_Access(const RtrT_Router_Desc *d, int32_t position) noexcept {
    // With two instances, positions 0 and 1 are valid, while -1 and 2 give null.
    if (!d || position < 0 || position >= prg_list_size(d->isis_instance_lptr)) return nullptr;
    return static_cast<RtrT_ISIS_Instance *>(prg_list_access(d->isis_instance_lptr, position));
}
int32_t Rtr_Description_Num_ISIS_Instances_Get(const RtrT_Router_Desc *d) noexcept {
    return d ? prg_list_size(d->isis_instance_lptr) : 0;
}

RtrT_MPLS_Named_Path *Rtr_Description_MPLS_Named_Path_Current_Get(const RtrT_Router_Desc *d) noexcept {
    return rtr_list_tail<RtrT_MPLS_Named_Path>(rtr_desc_mpls_list(d, &RtrT_MPLS_Instance::named_paths));
}
// The current LSP is the tail of the list. The name and tag lookups below don't reorder the list,
// so finding an LSP does not make it current.
RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_Current_Get(const RtrT_Router_Desc *d) noexcept {
    return rtr_list_tail<RtrT_MPLS_LSP>(rtr_desc_mpls_list(d, &RtrT_MPLS_Instance::lsps));
}
int32_t Rtr_Description_MPLS_LSP_Count_Get(const RtrT_Router_Desc *d) noexcept {
    return prg_list_size(rtr_desc_mpls_list(d, &RtrT_MPLS_Instance::lsps));
}
RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_By_Index_Access(const RtrT_Router_Desc *d, int32_t position) noexcept {
    PrgT_List *lsps = rtr_desc_mpls_list(d, &RtrT_MPLS_Instance::lsps);
    if (position < 0 || position >= prg_list_size(lsps)) return nullptr;
    return static_cast<RtrT_MPLS_LSP *>(prg_list_access(lsps, position));
}
RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_By_Name_Access(RtrT_Router_Desc *d, const char *name) noexcept {
    return rtr_desc_lsp_find(d, name, true, false);
}
RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_By_Tag_Access(RtrT_Router_Desc *d, const char *tag) noexcept {
    return rtr_desc_lsp_find(d, tag, false, false);
}
RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_By_Tag_Access_Remove(RtrT_Router_Desc *d, const char *tag) noexcept {
    return rtr_desc_lsp_find(d, tag, false, true);
}
// Any nonzero by_name compares names, zero compares tags; any nonzero remove also unlinks the hit.
RtrT_MPLS_LSP *Rtr_Description_MPLS_LSP_Access_Core(RtrT_Router_Desc *d, const char *text, int by_name, int remove) noexcept {
    return rtr_desc_lsp_find(d, text, by_name != 0, remove != 0);
}

RtrT_IPX_Interface *Rtr_Description_IPX_Interface_By_Name_Access(RtrT_Router_Desc *d, const char *intf_name) noexcept {
    // A lookup must not create the IPX record, and rtr_ipx_intf_find reads it unchecked, so its
    // absence ends the search here.
    if (!d || !d->ipx_ptr) return nullptr;
    RtrT_Interface *intf = Rtr_Description_Interface_By_Name_Access(d, intf_name);
    return intf ? rtr_ipx_intf_find(d->ipx_ptr, intf) : nullptr;
}

RtrT_IPX_Interface *Rtr_Description_IPX_Interface_By_Name_Get(RtrT_Router_Desc *d, const char *intf_name) noexcept {
    // Returning an existing record first keeps repeated calls from adding a second one for the
    // same interface.
    if (RtrT_IPX_Interface *found = Rtr_Description_IPX_Interface_By_Name_Access(d, intf_name)) return found;
    // The failed lookup doesn't say whether the interface itself or only its IPX record was
    // missing, so the name is resolved again; an unknown interface creates nothing.
    RtrT_Interface *intf = d ? Rtr_Description_Interface_By_Name_Access(d, intf_name) : nullptr;
    if (!intf) return nullptr;
    // The IPX record is created here if needed, and it stays even when the switch below returns
    // null.
    RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Get(d);
    switch (intf->kind) {
    case RTRC_INTF_PHYSICAL:
    case RTRC_INTF_AGGREGATE: {
        RtrT_IPX_Interface *ipx_intf = rtr_ipx_intf_new(intf);
        Rtr_IPX_Interface_Append(ipx, ipx_intf);
        return ipx_intf;
    }
    case RTRC_INTF_LOGICAL_SUBINTERFACE: {
        // For a logical subinterface this field holds the parent interface, so the cast is valid
        // only under this kind.
        auto *parent = static_cast<RtrT_Interface *>(intf->parent_or_subintfs);
        // The parent is looked up, not created. Asking for Ethernet0.1 before Ethernet0 has an IPX
        // record therefore gives null; once Ethernet0 has been fetched with this function, the
        // same request succeeds.
        RtrT_IPX_Interface *parent_ipx = parent ? Rtr_Description_IPX_Interface_By_Name_Access(d, parent->name) : nullptr;
        if (!parent_ipx) return nullptr;
        // Created only after the parent's record is found, so the early return above leaves no
        // unattached record behind.
        RtrT_IPX_Interface *ipx_sub = rtr_ipx_intf_new(intf);
        Rtr_IPX_Interface_Subinterface_Append(parent_ipx, ipx_sub);
        return ipx_sub;
    }
    // Other interface kinds get no IPX record.
    default:
        return nullptr;
    }
}

RtrT_OSPF_Instance *Rtr_Description_OSPF_Instance_Access(PrgT_List *list, const char *process_id) noexcept {
    return rtr_ospf_find(list, process_id, false);
}
RtrT_OSPF_Instance *Rtr_Description_OSPF_Instance_Remove(PrgT_List *list, const char *process_id) noexcept {
    return rtr_ospf_find(list, process_id, true);
}
// A nonzero remove behaves as Rtr_Description_OSPF_Instance_Remove, zero as the plain lookup,
// which leaves the list untouched.
RtrT_OSPF_Instance *Rtr_Description_OSPF_Instance_Access_Remove(PrgT_List *list, const char *process_id, int remove) noexcept {
    return rtr_ospf_find(list, process_id, remove != 0);
}

} // extern "C"
