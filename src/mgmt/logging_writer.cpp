// The timestamp and logging writers: a system-management record's timestamps into row 0 of
// "Logging.Timestamp Options" and its logging record into row 0 of "Logging.Logging Options".
#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "attrs/rtr_attrs.h"
#include "core/rtr_record.h"
#include "ets_topo.h"
#include "mgmt/mgmt_writers.h"

namespace {

/* The timestamp form of one message kind, its columns under `prefix`. */
void rtr_timestamps_form(rtr_row &row, const char *prefix, const RtrT_Edm_Timestamps_Message *m) noexcept {
    if (!m) return;
    if (m->uptime == 1) {
        row.symbol(rtr_attr_path("%sTimestamp Mode", prefix), "Uptime");
        return;
    }
    if (m->datetime != 1) return;
    row.symbol(rtr_attr_path("%sTimestamp Mode", prefix), "Datetime");
    if (m->msec == 1) row.symbol(rtr_attr_path("%sGranularity", prefix), "Milliseconds");
    if (m->show_timezone == 1) row.symbol(rtr_attr_path("%sLog Datetime with Timezone", prefix), "Yes");
    row.symbol(rtr_attr_path("%sLog Datetime as", prefix), m->localtime == 1 ? "Local Time" : "UTC");
}

/* Row 0 of "Logging.Timestamp Options". */
void rtr_timestamps_write(const RtrT_Edm_Sys_Mgt *mgt, EtsT_Obj_Handle row_h) noexcept {
    const RtrT_Edm_Timestamps *ts = mgt ? mgt->timestamps : nullptr;
    if (!ts) return;
    rtr_row row(row_h);
    if (ts->status == 0 || ts->status == 1) row.optional_symbol("Status", ts->status == 1 ? "Enabled" : "Disabled");
    rtr_timestamps_form(row, "Log Message Timestamp Options.", ts->log_messages);
    rtr_timestamps_form(row, "Debug Message Timestamp Options.", ts->debug_messages);
}

/* A severity level (-1..7) as its symbol; NULL for any other level. */
const char *rtr_logging_level_symbol(int32_t level) noexcept {
    static const char *const symbols[] = {"Disabled",     "Emergencies (0)",   "Alerts (1)",        "Critical (2)", "Errors (3)",
                                          "Warnings (4)", "Notifications (5)", "Informational (6)", "Debugging (7)"};
    return level >= -1 && level <= 7 ? symbols[level + 1] : nullptr;
}

/* Row 0 of "Logging.Logging Options". */
void rtr_logging_write(const RtrT_Edm_Sys_Mgt *mgt, EtsT_Obj_Handle row_h) noexcept {
    const RtrT_Edm_Logging *lg = mgt ? mgt->logging : nullptr;
    if (!lg) return;
    rtr_row row(row_h);
    row.symbol("Console Logging", rtr_logging_level_symbol(lg->console_level))
        .symbol("Internal Buffer Logging.Logging", rtr_logging_level_symbol(lg->buffer_level))
        .integer("Internal Buffer Logging.Buffer Size", lg->buffer_size) // -1: the file left it to the vendor
        .symbol("Terminal Line Logging", rtr_logging_level_symbol(lg->terminal_level));
    rtr_attrs_text_table_fill(row_h, "Syslog Servers.Server(s)", lg->syslog_hosts, "Server Name");
    row.symbol("Syslog Servers.Severity Level", rtr_logging_level_symbol(lg->syslog_level))
        .text("Syslog Servers.Syslog Facility", lg->syslog_facility)
        .text("Syslog Servers.Syslog Source Interface", lg->syslog_source_intf);
}

} // namespace

void rtr_attrs_config_timestamps(RtrT_Edm_Sys_Mgt *sys_mgt_ptr, EtsT_Obj_Handle timestamp_row_h) noexcept {
    rtr_timestamps_write(sys_mgt_ptr, timestamp_row_h);
}
void rtr_attrs_config_logging(RtrT_Edm_Sys_Mgt *sys_mgt_ptr, EtsT_Obj_Handle logging_row_h) noexcept {
    rtr_logging_write(sys_mgt_ptr, logging_row_h);
}
