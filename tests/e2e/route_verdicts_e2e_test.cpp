/* End to end, route maps and routing policies judged by what they do: small IOS, NX-OS and JunOS
 * (set and braces) configurations imported by `pellarin import`, then each saved map evaluated
 * on a route (support/route_verdicts.h). Where the map holds every clause of the device's, its
 * verdict is the device's; where a clause is left out (its match has no place in the model), the
 * verdict is that of the clauses that remain, and the import reports the clause. */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/e2e_import.h"
#include "support/file_reports.h"
#include "support/json_rows.h"
#include "support/route_verdicts.h"

using nlohmann::json;
using route_verdicts::Ending;
using route_verdicts::Route;
using route_verdicts::Verdict;
using test_support::ImportRun;

namespace {

// Seven small router configurations go through one run of the importer, and the saved route maps
// are judged by what they do with a route, not by how they are stored. run() keeps the resulting
// model and error text, which the tests share and only read. routing_of() picks one device's
// routing data out of that model, and an Evaluator built on it sends a Route through a named map.
// The tests compare verdicts, then the attributes of accepted routes, then the import's reports
// and a few saved rows. Configuration texts, table rows and expected reports depend on one
// another, so a change to one usually needs a change to the others.
constexpr Verdict A = Verdict::accept, R = Verdict::reject, N = Verdict::none;

/* IOS: IS-IS levels and route types read; matches the model has no kind for leave their clause
 * out (exact-match, IPv6, local preference, extended communities, tracking). */
const char *const kIos = R"(hostname rv-ios
!
ip prefix-list P10 seq 5 permit 10.0.0.0/8 le 24
ip prefix-list P20 seq 5 permit 20.0.0.0/8
ip community-list 5 permit 65000:5
!
route-map RM-LEVEL permit 10
 match route-type level-1
route-map RM-LEVEL deny 20
 match route-type level-2
route-map RM-LEVEL permit 30
!
route-map RM-TYPE permit 10
 match route-type external type-2
!
route-map RM-EXACT deny 10
 match community 5 exact-match
route-map RM-EXACT permit 20
 match ip address prefix-list P10
!
route-map RM-V6 permit 10
 match ipv6 address prefix-list V6NETS
 set metric 5
route-map RM-V6 permit 20
 match ip address prefix-list P20
!
route-map RM-LP deny 10
 match local-preference 200
route-map RM-LP permit 20
!
route-map RM-EXTCOMM deny 10
 match extcommunity 100
route-map RM-EXTCOMM permit 20
!
route-map RM-MIXED deny 10
 match route-type internal level-1
route-map RM-MIXED permit 20
!
route-map RM-ALL permit 10
 match track 5
!
end
)";

/* NX-OS: the same reader on the switch's forms. */
const char *const kNxos = R"(hostname rv-nx
feature bgp
feature isis
!
interface loopback0
  ip address 10.40.0.1/32
!
ip prefix-list NXP seq 5 permit 10.0.0.0/8 le 24
route-map NX-RM permit 10
  match ip address prefix-list NXP
  match route-type level-2
route-map NX-RM deny 20
  match community C1 exact-match
route-map NX-RM permit 30
)";

/* JunOS, set form: the conditions of a kind of their own, "from" words without a value, an
 * action not read, a host address in a prefix list. */
const char *const kJunosSet = R"(set system host-name rv-js
set routing-options static route 11.0.0.0 next-hop 1.2.3.6
set policy-options prefix-list PL7 7.7.7.0
set policy-options policy-statement J-EXT term ext from external
set policy-options policy-statement J-EXT term ext then reject
set policy-options policy-statement J-EXT term rest then accept
set policy-options policy-statement J-EXT2 term t2 from external type 2
set policy-options policy-statement J-EXT2 term t2 then accept
set policy-options policy-statement J-EXT2 term other then reject
set policy-options policy-statement J-AGG term a from aggregate-contributor
set policy-options policy-statement J-AGG term a then reject
set policy-options policy-statement J-AGG term b then accept
set policy-options policy-statement J-NH term nh from next-hop 1.2.3.6
set policy-options policy-statement J-NH term nh then accept
set policy-options policy-statement J-NH term d then reject
set policy-options policy-statement J-LEVEL term l1 from level 1
set policy-options policy-statement J-LEVEL term l1 then reject
set policy-options policy-statement J-LEVEL term b then accept
set policy-options policy-statement J-ORIGIN term o from origin igp
set policy-options policy-statement J-ORIGIN term o then accept
set policy-options policy-statement J-ORIGIN then reject
set policy-options policy-statement J-FAM term f from family inet
set policy-options policy-statement J-FAM term f from rib inet.0
set policy-options policy-statement J-FAM term f then accept
set policy-options policy-statement J-COLOR term c from color 100
set policy-options policy-statement J-COLOR term c then accept
set policy-options policy-statement J-POL term p from policy J-NH
set policy-options policy-statement J-POL term p then accept
set policy-options policy-statement J-POL term d then reject
set policy-options policy-statement J-LEN term l from as-path-calc-length 3 equal
set policy-options policy-statement J-LEN term l then accept
set policy-options policy-statement J-PL7 term p from prefix-list PL7
set policy-options policy-statement J-PL7 term p then accept
set policy-options policy-statement J-ACT term lb from route-filter 10.0.0.0/8 orlonger
set policy-options policy-statement J-ACT term lb then load-balance per-packet
set policy-options policy-statement J-ACT term lb then accept
set policy-options policy-statement J-ACT term d then reject
set policy-options policy-statement J-RF term f from route-filter 10.0.0.0/8 orlonger reject
set policy-options policy-statement J-RF term f then accept
set policy-options policy-statement J-ONLY term a from aggregate-contributor
set policy-options policy-statement J-ONLY term a then reject
set policy-options policy-statement J-LAST then accept
set policy-options policy-statement J-LAST term r from route-filter 10.0.0.0/8 orlonger
set policy-options policy-statement J-LAST term r then reject
set policy-options policy-statement J-EXTTYPE term s from route-filter 10.0.0.0/8 orlonger
set policy-options policy-statement J-EXTTYPE term s then external type 1
set policy-options policy-statement J-EXTTYPE term s then accept
set policy-options policy-statement J-EXTTYPE term d then reject
set policy-options policy-statement J-RFNH term n from route-filter 10.0.0.0/8 exact next-hop self
set policy-options policy-statement J-RFNH term n then accept
set policy-options policy-statement J-RFNH term d then reject
set policy-options policy-statement J-LONG term t from route-filter 10.0.0.0/8 orlonger
set policy-options policy-statement J-LONG term t from route-filter 10.1.0.0/16 exact
set policy-options policy-statement J-LONG term t then accept
set policy-options policy-statement J-LONG term d then reject
set policy-options policy-statement J-TO term t to level 2
set policy-options policy-statement J-TO term t then reject
set policy-options policy-statement J-TO term b then accept
set policy-options policy-statement J-BIG term b from route-filter 10.0.0.0/8 orlonger
set policy-options policy-statement J-BIG term b then local-preference add 4294967295
set policy-options policy-statement J-BIG term b then accept
set policy-options policy-statement J-BIG term d then reject
set policy-options community C1 members 65000:1
set policy-options policy-statement J-SETS term a from route-filter 10.0.0.0/8 orlonger
set policy-options policy-statement J-SETS term a then local-preference 300
set policy-options policy-statement J-SETS term a then community add C1
set policy-options policy-statement J-SETS term b from route-filter 10.1.0.0/16 exact
set policy-options policy-statement J-SETS term b then metric add 5
set policy-options policy-statement J-SETS term b then accept
set policy-options policy-statement J-SETS then as-path-prepend "65000 65000"
set policy-options policy-statement J-SETS then accept
)";

