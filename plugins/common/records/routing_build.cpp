// The device's BGP record from the parsed BGP processes: router-wide settings per VRF, networks
// per address family, neighbours with remote AS, peer group, update source and description
// (group values apply to members that do not set their own), and the group definitions.
#include "routing_build.h"
#include "bgp_peer_build.h"

#include <charconv>
#include <climits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/rtr_default_values.h"
#include "core/rtr_description.h"
#include "prg.h"
#include "routing/rtr_bgp.h"

namespace rtrrec {
namespace {

using rtrcfg::DeviceConfig;
using rtrcfg::Neighbor;
using rtrcfg::RoutingProcess;

/* An AS number as written ("65001", or "1.10" in dotted form) within 1..INT32_MAX; -1 when it
 * cannot be read. */
int32_t as_number_parse(std::string_view text) noexcept {
    auto number = [](std::string_view t, uint64_t &out) {
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return !t.empty() && ec == std::errc() && end == t.data() + t.size();
    };
    uint64_t value = 0;
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos) {
        if (!number(text, value)) return -1;
    } else {
        uint64_t high = 0, low = 0;
        if (!number(text.substr(0, dot), high) || !number(text.substr(dot + 1), low) || high > 65535 || low > 65535) return -1;
        value = high * 65536 + low;
    }
    return value >= 1 && value <= INT32_MAX ? static_cast<int32_t>(value) : -1;
}

char *copy_or_null(const std::string &text) noexcept { return text.empty() ? nullptr : prg_string_copy(text.c_str()); }

class BgpBuilder {
public:
    BgpBuilder(RtrT_Router_Desc *desc, const DeviceConfig &config)
        : desc_(desc), config_(config),
          vendor_os_(config.syntax == rtrcfg::Syntax::junos_braces || config.syntax == rtrcfg::Syntax::junos_set
                         ? RTRC_DEFAULT_VALUES_JUNIPER_JUNOS
                         : RTRC_DEFAULT_VALUES_CISCO_IOS) {}

    void build() {
        for (const RoutingProcess &proc : config_.processes) {
            if (proc.protocol != "bgp") continue;
            RtrT_BGP *bgp = record();
            if (bgp == nullptr) return;
            /* "router bgp N" names the device's AS when nothing else (JunOS routing-options) did. */
            if (desc_->as_number <= 0) {
                const int32_t as = as_number_parse(proc.id);
                if (as > 0) Rtr_Description_AS_Number_Set(desc_, as);
            }
            global_props(proc.vrf);
            for (const rtrcfg::Network &net : proc.networks) network(net.vrf.empty() ? proc.vrf : net.vrf, net);
            /* Group definitions first, so that members find their group's values. */
            std::unordered_map<std::string, const Neighbor *> groups;
            for (const Neighbor &n : proc.neighbors)
                if (n.is_group) {
                    groups.emplace(n.peer, &n);
                    neighbor_group(n);
                }
            for (const Neighbor &n : proc.neighbors)
                if (!n.is_group && n.is_address) neighbor(n, find_group(groups, n.peer_group), proc.vrf);
        }
    }

private:
    RtrT_BGP *record() {
        if (desc_->bgp_ptr == nullptr) desc_->bgp_ptr = Rtr_BGP_Create();
        return desc_->bgp_ptr;
    }

    static const Neighbor *find_group(const std::unordered_map<std::string, const Neighbor *> &groups, const std::string &name) {
        if (name.empty()) return nullptr;
        auto it = groups.find(name);
        return it == groups.end() ? nullptr : it->second;
    }

    /* The router-wide settings of the global process, or of the VRF's routing instance. */
    void global_props(const std::string &vrf) {
        RtrT_BGP *bgp = desc_->bgp_ptr;
        if (vrf.empty()) {
            if (bgp->global_props_ptr == nullptr) bgp->global_props_ptr = Rtr_BGP_Global_Props_Create(vendor_os_);
            return;
        }
        if (!instance_vrfs_.insert(vrf).second) return;
        if (bgp->routing_instance_lptr == nullptr) bgp->routing_instance_lptr = prg_list_create();
        RtrT_BGP_Routing_Instance *ri = Rtr_BGP_Routing_Instance_Create();
        if (ri == nullptr) return;
        ri->name = prg_string_copy(vrf.c_str());
        ri->global_props_ptr = Rtr_BGP_Global_Props_Create(vendor_os_);
        prg_list_insert(bgp->routing_instance_lptr, ri, PRGC_LISTPOS_TAIL);
    }

