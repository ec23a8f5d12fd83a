/* The host's model-assistant objects and files, as small stand-ins: link specifications and
 * router-switch specifications with their name-value conversion, equality and unique add, and
 * the block files they are kept in.
 *
 * A model-assistant file is a text file of named blocks. A block starts with a line holding only
 * its name ("link_specifications", "router_switch_specifications", "location_specifications");
 * each entry of the block is one line "<TAB><name> = <value>". A plain file name (no folder
 * separator) is the project's file "<name>.ma" (prg_tfile_path_get, kind 137); any other name
 * is used as a path.
 *
 * Name-value forms: a link is "link" = "src host|src port|dst host|dst port|data rate|cdp"
 * (cdp 1 or 0); a router-switch specification is "<router host>" = "<switch host>"; a location
 * is "<object>" = "<type>:<location>" (read by the library). */
#ifndef PELLARIN_HOST_DCI_MA_H
#define PELLARIN_HOST_DCI_MA_H

#include <stddef.h>
#include <stdint.h>

#include "dci_import.h"
#include "prg.h"

#ifdef __cplusplus
#define DCI_MA_NOEXCEPT noexcept
extern "C" {
#else
#define DCI_MA_NOEXCEPT
#endif

/* ---- link specifications ---------------------------------------------------------------- */

typedef struct DciT_Ma_Link {
    char *src_hostname; /* owned texts (general allocator), NULL when not set */
    char *src_port;
    char *dst_hostname;
    char *dst_port;
    double data_rate; /* bit/s; 0 at creation */
    int32_t from_cdp; /* 1 when inferred from CDP neighbours */
    int32_t reserved;
} DciT_Ma_Link;

PRG_API DciT_Ma_Link *Dci_Ma_Link_Create(void) DCI_MA_NOEXCEPT;
/* Releases the link and its texts; NULL-safe. */
PRG_API void Dci_Ma_Link_Destroy(DciT_Ma_Link *link) DCI_MA_NOEXCEPT;
PRG_API void Dci_Ma_Link_Destroy_Void(void *link) DCI_MA_NOEXCEPT;
/* Makes `dst` a copy of `src` (texts copied, old texts of dst released). */
PRG_API void Dci_Ma_Link_Clone(DciT_Ma_Link *dst, const DciT_Ma_Link *src) DCI_MA_NOEXCEPT;
/* 0 when the two links have the same ends in the same direction (exact texts; NULL equals
 * NULL) and the same data rate; else 1 or -1 (a stable order). */
PRG_API int32_t Dci_Ma_Link_Compare_Proc(const void *a, const void *b) DCI_MA_NOEXCEPT;
/* Appends the link unless an equal one is in the list; 1 appended (the list holds it), 0 not
 * (the caller keeps the link). */
PRG_API int32_t Dci_Ma_Link_Unique_Add(PrgT_List *links, DciT_Ma_Link *link) DCI_MA_NOEXCEPT;
/* Setters copy the text (NULL clears); getters return the stored text or NULL. */
PRG_API void Dci_Ma_Link_Src_Hostname_Set(DciT_Ma_Link *link, const char *text) DCI_MA_NOEXCEPT;
PRG_API void Dci_Ma_Link_Src_Port_Set(DciT_Ma_Link *link, const char *text) DCI_MA_NOEXCEPT;
PRG_API void Dci_Ma_Link_Dst_Hostname_Set(DciT_Ma_Link *link, const char *text) DCI_MA_NOEXCEPT;
PRG_API void Dci_Ma_Link_Dst_Port_Set(DciT_Ma_Link *link, const char *text) DCI_MA_NOEXCEPT;
PRG_API void Dci_Ma_Link_Data_Rate_Set(DciT_Ma_Link *link, double rate) DCI_MA_NOEXCEPT;
PRG_API void Dci_Ma_Link_From_CDP_Set(DciT_Ma_Link *link, int32_t from_cdp) DCI_MA_NOEXCEPT;
PRG_API const char *Dci_Ma_Link_Src_Hostname_Get(const DciT_Ma_Link *link) DCI_MA_NOEXCEPT;
PRG_API const char *Dci_Ma_Link_Src_Port_Get(const DciT_Ma_Link *link) DCI_MA_NOEXCEPT;
PRG_API const char *Dci_Ma_Link_Dst_Hostname_Get(const DciT_Ma_Link *link) DCI_MA_NOEXCEPT;
PRG_API const char *Dci_Ma_Link_Dst_Port_Get(const DciT_Ma_Link *link) DCI_MA_NOEXCEPT;
PRG_API double Dci_Ma_Link_Data_Rate_Get(const DciT_Ma_Link *link) DCI_MA_NOEXCEPT;
PRG_API int32_t Dci_Ma_Link_From_CDP_Get(const DciT_Ma_Link *link) DCI_MA_NOEXCEPT;

/* The host's data-rate texts of links (the router browser shows and reads them): a rate's
 * line-type name (T1, T3, DS0, E1, E3, OC1, OC3, OC12, the SONET rates) when it is exactly
 * that rate, else the rate scaled to its unit ("%.5g Mbps"), "<unspecified>" for 0; written
 * into `buffer` of `size` bytes. Reading accepts the names and "<number> <unit letter>"; any
 * other text gives 0. */
PRG_API void Dci_Ma_Link_Symbol_From_Data_Rate_Get(double rate, char *buffer, size_t size) DCI_MA_NOEXCEPT;
PRG_API double Dci_Ma_Link_Data_Rate_From_Symbol_Get(const char *text) DCI_MA_NOEXCEPT;

/* ---- router-switch specifications (DciT_Ma_Rtr_Switch of dci_import.h) ------------------- */

PRG_API DciT_Ma_Rtr_Switch *Dci_Ma_Rtr_Switch_Create(void) DCI_MA_NOEXCEPT;
PRG_API void Dci_Ma_Rtr_Switch_Destroy(DciT_Ma_Rtr_Switch *spec) DCI_MA_NOEXCEPT;
PRG_API void Dci_Ma_Rtr_Switch_Destroy_Void(void *spec) DCI_MA_NOEXCEPT;
PRG_API void Dci_Ma_Rtr_Switch_Clone(DciT_Ma_Rtr_Switch *dst, const DciT_Ma_Rtr_Switch *src) DCI_MA_NOEXCEPT;
PRG_API void Dci_Ma_Rtr_Switch_Router_Hostname_Set(DciT_Ma_Rtr_Switch *spec, const char *text) DCI_MA_NOEXCEPT;
PRG_API void Dci_Ma_Rtr_Switch_Switch_Hostname_Set(DciT_Ma_Rtr_Switch *spec, const char *text) DCI_MA_NOEXCEPT;

/* ---- name-value entries -------------------------------------------------------------------- */

typedef struct DciT_Ma_Name_Value {
    char *name;  /* owned */
    char *value; /* owned */
} DciT_Ma_Name_Value;

PRG_API DciT_Ma_Name_Value *Dci_Ma_Name_Value_Create(const char *name, const char *value) DCI_MA_NOEXCEPT;
/* Releases every entry of the list, then the list; NULL-safe. */
PRG_API void Dci_Ma_Name_Value_Destroy(PrgT_List *entries) DCI_MA_NOEXCEPT;
/* Converts entries to new objects appended to `objects`; an entry that does not convert adds a
 * line to `errors` (when given) and is passed over. */
PRG_API void Dci_Ma_Link_Load_Name_Value_Process(PrgT_List *entries, PrgT_List *links, PrgT_List *errors) DCI_MA_NOEXCEPT;
PRG_API void Dci_Ma_Rtr_Switch_Load_Name_Value_Process(PrgT_List *entries, PrgT_List *specs, PrgT_List *errors) DCI_MA_NOEXCEPT;
/* Appends one entry per object to `entries`. */
PRG_API void Dci_Ma_Link_Save_Name_Value_Process(PrgT_List *links, PrgT_List *entries) DCI_MA_NOEXCEPT;
PRG_API void Dci_Ma_Rtr_Switch_Save_Name_Value_Process(PrgT_List *specs, PrgT_List *entries) DCI_MA_NOEXCEPT;

/* ---- block files ------------------------------------------------------------------------------ */

/* The path of model-assistant file `name` (see above) into `buffer`; 1, or 0 when there is none. */
PRG_API int32_t Ets_Ma_File_Path_Get(const char *name, char *buffer, size_t size) DCI_MA_NOEXCEPT;
/* Appends the entries of the named block to `entries` (DciT_Ma_Name_Value); 1 when the file was
 * read (a missing block gives no entries), 0 when it cannot be read. */
PRG_API int32_t Ets_Ma_Block_Read(const char *file, const char *block, PrgT_List *entries) DCI_MA_NOEXCEPT;
/* Writes the block (replacing a block of that name, keeping the others; a missing file is
 * created); 1 written, 0 failed. */
PRG_API int32_t Ets_Ma_Block_Write(const char *file, const char *block, PrgT_List *entries, int32_t replace) DCI_MA_NOEXCEPT;
/* Loading and unloading a file around block reads (nothing to do in this host; 1). */
PRG_API int32_t Ets_Ma_File_Load(const char *file, int32_t a, int32_t b) DCI_MA_NOEXCEPT;
PRG_API void Ets_Ma_File_Unload(const char *file) DCI_MA_NOEXCEPT;
/* Removes model-assistant file `name` (project file "<name>.ma" for a plain name); 1 removed. */
PRG_API int32_t Ets_Ma_File_Remove(const char *name) DCI_MA_NOEXCEPT;
/* Parses a host file: kind 137 a plain model-assistant name of the project, kind 107 a path.
 * A handle (release with prg_file_parse_destroy), NULL when the file cannot be read. */
PRG_API void *prg_tfile_parse(const char *name, int32_t kind) DCI_MA_NOEXCEPT;
PRG_API void prg_file_parse_destroy(void *parse) DCI_MA_NOEXCEPT;

/* ---- helpers ------------------------------------------------------------------------------ */

/* Removes leading and trailing white space in place; NULL-safe. */
PRG_API void Dci_String_Whitespace_Clean(char *text) DCI_MA_NOEXCEPT;
/* Turns every "." into "_" in place; NULL-safe. */
PRG_API void Dci_Utility_Dot_To_Underscore(char *text) DCI_MA_NOEXCEPT;
/* The path of temporary file `name` (a plain name) in the host's temporary folder; 1, or 0. */
PRG_API int32_t prg_file_temp_pathname_get(const char *name, char *buffer, size_t size) DCI_MA_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
