/* Tunnel parameters and NHRP settings of IOS tunnel interfaces, and the tunnel settings of JunOS
 * gr- and ip- units, from the tunnel statements the parsers keep with each interface (read by
 * tunnel_ios.cpp and tunnel_junos.cpp). */
#include "common/records/tunnel_build.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "common/ir/config_ir.h"
#include "common/ir/pix_ir.h"
#include "common/ir/tunnel_ir.h"
#include "common/records/plugin_records.h"
#include "common/text/config_text.h"
#include "core/rtr_address.h"
#include "core/rtr_interface.h"
#include "core/rtr_interface_tunnel.h"
#include "prg.h"
#include "routing/rtr_nhrp.h"

namespace rtrrec {

using rtrcfg::DeviceConfig;
using rtrcfg::TunnelIr;
using rtrcfg::TunnelMode;
using rtrcfg::TunnelOp;
using rtrcfg::TunnelStatement;

namespace {

int32_t mode_symbol(TunnelMode mode) {
    switch (mode) {
    case TunnelMode::gre:
        return RTRC_TUNNEL_MODE_GRE;
    case TunnelMode::mgre:
        return RTRC_TUNNEL_MODE_MGRE;
    case TunnelMode::ipip:
        return RTRC_TUNNEL_MODE_IP_IP;
    case TunnelMode::ipsec:
        return RTRC_TUNNEL_MODE_IPSEC;
    case TunnelMode::ipv6_6to4:
        return RTRC_TUNNEL_MODE_IPV6_6TO4;
    case TunnelMode::l2tpv3_multipoint:
        return RTRC_TUNNEL_MODE_L2TPV3_MULTIPOINT;
    case TunnelMode::none:
        break;
    }
    return 0;
}

bool is_parameter(TunnelOp op) { return op <= TunnelOp::mode; }

class TunnelBuilder {
public:
    TunnelBuilder(IssueList &issues, const DeviceConfig &config) : issues_(issues) {
        for (const rtrcfg::PixInterfaceSetting &s : config.pix.interface_settings)
            if (s.nameif && s.interface < config.interfaces.size()) by_nameif_[s.name] = config.interfaces[s.interface].name;
    }

    /* IOS: tunnel parameters and NHRP settings count on a tunnel interface only. Every problem
     * the reader found is reported here, also of an interface no record takes (`rec` NULL): the
     * reader marked its line reported. An NHRP setting of a tunnel makes its NHRP record, even
     * one that is not read. */
    void apply(const TunnelIr &ir, RtrT_Interface *rec) {
        for (const TunnelStatement &st : ir.statements) {
            if (is_parameter(st.op)) {
                if (st.problem) issue(st, st.problem->key, st.problem->reason);
                else if (rec == nullptr || rec->tunnel_params_ptr == nullptr)
                    continue; /* not a tunnel: tunnel statements of other kinds */
                else if (st.op == TunnelOp::source_nameif) source_nameif(rec->tunnel_params_ptr, st);
                else parameter(rec->tunnel_params_ptr, st);
                continue;
            }
            RtrT_Interface_NHRP *n = rec != nullptr && rec->tunnel_params_ptr != nullptr ? Rtr_Interface_NHRP_Get(rec) : nullptr;
            if (st.problem) issue(st, st.problem->key, st.problem->reason);
            else if (n != nullptr) nhrp(n, st);
        }
        if (rec != nullptr) multipoint_destinations(ir, rec);
    }

    /* JunOS "unit N tunnel source A | destination A | key N | ttl N" of a gr- or ip- unit (an fti
     * unit's "tunnel encapsulation gre|ipip source|destination address A"). Without a record
     * (`rec` NULL) the problems the reader found are posted still: it marked their lines
     * reported. */
    void apply_junos(const TunnelIr &ir, RtrT_Interface *rec) {
        for (const TunnelStatement &st : ir.statements) {
            if (rec == nullptr) {
                if (st.problem) issue(st, st.problem->key, st.problem->reason);
                continue;
            }
            RtrT_Interface_Tunnel_Params *t = rec->tunnel_params_ptr;
            if (t == nullptr) {
                issue(st, "tunnel", "tunnel settings on a unit that is no tunnel");
                continue;
            }
            if (t->mode == 0 && ir.unit_mode != TunnelMode::none) t->mode = mode_symbol(ir.unit_mode);
            if (st.problem) issue(st, st.problem->key, st.problem->reason);
            else parameter(t, st);
        }
    }

private:
    /* The static NHRP mappings of a multipoint GRE tunnel ("ip nhrp map A NBMA") are the
     * tunnel's destinations: A inside the tunnel, NBMA in the network beneath. */
    static void multipoint_destinations(const TunnelIr &ir, RtrT_Interface *rec) {
        RtrT_Interface_Tunnel_Params *t = rec->tunnel_params_ptr;
        if (t == nullptr || t->mode != RTRC_TUNNEL_MODE_MGRE) return;
        for (const TunnelStatement &st : ir.statements)
            if (st.op == TunnelOp::nhrp_map && !st.problem)
                Rtr_Interface_Tunnel_Multipoint_Dest_Add(t, st.text.c_str(), st.text2.c_str());
    }

