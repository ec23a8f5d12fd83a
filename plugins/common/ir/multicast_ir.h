/* The multicast part of a parsed configuration: what the IOS-style "ip multicast", "ip mroute",
 * "ip pim", "ip igmp", "ip msdp", "ip dvmrp", "ip cgmp" statements and the JunOS "protocols pim |
 * igmp | msdp | dvmrp" and "routing-options multicast" statements say, device-wide and per
 * interface, and the readers of those statements that the two parsers call. Numbers keep the
 * statements' units except where a member says otherwise; -1 (or an empty text) means not given. */
#ifndef PELLARIN_PLUGINS_COMMON_MULTICAST_IR_H
#define PELLARIN_PLUGINS_COMMON_MULTICAST_IR_H

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/text/reader_verdict.h"

namespace rtrcfg {

struct DeviceConfig;

/* A group filter: an access list (IOS) or policy name (JunOS) and group prefixes. */
struct McGroups {
    std::string acl;
    std::vector<std::string> ranges; /* "239.0.0.0/8" as written */
};

struct McStaticRp {
    McGroups groups;
    uint32_t address = 0;
    int32_t version = -1; /* 1 or 2 as written */
    bool override_rp = false;
    bool bidir = false;
};

/* An Auto-RP or bootstrap candidate RP. */
struct McCandidateRp {
    std::string interface; /* interface name or address */
    McGroups groups;
    int32_t scope = -1;    /* Auto-RP TTL */
    int32_t interval = -1; /* s */
    int32_t priority = -1;
    int32_t hold_time = -1; /* s */
    bool bidir = false;
};

struct McSptThreshold {
    std::string acl;
    double kbps = 0.0; /* -2 = infinity */
};

struct McAcceptRp {
    std::string acl;
    uint32_t address = 0;
    bool auto_rp = false;
};

struct McMroute {
    std::string protocol, process, next_hop, route_map;
    uint32_t source = 0, mask = 0;
    int32_t distance = 0;
};

struct McRpfInterval {
    std::string acl, route_map;
    int32_t interval_ms = 0;
};

struct McMsdpPeer {
    std::string name;  /* address or host name, as written */
    std::string local; /* connect-source / local-address */
    std::string sa_in_acl, sa_in_route_map, sa_in_rp_acl, sa_in_rp_route_map;
    std::string sa_out_acl, sa_out_route_map, sa_out_rp_acl, sa_out_rp_route_map;
    std::string sa_request_acl, mesh_group, peer_group, description;
    std::vector<std::string> import_policies, export_policies;
    double sa_limit = -1.0;
    int32_t remote_as = -1;
    int32_t ttl_threshold = -1;
    bool sa_request = false;
    bool shutdown = false;
};

/* A JunOS MSDP peer group's settings, which its peers take unless they set their own. */
struct McMsdpGroup {
    std::string name, local;
    std::vector<std::string> import_policies, export_policies;
    double sa_limit = -1.0;
    bool shutdown = false;
};

struct McDefaultPeer {
    std::string name, prefix_list;
};

struct McIgmpGroup {
    std::vector<uint32_t> sources;
    uint32_t group = 0;
};

/* A JunOS administrative scope: its prefixes and the interfaces it bounds. */
struct McScope {
    std::string name;
    std::vector<std::string> ranges, interfaces;
};

struct McDvmrpRoute { /* IOS "ip dvmrp metric" */
    std::string acl, protocol, process, route_map;
    int32_t metric = 0;
};

struct McDvmrpFilter { /* IOS "ip dvmrp accept-filter" */
    std::string acl, neighbor_acl;
    int32_t distance = 0;
};

/* An access list a statement names, as the statement is read: checked once the file is read
 * against the lists the file defines (mc_ios_lists_settle). `statement` names the statement in
 * a report, `without` what the model holds where the list is not defined. */
struct McListUse {
    std::string list, statement, without;
    int32_t line = 0;
};

/* One interface's multicast statements; `name` as the configuration names the interface
 * ("all" for JunOS "interface all"). */
struct McInterface {
    std::string name;
    /* PIM */
    std::string pim_neighbor_filter;
    /* IOS "dense-mode proxy-register list ACL | route-map RM" */
    std::string pim_proxy_acl, pim_proxy_route_map;
    int32_t pim_mode = -1; /* RTR_MC_PIM_* (multicast/rtr_mc_codes.h) */
    int32_t pim_priority = -1;
    int32_t pim_hello_ms = -1;
    int32_t pim_version = -1; /* 1 or 2 as written */
    int32_t pim_refresh_interval = -1;
    bool pim = false;
    bool pim_bsr_border = false;
    bool pim_nbma = false;
    /* IGMP */
    std::vector<McIgmpGroup> join_groups, static_groups;
    std::string igmp_access_group, igmp_immediate_leave_acl;
    int32_t igmp_version = -1;
    int32_t igmp_query_interval = -1;       /* s */
    int32_t igmp_query_response = -1;       /* s */
    int32_t igmp_querier_timeout = -1;      /* s */
    int32_t igmp_last_member_interval = -1; /* ms */
    int32_t igmp_last_member_count = -1;
    int32_t igmp_robustness = -1;
    int32_t igmp_group_timeout = -1;    /* s: the group membership interval */
    int32_t igmp_startup_interval = -1; /* s */
    int32_t igmp_startup_count = -1;
    /* IOS-XR: the interface's multicast routing ("multicast-routing" / "interface X enable|disable",
     * "interface all enable"): 1 on, 0 off, -1 not stated. IGMP runs where it is on, whatever
     * "router pim" says of the interface's PIM. */
    int32_t xr_multicast = -1;
    bool igmp = false;
    bool igmp_disabled = false;
    bool igmp_static_all = false;
    bool igmp_explicit_tracking = false;
    /* interface-wide */
    McGroups boundary;
    std::string rate_in_group_acl, rate_in_source_acl, rate_out_group_acl, rate_out_source_acl;
    double rate_in = -1.0, rate_out = -1.0; /* kbit/s; 0 = no traffic permitted */
    int32_t ttl_threshold = -1;
    bool rate_in_set = false, rate_out_set = false;
    bool cgmp = false, cgmp_proxy = false;
    /* DVMRP (JunOS "protocols dvmrp interface") */
    int32_t dvmrp_metric = -1, dvmrp_hold_time = -1, dvmrp_mode = -1; /* mode: RTR_MC_DVMRP_* */
    bool dvmrp = false;
    bool dvmrp_disabled = false;
    /* PIM-DVMRP interoperability (IOS "ip dvmrp ...") */
    std::vector<McDvmrpRoute> dvmrp_routes;
    std::vector<std::pair<uint32_t, uint32_t>> dvmrp_summaries; /* address, mask */
    std::vector<int32_t> dvmrp_summary_metrics;
    std::vector<McDvmrpFilter> dvmrp_filters;
    int32_t dvmrp_default_info = -1;                          /* 1 originate, 2 only */
    int32_t dvmrp_offset_in = -1, dvmrp_offset_out = -1;      /* "metric-offset [in|out] N" */
    int32_t dvmrp_unicast_routing = -1;                       /* 1 "unicast-routing" */
    int32_t dvmrp_auto_summary = -1;                          /* 0 "no ip dvmrp auto-summary", 1 "auto-summary" */
    int32_t dvmrp_report_delay = -1, dvmrp_report_burst = -1; /* "output-report-delay MS [BURST]" */
    bool dvmrp_reject_non_pruners = false;
    bool pim_dvmrp = false;
    std::vector<McListUse> list_uses; /* the access lists its statements name */
};

struct McConfig {
    std::vector<McInterface> interfaces;
    /* device-wide */
    std::vector<McMroute> mroutes;
    std::vector<McRpfInterval> rpf_intervals;
    std::vector<McScope> scopes;
    std::string scope_policy;
    double route_limit = -1.0, route_limit_threshold = -1.0;
    int32_t rpf_backoff_min = -1, rpf_backoff_max = -1;
    double dvmrp_route_limit = -1.0, dvmrp_routehog = -1.0;
    bool routing = false, multipath = false, rpf_triggered_off = false, pim_dvmrp = false;
    /* IGMP device-wide (JunOS, IOS-XR; IOS "ip igmp immediate-leave group-list ACL") */
    int32_t igmp_query_interval = -1, igmp_robustness = -1, igmp_query_response = -1, igmp_last_member_interval = -1;
    int32_t igmp_version = -1; /* IOS-XR "router igmp" / "version N": each interface's that sets none */
    std::string igmp_immediate_leave_acl;
    bool igmp = false;
    /* DVMRP device-wide (JunOS) */
    std::vector<std::string> dvmrp_import, dvmrp_export;
    bool dvmrp = false, dvmrp_disabled = false;
    /* PIM */
    std::vector<McStaticRp> static_rps;
    std::vector<McCandidateRp> autorp_candidates, bsr_candidates;
    std::vector<std::pair<std::string, std::string>> announce_filters; /* rp list, group list */
    std::vector<McAcceptRp> accept_rps;
    std::vector<McSptThreshold> spt_thresholds;
    std::vector<std::string> dense_groups, pim_import, bsr_import, bsr_export;
    McGroups ssm;
    McGroups local_rp_groups;
    std::string mapping_agent_interface, bsr_interface, register_source, accept_register_acl, accept_register_route_map;
    uint32_t local_rp_address = 0;
    double register_rate_limit = -1.0;
    int32_t mapping_agent_scope = -1, bsr_hash_length = -1, bsr_priority = -1, join_prune_interval = -1;
    int32_t local_rp_priority = -1, local_rp_hold_time = -1;
    bool pim = false, pim_disabled = false, mapping_agent = false, autorp_discovery = false, autorp_announce = false;
    bool bsr = false, bidir = false, local_rp = false, ssm_set = false;
    /* MSDP */
    std::vector<McMsdpPeer> msdp_peers;
    std::vector<McDefaultPeer> msdp_default_peers;
    std::vector<std::string> msdp_import, msdp_export;
    std::vector<std::string> msdp_mesh_groups; /* JunOS peer groups in "mode mesh-group" */
    std::vector<McMsdpGroup> msdp_groups;      /* JunOS peer groups with settings of their own */
    std::string msdp_local_address, msdp_originator, msdp_border, msdp_redist_acl, msdp_redist_as_path, msdp_redist_route_map;
    std::string msdp_default_source; /* IOS-XR "router msdp" / "connect-source IF": the source of the peers naming none */
    double msdp_sa_limit = -1.0, msdp_sa_threshold = -1.0;
    bool msdp = false, msdp_disabled = false, msdp_redistribute = false, msdp_cache_sa_state = false;
    std::vector<McListUse> list_uses; /* the access lists the device-wide statements name */

