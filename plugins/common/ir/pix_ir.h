/* The PIX/ASA firewall part of a parsed configuration (config_ir.h): the names table, network
 * objects and object groups, firewall access lists with their entries, access groups, fixups,
 * failover, transparent mode and the security contexts of a multi-context system
 * configuration. Static routes and NAT statements of a firewall go to the common lists. */
#ifndef PELLARIN_PLUGINS_COMMON_PIX_IR_H
#define PELLARIN_PLUGINS_COMMON_PIX_IR_H

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rtrcfg {

struct PixAddress {
    uint32_t value = 0;
    uint32_t mask = 0; /* 0: none given */
};

/* "object-group network" and "object network" (an object is a group of one member). */
struct PixNetworkGroup {
    std::string name, description;
    std::vector<PixAddress> addresses;
    std::vector<std::string> sub_groups;
    std::string zone; /* ScreenOS: the security zone an address group belongs to */
    /* an IPv6 member was met: the model keeps IPv4 lists, so the group holds its IPv4 members,
     * and one with none matches no packet of them */
    bool ipv6 = false;
    /* a host-name object's "fqdn NAME", as written: the device resolves it to addresses the file
     * does not give; empty for any other object */
    std::string host_name = {};
};

/* A service group member's port range that takes every port (a service of its protocol alone). */
inline constexpr const char *kEveryPort = "0-65535";

/* A port of a service group: text as written ("80", "www", "1000-2000"); type 0 TCP, 1 UDP, 2 both. */
struct PixPort {
    /* the protocols a port is of: a service group's type */
    static constexpr int32_t tcp = 0, udp = 1, tcp_udp = 2;
    std::string port;
    int32_t type = tcp_udp;
};

struct PixPortCompare {
    int32_t op = 0; /* 1 eq, 2 gt, 3 lt, 4 neq */
    int32_t port = -1;
};

/* One service of a service object or group as an access-list entry's own columns hold it
 * ("service-object tcp source eq 1024 destination eq 80", "service-object gre", "port-object eq
 * 80" of a TCP group): its protocol with its source and destination ports. */
struct PixService {
    int32_t protocol = -1; /* protocol number ("ip" is 135, as in an entry) */
    std::vector<PixPortCompare> source, destination;
    /* the member's words where no entry holds it (an ICMP type): empty when one does */
    std::string unheld;
};

/* "object-group service" and "object service". */
struct PixServiceGroup {
    std::string name, description;
    std::vector<PixPort> ports;
    std::vector<std::string> sub_groups;
    int32_t type = 2;
    /* every member as an entry holds it, in order (the members of `sub_groups` not among them) */
    std::vector<PixService> services = {};
    /* a service group row holds each member (TCP and UDP destination ports): an entry names the
     * group; else an entry naming it holds each member in its own columns */
    bool rows = true;
    /* a member matches no IPv4 packet (ICMPv6): the model keeps IPv4 lists */
    bool ipv6 = false;
};

/* "object-group protocol" and "object-group icmp-type". */
struct PixListGroup {
    std::string name, description;
    std::vector<std::string> members;
    std::vector<std::string> sub_groups;
};

/* One side of an access-list entry: any (0/0), an address, a group or object, or an interface. */
struct PixAclSide {
    PixAddress address;
    std::string group;
    std::string interface;
    std::vector<PixPortCompare> ports;
    std::string service_group;
};

struct PixAce {
    std::string list;
    std::string remark;    /* a remark line: nothing else is set */
    int32_t action = 0;    /* 1 deny, 2 permit */
    int32_t protocol = -1; /* protocol number; -1 any (ip) */
    std::string protocol_group;
    PixAclSide source, destination;
    bool log = false;
    int32_t line = 0;
};

/* "fixup protocol NAME [tcp|udp] PORT[-PORT]" / "inspect NAME": the protocol as written with its
 * kind ("h323 ras"), its ports (-1 none) and transport; an inspection takes the access list or
 * ports its class matches. */
struct PixFixup {
    std::string name;
    int32_t start_port = -1, end_port = -1; /* end -1: a single port */
    bool tcp = true;
    std::string acl; /* the access list of the inspection's class; empty when none */
    int32_t line = 0;
    /* The same inspection: protocol, ports, transport and access list (the line aside). */
    bool same(const PixFixup &o) const {
        return name == o.name && start_port == o.start_port && end_port == o.end_port && tcp == o.tcp && acl == o.acl;
    }
};

struct PixAccessGroup {
    std::string list;
    std::string interface; /* the nameif name */
    bool out = false;
    bool global = false; /* bound by "access-group LIST global" */
    int32_t line = 0;    /* the "access-group" statement's */
};

struct PixResourceLimit {
    std::string resource, limit;
    bool rated = false;
};

/* "class NAME" of a system configuration with its "limit-resource" lines. */
struct PixResourceClass {
    std::string name;
    std::vector<PixResourceLimit> limits;
};

struct DeviceConfig;

struct PixContext {
    std::string name, description, config_url;
    int32_t config_url_line = 0;         /* the line of "config-url" */
    std::string resource_class;          /* "member CLASS" */
    std::vector<std::string> interfaces; /* allocate-interface, as written */
    /* The context's own configuration, parsed when the system configuration's parsing ends
     * (pix_contexts_read) from `file`, the file its "config-url" names; null when it names none
     * or the file cannot be read, and then `unread` says why (empty without a "config-url"). */
    std::string file;
    std::shared_ptr<const DeviceConfig> config;
    std::string unread;
};

/* "filter activex|ftp|java|https|url ..." (PIX content filters). */
struct PixFilter {
    enum Kind { activex, ftp, java, https, url } kind = activex;
    std::string port, local_addr, local_mask, foreign_addr, foreign_mask;
    bool except = false, interact_block = false, proxy_block = false, cgi_truncate = false;
    int32_t long_url = 0; /* 1 truncate, 2 deny */
};

/* "outbound ID permit|deny|except ADDR [MASK [PORT [PROTOCOL]]]" entries of one list. */
struct PixOutboundEntry {
    int32_t action = 0; /* 0 permit, 1 deny, 2 except */
    std::string address, mask, port, protocol;
};
struct PixOutbound {
    int32_t id = 0;
    std::vector<PixOutboundEntry> entries;
};

/* "apply [(IF)] ID outgoing_src|outgoing_dest" */
struct PixApply {
    std::string interface; /* the nameif name */
    int32_t id = 0;
    bool dest = false;
};

/* "established PROTO DPORT [SPORT] [permitto PROTO PORT] [permitfrom PROTO PORT]" */
struct PixEstablished {
    std::string dest_protocol, dest_port, source_port;
    std::string permit_to_protocol, permit_to_port, permit_from_protocol, permit_from_port;
};

/* "fragment size|chain|timeout N [IF]" of one interface (empty name: every interface). */
struct PixFragment {
    std::string interface;
    int32_t size = -1, chain = -1, timeout = -1;
};

/* "access-list NAME ethertype permit|deny VALUE" of a security context. */
struct PixEthertype {
    std::string list, value;
    bool permit = true;
};

/* "sysopt ..." and "floodguard" options. */
struct PixOptions {
    int32_t tcp_mss = -1;
    bool timewait = false, ipsec_compatible = false, radius_ignore_secret = false, uauth_http_cache = false;
    int32_t no_dns_alias = 0; /* 1 inbound, 2 outbound */
    int32_t floodguard = 1;
    std::vector<std::string> permits;      /* "pptp", "l2tp", "ipsec" */
    std::vector<std::string> no_proxy_arp; /* nameif names */
};

/* An interface's "nameif NAME" (`name`) or "security-level N" (`level`, 0..100). */
struct PixInterfaceSetting {
    std::size_t interface = 0; /* index into the configuration's interfaces */
    bool nameif = false;
    std::string name;
    int32_t level = 0;
};

struct PixConfig {
    bool present = false;     /* a PIX/ASA/FWSM configuration */
    bool module = false;      /* a firewall module in a switch ("FWSM Version") */
    bool transparent = false; /* "firewall transparent" */
    bool failover = false;
    std::vector<std::pair<uint32_t, std::string>> names;
    std::vector<PixNetworkGroup> network_groups;
    std::vector<PixServiceGroup> service_groups;
    std::vector<PixListGroup> protocol_groups;
    std::vector<PixListGroup> icmp_groups;
    std::vector<PixAce> aces;
    std::vector<PixAccessGroup> access_groups;
    /* "access-group LIST global" as written (no interface): the list every interface applies
     * after its own inbound one; `access_groups` binds it to the interfaces without one */
    std::vector<PixAccessGroup> global_groups;
    std::vector<PixFixup> fixups;
    /* "no fixup protocol NAME [PORT[-PORT]]": a fixup turned off (the builder leaves out a fixup
     * it names that comes before it; a protocol of no such fixup shows no row either way) */
    std::vector<PixFixup> fixups_off;
    bool names_enabled = false; /* "names": the names table is in use */
    std::vector<PixContext> contexts;
    std::vector<PixResourceClass> resource_classes;
    bool context_file = false; /* a security context's own configuration ("Version ... <context>") */
    std::vector<PixFilter> filters;
    std::vector<PixOutbound> outbound;
    std::vector<PixApply> applies;
    std::vector<PixEstablished> established;
    std::vector<PixFragment> fragments;
    std::vector<std::string> anti_spoof; /* "ip verify reverse-path interface IF" */
    std::vector<PixEthertype> ethertypes;
    PixOptions options;
    std::vector<PixInterfaceSetting> interface_settings; /* in interface order, then statement order */
    std::string idle[12];                                /* "timeout": xlate, conn, half-closed, udp, rpc, h225, h323, mgcp, sip,
                           * sip_media, uauth inactivity, uauth absolute */
};

/* Reads the kept firewall statements (pix_lines, and the class-map and policy-map blocks of the
 * QoS statements: a firewall's inspections) into `pix`, the static routes, the NAT rules and the
 * IKE peers of its tunnel groups; what the model has no place for, and what cannot be read,
 * becomes an issue. */
void pix_read(DeviceConfig &cfg);
/* The class maps and policy maps of inspection type of a router's zone-based firewall ("class-map
 * type inspect", "policy-map type inspect" and the lines under them): taken out of the QoS
 * statements and reported, the model having no place for them. */
void zone_firewall_read(DeviceConfig &cfg);

/* The file a context's "config-url" names, in the folder of the system configuration read from
 * `file_name` ("disk0:/ctx/a.cfg" -> "FOLDER/ctx/a.cfg"); empty when it names none, or names
 * another host or a file outside that folder (".."). */
std::string pix_context_path(const char *file_name, const std::string &config_url);
/* Reads and parses the files of the security contexts of a system configuration read from
 * `file_name` into their `file` and `config`. The contexts of a context's own configuration are
 * not followed. Nothing for any other configuration. */
void pix_contexts_read(DeviceConfig &cfg, const char *file_name, const std::vector<std::string> *stored = nullptr) noexcept;

} // namespace rtrcfg

#endif
