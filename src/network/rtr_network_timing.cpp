/* The timing messages of the network build and of the layout. */
#include <cstdio>

#include "ets_msg.h"
#include "network/rtr_network_messages.h"

void rtr_network_timing_log(const RtrT_Network_Timing_Texts &texts, const char *label, int32_t elapsed_seconds) noexcept {
    char text[1024];
    if (elapsed_seconds >= 60) {
        if (label) std::snprintf(text, sizeof text, texts.minutes_fmt, label, elapsed_seconds / 60, elapsed_seconds % 60);
        else std::snprintf(text, sizeof text, texts.minutes_fmt, elapsed_seconds / 60, elapsed_seconds % 60);
    } else if (elapsed_seconds == 0) {
        if (label) std::snprintf(text, sizeof text, texts.instant, label);
        else std::snprintf(text, sizeof text, "%s", texts.instant);
    } else {
        if (label) std::snprintf(text, sizeof text, texts.seconds_fmt, label, elapsed_seconds % 60);
        else std::snprintf(text, sizeof text, texts.seconds_fmt, elapsed_seconds % 60);
    }
    Ets_Msg_Info_Logged(0, text, nullptr, nullptr);
}
