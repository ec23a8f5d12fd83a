/* The filter action code shared by AS-path list, packet-filter and prefix-filter entries. */
#ifndef PELLARIN_RTR_ACTION_H
#define PELLARIN_RTR_ACTION_H

#include <stdint.h>

typedef int32_t RtrT_Action;
#define RTRC_ACTION_DENY 1
#define RTRC_ACTION_PERMIT 2

#endif
