/* Configlet files: plain text, one configuration command per line, applied in order on top of a
 * device's base configuration. Line lists (PrgT_List of owned texts, no line ends) hold them in
 * memory. A list has content when one of its lines is not empty; only such lists are written. */
#ifndef PELLARIN_RTR_CGT_FILE_H
#define PELLARIN_RTR_CGT_FILE_H

#include <stdint.h>

#include "configlet/rtr_cgt_messages.h"
#include "core/rtr_export.h"
#include "ets_dbox.h"
#include "prg.h"

/* The comment lines a configlet file starts with. */
#define RTRC_CGT_CREATED_COMMENT "! Configlet file created on %s"
#define RTRC_CGT_SOURCE_COMMENT "! Source: %s"

extern "C" {

/* Appends a copy of each line of the file to `lptr`; nothing for a NULL name or a file that
 * cannot be read. */
RTR_API void rtr_cgt_read_config_file(const char *filename, PrgT_List *lptr) noexcept;
/* Shows the file's lines in a text area, replacing its text; nothing for a NULL name. */
RTR_API void rtr_cgt_read_and_display_config_file_in_area(EtsT_Ctl *area_ptr, const char *filename) noexcept;
/* Writes `comment` (when given) and every line; 1 written, 0 when the list has no content (after
 * the empty-file warning) or the file cannot be written. */
RTR_API int32_t rtr_cgt_write_file(const char *comment, const char *target_cgt_file, PrgT_List *cmd_lptr) noexcept;
/* Copies the configlet into `project_dir` under its base name (path into new_cgt_file, 1024
 * bytes) with a first line naming the source; 1 when written or already there, 0 otherwise. */
RTR_API int32_t rtr_cgt_copy_file(const char *source_cgt_file, const char *project_dir, char *new_cgt_file) noexcept;
RTR_API int32_t rtr_cgt_content_exist(PrgT_List *lptr) noexcept;
/* 1 when both lists exist and hold equal lines (case-sensitive) in equal number. */
RTR_API int32_t rtr_cgt_compare_lists(PrgT_List *a_lptr, PrgT_List *b_lptr) noexcept;
/* The current local date without the day name / as a file-name suffix (buffers of 1024). */
RTR_API void rtr_cgt_set_curr_time(char *curr_time_str) noexcept;
RTR_API void rtr_cgt_set_curr_time_for_filename(char *curr_time_str) noexcept;

} /* extern "C" */

#endif
