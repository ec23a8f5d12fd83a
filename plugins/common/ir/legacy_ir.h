/* The legacy-protocol part of a parsed IOS-style configuration: IPX (routing, static routes,
 * access lists, RIP/EIGRP/NLSP processes, interface settings), transparent bridging,
 * source-route bridging with RSRB, and DLSw+. The IOS parser fills it through the statement
 * readers below (each returns NULL when it took the statement, or the reason it is malformed);
 * the plugins' record builders turn it into the module's legacy records. Texts are the
 * configuration's words, unchanged. */
#ifndef PELLARIN_PLUGINS_COMMON_LEGACY_IR_H
#define PELLARIN_PLUGINS_COMMON_LEGACY_IR_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/kept_line.h"

namespace rtrcfg {

/* "ipx sap TYPE NAME NET.NODE SOCKET HOPS": a service advertised as if a server had sent it. */
struct IpxSapRoute {
    std::string service_type, server_name, address, socket;
    int32_t hops = -1; /* -1 = not given */
};

struct IpxStaticRoute {
    std::string network, mask, next_hop;
    int32_t ticks = -1, hops = -1; /* -1 = not given */
    bool floating = false;
};

/* One entry of an IPX access list; `kind` 0 standard, 1 extended, 2 SAP. An entry with an empty
 * action only names the list (a named list's header). */
struct IpxAclEntry {
    std::string label;
    int kind = 0;
    int32_t action = 0; /* 0 header only, 1 deny, 2 permit */
    int32_t protocol = -2;
    std::string src, src_mask, src_socket, dst, dst_mask, dst_socket;
    std::string service_type, server_name; /* SAP lists; src holds the network */
    bool log = false;
};

struct IpxProcess {
    std::string protocol; /* "rip", "eigrp", "nlsp" */
    int32_t as_number = 0;
    std::vector<std::string> networks, no_networks;
    bool all_networks = false;
    std::string route_in, route_out, sap_in, sap_out; /* distribute-list / distribute-sap-list */
    int32_t redistribute[5] = {0, 0, 0, 0, 0};        /* connected, static, rip, eigrp, nlsp */
    std::vector<int32_t> redistribute_as;
    /* "distribute-list|distribute-sap-list N in|out INTERFACE": filters of one interface. */
    struct InterfaceFilter {
        std::string interface, list;
        bool sap = false, in = false;
    };
    std::vector<InterfaceFilter> interface_filters;
};

struct IpxNetwork {
    std::string network;
    int32_t encapsulation = 0; /* RTR_IPX_ENCAP_*; 0 = not given */
    bool secondary = false;
    bool alt = false; /* the second routing module's network ("... alt ipx network M") */
};

/* A per-AS EIGRP value of an interface: kind 0 hello, 1 hold time, 2 holddown, 3 bandwidth
 * percent, 4 split horizon (value 0 = off), 5 incremental SAP (value = RSUP-only). */
struct IpxEigrpValue {
    int kind = 0;
    int32_t as_number = 0;
    int32_t value = 0;
};

struct LegacyIntf {
    std::size_t intf = 0; /* the interface's index in DeviceConfig::interfaces */
    std::vector<IpxNetwork> networks;
    std::vector<std::string> down_networks;
    std::string helper_address, helper_list, access_in, access_out, router_filter, router_sap_filter;
    std::string network_in, network_out, sap_in, sap_out, ggs_filter, gns_filter, advertise_default_only;
    std::vector<IpxEigrpValue> eigrp;
    int32_t delay = -1, link_delay = 0, rip_interval = -99, sap_interval = -99;
    int32_t rip_max_packetsize = -1, rip_response_delay = -1, rip_multiplier = -1;
    int32_t gns_response_delay = -1, sap_multiplier = 0;
    bool type20 = false, gns_reply_disable = false, sap_split_horizon = false;
    /* bridging */
    int32_t bridge_group = -1, bridge_path_cost = -1, bridge_priority = -1;
    bool spanning_disabled = false;
    int32_t srb_local = -1, srb_bridge = -1, srb_target = -1, ring_speed = 0;
    std::string srb_input_list, srb_output_list;
    bool srb_spanning = false;
    std::vector<std::pair<std::string, bool>> multiring; /* protocols, spanning explorers */
};

struct BridgeGroupConfig {
    int32_t id = 0;
    std::string protocol;
    int32_t priority = -1, hello = -1, domain = 0;
    std::vector<std::string> routed, not_bridged;
};

/* "source-bridge remote-peer" and "dlsw remote-peer": encapsulation RTR_PEER_ENCAP_*
 * (legacy/rtr_legacy_codes.h), TCP unless given. */
struct LegacyPeer {
    int32_t ring_or_list = 0;
    int32_t encapsulation = 3;
    std::string address, interface, backup_of, dest_mac, dest_mac_filter;
    std::optional<uint32_t> ip; /* `address` read; none for a peer named by its interface */
    int32_t dlci = 0, window = -1, backup_group = 0, largest_frame = 0, linger = 0, cost = 3, cluster = 0;
    bool local_ack = false, passive = false, rif_passthru = false;
    std::string unread_option; /* the first option the reader has no place for (reported), empty when none */
};

struct DlswLocalPeer {
    bool present = false;
    std::string address;
    int32_t group = 0, cluster = 0, cost = 3, keepalive = 30;
    bool border = false, passive = false, promiscuous = false;
};

struct LegacyConfig {
    bool ipx_routing = false;
    std::string ipx_node;
    bool ipx_no_default_route = false, ipx_type20_helpered = false;
    int32_t ipx_maximum_hops = -1;
    std::vector<IpxStaticRoute> ipx_routes;
    std::vector<IpxSapRoute> sap_routes;
    /* default output SAP delay, default triggered SAP delay, default triggered SAP holddown, GNS
     * response delay (ms); -1 = not configured */
    int32_t sap_timer[4] = {-1, -1, -1, -1};
    std::vector<IpxAclEntry> ipx_acl;
    std::vector<IpxProcess> ipx_processes;
    std::vector<LegacyIntf> intfs;
    int32_t bridge_mode = 0; /* RTR_BRIDGE_MODE_* (legacy/rtr_legacy_codes.h) */
    std::vector<BridgeGroupConfig> bridge_groups;
    std::vector<std::pair<int32_t, std::string>> ring_groups; /* number, virtual MAC */
    std::vector<LegacyPeer> rsrb_peers;
    std::vector<std::vector<int32_t>> tlbs;        /* ring group, pseudoring, bridge, TB group */
    std::vector<std::vector<std::string>> mac_acl; /* number, action, address, mask */
    DlswLocalPeer dlsw_local;
    std::vector<LegacyPeer> dlsw_peers;
    std::vector<std::pair<int32_t, int32_t>> dlsw_rings, dlsw_bgroups; /* list number, ring / group */
    std::vector<std::pair<int32_t, std::string>> dlsw_ports;
    int32_t dlsw_timer[4] = {0, 0, 0, 0}; /* explorer wait, explorer delay, NetBIOS, SNA */
    bool dlsw_timer_set = false;
    /* The IPX access-list entry just read was a deny left out (its reader's reason says why): the
     * parser adds that what it denied now meets the next entries. */
    bool ipx_deny_left_out = false;
    /* The source-route bridging statements read (ring groups, translational bridges, MAC address
     * lists, the interfaces' "source-bridge", "ring-speed" and "multiring"): line and keyword. The
     * model holds them with RSRB or DLSw+ only (legacy_srb_settle). */
    std::vector<std::pair<int32_t, std::string>> srb_lines;

