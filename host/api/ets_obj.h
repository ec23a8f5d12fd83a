/* Host object model: handles, attributes and compound-attribute tables.
 *
 * Every object of a network model (the top object, subnets, nodes, links) has named attributes
 * defined by its node model (host/models/). A value is a 32-bit integer, a double, a text, a
 * symbol (an integer or text attribute set by one of its symbol names) or a compound: a table
 * of rows, each row holding the table's columns. Attributes are addressed by exact name or by
 * path: "X", "X.Y" (Y in row 0 of X), "X [i].Y" (the blank before "[" is optional), "X.count"
 * (the row count of X), to any depth. A column addressed on a table handle lands in its row 0.
 *
 * Fetching a compound gives a detached copy: changes made through the copy reach the model only
 * when the copy is set back on its parent (inner tables first). Copies share their rows with
 * the model and copy on write, so fetching or setting back a table costs the same whatever its
 * size. A fetched table handle is released with Ets_Obj_Destroy; releasing a row or object
 * handle does nothing. The invalid handle (and any handle whose object, copy or row is gone)
 * fails every call quietly: reads and writes return 0, row requests give the invalid handle.
 *
 * Results: 1 for success, 0 for failure (missing attribute, wrong kind of value, unknown
 * symbol, invalid handle). Text reads copy at most 1,023 characters and always terminate.
 */
#ifndef PELLARIN_HOST_ETS_OBJ_H
#define PELLARIN_HOST_ETS_OBJ_H

#include <stddef.h>
#include <stdint.h>

#include "prg.h"

