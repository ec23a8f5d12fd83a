/* Which values each kind of interface record shows in the model. The interface writers write a
 * kind's row with the columns and protocol rows that kind has: a loopback's OSPF row holds its
 * area and passive state only, a tunnel has no HSRP group, a virtual template and a management
 * port no row at all. A record builder asks before it places an interface's value and reports one
 * its kind has no place for, naming the kind, rather than leaving it in a record nothing writes. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_INTF_KIND_PLACES_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_INTF_KIND_PLACES_H

#include <cstdint>
#include <string>

struct RtrT_Interface;

namespace rtrrec {

/* The families of values an interface carries, as the writers place them. */
enum class IntfValue : uint8_t {
    ospf,               /* an OSPF interface value (cost, priority, timers, network type ...) */
    ospf_member,        /* the OSPF process and area it runs in, and its passive state */
    eigrp,              /* an EIGRP interface value (timers, bandwidth percent, split horizon, summary ...) */
    eigrp_member,       /* the EIGRP process it runs in */
    rip,                /* a RIP interface value (versions, split horizon, summary ...) */
    isis,               /* an IS-IS interface value (metric, priority, timers ...) */
    isis_member,        /* the IS-IS process, circuit type and passive state */
    hsrp,               /* an HSRP group or setting */
    vrrp,               /* a VRRP group or setting */
    filter,             /* a packet filter or the route map that routes its packets */
    ip_service,         /* a helper address, redirects, unreachables, mask replies */
    directed_broadcast, /* whether directed broadcasts are forwarded */
    pseudowire,         /* a pseudowire (xconnect, EVC, l2circuit) the interface attaches */
    crypto_map,         /* the crypto map (IPsec security associations) the interface applies */
};

/* The interface's kind as a report names it ("Loopback", "Tunnel", "BVI", "management",
 * "Virtual-Template", "service") when the writers show no `value` for that kind; NULL when its
 * kind's rows show it. */
const char *kind_without(const RtrT_Interface *rec, IntfValue value);

/* The same for the QoS interface rows, which only physical and aggregate interfaces and their
 * subinterfaces have: the kind of any other ("VLAN" for a VLAN interface of a router-switch,
 * `router_switch`, whose VLAN interfaces have rows of their own); NULL for those kinds. */
const char *kind_without_qos(const RtrT_Interface *rec, bool router_switch);

/* The reason of a report of a value the interface's kind has no place for. */
std::string kind_without_reason(const char *kind);

} // namespace rtrrec

#endif
