/* Transparent bridging, source-route bridging, RSRB and DLSw+ records of a router description. */
#include "legacy/rtr_legacy_bridging.h"

#include <cstring>

#include "core/rtr_interface.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "vos.h"

namespace {

/* Removes the first text equal to `protocol` (exact) and releases it. */
void rtr_legacy_protocol_remove(PrgT_List *list, const char *protocol) noexcept {
    // Only one match goes per call, so a name that stands twice in the list is still there after
    // the first removal. The comparison covers the whole text: removing "ip" does not touch "ipx".
    // The list gives up the string as well as the entry, so a pointer to that text obtained
    // earlier must not be used afterwards.
    rtr_list_remove_first<char>(
        list, [protocol](const char *name) { return rtr_text_exact(name, protocol); }, prg_mem_free);
}

// A rif carries its own protocols string, so releasing a list of them has to go through the full
// destroy function; freeing the bare record would leak that string.
void rtr_legacy_rif_destroy(RtrT_DLSW_Intf_Rif *rif) noexcept { Rtr_Legacy_SB_Intf_Rif_Destroy(rif); }

void rtr_legacy_sb_ring_group_release(RtrT_Legacy_SB_Ring_Group *rg) noexcept { Rtr_Legacy_SB_Ring_Group_Destroy(rg); }

// A backup owns its peer_id text, which is why the remote peer tears down its backup list through
// this function and not by freeing the entries directly.
void rtr_dlsw_backup_release(RtrT_DLSW_Remote_Peer_Backup *b) noexcept { Rtr_DLSW_Remote_Peer_Backup_Destroy(b); }

} // namespace

