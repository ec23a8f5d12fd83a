/* The family-neutral record helpers: zeroed plain records, list append/tail/find (with and
 * without moving the hit to the tail), positional access and move-to-tail, the owner-list
 * helpers, emptying a list, destroys that clear the holder (lists, text lists, owned records),
 * the copy of a text list, and the text matchers. */
#include <string>
#include <vector>

#include "core/rtr_list.h"
#include "core/rtr_record.h"
#include "support/pool_balance.h"

namespace {

// The name is borrowed: the tests store string literals or null in it, and the destroy callbacks
// free just the record. Heap text put here would need its own release.
struct Item {
    int32_t id;
    const char *name;
};

class RecordHelpers : public PoolBalanceTest {
protected:
    // Releases what a test left in the list before the base TearDown runs. Several tests never
    // touch list_, so the destroy helper has to accept a holder that is still null.
    void TearDown() override {
        rtr_list_destroy_clear<Item>(&list_, [](Item *e) { prg_mem_free(e); });
        EXPECT_EQ(list_, nullptr);
        PoolBalanceTest::TearDown();
    }
    // Appends at the tail and hands back the stored record. The list is created by the first
    // append, so a test that needs list_ itself has to add something first.
    Item *add(int32_t id, const char *name) {
        Item *e = rtr_plain_alloc<Item>();
        e->id = id;
        e->name = name;
        return rtr_list_append(&list_, e);
    }
    // Shows an empty slot as 0, which is why the tests number their records from 1. Reading the
    // order this way does not change it.
    std::vector<int32_t> order() const {
        std::vector<int32_t> ids;
        for (Item *e : rtr_list_of<Item>(list_)) ids.push_back(e ? e->id : 0);
        return ids;
    }
    PrgT_List *list_ = nullptr;
};

TEST_F(RecordHelpers, PlainAllocIsZeroedAndAppendCreatesTheList) {
    Item *e = rtr_plain_alloc<Item>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->id, 0);
    EXPECT_EQ(e->name, nullptr);
    // This record never entered list_, so TearDown would not release it.
    prg_mem_free(e);
    EXPECT_EQ(rtr_list_tail<Item>(list_), nullptr);
    // The entry is checked before the list is made; otherwise a refused append would leave an
    // empty list behind in the holder.
    EXPECT_EQ(rtr_list_append<Item>(&list_, nullptr), nullptr);
    EXPECT_EQ(list_, nullptr) << "a NULL entry creates no list";
    add(1, "a");
    ASSERT_NE(list_, nullptr);
    EXPECT_EQ(rtr_list_tail<Item>(list_)->id, 1);
}

TEST_F(RecordHelpers, FindsFromTheHeadAndMoveOnlyWhenAsked) {
    add(1, "a");
    // The raw insert is needed here because rtr_list_append refuses a null entry.
    prg_list_insert(list_, nullptr, PRGC_LISTPOS_TAIL); /* empty slots are passed over */
    add(2, "b");
    add(3, "b");
    add(4, "c");
    // Reads the entry without a null check, so it relies on the find helpers never offering it an
    // empty slot.
    auto named_b = [](const Item *e) { return rtr_text_exact(e->name, "b"); };
    // The position counts empty slots as well: 1 is at 0, the empty slot at 1, and the first "b"
    // at 2.
    EXPECT_EQ(rtr_list_find_pos<Item>(list_, named_b), 2);
    // Records 2 and 3 both match; the one nearer the head wins. Without a third argument the hit
    // stays where it is, as with an explicit false.
    EXPECT_EQ(rtr_list_find<Item>(list_, named_b)->id, 2);
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 0, 2, 3, 4}));
    EXPECT_EQ(rtr_list_find<Item>(list_, named_b, false)->id, 2);
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 0, 2, 3, 4}));
    // Record 2 leaves position 2 and goes to the end, so 3 and 4 each move up by one while the
    // empty slot stays at position 1.
    EXPECT_EQ(rtr_list_find_to_tail<Item>(list_, named_b)->id, 2);
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 0, 3, 4, 2}));
    // With true the plain find moves its hit too: 4 goes from position 3 to the tail, behind 2.
    EXPECT_EQ(rtr_list_find<Item>(
                  list_, [](const Item *e) { return e->id == 4; }, true)
                  ->id,
              4);
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 0, 3, 2, 4}));
    EXPECT_EQ(rtr_list_find_to_tail<Item>(list_, [](const Item *e) { return e->id == 9; }), nullptr);
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 0, 3, 2, 4})) << "a miss keeps the order";
    // A null list counts as a miss: no record, and position -1.
    EXPECT_EQ(rtr_list_find<Item>(nullptr, named_b), nullptr);
    EXPECT_EQ(rtr_list_find_pos<Item>(nullptr, named_b), -1);
}

