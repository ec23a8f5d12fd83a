/* The network editor's services that an import run uses around its work: the drawing lock of
 * a model (the editor does not redraw while an import changes the model), the preservation of
 * the scenario's last-saved project file, the right-click menu handlers of the import log, and
 * the model-assistant dialog. This host has no editor window: each service keeps the state a
 * window would act on, and tests read it. */
#ifndef PELLARIN_HOST_ETS_EDITOR_H
#define PELLARIN_HOST_ETS_EDITOR_H

#include <stdint.h>

#include "ets_obj.h"

#ifdef __cplusplus
#define ETS_EDITOR_NOEXCEPT noexcept
extern "C" {
#else
#define ETS_EDITOR_NOEXCEPT
#endif

/* Locks and unlocks the drawing of a model; locks nest. Unlocking an unlocked model does nothing. */
PRG_API void Ets_Model_Draw_Lock(EtsT_Obj_Handle model) ETS_EDITOR_NOEXCEPT;
PRG_API void Ets_Model_Draw_Unlock(EtsT_Obj_Handle model) ETS_EDITOR_NOEXCEPT;
/* How many locks are held on the drawing (any model); 0 when it draws freely. */
PRG_API int32_t Ets_Model_Draw_Lock_Depth_Get(void) ETS_EDITOR_NOEXCEPT;

/* The index of the current scenario of the project: 0 (this host keeps one scenario). */
PRG_API int32_t Ets_Pj_Scenario_Current_Index_Get(void) ETS_EDITOR_NOEXCEPT;
/* Keeps the scenario's project file as last saved, before a change to the model: a copy of the
 * current project file (Ets_Project_File_Get) next to it as "<file>.last_saved". 1 when copied;
 * 0 when there is no project file yet (nothing to keep) or the copy failed. `flag` is kept for
 * the host's signature. */
PRG_API int32_t Ets_Pj_Scenario_Files_Last_Saved_Preserve(EtsT_Obj_Handle model, int32_t scenario_index,
                                                          int32_t flag) ETS_EDITOR_NOEXCEPT;

/* Right-click menus of the network editor: a define handler adds entries to the menu of an
 * object, a select handler acts on the chosen entry. Registering a handler already registered
 * does nothing. */
typedef void (*EtsT_Nt_Menu_Define_Proc)(EtsT_Obj_Handle object, void *menu);
typedef void (*EtsT_Nt_Menu_Select_Proc)(EtsT_Obj_Handle object, const char *entry);
PRG_API void Ets_Nt_Menu_Define_Callback_Register(EtsT_Nt_Menu_Define_Proc proc) ETS_EDITOR_NOEXCEPT;
PRG_API void Ets_Nt_Menu_Select_Callback_Register(EtsT_Nt_Menu_Select_Proc proc) ETS_EDITOR_NOEXCEPT;
/* 1 when the handler is registered. */
PRG_API int32_t Ets_Nt_Menu_Define_Callback_Registered(EtsT_Nt_Menu_Define_Proc proc) ETS_EDITOR_NOEXCEPT;
PRG_API int32_t Ets_Nt_Menu_Select_Callback_Registered(EtsT_Nt_Menu_Select_Proc proc) ETS_EDITOR_NOEXCEPT;
/* Forgets every registered handler. */
PRG_API void Ets_Nt_Menu_Callbacks_Clear(void) ETS_EDITOR_NOEXCEPT;

/* The import log's menu handlers: the define handler offers "View Import Log" on an object, the
 * select handler takes the choice. With no menu window here, both only count their calls
 * (Dci_Log_Right_Click_Menu_Calls_Get: defines, selections of "View Import Log"). */
PRG_API void Dci_Log_Right_Click_Menu_Define(EtsT_Obj_Handle object, void *menu) ETS_EDITOR_NOEXCEPT;
PRG_API void Dci_Log_Right_Click_Menu_Selected(EtsT_Obj_Handle object, const char *entry) ETS_EDITOR_NOEXCEPT;
PRG_API void Dci_Log_Right_Click_Menu_Calls_Get(int32_t *defines, int32_t *selections) ETS_EDITOR_NOEXCEPT;

/* Opens the host's model-assistant dialog, where the user writes a model-assistant file; this
 * host only counts the launches. */
PRG_API void Ets_Ma_Dbox_Launch(void) ETS_EDITOR_NOEXCEPT;
PRG_API int32_t Ets_Ma_Dbox_Launch_Count(void) ETS_EDITOR_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
