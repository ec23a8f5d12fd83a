// The SIP writer: row 0 of the node's "SIP Parameters" and, inside it, the survivable
// remote-site registration ("Remote Site Survivability Information").
#include <cstdio>

#include "attrs/attrs_writer.h"
#include "voip/voip_writers.h"

namespace {

/* A "Registrar Information.Registrars" row. */
void rtr_attrs_config_voip_sip_registrar(RtrT_VoIP_SIP_Registrar *registrar_ptr, rtr_row &row) noexcept {
    // The names stand in code order from 0, so a registrar with no transport set (0) reads "UDP",
    // the same as code 2, while 1 gives "TCP" and 3 "RTP". The expiry is in seconds and goes out
    // unconverted; a zeroed record of a vendor without defaults shows 0.
    row.text("Identifier", registrar_ptr->identifier)
        .integer_always("Expiry Timer", registrar_ptr->expiry_timer)
        .symbol_of("Transport Protocol", registrar_ptr->transport, 0, {"UDP", "TCP", "UDP", "RTP"})
        .enabled_disabled("Secondary Proxy Registration", registrar_ptr->secondary);
}

/* An "Identification Information" row of a pool. */
void rtr_attrs_config_voip_sip_srst_regt_id(RtrT_VoIP_SIP_SRST_Regt_ID *id_ptr, rtr_row &row) noexcept {
    row.text("Network/IP Address", id_ptr->network_address).text("Mask", id_ptr->mask).text("Mac Address", id_ptr->mac_address);
}

/* A "Registration Information" row: one voice registration pool with its tables. */
void rtr_attrs_config_voip_sip_srst_registration(RtrT_VoIP_SIP_SRST_Registration *pool, rtr_row &row) noexcept {
    // The pool's tables hang under this row, so its handle is taken once and passed as the parent
    // to each fill below, while the plain cells go through row itself.
    EtsT_Obj_Handle pool_h = row.handle();
    row.integer_always("Voice Register Pool ID", pool->pool_id);
    rtr_attrs_sub_table_fill<RtrT_VoIP_SIP_SRST_Regt_ID>(pool_h, "Identification Information", pool->regt_id_lptr,
                                                         rtr_bad_row::skip, rtr_attrs_config_voip_sip_srst_regt_id);
    row.integer_always("Preference", pool->preference).text("Application", pool->application);
    rtr_attrs_sub_table_fill<RtrT_VoIP_SIP_SRST_Regt_Proxy>(
        pool_h, "Proxy Information", pool->regt_proxy_lptr, rtr_bad_row::skip, [](RtrT_VoIP_SIP_SRST_Regt_Proxy *p, rtr_row &r) {
            // Here 0 is a real state with its own name, "Not Configured", so code 1 is the second
            // entry, "ICMP Ping", and 2 the third.
            r.text("Host Identifier", p->host_identifier)
                .integer_always("Preference", p->preference)
                .text("Alternate IP Address", p->alternate_ip_address)
                .symbol_of("Monitoring Method", p->monitoring_method, 0, {"Not Configured", "ICMP Ping", "RTR Probes"});
        });
    // Pools and dial peers share the voice class record and its writer. That writer takes an
    // object handle instead of a row, so the lambda unwraps the handle and the writer builds its
    // own row on it.
    rtr_attrs_sub_table_fill<RtrT_VoIP_Dial_Peer_Voice_Class>(
        pool_h, "Voice Class", pool->voice_class_lptr, rtr_bad_row::skip,
        [](RtrT_VoIP_Dial_Peer_Voice_Class *vc, rtr_row &r) { rtr_attrs_config_voip_dial_peer_voice_class(vc, r.handle()); });
    rtr_attrs_sub_table_fill<RtrT_VoIP_SIP_SRST_Registration_Msg_Handling>(
        pool_h, "Register Message Handling", pool->msg_handling_lptr, rtr_bad_row::skip,
        [](RtrT_VoIP_SIP_SRST_Registration_Msg_Handling *m, rtr_row &r) {
            r.text("Tag", m->tag)
                .text("Phone Number Pattern", m->phone_number_pattern)
                .integer_always("Preference", m->preference)
                .enabled_disabled("Huntstop", m->huntstop);
        });
    // Unset is -1 for this field, not 0, so it goes through integer and not the integer_always
    // used for the pool's other numbers.
    row.integer("Maximum Registrations", pool->max_registrations);
    rtr_attrs_sub_table_fill<RtrT_VoIP_SIP_SRST_Translation>(
        pool_h, "Translation Information", pool->translation_lptr, rtr_bad_row::skip,
        [](RtrT_VoIP_SIP_SRST_Translation *t, rtr_row &r) {
            // There is no code for "not set": a translation left zeroed reads "Calling Number".
            r.text("Rule Tag", t->rule_tag).symbol_of("Target", t->target, 0, {"Calling Number", "Called Number"});
        });
    rtr_attrs_sub_table_fill<RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias>(
        pool_h, "PSTN-SIP Alias Information", pool->pstn_sip_alias_lptr, rtr_bad_row::skip,
        [](RtrT_VoIP_SIP_SRST_PSTN_SIP_Alias *a, rtr_row &r) {
            r.integer_always("Tag", a->tag)
                .text("Pattern", a->pattern)
                .text("Alternate Target Number", a->alternate_target_number)
                .integer_always("Preference", a->preference);
        });
    rtr_attrs_sub_table_fill<RtrT_VoIP_SIP_SRST_Call_Restr>(
        pool_h, "Call Restrictions", pool->call_restr_lptr, rtr_bad_row::skip, [](RtrT_VoIP_SIP_SRST_Call_Restr *c, rtr_row &r) {
            // Code 0 is a real direction, so a zeroed restriction reads "Incoming"; 2 picks
            // "Total".
            r.symbol_of("Direction", c->direction, 0, {"Incoming", "Outgoing", "Total"})
                .text("List Name", c->list_name)
                .integer_always("List Number", c->list_number)
                .text("Starting Number", c->starting_number)
                .text("Ending Number", c->ending_number)
                .enabled_disabled("Default", c->is_default);
        });
}

} // namespace