// The slots variant hands null entries to the match, whereas the plain find helpers pass over
// them. A match used with it must therefore cope with null.
TEST_F(RecordHelpers, SlotsAreOfferedToTheMatchOfTextLists) {
    PrgT_List *texts = nullptr;
    char a[] = "a";
    rtr_list_append(&texts, a);
    prg_list_insert(texts, nullptr, PRGC_LISTPOS_TAIL);
    prg_list_insert(texts, nullptr, PRGC_LISTPOS_TAIL);
    // The null returned here is the matched entry itself, so the result alone cannot tell a hit on
    // an absent text from a miss.
    EXPECT_EQ(rtr_list_find_to_tail_slots<char>(texts, [](const char *t) { return t == nullptr; }), nullptr);
    EXPECT_EQ(prg_list_access(texts, 0), a) << "the absent text moved, the order of the rest kept";
    // The text goes from position 0 to the end, behind the two empty slots, and the next check
    // reads it there.
    EXPECT_EQ(rtr_list_find_to_tail_slots<char>(texts, [](const char *t) { return rtr_text_exact(t, "a"); }), a);
    EXPECT_EQ(prg_list_access(texts, PRGC_LISTPOS_TAIL), a);
    // The one text in the list is an array on the stack, so the list must go without releasing its
    // entries.
    prg_list_destroy(texts, 0);
}

TEST_F(RecordHelpers, CurrentOrAppendAndTailDestroy) {
    auto make = [] { return rtr_plain_alloc<Item>(); };
    // There is no list yet, so the helper calls make, creates the list and stores the new record
    // as its tail.
    Item *first = rtr_list_current_or_append<Item>(&list_, make);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(rtr_list_current_or_append<Item>(&list_, make), first) << "the current entry is reused";
    // Unlinks the tail and destroys it but keeps the list, so the size falls from 1 to 0 and list_
    // stays valid.
    rtr_list_tail_destroy<Item>(list_, [](Item *e) { prg_mem_free(e); });
    EXPECT_EQ(prg_list_size(list_), 0);
    // On an empty list the callback must not run; if it did, the test would fail through
    // ADD_FAILURE.
    rtr_list_tail_destroy<Item>(list_, [](Item *) { ADD_FAILURE() << "nothing to destroy"; });
    // A null holder is accepted as well as a holder that contains null.
    rtr_list_destroy_clear<Item>(nullptr, [](Item *) {});
}

TEST_F(RecordHelpers, ClearDestroysLastFirstAndKeepsTheList) {
    // Static storage lets the destroy lambda write here without a capture. It also outlives one
    // run of the test, hence the clear that follows.
    static std::vector<int32_t> destroyed;
    destroyed.clear();
    add(1, nullptr);
    add(2, nullptr);
    add(3, nullptr);
    auto destroy = [](Item *e) {
        destroyed.push_back(e->id);
        prg_mem_free(e);
    };
    rtr_list_clear<Item>(list_, destroy);
    // Entries are destroyed from the tail to the head, so a record added later goes before the
    // ones it may build on.
    EXPECT_EQ(destroyed, (std::vector<int32_t>{3, 2, 1}));
    ASSERT_NE(list_, nullptr) << "the list itself stays";
    EXPECT_EQ(prg_list_size(list_), 0);
    // Clearing an empty list and clearing a null list both destroy nothing, so the count stays at
    // 3.
    rtr_list_clear<Item>(list_, destroy);
    rtr_list_clear<Item>(nullptr, destroy);
    EXPECT_EQ(destroyed.size(), 3U);
}

