/* What becomes of each line of the BGP, route-map, prefix-list and policy-list statements once a
 * file is parsed and its records built: a line is read when a value of it reached the records,
 * reported (with the words or the reason that was not read) otherwise; never left without a
 * word. IOS, IOS-XR and NX-OS forms, a VRF family, the "no" forms. */
#include "plugins/records_build_fixture.h"

#include <string>
#include <string_view>

#include "common/text/line_ledger.h"
#include "plugins/config_test_util.h"

namespace {

using BgpPolicyLinesTest = RecordsBuildTest;

/* What became of each line of `text` once its device is built (line_states). */
std::string built_states(std::string_view text) { return line_states(text, built_config(text).ledger); }

} // namespace

/* Each text ends with a line break: its states end with the blank line after it. */
TEST_F(BgpPolicyLinesTest, EveryLineReadOrReported) {
    struct Case {
        const char *name;
        std::string_view text;
        std::string_view expected;
    };
    const Case cases[] = {
        {"IOS router bgp",
         "hostname r1\n"
         "router bgp 65001\n"
         " bgp router-id 10.0.0.1\n"
         " bgp log-neighbor-changes\n" /* no place */
         " bgp graceful-restart\n"
         " bgp graceful-restart restart-time 120\n" /* no place */
         " no bgp confederation peers 65009\n"      /* read: the peer leaves the list */
         " neighbor 10.0.0.2 remote-as 65002\n"
         " neighbor 10.0.0.2 timers 10 30 30\n" /* read, the minimum hold time reported */
         " neighbor 10.0.0.2 fall-over bfd\n"   /* no place */
         " neighbor 10.0.0.3 remote-as 65003 alternate-as 65004\n"
         " neighbor 2001:db8::2 remote-as 65200\n" /* an IPv6 neighbour */
         " address-family ipv4\n"
         "  maximum-paths 4\n"
         "  maximum-paths ibgp 2 extra\n"   /* read, the word after the count reported */
         "  no redistribute connected\n"    /* the no form is not applied */
         "  distribute-list 9 out ospf 1\n" /* nothing redistributed from OSPF 1 */
         "  neighbor 10.0.0.2 activate\n"
         "  neighbor 10.0.0.2 maximum-prefix 100 90 restart 5\n"
         "  neighbor 10.0.0.2 unsuppress-map U\n" /* no place */
         " exit-address-family\n"
         " address-family ipv6\n" /* a family the model does not hold */
         "  neighbor 2001:db8::2 activate\n"
         " exit-address-family\n",
         "rrrprprrpppprrppprppnppn "},
        {"IOS-XR neighbour blocks and a VRF block",
         "hostname xr1\n"
         "router bgp 65001\n"
         " neighbor-group G\n"
         "  remote-as 65001\n"
         "  password encrypted 0822455D0A16\n"
         "  local-as 65010 no-prepend\n" /* read, the rest reported */
         "  address-family ipv4 unicast\n"
         "   soft-reconfiguration inbound always\n" /* read, "always" reported */
         " neighbor 10.0.0.2\n"
         "  use neighbor-group G\n"
         "  password inheritance-disable\n"
         " neighbor 10.0.0.0/24\n" /* a range of neighbours */
         "  remote-as 65005\n"
         " vrf V\n"
         "  rd 65001:1\n"             /* the VRF's route distinguisher */
         "  bgp router-id 10.9.9.9\n" /* a VRF's router ID: no place */
         "  address-family ipv4 unicast\n"
         "   redistribute connected\n",
         "rrrrrprprrrpprrprr "},
        {"route maps and policy lines",
         "hostname r1\n"
         "ip community-list standard CL permit 65001:1\n"
         "ip as-path access-list 20 permit ^65002_\n"
         "ip as-path regex-mode string\n" /* no place */
         "ip prefix-list PL seq 5 permit 10.0.0.0/8 le 24\n"
         "ip prefix-list PL seq 10 permit 10.0.0.0/8 le 4\n" /* bounds out of order */
         "route-map RM permit 10\n"                          /* left out with each of its lines: */
         " description from the upstream\n"                  /* no place */
         " match community CL exact-match\n"                 /* exact-match has no place */
         " match ip address prefix-list PL\n"
         " set comm-list CL delete\n"
         " set local-preference 200\n"
         " continue 30\n" /* not the next clause */
         "route-map RM permit 20\n"
         " match as-path 20\n"
         " continue\n"
         "route-map RM permit 30\n",
         "rrrprpppppppprrrr "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(built_states(c.text), c.expected);
    }
}
