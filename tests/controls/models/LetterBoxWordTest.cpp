#include "controls/models/LetterBoxWord.h"

#include <gtest/gtest.h>

using namespace LetterBoxWord;

namespace {

// Boxes from a short description, one character a box: "_" open and empty, a lower-case letter open and
// holding its capital, an upper-case letter or "." closed and given, "-" hidden and empty.
QList<BoxView> Row(const QString& description) {
    QList<BoxView> boxes;
    for (const QChar c : description) {
        if (c == u'_') boxes.append({true, true, QString()});
        else if (c == u'-') boxes.append({false, true, QString()});
        else if (c.isLower()) boxes.append({true, true, QString(c.toUpper())});
        else boxes.append({true, false, QString(c)});
    }
    return boxes;
}

} // namespace

TEST(LetterBoxWord, APatternOpensItsUnderscoresAndGivesEveryOtherCharacterInCapitals) {
    struct Case {
        QString pattern;
        QList<bool> open;
        QStringList shown;
    };
    const Case cases[] = {
        {QStringLiteral("c_t"), {false, true, false}, {QStringLiteral("C"), QString(), QStringLiteral("T")}},
        {QStringLiteral("a b"), {false, false, false}, {QStringLiteral("A"), QStringLiteral(" "), QStringLiteral("B")}},
        {QStringLiteral("<_&"), {false, true, false}, {QStringLiteral("<"), QString(), QStringLiteral("&")}},
        {QStringLiteral("\u00e9\u00df\u03b1"),
         {false, false, false},
         {QStringLiteral("\u00c9"), QStringLiteral("\u00df"), QStringLiteral("\u0391")}},
        {QStringLiteral("\U0001F600_"), {false, true}, {QStringLiteral("\U0001F600"), QString()}},
        {QString(), {}, {}},
    };
    for (const Case& c : cases) {
        const QList<PatternBox> boxes = Pattern(c.pattern);
        ASSERT_EQ(boxes.size(), c.open.size()) << c.pattern.toStdString();
        for (int i = 0; i < boxes.size(); ++i) {
            EXPECT_EQ(boxes[i].open, c.open[i]) << c.pattern.toStdString() << " box " << i;
            EXPECT_EQ(boxes[i].shown, c.shown[i]) << c.pattern.toStdString() << " box " << i;
        }
    }
    EXPECT_EQ(Pattern(QStringLiteral("_").repeated(20)).size(), BoxCount) << "thirteen boxes at most";
}

TEST(LetterBoxWord, TheWordIsRightWhenEveryPositionOfTheSolutionHoldsItsCapital) {
    struct Case {
        const char* boxes;
        QString solution;
        bool right;
    };
    const Case cases[] = {
        {"cat", QStringLiteral("Cat"), true},
        {"CaT", QStringLiteral("cat"), true},
        {"cut", QStringLiteral("cat"), false},
        {"cats", QStringLiteral("cat"), true}, // boxes after the solution are not compared
        {"ca-", QStringLiteral("cat"), false}, // a hidden empty box
        {"ca", QStringLiteral("cat"), false},  // longer than the row
        {"___", QString(), true},              // no position to compare
        {"A.B", QStringLiteral("a.b"), true},  // a given mark takes part
        {"ab_", QStringLiteral("ab1"), false}, // a digit can never be typed
        {"a_", QStringLiteral("a\u00df"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsRight(Row(QString::fromLatin1(c.boxes)), c.solution), c.right)
            << c.boxes << " for " << c.solution.toStdString();
    }
    const QString longWord = QStringLiteral("a").repeated(BoxCount + 1);
    EXPECT_FALSE(IsRight(Row(QStringLiteral("a").repeated(BoxCount)), longWord));
}

TEST(LetterBoxWord, TheFocusRulesFindTheirBoxFromTheFirstOn) {
    struct Case {
        const char* boxes;
        int nextToFill;
        int playTarget;
    };
    const Case cases[] = {
        {"A_C__", 1, 1}, {"a_c__", 1, 1}, // a skipped box before the one just typed comes first
        {"AbC", -1, 0},                   // all filled: the check; a play click goes to the first box
        {"ab-", -1, 0},                   // a hidden box is not filled
        {"", -1, 0},
    };
    for (const Case& c : cases) {
        const QList<BoxView> boxes = Row(QString::fromLatin1(c.boxes));
        EXPECT_EQ(NextToFill(boxes), c.nextToFill) << c.boxes;
        EXPECT_EQ(PlayTarget(boxes), c.playTarget) << c.boxes;
    }
    QList<BoxView> closedEmpty = Row(QStringLiteral("ab_"));
    closedEmpty[2].open = false;
    EXPECT_EQ(NextToFill(closedEmpty), 2) << "an empty closed box is still unfilled";
    EXPECT_EQ(PlayTarget(closedEmpty), 0) << "but takes no play focus";
}

TEST(LetterBoxWord, BackspaceGoesToTheNearestOpenBoxBeforeFilledOrNot) {
    const QList<BoxView> boxes = Row(QStringLiteral("_bCD_"));
    EXPECT_EQ(BackFrom(boxes, 4), 1);
    EXPECT_EQ(BackFrom(boxes, 1), 0);
    EXPECT_EQ(BackFrom(boxes, 0), -1);
    EXPECT_EQ(BackFrom(Row(QStringLiteral("AB_")), 2), -1);
}
