/* VRRP records: an interface's VRRP settings, its groups and the objects a group tracks, with
 * their vendor-OS defaults. */
#include "routing/rtr_vrrp.h"

#include <cstring>

#include "core/rtr_default_index.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "routing/rtr_routing_records.h"
#include "vos.h"

// Builds, searches and frees a three-level ownership tree: interface settings own groups, and a
// group owns its virtual address texts and tracked objects. New records take their starting values
// from the vendor-OS profile through the index enums below, and the get functions then overwrite
// the default key with the one asked for. Lookups return the first match and leave ownership with
// the list, while destroying a record also destroys what lies beneath it.
RTR_POOL(RtrT_Interface_VRRP, 16);
RTR_POOL(RtrT_VRRP_Group, 16);
RTR_POOL(RtrT_VRRP_Tracked_Interface, 16);

namespace {

// Positions in the profile's integer table, so the values must stay in step with that table. The
// separate enum types matter: rtr_default receives just the enumerator, and its type selects the
// table.
enum rtr_vrrp_int_default : int32_t {
    RTR_VRRP_INT_GROUP_NUMBER = 104,
    RTR_VRRP_INT_PRIORITY = 105,
    RTR_VRRP_INT_AUTH_TYPE = 106,
    RTR_VRRP_INT_AUTH_TIMEOUT = 107,
    RTR_VRRP_INT_MASTER_DELAY_MODE = 108,
    RTR_VRRP_INT_PRIORITY_COST = 109,
    RTR_VRRP_INT_OBJECT_NUMBER = 110,
    RTR_VRRP_INT_TRACKING_OPTION = 111,
};
// Positions in the boolean table: RTR_VRRP_BOOL_ENABLED reads boolean 44, whatever the integer
// table holds at 44.
enum rtr_vrrp_bool_default : int32_t {
    RTR_VRRP_BOOL_ENABLED = 44,
    RTR_VRRP_BOOL_STATUS = 45,
    RTR_VRRP_BOOL_PREEMPTION = 46,
    RTR_VRRP_BOOL_ACCEPT_DATA = 47,
    RTR_VRRP_BOOL_LEARN_INTERVAL = 48,
    RTR_VRRP_BOOL_KEY_ENCRYPTION = 49,
    RTR_VRRP_BOOL_MASTER_INT_INHERIT = 50,
    RTR_VRRP_BOOL_PING_REPLY = 51,
    RTR_VRRP_BOOL_SSH_REPLY = 52,
    RTR_VRRP_BOOL_TELNET_REPLY = 53,
};
enum rtr_vrrp_double_default : int32_t {
    RTR_VRRP_DOUBLE_ADV_INTERVAL = 6,
    RTR_VRRP_DOUBLE_PREEMPT_HOLD = 7,
};

} // namespace

// Ties each enum type to its table and must come before the first rtr_default call that uses that
// type.
RTR_DEFAULT_TABLE(rtr_vrrp_int_default, integer);
RTR_DEFAULT_TABLE(rtr_vrrp_bool_default, boolean);
RTR_DEFAULT_TABLE(rtr_vrrp_double_default, real);

/* ---- interface settings ---- */

RtrT_Interface_VRRP *Rtr_Interface_VRRP_Create(const char *intf_name, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_Interface_VRRP_Create (intf_name, vendor_os)");
    RtrT_Interface_VRRP *vrrp = rtr_pool_alloc<RtrT_Interface_VRRP>();
    if (!vrrp) return nullptr;
    vrrp->intf_name = prg_string_copy(intf_name);
    vrrp->enabled = rtr_default(vendor_os, RTR_VRRP_BOOL_ENABLED);
    // The list exists from the start, unlike the lists of a group, which stay NULL until something
    // is added.
    vrrp->group_lptr = prg_list_create();
    // A negative value marks both delays as unset, which the zero of a new record could not do.
    vrrp->interface_delay = -1.0;
    vrrp->router_reload_delay = -1.0;
    // The name and the list are both checked before the record is handed out; a NULL intf_name is
    // accepted and stays NULL.
    return rtr_create_done(vrrp, Rtr_Interface_VRRP_Destroy, rtr_copied(intf_name, vrrp->intf_name), vrrp->group_lptr);
}

void Rtr_Interface_VRRP_Destroy(RtrT_Interface_VRRP *vrrp_ptr) noexcept {
    FIN("Rtr_Interface_VRRP_Destroy (vrrp_ptr)");
    if (!vrrp_ptr) return;
    prg_mem_free(vrrp_ptr->intf_name);
    // Groups own further memory, so each one goes through its own destroy function rather than a
    // plain free.
    rtr_list_destroy_clear<RtrT_VRRP_Group>(&vrrp_ptr->group_lptr, Rtr_VRRP_Group_Destroy);
    prg_mem_free(vrrp_ptr);
}

// Group numbers are not compared here. If two groups numbered 5 are added, the lookups by number
// return the earlier one. With NULL settings nothing is appended and the group stays the caller's.
void Rtr_Interface_VRRP_Group_Add(RtrT_Interface_VRRP *vrrp_intf_ptr, RtrT_VRRP_Group *group_ptr) noexcept {
    if (vrrp_intf_ptr) rtr_list_append(&vrrp_intf_ptr->group_lptr, group_ptr);
}

