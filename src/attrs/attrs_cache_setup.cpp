/* The router set-up of the node handle cache: fetches every compound attribute of the node that
 * the writers use once, empties the interface tables that receive one appended row per
 * interface, sets the protocol flags and reports every missing table. */
#include <cstdio>
#include <cstring>

#include "attrs/attrs_cache.h"
#include "attrs/attrs_cache_fetch.h"
#include "attrs/attrs_messages.h"
#include "attrs/attrs_node.h"
#include "attrs/attrs_warn.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "vos.h"

namespace {

/* The router set-up run: the shared fetch helpers with the reports of missing tables. */
class rtr_attrs_setup : public rtr_attrs_cache_fetch {
public:
    // Servers and workstations share one switch: either type passes true to the base, and
    // server_kind() reads it back through quiet(). rtr_attrs_IP_H_init then returns before the BGP
    // fetch, so a type added here also goes without the BGP, IGRP, EIGRP, IS-IS, MPLS, RSVP, LDP,
    // legacy, VPN and NHRP tables.
    rtr_attrs_setup(RtrT_Router_Desc *desc, RtrT_Attrs_IP_H *h, int32_t device_type) noexcept
        : rtr_attrs_cache_fetch(desc, h, device_type == RTRC_DEVICE_SERVER || device_type == RTRC_DEVICE_WORKSTATION) {}

