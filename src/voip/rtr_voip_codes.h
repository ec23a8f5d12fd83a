/* The codes of the voice records: the kind of a zone cluster, the node type of a static alias
 * mapping, what a bandwidth value limits and what a source interface binds. The values are stored in the records the
 * plugins fill, so they never change; each enum's comment names the field that holds it.
 * Constants only: the plugins' readers can use them too. */
#ifndef PELLARIN_RTR_VOIP_CODES_H
#define PELLARIN_RTR_VOIP_CODES_H

#include <stdint.h>

/* The kind of a zone cluster (RtrT_VoIP_GK_Zone_Cluster.type); any value but local is remote. */
enum : int32_t { RTR_VOIP_GK_CLUSTER_REMOTE = 0, RTR_VOIP_GK_CLUSTER_LOCAL = 1 };

/* The node of a static alias mapping (RtrT_VoIP_GK_Static_Alias_Mapping.node_type). */
enum : int32_t {
    RTR_VOIP_GK_NODE_NOT_SET = 0,
    RTR_VOIP_GK_NODE_TERMINAL = 1,
    RTR_VOIP_GK_NODE_MCU = 2,
    RTR_VOIP_GK_NODE_GATEWAY = 3,
    RTR_VOIP_GK_NODE_H320 = 4,
    RTR_VOIP_GK_NODE_H323_PROXY = 5,
    RTR_VOIP_GK_NODE_VOIP = 6,
    RTR_VOIP_GK_NODE_LAST = RTR_VOIP_GK_NODE_VOIP
};

/* What a bandwidth value limits (RtrT_VoIP_GK_Bandwidth_Value.type). */
enum : int32_t {
    RTR_VOIP_GK_BANDWIDTH_DEFAULT = 0,
    RTR_VOIP_GK_BANDWIDTH_INTERZONE = 1,
    RTR_VOIP_GK_BANDWIDTH_TOTAL = 2,
    RTR_VOIP_GK_BANDWIDTH_SESSION = 3,
    RTR_VOIP_GK_BANDWIDTH_MAXIMUM = 4,
    RTR_VOIP_GK_BANDWIDTH_LAST = RTR_VOIP_GK_BANDWIDTH_MAXIMUM
};

/* What a SIP or MGCP source interface binds (RtrT_VoIP_SIP.bind_mode, RtrT_VoIP_MGCP.bind_mode). */
enum : int32_t { RTR_VOIP_BIND_NOT_SET = 0, RTR_VOIP_BIND_ALL = 1, RTR_VOIP_BIND_CONTROL = 2, RTR_VOIP_BIND_MEDIA = 3 };

#endif
