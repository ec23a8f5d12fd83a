/* HSRP records: an interface's HSRP settings with groups, tracked interfaces, ICMP-redirect and
 * standby-delay settings, and the device's HSRP operational data with the state-word codes. */
#include <cstring>

#include "core/rtr_description.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "core/rtr_text.h"
#include "routing/rtr_igp_records.h"
#include "vos.h"

RTR_POOL(RtrT_Interface_HSRP, 16);
RTR_POOL(RtrT_HSRP_ICMP_Redirects, 16);
RTR_POOL(RtrT_HSRP_Standby_Delay, 16);
RTR_POOL(RtrT_HSRP_Group, 32);
RTR_POOL(RtrT_HSRP_Tracked_Interface, 16);
RTR_POOL(RtrT_Interface_HSRP_Operational_Data, 16);

namespace {

/* The plugins' cursor on the group they are filling. */
RtrT_HSRP_Group *rtr_hsrp_current_group = nullptr;

template <typename T>
void rtr_hsrp_text_set(char **field, const char *text) noexcept {
    if (text) rtr_text_replace_unless_equal_with(field, text, [](const char *t) { return rtr_pool_string<T>(t); });
}

template <typename T>
char *rtr_hsrp_string_alloc(int32_t length) noexcept {
    if (length < 0) return nullptr;
    return static_cast<char *>(prg_cmo_alloc(rtr_pool_category<T>(), static_cast<size_t>(length) + 1));
}

/* Get-or-create by group number: first match from the head, else a new group appended. */
RtrT_HSRP_Group *rtr_hsrp_group_get(PrgT_List *groups, int32_t group_number) noexcept {
    if (!groups) return nullptr;
    for (RtrT_HSRP_Group *group : rtr_list_of<RtrT_HSRP_Group>(groups))
        if (group && group->number == group_number) return group;
    RtrT_HSRP_Group *group = Rtr_HSRP_Group_Create();
    if (!group) return nullptr;
    group->number = group_number;
    prg_list_insert(groups, group, PRGC_LISTPOS_TAIL);
    return group;
}

} // namespace

/* ---- Create / Destroy ---- */

RtrT_Interface_HSRP *Rtr_Interface_HSRP_Create(void) noexcept {
    FIN("Rtr_Interface_HSRP_Create ()");
    RtrT_Interface_HSRP *hsrp = rtr_pool_alloc<RtrT_Interface_HSRP>();
    if (!hsrp) return nullptr;
    hsrp->group_lptr = prg_list_create();
    return rtr_create_done(hsrp, Rtr_Interface_HSRP_Destroy, hsrp->group_lptr);
}

void Rtr_Interface_HSRP_Destroy(RtrT_Interface_HSRP *hsrp_ptr) noexcept {
    FIN("Rtr_Interface_HSRP_Destroy (hsrp_intf_ptr)");
    if (!hsrp_ptr) return;
    rtr_list_destroy_with<RtrT_HSRP_Group>(hsrp_ptr->group_lptr, Rtr_HSRP_Group_Destroy);
    Rtr_HSRP_ICMP_Redirects_Destroy(hsrp_ptr->icmp_redirects_ptr);
    Rtr_HSRP_Standby_Delay_Destroy(hsrp_ptr->standby_delay_ptr);
    prg_mem_free(hsrp_ptr);
}

RtrT_HSRP_ICMP_Redirects *Rtr_HSRP_ICMP_Redirects_Create(void) noexcept {
    FIN("Rtr_HSRP_ICMP_Redirects_Create ()");
    RtrT_HSRP_ICMP_Redirects *icmp = rtr_pool_alloc<RtrT_HSRP_ICMP_Redirects>();
    if (!icmp) return nullptr;
    icmp->status = icmp->redirect_to_hsrp = icmp->redirect_to_non_hsrp = 1;
    icmp->advertisement_interval = 60.0;
    icmp->holddown_interval = 180.0;
    return icmp;
}

