/* The host model's index of objects by id: every object added is found by its id until it is
 * erased, erasing closes its slot without losing the entries that probed past it, and growing
 * or reserving keeps every entry. */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "ets_internal.h"

namespace {

std::unique_ptr<ets::Object> object_with(uint64_t id) {
    auto o = std::make_unique<ets::Object>();
    o->id = id;
    return o;
}

// Every id of `want` answers its object; ids around them answer none.
void expect_same(const ets::ObjectIndex &index, const std::map<uint64_t, ets::Object *> &want, uint64_t max_id) {
    ASSERT_EQ(index.size(), want.size());
    for (uint64_t id = 0; id <= max_id; ++id) {
        auto it = want.find(id);
        ets::Object *found = index.find(id);
        if (it == want.end()) {
            EXPECT_EQ(found, nullptr) << "id " << id;
        } else {
            ASSERT_EQ(found, it->second) << "id " << id;
            EXPECT_EQ(found->id, id);
        }
    }
}

TEST(EtsObjectIndex, FindsWhatWasAddedUntilErasedThroughGrowthAndErasures) {
    // Ids as the host hands them out (in sequence, with gaps where table copies took ids), then
    // erasures in runs and at random, so that entries probing past an erased slot are checked.
    struct Case {
        const char *what;
        uint64_t count, gap;
        unsigned seed;
    };
    const Case cases[] = {{"dense ids", 3000, 1, 1}, {"ids with gaps", 3000, 7, 2}, {"few ids", 12, 3, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ets::ObjectIndex index;
        std::map<uint64_t, ets::Object *> want;
        std::vector<uint64_t> ids;
        for (uint64_t i = 1; i <= c.count; ++i) {
            const uint64_t id = i * c.gap;
            auto o = object_with(id);
            want[id] = o.get();
            index.emplace(id, std::move(o));
            ids.push_back(id);
        }
        const uint64_t max_id = c.count * c.gap + 5;
        expect_same(index, want, max_id);

        // A second object under a taken id leaves the first in place.
        index.emplace(ids.front(), object_with(ids.front()));
        expect_same(index, want, max_id);

        // A run of neighbours, then a random half of the rest.
        for (size_t i = 0; i < ids.size() / 4; ++i) {
            EXPECT_EQ(index.erase(ids[i]), 1u);
            want.erase(ids[i]);
        }
        std::mt19937 rng(c.seed);
        for (size_t i = ids.size() / 4; i < ids.size(); ++i)
            if (rng() % 2) {
                EXPECT_EQ(index.erase(ids[i]), 1u);
                want.erase(ids[i]);
            }
        EXPECT_EQ(index.erase(ids.front()), 0u); // gone already
        EXPECT_EQ(index.erase(max_id + 1), 0u);  // never there
        EXPECT_EQ(index.erase(0), 0u);
        expect_same(index, want, max_id);

        // Room made ahead keeps every entry; ids added after it are found too.
        index.reserve(want.size() + 5000);
        for (uint64_t id = max_id + 1; id <= max_id + 40; ++id) {
            auto o = object_with(id);
            want[id] = o.get();
            index.emplace(id, std::move(o));
        }
        expect_same(index, want, max_id + 45);
    }
}

TEST(EtsObjectIndex, EmptyIndexAnswersNothing) {
    ets::ObjectIndex index;
    EXPECT_EQ(index.size(), 0u);
    EXPECT_EQ(index.find(1), nullptr);
    EXPECT_EQ(index.find(0), nullptr);
    EXPECT_EQ(index.erase(1), 0u);
    index.emplace(0, object_with(0)); // 0 names no object
    EXPECT_EQ(index.size(), 0u);
}

} // namespace
