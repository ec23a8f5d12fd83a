/* Internal: the writer of the summary file's text. */
#ifndef PELLARIN_RTR_SUMMARY_PRINT_H
#define PELLARIN_RTR_SUMMARY_PRINT_H

#include <cstdio>

#include "import/rtr_summary.h"

/* Writes every section of the summary to an open file (skipped_count is updated). */
void rtr_summary_print_to_file(RtrT_Summary *summary_ptr, FILE *summary_fptr) noexcept;

#endif