void Rtr_HSRP_ICMP_Redirects_Destroy(RtrT_HSRP_ICMP_Redirects *icmp_redirects_ptr) noexcept { prg_mem_free(icmp_redirects_ptr); }

RtrT_HSRP_Standby_Delay *Rtr_HSRP_Standby_Delay_Create(void) noexcept {
    FIN("Rtr_HSRP_Standby_Delay_Create ()");
    return rtr_pool_alloc<RtrT_HSRP_Standby_Delay>();
}

void Rtr_HSRP_Standby_Delay_Destroy(RtrT_HSRP_Standby_Delay *standby_delay_ptr) noexcept { prg_mem_free(standby_delay_ptr); }

RtrT_HSRP_Group *Rtr_HSRP_Group_Create(void) noexcept {
    FIN("Rtr_HSRP_Group_Create ()");
    RtrT_HSRP_Group *group = rtr_pool_alloc<RtrT_HSRP_Group>();
    if (!group) return nullptr;
    group->number = -1;
    group->priority = -1;
    group->preempt_delay = -1.0;
    group->hello_interval = -1.0;
    group->preempt_sync_delay = -1.0;
    group->advertisement_interval = -1.0;
    group->current_priority = -1;
    group->active_router_priority = -1;
    group->standby_router_priority = -1;
    group->nd_priority = -1;
    group->nd_preempt_delay = -1.0;
    return group;
}

void Rtr_HSRP_Group_Destroy(RtrT_HSRP_Group *hsrp_group_ptr) noexcept {
    FIN("Rtr_HSRP_Group_Destroy (hsrp_group_ptr)");
    RtrT_HSRP_Group *g = hsrp_group_ptr;
    if (!g) return;
    prg_mem_free(g->name_str);
    prg_mem_free(g->auth_key_str);
    prg_mem_free(g->mac_address_str);
    rtr_list_destroy_with<RtrT_Address>(g->virtual_addr_lptr, Rtr_Address_Destroy);
    prg_mem_free(g->reserved_str);
    rtr_list_destroy_with<RtrT_Address>(g->secondary_addr_lptr, Rtr_Address_Destroy);
    rtr_list_destroy_with<RtrT_HSRP_Tracked_Interface>(g->tracked_intf_lptr, Rtr_HSRP_Tracked_Intf_Destroy);
    prg_mem_free(g->local_mac_address_str);
    prg_mem_free(g->active_router_address_str);
    prg_mem_free(g->standby_router_address_str);
    prg_mem_free(g->standby_router_mac_str);
    prg_mem_free(g->active_router_mac_str);
    /* A destroyed group must not stay the plugins' cursor. */
    if (rtr_hsrp_current_group == g) rtr_hsrp_current_group = nullptr;
    prg_mem_free(g);
}

RtrT_HSRP_Tracked_Interface *Rtr_HSRP_Tracked_Intf_Create(void) noexcept {
    FIN("Rtr_HSRP_Tracked_Intf_Create ()");
    RtrT_HSRP_Tracked_Interface *tracked = rtr_pool_alloc<RtrT_HSRP_Tracked_Interface>();
    if (!tracked) return nullptr;
    tracked->priority_decrement = -1;
    tracked->state = -1;
    return tracked;
}

void Rtr_HSRP_Tracked_Intf_Destroy(RtrT_HSRP_Tracked_Interface *tracked_intf_ptr) noexcept {
    if (!tracked_intf_ptr) return;
    prg_mem_free(tracked_intf_ptr->intf_name_str);
    prg_mem_free(tracked_intf_ptr);
}

/* ---- groups ---- */

RtrT_HSRP_Group *Rtr_HSRP_Group_By_Number_Get(RtrT_Interface_HSRP *hsrp_intf_ptr, int32_t group_number) noexcept {
    return hsrp_intf_ptr ? rtr_hsrp_group_get(hsrp_intf_ptr->group_lptr, group_number) : nullptr;
}