/* JunOS, braces form: valueless words inside a "from" block, and "external" as a block. */
const char *const kJunosBraces = R"(system {
    host-name rv-jb;
}
policy-options {
    policy-statement B-EXT {
        term ext {
            from external;
            then reject;
        }
        term rest {
            then accept;
        }
    }
    policy-statement B-EXT1 {
        term e1 {
            from {
                external {
                    type 1;
                }
            }
            then accept;
        }
        term other {
            then reject;
        }
    }
    policy-statement B-AGG {
        term a {
            from {
                protocol aggregate;
                aggregate-contributor;
            }
            then reject;
        }
        term b {
            then accept;
        }
    }
    policy-statement B-LEVEL {
        term l2 {
            from {
                level 2;
                next-hop [ 192.0.2.1 192.0.2.2 ];
            }
            then accept;
        }
        then reject;
    }
    policy-statement B-TRACE {
        term t {
            from protocol static;
            then {
                trace;
                accept;
            }
        }
        term d {
            then reject;
        }
    }
}
)";

/* IOS conditions each of which a writer could drop: access lists (standard, and extended as a
 * route's network and mask), tags, metrics, a prefix list's "ge", several entries and denies;
 * clauses written out of sequence order. */
const char *const kIosLists = R"(hostname rv-acl
!
access-list 10 permit 10.50.0.0 0.0.255.255
access-list 110 permit ip 10.60.0.0 0.0.255.255 host 255.255.255.0
ip prefix-list GE seq 5 permit 10.70.0.0/16 ge 24
ip prefix-list MULTI seq 5 deny 10.80.1.0/24
ip prefix-list MULTI seq 10 permit 10.80.0.0/16 le 24
!
route-map RM-ACL permit 10
 match ip address 10
route-map RM-ACL deny 20
!
route-map RM-EXT permit 10
 match ip address 110
!
route-map RM-TAG permit 10
 match tag 7 9
route-map RM-TAG deny 20
 match metric 20
route-map RM-TAG permit 30
!
route-map RM-GE permit 10
 match ip address prefix-list GE
!
route-map RM-MULTI permit 10
 match ip address prefix-list MULTI
!
route-map RM-ORDER permit 20
 match ip address prefix-list GE
route-map RM-ORDER deny 10
 match tag 7
!
end
)";

/* IOS "continue": a permit clause that continues applies its sets and goes on, and a route it
 * took that no later clause takes is permitted; a clause that jumps past the next one, or whose
 * sets change what it or a later clause matches, is left out. Lists the router does not hold are
 * passed over: a match naming none of its lists takes every route. */
const char *const kIosContinue = R"(hostname rv-cont
!
access-list 10 permit 10.50.0.0 0.0.255.255
ip prefix-list PA seq 5 permit 10.0.0.0/8 le 24
ip prefix-list PB seq 5 permit 10.1.0.0/16 le 24
ip prefix-list PR seq 5 permit 10.9.0.0/16 ge 16
!
route-map RM-CONT permit 10
 match ip address prefix-list PA
 set local-preference 200
 continue
route-map RM-CONT deny 20
 match ip address prefix-list PB
route-map RM-CONT permit 30
 match tag 7
!
route-map RM-CONT-LAST permit 10
 match ip address prefix-list PB
 set weight 10
 continue
!
route-map RM-JUMP permit 10
 match ip address prefix-list PA
 continue 30
route-map RM-JUMP deny 20
route-map RM-JUMP permit 30
!
route-map RM-RESET permit 10
 match tag 5
 set tag 9
 continue
route-map RM-RESET permit 20
 match metric 3
!
route-map RM-UNDEF permit 10
 match ip address NO-SUCH-ACL
route-map RM-UNDEF deny 20
!
route-map RM-SOME permit 10
 match ip address 10 NO-SUCH-ACL
!
route-map RM-UNDEF-PL permit 10
 match ip address prefix-list NO-SUCH-PL
 match tag 7
!
route-map RM-UNDEF-NH permit 10
 match ip next-hop prefix-list NO-SUCH-PL
!
route-map RM-REFUSED permit 10
 match ip address prefix-list PR
!
ip as-path access-list 1 permit _65010$
ip community-list standard CL1 permit 65000:1
ip prefix-list B seq 5 permit 10.20.0.0/16 le 24
route-map RM-B permit 10
 match as-path 1
 set community 65000:1 additive
 continue
route-map RM-B permit 20
 match community CL1
 set local-preference 50
route-map RM-B deny 30
 match ip address prefix-list B
!
route-map RM-SETS permit 10
 match ip address prefix-list PA
 set local-preference 200
 set weight 7
 continue
route-map RM-SETS permit 20
 match tag 7
 set metric 5
 set community 65000:7 additive
!
route-map RM-TWO permit 10
 match ip address prefix-list PA
 match ip address prefix-list NO-SUCH-PL
!
end
)";

/* NX-OS: the same clauses on the switch's forms. */
const char *const kNxosContinue = R"(hostname rv-nxc
feature bgp
!
ip prefix-list PA seq 5 permit 10.0.0.0/8 le 24
route-map NX-CONT permit 10
  match ip address prefix-list PA
  set local-preference 200
  continue
route-map NX-CONT permit 20
  match tag 7
  set metric 9
route-map NX-UNDEF permit 10
  match ip address prefix-list NO-SUCH-PL
ip as-path access-list AP1 permit "_65010$"
ip community-list standard CL1 seq 5 permit 65000:1
ip prefix-list B seq 5 permit 10.20.0.0/16 le 24
route-map NX-B permit 10
  match as-path AP1
  set community 65000:1 additive
  continue 20
route-map NX-B permit 20
  match community CL1
  set local-preference 50
route-map NX-B deny 30
  match ip address prefix-list B
)";

