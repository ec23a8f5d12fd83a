/* PIX/ASA firewall records, built only through the module's exported Rtr_* functions and the
 * record fields of the plugin contract. */
#include "common/records/pix_build.h"

#include <string>
#include <unordered_map>

#include "common/ir/config_ir.h"
#include "common/records/intf_layer2.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "core/rtr_address.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_record.h"
#include "routing/rtr_packet_filter.h"
#include "run/rtr_description_lists.h"
#include "security/rtr_nat.h"
#include "security/rtr_pix.h"
#include "security/rtr_pix_fwsm.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;

namespace {

/* Appends a record the list's owner already holds (NULL when the list cannot be made). */
template <typename T>
T *append(PrgT_List *&list, T *rec) {
    if (rec == nullptr) return nullptr;
    if (list == nullptr) list = prg_list_create();
    if (list == nullptr) return nullptr;
    prg_list_insert(list, rec, PRGC_LISTPOS_TAIL);
    return rec;
}

/* Appends a new record made by `create`, making the list first so that a record is never made
 * without a list to hold it; NULL when either cannot be made. */
template <typename T>
T *append_new(PrgT_List *&list, T *(*create)() noexcept) {
    return rtr_list_append_new(&list, create);
}

void push_all(PrgT_List *&list, const std::vector<std::string> &texts) {
    for (const std::string &t : texts) push_text(list, t);
}

void groups_build(RtrT_PIX_Instance *pix, const rtrcfg::PixConfig &cfg) {
    for (const auto &[value, name] : cfg.names) {
        RtrT_PIX_Address_Alias *a = append_new(pix->address_aliases, Rtr_PIX_Address_Alias_Create);
        if (a == nullptr) continue;
        a->address = value;
        a->name = dup(name);
    }
    for (const rtrcfg::PixNetworkGroup &g : cfg.network_groups) {
        RtrT_PIX_Network_Object_Group *rec = append_new(pix->network_object_groups, Rtr_PIX_Network_Object_Group_Create);
        if (rec == nullptr) continue;
        rec->name = dup(g.name);
        if (!g.description.empty()) rec->description = dup(g.description);
        if (!g.zone.empty()) rec->security_zone = dup(g.zone);
        for (const rtrcfg::PixAddress &a : g.addresses) {
            RtrT_Address *addr = append_new(rec->addresses, Rtr_Address_Create);
            if (addr == nullptr) continue;
            addr->value = a.value;
            addr->mask = a.mask;
        }
        push_all(rec->sub_groups, g.sub_groups);
    }
    for (const rtrcfg::PixServiceGroup &g : cfg.service_groups) {
        RtrT_PIX_Service_Object_Group *rec = append_new(pix->service_object_groups, Rtr_PIX_Service_Object_Group_Create);
        if (rec == nullptr) continue;
        rec->name = dup(g.name);
        if (!g.description.empty()) rec->description = dup(g.description);
        rec->service_type = g.type;
        for (const rtrcfg::PixPort &p : g.ports) {
            RtrT_PIX_Service_Object_Group_Port_Values *port =
                append_new(rec->ports, Rtr_PIX_Service_Object_Group_Port_Values_Create);
            if (port == nullptr) continue;
            port->port = dup(p.port);
            port->type = p.type;
        }
        push_all(rec->sub_groups, g.sub_groups);
    }
    for (const rtrcfg::PixListGroup &g : cfg.protocol_groups) {
        RtrT_PIX_Protocol_Object_Group *rec = append_new(pix->protocol_object_groups, Rtr_PIX_Protocol_Object_Group_Create);
        if (rec == nullptr) continue;
        rec->name = dup(g.name);
        if (!g.description.empty()) rec->description = dup(g.description);
        push_all(rec->protocols, g.members);
        push_all(rec->sub_groups, g.sub_groups);
    }
    for (const rtrcfg::PixListGroup &g : cfg.icmp_groups) {
        RtrT_PIX_ICMP_Object_Group *rec = append_new(pix->icmp_object_groups, Rtr_PIX_ICMP_Object_Group_Create);
        if (rec == nullptr) continue;
        rec->name = dup(g.name);
        if (!g.description.empty()) rec->description = dup(g.description);
        push_all(rec->icmp_types, g.members);
        push_all(rec->sub_groups, g.sub_groups);
    }
}

/* "nameif" and "security-level" of each interface: its firewall name and PIX settings. */
void interfaces_build(const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                      std::unordered_map<std::string, RtrT_Interface *> &by_nameif) {
    for (const rtrcfg::PixInterfaceSetting &s : config.pix.interface_settings) {
        RtrT_Interface *rec = s.interface < records.size() ? records[s.interface] : nullptr;
        if (rec == nullptr) continue;
        if (s.nameif) {
            set_text(rec->firewall_intf_name, s.name);
            by_nameif[s.name] = rec;
        }
        if (rec->pix_ptr == nullptr) rec->pix_ptr = Rtr_PIX_Interface_Create();
        if (!s.nameif && rec->pix_ptr != nullptr) rec->pix_ptr->security_level = s.level;
    }
}

/* A copy of the text, NULL for an empty one. */
char *dup_or_null(const std::string &text) { return text.empty() ? nullptr : dup(text); }

/* System options, idle durations, content filters, outbound lists and established rules. */
void options_build(RtrT_PIX_Instance *pix, const rtrcfg::PixConfig &cfg) {
    const rtrcfg::PixOptions &o = cfg.options;
    pix->floodguard = o.floodguard;
    pix->tcp_mss = o.tcp_mss;
    pix->tcp_timewait = o.timewait ? 1 : 0;
    pix->ipsec_compatible = o.ipsec_compatible ? 1 : 0;
    pix->radius_ignore_secret = o.radius_ignore_secret ? 1 : 0;
    pix->uauth_allow_http_cache = o.uauth_http_cache ? 1 : 0;
    pix->no_dns_alias = o.no_dns_alias;
    push_all(pix->connection_permits, o.permits);
    push_all(pix->no_proxy_arp_interfaces, o.no_proxy_arp);

    bool idle = false;
    for (const std::string &t : cfg.idle) idle = idle || !t.empty();
    if (idle && pix->max_idle_duration == nullptr) pix->max_idle_duration = Rtr_PIX_Max_Idle_Duration_Create();
    if (idle && pix->max_idle_duration != nullptr) {
        char **texts = &pix->max_idle_duration->translation;
        for (std::size_t i = 0; i < 12; ++i)
            if (!cfg.idle[i].empty()) set_text(texts[i], cfg.idle[i]);
    }

    if (!cfg.filters.empty() && pix->filters == nullptr) pix->filters = Rtr_PIX_Filters_Create();
    RtrT_PIX_Filters *filters = pix->filters;
    for (const rtrcfg::PixFilter &f : cfg.filters) {
        if (filters == nullptr) break;
        /* the five strings every kind carries, then the kind's own flags */
        auto strings = [&f](auto *rec) {
            rec->port = dup_or_null(f.port);
            rec->local_addr = dup_or_null(f.local_addr);
            rec->local_mask = dup_or_null(f.local_mask);
            rec->foreign_addr = dup_or_null(f.foreign_addr);
            rec->foreign_mask = dup_or_null(f.foreign_mask);
            return rec;
        };
        switch (f.kind) {
        case rtrcfg::PixFilter::activex:
            if (RtrT_PIX_ActiveX_Filter *rec = append_new(filters->activex, Rtr_PIX_ActiveX_Filter_Create)) strings(rec);
            break;
        case rtrcfg::PixFilter::java:
            if (RtrT_PIX_Java_Filter *rec = append_new(filters->java, Rtr_PIX_Java_Filter_Create)) strings(rec);
            break;
        case rtrcfg::PixFilter::ftp:
            if (RtrT_PIX_FTP_Filter *rec = append_new(filters->ftp, Rtr_PIX_FTP_Filter_Create))
                strings(rec)->interact_block = f.interact_block ? 1 : 0;
            break;
        case rtrcfg::PixFilter::https:
            if (RtrT_PIX_HTTPS_Filter *rec = append_new(filters->https, Rtr_PIX_HTTPS_Filter_Create)) strings(rec);
            break;
        case rtrcfg::PixFilter::url:
            if (RtrT_PIX_URL_Filter *rec = append_new(filters->url, Rtr_PIX_URL_Filter_Create)) {
                strings(rec);
                rec->except = f.except ? 1 : 0;
                rec->proxy_block = f.proxy_block ? 1 : 0;
                rec->cgi_truncate = f.cgi_truncate ? 1 : 0;
                rec->long_url_action = f.long_url;
            }
            break;
        }
    }

    for (const rtrcfg::PixOutbound &o : cfg.outbound) {
        RtrT_PIX_Outbound_Connection *list = append_new(pix->outbound_connections, Rtr_PIX_Outbound_Connection_Create);
        if (list == nullptr) continue;
        list->list_id = o.id;
        for (const rtrcfg::PixOutboundEntry &e : o.entries) {
            RtrT_PIX_Outbound_Connection_Param *p = append_new(list->params, Rtr_PIX_Outbound_Connection_Param_Create);
            if (p == nullptr) continue;
            p->action = e.action;
            p->ip_addr = dup_or_null(e.address);
            p->mask = dup_or_null(e.mask);
            p->port = dup_or_null(e.port);
            p->protocol = dup_or_null(e.protocol);
        }
    }
    for (const rtrcfg::PixEstablished &e : cfg.established) {
        RtrT_PIX_Estab_Connection *rec = append_new(pix->estab_connections, Rtr_PIX_Estab_Connection_Create);
        if (rec == nullptr) continue;
        rec->dest_protocol = dup_or_null(e.dest_protocol);
        rec->dest_port = dup_or_null(e.dest_port);
        rec->source_port = dup_or_null(e.source_port);
        rec->permit_to_protocol = dup_or_null(e.permit_to_protocol);
        rec->permit_from_protocol = dup_or_null(e.permit_from_protocol);
        rec->permit_to_port = dup_or_null(e.permit_to_port);
        rec->permit_from_port = dup_or_null(e.permit_from_port);
    }
}

/* Fragment settings, anti-spoof checks and applied outbound lists of the named interfaces; an
 * unnamed fragment statement or apply holds for every named interface. */
void interface_options_build(const rtrcfg::PixConfig &cfg, const std::unordered_map<std::string, RtrT_Interface *> &by_nameif) {
    auto each = [&by_nameif](const std::string &name, auto fn) {
        if (name.empty()) {
            for (const auto &[n, rec] : by_nameif)
                if (rec->pix_ptr != nullptr) fn(rec->pix_ptr);
        } else if (auto it = by_nameif.find(name); it != by_nameif.end() && it->second->pix_ptr != nullptr) {
            fn(it->second->pix_ptr);
        }
    };
    /* every interface first, then the named ones, so a named value overrides */
    for (int pass = 0; pass < 2; ++pass)
        for (const rtrcfg::PixFragment &f : cfg.fragments) {
            if (f.interface.empty() != (pass == 0)) continue;
            each(f.interface, [&f](RtrT_PIX_Interface *pix) {
                if (pix->frag_settings == nullptr) pix->frag_settings = Rtr_PIX_Interface_Frag_Settings_Create();
                if (pix->frag_settings == nullptr) return;
                if (f.chain != -1) pix->frag_settings->max_fragments = f.chain;
                if (f.size != -1) pix->frag_settings->database_size = f.size;
                if (f.timeout != -1) pix->frag_settings->timeout = f.timeout;
            });
        }
    for (const std::string &name : cfg.anti_spoof) each(name, [](RtrT_PIX_Interface *pix) { pix->anti_spoof = 1; });
    for (const rtrcfg::PixApply &a : cfg.applies)
        each(a.interface, [&a](RtrT_PIX_Interface *pix) {
            RtrT_PIX_Interface_Filter *f = append_new(pix->filters, Rtr_PIX_Interface_Filter_Create);
            if (f == nullptr) return;
            f->list_id = a.id;
            f->dest = a.dest ? 1 : 0;
        });
}

/* The NAT rows of a firewall's interfaces: each translation applies on the interfaces of its real
 * and mapped sides (by nameif), each dual translation on its interface. The translations are
 * those the NAT builder made, one per rule in rule order. */
void nat_interfaces_build(RtrT_Router_Desc *desc, const DeviceConfig &config,
                          const std::unordered_map<std::string, RtrT_Interface *> &by_nameif) {
    if (desc->nat_ptr == nullptr) return;
    /* Each "alias" applies on the interface it names. */
    const std::vector<rtrcfg::NatDualRule> &duals = config.nat_ipsec.nat.dual_rules;
    if (prg_list_size(desc->nat_ptr->dual_xlate_list) == static_cast<int32_t>(duals.size()))
        for (std::size_t r = 0; r < duals.size(); ++r) {
            auto *dual =
                static_cast<RtrT_NAT_Dual_Xlate *>(prg_list_access(desc->nat_ptr->dual_xlate_list, static_cast<int32_t>(r)));
            auto it = by_nameif.find(duals[r].interface);
            if (dual == nullptr || it == by_nameif.end()) continue;
            RtrT_Interface *rec = it->second;
            if (rec->nat_ptr == nullptr) rec->nat_ptr = Rtr_NAT_Interface_Create();
            if (rec->nat_ptr != nullptr) append(rec->nat_ptr->dual_xlate_list, dual);
        }
    const std::vector<rtrcfg::NatRule> &rules = config.nat_ipsec.nat.rules;
    if (prg_list_size(desc->nat_ptr->xlate_list) != static_cast<int32_t>(rules.size())) return;
    for (std::size_t r = 0; r < rules.size(); ++r) {
        auto *xlate = static_cast<RtrT_NAT_Xlate *>(prg_list_access(desc->nat_ptr->xlate_list, static_cast<int32_t>(r)));
        if (xlate == nullptr) continue;
        const std::string *sides[] = {&rules[r].real_interface, &rules[r].interface};
        for (std::size_t k = 0; k < 2; ++k) {
            if (sides[k]->empty() || (k == 1 && *sides[1] == *sides[0])) continue;
            auto it = by_nameif.find(*sides[k]);
            if (it == by_nameif.end()) continue;
            RtrT_Interface *rec = it->second;
            if (rec->nat_ptr == nullptr) rec->nat_ptr = Rtr_NAT_Interface_Create();
            if (rec->nat_ptr != nullptr) append(rec->nat_ptr->xlate_list, xlate);
        }
    }
}

void side_ports(RtrT_Packet_Filter_Entry *e, const rtrcfg::PixAclSide &s, bool source) {
    for (const rtrcfg::PixPortCompare &c : s.ports) {
        RtrT_Port_Comparison *cmp = Rtr_Port_Comparison_Create();
        if (cmp == nullptr) continue;
        Rtr_Port_Comparison_Operator_Set(cmp, c.op);
        Rtr_Port_Comparison_Number_Set(cmp, c.port);
        if (source) Rtr_Packet_Filter_Entry_Source_Port_Comparison_Insert(e, cmp);
        else Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(e, cmp);
    }
}

void acls_build(RtrT_Router_Desc *desc, const rtrcfg::PixConfig &cfg) {
    std::unordered_map<std::string, RtrT_Packet_Filter *> by_name;
    for (const rtrcfg::PixAce &ace : cfg.aces) {
        auto [it, added] = by_name.try_emplace(ace.list, nullptr);
        if (added) it->second = Rtr_Description_Packet_Filter_By_Label_Get(desc, ace.list.c_str(), nullptr);
        RtrT_Packet_Filter *filter = it->second;
        if (filter == nullptr) continue;
        if (!ace.remark.empty() || ace.action == 0) {
            if (!ace.remark.empty() && Rtr_Packet_Filter_Description_Get(filter) == nullptr)
                Rtr_Packet_Filter_Description_Set(filter, ace.remark.c_str());
            continue;
        }
        RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
        if (e == nullptr) continue;
        Rtr_Packet_Filter_Entry_Action_Set(e, ace.action);
        if (!ace.protocol_group.empty()) e->protocol_object_group = dup(ace.protocol_group);
        else if (ace.destination.service_group.empty() || ace.protocol != -1)
            Rtr_Packet_Filter_Entry_Protocol_Set(e, ace.protocol);
        RtrT_Address src{ace.source.address.value, ace.source.address.mask};
        RtrT_Address dst{ace.destination.address.value, ace.destination.address.mask};
        Rtr_Packet_Filter_Entry_Source_IP_Address_Set(e, src);
        Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(e, dst);
        if (!ace.source.group.empty()) e->src_network_object_group = dup(ace.source.group);
        if (!ace.destination.group.empty()) e->dst_network_object_group = dup(ace.destination.group);
        if (!ace.source.interface.empty()) e->source_interface = dup(ace.source.interface);
        if (!ace.source.service_group.empty()) e->src_port_service_object_group = dup(ace.source.service_group);
        if (!ace.destination.service_group.empty()) e->dst_port_service_object_group = dup(ace.destination.service_group);
        side_ports(e, ace.source, true);
        side_ports(e, ace.destination, false);
        if (ace.log) Rtr_Packet_Filter_Entry_Log_Set(e, 1);
        Rtr_Packet_Filter_Insert(filter, e);
    }
}

void access_groups_build(const rtrcfg::PixConfig &cfg, const std::unordered_map<std::string, RtrT_Interface *> &by_nameif) {
    for (const rtrcfg::PixAccessGroup &ag : cfg.access_groups) {
        auto it = by_nameif.find(ag.interface);
        if (it == by_nameif.end()) continue;
        RtrT_Interface *rec = it->second;
        if (ag.out) {
            set_text(rec->out_filter_name, ag.list);
            rec->out_filter_set = 1;
        } else {
            set_text(rec->in_filter_name, ag.list);
            rec->in_filter_set = 1;
        }
    }
}

/* Whether a later "no fixup protocol" turns fixup k off: the same protocol, and the same ports
 * when it names any. */
bool fixup_turned_off(const rtrcfg::PixConfig &cfg, std::size_t k) {
    const rtrcfg::PixFixup &f = cfg.fixups[k];
    for (const rtrcfg::PixFixup &off : cfg.fixups_off)
        if (off.line > f.line && rtrcfg::text::iequals(off.name, f.name) &&
            (off.start_port == -1 || (off.start_port == f.start_port && off.end_port == f.end_port)))
            return true;
    return false;
}

void fixups_build(RtrT_Router_Desc *desc, const rtrcfg::PixConfig &cfg) {
    if (cfg.fixups.empty()) return;
    if (desc->nat_ptr == nullptr) desc->nat_ptr = Rtr_NAT_Instance_Create();
    if (desc->nat_ptr == nullptr) return;
    for (std::size_t k = 0; k < cfg.fixups.size(); ++k) {
        const rtrcfg::PixFixup &fixup = cfg.fixups[k];
        if (fixup_turned_off(cfg, k)) continue;
        RtrT_NAT_Fixup_Protocol *f = append_new(desc->nat_ptr->fixup_protocol_list, Rtr_NAT_Fixup_Protocol_Create);
        if (f == nullptr) continue;
        f->name = dup(fixup.name);
        f->start_port_num = fixup.start_port;
        f->end_port_num = fixup.end_port;
        f->tcp = fixup.tcp ? 1 : 0;
        if (!fixup.acl.empty()) f->acl_name = dup(fixup.acl);
    }
}

/* The Ethertype lists of a security context's configuration, one filter per list name. */
void ethertypes_build(RtrT_PIX_FWSM_Context *ctx, const rtrcfg::PixConfig &cfg) {
    std::unordered_map<std::string, RtrT_Ethertype_Filter *> by_name;
    for (const rtrcfg::PixEthertype &e : cfg.ethertypes) {
        RtrT_Ethertype_Filter *&filter = by_name[e.list];
        if (filter == nullptr) {
            filter = append_new(ctx->ethertype_filters, Rtr_Ethertype_Filter_Create);
            if (filter == nullptr) continue;
            filter->name = dup(e.list);
        }
        RtrT_Ethertype_Filter_Entry *entry = append_new(filter->entries, Rtr_Ethertype_Filter_Entry_Create);
        if (entry == nullptr) continue;
        entry->flag = e.permit ? 1 : 0;
        entry->value = dup(e.value);
    }
}

/* A "config-url" as the message window shows it: a URL's user name and password
 * ("ftp://user:password@host/...") are left out. */
std::string config_url_shown(const std::string &url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url;
    const std::size_t host = scheme + 3;
    const std::size_t at = url.find('@', host);
    if (at == std::string::npos || url.find('/', host) < at) return url;
    return url.substr(0, host) + url.substr(at + 1);
}

/* A context whose configuration file was not read, named with the "config-url" looked for. */
void context_unread_report(const rtrcfg::PixContext &c, const char *file_name) {
    const ReportPlace at = report_place(file_name, c.config_url_line);
    message_post("Device Configuration Import : The configuration of security context " + text_cut(c.name, 200) +
                     " was not read, in file (" + text_cut(at.file, 900) + ")",
                 "line " + std::to_string(at.line) + ": config-url " + text_cut(config_url_shown(c.config_url), 300) + ": " +
                     text_cut(c.unread, 1200),
                 "The context is imported with its name, description and resource class; an import into a model that "
                 "has the context keeps its other rows.");
}

/* Security contexts of a system configuration: each context's own configuration, parsed from the
 * file its "config-url" names when the system configuration's parsing ended, is built into the
 * context's device; a context whose file is missing keeps its name and description without a
 * device, and is reported. */
void contexts_build(RtrT_Router_Desc *desc, const rtrcfg::PixConfig &cfg, const char *file_name) {
    /* Contexts of a context are not followed. Records are built on the plugin's calling thread
     * only, so a plain counter does (a thread-local one in a loaded plugin upsets the leak
     * checker at exit). */
    static int depth = 0;
    if (cfg.contexts.empty() || depth > 0) return;
    if (desc->pix_fwsm_ptr == nullptr) desc->pix_fwsm_ptr = Rtr_PIX_FWSM_Instance_Create();
    RtrT_PIX_FWSM_Instance *fwsm = desc->pix_fwsm_ptr;
    if (fwsm == nullptr) return;
    fwsm->mode = cfg.transparent ? RTRC_FWSM_MODE_TRANSPARENT : RTRC_FWSM_MODE_ROUTED;
    for (const rtrcfg::PixResourceClass &rc : cfg.resource_classes) {
        RtrT_PIX_FWSM_Resource_Class *rec = append_new(fwsm->resource_classes, Rtr_PIX_FWSM_Resource_Class_Create);
        if (rec == nullptr) continue;
        rec->name = dup(rc.name);
        for (const rtrcfg::PixResourceLimit &l : rc.limits) {
            RtrT_PIX_FWSM_Resource_Limit *lim = append_new(rec->limits, Rtr_PIX_FWSM_Resource_Limit_Create);
            if (lim == nullptr) continue;
            lim->resource = dup(l.resource);
            lim->limit = dup(l.limit);
            lim->rated = l.rated ? 1 : 0;
        }
    }
    for (const rtrcfg::PixContext &c : cfg.contexts) {
        RtrT_PIX_FWSM_Context *ctx = Rtr_PIX_FWSM_Context_By_Name_Get(fwsm, c.name.c_str());
        if (ctx == nullptr) continue;
        if (!c.description.empty()) Rtr_PIX_FWSM_Context_Description_Set(ctx, c.description.c_str());
        if (!c.resource_class.empty()) Rtr_PIX_FWSM_Context_Resource_Class_Name_Set(ctx, c.resource_class.c_str());
        if (c.config == nullptr && !c.unread.empty() && ctx->device == nullptr) context_unread_report(c, file_name);
        if (c.config == nullptr || ctx->device != nullptr) continue;
        const DeviceConfig &ctx_config = *c.config;
        const char *path = c.file.c_str();
        ++depth;
        RtrT_Device *device = nullptr;
        {
            /* What the context's build reports is of the context's file. */
            const rtrcfg::ledger::Scope scope(ctx_config.ledger);
            device = build_device(ctx_config, path);
        }
        --depth;
        if (device == nullptr) continue;
        post_parse_issues(ctx_config, path);
        post_not_taken(ctx_config, path);
        layer2_release(Rtr_Device_Router_Get(device));
        if (!ctx_config.hostname.empty()) Rtr_PIX_FWSM_Context_Hostname_Set(ctx, ctx_config.hostname.c_str());
        ctx->device = device;
        ethertypes_build(ctx, ctx_config.pix);
        Rtr_Description_FWSM_Config_Info_Add(desc, 0, path);
    }
}

} // namespace

