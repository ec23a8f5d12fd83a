/* Building the MPLS, TE, LDP and RSVP records from the MPLS statements of a configuration. */
#include "common/records/mpls_build.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/rtr_address.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "core/rtr_list.h"
#include "core/rtr_mpls_intf.h"
#include "mpls/rtr_ldp_instance.h"
#include "mpls/rtr_mpls_instance.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "mpls/rtr_mpls_te_flooding.h"
#include "mpls/rtr_mpls_te_params.h"
#include "mpls/rtr_rsvp_auth.h"
#include "mpls/rtr_rsvp_instance.h"
#include "prg.h"

namespace rtrrec {
namespace {

using rtrcfg::MplsConfig;

/* Appends `entry` to *list, making the list first; false when there is no entry or no list can
 * be made (the entry is then still the caller's). */
bool append(PrgT_List **list, void *entry) {
    if (!entry) return false;
    if (!*list) *list = prg_list_create();
    if (!*list) return false;
    prg_list_insert(*list, entry, PRGC_LISTPOS_TAIL);
    return true;
}

/* Appends a copy of `text`; nothing when it or the list cannot be made. */
void text_append(PrgT_List **list, const std::string &text) {
    char *copy = prg_string_copy(text.c_str());
    if (!append(list, copy)) prg_mem_free(copy);
}

/* The interface record of a name; a JunOS unit 0 ("ge-0/0/0.0") without a record of its own is
 * its physical interface's. */
RtrT_Interface *interface_named(RtrT_Router_Desc *desc, const std::string &name) {
    if (RtrT_Interface *intf = Rtr_Description_Interface_By_Name_Access(desc, name.c_str())) return intf;
    if (name.size() > 2 && name.ends_with(".0"))
        return Rtr_Description_Interface_By_Name_Access(desc, name.substr(0, name.size() - 2).c_str());
    return nullptr;
}

void named_paths(RtrT_MPLS_Instance *m, const MplsConfig &mpls) {
    for (const rtrcfg::MplsPath &p : mpls.paths) {
        if (p.ipv6) continue; /* its hops were reported with their lines */
        RtrT_MPLS_Named_Path *path = Rtr_MPLS_Named_Path_Create();
        if (!path) continue;
        Rtr_MPLS_Named_Path_Path_Name_Set(path, p.name.c_str());
        path->next_hops = prg_list_create();
        for (const rtrcfg::MplsHop &h : p.hops) {
            RtrT_MPLS_Named_Path_Next_Hop *hop = path->next_hops ? Rtr_MPLS_Named_Path_Next_Hop_Create() : nullptr;
            if (!hop) break;
            Rtr_MPLS_Named_Path_Next_Hop_Name_Set(hop, h.address.c_str());
            hop->hop_type = h.type;
            hop->index = h.index;
            prg_list_insert(path->next_hops, hop, PRGC_LISTPOS_TAIL);
        }
        if (!append(&m->named_paths, path)) Rtr_MPLS_Named_Path_Destroy(path);
    }
}

PrgT_List *text_list(const std::vector<std::string> &names) {
    if (names.empty()) return nullptr;
    PrgT_List *l = nullptr;
    for (const std::string &n : names) text_append(&l, n);
    return l;
}

/* JunOS admin groups: the included groups are class list A, the excluded ones list B; nothing
 * changes when no group is given. */
void admin_groups(PrgT_List *&a, PrgT_List *&b, int32_t &type, const std::vector<std::string> &any,
                  const std::vector<std::string> &all, const std::vector<std::string> &exclude) {
    if (any.empty() && all.empty() && exclude.empty()) return;
    prg_list_destroy(a, 1);
    prg_list_destroy(b, 1);
    a = text_list(all.empty() ? any : all);
    b = text_list(exclude);
    type = !all.empty() ? 0 : !any.empty() ? 1 : 2;
}

/* The LSP's own settings beyond its ends, priorities and paths. */
void lsp_settings(RtrT_MPLS_LSP *lsp, const rtrcfg::MplsLsp &l) {
    for (const std::string &p : l.install) {
        RtrT_Address *prefix = Rtr_Address_Create();
        if (!prefix) continue;
        Rtr_Address_Parse(p.c_str(), nullptr, prefix);
        if (!append(&lsp->fec_prefixes, prefix)) Rtr_Address_Destroy(prefix);
    }
    if (l.metric != -1) {
        lsp->metric_value = l.metric;
        lsp->metric_type = 2;
    }
    if (l.ldp_tunneling) lsp->ldp_tunneling = 1;
    if (l.adaptive) lsp->adaptive = 1;
    if (l.standby) lsp->hot_standby = 1;
    if (l.path_selection != -1) lsp->cspf_path_selection = l.path_selection;
    if (l.retry_timer >= 0.0) lsp->retry_timer = l.retry_timer;
    if (l.retry_limit != -1) lsp->retry_attempts = l.retry_limit;
    if (l.protection != -1) {
        lsp->protection_scheme = 0;
        lsp->many_to_one_scheme = l.protection;
    }
    if (l.load_share != -1) lsp->load_share = l.load_share;
    if ((l.backup_bw != -1 || l.backup_bw_subpool != -1 || l.backup_bw_global != -1) &&
        (lsp->backup_bw = Rtr_MPLS_LSP_Backup_BW_Create()) != nullptr) {
        lsp->backup_bw->backup_bw = l.backup_bw;
        lsp->backup_bw->subpool_backup_bw = l.backup_bw_subpool;
        lsp->backup_bw->globalpool_backup_bw = l.backup_bw_global;
    }
    RtrT_MPLS_TE_Params *te = lsp->te_params;
    if (l.no_cspf) te->cspf_disabled = 1;
    if (l.hop_limit != -1) te->hop_limit = l.hop_limit;
    if (l.preference != -1) te->preference = l.preference;
    if (l.class_of_service != -1) te->class_of_service = l.class_of_service;
    if (l.cspf_metric) te->cspf_metric = l.cspf_metric;
    if (l.sub_pool) te->bandwidth_pool = 0;
    if (!l.exp.empty()) te->exp_values = prg_string_copy(l.exp.c_str());
    admin_groups(te->resource_classes_a, te->resource_classes_b, te->resource_class_type, l.include_any, l.include_all,
                 l.exclude);
    if (l.forwarding_adjacency && (te->forwarding_adj = Rtr_MPLS_LSP_Forwarding_Adj_Create()) != nullptr) {
        te->forwarding_adj->enabled = 1;
        if (l.fa_holdtime != -1) te->forwarding_adj->holdtime = l.fa_holdtime;
    }
    if (l.auto_bw && (te->auto_bw = RtrT_MPLS_LSP_TE_Auto_BW_Create()) != nullptr) {
        te->auto_bw->mode = l.auto_bw_monitor ? 1 : 2;
        if (l.auto_bw_min >= 0.0) te->auto_bw->min_bw = l.auto_bw_min;
        if (l.auto_bw_max >= 0.0) te->auto_bw->max_bw = l.auto_bw_max;
        if (l.auto_bw_threshold >= 0.0) te->auto_bw->adjustment_threshold = l.auto_bw_threshold;
        if (l.auto_bw_interval != -1) te->auto_bw->adjustment_interval = l.auto_bw_interval;
    }
    /* IOS affinity: the value and mask texts replace the default 0x0/0xFFFF pair. */
    if (!l.affinity.empty()) {
        prg_list_destroy(te->resource_classes_a, 1);
        prg_list_destroy(te->resource_classes_b, 1);
        te->resource_classes_a = text_list({l.affinity});
        te->resource_classes_b = text_list({l.affinity_mask.empty() ? std::string("0x0000FFFF") : l.affinity_mask});
        te->resource_class_type = 3;
    }
    if (l.revert_timer != -1) lsp->revert_timer = l.revert_timer;
    if ((!l.policing_filter.empty() || l.no_auto_policing) && (lsp->policing = Rtr_MPLS_LSP_Policing_Create()) != nullptr) {
        if (!l.policing_filter.empty()) lsp->policing->filter = prg_string_copy(l.policing_filter.c_str());
        if (l.no_auto_policing) lsp->policing->auto_policing = 0;
    }
    if (RtrT_MPLS_LSP_Fast_Reroute_Detour_TE_Params *d = lsp->detour_params) {
        if (l.detour_hop_limit != -1) d->hop_limit = l.detour_hop_limit;
        if (l.detour_bandwidth >= 0.0) {
            rtr_class_based_bw_free(d->class_based_bw);
            d->class_based_bw = nullptr;
            RtrT_Class_Based_BW *bw = rtr_default_class_bw_create(l.detour_bandwidth);
            if (!append(&d->class_based_bw, bw)) prg_mem_free(bw);
        }
        admin_groups(d->resource_classes_a, d->resource_classes_b, d->resource_class_type, l.detour_include_any,
                     l.detour_include_all, l.detour_exclude);
    }
}

/* Whose TE defaults an LSP starts from: a service router's LSPs take neither Cisco's nor
 * Juniper's, only what the configuration gives. */
enum class LspVendor { cisco, juniper, other };

/* An LSP carries its egress address (as a host route) besides the prefixes a JunOS `install`
 * adds: the head end resolves traffic for the egress router onto it, unless told not to. The
 * head end thus shows its LSP whether or not the tail end is imported. */
void egress_prefix(RtrT_MPLS_LSP *lsp, const rtrcfg::MplsLsp &l) {
    if (!l.to || l.no_install_to_address) return;
    char dotted[16];
    rtrcfg::format_ipv4(*l.to, dotted);
    const std::string host = std::string(dotted) + "/32";
    for (const std::string &p : l.install)
        if (p == host) return;
    RtrT_Address *prefix = Rtr_Address_Create();
    if (!prefix) return;
    Rtr_Address_Parse(host.c_str(), nullptr, prefix);
    if (!append(&lsp->fec_prefixes, prefix)) Rtr_Address_Destroy(prefix);
}

/* The TE parameters a path sets itself; a JunOS path takes the rest from its LSP. */
RtrT_MPLS_TE_Params *path_te_params(RtrT_MPLS_TE_Params *lsp_te, const rtrcfg::MplsLspPath &p, bool junos) {
    RtrT_MPLS_TE_Params *te = Rtr_MPLS_TE_Parameters_Create();
    if (!te) return nullptr;
    if (junos && lsp_te) {
        te->resource_class_type = lsp_te->resource_class_type;
        Rtr_MPLS_TE_Parameters_Juniper_LSP_To_Path_Apply(lsp_te, te);
    }
    /* A path that names no groups of its own writes no class type (a JunOS path has the LSP's). */
    if (!junos) te->resource_class_type = -1;
    if (p.bandwidth >= 0.0) {
        rtr_class_based_bw_free(te->class_based_bw);
        te->class_based_bw = nullptr;
        RtrT_Class_Based_BW *bw = rtr_default_class_bw_create(p.bandwidth);
        if (!append(&te->class_based_bw, bw)) prg_mem_free(bw);
    }
    if (p.sub_pool) te->bandwidth_pool = 0;
    if (p.setup_priority != -1) {
        te->setup_priority = p.setup_priority;
        te->holding_priority = p.hold_priority;
    }
    if (p.hop_limit != -1) te->hop_limit = p.hop_limit;
    if (p.preference != -1) te->preference = p.preference;
    if (p.class_of_service != -1) te->class_of_service = p.class_of_service;
    if (p.no_cspf) te->cspf_disabled = 1;
    admin_groups(te->resource_classes_a, te->resource_classes_b, te->resource_class_type, p.include_any, p.include_all,
                 p.exclude);
    return te;
}

void lsps(RtrT_MPLS_Instance *m, const MplsConfig &mpls, LspVendor vendor) {
    const bool junos = vendor == LspVendor::juniper;
    for (const rtrcfg::MplsLsp &l : mpls.lsps) {
        if (!l.te_tunnel) continue; /* a GRE tunnel's destination, not an LSP */
        if (l.ipv6) continue;       /* an IPv6 LSP, reported with its "to" line */
        RtrT_MPLS_LSP *lsp = Rtr_MPLS_LSP_Create();
        if (!lsp) continue;
        Rtr_MPLS_LSP_Name_Set(lsp, l.name.c_str());
        if (l.to) lsp->dest_address = *l.to;
        if (l.from) lsp->src_address = *l.from;
        lsp->te_params = Rtr_MPLS_TE_Parameters_Create();
        if (!lsp->te_params) {
            Rtr_MPLS_LSP_Destroy(lsp);
            continue;
        }
        if (junos) Rtr_MPLS_TE_Parameters_Juniper_Defaults_Set(lsp->te_params);
        else if (vendor == LspVendor::cisco) Rtr_MPLS_TE_Parameters_Cisco_Defaults_Set(lsp->te_params);
        if (l.setup_priority != -1) {
            lsp->te_params->setup_priority = l.setup_priority;
            lsp->te_params->holding_priority = l.hold_priority;
        }
        if (RtrT_Class_Based_BW *bw = l.bandwidth >= 0.0 ? rtr_default_class_bw_create(l.bandwidth) : nullptr)
            if (!append(&lsp->te_params->class_based_bw, bw)) prg_mem_free(bw);
        /* A JunOS LSP is an IGP shortcut when the IGP takes LSPs as shortcuts. */
        if (l.autoroute) lsp->announce_igp_shortcuts = 1;
        else if (junos) lsp->announce_igp_shortcuts = 2;
        if (l.fast_reroute) {
            if (junos || l.one_to_one) {
                /* JunOS fast reroute, and a service router's one-to-one, protect the LSP with
                 * detours of its own; only JunOS gives them its defaults. */
                lsp->protection_scheme = 1;
                lsp->detour_params = Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Create();
                if (junos) Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Juniper_Defaults_Set(lsp->detour_params);
            } else {
                /* An IOS tunnel asks for node protection by name, so its bypass otherwise
                 * protects the link; a service router's facility bypass is as its block says. */
                lsp->protection_scheme = 0;
                if (vendor == LspVendor::cisco) lsp->many_to_one_scheme = 0;
            }
        }
        egress_prefix(lsp, l);
        lsp_settings(lsp, l);
        for (const rtrcfg::MplsLspPath &p : l.paths) {
            RtrT_MPLS_LSP_Path *path = Rtr_MPLS_LSP_Path_Create();
            if (!path) continue;
            if (!p.name.empty()) Rtr_MPLS_LSP_Path_Path_Name_Set(path, p.name.c_str());
            /* A JunOS path names a "path" statement; an IOS option names an explicit path or is dynamic. */
            path->path_type = p.name.empty() ? 0 : 1;
            path->priority = p.priority;
            path->hot_standby = p.standby ? 1 : 0;
            path->adaptive = p.adaptive ? 1 : 0;
            if (p.own_te()) path->te_params = path_te_params(lsp->te_params, p, junos);
            prg_list_insert(lsp->paths, path, PRGC_LISTPOS_TAIL);
        }
        if (!append(&m->lsps, lsp)) Rtr_MPLS_LSP_Destroy(lsp);
    }
}

/* A forwarding adjacency is announced with the IGP values of its tunnel interface: IOS "ip ospf
 * cost N" and "isis metric N [level-1|level-2]" on the tunnel. */
void forwarding_adjacency_metrics(RtrT_MPLS_Instance *m, const rtrcfg::DeviceConfig &config) {
    std::unordered_map<std::string_view, const rtrcfg::Interface *> by_name;
    for (RtrT_MPLS_LSP *lsp : rtr_list_of<RtrT_MPLS_LSP>(m->lsps)) {
        RtrT_MPLS_LSP_Forwarding_Adj *fa = lsp && lsp->te_params ? lsp->te_params->forwarding_adj : nullptr;
        if (!fa || !lsp->name) continue;
        if (by_name.empty())
            for (const rtrcfg::Interface &intf : config.interfaces) by_name.emplace(intf.name, &intf);
        const auto found = by_name.find(lsp->name);
        if (found == by_name.end()) continue;
        for (const rtrcfg::IntfProtocol &e : found->second->protocol) {
            if (e.kind == rtrcfg::IntfProtoKind::ospf && e.form<rtrcfg::OspfValue>().value == rtrcfg::IntfProtoValue::cost)
                fa->ospf_cost = *e.form<rtrcfg::OspfValue>().setting;
            if (e.kind != rtrcfg::IntfProtoKind::isis) continue;
            /* "metric maximum" takes the level's style, which this record does not know */
            const rtrcfg::IsisValue &v = e.form<rtrcfg::IsisValue>();
            if (v.value != rtrcfg::IntfProtoValue::metric || v.maximum) continue;
            if (v.levels.level_1) fa->isis_level1_metric = *v.setting;
            if (v.levels.level_2) fa->isis_level2_metric = *v.setting;
        }
    }
}

void flooding(RtrT_MPLS_Instance *m, const MplsConfig &mpls) {
    for (const rtrcfg::MplsFlooding &f : mpls.flooding) {
        if (!m->te_flooding) m->te_flooding = Rtr_MPLS_TE_Flooding_Create();
        const char *process = f.process.empty() ? nullptr : f.process.c_str();
        if (f.isis) {
            Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Unique_Add(m->te_flooding, process, f.isis_level, nullptr, -1);
            continue;
        }
        Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(m->te_flooding, process, f.area.id, nullptr, -1);
    }
}

/* Instance-wide settings: resource classes, timers, path selection, auto-bandwidth, the
 * traffic-engineering mode and the IGP announcements of LSPs. */
void instance_settings(RtrT_MPLS_Instance *m, const MplsConfig &mpls, bool junos) {
    for (const rtrcfg::MplsResourceClass &c : mpls.resource_classes) {
        RtrT_MPLS_Resource_Class *rc = Rtr_MPLS_Resource_Class_Create();
        if (!rc) continue;
        Rtr_MPLS_Resource_Class_Name_Set(rc, c.name.c_str());
        rc->bit_number = c.bit;
        if (!append(&m->resource_classes, rc)) Rtr_MPLS_Resource_Class_Destroy(rc);
    }
    if (mpls.reoptimize >= 0.0) m->reoptimization_time = mpls.reoptimize;
    if (mpls.cleanup_delay >= 0.0) m->cleanup_delay = mpls.cleanup_delay;
    if (mpls.installation_delay >= 0.0) m->installation_delay = mpls.installation_delay;
    if (mpls.revert_timer != -1) m->revert_timer = mpls.revert_timer;
    if (mpls.te_mode) m->traffic_engineering_mode = mpls.te_mode;
    if (mpls.igp_shortcuts) m->traffic_assignment_mode = 1;
    if (mpls.no_propagate_ttl) m->propagate_ttl_disabled = 1;
    for (const auto &[class_type, action] : mpls.auto_policing)
        if (RtrT_MPLS_Auto_Policing *a = Rtr_MPLS_Auto_Policing_Create(class_type, action); !append(&m->auto_policing, a))
            Rtr_MPLS_Auto_Policing_Destroy(a);
    if (mpls.srlg_exclude != -1) m->srlg_exclude_mode = mpls.srlg_exclude;
    for (const auto &[class_type, bps] : mpls.lsp_default_bandwidth)
        if (RtrT_Class_Based_BW *bw = class_type == 4 ? rtr_default_class_bw_create(bps) : rtr_class_bw_create(class_type, bps);
            !append(&m->class_based_bw, bw))
            prg_mem_free(bw);
    if (mpls.cspf_metric && (m->cspf_params = Rtr_MPLS_CSPF_Parameters_Create()) != nullptr) {
        m->cspf_params->optimization_metric = mpls.cspf_metric;
    }
    if (mpls.dste_mode != -1 || mpls.dste_model != -1 || !mpls.te_classes.empty()) {
        /* DiffServ-TE; without te-class lines the default matrix holds */
        if (!m->dste_params) m->dste_params = Rtr_MPLS_DSTE_Param_Create();
        if (RtrT_MPLS_DSTE_Param *d = m->dste_params) {
            if (mpls.dste_mode != -1) d->mode = mpls.dste_mode;
            if (mpls.dste_model != -1) d->bandwidth_model = mpls.dste_model;
            for (const rtrcfg::MplsTeClass &c : mpls.te_classes)
                if (RtrT_MPLS_TE_Class *tc = Rtr_MPLS_TE_Class_Create(c.te_class, c.class_type, c.priority);
                    !append(&d->te_classes, tc))
                    Rtr_MPLS_TE_Class_Destroy(tc);
        }
    }
    if (mpls.auto_bw && (m->te_auto_bw = Rtr_MPLS_TE_Auto_BW_Create()) != nullptr) {
        if (junos) Rtr_MPLS_TE_Auto_BW_Juniper_Defaults_Set(m->te_auto_bw);
        else Rtr_MPLS_TE_Auto_BW_Cisco_Defaults_Set(m->te_auto_bw);
        if (mpls.auto_bw_frequency != -1) m->te_auto_bw->sampling_interval = mpls.auto_bw_frequency;
    }
    /* JunOS names no IGP process: the announcements carry none. */
    for (const rtrcfg::MplsLspAnnouncement &a : mpls.announcements) {
        if (!m->te_flooding) m->te_flooding = Rtr_MPLS_TE_Flooding_Create();
        if (a.isis) {
            Rtr_MPLS_LSP_TE_ISIS_Flooding_Entry_Unique_Add(m->te_flooding, nullptr, a.level, a.lsp.c_str(), a.metric);
            continue;
        }
        Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(m->te_flooding, nullptr, a.area.id, a.lsp.c_str(), a.metric);
    }
}

char *copy_or_null(const std::string &s) { return s.empty() ? nullptr : prg_string_copy(s.c_str()); }

/* The LDP instance's settings: timers, targeted hellos, policies, graceful restart, session
 * protection, neighbours and label rules; what no statement gave keeps its creation value. */
void ldp_settings(RtrT_MPLS_LDP_Instance *ldp, const rtrcfg::MplsLdp &s) {
    if (s.keepalive >= 0.0) ldp->keepalive_interval = s.keepalive;
    if (s.hold_time >= 0.0) ldp->hold_time = s.hold_time;
    if (s.hello_interval >= 0.0) ldp->link_hello_interval = s.hello_interval;
    if (s.hello_hold_time >= 0.0) ldp->link_hello_hold_time = s.hello_hold_time;
    if (s.targeted && (ldp->targeted_hello = Rtr_LDP_Targeted_Hello_Parameters_Create()) != nullptr) {
        ldp->targeted_hello->interval = s.targeted_interval;
        ldp->targeted_hello->hold_time = s.targeted_hold_time;
        ldp->targeted_hello->receive_filter = copy_or_null(s.targeted_filter);
    }
    for (const std::string &p : s.import_policies) text_append(&ldp->import_policies, p);
    for (const std::string &p : s.export_policies) text_append(&ldp->export_policies, p);
    if (s.graceful_restart != -1) ldp->graceful_restart = s.graceful_restart;
    if (s.reconnect_timeout != -1) ldp->reconnect_timeout = s.reconnect_timeout;
    if (s.forwarding_holdtime != -1) ldp->forwarding_state_holdtime = s.forwarding_holdtime;
    if (s.igp_sync_delay != -1) ldp->igp_sync_delay = s.igp_sync_delay;
    if (s.session_protection != -1) ldp->session_protection = s.session_protection;
    if (s.protection_duration != -1) ldp->session_protection_duration = s.protection_duration;
    ldp->session_protection_peers = copy_or_null(s.protection_peers);
    if (s.backoff_initial >= 0.0) ldp->backoff_initial_delay = s.backoff_initial;
    if (s.backoff_maximum >= 0.0) ldp->backoff_maximum_delay = s.backoff_maximum;
    for (const rtrcfg::MplsLdpNeighbor &n : s.neighbors) {
        RtrT_MPLS_LDP_Neighbor_Configs *rec = Rtr_MPLS_LDP_Neighbor_Configs_Create();
        if (!rec) continue;
        rec->neighbor = prg_string_copy(n.address.c_str());
        rec->password = copy_or_null(n.password);
        rec->password_type = n.password.empty() ? -1 : n.password_type;
        rec->targeted_hellos = n.targeted;
        if (!append(&ldp->neighbor_configs, rec)) Rtr_MPLS_LDP_Neighbor_Configs_Destroy(rec);
    }
    for (const rtrcfg::MplsLdpLabelRule &r : s.labels) {
        if (!ldp->label_configs) ldp->label_configs = Rtr_MPLS_LDP_Label_Configs_Create();
        RtrT_MPLS_LDP_Label_Configs *c = ldp->label_configs;
        if (!c) break;
        if (r.kind == 0) {
            RtrT_MPLS_LDP_Label_Exp_Null_Configs *e = Rtr_MPLS_LDP_Label_Exp_Null_Configs_Create();
            if (!e) continue;
            e->for_route = copy_or_null(r.route);
            e->to_peer = copy_or_null(r.peer);
            if (!append(&c->explicit_null, e)) Rtr_MPLS_LDP_Label_Exp_Null_Configs_Destroy(e);
        } else if (r.kind == 1) {
            RtrT_MPLS_LDP_Label_Accept_Configs *a = Rtr_MPLS_LDP_Label_Accepts_Configs_Create();
            if (!a) continue;
            a->for_prefix_acl = copy_or_null(r.route);
            a->from_peer = copy_or_null(r.peer);
            if (!append(&c->accept, a)) Rtr_MPLS_LDP_Label_Accepts_Configs_Destroy(a);
        } else if (r.kind == 2) {
            RtrT_MPLS_LDP_Label_Advertise_Configs *a = Rtr_MPLS_LDP_Label_Advertise_Configs_Create();
            if (!a) continue;
            a->status = r.status;
            a->for_route = copy_or_null(r.route);
            a->to_peer = copy_or_null(r.peer);
            a->interface = copy_or_null(r.intf);
            if (!append(&c->advertise, a)) Rtr_MPLS_LDP_Label_Advertise_Configs_Destroy(a);
        } else {
            text_append(&c->allocate, r.route);
        }
    }
}

/* Authentication parameters as configured: enabled, with the key chain, lifetime and window
 * size a statement gave; the vendor's values for the rest. */
template <typename Source>
RtrT_RSVP_Auth_Params *rsvp_auth(const Source &r, int32_t vendor_os) {
    RtrT_RSVP_Auth_Params *auth = Rtr_RSVP_Auth_Params_Create(vendor_os);
    if (!auth) return nullptr;
    auth->status = 1;
    auth->key_chain = copy_or_null(r.key_chain);
    if (r.auth_lifetime != -1) auth->life_time = r.auth_lifetime;
    if (r.auth_window != -1) auth->window_size = r.auth_window;
    return auth;
}

void rsvp_settings(RtrT_Router_Desc *desc, const rtrcfg::MplsRsvp &r, int32_t vendor_os) {
    RtrT_RSVP_Instance *rsvp = Rtr_RSVP_instance_get(desc);
    if (!rsvp) return;
    if (r.keep_multiplier != -1) rsvp->lifetime_multiplier = r.keep_multiplier;
    if (r.refresh >= 0.0) rsvp->refresh_interval = r.refresh;
    if (r.preemption != -1) rsvp->preemption = r.preemption;
    if ((r.graceful_restart != -1 || r.restart_time != -1 || r.hello_refresh_interval != -1 || r.hello_refresh_misses != -1 ||
         r.hello_interface_based != -1) &&
        (rsvp->graceful_restart || (rsvp->graceful_restart = Rtr_RSVP_Graceful_Restart_Params_Create(vendor_os)))) {
        RtrT_RSVP_Graceful_Restart_Params *gr = rsvp->graceful_restart;
        if (r.graceful_restart != -1) gr->status = r.graceful_restart;
        if (r.restart_time != -1) gr->restart_time = r.restart_time;
        if (r.hello_refresh_interval != -1) gr->refresh_interval = r.hello_refresh_interval;
        if (r.hello_refresh_misses != -1) gr->refresh_misses = r.hello_refresh_misses;
        if (r.hello_interface_based != -1) gr->interface_based = r.hello_interface_based;
    }
    if (r.authentication && !rsvp->auth_params) rsvp->auth_params = rsvp_auth(r, vendor_os);
    if (!r.prefix_filter_acl.empty() && !rsvp->prefix_filter_acl) rsvp->prefix_filter_acl = copy_or_null(r.prefix_filter_acl);
    if (r.default_deny_action != -1) rsvp->default_deny_action = r.default_deny_action;
    for (const rtrcfg::MplsRsvpNeighbor &n : r.neighbors) {
        RtrT_RSVP_Neighbor *rec = Rtr_RSVP_Neighbor_Create();
        if (rec == nullptr) return;
        rec->address = prg_string_copy(n.address.c_str());
        if (n.authentication) rec->auth_params = rsvp_auth(n, vendor_os);
        if (!append(&rsvp->neighbors, rec)) Rtr_RSVP_Neighbor_Destroy(rec);
    }
}

/* The SRLG number of a JunOS SRLG name; -1 when the configuration gives none. */
int32_t srlg_number(const MplsConfig &mpls, const std::string &name) {
    for (const auto &[n, v] : mpls.srlg_values)
        if (n == name) return v;
    return -1;
}

/* An interface's RSVP link protection: its status, bandwidth, class of service and the hops of
 * its bypass path. */
RtrT_Interface_RSVP_Link_Protection *link_protection(const rtrcfg::MplsLinkProtection &lp) {
    RtrT_Interface_RSVP_Link_Protection *rec = Rtr_Interface_RSVP_Link_Protection_Create();
    if (!rec) return nullptr;
    rec->status = lp.status;
    rec->bandwidth = lp.bandwidth;
    rec->class_of_service = lp.class_of_service;
    for (const rtrcfg::MplsHop &h : lp.path) {
        RtrT_MPLS_Named_Path_Next_Hop *hop = Rtr_MPLS_Named_Path_Next_Hop_Create();
        if (!hop) break;
        Rtr_MPLS_Named_Path_Next_Hop_Name_Set(hop, h.address.c_str());
        hop->hop_type = h.type;
        if (!append(&rec->path_lptr, hop)) {
            Rtr_MPLS_Named_Path_Next_Hop_Destroy(hop);
            break;
        }
    }
    return rec;
}

/* An interface's traffic-engineering settings: link cost, admin groups, backup paths, flooding
 * thresholds and shared-risk groups (numbers, and JunOS names through their numbers). */
void te_interface(RtrT_Router_Desc *desc, const MplsConfig &mpls, const rtrcfg::MplsTeInterface &t) {
    RtrT_Interface *intf = interface_named(desc, t.name);
    if (!intf) return;
    if (!intf->mpls_ptr) intf->mpls_ptr = Rtr_Interface_MPLS_Create();
    RtrT_Interface_MPLS *te = intf->mpls_ptr;
    if (!te) return;
    if (t.te_link_cost != -1) te->te_link_cost = t.te_link_cost;
    for (const std::string &g : t.admin_groups) text_append(&te->resource_class_lptr, g);
    for (const std::string &b : t.backup_paths) text_append(&te->bypass_tunnel_lptr, b);
    if (!t.flooding_up.empty() && !te->flooding_threshold_up_str)
        te->flooding_threshold_up_str = prg_string_copy(t.flooding_up.c_str());
    if (!t.flooding_down.empty() && !te->flooding_threshold_down_str)
        te->flooding_threshold_down_str = prg_string_copy(t.flooding_down.c_str());
    std::vector<int32_t> groups = t.srlg;
    for (const std::string &n : t.srlg_names)
        if (int32_t v = srlg_number(mpls, n); v != -1) groups.push_back(v);
    for (int32_t g : groups) {
        auto *cell = static_cast<int32_t *>(prg_mem_alloc(sizeof(int32_t)));
        if (!cell) continue;
        *cell = g;
        if (!append(&te->srlg_lptr, cell)) prg_mem_free(cell);
    }
}

/* An interface's RSVP record with its authentication, signalling, rate limit, link protection,
 * refresh and (JunOS) subscription settings; nullptr when the interface or its record is not
 * there. */
RtrT_Interface_RSVP *rsvp_interface(RtrT_Router_Desc *desc, const rtrcfg::MplsRsvpInterface &r, bool junos, int32_t vendor_os) {
    RtrT_Interface *intf = interface_named(desc, r.name);
    if (!intf) return nullptr;
    if (!intf->rsvp_ptr) {
        intf->rsvp_ptr = Rtr_Interface_RSVP_Create();
        if (!intf->rsvp_ptr) return nullptr;
        if (junos) Rtr_Interface_RSVP_Juniper_Defaults_Set(intf->rsvp_ptr);
        else Rtr_Interface_RSVP_Cisco_Defaults_Set(intf->rsvp_ptr);
    }
    if (r.authentication && !intf->rsvp_ptr->auth_ptr &&
        (intf->rsvp_ptr->auth_ptr = Rtr_RSVP_Auth_Params_Create(vendor_os)) != nullptr) {
        intf->rsvp_ptr->auth_ptr->status = 1;
        intf->rsvp_ptr->auth_ptr->key_chain = copy_or_null(r.key_chain);
        if (r.auth_lifetime != -1) intf->rsvp_ptr->auth_ptr->life_time = r.auth_lifetime;
        if (r.auth_window != -1) intf->rsvp_ptr->auth_ptr->window_size = r.auth_window;
    }
    RtrT_Interface_RSVP *rsvp = intf->rsvp_ptr;
    if (r.signalling_dscp != -1) rsvp->signalling_dscp = r.signalling_dscp;
    /* The interface's own rate limit (the device's is written below where it has none). */
    if (r.rate_limit != -1 || r.rate_limit_interval != -1) {
        rsvp->rate_limit = r.rate_limit;
        rsvp->rate_limit_interval = r.rate_limit_interval;
    }
    if (r.link_protection.status != -1 && !rsvp->link_protection_ptr)
        rsvp->link_protection_ptr = link_protection(r.link_protection);
    if (r.refresh_given() && !rsvp->refresh_ptr) {
        /* every value the interface did not give stays unset (-1) */
        auto *refresh = static_cast<RtrT_RSVP_Refresh_Message_Config *>(prg_mem_alloc(sizeof(RtrT_RSVP_Refresh_Message_Config)));
        if (refresh) {
            *refresh = RtrT_RSVP_Refresh_Message_Config{r.refresh_interval, r.refresh_missed,  r.refresh_reduction,
                                                        r.bundle_max_size,  r.ack_max_size,    r.ack_hold_time,
                                                        r.retransmit_time,  r.summary_refresh, r.summary_max_size};
            rsvp->refresh_ptr = refresh;
        }
    }
    if (junos) {
        /* JunOS reserves its subscription's percentage (100 unless given) of the interface's
         * bandwidth, or of the bandwidth the statement gives RSVP */
        if (r.base >= 0.0) rsvp->base_bandwidth = r.base;
        if (r.subscription >= 0.0) rsvp->max_reservable_bw = r.subscription;
    }
    return rsvp;
}

/* An interface's RSVP bandwidth: the bandwidth table with its pools and, on IOS, the reservable
 * bandwidth, its percentage and the per-flow and sub-pool values. */
void rsvp_bandwidth(RtrT_Interface_RSVP *rsvp, const rtrcfg::MplsRsvpInterface &r, bool junos) {
    /* The bandwidth as configured goes to the bandwidth table (with the DiffServ-TE model of
     * its constraints); IOS totals (kbps) also set the reservable bandwidth. */
    if (RtrT_RSVP_Bandwidth_Params *bw = Rtr_RSVP_Bandwidth_Params_Create()) {
        bw->value_str = prg_string_copy(r.bandwidth.c_str());
        bw->pool_type = 0;
        bw->mode = r.model;
        if (!append(&rsvp->bw_constraint_lptr, bw)) Rtr_RSVP_Bandwidth_Params_Destroy(bw);
    }
    for (const auto &[pool, value] : r.pools) {
        RtrT_RSVP_Bandwidth_Params *c = Rtr_RSVP_Bandwidth_Params_Create();
        if (!c) continue;
        c->value_str = prg_string_copy(value.c_str());
        c->pool_type = pool;
        c->mode = r.model;
        if (!append(&rsvp->bw_constraint_lptr, c)) Rtr_RSVP_Bandwidth_Params_Destroy(c);
    }
    if (!junos) {
        rsvp->percent = r.percent ? 1 : 0;
        rsvp->max_reservable_bw = r.total;
        /* Without a per-flow value a single flow may take the whole reservable bandwidth (the
         * percentage of the defaults would otherwise read as kbps). */
        rsvp->max_bw_per_flow = r.flow >= 0.0 ? r.flow : r.total;
        if (r.sub_pool >= 0.0) rsvp->sub_pool_bw = r.sub_pool;
    }
}

void interfaces(RtrT_Router_Desc *desc, const MplsConfig &mpls, bool junos, int32_t vendor_os) {
    for (const std::string &name : mpls.mpls_interfaces) {
        RtrT_Interface *intf = interface_named(desc, name);
        if (!intf) continue;
        if (!intf->mpls_ptr) intf->mpls_ptr = Rtr_Interface_MPLS_Create();
        if (!intf->mpls_ptr) continue;
        intf->mpls_ptr->status = 1;
    }
    for (const rtrcfg::MplsTeInterface &t : mpls.te_interfaces) te_interface(desc, mpls, t);
    for (const std::string &name : mpls.ldp_interfaces) {
        RtrT_Interface *intf = interface_named(desc, name);
        if (!intf) continue;
        if (!intf->ldp_ptr) intf->ldp_ptr = Rtr_Interface_LDP_Create();
        if (!intf->ldp_ptr) continue;
        intf->ldp_ptr->status = 1;
    }
    for (const rtrcfg::MplsLdpInterface &l : mpls.ldp_interface_settings) {
        RtrT_Interface *intf = interface_named(desc, l.name);
        if (!intf) continue;
        if (!intf->ldp_ptr) intf->ldp_ptr = Rtr_Interface_LDP_Create();
        if (!intf->ldp_ptr) continue;
        if (l.hello_interval >= 0.0) intf->ldp_ptr->hello_interval = l.hello_interval;
        if (l.hello_hold_time >= 0.0) intf->ldp_ptr->hello_hold_time = l.hello_hold_time;
        if (!l.transport_address.empty() && !intf->ldp_ptr->transport_address_str)
            intf->ldp_ptr->transport_address_str = prg_string_copy(l.transport_address.c_str());
    }
    for (const rtrcfg::MplsRsvpInterface &r : mpls.rsvp_interfaces) {
        RtrT_Interface_RSVP *rsvp = rsvp_interface(desc, r, junos, vendor_os);
        if (rsvp != nullptr && !r.bandwidth.empty()) rsvp_bandwidth(rsvp, r, junos);
    }
    /* The device's rate limit holds on every RSVP interface, those named by no statement of their
     * own included. */
    if (mpls.rsvp.rate_limit == -1 && mpls.rsvp.rate_limit_interval == -1) return;
    for (RtrT_Interface *intf : rtr_list_of<RtrT_Interface>(desc->interfaces_lptr)) {
        RtrT_Interface_RSVP *rsvp = intf != nullptr ? intf->rsvp_ptr : nullptr;
        if (rsvp == nullptr || rsvp->rate_limit != -1 || rsvp->rate_limit_interval != -1) continue;
        rsvp->rate_limit = mpls.rsvp.rate_limit;
        rsvp->rate_limit_interval = mpls.rsvp.rate_limit_interval;
    }
}

} // namespace

void mpls_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) noexcept {
    const MplsConfig &mpls = config.mpls;
    if (!desc || !mpls.any()) return;
    try {
        const bool junos = config.junos();
        const int32_t vendor_os = junos           ? RTRC_DEFAULT_VALUES_JUNIPER_JUNOS
                                  : config.ios_xr ? RTRC_DEFAULT_VALUES_CISCO_IOS_XR
                                                  : RTRC_DEFAULT_VALUES_CISCO_IOS;
        RtrT_MPLS_Instance *m = Rtr_Description_MPLS_Instance_Get(desc);
        if (!m) return;
        if (!mpls.te_router_id.empty()) m->te_router_id_intf = prg_string_copy(mpls.te_router_id.c_str());
        named_paths(m, mpls);
        lsps(m, mpls, junos ? LspVendor::juniper : config.syntax == rtrcfg::Syntax::sros ? LspVendor::other : LspVendor::cisco);
        forwarding_adjacency_metrics(m, config);
        flooding(m, mpls);
        instance_settings(m, mpls, junos);
        if ((mpls.ldp || !mpls.ldp_interfaces.empty()) && (m->ldp_instance = Rtr_LDP_Instance_Create(vendor_os)) != nullptr) {
            if (!mpls.ldp_router_id.empty()) m->ldp_instance->router_id = prg_string_copy(mpls.ldp_router_id.c_str());
            ldp_settings(m->ldp_instance, mpls.ldp_settings);
        }
        if (!mpls.rsvp_interfaces.empty() || mpls.any_te_lsp() || mpls.rsvp_configured) rsvp_settings(desc, mpls.rsvp, vendor_os);
        interfaces(desc, mpls, junos, vendor_os);
    } catch (...) {}
}

} // namespace rtrrec