    /* The IPv4 unicast address family of the VRF ("" = global), made on first use. */
    RtrT_BGP_Address_Family *address_family(const std::string &vrf) {
        auto it = families_.find(vrf);
        if (it != families_.end()) return it->second;
        RtrT_BGP_Address_Family *af = Rtr_BGP_Address_Family_Create();
        if (af == nullptr) return nullptr;
        af->af = 1;
        af->af_type = 2;
        af->vrf_name = copy_or_null(vrf);
        af->global_af_props_ptr = Rtr_BGP_Global_AF_Props_Create(vendor_os_);
        prg_list_insert(desc_->bgp_ptr->af_lptr, af, PRGC_LISTPOS_TAIL);
        families_.emplace(vrf, af);
        return af;
    }

    void network(const std::string &vrf, const rtrcfg::Network &net) {
        const uint32_t mask = net.mask_given ? net.prefix.mask : RTRC_BGP_NETWORK_NO_MASK;
        std::string key = vrf;
        key.append(1, '\0').append(std::to_string(net.prefix.value)).append(1, '/').append(std::to_string(mask));
        if (!networks_.insert(std::move(key)).second) return;
        RtrT_BGP_Address_Family *af = address_family(vrf);
        if (af == nullptr || af->global_af_props_ptr == nullptr) return;
        RtrT_BGP_Global_AF_Properties *gaf = af->global_af_props_ptr;
        if (gaf->network_lptr == nullptr) gaf->network_lptr = prg_list_create();
        RtrT_BGP_Network *rec = Rtr_BGP_Network_Create(vendor_os_);
        if (rec == nullptr) return;
        rec->network = net.prefix.value;
        rec->mask = mask;
        prg_list_insert(gaf->network_lptr, rec, PRGC_LISTPOS_TAIL);
    }

    void neighbor(const Neighbor &n, const Neighbor *group, const std::string &proc_vrf) {
        uint32_t address = 0;
        if (!rtrcfg::parse_ipv4(n.peer, address)) return;
        RtrT_BGP_Neighbor *rec = Rtr_BGP_Neighbor_Create(vendor_os_);
        if (rec == nullptr) return;
        rec->address = address;
        const std::string &remote_as = !n.remote_as.empty() || group == nullptr ? n.remote_as : group->remote_as;
        const int32_t as = as_number_parse(remote_as);
        if (as > 0) rec->remote_as = as;
        rec->peer_group_name = copy_or_null(n.peer_group);
        const std::string &source = !n.update_source.empty() || group == nullptr ? n.update_source : group->update_source;
        if (!source.empty()) Rtr_BGP_Properties_Update_Source_Set(&rec->props, source.c_str());
        if (!n.description.empty()) Rtr_BGP_Neighbor_Description_Set(rec, n.description.c_str());
        const std::string &vrf = n.vrf.empty() ? proc_vrf : n.vrf;
        BgpPeerSettings peer;
        peer.session = session_create();
        peer.families = &rec->props.af_props_lptr;
        peer.neighbor = &rec->props;
        peer.vrf = vrf;
        peer.vendor_os = vendor_os_;
        rec->props.session_props_ptr = peer.session;
        /* The neighbour's VRF is its IPv4 unicast address-family entry. */
        if (!vrf.empty()) bgp_peer_family(peer, 1, 2);
        /* The group's settings first, then the neighbour's own, which take precedence. */
        if (group != nullptr) peer_statements(peer, *group);
        peer_statements(peer, n);
        if (rec->remote_as <= 0 && internal_peer(n, group) && desc_->as_number > 0) rec->remote_as = desc_->as_number;
        if (peer.session != nullptr) peer.session->remote_as = rec->remote_as;
        if (!n.peer_group.empty()) {
            rec->props.use_lptr = prg_list_create();
            if (rec->props.use_lptr != nullptr)
                prg_list_insert(rec->props.use_lptr, prg_string_copy(n.peer_group.c_str()), PRGC_LISTPOS_TAIL);
            rec->props.uses_templates = 0;
        }
        prg_list_insert(desc_->bgp_ptr->neighbor_lptr, rec, PRGC_LISTPOS_TAIL);
    }

