/* The codes of the QoS records: what a class-map criterion matches, what a policy-map class
 * does, what a policer matches and does, what a queue list or rate-limit list matches, and how
 * the WRED, dropping, DWFQ, WFQ, DWRR, MDRR and shaping profiles are given. The values are
 * stored in the records the plugins fill, so they never change. Constants only: the plugins'
 * statement readers use them too. */
#ifndef PELLARIN_RTR_QOS_CODES_H
#define PELLARIN_RTR_QOS_CODES_H

#include <stdint.h>

/* Whether a class-map needs all its criteria or any one (RtrT_QoS_Traffic_Class.match_mode). */
enum : int32_t { RTR_QOS_CLASS_MATCH_ANY = 0, RTR_QOS_CLASS_MATCH_ALL = 1 };

/* What a class-map criterion matches. The values are stored in the records the plugins fill,
 * so they never change; the comment names the field the kind uses. */
enum : int32_t {
    RTR_QOS_MATCH_NONE = 0,
    RTR_QOS_MATCH_ACCESS_LIST = 1,       /* value.text */
    RTR_QOS_MATCH_CLASS = 2,             /* value.text: another traffic class */
    RTR_QOS_MATCH_COS = 3,               /* value.list */
    RTR_QOS_MATCH_DST_MAC = 4,           /* value.text */
    RTR_QOS_MATCH_SRC_MAC = 5,           /* value.text */
    RTR_QOS_MATCH_DISCARD_CLASS = 6,     /* value.number */
    RTR_QOS_MATCH_DSCP_ANY = 7,          /* value.number 1 any; value_list */
    RTR_QOS_MATCH_FR_DE = 8,             /* value.number 1 DE bit set */
    RTR_QOS_MATCH_FR_DLCI = 9,           /* value.number */
    RTR_QOS_MATCH_INPUT_INTERFACE = 10,  /* value.text */
    RTR_QOS_MATCH_DSCP = 11,             /* value.list */
    RTR_QOS_MATCH_PRECEDENCE = 12,       /* value.list */
    RTR_QOS_MATCH_RTP = 13,              /* value.number lowest port, value.number2 range length */
    RTR_QOS_MATCH_MPLS_EXP_ANY = 14,     /* value.number 1 any; value_list */
    RTR_QOS_MATCH_PACKET_LENGTH = 15,    /* value.number minimum, value.number2 maximum; -1 none */
    RTR_QOS_MATCH_PRECEDENCE_ANY = 16,   /* value.number 1 any; value_list */
    RTR_QOS_MATCH_PROTOCOL = 17,         /* value.text */
    RTR_QOS_MATCH_QOS_GROUP = 18,        /* value.number */
    RTR_QOS_MATCH_COS_ANY = 19,          /* value.number 1 any; value_list */
    RTR_QOS_MATCH_LOSS_PRIORITY = 20,    /* value.number 1 low, 2 high */
    RTR_QOS_MATCH_ROUTE_MAP = 21,        /* value.text */
    RTR_QOS_MATCH_FORWARDING_CLASS = 22, /* value.text */
    RTR_QOS_MATCH_VLAN = 23,             /* value.text */
    RTR_QOS_MATCH_LAST = RTR_QOS_MATCH_VLAN
};

