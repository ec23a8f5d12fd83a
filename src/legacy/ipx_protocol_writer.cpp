/* The IPX routing-protocol writers: "IPX Parameters"."RIP Configuration", "EIGRP Configuration"
 * and "SAP Configuration", each with the process values and one "Interface ..." row per IPX
 * interface or subinterface that has settings of that protocol. */
#include <cstdio>

#include "attrs/attrs_writer.h"
#include "core/rtr_interface.h"
#include "import/rtr_options.h"
#include "legacy/legacy_writers.h"

namespace {

/* Sets "Send Filter" / "Receive Filter" (the labels present) on `target` of a fetched compound
 * `name` of `parent` (`row0`: on its row 0), then sets the compound back; nothing when both
 * labels are absent. */
void rtr_ipx_filter_pair(EtsT_Obj_Handle parent, const char *name, const char *send, const char *receive,
                         bool row0 = false) noexcept {
    if (!send && !receive) return;
    rtr_attrs_compound t(parent, name);
    if (!t.ok()) return;
    rtr_row(row0 ? t.row(0) : t.table()).text("Send Filter", send).text("Receive Filter", receive);
    t.set_back();
}

/* "Update Interval" of a "Timer" compound: the integer, "On Changes-only" or "Update Disabled". */
void rtr_ipx_update_interval(rtr_row &timer, int32_t interval) noexcept {
    if (interval >= 0) timer.integer_always("Update Interval", interval);
    else if (interval == -1) timer.symbol("Update Interval", "On Changes-only");
    else if (interval == -2) timer.symbol("Update Interval", "Update Disabled");
}

void rtr_ipx_row_name(EtsT_Obj_Handle row_h, const RtrT_IPX_Interface *ipx_intf) noexcept {
    const RtrT_Interface *intf = Rtr_IPX_Interface_Reference_Get(ipx_intf);
    rtr_row(row_h).text("Name", intf ? Rtr_Interface_Name_Get(intf) : nullptr);
}

/* Rows of an "Interface ..." table for every IPX interface (and, flat, subinterface) that has
 * settings of one protocol; `nested` writes a parent's subinterfaces into its own row. A parent
 * without settings of its own whose subinterfaces have some gets a row with its name alone, so
 * that theirs are not lost. */
template <typename Settings, typename AccessFn, typename RowFn>
void rtr_ipx_protocol_rows(RtrT_IPX *ipx, EtsT_Obj_Handle parent, const char *table, AccessFn access, RowFn write_row,
                           bool nest_subinterfaces) noexcept {
    rtr_attrs_compound t(parent, table);
    if (!t.ok()) return;
    t.count(0);
    int32_t rows = 0;
    const bool nested = nest_subinterfaces && RtrE_Subinterfaces_Create == 1;
    auto any_subinterface = [&](RtrT_IPX_Interface *rec) {
        for (int32_t j = 0; j < Rtr_IPX_Interface_Num_Subinterfaces_Get(rec); ++j)
            if (access(Rtr_IPX_Interface_Subinterface_Access(rec, j))) return true;
        return false;
    };
    auto add = [&](RtrT_IPX_Interface *rec, bool is_interface) {
        Settings *s = access(rec);
        if (!s && !(is_interface && nested && any_subinterface(rec))) return;
        t.count(++rows);
        const EtsT_Obj_Handle row_h = t.row(rows - 1);
        if (s) write_row(s, rec, row_h);
        else rtr_ipx_row_name(row_h, rec);
        if (!is_interface || !nested) return;
        rtr_attrs_compound sub(row_h, "Subinterface Information");
        if (!sub.ok()) return;
        int32_t sub_rows = 0;
        for (int32_t j = 0; j < Rtr_IPX_Interface_Num_Subinterfaces_Get(rec); ++j) {
            RtrT_IPX_Interface *s_rec = Rtr_IPX_Interface_Subinterface_Access(rec, j);
            if (Settings *ss = access(s_rec)) {
                sub.count(++sub_rows);
                write_row(ss, s_rec, sub.row(sub_rows - 1));
            }
        }
        if (sub_rows == 0) sub.keep_unset();
    };
    for (int32_t i = 0; i < Rtr_IPX_Num_Interfaces_Get(ipx); ++i) {
        RtrT_IPX_Interface *rec = Rtr_IPX_Interface_Access(ipx, i);
        if (!rec) continue;
        add(rec, true);
        if (nest_subinterfaces && RtrE_Subinterfaces_Create != 0) continue;
        for (int32_t j = 0; j < Rtr_IPX_Interface_Num_Subinterfaces_Get(rec); ++j)
            if (RtrT_IPX_Interface *sub = Rtr_IPX_Interface_Subinterface_Access(rec, j)) add(sub, false);
    }
    t.set_back();
}

// ---- RIP ------------------------------------------------------------------------------------------

void rtr_attrs_config_ipx_rip_interface(RtrT_IPX_Interface_RIP *rip, RtrT_IPX_Interface *ipx_intf,
                                        EtsT_Obj_Handle row_h) noexcept {
    rtr_ipx_row_name(row_h, ipx_intf);
    const int32_t interval = Rtr_IPX_Interface_RIP_Update_Interval_Get(rip);
    rtr_row(row_h)
        .symbol("Status", Rtr_IPX_Interface_RIP_Status_Get(rip) == 0 ? "Disabled" : nullptr)
        .symbol("Silent Mode", interval == -2 ? "Enabled" : nullptr);
    rtr_ipx_filter_pair(row_h, "Route Filter", Rtr_IPX_Interface_RIP_Send_Route_Filter_Get(rip),
                        Rtr_IPX_Interface_RIP_Receive_Route_Filter_Get(rip), true);
    rtr_ipx_filter_pair(row_h, "Periodic SAP Filter", Rtr_IPX_Interface_RIP_Send_Periodic_SAP_Filter_Get(rip),
                        Rtr_IPX_Interface_RIP_Receive_Periodic_SAP_Filter_Get(rip));
    if (rtr_attrs_compound timer(row_h, "Timer"); timer.ok()) {
        rtr_row r(timer.table());
        rtr_ipx_update_interval(r, interval);
        if (const int32_t d = Rtr_IPX_Interface_RIP_Response_Delay_Get(rip); d > 0) r.integer_always("Response Delay", d);
        if (const int32_t m = Rtr_IPX_Interface_RIP_Multiplier_Get(rip); m > 0) r.integer_always("Aging Multiplier", m);
        timer.set_back();
    }
    rtr_row r(row_h);
    r.text("Advertise Default Route Only", Rtr_IPX_Interface_RIP_Advertise_Default_Only_Get(rip));
    if (const int32_t size = Rtr_IPX_Interface_RIP_Max_Packetsize_Get(rip); size != 432)
        r.integer_always("Maximum RIP Packet Size", size);
}

// ---- EIGRP ----------------------------------------------------------------------------------------

/* A per-AS table: one row per AS of the interface with "AS" and, when a pair is found, the value. */
template <typename WriteFn>
void rtr_ipx_eigrp_per_as(const RtrT_IPX_Interface_EIGRP *eigrp, EtsT_Obj_Handle row_h, const char *table,
                          const PrgT_List *values, WriteFn write_value) noexcept {
    const int32_t n = Rtr_IPX_Interface_EIGRP_Num_ASes_Get(eigrp);
    if (n == 0) return;
    rtr_attrs_compound t(row_h, table);
    if (!t.ok()) return;
    t.count(n);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t *as = Rtr_IPX_Interface_EIGRP_AS_Access(eigrp, i);
        if (!as) continue;
        rtr_row r(t.row(i));
        r.integer_always("AS", *as);
        const RtrT_IPX_Interface_EIGRP_As_Value *pair = Rtr_IPX_Interface_EIGRP_As_Value_Find(values, *as);
        if (pair && pair->value) write_value(r, pair->value);
    }
    t.set_back();
}

