/* The LDP instance of a device and its targeted-hello, label-rule and neighbour records. */
#include "mpls/rtr_ldp_instance.h"

#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "core/rtr_record.h"
#include "mpls/rtr_rsvp_defaults.h"
#include "vos.h"

RTR_POOL(RtrT_MPLS_LDP_Instance, 32);
RTR_POOL(RtrT_MPLS_LDP_Targeted_Hello_Params, 8);

extern "C" {

RtrT_MPLS_LDP_Instance *Rtr_LDP_Instance_Create(RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept {
    FIN("Rtr_LDP_Instance_Create (vendor_os)");
    auto *ldp = rtr_pool_alloc<RtrT_MPLS_LDP_Instance>();
    if (!ldp) return nullptr;
    ldp->import_policies = prg_list_create();
    ldp->export_policies = prg_list_create();
    /* Session and link-hello timers are unset until a file configures them (or the plugin gives
     * the vendor's values): a zero would be written as a configured timer. */
    ldp->keepalive_interval = -1.0;
    ldp->hold_time = -1.0;
    ldp->link_hello_interval = -1.0;
    ldp->link_hello_hold_time = -1.0;
    ldp->backoff_initial_delay = rtr_default(vendor_os, RTR_LDP_DOUBLE_BACKOFF_INITIAL_DELAY);
    ldp->backoff_maximum_delay = rtr_default(vendor_os, RTR_LDP_DOUBLE_BACKOFF_MAXIMUM_DELAY);
    ldp->graceful_restart = rtr_default(vendor_os, RTR_LDP_INT_GRACEFUL_RESTART);
    ldp->reconnect_timeout = rtr_default(vendor_os, RTR_LDP_INT_RECONNECT_TIMEOUT);
    ldp->forwarding_state_holdtime = rtr_default(vendor_os, RTR_LDP_INT_FORWARDING_STATE_HOLDTIME);
    ldp->igp_sync_delay = rtr_default(vendor_os, RTR_LDP_INT_IGP_SYNC_DELAY);
    ldp->maximum_interfaces = rtr_default(vendor_os, RTR_LDP_INT_MAXIMUM_INTERFACES);
    ldp->session_protection = rtr_default(vendor_os, RTR_LDP_INT_SESSION_PROTECTION);
    ldp->session_protection_duration = rtr_default(vendor_os, RTR_LDP_INT_SESSION_PROTECTION_DURATION);
    ldp->signalling_dscp = rtr_default(vendor_os, RTR_LDP_INT_SIGNALLING_DSCP);
    return rtr_create_done(ldp, Rtr_LDP_Instance_Destroy, ldp->import_policies, ldp->export_policies);
}

void Rtr_LDP_Instance_Destroy(RtrT_MPLS_LDP_Instance *ldp) noexcept {
    FIN("Rtr_LDP_Instance_Destroy (ldp)");
    if (!ldp) return;
    prg_mem_free(ldp->router_id);
    prg_list_destroy(ldp->import_policies, 1);
    prg_list_destroy(ldp->export_policies, 1);
    if (ldp->targeted_hello) Rtr_LDP_Targeted_Hello_Parameters_Destroy(ldp->targeted_hello);
    rtr_list_destroy_clear<RtrT_MPLS_LDP_Neighbor_Configs>(&ldp->neighbor_configs, Rtr_MPLS_LDP_Neighbor_Configs_Destroy);
    Rtr_MPLS_LDP_Label_Configs_Destroy(ldp->label_configs);
    prg_mem_free(ldp->session_protection_peers);
    prg_mem_free(ldp);
}

RtrT_MPLS_LDP_Targeted_Hello_Params *Rtr_LDP_Targeted_Hello_Parameters_Create(void) noexcept {
    auto *params = rtr_pool_alloc<RtrT_MPLS_LDP_Targeted_Hello_Params>();
    if (!params) return nullptr;
    params->interval = -1.0; /* unset until configured */
    params->hold_time = -1.0;
    return params;
}
void Rtr_LDP_Targeted_Hello_Parameters_Destroy(RtrT_MPLS_LDP_Targeted_Hello_Params *params) noexcept {
    if (!params) return;
    prg_mem_free(params->receive_filter);
    prg_mem_free(params);
}

RtrT_MPLS_LDP_Label_Configs *Rtr_MPLS_LDP_Label_Configs_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_MPLS_LDP_Label_Configs>();
}
void Rtr_MPLS_LDP_Label_Configs_Destroy(RtrT_MPLS_LDP_Label_Configs *configs) noexcept {
    if (!configs) return;
    rtr_list_destroy_clear<RtrT_MPLS_LDP_Label_Exp_Null_Configs>(&configs->explicit_null,
                                                                 Rtr_MPLS_LDP_Label_Exp_Null_Configs_Destroy);
    rtr_list_destroy_clear<RtrT_MPLS_LDP_Label_Accept_Configs>(&configs->accept, Rtr_MPLS_LDP_Label_Accepts_Configs_Destroy);
    rtr_list_destroy_clear<RtrT_MPLS_LDP_Label_Advertise_Configs>(&configs->advertise,
                                                                  Rtr_MPLS_LDP_Label_Advertise_Configs_Destroy);
    rtr_text_list_destroy(&configs->allocate);
    prg_mem_free(configs);
}

RtrT_MPLS_LDP_Label_Exp_Null_Configs *Rtr_MPLS_LDP_Label_Exp_Null_Configs_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_MPLS_LDP_Label_Exp_Null_Configs>();
}
void Rtr_MPLS_LDP_Label_Exp_Null_Configs_Destroy(RtrT_MPLS_LDP_Label_Exp_Null_Configs *config) noexcept {
    if (!config) return;
    prg_mem_free(config->for_route);
    prg_mem_free(config->to_peer);
    prg_mem_free(config);
}