/* What a policy-map class does. Stored in the records like the match kinds. */
enum : int32_t {
    RTR_QOS_SET_NONE = 0,
    RTR_QOS_SET_DROP = 1,
    RTR_QOS_SET_SERVICE_POLICY = 2, /* value.text: the nested policy */
    RTR_QOS_SET_ATM_CLP = 3,
    RTR_QOS_SET_COS = 4,                 /* value.number */
    RTR_QOS_SET_DISCARD_CLASS = 5,       /* value.number */
    RTR_QOS_SET_DSCP = 6,                /* value.number */
    RTR_QOS_SET_DSCP_FROM_COS = 7,       /* value.text: the table map */
    RTR_QOS_SET_DSCP_FROM_QOS_GROUP = 8, /* value.text */
    RTR_QOS_SET_FR_DE = 9,
    RTR_QOS_SET_IP_DSCP = 10,                             /* value.number */
    RTR_QOS_SET_PRECEDENCE = 11,                          /* value.number */
    RTR_QOS_SET_MPLS_EXP_IMPOSITION = 12,                 /* value.number */
    RTR_QOS_SET_MPLS_EXP_IMPOSITION_FROM_DSCP = 13,       /* text2 */
    RTR_QOS_SET_MPLS_EXP_IMPOSITION_FROM_PRECEDENCE = 14, /* text2 */
    RTR_QOS_SET_MPLS_EXP_TOPMOST = 15,                    /* value.number */
    RTR_QOS_SET_MPLS_EXP_TOPMOST_FROM_QOS_GROUP = 16,     /* text2 */
    RTR_QOS_SET_IP_PRECEDENCE = 17,                       /* value.number */
    RTR_QOS_SET_PRECEDENCE_FROM_COS = 18,                 /* value.text */
    RTR_QOS_SET_PRECEDENCE_FROM_QOS_GROUP = 19,           /* value.text */
    RTR_QOS_SET_QOS_GROUP = 20,                           /* value.number */
    RTR_QOS_SET_QOS_GROUP_FROM_DSCP = 21,                 /* value.text */
    RTR_QOS_SET_QOS_GROUP_FROM_MPLS_EXP = 22,             /* value.text */
    RTR_QOS_SET_QOS_GROUP_FROM_PRECEDENCE = 23,           /* value.text */
    RTR_QOS_SET_POLICER = 24,                             /* value.profile: RtrT_QoS_Policer */
    RTR_QOS_SET_WRED = 25,                                /* value.profile: RtrT_QoS_WRED_Profile */
    RTR_QOS_SET_CBWFQ = 26,                               /* value.profile: RtrT_QoS_Class_Based_WFQ_Profile */
    RTR_QOS_SET_SHAPER = 27,                              /* value.profile: RtrT_QoS_Traffic_Shaper */
    RTR_QOS_SET_FORWARDING_CLASS = 28,                    /* value.text */
    RTR_QOS_SET_DWRR_PROFILE = 29,                        /* value.text: the profile name */
    RTR_QOS_SET_MDRR_PROFILE = 30,                        /* value.text: the profile name */
    RTR_QOS_SET_LOSS_PRIORITY = 31,                       /* value.number 1 low, 2 high */
    RTR_QOS_SET_COS_SECOND = 32,                          /* value.number */
    RTR_QOS_SET_UNDESCRIBED = 33,                         /* an action the model has no description for */
    RTR_QOS_SET_SRP_PRIORITY = 34,                        /* value.text */
    RTR_QOS_SET_LAST = RTR_QOS_SET_SRP_PRIORITY
};

/* What a policer rule matches (RtrT_QoS_Policer_Details.match_type). */
enum : int32_t {
    RTR_QOS_POLICER_MATCH_NONE = 0,
    RTR_QOS_POLICER_MATCH_ACL = 1,
    RTR_QOS_POLICER_MATCH_RATE_LIMIT_ACL = 2,
    RTR_QOS_POLICER_MATCH_DSCP = 3,
    RTR_QOS_POLICER_MATCH_QOS_GROUP = 4
};

/* What a policer does with conforming, exceeding or violating traffic (the *_action fields). */
enum : int32_t {
    RTR_QOS_POLICER_ACTION_NONE = 0,
    RTR_QOS_POLICER_ACTION_DROP = 1,
    RTR_QOS_POLICER_ACTION_CONTINUE = 2,
    RTR_QOS_POLICER_ACTION_TRANSMIT = 3
};

/* The marking a policer applies (the *_set_type fields); 3 and 6 mark nothing. */
enum : int32_t {
    RTR_QOS_POLICER_SET_NONE = 0,
    RTR_QOS_POLICER_SET_ATM_CLP = 1,
    RTR_QOS_POLICER_SET_DSCP = 2,
    RTR_QOS_POLICER_SET_FR_DE = 4,
    RTR_QOS_POLICER_SET_MPLS_EXP_IMPOSITION = 5,
    RTR_QOS_POLICER_SET_PRECEDENCE = 7,
    RTR_QOS_POLICER_SET_QOS_GROUP = 8,
    RTR_QOS_POLICER_SET_LOSS_PRIORITY = 9 /* value 1 low, 2 high */
};

/* What a rate-limit access list matches (RtrT_QoS_Rate_Limit_ACL.match_type). */
enum : int32_t {
    RTR_QOS_RATE_LIMIT_MATCH_NONE = 0,
    RTR_QOS_RATE_LIMIT_MATCH_PRECEDENCE = 1,
    RTR_QOS_RATE_LIMIT_MATCH_MAC_ADDRESS = 2,
    RTR_QOS_RATE_LIMIT_MATCH_MPLS_EXP = 3
};

/* What a priority or custom queue matches (RtrT_QoS_Queue_Match.match_type). */
enum : int32_t { RTR_QOS_QUEUE_MATCH_NONE = 0, RTR_QOS_QUEUE_MATCH_INTERFACE = 1, RTR_QOS_QUEUE_MATCH_PROTOCOL = 2 };

