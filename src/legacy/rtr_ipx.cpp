// The IPX record of a router description, its interfaces and its access lists.
#include "legacy/rtr_ipx.h"

#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "vos.h"

namespace {

template <typename T>
T *rtr_ipx_alloc() noexcept {
    return static_cast<T *>(prg_mem_alloc(sizeof(T)));
}

void rtr_ipx_network_destroy(RtrT_IPX_Interface_Network *net) noexcept {
    if (!net) return;
    prg_mem_free(net->address);
    prg_mem_free(net);
}

/* The three access-list kinds share their layout and handling. */
template <typename T>
T *rtr_ipx_acl_new() noexcept {
    auto *acl = rtr_ipx_alloc<T>();
    acl->entry_lptr = prg_list_create();
    return acl;
}

template <typename T>
void rtr_ipx_acl_release(T *acl) noexcept {
    if (!acl) return;
    /* Entries are released whole until the entry records own texts. */
    prg_list_destroy(acl->entry_lptr, 1);
    prg_mem_free(acl->label);
    prg_mem_free(acl);
}

template <typename T>
void rtr_ipx_acl_label_set(T *acl, const char *label) noexcept {
    if (!acl || !label) return;
    char *copy = prg_string_copy(label);
    prg_mem_free(acl->label);
    acl->label = copy;
}

PrgT_List *rtr_ipx_list(const RtrT_IPX *ipx, PrgT_List *RtrT_IPX::*field) noexcept { return ipx ? ipx->*field : nullptr; }

template <typename T>
T *rtr_ipx_list_access(const RtrT_IPX *ipx, PrgT_List *RtrT_IPX::*field, int32_t position) noexcept {
    PrgT_List *list = rtr_ipx_list(ipx, field);
    if (!list || position < 0 || position >= list->size) return nullptr;
    return static_cast<T *>(prg_list_access(list, position));
}

template <typename T>
T *rtr_ipx_list_remove(RtrT_IPX *ipx, PrgT_List *RtrT_IPX::*field, int32_t position) noexcept {
    PrgT_List *list = rtr_ipx_list(ipx, field);
    if (!list || position < 0 || position >= list->size) return nullptr;
    return static_cast<T *>(prg_list_remove(list, position));
}

void rtr_ipx_list_append(RtrT_IPX *ipx, PrgT_List *RtrT_IPX::*field, void *elem) noexcept {
    PrgT_List *list = rtr_ipx_list(ipx, field);
    if (list && elem) prg_list_insert(list, elem, PRGC_LISTPOS_TAIL);
}

} // namespace

