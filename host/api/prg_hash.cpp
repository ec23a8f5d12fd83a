// String-keyed hash tables. Keys are copied; items belong to the caller. Insertion order is
// kept so that key and item lists come out in a stable, reproducible order.
#include "prg.h"

#include <cctype>
#include <list>
#include <string>
#include <unordered_map>

namespace {

std::string fold(const char *key, bool ignore_case) {
    std::string k = key ? key : "";
    if (ignore_case)
        for (char &c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

struct Entry {
    void *item;
    std::list<std::string>::iterator order; // the key as inserted, in insertion order
};

} // namespace

struct PrgT_String_Hash_Table {
    bool ignore_case = false;
    std::unordered_map<std::string, Entry> map;
    std::list<std::string> order;
};

extern "C" {

PrgT_String_Hash_Table *prg_string_hash_table_create(int32_t size, int32_t count) {
    return prg_string_hash_table_create_options(size, count, 0);
}

PrgT_String_Hash_Table *prg_string_hash_table_create_options(int32_t size, int32_t, int32_t options) {
    auto *t = new PrgT_String_Hash_Table;
    t->ignore_case = (options & PRGC_HASH_OPTION_IGNORE_CASE) != 0;
    if (size > 0) t->map.reserve(static_cast<size_t>(size));
    return t;
}

int32_t prg_string_hash_table_item_insert(PrgT_String_Hash_Table *table, const char *key, void *item,
                                          void **old_item) {
    if (old_item) *old_item = nullptr;
    if (!table || !key) return 0;
    std::string k = fold(key, table->ignore_case);
    auto it = table->map.find(k);
    if (it != table->map.end()) {
        if (old_item) *old_item = it->second.item;
        it->second.item = item;
        return 0;
    }
    table->order.emplace_back(key);
    table->map.emplace(std::move(k), Entry{item, std::prev(table->order.end())});
    return 1;
}

void *prg_string_hash_table_item_get(const PrgT_String_Hash_Table *table, const char *key) {
    if (!table || !key) return nullptr;
    auto it = table->map.find(fold(key, table->ignore_case));
    return it == table->map.end() ? nullptr : it->second.item;
}

void *prg_string_hash_table_item_remove(PrgT_String_Hash_Table *table, const char *key) {
    if (!table || !key) return nullptr;
    auto it = table->map.find(fold(key, table->ignore_case));
    if (it == table->map.end()) return nullptr;
    void *item = it->second.item;
    table->order.erase(it->second.order);
    table->map.erase(it);
    return item;
}

int32_t prg_string_hash_table_count(const PrgT_String_Hash_Table *table) {
    return table ? static_cast<int32_t>(table->map.size()) : 0;
}

PrgT_List *prg_string_hash_table_keys_get(const PrgT_String_Hash_Table *table) {
    PrgT_List *l = prg_list_create();
    if (table)
        for (auto &k : table->order) prg_list_insert(l, prg_string_copy(k.c_str()), PRGC_LISTPOS_TAIL);
    return l;
}

PrgT_List *prg_string_hash_table_items_get(const PrgT_String_Hash_Table *table) {
    PrgT_List *l = prg_list_create();
    if (table)
        for (auto &k : table->order)
            prg_list_insert(l, table->map.at(fold(k.c_str(), table->ignore_case)).item, PRGC_LISTPOS_TAIL);
    return l;
}

void prg_string_hash_table_free(PrgT_String_Hash_Table *table) { delete table; }

void prg_string_hash_table_free_proc(PrgT_String_Hash_Table *table, PrgT_List_Elem_Destroy_Proc proc) {
    if (!table) return;
    if (proc)
        for (auto &k : table->order) proc(table->map.at(fold(k.c_str(), table->ignore_case)).item);
    delete table;
}

} // extern "C"
