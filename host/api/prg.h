/* Host programming support: the memory package (general allocations, pooled-object pools and
 * string categories, all released with prg_mem_free), host lists, string-keyed hash tables and
 * string helpers. Every collection the module and the plugins share is built on these. */
#ifndef PELLARIN_HOST_PRG_H
#define PELLARIN_HOST_PRG_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PRG_API __attribute__((visibility("default")))

/* The host's 32-bit boolean. */
typedef int32_t VosT_Boolean;
#define VOSC_FALSE 0
#define VOSC_TRUE 1

/* ---- memory package ---------------------------------------------------------------------- */

typedef struct PrgT_Mem_Pool PrgT_Mem_Pool; /* a pooled-object pool or a string category */

/* Prepares the memory package; calling it again does nothing. */
PRG_API void prg_mem_init(void);
/* General allocation of `size` zeroed bytes; NULL only when the system is out of memory. */
PRG_API void *prg_mem_alloc(size_t size);
/* Resizes a block from any allocator of this package; new bytes are zeroed. */
PRG_API void *prg_mem_realloc(void *ptr, size_t size);
/* Releases a block from any allocator of this package (general, pool or category); NULL-safe. */
PRG_API void prg_mem_free(void *ptr);
/* The usable size of a block of this package; 0 for NULL. */
PRG_API size_t prg_mem_size(const void *ptr);

/* Defines (or finds, when the name is already defined) a pooled-object pool of records of
 * `record_size` bytes; `per_block` is a sizing hint. The pool lives as long as the process. */
PRG_API PrgT_Mem_Pool *prg_pmo_define(const char *name, size_t record_size, int32_t per_block);
/* One zeroed record from the pool; released with prg_mem_free. */
PRG_API void *prg_pmo_alloc(PrgT_Mem_Pool *pool);
/* Defines (or finds) a string category. */
PRG_API PrgT_Mem_Pool *prg_cmo_define(const char *name);
/* `size` zeroed bytes from the category; released with prg_mem_free. */
PRG_API void *prg_cmo_alloc(PrgT_Mem_Pool *category, size_t size);

/* Live blocks of the pool or category of that name; -1 when no such pool is defined. */
PRG_API int64_t prg_mem_pool_live_count(const char *name);
/* Live blocks of every pool and category together (general allocations not included). */
PRG_API int64_t prg_mem_pools_live_total(void);
/* Live general allocations (prg_mem_alloc, prg_string_copy, list objects...). */
PRG_API int64_t prg_mem_general_live_count(void);
/* Calls `proc` for every pool or category with live blocks; returns how many there were. */
typedef void (*PrgT_Mem_Pool_Report_Proc)(const char *name, int64_t live, void *data);
PRG_API int32_t prg_mem_pools_live_report(PrgT_Mem_Pool_Report_Proc proc, void *data);

/* ---- lists ------------------------------------------------------------------------------- */

/* A list of element pointers. Positions count from 0; -1 names the tail and -2 the head.
 * The structure may live on the stack (prg_list_init) or come from prg_list_create. */
typedef struct PrgT_List {
    void **elems;     /* ring buffer of `capacity` slots; NULL while empty */
    int32_t size;     /* number of elements */
    int32_t capacity; /* slots in elems */
    int32_t head;     /* slot of element 0 */
    int32_t reserved; /* zero */
} PrgT_List;

#define PRGC_LISTPOS_TAIL (-1)
#define PRGC_LISTPOS_HEAD (-2)

/* Orders two elements: 1 when the first belongs before the second, -1 after, 0 equal. */
typedef int32_t (*PrgT_List_Compare_Proc)(const void *a, const void *b);
/* Equality test: 1 when the two elements are equal. */
typedef int32_t (*PrgT_List_Equal_Proc)(const void *a, const void *b);
/* Releases one element. */
typedef void (*PrgT_List_Elem_Destroy_Proc)(void *elem);

/* A new empty list from the general allocator; release with prg_list_destroy. */
PRG_API PrgT_List *prg_list_create(void);
/* Makes `list` an empty list (it must not hold elements). */
PRG_API void prg_list_init(PrgT_List *list);
/* Number of elements; 0 for NULL. */
PRG_API int32_t prg_list_size(const PrgT_List *list);
/* The element at `pos` (-1 tail, -2 head); NULL when out of range or the list is NULL. */
PRG_API void *prg_list_access(const PrgT_List *list, int32_t pos);
/* Inserts before position `pos` (-1 appends, -2 puts at the head, size appends). */
PRG_API void prg_list_insert(PrgT_List *list, void *elem, int32_t pos);
/* Removes and returns the element at `pos` (-1 tail, -2 head); NULL when out of range. */
PRG_API void *prg_list_remove(PrgT_List *list, int32_t pos);
/* Empties the list, releasing each element with `proc` when it is not NULL. */
PRG_API void prg_list_clear(PrgT_List *list, PrgT_List_Elem_Destroy_Proc proc);
/* Empties the list, releasing each element with prg_mem_free; the list object stays. */
PRG_API void prg_list_free(PrgT_List *list);
/* Releases a list made by prg_list_create; with free_elems 1 its elements are freed with
 * prg_mem_free first. NULL-safe. */