    /* A session-properties record in which reflection and communities are only what the
     * configuration says. */
    RtrT_BGP_Session_Properties *session_create() {
        RtrT_BGP_Session_Properties *s = Rtr_BGP_Session_Properties_Create(vendor_os_);
        if (s != nullptr) s->route_reflector_client = 0;
        return s;
    }

    /* JunOS "type internal" on the neighbour or its group. */
    static bool internal_peer(const Neighbor &n, const Neighbor *group) {
        for (const Neighbor *x : {&n, group})
            if (x != nullptr)
                for (const rtrcfg::Setting &s : x->settings)
                    if (s.key == "type" && s.args == "internal") return true;
        return false;
    }

    void peer_statements(BgpPeerSettings &peer, const Neighbor &n) {
        const bool junos = vendor_os_ == RTRC_DEFAULT_VALUES_JUNIPER_JUNOS;
        for (const rtrcfg::Setting &s : n.settings) {
            if (junos) bgp_junos_peer_statement(peer, s.key, s.args);
            else bgp_ios_peer_statement(peer, {}, s.key + (s.args.empty() ? "" : " " + s.args));
        }
        for (const rtrcfg::Setting &s : n.family_settings) bgp_ios_peer_statement(peer, s.key, s.args);
    }

    /* A peer group (IOS) or group (JunOS) as a neighbour group with its session settings. */
    void neighbor_group(const Neighbor &g) {
        if (!group_names_.insert(g.peer).second) return;
        RtrT_BGP *bgp = desc_->bgp_ptr;
        if (bgp->groups_ptr == nullptr) bgp->groups_ptr = Rtr_BGP_Groups_Create();
        if (bgp->groups_ptr == nullptr) return;
        if (bgp->groups_ptr->neighbor_group_lptr == nullptr) bgp->groups_ptr->neighbor_group_lptr = prg_list_create();
        RtrT_BGP_Neighbor_Group *ng = Rtr_BGP_Neighbor_Group_Create();
        if (ng == nullptr) return;
        ng->name = copy_or_null(g.peer);
        RtrT_BGP_Session_Properties *session = session_create();
        if (session != nullptr) {
            const int32_t as = as_number_parse(g.remote_as);
            if (as > 0) session->remote_as = as;
            else if (internal_peer(g, nullptr) && desc_->as_number > 0) session->remote_as = desc_->as_number;
            session->update_source = copy_or_null(g.update_source);
            session->description = copy_or_null(g.description);
        }
        ng->session_props_ptr = session;
        BgpPeerSettings peer;
        peer.session = session;
        peer.families = &ng->af_props_lptr;
        peer.vrf = g.vrf;
        peer.vendor_os = vendor_os_;
        peer_statements(peer, g);
        prg_list_insert(bgp->groups_ptr->neighbor_group_lptr, ng, PRGC_LISTPOS_TAIL);
    }

    RtrT_Router_Desc *desc_;
    const DeviceConfig &config_;
    RtrT_Default_Values_Vendor_Os_Type vendor_os_;
    std::unordered_map<std::string, RtrT_BGP_Address_Family *> families_;
    std::unordered_set<std::string> networks_;
    std::unordered_set<std::string> instance_vrfs_;
    std::unordered_set<std::string> group_names_;
};

} // namespace

void routing_apply(RtrT_Router_Desc *desc, const DeviceConfig &config) noexcept {
    if (desc == nullptr) return;
    try {
        BgpBuilder(desc, config).build();
    } catch (...) {
        /* Out of memory in the builder's own tables: what was hung on the description so far is
         * complete records, released with it. */
    }
}

} // namespace rtrrec
