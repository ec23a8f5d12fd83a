/* Router-wide and per-family BGP statements of a BGP process (IOS "router bgp" and its
 * "address-family" blocks): confederation, cluster ID, best-path options, timers, aggregates,
 * redistribution, multipath; the references to route maps they name; and the IOS
 * "redistribute" statement the interior protocols share. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_BGP_PROCESS_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_BGP_PROCESS_BUILD_H

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/ir/bgp_ir.h"
#include "common/ir/config_ir.h"
#include "common/records/bgp_peer_build.h"
#include "core/rtr_description.h"
#include "routing/rtr_policy.h"
#include "routing/rtr_redistribution.h"

namespace rtrrec {

/* The route maps a configuration defines, and those it names without defining them (held with
 * no clause); a reference to one of them gives the description's policy record of that name
 * (made on first use, filled later by the route-map builder). Any other name gives NULL, so that
 * no empty policy appears. */
class RouteMapRefs {
public:
    RouteMapRefs(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config);
    RtrT_Policy *get(std::string_view name);
    /* A policy the file defines in another form (a JunOS policy statement) may be named too. */
    void known(std::string_view name) { names_.emplace(name); }
    /* The policy record that names an IOS-XR route policy where it is used: a route map of that
     * name when the file has one, else a record marked as a reference only, which is no route
     * map of its own. */
    RtrT_Policy *reference(std::string_view name);

private:
    RtrT_Router_Desc *desc_;
    std::unordered_set<std::string> names_;
};

/* IOS "redistribute SOURCE [ID] [metric N] [metric-type 1|2] [subnets] [route-map R] ..." read
 * already, into `r`: its options applied in the order written, up to the point where it could
 * not be read. Returns NULL when taken (unknown sources are passed over) or the reason its values
 * cannot be read. */
const char *redistribute_statement(RtrT_Redistribution *r, const rtrcfg::Redistribute &red, RouteMapRefs &maps,
                                   RtrT_Vendor vendor) noexcept;

/* The same statement into the group form of an IGRP or EIGRP target, whose metric is the
 * composite "metric BANDWIDTH DELAY RELIABILITY LOAD MTU". */
const char *redistribute_grp_statement(RtrT_Redistribution_IGRP *r, const rtrcfg::Redistribute &red, RouteMapRefs &maps) noexcept;

/* IOS "distribute-list ACL out SOURCE [ID]": `acl` filters the routes the process redistributes
 * from SOURCE, written as that source's route filter. NULL when taken, else why it was not (the
 * process redistributes nothing from that source). */
const char *redistribute_filter(RtrT_Redistribution *r, const rtrcfg::Redistribute &red, const std::string &acl) noexcept;
const char *redistribute_grp_filter(RtrT_Redistribution_IGRP *r, const rtrcfg::Redistribute &red,
                                    const std::string &acl) noexcept;

/* A router-wide statement ("bgp cluster-id X", "bgp confederation ...", "bgp bestpath ...",
 * "timers bgp K H", "bgp scan-time N", "bgp default local-preference N", "default-metric N",
 * "[no] bgp fast-external-fallover") into the instance's properties. */
PeerResult bgp_global_apply(RtrT_BGP_Global_Props *gp, const rtrcfg::BgpProcessStatement &st) noexcept;

/* A per-family statement ("aggregate-address ...", "redistribute ...", "maximum-paths ...",
 * "[no] synchronization", "[no] auto-summary", "distance bgp E I L", "[no] bgp client-to-client
 * reflection", "default-information originate") into the family's properties; `reason` why
 * it is refused. */
PeerResult bgp_family_apply(RtrT_BGP_Global_AF_Properties *gaf, const rtrcfg::BgpProcessStatement &st, RouteMapRefs &maps,
                            RtrT_Default_Values_Vendor_Os_Type vendor_os, const char *&reason) noexcept;

/* Whether a statement of that kind is a per-family one (so that a family entry is worth making). */
bool bgp_family_kind(rtrcfg::BgpProcessKind kind) noexcept;

/* A per-prefix distance appended to `list` (made when NULL); a bare "distance N" adds none. NULL
 * when read, else the reason. */
const char *prefix_distance(PrgT_List *&list, const rtrcfg::PrefixDistance &d) noexcept;

/* An aggregate route into the family's aggregates (a repeat of the same prefix is merged). */
void bgp_aggregate_add(RtrT_BGP_Global_AF_Properties *gaf, const rtrcfg::AggregateRoute &a, RouteMapRefs &maps,
                       RtrT_Default_Values_Vendor_Os_Type vendor_os) noexcept;

} // namespace rtrrec

#endif
