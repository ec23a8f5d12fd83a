/* Which values each kind of interface record shows in the model (see intf_kind_places.h). */
#include "common/records/intf_kind_places.h"

#include <cstddef>

#include "core/rtr_interface.h"

namespace rtrrec {

namespace {

/* One kind's places, a bit per IntfValue. */
using Places = uint32_t;

constexpr Places bit(IntfValue v) { return Places{1} << static_cast<unsigned>(v); }

constexpr Places kEvery = bit(IntfValue::ospf) | bit(IntfValue::ospf_member) | bit(IntfValue::eigrp) |
                          bit(IntfValue::eigrp_member) | bit(IntfValue::rip) | bit(IntfValue::isis) |
                          bit(IntfValue::isis_member) | bit(IntfValue::hsrp) | bit(IntfValue::vrrp) | bit(IntfValue::filter) |
                          bit(IntfValue::ip_service) | bit(IntfValue::directed_broadcast) | bit(IntfValue::pseudowire) |
                          bit(IntfValue::crypto_map);

/* A loopback's protocol rows are reduced ones: OSPF's holds the area, the processes and the
 * passive state, IS-IS's the process, circuit type and passive state, EIGRP's the processes; it
 * has no RIP, HSRP or VRRP row and attaches no pseudowire or crypto map. */
constexpr Places kLoopback = bit(IntfValue::ospf_member) | bit(IntfValue::eigrp_member) | bit(IntfValue::isis_member) |
                             bit(IntfValue::filter) | bit(IntfValue::ip_service) | bit(IntfValue::directed_broadcast);
/* A tunnel is no LAN: no first-hop redundancy group runs on it; nor does it attach a pseudowire. */
constexpr Places kTunnel = kEvery & ~(bit(IntfValue::hsrp) | bit(IntfValue::vrrp) | bit(IntfValue::pseudowire));
/* A BVI routes its bridge group: every protocol row, no pseudowire, and the IPsec rows have no
 * place for it. */
constexpr Places kBvi = kEvery & ~(bit(IntfValue::pseudowire) | bit(IntfValue::crypto_map));
/* A carrier service's interface: its RIP row, its VRRP groups and whether it forwards directed
 * broadcasts. */
constexpr Places kService = bit(IntfValue::rip) | bit(IntfValue::vrrp) | bit(IntfValue::directed_broadcast);

struct KindPlaces {
    int kind;
    const char *name;
    Places places;
};

/* The kinds whose rows leave some family out; the others (physical, subinterface, aggregate, an
 * aggregate's subinterface and a router-switch's VLAN interface) show every family. A virtual template and a management port have
 * no row of their own. */
constexpr KindPlaces kKinds[] = {
    {RTRC_INTF_LOOPBACK, "Loopback", kLoopback},
    {RTRC_INTF_TUNNEL, "Tunnel", kTunnel},
    {RTRC_INTF_BVI, "BVI", kBvi},
    {RTRC_INTF_MANAGEMENT, "management", 0},
    {RTRC_INTF_VIRTUAL_TEMPLATE, "Virtual-Template", 0},
    {RTRC_INTF_SERVICE, "service", kService},
};

} // namespace

const char *kind_without(const RtrT_Interface *rec, IntfValue value) {
    if (rec == nullptr) return nullptr;
    const int kind = Rtr_Interface_Type_Get(rec);
    for (const KindPlaces &k : kKinds)
        if (k.kind == kind) return (k.places & bit(value)) != 0 ? nullptr : k.name;
    return nullptr;
}

const char *kind_without_qos(const RtrT_Interface *rec, bool router_switch) {
    if (rec == nullptr) return nullptr;
    const int kind = Rtr_Interface_Type_Get(rec);
    for (const KindPlaces &k : kKinds)
        if (k.kind == kind) return k.name;
    /* A router-switch's VLAN interfaces have rows of their own, without QoS. */
    if (router_switch && Rtr_Interface_Media_Type_Get(rec) == RTRC_MEDIA_VLAN) return "VLAN";
    return nullptr;
}

std::string kind_without_reason(const char *kind) {
    return std::string("not read: the model has no place for it on a ") + kind + " interface";
}

} // namespace rtrrec