// One route sent through one saved map. Rows are filled by position, so a field added anywhere but
// at the end shifts the meaning of the values after it. A map that needs several routes to show
// its behaviour has several rows: RM-TAG has four, for its two tags, its denied metric and the
// routes left to its last clause.
struct Case {
    const char *name;
    const char *host; /* the node */
    const char *map;  /* the route map or policy */
    // What becomes of a route that no clause decides. It is given by hand in each row and not
    // derived from the host, so a new row has to choose the ending that suits its device.
    Ending ending;
    Route route;
    // When left_out is false this is the expected verdict. When left_out is true the test does not
    // read it, and the row passes or fails on `remaining` alone.
    Verdict device;    /* what the device does with the route */
    bool left_out;     /* a clause of the map is left out */
    Verdict remaining; /* with the left-out clause taken away (the device's verdict when none is) */
};

// Sets the prefix and leaves the other fields at Route's own defaults. Those defaults matter to
// some rows: the plain route of "junos family and rib" is expected to satisfy both `family inet`
// and `rib inet.0` without setting either.
Route route(const char *prefix) {
    Route r;
    r.prefix = prefix;
    return r;
}
// The level is a field apart from the route type, although IOS writes both under `match
// route-type`. In RM-LEVEL a route of level 1 stops at clause 10, one of level 2 at the deny 20,
// and one with no level set goes through to the bare permit 30.
Route with_level(const char *prefix, int level) {
    Route r = route(prefix);
    r.level = level;
    return r;
}
// The type is given in words, such as "Internal" or "External Type 2", not in the syntax of either
// system. A JunOS `from external` with no type has to take both external types: J-EXT is tried
// with type 1 and B-EXT with type 2, and both are rejected.
Route with_type(const char *prefix, const char *type) {
    Route r = route(prefix);
    r.type = type;
    return r;
}
Route with_hop(const char *prefix, const char *hop) {
    Route r = route(prefix);
    r.next_hop = hop;
    return r;
}
// Tag and metric are set together because RM-TAG and RM-RESET test one in one clause and the other
// in the next. Tag 7 with metric 20 in RM-TAG is permitted by clause 10 before the deny on metric
// 20 is reached, while tag 8 with the same metric is denied. Rows whose map matches no metric pass
// -1 for it.
Route with_tag(const char *prefix, int tag, int metric) {
    Route r = route(prefix);
    r.tag = tag;
    r.metric = metric;
    return r;
}
/* A route whose AS path and communities satisfy the lists named. */
Route with_lists(const char *prefix, std::vector<std::string> lists) {
    // The route states which lists it satisfies, so a row needs no real AS path or community. In
    // RM-B, {"1"} satisfies the AS-path list of clause 10 and {"CL1"} the community list of clause
    // 20. Names must be spelled as the configuration has them, which is why the NX-OS rows say
    // "AP1" where the IOS rows say "1".
    Route r = route(prefix);
    r.lists = std::move(lists);
    return r;
}

// The IOS and NX-OS rows use kMap: a route that no clause takes is denied. The JunOS rows use
// kPolicy: such a route leaves the policy undecided, which is Verdict::none. The difference shows
// plainly when a map has lost all its clauses: RM-ALL then rejects its route, while J-ONLY gives
// none.
const Ending kMap = Ending::implicit_deny, kPolicy = Ending::fall_through;

/* The device's verdicts. A case whose map has a clause left out names the verdict of the other
 * clauses too; `device` is there for the reader (the route the clause would have taken). */