template <const char *Column>
void rtr_ipx_eigrp_integer(rtr_row &r, const int32_t *value) noexcept {
    r.integer_always(Column, *value);
}
constexpr char kHelloInterval[] = "Hello Interval";
constexpr char kHoldTime[] = "Hold Time";
constexpr char kHolddownTime[] = "Holddown Time";
constexpr char kPercentage[] = "Percentage";

void rtr_ipx_eigrp_ases(const RtrT_IPX_Interface_EIGRP *eigrp, EtsT_Obj_Handle row_h) noexcept {
    const int32_t n = Rtr_IPX_Interface_EIGRP_Num_ASes_Get(eigrp);
    if (n == 0) return;
    char text[256] = "";
    int used = 0;
    for (int32_t i = 0; i < n && used < static_cast<int>(sizeof text) - 1; ++i) {
        const int32_t *as = Rtr_IPX_Interface_EIGRP_AS_Access(eigrp, i);
        if (!as) continue;
        const int w = std::snprintf(text + used, sizeof text - used, i == 0 ? "%d" : ", %d", *as);
        if (w < 0) break;
        used += w;
    }
    rtr_row(row_h).text("AS(es)", static_cast<const char *>(text));
}

void rtr_ipx_eigrp_incremental_sap(const RtrT_IPX_Interface_EIGRP *eigrp, EtsT_Obj_Handle row_h) noexcept {
    const int32_t n = Rtr_IPX_Interface_EIGRP_Num_ASes_Get(eigrp);
    if (n == 0) return;
    rtr_attrs_compound t(row_h, "Incremental SAP");
    if (!t.ok()) return;
    const PrgT_List *pairs = Rtr_IPX_Interface_EIGRP_SAP_Incremental_Get(eigrp);
    t.count(n);
    const char *send = Rtr_IPX_Interface_EIGRP_Send_SAP_Filter_Get(eigrp);
    const char *receive = Rtr_IPX_Interface_EIGRP_Receive_SAP_Filter_Get(eigrp);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t *as = Rtr_IPX_Interface_EIGRP_AS_Access(eigrp, i);
        if (!as) continue;
        const EtsT_Obj_Handle as_row = t.row(i);
        rtr_row r(as_row);
        r.integer_always("AS", *as);
        if (const auto *pair = Rtr_IPX_Interface_EIGRP_As_Value_Find(pairs, *as); pair && pair->value)
            r.symbol("SAP Incremental", pair->value[0] == 1 ? "Enabled" : nullptr)
                .symbol("Rsup-only", pair->value[1] == 1 ? "Enabled" : nullptr);
        rtr_ipx_filter_pair(as_row, "Incremental SAP Filter", send, receive, true);
    }
    t.set_back();
}

