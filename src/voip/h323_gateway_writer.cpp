/* The H.323 gateway writer: "Gateway Parameters" of the node (row 0 and its compounds) and the
 * gateway voice classes into "VoIP Parameters.Voice Class Information". */
#include "attrs/attrs_writer.h"
#include "voip/voip_writers.h"

namespace {

/* "Gateway Information" of the gateway row: identity, technology prefixes and gatekeepers. */
void rtr_attrs_config_voip_gateway_inf_gw_id(RtrT_VoIP_Gateway_Inf_GW_Id *id_ptr, EtsT_Obj_Handle obj_h) noexcept {
    // A gateway without an identity record keeps "Gateway Information" untouched. The other
    // compound helpers below treat their null records in the same way, so the caller passes its
    // pointers on untested.
    if (!id_ptr) return;
    rtr_attrs_compound_row(obj_h, "Gateway Information", [id_ptr](rtr_row &row) {
        row.text("H323 Gateway ID", id_ptr->h323_gateway_id).text("Interface Name", id_ptr->interface_name);
        /* 0.0.0.0 is no source address: the file gave none */
        if (id_ptr->source_ip_address != 0) row.dotted("Source IP Address", id_ptr->source_ip_address);
        // The prefixes are plain texts and fill a single column, while a gatekeeper has several
        // cells and needs the row writer given below.
        rtr_attrs_text_table_fill(row.handle(), "Technology Prefix", id_ptr->technology_prefix_lptr, "Prefixes");
        rtr_attrs_sub_table_fill<RtrT_VoIP_H323_Gateway_Inf_GK_Id>(
            row.handle(), "Gatekeeper Information", id_ptr->gk_id_lptr, rtr_bad_row::skip,
            [](RtrT_VoIP_H323_Gateway_Inf_GK_Id *gk, rtr_row &r) {
                // The inner row is named r to keep it apart from the enclosing gateway row;
                // writing to row here would put the cells one level too high.
                r.text("H323 ID", gk->h323_id);
                /* a gatekeeper found by multicast has no address: 0.0.0.0 is none */
                if (gk->ip_address != 0) r.dotted("IP Address", gk->ip_address);
                // Port, priority and the multicast flag are written whether or not there is an
                // address, so a gatekeeper found by multicast still gets a full row apart from
                // that cell.
                r.integer_always("Port Number", gk->port)
                    .integer_always("Priority", gk->priority)
                    .enabled_disabled("Multicast Requests", gk->multicast_requests);
            });
    });
}

/* "Password Validation" of the gateway row. */
void rtr_attrs_config_voip_gateway_password_validation(RtrT_VoIP_Gateway_Password_Validation *validation_ptr,
                                                       EtsT_Obj_Handle obj_h) noexcept {
    if (!validation_ptr) return;
    rtr_attrs_compound_row(obj_h, "Password Validation", [validation_ptr](rtr_row &row) {
        // The level is the position in this list: 0 is "Not Set", 2 is "End Point" and 3 is
        // "Per-Call". The password is handed over at any level, "Not Set" included.
        row.symbol_of("Level", validation_ptr->level, 0, {"Not Set", "All", "End Point", "Per-Call"})
            .text("Password", validation_ptr->password);
    });
}

/* "Maximum Calls Allowed" of the gateway row. */
void rtr_attrs_config_voip_gateway_max_calls_allowed(RtrT_VoIP_Gateway_Max_Calls_Allowed *limits_ptr,
                                                     EtsT_Obj_Handle obj_h) noexcept {
    if (!limits_ptr) return;
    rtr_attrs_compound_row(obj_h, "Maximum Calls Allowed", [limits_ptr](rtr_row &row) {
        // Code 0 is a real choice here, "Incoming", and not a "Not Set" entry as in the password
        // level, so a zeroed record reads as a limit on incoming calls.
        row.symbol_of("Type Of Calls", limits_ptr->call_type, 0, {"Incoming", "Outgoing", "Total Active Calls"});
        // The period is a real number and the call limit a whole one; the two cells together form
        // the limit.
        row.real_always("Period Of Time", limits_ptr->period);
        row.integer_always("Maximum Calls", limits_ptr->max_calls);
    });
}

/* A "Timeout Information" row. */
void rtr_attrs_config_voip_gateway_ras_timers_msg_value(RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *value_ptr,
                                                        rtr_row &row) noexcept {
    // Time-outs and retries use the same record type, and only the list a record sits in tells
    // them apart. This writer is for the time-out list; the retry list has its own with other
    // column names.
    row.text("Timeout Messages", value_ptr->message).integer_always("Timeout Value", value_ptr->value);
}

/* "RAS Timers" of the gateway row: time-to-live, retries and time-outs. */
void rtr_attrs_config_voip_gateway_ras_timers(RtrT_VoIP_Gateway_RAS_Timers *timers_ptr, EtsT_Obj_Handle obj_h) noexcept {
    if (!timers_ptr) return;
    rtr_attrs_compound_row(obj_h, "RAS Timers", [timers_ptr](rtr_row &row) {
        // The dotted names place both values in the nested "TTL" group without opening a row for
        // it.
        row.integer_always("TTL.Request TTL", timers_ptr->request_ttl).integer_always("TTL.Margin Value", timers_ptr->margin);
        rtr_attrs_sub_table_fill<RtrT_VoIP_Gateway_RAS_Timers_Msg_Value>(
            row.handle(), "Retry Information", timers_ptr->retry_lptr, rtr_bad_row::skip,
            [](RtrT_VoIP_Gateway_RAS_Timers_Msg_Value *v, rtr_row &r) {
                // The same two fields as in a time-out row, but value is a number of retries here.
                r.text("Retry Messages", v->message).integer_always("Retry Value", v->value);
            });
        rtr_attrs_sub_table_fill<RtrT_VoIP_Gateway_RAS_Timers_Msg_Value>(row.handle(), "Timeout Information",
                                                                         timers_ptr->timeout_lptr, rtr_bad_row::skip,
                                                                         rtr_attrs_config_voip_gateway_ras_timers_msg_value);
    });
}

/* "Accounting Information" of the gateway row. */
void rtr_attrs_config_voip_gateway_acct(RtrT_VoIP_Gateway_Acct *acct_ptr, EtsT_Obj_Handle obj_h) noexcept {
    if (!acct_ptr) return;
    rtr_attrs_compound_row(obj_h, "Accounting Information", [acct_ptr](rtr_row &row) {
        row.enabled_disabled("Status", acct_ptr->status).text("Accounting Method", acct_ptr->method);
        // The method cell above holds one text, while the named lists may be many and so get their
        // own table.
        rtr_attrs_text_table_fill(row.handle(), "Method Lists", acct_ptr->method_list_lptr, "Methods");
    });
}

/* A "VoIP Parameters.Voice Class Information" row with its "Codec" table. */
void rtr_attrs_config_voip_gateway_voice_class(RtrT_VoIP_Gateway_Voice_Class *class_ptr, rtr_row &row) noexcept {
    row.integer_always("Number", class_ptr->number);
    // A timeout of 0 leaves the cell alone, whereas the class number above is passed on without
    // such a test.
    if (class_ptr->h225_setup_timeout != 0) row.integer_always("H225 Setup Timeout", class_ptr->h225_setup_timeout);
    // This setting has three states, so it is not written as a plain on/off cell: 0 is "Not Set",
    // 1 "Enabled" and 2 "Disabled". Note that off is 2 and not 0.
    row.text("Call Start Mode", class_ptr->call_start_mode)
        .symbol_of("Media Flow Around", class_ptr->media_flow_around, 0, {"Not Set", "Enabled", "Disabled"});
    // The codecs go below the row of their voice class, each with its own preference number; the
    // rows are not sorted by it here.
    rtr_attrs_sub_table_fill<RtrT_VoIP_Gateway_VC_Codec>(
        row.handle(), "Codec", class_ptr->codec_lptr, rtr_bad_row::skip, [](RtrT_VoIP_Gateway_VC_Codec *codec, rtr_row &r) {
            r.integer_always("Preference", codec->preference).text("Codec", codec->codec).integer("Payload", codec->payload);
        });
}

} // namespace

