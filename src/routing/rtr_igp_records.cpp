// Interior-routing records read by the interface writers: pools, creators, the destroys of the
// inner records and the helpers that release what the outer records own.
#include "routing/rtr_igp_records.h"

#include "core/rtr_pool.h"
#include "core/rtr_text.h"
#include "vos.h"

RTR_POOL(RtrT_IGRP_Instance, 16);
RTR_POOL(RtrT_EIGRP_Process, 16);
RTR_POOL(RtrT_EIGRP_Instance, 16);
RTR_POOL(RtrT_EIGRP_Network, 16);
RTR_POOL(RtrT_RIP_Instance, 16);
RTR_POOL(RtrT_ISIS_Instance, 16);
RTR_POOL(RtrT_Interface_HSRP, 16);
RTR_POOL(RtrT_HSRP_ICMP_Redirects, 16);
RTR_POOL(RtrT_HSRP_Standby_Delay, 16);
RTR_POOL(RtrT_HSRP_Group, 32);
RTR_POOL(RtrT_HSRP_Tracked_Interface, 16);

namespace {

template <typename T>
void rtr_igp_text_set(char **field, const char *text) noexcept {
    if (text) rtr_text_replace_unless_equal_with(field, text, [](const char *t) { return rtr_pool_string<T>(t); });
}

/* Destroys every element with `destroy`, then the list. */
template <typename T>
void rtr_igp_list_destroy(PrgT_List *list, void (*destroy)(T *)) noexcept {
    while (prg_list_size(list) > 0) destroy(static_cast<T *>(prg_list_remove(list, PRGC_LISTPOS_HEAD)));
    prg_list_destroy(list, 0);
}

} // namespace

RtrT_IGRP_Instance *Rtr_IGRP_Instance_Create(void) noexcept {
    FIN("Rtr_IGRP_Instance_Create ()");
    RtrT_IGRP_Instance *instance = rtr_pool_alloc<RtrT_IGRP_Instance>();
    instance->network_lptr = prg_list_create();
    instance->passive_intf_lptr = prg_list_create();
    instance->max_paths = -1;
    return instance;
}

RtrT_EIGRP_Process *Rtr_EIGRP_Process_Create(void) noexcept {
    FIN("Rtr_EIGRP_Process_Create ()");
    RtrT_EIGRP_Process *process = rtr_pool_alloc<RtrT_EIGRP_Process>();
    process->instance_lptr = prg_list_create();
    return process;
}

RtrT_EIGRP_Instance *Rtr_EIGRP_Instance_Create(void) noexcept {
    FIN("Rtr_EIGRP_Instance_Create ()");
    RtrT_EIGRP_Instance *instance = rtr_pool_alloc<RtrT_EIGRP_Instance>();
    instance->network_lptr = prg_list_create();
    instance->max_paths = -1;
    return instance;
}

RtrT_EIGRP_Network *Rtr_EIGRP_Network_Create(void) noexcept {
    FIN("Rtr_EIGRP_Network_Create ()");
    return rtr_pool_alloc<RtrT_EIGRP_Network>();
}

RtrT_RIP_Instance *Rtr_RIP_Instance_Create(void) noexcept {
    FIN("Rtr_RIP_Instance_Create ()");
    RtrT_RIP_Instance *instance = rtr_pool_alloc<RtrT_RIP_Instance>();
    instance->passive_intf_lptr = prg_list_create();
    instance->max_paths = -1;
    return instance;
}

RtrT_ISIS_Instance *Rtr_ISIS_Instance_Create(RtrT_Default_Values_Vendor_Os_Type /*vendor_os*/) noexcept {
    FIN("Rtr_ISIS_Instance_Create (vendor_os)");
    RtrT_ISIS_Instance *instance = rtr_pool_alloc<RtrT_ISIS_Instance>();
    instance->is_type = 2;
    instance->intf_name_lptr = prg_list_create();
    instance->passive_intf_lptr = prg_list_create();
    instance->max_paths = -1;
    return instance;
}

void Rtr_EIGRP_Network_Destroy(RtrT_EIGRP_Network *network) noexcept {
    if (!network) return;
    prg_mem_free(network->mask_str);
    prg_mem_free(network);
}

void Rtr_EIGRP_Instance_Destroy(RtrT_EIGRP_Instance *instance) noexcept {
    if (!instance) return;
    rtr_igp_list_destroy(instance->network_lptr, Rtr_EIGRP_Network_Destroy);
    prg_mem_free(instance);
}

void rtr_igrp_instance_contents_free(RtrT_IGRP_Instance *instance) noexcept {
    if (!instance) return;
    prg_list_destroy(instance->network_lptr, 1);
    prg_list_destroy(instance->passive_intf_lptr, 1);
    instance->network_lptr = instance->passive_intf_lptr = nullptr;
}

void rtr_eigrp_process_contents_free(RtrT_EIGRP_Process *process) noexcept {
    if (!process) return;
    rtr_igp_list_destroy(process->instance_lptr, Rtr_EIGRP_Instance_Destroy);
    process->instance_lptr = nullptr;
}

void rtr_rip_instance_contents_free(RtrT_RIP_Instance *instance) noexcept {
    if (!instance) return;
    prg_list_destroy(instance->passive_intf_lptr, 1);
    instance->passive_intf_lptr = nullptr;
}

void rtr_isis_instance_contents_free(RtrT_ISIS_Instance *instance) noexcept {
    if (!instance) return;
    rtr_text_free(&instance->process_tag_str);
    prg_list_destroy(instance->intf_name_lptr, 1);
    prg_list_destroy(instance->passive_intf_lptr, 1);
    instance->intf_name_lptr = instance->passive_intf_lptr = nullptr;
}

