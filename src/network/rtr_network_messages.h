/* Every user-visible text of network construction, in one place so wording cannot drift: the
 * timing messages of the network build and of the layout (three forms each: minutes and
 * seconds, seconds, less than one second). */
#ifndef PELLARIN_RTR_NETWORK_MESSAGES_H
#define PELLARIN_RTR_NETWORK_MESSAGES_H

#include <stdint.h>

/* The three forms of one timed step. */
struct RtrT_Network_Timing_Texts {
    const char *minutes_fmt; /* "%dm %ds" form */
    const char *seconds_fmt; /* "%ds" form */
    const char *instant;     /* "less than 1s" form */
};

inline constexpr RtrT_Network_Timing_Texts RTR_MSG_NODE_IMPORT_TIME = {
    "DCI: Node import using %s took %dm %ds", "DCI: Node import using %s took %ds",
    "DCI: Node import using %s took less than 1s"};
inline constexpr RtrT_Network_Timing_Texts RTR_MSG_SETTING_ATTRS_TIME = {
    "DCI: Setting attributes took %dm %ds", "DCI: Setting attributes took %ds",
    "DCI: Setting attributes took less than 1s"};
inline constexpr RtrT_Network_Timing_Texts RTR_MSG_IMPORT_OPTIONS_TIME = {
    "DCI: Import Options took %dm %ds", "DCI: Import Options took %ds", "DCI: Import Options took less than 1s"};
inline constexpr RtrT_Network_Timing_Texts RTR_MSG_LAYOUT_TIME = {
    "DCI: Layout of subnet(s) took %dm %ds", "DCI: Layout of subnet(s) took %ds",
    "DCI: Layout of subnet(s) took less than 1s"};

/* The VLAN pass's messages when a far node's interface tables cannot be read. */
#define RTR_MSG_VLAN_NO_INTF_INFO_ADDRESSES "Cannot access the 'Interface Information'"
#define RTR_MSG_VLAN_NO_IP_ROUTING "Cannot access 'IP Routing Parameters'"
#define RTR_MSG_VLAN_NO_INTF_INFO "Cannot access 'Interface Information'"
#define RTR_MSG_VLAN_NO_IP_HOST "Cannot access 'IP Host Parameters'"

/* The label of the node-import step's "%s". */
#define RTR_MSG_NODE_IMPORT_LABEL "Incr Import"

/* Logs the elapsed time of a step with Ets_Msg_Info_Logged (0, text, NULL, NULL); `label` fills
 * the "%s" of texts that have one (NULL for the others). */
void rtr_network_timing_log(const RtrT_Network_Timing_Texts &texts, const char *label, int32_t elapsed_seconds) noexcept;

#endif
