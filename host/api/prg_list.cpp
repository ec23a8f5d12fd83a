/* Host lists: a ring buffer of element pointers, so appends and removals at either end are
 * O(1) and access by position is direct. An emptied list gives its buffer back, so a list
 * object can be released with prg_mem_free once its elements are gone. */
#include "prg.h"
#include "prg_mem_internal.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <vector>

namespace {

// Maps list positions onto a circular array, and builds sorting, searching, copying and clearing
// on that mapping. Insertion enlarges a full buffer before it touches a cell, and removal gives
// the buffer back with the last element. Positions are taken modulo the capacity, so a cell may be
// addressed only while a buffer exists; callers check the size or grow first. With head 6 and
// capacity 8, position 3 is cell 1.
void **slot(const PrgT_List *l, int32_t i) { return &l->elems[(l->head + i) % l->capacity]; }

void grow(PrgT_List *l) {
    int32_t cap = l->capacity ? l->capacity * 2 : 8;
    auto **e = static_cast<void **>(prg_mem_alloc_unfailing(sizeof(void *) * static_cast<size_t>(cap)));
    // Reads through the old head and capacity, so those fields may change only after this loop.
    // Elements land in list order, which is why head restarts at 0.
    for (int32_t i = 0; i < l->size; ++i) e[i] = *slot(l, i);
    prg_mem_free(l->elems);
    l->elems = e;
    l->capacity = cap;
    l->head = 0;
}

void release_if_empty(PrgT_List *l) {
    if (l->size == 0 && l->elems) {
        prg_mem_free(l->elems);
        l->elems = nullptr;
        l->capacity = 0;
        l->head = 0;
    }
}

// Position -1 is the tail, -2 the head; anything else outside [0,size) is out of range.
int32_t resolve(const PrgT_List *l, int32_t pos) {
    if (pos == PRGC_LISTPOS_TAIL) return l->size - 1;
    if (pos == PRGC_LISTPOS_HEAD) return 0;
    return pos;
}

std::vector<void *> to_vector(const PrgT_List *l) {
    std::vector<void *> v(static_cast<size_t>(l->size));
    for (int32_t i = 0; i < l->size; ++i) v[static_cast<size_t>(i)] = *slot(l, i);
    return v;
}

// Needs at least as many values in v as the list has elements; head and capacity stay as they are.
void from_vector(PrgT_List *l, const std::vector<void *> &v) {
    for (int32_t i = 0; i < l->size; ++i) *slot(l, i) = v[static_cast<size_t>(i)];
}

} // namespace

