/* The VPN record builder: one BGP VPN instance per VRF or VRF, VPLS or L2VPN routing instance,
 * with its route distinguisher, route targets, maps, route limit and VPLS sites; pseudowire
 * classes, VFIs, cross-connect groups (IOS-XR xconnect and bridge groups), L2TP classes and the
 * content-switching module's server-load-balancing record. */
#include "common/records/vpn_build.h"

#include "common/ir/config_ir.h"
#include "common/records/intf_kind_places.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"

#include "core/rtr_description.h"
#include "core/rtr_description_intf.h"
#include "core/rtr_interface.h"
#include "core/rtr_mpls_intf.h"
#include "core/rtr_record.h"
#include "mpls/rtr_mpls_records.h"
#include "prg.h"
#include "vpn/rtr_bgp_vpn.h"
#include "vpn/rtr_l2vpn.h"
#include "vpn/rtr_ldp_vpn.h"

namespace rtrrec {

namespace {

char *copy(const std::string &text) { return text.empty() ? nullptr : prg_string_copy(text.c_str()); }

void text_list(PrgT_List **list, const std::vector<std::string> &names) {
    for (const std::string &n : names) rtr_text_list_append(list, n.c_str());
}

/* A VPLS instance signalled by LDP ("vpls-id", "neighbor") rather than by BGP. */
bool ldp_signalled(const rtrcfg::VpnInstance &vi) { return vi.type == 1 && (vi.vpls_id != -1 || !vi.vpls_neighbors.empty()); }

void instances_apply(RtrT_Router_Desc *desc, const rtrcfg::VpnConfig &vpn) {
    /* Instances of the kinds that carry a distinguisher (vrf, vpls, l2vpn) and have none of their
     * own are numbered from the device's id; a virtual router or forwarding instance stays a VRF
     * without route distinguisher. */
    const bool number_rds = !vpn.rd_base.empty() && !desc->rd_base;
    int32_t rd_counter = 0;
    for (const rtrcfg::VpnInstance &vi : vpn.instances) {
        if (vi.type < 0) continue;       /* layer-2 switching and EVPN instances are no VRF */
        if (ldp_signalled(vi)) continue; /* an LDP VPLS is a customer profile, not a BGP VPN */
        RtrT_BGP_VPN_Instance *rec = Rtr_BGP_VPN_Instance_Create();
        if (!rtr_list_append(&desc->bgp_vpn_lptr, rec, Rtr_BGP_VPN_Instance_Destroy)) continue;
        Rtr_BGP_VPN_Instance_Name_Set(rec, vi.name.c_str());
        rec->type = vi.type;
        if (!vi.rd.empty()) {
            Rtr_BGP_VPN_Instance_Route_Distinguisher_Set(rec, vi.rd.c_str());
        } else if (number_rds && vi.auto_rd) {
            const std::string rd = vpn.rd_base + ':' + std::to_string(++rd_counter);
            Rtr_BGP_VPN_Instance_Route_Distinguisher_Set(rec, rd.c_str());
        }
        rec->vpn_id = copy(vi.vpn_id);
        for (const rtrcfg::VpnRouteTarget &t : vi.targets) {
            RtrT_BGP_VPN_Route_Target *rt = Rtr_BGP_VPN_Route_Target_Create();
            if (!rtr_list_append(&rec->route_targets, rt, Rtr_BGP_VPN_Route_Target_Destroy)) continue;
            Rtr_BGP_VPN_Route_Target_ID_Set(rt, t.value.c_str());
            rt->action = t.action;
        }
        text_list(&rec->import_policies, vi.import_policies);
        text_list(&rec->export_policies, vi.export_policies);
        if (vi.table_label) rec->label = 1;
        if (vi.auto_export) rec->auto_export = 1;
        if (vi.max_routes > 0) {
            rec->max_routes = vi.max_routes;
            rec->max_routes_warning_only = vi.max_routes_warn_only ? 1 : 0;
            rec->max_routes_warning_threshold = vi.max_routes_threshold;
        }
        rec->site_range = vi.site_range;
        rec->mac_table_size = vi.mac_table_size;
        rec->encapsulation_type = copy(vi.encapsulation);
        rec->receive_filter = copy(vi.receive_filter);
        rec->send_filter = copy(vi.send_filter);
        for (const rtrcfg::VpnInstance::Site &s : vi.sites) {
            RtrT_BGP_L2VPN_VPLS_Site *site = Rtr_BGP_VPLS_Site_Create();
            if (!rtr_list_append(&rec->sites, site, Rtr_BGP_VPLS_Site_Destroy)) continue;
            site->name = copy(s.name);
            site->site_id = s.id;
        }
    }
}

template <typename T>
T *append(PrgT_List **list, T *e) {
    if (!e) return nullptr;
    if (!*list) *list = prg_list_create();
    if (!*list) return nullptr;
    prg_list_insert(*list, e, PRGC_LISTPOS_TAIL);
    return e;
}

void l2vpn_apply(RtrT_Router_Desc *desc, const rtrcfg::VpnConfig &vpn, int32_t vendor_os) {
    for (const rtrcfg::VpnPwClass &c : vpn.pw_classes) {
        if (Rtr_Pwire_Class_Access(c.name.c_str(), desc->pwire_class_lptr)) continue; /* first definition wins */
        RtrT_Pwire_Class *rec = rtr_list_append_new(&desc->pwire_class_lptr, Rtr_Pwire_Class_Create, c.name.c_str(), vendor_os);
        if (!rec) continue;
        rec->encapsulation = copy(c.encapsulation);
        rec->path_mtu_discovery = c.pmtu ? 1 : 0;
        rec->tos = c.tos;
        rec->df_bit = c.df_bit ? 1 : 0;
        rec->ttl = c.ttl;
        rec->sequencing = c.sequencing;
        if (c.fallback_disabled) rec->fallback_disabled = 1;
        rec->preferred_interface = copy(c.preferred_interface);
        rec->preferred_peer_1 = copy(c.preferred_peer);
    }
    for (const rtrcfg::VpnVfi &v : vpn.vfis) {
        RtrT_Vfi *rec = Rtr_Vfi_Access(v.name.c_str(), desc->vfi_lptr);
        if (!rec) rec = rtr_list_append_new(&desc->vfi_lptr, Rtr_Vfi_Create, v.name.c_str(), vendor_os);
        if (!rec) continue;
        if (v.vlan_id >= 0) rec->vlan_id = v.vlan_id;
        if (v.bridge_domain >= 0) rec->bridge_domain_id = v.bridge_domain;
        for (const rtrcfg::VpnVfiNeighbor &n : v.neighbors) {
            if (Rtr_Vfi_Neighbor_Access(n.address.c_str(), rec->neighbors)) continue;
            RtrT_Vfi_Neighbor *nb = rtr_list_append_new(&rec->neighbors, Rtr_Vfi_Neighbor_Create, n.address.c_str(), vendor_os);
            if (!nb) continue;
            if (n.encapsulation == "mpls" || n.encapsulation == "MPLS") nb->encapsulation_mpls = 1;
            else nb->encapsulation = copy(n.encapsulation);
            if (n.no_split_horizon) nb->split_horizon_disabled = 1;
        }
    }
    for (const rtrcfg::VpnXconnectGroup &g : vpn.xconnect_groups) {
        RtrT_VPN_Cross_Connect_Group *group = rtr_list_append_new(&desc->vpn_xc_group_lptr, Rtr_VPN_Cross_Connect_Group_Create);
        if (!group) continue;
        group->name = copy(g.name);
        for (const rtrcfg::VpnXconnect &x : g.xconnects) {
            RtrT_L2VPN_Cross_Connect *xc = rtr_list_append_new(&group->cross_connects, Rtr_L2VPN_Cross_Connect_Create);
            if (!xc) continue;
            xc->name = copy(x.name);
            for (const std::string &i : x.interfaces) rtr_text_list_append(&xc->interfaces, i.c_str());
            for (const rtrcfg::VpnPwNeighbor &n : x.neighbors) {
                RtrT_L2VPN_Cross_Connect_Neighbor *nb =
                    rtr_list_append_new(&xc->neighbors, Rtr_L2VPN_Cross_Connect_Neighbor_Create, vendor_os);
                if (!nb) continue;
                nb->address = copy(n.address);
                nb->pw_class = copy(n.pw_class);
                nb->pw_id = n.pw_id;
                if (n.local_label != -1) nb->local_label = n.local_label;
                if (n.remote_label != -1) nb->remote_label = n.remote_label;
                if (n.l2tp_static) {
                    nb->manual_session = 1;
                    nb->local_session_id = n.local_session;
                    nb->remote_session_id = n.remote_session;
                    nb->cookie_local_low = n.local_cookie_low;
                    nb->cookie_local_high = n.local_cookie_high;
                    nb->cookie_remote_low = n.remote_cookie_low;
                    nb->cookie_remote_high = n.remote_cookie_high;
                }
                /* The control word and transport mode come from the neighbour's pseudowire class. */
                for (const rtrcfg::VpnPwClass &c : vpn.pw_classes) {
                    if (c.name != n.pw_class) continue;
                    if (c.control_word != -1) nb->control_word = c.control_word;
                    if (c.transport_mode != -1) nb->transport_mode = c.transport_mode;
                }
            }
        }
    }
    for (const rtrcfg::VpnL2tpClass &c : vpn.l2tp_classes) {
        RtrT_L2TP_Control_Channel *rec = rtr_list_append_new(&desc->l2tp_cc_lptr, RtrT_L2TP_Control_Channel_Create);
        if (!rec) continue;
        rec->class_name = copy(c.name);
        if (c.receive_window >= 0) rec->receive_window_size = c.receive_window;
        if (c.hello >= 0) rec->hello_interval = c.hello;
        if (c.timeout >= 0) rec->timeout = c.timeout;
        if (c.retransmit_retries >= 0) rec->retransmit_retries = c.retransmit_retries;
        if (c.retransmit_initial >= 0) rec->retransmit_initial_retries = c.retransmit_initial;
        if (c.timeout_min >= 0) rec->retransmit_timeout_min = c.timeout_min;
        if (c.timeout_max >= 0) rec->retransmit_timeout_max = c.timeout_max;
        rec->authentication = c.authentication ? 1 : 0;
        rec->host_name = copy(c.host_name);
        if (c.hidden) rec->hidden = 1;
        if (!c.password.empty()) {
            rec->password = copy(c.password);
            rec->encryption_type = c.password_type == 7 ? 7 : 0;
        }
    }
}

/* The content-switching module into the server-load-balancing record. */
void csm_apply(RtrT_Router_Desc *desc, const rtrcfg::VpnCsm &csm) {
    if (!csm.present || desc->slb_ptr) return;
    auto *slb = static_cast<RtrT_Server_Load_Balancing *>(prg_mem_alloc(sizeof(RtrT_Server_Load_Balancing)));
    if (!slb) return;
    *slb = RtrT_Server_Load_Balancing{};
    desc->slb_ptr = slb;
    for (const rtrcfg::VpnCsmVlan &v : csm.vlans) {
        if (v.client) {
            if (!slb->client_vlan_lptr && !(slb->client_vlan_lptr = prg_list_create()))
                continue; /* list first: no element left over */
            auto *e = static_cast<RtrT_SLB_Client_Vlan *>(prg_mem_alloc(sizeof(RtrT_SLB_Client_Vlan)));
            if (!e) continue;
            *e = RtrT_SLB_Client_Vlan{copy(v.address), copy(v.mask), copy(v.gateway), nullptr, nullptr, v.id};
            append(&slb->client_vlan_lptr, e);
        } else {
            if (!slb->server_vlan_lptr && !(slb->server_vlan_lptr = prg_list_create())) continue;
            auto *e = static_cast<RtrT_SLB_Server_Vlan *>(prg_mem_alloc(sizeof(RtrT_SLB_Server_Vlan)));
            if (!e) continue;
            *e = RtrT_SLB_Server_Vlan{copy(v.address), copy(v.mask), copy(v.gateway), v.id};
            append(&slb->server_vlan_lptr, e);
        }
    }
    for (const rtrcfg::VpnCsmFarm &f : csm.farms) {
        if (!slb->server_farm_lptr && !(slb->server_farm_lptr = prg_list_create())) continue;
        auto *farm = static_cast<RtrT_SLB_Server_Farm *>(prg_mem_alloc(sizeof(RtrT_SLB_Server_Farm)));
        if (!farm) continue;
        *farm = RtrT_SLB_Server_Farm{copy(f.name), 0, nullptr};
        append(&slb->server_farm_lptr, farm);
        for (const rtrcfg::VpnCsmRealServer &r : f.reals) {
            if (!farm->real_server_lptr && !(farm->real_server_lptr = prg_list_create())) continue;
            auto *real = static_cast<RtrT_SLB_Real_Server *>(prg_mem_alloc(sizeof(RtrT_SLB_Real_Server)));
            if (!real) continue;
            *real = RtrT_SLB_Real_Server{copy(r.address), r.in_service ? 1 : 0, r.port};
            append(&farm->real_server_lptr, real);
        }
    }
    for (const rtrcfg::VpnCsmVserver &v : csm.vservers) {
        if (!slb->virtual_server_lptr && !(slb->virtual_server_lptr = prg_list_create())) continue;
        auto *vs = static_cast<RtrT_SLB_Virtual_Server *>(prg_mem_alloc(sizeof(RtrT_SLB_Virtual_Server)));
        if (!vs) continue;
        *vs = RtrT_SLB_Virtual_Server{copy(v.name), copy(v.farm), copy(v.vip), nullptr, 0, v.in_service ? 1 : 0, v.client_vlan};
        append(&slb->virtual_server_lptr, vs);
    }
}

/* The site of `vi` that names interface `name` ("site S interface X"), else its first site;
 * nullptr for an instance without sites. */
const rtrcfg::VpnInstance::Site *site_of(const rtrcfg::VpnInstance &vi, const std::string &name,
                                         const rtrcfg::VpnInstance::Site::Interface **named) {
    for (const rtrcfg::VpnInstance::Site &s : vi.sites)
        for (const rtrcfg::VpnInstance::Site::Interface &i : s.interfaces)
            if (i.name == name) {
                *named = &i;
                return &s;
            }
    return vi.sites.empty() ? nullptr : &vi.sites.front();
}

/* "family vpls|ccc filter input|output F" of a unit: the packet filters of its layer-2 VPN
 * (the first of each direction). */
void l2vpn_filters(const rtrcfg::Interface &intf, Rtr_Interface_BGP_L2VPN_VPLS_Interface *v) {
    std::vector<std::string_view> w;
    for (const rtrcfg::Setting &s : intf.settings) {
        if (s.key != "family") continue;
        rtrcfg::text::split_space_tab(s.args, w);
        if ((rtrcfg::text::word(w, 0) != "vpls" && rtrcfg::text::word(w, 0) != "ccc") || rtrcfg::text::word(w, 1) != "filter" ||
            rtrcfg::text::word(w, 3).empty())
            continue;
        const std::string_view dir = rtrcfg::text::word(w, 2);
        char **slot = dir == "input" ? &v->receive_filter_str : dir == "output" ? &v->send_filter_str : nullptr;
        if (slot && !*slot) *slot = copy(std::string(rtrcfg::text::word(w, 3)));
    }
}

/* The interfaces of a VPLS or L2VPN routing instance get their BGP layer-2 VPN settings: the
 * site that names the interface (else the instance's first site) and the remote site it
 * connects to. A unit folded into its interface is found by the interface's name. */
void vpls_interfaces_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) {
    for (const rtrcfg::Interface &intf : config.interfaces) {
        if (intf.vrf.empty()) continue;
        const rtrcfg::VpnInstance *vi = nullptr;
        for (const rtrcfg::VpnInstance &i : config.vpn.instances)
            if (i.name == intf.vrf && (i.type == 1 || i.type == 2) && !ldp_signalled(i)) vi = &i;
        if (!vi) continue;
        RtrT_Interface *rec = Rtr_Description_Interface_By_Name_Access(desc, intf.name.c_str());
        if (!rec && !intf.parent.empty()) rec = Rtr_Description_Interface_By_Name_Access(desc, intf.parent.c_str());
        if (!rec || rec->bgp_vpls_ptr) continue;
        rec->bgp_vpls_ptr = Rtr_Interface_BGP_VPLS_Create();
        const rtrcfg::VpnInstance::Site::Interface *named = nullptr;
        const rtrcfg::VpnInstance::Site *site = site_of(*vi, intf.name, &named);
        if (rec->bgp_vpls_ptr && site) rec->bgp_vpls_ptr->site_name_str = copy(site->name);
        if (rec->bgp_vpls_ptr && named) rec->bgp_vpls_ptr->remote_site_id = named->remote_site_id;
        if (rec->bgp_vpls_ptr) l2vpn_filters(intf, rec->bgp_vpls_ptr);
        /* A disabled unit or interface ("disable") is a disabled member of its instance. */
        if (rec->bgp_vpls_ptr && (intf.shutdown || rec->shutdown == 1)) rec->bgp_vpls_ptr->status = 0;
        if (!rec->vrf_name) Rtr_Interface_VRF_Name_Set(rec, intf.vrf.c_str());
    }
}

/* True, after reporting the statement of `line`, when the interface's kind attaches no
 * pseudowire in the model. */
bool pseudowire_refused(const RtrT_Interface *rec, std::string_view keywords, int32_t line, IssueList &issues) {
    const char *kind = kind_without(rec, IntfValue::pseudowire);
    if (kind == nullptr) return false;
    rtrcfg::text::add_issue(issues.add_to(), keywords, kind_without_reason(kind), line);
    return true;
}

/* IOS interface xconnects: the interface's LDP VPN settings (virtual circuit, peer, VFI). */
void xconnects_apply(RtrT_Router_Desc *desc, const rtrcfg::VpnConfig &vpn, IssueList &issues) {
    for (const rtrcfg::VpnIntfXconnect &x : vpn.intf_xconnects) {
        RtrT_Interface *rec = Rtr_Description_Interface_By_Name_Access(desc, x.interface.c_str());
        if (!rec || pseudowire_refused(rec, "xconnect", x.line, issues)) continue;
        if (!rec->ldp_vpn_ptr) {
            rec->ldp_vpn_ptr = Rtr_LDP_VPN_Interface_Create();
            if (!rec->ldp_vpn_ptr) continue;
            rec->ldp_vpn_ptr->name = copy(x.interface);
        }
        RtrT_LDP_VPN_Interface *v = rec->ldp_vpn_ptr;
        if (!x.vfi.empty()) {
            prg_mem_free(v->vfi_name);
            v->vfi_name = copy(x.vfi);
            continue;
        }
        if (x.bridge_domain >= 0) v->bridge_domain_id = x.bridge_domain;
        if (x.peer.empty()) continue;
        /* The xconnect's "encapsulation mpls|l2tpv3" is how the pseudowire is carried, not a
         * virtual-circuit type: the VC type is the interface's own encapsulation (a service
         * instance's, which the interface's own replaces where it has one). */
        if (!x.vc_type.empty() && !v->vc_type) v->vc_type = copy(x.vc_type);
        v->vc_id = x.vc_id;
        rtr_text_list_append(&v->remote_peers, x.peer.c_str());
    }
}

/* JunOS l2circuits: the interface's LDP VPN settings (virtual circuit, peer, MTU). */
void l2circuits_apply(RtrT_Router_Desc *desc, const rtrcfg::VpnConfig &vpn, IssueList &issues) {
    for (const rtrcfg::VpnL2circuit &c : vpn.l2circuits) {
        RtrT_Interface *rec = Rtr_Description_Interface_By_Name_Access(desc, c.interface.c_str());
        if (!rec && c.interface.size() > 2 && c.interface.ends_with(".0"))
            rec = Rtr_Description_Interface_By_Name_Access(desc, c.interface.substr(0, c.interface.size() - 2).c_str());
        if (!rec || rec->ldp_vpn_ptr ||
            pseudowire_refused(rec, "l2circuit neighbor " + c.neighbor + " interface " + c.interface, c.line, issues))
            continue;
        RtrT_LDP_VPN_Interface *v = rec->ldp_vpn_ptr = Rtr_LDP_VPN_Interface_Create();
        if (!v) continue;
        v->name = copy(c.interface);
        v->vc_id = c.vc_id;
        v->vc_type = copy(c.encapsulation);
        v->mtu = c.mtu;
        v->protect_interface = copy(c.protect_interface);
        v->community = copy(c.community);
        rtr_text_list_append(&v->remote_peers, c.neighbor.c_str());
    }
}

/* JunOS LDP-signalled VPLS instances ("vpls-id", "neighbor"): the device's customer profiles, one
 * per instance, with its neighbours as remote peers and its interfaces as ports. */
void ldp_vpls_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config) {
    for (const rtrcfg::VpnInstance &vi : config.vpn.instances) {
        if (!ldp_signalled(vi)) continue;
        if (!desc->ldp_vpn_ptr) desc->ldp_vpn_ptr = Rtr_LDP_VPN_Create();
        if (!desc->ldp_vpn_ptr) return;
        RtrT_LDP_VPN_Customer_Profile *p =
            rtr_list_append_new(&desc->ldp_vpn_ptr->customer_profiles, Rtr_LDP_VPN_Customer_Profile_Create);
        if (!p) continue;
        p->name = copy(vi.name);
        if (vi.vpls_id != -1) p->customer_id = vi.vpls_id;
        if (vi.site_range != -1) p->site_range = vi.site_range;
        for (const std::string &n : vi.vpls_neighbors) {
            RtrT_LDP_VPN_Peer *peer = rtr_list_append_new(&p->remote_peers, Rtr_LDP_VPN_Peer_Create);
            if (!peer) continue;
            peer->ip_address = copy(n);
            if (vi.vpls_id != -1) peer->vc_id = vi.vpls_id;
            /* The instance's "encapsulation-type" is the type of each of its pseudowires. */
            peer->vc_type = copy(vi.encapsulation);
        }
        for (const rtrcfg::Interface &intf : config.interfaces)
            if (intf.vrf == vi.name) rtr_text_list_append(&p->ports, intf.name.c_str());
    }
}

