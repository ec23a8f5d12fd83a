/* The user-visible texts of the import driver: error-print captions and lines, import option
 * names. Every message of this subsystem is written here once so that its wording cannot drift. */
#ifndef PELLARIN_IMPORT_RTR_IMPORT_MESSAGES_H
#define PELLARIN_IMPORT_RTR_IMPORT_MESSAGES_H

#include <stdint.h>

/* The host's import option of this module. */
inline constexpr const char rtr_msg_import_option_name[] = "Import from Device Configurations";

/* Error prints of plugin loading: code, caption, lines. */
inline constexpr int32_t rtr_msg_error_code = 3;
inline constexpr const char rtr_msg_error_caption[] = "Device Configuration Import";
inline constexpr const char rtr_msg_cisco_plugin_failed[] = "Attempting to load Cisco plugin failed.";
inline constexpr const char rtr_msg_cisco_ios_missing[] = "Cisco IOS lbrary needed for Cisco plugin is not available.";
inline constexpr const char rtr_msg_cisco_catos_missing[] = "Cisco CatOS lbrary needed for Cisco plugin is not available.";
inline constexpr const char rtr_msg_cisco_pix_missing[] = "Cisco PIX lbrary needed for Cisco plugin is not available.";
inline constexpr const char rtr_msg_plugin_init_missing_1[] = "Attempting to load the import plugin (%s), but";
inline constexpr const char rtr_msg_plugin_init_missing_2[] = "the plugin does not contain the needed initialization";
inline constexpr const char rtr_msg_plugin_init_missing_3[] = "function (%s). This plugin will not be loaded.";

/* The second routing module of a dual-MSFC switch: its node attribute cannot be made or read. */
inline constexpr const char rtr_msg_msfc_nd_ext_attr_failed[] = "unable to read public attribute non_designated_msfc_config.";
inline constexpr const char rtr_msg_msfc_nd_attr_failed[] = "Cannot access the attribute Non Designated MSFC Configuration.";

#endif
