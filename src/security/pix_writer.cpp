/* The PIX parameters writer: a firewall's instance record into row 0 of "Firewall Parameters"
 * (flood guard, system options, names table, object groups, idle durations, connection lists
 * and content filters). Every value is set by its full dotted path on the one row handle,
 * counts included; nothing is fetched, written back or released. An empty list writes no
 * table, not even a count. */
#include "security/pix_writer.h"

#include <cstring>

#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "security/rtr_pix.h"
#include "security/security_writers.h"
#include "vos.h"

namespace {

void rtr_pix_text(EtsT_Obj_Handle row, const char *path, const char *text) noexcept {
    if (text) Ets_Obj_Attr_Set(row, path, text);
}

void rtr_pix_enabled(EtsT_Obj_Handle row, const char *path, int32_t flag, const char *symbol = "Enabled") noexcept {
    if (flag) Ets_Obj_Attr_Symbol_Set(row, path, symbol);
}

void rtr_pix_dotted(EtsT_Obj_Handle row, const char *path, RtrT_Address_Value value) noexcept {
    char dotted[16];
    Rtr_Address_Value_To_String(value, dotted);
    Ets_Obj_Attr_Set(row, path, dotted);
}

/* The common shape of the list writers: nothing for an absent or empty list, else the table's
 * count and one row per element (empty slots leave their row unwritten). */
template <typename T, typename RowFn>
void rtr_pix_list(EtsT_Obj_Handle row, const char *table, const PrgT_List *lptr, RowFn write_row) noexcept {
    const int32_t n = prg_list_size(lptr);
    if (n <= 0) return;
    Ets_Obj_Attr_Set(row, rtr_attr_path("%s.count", table), n);
    for (int32_t i = 0; i < n; ++i)
        if (T *e = rtr_list_at<T>(lptr, i)) write_row(e, i);
}

/* "<table> [i].<field>" */
class rtr_pix_field {
public:
    rtr_pix_field(const char *table, int32_t i) noexcept : table_(table), i_(i) {}
    rtr_attr_path operator()(const char *field) const noexcept { return rtr_attr_path("%s [%d].%s", table_, i_, field); }

private:
    const char *table_;
    int32_t i_;
};

/* The five strings shared by every filter entry: the port under its own field name, then the
 * four addresses. */
template <typename F>
void rtr_pix_filter_strings(EtsT_Obj_Handle row, const rtr_pix_field &at, const char *port_field, const F *f) noexcept {
    rtr_pix_text(row, at(port_field), f->port);
    rtr_pix_text(row, at("Local Address"), f->local_addr);
    rtr_pix_text(row, at("Local Mask"), f->local_mask);
    rtr_pix_text(row, at("Foreign Address"), f->foreign_addr);
    rtr_pix_text(row, at("Foreign Mask"), f->foreign_mask);
}

/* Sub-group rows: included names first (with "Include" when `mark_included`), then excluded
 * ones with "Exclude"; the count covers both. `probe` writes the mark only where the row has it. */
void rtr_pix_sub_groups(EtsT_Obj_Handle row, const char *base, const PrgT_List *included, const PrgT_List *excluded,
                        bool mark_included, bool probe) noexcept {
    const int32_t m = included ? prg_list_size(included) : 0;
    auto write = [&](const PrgT_List *lptr, int32_t first, const char *mark) {
        const int32_t n = prg_list_size(lptr);
        Ets_Obj_Attr_Set(row, rtr_attr_path("%s.Sub-Groups.count", base), first + n);
        for (int32_t j = 0; j < n; ++j) {
            const auto *name = rtr_list_at<const char>(lptr, j);
            if (name) Ets_Obj_Attr_Set(row, rtr_attr_path("%s.Sub-Groups [%d].Group Names", base, first + j), name);
            if (!mark) continue;
            rtr_attr_path mark_path("%s.Sub-Groups [%d].Include/Exclude", base, first + j);
            if (!probe || Ets_Obj_Attr_Exists(row, mark_path)) Ets_Obj_Attr_Symbol_Set(row, mark_path, mark);
        }
    };
    if (included) write(included, 0, mark_included ? "Include" : nullptr);
    if (excluded) write(excluded, m, "Exclude");
}

void rtr_pix_addresses(EtsT_Obj_Handle row, const char *base, const PrgT_List *lptr, int32_t first, bool excluded) noexcept {
    const int32_t n = prg_list_size(lptr);
    Ets_Obj_Attr_Set(row, rtr_attr_path("%s.Configuration.count", base), first + n);
    for (int32_t j = 0; j < n; ++j) {
        const auto *a = rtr_list_at<const RtrT_Address>(lptr, j);
        if (!a) continue;
        const int32_t r = first + j;
        rtr_pix_dotted(row, rtr_attr_path("%s.Configuration [%d].Address", base, r), a->value);
        rtr_attr_path mask("%s.Configuration [%d].Mask", base, r);
        if (a->mask == 0) Ets_Obj_Attr_Symbol_Set(row, mask, "Not Configured");
        else rtr_pix_dotted(row, mask, a->mask);
        if (excluded) Ets_Obj_Attr_Symbol_Set(row, rtr_attr_path("%s.Configuration [%d].Include/Exclude", base, r), "Exclude");
    }
}

void rtr_pix_ports(EtsT_Obj_Handle row, const char *base, const PrgT_List *lptr, int32_t first, bool excluded) noexcept {
    const int32_t n = prg_list_size(lptr);
    for (int32_t j = 0; j < n; ++j) {
        const auto *p = rtr_list_at<const RtrT_PIX_Service_Object_Group_Port_Values>(lptr, j);
        if (!p) continue;
        const int32_t r = first + j;
        rtr_pix_text(row, rtr_attr_path("%s.Port Configuration [%d].Port Number/Range", base, r), p->port);
        rtr_attr_path type("%s.Port Configuration [%d].Type", base, r);
        if (p->type == RTRC_PIX_SERVICE_TCP) Ets_Obj_Attr_Symbol_Set(row, type, "TCP");
        else if (p->type == RTRC_PIX_SERVICE_UDP) Ets_Obj_Attr_Symbol_Set(row, type, "UDP");
        if (!excluded) continue;
        rtr_attr_path mark("%s.Port Configuration [%d].Include/Exclude", base, r);
        if (Ets_Obj_Attr_Exists(row, mark)) Ets_Obj_Attr_Symbol_Set(row, mark, "Exclude");
    }
}

/* Name, description, sub-groups and members of a protocol or ICMP-type group. */
template <typename G>
void rtr_pix_named_list_groups(const PrgT_List *lptr, EtsT_Obj_Handle row, const char *table, const char *members_table,
                               const char *member_field, PrgT_List *G::*members) noexcept {
    rtr_pix_list<const G>(row, table, lptr, [&](const G *g, int32_t i) {
        rtr_attr_path base("%s [%d]", table, i);
        Ets_Obj_Attr_Set(row, rtr_attr_path("%s.Name", base.c_str()), g->name ? g->name : "");
        rtr_pix_text(row, rtr_attr_path("%s.Description", base.c_str()), g->description);
        if (g->sub_groups) rtr_pix_sub_groups(row, base, g->sub_groups, nullptr, false, false);
        if (const PrgT_List *m = g->*members) {
            const int32_t n = prg_list_size(m);
            Ets_Obj_Attr_Set(row, rtr_attr_path("%s.%s.count", base.c_str(), members_table), n);
            for (int32_t j = 0; j < n; ++j)
                if (const auto *text = rtr_list_at<const char>(m, j))
                    Ets_Obj_Attr_Set(row, rtr_attr_path("%s.%s [%d].%s", base.c_str(), members_table, j, member_field), text);
        }
    });
}

} // namespace

