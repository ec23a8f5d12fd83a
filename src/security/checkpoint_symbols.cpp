// Names of the Check Point algorithm codes, looked up with the code checked against the table.
#include "security/checkpoint_symbols.h"

#include <cstddef>

namespace {

constexpr const char *kEncryptionNames[] = {"None", "DES", "3DES", "AES", "AES-128", "AES-256", "CAST", "CAST-40", "DES-40CP"};
constexpr const char *kHashNames[] = {"None", "SHA1", "MD5", "HMAC-SHA1", "HMAC-MD5"};

template <size_t N>
const char *rtr_cp_name_at(const char *const (&names)[N], int32_t code) noexcept {
    return code >= 0 && static_cast<size_t>(code) < N ? names[code] : nullptr;
}

} // namespace

const char *rtr_checkpoint_encryption_name(int32_t code) noexcept { return rtr_cp_name_at(kEncryptionNames, code); }
const char *rtr_checkpoint_hash_name(int32_t code) noexcept { return rtr_cp_name_at(kHashNames, code); }