std::vector<std::string> pix_context_files(const DeviceConfig &config, const char *file_name) {
    std::vector<std::string> files;
    if (!config.pix.present) return files;
    for (const rtrcfg::PixContext &c : config.pix.contexts)
        if (std::string path = rtrcfg::pix_context_path(file_name, c.config_url); !path.empty()) files.push_back(std::move(path));
    return files;
}

void pix_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
               const char *file_name) noexcept {
    if (desc == nullptr || !config.pix.present) return;
    try {
        const rtrcfg::PixConfig &cfg = config.pix;
        if (desc->pix_ptr == nullptr) desc->pix_ptr = Rtr_PIX_Instance_Create();
        RtrT_PIX_Instance *pix = desc->pix_ptr;
        if (pix == nullptr) return;
        pix->transparent = cfg.transparent ? 1 : 0;
        groups_build(pix, cfg);
        options_build(pix, cfg);
        std::unordered_map<std::string, RtrT_Interface *> by_nameif;
        interfaces_build(config, records, by_nameif);
        interface_options_build(cfg, by_nameif);
        nat_interfaces_build(desc, config, by_nameif);
        acls_build(desc, cfg);
        access_groups_build(cfg, by_nameif);
        fixups_build(desc, cfg);
        contexts_build(desc, cfg, file_name);
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