RtrT_MPLS_LDP_Label_Accept_Configs *Rtr_MPLS_LDP_Label_Accepts_Configs_Create(void) noexcept {
    return rtr_plain_alloc<RtrT_MPLS_LDP_Label_Accept_Configs>();
}
void Rtr_MPLS_LDP_Label_Accepts_Configs_Destroy(RtrT_MPLS_LDP_Label_Accept_Configs *config) noexcept {
    if (!config) return;
    prg_mem_free(config->for_prefix_acl);
    prg_mem_free(config->from_peer);
    prg_mem_free(config);
}

RtrT_MPLS_LDP_Label_Advertise_Configs *Rtr_MPLS_LDP_Label_Advertise_Configs_Create(void) noexcept {
    auto *config = rtr_plain_alloc<RtrT_MPLS_LDP_Label_Advertise_Configs>();
    if (config) config->status = -1;
    return config;
}
void Rtr_MPLS_LDP_Label_Advertise_Configs_Destroy(RtrT_MPLS_LDP_Label_Advertise_Configs *config) noexcept {
    if (!config) return;
    prg_mem_free(config->for_route);
    prg_mem_free(config->to_peer);
    prg_mem_free(config->interface);
    prg_mem_free(config);
}

RtrT_MPLS_LDP_Neighbor_Configs *Rtr_MPLS_LDP_Neighbor_Configs_Create(void) noexcept {
    auto *config = rtr_plain_alloc<RtrT_MPLS_LDP_Neighbor_Configs>();
    if (!config) return nullptr;
    config->password_type = -1;
    config->targeted_hellos = -1;
    return config;
}
void Rtr_MPLS_LDP_Neighbor_Configs_Destroy(RtrT_MPLS_LDP_Neighbor_Configs *config) noexcept {
    if (!config) return;
    prg_mem_free(config->neighbor);
    prg_mem_free(config->password);
    prg_mem_free(config);
}

} // extern "C"
