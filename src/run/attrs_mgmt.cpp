/* The management, access-security and system-information entries: a device's security and
 * system-management records go into the node's tables (on the node itself for routers, inside
 * "Switch Security Parameters" and "Switch System Management Parameters" for a switch), its
 * system-information list into "System Information". Tables are edited as fetched copies and
 * set back on their parents, inner tables first; every copy is released once. */
#include <cstring>

#include "attrs/attrs_messages.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_list.h"
#include "mgmt/mgmt_writers.h"
#include "mgmt/rtr_edm_common.h"
#include "routing/routing_writers.h"
#include "routing/rtr_prefix_filter.h"
#include "run/node_cache_writeback.h"
#include "vos.h"

namespace {

using H = RtrT_Attrs_IP_H;

/* The management and security handle slots (twenty-one) and flags. */
constexpr EtsT_Obj_Handle H::*kMgmtHandles[] = {
    &H::std_acl_h,     &H::snmp_comp_h,     &H::snmp_row_h,     &H::timestamp_comp_h, &H::timestamp_row_h, &H::logging_comp_h,
    &H::logging_row_h, &H::mgmt_ip_comp_h,  &H::mgmt_ip_row_h,  &H::radius_comp_h,    &H::radius_row_h,    &H::tacacs_comp_h,
    &H::tacacs_row_h,  &H::kerberos_comp_h, &H::kerberos_row_h, &H::aaa_comp_h,       &H::aaa_row_h,       &H::aaa_line_info_h,
    &H::line_info_h,   &H::uac_comp_h,      &H::uac_row_h,
};
static_assert(sizeof kMgmtHandles / sizeof kMgmtHandles[0] == 21);
constexpr int32_t H::*kMgmtFlags[] = {&H::std_acl_flag, &H::snmp_flag,      &H::timestamp_flag, &H::logging_flag,
                                      &H::mgmt_ip_flag, &H::radius_flag,    &H::tacacs_flag,    &H::kerberos_flag,
                                      &H::aaa_flag,     &H::line_info_flag, &H::uac_flag};

bool rtr_attrs_mgmt_on_node(int32_t device_type) noexcept {
    return device_type == RTRC_DEVICE_ROUTER || device_type == RTRC_DEVICE_ROUTER_SWITCH || device_type == RTRC_DEVICE_FIREWALL;
}
bool rtr_attrs_mgmt_in_switch(int32_t device_type) noexcept {
    return device_type == RTRC_DEVICE_SWITCH || device_type == RTRC_DEVICE_FIREWALL_SWITCH;
}

/* The two switch compounds; false (and nothing held) when either is missing. */
bool rtr_attrs_switch_parents_get(EtsT_Obj_Handle node_h, EtsT_Obj_Handle *sec_h, EtsT_Obj_Handle *mgmt_h) noexcept {
    Ets_Obj_Invalid_Get(sec_h);
    Ets_Obj_Invalid_Get(mgmt_h);
    if (Ets_Obj_Attr_Get(node_h, "Switch Security Parameters", sec_h) != 1) return false;
    if (Ets_Obj_Attr_Get(node_h, "Switch System Management Parameters", mgmt_h) != 1) {
        rtr_attrs_safe_Ets_Obj_Destroy(*sec_h);
        Ets_Obj_Invalid_Get(sec_h);
        return false;
    }
    return true;
}

/* One management table of the set-up: its path, parent (security or management), slots and
 * message when missing. */
struct rtr_attrs_mgmt_table {
    const char *path;
    bool security_parent;
    int32_t H::*flag;
    EtsT_Obj_Handle H::*table;
    EtsT_Obj_Handle H::*row; /* NULL: the table only */
    const char *missing_msg; /* NULL: silent */
};

/* The logging step: the logging record's writer and status, or the vendor's defaults. Returns
 * true when the default buffer size was written. */
bool rtr_attrs_mgmt_logging(const RtrT_Device *device_ptr, RtrT_Edm_Sys_Mgt *sys_mgt, const H &h,
                            EtsT_Obj_Handle mgmt_parent_h) noexcept {
    if (sys_mgt->logging) {
        rtr_attrs_config_logging(sys_mgt, h.logging_row_h);
        rtr_row(mgmt_parent_h).enabled_disabled("Logging.Status", sys_mgt->logging->status);
        return false;
    }
    if (device_ptr->vendor != DCIC_VENDOR_CISCO && device_ptr->vendor != DCIC_VENDOR_CISCO_CATALYST) return false;
    rtr_row(mgmt_parent_h).symbol("Logging.Status", "Enabled");
    if (device_ptr->vendor != DCIC_VENDOR_CISCO_CATALYST) return false;
    rtr_row(h.logging_row_h).integer_always("Internal Buffer Logging.Buffer Size", 500);
    return true;
}

void rtr_attrs_mgmt_security_write(RtrT_Device *device_ptr, RtrT_Edm_Security *sec, const H &h, EtsT_Obj_Handle sec_parent_h,
                                   EtsT_Obj_Handle mgmt_parent_h) noexcept {
    (void)device_ptr;
    if (h.radius_flag) rtr_attrs_config_radius(sec, h.radius_row_h);
    if (h.tacacs_flag) rtr_attrs_config_tacacs(sec, h.tacacs_row_h);
    if (h.kerberos_flag) rtr_attrs_config_kerberos(sec, h.kerberos_row_h);
    if (h.aaa_flag) rtr_attrs_config_aaa(sec, h.aaa_row_h);
    if (h.uac_flag) rtr_attrs_config_uac(sec, h.uac_row_h);
    if (h.line_info_flag && h.aaa_flag) rtr_attrs_config_aaa_line_info(sec, h.aaa_line_info_h, h.line_info_h);

    rtr_row sec_row(sec_parent_h), mgmt_row(mgmt_parent_h);
    if (h.radius_flag && sec->radius) sec_row.table("RADIUS Parameters", h.radius_comp_h);
    if (h.tacacs_flag && sec->tacacs) sec_row.table("TACACS+ Parameters", h.tacacs_comp_h);
    if (h.kerberos_flag && sec->kerberos) sec_row.table("Kerberos Parameters", h.kerberos_comp_h);
    if (h.aaa_flag) {
        if (!Ets_Obj_Invalid(h.aaa_line_info_h)) rtr_row(h.aaa_row_h).table("Line Information", h.aaa_line_info_h);
        sec_row.table("AAA Parameters", h.aaa_comp_h);
    }
    if (h.line_info_flag && sec->line_table) mgmt_row.table("Line Information", h.line_info_h);
    if (h.uac_flag) mgmt_row.table("User Access Control", h.uac_comp_h);
}

void rtr_attrs_mgmt_sys_mgt_write(RtrT_Device *device_ptr, RtrT_Edm_Sys_Mgt *mgt, const H &h,
                                  EtsT_Obj_Handle mgmt_parent_h) noexcept {
    if (h.std_acl_flag && !Ets_Obj_Invalid(h.std_acl_h))
        rtr_attrs_config_switch_sys_mgt_standard_acls(device_ptr->rtr_desc_ptr, h.std_acl_h, mgmt_parent_h);
    if (h.snmp_flag) rtr_attrs_config_snmp(mgt, h.snmp_row_h);
    if (h.timestamp_flag) rtr_attrs_config_timestamps(mgt, h.timestamp_row_h);
    bool default_buffer = false;
    if (h.logging_flag) default_buffer = rtr_attrs_mgmt_logging(device_ptr, mgt, h, mgmt_parent_h);
    if (h.mgmt_ip_flag) rtr_attrs_config_edm_switch_ip_management(mgt->switch_ip_management, h.mgmt_ip_row_h);

    rtr_row mgmt_row(mgmt_parent_h);
    if (h.snmp_flag && mgt->snmp_server) mgmt_row.table("SNMP Parameters", h.snmp_comp_h);
    if (h.timestamp_flag && mgt->timestamps) mgmt_row.table("Logging.Timestamp Options", h.timestamp_comp_h);
    if (h.logging_flag && (mgt->logging || default_buffer)) mgmt_row.table("Logging.Logging Options", h.logging_comp_h);
    if (h.mgmt_ip_flag && mgt->switch_ip_management) mgmt_row.table("Management IP Parameters", h.mgmt_ip_comp_h);
}

} // namespace