void rtr_attrs_config_ipx_eigrp_interface(RtrT_IPX_Interface_EIGRP *eigrp, RtrT_IPX_Interface *ipx_intf,
                                          EtsT_Obj_Handle row_h) noexcept {
    rtr_ipx_row_name(row_h, ipx_intf);
    rtr_row(row_h).symbol("Status", Rtr_IPX_Interface_EIGRP_Status_Get(eigrp) == 1 ? "Enabled" : nullptr);
    rtr_ipx_eigrp_per_as(eigrp, row_h, "Hello Interval", Rtr_IPX_Interface_EIGRP_Hello_Interval_Get(eigrp),
                         rtr_ipx_eigrp_integer<kHelloInterval>);
    rtr_ipx_eigrp_per_as(eigrp, row_h, "Hold Time", Rtr_IPX_Interface_EIGRP_Holdtime_Get(eigrp),
                         rtr_ipx_eigrp_integer<kHoldTime>);
    rtr_ipx_eigrp_per_as(eigrp, row_h, "Holddown", Rtr_IPX_Interface_EIGRP_Holddown_Get(eigrp),
                         rtr_ipx_eigrp_integer<kHolddownTime>);
    rtr_ipx_eigrp_per_as(eigrp, row_h, "Bandwidth Percent", Rtr_IPX_Interface_EIGRP_Bandwidth_Percent_Get(eigrp),
                         rtr_ipx_eigrp_integer<kPercentage>);
    rtr_ipx_eigrp_per_as(eigrp, row_h, "Split Horizon", Rtr_IPX_Interface_EIGRP_Split_Horizon_Get(eigrp),
                         [](rtr_row &r, const int32_t *value) {
                             if (*value == 0) r.text("Split Horizon", "Disabled");
                         });
    rtr_ipx_eigrp_ases(eigrp, row_h);
    rtr_ipx_filter_pair(row_h, "Route Filter", Rtr_IPX_Interface_EIGRP_Send_Router_Filter_Get(eigrp),
                        Rtr_IPX_Interface_EIGRP_Receive_Router_Filter_Get(eigrp));
    rtr_ipx_eigrp_incremental_sap(eigrp, row_h);
}

