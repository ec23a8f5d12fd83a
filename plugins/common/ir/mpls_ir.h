/* MPLS, traffic-engineering, LDP and RSVP statements as the parsers read them: named explicit
 * paths, label-switched paths (IOS MPLS TE tunnel interfaces, JunOS label-switched-path), the
 * IGP processes that flood TE information, and which interfaces run MPLS, LDP and RSVP. */
#ifndef PELLARIN_PLUGINS_COMMON_MPLS_IR_H
#define PELLARIN_PLUGINS_COMMON_MPLS_IR_H

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ir/ospf_area_ir.h"
#include "common/text/kept_line.h"
#include "common/text/reader_verdict.h"

namespace rtrcfg {

struct MplsHop {
    std::string address;
    int32_t type = 0;   /* 0 strict, 1 loose, 2 excluded */
    int32_t index = -1; /* IOS "index N"; -1 not given */
};

struct MplsPath {
    std::string name;
    std::vector<MplsHop> hops;
    bool ipv6 = false; /* JunOS: a path of IPv6 hops, which the model has no place for: left out */
};

/* One configured path of an LSP: an IOS path option or a JunOS primary/secondary path. */
struct MplsLspPath {
    std::string name;     /* explicit path name; empty for a dynamic path */
    int32_t priority = 0; /* IOS path-option number; JunOS: 1 primary, 2.. secondaries */
    bool standby = false;
    bool adaptive = false;
    /* JunOS settings of the path itself (`primary|secondary P { ... }`); what is not given here
     * comes from the LSP. Bandwidth in bits per second; -1 not given. */
    double bandwidth = -1.0;
    int32_t setup_priority = -1, hold_priority = -1;
    int32_t hop_limit = -1, preference = -1, class_of_service = -1;
    bool no_cspf = false;
    bool sub_pool = false; /* IOS "path-option ... bandwidth sub-pool N": the bandwidth is the sub-pool's */
    std::vector<std::string> include_any, include_all, exclude; /* admin groups */

