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

void rtr_timestamps_form(EtsT_Obj_Handle row, const char *prefix, const RtrT_Edm_Timestamps_Message *m) noexcept {
    if (!m) return;
    if (m->uptime == 1) {
        Ets_Obj_Attr_Symbol_Set(row, rtr_attr_path("%sTimestamp Mode", prefix), "Uptime");
        return;
    }
    if (m->datetime != 1) return;
    Ets_Obj_Attr_Symbol_Set(row, rtr_attr_path("%sTimestamp Mode", prefix), "Datetime");
    if (m->msec == 1) Ets_Obj_Attr_Symbol_Set(row, rtr_attr_path("%sGranularity", prefix), "Milliseconds");
    if (m->show_timezone == 1) Ets_Obj_Attr_Symbol_Set(row, rtr_attr_path("%sLog Datetime with Timezone", prefix), "Yes");
    Ets_Obj_Attr_Symbol_Set(row, rtr_attr_path("%sLog Datetime as", prefix), m->localtime == 1 ? "Local Time" : "UTC");
}

void rtr_timestamps_write(const RtrT_Edm_Sys_Mgt *mgt, EtsT_Obj_Handle row) noexcept {
    const RtrT_Edm_Timestamps *ts = mgt ? mgt->timestamps : nullptr;
    if (!ts) return;
    if (Ets_Obj_Attr_Exists(row, "Status") == 1 && (ts->status == 0 || ts->status == 1))
        Ets_Obj_Attr_Symbol_Set(row, "Status", ts->status == 1 ? "Enabled" : "Disabled");
    rtr_timestamps_form(row, "Log Message Timestamp Options.", ts->log_messages);
    rtr_timestamps_form(row, "Debug Message Timestamp Options.", ts->debug_messages);
}

const char *rtr_logging_level_symbol(int32_t level) noexcept {
    static const char *const symbols[] = {"Disabled",     "Emergencies (0)",   "Alerts (1)",        "Critical (2)", "Errors (3)",
                                          "Warnings (4)", "Notifications (5)", "Informational (6)", "Debugging (7)"};
    return level >= -1 && level <= 7 ? symbols[level + 1] : nullptr;
}

void rtr_logging_servers(const RtrT_Edm_Logging *lg, EtsT_Obj_Handle row) noexcept {
    const int32_t n = lg->syslog_hosts ? prg_list_size(lg->syslog_hosts) : 0;
    if (n == 0) return;
    rtr_handle_guard table;
    if (Ets_Obj_Attr_Get(row, "Syslog Servers.Server(s)", table.out()) != 1) return;
    Ets_Obj_Attr_Set(table.get(), "count", n);
    for (int32_t i = 0; i < n; ++i) {
        const char *host = rtr_list_at<const char>(lg->syslog_hosts, i);
        EtsT_Obj_Handle r;
        if (host && rtr_attrs_row_get(table.get(), i, &r)) Ets_Obj_Attr_Set(r, "Server Name", host);
    }
    Ets_Obj_Attr_Set(row, "Syslog Servers.Server(s)", table.get());
}

void rtr_logging_write(const RtrT_Edm_Sys_Mgt *mgt, EtsT_Obj_Handle row) noexcept {
    const RtrT_Edm_Logging *lg = mgt ? mgt->logging : nullptr;
    if (!lg) return;
    rtr_attrs_config_logging_level(row, "Console Logging", lg->console_level);
    rtr_attrs_config_logging_level(row, "Internal Buffer Logging.Logging", lg->buffer_level);
    /* A size the file leaves to a vendor without a default of ours (-1) stays unwritten. */
    rtr_row(row).integer("Internal Buffer Logging.Buffer Size", lg->buffer_size);
    rtr_attrs_config_logging_level(row, "Terminal Line Logging", lg->terminal_level);
    rtr_logging_servers(lg, row);
    rtr_attrs_config_logging_level(row, "Syslog Servers.Severity Level", lg->syslog_level);
    if (lg->syslog_facility) Ets_Obj_Attr_Set(row, "Syslog Servers.Syslog Facility", lg->syslog_facility);
    if (lg->syslog_source_intf) Ets_Obj_Attr_Set(row, "Syslog Servers.Syslog Source Interface", lg->syslog_source_intf);
}

} // namespace

void rtr_attrs_config_timestamps(RtrT_Edm_Sys_Mgt *sys_mgt_ptr, EtsT_Obj_Handle timestamp_row_h) noexcept {
    rtr_timestamps_write(sys_mgt_ptr, timestamp_row_h);
}
void rtr_attrs_config_logging(RtrT_Edm_Sys_Mgt *sys_mgt_ptr, EtsT_Obj_Handle logging_row_h) noexcept {
    rtr_logging_write(sys_mgt_ptr, logging_row_h);
}
void rtr_attrs_config_logging_level(EtsT_Obj_Handle row_h, const char *attr_name, int32_t level) noexcept {
    if (const char *symbol = rtr_logging_level_symbol(level)) Ets_Obj_Attr_Symbol_Set(row_h, attr_name, symbol);
}
