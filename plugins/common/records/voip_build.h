/* Filling a router description's voice records from the IOS voice statements of a parsed
 * configuration: dial peers ("dial-peer voice N voip|pots" with destination-pattern, session
 * target and protocol, codec, voice-class, preference, max-conn, vad, description, incoming
 * called-number, prefix, application, playout-delay, translation-profile, port), voice ports,
 * the H.323 gateway ("gateway" with its password validation, "gw-accounting", interface
 * "h323-gateway voip ...", "voice service voip" with h323 and sip, "voice class h323|codec"), the gatekeeper, MGCP and call-manager statements,
 * "sip-ua", "voice register pool", and call fallback, threshold and treatment. These features
 * have no JunOS form. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_VOIP_BUILD_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_VOIP_BUILD_H

#include "common/ir/config_ir.h"

struct RtrT_Router_Desc;

namespace rtrrec {

/* The vendor code the voice records take from these plugins: the one whose defaults they apply. */
inline constexpr int32_t kVoiceVendor = 1;

/* Builds the voice records of `config` on `desc` and sets its voip_configured flag when the
 * configuration carries voice configuration. A voice statement it recognises but cannot read is
 * posted to the message window with the file and line, like the parser's own. Never throws. */
void voice_apply(RtrT_Router_Desc *desc, const rtrcfg::DeviceConfig &config, const char *file_name) noexcept;

} // namespace rtrrec

#endif