const Case kCases[] = {
    {"ios level-1 permitted", "rv-ios", "RM-LEVEL", kMap, with_level("10.1.0.0/16", 1), A, false, A},
    {"ios level-2 denied", "rv-ios", "RM-LEVEL", kMap, with_level("10.1.0.0/16", 2), R, false, R},
    {"ios no level: last clause", "rv-ios", "RM-LEVEL", kMap, with_type("10.1.0.0/16", "Internal"), A, false, A},
    {"ios external type-2", "rv-ios", "RM-TYPE", kMap, with_type("10.1.0.0/16", "External Type 2"), A, false, A},
    {"ios external type-1 denied", "rv-ios", "RM-TYPE", kMap, with_type("10.1.0.0/16", "External Type 1"), R, false, R},
    /* a route carrying exactly community 65000:5: the device denies it; the map keeps clause 20 */
    {"ios exact-match deny left out", "rv-ios", "RM-EXACT", kMap, route("10.1.0.0/16"), R, true, A},
    {"ios exact-match: outside P10", "rv-ios", "RM-EXACT", kMap, route("30.1.0.0/16"), R, true, R},
    /* an IPv4 route: clause 20 decides on the device and in the map */
    {"ios ipv6 clause left out", "rv-ios", "RM-V6", kMap, route("20.0.0.0/8"), A, true, A},
    {"ios ipv6 clause: no other clause", "rv-ios", "RM-V6", kMap, route("30.0.0.0/8"), R, true, R},
    {"ios local-preference deny left out", "rv-ios", "RM-LP", kMap, route("10.1.0.0/16"), R, true, A},
    {"ios extcommunity deny left out", "rv-ios", "RM-EXTCOMM", kMap, route("10.1.0.0/16"), R, true, A},
    {"ios route type beside a level left out", "rv-ios", "RM-MIXED", kMap, with_level("10.1.0.0/16", 1), R, true, A},
    {"ios every clause left out", "rv-ios", "RM-ALL", kMap, route("10.1.0.0/16"), A, true, R},
    {"nx-os level-2 in P10", "rv-nx", "NX-RM", kMap, with_level("10.1.0.0/16", 2), A, false, A},
    {"nx-os level-1: exact-match clause left out", "rv-nx", "NX-RM", kMap, with_level("10.1.0.0/16", 1), R, true, A},
    {"junos external rejected", "rv-js", "J-EXT", kPolicy, with_type("10.1.0.0/16", "External Type 1"), R, false, R},
    {"junos internal accepted", "rv-js", "J-EXT", kPolicy, with_type("10.1.0.0/16", "Internal"), A, false, A},
    {"junos external type 2", "rv-js", "J-EXT2", kPolicy, with_type("10.1.0.0/16", "External Type 2"), A, false, A},
    {"junos external type 1", "rv-js", "J-EXT2", kPolicy, with_type("10.1.0.0/16", "External Type 1"), R, false, R},
    {"junos aggregate-contributor left out", "rv-js", "J-AGG", kPolicy, route("10.1.0.0/16"), R, true, A},
    {"junos next-hop", "rv-js", "J-NH", kPolicy, with_hop("10.1.0.0/16", "1.2.3.6"), A, false, A},
    {"junos other next-hop", "rv-js", "J-NH", kPolicy, with_hop("10.1.0.0/16", "1.2.3.7"), R, false, R},
    {"junos level 1 rejected", "rv-js", "J-LEVEL", kPolicy, with_level("10.1.0.0/16", 1), R, false, R},
    {"junos level 2 accepted", "rv-js", "J-LEVEL", kPolicy, with_level("10.1.0.0/16", 2), A, false, A},
    {"junos origin igp", "rv-js", "J-ORIGIN", kPolicy,
     [] {
         // The route says "IGP" where the configuration writes `igp`, and the two are expected to
         // match. The route is then accepted by term o, before the policy's own reject.
         Route r = route("10.1.0.0/16");
         r.origin = "IGP";
         return r;
     }(),
     A, false, A},
    {"junos origin egp: policy's own reject", "rv-js", "J-ORIGIN", kPolicy,
     [] {
         // Term o does not match, and the route falls to the reject written on the policy itself.
         // That statement has no condition, so the result is a reject and not the undecided
         // verdict that kPolicy would give at the end.
         Route r = route("10.1.0.0/16");
         r.origin = "EGP";
         return r;
     }(),
     R, false, R},
    {"junos family and rib", "rv-js", "J-FAM", kPolicy, route("10.1.0.0/16"), A, false, A},
    {"junos other rib", "rv-js", "J-FAM", kPolicy,
     [] {
         // Both conditions of term f must hold. The family still fits, but inet.3 is not the
         // inet.0 the term asks for, and J-FAM has no further term, so the policy decides nothing.
         Route r = route("10.1.0.0/16");
         r.rib = "inet.3";
         return r;
     }(),
     N, false, N},
    {"junos color", "rv-js", "J-COLOR", kPolicy,
     [] {
         // The color is held as text, and has to equal the 100 of `from color 100` for J-COLOR to
         // accept the route.
         Route r = route("10.1.0.0/16");
         r.color = "100";
         return r;
     }(),
     A, false, A},
    {"junos other color", "rv-js", "J-COLOR", kPolicy,
     [] {
         // J-COLOR has one term and no final action, so a route of another color comes out
         // undecided, not rejected. This row would fail if the condition were dropped while its
         // term was kept, because the term would then accept every route.
         Route r = route("10.1.0.0/16");
         r.color = "7";
         return r;
     }(),
     N, false, N},
    {"junos policy accepts", "rv-js", "J-POL", kPolicy, with_hop("10.1.0.0/16", "1.2.3.6"), A, false, A},
    {"junos policy rejects", "rv-js", "J-POL", kPolicy, with_hop("10.1.0.0/16", "9.9.9.9"), R, false, R},
    {"junos as-path length", "rv-js", "J-LEN", kPolicy,
     [] {
         // `as-path-calc-length 3 equal` is tried at the exact length here and one above it in the
         // next row. Together they tell "equal" from "at least 3", which would accept both.
         Route r = route("10.1.0.0/16");
         r.as_path_length = 3;
         return r;
     }(),
     A, false, A},
    {"junos as-path longer", "rv-js", "J-LEN", kPolicy,
     [] {
         // One longer than the term asks for. With no other term in J-LEN the route is left
         // undecided.
         Route r = route("10.1.0.0/16");
         r.as_path_length = 4;
         return r;
     }(),
     N, false, N},
    {"junos host prefix in a prefix list", "rv-js", "J-PL7", kPolicy, route("7.7.7.0/32"), A, false, A},
    {"junos host prefix list: not the /24", "rv-js", "J-PL7", kPolicy, route("7.7.7.0/24"), N, false, N},
    /* "load-balance" decides nothing of the route's fate: reported, its term kept */
    {"junos load-balance decides nothing", "rv-js", "J-ACT", kPolicy, route("10.1.0.0/16"), A, false, A},
    /* a policy's own "then" is its last term, wherever the file writes it */
    {"junos policy's own then after its terms", "rv-js", "J-LAST", kPolicy, route("10.1.0.0/16"), R, false, R},
    {"junos policy's own then takes the rest", "rv-js", "J-LAST", kPolicy, route("20.0.0.0/8"), A, false, A},
    /* "then external type 1" sets the metric type: the term is kept */
    {"junos then external type", "rv-js", "J-EXTTYPE", kPolicy, route("10.1.0.0/16"), A, false, A},
    {"junos then external type: other routes", "rv-js", "J-EXTTYPE", kPolicy, route("20.0.0.0/8"), R, false, R},
    {"junos route filter's own action left out", "rv-js", "J-RF", kPolicy, route("10.1.0.0/16"), R, true, N},
    {"junos every term left out", "rv-js", "J-ONLY", kPolicy, route("10.1.0.0/16"), R, true, N},
    /* a route filter's own "next-hop self": the term is left out, the next rejects */
    {"junos route filter's next-hop self left out", "rv-js", "J-RFNH", kPolicy, route("10.0.0.0/8"), A, true, R},
    /* the longest filter (10.1.0.0/16 exact) refuses 10.1.1.0/24, which the shorter orlonger
     * would take: the term is left out */
    {"junos longest route filter refuses", "rv-js", "J-LONG", kPolicy, route("10.1.1.0/24"), R, true, R},
    {"junos longest route filter: the shorter takes", "rv-js", "J-LONG", kPolicy, route("10.2.0.0/16"), A, true, R},
    /* "to level 2": where the route is sent, not where it came from */
    /* a set of a value the device takes and the model cannot hold: the term is kept */
    {"junos set beyond the model's numbers", "rv-js", "J-BIG", kPolicy, route("10.1.0.0/16"), A, false, A},
    {"junos to level: sent to level 2", "rv-js", "J-TO", kPolicy,
     [] {
         // Only the destination level is set. Term t of J-TO looks at where the route is sent, so
         // this is enough for the reject.
         Route r = route("10.1.0.0/16");
         r.to.level = 2;
         return r;
     }(),
     R, false, R},
    {"junos to level: from level 2, sent to level 1", "rv-js", "J-TO", kPolicy,
     [] {
         // The two levels are set the opposite way round to the condition: the route comes from
         // level 2 and is sent to level 1. If `to level 2` were saved as a condition on the
         // source, term t would reject the route; the expected accept comes from term b.
         Route r = with_level("10.1.0.0/16", 2);
         r.to.level = 1;
         return r;
     }(),
     A, false, A},
    {"braces external rejected", "rv-jb", "B-EXT", kPolicy, with_type("10.1.0.0/16", "External Type 2"), R, false, R},
    {"braces internal accepted", "rv-jb", "B-EXT", kPolicy, with_type("10.1.0.0/16", "Internal"), A, false, A},
    {"braces external block type 1", "rv-jb", "B-EXT1", kPolicy, with_type("10.1.0.0/16", "External Type 1"), A, false, A},
    {"braces external block type 2", "rv-jb", "B-EXT1", kPolicy, with_type("10.1.0.0/16", "External Type 2"), R, false, R},
    {"braces aggregate-contributor left out", "rv-jb", "B-AGG", kPolicy,
     [] {
         // The protocol satisfies the condition of term a that the model can hold. If the import
         // dropped just `aggregate-contributor` and kept the rest, the term would reject this
         // route and every other aggregate. The expected accept shows that the term went as a
         // whole and term b decided.
         Route r = route("10.1.0.0/16");
         r.protocol = "aggregate";
         return r;
     }(),
     R, true, A},
    {"braces level 2 and a listed next hop", "rv-jb", "B-LEVEL", kPolicy,
     [] {
         // The second address of the bracketed list is used on purpose: a reader that kept only
         // the first would send this route to the policy's reject.
         Route r = with_level("10.1.0.0/16", 2);
         r.next_hop = "192.0.2.2";
         return r;
     }(),
     A, false, A},
    {"braces level 2, other next hop", "rv-jb", "B-LEVEL", kPolicy,
     [] {
         // The level fits and the next hop is not in the list, so term l2 does not take the route
         // and the policy's own reject does. A term that accepted on either condition would fail
         // here.
         Route r = with_level("10.1.0.0/16", 2);
         r.next_hop = "192.0.2.9";
         return r;
     }(),
     R, false, R},
    {"braces level 1", "rv-jb", "B-LEVEL", kPolicy,
     [] {
         // The counterpart of the previous row: the next hop is listed but the level is wrong. The
         // two rows together show that each condition of the block is needed.
         Route r = with_level("10.1.0.0/16", 1);
         r.next_hop = "192.0.2.1";
         return r;
     }(),
     R, false, R},
    {"braces valueless action reported, its term kept", "rv-jb", "B-TRACE", kPolicy,
     [] {
         // Term t takes static routes only, so the protocol must be set to reach its actions.
         // `trace` has no bearing on the verdict, and `accept` after it must survive; if the term
         // were lost, term d would reject the route.
         Route r = route("10.1.0.0/16");
         r.protocol = "static";
         return r;
     }(),
     A, false, A},
    {"ios standard acl permits", "rv-acl", "RM-ACL", kMap, route("10.50.1.0/24"), A, false, A},
    {"ios standard acl: the deny clause", "rv-acl", "RM-ACL", kMap, route("10.51.0.0/16"), R, false, R},
    {"ios extended acl: network and mask", "rv-acl", "RM-EXT", kMap, route("10.60.5.0/24"), A, false, A},
    {"ios extended acl: another mask", "rv-acl", "RM-EXT", kMap, route("10.60.5.0/25"), R, false, R},
    {"ios tag 7", "rv-acl", "RM-TAG", kMap, with_tag("10.1.0.0/16", 7, 20), A, false, A},
    {"ios tag 9", "rv-acl", "RM-TAG", kMap, with_tag("10.1.0.0/16", 9, 20), A, false, A},
    {"ios metric 20 denied", "rv-acl", "RM-TAG", kMap, with_tag("10.1.0.0/16", 8, 20), R, false, R},
    {"ios other metric", "rv-acl", "RM-TAG", kMap, with_tag("10.1.0.0/16", 8, 30), A, false, A},
    {"ios prefix list ge: a /24", "rv-acl", "RM-GE", kMap, route("10.70.1.0/24"), A, false, A},
    {"ios prefix list ge: the /16 itself", "rv-acl", "RM-GE", kMap, route("10.70.0.0/16"), R, false, R},
    {"ios prefix list ge: a /25", "rv-acl", "RM-GE", kMap, route("10.70.1.128/25"), A, false, A},
    {"ios prefix list deny entry first", "rv-acl", "RM-MULTI", kMap, route("10.80.1.0/24"), R, false, R},
    {"ios prefix list second entry", "rv-acl", "RM-MULTI", kMap, route("10.80.2.0/24"), A, false, A},
    {"ios prefix list le: a /25", "rv-acl", "RM-MULTI", kMap, route("10.80.2.0/25"), R, false, R},
    /* clauses in sequence order, whatever order the file writes them in */
    {"ios clause 10 before 20", "rv-acl", "RM-ORDER", kMap, with_tag("10.70.1.0/24", 7, -1), R, false, R},
    {"ios clause 20", "rv-acl", "RM-ORDER", kMap, with_tag("10.70.1.0/24", 8, -1), A, false, A},
    /* continue: taken by 10 and by no later clause: permitted */
    {"ios continued past the map's end", "rv-cont", "RM-CONT", kMap, route("10.2.0.0/16"), A, false, A},
    {"ios continued into a deny", "rv-cont", "RM-CONT", kMap, route("10.1.1.0/24"), R, false, R},
    {"ios continue not taken: a later clause", "rv-cont", "RM-CONT", kMap, with_tag("20.0.0.0/8", 7, -1), A, false, A},
    {"ios continue not taken: implicit deny", "rv-cont", "RM-CONT", kMap, route("20.0.0.0/8"), R, false, R},
    {"ios the last clause continues", "rv-cont", "RM-CONT-LAST", kMap, route("10.1.0.0/16"), A, false, A},
    {"ios the last clause continues: others", "rv-cont", "RM-CONT-LAST", kMap, route("20.0.0.0/8"), R, false, R},
    {"ios continue past the next clause left out", "rv-cont", "RM-JUMP", kMap, route("10.1.0.0/16"), A, true, R},
    {"ios continue past the next: not taken", "rv-cont", "RM-JUMP", kMap, route("20.0.0.0/8"), R, true, R},
    {"ios continue whose set changes its match", "rv-cont", "RM-RESET", kMap, with_tag("10.1.0.0/16", 5, 4), A, true, R},
    {"ios continue whose set changes its match: next", "rv-cont", "RM-RESET", kMap, with_tag("10.1.0.0/16", 5, 3), A, true, A},
    /* lists the router does not hold */
    {"ios undefined access list takes every route", "rv-cont", "RM-UNDEF", kMap, route("30.0.0.0/8"), A, false, A},
    {"ios undefined beside a defined list", "rv-cont", "RM-SOME", kMap, route("10.50.1.0/24"), A, false, A},
    {"ios undefined beside a defined list: others", "rv-cont", "RM-SOME", kMap, route("30.0.0.0/8"), R, false, R},
    {"ios undefined on a line of its own beside a defined list", "rv-cont", "RM-TWO", kMap, route("10.2.0.0/16"), A, false, A},
    {"ios undefined on a line of its own: others", "rv-cont", "RM-TWO", kMap, route("30.0.0.0/8"), R, false, R},
    {"ios undefined prefix list: the tag decides", "rv-cont", "RM-UNDEF-PL", kMap, with_tag("30.0.0.0/8", 7, -1), A, false, A},
    {"ios undefined prefix list: other tag", "rv-cont", "RM-UNDEF-PL", kMap, with_tag("30.0.0.0/8", 8, -1), R, false, R},
    {"ios undefined next-hop list", "rv-cont", "RM-UNDEF-NH", kMap, with_hop("30.0.0.0/8", "192.0.2.1"), A, false, A},
    {"ios prefix list of a refused line", "rv-cont", "RM-REFUSED", kMap, route("30.0.0.0/8"), A, false, A},
    /* a continuing clause whose set community a later clause matches: the router applies the
     * set after the map, so clause 20 sees the route's own communities; the clause is left out */
    {"ios continue whose set a later clause matches", "rv-cont", "RM-B", kMap, with_lists("10.20.1.0/24", {"1"}), R, true, R},
    {"ios continue whose set a later clause matches: past the end", "rv-cont", "RM-B", kMap, with_lists("30.0.0.0/8", {"1"}), A,
     true, R},
    {"ios continue whose set a later clause matches: the route's own", "rv-cont", "RM-B", kMap,
     with_lists("10.20.1.0/24", {"CL1"}), A, true, A},
    {"nx-os continue whose set a later clause matches", "rv-nxc", "NX-B", kMap, with_lists("10.20.1.0/24", {"AP1"}), R, true, R},
    {"nx-os continue whose set a later clause matches: past the end", "rv-nxc", "NX-B", kMap, with_lists("30.0.0.0/8", {"AP1"}),
     A, true, R},
    {"nx-os continued past the map's end", "rv-nxc", "NX-CONT", kMap, route("10.2.0.0/16"), A, false, A},
    {"nx-os continue not taken", "rv-nxc", "NX-CONT", kMap, route("20.0.0.0/8"), R, false, R},
    {"nx-os undefined prefix list", "rv-nxc", "NX-UNDEF", kMap, route("30.0.0.0/8"), A, false, A},
};