/* ---- object groups ------------------------------------------------------------------------- */

void rtr_attrs_config_pix_network_obj_groups(const PrgT_List *obj_groups_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    const EtsT_Obj_Handle row = pix_params_obj_h;
    const char *table = "Object Group Configuration.Network";
    rtr_pix_list<const RtrT_PIX_Network_Object_Group>(
        row, table, obj_groups_lptr, [&](const RtrT_PIX_Network_Object_Group *g, int32_t i) {
            rtr_attr_path base("%s [%d]", table, i);
            Ets_Obj_Attr_Set(row, rtr_attr_path("%s.Name", base.c_str()), g->name ? g->name : "");
            rtr_pix_text(row, rtr_attr_path("%s.Description", base.c_str()), g->description);
            if (g->security_zone) {
                rtr_attr_path zone("%s.Security Zone", base.c_str());
                if (Ets_Obj_Attr_Exists(row, zone)) Ets_Obj_Attr_Set(row, zone, g->security_zone);
            }
            if (g->sub_groups || g->excluded_sub_groups)
                rtr_pix_sub_groups(row, base, g->sub_groups, g->excluded_sub_groups, false, false);
            const int32_t p = g->addresses ? prg_list_size(g->addresses) : 0;
            if (g->addresses) rtr_pix_addresses(row, base, g->addresses, 0, false);
            if (g->excluded_addresses) rtr_pix_addresses(row, base, g->excluded_addresses, p, true);
        });
}

