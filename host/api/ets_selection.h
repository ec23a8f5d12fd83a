/* The model's selection: the objects the user selected in the host's editor, kept with the
 * model (and saved with it in the project file's view data), with the object the editor is
 * zoomed to. The app, a dialog (the router browser's Find) or a test sets them; reimport of
 * selected devices reads the selection. Objects that no longer exist are left out when it is
 * read. */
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

/* Selects (`selected` 1: added after the objects selected before, unless already selected) or
 * deselects (0) one object of the current model in the editor. 1 when done, 0 for an invalid
 * handle. */
PRG_API int32_t Ets_Obj_Selected_Status_Set(EtsT_Obj_Handle obj, int32_t selected) ETS_NOEXCEPT;
/* Zooms the editor of the current model to the object: it becomes the model's zoom target. 1 when
 * done, 0 for an invalid handle. */
PRG_API int32_t Ets_Obj_Zoom_To(EtsT_Obj_Handle obj) ETS_NOEXCEPT;
/* The object the editor of `model` is zoomed to, into *obj: 1 when there is one, else 0. */
PRG_API int32_t Ets_Model_Zoom_Target_Get(EtsT_Obj_Handle model, EtsT_Obj_Handle *obj) ETS_NOEXCEPT;

/* Selection sets: named lists of objects kept as host files of kind 139 ("<name>.sel" in the
 * project's folder, one hierarchical object name per line); prg_tfile_name_list_get(139) lists
 * their names. Reading appends the objects of the current model that still exist (lines naming
 * none are passed over): 1 when the set was read, 0 when it cannot be (no project, no such set,
 * not a plain name) or `list` is NULL. Writing stores the list's live objects: 1 written. */
PRG_API int32_t Ets_Obj_List_File_Read(const char *name, EtsT_Obj_List *list) ETS_NOEXCEPT;
PRG_API int32_t Ets_Obj_List_File_Write(const char *name, const EtsT_Obj_List *list) ETS_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
