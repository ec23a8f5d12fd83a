/* IOS QoS statements as the QoS reader turns them into typed statements: an ordered list that the
 * QoS record builder replays, so records and reported issues keep the configuration's order.
 * Statements the reader does not type yet stay `raw` (an index into the configuration's
 * `qos_statements`) and the builder reads them itself. */
#ifndef PELLARIN_PLUGINS_COMMON_QOS_IR_H
#define PELLARIN_PLUGINS_COMMON_QOS_IR_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rtrcfg {

struct DeviceConfig;

struct QosStatement {
    enum class Kind {
        raw,                    /* `index` names the statement, read by the builder */
        other_block,            /* a top-level statement that opens nothing to build */
        class_map,              /* "class-map ... NAME": `name`, `from` the match mode (0 any, 1 all) */
        class_map_description,  /* `name` the description */
        policy_map,             /* "policy-map ... NAME": `name` */
        policy_map_description, /* `name` the description */
        table_map,              /* "table-map NAME": `name` */
        table_map_mapping,      /* "map from `from` to `to`" */
        table_map_default,      /* "default copy|ignore|N": `to` is -2 copy, -1 ignore, else N */
        issue,                  /* a statement recognised but unreadable: `text`, `reason` */
    };
    Kind kind = Kind::raw;
    std::size_t index = 0; /* the statement in `qos_statements` */
    int32_t line = 0;
    std::string name;
    int32_t from = 0, to = 0;
    std::string text, reason; /* issue only */
};

/* The IOS QoS statements of `config` (global and interface) in configuration order. */
std::vector<QosStatement> read_ios_qos(const DeviceConfig &config);

} // namespace rtrcfg

#endif
