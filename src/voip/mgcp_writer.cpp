// The MGCP writer: row 0 of the node's "MGCP Parameters".
#include <cstdio>

#include "voip/voip_write.h"
#include "voip/voip_writers.h"

namespace {

/* A "Call Agent Information" row. */
void rtr_attrs_config_voip_mgcp_call_agent(RtrT_VoIP_MGCP_Call_Agent *agent_ptr, rtr_row &row) noexcept {
    row.text("Host Identifier", agent_ptr->host_identifier)
        .integer_always("Port", agent_ptr->port)
        .text("Service Type", agent_ptr->service_type)
        .text("Version", agent_ptr->version);
}

/* "All" for an unset or "all" binding, "Control", "Media"; NULL otherwise. */
const char *voip_bind_mode_symbol(int32_t bind_mode) noexcept {
    return voip_code_symbol(bind_mode, {"All", "All", "Control", "Media"});
}

}  // namespace

/* Writes "MGCP Parameters"; profiles and the default profile name are never written. */
void rtr_attrs_config_voip_mgcp(RtrT_VoIP_MGCP *mgcp_ptr, EtsT_Obj_Handle obj_h) noexcept {
    if (!mgcp_ptr) return;
    voip_compound_row(obj_h, "MGCP Parameters", [mgcp_ptr](rtr_row &row) {
        char timeout[32];
        std::snprintf(timeout, sizeof timeout, "%d-%d", mgcp_ptr->request_timeout_min, mgcp_ptr->request_timeout_max);
        row.symbol("Status", voip_state(mgcp_ptr->status))
            .integer_always("Restart Delay", mgcp_ptr->restart_delay)
            .text("Request Timeout", timeout)
            .integer_always("Gateway Port Number", mgcp_ptr->gateway_port)
            .symbol("Router CAC", voip_state(mgcp_ptr->router_cac))
            .symbol("Message Piggybacking", voip_state(mgcp_ptr->message_piggybacking))
            .symbol("Voice Activity Detection (VAD)", voip_state(mgcp_ptr->vad));
        voip_table_fill<RtrT_VoIP_MGCP_Call_Agent>(row.handle(), "Call Agent Information", mgcp_ptr->call_agent_lptr,
                                                   rtr_attrs_config_voip_mgcp_call_agent);
        row.text("Package Capability.Default Package", mgcp_ptr->default_package);
        voip_text_table_fill(row.handle(), "Package Capability.Package List", mgcp_ptr->package_lptr, "Packages");
        voip_text_table_fill(row.handle(), "Call Manager Configuration.Host Lists", mgcp_ptr->host_lptr, "Host Identifier");
        row.text("Call Manager Configuration.Switchback Parameters.Mode", mgcp_ptr->switchback_mode)
            .text("Call Manager Configuration.Switchback Parameters.Value", mgcp_ptr->switchback_value)
            .symbol("Call Manager Configuration.CCM-MGCP Gateway Communication", voip_state(mgcp_ptr->ccm_mgcp_communication))
            .symbol("Call Manager Configuration.Fallback", voip_state(mgcp_ptr->fallback))
            .text("Source Interface Information.Interface Name", mgcp_ptr->source_interface)
            .symbol("Source Interface Information.Bind Mode", voip_bind_mode_symbol(mgcp_ptr->bind_mode))
            .text("Default Codec.Codec", mgcp_ptr->default_codec)
            .integer_always("Default Codec.Packetization Period", mgcp_ptr->packetization_period);
    });
}