void rtr_attrs_config_pix_protocol_obj_groups(const PrgT_List *obj_groups_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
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
    const EtsT_Obj_Handle row = pix_params_obj_h;
    const char *table = "Object Group Configuration.Service";
    rtr_pix_list<const RtrT_PIX_Service_Object_Group>(
        row, table, obj_groups_lptr, [&](const RtrT_PIX_Service_Object_Group *g, int32_t i) {
            rtr_attr_path base("%s [%d]", table, i);
            Ets_Obj_Attr_Set(row, rtr_attr_path("%s.Name", base.c_str()), g->name ? g->name : "");
            rtr_pix_text(row, rtr_attr_path("%s.Description", base.c_str()), g->description);
            if (g->sub_groups || g->excluded_sub_groups)
                rtr_pix_sub_groups(row, base, g->sub_groups, g->excluded_sub_groups, true, true);
            const int32_t p = g->ports ? prg_list_size(g->ports) : 0;
            rtr_attr_path count("%s.Port Configuration.count", base.c_str());
            if (g->ports) {
                if (p != 0) Ets_Obj_Attr_Set(row, count, p);
                rtr_pix_ports(row, base, g->ports, 0, false);
            }
            if (g->excluded_ports) {
                Ets_Obj_Attr_Set(row, count, p + prg_list_size(g->excluded_ports));
                rtr_pix_ports(row, base, g->excluded_ports, p, true);
            }
        });
}

/* ---- names, options, connection lists, filters --------------------------------------------- */

void rtr_attrs_config_pix_names(const PrgT_List *addr_alias_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    const char *table = "Object Group Configuration.Names";
    rtr_pix_list<const RtrT_PIX_Address_Alias>(
        pix_params_obj_h, table, addr_alias_lptr, [&](const RtrT_PIX_Address_Alias *a, int32_t i) {
            rtr_pix_dotted(pix_params_obj_h, rtr_pix_field(table, i)("IP Address"), a->address);
            Ets_Obj_Attr_Set(pix_params_obj_h, rtr_pix_field(table, i)("Hostname"), a->name ? a->name : "");
        });
}

