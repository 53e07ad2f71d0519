/*
 * Tests the dictionary word list's model. It covers which rows are highlighted and selected as the
 * pointer moves and clicks and as the host rewrites row 0. It also checks what a show resets,
 * which texts count as a headword, the refusal of rows out of range, the arrow and sound looks,
 * and how far the entries moved between two fills. ShownList gives each test the same shown list,
 * Apply turns a scripted Step into the calls the list's handlers make, and ErrorNumber turns a
 * thrown AppError into its number.
 */
#include "controls/models/WordListModel.h"

#include "platform/AppError.h"
#include "platform/ErrorNumbers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Look = WordListModel::Look;

// A list after its first show, rows 0 to 6 filled as the dictionary browser does (type, then headword);
// row 6 is past the last entry.
WordListModel ShownList() {
    WordListModel model;
    const char* words[] = {"cat", "dog", "fish", "goat", " horse", "lamb"};
    // Each row gets its type before its headword, and row 4 keeps a leading blank so the texts can
    // be checked unchanged after a show.
    for (int row = 0; row < 6; ++row) {
        model.setEigenschaft(row, QStringLiteral("noun"));
        model.setWort(row, QString::fromLatin1(words[row]));
    }
    // Row 6 gets empty texts so it holds no headword, which the cases on an empty row rely on.
    model.setEigenschaft(6, QString());
    model.setWort(6, QString());
    // After SetUp only row 0, the selected row, is highlighted.
    model.SetUp();
    return model;
}

std::vector<int> HighlightedRows(const WordListModel& model) {
    std::vector<int> rows;
    // Rows are collected in ascending order so a case can compare them with a sorted expected
    // list.
    for (int row = 0; row < WordListModel::RowCount; ++row) {
        if (model.Highlighted(row)) {
            rows.push_back(row);
        }
    }
    return rows;
}

// What the pointer and the host do to the rows: the pointer on a row, on the list's background
// (clearField), a click on a row (after the pointer reached it), the host writing row 0's headword.
struct Step {
    enum { Over, Background, Click, Refill } what;
    int row = 0;
};

void Apply(WordListModel& model, const Step& step) {
    switch (step.what) {
    case Step::Over:
        model.PointerOnRow(step.row);
        break;
    case Step::Background:
        model.clearField(false);
        break;
    case Step::Click:
        // A click first puts the pointer on the row and selects the row only when it holds a
        // headword, so a click on an empty row leaves the selection where it was.
        model.PointerOnRow(step.row);
        if (model.HasWord(step.row)) {
            model.SelectRow(step.row);
        }
        break;
    case Step::Refill:
        model.setWort(0, QStringLiteral("ant"));
        break;
    }
}

// Returns the number of the AppError the call throws, or 0 when the call returns normally; any
// other exception passes on to the test.
long ErrorNumber(auto&& call) {
    try {
        call();
    } catch (const platform::AppError& error) {
        return error.Number();
    }
    return 0;
}

} // namespace

TEST(WordListModel, RowsHighlightedAsThePointerAndTheHostGo) {
    // The selected row stays highlighted in every case, and at most one more row carries the
    // pointer's highlight. The background clears only that extra highlight. A write to row 0's
    // headword selects row 0 and clears the extra highlight too.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> highlighted;
        short selected;
        short active;
    } cases[] = {
        {"after the show", {}, {0}, 0, 0},
        {"pointer on row 3", {{Step::Over, 3}}, {0, 3}, 0, 0},
        {"from row 3 over the background to row 5",
         {{Step::Over, 3}, {Step::Background}, {Step::Over, 5}},
         {0, 5},
         0,
         0},
        {"from row 3 straight to row 5", {{Step::Over, 3}, {Step::Over, 5}}, {0, 5}, 0, 0},
        {"an empty row keeps the highlight before", {{Step::Over, 3}, {Step::Over, 6}}, {0, 3}, 0, 0},
        {"the background never takes the selected row's highlight", {{Step::Over, 0}, {Step::Background}}, {0}, 0, 0},
        {"click on row 4", {{Step::Over, 3}, {Step::Click, 4}}, {4}, 4, 4},
        {"click on row 4, then the pointer on row 2", {{Step::Click, 4}, {Step::Over, 2}}, {2, 4}, 4, 4},
        {"click on the selected row again", {{Step::Click, 4}, {Step::Click, 4}, {Step::Background}}, {4}, 4, 4},
        {"click on an empty row", {{Step::Click, 2}, {Step::Click, 6}}, {2}, 2, 2},
        {"a refill selects row 0", {{Step::Click, 4}, {Step::Refill}}, {0}, 0, 0},
        {"a refill drops the pointer's highlight left on a row",
         {{Step::Click, 4}, {Step::Over, 2}, {Step::Refill}, {Step::Over, 5}},
         {0, 5},
         0,
         0},
        {"the pointer on row 0 after a refill moves on as usual",
         {{Step::Refill}, {Step::Over, 3}, {Step::Background}},
         {0},
         0,
         0},
    };
    for (const auto& c : cases) {
        WordListModel model = ShownList();
        for (const Step& step : c.steps) {
            Apply(model, step);
        }
        EXPECT_EQ(HighlightedRows(model), c.highlighted) << c.name;
        EXPECT_EQ(model.selectedRow(), c.selected) << c.name;
        EXPECT_EQ(model.activeWord(), c.active) << c.name << ": the play picture reports the selected row";
    }
}

