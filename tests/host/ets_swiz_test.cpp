/* Host import options and number formatting. */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ets_swiz.h"
#include "prg_format.h"

namespace {

// Exercises a process-wide list of named import callbacks and the text form of 64-bit integers.
// The first test fills the list, reads names back by index and calls entries by name. Both
// callbacks change an int reached through the data pointer given at registration, so a counter
// shows whether a callback ran and with which data. The list is shared state, so the test clears
// it before adding and again at the end.
void count_call(void *data) { ++*static_cast<int *>(data); }
void add_ten(void *data) { *static_cast<int *>(data) += 10; }

} // namespace

TEST(EtsSwiz, OptionsAreListedInOrderAndInvokedByExactName) {
    Ets_Swiz_Import_Options_Clear();
    int first = 0, second = 0;
    Ets_Swiz_Import_Option_Add("Import from Device Configurations", count_call, &first);
    Ets_Swiz_Import_Option_Add("Import from Traffic", count_call, &second);
    Ets_Swiz_Import_Option_Add(nullptr, count_call, &second);
    Ets_Swiz_Import_Option_Add("No callback", nullptr, nullptr);
    // An entry without a name or without a callback is not stored, so four adds leave two entries
    // and index 2 is already out of range.
    ASSERT_EQ(Ets_Swiz_Import_Options_Count(), 2);
    EXPECT_STREQ(Ets_Swiz_Import_Option_Name_Get(0), "Import from Device Configurations");
    EXPECT_STREQ(Ets_Swiz_Import_Option_Name_Get(1), "Import from Traffic");
    EXPECT_EQ(Ets_Swiz_Import_Option_Name_Get(2), nullptr);
    EXPECT_EQ(Ets_Swiz_Import_Option_Name_Get(-1), nullptr);

    EXPECT_TRUE(Ets_Swiz_Import_Option_Invoke("Import from Device Configurations"));
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(Ets_Swiz_Import_Option_Invoke("import from device configurations"));
    EXPECT_FALSE(Ets_Swiz_Import_Option_Invoke(nullptr));
    EXPECT_EQ(first, 1);

    // Registering a name again replaces its callback and keeps its place.
    Ets_Swiz_Import_Option_Add("Import from Device Configurations", add_ten, &second);
    EXPECT_EQ(Ets_Swiz_Import_Options_Count(), 2);
    EXPECT_STREQ(Ets_Swiz_Import_Option_Name_Get(0), "Import from Device Configurations");
    EXPECT_TRUE(Ets_Swiz_Import_Option_Invoke("Import from Device Configurations"));
    EXPECT_EQ(second, 10);
    EXPECT_EQ(first, 1);
    Ets_Swiz_Import_Options_Clear();
    EXPECT_EQ(Ets_Swiz_Import_Options_Count(), 0);
}

TEST(PrgFormat, Int64WithGroupCommas) {
    struct row {
        int64_t value;
        const char *text;
    };
    // The sign is no digit for grouping: -100 gets no comma and -1000 gets one. INT64_MIN has no
    // positive counterpart in int64_t, so plain negation would overflow on it.
    const row rows[] = {{0, "0"},          {12, "12"},
                        {999, "999"},      {1000, "1,000"},
                        {-1000, "-1,000"}, {1234567, "1,234,567"},
                        {-100, "-100"},    {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.text);
        char buf[64];
        EXPECT_STREQ(prg_int64_to_string(r.value, sizeof buf, buf), r.text);
    }
    // Five bytes hold four characters and the terminating null, so 1,234,567 is cut to 1,23.
    char small[5];
    EXPECT_STREQ(prg_int64_to_string(1234567, sizeof small, small), "1,23");
}
