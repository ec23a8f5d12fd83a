/* VPN and layer-2 VPN statements as the parsers read them: VRFs and routing instances with
 * their route distinguishers, route targets and maps; cross-connect groups (IOS-XR l2vpn
 * xconnect and bridge groups, IOS interface xconnects); pseudowire classes; VFIs; L2TP
 * classes; content-switching modules. IOS block statements are first kept
 * whole in `lines` and read into the structures once the file is through. */
#ifndef PELLARIN_PLUGINS_COMMON_VPN_IR_H
#define PELLARIN_PLUGINS_COMMON_VPN_IR_H

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/kept_line.h"

namespace rtrcfg {

struct DeviceConfig;

struct VpnRouteTarget {
    std::string value;  /* "100:1", "1.2.3.4:5" (JunOS "target:" prefix removed) */
    int32_t action = 3; /* 1 import, 2 export, 3 both */
};

/* A VRF (IOS "ip vrf", "vrf definition", IOS-XR "vrf") or a JunOS routing instance. */
struct VpnInstance {
    std::string name;
    std::string rd;
    std::string vpn_id; /* IOS "vpn id OUI:INDEX" */
    std::vector<VpnRouteTarget> targets;
    std::vector<std::string> import_policies; /* import maps / vrf-import policies */
    std::vector<std::string> export_policies;
    int32_t import_line = 0, export_line = 0; /* the lines that named them (the last one) */
    bool route_policies = false;              /* IOS-XR: the names are route policies, not route maps */
    int32_t type = 0;                         /* 0 VRF, 1 VPLS, 2 L2VPN; -1 another instance type (not written) */
    bool auto_rd = false;              /* JunOS vrf, vpls or l2vpn: numbered from route-distinguisher-id when it has no RD */
    int32_t max_routes = -1;           /* IOS "maximum routes N {warning-only | THRESHOLD}", JunOS "maximum-prefixes N" */
    int32_t max_routes_threshold = -1; /* warning threshold, percent of the limit; -1 = not given */
    bool max_routes_warn_only = false; /* IOS "warning-only", JunOS "log-only" */
    int32_t site_range = -1;           /* JunOS vpls/l2vpn "site-range" */
    int32_t mac_table_size = -1;
    std::string encapsulation; /* JunOS "encapsulation-type" */
    struct Site {
        std::string name;
        int32_t id = -1;
        /* l2vpn "site S interface X remote-site-id N": the interfaces with the remote site each
         * connects to (-1 when none is named) */
        struct Interface {
            std::string name;
            int32_t remote_site_id = -1;
        };
        std::vector<Interface> interfaces;
    };
    std::vector<Site> sites;
    std::string receive_filter, send_filter; /* JunOS "forwarding-options family vpls filter input|output F" */
    int32_t vpls_id = -1;                    /* JunOS LDP-signalled VPLS "vpls-id N" */
    std::vector<std::string> vpls_neighbors; /* its "neighbor A" statements */
    bool table_label = false;                /* JunOS "vrf-table-label": one label for the table */
    bool auto_export = false;                /* JunOS "routing-options auto-export" of the instance */
    int32_t line = 0;
};

/* A JunOS "protocols l2circuit neighbor A interface X virtual-circuit-id N": an LDP-signalled
 * layer-2 circuit of an interface. */
struct VpnL2circuit {
    std::string neighbor, interface;
    int32_t vc_id = -1;
    int32_t mtu = -1;
    std::string encapsulation;     /* "encapsulation-type" */
    std::string protect_interface; /* "protect-interface" */
    std::string community;
    int32_t line = 0;
};

/* A JunOS "protocols connections" entry: 0 interface-switch (two interfaces), 1
 * remote-interface-switch (an interface and two LSPs), 2 lsp-switch (two LSPs). */
struct VpnConnection {
    int32_t kind = 0;
    std::string name;
    std::vector<std::string> interfaces;
    std::string receive_lsp, transmit_lsp;
};

/* A pseudowire neighbour of a cross-connect. */
struct VpnPwNeighbor {
    std::string address;
    std::string pw_class;
    int32_t pw_id = -1;
    int32_t local_label = -1, remote_label = -1; /* IOS-XR "mpls static label local N remote M" */
    bool l2tp_static = false;                    /* IOS-XR "l2tp static" manual session */
    int32_t local_session = -1, remote_session = -1;
    int32_t local_cookie_low = -1, local_cookie_high = -1, remote_cookie_low = -1, remote_cookie_high = -1;
    int32_t control_word = -1; /* 1 enabled, 0 disabled (from the neighbour's pseudowire class) */
};

struct VpnXconnect {
    std::string name;
    std::vector<std::string> interfaces;
    std::vector<VpnPwNeighbor> neighbors;
};

/* An IOS interface "xconnect PEER VCID {encapsulation E | pw-class C}" or "xconnect vfi NAME". */
struct VpnIntfXconnect {
    std::string interface;
    std::string peer;
    std::string encapsulation;
    std::string pw_class;
    std::string vfi;
    std::string vc_type; /* an IOS-XE service instance's: from its encapsulation ("dot1Q") */
    int32_t vc_id = -1;
    int32_t bridge_domain = -1; /* an IOS-XE service instance's "bridge-domain N" */
    int32_t line = 0;
};

struct VpnXconnectGroup {
    std::string name;
    std::vector<VpnXconnect> xconnects;
};

struct VpnPwClass {
    std::string name;
    std::string encapsulation;       /* "mpls", "l2tpv3" */
    std::string preferred_interface; /* "preferred-path interface X" */
    std::string preferred_peer;      /* "preferred-path peer A" */
    int32_t sequencing = 0;          /* 0 none, 1 transmit, 2 receive, 3 both */
    int32_t tos = -1;                /* "ip tos value N" */
    int32_t ttl = 255;               /* "ip ttl N" */
    bool df_bit = false;             /* "ip dfbit set" */
    bool pmtu = false;               /* "ip pmtu" */
    bool fallback_disabled = false;  /* "preferred-path ... disable-fallback" */
    int32_t control_word = -1;       /* "control-word" 1, "no control-word" 0 */
    int32_t transport_mode = -1;     /* IOS-XR "transport-mode vlan" 1, "transport-mode ethernet" 0 */
};

struct VpnVfiNeighbor {
    std::string address;
    std::string encapsulation; /* as written after "encapsulation"; "mpls" is the MPLS flag */
    bool no_split_horizon = false;
};

struct VpnVfi {
    std::string name;
    int32_t vpn_id = -1;
    int32_t vlan_id = -1; /* from "xconnect vfi NAME" under interface VlanN */
    int32_t bridge_domain = -1;
    std::vector<VpnVfiNeighbor> neighbors;
};

struct VpnL2tpClass {
    std::string name;
    std::string host_name;
    int32_t hello = -1, timeout = -1, receive_window = -1;
    int32_t retransmit_retries = -1, retransmit_initial = -1, timeout_min = -1, timeout_max = -1;
    bool authentication = false;
    std::string password;       /* as configured (clear, or the device's encrypted form) */
    int32_t password_type = -1; /* 0 clear, 7 encrypted */
    bool hidden = false;        /* "hidden": AVPs hidden */
};

struct VpnCsmRealServer {
    std::string address;
    int32_t port = -1;
    bool in_service = false;
};
struct VpnCsmFarm {
    std::string name;
    std::vector<VpnCsmRealServer> reals;
};
struct VpnCsmVlan {
    int32_t id = -1;
    bool client = true;
    std::string address, mask, gateway;
};
struct VpnCsmVserver {
    std::string name, farm, vip;
    int32_t client_vlan = -1;
    bool in_service = false;
};
struct VpnCsm {
    std::vector<VpnCsmVlan> vlans;
    std::vector<VpnCsmFarm> farms;
    std::vector<VpnCsmVserver> vservers;
    bool present = false;
};

struct VpnConfig {
    std::vector<KeptLine> lines; /* IOS: block headers with the lines under them, interface xconnects */
    std::vector<VpnInstance> instances;
    std::vector<VpnIntfXconnect> intf_xconnects;
    std::vector<VpnXconnectGroup> xconnect_groups;
    std::vector<VpnPwClass> pw_classes;
    std::vector<VpnVfi> vfis;
    std::vector<VpnL2tpClass> l2tp_classes;
    VpnCsm csm;
    std::vector<VpnL2circuit> l2circuits;
    std::vector<VpnConnection> connections;
    std::string rd_base; /* JunOS "routing-options route-distinguisher-id A" */

