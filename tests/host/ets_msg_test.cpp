/* The logged message window, confirmations with scripted answers, and the host clock. */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "ets_msg.h"
#include "vos_clock.h"

namespace {

// Covers the message window, which records messages and confirmations as entries, and the clock
// that can be fixed for tests. Messages are logged, then read back by index, by text search or as
// printed text, which this helper collects through a temporary file. Confirmations take their
// answers from a queue and then from a default, and leave an entry as well. Window, queue and
// default are shared by the whole process, so the fixture clears them around each test; the clock
// has its own switch and is released by the test that fixes it.
std::string printed() {
    FILE *f = std::tmpfile();
    Ets_Msg_Window_Print(f);
    std::rewind(f);
    std::string out;
    for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
    std::fclose(f);
    return out;
}

class EtsMsg : public ::testing::Test {
protected:
    void SetUp() override { Ets_Msg_Entries_Clear(); }
    void TearDown() override { Ets_Msg_Entries_Clear(); }
};

} // namespace

// A line count runs up to the last line that is not NULL. ("first", NULL, "third") counts 3, with
// the gap read as an empty text, and three NULLs count 0.
TEST_F(EtsMsg, EntriesKeepKindAndLinesAsGiven) {
    Ets_Msg_Info_Logged(0, "DCI: Completed Import in 5s", nullptr, nullptr);
    Ets_Msg_Info_Logged(0, "Router Config Import:", "", "Setting interface's Silent Mode to Disabled.");
    Ets_Msg_Info_Logged(0, "first", nullptr, "third"); // a NULL between given lines reads as ""
    Ets_Msg_Warning(nullptr, "You must include at least one vendor.", "", "");
    Ets_Msg_Error(nullptr, "broken", nullptr, nullptr);
    Ets_Msg_Info_Logged(0, nullptr, nullptr, nullptr);
    ASSERT_EQ(Ets_Msg_Entries_Count(), 6);

    const EtsT_Msg_Entry *e = Ets_Msg_Entries_Get(0);
    EXPECT_EQ(e->kind, ETSC_MSG_KIND_INFO);
    EXPECT_EQ(e->line_count, 1);
    EXPECT_STREQ(e->lines[0], "DCI: Completed Import in 5s");
    // Lines past the count are NULL, unlike lines given as "".
    EXPECT_EQ(e->lines[1], nullptr);
    // A message without a title has an empty one, not NULL, so it can be compared directly.
    EXPECT_STREQ(e->title, "");

    e = Ets_Msg_Entries_Get(1);
    EXPECT_EQ(e->line_count, 3);
    EXPECT_STREQ(e->lines[1], "");
    EXPECT_STREQ(e->lines[2], "Setting interface's Silent Mode to Disabled.");

    e = Ets_Msg_Entries_Get(2);
    EXPECT_EQ(e->line_count, 3);
    EXPECT_STREQ(e->lines[1], "");

    EXPECT_EQ(Ets_Msg_Entries_Get(3)->kind, ETSC_MSG_KIND_WARNING);
    // The two empty texts at the end count, because they were given. Only the printed form leaves
    // them out.
    EXPECT_EQ(Ets_Msg_Entries_Get(3)->line_count, 3);
    EXPECT_EQ(Ets_Msg_Entries_Get(4)->kind, ETSC_MSG_KIND_ERROR);
    EXPECT_EQ(Ets_Msg_Entries_Get(5)->line_count, 0);
    // With six entries the last index is 5; an index outside the range on either side gives NULL.
    EXPECT_EQ(Ets_Msg_Entries_Get(6), nullptr);
    EXPECT_EQ(Ets_Msg_Entries_Get(-1), nullptr);

    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("vendor"), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("DCI:"), 1);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("nothing like it"), 0);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing(nullptr), 0);

    Ets_Msg_Entries_Clear();
    EXPECT_EQ(Ets_Msg_Entries_Count(), 0);
}