    /* True when any multicast statement was read. */
    bool any() const {
        return routing || pim || msdp || igmp || dvmrp || pim_dvmrp || !mroutes.empty() || !interfaces.empty() ||
               route_limit >= 0 || !rpf_intervals.empty() || multipath || rpf_backoff_min >= 0;
    }
    /* The entry of the named interface, added at the end when missing. */
    McInterface &interface(std::string_view name);
    /* The named entry, or nullptr. */
    const McInterface *find_interface(std::string_view name) const;

    std::unordered_map<std::string, std::size_t> interface_index; /* name -> position in `interfaces` */
};

/* The readers. Each takes the statement's words from its first keyword ("ip", "no", or for JunOS
 * the whole path from "protocols"/"routing-options"), stores what it says (a store marks the
 * statement read) and gives its verdict: read, not read and why (the parser reports it with the
 * line), or read up to a word whose words on are reported. */
Verdict mc_ios_global(McConfig &mc, std::span<const std::string_view> words);
Verdict mc_ios_interface(McConfig &mc, std::string_view interface, std::span<const std::string_view> words);
Verdict mc_junos(McConfig &mc, std::span<const std::string_view> path);
/* The header line of an IOS-XR "multicast-routing", "router pim", "router igmp" or "router msdp"
 * block: the protocol whose statements follow. */
Verdict mc_xr_header(McConfig &mc, std::span<const std::string_view> words);
/* A line of an IOS-XR multicast block: `headers` the headers of the blocks around it, outermost
 * first (the block's own header first: "router pim", "address-family ipv4", "interface
 * GigabitEthernet0/0/0/1"), `words` the line's. The interfaces multicast routing enables run PIM
 * sparse mode (IOS-XR's only dense-free mode); the settings of a "router pim" or "router igmp"
 * interface are read as their IOS "ip pim|igmp" forms, those of a "router msdp" peer as the IOS
 * "ip msdp" forms. A line that opens a block of its own (an interface, a peer) is read when the
 * reader reads its block. */
Verdict mc_xr_line(McConfig &mc, std::span<const std::string_view> headers, std::span<const std::string_view> words);
/* Once the file is read: an interface with settings of its own takes the PIM mode "interface all
 * enable" gives; an MSDP peer without a source of its own takes its block's. */
void mc_xr_finish(McConfig &mc);
/* Once the access lists are read: a multicast statement naming an access list the file does not
 * define is left out (the static RP, candidate RP, filter or threshold it makes, or the
 * interface's filter), each reported at its line with what the model holds without it. */
void mc_ios_lists_settle(DeviceConfig &cfg);

namespace text {
struct DispatchTable; /* config_text.h */
}
/* The statement tables of the multicast readers, for checking them. */
std::vector<text::DispatchTable> multicast_dispatch_tables();

} // namespace rtrcfg

#endif