int32_t rtr_attrs_edm_common_IP_H_init(RtrT_Device *device_ptr, RtrT_Attrs_IP_H *ip_obj_h_info_ptr, EtsT_Obj_Handle node_obj_h,
                                       int32_t device_type) noexcept {
    FIN("rtr_attrs_edm_common_IP_H_init (device_ptr, ip_obj_h_info_ptr, node_obj_h, device_type)");
    if (!ip_obj_h_info_ptr) return 0;
    H &h = *ip_obj_h_info_ptr;
    for (auto slot : kMgmtHandles) Ets_Obj_Invalid_Get(&(h.*slot));
    for (auto flag : kMgmtFlags) h.*flag = 0;

    EtsT_Obj_Handle sec_parent = node_obj_h, mgmt_parent = node_obj_h;
    const bool in_switch = rtr_attrs_mgmt_in_switch(device_type);
    if (in_switch) {
        if (!rtr_attrs_switch_parents_get(node_obj_h, &sec_parent, &mgmt_parent)) return 0;
    } else if (!rtr_attrs_mgmt_on_node(device_type)) {
        return 0;
    }
    const bool line_info_msg = device_type != RTRC_DEVICE_FIREWALL && device_type != RTRC_DEVICE_FIREWALL_SWITCH;
    const rtr_attrs_mgmt_table tables[] = {
        {"RADIUS Parameters", true, &H::radius_flag, &H::radius_comp_h, &H::radius_row_h, RTR_MSG_NO_RADIUS},
        {"TACACS+ Parameters", true, &H::tacacs_flag, &H::tacacs_comp_h, &H::tacacs_row_h, RTR_MSG_NO_TACACS},
        {"Kerberos Parameters", true, &H::kerberos_flag, &H::kerberos_comp_h, &H::kerberos_row_h, RTR_MSG_NO_KERBEROS},
        {"AAA Parameters", true, &H::aaa_flag, &H::aaa_comp_h, &H::aaa_row_h, RTR_MSG_NO_AAA},
        {"SNMP Parameters", false, &H::snmp_flag, &H::snmp_comp_h, &H::snmp_row_h, RTR_MSG_NO_SNMP},
        {"Standard ACL Configuration", false, &H::std_acl_flag, &H::std_acl_h, nullptr, RTR_MSG_NO_STD_ACLS},
        {"Logging.Logging Options", false, &H::logging_flag, &H::logging_comp_h, &H::logging_row_h, RTR_MSG_NO_LOGGING},
        {"Logging.Timestamp Options", false, &H::timestamp_flag, &H::timestamp_comp_h, &H::timestamp_row_h,
         RTR_MSG_NO_TIMESTAMPS},
        {"Management IP Parameters", false, &H::mgmt_ip_flag, &H::mgmt_ip_comp_h, &H::mgmt_ip_row_h, nullptr},
        {"Line Information", false, &H::line_info_flag, &H::line_info_h, nullptr, line_info_msg ? RTR_MSG_NO_LINE_INFO : nullptr},
        {"User Access Control", false, &H::uac_flag, &H::uac_comp_h, &H::uac_row_h, nullptr},
    };
    const RtrT_Router_Desc *desc = device_ptr ? device_ptr->rtr_desc_ptr : nullptr;
    for (const rtr_attrs_mgmt_table &t : tables) {
        /* The standard ACLs live only in a switch's management compound. */
        if (t.flag == &H::std_acl_flag && !in_switch) continue;
        const EtsT_Obj_Handle parent = t.security_parent ? sec_parent : mgmt_parent;
        if (Ets_Obj_Attr_Get(parent, t.path, &(h.*t.table)) != 1) {
            if (t.missing_msg) rtr_attrs_warn_1line(desc, t.missing_msg);
            continue;
        }
        h.*t.flag = 1;
        if (t.row) Ets_Topo_Child_Get(&(h.*t.row), h.*t.table, ETSC_OBJTYPE_ROW, 0);
        if (t.flag == &H::aaa_flag && Ets_Obj_Attr_Get(h.aaa_row_h, "Line Information", &h.aaa_line_info_h) != 1)
            rtr_attrs_warn_1line(desc, RTR_MSG_AAA_NO_LINE_INFO);
    }
    if (in_switch) {
        rtr_attrs_safe_Ets_Obj_Destroy(sec_parent);
        rtr_attrs_safe_Ets_Obj_Destroy(mgmt_parent);
    }
    return 1;
}

