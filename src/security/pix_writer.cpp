/* The PIX parameters writer: a firewall's instance record into row 0 of "Firewall Parameters"
 * (flood guard, system options, names table, object groups, idle durations, connection lists
 * and content filters). Each table is filled from its list and set back; an empty list writes
 * no table, not even a count. */
#include "security/pix_writer.h"

#include <cstring>

#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "security/rtr_pix.h"
#include "security/security_writers.h"
#include "vos.h"

namespace {

/* The five strings shared by every filter entry: the port under its own column name, then the
 * four addresses. */
template <typename F>
void rtr_pix_filter_strings(rtr_row &row, const char *port_column, const F *f) noexcept {
    // The filter types share no base that this relies on; the template needs only these five field
    // names. The port column is a parameter because the tables name it differently: "Port",
    // "Destination Port" or "Port Number/Range".
    row.text(port_column, f->port)
        .text("Local Address", f->local_addr)
        .text("Local Mask", f->local_mask)
        .text("Foreign Address", f->foreign_addr)
        .text("Foreign Mask", f->foreign_mask);
}

/* The "Sub-Groups" rows of an object group row: included names first (marked "Include" when
 * `mark_included`), then excluded ones marked "Exclude"; the count covers both. `probe` writes
 * the mark only where the row has it. */
void rtr_pix_sub_groups(EtsT_Obj_Handle group_row, const PrgT_List *included, const PrgT_List *excluded, bool mark_included,
                        bool probe) noexcept {
    rtr_attrs_compound table(group_row, "Sub-Groups");
    if (!table.ok()) return;
    auto write = [&](const PrgT_List *lptr, int32_t first, const char *mark) {
        // The count is raised to the end of the part about to be written, before its rows are
        // used. With two included and three excluded names it goes to 2, then to 5, and the
        // excluded names take rows 2 to 4.
        table.count(first + prg_list_size(lptr));
        int32_t r = first;
        for (const char *name : rtr_list_of<const char>(lptr)) {
            rtr_row row(table.row(r++));
            row.text("Group Names", name);
            // With `probe` the mark takes the optional form for rows that may lack the column;
            // without it the column is expected to be there. `mark` is null for included names
            // that are to stay unmarked.
            if (probe) row.optional_symbol("Include/Exclude", mark);
            else row.symbol("Include/Exclude", mark);
        }
    };
    if (included) write(included, 0, mark_included ? "Include" : nullptr);
    // `included` may be null here, so the start row relies on prg_list_size giving 0 for a null
    // list; excluded names alone then begin at row 0.
    if (excluded) write(excluded, prg_list_size(included), "Exclude");
}

/* "Configuration" rows of a network group from row `first` on, the excluded ones marked. */
void rtr_pix_addresses(const rtr_attrs_compound &table, const PrgT_List *lptr, int32_t first, bool excluded) noexcept {
    // This sets the count itself, unlike rtr_pix_ports, so the included part must be written
    // before the excluded one: the later call has the larger `first` and leaves the final total.
    table.count(first + prg_list_size(lptr));
    int32_t r = first;
    for (const RtrT_Address *a : rtr_list_of<const RtrT_Address>(lptr)) {
        // The row is taken before the null check, so a null address leaves its row unfilled and
        // the following addresses keep the positions that the count assumes.
        rtr_row row(table.row(r++));
        if (!a) continue;
        row.dotted("Address", a->value);
        if (a->mask == 0) row.symbol("Mask", "Not Configured");
        else row.dotted("Mask", a->mask);
        // Included addresses get no mark, so the column keeps what the row already has.
        if (excluded) row.symbol("Include/Exclude", "Exclude");
    }
}

/* "Port Configuration" rows of a service group from row `first` on; the excluded ones are
 * marked where the row has the mark. */
void rtr_pix_ports(const rtr_attrs_compound &table, const PrgT_List *lptr, int32_t first, bool excluded) noexcept {
    // The caller must have set the table's count to cover `first` plus the list's length; only
    // rows are filled here.
    int32_t r = first;
    for (const auto *p : rtr_list_of<const RtrT_PIX_Service_Object_Group_Port_Values>(lptr)) {
        rtr_row row(table.row(r++));
        if (!p) continue;
        row.text("Port Number/Range", p->port);
        // A type other than TCP or UDP leaves "Type" as it is in the row; the port text is written
        // all the same.
        if (p->type == RTRC_PIX_SERVICE_TCP) row.symbol("Type", "TCP");
        else if (p->type == RTRC_PIX_SERVICE_UDP) row.symbol("Type", "UDP");
        if (excluded) row.optional_symbol("Include/Exclude", "Exclude");
    }
}

/* Name, description, sub-groups and members of a protocol or ICMP-type group. */
template <typename G>
void rtr_pix_named_list_groups(const PrgT_List *lptr, EtsT_Obj_Handle pix_row, const char *table, const char *members_table,
                               const char *member_column, PrgT_List *G::*members) noexcept {
    // Protocol and ICMP-type groups have the same shape and differ in their table names, column
    // name and member list. The list is picked through the pointer to member, so one body serves
    // both.
    rtr_attrs_sub_table_fill<const G>(pix_row, table, lptr, rtr_bad_row::skip, [&](const G *g, rtr_row &row) {
        // A missing name is replaced by an empty string, while a missing description is handed on
        // as null.
        row.text("Name", g->name ? g->name : "").text("Description", g->description);
        // These groups have no excluded names, and the included ones carry no mark.
        if (g->sub_groups) rtr_pix_sub_groups(row.handle(), g->sub_groups, nullptr, false, false);
        // The members table asks for the `clear` treatment of an empty list, which the groups
        // table around it does not, so the two calls are not interchangeable on empty input.
        rtr_attrs_sub_table_fill<const char>(
            row.handle(), members_table, g->*members, rtr_bad_row::skip,
            [member_column](const char *text, rtr_row &r) { r.text(member_column, text); }, rtr_empty_list::clear);
    });
}

/* An "Outbound Configuration.Configuration" row. */
void rtr_pix_outbound_param_row(const RtrT_PIX_Outbound_Connection_Param *p, rtr_row &row) noexcept {
    // Only deny and except are named; every other action, permit included, passes null as the
    // symbol.
    row.symbol("Permit/Deny/Except", p->action == RTRC_PIX_OUTBOUND_DENY     ? "Deny"
                                     : p->action == RTRC_PIX_OUTBOUND_EXCEPT ? "Except"
                                                                             : nullptr)
        .text("IP Address", p->ip_addr)
        .text("Mask", p->mask)
        .text("Port Number/Range", p->port)
        .text("Protocol", p->protocol);
}

} // namespace

