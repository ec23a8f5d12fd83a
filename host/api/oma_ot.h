/* Host output tables ("operational data"): files of named tables, each with a site name, a
 * column template and rows of text cells. A writer collects tables and writes the file
 * "<path>.ot" when it closes; a reader loads such a file and iterates over the tables of a site.
 * Table handles belong to their writer or reader and live until it closes
 * (Oma_Ot_Table_Destroy only ends the caller's use). The file is JSON text. */
#ifndef PELLARIN_HOST_OMA_OT_H
#define PELLARIN_HOST_OMA_OT_H

#include <stddef.h>
#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
#define OMA_NOEXCEPT noexcept
extern "C" {
#else
#define OMA_NOEXCEPT
#endif

typedef struct OmaT_Ot_Writer OmaT_Ot_Writer;
typedef struct OmaT_Ot_Reader OmaT_Ot_Reader;
typedef struct OmaT_Ot_Template OmaT_Ot_Template;
typedef struct OmaT_Ot_Table OmaT_Ot_Table;
typedef struct OmaT_Ot_Iterator OmaT_Ot_Iterator;

/* A writer for "<path>.ot" (path given without ".ot"); NULL when the folder does not exist or
 * the path is empty. Nothing is written before Oma_Ot_Writer_Close. */
PRG_API OmaT_Ot_Writer *Oma_Ot_Writer_Open(const char *path) OMA_NOEXCEPT;
/* Writes the file (replacing one of that name) and releases the writer with its templates and
 * tables; 1 when written. NULL-safe (0). */
PRG_API int32_t Oma_Ot_Writer_Close(OmaT_Ot_Writer *writer) OMA_NOEXCEPT;
/* A new column template of the writer; NULL without a writer. */
PRG_API OmaT_Ot_Template *Oma_Ot_Writer_Template_Add(OmaT_Ot_Writer *writer) OMA_NOEXCEPT;
/* Appends a column (name, label; unit and type are kept for the host's viewers). 1 when added. */
PRG_API int32_t Oma_Ot_Template_Column_Add(OmaT_Ot_Template *tmpl, const char *name, const char *label, const char *unit,
                                           int32_t type, void *reserved) OMA_NOEXCEPT;
/* A new table of the writer with the template's columns; NULL without writer or template. */
PRG_API OmaT_Ot_Table *Oma_Ot_Writer_Table_Add(OmaT_Ot_Writer *writer, int32_t kind, int32_t flags, const char *site,
                                               const char *name, OmaT_Ot_Template *tmpl) OMA_NOEXCEPT;
/* Sets a cell of the row being built (copied); 0 for an unknown column. */
PRG_API int32_t Oma_Ot_Table_Cell_Value_Set(OmaT_Ot_Table *table, const char *column, const char *text) OMA_NOEXCEPT;
/* Ends the row being built (cells not set stay empty); 1 when written. */
PRG_API int32_t Oma_Ot_Table_Row_Write(OmaT_Ot_Table *table) OMA_NOEXCEPT;
/* Rows of a table. */
PRG_API int32_t Oma_Ot_Table_Row_Count_Get(OmaT_Ot_Table *table) OMA_NOEXCEPT;
/* The text of a cell into *text: a new allocation (prg_mem_free), or NULL for an empty cell or a
 * cell out of range. 1 when the cell exists. */
PRG_API int32_t Oma_Ot_Table_Cell_Value_Get(OmaT_Ot_Table *table, int32_t row, int32_t column, char **text) OMA_NOEXCEPT;
/* The site and name of a table (borrowed texts; NULL for NULL). */
PRG_API const char *Oma_Ot_Table_Site_Get(OmaT_Ot_Table *table) OMA_NOEXCEPT;
PRG_API const char *Oma_Ot_Table_Name_Get(OmaT_Ot_Table *table) OMA_NOEXCEPT;
/* Ends the caller's use of a table handle (the table stays with its writer or reader). */
PRG_API void Oma_Ot_Table_Destroy(OmaT_Ot_Table *table) OMA_NOEXCEPT;

/* A reader of "<path>.ot"; NULL when the file is missing or unreadable. */
PRG_API OmaT_Ot_Reader *Oma_Ot_Reader_Open(const char *path) OMA_NOEXCEPT;
/* Attaches the reader under a name (recorded only); 1. */
PRG_API int32_t Oma_Ot_Reader_Attach(OmaT_Ot_Reader *reader, const char *name) OMA_NOEXCEPT;
PRG_API void Oma_Ot_Reader_Detach(OmaT_Ot_Reader *reader) OMA_NOEXCEPT;
/* Releases the reader, its tables and iterators; NULL-safe. */
PRG_API void Oma_Ot_Reader_Close(OmaT_Ot_Reader *reader) OMA_NOEXCEPT;
/* An iterator over the tables whose site is `site` (NULL: every table), at the first one; NULL
 * when the reader has no such table. */
PRG_API OmaT_Ot_Iterator *Oma_Ot_Reader_Iterator_Create(OmaT_Ot_Reader *reader, int32_t kind, const char *site,
                                                        int32_t flags) OMA_NOEXCEPT;
/* The current table (owned by the reader). */
PRG_API OmaT_Ot_Table *Oma_Ot_Reader_Iterator_Table_Get(OmaT_Ot_Iterator *it, int32_t flags) OMA_NOEXCEPT;
/* The current table's name into buf (at most `max` characters); 1 when it fits. */
PRG_API int32_t Oma_Ot_Reader_Iterator_Table_Name_Get(OmaT_Ot_Iterator *it, char *buf, int32_t max) OMA_NOEXCEPT;
/* Moves to the next table; 0 at the end. */
PRG_API int32_t Oma_Ot_Reader_Iterator_Forward(OmaT_Ot_Iterator *it) OMA_NOEXCEPT;
PRG_API void Oma_Ot_Reader_Iterator_Destroy(OmaT_Ot_Iterator *it) OMA_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
