/* Every user-visible text of network construction and of its model-assistant files, in one place
 * so wording cannot drift. First the timing messages of the network build and of the layout
 * (three forms each: minutes and seconds, seconds, less than one second). */
#ifndef PELLARIN_RTR_NETWORK_MESSAGES_H
#define PELLARIN_RTR_NETWORK_MESSAGES_H

#include <stdint.h>

/* The three forms of one timed step. */
struct RtrT_Network_Timing_Texts {
    const char *minutes_fmt; /* "%dm %ds" form */
    const char *seconds_fmt; /* "%ds" form */
    const char *instant;     /* "less than 1s" form */
};

inline constexpr RtrT_Network_Timing_Texts RTR_MSG_NODE_IMPORT_TIME = {"DCI: Node import using %s took %dm %ds",
                                                                       "DCI: Node import using %s took %ds",
                                                                       "DCI: Node import using %s took less than 1s"};
inline constexpr RtrT_Network_Timing_Texts RTR_MSG_SETTING_ATTRS_TIME = {
    "DCI: Setting attributes took %dm %ds", "DCI: Setting attributes took %ds", "DCI: Setting attributes took less than 1s"};
inline constexpr RtrT_Network_Timing_Texts RTR_MSG_IMPORT_OPTIONS_TIME = {
    "DCI: Import Options took %dm %ds", "DCI: Import Options took %ds", "DCI: Import Options took less than 1s"};
inline constexpr RtrT_Network_Timing_Texts RTR_MSG_LAYOUT_TIME = {
    "DCI: Layout of subnet(s) took %dm %ds", "DCI: Layout of subnet(s) took %ds", "DCI: Layout of subnet(s) took less than 1s"};

/* A model-assistant location whose place the host does not know. */
#define RTR_MSG_LOCATION_TITLE "Device Import:"
#define RTR_MSG_LOCATION_NO_NPA_NXX "No match for NPA NXX information for node"
#define RTR_MSG_LOCATION_NO_CITY_STATE "No match for City State information for node"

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

/* Links of the network build: the caption, ports of different data rates (the formats take the
 * two router names), EtherChannel member counts (interface, router and count) and the Import
 * Assistant's links to ports already connected (interface and router). */
#define RTR_MSG_ROUTER_IMPORT "Router import:"
#define RTR_MSG_PORTS_RATE_DIFFER_FMT "Connecting ports on %s and %s with different data rates."
#define RTR_MSG_ETHERCHANNEL_PORTS_RATE_DIFFER_FMT "Connecting EtherChannel ports on %s and %s with different data rates."
#define RTR_MSG_ETHERNET_PORTS_RATE_DIFFER_FMT "Connecting Ethernet ports on %s and %s with different data rates."
#define RTR_MSG_LOWER_RATE_USED "The lower data rate will be used when connecting these ports."
#define RTR_MSG_ETHERCHANNEL_NO_MEMBERS_FMT "EtherChannel interface %s on %s has no member interfaces."
#define RTR_MSG_ETHERCHANNEL_DEFAULT_LINK                                                                                        \
    "A Fast EtherChannel link with the default parameters would be used when connecting this interface."
#define RTR_MSG_ETHERCHANNEL_MEMBERS_FMT "Router import:\nEtherChannel interface %s on %s has %d member interfaces."
#define RTR_MSG_ETHERCHANNEL_MAX_MEMBERS_FMT                                                                                     \
    "Quorvex models can support EtherChannel interfaces with only up to %d member interfaces."
#define RTR_MSG_ETHERCHANNEL_CAPPED_LINK_FMT "An EtherChannel link with %d members would be used when connecting this interface."
#define RTR_MSG_ASSIST_INTF_ON_ROUTER_FMT "Interface %s on router %s"
#define RTR_MSG_ASSIST_ALREADY_CONNECTED "already has a connection."
#define RTR_MSG_ASSIST_LINK_NOT_MADE "Link addition from Import Assistant will not be made."

/* Model-assistant files: the parse-error file that cannot be written (its path), a file that
 * cannot be read (its name), and a location entry that is refused (entry number and reason;
 * the reasons follow, the type one taking the type text). */
#define RTR_MSG_MA_ERRORS_NOT_WRITTEN_FMT "Unable to open file: %s in write mode."
#define RTR_MSG_MA_FILE_UNREADABLE_FMT "Unable to open or parse model assistant file %s."
#define RTR_MSG_MA_ENTRY_ERROR_FMT "Error in entry %d of: %s"
#define RTR_MSG_MA_LOCATION_NO_NAME "empty object name specified"
#define RTR_MSG_MA_LOCATION_BAD_FORM "specification is not of the form <object>:<type>:<location>."
#define RTR_MSG_MA_LOCATION_BAD_TYPE_FMT "invalid location type (%s)"
#define RTR_MSG_MA_LOCATION_NO_DATA "location data specified"

#endif
