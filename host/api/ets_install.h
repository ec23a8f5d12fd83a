/* Host object installation: connecting a link (again) between two end objects without opening
 * a transaction of its own. */
#ifndef PELLARIN_HOST_ETS_INSTALL_H
#define PELLARIN_HOST_ETS_INSTALL_H

#include "ets_obj.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Connects link `link` between nodes `end_a` and `end_b` (in that order: end_a becomes end 0).
 * A port the link named at an end keeps naming it when that node stays at either end. 1 when
 * connected; 0 when the link or an end is no live object of the current model (a link that
 * Ets_Obj_Uninstall removed is gone in this host and cannot be installed again). */
PRG_API int32_t Ets_Obj_Install_Connect_No_Trx(EtsT_Obj_Handle link, EtsT_Obj_Handle end_a,
                                               EtsT_Obj_Handle end_b) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
