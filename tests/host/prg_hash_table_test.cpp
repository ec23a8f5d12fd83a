/* The string hash tables against a reference model: inserts, replacements and removals in a
 * long pseudo-random sequence (enough to grow the index several times and to drop removed
 * entries), with the items, the count and the keys and items in insertion order checked as it
 * goes; keys that differ only in case, with and without the ignore-case option. */
#include <gtest/gtest.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "prg.h"

namespace {

std::vector<std::string> keys_of(const PrgT_String_Hash_Table *t) {
    std::vector<std::string> out;
    PrgT_List *keys = prg_string_hash_table_keys_get(t);
    for (int32_t i = 0; i < prg_list_size(keys); ++i) out.emplace_back(static_cast<char *>(prg_list_access(keys, i)));
    prg_list_destroy(keys, 1);
    return out;
}

std::vector<void *> items_of(const PrgT_String_Hash_Table *t) {
    std::vector<void *> out;
    PrgT_List *items = prg_string_hash_table_items_get(t);
    for (int32_t i = 0; i < prg_list_size(items); ++i) out.push_back(prg_list_access(items, i));
    prg_list_destroy(items, 0);
    return out;
}

// The reference: (key as first inserted, item) in insertion order.
struct Reference {
    bool ignore_case;
    std::vector<std::pair<std::string, void *>> entries;
    std::vector<std::pair<std::string, void *>>::iterator find(const std::string &key) {
        return std::find_if(entries.begin(), entries.end(), [&](const auto &e) {
            return ignore_case ? strcasecmp(e.first.c_str(), key.c_str()) == 0 : e.first == key;
        });
    }
};

void run_sequence(bool ignore_case) {
    SCOPED_TRACE(ignore_case ? "ignore case" : "exact");
    PrgT_String_Hash_Table *t = prg_string_hash_table_create_options(4, 4, ignore_case ? PRGC_HASH_OPTION_IGNORE_CASE : 0);
    Reference ref{ignore_case, {}};
    static char items[64];
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 8) & 0xffff; };
    for (int step = 0; step < 3000; ++step) {
        // Keys of varied length (short and past any inline-string size), some only differing in case.
        const uint32_t r = next();
        std::string key = "GigabitEthernet" + std::to_string(r % 200) + (r % 7 == 0 ? "/0/0.100" : "");
        if (r % 5 == 0) key[0] = 'g';
        void *item = &items[r % 64];
        auto it = ref.find(key);
        if (next() % 3 == 0) {
            void *removed = prg_string_hash_table_item_remove(t, key.c_str());
            ASSERT_EQ(removed, it == ref.entries.end() ? nullptr : it->second) << key;
            if (it != ref.entries.end()) ref.entries.erase(it);
        } else {
            void *old = &items[0];
            const int32_t fresh = prg_string_hash_table_item_insert(t, key.c_str(), item, &old);
            ASSERT_EQ(fresh, it == ref.entries.end() ? 1 : 0) << key;
            ASSERT_EQ(old, it == ref.entries.end() ? nullptr : it->second) << key;
            if (it == ref.entries.end()) ref.entries.emplace_back(key, item);
            else it->second = item;
        }
        ASSERT_EQ(prg_string_hash_table_count(t), static_cast<int32_t>(ref.entries.size()));
        if (step % 500 == 0 || step == 2999) {
            std::vector<std::string> keys;
            std::vector<void *> values;
            for (const auto &[k, v] : ref.entries) keys.push_back(k), values.push_back(v);
            ASSERT_EQ(keys_of(t), keys);
            ASSERT_EQ(items_of(t), values);
            for (const auto &[k, v] : ref.entries) {
                ASSERT_EQ(prg_string_hash_table_item_get(t, k.c_str()), v) << k;
                // The same key in other case: the same item ignoring case, else whatever that key holds.
                const std::string other = (k[0] == 'g' ? "G" : "g") + k.substr(1);
                auto o = ref.find(other);
                ASSERT_EQ(prg_string_hash_table_item_get(t, other.c_str()),
                          ignore_case ? v : (o == ref.entries.end() ? nullptr : o->second))
                    << other;
            }
        }
    }
    int calls = 0;
    static int *counter;
    counter = &calls;
    prg_string_hash_table_free_proc(t, [](void *) { ++*counter; });
    EXPECT_EQ(calls, static_cast<int>(ref.entries.size())) << "each item is passed to the procedure once";
}

TEST(PrgHashTable, LongSequencesOfInsertsReplacementsAndRemovalsMatchAReference) {
    run_sequence(false);
    run_sequence(true);
}

TEST(PrgHashTable, EmptyKeysNullArgumentsAndReinsertionAfterRemoval) {
    PrgT_String_Hash_Table *t = prg_string_hash_table_create(0, 0);
    int a = 1, b = 2;
    EXPECT_EQ(prg_string_hash_table_item_get(t, "x"), nullptr) << "an empty table finds nothing";
    EXPECT_EQ(prg_string_hash_table_item_remove(t, "x"), nullptr);
    EXPECT_EQ(prg_string_hash_table_item_insert(t, "", &a, nullptr), 1) << "the empty text is a key like any other";
    EXPECT_EQ(prg_string_hash_table_item_get(t, ""), &a);
    EXPECT_EQ(prg_string_hash_table_item_insert(t, nullptr, &a, nullptr), 0);
    EXPECT_EQ(prg_string_hash_table_item_insert(t, "k", &b, nullptr), 1);
    EXPECT_EQ(prg_string_hash_table_item_remove(t, ""), &a);
    EXPECT_EQ(prg_string_hash_table_item_insert(t, "", &b, nullptr), 1) << "a removed key comes back as new, last in order";
    EXPECT_EQ(keys_of(t), (std::vector<std::string>{"k", ""}));
    EXPECT_EQ(prg_string_hash_table_count(nullptr), 0);
    EXPECT_EQ(prg_string_hash_table_item_get(nullptr, "k"), nullptr);
    prg_string_hash_table_free(t);
    prg_string_hash_table_free(nullptr);
    prg_string_hash_table_free_proc(nullptr, nullptr);
}

} // namespace
