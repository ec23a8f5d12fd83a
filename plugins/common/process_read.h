/* The shared parts of the routing-process statement readers: the reading context, the statement
 * handlers' form and the JunOS handlers. Internal to process_ios.cpp and process_junos.cpp. */
#ifndef PELLARIN_PLUGINS_COMMON_PROCESS_READ_H
#define PELLARIN_PLUGINS_COMMON_PROCESS_READ_H

#include <string_view>
#include <vector>

#include "common/config_ir.h"
#include "common/config_text.h"
#include "common/process_ir.h"

namespace rtrcfg::procread {

using text::iequals;
using text::parse_int32;
using text::parse_whole_seconds;
using text::Words;

using text::word;

/* The process whose settings are read, and the list its statements go to. */
struct Reader {
    const RoutingProcess &proc;
    bool junos;
    std::vector<ProcStatement> &out;
};

/* Reads one setting into `e` (the key and line are set); false when a statement it knows cannot
 * be read, which reports the protocol's reason. A handler may add statements before `e`. */
using Handler = bool (*)(const Reader &r, const Setting &s, Words w, ProcStatement &e);

/* JunOS "import|export P ..." of a routing protocol, the policy names from word `at` on: true
 * when `key` is one of the two (`e` takes the names and the direction). */
bool junos_policies(std::string_view key, Words w, std::size_t at, ProcStatement &e);

/* JunOS "update-interval S", "route-timeout S", "holddown S", "preference N" and the
 * import and export policies of RIP, at the protocol level, a group's ("group G export P") or a
 * group neighbour's. */
bool junos_rip_option(const Reader &r, const Setting &s, Words w, ProcStatement &e);

/* A JunOS OSPF process statement no row reads: reported, but for those other readers take (the
 * traffic-engineering statements, "sham-link local A" of the areas' sham links). */
bool junos_ospf_option(const Reader &r, const Setting &s, Words w, ProcStatement &e);

/* JunOS "area X stub|nssa ...": "no-summaries", "summaries", the NSSA's "default-lsa
 * default-metric N | metric-type 1|2"; what has no place in the model is reported. */
bool junos_area_stub(Words w, ProcStatement &e);

/* JunOS "area X virtual-link neighbor-id RID transit-area T": the link belongs to the transit
 * area (the area named first is made too). */
void junos_virtual_link(const Reader &r, Words w, ProcStatement &e);

/* JunOS "area X area-range A/L [restrict] [override-metric N] [exact]". */
void junos_area_range(Words w, ProcStatement &e);

/* JunOS IS-IS "import|export P ..." and "level 1|2 authentication-key K"; false when they cannot
 * be read, true (and `e` untouched) for other statements. */
bool junos_isis_option(const Setting &s, Words w, ProcStatement &e);

} // namespace rtrcfg::procread

#endif