// The import is made on the first call and kept until the program ends, so the tests can run in
// any order or singly. The result is shared and const, and references into its model stay valid
// for as long as a test needs them. A failed import is kept as well and is not tried again.
const ImportRun &run() {
    // All the configurations go into a single import, so the error text and the model hold every
    // device together; lookups must name the host or the file. The reports count lines from the
    // `hostname` line as the first, because each text begins right after the opening of its raw
    // string. Adding a line to a configuration therefore shifts the expected reports for
    // everything below it.
    static const ImportRun r = test_support::import_files(PELLARIN_E2E_BIN, "route-verdicts",
                                                          {{"cisco/rv-ios.cfg", kIos},
                                                           {"cisco/rv-nx.cfg", kNxos},
                                                           {"juniper/rv-js.conf", kJunosSet},
                                                           {"juniper/rv-jb.conf", kJunosBraces},
                                                           {"cisco/rv-acl.cfg", kIosLists},
                                                           {"cisco/rv-cont.cfg", kIosContinue},
                                                           {"cisco/rv-nxc.cfg", kNxosContinue}});
    return r;
}

// Gives a reference into the model and not a copy, so the ImportRun passed in must outlive it. The
// object that run() returns does; a temporary would leave the reference dangling.
const json &routing_of(const ImportRun &r, const std::string &host) {
    // The function returns a reference, so the empty answer needs an object that lives beyond the
    // call. Being an object and not null, it can be asked for its keys like a real routing table
    // and answers that it has none.
    static const json none = json::object();
    const json *node = test_support::node_named(r.model, host);
    // A host the import did not save gives the empty object in place of a crash, and the caller's
    // assertions then show the failure. The test for "attributes" has to come first, because
    // operator[] on a const json value must not be used with a key that is absent.
    if (node == nullptr || !node->contains("attributes")) return none;
    return test_support::first_row((*node)["attributes"], "IP Routing Parameters");
}

} // namespace