void rtr_attrs_convert_max_idle_durations_to_std_format(char **max_idle_duration_str) noexcept {
    if (!max_idle_duration_str || !*max_idle_duration_str) return;
    char *text = *max_idle_duration_str;
    const char *colon = std::strchr(text, ':');
    if (!colon || colon - text != 1) return;
    const std::size_t len = std::strlen(text);
    auto *grown = static_cast<char *>(prg_mem_realloc(text, len + 2));
    if (!grown) return;
    std::memmove(grown + 1, grown, len + 1);
    grown[0] = '0';
    *max_idle_duration_str = grown;
}

void rtr_attrs_config_pix_max_idle_durations(RtrT_PIX_Max_Idle_Duration *idle, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    if (!idle) return;
    static const char *const names[12] = {
        "Translation", "Connection",           "Half-Closed",       "UDP", "RPC", "H225", "H323", "MGCP", "SIP",
        "SIP_Media",   "User Auth Inactivity", "User Auth Absolute"};
    char **texts = &idle->translation;
    for (int i = 0; i < 12; ++i) {
        if (!texts[i]) continue;
        rtr_attrs_convert_max_idle_durations_to_std_format(&texts[i]);
        Ets_Obj_Attr_Set(pix_params_obj_h, rtr_attr_path("Connection Configuration.Maximum Idle Durations.%s", names[i]),
                         texts[i]);
    }
}

void rtr_attrs_config_pix_permit_conn_list(const PrgT_List *permit_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    const char *table = "System Options.Connection Permit Configuration";
    rtr_pix_list<const char>(pix_params_obj_h, table, permit_lptr, [&](const char *text, int32_t i) {
        const char *symbol = std::strcmp(text, "pptp") == 0    ? "PPTP"
                             : std::strcmp(text, "l2tp") == 0  ? "L2TP"
                             : std::strcmp(text, "ipsec") == 0 ? "IPSec"
                                                               : nullptr;
        if (symbol) Ets_Obj_Attr_Symbol_Set(pix_params_obj_h, rtr_pix_field(table, i)("Type"), symbol);
    });
}

void rtr_attrs_config_pix_no_proxy_arp_list(const PrgT_List *intf_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    const char *table = "System Options.No Proxy ARP List";
    rtr_pix_list<const char>(pix_params_obj_h, table, intf_lptr, [&](const char *text, int32_t i) {
        Ets_Obj_Attr_Set(pix_params_obj_h, rtr_pix_field(table, i)("Interface Name"), text);
    });
}

void rtr_attrs_config_pix_outbound_lists(const PrgT_List *outbound_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    const EtsT_Obj_Handle row = pix_params_obj_h;
    const char *table = "Connection Configuration.Outbound Configuration";
    rtr_pix_list<const RtrT_PIX_Outbound_Connection>(
        row, table, outbound_lptr, [&](const RtrT_PIX_Outbound_Connection *o, int32_t i) {
            Ets_Obj_Attr_Set(row, rtr_pix_field(table, i)("List ID"), o->list_id);
            if (!o->params) return;
            const int32_t n = prg_list_size(o->params);
            Ets_Obj_Attr_Set(row, rtr_attr_path("%s [%d].Configuration.count", table, i), n);
            for (int32_t j = 0; j < n; ++j) {
                const auto *p = rtr_list_at<const RtrT_PIX_Outbound_Connection_Param>(o->params, j);
                if (!p) continue;
                auto at = [&](const char *field) { return rtr_attr_path("%s [%d].Configuration [%d].%s", table, i, j, field); };
                if (p->action == RTRC_PIX_OUTBOUND_DENY) Ets_Obj_Attr_Symbol_Set(row, at("Permit/Deny/Except"), "Deny");
                else if (p->action == RTRC_PIX_OUTBOUND_EXCEPT) Ets_Obj_Attr_Symbol_Set(row, at("Permit/Deny/Except"), "Except");
                rtr_pix_text(row, at("IP Address"), p->ip_addr);
                rtr_pix_text(row, at("Mask"), p->mask);
                rtr_pix_text(row, at("Port Number/Range"), p->port);
                rtr_pix_text(row, at("Protocol"), p->protocol);
            }
        });
}

