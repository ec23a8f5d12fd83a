/* The carrier-service part of a parsed service-router configuration (config_ir.h): customers,
 * service distribution points and the subscriber services (Epipe/Apipe/Fpipe/Ipipe, IES, VPLS,
 * VPRN) with their access points, SDP bindings and service interfaces, as the `configure
 * service` block of a service router gives them. Ports and the router's own interfaces,
 * routes and protocols go to the common structures of the configuration. */
#ifndef PELLARIN_PLUGINS_COMMON_SROS_IR_H
#define PELLARIN_PLUGINS_COMMON_SROS_IR_H

#include <cstdint>
#include <string>
#include <vector>

namespace rtrcfg {

/* Spanning-tree settings of a VPLS (service level) or of one of its SAPs and SDP bindings (port
 * level); -1 (-1.0) = not configured. */
struct SrosStp {
    bool present = false;  /* an "stp" block was given */
    bool shutdown = false; /* "shutdown" inside it */
    int32_t priority = -1;
    int32_t path_cost = -1;
    int32_t hold_count = -1;
    int32_t mode = -1;                                        /* 0 rstp, 1 dot1w, 2 comp-dot1w */
    int32_t link_type = -1;                                   /* 0 point to point, 1 shared */
    int32_t auto_edge = -1, edge_port = -1, rapid_start = -1; /* 1 on, 0 off */
    double max_age = -1.0, forward_delay = -1.0, hello_time = -1.0;
};

/* "sap PORT[:TAG[.TAG]] create" and what its block sets. */
struct SrosSap {
    std::string id;
    std::string description;
    std::string filter_in, filter_out; /* "ip 10", "mac 3", as given after "filter" */
    std::string qos_in, qos_out;       /* policy numbers */
    std::string sched_in, sched_out;   /* scheduler policy names */
    std::string accounting;            /* accounting policy number */
    int32_t qinq_dot1p = -1;           /* "qinq-mark-top-only"/"match-qinq-dot1p top|bottom": 0 top, 1 bottom */
    bool shutdown = false;
    SrosStp stp;
    /* The "atm" block of an ATM SAP: traffic descriptors (profile numbers), encapsulation
     * (0 aal5snap-routed, 1 aal5mux-ip; -1 not given), OAM alarm cells (-1 not given). */
    struct Atm {
        bool present = false;
        std::string traffic_in, traffic_out;
        int32_t encapsulation = -1;
        int32_t alarm_cells = -1;
    } atm;
    int32_t line = 0;
};

/* "spoke-sdp SDP:VC" or "mesh-sdp SDP:VC" of a service. */
struct SrosBinding {
    std::string id; /* "SDP:VC" as written */
    bool mesh = false;
    int32_t sdp = -1, vc_id = -1;
    int32_t vc_type = 0; /* 1 ether, 2 vlan, 3 vpls; 0 not given */
    int32_t vlan = -1;   /* "vlan-vc-tag N" */
    int32_t in_label = -1, out_label = -1;
    std::string filter_in, filter_out;
    std::string split_horizon_group;
    std::string static_mac;
    int32_t limit_mac_move = 0; /* 1 blockable, 2 non-blockable */
    bool shutdown = false;
    SrosStp stp;
    int32_t line = 0;
};

/* "interface NAME create" of an IES or VPRN. */
struct SrosServiceInterface {
    std::string name;
    std::string description;
    uint32_t address = 0, mask = 0; /* address 0 = none */
    bool has_sap = false;
    SrosSap sap;
    bool shutdown = false;
    std::string spoke_sdp; /* "spoke-sdp SDP:VC" of the interface, as written */
    int32_t line = 0;
};

enum class SrosServiceKind : uint8_t { epipe, apipe, fpipe, ipipe, ies, vpls, vprn };

struct SrosService {
    SrosServiceKind kind = SrosServiceKind::epipe;
    int32_t id = -1;
    int32_t customer = -1;
    int32_t mtu = -1; /* "service-mtu N" */
    std::string name; /* "service-name" or "name" */
    std::string description;
    bool shutdown = false;
    std::vector<SrosSap> saps;
    std::vector<SrosBinding> bindings;
    std::vector<SrosServiceInterface> interfaces;
    /* VPLS */
    int32_t fdb_size = -1, local_age = -1, remote_age = -1, def_mesh_vc = -1;
    bool disable_aging = false, disable_learning = false, discard_unknown = false;
    std::vector<std::string> split_horizon_groups;
    SrosStp stp;
    /* VPRN */
    std::string vrf; /* the VRF it is written as: its name, else "vprn" and its number */
    std::string rd;
    struct Target {
        std::string value;  /* without the "target:" prefix */
        int32_t action = 3; /* 1 import, 2 export, 3 both */
    };
    std::vector<Target> targets;
    std::vector<std::string> vrf_import, vrf_export;
    int32_t auto_bind = 0; /* 1 LDP, 2 GRE */
    int32_t line = 0;
};

struct SrosCustomer {
    int32_t id = -1;
    std::string name, contact, phone, description;
};

struct SrosSdp {
    int32_t id = -1;
    int32_t delivery = 0; /* 0 GRE (the default), 1 MPLS */
    std::string far_end;
    std::string description;
    std::vector<std::string> lsps;
    bool ldp = false;
    bool adv_mtu_override = false;
    int32_t signaling = 1; /* 1 targeted LDP (the default), 0 off */
    int32_t path_mtu = -1;
    std::string vlan_vc_etype;
    bool keepalive = false; /* keep-alive enabled ("no shutdown" in its block) */
    int32_t ka_hello = -1, ka_hold_down = -1, ka_max_drop = -1, ka_message_length = -1, ka_timeout = -1;
    bool shutdown = false;
    int32_t line = 0;
};

struct SrosConfig {
    std::vector<SrosCustomer> customers;
    std::vector<SrosSdp> sdps;
    std::vector<SrosService> services;
    bool present() const { return !customers.empty() || !sdps.empty() || !services.empty(); }
};

} // namespace rtrcfg

#endif
