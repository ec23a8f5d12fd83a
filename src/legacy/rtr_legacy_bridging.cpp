// Source-route and transparent bridging instances of a router description.
#include "legacy/rtr_legacy_bridging.h"

#include "core/rtr_list.h"
#include "core/rtr_text.h"
#include "vos.h"

namespace {

template <typename T>
T *rtr_legacy_alloc() noexcept {
    return static_cast<T *>(prg_mem_alloc(sizeof(T)));
}

PrgT_List *rtr_legacy_sb_acls(const RtrT_Legacy_SB_Instance *instance) noexcept {
    return instance ? instance->acl_lptr : nullptr;
}

} // namespace

extern "C" {

RtrT_Legacy_SB_Instance *Rtr_Legacy_SB_Instance_Create(void) noexcept {
    FIN("Rtr_Legacy_SB_Instance_Create ()");
    auto *sb = rtr_legacy_alloc<RtrT_Legacy_SB_Instance>();
    sb->srb_intf_lptr = prg_list_create();
    sb->tlb_lptr = prg_list_create();
    sb->acl_lptr = prg_list_create();
    sb->ring_group_lptr = prg_list_create();
    return sb;
}

void Rtr_Legacy_SB_Instance_Destroy(RtrT_Legacy_SB_Instance *instance) noexcept {
    FIN("Rtr_Legacy_SB_Instance_Destroy (instance)");
    if (!instance) return;
    /* Interfaces, bridges and ring groups are released whole until their records own texts. */
    prg_list_destroy(instance->srb_intf_lptr, 1);
    prg_list_destroy(instance->tlb_lptr, 1);
    rtr_list_destroy_with<RtrT_Legacy_SB_ACL>(instance->acl_lptr, Rtr_Legacy_SB_ACL_Destroy);
    prg_list_destroy(instance->ring_group_lptr, 1);
    prg_mem_free(instance);
}

int32_t Rtr_Legacy_SB_Num_ACLs_Get(const RtrT_Legacy_SB_Instance *instance) noexcept {
    return prg_list_size(rtr_legacy_sb_acls(instance));
}

RtrT_Legacy_SB_ACL *Rtr_Legacy_SB_ACL_Access(const RtrT_Legacy_SB_Instance *instance, int32_t position) noexcept {
    PrgT_List *list = rtr_legacy_sb_acls(instance);
    if (!list || position < 0 || position >= list->size) return nullptr;
    return static_cast<RtrT_Legacy_SB_ACL *>(prg_list_access(list, position));
}

RtrT_Legacy_SB_ACL *Rtr_Legacy_SB_ACL_Remove(RtrT_Legacy_SB_Instance *instance, int32_t position) noexcept {
    PrgT_List *list = rtr_legacy_sb_acls(instance);
    if (!list || position < 0 || position >= list->size) return nullptr;
    return static_cast<RtrT_Legacy_SB_ACL *>(prg_list_remove(list, position));
}

void Rtr_Legacy_SB_ACL_Append(RtrT_Legacy_SB_Instance *instance, RtrT_Legacy_SB_ACL *acl) noexcept {
    PrgT_List *list = rtr_legacy_sb_acls(instance);
    if (list && acl) prg_list_insert(list, acl, PRGC_LISTPOS_TAIL);
}

RtrT_Legacy_SB_ACL *Rtr_Legacy_SB_ACL_Create(void) noexcept {
    FIN("Rtr_Legacy_SB_ACL_Create ()");
    auto *acl = rtr_legacy_alloc<RtrT_Legacy_SB_ACL>();
    acl->entry_lptr = prg_list_create();
    return acl;
}

void Rtr_Legacy_SB_ACL_Destroy(RtrT_Legacy_SB_ACL *acl) noexcept {
    FIN("Rtr_Legacy_SB_ACL_Destroy (acl)");
    if (!acl) return;
    prg_list_destroy(acl->entry_lptr, 1);
    prg_mem_free(acl->name);
    prg_mem_free(acl);
}

char *Rtr_Legacy_SB_ACL_Name_Get(const RtrT_Legacy_SB_ACL *acl) noexcept { return acl ? acl->name : nullptr; }

void Rtr_Legacy_SB_ACL_Name_Set(RtrT_Legacy_SB_ACL *acl, const char *name) noexcept {
    if (acl) rtr_text_set(&acl->name, name);
}

RtrT_Legacy_TB_Instance *Rtr_Legacy_TB_Instance_Create(void) noexcept {
    FIN("Rtr_Legacy_TB_Instance_Create ()");
    auto *tb = rtr_legacy_alloc<RtrT_Legacy_TB_Instance>();
    tb->tb_intf_lptr = prg_list_create();
    tb->bridge_group_lptr = prg_list_create();
    return tb;
}

void Rtr_Legacy_TB_Instance_Destroy(RtrT_Legacy_TB_Instance *instance) noexcept {
    FIN("Rtr_Legacy_TB_Instance_Destroy (instance)");
    if (!instance) return;
    prg_list_destroy(instance->tb_intf_lptr, 1);
    prg_list_destroy(instance->bridge_group_lptr, 1);
    prg_mem_free(instance);
}

} // extern "C"
