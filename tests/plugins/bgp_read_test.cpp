// The typed reader of the IOS "redistribute" statement: the source, its process tag or number, the
// options in the order written, and where a statement stops being readable.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/bgp_ir.h"
#include "common/config_text.h"

namespace {

using rtrcfg::RedistOptionKind;
using rtrcfg::RedistSource;

const char *source_name(RedistSource s) {
    switch (s) {
    case RedistSource::none:
        return "none";
    case RedistSource::connected:
        return "connected";
    case RedistSource::rip:
        return "rip";
    case RedistSource::static_routes:
        return "static";
    case RedistSource::bgp:
        return "bgp";
    case RedistSource::eigrp:
        return "eigrp";
    case RedistSource::igrp:
        return "igrp";
    case RedistSource::ospf:
        return "ospf";
    case RedistSource::isis:
        return "isis";
    case RedistSource::other:
        return "other";
    }
    return "?";
}

/* "SOURCE[ tag=T][ #N]: option option ...[ ! reason]", options as "metric=N", "type=N",
 * "subnets", "map=R", "match=I/E/N", "level=L". */
std::string render(const rtrcfg::Redistribute &r) {
    std::string out = source_name(r.source);
    if (!r.process_tag.empty()) out += " tag=" + r.process_tag;
    if (r.process_number != 0) out += " #" + std::to_string(r.process_number);
    out += ":";
    for (const rtrcfg::RedistOption &o : r.options) {
        switch (o.kind) {
        case RedistOptionKind::metric:
            out += " metric=" + std::to_string(o.value);
            break;
        case RedistOptionKind::metric_type:
            out += " type=" + std::to_string(o.value);
            break;
        case RedistOptionKind::subnets:
            out += " subnets";
            break;
        case RedistOptionKind::route_map:
            out += " map=" + o.name;
            break;
        case RedistOptionKind::match:
            out += " match=" + std::to_string(o.match_internal) + "/" + std::to_string(o.match_external) + "/" +
                   std::to_string(o.match_nssa_external);
            break;
        case RedistOptionKind::level:
            out += " level=" + std::to_string(o.value);
            break;
        }
    }
    if (r.issue != nullptr) out += std::string(" ! ") + r.issue;
    return out;
}

TEST(BgpRead, RedistributeStatementsReadInOrder) {
    struct Case {
        const char *words, *expected;
    };
    const Case cases[] = {
        /* each source, with its process tag or number */
        {"connected", "connected:"},
        {"static subnets", "static: subnets"},
        {"rip route-map RIP-IN", "rip: map=RIP-IN"},
        {"bgp 65001 metric 5", "bgp: metric=5"},
        {"eigrp 10 metric 100", "eigrp #10: metric=100"},
        {"eigrp metric 7", "eigrp: metric=7"},
        {"igrp 7", "igrp #7:"},
        {"ospf 1", "ospf tag=1 #1:"},
        {"ospf CORE subnets", "ospf tag=CORE: subnets"},
        {"isis level-2 metric 20", "isis: level=1 metric=20"},
        {"isis CORE level-1-2", "isis tag=CORE: level=2"},
        {"isis CORE level-1", "isis tag=CORE: level=0"},
        {"lisp 3 metric 1", "other:"},
        {"CONNECTED METRIC 3 SUBNETS", "connected: metric=3 subnets"},
        /* options in the order written; words no record holds are passed over */
        {"ospf 1 metric 10 metric-type 1 subnets route-map RM", "ospf tag=1 #1: metric=10 type=1 subnets map=RM"},
        {"connected tag 5 metric 2", "connected: metric=2"},
        {"isis CORE metric-type external metric 4", "isis tag=CORE: metric=4"},
        {"eigrp 1 metric 10000 100 255 1 1500", "eigrp #1: metric=10000"},
        /* OSPF route kinds: named kinds all (2) or one external type (3, 4), the others not */
        {"ospf 1 match internal external 2", "ospf tag=1 #1: match=2/4/0"},
        {"ospf 2 match nssa-external 1 subnets", "ospf tag=2 #2: match=0/0/3 subnets"},
        {"ospf 2 match external", "ospf tag=2 #2: match=0/2/0"},
        {"rip match internal", "rip:"},
        /* levels of an IS-IS target read from any source */
        {"static level-2", "static: level=1"},
        /* malformed: what was read before the problem stays */
        {"", "none: ! missing source"},
        {"static metric", "static: ! bad metric"},
        {"connected subnets metric -1", "connected: subnets ! bad metric"},
        {"connected metric-type 3", "connected: ! bad metric type"},
        {"connected subnets route-map", "connected: subnets ! missing route map"},
        {"ospf 1 subnets match foo", "ospf tag=1 #1: subnets match=0/0/0 ! bad route match"},
    };
    for (const Case &c : cases) {
        std::vector<std::string_view> w;
        rtrcfg::text::split_words(c.words, w);
        EXPECT_EQ(render(rtrcfg::read_redistribute(w)), c.expected) << c.words;
    }
}

} // namespace
