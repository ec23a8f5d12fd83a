/* The Check Point global properties on row 0 of "Firewall Parameters"; the writer of the whole
 * Check Point configuration is rtr_attrs_config_checkpoint (security_writers.h). */
#ifndef PELLARIN_SECURITY_CHECKPOINT_WRITER_H
#define PELLARIN_SECURITY_CHECKPOINT_WRITER_H

#include <stdint.h>

#include "ets_obj.h"
#include "security/rtr_checkpoint.h"

/* The sections the record holds, in the order implied rules, stateful inspection, NAT, log and
 * alert, product options, VPN, VPN Net. A NULL record writes nothing. */
void rtr_attrs_config_checkpoint_global_preferences(const RtrT_CheckPoint_Global_Preferences *prefs,
                                                    EtsT_Obj_Handle row_h) noexcept;
/* The placement symbol of an implied rule on `path`; nothing for a NULL path or a placement
 * outside 0 to 3. */
void rtr_attrs_config_checkpoint_implied_rule(const char *path, int32_t placement, EtsT_Obj_Handle row_h) noexcept;

#endif
