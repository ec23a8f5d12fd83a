/* The user-visible texts of the record core: what the post-processing of a description tells
 * the message window. Formats take their arguments in the order their comment gives. */
#ifndef PELLARIN_CORE_RTR_CORE_MESSAGES_H
#define PELLARIN_CORE_RTR_CORE_MESSAGES_H

inline constexpr const char rtr_msg_device_import[] = "Device Import:";

/* Channel members: member interface, host name, channel name. */
inline constexpr const char rtr_msg_channel_not_configured[] =
    "Ethernet interface %s on %s belongs to %s which has not been configured.";
/* channel interface, host name; then the default member rate in bps. */
inline constexpr const char rtr_msg_channel_incompatible[] =
    "EtherChannel interface %s on %s has incompatible member interfaces.";
inline constexpr const char rtr_msg_channel_default_rate[] = "%g bps would be used as the default member interface data rate.";

#endif