/* Writes "Remote Site Survivability Information" of a "SIP Parameters" row. */
void rtr_attrs_config_voip_sip_srst(RtrT_VoIP_SIP_SRST *srst_ptr, EtsT_Obj_Handle obj_h) noexcept {
    // A SIP record without an SRST record gets no survivability row at all, and the lambda below
    // can then use the pointer unchecked.
    if (!srst_ptr) return;
    rtr_attrs_compound_row(obj_h, "Remote Site Survivability Information", [srst_ptr](rtr_row &row) {
        char expiry[32];
        // The range is one text cell with the minimum first, although the record holds the maximum
        // first: the vendor-1 defaults 60 and 3600 give "60-3600", a zeroed record "0-0". Two
        // 32-bit numbers of at most 11 characters each, the dash and the end mark need 24 bytes,
        // so 32 cannot truncate.
        std::snprintf(expiry, sizeof expiry, "%d-%d", srst_ptr->expiry_min, srst_ptr->expiry_max);
        row.enabled_disabled("Status", srst_ptr->status).text("Registrar Expiry Time", expiry);
        // Each pool of the list becomes one row nested in this one, and the pool writer fills that
        // row's own tables in turn.
        rtr_attrs_sub_table_fill<RtrT_VoIP_SIP_SRST_Registration>(row.handle(), "Registration Information",
                                                                  srst_ptr->registration_lptr, rtr_bad_row::skip,
                                                                  rtr_attrs_config_voip_sip_srst_registration);
    });
}

/* Writes "SIP Parameters". */
void rtr_attrs_config_voip_sip(RtrT_VoIP_SIP *sip_ptr, EtsT_Obj_Handle obj_h) noexcept {
    // A router description with no SIP record leaves "SIP Parameters" untouched.
    if (!sip_ptr) return;
    rtr_attrs_compound_row(obj_h, "SIP Parameters", [sip_ptr](rtr_row &row) {
        EtsT_Obj_Handle sip_row = row.handle();
        // Bind mode 0 (not set) shares the name "All" with code 1, so the two cannot be told apart
        // in the output; 2 gives "Control" and 3 "Media".
        row.enabled_disabled("Status", sip_ptr->status)
            .text("Source Interface Information.Interface Name", sip_ptr->source_interface)
            .symbol_of("Source Interface Information.Bind Mode", sip_ptr->bind_mode, 0, {"All", "All", "Control", "Media"});
        rtr_attrs_sub_table_fill<RtrT_VoIP_SIP_Registrar>(sip_row, "Registrar Information.Registrars", sip_ptr->registrar_lptr,
                                                          rtr_bad_row::skip, rtr_attrs_config_voip_sip_registrar);
        // The timeout is in milliseconds, unlike the registrars' expiry timers in seconds, and is
        // written as stored: 500 for the vendor-1 default.
        row.integer_always("Registrar Information.Request Timeout", sip_ptr->registrar_request_timeout)
            .integer_always("Registrar Information.Number of Retries", sip_ptr->registrar_retries)
            .enabled_disabled("Redirection", sip_ptr->redirection);
        rtr_attrs_sub_table_fill<RtrT_VoIP_SIP_Timers>(
            sip_row, "Timers", sip_ptr->timer_lptr, rtr_bad_row::skip,
            [](RtrT_VoIP_SIP_Timers *t, rtr_row &r) { r.text("Type", t->type).integer_always("Value", t->value); });
        rtr_attrs_sub_table_fill<RtrT_VoIP_SIP_Server>(sip_row, "Server Information", sip_ptr->server_lptr, rtr_bad_row::skip,
                                                       [](RtrT_VoIP_SIP_Server *s, rtr_row &r) {
                                                           r.text("Host Identifier", s->host_identifier);
                                                           // The port cell is left out only for -1, the unset
                                                           // mark of every vendor, because integer_always would
                                                           // write the -1 itself. The row keeps its host, and a
                                                           // port of 0 is still written.
                                                           if (s->port != -1) r.integer_always("Port Number", s->port);
                                                       });
        // Passing the SIP row's handle, not the node's, nests the survivability row inside "SIP
        // Parameters".
        rtr_attrs_config_voip_sip_srst(sip_ptr->srst_ptr, sip_row);
    });
}