/* ---- groups ---- */

RtrT_VRRP_Group *Rtr_VRRP_Group_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_VRRP_Group_Create (vendor_os)");
    RtrT_VRRP_Group *g = rtr_pool_alloc<RtrT_VRRP_Group>();
    if (!g) return nullptr;
    // A default number, not a unique one: callers set the real number with
    // Rtr_VRRP_Group_Number_Set or get the group through Rtr_VRRP_Group_For_ID_Get.
    g->group_number = rtr_default(vendor_os, RTR_VRRP_INT_GROUP_NUMBER);
    g->priority = rtr_default(vendor_os, RTR_VRRP_INT_PRIORITY);
    g->advertisement_interval = rtr_default(vendor_os, RTR_VRRP_DOUBLE_ADV_INTERVAL);
    g->preemption_hold_time = rtr_default(vendor_os, RTR_VRRP_DOUBLE_PREEMPT_HOLD);
    g->status = rtr_default(vendor_os, RTR_VRRP_BOOL_STATUS);
    g->preemption = rtr_default(vendor_os, RTR_VRRP_BOOL_PREEMPTION);
    g->accept_data = rtr_default(vendor_os, RTR_VRRP_BOOL_ACCEPT_DATA);
    g->learn_adv_interval = rtr_default(vendor_os, RTR_VRRP_BOOL_LEARN_INTERVAL);
    g->master_interval_inherit = rtr_default(vendor_os, RTR_VRRP_BOOL_MASTER_INT_INHERIT);
    g->ping_reply = rtr_default(vendor_os, RTR_VRRP_BOOL_PING_REPLY);
    g->ssh_reply = rtr_default(vendor_os, RTR_VRRP_BOOL_SSH_REPLY);
    g->telnet_reply = rtr_default(vendor_os, RTR_VRRP_BOOL_TELNET_REPLY);
    g->auth_type = rtr_default(vendor_os, RTR_VRRP_INT_AUTH_TYPE);
    g->auth_timeout = rtr_default(vendor_os, RTR_VRRP_INT_AUTH_TIMEOUT);
    g->key_encryption = rtr_default(vendor_os, RTR_VRRP_BOOL_KEY_ENCRYPTION);
    g->master_delay_mode = rtr_default(vendor_os, RTR_VRRP_INT_MASTER_DELAY_MODE);
    // Texts and lists are not set above, so they remain NULL, meaning none.
    return g;
}

// Renumbering a group already in a list changes which lookups find it, and no check is made for
// another group with the same number.
void Rtr_VRRP_Group_Number_Set(RtrT_VRRP_Group *group_ptr, int32_t group_number) noexcept {
    if (group_ptr) group_ptr->group_number = group_number;
}

void Rtr_VRRP_Group_Destroy(RtrT_VRRP_Group *group_ptr) noexcept {
    FIN("Rtr_VRRP_Group_Destroy (group_ptr)");
    if (!group_ptr) return;
    prg_mem_free(group_ptr->auth_key);
    // Virtual addresses are plain texts and need just the text list helper, while tracked objects
    // own a name each and need their destroy function.
    rtr_text_list_destroy(&group_ptr->virtual_addr_lptr);
    rtr_list_destroy_clear<RtrT_VRRP_Tracked_Interface>(&group_ptr->tracked_intf_lptr, Rtr_VRRP_Tracked_Interface_Destroy);
    prg_mem_free(group_ptr->master_delay);
    prg_mem_free(group_ptr->description);
    prg_mem_free(group_ptr->control_policy);
    prg_mem_free(group_ptr);
}

RtrT_VRRP_Group *Rtr_VRRP_Group_For_ID_Access(const RtrT_Interface_VRRP *vrrp_intf_ptr, int32_t group_id) noexcept {
    if (!vrrp_intf_ptr) return nullptr;
    return rtr_list_find<RtrT_VRRP_Group>(vrrp_intf_ptr->group_lptr,
                                          [group_id](const RtrT_VRRP_Group *g) { return g->group_number == group_id; });
}

// Repeated calls with the same number return the same group, so vendor_os matters only on the call
// that creates it.
RtrT_VRRP_Group *Rtr_VRRP_Group_For_ID_Get(RtrT_Interface_VRRP *vrrp_intf_ptr, int32_t group_id,
                                           RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    if (!vrrp_intf_ptr) return nullptr;
    if (RtrT_VRRP_Group *g = Rtr_VRRP_Group_For_ID_Access(vrrp_intf_ptr, group_id)) return g;
    RtrT_VRRP_Group *g = Rtr_VRRP_Group_Create(vendor_os);
    if (!g) return nullptr;
    // Replaces the profile's default number before the group joins the list, so the next lookup
    // for group_id finds it.
    g->group_number = group_id;
    // The destroy function goes along so that a group that cannot be appended can be released.
    return rtr_list_append(&vrrp_intf_ptr->group_lptr, g, Rtr_VRRP_Group_Destroy);
}

