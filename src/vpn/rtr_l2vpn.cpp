/* Layer-2 VPN records: creation with their defaults, release, and the lookups of pseudowire
 * classes, VFIs and VFI neighbours. */
#include "vpn/rtr_l2vpn.h"

#include <cstring>
#include <initializer_list>

#include "core/rtr_default_index.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "vos.h"

namespace {

enum rtr_l2vpn_int_default : int32_t {
    RTR_L2VPN_INT_VFI_VLAN_ID = 112,
    RTR_L2VPN_INT_VFI_BRIDGE_DOMAIN_ID = 113,
    RTR_L2VPN_INT_XC_PW_ID = 204,
    RTR_L2VPN_INT_XC_CONTROL_WORD = 205,
    RTR_L2VPN_INT_XC_LOCAL_LABEL = 206,
    RTR_L2VPN_INT_XC_REMOTE_LABEL = 207,
    RTR_L2VPN_INT_XC_VCCV = 208,
    RTR_L2VPN_INT_XC_TRANSPORT_MODE = 209,
};
enum rtr_l2vpn_bool_default : int32_t {
    RTR_L2VPN_BOOL_PWIRE_FALLBACK_DISABLED = 55,
    RTR_L2VPN_BOOL_VFI_SPLIT_HORIZON_DISABLED = 56,
    RTR_L2VPN_BOOL_VFI_ENCAPSULATION_MPLS = 57,
};

} // namespace

RTR_DEFAULT_TABLE(rtr_l2vpn_int_default, integer);
RTR_DEFAULT_TABLE(rtr_l2vpn_bool_default, boolean);

namespace {

/* First element from the head whose key equals `key` byte for byte; unlinked when `remove`. */
template <typename T, typename KeyFn>
T *rtr_l2vpn_access_remove(const char *key, PrgT_List *lptr, bool remove, KeyFn key_of) noexcept {
    if (!lptr || !key) return nullptr;
    return rtr_list_find_unlink<T>(
        lptr, [&](const T *e) { return rtr_text_exact(key_of(e), key); }, remove);
}

} // namespace

/* ---- pseudowire classes ---- */

RtrT_Pwire_Class *Rtr_Pwire_Class_Create(const char *class_name, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_Pwire_Class_Create (class_name, vendor_os)");
    auto *c = rtr_plain_alloc<RtrT_Pwire_Class>();
    if (!c) return nullptr;
    c->name = class_name ? prg_string_copy(class_name) : nullptr;
    c->tos = -1;
    c->ttl = 255;
    c->fallback_disabled = rtr_default(vendor_os, RTR_L2VPN_BOOL_PWIRE_FALLBACK_DISABLED);
    return rtr_create_done(c, Rtr_Pwire_Class_Destroy, rtr_copied(class_name, c->name));
}

void Rtr_Pwire_Class_Destroy(RtrT_Pwire_Class *c) noexcept {
    if (!c) return;
    for (char *text : {c->name, c->encapsulation, c->preferred_interface, c->preferred_peer_1, c->preferred_peer_2})
        prg_mem_free(text);
    prg_mem_free(c);
}

RtrT_Pwire_Class *Rtr_Pwire_Class_Access_Remove(const char *class_name, PrgT_List *lptr, int32_t remove) noexcept {
    return rtr_l2vpn_access_remove<RtrT_Pwire_Class>(class_name, lptr, remove != 0,
                                                     [](const RtrT_Pwire_Class *c) { return c->name; });
}

RtrT_Pwire_Class *Rtr_Pwire_Class_Access(const char *class_name, PrgT_List *lptr) noexcept {
    return Rtr_Pwire_Class_Access_Remove(class_name, lptr, 0);
}

RtrT_Pwire_Class *Rtr_Pwire_Class_Remove(const char *class_name, PrgT_List *lptr) noexcept {
    return Rtr_Pwire_Class_Access_Remove(class_name, lptr, 1);
}

/* ---- VFIs ---- */

RtrT_Vfi *Rtr_Vfi_Create(const char *vfi_name, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_Vfi_Create (vfi_name, vendor_os)");
    auto *v = rtr_plain_alloc<RtrT_Vfi>();
    if (!v) return nullptr;
    v->name = vfi_name ? prg_string_copy(vfi_name) : nullptr;
    v->vlan_id = rtr_default(vendor_os, RTR_L2VPN_INT_VFI_VLAN_ID);
    v->bridge_domain_id = rtr_default(vendor_os, RTR_L2VPN_INT_VFI_BRIDGE_DOMAIN_ID);
    return rtr_create_done(v, Rtr_Vfi_Destroy, rtr_copied(vfi_name, v->name));
}

