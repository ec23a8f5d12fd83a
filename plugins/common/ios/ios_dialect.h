/* The IOS-style dialect of a configuration text (IOS and IOS-XE, IOS-XR, NX-OS, EOS-style, a
 * PIX/ASA firewall), told by the heads and statements only that dialect writes. Internal to
 * plugin_parsers. */
#ifndef PELLARIN_PLUGINS_COMMON_IOS_DIALECT_H
#define PELLARIN_PLUGINS_COMMON_IOS_DIALECT_H

#include <string_view>

namespace rtrcfg::ios {

struct IosDialect {
    bool ios_xr = false;
    bool nx_os = false;
    bool eos = false;
    bool firewall = false;
};

/* The dialect of `text`, an IOS-style configuration whose statements stand at the margin. A
 * head the archive tool writes ("!RANCID-CONTENT-TYPE: cisco-xr|cisco-nx|arista") decides; else
 * a firewall's version line or interface names ("nameif"), then IOS-XR's, NX-OS's and the
 * EOS-style forms in that order. None of them: plain IOS (IOS-XE included). */
IosDialect ios_dialect(std::string_view text);

} // namespace rtrcfg::ios

#endif
