#include "dictionary/DictionaryWindow.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/FixtureDatabase.h"

namespace {

// A list of Count headwords w00, w01, ... stored in reverse, after Nulls entries without a headword.
std::unique_ptr<platform::Database> WindowFixture(int Count, int Nulls = 0) {
    QString rows;
    for (int i = Count - 1; i >= 0; --i) {
        rows += QString("INSERT INTO Dictionary (ID, ENGLISH) VALUES (%1, 'w%2');\n")
                    .arg(100 - i)
                    .arg(i, 2, 10, QChar('0'));
    }
    for (int i = 0; i < Nulls; ++i) rows += QString("INSERT INTO Dictionary (ID) VALUES (%1);\n").arg(200 + i);
    return testsupport::OpenFixture(testsupport::ContentSchemaWith(rows));
}

// Where the window stands: the list position of its first entry (Nulls first, then w00, w01, ...), -1 when
// it is empty, and its arrows.
struct WindowPlace {
    int First;
    bool Before;
    bool After;
    bool operator==(const WindowPlace&) const = default;
};

std::ostream& operator<<(std::ostream& out, const WindowPlace& p) {
    return out << "{" << p.First << ", " << p.Before << ", " << p.After << "}";
}

WindowPlace PlaceOf(const DictionaryWindow& w, int Nulls = 0) {
    const DictionaryWindow::Entry* first = w.At(0);
    const int position = !first                    ? -1
                         : first->English.isNull() ? first->ID.toInt() - 200
                                                   : Nulls + first->English.toString().mid(1).toInt();
    return {position, w.HasBefore(), w.HasAfter()};
}

DictionaryWindow WholeList(platform::Database& db) {
    return DictionaryWindow(DictionaryWordList(db, {}, std::nullopt));
}

TEST(DictionaryWindow, ArrowStepsMoveByThreeAndStayInsideTheList) {
    struct Case {
        int count;
        int nulls;
        std::vector<WindowPlace> down; // from the first entry, one step each
        std::vector<WindowPlace> up;   // from where the down steps ended
    };
    const std::vector<Case> cases{
        {20,
         0,
         {{0, false, true},
          {3, true, true},
          {6, true, true},
          {9, true, true},
          {12, true, true},
          {13, true, false},
          {13, true, false}},
         {{10, true, true}, {7, true, true}, {4, true, true}, {1, true, true}, {0, false, true}, {0, false, true}}},
        {8, 0, {{0, false, true}, {1, true, false}}, {{0, false, true}}},
        {7, 0, {{0, false, false}, {0, false, false}}, {{0, false, false}}},
        {3, 0, {{0, false, false}, {0, false, false}}, {{0, false, false}}},
        {0, 0, {{-1, false, false}, {-1, false, false}}, {{-1, false, false}}},
        // Entries without a headword come first and are stepped through like the others.
        {10,
         5,
         {{0, false, true}, {3, true, true}, {6, true, true}, {8, true, false}},
         {{5, true, true}, {2, true, true}, {0, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " entries after " + std::to_string(c.nulls) + " without a headword");
        auto db = WindowFixture(c.count, c.nulls);
        DictionaryWindow w = WholeList(*db);
        std::vector<WindowPlace> down{PlaceOf(w, c.nulls)};
        while (down.size() < c.down.size()) {
            w.StepDown();
            down.push_back(PlaceOf(w, c.nulls));
        }
        EXPECT_EQ(down, c.down);
        std::vector<WindowPlace> up;
        while (up.size() < c.up.size()) {
            w.StepUp();
            up.push_back(PlaceOf(w, c.nulls));
        }
        EXPECT_EQ(up, c.up);
    }
}

TEST(DictionaryWindow, TheWindowHoldsSevenEntriesFromItsFirst) {
    auto db = WindowFixture(9);
    DictionaryWindow w = WholeList(*db);
    w.StepDown();
    ASSERT_NE(w.At(6), nullptr);
    EXPECT_EQ(w.At(0)->English.toString(), "w02");
    EXPECT_EQ(w.At(6)->English.toString(), "w08");
    EXPECT_EQ(w.At(7), nullptr);
    EXPECT_EQ(w.At(-1), nullptr);
}

TEST(DictionaryWindow, JumpGoesToTheFirstEntryAtOrAfterTheText) {
    auto db = WindowFixture(20, 2);
    DictionaryWindow w = WholeList(*db);
    const std::vector<std::pair<QString, WindowPlace>> cases{
        {"w05", {7, true, true}},                            // an entry of its own
        {"W05", {7, true, true}},                            // in either case
        {"w055", {8, true, true}},                           // the next entry
        {"w", {2, true, true}},                              // the first entry with a headword
        {"a", {2, true, true}},    {"x", {21, true, false}}, // after every entry: the last one alone
    };
    for (const auto& [text, place] : cases) {
        w.JumpTo(text);
        EXPECT_EQ(PlaceOf(w, 2), place) << text.toStdString();
    }
    auto empty = WindowFixture(0);
    DictionaryWindow none = WholeList(*empty);
    none.JumpTo("m");
    EXPECT_TRUE(none.IsEmpty());
    auto one = WindowFixture(1);
    DictionaryWindow single = WholeList(*one);
    single.JumpTo("x");
    EXPECT_EQ(PlaceOf(single), (WindowPlace{0, false, false}));
}

} // namespace