    /* The source a firewall names by its nameif is the interface that carries it. */
    void source_nameif(RtrT_Interface_Tunnel_Params *t, const TunnelStatement &st) {
        auto it = by_nameif_.find(st.text);
        if (it == by_nameif_.end()) issue(st, "tunnel source interface", "no interface has this nameif");
        else Rtr_Interface_Tunnel_Src_Intf_Name_Set(t, it->second.c_str());
    }

    /* Only the statement's keywords go into the report: its values may be secrets. */
    void issue(const TunnelStatement &st, std::string_view keywords, std::string_view reason) {
        rtrcfg::text::add_issue(issues_.add_to(), keywords, reason, st.line);
    }

    static void parameter(RtrT_Interface_Tunnel_Params *t, const TunnelStatement &st) {
        switch (st.op) {
        case TunnelOp::source_address:
            t->src_address = st.address;
            break;
        case TunnelOp::source_interface:
            Rtr_Interface_Tunnel_Src_Intf_Name_Set(t, st.text.c_str());
            break;
        case TunnelOp::destination:
            t->dest_address = st.address;
            break;
        case TunnelOp::key:
            t->gre_key = st.number;
            break;
        case TunnelOp::ttl:
            t->ttl = st.number;
            break;
        case TunnelOp::checksum:
            t->gre_checksum = 1;
            break;
        case TunnelOp::sequence:
            t->gre_sequence = 1;
            break;
        case TunnelOp::vrf:
            prg_mem_free(t->vrf_name);
            t->vrf_name = prg_string_copy(st.text.c_str());
            break;
        case TunnelOp::mode:
            if (st.mode != TunnelMode::none) t->mode = mode_symbol(st.mode);
            break;
        default:
            break;
        }
    }

    static void nhrp(RtrT_Interface_NHRP *n, const TunnelStatement &st) {
        switch (st.op) {
        case TunnelOp::nhrp_network_id:
            Rtr_NHRP_Network_ID_Set(n, static_cast<double>(st.number));
            break;
        case TunnelOp::nhrp_holdtime:
            Rtr_NHRP_Holdtime_Set(n, st.number);
            break;
        case TunnelOp::nhrp_authentication:
            Rtr_NHRP_Authentication_String_Set(n, st.text.c_str());
            break;
        case TunnelOp::nhrp_server:
            Rtr_NHRP_Server_Add(
                n, Rtr_NHRP_Server_Create(RtrT_Address{st.address, 0xFFFFFFFFu}, RtrT_Address{st.network, st.network_mask}));
            break;
        case TunnelOp::nhrp_multicast_dynamic:
            Rtr_NHRP_Multicast_Dynamic_Mapping_Set(n, 1);
            break;
        case TunnelOp::nhrp_multicast_destination:
            if (RtrT_Address *dest = Rtr_Address_Create()) {
                dest->value = st.address;
                Rtr_NHRP_Multicast_Destination_Add(n, dest);
            }
            break;
        case TunnelOp::nhrp_map:
            Rtr_NHRP_Static_Next_Hop_Mapping_Add(
                n, Rtr_NHRP_Static_Next_Hop_Mapping_Create(st.text.c_str(), st.text2.c_str(), "255.255.255.255"));
            break;
        case TunnelOp::nhrp_server_only:
            Rtr_NHRP_Server_Mode_Set(n, 1);
            if (st.number == 1) Rtr_NHRP_Server_Caching_Set(n, 0);
            break;
        case TunnelOp::nhrp_registration_unique:
            Rtr_NHRP_Registration_Unique_Set(n, 1);
            break;
        case TunnelOp::nhrp_max_send:
            Rtr_NHRP_Packet_Limit_Set(n, st.number, st.number2);
            break;
        case TunnelOp::nhrp_responder:
            Rtr_NHRP_Responding_Interface_Set(n, st.text.c_str());
            break;
        case TunnelOp::nhrp_interest:
            Rtr_NHRP_Access_List_Add(n, st.number);
            break;
        case TunnelOp::nhrp_record:
            Rtr_NHRP_Record_Set(n, 1);
            break;
        default:
            break;
        }
    }

    IssueList &issues_;
    std::unordered_map<std::string, std::string> by_nameif_;
};

} // namespace

void tunnels_apply(const DeviceConfig &config, const std::vector<RtrT_Interface *> &records, const char *file_name) noexcept {
    try {
        IssueList issues;
        TunnelBuilder builder(issues, config);
        const bool junos = config.junos();
        /* A JunOS unit 0 is folded into its interface's record: its settings go there. */
        std::unordered_map<std::string_view, RtrT_Interface *> by_name;
        for (std::size_t i = 0; i < config.interfaces.size() && i < records.size(); ++i) {
            const rtrcfg::Interface &intf = config.interfaces[i];
            RtrT_Interface *rec = records[i];
            if (!junos) {
                builder.apply(intf.tunnel, rec);
                continue;
            }
            const TunnelIr &ir = intf.tunnel;
            if (ir.statements.empty()) continue;
            if (rec == nullptr && !intf.parent.empty()) {
                if (by_name.empty())
                    for (std::size_t k = 0; k < config.interfaces.size() && k < records.size(); ++k)
                        if (records[k] != nullptr) by_name.emplace(config.interfaces[k].name, records[k]);
                if (auto it = by_name.find(intf.parent); it != by_name.end()) rec = it->second;
            }
            builder.apply_junos(ir, rec);
        }
        issues.post(file_name);
    } catch (...) {
        /* Out of memory: the interfaces keep what was set so far. */
    }
}

} // namespace rtrrec
