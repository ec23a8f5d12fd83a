/* The record builders' text helpers are in common/config_text.h; this name stays for the
 * builders that still include it. */
#ifndef PELLARIN_PLUGINS_COMMON_RECORDS_RECORD_TEXT_H
#define PELLARIN_PLUGINS_COMMON_RECORDS_RECORD_TEXT_H

#include "common/config_text.h"

#endif
