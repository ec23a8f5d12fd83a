/* Host preferences and the environment database: typed values addressed by group and key
 * (strings, string lists, integers, reals and toggles), each with the description its last
 * writer passed, kept in memory and written to a preferences file (JSON, keys in a stable
 * order) when the environment database is written. The app chooses the file; without a choice
 * the environment variable PELLARIN_PREFS names it; without either, preferences live in memory. */
#ifndef PELLARIN_HOST_PRG_PREF_H
#define PELLARIN_HOST_PRG_PREF_H

#include <stddef.h>
#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
#define PRG_PREF_NOEXCEPT noexcept
extern "C" {
#else
#define PRG_PREF_NOEXCEPT
#endif

/* Type codes of preferences and of the value pointer that goes with them. */
#define PRGC_PREF_TYPE_STRING 0  /* char buffer of at least PRGC_PREF_TEXT_SIZE bytes (get) / text (set) */
#define PRGC_PREF_TYPE_STRLIST 1 /* PrgT_List of texts: get appends copies, set reads the texts */
#define PRGC_PREF_TYPE_INTEGER 2 /* int32_t */
#define PRGC_PREF_TYPE_REAL 3    /* double */
#define PRGC_PREF_TYPE_TOGGLE 4  /* VosT_Boolean */

/* Size of the text buffer a string get fills: at most PRGC_PREF_TEXT_SIZE - 1 characters and the
 * terminator. Callers with a smaller buffer, or longer values, use prg_preference_text_get. */
#define PRGC_PREF_TEXT_SIZE 1024

/* Reads a preference into *value by type (see the type codes). Returns 1 when the preference
 * exists with that type and was copied, 0 when it is missing, has another type or an argument is
 * NULL (the value is then untouched). A toggle and an integer read each other (nonzero = 1); an
 * integer reads as a real. String lists append owned copies (free with prg_list_free or
 * prg_list_destroy(list, 1)). `description` and `flag` are accepted and not used by reads. */
PRG_API int32_t prg_preference_value_get(int32_t type, const char *group, const char *key, const char *description, int32_t flag,
                                         void *value) PRG_PREF_NOEXCEPT;
/* Stores a preference (creating it, replacing value, type and description). Returns 1, or 0
 * when an argument is NULL, a real is not finite, or the database is read-only. */
PRG_API int32_t prg_preference_value_set(int32_t type, const char *group, const char *key, const char *description, int32_t flag,
                                         const void *value) PRG_PREF_NOEXCEPT;
/* Reads a string preference into `buffer` of `size` bytes (at most size - 1 characters).
 * Returns 1 when it exists as a string, else 0 (buffer untouched). */
PRG_API int32_t prg_preference_text_get(const char *group, const char *key, char *buffer, size_t size) PRG_PREF_NOEXCEPT;
/* The type code of a preference, or -1 when it does not exist. */
PRG_API int32_t prg_preference_type_get(const char *group, const char *key) PRG_PREF_NOEXCEPT;
/* The description stored with a preference (valid until it is next set or the preferences are
 * reset), or NULL when it does not exist. */
PRG_API const char *prg_preference_description_get(const char *group, const char *key) PRG_PREF_NOEXCEPT;
/* Removes a preference; returns 1 when it existed. */
PRG_API int32_t prg_preference_remove(const char *group, const char *key) PRG_PREF_NOEXCEPT;

/* Reads an environment attribute: the preference of that key in any group (groups in name
 * order), with the rules of prg_preference_value_get. Returns 1 when found, else 0. */
PRG_API int32_t prg_env_attr_value_get(int32_t type, const char *name, void *value) PRG_PREF_NOEXCEPT;
/* Writes the environment database (all preferences) to the preferences file, through a
 * temporary file renamed into place. Returns 1 when written or when there is no file (memory
 * only), 0 when the file cannot be written or was found damaged at load (it is not overwritten;
 * an error is printed). */
PRG_API int32_t prg_env_db_write(void) PRG_PREF_NOEXCEPT;

/* Chooses the preferences file and loads it, replacing what is in memory. A missing file gives
 * empty preferences (the file is created at the next write). A damaged file (not a JSON object)
 * gives empty preferences, an error print, and 0; the file is then never overwritten. Entries
 * that cannot be read are reported, skipped, and written back unchanged. NULL forgets the file
 * (memory only). Returns 1 otherwise. */
PRG_API int32_t prg_preferences_file_set(const char *path) PRG_PREF_NOEXCEPT;
/* The preferences file, or NULL when preferences live in memory only. */
PRG_API const char *prg_preferences_file_get(void) PRG_PREF_NOEXCEPT;
/* Empties the preferences in memory and forgets the file (tests); read-only is cleared. */
PRG_API void prg_preferences_reset(void) PRG_PREF_NOEXCEPT;
/* With 1 every set and write fails, as with a locked database (tests). */
PRG_API void prg_preferences_read_only_set(int32_t read_only) PRG_PREF_NOEXCEPT;
/* Number of preferences in memory. */
PRG_API int32_t prg_preferences_count(void) PRG_PREF_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