/* ---- object groups ------------------------------------------------------------------------- */

void rtr_attrs_config_pix_network_obj_groups(const PrgT_List *obj_groups_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_PIX_Network_Object_Group>(
        pix_params_obj_h, "Object Group Configuration.Network", obj_groups_lptr, rtr_bad_row::skip,
        [](const RtrT_PIX_Network_Object_Group *g, rtr_row &row) {
            row.text("Name", g->name ? g->name : "")
                .text("Description", g->description)
                .optional_text("Security Zone", g->security_zone);
            // Either list is enough to open the sub-groups table. Included names pass `false` for
            // the mark, so in a network group only the excluded ones are labelled.
            if (g->sub_groups || g->excluded_sub_groups)
                rtr_pix_sub_groups(row.handle(), g->sub_groups, g->excluded_sub_groups, false, false);
            // This is tested before the compound is opened, so a group without addresses leaves
            // its "Configuration" alone. The return ends only this group's row; the fill goes on
            // with the next group.
            if (!g->addresses && !g->excluded_addresses) return;
            rtr_attrs_compound addresses(row.handle(), "Configuration");
            if (!addresses.ok()) return;
            if (g->addresses) rtr_pix_addresses(addresses, g->addresses, 0, false);
            // Excluded addresses follow the included ones: with three included and two excluded
            // they take rows 3 and 4, and the count ends at 5. When `addresses` is null they start
            // at row 0.
            if (g->excluded_addresses) rtr_pix_addresses(addresses, g->excluded_addresses, prg_list_size(g->addresses), true);
        });
}

void rtr_attrs_config_pix_protocol_obj_groups(const PrgT_List *obj_groups_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    // The two table names and the column must belong to the same group kind as the member pointer,
    // since the shared template cannot check the strings against the type.
    rtr_pix_named_list_groups<RtrT_PIX_Protocol_Object_Group>(obj_groups_lptr, pix_params_obj_h,
                                                              "Object Group Configuration.Protocol", "Protocols", "Protocol",
                                                              &RtrT_PIX_Protocol_Object_Group::protocols);
}

void rtr_attrs_config_pix_icmp_obj_groups(const PrgT_List *obj_groups_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    rtr_pix_named_list_groups<RtrT_PIX_ICMP_Object_Group>(obj_groups_lptr, pix_params_obj_h,
                                                          "Object Group Configuration.ICMP Type", "ICMP Types", "ICMP Type",
                                                          &RtrT_PIX_ICMP_Object_Group::icmp_types);
}