int32_t Rtr_VRRP_Virtual_Address_Remove(RtrT_VRRP_Group *group_ptr, const char *address) noexcept {
    if (!group_ptr || !group_ptr->virtual_addr_lptr || !address) return 0;
    int32_t removed = 0;
    // Walks from the tail because a removal shifts only the entries behind it, which have been
    // visited already. Removing B from A, B, B frees index 2, then index 1, and leaves A.
    for (int32_t i = prg_list_size(group_ptr->virtual_addr_lptr) - 1; i >= 0; --i) {
        const char *text = rtr_list_at<const char>(group_ptr->virtual_addr_lptr, i);
        if (text && std::strcmp(text, address) == 0) {
            // Unlinking returns the text, which is then freed here. If it was the first entry, the
            // next remaining address becomes the primary.
            prg_mem_free(prg_list_remove(group_ptr->virtual_addr_lptr, i));
            // A flag rather than a count: two removed duplicates still give 1.
            removed = 1;
        }
    }
    return removed;
}

/* ---- tracked objects ---- */

RtrT_VRRP_Tracked_Interface *Rtr_VRRP_Tracked_Interface_Create(const char *intf_name,
                                                               RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    // The new object belongs to no list yet; the caller either adds it to one or destroys it.
    RtrT_VRRP_Tracked_Interface *t = rtr_pool_alloc<RtrT_VRRP_Tracked_Interface>();
    if (!t) return nullptr;
    t->intf_name = prg_string_copy(intf_name);
    t->priority_cost = rtr_default(vendor_os, RTR_VRRP_INT_PRIORITY_COST);
    t->object_number = rtr_default(vendor_os, RTR_VRRP_INT_OBJECT_NUMBER);
    t->tracking_option = rtr_default(vendor_os, RTR_VRRP_INT_TRACKING_OPTION);
    return t;
}

void Rtr_VRRP_Tracked_Interface_Destroy(RtrT_VRRP_Tracked_Interface *tracked_intf) noexcept {
    if (!tracked_intf) return;
    prg_mem_free(tracked_intf->intf_name);
    prg_mem_free(tracked_intf);
}

RtrT_VRRP_Tracked_Interface *Rtr_VRRP_Tracked_Interface_Copy(const RtrT_VRRP_Tracked_Interface *src_track_obj_ptr) noexcept {
    if (!src_track_obj_ptr) return nullptr;
    // Allocates directly instead of calling Rtr_VRRP_Tracked_Interface_Create, since each field
    // comes from the source and no vendor-OS profile is needed.
    RtrT_VRRP_Tracked_Interface *t = rtr_pool_alloc<RtrT_VRRP_Tracked_Interface>();
    if (!t) return nullptr;
    t->intf_name = prg_string_copy(src_track_obj_ptr->intf_name);
    t->priority_cost = src_track_obj_ptr->priority_cost;
    t->object_number = src_track_obj_ptr->object_number;
    t->tracking_option = src_track_obj_ptr->tracking_option;
    return rtr_create_done(t, Rtr_VRRP_Tracked_Interface_Destroy, rtr_copied(src_track_obj_ptr->intf_name, t->intf_name));
}

// Objects without a number carry 0, so a lookup for 0 returns the first of those rather than NULL.
RtrT_VRRP_Tracked_Interface *Rtr_VRRP_Access_Tracked_Interface_With_ID(const PrgT_List *lptr, int32_t object_number) noexcept {
    return rtr_list_find<RtrT_VRRP_Tracked_Interface>(
        lptr, [object_number](const RtrT_VRRP_Tracked_Interface *t) { return t->object_number == object_number; });
}

// On a hit, intf_name and vendor_os are ignored, and the existing object keeps its name and
// settings even when the name differs.
RtrT_VRRP_Tracked_Interface *Rtr_VRRP_Get_Tracked_Interface_With_ID(PrgT_List *lptr, int32_t object_number, const char *intf_name,
                                                                    RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    if (!lptr) return nullptr;
    if (RtrT_VRRP_Tracked_Interface *t = Rtr_VRRP_Access_Tracked_Interface_With_ID(lptr, object_number)) return t;
    RtrT_VRRP_Tracked_Interface *t = Rtr_VRRP_Tracked_Interface_Create(intf_name, vendor_os);
    if (!t) return nullptr;
    // The requested key replaces the default object number, which makes the object findable by the
    // next call.
    t->object_number = object_number;
    prg_list_insert(lptr, t, PRGC_LISTPOS_TAIL);
    return t;
}

// Uses the same match as the access function but unlinks the object, so the caller must later
// release it with Rtr_VRRP_Tracked_Interface_Destroy or put it in another list.
RtrT_VRRP_Tracked_Interface *Rtr_VRRP_Remove_Tracked_Interface_With_ID(PrgT_List *lptr, int32_t object_number) noexcept {
    return rtr_list_find_unlink<RtrT_VRRP_Tracked_Interface>(
        lptr, [object_number](const RtrT_VRRP_Tracked_Interface *t) { return t->object_number == object_number; }, true);
}
