/* The IP access lists and object groups of an IOS-style router as the access-list reader types
 * them from the kept filter statements once the file is through: the object-group statements and
 * the list statements, each in file order and each with the problem found in it. The access-list
 * builder replays the groups first (an entry may name a group defined further on), then the
 * lists, so records and reported problems keep the order of the file. */
#ifndef PELLARIN_PLUGINS_COMMON_ACL_IR_H
#define PELLARIN_PLUGINS_COMMON_ACL_IR_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ir/base_ir.h"

namespace rtrcfg {

/* The report of an entry (an access-list entry, a filter or policy term) left out because a
 * condition of it has no place in the model: written without the condition, it would match
 * more than the device does. The words of the condition follow it. */
inline constexpr const char *kConditionLeftOut = "left out: condition not representable";

/* The report of a filter term left out because an action of it (one that decides the packet's
 * fate: "next-ip", "next-interface" ...) has no place in the model: written without it, the term
 * would accept what the device sends elsewhere. The words of the action follow it. */
inline constexpr const char *kActionLeftOut = "left out: action not representable";

/* The report of an entry left out because an address of it has a mask whose ones are not
 * contiguous ("1.2.3.4/255.0.255.0"): the model holds prefixes. The words follow it. */
inline constexpr const char *kNonContiguousMaskLeftOut = "left out: non-contiguous mask not representable";

/* The report of an entry left out because a condition of it matches nothing (a JunOS address
 * list of "except" entries alone, which its implicit "0.0.0.0/0 except" ends): the model has no
 * condition that holds for no packet, and without it the entry would match every address. The
 * words of the condition follow it. */
inline constexpr const char *kMatchesNothingLeftOut = "left out: the condition matches no packet";

/* The report of a firewall entry left out because every address a group of it holds is an IPv6
 * one: the model keeps IPv4 lists, of whose packets the entry matches none. The group's words
 * follow it. */
inline constexpr const char *kNoIpv4LeftOut = "left out: the entry matches no IPv4 packet";

/* The report of a firewall entry naming a service group (or a Check Point rule naming a service,
 * or an ASA entry naming a network group) with a member no entry holds (an ICMP type, a host
 * name), kept with the group's other members: the member's words come before it. The kept
 * members take the device's verdict; what the member matched meets the entries after it, as the
 * report says: a permit so kept is narrower, a deny lets that traffic on to the next entries,
 * unless the entries after it deny it too (the device's verdict, then). */
inline constexpr const char *kMemberNarrowerPermit = "has no place in the model and is left out of the entry, which keeps the "
                                                     "other members: what it matched now meets the next entries";
inline constexpr const char *kMemberDeniedNowMeets = "has no place in the model and is left out of the entry, which keeps the "
                                                     "other members: what it denied now meets the next entries";
inline constexpr const char *kMemberDeniedLater = "has no place in the model and is left out of the entry, which keeps the "
                                                  "other members: the entries after it deny what it matched, as the device does";

/* The second report of a deny entry (an access-list deny, a filter term that discards or
 * rejects, a firewall policy that denies) left out: what it denied is not denied by it any more
 * but reaches the entries after it, whose verdict it now takes. */
inline constexpr const char *kDenyLeftOut = "left out: traffic this entry denied now meets the next entries";

/* The reports of IOS entries that are valid but stand for entries made or enabled while the
 * device runs, which the model cannot hold: a reflexive list's "evaluate NAME" (the entries
 * its "reflect" entries open for returning traffic) and a lock-and-key "dynamic NAME" entry
 * (which holds only once a user has authenticated). Each is left out. */
inline constexpr const char *kReflexiveLeftOut =
    "not read: the model has no place for the entries a reflexive list makes as traffic passes; left out";
inline constexpr const char *kLockAndKeyLeftOut =
    "not read: the model has no place for a lock-and-key entry, which holds once a user authenticates; left out";

/* The report of a list (an access list, a filter, a route policy) every entry of which is left
 * out: the saved list holds no entry, so it filters nothing. */
inline constexpr const char *kListFiltersNothing = "filtering nothing: every entry of the list is left out";
/* The same of a JunOS filter: the saved filter holds no term, and its implicit discard takes every
 * packet (the device's accepts what its terms accept, and discards the rest). */
inline constexpr const char *kFilterEveryTermLeftOut =
    "every term is left out: the filter keeps none, and its implicit discard takes every packet";

/* A port comparison: "eq", "neq", "gt", "lt" and the port. */
enum class AclPortOp : uint8_t { eq, neq, gt, lt };
struct AclPort {
    AclPortOp op = AclPortOp::eq;
    int32_t port = 0;
};
using AclPorts = std::vector<AclPort>;

/* One service of a service object group: a protocol (-1 none), port comparisons and an ICMP type
 * and code (-1 when not given). */
struct AclService {
    int32_t protocol = -1;
    AclPorts src, dst;
    int32_t icmp_type = -1, icmp_code = -1;
};

/* One "permit|deny" entry of a standard or extended list. Addresses are value and subnet mask
 * (any: 0/0; host: all ones). A place an object group takes stays any (addresses) or empty
 * (protocol -1, ports) and the group's name is kept. A port operator naming several ports ("eq
 * 22 80") gives its side a choice of comparisons, any one of which the entry matches: the entry
 * stands for one entry per choice. */
struct AclEntry {
    Address src, dst;
    AclPorts src_ports, dst_ports;
    std::vector<AclPorts> src_port_choices, dst_port_choices; /* empty: the side's ports are `*_ports` */
    std::string protocol_group, src_group, dst_group, src_port_group, dst_port_group;
    int32_t protocol = -1;                  /* -1: none written (standard lists, a service group) */
    int32_t icmp_type = -1, icmp_code = -1; /* ICMP entries: -1 when not given */
    std::optional<int32_t> igmp_type;       /* IGMP entries: the number, or -5..-1 for a name */
    std::optional<int32_t> tos, dscp, precedence;
    int32_t log = 0; /* 1 "log", 2 "log-input"; the last written counts */
    bool deny = false;
    bool established = false;
    bool fragments = false;
    std::optional<std::string> ip_option; /* "option NAME|N": as written */
    int32_t tcp_syn = -1, tcp_ack = -1;   /* TCP flag matches: 1 set, 0 clear, -1 not matched */
    /* a part of the entry that has no place but changes nothing it matches (a log tag, a
     * reflexive list's name): the entry is read without it; null when none */
    const char *unread = nullptr;
    /* a match condition the model has no place for (a TCP flag other than SYN and ACK, a time
     * range, a TTL): the entry is left out rather than written broader; null when none */
    const char *left_out = nullptr;
    std::string unread_words; /* the words of `unread` or `left_out`, as written */

