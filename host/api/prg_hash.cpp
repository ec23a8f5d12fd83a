/* String-keyed hash tables. Keys are copied; items belong to the caller. Insertion order is
 * kept so that key and item lists come out in a stable, reproducible order.
 *
 * An import keeps a table of interfaces per device for the whole run, so a table is compact:
 * its entries (key offset, hash, item) in insertion order in one array, the keys as inserted in
 * one text, and an open-addressing index of entry numbers; no allocation per key. */
#include "prg.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kEmpty = 0;         // index cell never used
constexpr uint32_t kGone = UINT32_MAX; // index cell of a removed entry (probing goes on past it)
constexpr uint32_t kDead = UINT32_MAX; // key offset of a removed entry

struct Entry {
    uint32_t key; // offset of the key in the table's key text, kDead once removed
    uint32_t hash;
    void *item;
};

unsigned char fold(unsigned char c, bool ignore_case) { return ignore_case ? static_cast<unsigned char>(std::tolower(c)) : c; }

uint32_t key_hash(const char *key, bool ignore_case) {
    uint32_t h = 2166136261u;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(key); *p; ++p)
        h = (h ^ fold(*p, ignore_case)) * 16777619u;
    return h;
}

bool key_equal(const char *a, const char *b, bool ignore_case) {
    if (!ignore_case) return std::strcmp(a, b) == 0;
    for (;; ++a, ++b) {
        const unsigned char x = fold(static_cast<unsigned char>(*a), true);
        if (x != fold(static_cast<unsigned char>(*b), true)) return false;
        if (x == 0) return true;
    }
}

} // namespace

struct PrgT_String_Hash_Table {
    bool ignore_case = false;
    std::vector<Entry> entries;  // insertion order; removed ones stay until the next rebuild
    std::string keys;            // each key as inserted, followed by '\0'
    std::vector<uint32_t> index; // entry number + 1, kEmpty or kGone; size 0 or a power of two
    uint32_t live = 0;           // entries not removed
    uint32_t used = 0;           // index cells not kEmpty

    const char *key_of(const Entry &e) const { return keys.data() + e.key; }

    // The index cell holding `key`, or SIZE_MAX.
    size_t find(const char *key, uint32_t h) const {
        if (index.empty()) return SIZE_MAX;
        const size_t mask = index.size() - 1;
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const uint32_t c = index[i];
            if (c == kEmpty) return SIZE_MAX;
            if (c != kGone) {
                const Entry &e = entries[c - 1];
                if (e.hash == h && key_equal(key_of(e), key, ignore_case)) return i;
            }
        }
    }

    // Drops removed entries and their keys, and builds an index for at least `want` entries at
    // most three quarters full.
    void rebuild(size_t want) {
        if (live != entries.size()) {
            std::vector<Entry> kept;
            std::string texts;
            kept.reserve(live);
            for (const Entry &e : entries) {
                if (e.key == kDead) continue;
                const char *k = key_of(e);
                kept.push_back(Entry{static_cast<uint32_t>(texts.size()), e.hash, e.item});
                texts.append(k, std::strlen(k) + 1);
            }
            entries.swap(kept);
            keys.swap(texts);
        }
        size_t size = 8;
        while (size * 3 < want * 4) size *= 2;
        index.assign(size, kEmpty);
        const size_t mask = size - 1;
        for (size_t n = 0; n < entries.size(); ++n) {
            size_t i = entries[n].hash & mask;
            while (index[i] != kEmpty) i = (i + 1) & mask;
            index[i] = static_cast<uint32_t>(n + 1);
        }
        used = static_cast<uint32_t>(entries.size());
    }
};

extern "C" {

PrgT_String_Hash_Table *prg_string_hash_table_create(int32_t size, int32_t count) {
    return prg_string_hash_table_create_options(size, count, 0);
}

PrgT_String_Hash_Table *prg_string_hash_table_create_options(int32_t size, int32_t, int32_t options) {
    auto *t = new PrgT_String_Hash_Table;
    t->ignore_case = (options & PRGC_HASH_OPTION_IGNORE_CASE) != 0;
    // The size is a hint; a large one is not taken at its word, the table grows as it fills.
    if (size > 0) t->entries.reserve(static_cast<size_t>(std::min<int32_t>(size, 32)));
    return t;
}

int32_t prg_string_hash_table_item_insert(PrgT_String_Hash_Table *table, const char *key, void *item, void **old_item) {
    if (old_item) *old_item = nullptr;
    if (!table || !key) return 0;
    const uint32_t h = key_hash(key, table->ignore_case);
    const size_t at = table->find(key, h);
    if (at != SIZE_MAX) {
        Entry &e = table->entries[table->index[at] - 1];
        if (old_item) *old_item = e.item;
        e.item = item;
        return 0;
    }
    if (table->entries.size() >= kGone - 1) return 0; // entry numbers must stay below the markers
    if ((table->used + 1) * 4 > table->index.size() * 3) table->rebuild(table->live + 1);
    const size_t mask = table->index.size() - 1;
    size_t i = h & mask;
    while (table->index[i] != kEmpty && table->index[i] != kGone) i = (i + 1) & mask;
    if (table->index[i] == kEmpty) ++table->used;
    table->entries.push_back(Entry{static_cast<uint32_t>(table->keys.size()), h, item});
    table->keys.append(key, std::strlen(key) + 1);
    table->index[i] = static_cast<uint32_t>(table->entries.size());
    ++table->live;
    return 1;
}

void *prg_string_hash_table_item_get(const PrgT_String_Hash_Table *table, const char *key) {
    if (!table || !key) return nullptr;
    const size_t at = table->find(key, key_hash(key, table->ignore_case));
    return at == SIZE_MAX ? nullptr : table->entries[table->index[at] - 1].item;
}

void *prg_string_hash_table_item_remove(PrgT_String_Hash_Table *table, const char *key) {
    if (!table || !key) return nullptr;
    const size_t at = table->find(key, key_hash(key, table->ignore_case));
    if (at == SIZE_MAX) return nullptr;
    Entry &e = table->entries[table->index[at] - 1];
    void *item = e.item;
    e.key = kDead;
    table->index[at] = kGone;
    --table->live;
    // Removed entries are dropped once they outnumber the live ones.
    if (table->entries.size() > 2 * static_cast<size_t>(table->live) + 8) table->rebuild(table->live);
    return item;
}

int32_t prg_string_hash_table_count(const PrgT_String_Hash_Table *table) { return table ? static_cast<int32_t>(table->live) : 0; }

PrgT_List *prg_string_hash_table_keys_get(const PrgT_String_Hash_Table *table) {
    PrgT_List *l = prg_list_create();
    if (!l) return nullptr; // no list: no key copies that nothing would hold
    if (table)
        for (const Entry &e : table->entries)
            if (e.key != kDead) prg_list_insert(l, prg_string_copy(table->key_of(e)), PRGC_LISTPOS_TAIL);
    return l;
}

PrgT_List *prg_string_hash_table_items_get(const PrgT_String_Hash_Table *table) {
    PrgT_List *l = prg_list_create();
    if (table)
        for (const Entry &e : table->entries)
            if (e.key != kDead) prg_list_insert(l, e.item, PRGC_LISTPOS_TAIL);
    return l;
}

void prg_string_hash_table_free(PrgT_String_Hash_Table *table) { delete table; }

void prg_string_hash_table_free_proc(PrgT_String_Hash_Table *table, PrgT_List_Elem_Destroy_Proc proc) {
    if (!table) return;
    if (proc)
        for (const Entry &e : table->entries)
            if (e.key != kDead) proc(e.item);
    delete table;
}

} // extern "C"