TEST_F(RecordHelpers, PositionalAccessAndMoveToTail) {
    // The cases below share this one list and run in order, so each expected order starts from the
    // one before it.
    for (int32_t id = 1; id <= 4; ++id) add(id, nullptr);
    /* {position, entry at it (0: none), order after moving it to the tail} */
    struct Case {
        // An id of 0 stands for no entry, which works because the ids start at 1.
        int32_t pos, at;
        std::vector<int32_t> after;
    } cases[] = {
        {0, 1, {2, 3, 4, 1}},
        {1, 3, {2, 4, 1, 3}},
        {3, 3, {2, 4, 1, 3}} /* the tail stays */,
        {-1, 0, {2, 4, 1, 3}},
        {4, 0, {2, 4, 1, 3}} /* outside: nothing moves */,
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.pos);
        // Position 1 of {2, 3, 4, 1} holds 3, and moving it gives {2, 4, 1, 3}. Positions -1 and 4
        // are both outside; -1 is not read as the tail.
        Item *at = rtr_list_at<Item>(list_, k.pos);
        EXPECT_EQ(at ? at->id : 0, k.at);
        rtr_list_move_to_tail(list_, k.pos);
        EXPECT_EQ(order(), k.after);
    }
    EXPECT_EQ(rtr_list_at<Item>(nullptr, 0), nullptr);
    rtr_list_move_to_tail(nullptr, 0);
}

