/* The message window as tests read it: one text per entry, its lines joined by "|". */
#ifndef PELLARIN_TESTS_SUPPORT_MESSAGES_H
#define PELLARIN_TESTS_SUPPORT_MESSAGES_H

#include <string>
#include <vector>

#include "ets_msg.h"

inline std::vector<std::string> message_entries() {
    std::vector<std::string> out;
    for (int32_t i = 0; i < Ets_Msg_Entries_Count(); ++i) {
        const EtsT_Msg_Entry *e = Ets_Msg_Entries_Get(i);
        std::string s;
        for (int32_t l = 0; l < e->line_count; ++l) s += (l ? "|" : "") + std::string(e->lines[l]);
        out.push_back(s);
    }
    return out;
}

#endif
