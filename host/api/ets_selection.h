/* The model's selection: the objects the user selected in the host's editor, kept per model.
 * The app (or a test) sets it; reimport of selected devices reads it. Objects that no longer
 * exist are left out when it is read. */
#ifndef PELLARIN_HOST_ETS_SELECTION_H
#define PELLARIN_HOST_ETS_SELECTION_H

#include "ets_objlist.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Replaces the selection of `model` with copies of the list's handles (NULL or empty clears it).
 * 1 when set, 0 for an invalid model. */
PRG_API int32_t Ets_Model_Selection_Set(EtsT_Obj_Handle model, const EtsT_Obj_List *list) ETS_NOEXCEPT;
/* Number of selected live objects of the model; -1 for an invalid model. */
PRG_API int32_t Ets_Model_Selection_Count_Get(EtsT_Obj_Handle model) ETS_NOEXCEPT;
/* Appends the selected live objects, in the order they were selected. 1 when listed, 0 for an
 * invalid model or a NULL list. */
PRG_API int32_t Ets_Model_Selection_List_Get(EtsT_Obj_Handle model, EtsT_Obj_List *list) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