    /* A device of type 10 or 11: quiet about missing optional compounds. */
    bool server_kind() const noexcept { return quiet(); }
    /* "<table> doesn't have attribute '<attr>'" */
    void warn_lacks(const char *table, const char *attr) noexcept {
        // snprintf ends the text within 512 bytes, so overlong names are cut. "IGRP Parameters"
        // and "VLAN Interfaces" give: IGRP Parameters doesn't have attribute 'VLAN Interfaces'
        char line[512];
        std::snprintf(line, sizeof line, RTR_MSG_TABLE_LACKS_ATTR, table, attr);
        warn(line);
    }
    /* Fetch-and-empty of a sequence of interface tables of one row, each missing one reported
     * with `lacks_table` (the "doesn't have attribute" form) or `fmt` ("%s" takes the name). */
    struct table_spec {
        const char *name;
        // A pointer to member names a cache slot without naming a cache, so the spec arrays can be
        // static const and serve each run; h().*slot picks the slot in the cache at hand.
        EtsT_Obj_Handle RtrT_Attrs_IP_H::*slot;
        // True for a table that the writers fill with appended rows, false where the fetched rows
        // must stay, as for "Explicit Routes".
        bool emptied;
    };
    // N comes from the array itself, so a table is added by adding one entry. A missing table is
    // reported and the loop goes on; nothing is returned, so a caller that must stop on a missing
    // table calls fetch directly.
    template <size_t N>
    void fetch_tables(EtsT_Obj_Handle row, const table_spec (&specs)[N], const char *lacks_table,
                      const char *fmt = nullptr) noexcept {
        for (const table_spec &s : specs) {
            const bool found = s.emptied ? fetch_emptied(row, s.name, h().*s.slot) : fetch(row, s.name, h().*s.slot);
            if (found) continue;
            // lacks_table wins when both texts are given; with neither, a missing table passes
            // without a report.
            if (lacks_table) {
                warn_lacks(lacks_table, s.name);
            } else if (fmt) {
                // fmt is the format string itself with the table name as its one argument, so it
                // may hold a single %s and nothing else that takes a value.
                char line[512];
                std::snprintf(line, sizeof line, fmt, s.name);
                warn(line);
            }
        }
    }
};

using H = RtrT_Attrs_IP_H;

/* The routing tables; false when a table every router write needs is missing. */
bool rtr_attrs_setup_ip_routing(rtr_attrs_setup &s) noexcept {
    // Three things are required: the routing row, the loopback table and the static routes. A
    // false return can leave earlier slots filled, which is why the caller destroys and clears the
    // cache.
    H &h = s.h();
    EtsT_Obj_Handle row;
    if (!s.fetch_ip_routing_row(row)) return false;
    if (!s.fetch(row, "Loopback Interfaces", h.ip_loopback_h)) {
        s.warn(RTR_MSG_NO_IP_LOOPBACK);
        return false;
    }
    // From here to the service table a failure costs only the table concerned and the run goes on.
    // Tunnel and aggregate rows are kept as fetched, while VLAN, BVI and service rows are emptied.
    if (!s.fetch(row, "Tunnel Interfaces", h.ip_tunnel_h)) s.warn(RTR_MSG_NO_IP_TUNNEL);
    if (!s.fetch(row, "Aggregate Interfaces", h.ip_aggregate_h)) s.warn(RTR_MSG_NO_IP_AGGREGATE);
    if (!s.fetch_emptied(row, "VLAN Interfaces", h.ip_vlan_h)) s.warn(RTR_MSG_NO_IP_VLAN);
    if (!s.fetch_emptied(row, "BVI Interfaces", h.ip_bvi_h)) s.warn(RTR_MSG_NO_IP_BVI);
    // The result is dropped on purpose of flow: a missing service table gives no report, here as
    // in rtr_attrs_setup_rip.
    s.fetch_emptied(row, "Service Interfaces", h.ip_service_h);
    if (!s.fetch(row, "Static Routing Table", h.ip_static_routes_h)) {
        s.warn(RTR_MSG_NO_STATIC_ROUTES);
        return false;
    }
    /* The rows of the fetched copy: its children, the number its "count" gives. */
    h.intf_row_count = Ets_Topo_Child_Count_Get(h.ip_intf_info_h, ETSC_OBJTYPE_ROW);
    // Only this path fills intf_row_count. rtr_attrs_setup_rip copies it when the node has no RIP
    // compound, so the routing tables must be set up before RIP.
    return true;
}

// IPsec is optional: without a row the three table slots stay as they were cleared, and a table
// missing from the row is not reported here either.
void rtr_attrs_setup_ipsec(rtr_attrs_setup &s) noexcept {
    H &h = s.h();
    const EtsT_Obj_Handle row = s.fetch_ipsec_row();
    if (Ets_Obj_Invalid(row)) return;
    s.fetch(row, "Tunnel Interfaces", h.ipsec_tunnel_h);
    s.fetch_emptied(row, "VLAN Interfaces", h.ipsec_vlan_h);
    s.fetch_emptied(row, "Aggregate Interfaces", h.ipsec_aggregate_h);
}

void rtr_attrs_setup_ospf(rtr_attrs_setup &s) noexcept {
    H &h = s.h();
    const EtsT_Obj_Handle row = s.fetch_ospf_row(h.node_h);
    if (Ets_Obj_Invalid(row)) return;
    // Each OSPF table has a report of its own, for which table_spec has no field, so these entries
    // carry the text beside the slot.
    struct {
        const char *name;
        EtsT_Obj_Handle H::*slot;
        const char *message;
    } const tables[] = {
        {"Loopback Interfaces", &H::ospf_loopback_h, RTR_MSG_OSPF_NO_LOOPBACK},
        {"Tunnel Interfaces", &H::ospf_tunnel_h, RTR_MSG_OSPF_NO_TUNNEL},
        {"VLAN Interfaces", &H::ospf_vlan_h, RTR_MSG_OSPF_NO_VLAN},
        {"BVI Interfaces", &H::ospf_bvi_h, RTR_MSG_OSPF_NO_BVI},
        {"Aggregate Interfaces", &H::ospf_aggregate_h, RTR_MSG_OSPF_NO_AGGREGATE},
    };
    // The last argument is true for the loopback table alone. It is decided by comparing member
    // pointers, so it follows the slot and not the position in the array.
    for (const auto &t : tables)
        if (!s.fetch_emptied(row, t.name, h.*t.slot, t.slot == &H::ospf_loopback_h)) s.warn(t.message);
}

void rtr_attrs_setup_rip(rtr_attrs_setup &s) noexcept {
    H &h = s.h();
    if (!s.fetch(h.node_h, "RIP Parameters", h.rip_comp_h)) {
        /* Without RIP tables there is no RIP row count to check against the interface rows. */
        h.rip_intf_row_count = h.intf_row_count;
        s.warn_loud(RTR_MSG_NO_RIP);
        return;
    }
    // first_row takes the cache slot for the row and also returns the handle; the local copy
    // serves the fetches below, the slot serves later users of the cache.
    const EtsT_Obj_Handle row = s.first_row(h.rip_comp_h, h.rip_row_h);
    if (!s.fetch(row, "Process Parameters", h.rip_process_params_h)) s.warn(RTR_MSG_RIP_NO_PROCESS_PARAMS);
    // The count stays 0 when the table below is missing. With 12 interface rows the two counts are
    // then 0 and 12, the kind of shortfall that rtr_attrs_config_interface_selfdesc_check reports.
    h.rip_intf_row_count = 0;
    if (s.fetch(row, "Interface Information", h.rip_intf_info_h)) {
        h.rip_intf_row_count = Ets_Topo_Child_Count_Get(h.rip_intf_info_h, ETSC_OBJTYPE_ROW);
        h.rip_flag = 1;
    } else {
        s.warn(RTR_MSG_RIP_NO_INTF_INFO);
    }
    // rip_flag is already decided here: these tables can be missing one by one without changing
    // it, so a flag of 1 does not promise their handles.
    if (!s.fetch_emptied(row, "Tunnel Interfaces", h.rip_tunnel_h)) s.warn(RTR_MSG_RIP_NO_TUNNEL);
    if (!s.fetch_emptied(row, "VLAN Interfaces", h.rip_vlan_h)) s.warn(RTR_MSG_RIP_NO_VLAN);
    if (!s.fetch_emptied(row, "BVI Interfaces", h.rip_bvi_h)) s.warn(RTR_MSG_RIP_NO_BVI);
    s.fetch_emptied(row, "Service Interfaces", h.rip_service_h);
    if (!s.fetch_emptied(row, "Aggregate Interfaces", h.rip_aggregate_h)) s.warn(RTR_MSG_RIP_NO_AGGREGATE);
}

/* A compound with a first row and an "Interface Information" table in it, each found one
 * setting the flag (NAT, VRRP, firewall). */
void rtr_attrs_setup_with_intf_info(rtr_attrs_setup &s, const char *name, EtsT_Obj_Handle H::*comp, EtsT_Obj_Handle H::*row,
                                    EtsT_Obj_Handle H::*intf_info, int32_t H::*flag, const char *missing_msg, bool missing_loud,
                                    const char *intf_msg) noexcept {
    H &h = s.h();
    if (!s.fetch(h.node_h, name, h.*comp)) {
        // NAT and firewall pass no missing_msg, so a node without them gives no report; VRRP
        // passes a text.
        if (missing_msg) {
            if (missing_loud) s.warn(missing_msg);
            else s.warn_loud(missing_msg);
        }
        return;
    }
    const EtsT_Obj_Handle r = s.first_row(h.*comp, h.*row);
    // The flag is set before the interface table is tried, so it can be 1 while that table is
    // missing. Code that uses the table must check its handle too.
    h.*flag = 1;
    if (!s.fetch(r, "Interface Information", h.*intf_info)) s.warn(intf_msg);
}

void rtr_attrs_setup_netscreen(rtr_attrs_setup &s) noexcept {
    H &h = s.h();
    if (!s.fetch(h.node_h, "Netscreen Parameters", h.nscr_comp_h)) return;
    const EtsT_Obj_Handle row = s.first_row(h.nscr_comp_h, h.nscr_row_h);
    h.nscr_flag = 1;
    if (!s.fetch(row, "Global Configurations", h.nscr_global_h)) s.warn(RTR_MSG_NSCR_NO_GLOBAL);
    // The Netscreen tables lie one level deeper: "Interface Information" and "Tunnel Interfaces"
    // are looked up in the first row of "Global Configurations", not in the first row of the
    // compound, hence the second row slot.
    const EtsT_Obj_Handle global_row = s.first_row(h.nscr_global_h, h.nscr_global_row_h);
    if (!s.fetch(global_row, "Interface Information", h.nscr_intf_info_h)) s.warn(RTR_MSG_NSCR_NO_INTF_INFO);
    if (!s.fetch(global_row, "Tunnel Interfaces", h.nscr_tunnel_h)) s.warn(RTR_MSG_NSCR_NO_TUNNEL);
}

/* A server or workstation gets no further protocol tables. A firewall gets them all: its file
 * may run BGP, EIGRP, IS-IS, MPLS or routing instances as a router's does (an ASA "router bgp",
 * a JunOS security device's "protocols bgp"), and a table left unfetched would drop them
 * without a word. */
bool rtr_attrs_setup_stops_early(rtr_attrs_setup &s) noexcept { return s.server_kind(); }

// The order of the steps decides the flag: compound, processes, interface information, loopback
// and tunnel tables must all be found for igrp_flag to become 1. The first four end the function
// when missing.
void rtr_attrs_setup_igrp(rtr_attrs_setup &s) noexcept {
    H &h = s.h();
    if (!s.fetch(h.node_h, "IGRP Parameters", h.igrp_comp_h)) {
        s.warn(RTR_MSG_NO_IGRP);
        return;
    }
    const EtsT_Obj_Handle row = s.first_row(h.igrp_comp_h, h.igrp_row_h);
    if (!s.fetch(h.igrp_comp_h, "Processes", h.igrp_processes_h)) {
        s.warn(RTR_MSG_IGRP_NO_PROCESSES);
        return;
    }
    if (!s.fetch(row, "Interface Information", h.igrp_intf_info_h)) {
        s.warn_lacks("IGRP Parameters", "Interface Information");
        return;
    }
    if (!s.fetch_emptied(row, "Loopback Interfaces", h.igrp_loopback_h)) {
        s.warn_lacks("IGRP Parameters", "Loopback Interfaces");
        return;
    }
    // A missing tunnel table leaves the flag 0 but does not return, so the VLAN, BVI and aggregate
    // tables below are still fetched.
    if (s.fetch_emptied(row, "Tunnel Interfaces", h.igrp_tunnel_h)) h.igrp_flag = 1;
    else s.warn_lacks("IGRP Parameters", "Tunnel Interfaces");
    static const rtr_attrs_setup::table_spec tables[] = {
        {"VLAN Interfaces", &H::igrp_vlan_h, true},
        {"BVI Interfaces", &H::igrp_bvi_h, true},
        {"Aggregate Interfaces", &H::igrp_aggregate_h, true},
    };
    s.fetch_tables(row, tables, "IGRP Parameters");
}

// The same chain as IGRP, except that "Process Parameters" from the first row stands in for
// "Processes" and is tried after the loopback table. Up to there a missing table returns with
// eigrp_flag 0.
void rtr_attrs_setup_eigrp(rtr_attrs_setup &s) noexcept {
    H &h = s.h();
    if (!s.fetch(h.node_h, "EIGRP Parameters", h.eigrp_comp_h)) {
        s.warn(RTR_MSG_NO_EIGRP);
        return;
    }
    const EtsT_Obj_Handle row = s.first_row(h.eigrp_comp_h, h.eigrp_row_h);
    if (!s.fetch(row, "Interface Information", h.eigrp_intf_info_h)) {
        s.warn_lacks("EIGRP Parameters", "Interface Information");
        return;
    }
    if (!s.fetch_emptied(row, "Loopback Interfaces", h.eigrp_loopback_h)) {
        s.warn_lacks("EIGRP Parameters", "Loopback Interfaces");
        return;
    }
    if (!s.fetch(row, "Process Parameters", h.eigrp_process_params_h)) {
        s.warn_lacks("EIGRP Parameters", "Process Parameters");
        return;
    }
    if (s.fetch_emptied(row, "Tunnel Interfaces", h.eigrp_tunnel_h)) h.eigrp_flag = 1;
    else s.warn_lacks("EIGRP Parameters", "Tunnel Interfaces");
    static const rtr_attrs_setup::table_spec tables[] = {
        {"VLAN Interfaces", &H::eigrp_vlan_h, true},
        {"BVI Interfaces", &H::eigrp_bvi_h, true},
        {"Aggregate Interfaces", &H::eigrp_aggregate_h, true},
    };
    s.fetch_tables(row, tables, "EIGRP Parameters");
}

void rtr_attrs_setup_isis(rtr_attrs_setup &s) noexcept {
    H &h = s.h();
    if (!s.fetch(h.node_h, "IS-IS Parameters", h.isis_comp_h)) {
        s.warn(RTR_MSG_NO_ISIS);
        return;
    }
    const EtsT_Obj_Handle row = s.first_row(h.isis_comp_h, h.isis_row_h);
    if (!s.fetch(row, "Processes", h.isis_processes_h)) {
        s.warn(RTR_MSG_ISIS_NO_PROCESSES);
        return;
    }
    // Only the processes and the interface table decide isis_flag. Loopback and tunnel tables are
    // optional here, unlike in the IGRP and EIGRP set-up, and are fetched whether or not the flag
    // was set.
    if (s.fetch(row, "Interface Information", h.isis_intf_info_h)) h.isis_flag = 1;
    else s.warn(RTR_MSG_ISIS_NO_INTF_INFO);
    static const rtr_attrs_setup::table_spec tables[] = {
        {"Loopback Interfaces", &H::isis_loopback_h, true},   {"Tunnel Interfaces", &H::isis_tunnel_h, true},
        {"VLAN Interfaces", &H::isis_vlan_h, true},           {"BVI Interfaces", &H::isis_bvi_h, true},
        {"Aggregate Interfaces", &H::isis_aggregate_h, true},
    };
    // The null lacks_table selects the format form, so a missing BVI table reads: Cannot access
    // the attribute for IS-IS 'BVI Interfaces'.
    s.fetch_tables(row, tables, nullptr, RTR_MSG_ISIS_NO_TABLE);
}

/* MPLS, RSVP and LDP: a compound whose first row's tables are fetched independently; the
 * "Interface Information" found sets the flag. */
template <size_t N>
void rtr_attrs_setup_label_protocol(rtr_attrs_setup &s, const char *name, const char *label, const char *missing_msg,
                                    EtsT_Obj_Handle H::*comp, EtsT_Obj_Handle H::*row_slot, EtsT_Obj_Handle H::*intf_info,
                                    int32_t H::*flag, const rtr_attrs_setup::table_spec (&tables)[N]) noexcept {
    // `name` is the attribute fetched from the node, `label` the wording of the reports. They
    // differ for RSVP, which is fetched as "RSVP Protocol Parameters" but reported as "RSVP
    // Parameters".
    H &h = s.h();
    if (!s.fetch(h.node_h, name, h.*comp)) {
        s.warn(missing_msg);
        return;
    }
    const EtsT_Obj_Handle row = s.first_row(h.*comp, h.*row_slot);
    if (s.fetch(row, "Interface Information", h.*intf_info)) h.*flag = 1;
    else s.warn_lacks(label, "Interface Information");
    s.fetch_tables(row, tables, label);
}

void rtr_attrs_setup_mpls_rsvp_ldp(rtr_attrs_setup &s) noexcept {
    // The flag in each entry matters: tunnels, explicit routes and traffic mapping keep their
    // fetched rows, and setting true there would drop them.
    static const rtr_attrs_setup::table_spec mpls_tables[] = {
        {"Tunnel Interfaces", &H::mpls_tunnel_h, false},
        {"VLAN Interfaces", &H::mpls_vlan_h, true},
        {"BVI Interfaces", &H::mpls_bvi_h, true},
        {"Aggregate Interfaces", &H::mpls_aggregate_h, true},
        {"Explicit Routes", &H::mpls_explicit_routes_h, false},
        {"Traffic Mapping Configuration", &H::mpls_traffic_mapping_h, false},
    };
    rtr_attrs_setup_label_protocol(s, "MPLS Parameters", "MPLS Parameters", RTR_MSG_NO_MPLS, &H::mpls_comp_h, &H::mpls_row_h,
                                   &H::mpls_intf_info_h, &H::mpls_flag, mpls_tables);
    static const rtr_attrs_setup::table_spec rsvp_tables[] = {
        {"Tunnel Interfaces", &H::rsvp_tunnel_h, false},
        {"VLAN Interfaces", &H::rsvp_vlan_h, true},
        {"BVI Interfaces", &H::rsvp_bvi_h, true},
        {"Aggregate Interfaces", &H::rsvp_aggregate_h, true},
    };
    rtr_attrs_setup_label_protocol(s, "RSVP Protocol Parameters", "RSVP Parameters", RTR_MSG_NO_RSVP, &H::rsvp_comp_h,
                                   &H::rsvp_row_h, &H::rsvp_intf_info_h, &H::rsvp_flag, rsvp_tables);
    // Of the LDP tables only the aggregate one is emptied; the others keep the rows they were
    // fetched with.
    static const rtr_attrs_setup::table_spec ldp_tables[] = {
        {"Tunnel Interfaces", &H::ldp_tunnel_h, false},     {"VLAN Interfaces", &H::ldp_vlan_h, false},
        {"BVI Interfaces", &H::ldp_bvi_h, false},           {"Aggregate Interfaces", &H::ldp_aggregate_h, true},
        {"Loopback Interfaces", &H::ldp_loopback_h, false},
    };
    rtr_attrs_setup_label_protocol(s, "LDP Parameters", "LDP Parameters", RTR_MSG_NO_LDP, &H::ldp_comp_h, &H::ldp_row_h,
                                   &H::ldp_intf_info_h, &H::ldp_flag, ldp_tables);
}

void rtr_attrs_setup_legacy(rtr_attrs_setup &s) noexcept {
    H &h = s.h();
    // Only these two flags are reset here. dlsw_flag, tb_flag and ipx_flag are set to 1 or left
    // alone, so they rely on the cache having been cleared first.
    h.legacy_flag = 0;
    h.rsrb_flag = 0;
    if (s.fetch(h.node_h, "RSRB Parameters", h.rsrb_comp_h)) {
        s.first_row(h.rsrb_comp_h, h.rsrb_row_h);
        h.rsrb_flag = h.legacy_flag = 1;
    } else {
        s.warn(RTR_MSG_NO_RSRB);
    }
    if (s.fetch(h.node_h, "DLSw+ Parameters", h.dlsw_comp_h)) {
        s.first_row(h.dlsw_comp_h, h.dlsw_row_h);
        h.dlsw_flag = h.legacy_flag = 1;
    } else {
        s.warn(RTR_MSG_NO_DLSW);
    }
    // Transparent bridging sets its own flag only: it does not raise legacy_flag as RSRB, DLSw+
    // and IPX do, and its absence is not reported.
    if (s.fetch(h.node_h, "Transparent Bridge Parameters", h.tb_comp_h)) {
        s.first_row(h.tb_comp_h, h.tb_row_h);
        h.tb_flag = 1;
    }
    if (s.fetch(h.node_h, "IPX Parameters", h.ipx_comp_h)) h.ipx_flag = h.legacy_flag = 1;
    else s.warn(RTR_MSG_NO_IPX);
}

void rtr_attrs_setup_vpn(rtr_attrs_setup &s) noexcept {
    H &h = s.h();
    if (s.fetch(h.node_h, "VRF Instances", h.vrf_comp_h)) h.vrf_flag = 1;
    else s.warn(RTR_MSG_NO_VRF);
    if (!s.fetch(h.node_h, "BGP Based", h.bgp_based_comp_h)) {
        s.warn(RTR_MSG_NO_BGP_BASED);
    } else {
        // Set as soon as the compound is found, so both tables below may still be missing while
        // the flag is 1.
        h.bgp_based_flag = 1;
        const EtsT_Obj_Handle row = s.first_row(h.bgp_based_comp_h, h.bgp_based_row_h);
        if (!s.fetch(row, "Instance Information", h.bgp_based_instances_h)) s.warn(RTR_MSG_BGP_BASED_NO_INSTANCES);
        if (!s.fetch(row, "Interface Information", h.bgp_based_intf_info_h)) s.warn(RTR_MSG_BGP_BASED_NO_INTF_INFO);
    }
}

void rtr_attrs_setup_nhrp(rtr_attrs_setup &s) noexcept {
    H &h = s.h();
    if (!s.fetch(h.node_h, "NHRP Parameters", h.nhrp_comp_h)) {
        s.warn(RTR_MSG_NO_NHRP);
        return;
    }
    const EtsT_Obj_Handle row = s.first_row(h.nhrp_comp_h, h.nhrp_row_h);
    // A compound without a usable first row ends here without a report and with nhrp_flag still 0.
    if (Ets_Obj_Invalid(row)) return;
    if (s.fetch(row, "Tunnel Interfaces", h.nhrp_tunnel_h)) h.nhrp_flag = 1;
    else s.warn(RTR_MSG_NHRP_NO_TUNNEL);
}

} // namespace