void rtr_attrs_config_pix_service_obj_groups(const PrgT_List *obj_groups_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_PIX_Service_Object_Group>(
        pix_params_obj_h, "Object Group Configuration.Service", obj_groups_lptr, rtr_bad_row::skip,
        [](const RtrT_PIX_Service_Object_Group *g, rtr_row &row) {
            row.text("Name", g->name ? g->name : "").text("Description", g->description);
            if (g->sub_groups || g->excluded_sub_groups)
                rtr_pix_sub_groups(row.handle(), g->sub_groups, g->excluded_sub_groups, true, true);
            /* An empty list of ports writes no count; excluded ports follow the others. */
            const int32_t p = prg_list_size(g->ports);
            // Plain ports are judged by their number and excluded ports by their pointer, so an
            // excluded list that is present but empty still opens the table and sets its count.
            if (p == 0 && !g->excluded_ports) return;
            rtr_attrs_compound ports(row.handle(), "Port Configuration");
            if (!ports.ok()) return;
            if (p != 0) {
                ports.count(p);
                rtr_pix_ports(ports, g->ports, 0, false);
            }
            if (g->excluded_ports) {
                // The count has to grow before the excluded rows are used, because rtr_pix_ports
                // does not set it. With two plain ports and one excluded port it goes from 2 to 3
                // and the excluded port takes row 2.
                ports.count(p + prg_list_size(g->excluded_ports));
                rtr_pix_ports(ports, g->excluded_ports, p, true);
            }
        });
}

/* ---- names, options, connection lists, filters --------------------------------------------- */

void rtr_attrs_config_pix_names(const PrgT_List *addr_alias_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_PIX_Address_Alias>(
        pix_params_obj_h, "Object Group Configuration.Names", addr_alias_lptr, rtr_bad_row::skip,
        [](const RtrT_PIX_Address_Alias *a, rtr_row &row) {
            // The alias address is held as a number and written in dotted form, next to its host
            // name or an empty string.
            row.dotted("IP Address", a->address).text("Hostname", a->name ? a->name : "");
        });
}

void rtr_attrs_convert_max_idle_durations_to_std_format(char **max_idle_duration_str) noexcept {
    if (!max_idle_duration_str || !*max_idle_duration_str) return;
    char *text = *max_idle_duration_str;
    const char *colon = std::strchr(text, ':');
    // Only a single character before the first colon is padded: "3:00:00" becomes "03:00:00".
    // "12:00:00", ":30" and text without a colon stay as they are.
    if (!colon || colon - text != 1) return;
    const std::size_t len = std::strlen(text);
    // Two bytes are added to the length, one for the new digit and one for the terminator:
    // "3:00:00" has 7 characters and needs 9 bytes. The string must come from the allocator behind
    // prg_mem_realloc, so a literal or a stack buffer must not be passed.
    auto *grown = static_cast<char *>(prg_mem_realloc(text, len + 2));
    // On failure the caller's pointer is left unchanged and the text keeps its one-digit form.
    if (!grown) return;
    // Source and destination overlap, which memmove allows and memcpy does not. The length
    // includes the terminator, so the shifted text stays a complete string.
    std::memmove(grown + 1, grown, len + 1);
    // The first character is free after the shift and takes the zero. The caller's pointer is then
    // replaced, because the reallocation may have moved the block and the old address would no
    // longer be valid.
    grown[0] = '0';
    *max_idle_duration_str = grown;
}

void rtr_attrs_config_pix_max_idle_durations(RtrT_PIX_Max_Idle_Duration *idle, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    if (!idle) return;
    // The order must match the order of the string fields in RtrT_PIX_Max_Idle_Duration from
    // `translation` on, because name and value are paired by index alone.
    static const char *const names[12] = {
        "Translation", "Connection",           "Half-Closed",       "UDP", "RPC", "H225", "H323", "MGCP", "SIP",
        "SIP_Media",   "User Auth Inactivity", "User Auth Absolute"};
    // The record's fields are walked as an array of twelve pointers. A field added, removed or
    // moved in that stretch of the structure would put durations under the wrong names.
    char **texts = &idle->translation;
    rtr_row row(pix_params_obj_h);
    for (int i = 0; i < 12; ++i) {
        if (!texts[i]) continue;
        // The address of the field is passed, so a reallocated string is stored back in the
        // record; that is why `idle` is not const. Running the writer again changes nothing more,
        // since a padded value no longer has its colon in second place.
        rtr_attrs_convert_max_idle_durations_to_std_format(&texts[i]);
        row.text(rtr_attr_path("Connection Configuration.Maximum Idle Durations.%s", names[i]), texts[i]);
    }
}

