/* Internal: the writer of the summary file's text. */
#ifndef PELLARIN_RTR_SUMMARY_PRINT_H
#define PELLARIN_RTR_SUMMARY_PRINT_H

#include <cstdio>
#include <string>

#include "import/rtr_summary.h"

/* Writes every section of the summary to an open file (skipped_count is updated). */
void rtr_summary_print_to_file(RtrT_Summary *summary_ptr, FILE *summary_fptr) noexcept;

/* The project-scenario part of summary file names: the text with every folder separator ('/',
 * '\\') turned into '_', so that the name stays in the project folder; blanks and every other
 * character are kept, so the summary browser finds the files by the same text. */
std::string rtr_summary_file_name_prefix(const char *proj_scen);

/* The highest run number a summary name takes ("-2" ... after the date and marker) when runs of
 * the same second took the names before it; beyond it the last name is written over. */
constexpr int32_t rtr_summary_max_runs = 999;

#endif
