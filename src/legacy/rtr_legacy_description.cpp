/* The IPX, source-route and transparent bridging, DLSw and RSRB records of a router description,
 * and the IPX record of an interface by its name. */
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_legacy_bridging.h"
#include "vos.h"

namespace {

/* The IPX interface or subinterface record that refers to the interface. */
RtrT_IPX_Interface *rtr_ipx_intf_find(const RtrT_IPX *ipx, const RtrT_Interface *intf) noexcept {
    // The match is on the interface pointer, not on a name. A record's own reference is compared
    // before those of its subinterfaces, and the walk goes exactly two levels deep. Null entries
    // are skipped on both levels.
    for (RtrT_IPX_Interface *ipx_intf : rtr_list_of<RtrT_IPX_Interface>(ipx->interface_lptr)) {
        if (!ipx_intf) continue;
        if (ipx_intf->intf_ptr == intf) return ipx_intf;
        for (RtrT_IPX_Interface *sub : rtr_list_of<RtrT_IPX_Interface>(ipx_intf->subintf_lptr))
            if (sub && sub->intf_ptr == intf) return sub;
    }
    return nullptr;
}

// The new record refers to the interface but is in no list yet; the caller has to append it, to
// the IPX instance or to a parent record, or later lookups will not find it.
RtrT_IPX_Interface *rtr_ipx_intf_new(RtrT_Interface *intf) noexcept {
    RtrT_IPX_Interface *ipx_intf = Rtr_IPX_Interface_Create();
    Rtr_IPX_Interface_Reference_Set(ipx_intf, intf);
    return ipx_intf;
}

} // namespace

extern "C" {

RtrT_IPX *Rtr_Description_IPX_Instance_Get(RtrT_Router_Desc *d) noexcept {
    return rtr_record_get_or_create(d, &RtrT_Router_Desc::ipx_ptr, Rtr_IPX_Create);
}
RtrT_IPX *Rtr_Description_IPX_Instance_Access(const RtrT_Router_Desc *d) noexcept { return d ? d->ipx_ptr : nullptr; }
// Only the pointer is replaced. The record held before is not released here, so a caller that
// replaces one must deal with the old record itself.
void Rtr_Description_IPX_Instance_Set(RtrT_Router_Desc *d, RtrT_IPX *ipx) noexcept {
    if (d) d->ipx_ptr = ipx;
}
RtrT_Legacy_SB_Instance *Rtr_Description_Legacy_SB_Instance_Get(RtrT_Router_Desc *d) noexcept {
    return rtr_record_get_or_create(d, &RtrT_Router_Desc::legacy_sb_ptr, Rtr_Legacy_SB_Instance_Create);
}
RtrT_Legacy_SB_Instance *Rtr_Description_Legacy_SB_Instance_Access(const RtrT_Router_Desc *d) noexcept {
    return d ? d->legacy_sb_ptr : nullptr;
}
RtrT_Legacy_TB_Instance *Rtr_Description_Legacy_TB_Instance_Get(RtrT_Router_Desc *d) noexcept {
    return rtr_record_get_or_create(d, &RtrT_Router_Desc::legacy_tb_ptr, Rtr_Legacy_TB_Instance_Create);
}
// Unlike the bridging getters above, this one creates nothing: the result is null until a group
// has been set.
RtrT_DLSW_Group *Rtr_Description_DLSW_Group_Get(const RtrT_Router_Desc *d) noexcept { return d ? d->dlsw_group_ptr : nullptr; }
void Rtr_Description_DLSW_Group_Set(RtrT_Router_Desc *d, RtrT_DLSW_Group *group) noexcept {
    if (d) d->dlsw_group_ptr = group;
}
RtrT_RSRB_Group *Rtr_Description_RSRB_Group_Get(const RtrT_Router_Desc *d) noexcept { return d ? d->rsrb_group_ptr : nullptr; }
void Rtr_Description_RSRB_Group_Set(RtrT_Router_Desc *d, RtrT_RSRB_Group *group) noexcept {
    if (d) d->rsrb_group_ptr = group;
}
RtrT_IPX_Interface *Rtr_Description_IPX_Interface_By_Name_Access(RtrT_Router_Desc *d, const char *intf_name) noexcept {
    // Without an IPX instance no record can match, so the name is not even looked up. Nothing is
    // created on this path.
    if (!d || !d->ipx_ptr) return nullptr;
    RtrT_Interface *intf = Rtr_Description_Interface_By_Name_Access(d, intf_name);
    return intf ? rtr_ipx_intf_find(d->ipx_ptr, intf) : nullptr;
}
RtrT_IPX_Interface *Rtr_Description_IPX_Interface_By_Name_Get(RtrT_Router_Desc *d, const char *intf_name) noexcept {
    // An existing record is returned first, so asking twice for the same name gives the same
    // record instead of appending a second one.
    if (RtrT_IPX_Interface *found = Rtr_Description_IPX_Interface_By_Name_Access(d, intf_name)) return found;
    RtrT_Interface *intf = d ? Rtr_Description_Interface_By_Name_Access(d, intf_name) : nullptr;
    if (!intf) return nullptr;
    // The instance is fetched only once the interface is known, so an unknown name does not add an
    // IPX instance to the description.
    RtrT_IPX *ipx = Rtr_Description_IPX_Instance_Get(d);
    switch (intf->kind) {
    case RTRC_INTF_PHYSICAL:
    case RTRC_INTF_AGGREGATE: {
        RtrT_IPX_Interface *ipx_intf = rtr_ipx_intf_new(intf);
        Rtr_IPX_Interface_Append(ipx, ipx_intf);
        return ipx_intf;
    }
    case RTRC_INTF_LOGICAL_SUBINTERFACE: {
        // For a subinterface this shared field is read as its parent; the cast holds only under
        // this kind.
        auto *parent = static_cast<RtrT_Interface *>(intf->parent_or_subintfs);
        RtrT_IPX_Interface *parent_ipx = parent ? Rtr_Description_IPX_Interface_By_Name_Access(d, parent->name) : nullptr;
        // The parent's IPX record must exist first. Asking for "Serial0.1" before "Serial0" has a
        // record gives null; once "Serial0" has one, the subinterface's record is appended under
        // it.
        if (!parent_ipx) return nullptr;
        RtrT_IPX_Interface *ipx_sub = rtr_ipx_intf_new(intf);
        Rtr_IPX_Interface_Subinterface_Append(parent_ipx, ipx_sub);
        return ipx_sub;
    }
    default:
        return nullptr;
    }
}

} // extern "C"
