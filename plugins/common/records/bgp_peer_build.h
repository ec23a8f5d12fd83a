/* The per-peer BGP settings of a neighbour or group statement: session settings (password,
 * timers, multihop, community and reflection options) into a session-properties record and
 * per-family settings (activate, policies, filters, limits) into address-family records. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_BGP_PEER_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_BGP_PEER_BUILD_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rtr_default_values.h"
#include "prg.h"
#include "routing/rtr_bgp.h"

namespace rtrrec {

/* What became of one peer statement: taken into the records, not a peer setting, or a peer
 * setting whose values cannot be read (the caller reports it with its line). */
enum class PeerResult : uint8_t { taken, unknown, bad };

/* What one peer statement set, read before it reaches the records. */
struct BgpPeerSettings {
    RtrT_BGP_Session_Properties *session = nullptr;   /* where session settings go */
    PrgT_List **families = nullptr;                   /* the peer's family list, made on first use */
    RtrT_BGP_Neighbor_Properties *neighbor = nullptr; /* a neighbour's own columns, or NULL for a group */
    PrgT_List **uses = nullptr;                       /* where "inherit peer-policy T" names T; NULL: not kept */
    std::string vrf;
    RtrT_Default_Values_Vendor_Os_Type vendor_os = RTRC_DEFAULT_VALUES_CISCO_IOS;
};

/* One IOS neighbour statement after the peer ("timers 10 30", "route-map RM in"), in the family
 * given ("ipv4 unicast"; empty: the session level, where per-family statements mean IPv4
 * unicast). */
PeerResult bgp_ios_peer_statement(BgpPeerSettings &peer, std::string_view family, std::string_view statement) noexcept;
/* One JunOS group or neighbour statement ("type internal", "export P", "cluster 1.1.1.1",
 * "authentication-key K", "family inet unicast"). */
PeerResult bgp_junos_peer_statement(BgpPeerSettings &peer, std::string_view key, std::string_view args) noexcept;
/* Small readers shared by the BGP builders: the words of a text, a whole-text integer within
 * [lo, hi], an owned text replaced by a copy, a name appended to a name list made on first use. */
std::vector<std::string_view> bgp_words(std::string_view text);
bool bgp_to_int(std::string_view text, int64_t lo, int64_t hi, int32_t &out) noexcept;
void bgp_text_replace(char *&field, std::string_view text) noexcept;
void bgp_name_append(PrgT_List *&list, std::string_view name) noexcept;

/* The family entry (af, af_type, the peer's VRF) of the peer, made on first use. */
RtrT_BGP_AF_Properties *bgp_peer_family(BgpPeerSettings &peer, int32_t af, int32_t af_type) noexcept;

} // namespace rtrrec

#endif