    /* The path sets traffic-engineering values of its own. */
    bool own_te() const {
        return bandwidth >= 0.0 || setup_priority != -1 || hop_limit != -1 || preference != -1 || class_of_service != -1 ||
               no_cspf || !include_any.empty() || !include_all.empty() || !exclude.empty();
    }
};

struct MplsLsp {
    std::string name; /* IOS: the tunnel interface; JunOS: the LSP name */
    /* The end addresses; none when not given. */
    std::optional<uint32_t> to, from;
    bool ipv6 = false;       /* JunOS: an LSP to an IPv6 address, which the model has no place for: left out */
    double bandwidth = -1.0; /* kbps (IOS) or bits per second (JunOS), as configured */
    bool sub_pool = false;   /* IOS "bandwidth sub-pool N": the bandwidth is reserved from the sub-pool */
    std::string exp;         /* IOS "exp 0 1 default": the EXP values the tunnel carries, as configured */
    int32_t setup_priority = -1, hold_priority = -1;
    bool autoroute = false; /* announced to the IGP */
    bool fast_reroute = false;
    bool te_tunnel = false; /* IOS: "tunnel mode mpls traffic-eng" seen */
    std::vector<MplsLspPath> paths;
    std::vector<std::string> install;   /* JunOS "install": prefixes sent down the LSP */
    bool no_install_to_address = false; /* JunOS: the egress address is not routed onto the LSP */
    int32_t metric = -1;                /* absolute LSP metric; -1 not given */
    bool ldp_tunneling = false;
    bool adaptive = false;
    bool no_cspf = false;
    bool standby = false;          /* JunOS LSP "standby": its secondary paths are hot standbys */
    int32_t path_selection = -1;   /* CSPF choice among equal-cost paths: RTR_MPLS_PATH_* */
    int32_t class_of_service = -1; /* JunOS "class-of-service N" */
    int32_t hop_limit = -1;
    double retry_timer = -1.0; /* seconds */
    int32_t retry_limit = -1;
    int32_t preference = -1;
    int32_t protection = -1;                                    /* many-to-one backup: 0 link, 1 node protection */
    std::vector<std::string> include_any, include_all, exclude; /* admin groups (JunOS, IOS-XR names) */
    int32_t load_share = -1;                                    /* IOS load-share */
    /* IOS "backup-bw": the bandwidth (kbps) a backup tunnel protects, of any pool, of the sub-pool
     * and of the global pool; -1 not given, -2 unlimited. */
    int32_t backup_bw = -1, backup_bw_subpool = -1, backup_bw_global = -1;
    int32_t cspf_metric = 0; /* IOS path-selection metric: RTR_MPLS_CSPF_METRIC_* */
    bool forwarding_adjacency = false;
    int32_t fa_holdtime = -1;
    bool auto_bw = false;
    /* Auto-bandwidth limits (IOS kbps, JunOS bits per second, as configured); -1 not given. */
    double auto_bw_min = -1.0, auto_bw_max = -1.0, auto_bw_threshold = -1.0;
    int32_t auto_bw_interval = -1;
    bool auto_bw_monitor = false;        /* JunOS "monitor-bandwidth": collect only */
    int32_t revert_timer = -1;           /* JunOS LSP revert-timer, seconds */
    std::string affinity, affinity_mask; /* IOS "affinity 0x.. [mask 0x..]" */
    std::string policing_filter;         /* JunOS "policing filter F" */
    bool no_auto_policing = false;       /* JunOS "policing no-auto-policing" */
    /* Service router "fast-reroute one-to-one" (the LSP's own detours) rather than "facility" (a
     * shared bypass). */
    bool one_to_one = false;
    /* JunOS "fast-reroute { ... }" and service-router one-to-one detour constraints (bandwidth in
     * bits per second) */
    int32_t detour_hop_limit = -1;
    double detour_bandwidth = -1.0;
    std::vector<std::string> detour_include_any, detour_include_all, detour_exclude;
};

struct MplsFlooding {
    std::string process; /* OSPF process id or IS-IS tag */
    AreaId area;         /* OSPF */
    int32_t isis_level = -1;
    bool isis = false;
};

/* JunOS "protocols rsvp interface X link-protection": the bypass that protects the link. */
struct MplsLinkProtection {
    int32_t status = -1;           /* 1 on, 0 "disable"; -1 no link protection configured */
    int32_t bandwidth = -1;        /* bits per second; -1 not given */
    int32_t class_of_service = -1; /* -1 not given */
    std::vector<MplsHop> path;     /* "path A [loose|strict]" */
};

struct MplsRsvpInterface {
    std::string name;
    std::string bandwidth;      /* as configured; empty = not given */
    std::string per_flow;       /* IOS second value; empty = not given */
    double total = -1.0;        /* IOS: `bandwidth` read as a number; -1 not given */
    double flow = -1.0;         /* IOS: `per_flow` read as a number; -1 not given */
    double base = -1.0;         /* JunOS: `bandwidth` in bits per second; -1 not given */
    double subscription = -1.0; /* JunOS "subscription P": the reservable percentage; -1 not given */
    /* DiffServ-TE bandwidth constraints ("bc0 N", "bc1 N", "sub-pool N"): pool type (2 BC0, 3 BC1,
     * 4 sub-pool) and the value as configured. */
    std::vector<std::pair<int32_t, std::string>> pools;
    int32_t model = -1;           /* the constraints' bandwidth model: 1 MAM, 2 RDM; -1 not given */
    double sub_pool = -1.0;       /* the sub-pool of pre-standard DiffServ-TE ("sub-pool N", "bc1 N"); -1 not given */
    int32_t signalling_dscp = -1; /* "signalling dscp N": the DSCP of the RSVP messages sent; -1 not given */
    /* IOS-XR "signalling rate-limit rate N interval MS": messages per interval; -1 not given */
    int32_t rate_limit = -1, rate_limit_interval = -1;
    MplsLinkProtection link_protection;
    bool percent = false;        /* IOS "percent": the values are percentages */
    bool authentication = false; /* "ip rsvp authentication" / JunOS "authentication-key" (the key is not kept) */
    std::string key_chain;       /* IOS "ip rsvp authentication key-chain NAME" */
    int32_t auth_lifetime = -1;  /* seconds */
    int32_t auth_window = -1;
    /* IOS-XR "signalling refresh ...": the interface's refresh interval (seconds) and missed
     * refreshes, refresh reduction (0 "reduction disable"), the bundle, acknowledgement and summary
     * sizes (bytes), the acknowledgement hold and retransmit times (milliseconds) and reliable
     * summary refresh (1); -1 not given. */
    int32_t refresh_interval = -1, refresh_missed = -1, refresh_reduction = -1, bundle_max_size = -1;
    int32_t ack_max_size = -1, ack_hold_time = -1, retransmit_time = -1, summary_refresh = -1, summary_max_size = -1;