TEST(WordListModel, AShowPutsTheRowsAtRestAndKeepsTheTexts) {
    WordListModel model = ShownList();
    model.PointerOnRow(3);
    model.SelectRow(5);
    model.setactiveWord(2);
    // A second SetUp puts the selection, the pointer's highlight and the active word back on row 0
    // but leaves every row's type and headword as written.
    model.SetUp();
    EXPECT_EQ(HighlightedRows(model), std::vector<int>{0});
    EXPECT_EQ(model.activeWord(), 0);
    EXPECT_EQ(model.Wort(4), QStringLiteral(" horse"));
    EXPECT_EQ(model.Eigenschaft(5), QStringLiteral("noun"));
}

TEST(WordListModel, OnlyBlanksCountAsNoHeadword) {
    WordListModel model;
    const struct {
        QString text;
        bool word;
    } cases[] = {
        {QString(), false},
        {QStringLiteral(""), false},
        {QStringLiteral("   "), false},
        {QStringLiteral(" a "), true},
        {QStringLiteral("\t"), true},
        {QStringLiteral("<b></b>"), true},
    };
    // Only text that is empty or all spaces counts as no headword; a tab or markup with no visible
    // text still counts as one.
    for (const auto& c : cases) {
        model.setWort(3, c.text);
        EXPECT_EQ(model.HasWord(3), c.word) << '"' << c.text.toStdString() << '"';
    }
}

TEST(WordListModel, RowsOutsideZeroToEightAreRefused) {
    WordListModel model;
    // Rows 9 and -1 are refused with SubscriptOutOfRange by setters and getters alike, and a
    // refused setactiveWord leaves the active word at 0 while 8 is taken.
    EXPECT_EQ(ErrorNumber([&] { model.setWort(9, QStringLiteral("x")); }), platform::Err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { (void)model.Eigenschaft(-1); }), platform::Err::SubscriptOutOfRange);
    EXPECT_EQ(ErrorNumber([&] { model.setactiveWord(9); }), platform::Err::SubscriptOutOfRange);
    EXPECT_EQ(model.activeWord(), 0);
    model.setactiveWord(8);
    EXPECT_EQ(model.activeWord(), 8);
}