#ifdef __cplusplus
#define ETS_NOEXCEPT noexcept
extern "C" {
#else
#define ETS_NOEXCEPT
#endif

/* A handle of a model, an object, a fetched table or one row of a fetched table: a 64-byte
 * value copied freely. All-zero bytes are the invalid handle. Its contents are private. */
typedef struct EtsT_Obj_Handle {
    uint64_t words[8];
} EtsT_Obj_Handle;

/* Longest text an attribute read copies (plus the terminating zero). */
#define ETSC_ATTR_TEXT_MAX 1023

/* Child and object kinds, as the topology queries take them. */
#define ETSC_OBJTYPE_ROW 0    /* rows of a compound attribute (31 is accepted too) */
#define ETSC_OBJTYPE_ANY 1    /* any topology object */
#define ETSC_OBJTYPE_NODE 11  /* nodes (2 is accepted too) */
#define ETSC_OBJTYPE_LINK 7   /* links (3, 4 and 15 are accepted too) */
#define ETSC_OBJTYPE_SUBNET 8 /* subnets */
#define ETSC_OBJTYPE_UTILITY                                                                                                     \
    32 /* objects holding data for the model ("top.import_information");
                                    no other kind, not even 1, answers them */

/* ---- handles ----------------------------------------------------------------------------- */

/* Stores the invalid handle in *out (when out is not NULL) and returns it. */
PRG_API EtsT_Obj_Handle Ets_Obj_Invalid_Get(EtsT_Obj_Handle *out) ETS_NOEXCEPT;
/* 1 when the handle is invalid or names something that no longer exists, else 0. */
PRG_API VosT_Boolean Ets_Obj_Invalid(EtsT_Obj_Handle handle) ETS_NOEXCEPT;
/* 1 when both handles name the same model, object, table copy or row. */
PRG_API VosT_Boolean Ets_Obj_Equal(EtsT_Obj_Handle a, EtsT_Obj_Handle b) ETS_NOEXCEPT;
/* Releases a fetched table handle and the copy behind it, or frees an object taken out of its
 * model (Ets_Obj_Uninstall); does nothing for the invalid handle, a row handle, a model or an
 * installed object (objects stay in their model: Ets_Obj_Delete removes one). */
PRG_API void Ets_Obj_Destroy(EtsT_Obj_Handle handle) ETS_NOEXCEPT;
/* Number of fetched table copies not yet released (tests check that writers release all). */
PRG_API int64_t Ets_Obj_Live_Copies_Count(void) ETS_NOEXCEPT;
/* Number of compound sets given a table handle that names no live table copy (the invalid
 * handle, a released copy, a row): such a set fails and changes nothing, and tests check that
 * writers skip it. */
PRG_API int64_t Ets_Obj_Dead_Table_Sets_Count(void) ETS_NOEXCEPT;

/* ---- attribute reads --------------------------------------------------------------------- */

/* Integer value; a symbol reads as its code; "count" and "X.count" read a row count. */
PRG_API int32_t Ets_Obj_Attr_Get_Int(EtsT_Obj_Handle handle, const char *path, int32_t *out) ETS_NOEXCEPT;
/* Real value; integers convert. */
PRG_API int32_t Ets_Obj_Attr_Get_Double(EtsT_Obj_Handle handle, const char *path, double *out) ETS_NOEXCEPT;
/* Text value into buf of `size` bytes (at most 1,023 characters copied); a symbol reads as its
 * symbol text and a number without symbol as its decimal text. */
PRG_API int32_t Ets_Obj_Attr_Get_Text(EtsT_Obj_Handle handle, const char *path, char *buf, size_t size) ETS_NOEXCEPT;
/* Compound value: *out receives a new detached copy, which the caller releases with
 * Ets_Obj_Destroy. On failure *out is left as it was. */
PRG_API int32_t Ets_Obj_Attr_Get_Compound(EtsT_Obj_Handle handle, const char *path, EtsT_Obj_Handle *out) ETS_NOEXCEPT;
/* The symbol text of a symbol attribute (or a compound that holds a symbol such as "None";
 * "model" gives the object's model name) into buf of `size` bytes. */
PRG_API int32_t Ets_Obj_Attr_Symbol_Get(EtsT_Obj_Handle handle, const char *path, char *buf, size_t size) ETS_NOEXCEPT;
/* 1 when the object has the attribute (the whole path is resolved); 1 as well for any column of
 * a row of an open compound, which accepts every column. */
PRG_API int32_t Ets_Obj_Attr_Exists(EtsT_Obj_Handle handle, const char *path) ETS_NOEXCEPT;
/* 1 when the cell at `path` holds a value written into it, 0 when it shows its column's default
 * (nothing was written there: a written value equal to the default counts as written) or the
 * path cannot be read. */
PRG_API int32_t Ets_Obj_Attr_Written(EtsT_Obj_Handle handle, const char *path) ETS_NOEXCEPT;

/* ---- attribute writes -------------------------------------------------------------------- */

/* Integer value; on "count"/"X.count" sets the row count: new rows are the model's default
 * rows, trailing rows are dropped. An integer attribute with symbols takes any code. */
PRG_API int32_t Ets_Obj_Attr_Set_Int(EtsT_Obj_Handle handle, const char *path, int32_t value) ETS_NOEXCEPT;
PRG_API int32_t Ets_Obj_Attr_Set_Double(EtsT_Obj_Handle handle, const char *path, double value) ETS_NOEXCEPT;
/* Text value (copied); NULL fails. Writing a node's "model" (also as a symbol or from a string)
 * moves the node to that node model with the model's default attributes, keeping its name,
 * aliases and links; "NONE" leaves it without attributes; its own model name changes nothing;
 * an unknown or utility model fails. */
PRG_API int32_t Ets_Obj_Attr_Set_Text(EtsT_Obj_Handle handle, const char *path, const char *value) ETS_NOEXCEPT;
/* Sets a compound attribute to the table behind a fetched table handle, replacing the stored
 * table (the handle stays the caller's to release). */
PRG_API int32_t Ets_Obj_Attr_Set_Compound(EtsT_Obj_Handle handle, const char *path, EtsT_Obj_Handle table) ETS_NOEXCEPT;
/* Sets an attribute to one of its symbols; a compound takes "None" or its declared symbols and
 * then holds no rows. 0 when the attribute does not know the symbol. */
PRG_API int32_t Ets_Obj_Attr_Symbol_Set(EtsT_Obj_Handle handle, const char *path, const char *symbol) ETS_NOEXCEPT;
/* Sets an attribute from its text form: a symbol name or a number for numeric attributes, the
 * text itself for text attributes, a symbol for compounds. */
PRG_API int32_t Ets_Obj_Attr_Set_From_String(EtsT_Obj_Handle handle, const char *path, const char *text) ETS_NOEXCEPT;

/* ---- rows and children ------------------------------------------------------------------- */

/* Child `index` (from 0) of `parent`: row `index` of a table for kind 0 or 31; the index-th
 * subnet (8), node (2, 11), or any object (1) below a subnet or the top object. Stores the
 * child in *out (when out is not NULL) and returns it; the invalid handle when there is none. */
PRG_API EtsT_Obj_Handle Ets_Topo_Child_Get(EtsT_Obj_Handle *out, EtsT_Obj_Handle parent, int32_t kind,
                                           int32_t index) ETS_NOEXCEPT;
/* Number of children of that kind: the row count of a table, or objects below a subnet. */
PRG_API int32_t Ets_Topo_Child_Count_Get(EtsT_Obj_Handle parent, int32_t kind) ETS_NOEXCEPT;

/* Writes the attributes of an object, a row or a table for a person (set values only, nested
 * tables indented) to `out`. */
PRG_API void Ets_Obj_Print(EtsT_Obj_Handle handle, void *out_file, int32_t indent) ETS_NOEXCEPT;

#ifdef __cplusplus
}