void Rtr_HSRP_Group_Name_Set(RtrT_HSRP_Group *hsrp_group_ptr, const char *name_buf) noexcept {
    if (hsrp_group_ptr) rtr_hsrp_text_set<RtrT_HSRP_Group>(&hsrp_group_ptr->name_str, name_buf);
}

void Rtr_HSRP_Group_Auth_Key_Set(RtrT_HSRP_Group *hsrp_group_ptr, const char *string_buf) noexcept {
    if (hsrp_group_ptr) rtr_hsrp_text_set<RtrT_HSRP_Group>(&hsrp_group_ptr->auth_key_str, string_buf);
}

void Rtr_HSRP_Group_Auth_Key_Reset(RtrT_HSRP_Group *hsrp_group_ptr) noexcept {
    if (hsrp_group_ptr) rtr_text_free(&hsrp_group_ptr->auth_key_str);
}

void Rtr_HSRP_Group_MAC_Address_Set(RtrT_HSRP_Group *hsrp_group_ptr, const char *string_buf) noexcept {
    if (hsrp_group_ptr) rtr_hsrp_text_set<RtrT_HSRP_Group>(&hsrp_group_ptr->mac_address_str, string_buf);
}

void Rtr_HSRP_Group_MAC_Address_Reset(RtrT_HSRP_Group *hsrp_group_ptr) noexcept {
    if (hsrp_group_ptr) rtr_text_free(&hsrp_group_ptr->mac_address_str);
}

void Rtr_HSRP_Tracked_Interface_Name_Set(RtrT_HSRP_Tracked_Interface *tracked_intf_ptr, const char *name_buf) noexcept {
    if (tracked_intf_ptr) rtr_hsrp_text_set<RtrT_HSRP_Tracked_Interface>(&tracked_intf_ptr->intf_name_str, name_buf);
}

char *Rtr_HSRP_Group_String_Alloc(int32_t length) noexcept { return rtr_hsrp_string_alloc<RtrT_HSRP_Group>(length); }

char *Rtr_HSRP_Tracked_Interface_Name_Alloc(int32_t length) noexcept {
    return rtr_hsrp_string_alloc<RtrT_HSRP_Tracked_Interface>(length);
}

void Rtr_HSRP_Group_Virtual_Addr_Access_Remove(PrgT_List *virtual_ip_addr_lptr, RtrT_Address_Value address_value) noexcept {
    if (!virtual_ip_addr_lptr) return;
    const int32_t pos = rtr_list_find_pos<const RtrT_Address>(
        virtual_ip_addr_lptr, [address_value](const RtrT_Address *address) { return address->value == address_value; });
    if (pos >= 0) Rtr_Address_Destroy(rtr_list_take<RtrT_Address>(virtual_ip_addr_lptr, pos));
}

void Rtr_HSRP_Group_Virtual_Addr_All_Remove(PrgT_List *virtual_ip_addr_lptr) noexcept {
    if (virtual_ip_addr_lptr) prg_list_free(virtual_ip_addr_lptr);
}

void Rtr_HSRP_Group_Current_Set(RtrT_HSRP_Group *hsrp_group_ptr) noexcept { rtr_hsrp_current_group = hsrp_group_ptr; }

RtrT_HSRP_Group *Rtr_HSRP_Group_Current_Get(void) noexcept { return rtr_hsrp_current_group; }

/* ---- operational data ---- */

RtrT_Interface_HSRP_Operational_Data *Rtr_Interface_HSRP_Operational_Data_Create(const char *intf_name) noexcept {
    FIN("Rtr_Interface_HSRP_Operational_Data_Create (intf_name)");
    if (!intf_name) return nullptr;
    RtrT_Interface_HSRP_Operational_Data *data = rtr_pool_alloc<RtrT_Interface_HSRP_Operational_Data>();
    if (!data) return nullptr;
    data->intf_name_str = prg_string_copy(intf_name);
    data->group_lptr = prg_list_create();
    return rtr_create_done(data, Rtr_Interface_HSRP_Operational_Data_Destroy, data->intf_name_str, data->group_lptr);
}

