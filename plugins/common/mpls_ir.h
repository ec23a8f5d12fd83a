/* MPLS, traffic-engineering, LDP and RSVP statements as the parsers read them: named explicit
 * paths, label-switched paths (IOS MPLS TE tunnel interfaces, JunOS label-switched-path), the
 * IGP processes that flood TE information, and which interfaces run MPLS, LDP and RSVP. */
#ifndef PELLARIN_PLUGINS_COMMON_MPLS_IR_H
#define PELLARIN_PLUGINS_COMMON_MPLS_IR_H

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rtrcfg {

struct MplsHop {
    std::string address;
    int32_t type = 0;   /* 0 strict, 1 loose, 2 excluded */
    int32_t index = -1; /* IOS "index N"; -1 not given */
};

struct MplsPath {
    std::string name;
    std::vector<MplsHop> hops;
};

/* One configured path of an LSP: an IOS path option or a JunOS primary/secondary path. */
struct MplsLspPath {
    std::string name;     /* explicit path name; empty for a dynamic path */
    int32_t priority = 0; /* IOS path-option number; JunOS: 1 primary, 2.. secondaries */
    bool standby = false;
};

struct MplsLsp {
    std::string name;        /* IOS: the tunnel interface; JunOS: the LSP name */
    std::string to, from;    /* end addresses, dotted */
    double bandwidth = -1.0; /* kbps (IOS) or bits per second (JunOS), as configured */
    int32_t setup_priority = -1, hold_priority = -1;
    bool autoroute = false; /* announced to the IGP */
    bool fast_reroute = false;
    bool te_tunnel = false; /* IOS: "tunnel mode mpls traffic-eng" seen */
    std::vector<MplsLspPath> paths;
    std::vector<std::string> install; /* JunOS "install": prefixes sent down the LSP */
    int32_t metric = -1;               /* absolute LSP metric; -1 not given */
    bool ldp_tunneling = false;
    bool adaptive = false;
    bool no_cspf = false;
    int32_t hop_limit = -1;
    double retry_timer = -1.0;         /* seconds */
    int32_t retry_limit = -1;
    int32_t preference = -1;
    int32_t protection = -1;           /* many-to-one backup: 0 link, 1 node protection */
    std::vector<std::string> include_any, include_all, exclude; /* JunOS admin groups */
    int32_t load_share = -1;           /* IOS load-share */
    int32_t cspf_metric = 0;           /* IOS path-selection metric: 1 te, 2 igp */
    bool forwarding_adjacency = false;
    int32_t fa_holdtime = -1;
    bool auto_bw = false;
};

struct MplsFlooding {
    std::string process; /* OSPF process id or IS-IS tag */
    std::string area;    /* OSPF area, as configured */
    int32_t isis_level = -1;
    bool isis = false;
};

struct MplsRsvpInterface {
    std::string name;
    std::string bandwidth; /* as configured; empty = not given */
    std::string per_flow;  /* IOS second value; empty = not given */
};

struct MplsConfig {
    bool mpls = false;         /* MPLS forwarding is configured */
    bool te = false;           /* traffic engineering is enabled device-wide */
    bool ldp = false;          /* LDP runs (label protocol or an LDP interface) */
    std::string ldp_router_id; /* IOS: interface or address */
    std::string te_router_id;  /* IOS: the interface whose address is the TE router id */
    std::vector<MplsPath> paths;
    std::vector<MplsLsp> lsps;
    std::vector<MplsFlooding> flooding;
    std::vector<std::string> mpls_interfaces; /* MPLS / TE enabled */
    std::vector<std::string> ldp_interfaces;
    std::vector<MplsRsvpInterface> rsvp_interfaces;

    bool any() const { return mpls || te || ldp || !paths.empty() || !lsps.empty() || !rsvp_interfaces.empty(); }
};

using MplsWords = std::span<const std::string_view>;

/* IOS readers: each returns nullptr when the statement was taken, else why it is malformed. */
const char *mpls_ios_global(MplsConfig &mpls, MplsWords words);
/* "ip explicit-path name NAME [enable]": opens a path; the lines under it go to mpls_ios_path_line. */
const char *mpls_ios_explicit_path(MplsConfig &mpls, MplsWords words);
const char *mpls_ios_path_line(MplsConfig &mpls, MplsWords words);
/* Interface statements "mpls ...", "ip rsvp ...", "tunnel mode|destination|mpls ...". */
const char *mpls_ios_interface(MplsConfig &mpls, std::string_view intf, MplsWords words);
/* "mpls traffic-eng router-id|area ..." inside "router ospf|isis". */
const char *mpls_ios_router(MplsConfig &mpls, std::string_view protocol, std::string_view process, MplsWords words);
/* JunOS "protocols mpls|ldp|rsvp ..." paths of the main instance. */
const char *mpls_junos(MplsConfig &mpls, MplsWords path);

} // namespace rtrcfg

#endif