TEST_F(RecordHelpers, TakeAndRemoveUnlinkOnlyWhatTheyName) {
    for (int32_t id = 1; id <= 5; ++id) add(id, id % 2 ? "odd" : "even");
    // Inserting at position 2 puts the empty slot before record 3, so the cases start from {1, 2,
    // 0, 3, 4, 5}.
    prg_list_insert(list_, nullptr, 2); /* an empty slot is passed over by the matches */
    static std::vector<int32_t> destroyed;
    destroyed.clear();
    // It captures nothing and so converts to the plain function pointer that the act callbacks
    // take.
    auto destroy = [](Item *e) {
        destroyed.push_back(e->id);
        prg_mem_free(e);
    };
    /* {what, order after it, destroyed so far} */
    struct Case {
        const char *name;
        void (*act)(PrgT_List *, void (*)(Item *));
        // Both lists carry over from case to case. A record that was taken belongs to the caller
        // and is freed there, so record 3 never appears in gone.
        std::vector<int32_t> after, gone;
    } cases[] = {
        {"take without removing",
         [](PrgT_List *l, void (*)(Item *)) { EXPECT_EQ(rtr_list_take<Item>(l, 0, false)->id, 1); },
         {1, 2, 0, 3, 4, 5},
         {}},
        {"take outside",
         [](PrgT_List *l, void (*)(Item *)) { EXPECT_EQ(rtr_list_take<Item>(l, 6), nullptr); },
         {1, 2, 0, 3, 4, 5},
         {}},
        {"take and unlink", [](PrgT_List *l, void (*)(Item *)) { prg_mem_free(rtr_list_take<Item>(l, 3)); }, {1, 2, 0, 4, 5}, {}},
        {"remove the first even",
         [](PrgT_List *l, void (*d)(Item *)) {
             // Records 2 and 4 both match. Only 2 is unlinked and destroyed, and the result is
             // true because something was removed.
             EXPECT_TRUE(rtr_list_remove_first<Item>(
                 l, [](const Item *e) { return rtr_text_exact(e->name, "even"); }, d));
         },
         {1, 0, 4, 5},
         {2}},
        {"remove every odd",
         [](PrgT_List *l, void (*d)(Item *)) {
             // Record 3 was taken earlier, so the odd ones left are 1 and 5. They are destroyed
             // from head to tail, which extends gone from {2} to {2, 1, 5}.
             rtr_list_remove_all<Item>(
                 l, [](const Item *e) { return rtr_text_exact(e->name, "odd"); }, d);
         },
         {0, 4},
         {2, 1, 5}},
        {"nothing left to match",
         [](PrgT_List *l, void (*d)(Item *)) {
             // A miss returns false and leaves both the order and the destroyed records as they
             // were.
             EXPECT_FALSE(rtr_list_remove_first<Item>(
                 l, [](const Item *e) { return e->id == 9; }, d));
         },
         {0, 4},
         {2, 1, 5}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        k.act(list_, destroy);
        EXPECT_EQ(order(), k.after);
        EXPECT_EQ(destroyed, k.gone);
    }
    EXPECT_EQ(rtr_list_take<Item>(nullptr, 0), nullptr);
    rtr_list_remove_all<Item>(
        nullptr, [](const Item *) { return true; }, destroy);
}

// A record with a list field, which the owner helpers reach through the member pointer
// &Owner::items.
struct Owner {
    int32_t tag;
    PrgT_List *items;
};

// The factory given to the owner helpers, which pass the id on to it. The name stays null because
// the record is allocated zeroed.
Item *make_item(int32_t id) noexcept {
    Item *e = rtr_plain_alloc<Item>();
    e->id = id;
    return e;
}

TEST_F(RecordHelpers, OwnerListsAppendAndGiveTheirCurrentEntry) {
    Owner owner{0, nullptr};
    // Without an owner there is no field to hold a new record, so the result is null.
    EXPECT_EQ(rtr_owner_list_append<Owner>(nullptr, &Owner::items, make_item, 1), nullptr);
    // Captures the owner by reference, so the current-entry helper can append through it when the
    // list has no entry.
    auto append_to_owner = [&owner](int32_t id) { return rtr_owner_list_append(&owner, &Owner::items, make_item, id); };
    EXPECT_EQ(rtr_owner_list_current(&owner, &Owner::items, append_to_owner, 7)->id, 7)
        << "no list yet: the current entry is appended";
    rtr_owner_list_append(&owner, &Owner::items, make_item, 8);
    // Record 8 is now the tail and is returned as it is. The id 9 goes unused, which the size of 2
    // confirms.
    EXPECT_EQ(rtr_owner_list_current(&owner, &Owner::items, append_to_owner, 9)->id, 8);
    EXPECT_EQ(prg_list_size(owner.items), 2);
    // The fixture knows only list_, so this list must be released here.
    rtr_list_destroy_clear<Item>(&owner.items, [](Item *e) { prg_mem_free(e); });
}

TEST_F(RecordHelpers, DestroysReleaseWhatIsOwnedAndClearTheHolder) {
    PrgT_List *texts = nullptr;
    // The texts are heap copies because rtr_text_list_destroy releases the texts along with the
    // list.
    rtr_list_append(&texts, prg_string_copy("a"));
    prg_list_insert(texts, nullptr, PRGC_LISTPOS_TAIL);
    rtr_list_append(&texts, prg_string_copy("b"));
    rtr_text_list_destroy(&texts);
    EXPECT_EQ(texts, nullptr);
    // The holder was cleared by the first call, so a second call finds nothing to release. A null
    // holder is accepted too.
    rtr_text_list_destroy(&texts);
    rtr_text_list_destroy(nullptr);

    // Releases each text of the braced list and passes over the null between them.
    rtr_texts_free({prg_string_copy("x"), nullptr, prg_string_copy("y")});

    /* Empty slots of a record list are passed over; each record is destroyed once. */
    static int destroyed = 0;
    destroyed = 0;
    add(1, nullptr);
    prg_list_insert(list_, nullptr, PRGC_LISTPOS_TAIL);
    add(2, nullptr);
    rtr_list_destroy_clear<Item>(&list_, [](Item *e) {
        ++destroyed;
        prg_mem_free(e);
    });
    // Three slots but two records: the callback, which reads the entry without a check, was not
    // called for the empty one.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(list_, nullptr);

    Item *owned = rtr_plain_alloc<Item>();
    rtr_record_destroy_clear(&owned, prg_mem_free);
    EXPECT_EQ(owned, nullptr);
    rtr_record_destroy_clear(&owned, [](Item *) { ADD_FAILURE() << "an empty field destroys nothing"; });
    // The field was cleared above, so the factory runs and its record is stored in the field.
    EXPECT_EQ(rtr_record_get_or_create(&owned, [] { return make_item(5); })->id, 5);
    // The field is already filled, so this factory does not run; record 6 is never made and has
    // nothing to leak.
    EXPECT_EQ(rtr_record_get_or_create(&owned, [] { return make_item(6); })->id, 5) << "the record in the field is kept";
    rtr_record_destroy_clear(&owned, prg_mem_free);
}

/* A copy holds its own texts, in order, with empty slots passed over; into a given list it
 * appends after what is there, into none it makes the list (none for no source). */
TEST_F(RecordHelpers, TextListCopyAppendsPrivateCopies) {
    PrgT_List *from = nullptr;
    rtr_list_append(&from, prg_string_copy("a"));
    prg_list_insert(from, nullptr, PRGC_LISTPOS_TAIL);
    rtr_list_append(&from, prg_string_copy("b"));
    // Shows an empty slot as "(empty)", so a slot that was copied instead of passed over would
    // appear in the comparison.
    auto texts = [](const PrgT_List *l) {
        std::vector<std::string> out;
        for (const char *t : rtr_list_of<const char>(l)) out.push_back(t ? t : "(empty)");
        return out;
    };
    struct Case {
        const char *what;
        bool with_source, into_given;
        std::vector<std::string> expected;
    } cases[] = {
        {"no source, no list", false, false, {}},
        {"no source, a given list", false, true, {"x"}},
        {"a source, no list", true, false, {"a", "b"}},
        {"a source, a given list", true, true, {"x", "a", "b"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PrgT_List *given = nullptr;
        if (c.into_given) rtr_list_append(&given, prg_string_copy("x"));
        // The result is either the given list or a new one, and it is released once, through copy.
        // Releasing given as well would free the same list twice.
        PrgT_List *copy = rtr_text_list_copy(c.with_source ? from : nullptr, given);
        if (!c.with_source && !c.into_given) {
            EXPECT_EQ(copy, nullptr);
        }
        if (c.into_given) {
            EXPECT_EQ(copy, given);
        }
        EXPECT_EQ(texts(copy), c.expected);
        // Compares addresses, not characters: equal texts at different addresses are what a
        // private copy means.
        for (const char *t : rtr_list_of<const char>(copy))
            for (const char *source : rtr_list_of<const char>(from)) EXPECT_NE(t, source) << "a copy shares no text";
        rtr_text_list_destroy(&copy);
    }
    rtr_text_list_destroy(&from);
}

TEST_F(RecordHelpers, TextMatchers) {
    // The three matchers differ in case and in null handling. Two nulls match only under the last
    // one, and a null never matches a text.
    struct Case {
        const char *a, *b;
        bool exact, ci, ci_or_absent;
    } cases[] = {
        {"Gi0/1", "Gi0/1", true, true, true}, {"Gi0/1", "gi0/1", false, true, true},  {"a", "b", false, false, false},
        {nullptr, "a", false, false, false},  {nullptr, nullptr, false, false, true},
    };
    for (const Case &k : cases) {
        // Building a std::string from a null pointer is undefined, so null is replaced by a label
        // first.
        SCOPED_TRACE(std::string(k.a ? k.a : "(null)") + " / " + (k.b ? k.b : "(null)"));
        EXPECT_EQ(rtr_text_exact(k.a, k.b), k.exact);
        EXPECT_EQ(rtr_text_ci(k.a, k.b), k.ci);
        EXPECT_EQ(rtr_text_ci_or_absent(k.a, k.b), k.ci_or_absent);
    }
}

// The list lookups compare names without the host's per-character calls; they must agree with
// the host's comparison on every pair, including prefixes, non-letters next to letters and
// bytes above 127.
TEST(RtrListNames, CaseInsensitiveEqualityFoldsAsciiLettersOnly) {
    // The signs @ [ and ` { lie just outside the letter ranges and differ pairwise by 0x20, as do
    // the bytes 0xc9 and 0xe9. A fold that simply flipped that bit would wrongly call them equal.
    const char *names[] = {"GigabitEthernet0/0",
                           "gigabitethernet0/0",
                           "GIGABITETHERNET0/0",
                           "GigabitEthernet0/1",
                           "GigabitEthernet0/",
                           "GigabitEthernet0/00",
                           "",
                           "@[`{",
                           "`{@[",
                           "Gi0/1.10",
                           "gi0/1.10",
                           "\xc9th0",
                           "\xe9th0",
                           "eth0",
                           "ETH0",
                           "Z",
                           "z",
                           "[",
                           "{"};
    for (const char *a : names)
        for (const char *b : names) {
            SCOPED_TRACE(std::string(a) + " / " + b);
            /* Equal bytes are compared without folding; letters fold in the "C" locale. */
            bool folded_equal = std::strlen(a) == std::strlen(b);
            // The cast matters for bytes above 127: a negative char passed to tolower is
            // undefined. Texts of different length never enter the loop.
            for (size_t i = 0; folded_equal && a[i]; ++i)
                folded_equal = std::tolower(static_cast<unsigned char>(a[i])) == std::tolower(static_cast<unsigned char>(b[i]));
            // Only equality is compared; the sign of a non-zero result is not checked.
            EXPECT_EQ(prg_string_order_case_insensitive(a, b) == 0, folded_equal);
        }
}

} // namespace