extern "C" {

// ---- transparent bridging -----------------------------------------------------------------------

RtrT_Legacy_TB_Instance *Rtr_Legacy_TB_Instance_Create(void) noexcept {
    FIN("Rtr_Legacy_TB_Instance_Create ()");
    auto *tb = rtr_plain_alloc<RtrT_Legacy_TB_Instance>();
    if (!tb) return nullptr;
    // Both lists are made before either is checked. The two pointers then go to rtr_create_done as
    // the conditions for success, together with the destroy function, so that function has to cope
    // with an instance that is only partly built.
    tb->tb_intf_lptr = prg_list_create();
    tb->bridge_group_lptr = prg_list_create();
    return rtr_create_done(tb, Rtr_Legacy_TB_Instance_Destroy, tb->tb_intf_lptr, tb->bridge_group_lptr);
}
void Rtr_Legacy_TB_Instance_Destroy(RtrT_Legacy_TB_Instance *instance) noexcept {
    FIN("Rtr_Legacy_TB_Instance_Destroy (instance)");
    if (!instance) return;
    // The instance owns what is on its two lists. Anything appended to it is destroyed here, so a
    // caller must not destroy an appended record itself or put it on a second owning list.
    rtr_list_destroy_with<RtrT_Legacy_TB_Intf>(instance->tb_intf_lptr, Rtr_Legacy_TB_Intf_Destroy);
    rtr_list_destroy_with<RtrT_Legacy_TB_Bridge_Group>(instance->bridge_group_lptr, Rtr_Legacy_TB_Bridge_Group_Destroy);
    prg_mem_free(instance);
}
int32_t Rtr_Legacy_TB_Num_Interfaces_Get(const RtrT_Legacy_TB_Instance *instance) noexcept {
    // Counts the entries directly on the instance only; subinterfaces hang on their parent
    // interface and are not included. A null instance gives 0, the same as an empty one, so a loop
    // over positions simply does not run.
    return instance ? prg_list_size(instance->tb_intf_lptr) : 0;
}
RtrT_Legacy_TB_Intf *Rtr_Legacy_TB_Intf_Access(const RtrT_Legacy_TB_Instance *instance, int32_t position) noexcept {
    return instance ? rtr_list_at<RtrT_Legacy_TB_Intf>(instance->tb_intf_lptr, position) : nullptr;
}
void Rtr_Legacy_TB_Intf_Append(RtrT_Legacy_TB_Instance *instance, RtrT_Legacy_TB_Intf *tb_intf) noexcept {
    // With a null instance nothing is taken over and the record stays the caller's to destroy.
    // Otherwise it becomes part of what the instance tears down.
    if (instance) rtr_list_append(&instance->tb_intf_lptr, tb_intf);
}
RtrT_Legacy_TB_Bridge_Group *Rtr_Legacy_TB_Bridge_Group_Get(RtrT_Legacy_TB_Instance *instance, int32_t group_id) noexcept {
    // Finds or creates: asking for an unknown id changes the instance. With groups 1 and 2
    // present, asking for 2 returns the existing record, while asking for 3 builds a group with
    // the default protocols, links it and returns it. A null result therefore does not mean "no
    // such group" but a null instance or a failed creation.
    if (!instance) return nullptr;
    // The first group with the id wins. If two groups with the same id have been appended, the
    // later one cannot be reached through this lookup.
    for (RtrT_Legacy_TB_Bridge_Group *g : rtr_list_of<RtrT_Legacy_TB_Bridge_Group>(instance->bridge_group_lptr))
        if (g && g->group_id == group_id) return g;
    RtrT_Legacy_TB_Bridge_Group *g = Rtr_Legacy_TB_Bridge_Group_Create(group_id);
    // The destroy function travels with the new group, because nobody else holds a pointer to it
    // if it cannot be linked. The result of the append is what the caller gets.
    return rtr_list_append(&instance->bridge_group_lptr, g, Rtr_Legacy_TB_Bridge_Group_Destroy);
}
void Rtr_Legacy_TB_Bridge_Group_Append(RtrT_Legacy_TB_Instance *instance, RtrT_Legacy_TB_Bridge_Group *group) noexcept {
    // The group_id is not compared with those already listed at this point. Call the lookup first
    // if an id has to stay unique within the instance.
    if (instance) rtr_list_append(&instance->bridge_group_lptr, group);
}
RtrT_Legacy_TB_Intf *Rtr_Legacy_TB_Intf_Create(void) noexcept {
    auto *t = rtr_plain_alloc<RtrT_Legacy_TB_Intf>();
    if (!t) return nullptr;
    // These three fields need a start value other than zero. The remaining fields, among them the
    // interface reference and the subinterface list, are used later on the assumption that the
    // allocation left them zeroed.
    t->priority = 32768;
    t->path_cost = -1;
    t->stp_status = 1;
    return t;
}
void Rtr_Legacy_TB_Intf_Destroy(RtrT_Legacy_TB_Intf *tb_intf) noexcept {
    if (!tb_intf) return;
    // Subinterfaces are records of the same type, so this calls itself for each of them and takes
    // down the whole tree below the interface. A subinterface must therefore hang on one parent
    // only and must not also be on the instance list, or it would be freed twice.
    rtr_list_destroy_with<RtrT_Legacy_TB_Intf>(tb_intf->subintf_lptr, Rtr_Legacy_TB_Intf_Destroy);
    prg_mem_free(tb_intf);
}
void Rtr_Legacy_TB_Intf_Subinterface_Append(RtrT_Legacy_TB_Intf *tb_intf, RtrT_Legacy_TB_Intf *tb_subintf) noexcept {
    if (!tb_intf || !tb_subintf) return;
    // The list is made on first use, so an interface without subinterfaces keeps a null list
    // pointer. Code that reads subintf_lptr has to expect that.
    if (!tb_intf->subintf_lptr) tb_intf->subintf_lptr = prg_list_create();
    rtr_list_append(&tb_intf->subintf_lptr, tb_subintf);
}
void Rtr_Legacy_TB_Intf_Reference_Set(RtrT_Legacy_TB_Intf *tb_intf, RtrT_Interface *intf_ptr) noexcept {
    // An interface whose media type is 0 is refused without any report, and so is a null pointer.
    // In both cases the earlier reference stays, which means that this setter cannot clear a
    // reference once it is set. The interface itself is only pointed to: destroying the bridging
    // record leaves it alone.
    if (tb_intf && intf_ptr && Rtr_Interface_Media_Type_Get(intf_ptr) != 0) tb_intf->intf_ptr = intf_ptr;
}
RtrT_Interface *Rtr_Legacy_TB_Intf_Reference_Get(const RtrT_Legacy_TB_Intf *tb_intf) noexcept {
    return tb_intf ? tb_intf->intf_ptr : nullptr;
}
RtrT_Legacy_TB_Intf *Rtr_Legacy_TB_Intf_Reference_Access(void *owner, const RtrT_Interface *intf_ptr) noexcept {
    if (!owner) return nullptr;
    /* Both owners keep their list second: the instance after its mode, a TB interface after its
     * reference; the two members sit at the same offset. */
    static_assert(offsetof(RtrT_Legacy_TB_Instance, tb_intf_lptr) == offsetof(RtrT_Legacy_TB_Intf, subintf_lptr));
    // The owner arrives untyped, so the caller must pass either an instance or a TB interface;
    // nothing at run time tells the two apart. Moving either list member breaks the build at the
    // assertion above instead of reading a wrong pointer here.
    const PrgT_List *list = static_cast<const RtrT_Legacy_TB_Intf *>(owner)->subintf_lptr;
    // Looks at one level only. Given the instance, it does not descend into subinterfaces; to find
    // one of those, pass its parent interface as the owner. The match is by pointer identity, so a
    // null intf_ptr finds the first entry that has no reference set.
    for (RtrT_Legacy_TB_Intf *t : rtr_list_of<RtrT_Legacy_TB_Intf>(list))
        if (t && t->intf_ptr == intf_ptr) return t;
    return nullptr;
}
void Rtr_Legacy_TB_Intf_Id_Set(RtrT_Legacy_TB_Intf *tb_intf, int32_t group_id) noexcept {
    if (tb_intf) tb_intf->group_id = group_id;
}
void Rtr_Legacy_TB_Intf_Priority_Set(RtrT_Legacy_TB_Intf *tb_intf, int32_t priority) noexcept {
    if (tb_intf) tb_intf->priority = priority;
}
void Rtr_Legacy_TB_Intf_Cost_Set(RtrT_Legacy_TB_Intf *tb_intf, int32_t cost) noexcept {
    if (tb_intf) tb_intf->path_cost = cost;
}
void Rtr_Legacy_TB_Intf_STP_Status_Set(RtrT_Legacy_TB_Intf *tb_intf, int32_t status) noexcept {
    if (tb_intf) tb_intf->stp_status = status;
}
RtrT_Legacy_TB_Bridge_Group *Rtr_Legacy_TB_Bridge_Group_Create(int32_t group_id) noexcept {
    auto *g = rtr_plain_alloc<RtrT_Legacy_TB_Bridge_Group>();
    if (!g) return nullptr;
    g->group_id = group_id;
    // Only the routed list is made explicitly. The bridged list comes into being through the
    // appends below, which are given the address of its pointer, and this relies on that pointer
    // starting out null.
    g->routed_lptr = prg_list_create();
    const std::initializer_list<const char *> bridged = {"ip", "ipx", "appletalk", "dec"};
    // Each new group starts with these four protocols as bridged and none as routed. Callers
    // describe a different set by removing from and adding to the lists afterwards.
    for (const char *p : bridged) Rtr_Legacy_TB_Add_Bridged_Protocol(g, p);
    g->stp_priority = 32768;
    g->hello_interval = 1;
    // The add function returns nothing, so a failed append shows up only in the list size. With
    // four default names the size must be 4; if one could not be stored it would be 3 and the
    // creation counts as failed. Taking the expected number from the initializer keeps the test
    // right when a name is added or dropped there.
    return rtr_create_done(g, Rtr_Legacy_TB_Bridge_Group_Destroy, g->routed_lptr,
                           prg_list_size(g->bridged_lptr) == static_cast<int32_t>(bridged.size()));
}
void Rtr_Legacy_TB_Bridge_Group_Destroy(RtrT_Legacy_TB_Bridge_Group *group) noexcept {
    if (!group) return;
    // The group owns both lists with their strings as well as the stp_protocol text, so all of
    // these go before the record that points to them.
    rtr_text_list_destroy(&group->bridged_lptr);
    rtr_text_list_destroy(&group->routed_lptr);
    prg_mem_free(group->stp_protocol);
    prg_mem_free(group);
}
void Rtr_Legacy_TB_Add_Bridged_Protocol(RtrT_Legacy_TB_Bridge_Group *group, const char *protocol) noexcept {
    // Adding a protocol here does not take it off the routed list, and the routed counterpart does
    // not touch the bridged one. A caller that moves a protocol from one side to the other has to
    // make both calls.
    if (group && protocol) rtr_text_list_append(&group->bridged_lptr, protocol);
}
void Rtr_Legacy_TB_Add_Routed_Protocol(RtrT_Legacy_TB_Bridge_Group *group, const char *protocol) noexcept {
    if (group && protocol) rtr_text_list_append(&group->routed_lptr, protocol);
}
void Rtr_Legacy_TB_Remove_Bridged_Protocol(RtrT_Legacy_TB_Bridge_Group *group, const char *protocol) noexcept {
    if (group) rtr_legacy_protocol_remove(group->bridged_lptr, protocol);
}
void Rtr_Legacy_TB_Remove_Routed_Protocol(RtrT_Legacy_TB_Bridge_Group *group, const char *protocol) noexcept {
    if (group) rtr_legacy_protocol_remove(group->routed_lptr, protocol);
}

// ---- source-route bridging ----------------------------------------------------------------------

RtrT_Legacy_SB_Instance *Rtr_Legacy_SB_Instance_Create(void) noexcept {
    FIN("Rtr_Legacy_SB_Instance_Create ()");
    auto *sb = rtr_plain_alloc<RtrT_Legacy_SB_Instance>();
    if (!sb) return nullptr;
    sb->srb_intf_lptr = prg_list_create();
    sb->tlb_lptr = prg_list_create();
    sb->acl_lptr = prg_list_create();
    sb->ring_group_lptr = prg_list_create();
    return rtr_create_done(sb, Rtr_Legacy_SB_Instance_Destroy, sb->srb_intf_lptr, sb->tlb_lptr, sb->acl_lptr,
                           sb->ring_group_lptr);
}
void Rtr_Legacy_SB_Instance_Destroy(RtrT_Legacy_SB_Instance *instance) noexcept {
    FIN("Rtr_Legacy_SB_Instance_Destroy (instance)");
    if (!instance) return;
    // The four lists belong to the instance with everything on them. The record itself goes last
    // because the list pointers are read from it.
    rtr_list_destroy_with<RtrT_Legacy_SB_Ring_Group>(instance->ring_group_lptr, rtr_legacy_sb_ring_group_release);
    rtr_list_destroy_with<RtrT_Legacy_Source_Intf>(instance->srb_intf_lptr, Rtr_Legacy_SB_Intf_Destroy);
    rtr_list_destroy_with<RtrT_Legacy_SB_TLB>(instance->tlb_lptr, Rtr_Legacy_SB_TLB_Destroy);
    rtr_list_destroy_with<RtrT_Legacy_SB_ACL>(instance->acl_lptr, Rtr_Legacy_SB_ACL_Destroy);
    prg_mem_free(instance);
}
int32_t Rtr_Legacy_SB_Num_Interfaces_Get(const RtrT_Legacy_SB_Instance *instance) noexcept {
    return instance ? prg_list_size(instance->srb_intf_lptr) : 0;
}
RtrT_Legacy_Source_Intf *Rtr_Legacy_SB_Intf_Access(const RtrT_Legacy_SB_Instance *instance, int32_t position) noexcept {
    return instance ? rtr_list_at<RtrT_Legacy_Source_Intf>(instance->srb_intf_lptr, position) : nullptr;
}
void Rtr_Legacy_SB_Intf_Append(RtrT_Legacy_SB_Instance *instance, RtrT_Legacy_Source_Intf *srb_intf) noexcept {
    if (instance) rtr_list_append(&instance->srb_intf_lptr, srb_intf);
}
RtrT_Legacy_Source_Intf *Rtr_Legacy_SB_Intf_Remove(RtrT_Legacy_SB_Instance *instance, int32_t position) noexcept {
    // The record is handed back and not destroyed, so the caller now has to destroy it or append
    // it somewhere else. Positions of later entries shift down: after taking position 0, the
    // former entry 1 is found at 0, which matters when removing inside a loop.
    return instance ? rtr_list_take<RtrT_Legacy_Source_Intf>(instance->srb_intf_lptr, position) : nullptr;
}
int32_t Rtr_Legacy_SB_Num_ACLs_Get(const RtrT_Legacy_SB_Instance *instance) noexcept {
    return instance ? prg_list_size(instance->acl_lptr) : 0;
}
RtrT_Legacy_SB_ACL *Rtr_Legacy_SB_ACL_Access(const RtrT_Legacy_SB_Instance *instance, int32_t position) noexcept {
    return instance ? rtr_list_at<RtrT_Legacy_SB_ACL>(instance->acl_lptr, position) : nullptr;
}
void Rtr_Legacy_SB_ACL_Append(RtrT_Legacy_SB_Instance *instance, RtrT_Legacy_SB_ACL *acl) noexcept {
    if (instance) rtr_list_append(&instance->acl_lptr, acl);
}
RtrT_Legacy_SB_ACL *Rtr_Legacy_SB_ACL_Remove(RtrT_Legacy_SB_Instance *instance, int32_t position) noexcept {
    // As with interfaces, the caller becomes responsible for the returned list and its entries.
    return instance ? rtr_list_take<RtrT_Legacy_SB_ACL>(instance->acl_lptr, position) : nullptr;
}
void Rtr_Legacy_SB_Ring_Group_Append(RtrT_Legacy_SB_Instance *instance, RtrT_Legacy_SB_Ring_Group *ring_group) noexcept {
    if (instance) rtr_list_append(&instance->ring_group_lptr, ring_group);
}
void Rtr_Legacy_SB_TLB_Append(RtrT_Legacy_SB_Instance *instance, RtrT_Legacy_SB_TLB *tlb) noexcept {
    if (instance) rtr_list_append(&instance->tlb_lptr, tlb);
}
RtrT_Legacy_SB_Ring_Group *Rtr_Legacy_SB_Ring_Group_Create(int32_t ring_number) noexcept {
    auto *rg = rtr_plain_alloc<RtrT_Legacy_SB_Ring_Group>();
    if (!rg) return nullptr;
    rg->ring_number = ring_number;
    return rg;
}
void Rtr_Legacy_SB_Ring_Group_Destroy(RtrT_Legacy_SB_Ring_Group *ring_group) noexcept {
    if (!ring_group) return;
    // The virtual MAC is a string held by the ring group alone, so it has to go before the record.
    prg_mem_free(ring_group->virtual_mac);
    prg_mem_free(ring_group);
}
void Rtr_Legacy_SB_Ring_Group_Virtual_Mac_Address_Set(RtrT_Legacy_SB_Ring_Group *ring_group, const char *mac) noexcept {
    if (ring_group) rtr_text_set_present(&ring_group->virtual_mac, mac);
}
RtrT_Legacy_SB_TLB *Rtr_Legacy_SB_TLB_Create(int32_t ring_group) noexcept {
    auto *tlb = rtr_plain_alloc<RtrT_Legacy_SB_TLB>();
    if (!tlb) return nullptr;
    // Only the ring group is fixed at creation. The other three numbers keep what the allocation
    // left until their setters are called, and no setter changes the ring group later.
    tlb->ring_group = ring_group;
    return tlb;
}
void Rtr_Legacy_SB_TLB_Destroy(RtrT_Legacy_SB_TLB *tlb) noexcept { prg_mem_free(tlb); }
void Rtr_Legacy_SB_TLB_Source_Bridge_Set(RtrT_Legacy_SB_TLB *tlb, int32_t value) noexcept {
    if (tlb) tlb->source_bridge = value;
}
void Rtr_Legacy_SB_TLB_Pseudoring_Set(RtrT_Legacy_SB_TLB *tlb, int32_t value) noexcept {
    if (tlb) tlb->pseudoring = value;
}
void Rtr_Legacy_SB_TLB_Transparent_Bridge_Set(RtrT_Legacy_SB_TLB *tlb, int32_t value) noexcept {
    if (tlb) tlb->transparent_bridge = value;
}
RtrT_Legacy_Source_Intf *Rtr_Legacy_SB_Intf_Create(void) noexcept {
    auto *s = rtr_plain_alloc<RtrT_Legacy_Source_Intf>();
    if (!s) return nullptr;
    // These four start at -1, so that a number never set differs from one set to 0. The spanning
    // status and ring speed get no such mark: for them an untouched field and an explicit 0 look
    // alike.
    s->source_ring = s->bridge_number = s->target_ring = s->bridge_group = -1;
    return s;
}
void Rtr_Legacy_SB_Intf_Destroy(RtrT_Legacy_Source_Intf *srb_intf) noexcept {
    if (!srb_intf) return;
    // The rif records and the two address list texts belong to this interface and go with it. The
    // interface reference is left alone, since the record only points to it.
    rtr_list_destroy_with<RtrT_DLSW_Intf_Rif>(srb_intf->rif_lptr, rtr_legacy_rif_destroy);
    prg_mem_free(srb_intf->input_address_list);
    prg_mem_free(srb_intf->output_address_list);
    prg_list_destroy(srb_intf->subintf_lptr, 0); /* the subinterface records are not owned */
    prg_mem_free(srb_intf);
}
RtrT_Interface *Rtr_Legacy_SB_Intf_Reference_Get(const RtrT_Legacy_Source_Intf *srb_intf) noexcept {
    return srb_intf ? srb_intf->intf_ptr : nullptr;
}
void Rtr_Legacy_SB_Intf_Reference_Set(RtrT_Legacy_Source_Intf *srb_intf, RtrT_Interface *intf_ptr) noexcept {
    // Same rule as on the transparent side: null or media type 0 leaves the current reference in
    // place without telling the caller.
    if (srb_intf && intf_ptr && Rtr_Interface_Media_Type_Get(intf_ptr) != 0) srb_intf->intf_ptr = intf_ptr;
}
void Rtr_Legacy_SB_Intf_Subinterface_Append(RtrT_Legacy_Source_Intf *srb_intf, RtrT_Legacy_Source_Intf *srb_subintf) noexcept {
    if (!srb_intf || !srb_subintf) return;
    // Unlike a TB interface, this one does not destroy its subinterfaces, so appending one here
    // does not settle who frees it. The caller must keep it under another owner, such as the
    // instance list, and that owner must not free it while this list is still being read.
    if (!srb_intf->subintf_lptr) srb_intf->subintf_lptr = prg_list_create();
    rtr_list_append(&srb_intf->subintf_lptr, srb_subintf);
}
void Rtr_Legacy_SB_Intf_Source_Ring_Set(RtrT_Legacy_Source_Intf *s, int32_t value) noexcept {
    if (s) s->source_ring = value;
}
void Rtr_Legacy_SB_Intf_Bridge_Number_Set(RtrT_Legacy_Source_Intf *s, int32_t value) noexcept {
    if (s) s->bridge_number = value;
}
void Rtr_Legacy_SB_Intf_Target_Ring_Number_Set(RtrT_Legacy_Source_Intf *s, int32_t value) noexcept {
    if (s) s->target_ring = value;
}
void Rtr_Legacy_SB_Intf_Spanning_Status_Set(RtrT_Legacy_Source_Intf *s, int32_t value) noexcept {
    if (s) s->spanning_status = value;
}
void Rtr_Legacy_SB_Intf_Ring_Speed_Set(RtrT_Legacy_Source_Intf *s, int32_t value) noexcept {
    if (s) s->ring_speed = value;
}
void Rtr_Legacy_SB_Intf_Bridge_Group_Set(RtrT_Legacy_Source_Intf *s, int32_t value) noexcept {
    if (s) s->bridge_group = value;
}
void Rtr_Legacy_SB_Intf_Input_Address_List_Set(RtrT_Legacy_Source_Intf *s, const char *list) noexcept {
    if (s) rtr_text_set_present(&s->input_address_list, list);
}
void Rtr_Legacy_SB_Intf_Output_Address_List_Set(RtrT_Legacy_Source_Intf *s, const char *list) noexcept {
    if (s) rtr_text_set_present(&s->output_address_list, list);
}
RtrT_DLSW_Intf_Rif *Rtr_Legacy_SB_Intf_Rif_Create(void) noexcept { return rtr_plain_alloc<RtrT_DLSW_Intf_Rif>(); }
void Rtr_Legacy_SB_Intf_Rif_Destroy(RtrT_DLSW_Intf_Rif *rif) noexcept {
    if (!rif) return;
    prg_mem_free(rif->protocols);
    prg_mem_free(rif);
}
RtrT_Legacy_SB_ACL *Rtr_Legacy_SB_ACL_Create(void) noexcept {
    FIN("Rtr_Legacy_SB_ACL_Create ()");
    auto *acl = rtr_plain_alloc<RtrT_Legacy_SB_ACL>();
    if (!acl) return nullptr;
    // The name is not set here, so an ACL can exist without one until the name setter is called.
    // Only the entry list decides whether creation succeeds.
    acl->entry_lptr = prg_list_create();
    return rtr_create_done(acl, Rtr_Legacy_SB_ACL_Destroy, acl->entry_lptr);
}
void Rtr_Legacy_SB_ACL_Destroy(RtrT_Legacy_SB_ACL *acl) noexcept {
    if (!acl) return;
    prg_mem_free(acl->name);
    // Entries on the list are owned by the ACL, each with up to four address and mask strings of
    // its own, so they need their own destroy function and not a plain free.
    rtr_list_destroy_with<RtrT_Legacy_SB_ACL_Entry>(acl->entry_lptr, Rtr_Legacy_SB_ACL_Entry_Destroy);
    prg_mem_free(acl);
}
// Returns the record's own string and not a copy. The caller must not free it, and should not keep
// it across a later name change or the destruction of the ACL.
char *Rtr_Legacy_SB_ACL_Name_Get(const RtrT_Legacy_SB_ACL *acl) noexcept { return acl ? acl->name : nullptr; }
void Rtr_Legacy_SB_ACL_Name_Set(RtrT_Legacy_SB_ACL *acl, const char *name) noexcept {
    if (acl) rtr_text_set_present(&acl->name, name);
}
RtrT_Legacy_SB_ACL_Entry *Rtr_Legacy_SB_ACL_Entry_Create(void) noexcept {
    auto *e = rtr_plain_alloc<RtrT_Legacy_SB_ACL_Entry>();
    if (!e) return nullptr;
    // An entry has an action from the start, without any setter call; the address and mask texts
    // stay unset until given.
    e->action = 2;
    return e;
}
void Rtr_Legacy_SB_ACL_Entry_Destroy(RtrT_Legacy_SB_ACL_Entry *entry) noexcept {
    if (!entry) return;
    // A new string field in the entry has to be added to this list too, otherwise it leaks each
    // time an ACL is destroyed.
    for (char *t : {entry->src_address, entry->src_mask, entry->dst_address, entry->dst_mask}) prg_mem_free(t);
    prg_mem_free(entry);
}
void Rtr_Legacy_SB_ACL_Entry_Action_Set(RtrT_Legacy_SB_ACL_Entry *entry, int32_t action) noexcept {
    if (entry) entry->action = action;
}
void Rtr_Legacy_SB_ACL_Entry_Source_Address_Set(RtrT_Legacy_SB_ACL_Entry *e, const char *text) noexcept {
    if (e) rtr_text_set_present(&e->src_address, text);
}
void Rtr_Legacy_SB_ACL_Entry_Source_Mask_Set(RtrT_Legacy_SB_ACL_Entry *e, const char *text) noexcept {
    if (e) rtr_text_set_present(&e->src_mask, text);
}
void Rtr_Legacy_SB_ACL_Entry_Destination_Address_Set(RtrT_Legacy_SB_ACL_Entry *e, const char *text) noexcept {
    if (e) rtr_text_set_present(&e->dst_address, text);
}
void Rtr_Legacy_SB_ACL_Entry_Destination_Mask_Set(RtrT_Legacy_SB_ACL_Entry *e, const char *text) noexcept {
    if (e) rtr_text_set_present(&e->dst_mask, text);
}

// ---- RSRB ----------------------------------------------------------------------------------------

RtrT_RSRB_Group *Rtr_RSRB_Group_Create(void) noexcept {
    auto *g = rtr_plain_alloc<RtrT_RSRB_Group>();
    if (!g) return nullptr;
    g->peer_lptr = prg_list_create();
    return rtr_create_done(g, Rtr_RSRB_Group_Destroy, g->peer_lptr);
}
void Rtr_RSRB_Group_Destroy(RtrT_RSRB_Group *group) noexcept {
    if (!group) return;
    // Peers appended to the group are destroyed with it, so a peer must not be shared between two
    // groups.
    rtr_list_destroy_with<RtrT_RSRB_Peer>(group->peer_lptr, Rtr_RSRB_Peer_Destroy);
    prg_mem_free(group);
}
int32_t Rtr_RSRB_Group_Num_Peers_Get(const RtrT_RSRB_Group *group) noexcept {
    return group ? prg_list_size(group->peer_lptr) : 0;
}
RtrT_RSRB_Peer *Rtr_RSRB_Group_Peer_Access(const RtrT_RSRB_Group *group, int32_t position) noexcept {
    return group ? rtr_list_at<RtrT_RSRB_Peer>(group->peer_lptr, position) : nullptr;
}
void Rtr_RSRB_Group_Peer_Append(RtrT_RSRB_Group *group, RtrT_RSRB_Peer *peer) noexcept {
    if (group) rtr_list_append(&group->peer_lptr, peer);
}
RtrT_RSRB_Peer *Rtr_RSRB_Peer_Create(int32_t ring_number) noexcept {
    auto *p = rtr_plain_alloc<RtrT_RSRB_Peer>();
    if (!p) return nullptr;
    // The ring number is given once, here. The window and the backup ring group start at -1 so
    // that "not configured" can be told from a real 0, while the status starts at 1.
    p->ring_number = ring_number;
    p->status = 1;
    p->tcp_receive_window = -1;
    p->backup_ring_group = -1;
    return p;
}
void Rtr_RSRB_Peer_Destroy(RtrT_RSRB_Peer *peer) noexcept {
    if (!peer) return;
    // These three texts are all that the peer owns besides itself; the other fields are plain
    // numbers.
    for (char *t : {peer->virtual_mac, peer->ip_address, peer->interface_name}) prg_mem_free(t);
    prg_mem_free(peer);
}
void Rtr_RSRB_Peer_Encapsulation_Set(RtrT_RSRB_Peer *peer, int32_t value) noexcept {
    if (peer) peer->encapsulation = value;
}
void Rtr_RSRB_Peer_DLCI_Number_Set(RtrT_RSRB_Peer *peer, int32_t value) noexcept {
    if (peer) peer->dlci = value;
}
// A null peer gives 0, which is also what a peer with a dlci of 0 gives. A caller that needs the
// difference must check the pointer first.
int32_t Rtr_RSRB_Peer_DLCI_Number_Get(const RtrT_RSRB_Peer *peer) noexcept { return peer ? peer->dlci : 0; }
void Rtr_RSRB_Peer_Local_ACK_Status_Set(RtrT_RSRB_Peer *peer, int32_t value) noexcept {
    if (peer) peer->local_ack = value;
}
void Rtr_RSRB_Peer_TCP_Receive_Window_Set(RtrT_RSRB_Peer *peer, int32_t value) noexcept {
    if (peer) peer->tcp_receive_window = value;
}
void Rtr_RSRB_Peer_Largest_Frame_Set(RtrT_RSRB_Peer *peer, int32_t value) noexcept {
    if (peer) peer->largest_frame = value;
}
void Rtr_RSRB_Peer_IP_Address_Set(RtrT_RSRB_Peer *peer, const char *text) noexcept {
    if (peer) rtr_text_set_present(&peer->ip_address, text);
}
void Rtr_RSRB_Peer_Interface_Name_Set(RtrT_RSRB_Peer *peer, const char *text) noexcept {
    if (peer) rtr_text_set_present(&peer->interface_name, text);
}
void Rtr_RSRB_Peer_Virtual_Mac_Address_Set(RtrT_RSRB_Peer *peer, const char *text) noexcept {
    if (peer) rtr_text_set_present(&peer->virtual_mac, text);
}

// ---- DLSw+ ---------------------------------------------------------------------------------------

RtrT_DLSW_Group *Rtr_DLSW_Group_Create(void) noexcept {
    auto *g = rtr_plain_alloc<RtrT_DLSW_Group>();
    if (!g) return nullptr;
    // The local peer and the timer are not made here. They stay null until their setters are
    // called, so a fresh group returns null for both.
    g->remote_peer_lptr = prg_list_create();
    g->bridge_lptr = prg_list_create();
    g->port_lptr = prg_list_create();
    g->ring_lptr = prg_list_create();
    return rtr_create_done(g, Rtr_DLSW_Group_Destroy, g->remote_peer_lptr, g->bridge_lptr, g->port_lptr, g->ring_lptr);
}
void Rtr_DLSW_Group_Destroy(RtrT_DLSW_Group *group) noexcept {
    if (!group) return;
    // The group owns its local peer, its timer and everything on its four lists. A local peer or
    // timer must therefore belong to one group only.
    Rtr_DLSW_Local_Peer_Destroy(group->local_peer);
    rtr_list_destroy_with<RtrT_DLSW_Remote_Peer>(group->remote_peer_lptr, Rtr_DLSW_Remote_Peer_Destroy);
    // Bridges and rings hold only numbers, so letting the list free its entries is enough, whereas
    // ports carry an interface name and need their own destroy function. If a bridge or ring ever
    // gains an owned pointer, this call has to change with it.
    prg_list_destroy(group->bridge_lptr, 1);
    rtr_list_destroy_with<RtrT_DLSW_Port>(group->port_lptr, Rtr_DLSW_Port_Destroy);
    prg_list_destroy(group->ring_lptr, 1);
    prg_mem_free(group->timer);
    prg_mem_free(group);
}
RtrT_DLSW_Local_Peer *Rtr_DLSW_Group_Local_Peer_Get(const RtrT_DLSW_Group *group) noexcept {
    return group ? group->local_peer : nullptr;
}
void Rtr_DLSW_Group_Local_Peer_Set(RtrT_DLSW_Group *group, RtrT_DLSW_Local_Peer *peer) noexcept {
    // Setting the peer that is already held must do nothing: without this test it would be
    // destroyed below and then stored again as a dangling pointer. Passing null is a valid way to
    // destroy the current local peer and leave the group without one.
    if (!group || group->local_peer == peer) return;
    Rtr_DLSW_Local_Peer_Destroy(group->local_peer); /* the group owns the one it held */
    group->local_peer = peer;
}
RtrT_DLSW_Timer *Rtr_DLSW_Group_Timer_Get(const RtrT_DLSW_Group *group) noexcept { return group ? group->timer : nullptr; }
void Rtr_DLSW_Group_Timer_Set(RtrT_DLSW_Group *group, RtrT_DLSW_Timer *timer) noexcept {
    if (!group || group->timer == timer) return;
    // Follows the same take-over rule as the local peer. A plain free matches
    // Rtr_DLSW_Timer_Destroy, since a timer has no strings or lists; any pointer obtained earlier
    // through the getter is dead after this.
    prg_mem_free(group->timer);
    group->timer = timer;
}
int32_t Rtr_DLSW_Group_Num_Remote_Peers_Get(const RtrT_DLSW_Group *group) noexcept {
    return group ? prg_list_size(group->remote_peer_lptr) : 0;
}
RtrT_DLSW_Remote_Peer *Rtr_DLSW_Group_Remote_Peer_Access(const RtrT_DLSW_Group *group, int32_t position) noexcept {
    return group ? rtr_list_at<RtrT_DLSW_Remote_Peer>(group->remote_peer_lptr, position) : nullptr;
}
void Rtr_DLSW_Group_Remote_Peer_Append(RtrT_DLSW_Group *group, RtrT_DLSW_Remote_Peer *peer) noexcept {
    if (group) rtr_list_append(&group->remote_peer_lptr, peer);
}
void Rtr_DLSW_Group_Ring_Append(RtrT_DLSW_Group *group, RtrT_DLSW_Ring *ring) noexcept {
    if (group) rtr_list_append(&group->ring_lptr, ring);
}
void Rtr_DLSW_Group_Port_Append(RtrT_DLSW_Group *group, RtrT_DLSW_Port *port) noexcept {
    if (group) rtr_list_append(&group->port_lptr, port);
}
void Rtr_DLSW_Group_Bridge_Append(RtrT_DLSW_Group *group, RtrT_DLSW_Bridge *bridge) noexcept {
    if (group) rtr_list_append(&group->bridge_lptr, bridge);
}
RtrT_DLSW_Local_Peer *Rtr_DLSW_Local_Peer_Create(void) noexcept {
    auto *p = rtr_plain_alloc<RtrT_DLSW_Local_Peer>();
    if (!p) return nullptr;
    // The cost applies until the cost setter overrides it; a remote peer starts with the same
    // value. All other fields are left as allocated.
    p->cost = 3;
    return p;
}
void Rtr_DLSW_Local_Peer_Destroy(RtrT_DLSW_Local_Peer *peer) noexcept {
    if (!peer) return;
    prg_mem_free(peer->peer_address);
    prg_mem_free(peer);
}
void Rtr_DLSW_Local_Peer_Address_Set(RtrT_DLSW_Local_Peer *p, const char *text) noexcept {
    if (p) rtr_text_set_present(&p->peer_address, text);
}
void Rtr_DLSW_Local_Peer_Group_Set(RtrT_DLSW_Local_Peer *p, int32_t value) noexcept {
    if (p) p->group = value;
}
void Rtr_DLSW_Local_Peer_Cluster_ID_Set(RtrT_DLSW_Local_Peer *p, int32_t value) noexcept {
    if (p) p->cluster_id = value;
}
void Rtr_DLSW_Local_Peer_Cost_Set(RtrT_DLSW_Local_Peer *p, int32_t value) noexcept {
    if (p) p->cost = value;
}
void Rtr_DLSW_Local_Peer_Border_Set(RtrT_DLSW_Local_Peer *p, int32_t value) noexcept {
    if (p) p->border = value;
}
void Rtr_DLSW_Local_Peer_Keepalive_Set(RtrT_DLSW_Local_Peer *p, int32_t value) noexcept {
    if (p) p->keepalive = value;
}
void Rtr_DLSW_Local_Peer_Passive_Set(RtrT_DLSW_Local_Peer *p, int32_t value) noexcept {
    if (p) p->passive = value;
}
void Rtr_DLSW_Local_Peer_Promiscuous_Set(RtrT_DLSW_Local_Peer *p, int32_t value) noexcept {
    if (p) p->promiscuous = value;
}
RtrT_DLSW_Remote_Peer *Rtr_DLSW_Remote_Peer_Create(void) noexcept {
    auto *p = rtr_plain_alloc<RtrT_DLSW_Remote_Peer>();
    if (!p) return nullptr;
    p->cost = 3;
    return p;
}
void Rtr_DLSW_Remote_Peer_Destroy(RtrT_DLSW_Remote_Peer *peer) noexcept {
    if (!peer) return;
    prg_mem_free(peer->ip_address);
    prg_mem_free(peer->interface_name);
    // Creation does not make a backup list, so for many peers this pointer is still as the
    // allocation left it. When there is one, the peer owns the backups on it.
    rtr_list_destroy_with<RtrT_DLSW_Remote_Peer_Backup>(peer->backup_lptr, rtr_dlsw_backup_release);
    prg_mem_free(peer->dest_mac);
    prg_mem_free(peer->dest_mac_filter);
    prg_mem_free(peer);
}
void Rtr_DLSW_Remote_Peer_IP_Address_Set(RtrT_DLSW_Remote_Peer *p, const char *text) noexcept {
    if (p) rtr_text_set_present(&p->ip_address, text);
}
void Rtr_DLSW_Remote_Peer_Interface_Name_Set(RtrT_DLSW_Remote_Peer *p, const char *text) noexcept {
    if (p) rtr_text_set_present(&p->interface_name, text);
}
void Rtr_DLSW_Remote_Peer_Destination_MAC_Address_Set(RtrT_DLSW_Remote_Peer *p, const char *text) noexcept {
    if (p) rtr_text_set_present(&p->dest_mac, text);
}
void Rtr_DLSW_Remote_Peer_Destination_MAC_Filter_Set(RtrT_DLSW_Remote_Peer *p, const char *text) noexcept {
    if (p) rtr_text_set_present(&p->dest_mac_filter, text);
}
void Rtr_DLSW_Remote_Peer_Encapsulation_Set(RtrT_DLSW_Remote_Peer *p, int32_t value) noexcept {
    if (p) p->encapsulation = value;
}
void Rtr_DLSW_Remote_Peer_DLCI_Number_Set(RtrT_DLSW_Remote_Peer *p, int32_t value) noexcept {
    if (p) p->dlci = value;
}
void Rtr_DLSW_Remote_Peer_Cluster_ID_Set(RtrT_DLSW_Remote_Peer *p, int32_t value) noexcept {
    if (p) p->cluster_id = value;
}
void Rtr_DLSW_Remote_Peer_Cost_Set(RtrT_DLSW_Remote_Peer *p, int32_t value) noexcept {
    if (p) p->cost = value;
}
void Rtr_DLSW_Remote_Peer_Passive_Status_Set(RtrT_DLSW_Remote_Peer *p, int32_t value) noexcept {
    if (p) p->passive = value;
}
void Rtr_DLSW_Remote_Peer_RIF_Passthru_Status_Set(RtrT_DLSW_Remote_Peer *p, int32_t value) noexcept {
    if (p) p->rif_passthru = value;
}
void Rtr_DLSW_Remote_Peer_Linger_Set(RtrT_DLSW_Remote_Peer *, int32_t) noexcept {}
void Rtr_DLSW_Remote_Peer_Dynamic_Status_Set(RtrT_DLSW_Remote_Peer *, int32_t) noexcept {}
RtrT_DLSW_Remote_Peer_Backup *Rtr_DLSW_Remote_Peer_Backup_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_DLSW_Remote_Peer_Backup>();
}
void Rtr_DLSW_Remote_Peer_Backup_Destroy(RtrT_DLSW_Remote_Peer_Backup *backup) noexcept {
    if (!backup) return;
    prg_mem_free(backup->peer_id);
    prg_mem_free(backup);
}
RtrT_DLSW_Ring *Rtr_DLSW_Ring_Create(void) noexcept { return rtr_plain_alloc<RtrT_DLSW_Ring>(); }
void Rtr_DLSW_Ring_Destroy(RtrT_DLSW_Ring *ring) noexcept { prg_mem_free(ring); }
void Rtr_DLSW_Ring_List_Number_Set(RtrT_DLSW_Ring *ring, int32_t value) noexcept {
    if (ring) ring->list_number = value;
}
void Rtr_DLSW_Ring_Number_Set(RtrT_DLSW_Ring *ring, int32_t value) noexcept {
    if (ring) ring->ring_number = value;
}
RtrT_DLSW_Bridge *Rtr_DLSW_Bridge_Create(void) noexcept { return rtr_plain_alloc<RtrT_DLSW_Bridge>(); }
void Rtr_DLSW_Bridge_Destroy(RtrT_DLSW_Bridge *bridge) noexcept { prg_mem_free(bridge); }
void Rtr_DLSW_Bridge_Ring_List_Number_Set(RtrT_DLSW_Bridge *bridge, int32_t value) noexcept {
    // The number is only stored; nothing here checks that the group has a ring with the same list
    // number. The ports work the same way, so records may be filled in and appended in whatever
    // order the configuration is read.
    if (bridge) bridge->list_number = value;
}
void Rtr_DLSW_Bridge_Group_Number_Set(RtrT_DLSW_Bridge *bridge, int32_t value) noexcept {
    if (bridge) bridge->group_number = value;
}
RtrT_DLSW_Port *Rtr_DLSW_Port_Create(void) noexcept { return rtr_plain_alloc<RtrT_DLSW_Port>(); }
void Rtr_DLSW_Port_Destroy(RtrT_DLSW_Port *port) noexcept {
    if (!port) return;
    // This string is the reason why the group does not free its ports as bare records.
    prg_mem_free(port->interface_name);
    prg_mem_free(port);
}
void Rtr_DLSW_Port_List_Number_Set(RtrT_DLSW_Port *port, int32_t value) noexcept {
    if (port) port->list_number = value;
}
void Rtr_DLSW_Port_Interface_Name_Set(RtrT_DLSW_Port *port, const char *text) noexcept {
    if (port) rtr_text_set_present(&port->interface_name, text);
}
RtrT_DLSW_Timer *Rtr_DLSW_Timer_Create(void) noexcept { return rtr_plain_alloc<RtrT_DLSW_Timer>(); }
void Rtr_DLSW_Timer_Destroy(RtrT_DLSW_Timer *timer) noexcept { prg_mem_free(timer); }
void Rtr_DLSW_Timer_Explorer_Wait_Time_Set(RtrT_DLSW_Timer *t, int32_t value) noexcept {
    // The timer setters store the number as given, with no range check and no unit conversion. The
    // group keeps the pointer itself, so a change made after the timer was attached is seen
    // through the group at once.
    if (t) t->explorer_wait_time = value;
}
void Rtr_DLSW_Timer_Explorer_Delay_Time_Set(RtrT_DLSW_Timer *t, int32_t value) noexcept {
    if (t) t->explorer_delay_time = value;
}
void Rtr_DLSW_Timer_Netbios_Explorer_Timeout_Set(RtrT_DLSW_Timer *t, int32_t value) noexcept {
    if (t) t->netbios_explorer_timeout = value;
}
void Rtr_DLSW_Timer_Sna_Explorer_Timeout_Set(RtrT_DLSW_Timer *t, int32_t value) noexcept {
    if (t) t->sna_explorer_timeout = value;
}

} // extern "C"