/* JunOS "protocols connections": the device's cross-connect record. */
void connections_apply(RtrT_Router_Desc *desc, const rtrcfg::VpnConfig &vpn) {
    if (vpn.connections.empty() || desc->cc_ptr) return;
    RtrT_CC *cc = desc->cc_ptr = Rtr_CC_Create();
    if (!cc) return;
    auto nth = [](const std::vector<std::string> &v, std::size_t i) { return i < v.size() ? copy(v[i]) : nullptr; };
    for (const rtrcfg::VpnConnection &c : vpn.connections) {
        if (c.kind == 0) {
            RtrT_L2Switch_CC *e = rtr_list_append_new(&cc->l2switch_ccs, Rtr_L2Switch_CC_Create);
            if (!e) continue;
            e->name = copy(c.name);
            e->interface_1 = nth(c.interfaces, 0);
            e->interface_2 = nth(c.interfaces, 1);
        } else if (c.kind == 1) {
            RtrT_LSP_Tunnel_CC *e = rtr_list_append_new(&cc->lsp_tunnel_ccs, Rtr_LSP_Tunnel_CC_Create);
            if (!e) continue;
            e->name = copy(c.name);
            e->interface_name = nth(c.interfaces, 0);
            e->receive_lsp = copy(c.receive_lsp);
            e->transmit_lsp = copy(c.transmit_lsp);
        } else {
            RtrT_LSP_Stitch_CC *e = rtr_list_append_new(&cc->lsp_stitch_ccs, Rtr_LSP_Stitch_CC_Create);
            if (!e) continue;
            e->name = copy(c.name);
            e->receive_lsp = copy(c.receive_lsp);
            e->transmit_lsp = copy(c.transmit_lsp);
        }
    }
}

} // namespace

void vpn_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const char *file_name) noexcept {
    if (!desc) return;
    try {
        IssueList issues;
        instances_apply(desc, config.vpn);
        if (!config.vpn.rd_base.empty() && !desc->rd_base) {
            desc->rd_base = prg_string_copy(config.vpn.rd_base.c_str());
        }
        const int32_t vendor_os = config.junos()  ? RTRC_DEFAULT_VALUES_JUNIPER_JUNOS
                                  : config.ios_xr ? RTRC_DEFAULT_VALUES_CISCO_IOS_XR
                                                  : RTRC_DEFAULT_VALUES_CISCO_IOS;
        l2vpn_apply(desc, config.vpn, vendor_os);
        csm_apply(desc, config.vpn.csm);
        vpls_interfaces_apply(desc, config);
        xconnects_apply(desc, config.vpn, issues);
        l2circuits_apply(desc, config.vpn, issues);
        ldp_vpls_apply(desc, config);
        connections_apply(desc, config.vpn);
        issues.post(file_name);
    } catch (...) {}
}

} // namespace rtrrec
