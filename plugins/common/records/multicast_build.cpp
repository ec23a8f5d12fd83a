/* Builds the multicast records from the parsed multicast statements, through the exported
 * get-or-create and Create functions and the record fields the plugin contract lets a plugin
 * write. Interfaces are found by name in one pass over the description's interfaces. */
#include "common/records/multicast_build.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "common/ir/config_ir.h"
#include "common/text/config_text.h"
#include "core/rtr_description.h"
#include "core/rtr_description_protocols.h"
#include "core/rtr_fixed_defaults.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_address.h"
#include "multicast/rtr_mc_codes.h"
#include "multicast/rtr_mc_intf.h"
#include "multicast/rtr_mc_msdp.h"
#include "multicast/rtr_mc_pim.h"
#include "prg.h"

namespace rtrrec {

using rtrcfg::McConfig;
using rtrcfg::McInterface;

namespace {

/* The vendor profiles the multicast records know. */
constexpr DciT_Vendor kMcCisco = RTRC_FIXED_DEFAULTS_IOS;
constexpr DciT_Vendor kMcJuniper = RTRC_FIXED_DEFAULTS_JUNOS;
/* What JunOS uses where a file says nothing: a local RP's hold time (s) and the BSR hash mask
 * length of IPv4 (JunOS has no statement for it). */
constexpr int32_t kJunosRpHoldTime = 150;
constexpr int32_t kJunosBsrHashMaskLength = 30;
/* NX-OS's IGMP query interval and querier timeout (s) where a file sets none. */
constexpr int32_t kNxOsIgmpQueryInterval = 125;
constexpr int32_t kNxOsIgmpQuerierTimeout = 255;

/* What a device's PIM uses where a file configures a candidate without saying: the TTL of its
 * Auto-RP candidate announcements and mapping-agent discoveries (-1: none, as JunOS sends them,
 * or one IOS and IOS-XR statements never leave out), a candidate BSR's hash mask length and
 * priority and a bootstrap candidate RP's priority (-1: the record's own, IOS's). */
struct PimDefaults {
    int32_t auto_rp_scope;
    int32_t bsr_hash_mask_length;
    int32_t bsr_priority;
    int32_t candidate_rp_priority;
};
constexpr PimDefaults kIosPim{-1, -1, -1, 0};
constexpr PimDefaults kNxOsPim{32, 30, 64, 192};
constexpr PimDefaults kIosXrPim{-1, 30, 1, 192};
constexpr PimDefaults kJunosPim{-1, kJunosBsrHashMaskLength, -1, -1};

char *copy(const std::string &s) { return s.empty() ? nullptr : prg_string_copy(s.c_str()); }

/* Replaces an owned text with a copy of `s` when `s` is given. */
void text_set(char **field, const std::string &s) {
    if (s.empty()) return;
    prg_mem_free(*field);
    *field = prg_string_copy(s.c_str());
}

/* Appends `elem` to *list, making the list first; false when there is no element or no list can
 * be made (the element is then still the caller's). */
bool append(PrgT_List **list, void *elem) {
    if (elem == nullptr) return false;
    if (*list == nullptr) *list = prg_list_create();
    if (*list == nullptr) return false;
    prg_list_insert(*list, elem, PRGC_LISTPOS_TAIL);
    return true;
}

void texts_append(PrgT_List **list, const std::vector<std::string> &texts) {
    for (const std::string &t : texts)
        if (char *copy = t.empty() ? nullptr : prg_string_copy(t.c_str()); copy != nullptr && !append(list, copy))
            prg_mem_free(copy);
}

/* A group filter for an ACL name and ranges; NULL when both are empty. */
RtrT_MC_Group_Filter *group_filter(const rtrcfg::McGroups &g) {
    if (g.acl.empty() && g.ranges.empty()) return nullptr;
    RtrT_MC_Group_Filter *f = Rtr_MC_Group_Filter_Create();
    if (f == nullptr) return nullptr;
    f->acl_str = copy(g.acl);
    texts_append(&f->range_lptr, g.ranges);
    return f;
}

using rtrcfg::text::lower;

/* What an interface's records take where its statements say nothing. */
struct IntfDefaults {
    DciT_Vendor v;
    bool ios;                     /* IOS-style: IGMP runs on every PIM interface */
    int32_t igmp_version;         /* -1: the records' own */
    int32_t igmp_query_interval;  /* s; -1: the records' own */
    int32_t igmp_querier_timeout; /* s; -1: the records' own */
};

/* The IGMP timers the device uses where the file gives none (`dflt`: -1 the record's own). */
void device_wide(RtrT_Router_Desc *desc, const McConfig &mc, const IntfDefaults &dflt) {
    const DciT_Vendor v = dflt.v;
    RtrT_MC *rec = Rtr_Description_MC_Get(desc, v);
    if (rec == nullptr) return;
    if (mc.routing) rec->multicast_routing = 1;
    if (mc.multipath) rec->load_splitting = 1;
    text_set(&rec->admin_scoping_policy_str, mc.scope_policy);
    if (mc.route_limit >= 0.0) rec->route_limit = mc.route_limit;
    if (mc.route_limit_threshold >= 0.0) rec->route_limit_threshold = mc.route_limit_threshold;
    std::unordered_set<std::string> routes_seen;
    for (const rtrcfg::McMroute &m : mc.mroutes) {
        RtrT_MC_Static_Route *r = Rtr_MC_Static_Route_Create(v);
        if (r == nullptr) continue;
        r->address = RtrT_Address{m.source, m.mask};
        r->protocol_str = copy(m.protocol);
        r->process_id_str = copy(m.process);
        r->next_hop_str = copy(m.next_hop);
        r->route_map_str = copy(m.route_map);
        r->admin_distance = m.distance;
        /* A repeated route replaces the earlier one, as on the router; the list is searched
         * only for a route seen before. */
        const std::string key = std::to_string(m.source) + '/' + std::to_string(m.mask) + ' ' + lower(m.protocol) + ' ' +
                                lower(m.process) + ' ' + lower(m.route_map);
        if (!routes_seen.insert(key).second) Rtr_MC_Static_Route_Matching_Remove(rec, r);
        if (!append(&rec->static_route_lptr, r)) Rtr_MC_Static_Route_Destroy(r);
    }
    for (const rtrcfg::McRpfInterval &i : mc.rpf_intervals) {
        RtrT_MC_RPF_Timers_Interval *rec_i = Rtr_MC_RPF_Timers_Interval_Create(v);
        if (rec_i == nullptr) continue;
        rec_i->interval = i.interval_ms;
        rec_i->route_filter_acl_str = copy(i.acl);
        rec_i->route_filter_route_map_str = copy(i.route_map);
        if (!append(&rec->rpf_timers.interval_lptr, rec_i)) Rtr_MC_RPF_Timers_Interval_Destroy(rec_i);
    }
    if (mc.rpf_backoff_min >= 0) {
        rec->rpf_timers.min_backoff_interval = mc.rpf_backoff_min;
        rec->rpf_timers.max_backoff_interval = mc.rpf_backoff_max;
        rec->rpf_timers.triggered_check = mc.rpf_triggered_off ? 0 : 1;
    }
    if (RtrT_MC_IGMP *igmp = mc.igmp || v == kMcCisco ? Rtr_MC_IGMP_Get(desc, v) : nullptr) {
        RtrT_MC_IGMP_Timers &t = igmp->timers;
        if (mc.igmp_query_interval >= 0) t.query_interval = mc.igmp_query_interval;
        else if (dflt.igmp_query_interval >= 0) t.query_interval = dflt.igmp_query_interval;
        if (dflt.igmp_querier_timeout >= 0) t.querier_timeout = dflt.igmp_querier_timeout;
        if (mc.igmp_robustness >= 0) t.robustness_variable = mc.igmp_robustness;
        if (mc.igmp_query_response >= 0) t.query_response_time = mc.igmp_query_response;
        if (mc.igmp_last_member_interval >= 0) t.last_member_query_interval = mc.igmp_last_member_interval;
        text_set(&igmp->immediate_leave_acl_str, mc.igmp_immediate_leave_acl);
    }
    if (RtrT_MC_DVMRP *d = mc.dvmrp ? Rtr_MC_DVMRP_Get(desc, v) : nullptr) {
        if (mc.dvmrp_disabled) d->status = 0;
        texts_append(&d->import_policy_lptr, mc.dvmrp_import);
        texts_append(&d->export_policy_lptr, mc.dvmrp_export);
    }
    if (RtrT_MC_PIM_DVMRP *d = mc.pim_dvmrp ? Rtr_MC_PIM_DVMRP_Get(desc, v) : nullptr) {
        if (mc.dvmrp_route_limit >= 0.0) d->route_limit = mc.dvmrp_route_limit;
        if (mc.dvmrp_routehog >= 0.0) d->routehog_notification = mc.dvmrp_routehog;
    }
}

/* The static RPs, one record each: a later statement for the same RP replaces the earlier one. */
void pim_static_rps(RtrT_MC_PIM *p, const McConfig &mc, DciT_Vendor v) {
    std::unordered_set<uint32_t> rps_seen;
    for (const rtrcfg::McStaticRp &s : mc.static_rps) {
        if (!rps_seen.insert(s.address).second && Rtr_MC_PIM_Static_RP_Access(p, s.address))
            Rtr_MC_PIM_Static_RP_Curr_Remove_Destroy(p);
        RtrT_MC_PIM_Static_RP *rp = Rtr_MC_PIM_Static_RP_Create(v);
        if (rp == nullptr) continue;
        rp->address = s.address;
        rp->override = s.override_rp ? 1 : 0;
        if (s.version > 0) rp->version = s.version - 1;
        rp->group_filter_ptr = group_filter(s.groups);
        rp->bidirectional = s.bidir ? 1 : 0;
        if (!append(&p->static_rp_lptr, rp)) Rtr_MC_PIM_Static_RP_Destroy(rp);
    }
}

/* A JunOS local RP that neither the bootstrap protocol nor Auto-RP announces is the RP of its
 * groups by its configuration alone: a static RP of its own address, as an IOS RP names itself
 * (a static RP the file gives for that address stands). */
void pim_local_static_rp(RtrT_MC_PIM *p, const McConfig &mc, DciT_Vendor v) {
    if (!mc.local_rp || mc.local_rp_address == 0 || mc.bsr || mc.autorp_announce) return;
    for (const rtrcfg::McStaticRp &s : mc.static_rps)
        if (s.address == mc.local_rp_address) return;
    RtrT_MC_PIM_Static_RP *rp = Rtr_MC_PIM_Static_RP_Create(v);
    if (rp == nullptr) return;
    rp->address = mc.local_rp_address;
    rp->group_filter_ptr = group_filter(mc.local_rp_groups);
    if (!append(&p->static_rp_lptr, rp)) Rtr_MC_PIM_Static_RP_Destroy(rp);
}

/* Auto-RP: the candidate RPs that announce themselves (the local RP among them when it announces),
 * the announce filters and the mapping agent. */
void pim_auto_rp(RtrT_Router_Desc *desc, const McConfig &mc, DciT_Vendor v, const PimDefaults &dflt, const char *local_rp) {
    const bool auto_rp = !mc.autorp_candidates.empty() || !mc.announce_filters.empty() || mc.mapping_agent || mc.autorp_discovery;
    if (!auto_rp) return;
    RtrT_MC_PIM_Auto_RP *a = Rtr_MC_PIM_Auto_RP_Get(desc, v);
    if (a == nullptr) return;
    if (mc.autorp_discovery) a->discover = 1;
    std::vector<rtrcfg::McCandidateRp> candidates = mc.autorp_candidates;
    if (mc.autorp_announce && local_rp[0] != '\0') {
        candidates.emplace_back();
        candidates.back().interface = local_rp;
        candidates.back().groups = mc.local_rp_groups;
        candidates.back().hold_time = mc.local_rp_hold_time;
    }
    for (const rtrcfg::McCandidateRp &c : candidates) {
        RtrT_MC_PIM_Auto_RP_Candidate_RP *rec = Rtr_MC_PIM_Auto_RP_Candidate_RP_By_Intf_Access(a, c.interface.c_str());
        if (rec == nullptr) {
            rec = Rtr_MC_PIM_Auto_RP_Candidate_RP_Create(v);
            if (rec == nullptr) continue;
            rec->intf_address_str = copy(c.interface);
            if (!append(&a->candidate_rp_lptr, rec)) {
                Rtr_MC_PIM_Auto_RP_Candidate_RP_Destroy(rec);
                continue;
            }
        }
        if (c.interval >= 0) rec->hello_interval = c.interval;
        if (c.hold_time >= 0) rec->hold_time = c.hold_time;
        /* JunOS sets no TTL scope on announcements; IOS and IOS-XR name one in every statement */
        rec->scope = c.scope >= 0 ? c.scope : dflt.auto_rp_scope;
        rec->bidirectional = c.bidir ? 1 : 0;
        Rtr_MC_Group_Filter_Destroy(rec->group_filter_ptr);
        rec->group_filter_ptr = group_filter(c.groups);
    }
    for (const auto &[rp_acl, group_acl] : mc.announce_filters) {
        RtrT_MC_PIM_Auto_RP_Announce_Filter *f = Rtr_MC_PIM_Auto_RP_Announce_Filter_Create();
        if (f == nullptr) continue;
        f->rp_acl_str = copy(rp_acl);
        f->group_acl_str = copy(group_acl);
        if (!append(&a->announce_filter_lptr, f)) Rtr_MC_PIM_Auto_RP_Announce_Filter_Destroy(f);
    }
    if (RtrT_MC_PIM_Auto_RP_Mapping_Agent *m = mc.mapping_agent ? Rtr_MC_PIM_Auto_RP_Mapping_Agent_Get(desc, v) : nullptr) {
        text_set(&m->local_intf_str, mc.mapping_agent_interface);
        m->scope = mc.mapping_agent_scope >= 0 ? mc.mapping_agent_scope : dflt.auto_rp_scope;
    }
}

/* The bootstrap router: the candidate BSR, the candidate RPs (the local RP among them) and the
 * bootstrap import and export policies. */
void pim_bootstrap(RtrT_Router_Desc *desc, const McConfig &mc, DciT_Vendor v, const PimDefaults &dflt, const char *local_rp) {
    if (!mc.bsr) return;
    RtrT_MC_PIM_Bootstrap *b = Rtr_MC_PIM_Bootstrap_Get(desc, v);
    if (b == nullptr) return;
    if (RtrT_MC_PIM_Bootstrap_Candidate_BSR *bsr =
            !mc.bsr_interface.empty() || mc.bsr_priority >= 0 ? Rtr_MC_PIM_Bootstrap_Candidate_BSR_Get(desc, v) : nullptr) {
        text_set(&bsr->local_intf_str, mc.bsr_interface);
        if (const int32_t hash = mc.bsr_hash_length >= 0 ? mc.bsr_hash_length : dflt.bsr_hash_mask_length; hash >= 0)
            bsr->hash_mask_length = hash;
        if (const int32_t priority = mc.bsr_priority >= 0 ? mc.bsr_priority : dflt.bsr_priority; priority >= 0)
            bsr->priority = priority;
    }
    std::vector<rtrcfg::McCandidateRp> candidates = mc.bsr_candidates;
    if (mc.local_rp && local_rp[0] != '\0') {
        candidates.emplace_back();
        candidates.back().interface = local_rp;
        candidates.back().groups = mc.local_rp_groups;
        candidates.back().priority = mc.local_rp_priority;
        candidates.back().hold_time = mc.local_rp_hold_time;
    }
    for (const rtrcfg::McCandidateRp &c : candidates) {
        if (Rtr_MC_PIM_Bootstrap_Candidate_RP_Access(b, c.interface.c_str()))
            Rtr_MC_PIM_Bootstrap_Candidate_RP_Curr_Remove_Destroy(b);
        RtrT_MC_PIM_Bootstrap_Candidate_RP *rec = Rtr_MC_PIM_Bootstrap_Candidate_RP_Create(v);
        if (rec == nullptr) continue;
        rec->intf_address_str = copy(c.interface);
        if (const int32_t priority = c.priority >= 0 ? c.priority : dflt.candidate_rp_priority; priority >= 0)
            rec->priority = priority;
        if (c.interval >= 0) rec->hello_interval = c.interval;
        if (c.hold_time >= 0) rec->hold_time = c.hold_time;
        else if (v == kMcJuniper) rec->hold_time = kJunosRpHoldTime;
        rec->group_filter_ptr = group_filter(c.groups);
        rec->bidirectional = c.bidir ? 1 : 0;
        if (!append(&b->candidate_rp_lptr, rec)) Rtr_MC_PIM_Bootstrap_Candidate_RP_Destroy(rec);
    }
    texts_append(&b->import_policy_lptr, mc.bsr_import);
    texts_append(&b->export_policy_lptr, mc.bsr_export);
}

/* The accepted RPs' group filters and the shortest-path-tree thresholds per group list. */
void pim_group_filters(RtrT_MC_PIM *p, const McConfig &mc, DciT_Vendor v) {
    for (const rtrcfg::McAcceptRp &a : mc.accept_rps) {
        RtrT_MC_PIM_Accept_RP_Filter *f = Rtr_MC_PIM_Accept_RP_Filter_Create();
        if (f == nullptr) continue;
        f->spare_option = a.auto_rp ? 1 : 0; /* 1: the filter applies to Auto-RP learned RPs */
        f->rp_address = a.address;
        f->group_acl_str = copy(a.acl);
        if (!append(&p->accept_rp_filter_lptr, f)) Rtr_MC_PIM_Accept_RP_Filter_Destroy(f);
    }
    for (const rtrcfg::McSptThreshold &t : mc.spt_thresholds) {
        RtrT_MC_PIM_SPT_Filter *f = Rtr_MC_PIM_SPT_Filter_Access(p, t.acl.empty() ? nullptr : t.acl.c_str());
        if (f == nullptr) {
            f = Rtr_MC_PIM_SPT_Filter_Create(v);
            if (f == nullptr) continue;
            f->group_acl_str = copy(t.acl);
            if (!append(&p->spt_filter_lptr, f)) {
                Rtr_MC_PIM_SPT_Filter_Destroy(f);
                continue;
            }
        }
        f->threshold = t.kbps;
    }
}

void pim(RtrT_Router_Desc *desc, const McConfig &mc, DciT_Vendor v, const PimDefaults &dflt) {
    RtrT_MC_PIM *p = Rtr_MC_PIM_Get(desc, v);
    if (p == nullptr) return;
    if (mc.pim_disabled) p->status = 0;
    if (mc.join_prune_interval >= 0) p->join_prune_interval = mc.join_prune_interval;
    pim_static_rps(p, mc, v);
    pim_local_static_rp(p, mc, v);
    if (mc.local_rp || !mc.accept_register_acl.empty() || !mc.accept_register_route_map.empty()) {
        if (p->local_rp_ptr == nullptr) p->local_rp_ptr = Rtr_MC_PIM_Local_RP_Create(v);
        if (p->local_rp_ptr != nullptr) {
            text_set(&p->local_rp_ptr->source_filter_acl_str, mc.accept_register_acl);
            text_set(&p->local_rp_ptr->source_filter_route_map_str, mc.accept_register_route_map);
        }
    }
    char local_rp[16] = "";
    if (mc.local_rp_address != 0) rtrcfg::format_ipv4(mc.local_rp_address, local_rp);
    pim_auto_rp(desc, mc, v, dflt, local_rp);
    pim_bootstrap(desc, mc, v, dflt, local_rp);
    pim_group_filters(p, mc, v);
    texts_append(&p->dense_group_lptr, mc.dense_groups);
    texts_append(&p->import_policy_lptr, mc.pim_import);
    if (mc.register_rate_limit >= 0.0) p->register_rate_limit = mc.register_rate_limit;
    text_set(&p->register_source_str, mc.register_source);
    if (mc.ssm_set && p->ssm_range_ptr == nullptr) p->ssm_range_ptr = group_filter(mc.ssm);
    if (mc.bidir) p->bidirectional = 1;
}

/* A JunOS peer with what its group sets and the peer does not: the local address, the import
 * and export policies, the source limit; a disabled group disables its peers. */
rtrcfg::McMsdpPeer with_group_settings(const rtrcfg::McMsdpPeer &peer, const std::vector<rtrcfg::McMsdpGroup> &groups) {
    rtrcfg::McMsdpPeer out = peer;
    if (peer.peer_group.empty()) return out;
    for (const rtrcfg::McMsdpGroup &g : groups) {
        if (g.name != peer.peer_group) continue;
        if (out.local.empty()) out.local = g.local;
        if (out.import_policies.empty()) out.import_policies = g.import_policies;
        if (out.export_policies.empty()) out.export_policies = g.export_policies;
        if (out.sa_limit < 0.0) out.sa_limit = g.sa_limit;
        out.shutdown = out.shutdown || g.shutdown;
    }
    return out;
}

void msdp(RtrT_Router_Desc *desc, const McConfig &mc, DciT_Vendor v) {
    RtrT_MC_MSDP *m = Rtr_MC_MSDP_Get(desc, v);
    if (m == nullptr) return;
    if (mc.msdp_disabled) m->status = 0;
    text_set(&m->local_address_str, mc.msdp_local_address);
    if (RtrT_MC_MSDP_Redist_Filter *f = mc.msdp_redistribute ? Rtr_MC_MSDP_Redist_Filter_Get(m) : nullptr) {
        text_set(&f->source_acl_str, mc.msdp_redist_acl);
        text_set(&f->source_as_path_str, mc.msdp_redist_as_path);
        text_set(&f->source_route_map_str, mc.msdp_redist_route_map);
    }
    for (const rtrcfg::McMsdpPeer &own : mc.msdp_peers) {
        const rtrcfg::McMsdpPeer src = with_group_settings(own, mc.msdp_groups);
        RtrT_MC_MSDP_Peer *p = Rtr_MC_MSDP_Peer_Get_By_Name(m, src.name.c_str(), v);
        if (p == nullptr) continue;
        if (src.shutdown) p->status = 0;
        text_set(&p->local_address_str, src.local);
        if (src.remote_as >= 0) p->remote_as = src.remote_as;
        const std::string *filters[] = {&src.sa_in_acl,  &src.sa_in_route_map,  &src.sa_in_rp_acl,  &src.sa_in_rp_route_map,
                                        &src.sa_out_acl, &src.sa_out_route_map, &src.sa_out_rp_acl, &src.sa_out_rp_route_map};
        bool any_filter = false;
        for (const std::string *f : filters) any_filter = any_filter || !f->empty();
        if (any_filter && p->message_filter_ptr == nullptr) p->message_filter_ptr = Rtr_MC_MSDP_Peer_Message_Filter_Create();
        if (any_filter && p->message_filter_ptr != nullptr) {
            RtrT_MC_MSDP_Peer_Message_Filter *f = p->message_filter_ptr;
            char **fields[] = {&f->group_acl_in_str,  &f->group_route_map_in_str,  &f->rp_acl_in_str,  &f->rp_route_map_in_str,
                               &f->group_acl_out_str, &f->group_route_map_out_str, &f->rp_acl_out_str, &f->rp_route_map_out_str};
            for (std::size_t i = 0; i < 8; ++i) text_set(fields[i], *filters[i]);
        }
        if (src.sa_request || !src.sa_request_acl.empty()) p->request_sa_updates = 1;
        text_set(&p->sa_request_filter_acl_str, src.sa_request_acl);
        if (src.ttl_threshold >= 0) p->ttl_threshold = src.ttl_threshold;
        text_set(&p->mesh_group_str, src.mesh_group);
        for (const std::string &g : mc.msdp_mesh_groups)
            if (g == src.peer_group) text_set(&p->mesh_group_str, g);
        text_set(&p->peer_group_str, src.peer_group);
        if (src.sa_limit >= 0.0) p->active_source_limit = src.sa_limit;
        texts_append(&p->import_policy_lptr, src.import_policies);
        texts_append(&p->export_policy_lptr, src.export_policies);
        text_set(&p->description_str, src.description);
    }
    if (mc.msdp_cache_sa_state) m->cache_sa_state = 1;
    for (const rtrcfg::McDefaultPeer &d : mc.msdp_default_peers) {
        RtrT_MC_MSDP_Default_Peer *rec = Rtr_MC_MSDP_Default_Peer_Create();
        if (rec == nullptr) continue;
        rec->name_address_str = copy(d.name);
        rec->prefix_list_str = copy(d.prefix_list);
        if (!append(&m->default_peer_lptr, rec)) Rtr_MC_MSDP_Default_Peer_Destroy(rec);
    }
    text_set(&m->originator_interface_str, mc.msdp_originator);
    text_set(&m->border_interface_str, mc.msdp_border);
    if (mc.msdp_sa_limit >= 0.0) m->active_source_limit = mc.msdp_sa_limit;
    if (mc.msdp_sa_threshold >= 0.0) m->active_source_threshold = mc.msdp_sa_threshold;
    texts_append(&m->import_policy_lptr, mc.msdp_import);
    texts_append(&m->export_policy_lptr, mc.msdp_export);
}

void igmp_groups(PrgT_List **list, const std::vector<rtrcfg::McIgmpGroup> &groups) {
    for (const rtrcfg::McIgmpGroup &g : groups) {
        RtrT_MC_IGMP_Member_Group *rec = Rtr_MC_IGMP_Member_Group_Create();
        if (rec == nullptr) continue;
        rec->address = g.group;
        for (uint32_t s : g.sources) {
            auto *block = static_cast<RtrT_Address_Value *>(prg_mem_alloc(sizeof(RtrT_Address_Value)));
            if (block == nullptr) continue;
            *block = s;
            if (!append(&rec->source_lptr, block)) prg_mem_free(block);
        }
        if (!append(list, rec)) Rtr_MC_IGMP_Member_Group_Destroy(rec);
    }
}

bool has_settings(const McInterface &m) {
    return m.pim || m.igmp || m.dvmrp || m.pim_dvmrp || m.xr_multicast == 1 || m.ttl_threshold >= 0 || !m.boundary.acl.empty() ||
           !m.boundary.ranges.empty() || m.rate_in_set || m.rate_out_set || m.cgmp;
}

/* `own_igmp`: the interface's own entry set its IGMP (the "interface all" pass then leaves its
 * IGMP record as that entry made it). */
void interface_settings(RtrT_Router_Desc *desc, RtrT_Interface *intf, const McInterface &m, const IntfDefaults &dflt,
                        bool own_igmp = false) {
    const DciT_Vendor v = dflt.v;
    RtrT_Interface_MC *rec = Rtr_Interface_MC_Get(intf, v);
    if (rec == nullptr) return;
    if (m.ttl_threshold >= 0) rec->ttl_threshold = m.ttl_threshold;
    if (m.cgmp) {
        rec->cgmp_status = 1;
        rec->cgmp_proxy = m.cgmp_proxy ? 1 : 0;
    }
    if ((!m.boundary.acl.empty() || !m.boundary.ranges.empty()) && rec->admin_scoping_ptr == nullptr)
        rec->admin_scoping_ptr = group_filter(m.boundary);
    if ((m.rate_in_set || m.rate_out_set) && rec->rate_limit_filter_ptr == nullptr)
        rec->rate_limit_filter_ptr = Rtr_MC_Rate_Limit_Filter_Create(v);
    if ((m.rate_in_set || m.rate_out_set) && rec->rate_limit_filter_ptr != nullptr) {
        RtrT_MC_Rate_Limit_Filter *f = rec->rate_limit_filter_ptr;
        /* A rate of 0 kbit/s (also the rate of a statement that gives none) lets no multicast
         * traffic through; only an interface without the statement is unlimited. */
        if (m.rate_in_set) f->rate_limit_in = m.rate_in;
        if (m.rate_out_set) f->rate_limit_out = m.rate_out;
        text_set(&f->group_acl_in_str, m.rate_in_group_acl);
        text_set(&f->source_acl_in_str, m.rate_in_source_acl);
        text_set(&f->group_acl_out_str, m.rate_out_group_acl);
        text_set(&f->source_acl_out_str, m.rate_out_source_acl);
    }
    if (RtrT_Interface_MC_PIM *p = m.pim ? Rtr_Interface_MC_PIM_Get(desc, intf, v) : nullptr) {
        if (m.pim_mode >= 0) p->mode = m.pim_mode;
        if (m.pim_version > 0) p->version = m.pim_version - 1;
        /* Without "dr-priority" a router elects with the protocol's priority 1 (IOS as JunOS). */
        p->priority = m.pim_priority >= 0 ? m.pim_priority : 1;
        if (m.pim_hello_ms >= 0) p->hello_interval = m.pim_hello_ms;
        text_set(&p->neighbor_filter_acl_str, m.pim_neighbor_filter);
        text_set(&p->proxy_register_acl_str, m.pim_proxy_acl);
        text_set(&p->proxy_register_route_map_str, m.pim_proxy_route_map);
        if (m.pim_bsr_border) p->bootstrap_border = 1;
        if (m.pim_nbma) p->nbma_mode = 1;
        if (m.pim_refresh_interval >= 0) p->state_refresh_interval = m.pim_refresh_interval;
    }
    /* IOS runs IGMP on every PIM interface; IOS-XR wherever multicast routing is enabled. */
    const bool igmp = !own_igmp && (m.igmp || (dflt.ios && m.pim && m.pim_mode > RTR_MC_PIM_DISABLED) || m.xr_multicast == 1);
    if (RtrT_Interface_MC_IGMP *g = igmp ? Rtr_Interface_MC_IGMP_Get(intf, v) : nullptr) {
        if (m.igmp_disabled) g->status = 0;
        if (m.igmp_version > 0) g->version = m.igmp_version;
        else if (dflt.igmp_version > 0) g->version = dflt.igmp_version;
        if (dflt.igmp_query_interval >= 0) g->timers.query_interval = dflt.igmp_query_interval;
        if (dflt.igmp_querier_timeout >= 0) g->timers.querier_timeout = dflt.igmp_querier_timeout;
        igmp_groups(&g->member_group_lptr, m.join_groups);
        igmp_groups(&g->static_group_lptr, m.static_groups);
        if (m.igmp_static_all) g->fast_switch_all = 1;
        text_set(&g->allowed_groups_acl_str, m.igmp_access_group);
        text_set(&g->immediate_leave_acl_str, m.igmp_immediate_leave_acl);
        if (m.igmp_explicit_tracking) g->explicit_tracking = 1;
        const int32_t timers[] = {m.igmp_query_interval,       m.igmp_query_response,    m.igmp_querier_timeout,
                                  m.igmp_last_member_interval, m.igmp_last_member_count, m.igmp_robustness,
                                  m.igmp_group_timeout,        m.igmp_startup_interval,  m.igmp_startup_count};
        int32_t *fields[] = {&g->timers.query_interval,
                             &g->timers.query_response_time,
                             &g->timers.querier_timeout,
                             &g->timers.last_member_query_interval,
                             &g->timers.last_member_query_count,
                             &g->timers.robustness_variable,
                             &g->timers.group_membership_interval,
                             &g->timers.startup_query_interval,
                             &g->timers.startup_query_count};
        static_assert(std::size(timers) == std::size(fields));
        for (std::size_t i = 0; i < std::size(timers); ++i)
            if (timers[i] >= 0) {
                *fields[i] = timers[i];
                g->timers_same_as_router = 0;
            }
    }
    if (RtrT_Interface_MC_DVMRP *d = m.dvmrp ? Rtr_Interface_MC_DVMRP_Get(intf, v) : nullptr) {
        if (m.dvmrp_disabled) d->status = 0;
        if (m.dvmrp_metric >= 0) d->metric = m.dvmrp_metric;
        if (m.dvmrp_hold_time >= 0) d->hold_time = m.dvmrp_hold_time;
        if (m.dvmrp_mode >= 0) d->mode = m.dvmrp_mode;
    }
    if (RtrT_Interface_MC_PIM_DVMRP *d = m.pim_dvmrp ? Rtr_Interface_MC_PIM_DVMRP_Get(intf, v) : nullptr) {
        for (const rtrcfg::McDvmrpRoute &r : m.dvmrp_routes) {
            RtrT_MC_PIM_DVMRP_Route *rec_r = Rtr_MC_PIM_DVMRP_Route_Create(v);
            if (rec_r == nullptr) continue;
            rec_r->metric = r.metric;
            rec_r->protocol_str = copy(r.protocol);
            rec_r->process_id_str = copy(r.process);
            rec_r->route_filter_acl_str = copy(r.acl);
            rec_r->route_filter_route_map_str = copy(r.route_map);
            if (!append(&d->route_lptr, rec_r)) Rtr_MC_PIM_DVMRP_Route_Destroy(rec_r);
        }
        for (std::size_t i = 0; i < m.dvmrp_summaries.size(); ++i) {
            RtrT_MC_PIM_DVMRP_Summary_Route *s = Rtr_MC_PIM_DVMRP_Summary_Route_Create(v);
            if (s == nullptr) continue;
            s->address = RtrT_Address{m.dvmrp_summaries[i].first, m.dvmrp_summaries[i].second};
            if (m.dvmrp_summary_metrics[i] >= 0) s->metric = m.dvmrp_summary_metrics[i];
            if (!append(&d->summary_route_lptr, s)) Rtr_MC_PIM_DVMRP_Summary_Route_Destroy(s);
        }
        for (const rtrcfg::McDvmrpFilter &f : m.dvmrp_filters) {
            RtrT_MC_PIM_DVMRP_Route_Filter *rec_f = Rtr_MC_PIM_DVMRP_Route_Filter_Create(v);
            if (rec_f == nullptr) continue;
            rec_f->source_filter_acl_str = copy(f.acl);
            rec_f->neighbor_filter_acl_str = copy(f.neighbor_acl);
            rec_f->admin_distance = f.distance;
            if (!append(&d->route_filter_lptr, rec_f)) Rtr_MC_PIM_DVMRP_Route_Filter_Destroy(rec_f);
        }
        if (m.dvmrp_default_info > 0) d->default_route_info = m.dvmrp_default_info;
        if (m.dvmrp_offset_in >= 0) d->metric_offset_in = m.dvmrp_offset_in;
        if (m.dvmrp_offset_out >= 0) d->metric_offset_out = m.dvmrp_offset_out;
        if (m.dvmrp_unicast_routing >= 0) d->unicast_routing = m.dvmrp_unicast_routing;
        if (m.dvmrp_auto_summary >= 0) d->auto_summarization = m.dvmrp_auto_summary;
        if (m.dvmrp_reject_non_pruners) d->reject_non_pruners = 1;
        if (m.dvmrp_report_delay >= 0) d->report_delay_interval = m.dvmrp_report_delay;
        if (m.dvmrp_report_burst >= 0) d->report_delay_burst = m.dvmrp_report_burst;
    }
}

void interfaces(RtrT_Router_Desc *desc, const McConfig &mc, const IntfDefaults &dflt) {
    if (mc.interfaces.empty() && mc.scopes.empty()) return;
    /* Every interface record by name, once. */
    std::unordered_map<std::string, RtrT_Interface *> by_name;
    const int32_t n = prg_list_size(desc->interfaces_lptr);
    for (int32_t i = 0; i < n; ++i) {
        auto *intf = static_cast<RtrT_Interface *>(prg_list_access(desc->interfaces_lptr, i));
        if (const char *name = intf ? Rtr_Interface_Name_Get(intf) : nullptr) by_name.try_emplace(lower(name), intf);
    }
    auto find = [&](const std::string &name) -> RtrT_Interface * {
        auto it = by_name.find(lower(name));
        /* JunOS unit 0 is folded into its interface's record. */
        if (it == by_name.end() && name.size() > 2 && name.compare(name.size() - 2, 2, ".0") == 0)
            it = by_name.find(lower(name.substr(0, name.size() - 2)));
        return it == by_name.end() ? nullptr : it->second;
    };
    /* "all" of the main instance, "all INSTANCE" of a JunOS routing instance */
    const auto instance_of_all = [](const std::string &name) -> std::optional<std::string> {
        if (name == "all") return std::string();
        if (name.starts_with("all ")) return name.substr(4);
        return std::nullopt;
    };
    for (const McInterface &m : mc.interfaces) {
        if (instance_of_all(m.name) || !has_settings(m)) continue;
        if (RtrT_Interface *intf = find(m.name)) interface_settings(desc, intf, m, dflt);
    }
    /* "interface all" (JunOS, IOS-XR "interface all enable"): every addressed interface of its
     * instance (of the main instance's, those in no VRF), for each protocol it names no entry of
     * its own for. */
    for (const McInterface &all : mc.interfaces) {
        const std::optional<std::string> instance = instance_of_all(all.name);
        if (!instance || !has_settings(all)) continue;
        for (int32_t i = 0; i < n; ++i) {
            auto *intf = static_cast<RtrT_Interface *>(prg_list_access(desc->interfaces_lptr, i));
            const char *name = intf ? Rtr_Interface_Name_Get(intf) : nullptr;
            const RtrT_Address *a = intf ? Rtr_Interface_Primary_IP_Address_Get(intf) : nullptr;
            if (!name || !a || a->value == 0) continue;
            if (*instance != (intf->vrf_name != nullptr ? intf->vrf_name : "")) continue;
            McInterface m = all;
            const McInterface *own = mc.find_interface(name);
            if (own == nullptr) own = mc.find_interface(std::string(name) + ".0");
            const bool own_igmp = own != nullptr && own->igmp;
            if (own != nullptr) {
                m.pim = m.pim && !own->pim;
                m.igmp = m.igmp && !own_igmp;
                m.dvmrp = m.dvmrp && !own->dvmrp;
                /* an interface whose own multicast routing is stated keeps it */
                if (own->xr_multicast >= 0) m.xr_multicast = -1;
            }
            /* The PIM this pass gives an interface brings IGMP with it on IOS-XR; an IGMP entry of
             * the interface's own keeps its values (its version among them). */
            if (has_settings(m)) interface_settings(desc, intf, m, dflt, own_igmp);
        }
    }
    for (const rtrcfg::McScope &s : mc.scopes)
        for (const std::string &name : s.interfaces)
            if (RtrT_Interface *intf = find(name)) {
                RtrT_Interface_MC *rec = Rtr_Interface_MC_Get(intf, dflt.v);
                if (rec != nullptr && rec->admin_scoping_ptr == nullptr) {
                    rtrcfg::McGroups g;
                    g.ranges = s.ranges;
                    rec->admin_scoping_ptr = group_filter(g);
                }
            }
}

} // namespace

void multicast_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) noexcept {
    const McConfig &mc = config.multicast;
    if (desc == nullptr || !mc.any()) return;
    try {
        const bool ios = config.syntax == rtrcfg::Syntax::ios;
        const DciT_Vendor v = ios ? kMcCisco : kMcJuniper;
        /* IOS-XR runs IGMP version 3 unless its "router igmp" block says otherwise */
        const int32_t igmp_version = !config.ios_xr ? -1 : mc.igmp_version > 0 ? mc.igmp_version : 3;
        /* NX-OS queries every 125 s where IOS queries every 60 s, and waits 255 s for a silent
         * querier where IOS waits 120 s. */
        const IntfDefaults dflt{v, ios, igmp_version, config.nx_os ? kNxOsIgmpQueryInterval : -1,
                                config.nx_os ? kNxOsIgmpQuerierTimeout : -1};
        device_wide(desc, mc, dflt);
        const bool pim_used =
            mc.pim || std::any_of(mc.interfaces.begin(), mc.interfaces.end(), [](const McInterface &m) { return m.pim; });
        const PimDefaults &pim_dflt = !ios ? kJunosPim : config.nx_os ? kNxOsPim : config.ios_xr ? kIosXrPim : kIosPim;
        if (pim_used) pim(desc, mc, v, pim_dflt);
        if (mc.msdp) msdp(desc, mc, v);
        interfaces(desc, mc, dflt);
    } catch (...) {
        /* Out of memory while copying texts: the records made so far stay with the description. */
    }
}

} // namespace rtrrec