    bool refresh_given() const {
        for (int32_t v : {refresh_interval, refresh_missed, refresh_reduction, bundle_max_size, ack_max_size, ack_hold_time,
                          retransmit_time, summary_refresh, summary_max_size})
            if (v != -1) return true;
        return false;
    }
};

/* Traffic-engineering settings of one interface. */
struct MplsTeInterface {
    std::string name;
    int32_t te_link_cost = -1;             /* IOS administrative-weight; JunOS "te-metric" */
    std::vector<std::string> admin_groups; /* JunOS admin-group and IOS-XR attribute names; IOS "attribute-flags" */
    std::vector<std::string> srlg_names;   /* JunOS SRLG names, resolved through routing-options srlg */
    std::vector<int32_t> srlg;             /* IOS srlg numbers */
    std::vector<std::string> backup_paths; /* IOS "mpls traffic-eng backup-path TunnelN" */
    /* IOS "mpls traffic-eng flooding thresholds up|down P..": the percentages as configured */
    std::string flooding_up, flooding_down;
    int32_t line = 0;
};

/* One LDP neighbour's session settings. */
struct MplsLdpNeighbor {
    std::string address;
    std::string password;       /* as configured (clear or the device's encrypted form) */
    int32_t password_type = -1; /* 0 clear, 1 encrypted */
    int32_t targeted = -1;      /* 1 targeted hellos */
};

/* An LDP label rule: 0 explicit-null, 1 accept, 2 advertise, 3 allocate. */
struct MplsLdpLabelRule {
    int32_t kind = 0;
    std::string route, peer, intf; /* explicit-null/advertise "for"/"to"; accept "for"/"from"; allocate "for" */
    int32_t status = -1;           /* advertise: 0 "no ... advertise-labels", 1 enabled */
};

struct MplsLdp {
    double keepalive = -1.0, hold_time = -1.0;            /* session, seconds */
    double hello_interval = -1.0, hello_hold_time = -1.0; /* link hellos */
    bool targeted = false;                                /* targeted hellos configured */
    double targeted_interval = -1.0, targeted_hold_time = -1.0;
    std::string targeted_filter;
    std::vector<std::string> import_policies, export_policies;
    int32_t graceful_restart = -1, reconnect_timeout = -1, forwarding_holdtime = -1;
    int32_t igp_sync_delay = -1;
    int32_t session_protection = -1, protection_duration = -1;
    std::string protection_peers;
    double backoff_initial = -1.0, backoff_maximum = -1.0; /* session setup backoff, seconds */
    std::vector<MplsLdpNeighbor> neighbors;
    std::vector<MplsLdpLabelRule> labels;
};

/* LDP settings of one interface (JunOS "protocols ldp interface X hello-interval|hold-time",
 * IOS "mpls ldp discovery transport-address"). */
struct MplsLdpInterface {
    std::string name;
    double hello_interval = -1.0, hello_hold_time = -1.0;
    std::string transport_address;
};

/* RSVP settings of one neighbour (IOS "ip rsvp authentication neighbor address A ...", IOS-XR
 * "rsvp neighbor A authentication ..."). */
struct MplsRsvpNeighbor {
    std::string address;
    bool authentication = false;
    std::string key_chain;
    int32_t auth_lifetime = -1; /* seconds */
    int32_t auth_window = -1;
};

struct MplsRsvp {
    int32_t keep_multiplier = -1; /* JunOS keep-multiplier; IOS refresh misses */
    double refresh = -1.0;        /* seconds */
    int32_t preemption = -1;      /* 0 normal, 1 aggressive, 2 disabled */
    int32_t graceful_restart = -1, restart_time = -1;
    /* Graceful-restart hellos: refresh interval (milliseconds) and misses; interface-based hellos */
    int32_t hello_refresh_interval = -1, hello_refresh_misses = -1, hello_interface_based = -1;
    bool authentication = false; /* device-wide authentication */
    std::string key_chain;
    int32_t auth_lifetime = -1, auth_window = -1;
    std::vector<MplsRsvpNeighbor> neighbors;
    std::string prefix_filter_acl;    /* "signalling prefix-filtering access-list ACL" */
    int32_t default_deny_action = -1; /* "... default-deny-action drop": 1; -1 not given */
    /* IOS "ip rsvp signalling rate-limit burst N period MS": the messages each interface may send
     * per period; -1 not given. */
    int32_t rate_limit = -1, rate_limit_interval = -1;
};

/* One DiffServ-TE class: TE class 0..7, its class type 0..3 and priority 0..7. */
struct MplsTeClass {
    int32_t te_class = 0, class_type = 0, priority = 0;
};

struct MplsResourceClass {
    std::string name;
    int32_t bit = 0;
};

/* An IGP announcement of an LSP: JunOS "protocols ospf area A label-switched-path L metric M",
 * "protocols isis label-switched-path L level N metric M". */
struct MplsLspAnnouncement {
    std::string lsp;
    AreaId area; /* OSPF */
    int32_t metric = -1;
    int32_t level = -1; /* IS-IS: 0 level 1, 1 level 2 */
    bool isis = false;
};

struct MplsConfig {
    bool mpls = false;         /* MPLS forwarding is configured */
    bool te = false;           /* traffic engineering is enabled device-wide */
    bool ldp = false;          /* LDP runs (label protocol or an LDP interface) */
    std::string ldp_router_id; /* IOS: interface or address */
    std::string te_router_id;  /* IOS: the interface whose address is the TE router id */
    std::vector<MplsPath> paths;
    std::vector<MplsLsp> lsps;
    MplsLsp lsp_defaults; /* JunOS: the LSP settings "protocols mpls" gives every LSP */
    /* JunOS "protocols mpls bandwidth B | ct0..ct3 B": the bandwidth every LSP asks for, by class
     * type (0..3; 4 none given), bits per second. */
    std::vector<std::pair<int32_t, double>> lsp_default_bandwidth;
    std::vector<MplsFlooding> flooding;
    std::vector<std::string> mpls_interfaces; /* MPLS / TE enabled */
    std::vector<std::string> ldp_interfaces;
    std::vector<MplsRsvpInterface> rsvp_interfaces;
    std::vector<MplsTeInterface> te_interfaces;
    std::vector<MplsLdpInterface> ldp_interface_settings;
    std::vector<MplsResourceClass> resource_classes;          /* JunOS admin-groups NAME BIT, IOS-XR affinity-map */
    std::vector<std::pair<std::string, int32_t>> srlg_values; /* JunOS routing-options srlg NAME srlg-value N */
    std::vector<MplsLspAnnouncement> announcements;
    MplsLdp ldp_settings;
    MplsRsvp rsvp;
    bool rsvp_configured = false;
    /* Instance timers, as configured; -1 not given. */
    double reoptimize = -1.0, cleanup_delay = -1.0, installation_delay = -1.0;
    int32_t revert_timer = -1;
    int32_t te_mode = 0;           /* JunOS "traffic-engineering bgp-igp|...": 1..3 */
    bool igp_shortcuts = false;    /* JunOS OSPF/IS-IS "traffic-engineering shortcuts": LSPs are IGP shortcuts */
    bool no_propagate_ttl = false; /* JunOS "protocols mpls no-propagate-ttl" */
    /* JunOS "auto-policing class all|ctN drop|loss-priority-low|-high": class type (0..3, 5 all)
     * and action (0 drop, 1 PLP low, 2 PLP high). */
    std::vector<std::pair<int32_t, int32_t>> auto_policing;
    int32_t cspf_metric = 0;   /* IOS device-wide path-selection metric: RTR_MPLS_CSPF_METRIC_* */
    int32_t srlg_exclude = -1; /* IOS auto-tunnel backups: 0 "srlg exclude force", 1 "preferred" */
    bool auto_bw = false;      /* IOS "mpls traffic-eng auto-bw timers" */
    int32_t auto_bw_frequency = -1;
    bool ldp_label_block = false; /* IOS: the "mpls ldp label" block is the one open */
    /* DiffServ-TE: mode 0 prestandard, 1 IETF; bandwidth model 1 MAM, 2 RDM; -1 not given */
    int32_t dste_mode = -1, dste_model = -1;
    std::vector<MplsTeClass> te_classes;
    /* IOS-XR "mpls traffic-eng", "mpls ldp" and "rsvp" blocks (and the IOS "ds-te te-classes"
     * block): the headers of the sub-blocks open around the line being read, outermost first, each
     * with its indentation. */
    std::vector<std::pair<int32_t, std::string>> block_path;