void rtr_attrs_config_ipx_eigrp_as_parameters(const RtrT_IPX_EIGRP *eigrp, EtsT_Obj_Handle eigrp_conf_h) noexcept {
    rtr_attrs_compound t(eigrp_conf_h, "AS Parameters");
    if (!t.ok()) return;
    const int32_t n = Rtr_IPX_EIGRP_Num_Processes_Get(eigrp);
    t.count(n);
    for (int32_t i = 0; i < n; ++i) {
        const RtrT_IPX_EIGRP_Process *p = Rtr_IPX_EIGRP_Process_Access(eigrp, i);
        if (!p) continue;
        const EtsT_Obj_Handle row_h = t.row(i);
        rtr_row(row_h).integer_always("AS Number", Rtr_IPX_EIGRP_Process_AS_Number_Get(p));
        rtr_attrs_compound pp(row_h, "Process Parameters");
        if (!pp.ok()) continue;
        rtr_ipx_filter_pair(pp.table(), "Route Filter", Rtr_IPX_EIGRP_Process_Send_Route_Filter_Get(p),
                            Rtr_IPX_EIGRP_Process_Receive_Route_Filter_Get(p));
        rtr_ipx_filter_pair(pp.table(), "Incremental SAP Filter", Rtr_IPX_EIGRP_Process_Send_Periodic_SAP_Filter_Get(p),
                            Rtr_IPX_EIGRP_Process_Receive_Periodic_SAP_Filter_Get(p));
        pp.set_back();
    }
    t.set_back();
}

// ---- SAP ------------------------------------------------------------------------------------------

void rtr_attrs_config_ipx_sap_interface(RtrT_IPX_Interface_SAP *sap, RtrT_IPX_Interface *ipx_intf,
                                        EtsT_Obj_Handle row_h) noexcept {
    rtr_ipx_row_name(row_h, ipx_intf);
    rtr_row(row_h)
        .text("Helper Address", Rtr_IPX_Interface_SAP_Helper_Address_Get(sap))
        .symbol("GNS Reply", Rtr_IPX_Interface_SAP_GNS_Reply_Disable_Get(sap) == 1 ? "Disabled" : nullptr);
    rtr_ipx_filter_pair(row_h, "SAP Filter", Rtr_IPX_Interface_SAP_Output_Filter_Get(sap),
                        Rtr_IPX_Interface_SAP_Input_Filter_Get(sap));
    rtr_row(row_h)
        .text("GGS Filter", Rtr_IPX_Interface_SAP_Output_GGS_Filter_Get(sap))
        .text("GNS Filter", Rtr_IPX_Interface_SAP_Output_GNS_Filter_Get(sap));
    const int32_t interval = Rtr_IPX_Interface_SAP_Update_Interval_Get(sap);
    if (rtr_attrs_compound timer(row_h, "Timer"); timer.ok()) {
        rtr_row r(timer.table());
        rtr_ipx_update_interval(r, interval);
        if (const int32_t d = Rtr_IPX_Interface_SAP_GNS_Response_Delay_Get(sap); d > 0) r.integer_always("GNS Response Delay", d);
        if (const int32_t m = Rtr_IPX_Interface_SAP_Multiplier_Get(sap); m > 0) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", m);
            r.text("SAP Multiplier", text);
        }
        timer.set_back();
    }
    rtr_row(row_h)
        .symbol("Silent Mode", interval == -2 ? "Enabled" : nullptr)
        .symbol("Incremental Split Horizon", Rtr_IPX_Interface_SAP_Split_Horizon_Get(sap) == 1 ? "Enabled" : nullptr);
}

void rtr_attrs_config_ipx_sap_timer(const RtrT_IPX_SAP *sap, EtsT_Obj_Handle sap_conf_h) noexcept {
    rtr_attrs_compound timer(sap_conf_h, "Timer");
    if (!timer.ok()) return;
    if (rtr_attrs_compound ipd(timer.table(), "Interpacket Delay"); ipd.ok()) {
        rtr_row r(ipd.table());
        if (const int32_t v = Rtr_IPX_SAP_Default_Output_Delay_Get(sap); v >= 0) r.integer_always("Periodical Update", v);
        if (const int32_t v = Rtr_IPX_SAP_Default_Triggered_Delay_Get(sap); v >= 0) r.integer_always("Triggered Update", v);
        ipd.set_back();
    }
    rtr_row r(timer.table());
    if (const int32_t v = Rtr_IPX_SAP_Default_Triggered_Holddown_Get(sap); v >= 0) r.integer_always("Triggered Holddown", v);
    if (const int32_t v = Rtr_IPX_SAP_GNS_Response_Delay_Get(sap); v >= 0) r.integer_always("GNS Response Delay", v);
    timer.set_back();
}

