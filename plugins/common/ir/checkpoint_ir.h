/* The Check Point part of a parsed configuration (config_ir.h): what a management server's
 * exported object database and rule bases say about one gateway. The texts are the nested
 * parenthesised form ("(:name (value) : (child ...))"); device_checkpoint.cpp reads them.
 *
 * Objects are kept by name as the files give them; rules keep the names they reference, and the
 * record builder resolves them (an address for a host or network, a group name otherwise). Flags
 * are -1 where the file says nothing, so that only what a file configures is written. */
#ifndef PELLARIN_PLUGINS_COMMON_CHECKPOINT_IR_H
#define PELLARIN_PLUGINS_COMMON_CHECKPOINT_IR_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/text/line_ledger.h"

namespace rtrcfg {

/* A network object: host, network, address range, group, gateway or cluster. */
struct CpAddress {
    uint32_t value = 0;
    uint32_t mask = 0;
};

struct CpInterface {
    std::string name; /* "officialname" */
    std::string alias;
    std::vector<CpAddress> addresses; /* the first is the interface's address, the others secondaries */
    bool inside_networks_given = false;
    std::vector<std::string> inside_networks; /* network objects behind the interface */
    bool subinterfaces_given = false;
    std::vector<CpInterface> subinterfaces;
    int32_t line = 0;
};

struct CpNetObject {
    std::string name;
    std::string type; /* lower-cased: host, network, group, gateway, cluster, range, ... */
    bool has_address = false;
    CpAddress address;
    std::vector<std::string> members;  /* a group's members; a group with exclusion: its base */
    std::vector<std::string> excluded; /* a group with exclusion: the objects taken out of the base */
    /* Gateways and clusters. */
    std::vector<CpInterface> interfaces;
    std::string vpn_domain;
    std::string backup_gateway;
    std::string os_name;           /* "os_name": the platform the gateway runs on */
    bool windows = false;          /* the platform is Windows ("os_name" starts with "win", any case) */
    std::vector<int32_t> products; /* "products": the eleven product flags, -1 not given; empty = none */
    int32_t line = 0;
    bool gateway() const { return type == "gateway" || type == "cluster" || type == "gateway_cluster"; }
};

struct CpService {
    std::string name;
    std::string type;      /* lower-cased: tcp, udp, icmp, other, group */
    int32_t protocol = -1; /* "other" services: the IP protocol number */
    std::string port;      /* as written: "80", "1024-65535", ">1023", "<1024" */
    /* `port` read, one test per bound: "80" is 80, "1024-65535" above 1023, ">1023", "<1024";
     * empty when no port is given or it is no port or range. */
    struct PortTest {
        enum class Op : uint8_t { eq, gt, lt } op = Op::eq;
        int32_t value = 0;
    };
    std::vector<PortTest> ports;
    std::string src_port;            /* ":src_port" as written; empty when not given */
    std::vector<PortTest> src_ports; /* `src_port` read, as `ports` */
    /* A condition of the service no rule entry can hold (an ICMP type, a kind of service other
     * than TCP, UDP, ICMP, IP protocol and group), in words: a rule naming it keeps its other
     * services, and is left out where it names no other. */
    std::string unheld;
    bool either_port = false;
    std::vector<std::string> members; /* a group's members */
    int32_t line = 0;
};

struct CpCommunity {
    std::string name;
    bool star = false;
    std::vector<std::string> gateways;   /* meshed participants, or a star's central gateways */
    std::vector<std::string> satellites; /* a star's satellite gateways */
    std::vector<std::string> excluded_services;
    int32_t mesh_center = -1;
    int32_t accept_all_encrypted = -1;
    int32_t disable_nat = -1;
    int32_t shared_secret = -1;
    int32_t satellite_routing = -1; /* 0 to any, 1 to center and satellites, 2 to center only */
    int32_t ike_encryption = -1, ike_hash = -1, ike_rekey = -1;
    int32_t ipsec_encryption = -1, ipsec_hash = -1, ipsec_rekey = -1;
    int32_t line = 0;
};

/* A rule cell: the names it lists ("Any" when empty). */
struct CpCell {
    std::vector<std::string> names;
    bool any() const { return names.empty(); }
};

struct CpRule {
    std::string rule_base; /* the rule base's name */
    std::string name;
    int32_t number = 0;  /* 1-based within its rule base */
    int32_t action = -1; /* the packet-filter action codes: 1 deny, 2 permit, 3 encrypt, 4 client encrypt,
                              5 tunnel, 6 user, 7 client, 8 session authentication */
    int32_t track = 0;   /* packet-filter log codes: 0 none, 1 log, 4 alert, 5 mail, 6 SNMP trap */
    CpCell source, destination, services, install, through;
    std::string tunnel;
    int32_t line = 0;
    int32_t file = -1; /* the rule-base file (of `companion_files`) the rule is written in; -1 the database's */
};

/* An address translation rule of a rule base. */
struct CpNatRule {
    std::string rule_base;
    int32_t number = 0;
    CpCell orig_source, orig_destination, orig_service;
    CpCell xlated_source, xlated_destination, xlated_service;
    int32_t source_method = -1; /* 0 static, 1 hide */
    int32_t destination_method = -1;
    CpCell install;
    int32_t line = 0;
    int32_t file = -1; /* as CpRule::file */
};

/* The global properties, seven sections. Each value is -1 (or an empty text) where no file
 * gives it; a section whose values are all unset is not written. */
struct CpGlobalProperties {
    int32_t implied[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1}; /* placements 0 disabled .. 3 last */
    int32_t stateful[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int32_t nat[3] = {-1, -1, -1};
    std::string log[4];
    int32_t vpn[2] = {-1, -1};
    int32_t vpn_net_security = -1, vpn_net_nat = -1;
    std::string vpn_net_track_accepted, vpn_net_track_dropped;
};

struct CpRuleBase {
    std::string name;
    int32_t apply = -1; /* 0 in, 1 out, 2 in and out; -1 not given */
    int32_t line = 0;
};

struct CheckpointConfig {
    bool objects = false;       /* the text holds an object database */
    bool rulebase_only = false; /* the text holds rule bases and no object database */
    std::vector<CpNetObject> network_objects;
    std::vector<CpService> services;
    std::vector<CpCommunity> communities;
    CpGlobalProperties properties;
    bool properties_given = false;
    std::vector<CpRuleBase> rule_bases;
    std::vector<CpRule> rules;
    std::vector<CpNatRule> nat_rules;
    std::vector<std::string> companion_files; /* rule-base files read with the object database */
    /* What became of each line of each of those files (marked while they are read and their
     * rules built, hence mutable). */
    mutable std::vector<LineLedger> companion_ledgers;
    std::string gateway; /* the gateway the device is: the node's name */
    /* Positions of the objects and services by lower-cased name, kept by the parser. */
    std::unordered_map<std::string, std::size_t> object_index, service_index;

    /* By name, ignoring case; nullptr when the database has none of that name. */
    const CpNetObject *object_named(const std::string &name) const;
    const CpService *service_named(const std::string &name) const;
};

} // namespace rtrcfg

#endif
