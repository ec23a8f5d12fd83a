/* The host's automation: tasks and the automation log. A task is a title, the name of the
 * procedure that plays it, the module that holds the procedure and a list of setting texts; the
 * host keeps the current project's tasks in the block file "<project file without extension>
 * .tasks" beside the project file (one block per task, named by its title, with the entries
 * "procedure", "module" and one "setting" per setting text, in order), so a task saved once can
 * be played in a later run. Playing a task finds its procedure by name among the task procedures
 * modules registered (Ets_Auto_Task_Proc_Register) and calls it with the task; a task file
 * naming anything else is refused, so an edited file cannot call an arbitrary function. The automation log records every entry for the app and tests. */
#ifndef PELLARIN_HOST_ETS_AUTO_H
#define PELLARIN_HOST_ETS_AUTO_H

#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
#define ETS_AUTO_NOEXCEPT noexcept
extern "C" {
#else
#define ETS_AUTO_NOEXCEPT
#endif

typedef struct EtsT_Auto_Task_Settings EtsT_Auto_Task_Settings;
/* A task's procedure: returns what the task reports (1 done, 0 not). */
typedef int32_t (*EtsT_Auto_Task_Proc)(EtsT_Auto_Task_Settings *task);

/* Saves a task (replacing the task of the same title) with copies of the setting texts; the list
 * stays the caller's. With a current project the project's task file is rewritten. 1 saved, 0
 * for missing texts. `flags` is kept. */
PRG_API int32_t Ets_Auto_Task_Settings_Save(const char *title, const char *proc_name, const char *module_name,
                                            const PrgT_List *settings, int32_t flags) ETS_AUTO_NOEXCEPT;
/* The task's setting texts (the host's list; do not change or free it), NULL for NULL. */
PRG_API PrgT_List *Ets_Auto_Task_Settings_Aux_Data_Get(EtsT_Auto_Task_Settings *task) ETS_AUTO_NOEXCEPT;
PRG_API const char *Ets_Auto_Task_Title_Get(const EtsT_Auto_Task_Settings *task) ETS_AUTO_NOEXCEPT;
PRG_API const char *Ets_Auto_Task_Proc_Name_Get(const EtsT_Auto_Task_Settings *task) ETS_AUTO_NOEXCEPT;
PRG_API const char *Ets_Auto_Task_Module_Name_Get(const EtsT_Auto_Task_Settings *task) ETS_AUTO_NOEXCEPT;
/* Tasks known to the host: count, the i-th, the one of a title (NULL when none). */
PRG_API int32_t Ets_Auto_Task_Count(void) ETS_AUTO_NOEXCEPT;
PRG_API EtsT_Auto_Task_Settings *Ets_Auto_Task_Nth(int32_t i) ETS_AUTO_NOEXCEPT;
PRG_API EtsT_Auto_Task_Settings *Ets_Auto_Task_Find(const char *title) ETS_AUTO_NOEXCEPT;
/* Replaces the known tasks by those of the current project's task file (none when it is
 * missing). Returns the number read. */
PRG_API int32_t Ets_Auto_Tasks_Load(void) ETS_AUTO_NOEXCEPT;
/* Forgets every task (not the file). */
PRG_API void Ets_Auto_Tasks_Clear(void) ETS_AUTO_NOEXCEPT;
/* Plays the task of that title: -1 when there is no such task or its procedure is not a
 * registered task procedure (reported on stderr), else the procedure's result. */
PRG_API int32_t Ets_Auto_Task_Play(const char *title) ETS_AUTO_NOEXCEPT;
/* Offers `proc` for playing tasks whose procedure is `name` (a later registration of the same
 * name replaces it). 1 registered, 0 for a missing name or procedure. */
PRG_API int32_t Ets_Auto_Task_Proc_Register(const char *name, EtsT_Auto_Task_Proc proc) ETS_AUTO_NOEXCEPT;

/* ---- the automation log --------------------------------------------------------------------- */

typedef struct EtsT_Auto_Log EtsT_Auto_Log;
/* A new log entry (title, heading, level 0 information .. 2 error); the host owns it. NULL only
 * when out of memory. `flag` is kept. */
PRG_API EtsT_Auto_Log *Ets_Auto_Log_Handle_Create(const char *title, const char *heading, int32_t level,
                                                  int32_t flag) ETS_AUTO_NOEXCEPT;
/* Adds a message text to the entry; NULL entry or text: nothing. */
PRG_API void Ets_Auto_Log_Message_Write(EtsT_Auto_Log *entry, const char *text) ETS_AUTO_NOEXCEPT;
/* Entries: count, and the i-th entry's parts (NULL when out of range); the message is the texts
 * written, joined by line breaks. */
PRG_API int32_t Ets_Auto_Log_Count(void) ETS_AUTO_NOEXCEPT;
PRG_API const char *Ets_Auto_Log_Title_Get(int32_t i) ETS_AUTO_NOEXCEPT;
PRG_API const char *Ets_Auto_Log_Heading_Get(int32_t i) ETS_AUTO_NOEXCEPT;
PRG_API const char *Ets_Auto_Log_Message_Get(int32_t i) ETS_AUTO_NOEXCEPT;
PRG_API int32_t Ets_Auto_Log_Level_Get(int32_t i) ETS_AUTO_NOEXCEPT;
PRG_API void Ets_Auto_Log_Clear(void) ETS_AUTO_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