    VpnInstance *instance(const std::string &name, int32_t line);
};

/* Reads `vpn.lines` of an IOS configuration into the structures; malformed statements become
 * issues of the configuration. */
void vpn_ios_read(DeviceConfig &cfg);
/* IOS-XR "l2transport" interfaces no cross-connect or bridge domain of the file names: each
 * reported at its "l2transport" (the model keeps the circuit with what names it). */
void vpn_ios_circuits_check(DeviceConfig &cfg);
/* IOS-XR "rd X" of a "vrf V" block under "router bgp": the route distinguisher of VRF V, made when
 * no "vrf V" block of the file made it ("rd auto", which the device numbers itself, makes V and
 * is reported). */
void vpn_ios_bgp_vrf_read(DeviceConfig &cfg);
/* A JunOS "routing-instances NAME ..." path (the whole path) and OSPF sham links of the main
 * instance; returns nullptr when taken, else why it is malformed. */
const char *vpn_junos_instance(DeviceConfig &cfg, std::span<const std::string_view> path, int32_t line);
/* JunOS "protocols l2circuit ...", "protocols connections ..." and "routing-options
 * route-distinguisher-id A" of the main instance. */
const char *vpn_junos_main(DeviceConfig &cfg, std::span<const std::string_view> path, int32_t line);

} // namespace rtrcfg

#endif
