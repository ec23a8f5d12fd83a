/* The tunnel parameters and NHRP settings of one interface as the tunnel readers give them: an
 * ordered list of typed statements, each with the problem found in it (if any), which the record
 * builder replays in order. IOS reads "tunnel source|destination|mode|key|ttl|checksum|
 * sequence-datagrams|vrf" and "ip nhrp ..." of an interface; JunOS the "tunnel ..." settings of a gr- or ip- unit. */
#ifndef PELLARIN_PLUGINS_COMMON_TUNNEL_IR_H
#define PELLARIN_PLUGINS_COMMON_TUNNEL_IR_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/kept_line.h"

namespace rtrcfg {

struct Interface;

/* The kinds of tunnel with a symbol of their own. */
enum class TunnelMode : uint8_t { none, gre, mgre, ipip, ipsec, ipv6_6to4, l2tpv3_multipoint };

enum class TunnelOp : uint8_t {
    /* tunnel parameters: they count only on an interface that is a tunnel */
    tunnel_other,     /* nothing to store (or not readable: see the problem) */
    source_address,   /* address */
    source_interface, /* text: the interface's canonical name */
    source_nameif,    /* text: the firewall name (nameif) of the source interface */
    destination,      /* address */
    key,              /* number */
    ttl,              /* number */
    checksum,         /* "tunnel checksum" */
    sequence,         /* "tunnel sequence-datagrams" */
    vrf,              /* text: the VRF of the tunnel's transport ("tunnel vrf V") */
    mode,             /* mode (none: a mode without a symbol of its own) */
    /* NHRP settings: each makes the interface's NHRP record */
    nhrp_other,                 /* nothing to store (or not readable: see the problem) */
    nhrp_network_id,            /* number */
    nhrp_holdtime,              /* number */
    nhrp_authentication,        /* text (a secret) */
    nhrp_server,                /* address; network and network_mask (all ones without "net") */
    nhrp_multicast_dynamic,     /* "map multicast dynamic" */
    nhrp_multicast_destination, /* address */
    nhrp_map,                   /* text = tunnel address, text2 = NBMA address (both dotted) */
    nhrp_server_only,           /* number: 1 "non-caching" */
    nhrp_registration_unique,   /* "registration unique" */
    nhrp_max_send,              /* number = packets, number2 = seconds */
    nhrp_responder,             /* text: the interface's canonical name */
    nhrp_interest,              /* number: access list */
    nhrp_record,                /* "record" */
};

/* A statement recognised but not readable: its keywords (never its values, which may be
 * secrets), the reason and the line. */
struct TunnelProblem {
    std::string key;
    std::string reason;
};

struct TunnelStatement {
    TunnelOp op = TunnelOp::tunnel_other;
    std::string text, text2;
    uint32_t address = 0;
    uint32_t network = 0xFFFFFFFFu, network_mask = 0xFFFFFFFFu;
    int32_t number = 0, number2 = 0;
    TunnelMode mode = TunnelMode::none;
    int32_t line = 0;
    std::optional<TunnelProblem> problem;
};

struct TunnelIr {
    /* JunOS: the kind the unit's name gives (gr- GRE, ip- IP in IP), for a tunnel without one */
    TunnelMode unit_mode = TunnelMode::none;
    std::vector<TunnelStatement> statements;
};

/* The tunnel and NHRP statements of an IOS interface (the IOS parser keeps them with each
 * interface once it has read the whole file). */
TunnelIr read_ios_tunnel(const Interface &intf);
/* The "tunnel ..." settings of a JunOS unit (none: the unit has no tunnel settings); kept with
 * each interface by the JunOS parser. */
TunnelIr read_junos_tunnel(const Interface &intf);

/* Reads the value words of "tunnel source|destination|key|ttl|mode|checksum|sequence-datagrams|vrf"
 * into `st`; false when they are not readable. Shared by both readers. */
bool read_tunnel_parameter(std::string_view key, text::Words w, TunnelStatement &st);

} // namespace rtrcfg

#endif
