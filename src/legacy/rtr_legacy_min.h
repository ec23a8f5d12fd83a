/* The least of the legacy-protocol records that the device model core needs now: the types a
 * router description holds and their destroys (NULL is ignored). The legacy subsystem completes
 * these families in place. */
#ifndef PELLARIN_RTR_LEGACY_MIN_H
#define PELLARIN_RTR_LEGACY_MIN_H

#include "core/rtr_export.h"
#include "legacy/rtr_ipx.h"
#include "legacy/rtr_legacy_bridging.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct RtrT_DLSW_Group RtrT_DLSW_Group;
typedef struct RtrT_RSRB_Group RtrT_RSRB_Group;


RTR_API void Rtr_DLSW_Group_Destroy(RtrT_DLSW_Group *group) noexcept;
RTR_API void Rtr_RSRB_Group_Destroy(RtrT_RSRB_Group *group) noexcept;

#ifdef __cplusplus
}
#endif

#endif