void rtr_attrs_config_ipx_sap_static_routes(const RtrT_IPX_SAP *sap, EtsT_Obj_Handle sap_conf_h) noexcept {
    const int32_t n = Rtr_IPX_SAP_Num_Static_Routes_Get(sap);
    if (n == 0) return;
    rtr_attrs_compound t(sap_conf_h, "Static Route");
    if (!t.ok()) return;
    t.count(n);
    for (int32_t i = 0; i < n; ++i) {
        const RtrT_IPX_SAP_Static_Route *route = Rtr_IPX_SAP_Static_Route_Access(sap, i);
        if (!route) continue;
        rtr_row r(t.row(i));
        r.text("Service Type", route->service_type)
            .text("Server Name", route->server_name)
            .text("Address", route->address)
            .text("Socket Number", route->socket);
        if (route->hop_count > 0) r.integer_always("Hop Count", route->hop_count);
    }
    t.set_back();
}

} // namespace

// "IPX Parameters"."RIP Configuration"
void rtr_attrs_config_ipx_rip(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    RtrT_IPX_RIP *rip = Rtr_IPX_RIP_Instance_Get(ipx_ptr);
    rtr_attrs_compound conf(ip_obj_h_ptr->ipx_comp_h, "RIP Configuration");
    if (!conf.ok()) return;
    if (Rtr_IPX_RIP_Status_Get(rip) == 1) {
        rtr_row(conf.table()).symbol("Status", "Enabled");
        rtr_ipx_protocol_rows<RtrT_IPX_Interface_RIP>(ipx_ptr, conf.table(), "Interface Configuration",
                                                      Rtr_IPX_Interface_RIP_Settings_Access, rtr_attrs_config_ipx_rip_interface,
                                                      true);
        rtr_ipx_filter_pair(conf.table(), "Route Filter", Rtr_IPX_RIP_Send_Route_Filter_Get(rip),
                            Rtr_IPX_RIP_Receive_Route_Filter_Get(rip));
        rtr_ipx_filter_pair(conf.table(), "Periodic SAP Filter", Rtr_IPX_RIP_Send_Periodic_SAP_Filter_Get(rip),
                            Rtr_IPX_RIP_Receive_Periodic_SAP_Filter_Get(rip));
        /* The redistribution record is not written: the model's table goes back unchanged. */
        if (rtr_attrs_compound redist(conf.table(), "Redistribution"); redist.ok()) redist.set_back();
    }
    conf.set_back();
}

// "IPX Parameters"."EIGRP Configuration"
void rtr_attrs_config_ipx_eigrp(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    RtrT_IPX_EIGRP *eigrp = Rtr_IPX_EIGRP_Instance_Get(ipx_ptr);
    rtr_attrs_compound conf(ip_obj_h_ptr->ipx_comp_h, "EIGRP Configuration");
    if (!conf.ok()) return;
    if (Rtr_IPX_EIGRP_Status_Get(eigrp) == 1) {
        rtr_attrs_config_ipx_eigrp_as_parameters(eigrp, conf.table());
        rtr_ipx_protocol_rows<RtrT_IPX_Interface_EIGRP>(ipx_ptr, conf.table(), "Interface Information",
                                                        Rtr_IPX_Interface_EIGRP_Settings_Access,
                                                        rtr_attrs_config_ipx_eigrp_interface, true);
    }
    conf.set_back();
}

// "IPX Parameters"."SAP Configuration"
void rtr_attrs_config_ipx_sap(RtrT_IPX *ipx_ptr, RtrT_Attrs_IP_H *ip_obj_h_ptr) noexcept {
    RtrT_IPX_SAP *sap = Rtr_IPX_SAP_Instance_Get(ipx_ptr);
    rtr_attrs_compound conf(ip_obj_h_ptr->ipx_comp_h, "SAP Configuration");
    if (!conf.ok()) return;
    rtr_ipx_protocol_rows<RtrT_IPX_Interface_SAP>(ipx_ptr, conf.table(), "Interface Configuration",
                                                  Rtr_IPX_Interface_SAP_Settings_Access, rtr_attrs_config_ipx_sap_interface,
                                                  false);
    if (sap) {
        rtr_attrs_config_ipx_sap_timer(sap, conf.table());
        rtr_attrs_config_ipx_sap_static_routes(sap, conf.table());
    }
    conf.set_back();
}