void rtr_attrs_config_pix_estab_conns(const PrgT_List *estab_conn_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    const EtsT_Obj_Handle row = pix_params_obj_h;
    const char *table = "Connection Configuration.Established Configurations";
    rtr_pix_list<const RtrT_PIX_Estab_Connection>(row, table, estab_conn_lptr,
                                                  [&](const RtrT_PIX_Estab_Connection *e, int32_t i) {
                                                      const rtr_pix_field at(table, i);
                                                      rtr_pix_text(row, at("Destination Protocol"), e->dest_protocol);
                                                      rtr_pix_text(row, at("Destination Port"), e->dest_port);
                                                      rtr_pix_text(row, at("Source Port"), e->source_port);
                                                      rtr_pix_text(row, at("Permit To Protocol"), e->permit_to_protocol);
                                                      rtr_pix_text(row, at("Permit From Protocol"), e->permit_from_protocol);
                                                      rtr_pix_text(row, at("Permit To Port/Range"), e->permit_to_port);
                                                      rtr_pix_text(row, at("Permit From Port/Range"), e->permit_from_port);
                                                  });
}

void rtr_attrs_config_pix_activex_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    const char *table = "Filter Configuration.Active X";
    rtr_pix_list<const RtrT_PIX_ActiveX_Filter>(pix_params_obj_h, table, filter_lptr,
                                                [&](const RtrT_PIX_ActiveX_Filter *f, int32_t i) {
                                                    rtr_pix_filter_strings(pix_params_obj_h, rtr_pix_field(table, i), "Port", f);
                                                });
}

void rtr_attrs_config_pix_ftp_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    const char *table = "Filter Configuration.FTP";
    rtr_pix_list<const RtrT_PIX_FTP_Filter>(pix_params_obj_h, table, filter_lptr, [&](const RtrT_PIX_FTP_Filter *f, int32_t i) {
        const rtr_pix_field at(table, i);
        rtr_pix_filter_strings(pix_params_obj_h, at, "Destination Port", f);
        rtr_pix_enabled(pix_params_obj_h, at("Filter URL Only"), f->url_only);
        rtr_pix_enabled(pix_params_obj_h, at("Interact-Block"), f->interact_block);
    });
}

void rtr_attrs_config_pix_java_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    const char *table = "Filter Configuration.Java";
    rtr_pix_list<const RtrT_PIX_Java_Filter>(pix_params_obj_h, table, filter_lptr, [&](const RtrT_PIX_Java_Filter *f, int32_t i) {
        rtr_pix_filter_strings(pix_params_obj_h, rtr_pix_field(table, i), "Port Number/Range", f);
    });
}

void rtr_attrs_config_pix_https_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    const char *table = "Filter Configuration.HTTPS";
    rtr_pix_list<const RtrT_PIX_HTTPS_Filter>(pix_params_obj_h, table, filter_lptr,
                                              [&](const RtrT_PIX_HTTPS_Filter *f, int32_t i) {
                                                  const rtr_pix_field at(table, i);
                                                  rtr_pix_filter_strings(pix_params_obj_h, at, "Destination Port", f);
                                                  rtr_pix_enabled(pix_params_obj_h, at("Filter URL Only"), f->url_only);
                                              });
}