TEST(WordListModel, ArrowAndSoundLooks) {
    using Arrows = std::pair<Look, Look>;
    const auto arrows = [](const WordListModel& m) { return Arrows{m.ArrowLook(true), m.ArrowLook(false)}; };

    WordListModel model;
    // The flags set here show only once SetUp runs, when the up arrow looks Disabled.
    model.setActive(true, false);
    model.setActive(false, true);
    model.SetUp();
    EXPECT_EQ(arrows(model), Arrows(Look::Disabled, Look::Normal)) << "a show applies the flags";

    model.PointerOnArrow(false);
    EXPECT_EQ(arrows(model), Arrows(Look::Disabled, Look::Hover));
    model.PointerOnArrow(true);
    EXPECT_EQ(arrows(model), Arrows(Look::Disabled, Look::Normal)) << "a disabled arrow takes no hover look";
    model.setActive(true, true);
    model.PointerOnArrow(true);
    EXPECT_EQ(arrows(model), Arrows(Look::Hover, Look::Normal));
    // ApplyActive reads the up arrow's flag again, which turns its Hover look back to Normal
    // though the pointer has not left it.
    model.ApplyActive(true);
    EXPECT_EQ(arrows(model), Arrows(Look::Normal, Look::Normal)) << "reading the flag drops the hover look";
    model.PointerOnArrow(false);
    model.setActive(false, false);
    EXPECT_TRUE(model.ArrowDisabled(false)) << "the host disables the arrow under the pointer";

    // The play and speaker pictures share one hover: the pointer on one leaves the other Normal,
    // and only Clean clears it, not a move onto a row.
    model.PointerOnSound(true);
    EXPECT_EQ(model.PlayLook(), Look::Hover);
    EXPECT_EQ(model.SpeakerLook(), Look::Normal);
    model.PointerOnSound(false);
    EXPECT_EQ(model.PlayLook(), Look::Normal);
    EXPECT_EQ(model.SpeakerLook(), Look::Hover);
    model.PointerOnRow(0);
    EXPECT_EQ(model.SpeakerLook(), Look::Hover) << "hover pictures stay until Clean";

    model.setActive(false, true);
    model.PointerOnArrow(false);
    // Clean sets both arrows and the speaker back to Normal after the down arrow is re-enabled and
    // hovered.
    model.Clean();
    EXPECT_EQ(arrows(model), Arrows(Look::Normal, Look::Normal));
    EXPECT_EQ(model.SpeakerLook(), Look::Normal);
}

namespace {

// The list's rows showing the words of a longer list from First on; past its end the rows are empty.
void ShowFrom(WordListModel& model, const std::vector<QString>& list, int First) {
    // Rows past the end of the longer list get an empty type and headword, like the empty row of a
    // shown list.
    for (int row = 0; row < WordListModel::ShownRows; ++row) {
        const std::size_t at = std::size_t(First + row);
        model.setEigenschaft(row, at < list.size() ? QStringLiteral("noun") : QString());
        model.setWort(row, at < list.size() ? list[at] : QString());
    }
}

} // namespace

TEST(WordListModel, HowFarTheEntriesMovedIsFoundByTheRowsBothShow) {
    const std::vector<QString> list{"ant", "bee",  "cat", "dog", "eel",  "fox", "gnu",
                                    "hen", "ibis", "jay", "kid", "lamb", "mole"};
    const std::vector<QString> repeats{"ant", "ant", "ant", "ant", "ant", "ant", "ant", "ant", "ant", "ant"};
    const std::vector<QString> other{"yak", "zebu"};
    struct Case {
        const char* what;
        const std::vector<QString>& shown;
        int before;
        const std::vector<QString>& then;
        int after;
        bool down;
        int moved;
    };
    // Moved compares the rows read before with the rows shown now and returns how many rows the
    // entries shifted in the asked direction. For example, going from 0 to 3 downwards gives 3. A
    // shift the other way or no headword in common gives 0. When every headword is the same, the
    // smallest shift, 1, is taken.
    const Case cases[] = {
        {"a step down", list, 0, list, 3, true, 3},
        {"a step down to the last seven", list, 4, list, 6, true, 2},
        {"a step up", list, 6, list, 3, false, 3},
        {"a step up to the first", list, 2, list, 0, false, 2},
        {"one row", list, 5, list, 6, true, 1},
        {"not moved", list, 3, list, 3, true, 0},
        {"asked the other way", list, 0, list, 3, false, 0},
        {"another list", list, 0, other, 0, true, 0},
        {"the same headword throughout: the smallest shift", repeats, 0, repeats, 3, true, 1},
    };
    for (const Case& c : cases) {
        WordListModel model;
        ShowFrom(model, c.shown, c.before);
        // The rows are read before the second fill so that Moved compares two different fills.
        const WordListModel::Rows before = model.Shown();
        ShowFrom(model, c.then, c.after);
        EXPECT_EQ(model.Moved(before, c.down), c.moved) << c.what;
    }
}