void Rtr_Vfi_Destroy(RtrT_Vfi *v) noexcept {
    if (!v) return;
    prg_mem_free(v->name);
    Rtr_Vfi_Neighbor_List_Destroy(v->neighbors);
    prg_mem_free(v);
}

RtrT_Vfi *Rtr_Vfi_Access_Remove(const char *vfi_name, PrgT_List *lptr, int32_t remove) noexcept {
    return rtr_l2vpn_access_remove<RtrT_Vfi>(vfi_name, lptr, remove != 0, [](const RtrT_Vfi *v) { return v->name; });
}

RtrT_Vfi *Rtr_Vfi_Access(const char *vfi_name, PrgT_List *lptr) noexcept { return Rtr_Vfi_Access_Remove(vfi_name, lptr, 0); }

RtrT_Vfi *Rtr_Vfi_Remove(const char *vfi_name, PrgT_List *lptr) noexcept { return Rtr_Vfi_Access_Remove(vfi_name, lptr, 1); }

RtrT_Vfi_Neighbor *Rtr_Vfi_Neighbor_Create(const char *addr, RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    auto *n = rtr_plain_alloc<RtrT_Vfi_Neighbor>();
    if (!n) return nullptr;
    n->address = addr ? prg_string_copy(addr) : nullptr;
    n->split_horizon_disabled = rtr_default(vendor_os, RTR_L2VPN_BOOL_VFI_SPLIT_HORIZON_DISABLED);
    n->encapsulation_mpls = rtr_default(vendor_os, RTR_L2VPN_BOOL_VFI_ENCAPSULATION_MPLS);
    return rtr_create_done(n, Rtr_Vfi_Neighbor_Destroy, rtr_copied(addr, n->address));
}

void Rtr_Vfi_Neighbor_Destroy(RtrT_Vfi_Neighbor *n) noexcept {
    if (!n) return;
    prg_mem_free(n->address);
    prg_mem_free(n->encapsulation);
    prg_mem_free(n);
}

void Rtr_Vfi_Neighbor_List_Destroy(PrgT_List *lptr) noexcept {
    rtr_list_destroy_clear<RtrT_Vfi_Neighbor>(&lptr, Rtr_Vfi_Neighbor_Destroy);
}

RtrT_Vfi_Neighbor *Rtr_Vfi_Neighbor_Access_Remove(const char *addr, PrgT_List *lptr, int32_t remove) noexcept {
    return rtr_l2vpn_access_remove<RtrT_Vfi_Neighbor>(addr, lptr, remove != 0,
                                                      [](const RtrT_Vfi_Neighbor *n) { return n->address; });
}

RtrT_Vfi_Neighbor *Rtr_Vfi_Neighbor_Access(const char *addr, PrgT_List *lptr) noexcept {
    return Rtr_Vfi_Neighbor_Access_Remove(addr, lptr, 0);
}

RtrT_Vfi_Neighbor *Rtr_Vfi_Neighbor_Remove(const char *addr, PrgT_List *lptr) noexcept {
    return Rtr_Vfi_Neighbor_Access_Remove(addr, lptr, 1);
}

/* ---- cross-connect groups ---- */

RtrT_VPN_Cross_Connect_Group *Rtr_VPN_Cross_Connect_Group_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_VPN_Cross_Connect_Group>();
}

void Rtr_VPN_Cross_Connect_Group_Destroy(RtrT_VPN_Cross_Connect_Group *group) noexcept {
    if (!group) return;
    prg_mem_free(group->name);
    rtr_list_destroy_clear<RtrT_L2VPN_Cross_Connect>(&group->cross_connects, Rtr_L2VPN_Cross_Connect_Destroy);
    prg_mem_free(group);
}

RtrT_L2VPN_Cross_Connect *Rtr_L2VPN_Cross_Connect_Create(void) noexcept { return rtr_plain_alloc<RtrT_L2VPN_Cross_Connect>(); }

void Rtr_L2VPN_Cross_Connect_Destroy(RtrT_L2VPN_Cross_Connect *xc) noexcept {
    if (!xc) return;
    prg_mem_free(xc->name);
    rtr_text_list_destroy(&xc->interfaces);
    rtr_list_destroy_clear<RtrT_L2VPN_Cross_Connect_Neighbor>(&xc->neighbors, Rtr_L2VPN_Cross_Connect_Neighbor_Destroy);
    prg_mem_free(xc);
}

