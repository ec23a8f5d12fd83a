/* The call admission control writer: call fallback, thresholds and call treatment into row 0 of
 * the node's "VoIP Parameters". */
#include "attrs/attrs_writer.h"
#include "voip/voip_writers.h"

namespace {

/* "Call Fallback Information" of the "VoIP Parameters" row. */
void rtr_attrs_config_voip_cac_call_fallback(RtrT_VoIP_CAC_Call_Fallback *fallback_ptr, EtsT_Obj_Handle obj_h) noexcept {
    // Without fallback settings the compound is left untouched.
    if (!fallback_ptr) return;
    // The handle passed in is that of the enclosing "VoIP Parameters" row, so this compound is
    // opened inside that row and not on the node itself.
    rtr_attrs_compound_row(obj_h, "Call Fallback Information", [fallback_ptr](rtr_row &row) {
        row.enabled_disabled("Status", fallback_ptr->status)
            .integer_always("Jitter Probe Packets", fallback_ptr->jitter_probe_packets)
            .integer_always("Jitter Probe Priority", fallback_ptr->jitter_probe_priority)
            .enabled_disabled("Jitter Probe Priority Queue", fallback_ptr->jitter_probe_priority_queue)
            .integer("Jitter Probe Timeout", fallback_ptr->jitter_probe_timeout)
            .enabled_disabled("Destination Monitoring", fallback_ptr->destination_monitoring)
            .integer_always("Instantaneous-Value-Weight", fallback_ptr->instantaneous_value_weight)
            .integer("Threshold Values.Packet Delay", fallback_ptr->threshold_delay)
            .integer("Threshold Values.Packet Loss", fallback_ptr->threshold_loss);
    });
}

/* A "Call Threshold Information.Threshold Information" row. */
void rtr_attrs_config_voip_cac_call_threshold(RtrT_VoIP_CAC_Call_Threshold *threshold_ptr, rtr_row &row) noexcept {
    // Runs once for each threshold that the sub-table fill in rtr_attrs_config_voip_cac hands
    // over, and reads the pointer without checking it, so it depends on that caller for a valid
    // element.
    row.text("Trigger/Interface Name", threshold_ptr->trigger_name);
    row.real("Low Value", threshold_ptr->low_value);
    row.real("High Value", threshold_ptr->high_value);
    // The action picks a label by position: 0 and 1 both give "Call Treatment" and 2 gives
    // "Channel Busyout". The repeated label is therefore needed; dropping it would shift the last
    // one.
    row.symbol_of("Action", threshold_ptr->action, 0, {"Call Treatment", "Call Treatment", "Channel Busyout"});
}

} // namespace

/* Writes the call admission cells of "VoIP Parameters" row 0. */
void rtr_attrs_config_voip_cac(RtrT_VoIP_CAC *cac_ptr, EtsT_Obj_Handle obj_h) noexcept {
    // A node without call admission settings returns here, before the "VoIP Parameters" row is
    // opened.
    if (!cac_ptr) return;
    rtr_attrs_compound_row(obj_h, "VoIP Parameters", [cac_ptr](rtr_row &row) {
        // The nested compound and the threshold table are filled through this row's handle, so
        // both calls have to stay inside the callback, where the row is available.
        rtr_attrs_config_voip_cac_call_fallback(cac_ptr->call_fallback_ptr, row.handle());
        // The callback writes one row per element of threshold_lptr, with the skip policy chosen
        // for rows that cannot be written.
        rtr_attrs_sub_table_fill<RtrT_VoIP_CAC_Call_Threshold>(row.handle(), "Call Threshold Information.Threshold Information",
                                                               cac_ptr->threshold_lptr, rtr_bad_row::skip,
                                                               rtr_attrs_config_voip_cac_call_threshold);
        // Dotted names reach into nested compounds from the outer row, so these single cells need
        // no callback of their own. The polling interval lands in the same "Call Threshold
        // Information" compound as the table above.
        row.text("Call Treatment Information.Cause Code", cac_ptr->cause_code)
            .integer("Call Treatment Information.Reject Value", cac_ptr->reject_value)
            .text("Call Treatment Information.Action", cac_ptr->call_treatment_action)
            .text("Call Threshold Information.Polling Interval.Type", cac_ptr->polling_interval_type)
            .integer("Call Threshold Information.Polling Interval.Interval", cac_ptr->polling_interval)
            .enabled_disabled("Call Treatment Information.Status", cac_ptr->call_treatment_status);
    });
}