    bool empty() const;
    LegacyIntf &intf(std::size_t index);
};

/* What a legacy statement opened: nothing, an IPX routing process block or a named IPX access
 * list block (`index` into ipx_processes / ipx_acl), or a block to skip. */
enum class LegacyBlock : uint8_t { none, ipx_router, ipx_acl, skip };

using text::Words;

/* Top-level statements starting "ipx", "no ipx", "bridge", "no bridge", "source-bridge", "dlsw",
 * and "access-list N" for N in 700-799 and 800-1099. */
const char *legacy_top_statement(LegacyConfig &cfg, Words words, LegacyBlock &block, std::size_t &index);
/* Interface statements starting "ipx", "no ipx", "bridge-group", "source-bridge", "ring-speed",
 * "multiring", for the interface at `intf_index`. */
const char *legacy_interface_statement(LegacyConfig &cfg, std::size_t intf_index, Words words);
/* A statement inside "ipx router ..." or "ipx access-list ..." blocks. */
const char *legacy_ipx_router_statement(LegacyConfig &cfg, std::size_t index, Words words);
const char *legacy_ipx_acl_statement(LegacyConfig &cfg, std::size_t index, Words words);
/* True for "access-list" numbers the legacy reader takes (700-799, 800-1099). */
bool legacy_access_list_number(std::string_view number);

struct DeviceConfig;
/* Once the file is read: source-route bridging of a router without RSRB or DLSw+ peers, which the
 * model has no place for, is reported at each of its lines and not kept. */
void legacy_srb_settle(DeviceConfig &cfg);

} // namespace rtrcfg

#endif