void rtr_attrs_edm_common_IP_H_destroy(RtrT_Attrs_IP_H *ip_obj_h_info_ptr) noexcept {
    FIN("rtr_attrs_edm_common_IP_H_destroy (ip_obj_h_info_ptr)");
    if (!ip_obj_h_info_ptr) return;
    /* Every table copy of the management slots, the standard ACL table included; row handles
     * need no release. Each slot is invalid afterwards, so a second release does nothing. */
    static EtsT_Obj_Handle H::*const tables[] = {
        &H::radius_comp_h,  &H::tacacs_comp_h, &H::kerberos_comp_h, &H::aaa_comp_h,       &H::aaa_line_info_h, &H::uac_comp_h,
        &H::mgmt_ip_comp_h, &H::line_info_h,   &H::snmp_comp_h,     &H::timestamp_comp_h, &H::logging_comp_h,  &H::std_acl_h,
    };
    for (auto slot : tables) {
        EtsT_Obj_Handle &handle = ip_obj_h_info_ptr->*slot;
        rtr_attrs_safe_Ets_Obj_Destroy(handle);
        Ets_Obj_Invalid_Get(&handle);
    }
}

void rtr_attrs_config_switch_sys_mgt_standard_acls(RtrT_Router_Desc *router_desc, EtsT_Obj_Handle sys_mgt_acls_params_comp_h,
                                                   EtsT_Obj_Handle sys_mgt_obj_handle) noexcept {
    if (!router_desc || !router_desc->prefix_filter_lptr) return;
    int32_t rows = 0;
    for (RtrT_Prefix_Filter *filter : rtr_list_of<RtrT_Prefix_Filter>(router_desc->prefix_filter_lptr)) {
        const char *aux = Rtr_Prefix_Filter_Auxiliary_Id_Get(filter);
        if (!aux || std::strcmp(aux, "access-list") != 0) continue;
        rtr_attrs_rows_resize(sys_mgt_acls_params_comp_h, rows + 1);
        EtsT_Obj_Handle row;
        Ets_Topo_Child_Get(&row, sys_mgt_acls_params_comp_h, ETSC_OBJTYPE_ROW, rows);
        if (Ets_Obj_Invalid(row)) {
            rtr_attrs_warn_1line(router_desc, RTR_MSG_STD_ACL_NO_ROW);
            break;
        }
        rtr_attrs_config_std_acl(row, filter);
        ++rows;
    }
    if (rows > 0) rtr_row(sys_mgt_obj_handle).table("Standard ACL Configuration", sys_mgt_acls_params_comp_h);
    else rtr_row(sys_mgt_obj_handle).symbol("Standard ACL Configuration", "None");
}