/* Typed overloads under the host's plain names, so a call reads as the attribute's type. */
inline int32_t Ets_Obj_Attr_Get(EtsT_Obj_Handle h, const char *path, int32_t *out) noexcept {
    return Ets_Obj_Attr_Get_Int(h, path, out);
}
inline int32_t Ets_Obj_Attr_Get(EtsT_Obj_Handle h, const char *path, double *out) noexcept {
    return Ets_Obj_Attr_Get_Double(h, path, out);
}
inline int32_t Ets_Obj_Attr_Get(EtsT_Obj_Handle h, const char *path, EtsT_Obj_Handle *out) noexcept {
    return Ets_Obj_Attr_Get_Compound(h, path, out);
}
template <size_t N>
inline int32_t Ets_Obj_Attr_Get(EtsT_Obj_Handle h, const char *path, char (&buf)[N]) noexcept {
    return Ets_Obj_Attr_Get_Text(h, path, buf, N);
}
template <size_t N>
inline int32_t Ets_Obj_Attr_Symbol_Get(EtsT_Obj_Handle h, const char *path, char (&buf)[N]) noexcept {
    return Ets_Obj_Attr_Symbol_Get(h, path, buf, N);
}
inline int32_t Ets_Obj_Attr_Set(EtsT_Obj_Handle h, const char *path, int32_t value) noexcept {
    return Ets_Obj_Attr_Set_Int(h, path, value);
}
inline int32_t Ets_Obj_Attr_Set(EtsT_Obj_Handle h, const char *path, double value) noexcept {
    return Ets_Obj_Attr_Set_Double(h, path, value);
}
inline int32_t Ets_Obj_Attr_Set(EtsT_Obj_Handle h, const char *path, const char *value) noexcept {
    return Ets_Obj_Attr_Set_Text(h, path, value);
}
inline int32_t Ets_Obj_Attr_Set(EtsT_Obj_Handle h, const char *path, EtsT_Obj_Handle table) noexcept {
    return Ets_Obj_Attr_Set_Compound(h, path, table);
}

static_assert(sizeof(EtsT_Obj_Handle) == 64, "EtsT_Obj_Handle is a 64-byte value");
#endif

#endif
