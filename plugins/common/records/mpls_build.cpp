// Building the MPLS, TE, LDP and RSVP records from the MPLS statements of a configuration.
#include "mpls_build.h"

#include <cstdlib>
#include <string>

#include "core/rtr_address.h"
#include "core/rtr_cfg_file.h"
#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_interface.h"
#include "core/rtr_mpls_intf.h"
#include "mpls/rtr_ldp_instance.h"
#include "mpls/rtr_mpls_instance.h"
#include "mpls/rtr_mpls_path_hop.h"
#include "mpls/rtr_mpls_te_flooding.h"
#include "mpls/rtr_mpls_te_params.h"
#include "mpls/rtr_rsvp_instance.h"
#include "prg.h"

namespace rtrrec {
namespace {

using rtrcfg::MplsConfig;

void append(PrgT_List **list, void *entry) {
    if (!*list) *list = prg_list_create();
    prg_list_insert(*list, entry, PRGC_LISTPOS_TAIL);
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
        RtrT_MPLS_Named_Path *path = Rtr_MPLS_Named_Path_Create();
        Rtr_MPLS_Named_Path_Path_Name_Set(path, p.name.c_str());
        path->next_hops = prg_list_create();
        for (const rtrcfg::MplsHop &h : p.hops) {
            RtrT_MPLS_Named_Path_Next_Hop *hop = Rtr_MPLS_Named_Path_Next_Hop_Create();
            Rtr_MPLS_Named_Path_Next_Hop_Name_Set(hop, h.address.c_str());
            hop->hop_type = h.type;
            hop->index = h.index;
            prg_list_insert(path->next_hops, hop, PRGC_LISTPOS_TAIL);
        }
        append(&m->named_paths, path);
    }
}

PrgT_List *text_list(const std::vector<std::string> &names) {
    if (names.empty()) return nullptr;
    PrgT_List *l = prg_list_create();
    for (const std::string &n : names) prg_list_insert(l, prg_string_copy(n.c_str()), PRGC_LISTPOS_TAIL);
    return l;
}

/* The LSP's own settings beyond its ends, priorities and paths. */
void lsp_settings(RtrT_MPLS_LSP *lsp, const rtrcfg::MplsLsp &l) {
    for (const std::string &p : l.install) {
        RtrT_Address *prefix = Rtr_Address_Create();
        Rtr_Address_Parse(p.c_str(), nullptr, prefix);
        append(&lsp->fec_prefixes, prefix);
    }
    if (l.metric != -1) {
        lsp->metric_value = l.metric;
        lsp->metric_type = 2;
    }
    if (l.ldp_tunneling) lsp->ldp_tunneling = 1;
    if (l.adaptive) lsp->adaptive = 1;
    if (l.retry_timer >= 0.0) lsp->retry_timer = l.retry_timer;
    if (l.retry_limit != -1) lsp->retry_attempts = l.retry_limit;
    if (l.protection != -1) {
        lsp->protection_scheme = 0;
        lsp->many_to_one_scheme = l.protection;
    }
    if (l.load_share != -1) lsp->load_share = l.load_share;
    RtrT_MPLS_TE_Params *te = lsp->te_params;
    if (l.no_cspf) te->cspf_disabled = 1;
    if (l.hop_limit != -1) te->hop_limit = l.hop_limit;
    if (l.preference != -1) te->preference = l.preference;
    if (l.cspf_metric) te->cspf_metric = l.cspf_metric;
    /* JunOS admin groups: the included groups are class list A, the excluded ones list B. */
    if (!l.include_any.empty() || !l.include_all.empty() || !l.exclude.empty()) {
        prg_list_destroy(te->resource_classes_a, 1);
        prg_list_destroy(te->resource_classes_b, 1);
        te->resource_classes_a = text_list(l.include_all.empty() ? l.include_any : l.include_all);
        te->resource_classes_b = text_list(l.exclude);
        te->resource_class_type = !l.include_all.empty() ? 0 : !l.include_any.empty() ? 1 : 2;
    }
    if (l.forwarding_adjacency) {
        te->forwarding_adj = Rtr_MPLS_LSP_Forwarding_Adj_Create();
        te->forwarding_adj->enabled = 1;
        if (l.fa_holdtime != -1) te->forwarding_adj->holdtime = l.fa_holdtime;
    }
    if (l.auto_bw) {
        te->auto_bw = RtrT_MPLS_LSP_TE_Auto_BW_Create();
        te->auto_bw->mode = 2;
    }
}

void lsps(RtrT_MPLS_Instance *m, const MplsConfig &mpls, bool junos) {
    for (const rtrcfg::MplsLsp &l : mpls.lsps) {
        if (!l.te_tunnel) continue; /* a GRE tunnel's destination, not an LSP */
        RtrT_MPLS_LSP *lsp = Rtr_MPLS_LSP_Create();
        Rtr_MPLS_LSP_Name_Set(lsp, l.name.c_str());
        uint32_t address = 0;
        if (rtrcfg::parse_ipv4(l.to, address)) lsp->dest_address = address;
        if (rtrcfg::parse_ipv4(l.from, address)) lsp->src_address = address;
        lsp->te_params = Rtr_MPLS_TE_Parameters_Create();
        if (junos) Rtr_MPLS_TE_Parameters_Juniper_Defaults_Set(lsp->te_params);
        else Rtr_MPLS_TE_Parameters_Cisco_Defaults_Set(lsp->te_params);
        if (l.setup_priority != -1) {
            lsp->te_params->setup_priority = l.setup_priority;
            lsp->te_params->holding_priority = l.hold_priority;
        }
        if (l.bandwidth >= 0.0) append(&lsp->te_params->class_based_bw, rtr_default_class_bw_create(l.bandwidth));
        if (l.autoroute) lsp->announce_igp_shortcuts = 1;
        if (l.fast_reroute) {
            if (junos) {
                /* JunOS fast reroute protects the LSP with one-to-one detours. */
                lsp->protection_scheme = 1;
                lsp->detour_params = Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Create();
                Rtr_MPLS_LSP_Fast_Reroute_Detour_TE_Params_Juniper_Defaults_Set(lsp->detour_params);
            } else {
                lsp->protection_scheme = 0;
                lsp->many_to_one_scheme = 0;
            }
        }
        lsp_settings(lsp, l);
        for (const rtrcfg::MplsLspPath &p : l.paths) {
            RtrT_MPLS_LSP_Path *path = Rtr_MPLS_LSP_Path_Create();
            if (!p.name.empty()) Rtr_MPLS_LSP_Path_Path_Name_Set(path, p.name.c_str());
            /* A JunOS path names a "path" statement; an IOS option names an explicit path or is dynamic. */
            path->path_type = p.name.empty() ? 0 : 1;
            path->priority = p.priority;
            path->hot_standby = p.standby ? 1 : 0;
            prg_list_insert(lsp->paths, path, PRGC_LISTPOS_TAIL);
        }
        append(&m->lsps, lsp);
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
        /* An area is a number or a dotted quad. */
        uint32_t area = 0;
        if (!rtrcfg::parse_ipv4(f.area, area)) area = static_cast<uint32_t>(std::strtoul(f.area.c_str(), nullptr, 10));
        Rtr_MPLS_LSP_TE_OSPF_Flooding_Entry_Unique_Add(m->te_flooding, process, area, nullptr, -1);
    }
}

void interfaces(RtrT_Router_Desc *desc, const MplsConfig &mpls, bool junos) {
    for (const std::string &name : mpls.mpls_interfaces) {
        RtrT_Interface *intf = interface_named(desc, name);
        if (!intf) continue;
        if (!intf->mpls_ptr) intf->mpls_ptr = Rtr_Interface_MPLS_Create();
        intf->mpls_ptr->status = 1;
    }
    for (const std::string &name : mpls.ldp_interfaces) {
        RtrT_Interface *intf = interface_named(desc, name);
        if (!intf) continue;
        if (!intf->ldp_ptr) intf->ldp_ptr = Rtr_Interface_LDP_Create();
        intf->ldp_ptr->status = 1;
    }
    for (const rtrcfg::MplsRsvpInterface &r : mpls.rsvp_interfaces) {
        RtrT_Interface *intf = interface_named(desc, r.name);
        if (!intf) continue;
        if (!intf->rsvp_ptr) {
            intf->rsvp_ptr = Rtr_Interface_RSVP_Create();
            if (junos) Rtr_Interface_RSVP_Juniper_Defaults_Set(intf->rsvp_ptr);
            else Rtr_Interface_RSVP_Cisco_Defaults_Set(intf->rsvp_ptr);
        }
        if (r.bandwidth.empty()) continue;
        /* The bandwidth as configured goes to the bandwidth table; IOS totals (kbps) also set the
         * reservable bandwidth. */
        RtrT_RSVP_Bandwidth_Params *bw = Rtr_RSVP_Bandwidth_Params_Create();
        bw->value_str = prg_string_copy(r.bandwidth.c_str());
        bw->pool_type = 0;
        append(&intf->rsvp_ptr->bw_constraint_lptr, bw);
        if (!junos) {
            intf->rsvp_ptr->percent = 0;
            intf->rsvp_ptr->max_reservable_bw = std::strtod(r.bandwidth.c_str(), nullptr);
            if (!r.per_flow.empty()) intf->rsvp_ptr->max_bw_per_flow = std::strtod(r.per_flow.c_str(), nullptr);
        }
    }
}

} // namespace

void mpls_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) noexcept {
    const MplsConfig &mpls = config.mpls;
    if (!desc || !mpls.any()) return;
    try {
        const bool junos = config.junos();
        const int32_t vendor_os = junos ? RTRC_DEFAULT_VALUES_JUNIPER_JUNOS : RTRC_DEFAULT_VALUES_CISCO_IOS;
        RtrT_MPLS_Instance *m = Rtr_Description_MPLS_Instance_Get(desc);
        if (!mpls.te_router_id.empty()) m->te_router_id_intf = prg_string_copy(mpls.te_router_id.c_str());
        named_paths(m, mpls);
        lsps(m, mpls, junos);
        flooding(m, mpls);
        if (mpls.ldp || !mpls.ldp_interfaces.empty()) {
            m->ldp_instance = Rtr_LDP_Instance_Create(vendor_os);
            if (!mpls.ldp_router_id.empty()) m->ldp_instance->router_id = prg_string_copy(mpls.ldp_router_id.c_str());
        }
        if (!mpls.rsvp_interfaces.empty() || !mpls.lsps.empty()) Rtr_RSVP_instance_get(desc);
        interfaces(desc, mpls, junos);
    } catch (...) {}
}

} // namespace rtrrec