    /* The entry stands for several: it names object groups or a choice of ports. */
    bool expands() const {
        return !protocol_group.empty() || !src_group.empty() || !dst_group.empty() || !src_port_group.empty() ||
               !dst_port_group.empty() || !src_port_choices.empty() || !dst_port_choices.empty();
    }
};

/* One statement of an object group: its header ("KIND NAME", no member) or one member line. A
 * member is read into `addresses`, `services` or `ports` as the kind says (a member line may
 * stand for several: an address range, "tcp-udp"), or names a nested group. */
struct AclGroupStatement {
    enum class Kind : uint8_t { network, service, port };
    Kind kind = Kind::network;
    bool defines = true; /* false: an unreadable nested-group line, which defines nothing */
    std::string name;
    std::string nested; /* a "group-object" member; empty = none */
    std::vector<Address> addresses;
    std::vector<AclService> services;
    std::vector<AclPorts> ports;
    const char *reason = nullptr; /* the member line could not be read */
    int32_t line = 0;
};

/* One statement of a list: a block header (the list exists even without entries), an entry (with
 * `reason` when a part of it is not read), or a statement that could not be read or is left out
 * (`where` names it, `reason` says why, `words` the words not read). */
struct AclListStatement {
    enum class Kind : uint8_t { header, entry, issue };
    Kind kind = Kind::entry;
    bool extended = false;
    std::string name;
    std::string where; /* entries and issues: the statement as issues name it */
    AclEntry entry;
    const char *reason = nullptr;
    std::string words;          /* the words the reason is about, as written; empty when it names none */
    bool left_out = false;      /* an issue: an entry left out */
    bool deny_left_out = false; /* an issue: a deny entry left out (its second report says so) */
    int32_t line = 0;
    /* entries and issues: the number the device gives the statement in its list (written, or
     * 10 past the list's highest); -1 for a statement that takes none (a header, a remark
     * written without one) */
    int64_t sequence = -1;
};

/* The report of an entry written with a number its list holds already: the device keeps the
 * entry it has and refuses the new one. */
inline constexpr const char *kDuplicateSequence =
    "not read: the list holds an entry of this number already, and the device refuses a second";

/* IOS-XR "ipv4 access-group common C [L] ingress": the common list C applies before the
 * interface's own list L. The model keeps one list per direction, so the interface applies the
 * list `name` ("C+L"), which holds C's entries and then L's: the first entry of either that
 * matches decides, as on the device. */
struct AclChain {
    std::string name;
    std::vector<std::string> lists; /* in the order they apply */
};

struct AclIr {
    std::vector<AclGroupStatement> groups;
    std::vector<AclListStatement> lists;
};

/* Appends to `ir` the list of each chain: a header, then copies of the entries of its lists in
 * order (an entry left out or not read stays reported on its own list only). */
void acl_chains_join(AclIr &ir, const std::vector<AclChain> &chains);

/* The port a TCP or UDP port name of the IOS access lists stands for ("www" 80, "telnet" 23),
 * into `port`; false for a name they do not take. */
bool acl_port_named(std::string_view name, int32_t &port);

/* The object groups and the numbered and named IP access lists among `statements` (the
 * configuration's filter statements), in file order, each list's entries in the order of their
 * numbers (an entry written with a number goes where that number puts it, one without takes the
 * next 10 past the list's highest); the parsers store them in DeviceConfig::acl. */
AclIr acl_read_ios(const std::vector<Setting> &statements);

namespace text {
struct DispatchTable;
}
/* The reader's keyword tables, for the check of statement tables. */
std::vector<text::DispatchTable> acl_dispatch_tables();

} // namespace rtrcfg

#endif