extern "C" {

// The allocator zeroes the block, and all zeroes is a valid empty list. A failed allocation gives
// NULL.
PrgT_List *prg_list_create(void) { return static_cast<PrgT_List *>(prg_mem_alloc(sizeof(PrgT_List))); }

// Forgets a buffer without freeing it, so use it on raw storage, not on a list that still holds
// elements.
void prg_list_init(PrgT_List *list) {
    if (list) std::memset(list, 0, sizeof *list);
}

int32_t prg_list_size(const PrgT_List *list) { return list ? list->size : 0; }

void *prg_list_access(const PrgT_List *list, int32_t pos) {
    if (!list || list->size == 0) return nullptr;
    int32_t i = resolve(list, pos);
    if (i < 0 || i >= list->size) return nullptr;
    return *slot(list, i);
}

void prg_list_insert(PrgT_List *list, void *elem, int32_t pos) {
    if (!list) return;
    // Positions that fit nowhere append instead of failing, unlike access and removal, which
    // return NULL for them.
    int32_t i = pos == PRGC_LISTPOS_HEAD ? 0 : (pos < 0 || pos > list->size) ? list->size : pos;
    if (list->size == list->capacity) grow(list);
    if (i == 0) {
        // Steps head back one cell, wrapping: head 0 with capacity 8 becomes 7. Adding the
        // capacity first keeps the operand from going negative.
        list->head = (list->head + list->capacity - 1) % list->capacity;
    } else {
        // Runs from the end down so that no element is overwritten before it has moved. The cell
        // at position size is free because a full list has just grown.
        for (int32_t k = list->size; k > i; --k) *slot(list, k) = *slot(list, k - 1);
    }
    ++list->size;
    *slot(list, i) = elem;
}

void *prg_list_remove(PrgT_List *list, int32_t pos) {
    if (!list || list->size == 0) return nullptr;
    int32_t i = resolve(list, pos);
    if (i < 0 || i >= list->size) return nullptr;
    void *elem = *slot(list, i);
    if (i == 0) {
        list->head = (list->head + 1) % list->capacity;
    } else {
        for (int32_t k = i; k < list->size - 1; ++k) *slot(list, k) = *slot(list, k + 1);
    }
    --list->size;
    release_if_empty(list);
    return elem;
}

void prg_list_clear(PrgT_List *list, PrgT_List_Elem_Destroy_Proc proc) {
    if (!list) return;
    while (list->size > 0) {
        // Taking from the head avoids shifting the rest, and the element is already out of the
        // list when proc sees it.
        void *e = prg_list_remove(list, PRGC_LISTPOS_HEAD);
        if (proc) proc(e);
    }
}

// Elements must be blocks of the memory package or NULL, since prg_mem_free aborts on others. The
// list object itself survives, empty.
void prg_list_free(PrgT_List *list) { prg_list_clear(list, prg_mem_free); }

void prg_list_destroy(PrgT_List *list, int32_t free_elems) {
    if (!list) return;
    prg_list_clear(list, free_elems ? prg_mem_free : nullptr);
    // Releases the list object too, so it must come from prg_list_create and not be embedded or on
    // the stack.
    prg_mem_free(list);
}

void prg_list_sort(PrgT_List *list, PrgT_List_Compare_Proc proc) {
    if (!list || list->size < 2 || !proc) return;
    auto v = to_vector(list);
    // The callback returns exactly 1 when its first argument belongs before its second; other
    // results count as not before. Ties keep their order.
    std::stable_sort(v.begin(), v.end(), [proc](void *a, void *b) { return proc(a, b) == 1; });
    from_vector(list, v);
}

// Expects a list already ordered by the same proc. The new element goes before the first one it
// must precede, thus after its equals: with ascending order, 3 put into 1, 3, 5 lands at position
// 2. Without a proc it is appended.
void prg_list_insert_sorted(PrgT_List *list, void *elem, PrgT_List_Compare_Proc proc) {
    if (!list) return;
    int32_t i = 0;
    if (proc)
        while (i < list->size && proc(elem, *slot(list, i)) != 1) ++i;
    else i = list->size;
    prg_list_insert(list, elem, i);
}

void *prg_list_elem_find(const PrgT_List *list, const void *key, PrgT_List_Compare_Proc proc, int32_t *pos) {
    // A stored NULL can match too, so pos, not the return value, tells a match from a miss.
    if (pos) *pos = -1;
    if (!list || !proc) return nullptr;
    for (int32_t i = 0; i < list->size; ++i) {
        void *e = *slot(list, i);
        if (proc(key, e) == 0) {
            if (pos) *pos = i;
            return e;
        }
    }
    return nullptr;
}

// On 0 the element was not stored and stays with the caller. Without a proc no duplicate check is
// made.
int32_t prg_list_insert_tail_unique(PrgT_List *list, void *elem, PrgT_List_Equal_Proc proc) {
    if (!list) return 0;
    if (proc)
        for (int32_t i = 0; i < list->size; ++i)
            if (proc(*slot(list, i), elem) == 1) return 0;
    prg_list_insert(list, elem, PRGC_LISTPOS_TAIL);
    return 1;
}

void prg_list_elems_copy(const PrgT_List *src, PrgT_List *dst) {
    if (!src || !dst || src == dst) return;
    const int32_t n = src->size;
    for (int32_t i = 0; i < n; ++i) {
        const void *e = *slot(src, i);
        void *copy = nullptr;
        if (e) {
            // The size comes from the block's own header, so elements must be memory package
            // blocks. The copy is bytewise: pointers inside an element end up shared.
            size_t size = prg_mem_size(e);
            copy = prg_mem_alloc(size);
            if (!copy) {
                // All or nothing: the copies appended so far are taken back, `dst` stays as it was.
                for (int32_t k = 0; k < i; ++k) prg_mem_free(prg_list_remove(dst, PRGC_LISTPOS_TAIL));
                return;
            }
            std::memcpy(copy, e, size);
        }
        prg_list_insert(dst, copy, PRGC_LISTPOS_TAIL);
    }
}

void prg_list_strings_append(PrgT_List *list, const char *text, ...) {
    if (!list) return;
    va_list ap;
    va_start(ap, text);
    // Only a null pointer ends the arguments, so callers must pass one last.
    for (const char *t = text; t; t = va_arg(ap, const char *)) prg_list_insert(list, prg_string_copy(t), PRGC_LISTPOS_TAIL);
    va_end(ap);
}

} // extern "C"
