/* Pooled records and per-type string categories. One line per record type, next to its
 * struct or at the top of its .cpp, names the pool "(RTR) <type>_pmh" and the string
 * category "(RTR) <type> string"; both are defined with the host on first use. Records and
 * strings from them are released with the host's general free (prg_mem_free).
 *
 * Failed allocations: every record `Create` (and every helper that builds a record or list) returns NULL when an
 * allocation fails, after releasing what it had built so far; it never hands back a half-made record nor writes through
 * a pointer it did not check. Callers treat NULL as "not made": setters and appends given NULL do nothing, and a family's
 * get-or-create (rtr_record_get_or_create, core/rtr_record.h) leaves the field empty for a later call. An entry made for
 * a list is appended or released (rtr_list_append_new, rtr_list_append with a destroy); a deep copy says if it was whole. */
#ifndef PELLARIN_RTR_POOL_H
#define PELLARIN_RTR_POOL_H

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "prg.h"

template <typename T>
struct rtr_pool_info; /* specialised by RTR_POOL */

/* RTR_POOL(Type, per_block): declares Type's pool and string category (a type may use only the
 * category, and never its pool's block size). */
#define RTR_POOL(Type, per_block_count)                                                                                          \
    template <>                                                                                                                  \
    struct rtr_pool_info<Type> {                                                                                                 \
        static constexpr const char *type_name = #Type;                                                                          \
        [[maybe_unused]] static constexpr int32_t per_block = (per_block_count);                                                 \
    }

/* The pool of T, defined on first use. */
template <typename T>
PrgT_Mem_Pool *rtr_pool_get() noexcept {
    static PrgT_Mem_Pool *pool = [] {
        char name[160];
        std::snprintf(name, sizeof name, "(RTR) %s_pmh", rtr_pool_info<T>::type_name);
        return prg_pmo_define(name, sizeof(T), rtr_pool_info<T>::per_block);
    }();
    return pool;
}

/* The string category of T, defined on first use. */
template <typename T>
PrgT_Mem_Pool *rtr_pool_category() noexcept {
    static PrgT_Mem_Pool *category = [] {
        char name[160];
        std::snprintf(name, sizeof name, "(RTR) %s string", rtr_pool_info<T>::type_name);
        return prg_cmo_define(name);
    }();
    return category;
}

/* A zeroed record of T from its pool. */
template <typename T>
T *rtr_pool_alloc() noexcept {
    return static_cast<T *>(prg_pmo_alloc(rtr_pool_get<T>()));
}

/* The end of a Create that allocated parts after its record: `rec` when every one of `parts`
 * (the parts it allocated, or conditions such as `!source || copy`) holds; otherwise NULL, after
 * `destroy(rec)` released the parts that were made. NULL stays NULL. */
template <typename T, typename DestroyFn, typename... Parts>
T *rtr_create_done(T *rec, DestroyFn destroy, const Parts &...parts) noexcept {
    if (rec && !(static_cast<bool>(parts) && ...)) {
        destroy(rec);
        return nullptr;
    }
    return rec;
}

/* A part of rtr_create_done that copies `from`: made when there was nothing to copy or the copy
 * `to` exists. */
inline bool rtr_copied(const void *from, const void *to) noexcept { return !from || to; }

/* A copy of `text` from T's string category (length plus one zeroed bytes); NULL for NULL. */
template <typename T>
char *rtr_pool_string(const char *text) noexcept {
    if (!text) return nullptr;
    size_t n = std::strlen(text);
    char *copy = static_cast<char *>(prg_cmo_alloc(rtr_pool_category<T>(), n + 1));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

#endif