void rtr_attrs_config_pix_url_filters(const PrgT_List *filter_lptr, EtsT_Obj_Handle pix_params_obj_h) noexcept {
    const char *table = "Filter Configuration.URL";
    rtr_pix_list<const RtrT_PIX_URL_Filter>(pix_params_obj_h, table, filter_lptr, [&](const RtrT_PIX_URL_Filter *f, int32_t i) {
        const rtr_pix_field at(table, i);
        rtr_pix_filter_strings(pix_params_obj_h, at, "Port", f);
        rtr_pix_enabled(pix_params_obj_h, at("Filter URL Only"), f->url_only);
        rtr_pix_enabled(pix_params_obj_h, at("Except"), f->except);
        rtr_pix_enabled(pix_params_obj_h, at("Proxy Block"), f->proxy_block);
        rtr_pix_enabled(pix_params_obj_h, at("CGI Truncate"), f->cgi_truncate);
        if (f->long_url_action == 1) Ets_Obj_Attr_Symbol_Set(pix_params_obj_h, at("Long URL Action"), "Truncate");
        else if (f->long_url_action == 2) Ets_Obj_Attr_Symbol_Set(pix_params_obj_h, at("Long URL Action"), "Deny");
    });
}

/* ---- entry ---------------------------------------------------------------------------------- */

void rtr_attrs_config_pix(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *cache) noexcept {
    FIN("rtr_attrs_config_pix (rtr_desc_ptr, cache)");
    if (!rtr_desc_ptr || !cache || !rtr_desc_ptr->pix_ptr) return;
    RtrT_PIX_Instance *pix = rtr_desc_ptr->pix_ptr;
    const EtsT_Obj_Handle row = cache->firewall_row_h;
    Ets_Obj_Attr_Symbol_Set(row, "Floodguard", pix->floodguard ? "Enabled" : "Disabled");
    if (pix->address_aliases) rtr_attrs_config_pix_names(pix->address_aliases, row);
    if (pix->network_object_groups) rtr_attrs_config_pix_network_obj_groups(pix->network_object_groups, row);
    if (pix->protocol_object_groups) rtr_attrs_config_pix_protocol_obj_groups(pix->protocol_object_groups, row);
    if (pix->service_object_groups) rtr_attrs_config_pix_service_obj_groups(pix->service_object_groups, row);
    if (pix->icmp_object_groups) rtr_attrs_config_pix_icmp_obj_groups(pix->icmp_object_groups, row);
    if (pix->max_idle_duration) rtr_attrs_config_pix_max_idle_durations(pix->max_idle_duration, row);
    rtr_row(row).integer("System Options.TCP MSS", pix->tcp_mss);
    rtr_pix_enabled(row, "System Options.TCP Timewait", pix->tcp_timewait);
    rtr_pix_enabled(row, "System Options.IPSec Compatible", pix->ipsec_compatible, "Enable");
    rtr_pix_enabled(row, "System Options.RADIUS Ignore-Secret", pix->radius_ignore_secret);
    rtr_pix_enabled(row, "System Options.UAUTH Allow-HTTP-Cache", pix->uauth_allow_http_cache);
    if (pix->connection_permits) rtr_attrs_config_pix_permit_conn_list(pix->connection_permits, row);
    if (pix->no_proxy_arp_interfaces) rtr_attrs_config_pix_no_proxy_arp_list(pix->no_proxy_arp_interfaces, row);
    if (pix->no_dns_alias == 1) Ets_Obj_Attr_Symbol_Set(row, "System Options.No DNS Alias", "Inbound");
    else if (pix->no_dns_alias == 2) Ets_Obj_Attr_Symbol_Set(row, "System Options.No DNS Alias", "Outbound");
    if (pix->outbound_connections) rtr_attrs_config_pix_outbound_lists(pix->outbound_connections, row);
    if (pix->estab_connections) rtr_attrs_config_pix_estab_conns(pix->estab_connections, row);
    if (const RtrT_PIX_Filters *f = pix->filters) {
        if (f->activex) rtr_attrs_config_pix_activex_filters(f->activex, row);
        if (f->ftp) rtr_attrs_config_pix_ftp_filters(f->ftp, row);
        if (f->java) rtr_attrs_config_pix_java_filters(f->java, row);
        if (f->https) rtr_attrs_config_pix_https_filters(f->https, row);
        if (f->url) rtr_attrs_config_pix_url_filters(f->url, row);
    }
}
