// The MGCP writer: row 0 of the node's "MGCP Parameters".
#include <cstdio>

#include "attrs/attrs_writer.h"
#include "voip/voip_writers.h"

namespace {

/* A "Call Agent Information" row. */
void rtr_attrs_config_voip_mgcp_call_agent(RtrT_VoIP_MGCP_Call_Agent *agent_ptr, rtr_row &row) noexcept {
    row.text("Host Identifier", agent_ptr->host_identifier)
        .integer_always("Port", agent_ptr->port)
        .text("Service Type", agent_ptr->service_type)
        .text("Version", agent_ptr->version);
}

} // namespace

/* Writes "MGCP Parameters"; profiles and the default profile name are never written. */
void rtr_attrs_config_voip_mgcp(RtrT_VoIP_MGCP *mgcp_ptr, EtsT_Obj_Handle obj_h) noexcept {
    // A node without an MGCP record keeps its "MGCP Parameters" as they are.
    if (!mgcp_ptr) return;
    rtr_attrs_compound_row(obj_h, "MGCP Parameters", [mgcp_ptr](rtr_row &row) {
        char timeout[32];
        // The two limits share one cell as a range: 100 and 200 give "100-200", and two zeros give
        // "0-0". Two 32-bit numbers with signs, the dash and the end mark need at most 24
        // characters, so 32 are enough.
        std::snprintf(timeout, sizeof timeout, "%d-%d", mgcp_ptr->request_timeout_min, mgcp_ptr->request_timeout_max);
        row.enabled_disabled("Status", mgcp_ptr->status)
            .integer("Restart Delay", mgcp_ptr->restart_delay)
            .text("Request Timeout", timeout)
            .integer_always("Gateway Port Number", mgcp_ptr->gateway_port)
            .enabled_disabled("Router CAC", mgcp_ptr->router_cac)
            .enabled_disabled("Message Piggybacking", mgcp_ptr->message_piggybacking)
            .enabled_disabled("Voice Activity Detection (VAD)", mgcp_ptr->vad);
        // The call agents hang from the MGCP row itself, whose handle is also the parent of the
        // package and host tables.
        rtr_attrs_sub_table_fill<RtrT_VoIP_MGCP_Call_Agent>(row.handle(), "Call Agent Information", mgcp_ptr->call_agent_lptr,
                                                            rtr_bad_row::skip, rtr_attrs_config_voip_mgcp_call_agent);
        row.text("Package Capability.Default Package", mgcp_ptr->default_package);
        // The default package is a single cell, while the package list is a table of plain texts;
        // nothing here checks that the default is in the list.
        rtr_attrs_text_table_fill(row.handle(), "Package Capability.Package List", mgcp_ptr->package_lptr, "Packages");
        rtr_attrs_text_table_fill(row.handle(), "Call Manager Configuration.Host Lists", mgcp_ptr->host_lptr, "Host Identifier");
        // The dotted names reach nested groups from this one row. For the bind mode, codes 0 and 1
        // both read "All", 2 is "Control" and 3 is "Media", so the repeated text must stay.
        row.text("Call Manager Configuration.Switchback Parameters.Mode", mgcp_ptr->switchback_mode)
            .text("Call Manager Configuration.Switchback Parameters.Value", mgcp_ptr->switchback_value)
            .enabled_disabled("Call Manager Configuration.CCM-MGCP Gateway Communication", mgcp_ptr->ccm_mgcp_communication)
            .enabled_disabled("Call Manager Configuration.Fallback", mgcp_ptr->fallback)
            .text("Source Interface Information.Interface Name", mgcp_ptr->source_interface)
            .symbol_of("Source Interface Information.Bind Mode", mgcp_ptr->bind_mode, 0, {"All", "All", "Control", "Media"})
            .text("Default Codec.Codec", mgcp_ptr->default_codec)
            .integer_always("Default Codec.Packetization Period", mgcp_ptr->packetization_period);
    });
}