/* ---- HSRP ---- */

RtrT_Interface_HSRP *Rtr_Interface_HSRP_Create(void) noexcept {
    FIN("Rtr_Interface_HSRP_Create ()");
    RtrT_Interface_HSRP *hsrp = rtr_pool_alloc<RtrT_Interface_HSRP>();
    hsrp->group_lptr = prg_list_create();
    return hsrp;
}

RtrT_HSRP_ICMP_Redirects *Rtr_HSRP_ICMP_Redirects_Create(void) noexcept {
    FIN("Rtr_HSRP_ICMP_Redirects_Create ()");
    RtrT_HSRP_ICMP_Redirects *icmp = rtr_pool_alloc<RtrT_HSRP_ICMP_Redirects>();
    icmp->status = icmp->redirect_to_hsrp = icmp->redirect_to_non_hsrp = 1;
    icmp->advertisement_interval = 60.0;
    icmp->holddown_interval = 180.0;
    return icmp;
}

RtrT_HSRP_Standby_Delay *Rtr_HSRP_Standby_Delay_Create(void) noexcept {
    FIN("Rtr_HSRP_Standby_Delay_Create ()");
    return rtr_pool_alloc<RtrT_HSRP_Standby_Delay>();
}

RtrT_HSRP_Group *Rtr_HSRP_Group_Create(void) noexcept {
    FIN("Rtr_HSRP_Group_Create ()");
    RtrT_HSRP_Group *group = rtr_pool_alloc<RtrT_HSRP_Group>();
    group->number = -1;
    group->priority = -1;
    group->preempt_delay = -1.0;
    group->hello_interval = -1.0;
    group->preempt_sync_delay = -1.0;
    group->advertisement_interval = -1.0;
    return group;
}

RtrT_HSRP_Tracked_Interface *Rtr_HSRP_Tracked_Intf_Create(void) noexcept {
    FIN("Rtr_HSRP_Tracked_Intf_Create ()");
    RtrT_HSRP_Tracked_Interface *tracked = rtr_pool_alloc<RtrT_HSRP_Tracked_Interface>();
    tracked->priority_decrement = -1;
    tracked->state = -1;
    return tracked;
}

void Rtr_HSRP_ICMP_Redirects_Destroy(RtrT_HSRP_ICMP_Redirects *icmp_redirects_ptr) noexcept {
    prg_mem_free(icmp_redirects_ptr);
}

void Rtr_HSRP_Standby_Delay_Destroy(RtrT_HSRP_Standby_Delay *standby_delay_ptr) noexcept {
    prg_mem_free(standby_delay_ptr);
}

void Rtr_HSRP_Tracked_Intf_Destroy(RtrT_HSRP_Tracked_Interface *tracked_intf_ptr) noexcept {
    if (!tracked_intf_ptr) return;
    prg_mem_free(tracked_intf_ptr->intf_name_str);
    prg_mem_free(tracked_intf_ptr);
}

void Rtr_HSRP_Group_Destroy(RtrT_HSRP_Group *hsrp_group_ptr) noexcept {
    FIN("Rtr_HSRP_Group_Destroy (hsrp_group_ptr)");
    if (!hsrp_group_ptr) return;
    prg_mem_free(hsrp_group_ptr->name_str);
    prg_mem_free(hsrp_group_ptr->auth_key_str);
    prg_mem_free(hsrp_group_ptr->mac_address_str);
    prg_list_destroy(hsrp_group_ptr->virtual_addr_lptr, 1);
    rtr_igp_list_destroy(hsrp_group_ptr->tracked_intf_lptr, Rtr_HSRP_Tracked_Intf_Destroy);
    prg_mem_free(hsrp_group_ptr);
}

void rtr_interface_hsrp_contents_free(RtrT_Interface_HSRP *hsrp_ptr) noexcept {
    if (!hsrp_ptr) return;
    rtr_igp_list_destroy(hsrp_ptr->group_lptr, Rtr_HSRP_Group_Destroy);
    Rtr_HSRP_ICMP_Redirects_Destroy(hsrp_ptr->icmp_redirects_ptr);
    Rtr_HSRP_Standby_Delay_Destroy(hsrp_ptr->standby_delay_ptr);
    hsrp_ptr->group_lptr = nullptr;
    hsrp_ptr->icmp_redirects_ptr = nullptr;
    hsrp_ptr->standby_delay_ptr = nullptr;
}

void Rtr_HSRP_Group_Name_Set(RtrT_HSRP_Group *hsrp_group_ptr, const char *name_buf) noexcept {
    if (hsrp_group_ptr) rtr_igp_text_set<RtrT_HSRP_Group>(&hsrp_group_ptr->name_str, name_buf);
}

void Rtr_HSRP_Group_Auth_Key_Set(RtrT_HSRP_Group *hsrp_group_ptr, const char *string_buf) noexcept {
    if (hsrp_group_ptr) rtr_igp_text_set<RtrT_HSRP_Group>(&hsrp_group_ptr->auth_key_str, string_buf);
}

void Rtr_HSRP_Tracked_Interface_Name_Set(RtrT_HSRP_Tracked_Interface *tracked_intf_ptr, const char *name_buf) noexcept {
    if (tracked_intf_ptr) rtr_igp_text_set<RtrT_HSRP_Tracked_Interface>(&tracked_intf_ptr->intf_name_str, name_buf);
}