/* The packet property of a protocol queue match. */
enum : int32_t {
    RTR_QOS_PACKET_NONE = 0,
    RTR_QOS_PACKET_FRAGMENTS = 1,
    RTR_QOS_PACKET_LARGER_THAN = 2, /* value: the size */
    RTR_QOS_PACKET_SMALLER_THAN = 3,
    RTR_QOS_PACKET_ACL = 4, /* value: the list number */
    RTR_QOS_PACKET_TCP_PORT = 5,
    RTR_QOS_PACKET_UDP_PORT = 6
};

/* What a WRED profile's thresholds match (RtrT_QoS_WRED_Profile.match_type). */
enum : int32_t {
    RTR_QOS_WRED_MATCH_PRECEDENCE = 0,
    RTR_QOS_WRED_MATCH_DSCP = 1,
    RTR_QOS_WRED_MATCH_DISCARD_CLASS = 2,
    RTR_QOS_WRED_MATCH_LAST = RTR_QOS_WRED_MATCH_DISCARD_CLASS
};

/* How a dropping profile gives its points (RtrT_QoS_Drop_Profile.mode); a profile keeps one. */
enum : int32_t {
    RTR_QOS_DROP_MODE_NONE = 0,
    RTR_QOS_DROP_MODE_SEGMENTED = 1,   /* values: RtrT_QoS_Drop_Profile_Value_Discrete points */
    RTR_QOS_DROP_MODE_INTERPOLATED = 2 /* values: fill levels, probabilities: drop probabilities */
};

/* What a DWFQ profile sorts traffic by (RtrT_QoS_DWFQ_Profile.type). */
enum : int32_t {
    RTR_QOS_DWFQ_FLOW_BASED = 0, /* aggregate_limit, individual_limit */
    RTR_QOS_DWFQ_QOS_GROUP = 1,  /* class-based: groups by QoS group */
    RTR_QOS_DWFQ_TOS = 2         /* class-based: groups by ToS */
};

/* How a DWRR, MDRR or shaping profile gives its bandwidth (their bandwidth_type fields; a shaper
 * is absolute or relative). */
enum : int32_t {
    RTR_QOS_BANDWIDTH_UNSET = -1,   /* no bandwidth statement */
    RTR_QOS_BANDWIDTH_ABSOLUTE = 0, /* bandwidth_value: a rate */
    RTR_QOS_BANDWIDTH_RELATIVE = 1, /* bandwidth_value: a percentage */
    RTR_QOS_BANDWIDTH_REMAINING = 2 /* DWRR: the remainder, no value; MDRR: bandwidth_value a
                                        percentage of what is left */
};

/* How a class-based WFQ profile gives its bandwidth
 * (RtrT_QoS_Class_Based_WFQ_Profile.bandwidth_type); the priority forms also enable priority. */
enum : int32_t {
    RTR_QOS_WFQ_BANDWIDTH_NONE = 0,
    RTR_QOS_WFQ_BANDWIDTH_ABSOLUTE = 1,          /* bandwidth_value: a rate */
    RTR_QOS_WFQ_BANDWIDTH_RELATIVE = 2,          /* bandwidth_value: a percentage */
    RTR_QOS_WFQ_BANDWIDTH_REMAINING_PERCENT = 3, /* bandwidth_value: a percentage of what is left */
    RTR_QOS_WFQ_BANDWIDTH_PRIORITY_ABSOLUTE = 4, /* bandwidth_value: a rate, or none */
    RTR_QOS_WFQ_BANDWIDTH_PRIORITY_RELATIVE = 5  /* bandwidth_value: a percentage, or none */
};

/* How a DWRR profile limits its queue (RtrT_QoS_DWRR_Profile.queue_limit_type). */
enum : int32_t {
    RTR_QOS_QUEUE_LIMIT_UNSET = -1,
    RTR_QOS_QUEUE_LIMIT_RELATIVE = 0,  /* queue_limit_value: a percentage */
    RTR_QOS_QUEUE_LIMIT_REMAINDER = 1, /* no value */
    RTR_QOS_QUEUE_LIMIT_TEMPORAL = 2   /* queue_limit_value: microseconds */
};

/* How a traffic shaper measures its rate (RtrT_QoS_Traffic_Shaper.mode). */
enum : int32_t { RTR_QOS_SHAPE_AVERAGE = 0, RTR_QOS_SHAPE_PEAK = 1 };

#endif
