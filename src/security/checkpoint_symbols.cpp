/* Names of the Check Point codes, looked up with the code checked against its table. */
#include "security/checkpoint_symbols.h"

#include <cstddef>

namespace {

// Turns small integer codes into display names. The tables are positional: a code is the index of
// its name, so inserting or reordering entries changes what existing codes mean, and a new name
// belongs at the end. The functions at the bottom pair one table each with the shared bounds
// check. They hand out pointers to string literals, which callers may keep and must not free.
constexpr const char *kEncryptionNames[] = {"None", "DES", "3DES", "AES", "AES-128", "AES-256", "CAST", "CAST-40", "DES-40CP"};
constexpr const char *kHashNames[] = {"None", "SHA1", "MD5", "HMAC-SHA1", "HMAC-MD5"};
constexpr const char *kPlacementNames[] = {"Disabled", "First", "Before Last", "Last"};
constexpr const char *kApplyNames[] = {"In", "Out", "In & Out"};
constexpr const char *kSecurityPolicyNames[] = {"Accept All Connections", "Accept All Encrypted & Outbound Connections",
                                                "Accept All Encrypted Connections", "Block All Connections"};
constexpr const char *kNatPolicyNames[] = {"No NAT", "Hide Only Non-Encrypted Connections", "Hide All Connections"};
constexpr const char *kSatelliteRoutingNames[] = {"To Any", "To Center And Satellite", "To Center Only"};

template <size_t N>
const char *rtr_cp_name_at(const char *const (&names)[N], int32_t code) noexcept {
    // N is deduced from the array, so the bound follows a table when an entry is added. For
    // kApplyNames N is 3: code 2 gives "In & Out", while 3 and -1 give nullptr.
    return code >= 0 && static_cast<size_t>(code) < N ? names[code] : nullptr;
}

} // namespace

const char *rtr_checkpoint_encryption_name(int32_t code) noexcept { return rtr_cp_name_at(kEncryptionNames, code); }
const char *rtr_checkpoint_hash_name(int32_t code) noexcept { return rtr_cp_name_at(kHashNames, code); }
const char *rtr_checkpoint_rule_placement_name(int32_t code) noexcept { return rtr_cp_name_at(kPlacementNames, code); }
const char *rtr_checkpoint_apply_name(int32_t code) noexcept { return rtr_cp_name_at(kApplyNames, code); }
const char *rtr_checkpoint_security_policy_name(int32_t code) noexcept { return rtr_cp_name_at(kSecurityPolicyNames, code); }
const char *rtr_checkpoint_nat_policy_name(int32_t code) noexcept { return rtr_cp_name_at(kNatPolicyNames, code); }
const char *rtr_checkpoint_satellite_routing_name(int32_t code) noexcept { return rtr_cp_name_at(kSatelliteRoutingNames, code); }
