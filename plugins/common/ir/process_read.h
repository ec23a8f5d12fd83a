/* The shared parts of the routing-process statement readers: the reading context, the statement
 * handlers' form and the JunOS reader. Internal to process_ios.cpp and process_junos.cpp. */
#ifndef PELLARIN_PLUGINS_COMMON_PROCESS_READ_H
#define PELLARIN_PLUGINS_COMMON_PROCESS_READ_H

#include <string_view>
#include <vector>

#include "common/ir/config_ir.h"
#include "common/ir/process_ir.h"
#include "common/text/config_text.h"

namespace rtrcfg::procread {

using text::iequals;
using text::parse_int32;
using text::parse_whole_seconds;
using text::Words;

using text::word;

/* The process whose settings are read, and the list its statements go to. */
struct Reader {
    const RoutingProcess &proc;
    std::vector<ProcStatement> &out;
};

/* Reads one setting into `e` (the key and line are set); false when a statement it knows cannot
 * be read, which reports the protocol's reason. A handler may add statements before `e`. */
using Handler = bool (*)(const Reader &r, const Setting &s, Words w, ProcStatement &e);

/* Reads the settings of a JunOS OSPF, IS-IS or RIP process into its typed list (process_junos.cpp). */
void junos_process_read(RoutingProcess &proc);

} // namespace rtrcfg::procread

#endif
