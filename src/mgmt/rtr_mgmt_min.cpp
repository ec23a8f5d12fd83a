// The management record set, its security and system-management halves and the logging record:
// creation and release. Member records of families not built yet are released whole.
#include "mgmt/rtr_mgmt_min.h"

#include "core/rtr_pool.h"

// Allocates and releases a device's management record set, its security and system-management
// halves and the logging record. A create function makes one record and none of the records below
// it; other code attaches those. Release runs top down from Rtr_Edm_Common_Destroy, where each
// record gives up its members before its own block. Within the set, the halves and the logging
// record have their own destroy, while the other members are freed as plain blocks or lists of
// blocks.
RTR_POOL(RtrT_Edm_Common, 32);
RTR_POOL(RtrT_Edm_Sys_Mgt, 16);
RTR_POOL(RtrT_Edm_Security, 16);
RTR_POOL(RtrT_Edm_Logging, 1);

namespace {

/* A list of blocks released whole (element records of families not built yet). */
void rtr_mgmt_block_list_destroy(PrgT_List *list) noexcept {
    if (list) prg_list_destroy(list, 1);
}

} // namespace

void Rtr_DNS_Destroy(RtrT_DNS *dns) noexcept { prg_mem_free(dns); }
void Rtr_Switch_Management_Interface_Destroy(RtrT_Edm_Switch_Management_Interface *mgmt_intf) noexcept { prg_mem_free(mgmt_intf); }

RtrT_Edm_Common *Rtr_Edm_Common_Create(void) noexcept { return rtr_pool_alloc<RtrT_Edm_Common>(); }

void Rtr_Edm_Common_Destroy(RtrT_Edm_Common *common) noexcept {
    if (!common) return;
    // Either half may be missing, as the destroys accept NULL. The set is freed last because it
    // holds the pointers to all of them.
    Rtr_Security_Destroy(common->security_router);
    Rtr_Security_Destroy(common->security_switch);
    Rtr_Sys_Mgt_Destroy(common->sys_mgt_router);
    Rtr_Sys_Mgt_Destroy(common->sys_mgt_switch);
    prg_mem_free(common->spare_block_1);
    prg_mem_free(common->spare_block_2);
    prg_mem_free(common);
}

RtrT_Edm_Sys_Mgt *Rtr_Sys_Mgt_Create(void) noexcept { return rtr_pool_alloc<RtrT_Edm_Sys_Mgt>(); }

void Rtr_Sys_Mgt_Destroy(RtrT_Edm_Sys_Mgt *sys_mgt) noexcept {
    if (!sys_mgt) return;
    prg_mem_free(sys_mgt->timestamps);
    // Logging is the one member here with a destroy of its own, because it owns a host list and
    // two texts.
    Rtr_Logging_Destroy(sys_mgt->logging);
    prg_mem_free(sys_mgt->snmp_server);
    prg_mem_free(sys_mgt->switch_ip_management);
    prg_mem_free(sys_mgt);
}

RtrT_Edm_Security *Rtr_Security_Create(void) noexcept { return rtr_pool_alloc<RtrT_Edm_Security>(); }

// Releases every pointer member, so each must be NULL or owned by this record alone. A new pointer
// field needs its own line here; local_user_auth_mode is a plain value and needs none.
void Rtr_Security_Destroy(RtrT_Edm_Security *security) noexcept {
    if (!security) return;
    prg_mem_free(security->radius);
    prg_mem_free(security->tacacs);
    prg_mem_free(security->kerberos);
    prg_mem_free(security->aaa_gen_info);
    prg_mem_free(security->aaa_pre_auth);
    prg_mem_free(security->aaa_dnis_server_mapping);
    rtr_mgmt_block_list_destroy(security->aaa_method_lists);
    rtr_mgmt_block_list_destroy(security->line_table);
    rtr_mgmt_block_list_destroy(security->aaa_interface_table);
    rtr_mgmt_block_list_destroy(security->uac_username_database);
    rtr_mgmt_block_list_destroy(security->uac_enable_password_secret);
    prg_mem_free(security->aaa_session_config);
    rtr_mgmt_block_list_destroy(security->aaa_session_information);
    prg_mem_free(security->switch_login_password);
    prg_mem_free(security);
}

RtrT_Edm_Logging *Rtr_Logging_Create(void) noexcept {
    RtrT_Edm_Logging *logging = rtr_pool_alloc<RtrT_Edm_Logging>();
    // If the list cannot be created, the record is still returned with syslog_hosts NULL, so users
    // of the list must check it, as Rtr_Logging_Destroy does.
    if (logging) logging->syslog_hosts = prg_list_create();
    return logging;
}

void Rtr_Logging_Destroy(RtrT_Edm_Logging *logging) noexcept {
    if (!logging) return;
    if (logging->syslog_hosts) prg_list_destroy(logging->syslog_hosts, 1);
    prg_mem_free(logging->syslog_facility);
    prg_mem_free(logging->syslog_source_intf);
    prg_mem_free(logging);
}