extern "C" {

RtrT_IPX *Rtr_IPX_Create(void) noexcept {
    FIN("Rtr_IPX_Create ()");
    auto *ipx = rtr_ipx_alloc<RtrT_IPX>();
    ipx->default_route = 1;
    ipx->maximum_hops = 16;
    ipx->static_route_lptr = prg_list_create();
    ipx->interface_lptr = prg_list_create();
    ipx->acl_lptr = prg_list_create();
    ipx->acl_extended_lptr = prg_list_create();
    ipx->acl_sap_lptr = prg_list_create();
    return ipx;
}

void Rtr_IPX_Destroy(RtrT_IPX *ipx) noexcept {
    FIN("Rtr_IPX_Destroy (ipx)");
    if (!ipx) return;
    prg_mem_free(ipx->router_id);
    prg_list_destroy(ipx->static_route_lptr, 1);
    rtr_list_destroy_with<RtrT_IPX_Interface>(ipx->interface_lptr, Rtr_IPX_Interface_Destroy);
    prg_mem_free(ipx->rip_ptr);
    prg_mem_free(ipx->eigrp_ptr);
    prg_mem_free(ipx->sap_ptr);
    rtr_list_destroy_with<RtrT_IPX_ACL>(ipx->acl_lptr, Rtr_IPX_ACL_Destroy);
    rtr_list_destroy_with<RtrT_IPX_ACL_Extended>(ipx->acl_extended_lptr, Rtr_IPX_ACL_Extended_Destroy);
    rtr_list_destroy_with<RtrT_IPX_ACL_SAP>(ipx->acl_sap_lptr, Rtr_IPX_ACL_SAP_Destroy);
    prg_mem_free(ipx);
}

int32_t Rtr_IPX_Status_Get(const RtrT_IPX *ipx) noexcept { return ipx ? ipx->status : 0; }

int32_t Rtr_IPX_Num_Interfaces_Get(const RtrT_IPX *ipx) noexcept {
    return prg_list_size(rtr_ipx_list(ipx, &RtrT_IPX::interface_lptr));
}
RtrT_IPX_Interface *Rtr_IPX_Interface_Access(const RtrT_IPX *ipx, int32_t position) noexcept {
    return rtr_ipx_list_access<RtrT_IPX_Interface>(ipx, &RtrT_IPX::interface_lptr, position);
}
void Rtr_IPX_Interface_Append(RtrT_IPX *ipx, RtrT_IPX_Interface *ipx_intf) noexcept {
    rtr_ipx_list_append(ipx, &RtrT_IPX::interface_lptr, ipx_intf);
}

RtrT_IPX_Interface *Rtr_IPX_Interface_Create(void) noexcept {
    FIN("Rtr_IPX_Interface_Create ()");
    auto *ipx_intf = rtr_ipx_alloc<RtrT_IPX_Interface>();
    ipx_intf->secondary_network_lptr = prg_list_create();
    ipx_intf->subintf_lptr = prg_list_create();
    return ipx_intf;
}

void Rtr_IPX_Interface_Destroy(RtrT_IPX_Interface *ipx_intf) noexcept {
    FIN("Rtr_IPX_Interface_Destroy (ipx_intf)");
    if (!ipx_intf) return;
    rtr_ipx_network_destroy(ipx_intf->primary_network);
    rtr_list_destroy_with<RtrT_IPX_Interface_Network>(ipx_intf->secondary_network_lptr, rtr_ipx_network_destroy);
    rtr_ipx_network_destroy(ipx_intf->alt_primary_network);
    rtr_list_destroy_with<RtrT_IPX_Interface_Network>(ipx_intf->alt_secondary_network_lptr, rtr_ipx_network_destroy);
    rtr_list_destroy_with<RtrT_IPX_Interface>(ipx_intf->subintf_lptr, Rtr_IPX_Interface_Destroy);
    prg_mem_free(ipx_intf->helper_address);
    prg_mem_free(ipx_intf->helper_list);
    prg_mem_free(ipx_intf->filters);
    prg_mem_free(ipx_intf->metric);
    prg_mem_free(ipx_intf->rip_settings);
    prg_mem_free(ipx_intf->eigrp_settings);
    prg_mem_free(ipx_intf);
}

void Rtr_IPX_Interface_Reference_Set(RtrT_IPX_Interface *ipx_intf, RtrT_Interface *intf_ptr) noexcept {
    if (ipx_intf) ipx_intf->intf_ptr = intf_ptr;
}

char *Rtr_IPX_Interface_Name_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf && ipx_intf->intf_ptr ? ipx_intf->intf_ptr->name : nullptr;
}

int32_t Rtr_IPX_Interface_Num_Subinterfaces_Get(const RtrT_IPX_Interface *ipx_intf) noexcept {
    return ipx_intf ? prg_list_size(ipx_intf->subintf_lptr) : 0;
}

RtrT_IPX_Interface *Rtr_IPX_Interface_Subinterface_Access(const RtrT_IPX_Interface *ipx_intf, int32_t position) noexcept {
    if (!ipx_intf || position < 0 || position >= prg_list_size(ipx_intf->subintf_lptr)) return nullptr;
    return static_cast<RtrT_IPX_Interface *>(prg_list_access(ipx_intf->subintf_lptr, position));
}

void Rtr_IPX_Interface_Subinterface_Append(RtrT_IPX_Interface *ipx_intf, RtrT_IPX_Interface *ipx_subintf) noexcept {
    if (ipx_intf && ipx_subintf) prg_list_insert(ipx_intf->subintf_lptr, ipx_subintf, PRGC_LISTPOS_TAIL);
}

RtrT_IPX_Interface_Network *Rtr_IPX_Interface_Network_Create(void) noexcept {
    FIN("Rtr_IPX_Interface_Network_Create ()");
    return rtr_ipx_alloc<RtrT_IPX_Interface_Network>();
}

