/* The SNMP writer: a system-management record's SNMP server into its "SNMP Parameters" row.
 * Community texts are secrets: they go into the model's cells only and are never logged. */
#include <cstring>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_record.h"
#include "ets_topo.h"
#include "mgmt/mgmt_writers.h"
#include "mgmt/rtr_snmp.h"

namespace {

// Turns one SNMP server record into cells and nested tables under a row the caller supplies.
// rtr_snmp_write sets the order: communities, views, enabled traps, hosts, single settings, then
// access lists. Community rows also read the server's host list, to name the hosts that use each
// community. The exported functions at the end forward to helpers in the unnamed namespace, and
// some helpers call back through them. The limit below counts characters without the terminator,
// so the buffer that joins host names holds 2048 bytes.
constexpr size_t rtr_snmp_hosts_text_max = 2047;

// A missing list counts as 0, which lets the permit list get its row on a server without access
// lists.
int32_t rtr_snmp_list_size(const PrgT_List *list) noexcept { return list ? prg_list_size(list) : 0; }

// Any value other than 0 and 1, negative ones included, reads as the widest access.
const char *rtr_snmp_privilege_symbol(int32_t privilege) noexcept {
    return privilege == 0 ? "Read Only" : privilege == 1 ? "Read and Write" : "Read and Write All";
}

// The range test guards the array index: 1 gives "2c", while -1 or 5 gives null.
const char *rtr_snmp_version_symbol(int32_t version) noexcept {
    static const char *const symbols[] = {"1", "2c", "3-auth", "3-noauth", "3-priv"};
    return version >= 0 && version <= 4 ? symbols[version] : nullptr;
}

// Serves both the server's enabled traps and the traps of a single host; only the owner row and
// table name differ.
void rtr_snmp_traps_table(EtsT_Obj_Handle owner_h, const char *name, PrgT_List *traps) noexcept {
    rtr_attrs_sub_table_fill<RtrT_Edm_Snmp_Server_Notification_Type>(
        owner_h, name, traps, rtr_bad_row::skip,
        [](RtrT_Edm_Snmp_Server_Notification_Type *t, EtsT_Obj_Handle row) { rtr_attrs_config_snmp_notification_type(row, *t); });
}

/* A "Communities" row: the community, its access and the hosts that use it. */
void rtr_snmp_community_row(const RtrT_Edm_Snmp_Server *s, const RtrT_Edm_Snmp_Server_Community *c, rtr_row &row) noexcept {
    row.text("Community String", c->community_str)
        .symbol("Privilege", rtr_snmp_privilege_symbol(c->privilege))
        .text("Access Control List", c->acl)
        .text("View", c->view_name);
    // The flag suppresses just the host cell; the cells above are already written.
    if (c->hosts_omitted) return;
    // The joined text belongs to this function and is freed after use. It is null when no host
    // uses the community, and then no cell is written.
    if (char *hosts = rtr_sys_mgt_hosts_from_community_get(s->hosts, c->community_str)) {
        row.text("Host(s)", hosts);
        prg_mem_free(hosts);
    }
}

/* A "View(s)" row with its "OIDs" rows. */
void rtr_snmp_view_row(RtrT_Edm_Snmp_Server_View *v, rtr_row &row) noexcept {
    row.text("View Name", v->view_name);
    rtr_attrs_sub_table_fill<RtrT_Edm_Snmp_Server_View_Subtree>(
        row.handle(), "OIDs", v->subtrees, rtr_bad_row::skip, [](RtrT_Edm_Snmp_Server_View_Subtree *st, rtr_row &oid_row) {
            // Only exactly 1 means include; every other value is shown as an exclusion.
            oid_row.text("OID", st->oid).symbol("Filter", st->included == 1 ? "Include" : "Exclude");
        });
}

/* A "SNMP Host(s)" row. */
void rtr_snmp_host_row(RtrT_Edm_Snmp_Server_Host *h, rtr_row &row) noexcept {
    row.text("Host", h->host_name)
        .text("Community String", h->community_str)
        .symbol("SNMP Version", rtr_snmp_version_symbol(h->version))
        .integer_always("UDP Port", h->udp_port)
        .symbol("Send SNMP Notifications as", h->informs ? "Informs" : "Traps");
    // The same attribute name holds either one symbol or a table of trap rows, so exactly one
    // branch may run.
    if (h->all_traps == 1) row.symbol("Traps", "All Globally Enabled Traps");
    else rtr_snmp_traps_table(row.handle(), "Traps", h->traps);
}

/* The "SNMP Parameters" row. */
void rtr_snmp_write(RtrT_Edm_Sys_Mgt *mgt, EtsT_Obj_Handle row_h) noexcept {
    // A missing record and a missing server both stop here, before any cell, so "Status" is set to
    // "Enabled" only where a server exists.
    RtrT_Edm_Snmp_Server *s = mgt ? mgt->snmp_server : nullptr;
    if (!s) return;
    // The server is captured because a community does not hold its hosts; they are matched from
    // the server's list.
    rtr_attrs_sub_table_fill<RtrT_Edm_Snmp_Server_Community>(
        row_h, "Communities", s->communities, rtr_bad_row::skip,
        [s](RtrT_Edm_Snmp_Server_Community *c, rtr_row &r) { rtr_snmp_community_row(s, c, r); });
    rtr_attrs_sub_table_fill<RtrT_Edm_Snmp_Server_View>(row_h, "View(s)", s->views, rtr_bad_row::skip, rtr_snmp_view_row);
    rtr_row row(row_h);
    if (s->all_traps_enabled == 1) row.symbol("Enabled Traps", "All");
    else rtr_snmp_traps_table(row_h, "Enabled Traps", s->enabled_traps);
    rtr_attrs_sub_table_fill<RtrT_Edm_Snmp_Server_Host>(row_h, "SNMP Host(s)", s->hosts, rtr_bad_row::skip, rtr_snmp_host_row);
    row.integer("Queue Length", s->queue_length) // -1: the file left it to the device
        .integer("Packet Size", s->packet_size)
        .integer("Timeout", s->timeout)
        .text("Source Interface", s->trap_source_intf)
        .enabled_if("Allow SNMP reload command", s->reload_allowed != 0)
        .enabled_if("SNMP Manager", s->manager_enabled != 0)
        .text("Descriptions.Contact Information", s->contact)
        .text("Descriptions.Location Information", s->location)
        .text("Descriptions.Chassis ID", s->chassis_id)
        .optional_symbol("Status", "Enabled");
    rtr_attrs_config_edm_snmp_acl_list_set(s, row_h);
}

// Joins the names of hosts whose community matches exactly, case included, in list order: hosts h1
// and h2 under one community give "h1,h2". Repeated names are kept. The result is a heap copy,
// since the buffer is on the stack.
char *rtr_snmp_hosts_join(PrgT_List *hosts, const char *community) noexcept {
    if (!hosts || !community) return nullptr;
    char joined[rtr_snmp_hosts_text_max + 1] = "";
    size_t len = 0;
    for (const RtrT_Edm_Snmp_Server_Host *h : rtr_list_of<const RtrT_Edm_Snmp_Server_Host>(hosts)) {
        if (len >= rtr_snmp_hosts_text_max) break;
        if (!h || !h->community_str || std::strcmp(h->community_str, community) != 0 || !h->host_name) continue;
        // The loop test guarantees room for the comma. At length 2046 it brings the length to
        // 2047, room becomes 0, nothing more is copied and the terminator lands in the last byte.
        if (len > 0) joined[len++] = ',';
        const size_t room = rtr_snmp_hosts_text_max - len;
        size_t add = std::strlen(h->host_name);
        // A name that does not fit is cut without a mark: at length 2040 the comma makes 2041, so
        // 6 characters of a longer name are copied and the next pass stops.
        if (add > room) add = room;
        std::memcpy(joined + len, h->host_name, add);
        len += add;
        // memcpy brings no terminator, so it is renewed after each name.
        joined[len] = '\0';
    }
    // No match yields null rather than an empty text, which is how the community row knows to
    // leave out its cell.
    return len > 0 ? prg_string_copy(joined) : nullptr;
}

/* The "Configuration" rows of an "Access List Information" row. */
void rtr_snmp_addr_rows(PrgT_List *addresses, EtsT_Obj_Handle acl_row) noexcept {
    rtr_attrs_sub_table_fill<RtrT_Edm_Snmp_ACL_IP_Addr>(acl_row, "Configuration", addresses, rtr_bad_row::skip,
                                                        [](RtrT_Edm_Snmp_ACL_IP_Addr *e, rtr_row &r) {
                                                            r.text("IP Address", e->ip_addr);
                                                            // A null or empty mask leaves the cell unwritten.
                                                            if (e->ip_netmask && e->ip_netmask[0])
                                                                r.text("Subnet Mask", e->ip_netmask);
                                                        });
}

/* "Access List Information": a row per access list, then the permit list's row when it is on. */
void rtr_snmp_acl_list(RtrT_Edm_Snmp_Server *s, EtsT_Obj_Handle row) noexcept {
    if (!s) return;
    const int32_t acl_count = rtr_snmp_list_size(s->acls);
    // Reduced to 0 or 1 so that it can be added directly to the row count.
    const int32_t permit = s->ip_permit_list && s->ip_permit_list->enabled == 1 ? 1 : 0;
    // Leaves before the table is opened, so a server with nothing to list gets no table.
    if (acl_count + permit == 0) return;
    rtr_attrs_compound table(row, "Access List Information");
    if (!table.ok()) return;
    // The size covers both kinds of row: two access lists and an active permit list give 3, with
    // the lists in rows 0 and 1 and the permit list in row 2.
    table.count(acl_count + permit);
    int32_t i = 0;
    for (const RtrT_Edm_Snmp_ACL *acl : rtr_list_of<const RtrT_Edm_Snmp_ACL>(s->acls)) {
        // The index advances before the null test, so a skipped list still uses up its row and
        // later lists keep their positions.
        rtr_row r(table.row(i++));
        if (!acl || !r.valid()) continue;
        r.integer_always("Number", acl->number);
        rtr_snmp_addr_rows(acl->addresses, r.handle());
    }
    if (!permit) return;
    // The permit list takes the row after the last access list, or row 0 when there are none.
    rtr_row r(table.row(acl_count));
    if (!r.valid()) return;
    r.symbol("Number", "SNMP_IP_PERMIT_LIST");
    rtr_snmp_addr_rows(s->ip_permit_list->addresses, r.handle());
}

} // namespace

