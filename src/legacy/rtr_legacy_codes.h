/* The codes of the legacy protocol records: the encapsulation of an IPX network, the mode of
 * transparent bridging and the transport of an RSRB or DLSw+ peer. The values are stored in the
 * records the plugins fill, so they never change. Constants only: the plugins' statement readers
 * use them too. */
#ifndef PELLARIN_RTR_LEGACY_CODES_H
#define PELLARIN_RTR_LEGACY_CODES_H

#include <stdint.h>

/* The frame an IPX network uses (RtrT_IPX_Interface_Network.encapsulation); 4 has no symbol and
 * is written as none, like the unset value. */
enum : int32_t {
    RTR_IPX_ENCAP_UNSET = 0,
    RTR_IPX_ENCAP_ARPA = 1,
    RTR_IPX_ENCAP_HDLC = 2,
    RTR_IPX_ENCAP_NOVELL_ETHER = 3,
    RTR_IPX_ENCAP_SAP = 5,
    RTR_IPX_ENCAP_SNAP = 6
};

/* How transparent bridging meets routing (RtrT_Legacy_TB_Instance.mode): concurrent or
 * integrated routing and bridging. */
enum : int32_t { RTR_BRIDGE_MODE_NONE = 0, RTR_BRIDGE_MODE_CRB = 1, RTR_BRIDGE_MODE_IRB = 2 };

/* The transport to an RSRB or DLSw+ peer (RtrT_RSRB_Peer.encapsulation,
 * RtrT_DLSW_Remote_Peer.encapsulation): a direct interface, frame relay (with a DLCI), FST or
 * TCP (the writer reads any other value as TCP). */
enum : int32_t { RTR_PEER_ENCAP_DIRECT = 0, RTR_PEER_ENCAP_FRAME_RELAY = 1, RTR_PEER_ENCAP_FST = 2, RTR_PEER_ENCAP_TCP = 3 };

#endif
