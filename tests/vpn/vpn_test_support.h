/* Helpers of the VPN record tests: host text copies. */
#ifndef PELLARIN_TESTS_VPN_TEST_SUPPORT_H
#define PELLARIN_TESTS_VPN_TEST_SUPPORT_H

#include "prg.h"

namespace vpn_test {

inline char *dup(const char *s) { return prg_string_copy(s); }

} // namespace vpn_test

#endif
