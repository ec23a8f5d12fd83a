/* Backup copies made ahead of the file loop.
 *
 * Copying a configuration file into the backup folder costs the importing thread a file creation
 * in a folder that holds thousands of files, the copy itself and status calls. While the loop
 * parses and writes the devices before them, a helper thread copies the files after the current
 * one, under the names the loop will most likely give them (the name a copy gets when no earlier
 * copy took it). At its place the loop still names every copy itself: it takes the copy made
 * ahead when the names agree and the copy succeeded; otherwise the early copy is removed and the
 * loop copies as it would without the helper. Names, the copies' contents, failure messages and
 * their order are therefore the loop's own; a copy's date is the time it was made. Copies never
 * taken (devices passed over, a cancelled loop) are removed when the loop ends. */
#ifndef PELLARIN_IMPORT_RTR_BACKUP_AHEAD_H
#define PELLARIN_IMPORT_RTR_BACKUP_AHEAD_H

#include <cstdint>

#include "prg.h"
#include "vos_file.h"

struct RtrT_Backup_Ahead;

/* A file of the loop after the current one: its path and the host name its device is expected to
 * have (or NULL). */
struct RtrT_Backup_Ahead_File {
    const char *source;
    const char *hostname;
};

/* Starts copying `files` (in the loop's order) into `folder`, each under the name
 * Dci_Utility_Modify_Cfg_Name_If_Duplicate gives it against `listing`; a name given to an earlier
 * file is left to the loop. Returns NULL when nothing is to be copied or no thread can be had. */
RtrT_Backup_Ahead *rtr_backup_ahead_start(const char *folder, const PrgT_List *listing, const RtrT_Backup_Ahead_File *files,
                                          int32_t count) noexcept;

/* The copy of `source` made ahead into `folder` under `name`: true, with its modification time in
 * *date (when date is not NULL), when it is there for the caller to take. Otherwise false, and any
 * early copy of `source` is removed. */
bool rtr_backup_ahead_take(RtrT_Backup_Ahead *ahead, const char *source, const char *folder, const char *name,
                           VosT_Date *date) noexcept;

/* The modification time of `source` as the helper read it before copying it: true with *date
 * set when it has, false when the caller is to read it itself. */
bool rtr_backup_ahead_source_date(RtrT_Backup_Ahead *ahead, const char *source, VosT_Date *date) noexcept;

/* Before another copy is made into `folder` under `name`: removes a copy made ahead under that
 * name (in whatever folder), or keeps the helper from making it. */
void rtr_backup_ahead_withdraw(RtrT_Backup_Ahead *ahead, const char *folder, const char *name) noexcept;

/* Stops the helper, removes every copy not taken and releases `ahead` (NULL is ignored). */
void rtr_backup_ahead_finish(RtrT_Backup_Ahead *ahead) noexcept;

/* The helper of the running file loop, which every backup copy consults (NULL outside it). */
RtrT_Backup_Ahead *rtr_backup_ahead_current() noexcept;
void rtr_backup_ahead_current_set(RtrT_Backup_Ahead *ahead) noexcept;

#endif
