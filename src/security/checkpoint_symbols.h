/* Names of the Check Point codes the records hold, as the global properties, packet filters and
 * VPN communities show them. Every code comes from the plugin and is checked against its table
 * rather than used as an index unchecked: a code outside the table has no name (NULL), and the
 * attribute it would set stays unwritten. */
#ifndef PELLARIN_CHECKPOINT_SYMBOLS_H
#define PELLARIN_CHECKPOINT_SYMBOLS_H

#include <stdint.h>

/* "None", "DES", "3DES", "AES", "AES-128", "AES-256", "CAST", "CAST-40", "DES-40CP" for codes
 * 0 to 8. */
const char *rtr_checkpoint_encryption_name(int32_t code) noexcept;
/* "None", "SHA1", "MD5", "HMAC-SHA1", "HMAC-MD5" for codes 0 to 4. */
const char *rtr_checkpoint_hash_name(int32_t code) noexcept;
/* Placement of an implied rule: "Disabled", "First", "Before Last", "Last" for 0 to 3. */
const char *rtr_checkpoint_rule_placement_name(int32_t code) noexcept;
/* Direction of an applied packet filter: "In", "Out", "In & Out" for 0 to 2. */
const char *rtr_checkpoint_apply_name(int32_t code) noexcept;
/* "Security Policy" of the VPN Net properties: "Accept All Connections", "Accept All Encrypted &
 * Outbound Connections", "Accept All Encrypted Connections", "Block All Connections" for 0 to 3. */
const char *rtr_checkpoint_security_policy_name(int32_t code) noexcept;
/* "NAT Policy" of the VPN Net properties: "No NAT", "Hide Only Non-Encrypted Connections",
 * "Hide All Connections" for 0 to 2. */
const char *rtr_checkpoint_nat_policy_name(int32_t code) noexcept;
/* Routing of a star community's satellites: "To Any", "To Center And Satellite", "To Center
 * Only" for 0 to 2 (-1, unset, has none). */
const char *rtr_checkpoint_satellite_routing_name(int32_t code) noexcept;

#endif