void Rtr_Attrs_From_EDM_Common_Set(RtrT_Device *device_ptr, void *, EtsT_Obj_Handle node_obj_h, int32_t device_type) noexcept {
    FIN("Rtr_Attrs_From_EDM_Common_Set (device_ptr, router_topo_ptr, node_obj_h, device_type)");
    if (!device_ptr || !device_ptr->edm_common_ptr) return;
    RtrT_Attrs_IP_H h;
    rtr_attrs_IP_H_clear(&h);
    if (!rtr_attrs_edm_common_IP_H_init(device_ptr, &h, node_obj_h, device_type)) return;

    RtrT_Edm_Common *common = device_ptr->edm_common_ptr;
    RtrT_Edm_Security *sec = nullptr;
    RtrT_Edm_Sys_Mgt *mgt = nullptr;
    EtsT_Obj_Handle sec_parent = node_obj_h, mgmt_parent = node_obj_h;
    bool write = true;
    const bool in_switch = device_type == RTRC_DEVICE_SWITCH;
    if (rtr_attrs_mgmt_on_node(device_type)) {
        sec = common->security_router;
        mgt = common->sys_mgt_router;
    } else if (in_switch) {
        sec = common->security_switch;
        mgt = common->sys_mgt_switch;
        write = rtr_attrs_switch_parents_get(node_obj_h, &sec_parent, &mgmt_parent);
    } else {
        write = false;
    }
    if (write) {
        if (sec) {
            rtr_attrs_mgmt_security_write(device_ptr, sec, h, sec_parent, mgmt_parent);
            if (in_switch) rtr_row(node_obj_h).table("Switch Security Parameters", sec_parent);
        }
        if (mgt) rtr_attrs_mgmt_sys_mgt_write(device_ptr, mgt, h, mgmt_parent);
        if (in_switch) rtr_row(node_obj_h).table("Switch System Management Parameters", mgmt_parent);
    }
    rtr_attrs_edm_common_IP_H_destroy(&h);
    if (in_switch) {
        /* Both switch compounds are released, also the security one when there was no
         * security record to write. */
        rtr_attrs_safe_Ets_Obj_Destroy(sec_parent);
        rtr_attrs_safe_Ets_Obj_Destroy(mgmt_parent);
    }
}

void Rtr_Attrs_From_Sys_info_Set(RtrT_Device *device_ptr, EtsT_Obj_Handle node_obj_h) noexcept {
    FIN("Rtr_Attrs_From_Sys_info_Set (device_ptr, node_obj_h)");
    if (!device_ptr) return;
    rtr_attrs_compound table(node_obj_h, "System Information");
    if (!table.ok()) return;
    if (!device_ptr->sys_info_list) {
        if (!device_ptr->orig_hostname) {
            table.keep_unset();
            return;
        }
        Rtr_Edm_System_Info_Module_Name_Set(device_ptr, device_ptr->orig_hostname);
        if (device_ptr->rtr_desc_ptr && device_ptr->rtr_desc_ptr->os_version)
            Rtr_Edm_System_Info_OS_Version_Set(device_ptr, device_ptr->rtr_desc_ptr->os_version);
    }
    RtrT_System_Info_OS_Info_Set(device_ptr, 0);
    rtr_attrs_config_sys_info_set(device_ptr->sys_info_list, table.table(), device_ptr->device_os == 5 ? 1 : 0);
}