// The window keeps its own copy of every text, and earlier entries' texts stay as they were
// while many more entries (and one longer than the window's text chunks) are added.
TEST_F(EtsMsg, EntriesKeepTheirTextsAsMoreAreAdded) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "first device");
    Ets_Msg_Info_Logged(0, buf, nullptr, nullptr);
    // Overwrites the buffer after logging. An entry that merely pointed to it would now read the
    // changed text.
    std::snprintf(buf, sizeof buf, "changed by the caller");
    // Kept across the 5000 additions below to show that entries do not move when the window grows.
    // It must not be used after the clear.
    const EtsT_Msg_Entry *first = Ets_Msg_Entries_Get(0);
    const std::string longer(100 * 1024, 'x');
    for (int i = 0; i < 5000; ++i) {
        const std::string line = "Router Config Import: device " + std::to_string(i);
        // Entry 0 is "first device", so the line for device i lands at index i + 1 and the long
        // text, added at 2500, is found at 2501.
        Ets_Msg_Info_Logged(0, line.c_str(), i == 2500 ? longer.c_str() : nullptr, nullptr);
    }
    ASSERT_EQ(Ets_Msg_Entries_Count(), 5001);
    EXPECT_EQ(Ets_Msg_Entries_Get(0), first);
    EXPECT_STREQ(first->lines[0], "first device");
    EXPECT_STREQ(Ets_Msg_Entries_Get(1)->lines[0], "Router Config Import: device 0");
    EXPECT_EQ(Ets_Msg_Entries_Get(2501)->lines[1], longer);
    EXPECT_STREQ(Ets_Msg_Entries_Get(5000)->lines[0], "Router Config Import: device 4999");
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("device 4999"), 1);
    Ets_Msg_Entries_Clear();
    Ets_Msg_Info_Logged(0, "after the clear", nullptr, nullptr);
    EXPECT_STREQ(Ets_Msg_Entries_Get(0)->lines[0], "after the clear");
}

// A text equal to one the window kept lately is shared by the entries instead of copied again
// (an import's reports of one file all start with the same line). Each entry still reads the
// texts it was given, also when the caller reuses its buffer, and a text kept before a clear is
// never handed to an entry after it: its chunk is gone.
TEST_F(EtsMsg, EqualTextsAreSharedAndForgottenOnClear) {
    char head[64];
    std::snprintf(head, sizeof head, "A statement not read in file (a.cfg)");
    Ets_Msg_Info_Logged(0, head, "line 1: ssh timeout", "The statement occurs 2 times.");
    Ets_Msg_Info_Logged(0, head, "line 7: no exec", nullptr);
    // Same buffer address, different contents. Sharing has to go by the text, or this entry would
    // show the line for a.cfg.
    std::snprintf(head, sizeof head, "A statement not read in file (b.cfg)");
    Ets_Msg_Info_Logged(0, head, "line 1: ssh timeout", "The statement occurs 2 times.");
    ASSERT_EQ(Ets_Msg_Entries_Count(), 3);
    const EtsT_Msg_Entry *a1 = Ets_Msg_Entries_Get(0), *a2 = Ets_Msg_Entries_Get(1), *b = Ets_Msg_Entries_Get(2);
    EXPECT_STREQ(a1->lines[0], "A statement not read in file (a.cfg)");
    // Compares addresses, not characters: both entries point to one kept copy.
    EXPECT_EQ(a2->lines[0], a1->lines[0]);
    EXPECT_STREQ(a2->lines[1], "line 7: no exec");
    EXPECT_EQ(a2->line_count, 2);
    EXPECT_STREQ(b->lines[0], "A statement not read in file (b.cfg)");
    EXPECT_STREQ(b->lines[1], "line 1: ssh timeout");
    EXPECT_STREQ(b->lines[2], "The statement occurs 2 times.");
    // Counts entries, not stored texts: the shared line is kept once but found in both entries.
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("(a.cfg)"), 2);

    Ets_Msg_Entries_Clear();
    // The buffer still holds the b.cfg text, which the window kept before the clear. It has to be
    // copied anew, since the former copy is gone.
    Ets_Msg_Info_Logged(0, head, "line 1: ssh timeout", nullptr);
    ASSERT_EQ(Ets_Msg_Entries_Count(), 1);
    EXPECT_STREQ(Ets_Msg_Entries_Get(0)->lines[0], "A statement not read in file (b.cfg)");
    EXPECT_STREQ(Ets_Msg_Entries_Get(0)->lines[1], "line 1: ssh timeout");
}