RtrT_L2VPN_Cross_Connect_Neighbor *
Rtr_L2VPN_Cross_Connect_Neighbor_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    auto *n = rtr_plain_alloc<RtrT_L2VPN_Cross_Connect_Neighbor>();
    if (!n) return nullptr;
    n->pw_id = rtr_default(vendor_os, RTR_L2VPN_INT_XC_PW_ID);
    n->control_word = rtr_default(vendor_os, RTR_L2VPN_INT_XC_CONTROL_WORD);
    n->local_label = rtr_default(vendor_os, RTR_L2VPN_INT_XC_LOCAL_LABEL);
    n->remote_label = rtr_default(vendor_os, RTR_L2VPN_INT_XC_REMOTE_LABEL);
    n->vccv = rtr_default(vendor_os, RTR_L2VPN_INT_XC_VCCV);
    n->transport_mode = rtr_default(vendor_os, RTR_L2VPN_INT_XC_TRANSPORT_MODE);
    return n;
}

void Rtr_L2VPN_Cross_Connect_Neighbor_Destroy(RtrT_L2VPN_Cross_Connect_Neighbor *n) noexcept {
    if (!n) return;
    prg_mem_free(n->address);
    prg_mem_free(n->pw_class);
    prg_mem_free(n->hello_l2tp_class);
    prg_mem_free(n);
}

/* ---- L2TP control channels ---- */

RtrT_L2TP_Control_Channel *RtrT_L2TP_Control_Channel_Create(void) noexcept {
    auto *c = rtr_plain_alloc<RtrT_L2TP_Control_Channel>();
    if (!c) return nullptr;
    c->receive_window_size = 30;
    c->retransmit = 1;
    c->retransmit_initial_retries = 2;
    c->retransmit_retries = 15;
    c->retransmit_timeout_min = 1;
    c->retransmit_timeout_max = 8;
    c->timeout = 300;
    c->hello_interval = 60;
    return c;
}

void RtrT_L2TP_Control_Channel_Destroy(RtrT_L2TP_Control_Channel *c) noexcept {
    if (!c) return;
    prg_mem_free(c->class_name);
    prg_mem_free(c->host_name);
    prg_mem_free(c->password);
    prg_mem_free(c);
}

/* ---- cross-connects ---- */

RtrT_CC *Rtr_CC_Create(void) noexcept { return rtr_plain_alloc<RtrT_CC>(); }

void Rtr_CC_Destroy(RtrT_CC *cc) noexcept {
    if (!cc) return;
    rtr_list_destroy_clear<RtrT_L2Switch_CC>(&cc->l2switch_ccs, Rtr_L2Switch_CC_Destroy);
    rtr_list_destroy_clear<RtrT_LSP_Tunnel_CC>(&cc->lsp_tunnel_ccs, Rtr_LSP_Tunnel_CC_Destroy);
    rtr_list_destroy_clear<RtrT_LSP_Stitch_CC>(&cc->lsp_stitch_ccs, Rtr_LSP_Stitch_CC_Destroy);
    prg_mem_free(cc);
}

RtrT_L2Switch_CC *Rtr_L2Switch_CC_Create(void) noexcept { return rtr_plain_alloc<RtrT_L2Switch_CC>(); }
void Rtr_L2Switch_CC_Destroy(RtrT_L2Switch_CC *e) noexcept {
    if (!e) return;
    for (char *text : {e->name, e->interface_1, e->interface_2}) prg_mem_free(text);
    prg_mem_free(e);
}
RtrT_LSP_Tunnel_CC *Rtr_LSP_Tunnel_CC_Create(void) noexcept { return rtr_plain_alloc<RtrT_LSP_Tunnel_CC>(); }
void Rtr_LSP_Tunnel_CC_Destroy(RtrT_LSP_Tunnel_CC *e) noexcept {
    if (!e) return;
    for (char *text : {e->name, e->interface_name, e->receive_lsp, e->transmit_lsp}) prg_mem_free(text);
    prg_mem_free(e);
}
RtrT_LSP_Stitch_CC *Rtr_LSP_Stitch_CC_Create(void) noexcept { return rtr_plain_alloc<RtrT_LSP_Stitch_CC>(); }
void Rtr_LSP_Stitch_CC_Destroy(RtrT_LSP_Stitch_CC *e) noexcept {
    if (!e) return;
    for (char *text : {e->name, e->receive_lsp, e->transmit_lsp}) prg_mem_free(text);
    prg_mem_free(e);
}