int32_t Rtr_IPX_Num_ACLs_Get(const RtrT_IPX *ipx) noexcept { return prg_list_size(rtr_ipx_list(ipx, &RtrT_IPX::acl_lptr)); }
RtrT_IPX_ACL *Rtr_IPX_ACL_Access(const RtrT_IPX *ipx, int32_t position) noexcept {
    return rtr_ipx_list_access<RtrT_IPX_ACL>(ipx, &RtrT_IPX::acl_lptr, position);
}
RtrT_IPX_ACL *Rtr_IPX_ACL_Remove(RtrT_IPX *ipx, int32_t position) noexcept {
    return rtr_ipx_list_remove<RtrT_IPX_ACL>(ipx, &RtrT_IPX::acl_lptr, position);
}
void Rtr_IPX_ACL_Append(RtrT_IPX *ipx, RtrT_IPX_ACL *acl) noexcept { rtr_ipx_list_append(ipx, &RtrT_IPX::acl_lptr, acl); }
RtrT_IPX_ACL *Rtr_IPX_ACL_Create(void) noexcept { return rtr_ipx_acl_new<RtrT_IPX_ACL>(); }
char *Rtr_IPX_ACL_Label_Get(const RtrT_IPX_ACL *acl) noexcept { return acl ? acl->label : nullptr; }
void Rtr_IPX_ACL_Label_Set(RtrT_IPX_ACL *acl, const char *label) noexcept { rtr_ipx_acl_label_set(acl, label); }
void Rtr_IPX_ACL_Destroy(RtrT_IPX_ACL *acl) noexcept { rtr_ipx_acl_release(acl); }

int32_t Rtr_IPX_Num_Extended_ACLs_Get(const RtrT_IPX *ipx) noexcept {
    return prg_list_size(rtr_ipx_list(ipx, &RtrT_IPX::acl_extended_lptr));
}
RtrT_IPX_ACL_Extended *Rtr_IPX_ACL_Extended_Access(const RtrT_IPX *ipx, int32_t position) noexcept {
    return rtr_ipx_list_access<RtrT_IPX_ACL_Extended>(ipx, &RtrT_IPX::acl_extended_lptr, position);
}
RtrT_IPX_ACL_Extended *Rtr_IPX_ACL_Extended_Remove(RtrT_IPX *ipx, int32_t position) noexcept {
    return rtr_ipx_list_remove<RtrT_IPX_ACL_Extended>(ipx, &RtrT_IPX::acl_extended_lptr, position);
}
void Rtr_IPX_ACL_Extended_Append(RtrT_IPX *ipx, RtrT_IPX_ACL_Extended *acl) noexcept {
    rtr_ipx_list_append(ipx, &RtrT_IPX::acl_extended_lptr, acl);
}
RtrT_IPX_ACL_Extended *Rtr_IPX_ACL_Extended_Create(void) noexcept { return rtr_ipx_acl_new<RtrT_IPX_ACL_Extended>(); }
char *Rtr_IPX_ACL_Extended_Label_Get(const RtrT_IPX_ACL_Extended *acl) noexcept { return acl ? acl->label : nullptr; }
void Rtr_IPX_ACL_Extended_Label_Set(RtrT_IPX_ACL_Extended *acl, const char *label) noexcept {
    rtr_ipx_acl_label_set(acl, label);
}
void Rtr_IPX_ACL_Extended_Destroy(RtrT_IPX_ACL_Extended *acl) noexcept { rtr_ipx_acl_release(acl); }

int32_t Rtr_IPX_Num_SAP_ACLs_Get(const RtrT_IPX *ipx) noexcept {
    return prg_list_size(rtr_ipx_list(ipx, &RtrT_IPX::acl_sap_lptr));
}
RtrT_IPX_ACL_SAP *Rtr_IPX_ACL_SAP_Access(const RtrT_IPX *ipx, int32_t position) noexcept {
    return rtr_ipx_list_access<RtrT_IPX_ACL_SAP>(ipx, &RtrT_IPX::acl_sap_lptr, position);
}
RtrT_IPX_ACL_SAP *Rtr_IPX_ACL_SAP_Remove(RtrT_IPX *ipx, int32_t position) noexcept {
    return rtr_ipx_list_remove<RtrT_IPX_ACL_SAP>(ipx, &RtrT_IPX::acl_sap_lptr, position);
}
void Rtr_IPX_ACL_SAP_Append(RtrT_IPX *ipx, RtrT_IPX_ACL_SAP *acl) noexcept {
    rtr_ipx_list_append(ipx, &RtrT_IPX::acl_sap_lptr, acl);
}
RtrT_IPX_ACL_SAP *Rtr_IPX_ACL_SAP_Create(void) noexcept { return rtr_ipx_acl_new<RtrT_IPX_ACL_SAP>(); }
char *Rtr_IPX_ACL_SAP_Label_Get(const RtrT_IPX_ACL_SAP *acl) noexcept { return acl ? acl->label : nullptr; }
void Rtr_IPX_ACL_SAP_Label_Set(RtrT_IPX_ACL_SAP *acl, const char *label) noexcept { rtr_ipx_acl_label_set(acl, label); }
void Rtr_IPX_ACL_SAP_Destroy(RtrT_IPX_ACL_SAP *acl) noexcept { rtr_ipx_acl_release(acl); }

} // extern "C"
