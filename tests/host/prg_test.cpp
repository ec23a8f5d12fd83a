/* Host lists, hash tables, the memory package and string helpers. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "prg.h"
#include "prg_mem_fail.h"

namespace {

// Walks the list by position from the head, so the result shows the logical order, whatever the
// layout of the buffer behind it.
std::vector<long> values(const PrgT_List *l) {
    std::vector<long> v;
    for (int32_t i = 0; i < prg_list_size(l); ++i) v.push_back(reinterpret_cast<long>(prg_list_access(l, i)));
    return v;
}
// Stores a number in the pointer itself, so the tests need no allocation per element. Such lists
// must be destroyed with 0, since 1 would try to free these numbers as memory blocks.
void *p(long v) { return reinterpret_cast<void *>(v); }

// Returns 1 when the first value belongs before the second, which is the sign the list functions
// sort by: order_long(1, 5) is 1, and 1 ends up ahead of 5. This is the reverse of strcmp and of
// prg_string_order.
int32_t order_long(const void *a, const void *b) {
    long x = reinterpret_cast<long>(a), y = reinterpret_cast<long>(b);
    return x < y ? 1 : x > y ? -1 : 0;
}
// The unique insert expects a nonzero answer for equal elements. An ordering function would not do
// here, because it gives 0 for equal.
int32_t equal_long(const void *a, const void *b) { return a == b; }

} // namespace

TEST(PrgList, PositionsMinusOneTailMinusTwoHead) {
    PrgT_List l;
    prg_list_init(&l);
    EXPECT_EQ(prg_list_access(&l, -1), nullptr);
    EXPECT_EQ(prg_list_remove(&l, -2), nullptr);
    // After two inserts at the tail and one at the head the list is 1, 2, 3. Inserting 9 at
    // position 1 pushes 2 and 3 back, and position 100 falls back to the tail.
    prg_list_insert(&l, p(2), -1);
    prg_list_insert(&l, p(3), -1);
    prg_list_insert(&l, p(1), -2);
    prg_list_insert(&l, p(9), 1);   // before position 1
    prg_list_insert(&l, p(7), 100); // past the end appends
    EXPECT_EQ(values(&l), (std::vector<long>{1, 9, 2, 3, 7}));
    EXPECT_EQ(prg_list_access(&l, -1), p(7));
    EXPECT_EQ(prg_list_access(&l, -2), p(1));
    // Positions count from 0, so 5 is one past the last of five elements. Only -1 and -2 have a
    // meaning below zero; other negative positions find nothing.
    EXPECT_EQ(prg_list_access(&l, 5), nullptr);
    EXPECT_EQ(prg_list_access(&l, -3), nullptr);
    EXPECT_EQ(prg_list_remove(&l, 1), p(9));
    EXPECT_EQ(prg_list_remove(&l, -1), p(7));
    EXPECT_EQ(prg_list_remove(&l, -2), p(1));
    EXPECT_EQ(values(&l), (std::vector<long>{2, 3}));
    // The list structure is on the stack, so it is cleared and not destroyed. The elements are
    // plain numbers, hence no release function is passed.
    prg_list_clear(&l, nullptr);
    EXPECT_EQ(l.elems, nullptr) << "an emptied list gives its buffer back";
    EXPECT_EQ(prg_list_size(nullptr), 0);
}

TEST(PrgList, RingBufferSurvivesManyHeadAndTailOperations) {
    PrgT_List *l = prg_list_create();
    std::vector<long> model;
    // Every third value goes in at the head and every seventh step takes one out there, so the
    // start of the ring keeps moving while it grows. Step 0 inserts and removes its only element,
    // which also covers reuse of an emptied list. Of 1000 values 143 are removed and 857 remain to
    // compare.
    for (long i = 0; i < 1000; ++i) {
        if (i % 3 == 0) {
            prg_list_insert(l, p(i), -2);
            model.insert(model.begin(), i);
        } else {
            prg_list_insert(l, p(i), -1);
            model.push_back(i);
        }
        if (i % 7 == 0) {
            EXPECT_EQ(prg_list_remove(l, -2), p(model.front()));
            model.erase(model.begin());
        }
    }
    EXPECT_EQ(values(l), model);
    prg_list_destroy(l, 0);
}

TEST(PrgList, SortedInsertFindUniqueAndSort) {
    PrgT_List *l = prg_list_create();
    for (long v : {5, 1, 4, 1, 3}) prg_list_insert_sorted(l, p(v), order_long);
    EXPECT_EQ(values(l), (std::vector<long>{1, 1, 3, 4, 5}));
    int32_t pos = 0;
    EXPECT_EQ(prg_list_elem_find(l, p(4), order_long, &pos), p(4));
    // The position counts from 0 in 1, 1, 3, 4, 5. A failed search sets it to -1, so an old
    // position cannot be taken for a hit.
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(prg_list_elem_find(l, p(8), order_long, &pos), nullptr);
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(prg_list_insert_tail_unique(l, p(3), equal_long), 0);
    // The value 0 is a null pointer as an element, and the list accepts it like any other. It is
    // appended behind 5, so the sort that follows has something to move.
    EXPECT_EQ(prg_list_insert_tail_unique(l, p(0), equal_long), 1);
    prg_list_sort(l, order_long);
    EXPECT_EQ(values(l), (std::vector<long>{0, 1, 1, 3, 4, 5}));
    prg_list_destroy(l, 0);
}

TEST(PrgList, DestroyWithElementsAndElementCopiesAreIndependent) {
    // Taken before the first allocation, so the comparison at the end covers both lists, their
    // buffers and every string.
    int64_t general = prg_mem_general_live_count();
    PrgT_List *a = prg_list_create();
    prg_list_strings_append(a, "one", "two", nullptr);
    PrgT_List *b = prg_list_create();
    prg_list_elems_copy(a, b);
    ASSERT_EQ(prg_list_size(b), 2);
    EXPECT_STREQ(static_cast<char *>(prg_list_access(b, 1)), "two");
    EXPECT_NE(prg_list_access(a, 1), prg_list_access(b, 1));
    // Releasing the source first makes the next read meaningful: if the copy had shared the
    // strings, it would now read freed memory.
    prg_list_destroy(a, 1);
    EXPECT_STREQ(static_cast<char *>(prg_list_access(b, 0)), "one");
    prg_list_free(b); // elements released, list stays usable
    EXPECT_EQ(prg_list_size(b), 0);
    prg_list_destroy(b, 1);
    EXPECT_EQ(prg_mem_general_live_count(), general);
}

TEST(PrgMem, PoolsCountLiveBlocksAndShareTheGeneralFree) {
    PrgT_Mem_Pool *pool = prg_pmo_define("(RTR) Test_Record_pmh", 24, 32);
    EXPECT_EQ(prg_pmo_define("(RTR) Test_Record_pmh", 24, 32), pool) << "defining twice finds the pool";
    // A pool has one record size, given when it is defined. A category has none, so each
    // allocation from it states its own.
    PrgT_Mem_Pool *cat = prg_cmo_define("(RTR) Test_Record string");
    void *r1 = prg_pmo_alloc(pool);
    void *r2 = prg_pmo_alloc(pool);
    char *s = static_cast<char *>(prg_cmo_alloc(cat, 6));
    EXPECT_EQ(prg_mem_size(r1), 24u);
    EXPECT_EQ(std::memcmp(r1, std::string(24, '\0').data(), 24), 0) << "records come zeroed";
    EXPECT_EQ(prg_mem_pool_live_count("(RTR) Test_Record_pmh"), 2);
    EXPECT_EQ(prg_mem_pool_live_count("(RTR) Test_Record string"), 1);
    // An unknown name gives -1, which keeps it apart from a known pool with no live blocks, which
    // gives 0.
    EXPECT_EQ(prg_mem_pool_live_count("(RTR) No_Such_pmh"), -1);
    // Pool records and category blocks go back through the same call, which gets nothing but the
    // pointer and still lowers the right count. A null pointer is accepted.
    prg_mem_free(r1);
    prg_mem_free(r2);
    prg_mem_free(s);
    prg_mem_free(nullptr);
    EXPECT_EQ(prg_mem_pool_live_count("(RTR) Test_Record_pmh"), 0);
    EXPECT_EQ(prg_mem_pools_live_report(nullptr, nullptr), 0);
}

TEST(PrgHash, InsertReplaceRemoveKeysInInsertionOrder) {
    PrgT_String_Hash_Table *t = prg_string_hash_table_create(100, 200);
    int a = 1, b = 2, c = 3;
    // Starts as a junk pointer, so the null afterwards proves that the insert wrote it. The insert
    // returns 1 for a new key and 0 when it replaced a value, and hands back the old value so that
    // the caller can release it.
    void *old = p(99);
    EXPECT_EQ(prg_string_hash_table_item_insert(t, "r2", &b, &old), 1);
    EXPECT_EQ(old, nullptr);
    prg_string_hash_table_item_insert(t, "r1", &a, nullptr);
    EXPECT_EQ(prg_string_hash_table_item_insert(t, "r2", &c, &old), 0);
    EXPECT_EQ(old, &b);
    EXPECT_EQ(prg_string_hash_table_item_get(t, "r2"), &c);
    EXPECT_EQ(prg_string_hash_table_item_get(t, "R2"), nullptr) << "keys compare exactly by default";
    PrgT_List *keys = prg_string_hash_table_keys_get(t);
    ASSERT_EQ(prg_list_size(keys), 2);
    // "r2" is still first: replacing its value kept its place. The list and its key strings belong
    // to the caller, who destroys both.
    EXPECT_STREQ(static_cast<char *>(prg_list_access(keys, 0)), "r2");
    prg_list_destroy(keys, 1);
    EXPECT_EQ(prg_string_hash_table_item_remove(t, "r2"), &c);
    EXPECT_EQ(prg_string_hash_table_count(t), 1);
    // The values are addresses of local variables, so the table has to be freed without freeing
    // its items.
    prg_string_hash_table_free(t);

    PrgT_String_Hash_Table *ci = prg_string_hash_table_create_options(100, 512, PRGC_HASH_OPTION_IGNORE_CASE);
    prg_string_hash_table_item_insert(ci, "Ospf", &a, nullptr);
    EXPECT_EQ(prg_string_hash_table_item_get(ci, "OSPF"), &a);
    prg_string_hash_table_free_proc(ci, nullptr);
}

TEST(PrgString, DecompOrdersAndBoundedCopy) {
    // Each character of the separator text separates on its own, as ";," shows. Two separators in
    // a row enclose an empty part, and an empty text gives one empty part, not an empty list. Only
    // a null text gives no list.
    struct Case {
        const char *text, *sep;
        std::vector<std::string> parts;
    } cases[] = {
        {"a:b", ":", {"a", "b"}},
        {"a::b", ":", {"a", "", "b"}},
        {"", ",", {""}},
        {"x;y,z", ";,", {"x", "y", "z"}},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text);
        PrgT_List *l = prg_str_decomp(c.text, c.sep);
        std::vector<std::string> got;
        for (int32_t i = 0; i < prg_list_size(l); ++i) got.emplace_back(static_cast<char *>(prg_list_access(l, i)));
        EXPECT_EQ(got, c.parts);
        prg_list_destroy(l, 1);
    }
    EXPECT_EQ(prg_str_decomp(nullptr, ","), nullptr);
    EXPECT_EQ(prg_string_order_case_insensitive("Ethernet0", "ETHERNET0"), 0);
    EXPECT_LT(prg_string_order("a", "b"), 0);
    // This compares the pointers, not the characters: equal texts give the same constant string.
    EXPECT_EQ(prg_string_const("x"), prg_string_const("x"));
    char buf[4];
    EXPECT_STREQ(prg_string_copy_to_buffer(buf, sizeof buf, "abcdef"), "abc");
}

/* Out of memory, the list copy and the splitter keep nothing half-made: the copy appends all or
 * none of the elements, the split gives NULL; no block is left behind (before, a failed copy
 * wrote through NULL and a failed split handed out a list with holes). */
