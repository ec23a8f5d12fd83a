/* PRG_ASAN is defined when the program is built with AddressSanitizer: gcc says so by
 * __SANITIZE_ADDRESS__, clang by __has_feature(address_sanitizer) only. */
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define PRG_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PRG_ASAN 1
#endif
#endif
