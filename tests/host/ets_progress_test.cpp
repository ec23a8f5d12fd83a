/* Progress bars: positions, the scripted cancel button, and the terminal drawing. */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ets_progress.h"

namespace {

// Bars are driven through their handles and checked in two places: the record kept for each bar
// and the text drawn on a chosen stream. Records outlast the end of a bar and go away only when
// they are cleared, after which old handles are refused. The records, the cancel script, the
// output stream and the width are shared by all bars, so the fixture clears the records around
// each test and detaches the stream, and a script is set before the bar it is meant for starts.
class EtsProgress : public ::testing::Test {
protected:
    void SetUp() override { Ets_Progress_Records_Clear(); }
    void TearDown() override {
        Ets_Progress_Output_Set(nullptr);
        Ets_Progress_Records_Clear();
    }
};

} // namespace

TEST_F(EtsProgress, AdvanceUpdateAndEndClampToTheMaximum) {
    EtsT_Progress_Bar *bar = Ets_Progress_Bar_Handle_Start("Importing Configuration Files", 4, 1);
    ASSERT_NE(bar, nullptr);
    // Advance returns whether the bar was cancelled, not its position. One step of four gives the
    // fraction 0.25.
    EXPECT_EQ(Ets_Progress_Bar_Handle_Advance(bar, 1), 0);
    EXPECT_DOUBLE_EQ(Ets_Progress_Bar_Handle_Fraction_Get(bar), 0.25);
    // 1 + 10 would be 11, so the position stops at the maximum of 4.
    EXPECT_EQ(Ets_Progress_Bar_Handle_Advance(bar, 10), 0);
    EXPECT_EQ(Ets_Progress_Bar_Handle_Record(bar)->position, 4);
    // Update sets an absolute position and may move the bar backwards, here from 4 to 2.
    EXPECT_EQ(Ets_Progress_Bar_Handle_Update(bar, 2), 0);
    EXPECT_EQ(Ets_Progress_Bar_Handle_Record(bar)->position, 2);
    Ets_Progress_Bar_Handle_Title_Set(bar, "Parsing r1.cfg");
    Ets_Progress_Bar_Handle_End(bar, 99);
    // The record is read in place through this pointer, so the checks further down see later
    // changes to it.
    const EtsT_Progress_Record *r = Ets_Progress_Records_Get(0);
    EXPECT_STREQ(r->title, "Parsing r1.cfg");
    EXPECT_EQ(r->position, 4);
    EXPECT_EQ(r->ended, 1);
    // Two advances and one update make three; the new title and the end are not counted.
    EXPECT_EQ(r->advances, 3);
    EXPECT_EQ(Ets_Progress_Bar_Handle_Advance(bar, 1), 0) << "an ended bar takes no advances";
    EXPECT_EQ(r->advances, 3);
    Ets_Progress_Bar_Handle_End(bar, 0); // ending twice changes nothing
    EXPECT_EQ(r->position, 4);

    // A negative maximum is stored as 0, and a bar with nothing to do counts as complete instead
    // of dividing by zero.
    EtsT_Progress_Bar *empty = Ets_Progress_Bar_Handle_Start(nullptr, -5, 1);
    EXPECT_EQ(Ets_Progress_Bar_Handle_Record(empty)->maximum, 0);
    EXPECT_DOUBLE_EQ(Ets_Progress_Bar_Handle_Fraction_Get(empty), 1.0);

    // NULL and forgotten handles are refused quietly.
    EXPECT_EQ(Ets_Progress_Bar_Handle_Advance(nullptr, 1), 0);
    Ets_Progress_Bar_Handle_End(nullptr, 1);
    // From here on r points to a cleared record and must not be read; only the handle is tried
    // again.
    Ets_Progress_Records_Clear();
    EXPECT_EQ(Ets_Progress_Bar_Handle_Advance(bar, 1), 0);
    EXPECT_EQ(Ets_Progress_Bar_Handle_Record(bar), nullptr);
}

