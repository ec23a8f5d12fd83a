/* Configlet files: reading, writing, copying, comparing, and their date texts. */
#include "configlet/rtr_cgt_file.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "ets_msg.h"
#include "vos.h"
#include "vos_file.h"

extern "C" {

// Appends to the list and keeps what it already holds. A missing or unopenable file adds nothing
// and is not reported, so the caller can't tell it from an empty file.
void rtr_cgt_read_config_file(const char *filename, PrgT_List *lptr) noexcept {
    if (!filename || !lptr || !Vos_File_Verify(filename)) return;
    try {
        std::ifstream in(filename, std::ios::binary);
        if (!in) return;
        for (std::string line; std::getline(in, line);) {
            // Binary mode may leave the carriage return of a CRLF ending in place; "abc\r\n" is
            // stored as "abc", and only one is removed.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (char *copy = prg_string_copy(line.c_str())) prg_list_insert(lptr, copy, PRGC_LISTPOS_TAIL);
        }
    } catch (...) {}
}

void rtr_cgt_read_and_display_config_file_in_area(EtsT_Ctl *area_ptr, const char *filename) noexcept {
    if (!filename) return;
    PrgT_List *lines = prg_list_create();
    if (!lines) return;
    rtr_cgt_read_config_file(filename, lines);
    Ets_Ctl_Value_Strlist_Set(area_ptr, lines);
    prg_list_destroy(lines, 1);
}

// Only empty and null lines count as no content; a line holding a single space is enough to return
// 1.
int32_t rtr_cgt_content_exist(PrgT_List *lptr) noexcept {
    for (const char *line : rtr_list_of<const char>(lptr))
        if (line && *line) return 1;
    return 0;
}

int32_t rtr_cgt_write_file(const char *comment, const char *target_cgt_file, PrgT_List *cmd_lptr) noexcept {
    // Checked before the file is opened, since opening with trunc would already have emptied an
    // existing target.
    if (!rtr_cgt_content_exist(cmd_lptr)) {
        Ets_Msg_Warning(nullptr, RTRC_CGT_EMPTY_WARNING, nullptr, nullptr);
        return 0;
    }
    if (!target_cgt_file) return 0;
    try {
        std::ofstream out(target_cgt_file, std::ios::trunc | std::ios::binary);
        if (!out) return 0;
        if (comment) out << comment << '\n';
        for (const char *line : rtr_list_of<const char>(cmd_lptr)) out << (line ? line : "") << '\n';
        // Flushed before the state is tested, so that a failure to write buffered text still gives
        // 0.
        out.flush();
        return out.good() ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int32_t rtr_cgt_copy_file(const char *source_cgt_file, const char *project_dir, char *new_cgt_file) noexcept {
    if (!source_cgt_file || !project_dir || !new_cgt_file) return 0;
    char base[1024];
    Vos_File_Base_Name_Get(source_cgt_file, base, sizeof base);
    std::string dir = project_dir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    const std::string target = dir + base;
    // The caller's buffer must hold 1024 bytes, and it receives the target path even when the copy
    // then fails.
    prg_string_copy_to_buffer(new_cgt_file, 1024, target.c_str());
    // A source already at the target path counts as copied; going on would rewrite it with a
    // source comment naming itself on top.
    if (std::strcmp(new_cgt_file, source_cgt_file) == 0) return 1;
    PrgT_List *lines = prg_list_create();
    if (!lines) return 0;
    rtr_cgt_read_config_file(source_cgt_file, lines);
    char comment[1100];
    std::snprintf(comment, sizeof comment, RTRC_CGT_SOURCE_COMMENT, source_cgt_file);
    const int32_t written = rtr_cgt_write_file(comment, new_cgt_file, lines);
    prg_list_destroy(lines, 1);
    return written;
}

// Returns 1 for equal lists, unlike strcmp. Order matters, a null entry equals an empty line, two
// empty lists match, and a null list matches nothing, not even another null.
int32_t rtr_cgt_compare_lists(PrgT_List *a_lptr, PrgT_List *b_lptr) noexcept {
    if (!a_lptr || !b_lptr || prg_list_size(a_lptr) != prg_list_size(b_lptr)) return 0;
    int32_t i = 0;
    for (const char *a : rtr_list_of<const char>(a_lptr)) {
        const char *b = rtr_list_at<const char>(b_lptr, i++);
        if (std::strcmp(a ? a : "", b ? b : "") != 0) return 0;
    }
    return 1;
}

void rtr_cgt_set_curr_time(char *curr_time_str) noexcept {
    if (!curr_time_str) return;
    VosT_Date now = 0;
    Vos_Date_Current_Get(&now);
    Vos_Date_To_Str_Local_No_Day(now, curr_time_str, 1024);
}

// Two calls may give the same text, so configlet_name_new still tests whether the file exists.
void rtr_cgt_set_curr_time_for_filename(char *curr_time_str) noexcept {
    if (!curr_time_str) return;
    VosT_Date now = 0;
    Vos_Date_Current_Get(&now);
    Vos_Date_To_File_Suffix(now, curr_time_str, 1024);
}

} // extern "C"