void rtr_attrs_config_pix_permit_conn_list(const PrgT_List *permit_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const char>(pix_params_obj_h, "System Options.Connection Permit Configuration", permit_lptr,
                                         rtr_bad_row::skip, [](const char *text, rtr_row &row) {
                                             // The comparison is case-sensitive and expects
                                             // lower-case words: "l2tp" gives "L2TP", while "L2TP"
                                             // itself matches nothing and passes null.
                                             row.symbol("Type", std::strcmp(text, "pptp") == 0    ? "PPTP"
                                                                : std::strcmp(text, "l2tp") == 0  ? "L2TP"
                                                                : std::strcmp(text, "ipsec") == 0 ? "IPSec"
                                                                                                  : nullptr);
                                         });
}

void rtr_attrs_config_pix_no_proxy_arp_list(const PrgT_List *intf_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    rtr_attrs_text_table_fill(pix_params_obj_h, "System Options.No Proxy ARP List", intf_lptr, "Interface Name");
}

void rtr_attrs_config_pix_outbound_lists(const PrgT_List *outbound_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_PIX_Outbound_Connection>(
        pix_params_obj_h, "Connection Configuration.Outbound Configuration", outbound_lptr, rtr_bad_row::skip,
        [](const RtrT_PIX_Outbound_Connection *o, rtr_row &row) {
            row.integer_always("List ID", o->list_id);
            // Each outbound list has its own table inside its row, so the parameters are filled
            // through that row's handle and not through the firewall row. An empty parameter list
            // gets the `clear` treatment, as the group members do.
            rtr_attrs_sub_table_fill<const RtrT_PIX_Outbound_Connection_Param>(
                row.handle(), "Configuration", o->params, rtr_bad_row::skip, rtr_pix_outbound_param_row, rtr_empty_list::clear);
        });
}

void rtr_attrs_config_pix_estab_conns(const PrgT_List *estab_conn_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_PIX_Estab_Connection>(
        pix_params_obj_h, "Connection Configuration.Established Configurations", estab_conn_lptr, rtr_bad_row::skip,
        [](const RtrT_PIX_Estab_Connection *e, rtr_row &row) {
            // The protocols and ports are handed over as the record's own text, with no check or
            // conversion, so a range stays in one string.
            row.text("Destination Protocol", e->dest_protocol)
                .text("Destination Port", e->dest_port)
                .text("Source Port", e->source_port)
                .text("Permit To Protocol", e->permit_to_protocol)
                .text("Permit From Protocol", e->permit_from_protocol)
                .text("Permit To Port/Range", e->permit_to_port)
                .text("Permit From Port/Range", e->permit_from_port);
        });
}

void rtr_attrs_config_pix_activex_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_PIX_ActiveX_Filter>(
        pix_params_obj_h, "Filter Configuration.Active X", filter_lptr, rtr_bad_row::skip,
        [](const RtrT_PIX_ActiveX_Filter *f, rtr_row &row) { rtr_pix_filter_strings(row, "Port", f); });
}

void rtr_attrs_config_pix_ftp_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_PIX_FTP_Filter>(
        pix_params_obj_h, "Filter Configuration.FTP", filter_lptr, rtr_bad_row::skip,
        [](const RtrT_PIX_FTP_Filter *f, rtr_row &row) {
            rtr_pix_filter_strings(row, "Destination Port", f);
            // The flags are tested against zero, so any other value counts as set, not just 1.
            row.enabled_if("Filter URL Only", f->url_only != 0).enabled_if("Interact-Block", f->interact_block != 0);
        });
}

void rtr_attrs_config_pix_java_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_PIX_Java_Filter>(
        pix_params_obj_h, "Filter Configuration.Java", filter_lptr, rtr_bad_row::skip,
        [](const RtrT_PIX_Java_Filter *f, rtr_row &row) { rtr_pix_filter_strings(row, "Port Number/Range", f); });
}

void rtr_attrs_config_pix_https_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_PIX_HTTPS_Filter>(pix_params_obj_h, "Filter Configuration.HTTPS", filter_lptr,
                                                          rtr_bad_row::skip, [](const RtrT_PIX_HTTPS_Filter *f, rtr_row &row) {
                                                              rtr_pix_filter_strings(row, "Destination Port", f);
                                                              row.enabled_if("Filter URL Only", f->url_only != 0);
                                                          });
}

