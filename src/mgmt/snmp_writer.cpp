// The SNMP writer: a system-management record's SNMP server into its "SNMP Parameters" row.
// Community texts are secrets: they go into the model's cells only and are never logged.
#include <cstring>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_record.h"
#include "ets_topo.h"
#include "mgmt/mgmt_writers.h"
#include "mgmt/rtr_snmp.h"

namespace {

constexpr size_t rtr_snmp_hosts_text_max = 2047;

int32_t rtr_snmp_list_size(const PrgT_List *list) noexcept { return list ? prg_list_size(list) : 0; }

const char *rtr_snmp_privilege_symbol(int32_t privilege) noexcept {
    return privilege == 0 ? "Read Only" : privilege == 1 ? "Read and Write" : "Read and Write All";
}

const char *rtr_snmp_version_symbol(int32_t version) noexcept {
    static const char *const symbols[] = {"1", "2c", "3-auth", "3-noauth", "3-priv"};
    return version >= 0 && version <= 4 ? symbols[version] : nullptr;
}

void rtr_snmp_traps_table(EtsT_Obj_Handle owner_h, const char *name, PrgT_List *traps) noexcept {
    rtr_attrs_sub_table_fill<RtrT_Edm_Snmp_Server_Notification_Type>(
        owner_h, name, traps, rtr_bad_row::skip,
        [](RtrT_Edm_Snmp_Server_Notification_Type *t, EtsT_Obj_Handle row) { rtr_attrs_config_snmp_notification_type(row, *t); });
}

void rtr_snmp_community_row(const RtrT_Edm_Snmp_Server *s, const RtrT_Edm_Snmp_Server_Community *c,
                            EtsT_Obj_Handle row) noexcept {
    if (c->community_str) Ets_Obj_Attr_Set(row, "Community String", c->community_str);
    Ets_Obj_Attr_Symbol_Set(row, "Privilege", rtr_snmp_privilege_symbol(c->privilege));
    if (c->acl) Ets_Obj_Attr_Set(row, "Access Control List", c->acl);
    if (c->view_name) Ets_Obj_Attr_Set(row, "View", c->view_name);
    if (c->hosts_omitted) return;
    if (char *hosts = rtr_sys_mgt_hosts_from_community_get(s->hosts, c->community_str)) {
        Ets_Obj_Attr_Set(row, "Host(s)", hosts);
        prg_mem_free(hosts);
    }
}

void rtr_snmp_view_row(RtrT_Edm_Snmp_Server_View *v, EtsT_Obj_Handle row) noexcept {
    if (v->view_name) Ets_Obj_Attr_Set(row, "View Name", v->view_name);
    rtr_attrs_sub_table_fill<RtrT_Edm_Snmp_Server_View_Subtree>(
        row, "OIDs", v->subtrees, rtr_bad_row::skip, [](RtrT_Edm_Snmp_Server_View_Subtree *st, EtsT_Obj_Handle oid_row) {
            if (st->oid) Ets_Obj_Attr_Set(oid_row, "OID", st->oid);
            Ets_Obj_Attr_Symbol_Set(oid_row, "Filter", st->included == 1 ? "Include" : "Exclude");
        });
}

void rtr_snmp_host_row(RtrT_Edm_Snmp_Server_Host *h, EtsT_Obj_Handle row) noexcept {
    if (h->host_name) Ets_Obj_Attr_Set(row, "Host", h->host_name);
    if (h->community_str) Ets_Obj_Attr_Set(row, "Community String", h->community_str);
    if (const char *v = rtr_snmp_version_symbol(h->version)) Ets_Obj_Attr_Symbol_Set(row, "SNMP Version", v);
    Ets_Obj_Attr_Set(row, "UDP Port", h->udp_port);
    Ets_Obj_Attr_Symbol_Set(row, "Send SNMP Notifications as", h->informs ? "Informs" : "Traps");
    if (h->all_traps == 1) Ets_Obj_Attr_Symbol_Set(row, "Traps", "All Globally Enabled Traps");
    else rtr_snmp_traps_table(row, "Traps", h->traps);
}

void rtr_snmp_write(RtrT_Edm_Sys_Mgt *mgt, EtsT_Obj_Handle row) noexcept {
    RtrT_Edm_Snmp_Server *s = mgt ? mgt->snmp_server : nullptr;
    if (!s) return;
    rtr_attrs_sub_table_fill<RtrT_Edm_Snmp_Server_Community>(
        row, "Communities", s->communities, rtr_bad_row::skip,
        [s](RtrT_Edm_Snmp_Server_Community *c, EtsT_Obj_Handle r) { rtr_snmp_community_row(s, c, r); });
    rtr_attrs_sub_table_fill<RtrT_Edm_Snmp_Server_View>(row, "View(s)", s->views, rtr_bad_row::skip, rtr_snmp_view_row);
    if (s->all_traps_enabled == 1) Ets_Obj_Attr_Symbol_Set(row, "Enabled Traps", "All");
    else rtr_snmp_traps_table(row, "Enabled Traps", s->enabled_traps);
    rtr_attrs_sub_table_fill<RtrT_Edm_Snmp_Server_Host>(row, "SNMP Host(s)", s->hosts, rtr_bad_row::skip, rtr_snmp_host_row);
    Ets_Obj_Attr_Set(row, "Queue Length", s->queue_length);
    Ets_Obj_Attr_Set(row, "Packet Size", s->packet_size);
    Ets_Obj_Attr_Set(row, "Timeout", s->timeout);
    if (s->trap_source_intf) Ets_Obj_Attr_Set(row, "Source Interface", s->trap_source_intf);
    if (s->reload_allowed) Ets_Obj_Attr_Symbol_Set(row, "Allow SNMP reload command", "Enabled");
    if (s->manager_enabled) Ets_Obj_Attr_Symbol_Set(row, "SNMP Manager", "Enabled");
    if (s->contact) Ets_Obj_Attr_Set(row, "Descriptions.Contact Information", s->contact);
    if (s->location) Ets_Obj_Attr_Set(row, "Descriptions.Location Information", s->location);
    if (s->chassis_id) Ets_Obj_Attr_Set(row, "Descriptions.Chassis ID", s->chassis_id);
    if (Ets_Obj_Attr_Exists(row, "Status") == 1) Ets_Obj_Attr_Symbol_Set(row, "Status", "Enabled");
    rtr_attrs_config_edm_snmp_acl_list_set(s, row);
}

char *rtr_snmp_hosts_join(PrgT_List *hosts, const char *community) noexcept {
    if (!hosts || !community) return nullptr;
    char joined[rtr_snmp_hosts_text_max + 1] = "";
    size_t len = 0;
    for (const RtrT_Edm_Snmp_Server_Host *h : rtr_list_of<const RtrT_Edm_Snmp_Server_Host>(hosts)) {
        if (len >= rtr_snmp_hosts_text_max) break;
        if (!h || !h->community_str || std::strcmp(h->community_str, community) != 0 || !h->host_name) continue;
        if (len > 0) joined[len++] = ',';
        const size_t room = rtr_snmp_hosts_text_max - len;
        size_t add = std::strlen(h->host_name);
        if (add > room) add = room;
        std::memcpy(joined + len, h->host_name, add);
        len += add;
        joined[len] = '\0';
    }
    return len > 0 ? prg_string_copy(joined) : nullptr;
}

void rtr_snmp_addr_rows(PrgT_List *addresses, EtsT_Obj_Handle acl_row) noexcept {
    rtr_attrs_sub_table_fill<RtrT_Edm_Snmp_ACL_IP_Addr>(acl_row, "Configuration", addresses, rtr_bad_row::skip,
                                                        [](RtrT_Edm_Snmp_ACL_IP_Addr *e, EtsT_Obj_Handle r) {
                                                            if (e->ip_addr) Ets_Obj_Attr_Set(r, "IP Address", e->ip_addr);
                                                            if (e->ip_netmask && e->ip_netmask[0])
                                                                Ets_Obj_Attr_Set(r, "Subnet Mask", e->ip_netmask);
                                                        });
}

void rtr_snmp_acl_list(RtrT_Edm_Snmp_Server *s, EtsT_Obj_Handle row) noexcept {
    if (!s) return;
    const int32_t acl_count = rtr_snmp_list_size(s->acls);
    const int32_t permit = s->ip_permit_list && s->ip_permit_list->enabled == 1 ? 1 : 0;
    if (acl_count + permit == 0) return;
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(row, "Access List Information", table.out()) != 1) return;
    Ets_Obj_Attr_Set(table.get(), "count", acl_count + permit);
    for (int32_t i = 0; i < acl_count; ++i) {
        const auto *acl = rtr_list_at<const RtrT_Edm_Snmp_ACL>(s->acls, i);
        EtsT_Obj_Handle r;
        if (!acl || !rtr_attrs_row_get(table.get(), i, &r)) continue;
        Ets_Obj_Attr_Set(r, "Number", acl->number);
        rtr_snmp_addr_rows(acl->addresses, r);
    }
    EtsT_Obj_Handle r;
    if (permit && rtr_attrs_row_get(table.get(), acl_count, &r)) {
        Ets_Obj_Attr_Symbol_Set(r, "Number", "SNMP_IP_PERMIT_LIST");
        rtr_snmp_addr_rows(s->ip_permit_list->addresses, r);
    }
    Ets_Obj_Attr_Set(row, "Access List Information", table.get());
}

} // namespace

void rtr_attrs_config_snmp(RtrT_Edm_Sys_Mgt *sys_mgt_ptr, EtsT_Obj_Handle snmp_row_h) noexcept {
    rtr_snmp_write(sys_mgt_ptr, snmp_row_h);
}
void rtr_attrs_config_snmp_notification_type(EtsT_Obj_Handle row_h, int32_t type) noexcept {
    if (const char *symbol = Rtr_Snmp_Server_Notification_Type_Symbol_Get(type)) Ets_Obj_Attr_Symbol_Set(row_h, "Trap", symbol);
}
char *rtr_sys_mgt_hosts_from_community_get(PrgT_List *host_lptr, const char *community_str) noexcept {
    return rtr_snmp_hosts_join(host_lptr, community_str);
}
void rtr_attrs_config_edm_snmp_acl_list_set(RtrT_Edm_Snmp_Server *server_ptr, EtsT_Obj_Handle snmp_row_h) noexcept {
    rtr_snmp_acl_list(server_ptr, snmp_row_h);
}
void rtr_attrs_config_edm_snmp_acl_ip_addr(PrgT_List *addr_lptr, EtsT_Obj_Handle acl_row_h) noexcept {
    rtr_snmp_addr_rows(addr_lptr, acl_row_h);
}