void Rtr_Interface_HSRP_Operational_Data_Destroy(RtrT_Interface_HSRP_Operational_Data *data) noexcept {
    FIN("Rtr_Interface_HSRP_Operational_Data_Destroy (hsrp_intf_operational_data_ptr)");
    if (!data) return;
    rtr_list_destroy_with<RtrT_HSRP_Group>(data->group_lptr, Rtr_HSRP_Group_Destroy);
    prg_mem_free(data->intf_name_str);
    prg_mem_free(data);
}

RtrT_Interface_HSRP_Operational_Data *Rtr_Interface_HSRP_Operational_Data_Get(RtrT_Router_Desc *rtr_desc_ptr,
                                                                              const char *intf_name) noexcept {
    FIN("Rtr_Interface_HSRP_Operational_Data_Get (rtr_desc_ptr, intf_name)");
    if (!rtr_desc_ptr || !intf_name) return nullptr;
    if (!rtr_desc_ptr->hsrp_oper_data_lptr) rtr_desc_ptr->hsrp_oper_data_lptr = prg_list_create();
    PrgT_List *list = rtr_desc_ptr->hsrp_oper_data_lptr;
    for (RtrT_Interface_HSRP_Operational_Data *data : rtr_list_of<RtrT_Interface_HSRP_Operational_Data>(list))
        if (data && data->intf_name_str && std::strcmp(data->intf_name_str, intf_name) == 0) return data;
    RtrT_Interface_HSRP_Operational_Data *data = Rtr_Interface_HSRP_Operational_Data_Create(intf_name);
    if (data) prg_list_insert(list, data, PRGC_LISTPOS_TAIL);
    return data;
}

RtrT_HSRP_Group *
Rtr_HSRP_Operational_Data_Intf_Group_By_Num_Get(RtrT_Interface_HSRP_Operational_Data *hsrp_intf_operational_data_ptr,
                                                int32_t group_number) noexcept {
    return hsrp_intf_operational_data_ptr ? rtr_hsrp_group_get(hsrp_intf_operational_data_ptr->group_lptr, group_number)
                                          : nullptr;
}

int32_t Rtr_Interface_HSRP_Operational_Data_State_Get(const char *state_str) noexcept {
    struct Word {
        const char *text;
        int32_t code;
    };
    static constexpr Word kWords[] = {
        {"Active", 1},
        {"Active,", 1},
        {"Standby", 0},
        {"Standby,", 0},
        {"Speak", 2},
        {"Speak,", 2},
        {"Listen", 3},
        {"Listen,", 3},
        {"Learn", 4},
        {"Learn,", 4},
        {"Init", 5},
        {"Init,", 5},
        {"Disabled", 5},
        {"Disabled,", 5},
        {"Init or Disabled", 5},
        {"Init or Disabled,", 5},
    };
    if (!state_str) return 6;
    for (const Word &w : kWords)
        if (std::strcmp(state_str, w.text) == 0) return w.code;
    return 6;
}

/* The non-designated routing module's own values of a group: its priority (-1 when its half of
 * the configuration gives none), preemption flag and preemption delay (-1.0 when none). */
void rtr_hsrp_group_nd_values_get(const RtrT_HSRP_Group *group, int32_t *priority, int32_t *preempt,
                                  double *preempt_delay) noexcept {
    if (priority) *priority = group ? group->nd_priority : -1;
    if (preempt) *preempt = group ? group->nd_preempt : 0;
    if (preempt_delay) *preempt_delay = group ? group->nd_preempt_delay : -1.0;
}