void rtr_attrs_config_pix_url_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_PIX_URL_Filter>(pix_params_obj_h, "Filter Configuration.URL", filter_lptr,
                                                        rtr_bad_row::skip, [](const RtrT_PIX_URL_Filter *f, rtr_row &row) {
                                                            rtr_pix_filter_strings(row, "Port", f);
                                                            // The four flags work as in the other filters, but
                                                            // the long-URL action is a code counted from 1: 1 is
                                                            // "Truncate" and 2 is "Deny", so 0 names no action.
                                                            row.enabled_if("Filter URL Only", f->url_only != 0)
                                                                .enabled_if("Except", f->except != 0)
                                                                .enabled_if("Proxy Block", f->proxy_block != 0)
                                                                .enabled_if("CGI Truncate", f->cgi_truncate != 0)
                                                                .symbol_of("Long URL Action", f->long_url_action, 1,
                                                                           {"Truncate", "Deny"});
                                                        });
}

/* ---- entry ---------------------------------------------------------------------------------- */

void rtr_attrs_config_pix(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *cache) noexcept {
    FIN("rtr_attrs_config_pix (rtr_desc_ptr, cache)");
    // A device without a PIX record is left alone without a warning, so this can be called for any
    // router description.
    if (!rtr_desc_ptr || !cache || !rtr_desc_ptr->pix_ptr) return;
    RtrT_PIX_Instance *pix = rtr_desc_ptr->pix_ptr;
    // Every table below is written under this one row. It is taken from the cache as it stands and
    // is neither opened nor set back here, so the caller must have it ready beforehand.
    const EtsT_Obj_Handle row_h = cache->firewall_row_h;
    rtr_row row(row_h);
    // Both states are written, so a cleared flag actively sets "Disabled" instead of leaving the
    // row's own value.
    row.symbol("Floodguard", pix->floodguard ? "Enabled" : "Disabled");
    // The lists are tested here so that a missing one makes no call at all; an empty but present
    // list is left to the table filler. Each group kind has its own table, so the order of these
    // calls does not affect the result.
    if (pix->address_aliases) rtr_attrs_config_pix_names(pix->address_aliases, row_h);
    if (pix->network_object_groups) rtr_attrs_config_pix_network_obj_groups(pix->network_object_groups, row_h);
    if (pix->protocol_object_groups) rtr_attrs_config_pix_protocol_obj_groups(pix->protocol_object_groups, row_h);
    if (pix->service_object_groups) rtr_attrs_config_pix_service_obj_groups(pix->service_object_groups, row_h);
    if (pix->icmp_object_groups) rtr_attrs_config_pix_icmp_obj_groups(pix->icmp_object_groups, row_h);
    // This is the one step that may change the record itself, because short durations are padded
    // in place; the other steps only read it.
    if (pix->max_idle_duration) rtr_attrs_config_pix_max_idle_durations(pix->max_idle_duration, row_h);
    // The dotted names reach into the "System Options" compound from the firewall row, so these
    // settings need no compound of their own to be opened.
    row.integer("System Options.TCP MSS", pix->tcp_mss)
        .enabled_if("System Options.TCP Timewait", pix->tcp_timewait != 0)
        .symbol("System Options.IPSec Compatible", pix->ipsec_compatible ? "Enable" : nullptr)
        .enabled_if("System Options.RADIUS Ignore-Secret", pix->radius_ignore_secret != 0)
        .enabled_if("System Options.UAUTH Allow-HTTP-Cache", pix->uauth_allow_http_cache != 0);
    if (pix->connection_permits) rtr_attrs_config_pix_permit_conn_list(pix->connection_permits, row_h);
    if (pix->no_proxy_arp_interfaces) rtr_attrs_config_pix_no_proxy_arp_list(pix->no_proxy_arp_interfaces, row_h);
    // The codes start at 1, "Inbound", followed by 2, "Outbound"; 0 stands for neither.
    row.symbol_of("System Options.No DNS Alias", pix->no_dns_alias, 1, {"Inbound", "Outbound"});
    if (pix->outbound_connections) rtr_attrs_config_pix_outbound_lists(pix->outbound_connections, row_h);
    if (pix->estab_connections) rtr_attrs_config_pix_estab_conns(pix->estab_connections, row_h);
    // The filters sit in a separate record that may be absent, so one check covers all five kinds,
    // and each kind is then tested alone because a device may use just some of them.
    if (const RtrT_PIX_Filters *f = pix->filters) {
        if (f->activex) rtr_attrs_config_pix_activex_filters(f->activex, row_h);
        if (f->ftp) rtr_attrs_config_pix_ftp_filters(f->ftp, row_h);
        if (f->java) rtr_attrs_config_pix_java_filters(f->java, row_h);
        if (f->https) rtr_attrs_config_pix_https_filters(f->https, row_h);
        if (f->url) rtr_attrs_config_pix_url_filters(f->url, row_h);
    }
}
