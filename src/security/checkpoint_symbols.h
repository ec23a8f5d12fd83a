/* Names of the Check Point algorithm codes a VPN community holds. A code outside its table has
 * no name: the community's codes come from the plugin and are checked here rather than used as
 * an index unchecked. */
#ifndef PELLARIN_CHECKPOINT_SYMBOLS_H
#define PELLARIN_CHECKPOINT_SYMBOLS_H

#include <stdint.h>

/* "None", "DES", "3DES", "AES", "AES-128", "AES-256", "CAST", "CAST-40", "DES-40CP" for codes
 * 0 to 8; NULL for any other code. */
const char *rtr_checkpoint_encryption_name(int32_t code) noexcept;
/* "None", "SHA1", "MD5", "HMAC-SHA1", "HMAC-MD5" for codes 0 to 4; NULL for any other code. */
const char *rtr_checkpoint_hash_name(int32_t code) noexcept;

#endif
