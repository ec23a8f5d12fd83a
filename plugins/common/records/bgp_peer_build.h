/* The per-peer BGP settings of a neighbour or group statement: session settings (password,
 * timers, multihop, community and reflection options) into a session-properties record and
 * per-family settings (activate, policies, filters, limits) into address-family records. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_BGP_PEER_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_BGP_PEER_BUILD_H

#include <cstdint>
#include <string>

#include "common/ir/bgp_ir.h"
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
    /* The JunOS policy directions (1 import, 2 export) the level being applied has named: its
     * first "import" or "export" replaces the chain the levels above gave, the next ones append
     * to it. The caller clears it before each level's statements. */
    unsigned junos_policies_named = 0;
};

/* One read peer statement into the peer's records: session settings into the session record
 * (and the neighbour's own columns), per-family ones into the family entry, made on first use.
 * `bad` when the statement's values cannot be read (nothing set). */
PeerResult bgp_peer_apply(BgpPeerSettings &peer, const rtrcfg::BgpPeerStatement &st) noexcept;

/* The family entry (af, af_type, the peer's VRF) of the peer, made on first use. */
RtrT_BGP_AF_Properties *bgp_peer_family(BgpPeerSettings &peer, int32_t af, int32_t af_type) noexcept;

} // namespace rtrrec

#endif