// Overwrites the slots without releasing what they hold. A filled cache must go through
// rtr_attrs_IP_H_destroy first, as the failure path of rtr_attrs_IP_H_init does.
void rtr_attrs_IP_H_clear(RtrT_Attrs_IP_H *ip_obj_h_info_ptr) noexcept {
    /* The invalid handle is all-zero bytes, so a zeroed cache has every slot invalid, every flag
     * and count 0. */
    std::memset(static_cast<void *>(ip_obj_h_info_ptr), 0, sizeof *ip_obj_h_info_ptr);
}

// Gives 1 for a cache ready to use, the early stop for servers included, and 0 for a null argument
// or missing required routing tables.
int32_t rtr_attrs_IP_H_init(RtrT_Router_Desc *rtr_desc_ptr, RtrT_Attrs_IP_H *ip_obj_h_info_ptr, int32_t device_type) noexcept {
    FIN("rtr_attrs_IP_H_init (rtr_desc_ptr, ip_obj_h_info_ptr, device_type)");
    // The order of the checks matters: a null descriptor still leaves the caller with a cleared
    // cache, not with old handles.
    if (!ip_obj_h_info_ptr) return 0;
    rtr_attrs_IP_H_clear(ip_obj_h_info_ptr);
    if (!rtr_desc_ptr) return 0;
    H &h = *ip_obj_h_info_ptr;
    // Must come before the set-up steps, which fetch their compounds from h.node_h.
    h.node_h = rtr_attrs_desc_node_get(rtr_desc_ptr);
    rtr_attrs_setup s(rtr_desc_ptr, ip_obj_h_info_ptr, device_type);

    if (!rtr_attrs_setup_ip_routing(s)) {
        /* Nothing will write these tables back: release them now so the failed write leaves
         * no live copy behind. */
        rtr_attrs_IP_H_destroy(ip_obj_h_info_ptr);
        // Zeroes the released slots, node_h included, so the caller finds invalid handles and
        // flags of 0 after a failure.
        rtr_attrs_IP_H_clear(ip_obj_h_info_ptr);
        return 0;
    }
    rtr_attrs_setup_ipsec(s);
    rtr_attrs_setup_ospf(s);
    rtr_attrs_setup_rip(s);
    rtr_attrs_setup_with_intf_info(s, "NAT Parameters", &H::nat_comp_h, &H::nat_row_h, &H::nat_intf_info_h, &H::nat_flag, nullptr,
                                   false, RTR_MSG_NAT_NO_INTF_INFO);
    // HSRP is cached as the compound alone: no first row and no interface table are looked up.
    if (s.fetch(h.node_h, "HSRP Parameters", h.hsrp_comp_h)) h.hsrp_flag = 1;
    else s.warn_loud(RTR_MSG_NO_HSRP);
    rtr_attrs_setup_with_intf_info(s, "VRRP Parameters", &H::vrrp_comp_h, &H::vrrp_row_h, &H::vrrp_intf_info_h, &H::vrrp_flag,
                                   RTR_MSG_NO_VRRP, false, RTR_MSG_VRRP_NO_INTF_INFO);
    rtr_attrs_setup_with_intf_info(s, "Firewall Parameters", &H::firewall_comp_h, &H::firewall_row_h, &H::firewall_intf_info_h,
                                   &H::firewall_flag, nullptr, false, RTR_MSG_FIREWALL_NO_INTF_INFO);
    rtr_attrs_setup_netscreen(s);
    if (s.fetch(h.node_h, "PIX Parameters", h.pix_comp_h)) {
        s.first_row(h.pix_comp_h, h.pix_row_h);
        h.pix_flag = 1;
    }
    /* Every later flag is still 0 here, which is what the early stop leaves. */
    if (rtr_attrs_setup_stops_early(s)) return 1;

    if (s.fetch(h.node_h, "BGP Parameters", h.bgp_comp_h)) {
        if (Ets_Obj_Invalid(h.bgp_comp_h) == 0) h.bgp_flag = 1;
    } else {
        s.warn(RTR_MSG_NO_BGP);
    }
    rtr_attrs_setup_igrp(s);
    rtr_attrs_setup_eigrp(s);
    rtr_attrs_setup_isis(s);
    rtr_attrs_setup_mpls_rsvp_ldp(s);
    rtr_attrs_setup_legacy(s);
    rtr_attrs_setup_vpn(s);
    rtr_attrs_setup_nhrp(s);
    return 1;
}