PRG_API void prg_list_destroy(PrgT_List *list, int32_t free_elems);
/* Stable sort; `proc` returns 1 when its first element belongs before its second. */
PRG_API void prg_list_sort(PrgT_List *list, PrgT_List_Compare_Proc proc);
/* Inserts `elem` before the first element it belongs before (proc(elem, e) == 1). */
PRG_API void prg_list_insert_sorted(PrgT_List *list, void *elem, PrgT_List_Compare_Proc proc);
/* First element e with proc(key, e) == 0, or NULL; its position goes to *pos when pos is set. */
PRG_API void *prg_list_elem_find(const PrgT_List *list, const void *key, PrgT_List_Compare_Proc proc, int32_t *pos);
/* Appends `elem` unless proc(e, elem) reports an equal element; returns 1 when appended. */
PRG_API int32_t prg_list_insert_tail_unique(PrgT_List *list, void *elem, PrgT_List_Equal_Proc proc);
/* Appends to `dst` a copy of each element of `src` (blocks of the same sizes, general allocator;
 * both lists own their elements); all or none: a failed copy leaves `dst` as it was. */
PRG_API void prg_list_elems_copy(const PrgT_List *src, PrgT_List *dst);
/* Appends copies of the texts up to the terminating NULL. */
PRG_API void prg_list_strings_append(PrgT_List *list, const char *text, ...);

/* ---- string-keyed hash tables ------------------------------------------------------------ */

typedef struct PrgT_String_Hash_Table PrgT_String_Hash_Table;
#define PRGC_HASH_OPTION_IGNORE_CASE 4

/* A new table; both sizes are hints. Keys are copied; items are not owned by the table. */
PRG_API PrgT_String_Hash_Table *prg_string_hash_table_create(int32_t size, int32_t count);
/* As create; options PRGC_HASH_OPTION_IGNORE_CASE makes keys compare ignoring case. */
PRG_API PrgT_String_Hash_Table *prg_string_hash_table_create_options(int32_t size, int32_t count, int32_t options);
/* Inserts or replaces; the replaced item (or NULL) goes to *old_item when it is set.
 * Returns 1 when the key was new. */
PRG_API int32_t prg_string_hash_table_item_insert(PrgT_String_Hash_Table *table, const char *key, void *item, void **old_item);
/* The item under `key`, or NULL. */
PRG_API void *prg_string_hash_table_item_get(const PrgT_String_Hash_Table *table, const char *key);
/* Removes and returns the item under `key`, or NULL. */
PRG_API void *prg_string_hash_table_item_remove(PrgT_String_Hash_Table *table, const char *key);
/* Number of items; 0 for NULL. */
PRG_API int32_t prg_string_hash_table_count(const PrgT_String_Hash_Table *table);
/* A new list of copies of the keys in insertion order; free with prg_list_destroy(list, 1). */
PRG_API PrgT_List *prg_string_hash_table_keys_get(const PrgT_String_Hash_Table *table);
/* A new list of the items in insertion order (not copies); free with prg_list_destroy(list, 0). */
PRG_API PrgT_List *prg_string_hash_table_items_get(const PrgT_String_Hash_Table *table);
/* Releases the table; the items are left alone. NULL-safe. */
PRG_API void prg_string_hash_table_free(PrgT_String_Hash_Table *table);
/* Releases the table, passing each item to `proc` first when it is not NULL. NULL-safe. */
PRG_API void prg_string_hash_table_free_proc(PrgT_String_Hash_Table *table, PrgT_List_Elem_Destroy_Proc proc);

/* ---- strings ----------------------------------------------------------------------------- */

/* A copy from the general allocator; NULL for NULL. */
PRG_API char *prg_string_copy(const char *text);
/* A host constant string equal to `text`, valid as long as the process; never freed. */
PRG_API const char *prg_string_const(const char *text);
/* strcmp-like order (<0, 0, >0); NULL sorts first. */
PRG_API int32_t prg_string_order(const char *a, const char *b);
/* As prg_string_order, ignoring ASCII case; 0 when equal ignoring case. */
PRG_API int32_t prg_string_order_case_insensitive(const char *a, const char *b);
/* Splits `text` at every character of `separators` into a new list of texts (empty fields kept);
 * NULL when text is NULL or an allocation failed. Free with prg_list_destroy(list, 1). */
PRG_API PrgT_List *prg_str_decomp(const char *text, const char *separators);
/* Copies at most size-1 bytes of src into dst and terminates it; returns dst. */
PRG_API char *prg_string_copy_to_buffer(char *dst, size_t size, const char *src);

#ifdef __cplusplus
}
#endif

#endif