// Every row of kCases is evaluated on the map saved for its host. A wrong verdict does not stop
// the loop, so one run can show several failing rows; a map that was not saved does stop it.
TEST(RouteVerdictsE2E, SavedMapsGiveTheDevicesVerdict) {
    const ImportRun &r = run();
    // Checked before anything else, since a failed import would otherwise show up as a long list
    // of wrong verdicts with no hint of the cause.
    ASSERT_TRUE(test_support::ran_cleanly(r));
    ASSERT_TRUE(r.model.contains("nodes")) << r.err;
    for (const Case &c : kCases) {
        // Adds the row's name to any failure inside the loop. The assertions stand on the same
        // source line for every row, so without it a failure would not tell which route it
        // concerns.
        SCOPED_TRACE(c.name);
        const route_verdicts::Evaluator saved(routing_of(r, c.host));
        // Zero terms is a valid count: RM-ALL and J-ONLY lose all their clauses and still have to
        // be saved under their names. A negative count is taken to mean that the map is not there.
        // ASSERT leaves the whole test, so the rows after such a failure are not tried.
        ASSERT_GE(saved.terms(c.map), 0) << c.map << " is saved";
        // For RM-LP the device's verdict is a reject and the row's `remaining` is accept. Its deny
        // clause is left out, so accept is what the saved map must give. For a row without a
        // left-out clause, such as J-NH, the device's own verdict is demanded.
        const Verdict expected = c.left_out ? c.remaining : c.device;
        // One side is turned into a std::string so that the names are compared as text and never
        // as pointers. A failure then prints words such as accept and reject instead of the
        // numbers behind the enum.
        EXPECT_EQ(std::string(route_verdicts::verdict_name(saved.verdict(c.map, c.route, c.ending))),
                  route_verdicts::verdict_name(expected));
    }
}

