/* Fills the switch half of a CatOS switch's management records from the CatOS part of its parsed
 * configuration, through the module's exported Rtr_* functions. */
#include "common/records/catos_build.h"

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "core/rtr_address.h"
#include "core/rtr_device.h"
#include "mgmt/rtr_aaa.h"
#include "mgmt/rtr_aaa_methods.h"
#include "mgmt/rtr_edm_common.h"
#include "mgmt/rtr_logging.h"
#include "mgmt/rtr_radius.h"
#include "mgmt/rtr_snmp.h"
#include "mgmt/rtr_switch_mgmt.h"
#include "mgmt/rtr_tacacs.h"
#include "mgmt/rtr_uac.h"
#include "prg.h"

namespace rtrrec {

using rtrcfg::CatosConfig;
using rtrcfg::DeviceConfig;

namespace {

constexpr int32_t kSwitch = RTRC_DEVICE_SWITCH;
constexpr RtrT_Device_OS kOsCatos = 2;
constexpr int32_t kAllTypes = 90;

/* A dotted address the record owns; NULL for 0 when `zero_is_none`. */
char *dotted(uint32_t value, bool zero_is_none = true) {
    if (value == 0 && zero_is_none) return nullptr;
    char text[16];
    Rtr_Address_Value_To_String(value, text);
    return prg_string_copy(text);
}

void replace(char *&field, char *value) {
    prg_mem_free(field);
    field = value;
}

/* sc0, sl0 and me1 with their addresses, VLAN and state. */
void interfaces_apply(RtrT_Edm_Common *common, const CatosConfig &c) {
    for (const rtrcfg::CatosMgmtInterface &i : c.interfaces) {
        RtrT_Edm_Switch_Management_Interface *m = Rtr_Edm_Switch_Management_Interface_get(common, kSwitch, i.name.c_str());
        if (m == nullptr) continue;
        if (i.address != 0) {
            replace(m->address, dotted(i.address));
            if (i.slip_destination != 0) replace(m->slip_destination, dotted(i.slip_destination));
            else replace(m->subnet_mask, dotted(i.mask, false));
            if (i.broadcast != 0) replace(m->broadcast_address, dotted(i.broadcast));
        }
        if (i.vlan > 0) m->vlan = i.vlan;
        if (i.up >= 0) m->status = i.up == 1 ? 1 : 2;
    }
}

/* The switch's own routes: the route marked "primary" is the primary gateway, else the first
 * default route; the others are secondary. */
void routes_apply(RtrT_Edm_Common *common, const CatosConfig &c) {
    int32_t primary = -1;
    for (std::size_t k = 0; k < c.routes.size(); ++k)
        if (c.routes[k].primary) primary = static_cast<int32_t>(k);
    if (primary < 0)
        for (std::size_t k = 0; k < c.routes.size() && primary < 0; ++k)
            if (c.routes[k].is_default) primary = static_cast<int32_t>(k);
    for (std::size_t k = 0; k < c.routes.size(); ++k) {
        const rtrcfg::CatosRoute &r = c.routes[k];
        RtrT_Edm_Switch_Management_Routing *route = Rtr_Edm_Switch_Management_Routing_Create_Add(common, kSwitch);
        if (route == nullptr) return;
        replace(route->destination, r.is_default ? prg_string_copy("default") : dotted(r.destination, false));
        replace(route->destination_mask, dotted(r.mask, false));
        replace(route->gateway, dotted(r.gateway, false));
        if (r.metric >= 0) route->metric = r.metric;
        route->primary = static_cast<int32_t>(k) == primary ? 1 : 2;
    }
}

/* The IP permit list: its entries (an address and mask once) and whether it is in force. */
void permit_apply(RtrT_Edm_Common *common, const CatosConfig &c) {
    if (c.permits.empty() && c.permit_enabled < 0) return;
    RtrT_Edm_Snmp_Server *srv = Rtr_Edm_snmp_server_get(common, kSwitch);
    if (srv == nullptr) return;
    if (srv->ip_permit_list == nullptr && (srv->ip_permit_list = Rtr_Snmp_IP_Permit_List_Create()) == nullptr) return;
    RtrT_Edm_Snmp_IP_Permit_List *list = srv->ip_permit_list;
    if (c.permit_enabled >= 0) list->enabled = c.permit_enabled;
    for (const rtrcfg::CatosPermit &p : c.permits) {
        char addr[16], mask[16];
        Rtr_Address_Value_To_String(p.address, addr);
        Rtr_Address_Value_To_String(p.mask, mask);
        if (Rtr_Snmp_IP_Permit_List_Entry_By_Addr_Access(list, addr, mask) != nullptr) continue;
        if (list->addresses == nullptr && (list->addresses = prg_list_create()) == nullptr) return;
        RtrT_Edm_Snmp_ACL_IP_Addr *e = Rtr_Snmp_ACL_IP_Addr_Create();
        if (e == nullptr) return;
        e->ip_addr = prg_string_copy(addr);
        e->ip_netmask = prg_string_copy(mask);
        prg_list_insert(list->addresses, e, PRGC_LISTPOS_TAIL);
    }
}

/* Communities, notification types (switched on and off in configuration order, CatOS's list of
 * every type standing for "all"), receivers, location and contact. */
void snmp_apply(RtrT_Edm_Common *common, const CatosConfig &c) {
    if (c.communities.empty() && c.trap_changes.empty() && c.trap_receivers.empty() && c.location.empty() && c.contact.empty())
        return;
    RtrT_Edm_Snmp_Server *srv = Rtr_Edm_snmp_server_get(common, kSwitch);
    if (srv == nullptr) return;
    for (const rtrcfg::CatosCommunity &k : c.communities)
        if (RtrT_Edm_Snmp_Server_Community *cm =
                Rtr_Snmp_Server_Community_String_Verify_Add(&srv->communities, k.text.c_str(), 0))
            cm->privilege = k.privilege;
    for (const rtrcfg::CatosTrapChange &t : c.trap_changes) {
        if (t.type == kAllTypes) {
            srv->all_traps_enabled = t.enable ? 1 : 0;
            if (!t.enable)
                while (prg_list_size(srv->enabled_traps) > 0) Rtr_Edm_Snmp_Server_Notification_Curr_Remove_Destroy(srv, -1);
        } else if (t.enable) {
            if (!Rtr_Edm_Snmp_Server_Notification_Type_Exists(srv, t.type))
                Rtr_Edm_Snmp_Server_Notification_Type_Insert(srv, t.type);
        } else {
            Rtr_Edm_Snmp_Server_Notification_Matching_Remove_Destroy(srv, t.type, kOsCatos);
        }
    }
    for (const rtrcfg::CatosTrapReceiver &r : c.trap_receivers) {
        RtrT_Edm_Snmp_Server_Host *h = Rtr_Edm_snmp_server_host_create_add(common, kSwitch);
        if (h == nullptr) return;
        Rtr_Snmp_Server_Host_Name_Set(h, r.host.c_str());
        Rtr_Snmp_Server_Host_Community_String_Set(h, r.community.c_str());
        if (r.port > 0) h->udp_port = r.port;
        h->all_traps = 1; /* a receiver gets every type the switch sends */
    }
    if (!c.location.empty()) Rtr_Snmp_Server_Location_Set(srv, c.location.c_str());
    if (!c.contact.empty()) Rtr_Snmp_Server_Contact_Set(srv, c.contact.c_str());
}

void logging_apply(RtrT_Edm_Common *common, const CatosConfig &c) {
    if (c.syslog_servers.empty() && c.syslog_enabled < 0 && c.syslog_severity < 0 && c.syslog_facility.empty() &&
        c.buffer_size < 0 && c.console_enabled < 0)
        return;
    RtrT_Edm_Logging *lg = Rtr_Edm_logging_get(common, kSwitch, kOsCatos);
    if (lg == nullptr) return;
    for (const std::string &host : c.syslog_servers) Rtr_Logging_Syslog_Host_Create_Add(lg, host.c_str());
    if (c.syslog_enabled >= 0) lg->status = c.syslog_enabled;
    if (c.syslog_severity >= 0) lg->syslog_level = c.syslog_severity;
    if (!c.syslog_facility.empty()) Rtr_Logging_Syslog_Facility_Set(lg, c.syslog_facility.c_str());
    if (c.buffer_size >= 0) lg->buffer_size = c.buffer_size;
    if (c.console_enabled == 0) lg->console_level = -1;
}

/* One session-information call per statement, in configuration order. */
void aaa_apply(RtrT_Edm_Common *common, const CatosConfig &c) {
    auto text_or_null = [](const std::string &s) { return s.empty() ? nullptr : s.c_str(); };
    for (const rtrcfg::CatosAaa &a : c.aaa) {
        const auto session = static_cast<RtrT_Edm_AAA_Session_Types>(a.session);
        if (a.functionality == RTRC_AAA_AUTHENTICATION)
            Rtr_Edm_AAA_Set_Auth_Methods(common, kSwitch, RTRC_AAA_AUTHENTICATION, a.type.c_str(), a.method.c_str(),
                                         a.enabled ? 1 : 0, session, a.primary ? 1 : 0);
        else
            Rtr_Edm_AAA_Set_Author_Acct_Methods(common, kSwitch, static_cast<RtrT_Edm_AAA_Functionality>(a.functionality),
                                                a.type.c_str(), text_or_null(a.method), text_or_null(a.fallback),
                                                a.enabled ? 1 : 0, session, text_or_null(a.notice));
    }
    if (!c.suppress_null_username && c.update_interval < 0) return;
    if (RtrT_Edm_AAA_Gen_Information *g = Rtr_Edm_aaa_gen_info_get(common, kSwitch)) {
        if (c.suppress_null_username) g->suppress_null_username = 1;
        if (c.update_interval > 0) g->update_interval = static_cast<uint32_t>(c.update_interval);
    }
}

/* The local users with their level and clear password, the login and enable passwords given in
 * the clear, and whether local users are authenticated. */
void uac_apply(RtrT_Edm_Common *common, const CatosConfig &c) {
    for (const rtrcfg::CatosUser &user : c.users) {
        RtrT_Edm_UAC_Username_Database_Entry *u =
            Rtr_Edm_uac_username_database_entry_verify_add(common, kSwitch, user.name.c_str());
        if (u == nullptr) return;
        u->privilege_level = user.privilege;
        if (!user.password.empty()) Rtr_Edm_uac_username_database_entry_password_set(u, user.password.c_str());
    }
    if (!c.login_password.empty()) Rtr_Edm_uac_cisco_switch_login_pwd_set(common, kSwitch, c.login_password.c_str());
    if (c.local_user_auth >= 0) Rtr_Edm_Cisco_uac_localuser_auth_mode_set(common, kSwitch, c.local_user_auth);
    if (!c.enable_password.empty())
        if (RtrT_Edm_UAC_Cisco_Enable_Password_Secret *e = Rtr_Edm_uac_cisco_enable_passwod_secret_create_add(common, kSwitch))
            set_text(e->password, c.enable_password);
}

/* The TACACS+ servers in the order the switch tries them, with the shared key and timeout. A
 * directed request the file does not set is left unwritten, and "enable" (the username alone
 * sent to the server named) is the model's own setting. */
void tacacs_apply(RtrT_Edm_Common *common, const rtrcfg::CatosServers &t) {
    if (!t.configured) return;
    RtrT_Edm_TACACS_Configuration *cfg = Rtr_Edm_tacacs_config_get(common, kSwitch);
    if (cfg == nullptr) return;
    cfg->directed_request = t.directed_request == 0 ? 0 : 2;
    if (t.key && !t.key->empty()) set_text(cfg->key, *t.key);
    if (t.timeout > 0) cfg->timeout = t.timeout;
    for (const rtrcfg::CatosServer &s : t.servers) {
        RtrT_Edm_TACACS_Host_Information *h = Rtr_Edm_tacacs_host_info_create_add(common, kSwitch);
        if (h == nullptr) return;
        set_text(h->name, s.address);
    }
}

/* The RADIUS servers in the order the switch tries them (CatOS sends to ports 1812 and 1813
 * unless told otherwise), with the shared key, timeout, retransmit count and deadtime; CatOS has
 * no dead criteria. */
void radius_apply(RtrT_Edm_Common *common, const rtrcfg::CatosServers &r) {
    if (!r.configured) return;
    RtrT_Edm_Radius_Configuration *cfg = Rtr_Edm_radius_config_get(common, kSwitch);
    if (cfg == nullptr) return;
    cfg->deadtime = r.deadtime;
    cfg->dead_criteria_time = cfg->dead_criteria_tries = -1;
    if (r.key && !r.key->empty()) set_text(cfg->key, *r.key);
    if (r.timeout > 0) cfg->timeout = r.timeout;
    if (r.retransmit >= 0) cfg->retransmit = r.retransmit;
    for (const rtrcfg::CatosServer &s : r.servers) {
        RtrT_Edm_Radius_Host_Information *h = Rtr_Edm_radius_host_info_create_add(common, kSwitch);
        if (h == nullptr) return;
        Rtr_Radius_Host_Information_Name_Set(h, s.address.c_str());
        h->auth_port = s.auth_port >= 0 ? s.auth_port : 1812;
        h->acct_port = s.acct_port >= 0 ? s.acct_port : 1813;
    }
}

} // namespace

void catos_apply(RtrT_Device *device, const DeviceConfig &config) noexcept {
    if (device == nullptr || config.syntax != rtrcfg::Syntax::catos) return;
    try {
        RtrT_Edm_Common *common = Rtr_Device_Common_Get(device);
        if (common == nullptr) {
            if ((common = Rtr_Edm_Common_Create()) == nullptr) return;
            Rtr_Device_Common_Set(device, common);
        }
        const CatosConfig &c = config.catos;
        interfaces_apply(common, c);
        routes_apply(common, c);
        permit_apply(common, c);
        snmp_apply(common, c);
        logging_apply(common, c);
        aaa_apply(common, c);
        uac_apply(common, c);
        tacacs_apply(common, c.tacacs);
        radius_apply(common, c.radius);
    } catch (...) {
        /* Out of memory: the records made so far stay with the device. */
    }
}

} // namespace rtrrec
