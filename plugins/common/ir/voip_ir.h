/* Voice statements of an IOS configuration as the voice reader gives them: an ordered list of
 * typed statements, each with the problem found in it (if any), which the record builder replays
 * in order so records and reported problems come out in configuration order. A statement that
 * has its effect even when a value in it is bad (the record it belongs to is made, the device
 * counts as a voice device) keeps its kind and carries the problem. */
#ifndef PELLARIN_PLUGINS_COMMON_VOIP_IR_H
#define PELLARIN_PLUGINS_COMMON_VOIP_IR_H

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rtrcfg {

struct KeptLine; /* kept_line.h */

enum class VoiceOp : uint8_t {
    none, /* only a problem to report */
    /* "dial-peer voice N [TYPE]": number, text = type (may be empty), number2: 1 when voice
     * activity detection is on by default (VoIP peers) */
    dial_peer,
    /* "no dial-peer voice N [TYPE]": the dial peer `number` an earlier statement made, removed */
    dial_peer_removal,
    /* settings of the dial peer last opened */
    dp_description,    /* text */
    dp_pattern,        /* text */
    dp_target,         /* text: session target or port */
    dp_protocol,       /* text */
    dp_codec,          /* text = codec, number = payload bytes (0 not given) */
    dp_voice_class,    /* text = type, text2 = tag */
    dp_preference,     /* number */
    dp_max_conn,       /* number */
    dp_vad,            /* number: 1 on, 0 off */
    dp_called_number,  /* text */
    dp_prefix,         /* text */
    dp_application,    /* text */
    dp_translation,    /* value = rule number (when the rule word is one); text2 = its kind and direction
                        * ("translation-profile incoming", "translate-outgoing called") */
    dp_jitter,         /* jitter buffer only (made when missing) */
    dp_jitter_max,     /* number */
    dp_jitter_nominal, /* number */
    dp_jitter_min,     /* number: 0 default, 1 low, 2 high */
    dp_jitter_mode,    /* text */
    dp_redirect,       /* redirection on */
    dp_media_flow,     /* number: 1 flow-around, 2 flow-through */
    /* "no SETTING ..." under a dial peer: text = the setting's keywords ("destination-pattern",
     * "session target", "voice-class", "translation-profile", "playout-delay"...), text2 = the
     * word that says which of its kind (the voice class type, the translation's direction, the
     * playout-delay part; may be empty) */
    dp_clear,
    /* "voice-port NAME": text = name, text2 = "analog" or "digital" */
    voice_port,
    vp_status, /* number: 0 shutdown, 1 no shutdown */
    /* "gateway": the H.323 gateway is on */
    gateway,
    gw_security_password, /* text = password, number: level 1 all, 2 endpt, 3 per-call */
    /* "gw-accounting METHOD": text = method */
    gw_accounting,
    gw_accounting_list, /* "method LIST": text = list */
    /* "voice class codec|h323 N": number, text = "codec" or "h323" */
    voice_class,
    /* "no voice class codec|h323 N": the class an earlier statement made, removed */
    voice_class_removal,
    vc_codec,         /* text = codec, number = preference, number2 = payload bytes (0 not given) */
    vc_setup_timeout, /* number */
    vc_call_start,    /* text */
    vc_media_flow,    /* number: 1 flow-around, 2 flow-through */
    vc_codec_removal, /* "no codec preference N": number = preference */
    /* "ccm-manager ...": number 0 other, 1 mgcp, 2 fallback-mgcp, 3 redundant hosts (texts),
     * 4 switchback (text = mode, text2 = value) */
    ccm_manager,

    /* "voice service ..." lines at the first level */
    svc_allow_connections, /* text = from, text2 = to */
    svc_h323,              /* the H.323 gateway settings */
    svc_sip,               /* SIP on */
    svc_redirect,          /* SIP redirection on */
    /* under "voice service ... / h323" */
    h323_call_idle, /* number: the idle time-out, 0 never */
    h323_transport, /* value: 1 tcp, 2 udp; value2: calls per connection */
    h323_ras,       /* text = message, number = value, number2: 0 time-out, 1 retry */
    h323_ras_ttl,   /* the RAS timers (made even when the values are bad): value = ttl, value2 = margin */
    /* "bind all|control|media source-interface NAME" under "voice service ... / sip" or "sip-ua":
     * number 1 all, 2 control, 3 media; text = interface */
    sip_bind,
    srst_registrar_server, /* "registrar server": value = expiry max, value2 = expiry min */

    /* "voice register global": survivable registration on */
    register_global,
    /* "voice register pool N": number */
    register_pool,
    /* settings of the pool last opened */
    pool_id_network,        /* text = network, text2 = mask */
    pool_id_mac,            /* text */
    pool_proxy,             /* text = host, value = preference, value2 = monitoring (1 icmp-ping, 2 rtr) */
    pool_voice_class,       /* text = type, text2 = tag */
    pool_preference,        /* number */
    pool_application,       /* text */
    pool_max_registrations, /* number */
    pool_translation,       /* text = rule tag, number: 1 called, 0 calling */
    pool_alias,             /* number = tag, text = pattern, text2 = target, value = preference */
    pool_cor,               /* detail: VoicePoolCor */
    pool_number,            /* text = tag, text2 = pattern, value = preference, number: 1 huntstop */

    /* "gatekeeper" */
    gatekeeper,
    /* lines under it; every one but a `quiet` one makes the device a voice device */
    gk_line,                /* nothing to store (or not readable) */
    gk_element,             /* text = name, address, value = port */
    gk_zone,                /* detail: VoiceGkZone */
    gk_cluster,             /* detail: VoiceGkCluster */
    gk_zone_prefix,         /* detail: VoiceGkZonePrefix */
    gk_tech_prefix,         /* detail: VoiceGkTechPrefix */
    gk_static_alias,        /* detail: VoiceGkStaticAlias */
    gk_endpoint,            /* text = endpoint id, number = max calls */
    gk_resource_low,        /* reject location requests when resources are low */
    gk_bandwidth,           /* number = type, number2 = kbps, text = zone (may be empty) */
    gk_password_group,      /* detail: VoiceGkPasswordGroup */
    gk_zone_group,          /* text = zone, text2 = password group */
    gk_security,            /* detail-less: number = what (see VoiceGkSecurity), text = value */
    gk_load_balance,        /* detail: VoiceGkLoadBalance */
    gk_zone_removal,        /* "no zone local|remote NAME": text = name, number: 1 remote, 0 local */
    gk_zone_prefix_removal, /* "no zone prefix GK PREFIX": text = gatekeeper, text2 = prefix */
    gk_status,              /* number: 0 shutdown, 1 no shutdown */

    /* top-level "mgcp ..." statements; each makes the MGCP record and, unless `quiet`, a voice device */
    mgcp_line,            /* nothing to store (or not readable) */
    mgcp_status,          /* "mgcp" alone: on */
    mgcp_call_agent,      /* detail: VoiceCallAgent */
    mgcp_restart_delay,   /* number */
    mgcp_package,         /* text: a package capability */
    mgcp_default_package, /* text */
    mgcp_bind,            /* number: 2 control, 3 media; text = interface */
    mgcp_codec,           /* text = codec, value = packetization period */
    mgcp_request_timeout, /* number */
    /* "mgcp profile NAME": text */
    mgcp_profile,
    mgcp_profile_line,    /* a call-agent or timeout line not readable: a voice device all the same */
    mgcp_profile_agent,   /* detail: VoiceCallAgent */
    mgcp_profile_timeout, /* text = kind, number = value */

    /* "sip-ua" and its lines */
    sip_ua,
    sip_registrar,       /* text = identifier, value = expiry, value2: transport 1 tcp 2 udp, number: 1 secondary */
    sip_retries,         /* number */
    sip_request_timeout, /* number */
    sip_timer,           /* text = type ("timers NAME", "retry NAME"), number */
    sip_server,          /* text = host, number = port (-1 none) */

    /* "call spike N [steps S size MS]": number = calls, number2 = window in milliseconds */
    call_spike,
    /* "call fallback ...": each makes the fallback record */
    fallback_line,           /* nothing to store (or not readable) */
    fallback_active,         /* on */
    fallback_monitor,        /* destination monitoring on */
    fallback_priority_queue, /* jitter probes in the priority queue */
    fallback_probe_packets,  /* number */
    fallback_probe_priority, /* number */
    fallback_probe_timeout,  /* number */
    fallback_weight,         /* number */
    fallback_threshold,      /* value = delay, value2 = loss */
    /* "call threshold ..." and "call treatment ...": each makes the admission control record */
    cac_line,          /* nothing to store (or not readable) */
    cac_poll_interval, /* text = type, number = seconds */
    cac_threshold,     /* text = trigger, number = low, number2 = high, value = action (1 treatment, 2 busyout) */
    treatment_on,      /* call treatment on */
    treatment_cause,   /* text = cause code */
    treatment_reject,  /* number = ISDN reject cause */
    treatment_action,  /* text */

    /* an interface's "h323-gateway voip ..." line; each makes the gateway identification */
    if_gw_line,        /* nothing to store (or not readable) */
    if_gw_interface,   /* text = interface */
    if_gw_h323_id,     /* text */
    if_gw_tech_prefix, /* text */
    if_gw_source,      /* address */
    if_gw_gatekeeper,  /* detail: VoiceGatewayGk */
};

/* A problem in one statement: the statement's leading words, the reason, its line. */
struct VoiceProblem {
    std::string statement;
    std::string reason;
    int32_t line = 0;
};

/* An MGCP call agent: "HOST [PORT] [service-type T] [version V]". */
struct VoiceCallAgent {
    std::string host;
    std::optional<int32_t> port;
    std::optional<std::string> service_type, version;
};

/* The optional words gatekeeper zones and zone clusters share (the last of each counts). */
struct VoiceZoneOptions {
    std::optional<int32_t> cost, priority;
    std::optional<std::string> inbound, outbound;
};

/* "zone local|remote NAME DOMAIN [ADDRESS [PORT]] [...]" */
struct VoiceGkZone {
    bool remote = false;
    std::string name, domain;
    uint32_t address = 0; /* 0 without one */
    std::optional<int32_t> port;
    VoiceZoneOptions options;
};

/* "zone cluster local|remote NAME ZONE [...]": type 1 local, 0 remote */
struct VoiceGkCluster {
    int32_t type = 0;
    std::string name, zone;
    VoiceZoneOptions options;
};

/* "zone prefix GK PREFIX [gw-priority PRI GW...] [seq|blast]" */
struct VoiceGkZonePrefix {
    std::string gatekeeper, prefix;
    std::optional<int32_t> priority;
    std::vector<std::string> gateways;
    std::optional<std::string> mode; /* "Sequential" or "Blast" */
};

/* A gateway without a technology prefix: address and port (1720 unless given). */
struct VoiceGkGateway {
    uint32_t address = 0;
    int32_t port = 1720;
};

/* "gw-type-prefix P [hopoff GK]... [seq|blast] [default-technology] [gw ipaddr A [PORT]]..." */
struct VoiceGkTechPrefix {
    std::string prefix;
    std::vector<std::string> hopoffs;
    std::optional<std::string> mode; /* "Sequential" or "Blast" */
    bool default_technology = false;
    std::vector<VoiceGkGateway> gateways;
};

/* "alias static ADDRESS [PORT] gkid GK [ras ADDRESS [PORT]] [terminal|mcu|gateway KIND] [e164 N]...
 * [h323id ID]..." */
struct VoiceGkStaticAlias {
    uint32_t address = 0;
    std::optional<int32_t> port;
    std::optional<std::string> gatekeeper;
    std::optional<uint32_t> ras_address;
    std::optional<int32_t> ras_port;
    std::optional<int32_t> node_type; /* 1 terminal, 2 mcu, 3 gateway, 4 h320, 5 h323-proxy, 6 voip */
    std::vector<std::string> e164, h323_ids;
};

/* A location request password: type 0 clear, 1 encrypted. */
struct VoicePassword {
    int32_t type = 0;
    std::string password;
};

/* "security password-group NAME [expiry-time T] [send-password ...] [receive-password ...]": the
 * values read before any fault in the line. */
struct VoiceGkPasswordGroup {
    std::string name;
    std::optional<std::string> expiry;
    std::optional<VoicePassword> send, receive;
};

/* "load-balance [endpoints N] [calls N] [cpu N] [memory N]": the limits read before any fault. */
struct VoiceGkLoadBalance {
    std::optional<int32_t> endpoints, calls, cpu, memory;
};

/* What a "security ..." line of the gatekeeper sets (gk_security: number). */
enum VoiceGkSecurity : int32_t {
    gk_security_touch = 0, /* nothing (not readable) */
    gk_security_token,     /* tokens required: the H.235 suite */
    gk_security_any,       /* identification by any, h323-id or e164 (1..3 in order) */
    gk_security_h323_id,
    gk_security_e164,
    gk_security_default_password, /* text */
    gk_security_separator,        /* text */
    gk_security_izct_password,    /* text */
    gk_security_answer_acl,       /* text */
};

/* "cor incoming|outgoing LIST [N] [default | START [- END]]" of a voice register pool */
struct VoicePoolCor {
    int32_t direction = 0; /* 0 incoming, 1 outgoing */
    std::string list;
    std::optional<int32_t> list_number;
    bool is_default = false;
    std::optional<std::string> start, end;
};

/* "h323-gateway voip id GK ipaddr A [PORT] [priority N]" or "... id GK multicast [priority N]" */
struct VoiceGatewayGk {
    std::string id;
    std::optional<uint32_t> address; /* none: found by multicast */
    std::optional<int32_t> port, priority;
};

using VoiceDetail =
    std::variant<std::monostate, VoiceCallAgent, VoiceGkZone, VoiceGkCluster, VoiceGkZonePrefix, VoiceGkTechPrefix,
                 VoiceGkStaticAlias, VoiceGkPasswordGroup, VoiceGkLoadBalance, VoicePoolCor, VoiceGatewayGk>;

struct VoiceStatement {
    VoiceOp op = VoiceOp::none;
    std::string text, text2;
    int32_t number = 0, number2 = 0;
    std::optional<int32_t> value, value2; /* values a statement may leave out */
    uint32_t address = 0;
    /* the statement alone does not make the device a voice device (defaults IOS lists on
     * routers without voice: a bare gatekeeper "shutdown", "mgcp behavior ...") */
    bool quiet = false;
    std::vector<std::string> texts;
    VoiceDetail detail;
    int32_t line_index = -1; /* the statement's line (an index into the voice lines) */
    std::vector<VoiceProblem> problems;
};

struct VoiceIr {
    std::vector<VoiceStatement> statements;
};

/* Reads the voice lines an IOS configuration kept (DeviceConfig::voice_lines). */
VoiceIr read_ios_voice(const std::vector<KeptLine> &lines);

namespace text {
struct DispatchTable;
}
/* The statement tables of the voice reader (the first row that matches takes a statement). */
std::vector<text::DispatchTable> voice_dispatch_tables();

} // namespace rtrcfg

#endif
