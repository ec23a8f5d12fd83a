// "Rate-Limit Access Control Lists", "Priority Queue Profiles" and "Custom Queue Profiles" of
// "IP QoS Parameters", with each queue's "Configuration" row and its "Match Info".
#include "attrs/attrs_row.h"
#include "attrs/attrs_warn.h"
#include "attrs/attrs_writer.h"
#include "core/rtr_interface.h"
#include "core/rtr_record.h"
#include "qos/qos_table_writers.h"
#include "qos/rtr_qos_queues.h"

namespace {

/* "High", "Medium", "Normal", "Low" for 0..3; NULL (attribute left alone) otherwise. */
const char *pq_symbol(int32_t queue) noexcept {
    switch (queue) {
    case 0:
        return "High";
    case 1:
        return "Medium";
    case 2:
        return "Normal";
    case 3:
        return "Low";
    default:
        return nullptr;
    }
}

const char *rate_limit_type(int32_t match_type) noexcept {
    switch (match_type) {
    case RTR_QOS_RATE_LIMIT_MATCH_PRECEDENCE:
        return "Precedence";
    case RTR_QOS_RATE_LIMIT_MATCH_MAC_ADDRESS:
        return "MAC Address";
    case RTR_QOS_RATE_LIMIT_MATCH_MPLS_EXP:
        return "MPLS EXP";
    default:
        return nullptr;
    }
}

const char *packet_property(int32_t p) noexcept {
    switch (p) {
    case RTR_QOS_PACKET_FRAGMENTS:
        return "IP Fragment";
    case RTR_QOS_PACKET_LARGER_THAN:
    case RTR_QOS_PACKET_SMALLER_THAN:
        return "Packet Size";
    case RTR_QOS_PACKET_ACL:
        return "Access Control List";
    case RTR_QOS_PACKET_TCP_PORT:
        return "TCP Port Number";
    case RTR_QOS_PACKET_UDP_PORT:
        return "UDP Port Number";
    default:
        return nullptr;
    }
}

/* A "Match Info" row of a queue. */
void queue_match_row(const RtrT_QoS_Queue_Match *m, rtr_row &row) noexcept {
    if (m->match_type == RTR_QOS_QUEUE_MATCH_INTERFACE) {
        row.symbol("Match Property", "Interface");
        if (m->interface) row.text("Match Value", Rtr_Interface_Name_Get(m->interface));
    } else if (m->match_type == RTR_QOS_QUEUE_MATCH_PROTOCOL) {
        row.symbol("Match Property", "Protocol");
        if (const RtrT_QoS_Queue_Match_Protocol_Info *p = m->protocol) {
            row.text("Match Value", p->name).symbol("Packet Property", packet_property(p->packet_property));
            if (p->packet_property == RTR_QOS_PACKET_LARGER_THAN) row.symbol("Match Operator", "Greater Than");
            if (p->packet_property == RTR_QOS_PACKET_SMALLER_THAN) row.symbol("Match Operator", "Less Than");
            if (p->packet_property >= RTR_QOS_PACKET_LARGER_THAN && p->packet_property <= RTR_QOS_PACKET_UDP_PORT)
                row.number_text("Value", p->value);
        }
    }
}

/* "Match Info" of a queue row: one row per match; nothing when the list is empty. */
void queue_match_info(const PrgT_List *matches, EtsT_Obj_Handle queue_row) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_QoS_Queue_Match>(queue_row, "Match Info", matches, rtr_bad_row::skip, queue_match_row);
}

/* "Configuration" of a priority profile: its four rows are the model's; they are not counted. */
void pq_list_configuration(const RtrT_QoS_PQ_List *pq, EtsT_Obj_Handle profile_row) noexcept {
    rtr_attrs_compound config(profile_row, "Configuration");
    if (!config.ok()) return;
    for (int32_t q = 0; q < 4; ++q) {
        rtr_row row(config.table(), q);
        row.symbol("Queue Priority", pq_symbol(q)).integer("Queue Limit", pq->queues[q].queue_limit);
        queue_match_info(pq->queues[q].matches, row.handle());
    }
}

/* "Configuration" of a custom profile: one row per queue. */
void cq_list_configuration(const RtrT_QoS_CQ_List *cq, EtsT_Obj_Handle profile_row) noexcept {
    rtr_attrs_sub_table_fill<const RtrT_QoS_CQ>(profile_row, "Configuration", cq->queues, rtr_bad_row::skip,
                                                [](const RtrT_QoS_CQ *q, rtr_row &row) {
                                                    row.integer_always("Queue Number", q->queue_number)
                                                        .integer_always("Number of Bytes Allowed", q->byte_count)
                                                        .integer("Queue Limit", q->queue_limit);
                                                    queue_match_info(q->matches, row.handle());
                                                });
}

} // namespace

/* "IP QoS Parameters.Rate-Limit Access Control Lists" */
void rtr_attrs_config_qos_rate_limit_acls(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_QoS_Rate_Limit_ACL>(
        table_h, qos->rate_limit_acls, rtr_bad_row::skip, [](const auto *acl, rtr_row &row) {
            row.integer_always("Number", acl->acl_number).symbol("Type", rate_limit_type(acl->match_type));
            if (acl->match_type == RTR_QOS_RATE_LIMIT_MATCH_PRECEDENCE && acl->precedence != -1)
                row.number_text("Value", acl->precedence);
            if (acl->match_type == RTR_QOS_RATE_LIMIT_MATCH_MAC_ADDRESS) row.text("Value", acl->mac_address);
            if (acl->match_type == RTR_QOS_RATE_LIMIT_MATCH_MPLS_EXP && acl->exp_value != -1)
                row.number_text("Value", acl->exp_value);
            row.text("Mask", acl->mask);
        });
}

/* "IP QoS Parameters.Priority Queue Profiles" */
void rtr_attrs_config_qos_pq_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_QoS_PQ_List>(table_h, qos->pq_lists, rtr_bad_row::skip, [](const auto *pq, rtr_row &row) {
        row.number_text("List Number", pq->list_number).symbol("Default Queue", pq_symbol(pq->default_queue));
        pq_list_configuration(pq, row.handle());
    });
}

/* "IP QoS Parameters.Custom Queue Profiles" */
void rtr_attrs_config_qos_cq_profiles(RtrT_QoS *qos, EtsT_Obj_Handle table_h) noexcept {
    rtr_attrs_rows_fill<const RtrT_QoS_CQ_List>(table_h, qos->cq_lists, rtr_bad_row::skip, [](const auto *cq, rtr_row &row) {
        row.number_text("List Number", cq->list_number).integer_always("Default Queue", cq->default_queue);
        cq_list_configuration(cq, row.handle());
    });
}
