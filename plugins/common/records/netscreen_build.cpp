/* Builds the NetScreen records of a ScreenOS configuration through the module's exported
 * functions: zones, interface settings (zone, BGP), policies as packet filters (one per policy
 * id, one entry per service) and one device per virtual router whose description holds the
 * virtual router's static routes, OSPF, BGP and RIP processes, route maps and the access lists
 * they match; the interfaces stay the
 * firewall's, and an interface takes part in the routing of the virtual router its zone is
 * bound to. */
#include "common/records/netscreen_build.h"

#include <string>
#include <unordered_map>

#include "common/ir/config_ir.h"
#include "common/records/acl_build.h"
#include "common/records/policy_build.h"
#include "common/records/protocol_build.h"
#include "common/records/routemap_build.h"
#include "common/records/routing_build.h"
#include "common/text/config_text.h"
#include "core/rtr_address.h"
#include "core/rtr_description.h"
#include "core/rtr_device.h"
#include "core/rtr_interface.h"
#include "core/rtr_intf_protocols.h"
#include "core/rtr_record.h"
#include "routing/rtr_packet_filter.h"
#include "run/rtr_description_lists.h"
#include "security/rtr_nat.h"
#include "security/rtr_netscreen.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::text::iequals;

namespace {

constexpr const char kDefaultVrouter[] = "trust-vr";

using rtrcfg::text::lower;

void zones_build(RtrT_Netscreen_Parameters *params, const rtrcfg::ScreenosConfig &cfg) {
    for (const rtrcfg::ScreenosZone &z : cfg.zones) {
        RtrT_Zone *zone = rtr_list_append_new(&params->zones, Rtr_Zone_Create);
        if (zone == nullptr) continue;
        zone->name = dup(z.name);
        zone->zone_type = z.tunnel ? 1 : 0;
        if (!z.vrouter.empty()) zone->virtual_router = dup(z.vrouter);
        if (!z.outer.empty()) zone->outer_zone = dup(z.outer);
        if (!z.pbr.empty()) zone->pbr_policy = dup(z.pbr);
        zone->intra_zone_blocking = z.block ? 1 : 0;
        zone->tcp_rst = z.tcp_rst ? 1 : 0;
        zone->asymmetric_vpn = z.asymmetric_vpn ? 1 : 0;
        zone->reassembly_for_alg = z.reassembly_for_alg ? 1 : 0;
        for (const std::string &s : z.screens) push_text(zone->screens, s);
    }
}

/* The virtual router a zone is bound to (the default one when none is named). */
std::string zone_vrouter(const rtrcfg::ScreenosConfig &cfg, const std::string &zone) {
    for (const rtrcfg::ScreenosZone &z : cfg.zones)
        if (iequals(z.name, zone) && !z.vrouter.empty()) return lower(z.vrouter);
    return kDefaultVrouter;
}

void interfaces_build(const DeviceConfig &config, const std::unordered_map<std::string, RtrT_Interface *> &by_name) {
    for (const rtrcfg::ScreenosInterface &ns : config.screenos.interfaces) {
        auto it = by_name.find(lower(ns.name));
        if (it == by_name.end() || it->second == nullptr) continue;
        RtrT_Interface *rec = it->second;
        if (ns.bgp) rec->bgp_enabled = 1;
        if (ns.zone.empty() && ns.pbr.empty() && ns.nhtb.empty()) continue;
        if (rec->nscr_ptr == nullptr) rec->nscr_ptr = Rtr_Interface_Nscr_Create();
        RtrT_Interface_Nscr *nscr = rec->nscr_ptr;
        if (nscr == nullptr) continue;
        if (!ns.pbr.empty()) set_text(nscr->pbr_policy, ns.pbr);
        for (const auto &[peer, tunnel] : ns.nhtb) {
            RtrT_Nscr_NHTB_Entry *e = rtr_list_append_new(&nscr->nhtb_entries, Rtr_Nscr_NHTB_Entry_Create);
            if (e == nullptr) continue;
            e->peer_address = dup(peer);
            e->vpn_tunnel = dup(tunnel);
        }
        if (ns.zone.empty()) continue;
        set_text(nscr->security_zone, ns.zone);
        Rtr_Interface_Security_Zone_Set(rec, ns.zone.c_str());
    }
}

/* The translations of an interface's mapped and virtual addresses on that interface's NAT row;
 * the translations are those the NAT builder made, one per rule in rule order. */
void nat_interfaces_build(RtrT_Router_Desc *desc, const DeviceConfig &config,
                          const std::unordered_map<std::string, RtrT_Interface *> &by_name) {
    const std::vector<rtrcfg::NatRule> &rules = config.nat_ipsec.nat.rules;
    if (desc->nat_ptr == nullptr || prg_list_size(desc->nat_ptr->xlate_list) != static_cast<int32_t>(rules.size())) return;
    for (std::size_t r = 0; r < rules.size(); ++r) {
        auto it = by_name.find(lower(rules[r].interface));
        auto *xlate = static_cast<RtrT_NAT_Xlate *>(prg_list_access(desc->nat_ptr->xlate_list, static_cast<int32_t>(r)));
        if (it == by_name.end() || it->second == nullptr || xlate == nullptr) continue;
        RtrT_Interface *rec = it->second;
        if (rec->nat_ptr == nullptr) rec->nat_ptr = Rtr_NAT_Interface_Create();
        if (rec->nat_ptr != nullptr) rtr_list_append(&rec->nat_ptr->xlate_list, xlate);
    }
}

/* A port range as comparisons: one "eq" for a single port, else "gt low-1" and "lt high+1". */
void port_range(RtrT_Packet_Filter_Entry *e, int32_t low, int32_t high, bool source) {
    if (low < 0) return;
    auto add = [e, source](int32_t op, int32_t port) {
        RtrT_Port_Comparison *cmp = Rtr_Port_Comparison_Create();
        if (cmp == nullptr) return;
        Rtr_Port_Comparison_Operator_Set(cmp, op);
        Rtr_Port_Comparison_Number_Set(cmp, port);
        if (source) Rtr_Packet_Filter_Entry_Source_Port_Comparison_Insert(e, cmp);
        else Rtr_Packet_Filter_Entry_Destination_Port_Comparison_Insert(e, cmp);
    };
    if (low == high) return add(RTRC_PORT_OP_EQ, low);
    if (low > 0) add(RTRC_PORT_OP_GT, low - 1);
    if (high < 65535) add(RTRC_PORT_OP_LT, high + 1);
}

/* An entry's address: an address book entry or group by name, or an address (a mapped or
 * virtual IP's); any when neither is given. */
void entry_address(RtrT_Packet_Filter_Entry *e, const rtrcfg::ScreenosEntryAddress &a, bool source) {
    if (!a.group.empty()) {
        set_text(source ? e->src_network_object_group : e->dst_network_object_group, a.group);
        return;
    }
    const RtrT_Address address{a.value, a.mask};
    if (source) Rtr_Packet_Filter_Entry_Source_IP_Address_Set(e, address);
    else Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(e, address);
}

/* An entry's service: a service object group by name, or a protocol (any: -1) with source and
 * destination port ranges of its own. */
void entry_service(RtrT_Packet_Filter_Entry *e, const rtrcfg::ScreenosEntryService &s) {
    if (!s.group.empty()) {
        set_text(e->dst_port_service_object_group, s.group);
        return;
    }
    Rtr_Packet_Filter_Entry_Protocol_Set(e, s.protocol);
    port_range(e, s.src_low, s.src_high, true);
    port_range(e, s.dst_low, s.dst_high, false);
}

/* One packet filter per policy, labelled with its id; one entry per service (or member of a
 * service its entries hold in their own columns), source and destination: it matches any. */
void policies_build(RtrT_Router_Desc *desc, const rtrcfg::ScreenosConfig &cfg) {
    for (const rtrcfg::ScreenosPolicy &p : cfg.policies) {
        if (p.disabled || p.left_out) continue; /* matching nothing on the device, or reported */
        RtrT_Packet_Filter *filter = Rtr_Description_Packet_Filter_By_Label_Get(desc, p.id.c_str(), nullptr);
        if (filter == nullptr) continue;
        if (!p.name.empty() && Rtr_Packet_Filter_Description_Get(filter) == nullptr)
            Rtr_Packet_Filter_Description_Set(filter, p.name.c_str());
        using Action = rtrcfg::ScreenosPolicy::Action;
        const int32_t action = p.action == Action::permit ? 2 : p.action == Action::tunnel ? 5 : 1;
        for (const rtrcfg::ScreenosEntryService &service : p.entry_services)
            for (const rtrcfg::ScreenosEntryAddress &source : p.entry_sources)
                for (const rtrcfg::ScreenosEntryAddress &destination : p.entry_destinations) {
                    RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
                    if (e == nullptr) continue;
                    Rtr_Packet_Filter_Entry_Action_Set(e, action);
                    e->source_zone = dup(p.from);
                    e->destination_zone = dup(p.to);
                    Rtr_Packet_Filter_Entry_Source_IP_Address_Set(e, RtrT_Address{0, 0});
                    Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(e, RtrT_Address{0, 0});
                    entry_address(e, source, true);
                    entry_address(e, destination, false);
                    entry_service(e, service);
                    if (p.log) Rtr_Packet_Filter_Entry_Log_Set(e, 1);
                    if (!p.tunnel.empty()) set_text(e->tunnel_name, p.tunnel);
                    e->nat_kind = p.nat_kind;
                    if (!p.nat_pool_id.empty()) e->src_dynamic_ip_pool_id = dup(p.nat_pool_id);
                    if (!p.nat_address.empty()) e->nat_address = dup(p.nat_address);
                    e->nat_port = p.nat_port;
                    Rtr_Packet_Filter_Insert(filter, e);
                }
    }
}

/* The configuration a virtual router's description is built from: the firewall's interfaces
 * (so that the records line up), the virtual router's routes and processes, and, under its OSPF
 * process, the interfaces of its zones that run OSPF. */
DeviceConfig vrouter_config(const DeviceConfig &config, const rtrcfg::ScreenosVrouter &vr) {
    DeviceConfig vc;
    vc.syntax = config.syntax;
    vc.vendor = config.vendor;
    vc.kind = config.kind;
    vc.interfaces = config.interfaces;
    vc.static_routes = vr.routes;
    vc.processes = vr.processes;
    vc.route_maps = vr.route_maps; /* matching the virtual router's own route access lists */
    vc.acl = vr.route_acls;
    for (rtrcfg::RoutingProcess &proc : vc.processes) {
        if (!proc.router_id) proc.router_id = vr.router_id;
        if (proc.protocol == "rip") {
            for (const rtrcfg::ScreenosInterface &ns : config.screenos.interfaces)
                if (ns.rip && zone_vrouter(config.screenos, ns.zone) == lower(vr.name))
                    proc.interfaces.push_back(rtrcfg::ProcessInterface{ns.name, {}, {}, ns.rip_passive, {}, false, 0, {}, {}});
            continue;
        }
        if (proc.protocol != "ospf") continue;
        for (const rtrcfg::ScreenosInterface &ns : config.screenos.interfaces) {
            if (!ns.ospf || zone_vrouter(config.screenos, ns.zone) != lower(vr.name)) continue;
            rtrcfg::ProcessInterface pi;
            pi.name = ns.name;
            pi.area = ns.ospf_area.set ? ns.ospf_area : rtrcfg::AreaId{0, true, true};
            pi.passive = ns.ospf_passive;
            pi.protocol = ns.ospf_values; /* "protocol ospf cost|hello-interval|..." */
            proc.interfaces.push_back(std::move(pi));
        }
    }
    return vc;
}

/* The NetScreen settings of one virtual router: route options, route-lookup preferences,
 * policy-based routing with its match and action groups, and route import/export rules. */
void vrouter_settings_build(RtrT_Nscr_Virtual_Router *rec, const rtrcfg::ScreenosVrouter &vr) {
    rec->max_routes = vr.max_routes;
    rec->nsrp_config_sync = vr.nsrp_config_sync ? 1 : 0;
    rec->advertise_inactive_interface = vr.advertise_inactive_interface ? 1 : 0;
    rec->auto_route_export = vr.auto_route_export ? 1 : 0;
    rec->source_based_routing = vr.source_routing ? 1 : 0;
    rec->source_interface_based_routing = vr.sibr_routing ? 1 : 0;
    rec->destination_routing_pref = vr.destination_pref;
    rec->source_routing_pref = vr.source_pref;
    rec->source_interface_routing_pref = vr.sibr_pref;
    if (!vr.pbr_name.empty()) rec->pbr_name = dup(vr.pbr_name);
    for (const rtrcfg::ScreenosPbrPolicy &p : vr.pbr_policies) {
        RtrT_Nscr_PBR_Policy *policy = rtr_list_append_new(&rec->pbr_policies, Rtr_Nscr_PBR_Policy_Create);
        if (policy == nullptr) continue;
        policy->name = dup(p.name);
        for (const rtrcfg::ScreenosPbrEntry &e : p.entries) {
            RtrT_Nscr_PBR_Policy_Entry *entry = rtr_list_append_new(&policy->entries, Rtr_Nscr_PBR_Policy_Entry_Create);
            if (entry == nullptr) continue;
            entry->entry_id = e.id;
            entry->match_group = dup(e.match_group);
            entry->action_group = dup(e.action_group);
        }
    }
    for (const rtrcfg::ScreenosActionGroup &g : vr.action_groups) {
        RtrT_Nscr_Action_Group *group = rtr_list_append_new(&rec->action_groups, Rtr_Nscr_Action_Group_Create);
        if (group == nullptr) continue;
        group->name = dup(g.name);
        for (const rtrcfg::ScreenosActionEntry &e : g.entries) {
            RtrT_Nscr_Action_Entry *entry = rtr_list_append_new(&group->entries, Rtr_Nscr_Action_Entry_Create);
            if (entry == nullptr) continue;
            if (!e.next_interface.empty()) entry->next_interface = dup(e.next_interface);
            if (!e.next_hop.empty()) entry->next_hop = dup(e.next_hop);
            entry->sequence_number = e.sequence;
        }
    }
    for (const rtrcfg::ScreenosMatchGroup &g : vr.match_groups) {
        RtrT_Nscr_Match_Group *group = rtr_list_append_new(&rec->match_groups, Rtr_Nscr_Match_Group_Create);
        if (group == nullptr) continue;
        group->name = dup(g.name);
        for (const rtrcfg::ScreenosMatchEntry &e : g.entries) {
            RtrT_Nscr_Match_Entry *entry = rtr_list_append_new(&group->entries, Rtr_Nscr_Match_Entry_Create);
            if (entry == nullptr) continue;
            entry->extended_acl = dup(e.acl);
            entry->group_entry_id = e.id;
        }
    }
    for (const rtrcfg::ScreenosRouteExchange &x : vr.exchanges) {
        RtrT_Nscr_Route_Import_Export *rule = rtr_list_append_new(&rec->route_import_export, Rtr_Nscr_Route_Import_Export_Create);
        if (rule == nullptr) continue;
        rule->import = x.import ? 1 : 0;
        rule->virtual_router = dup(x.vrouter);
        if (!x.route_map.empty()) rule->route_map = dup(x.route_map);
        if (!x.protocols.empty()) rule->protocols = dup(x.protocols);
        rule->default_route = x.default_route ? 1 : 0;
    }
}

/* The RIP settings of the interfaces that run RIP in a virtual router, over the versions its
 * process gave them. */
void vrouter_rip_interfaces_build(const DeviceConfig &config, const std::unordered_map<std::string, RtrT_Interface *> &by_name) {
    for (const rtrcfg::ScreenosInterface &ns : config.screenos.interfaces) {
        auto it = by_name.find(lower(ns.name));
        RtrT_Interface_RIP *rip = it == by_name.end() ? nullptr : Rtr_Interface_Settings_RIP_Access(it->second);
        if (rip == nullptr || rip->active != 1) continue;
        if (ns.rip_metric != -1) rip->cost = ns.rip_metric;
        /* ScreenOS splits the horizon without poisoning the routes unless told otherwise. */
        rip->split_horizon = ns.rip_split != -1 ? ns.rip_split : 1;
        if (ns.rip_send != -1) rip->send_version = ns.rip_send;
        if (ns.rip_receive != -1) rip->receive_version = ns.rip_receive;
        if (ns.rip_demand) rip->triggered = 1;
        if (ns.rip_summary) rip->summarization = 1;
        /* the virtual router's route maps filtering the routes the interface takes and sends */
        if (!ns.rip_map_in.empty()) set_text(rip->receive_filter_str, ns.rip_map_in);
        if (!ns.rip_map_out.empty()) set_text(rip->send_filter_str, ns.rip_map_out);
    }
}

/* The extended access lists a virtual router's match groups use, as its packet filters. */
void vrouter_acls_build(RtrT_Router_Desc *vr_desc, const rtrcfg::ScreenosVrouter &vr) {
    for (const rtrcfg::ScreenosAclEntry &a : vr.acl_entries) {
        RtrT_Packet_Filter *filter = Rtr_Description_Packet_Filter_By_Label_Get(vr_desc, a.list.c_str(), nullptr);
        if (filter == nullptr) continue;
        RtrT_Packet_Filter_Entry *e = Rtr_Packet_Filter_Entry_Create();
        if (e == nullptr) continue;
        Rtr_Packet_Filter_Entry_Action_Set(e, 2);
        Rtr_Packet_Filter_Entry_Protocol_Set(e, a.protocol);
        Rtr_Packet_Filter_Entry_Source_IP_Address_Set(e, RtrT_Address{a.src, a.src_mask});
        Rtr_Packet_Filter_Entry_Destination_IP_Address_Set(e, RtrT_Address{a.dst, a.dst_mask});
        port_range(e, a.src_low, a.src_high, true);
        port_range(e, a.dst_low, a.dst_high, false);
        Rtr_Packet_Filter_Insert(filter, e);
    }
}

void vrouters_build(RtrT_Netscreen_Parameters *params, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                    const std::unordered_map<std::string, RtrT_Interface *> &by_name, const char *file_name) {
    for (const rtrcfg::ScreenosVrouter &vr : config.screenos.vrouters) {
        RtrT_Device *device = rtr_list_append_new(&params->virtual_routers, Rtr_Device_Create);
        if (device == nullptr) continue;
        RtrT_Router_Desc *vr_desc = Rtr_Description_Create();
        if (vr_desc == nullptr) continue;
        Rtr_Device_Router_Set(device, vr_desc);
        Rtr_Device_Hostname_Set(device, vr.name.c_str());
        Rtr_Description_Hostname_Set(vr_desc, vr.name.c_str());
        RtrT_Nscr_Virtual_Router *rec = vr_desc->netscreen_vr_ptr = Rtr_Nscr_Virtual_Router_Create();
        if (rec != nullptr) {
            rec->name = dup(vr.name);
            rec->sharable = vr.sharable ? 1 : 0;
            rec->default_virtual_router = iequals(vr.name, kDefaultVrouter) ? 1 : 0;
            vrouter_settings_build(rec, vr);
        }
        if (vr.router_id) vr_desc->router_id = *vr.router_id;
        const DeviceConfig vc = vrouter_config(config, vr);
        policies_apply(vr_desc, vc);
        protocols_apply(vr_desc, vc, records, file_name);
        vrouter_rip_interfaces_build(config, by_name);
        routing_apply(vr_desc, vc, file_name);
        route_maps_apply(vr_desc, vc);
        acls_apply(vr_desc, vc, file_name);
        vrouter_acls_build(vr_desc, vr);
    }
}

} // namespace

void netscreen_apply(RtrT_Router_Desc *desc, const DeviceConfig &config, const std::vector<RtrT_Interface *> &records,
                     const char *file_name) noexcept {
    if (desc == nullptr || config.syntax != rtrcfg::Syntax::screenos) return;
    try {
        if (desc->netscreen_params_ptr == nullptr) desc->netscreen_params_ptr = Rtr_Netscreen_Parameters_Create();
        RtrT_Netscreen_Parameters *params = desc->netscreen_params_ptr;
        if (params == nullptr) return;
        std::unordered_map<std::string, RtrT_Interface *> by_name;
        for (std::size_t i = 0; i < config.interfaces.size() && i < records.size(); ++i)
            by_name.emplace(lower(config.interfaces[i].name), records[i]);
        zones_build(params, config.screenos);
        interfaces_build(config, by_name);
        nat_interfaces_build(desc, config, by_name);
        policies_build(desc, config.screenos);
        vrouters_build(params, config, records, by_name, file_name);
    } catch (...) {
        /* out of memory in a std container: what is built so far stays */
    }
}

} // namespace rtrrec