/* Writes "Gateway Parameters" and "VoIP Parameters.Voice Class Information". */
int32_t rtr_attrs_config_voip_h323_gateway(RtrT_VoIP_H323_Gateway *gateway_ptr, EtsT_Obj_Handle obj_h) noexcept {
    // Having no gateway counts as success: 1 is returned and nothing is written. Only a false
    // result of the compound row gives 0.
    if (!gateway_ptr) return 1;
    return rtr_attrs_compound_row(
               obj_h, "Gateway Parameters",
               [gateway_ptr, obj_h](rtr_row &row) {
                   row.enabled_disabled("Status", gateway_ptr->status)
                       .integer_always("Max Calls Per TCP Connection", gateway_ptr->max_calls_per_tcp_connection)
                       .symbol_of("Transport Protocol", gateway_ptr->transport_protocol, 0, {"Default", "TCP", "UDP", "RTP"});
                   // An idle timeout of 0 is written as the word "Never", while 30 is written as
                   // the number 30. The cell thus takes either a symbol or a number.
                   if (gateway_ptr->h225_tcp_call_idle_timeout == 0) row.symbol("H225 TCP Call Idle Timeout", "Never");
                   else row.integer_always("H225 TCP Call Idle Timeout", gateway_ptr->h225_tcp_call_idle_timeout);
                   // The compounds below belong to the gateway row and get this handle; obj_h is
                   // still the node.
                   EtsT_Obj_Handle gw_row = row.handle();
                   rtr_attrs_config_voip_gateway_inf_gw_id(gateway_ptr->gw_id_ptr, gw_row);
                   rtr_attrs_config_voip_gateway_password_validation(gateway_ptr->password_validation_ptr, gw_row);
                   rtr_attrs_config_voip_gateway_max_calls_allowed(gateway_ptr->max_calls_allowed_ptr, gw_row);
                   rtr_attrs_config_voip_gateway_ras_timers(gateway_ptr->ras_timers_ptr, gw_row);
                   rtr_attrs_config_voip_gateway_acct(gateway_ptr->acct_ptr, gw_row);
                   // Voice classes are stored with the gateway but shown under the node's "VoIP
                   // Parameters", so this fill takes obj_h and not gw_row, which is why the
                   // callback captures it. The results of this fill and of the helpers above do
                   // not reach the return value.
                   rtr_attrs_sub_table_fill<RtrT_VoIP_Gateway_Voice_Class>(obj_h, "VoIP Parameters.Voice Class Information",
                                                                           gateway_ptr->voice_class_lptr, rtr_bad_row::skip,
                                                                           rtr_attrs_config_voip_gateway_voice_class);
               })
               ? 1
               : 0;
}