    /* A traffic-engineering LSP is configured (an IOS tunnel that only has a destination is a GRE
     * tunnel, not an LSP). */
    bool any_te_lsp() const {
        for (const MplsLsp &l : lsps)
            if (l.te_tunnel) return true;
        return false;
    }

    bool any() const {
        return mpls || te || ldp || !paths.empty() || any_te_lsp() || !rsvp_interfaces.empty() || rsvp_configured ||
               dste_mode != -1 || dste_model != -1 || !te_classes.empty() || srlg_exclude != -1;
    }
};

/* The readers. Each takes a statement's words (IOS: from its first keyword; JunOS: the whole
 * path), stores what it says (a store marks the statement read) and gives its verdict: read, not
 * read and why (the parser reports it with the line), or read up to a word whose words on are
 * reported. */
Verdict mpls_ios_global(MplsConfig &mpls, text::Words words);
/* "no mpls ...": "no mpls ldp advertise-labels [for ACL [to ACL]]", "no mpls ip propagate-ttl". */
Verdict mpls_ios_no_global(MplsConfig &mpls, text::Words words);
/* "ip explicit-path name NAME [enable]": opens a path; the lines under it go to mpls_ios_path_line. */
Verdict mpls_ios_explicit_path(MplsConfig &mpls, text::Words words);
Verdict mpls_ios_path_line(MplsConfig &mpls, text::Words words);
/* Interface statements "mpls ...", "ip rsvp ...", "tunnel mode|destination|mpls ...". A "tunnel"
 * statement of a tunnel that is no TE tunnel is the tunnel reader's: not taken (text::kNotTaken). */
Verdict mpls_ios_interface(MplsConfig &mpls, std::string_view intf, text::Words words);
/* "mpls traffic-eng router-id|area|level ..." inside "router ospf|isis"; `area` is the IOS-XR OSPF
 * "area N" block the statement stands in (unset outside one). Another "mpls" statement is not
 * taken (text::kNotTaken). */
Verdict mpls_ios_router(MplsConfig &mpls, std::string_view protocol, std::string_view process, const AreaId &area,
                        text::Words words);
/* A line of an IOS-XR "interface tunnel-te N" (not taken, text::kNotTaken, for any other
 * interface). */
Verdict mpls_xr_tunnel_te(MplsConfig &mpls, std::string_view intf, text::Words words);
/* A line under the IOS "mpls ldp label" block. */
Verdict mpls_ios_ldp_label_line(MplsConfig &mpls, text::Words words);
/* JunOS "protocols mpls|ldp|rsvp ..." paths of the main instance, with the IGP LSP metrics under
 * "protocols ospf|isis" and "routing-options srlg". */
Verdict mpls_junos(MplsConfig &mpls, text::Words path);
/* Once the file is read: every JunOS LSP takes what "protocols mpls" gives all LSPs where it
 * sets nothing of its own. */
void mpls_junos_finish(MplsConfig &mpls);
/* A line under an IOS-XR "mpls ldp" block, with its indentation. */
Verdict mpls_ios_ldp_block(MplsConfig &mpls, text::Words words, int32_t indent);

namespace text {
struct DispatchTable; /* config_text.h */
}
/* The statement tables of the MPLS readers that dispatch on rows (the LDP settings, the interface
 * RSVP statements), for checking them. */
std::vector<text::DispatchTable> mpls_dispatch_tables();
/* Top-level "ip rsvp signalling ...|authentication ...". */
Verdict mpls_ios_rsvp_global(MplsConfig &mpls, text::Words words);
/* A line under an IOS-XR "mpls traffic-eng" block or an IOS "mpls traffic-eng ds-te te-classes"
 * block, with its indentation. */
Verdict mpls_ios_te_block(MplsConfig &mpls, text::Words words, int32_t indent);
/* A line under an IOS-XR "rsvp" block, with its indentation. */
Verdict mpls_ios_rsvp_block(MplsConfig &mpls, text::Words words, int32_t indent);

} // namespace rtrcfg

#endif