// A route a saved map accepts leaves with the device's attributes: the sets of every continuing
// clause that took it and those of the clause that permits it (in order), a JunOS term's that goes
// on and the policy's own.
TEST(RouteVerdictsE2E, SavedMapsGiveTheDevicesAttributes) {
    // Uses the import already made when an earlier test of the same program asked for it. The
    // verdict test cannot see a set that is lost, doubled or applied by a clause that did not take
    // the route; the attribute texts here can.
    const ImportRun &r = run();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    // There is no column for left-out clauses. RM-B is the one map here that loses a clause, and
    // its row uses a route that satisfies CL1 but not AS-path list 1. The lost clause would not
    // have taken that route, so the device and the saved map agree on its attributes.
    const struct {
        const char *name, *host, *map;
        Ending ending;
        Route route;
        // The order of the text is fixed and is not the order in which the sets ran: for RM-SETS,
        // weight 7 comes from clause 10 but is printed after metric 5 from clause 20. "own" stands
        // for the value the route arrived with, so "metric own+5" is that metric raised by 5. A
        // tag given to the route is printed too, although no clause sets it.
        const char *attributes; /* the device's, after the map */
    } cases[] = {
        {"continued past the map's end", "rv-cont", "RM-CONT", kMap, route("10.2.0.0/16"), "local-preference 200"},
        {"the last clause continues", "rv-cont", "RM-CONT-LAST", kMap, route("10.1.0.0/16"), "weight 10"},
        {"continued into the last clause", "rv-cont", "RM-SETS", kMap, with_tag("10.2.0.0/16", 7, -1),
         "local-preference 200, metric 5, tag 7, weight 7, community own +65000:7"},
        {"continued past the last clause", "rv-cont", "RM-SETS", kMap, route("10.2.0.0/16"), "local-preference 200, weight 7"},
        {"the last clause alone", "rv-cont", "RM-SETS", kMap, with_tag("20.0.0.0/8", 7, 30),
         "metric 5, tag 7, community own +65000:7"},
        {"the route's own community list", "rv-cont", "RM-B", kMap, with_lists("10.20.1.0/24", {"CL1"}), "local-preference 50"},
        {"nx-os continued into the last clause", "rv-nxc", "NX-CONT", kMap, with_tag("10.2.0.0/16", 7, -1),
         "local-preference 200, metric 9, tag 7"},
        {"junos terms that go on, then the one that accepts", "rv-js", "J-SETS", kPolicy, route("10.1.0.0/16"),
         "local-preference 300, metric own+5, community own +C1"},
        {"junos a term that goes on, then the policy's own", "rv-js", "J-SETS", kPolicy, route("10.2.0.0/16"),
         "local-preference 300, community own +C1, prepend 65000 65000"},
        {"junos the policy's own alone", "rv-js", "J-SETS", kPolicy, route("20.0.0.0/8"), "prepend 65000 65000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const route_verdicts::Evaluator saved(routing_of(r, c.host));
        // Verdict and attributes come from one decision, so the attributes belong to the same path
        // through the map as the verdict tested below.
        const route_verdicts::Decision d = saved.decision(c.map, c.route, c.ending);
        // Each row expects an accept, because the attributes in the table are those of a route
        // that leaves the map. A wrong verdict does not end the row: the attributes are still
        // compared, and often show which clause went astray.
        EXPECT_EQ(std::string(route_verdicts::verdict_name(d.verdict)), "accept");
        // The whole text is compared, so an attribute too many fails as surely as one too few. For
        // "the last clause alone" the route's metric 30 must have been replaced by 5, and no local
        // preference or weight from the continuing clause may appear.
        EXPECT_EQ(d.attributes.text(), c.attributes);
    }
}

// Each left-out clause is reported with its file and why, and nothing else is: per file, the
// whole list of "left out" and "filtering nothing" reports. A denying clause says that what it
// denied goes on, and only a map left with no clause says so.
TEST(RouteVerdictsE2E, LeftOutClausesAreReported) {
    // Here the import's messages are tested and not its model: a reader of the report must be able
    // to learn which clause went, why, and what that does to the traffic. The verdict test relies
    // on this one for the clauses its rows call left out.
    const ImportRun &r = run();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    // Reports with neither phrase are outside this comparison. The refused `ge` of prefix list PR
    // in rv-cont.cfg is one: it is looked for in the next test instead. A new kind of report
    // worded with either phrase would have to be added to the lists below.
    const std::vector<std::string> marks = {"left out", "filtering nothing"};
    const struct {
        const char *file;
        std::vector<std::string> reports;
    } files[] = {
        {"rv-ios.cfg",
         {"line 17: match community: left out: condition not representable (match community 5 exact-match): exact-match has no "
          "place in the model",
          "line 22: match ipv6: left out: condition not representable (match ipv6 address prefix-list V6NETS): the model has no "
          "place for this match",
          "line 28: match local-preference: left out: condition not representable (match local-preference 200): the model has no "
          "place for this match",
          "line 32: match extcommunity: left out: condition not representable (match extcommunity 100): an extended-community "
          "match has no place in the model; not read",
          "line 36: match route-type: left out: condition not representable (match route-type internal level-1): a route type "
          "beside an IS-IS level has no place in the model",
          "line 40: match track: left out: condition not representable (match track 5): the model has no place for this match",
          "line 16: route-map RM-EXACT deny 10: left out: traffic this entry denied now meets the next entries",
          "line 21: route-map RM-V6 permit 10: left out: a match of the clause is not representable",
          "line 23: route-map RM-V6 permit 10: left out with its clause",
          "line 27: route-map RM-LP deny 10: left out: traffic this entry denied now meets the next entries",
          "line 31: route-map RM-EXTCOMM deny 10: left out: traffic this entry denied now meets the next entries",
          "line 35: route-map RM-MIXED deny 10: left out: traffic this entry denied now meets the next entries",
          "line 39: route-map RM-ALL permit 10: left out: a match of the clause is not representable",
          "line 39: route-map RM-ALL: every clause is left out: the route map keeps none and denies every route"}},
        {"rv-nx.cfg",
         {"line 13: match community: left out: condition not representable (match community C1 exact-match): exact-match has no "
          "place in the model",
          "line 12: route-map NX-RM deny 20: left out: traffic this entry denied now meets the next entries"}},
        {"rv-js.conf",
         {"line 10: policy-options policy-statement J-AGG term a from: left out: condition not representable "
          "(aggregate-contributor)",
          "line 10: policy-options policy-statement J-AGG term a from: left out: traffic this entry denied now meets the next "
          "entries",
          "line 11: policy-options policy-statement J-AGG term a then: left out with its term: a condition of the term is not "
          "representable",
          "line 38: policy-options policy-statement J-RF term f from: left out: condition not representable (route-filter "
          "10.0.0.0/8 orlonger reject: the route filter's own action has no place in the model)",
          "line 38: policy-options policy-statement J-RF term f from: left out: traffic this entry denied now meets the next "
          "entries",
          "line 38: policy-statement J-RF: filtering nothing: every entry of the list is left out",
          "line 39: policy-options policy-statement J-RF term f then: left out with its term: a condition of the term is not "
          "representable",
          "line 40: policy-options policy-statement J-ONLY term a from: left out: condition not representable "
          "(aggregate-contributor)",
          "line 40: policy-options policy-statement J-ONLY term a from: left out: traffic this entry denied now meets the next "
          "entries",
          "line 40: policy-statement J-ONLY: filtering nothing: every entry of the list is left out",
          "line 41: policy-options policy-statement J-ONLY term a then: left out with its term: a condition of the term is not "
          "representable",
          "line 49: policy-options policy-statement J-RFNH term n from: left out: condition not representable (route-filter "
          "10.0.0.0/8 exact next-hop self: the route filter's own action has no place in the model)",
          "line 50: policy-options policy-statement J-RFNH term n then: left out with its term: a condition of the term is not "
          "representable",
          "line 52: policy-options policy-statement J-LONG term t from: left out with its term: a condition of the term is not "
          "representable",
          "line 53: policy-options policy-statement J-LONG term t from: left out: condition not representable (route-filter "
          "10.1.0.0/16 exact inside 10.0.0.0/8 orlonger: the longest match has no place in the model)",
          "line 54: policy-options policy-statement J-LONG term t then: left out with its term: a condition of the term is not "
          "representable"}},
        {"rv-jb.conf",
         {"line 30: policy-options policy-statement B-AGG term a from: left out with its term: a condition of the term is not "
          "representable",
          "line 31: policy-options policy-statement B-AGG term a from: left out: condition not representable "
          "(aggregate-contributor)",
          "line 31: policy-options policy-statement B-AGG term a from: left out: traffic this entry denied now meets the next "
          "entries",
          "line 33: policy-options policy-statement B-AGG term a then: left out with its term: a condition of the term is not "
          "representable"}},
        {"rv-acl.cfg", {}},
        {"rv-cont.cfg",
         {"line 24: continue: left out: the clause continues to a clause other than the next one, and the model's terms go on "
          "only to the next",
          "line 22: route-map RM-JUMP permit 10: left out: the clause continues to a clause other than the next one, and the "
          "model's "
          "terms go on only to the next",
          "line 23: route-map RM-JUMP permit 10: left out with its clause",
          "line 28: route-map RM-RESET permit 10: left out: its sets (or those of the continuing clauses after it) change what "
          "it "
          "matches, so the routes it passes on could not be told apart at the end of the map",
          "line 29: route-map RM-RESET permit 10: left out with its clause",
          "line 55: route-map RM-B permit 10: left out: its sets change what a later clause matches, which the router tests "
          "on the route as it came; the routes it took meet the next clauses unchanged",
          "line 56: route-map RM-B permit 10: left out with its clause"}},
        {"rv-nxc.cfg",
         {"line 17: route-map NX-B permit 10: left out: its sets change what a later clause matches, which the router tests "
          "on the route as it came; the routes it took meet the next clauses unchanged",
          "line 18: route-map NX-B permit 10: left out with its clause"}},
    };
    // EXPECT lets the remaining files be compared after one has failed. The full error text is
    // attached to the failure, since a report filed under another name would not be seen in the
    // extracted lines.
    for (const auto &f : files) EXPECT_EQ(test_support::report_lines(r.err, f.file, marks), f.reports) << f.file << "\n" << r.err;
    // Searched in the whole error text and not file by file, so one such message for any of the
    // seven configurations fails the test.
    EXPECT_EQ(r.err.find("unaccounted line"), std::string::npos) << r.err;
}

// A match naming a list the router does not hold says so, and what the router makes of it; a
// prefix list whose one line the router refuses holds nothing.
TEST(RouteVerdictsE2E, ListsTheRouterDoesNotHoldAreReported) {
    // Checks how undefined lists are reported and, further down, how the clauses that name them
    // are saved. Most reports sought here belong to rv-cont.cfg, where lists are named that the
    // file never defines.
    const ImportRun &r = run();
    ASSERT_TRUE(test_support::ran_cleanly(r));
    // Two wordings have to be told apart. Where no list of the match is defined, the match is
    // passed over and the clause takes any address, as in RM-UNDEF. Where another list is defined,
    // the undefined name alone is passed over: RM-SOME still matches list 10, and RM-TWO still
    // matches PA although its second name stands on a line of its own. PR counts as undefined
    // because its only entry, /16 with ge 16, is refused.
    for (const char *report : {
             "line 6: ip prefix-list PR: ge not longer than the prefix length: the router refuses the line",
             "line 36: match ip address: access list NO-SUCH-ACL not read: the file does not define it, and the router "
             "passes over the match, so the clause takes routes whatever their address",
             "line 40: match ip address: access list NO-SUCH-ACL not read: the file does not define it, and the router "
             "passes over it and matches the others",
             "line 43: match ip address: prefix list NO-SUCH-PL not read: the file does not define it, and the router "
             "passes over the match, so the clause takes routes whatever their address",
             "line 47: match ip next-hop: prefix list NO-SUCH-PL not read: the file does not define it, and the router "
             "passes over the match, so the clause takes routes whatever their next hop",
             "line 50: match ip address: prefix list PR not read: the file does not define it, and the router passes "
             "over the match, so the clause takes routes whatever their address",
             "line 77: match ip address: prefix list NO-SUCH-PL not read: the file does not define it, and the router "
             "passes over it and matches the others",
         })
        EXPECT_NE(r.err.find(report), std::string::npos) << report << "\n" << r.err;
    /* a JunOS value the device takes beyond what the model holds is not read, never malformed */
    EXPECT_NE(r.err.find("line 60: policy-options policy-statement J-BIG term b then: value above 2147483647 not read: the "
                         "model has no place for it"),
              std::string::npos)
        << r.err;
    /* the router takes such a match: its report says the name is not read, never that the
     * statement is malformed */
    EXPECT_NE(r.err.find("A statement not read in file (cisco/rv-cont.cfg)\n    line 36: match ip address"), std::string::npos)
        << r.err;
    /* the clause keeps the list it has, and a continuing clause closes its map */
    const json &maps = test_support::table(routing_of(r, "rv-cont"), "Route Map Configuration");
    // With an empty table the loop below would run no check at all and the test would pass, so
    // this is asserted first.
    ASSERT_FALSE(maps.empty()) << "rv-cont keeps its route maps";
    // Maps are found by their label, so nothing here depends on the order in which the import
    // saves them. value() with a default lets a row without a label be passed by instead of
    // throwing.
    for (const json &m : maps) {
        if (m.value("Map Label", "") == "RM-SOME") {
            // Walks to the first match of the first clause. The pointer is null when a step of the
            // path does not exist, so the assertion below must stay ahead of the line that
            // dereferences it.
            const json *match = test_support::row_at(m, {"Map Configuration", 0, "Match Info", 0});
            ASSERT_NE(match, nullptr) << "the clause keeps its list: " << m.dump();
            // The cell holds "10" alone. If the undefined name were saved beside it, or the match
            // dropped altogether, the saved clause would no longer say what the router does:
            // permit the routes of access list 10 and deny the rest.
            EXPECT_EQ(test_support::cell(*match, "Match Value"), "10") << m.dump();
        }
        if (m.value("Map Label", "") == "RM-CONT") {
            const json &terms = test_support::table(m, "Map Configuration");
            ASSERT_EQ(terms.size(), 4u) << m.dump();
            EXPECT_EQ(terms[0].value("Action", ""), "Next Term");
            // The closing term must be the last one. Placed any earlier it would permit the
            // continued routes before clauses 20 and 30 had seen them. Its name carries the
            // sequence of the clause it belongs to.
            EXPECT_EQ(terms[3].value("Term", ""), "10 continued");
            EXPECT_EQ(terms[3].value("Action", ""), "Permit");
            EXPECT_FALSE(terms[3].contains("Set Info")) << "the sets were applied by the clause itself";
        }
    }
}

// A bare address in a JunOS route is the host route.
TEST(RouteVerdictsE2E, JunosBareAddressIsAHostRoute) {
    // This test does not ask whether the import ran cleanly; it needs only the static routes of
    // rv-js, and the assertion on that table covers an import that produced nothing.
    const ImportRun &r = run();
    const json &routing = routing_of(r, "rv-js");
    // Guards the indexing below, which on a const object requires the key to exist. It also fails
    // when the host itself was not saved, because routing_of() then returns an empty object.
    ASSERT_TRUE(routing.contains("Static Routing Table")) << r.err;
    bool host = false;
    for (const json &row : routing["Static Routing Table"])
        host = host || (row.value("Destination Address", "") == "11.0.0.0" && row.value("Subnet Mask", "") == "255.255.255.255");
    // On failure the whole static table is printed, which shows at once whether the route is
    // absent or was saved with another mask.
    EXPECT_TRUE(host) << routing["Static Routing Table"].dump();
}
