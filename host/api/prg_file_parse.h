/* The host's block files as parse trees: a file of named blocks, each an ordered list of entries
 * (a key text and a value text; keys may repeat). The text syntax is the one of the host's
 * model-assistant files: a line holding only a block's name starts the block, and every entry is
 * one line "<TAB><key> = <value>". In keys and values "\" is written "\\", "=" is written "\=" and
 * a line break "\n", so every key and value reads back as written (blanks, hyphens and equals
 * signs included); a block name is one line of its own that does not start with a TAB. */
#ifndef PELLARIN_HOST_PRG_FILE_PARSE_H
#define PELLARIN_HOST_PRG_FILE_PARSE_H

#include <stddef.h>
#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
#define PRG_FILE_PARSE_NOEXCEPT noexcept
extern "C" {
#else
#define PRG_FILE_PARSE_NOEXCEPT
#endif

typedef struct PrgT_File_Parse *PrgT_File_Parse_Handle;
typedef struct PrgT_File_Parse_Block *PrgT_File_Parse_Block_Handle;

/* A new empty tree; NULL only when out of memory. */
PRG_API PrgT_File_Parse_Handle prg_file_parse_create(void) PRG_FILE_PARSE_NOEXCEPT;
/* Appends a block named `name` to the tree and returns it (owned by the tree); NULL for NULL. */
PRG_API PrgT_File_Parse_Block_Handle prg_file_parse_block_create(PrgT_File_Parse_Handle tree,
                                                                 const char *name) PRG_FILE_PARSE_NOEXCEPT;
/* Appends an entry (copies of both texts; NULL reads as ""); 1, 0 for a NULL block. */
PRG_API int32_t prg_file_parse_block_entry_add(PrgT_File_Parse_Block_Handle block, const char *key,
                                               const char *value) PRG_FILE_PARSE_NOEXCEPT;
/* Writes the tree to `path` (replacing the file); 1 written, 0 when it cannot be. */
PRG_API int32_t prg_file_parse_to_file_write(PrgT_File_Parse_Handle tree, const char *path) PRG_FILE_PARSE_NOEXCEPT;
/* Writes the tree to host file `name` of `kind` (prg_tfile_path_get, e.g. kind 24: the name in
 * the project's folder); 1 written, 0 when there is no such file place or it cannot be written. */
PRG_API int32_t prg_tfile_parse_to_file_write(PrgT_File_Parse_Handle tree, const char *name,
                                              int32_t kind) PRG_FILE_PARSE_NOEXCEPT;
/* Reads the file at `path` into a new tree; NULL when it cannot be read. Lines before the first
 * block and blank lines are passed over. */
PRG_API PrgT_File_Parse_Handle prg_file_parse(const char *path) PRG_FILE_PARSE_NOEXCEPT;
PRG_API int32_t prg_file_parse_block_count_get(PrgT_File_Parse_Handle tree) PRG_FILE_PARSE_NOEXCEPT;
/* The i-th block (from 0), NULL when out of range. */
PRG_API PrgT_File_Parse_Block_Handle prg_file_parse_block_handle_get(PrgT_File_Parse_Handle tree,
                                                                     int32_t i) PRG_FILE_PARSE_NOEXCEPT;
/* The block's name (owned by the tree), NULL for NULL. */
PRG_API const char *prg_file_parse_block_name_get(PrgT_File_Parse_Block_Handle block) PRG_FILE_PARSE_NOEXCEPT;
PRG_API int32_t prg_file_parse_block_entry_count_get(PrgT_File_Parse_Block_Handle block) PRG_FILE_PARSE_NOEXCEPT;
/* Copies the i-th entry's key and value into the buffers (each `size` bytes). 1, or 0 when there
 * is no such entry or a text does not fit (the buffers then hold ""). */
PRG_API int32_t prg_file_parse_block_entry_get(PrgT_File_Parse_Block_Handle block, int32_t i, char *key, char *value,
                                               size_t size) PRG_FILE_PARSE_NOEXCEPT;
/* Releases the tree with its blocks; NULL-safe. */
PRG_API void prg_file_parse_tree_destroy(PrgT_File_Parse_Handle tree) PRG_FILE_PARSE_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
