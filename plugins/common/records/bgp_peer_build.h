/* The per-peer BGP settings of a neighbour or group statement: session settings (password,
 * timers, multihop, community and reflection options) into a session-properties record and
 * per-family settings (activate, policies, filters, limits) into address-family records. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_BGP_PEER_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_BGP_PEER_BUILD_H

#include <string>
#include <string_view>

#include "core/rtr_default_values.h"
#include "prg.h"
#include "routing/rtr_bgp.h"

namespace rtrrec {

/* What one peer statement set, read before it reaches the records. */
struct BgpPeerSettings {
    RtrT_BGP_Session_Properties *session = nullptr;   /* where session settings go */
    PrgT_List **families = nullptr;                   /* the peer's family list, made on first use */
    RtrT_BGP_Neighbor_Properties *neighbor = nullptr; /* a neighbour's own columns, or NULL for a group */
    std::string vrf;
    RtrT_Default_Values_Vendor_Os_Type vendor_os = RTRC_DEFAULT_VALUES_CISCO_IOS;
};

/* One IOS neighbour statement after the peer ("timers 10 30", "route-map RM in"), in the family
 * given ("ipv4 unicast"; empty: the session level, where per-family statements mean IPv4
 * unicast). Returns false when the statement is not one of the peer settings. */
bool bgp_ios_peer_statement(BgpPeerSettings &peer, std::string_view family, std::string_view statement) noexcept;
/* One JunOS group or neighbour statement ("type internal", "export P", "cluster 1.1.1.1",
 * "authentication-key K", "family inet unicast"). */
bool bgp_junos_peer_statement(BgpPeerSettings &peer, std::string_view key, std::string_view args) noexcept;
/* The family entry (af, af_type, the peer's VRF) of the peer, made on first use. */
RtrT_BGP_AF_Properties *bgp_peer_family(BgpPeerSettings &peer, int32_t af, int32_t af_type) noexcept;

} // namespace rtrrec

#endif
