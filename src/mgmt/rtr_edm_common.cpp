// The management record set and its security and system-management halves: creation, release
// and the device-type slot rule.
#include "mgmt/rtr_edm_common.h"

#include "core/rtr_device.h"
#include "core/rtr_list.h"
#include "core/rtr_pool.h"
#include "mgmt/rtr_aaa.h"
#include "mgmt/rtr_aaa_methods.h"
#include "mgmt/rtr_kerberos.h"
#include "mgmt/rtr_line_table.h"
#include "mgmt/rtr_logging.h"
#include "mgmt/rtr_radius.h"
#include "mgmt/rtr_snmp.h"
#include "mgmt/rtr_switch_mgmt.h"
#include "mgmt/rtr_tacacs.h"
#include "mgmt/rtr_uac.h"

RTR_POOL(RtrT_Edm_Common, 32);
RTR_POOL(RtrT_Edm_Sys_Mgt, 16);
RTR_POOL(RtrT_Edm_Security, 16);

namespace {

/* The slot of `common` that the device type selects: 1 the router part, 2 and 4 the switch
 * part; NULL for a NULL set or another type. */
template <typename T>
T **rtr_mgmt_slot(RtrT_Edm_Common *common, int32_t device_type, T *RtrT_Edm_Common::*router,
                  T *RtrT_Edm_Common::*switch_part) noexcept {
    if (!common) return nullptr;
    if (device_type == RTRC_DEVICE_ROUTER) return &(common->*router);
    if (device_type == RTRC_DEVICE_SWITCH || device_type == RTRC_DEVICE_ROUTER_SWITCH) return &(common->*switch_part);
    return nullptr;
}

template <typename T, typename CreateFn>
T *rtr_mgmt_slot_get(T **slot, CreateFn create) noexcept {
    if (!slot) return nullptr;
    if (!*slot) *slot = create();
    return *slot;
}

template <typename T>
T *rtr_mgmt_slot_access(T **slot) noexcept {
    return slot ? *slot : nullptr;
}

} // namespace

RtrT_Edm_Sys_Mgt *Rtr_Edm_Sys_Mgt_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_mgmt_slot_get(
        rtr_mgmt_slot(common, device_type, &RtrT_Edm_Common::sys_mgt_router, &RtrT_Edm_Common::sys_mgt_switch),
        Rtr_Sys_Mgt_Create);
}
RtrT_Edm_Sys_Mgt *Rtr_Edm_Sys_Mgt_access(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_mgmt_slot_access(
        rtr_mgmt_slot(common, device_type, &RtrT_Edm_Common::sys_mgt_router, &RtrT_Edm_Common::sys_mgt_switch));
}
RtrT_Edm_Security *Rtr_Edm_Security_get(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_mgmt_slot_get(
        rtr_mgmt_slot(common, device_type, &RtrT_Edm_Common::security_router, &RtrT_Edm_Common::security_switch),
        Rtr_Security_Create);
}
RtrT_Edm_Security *Rtr_Edm_Security_Access(RtrT_Edm_Common *common, int32_t device_type) noexcept {
    return rtr_mgmt_slot_access(
        rtr_mgmt_slot(common, device_type, &RtrT_Edm_Common::security_router, &RtrT_Edm_Common::security_switch));
}

RtrT_Edm_Common *Rtr_Edm_Common_Create(void) noexcept { return rtr_pool_alloc<RtrT_Edm_Common>(); }

void Rtr_Edm_Common_Destroy(RtrT_Edm_Common *common) noexcept {
    if (!common) return;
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
    if (sys_mgt->timestamps) Rtr_Timestamps_Destroy(sys_mgt->timestamps);
    Rtr_Logging_Destroy(sys_mgt->logging);
    if (sys_mgt->snmp_server) Rtr_Snmp_Server_Destroy(sys_mgt->snmp_server);
    Rtr_Switch_IP_Management_Destroy(sys_mgt->switch_ip_management);
    prg_mem_free(sys_mgt);
}

RtrT_Edm_Security *Rtr_Security_Create(void) noexcept { return rtr_pool_alloc<RtrT_Edm_Security>(); }

void Rtr_Security_Destroy(RtrT_Edm_Security *security) noexcept {
    if (!security) return;
    Rtr_Radius_Configuration_Destroy(security->radius);
    Rtr_TACACS_Configuration_Destroy(security->tacacs);
    Rtr_Kerberos_Configuration_Destroy(security->kerberos);
    Rtr_AAA_Gen_Information_Destroy(security->aaa_gen_info);
    Rtr_AAA_Pre_Auth_Destroy(security->aaa_pre_auth);
    Rtr_AAA_DNIS_Server_Mapping_Destroy(security->aaa_dnis_server_mapping);
    Rtr_AAA_Method_List_All_Destroy(security->aaa_method_lists);
    Rtr_Line_Table_All_Destroy(security->line_table);
    rtr_list_destroy_with<RtrT_Edm_AAA_Interface_Table_Entry>(security->aaa_interface_table,
                                                              Rtr_AAA_Interface_Table_Entry_Destroy);
    Rtr_UAC_Username_Database_All_Destroy(security->uac_username_database);
    Rtr_UAC_Cisco_Enable_Password_Secret_All_Destroy(security->uac_enable_password_secret);
    Rtr_Edm_AAA_Session_Config_Destroy(security->aaa_session_config);
    Rtr_Edm_AAA_Session_Information_Destroy(security->aaa_session_information);
    prg_mem_free(security->switch_login_password);
    prg_mem_free(security);
}