void rtr_attrs_config_snmp(RtrT_Edm_Sys_Mgt *sys_mgt_ptr, EtsT_Obj_Handle snmp_row_h) noexcept {
    rtr_snmp_write(sys_mgt_ptr, snmp_row_h);
}
void rtr_attrs_config_snmp_notification_type(EtsT_Obj_Handle row_h, int32_t type) noexcept {
    rtr_row(row_h).symbol("Trap", Rtr_Snmp_Server_Notification_Type_Symbol_Get(type));
}
// The caller owns the returned text and releases it with prg_mem_free; null means that no host
// matched or an argument was null.
char *rtr_sys_mgt_hosts_from_community_get(PrgT_List *host_lptr, const char *community_str) noexcept {
    return rtr_snmp_hosts_join(host_lptr, community_str);
}
void rtr_attrs_config_edm_snmp_acl_list_set(RtrT_Edm_Snmp_Server *server_ptr, EtsT_Obj_Handle snmp_row_h) noexcept {
    rtr_snmp_acl_list(server_ptr, snmp_row_h);
}
void rtr_attrs_config_edm_snmp_acl_ip_addr(PrgT_List *addr_lptr, EtsT_Obj_Handle acl_row_h) noexcept {
    rtr_snmp_addr_rows(addr_lptr, acl_row_h);
}