TEST_F(EtsMsg, ConfirmAnswersComeFromTheQueueThenTheDefault) {
    Ets_Msg_Confirm_Answer_Push(0);
    Ets_Msg_Confirm_Answer_Push(1);
    EXPECT_EQ(Ets_Msg_Confirm_Answers_Pending(), 2);
    // Answers are used in the order pushed: 0 here, 1 for the next call. The third call finds the
    // queue empty and gets the default.
    EXPECT_EQ(Ets_Msg_Confirm(nullptr, "Import from Device Configurations", "line 1", "line 2", nullptr), 0);
    EXPECT_EQ(Ets_Msg_Confirm(nullptr, "t", "a", nullptr, nullptr), 1);
    EXPECT_EQ(Ets_Msg_Confirm(nullptr, "t", "b", nullptr, nullptr), 1) << "default answer is OK";
    Ets_Msg_Confirm_Default_Set(0);
    EXPECT_EQ(Ets_Msg_Confirm(nullptr, "t", "c", nullptr, nullptr), 0);

    const EtsT_Msg_Entry *e = Ets_Msg_Entries_Get(0);
    EXPECT_EQ(e->kind, ETSC_MSG_KIND_CONFIRM);
    EXPECT_STREQ(e->title, "Import from Device Configurations");
    // The title is kept apart and not counted as a line.
    EXPECT_EQ(e->line_count, 2);
    EXPECT_EQ(e->answer, 0);
    EXPECT_EQ(Ets_Msg_Entries_Count_Containing("Device Configurations"), 1) << "titles are searched too";

    // Leaves an answer in the queue and the default at 0, so the clear has both to undo.
    Ets_Msg_Confirm_Answer_Push(0);
    Ets_Msg_Entries_Clear();
    EXPECT_EQ(Ets_Msg_Confirm_Answers_Pending(), 0);
    EXPECT_EQ(Ets_Msg_Confirm(nullptr, "t", nullptr, nullptr, nullptr), 1) << "clear restores the default";
}

TEST_F(EtsMsg, PrintShowsEveryEntryWithoutTrailingEmptyLines) {
    Ets_Msg_Info_Logged(0, "Device Import:", "No match for NPA NXX information for node", "r1");
    Ets_Msg_Info_Logged(0, "Cannot access 'Interface Information'", "", "");
    Ets_Msg_Confirm(nullptr, "Mapping file loaded", "3 devices", nullptr, nullptr);
    // The first line follows the kind and later lines are indented by four blanks. The second
    // entry's empty texts are not printed, and a confirmation shows its title before its first
    // line.
    EXPECT_EQ(printed(), "[Info] Device Import:\n"
                         "    No match for NPA NXX information for node\n"
                         "    r1\n"
                         "[Info] Cannot access 'Interface Information'\n"
                         "[Confirm] Mapping file loaded: 3 devices\n");
    // Without a file to write to, the call returns 0.
    EXPECT_EQ(Ets_Msg_Window_Print(nullptr), 0);
}

TEST(VosClock, FixedClockStandsStillAndAdvances) {
    Vos_Clock_Fixed_Set(1700000000);
    EXPECT_EQ(Vos_Clock_Is_Fixed(), 1);
    EXPECT_EQ(Vos_Clock_Now_Get(), 1700000000);
    EXPECT_EQ(Vos_Clock_Now_Get(), 1700000000);
    Vos_Clock_Fixed_Advance(65);
    EXPECT_EQ(Vos_Clock_Now_Get(), 1700000065);
    // Needed for whatever runs next in this process, as the fixed time would otherwise stay in
    // force.
    Vos_Clock_Fixed_Clear();
    EXPECT_EQ(Vos_Clock_Is_Fixed(), 0);
    // Relies on the host's real time being later than the value fixed above.
    EXPECT_GT(Vos_Clock_Now_Get(), 1700000000);
    Vos_Clock_Fixed_Advance(10); // not fixed: nothing to advance
    EXPECT_EQ(Vos_Clock_Is_Fixed(), 0);
}

TEST(VosClock, TextParse) {
    // Dates are read as UTC: 2024-03-01 starts at second 1709251200, and 12:30:05 adds 45005,
    // which gives 1709296205. Plain digits are taken as seconds, and the whole text must match, so
    // a "Z" at the end is refused.
    struct Case {
        const char *name, *text;
        int ok;
        int64_t seconds;
    } cases[] = {
        {"epoch seconds", "1700000000", 1, 1700000000},
        {"blank separator", "2024-03-01 12:30:05", 1, 1709296205},
        {"T separator", "1970-01-01T00:00:00", 1, 0},
        {"leap day", "2000-02-29 00:00:00", 1, 951782400},
        {"month 13", "2024-13-01 00:00:00", 0, 0},
        {"trailing text", "2024-03-01 12:30:05Z", 0, 0},
        {"date only", "2024-03-01", 0, 0},
        {"empty", "", 0, 0},
        {"too many digits", "9999999999999999999999", 0, 0},
        {"NULL", nullptr, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects -7, so finding it afterwards shows that a failed parse left the output
        // alone. The epoch case yields a real 0, which a start value of 0 could not tell from no
        // write.
        int64_t s = -7;
        EXPECT_EQ(Vos_Clock_Text_Parse(c.text, &s), c.ok);
        EXPECT_EQ(s, c.ok ? c.seconds : -7);
    }
}