// The number in a script is how many updates pass before the cancel: with 3, advances one to three
// return 0 and the fourth returns 1. A null title matches any bar, other titles match as part of
// the bar's title, and -1 removes the script.
TEST_F(EtsProgress, ScriptedCancelAfterNUpdates) {
    struct Case {
        const char *name, *script_title;
        int32_t after;
        int32_t cancelled_at; // the advance (1-based) that first reports cancel; 0 never
    } cases[] = {
        {"after three", nullptr, 3, 4},
        {"at the first advance", "", 0, 1},
        {"title matches", "Configuration", 2, 3},
        {"title does not match", "Subnets", 1, 0},
        {"removed", nullptr, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ets_Progress_Records_Clear();
        Ets_Progress_Cancel_Script_Set(c.script_title, c.after);
        EtsT_Progress_Bar *bar = Ets_Progress_Bar_Handle_Start("Importing Configuration Files", 10, 1);
        int32_t first = 0;
        // Six advances stay below the maximum of 10, and only the first one that reports a cancel
        // is kept.
        for (int32_t i = 1; i <= 6; ++i)
            if (Ets_Progress_Bar_Handle_Advance(bar, 1) && !first) first = i;
        EXPECT_EQ(first, c.cancelled_at);
        EXPECT_EQ(Ets_Progress_Bar_Handle_Cancelled(bar), c.cancelled_at ? 1 : 0);
        // A script cancels one bar only.
        EtsT_Progress_Bar *next = Ets_Progress_Bar_Handle_Start("Importing Configuration Files", 10, 1);
        EXPECT_EQ(Ets_Progress_Bar_Handle_Advance(next, 1), 0);
    }
    // A script whose title did not match waits for a bar that matches.
    Ets_Progress_Records_Clear();
    Ets_Progress_Cancel_Script_Set("Subnets", 0);
    EtsT_Progress_Bar *other = Ets_Progress_Bar_Handle_Start("Importing", 3, 1);
    EXPECT_EQ(Ets_Progress_Bar_Handle_Advance(other, 1), 0);
    EtsT_Progress_Bar *subnets = Ets_Progress_Bar_Handle_Start("Laying out Subnets", 3, 1);
    EXPECT_EQ(Ets_Progress_Bar_Handle_Advance(subnets, 1), 1);

    // The user's button at any time, and the host's current bar.
    EtsT_Progress_Bar *bar = Ets_Progress_Bar_Handle_Start("x", 3, 1);
    Ets_Progress_Bar_Handle_Cancel(bar);
    EXPECT_EQ(Ets_Progress_Bar_Handle_Advance(bar, 1), 1);
    // The script also reaches the host's current bar, which has no handle here: one advance passes
    // and the second reports the cancel.
    Ets_Progress_Cancel_Script_Set(nullptr, 1);
    Ets_Progress_Bar_Start("Applying configlets", 5);
    EXPECT_EQ(Ets_Progress_Bar_Advance(1), 0);
    EXPECT_EQ(Ets_Progress_Bar_Advance(1), 1);
    Ets_Progress_Bar_End();
    EXPECT_EQ(Ets_Progress_Bar_Advance(1), 0) << "no current bar after the end";
}

TEST_F(EtsProgress, DrawsTitleBarPercentAndCountsOnItsStream) {
    FILE *f = std::tmpfile();
    Ets_Progress_Output_Set(f);
    EtsT_Progress_Bar *bar = Ets_Progress_Bar_Handle_Start("Importing", 10, 1);
    for (int i = 0; i < 5; ++i) Ets_Progress_Bar_Handle_Advance(bar, 1);
    Ets_Progress_Bar_Handle_End(bar, -1);
    // C requires a repositioning call between writing and reading the same stream, and it puts the
    // reading at the first drawing.
    std::rewind(f);
    std::string out;
    for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
    std::fclose(f);
    Ets_Progress_Output_Set(nullptr);
    // The bar is 30 cells wide, so 5 of 10 fills 15 of them.
    EXPECT_NE(out.find("\rImporting [###############---------------]  50% 5/10"), std::string::npos) << out;
    EXPECT_EQ(out.back(), '\n') << "the end leaves the line";
    EXPECT_EQ(out.find("\r", 1) != std::string::npos, true);
}

// Regression: on a terminal narrower than the line every update wrapped and scrolled, so an
// import of many files printed a line per file. Each drawing now fits the width and redraws in
// place: the path is cut in its middle, the bar and the counts stay.
TEST_F(EtsProgress, LinesFitTheWidthSoTheyRedrawInPlace) {
    const std::string title =
        "Importing the file: /home/ops/configs/site-north/building-7/floor-3/core-switch-r1.cfg as type: cisco";
    // At 200 columns the title of 101 characters fits whole. At 80 its middle is cut but the file
    // name stays, at 50 the file name goes too, and at 24 the bar itself is left out.
    struct Case {
        int32_t width;
        bool bar_kept, title_cut, file_name_kept;
    } cases[] = {{200, true, false, true}, {80, true, true, true}, {50, true, true, false}, {24, false, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        FILE *f = std::tmpfile();
        Ets_Progress_Output_Set(f);
        Ets_Progress_Width_Set(c.width);
        EtsT_Progress_Bar *bar = Ets_Progress_Bar_Handle_Start(title.c_str(), 6666, 1);
        // 3785 of 6666 is 56.78 percent and is expected as 56%, so the percentage is rounded down.
        Ets_Progress_Bar_Handle_Update(bar, 3785);
        Ets_Progress_Bar_Handle_Title_Set(bar, "Importing the file: r2.cfg as type: cisco");
        Ets_Progress_Bar_Handle_Update(bar, 3786);
        Ets_Progress_Bar_Handle_End(bar, -1);
        std::rewind(f);
        std::string out;
        for (int ch; (ch = std::fgetc(f)) != EOF;) out += static_cast<char>(ch);
        std::fclose(f);
        Ets_Progress_Output_Set(nullptr);
        // Takes back the width of this case so that it does not carry over to later bars.
        Ets_Progress_Width_Set(0);
        ASSERT_FALSE(out.empty());
        ASSERT_EQ(out.back(), '\n');
        std::vector<std::string> lines; // every drawing: the text after each "\r"
        // Each piece runs from one "\r" to the next or to the newline that ends the output:
        // "\rA\rB\n" gives "A" and "B".
        for (size_t at = out.find('\r'); at != std::string::npos;) {
            const size_t next = out.find_first_of("\r\n", at + 1);
            lines.push_back(out.substr(at + 1, next - at - 1));
            at = next == std::string::npos || out[next] == '\n' ? std::string::npos : next;
        }
        ASSERT_GE(lines.size(), 3u); // start, update, new title (and the end)
        // Strictly shorter than the width, so at 80 columns a drawing has at most 79 characters,
        // blanks included. Filling the last column could make a terminal wrap.
        for (const std::string &line : lines) EXPECT_LT(line.size(), static_cast<size_t>(c.width)) << line;
        EXPECT_EQ(out.find('\n'), out.size() - 1) << "no line breaks before the end";
        // Index 0 is the drawing made at the start, so this is the one after the update to 3785,
        // still with the long title.
        const std::string &first = lines[1];
        EXPECT_NE(first.find("56% 3785/6666"), std::string::npos) << first;
        EXPECT_EQ(first.find('[') != std::string::npos, c.bar_kept) << first;
        if (c.bar_kept) {
            EXPECT_EQ(first.find("...") != std::string::npos, c.title_cut) << first;
            // rfind with position 0 matches only at the very beginning, so this checks that the
            // cut spares the start of the title.
            EXPECT_EQ(first.rfind("Import", 0), 0u) << first;
        }
        if (c.file_name_kept) {
            // The " [" at the end shows that the tail of the title is whole right up to the bar.
            EXPECT_NE(first.find("r1.cfg as type: cisco ["), std::string::npos) << first;
        }
        // The shorter second title leaves nothing of the first behind.
        EXPECT_GE(lines[2].size(), first.size()) << "blanks cover the longer line";
    }
}