TEST(PrgList, FailedAllocationsInCopyAndSplitKeepNothing) {
    PrgT_List *src = prg_list_create();
    prg_list_strings_append(src, "one", "two", "three", nullptr);
    // One round for each of the three source strings, so the failure hits the first, a middle and
    // the last copy. In the later rounds there are finished copies to take back.
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("element copy " + std::to_string(n) + " fails");
        PrgT_List *dst = prg_list_create();
        prg_list_strings_append(dst, "kept", nullptr);
        // Counted after the target has its own element, so the baseline includes that and any
        // growth comes from the failed copy.
        const int64_t general = prg_mem_general_live_count();
        prg_mem_fail_nth_set(n);
        prg_list_elems_copy(src, dst);
        // Zero means the planned failure really happened; without this check a round could pass
        // untested. It must be read before the next line switches the failures off.
        EXPECT_EQ(prg_mem_fail_pending(), 0);
        prg_mem_fail_nth_set(0);
        ASSERT_EQ(prg_list_size(dst), 1);
        EXPECT_STREQ(static_cast<char *>(prg_list_access(dst, 0)), "kept");
        EXPECT_EQ(prg_mem_general_live_count(), general);
        prg_list_destroy(dst, 1);
    }
    prg_list_destroy(src, 1);

    // The number of allocations in a split is not assumed. The loop fails one later allocation
    // each round until a split finishes without reaching it. With five needed at least, the first
    // success cannot come before round 6.
    for (int n = 1;; ++n) {
        SCOPED_TRACE("split allocation " + std::to_string(n) + " fails");
        const int64_t general = prg_mem_general_live_count();
        prg_mem_fail_nth_set(n);
        PrgT_List *parts = prg_str_decomp("a,b,,c", ",");
        const bool failed = prg_mem_fail_pending() == 0;
        prg_mem_fail_nth_set(0);
        if (!failed) {
            EXPECT_EQ(prg_list_size(parts), 4);
            prg_list_destroy(parts, 1);
            EXPECT_GE(n, 6); // the list and its four parts
            break;
        }
        EXPECT_EQ(parts, nullptr);
        EXPECT_EQ(prg_mem_general_live_count(), general);
        // The expectations above do not stop the test, so a list that was wrongly returned is
        // still released here.
        prg_list_destroy(parts, 1);
    }
}
