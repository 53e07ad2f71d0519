// Every shipped gap-fill sentence of theme Grammar, answered with each alternative of its own solution the
// way a learner types it, on the item the gap-fill screen shows it on and set up as the screen sets it up.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "common/CheckAnswer.h"
#include "controls/UCpast.h"
#include "controls/UcPastLong.h"
#include "exercises/GrammarItems.h"
#include "support/ProgramFixture.h"

namespace {

using namespace GrammarItems;

// What a learner types for one stored alternative: capitals written out, "-" for "no word".
QString Typed(const QString& alternative) {
    if (alternative == mdlCommonObjects::kNoWordSolution) return mdlCommonObjects::kNoWordTyped;
    // Every other alternative is typed with its capital tags written out.
    return mdlCommonObjects::ResolveCapitalTags(alternative);
}

// Splits on the alternative separator when it is present. Otherwise the whole solution, trimmed,
// is the only alternative.
QStringList GrammarSolutionsAlternatives(const QString& solution) {
    return solution.contains(mdlCommonObjects::kAlternativeSeparator)
               ? mdlCommonObjects::SplitList(solution, mdlCommonObjects::kAlternativeSeparator)
               : QStringList{solution.trimmed()};
}

class GrammarSolutions : public ::testing::Test {
protected:
    GrammarSolutions() {
        // Both kinds of item share one shown window, the word item 50 px below the sentence item.
        // Being shown is what lets key clicks reach their text boxes.
        window.resize(700, 100);
        sentence = new UcPastLong(&window);
        word = new UCpast(&window);
        word->move(0, 50);
        window.show();
    }

    // Whether the item, filled from the row as the screen fills it, takes text as right.
    bool Takes(const Item& item, Presentation kind, bool dropsFinalMark, const QString& text) {
        if (kind == Presentation::Words) {
            // Clean comes first because a right item stays locked. Without it, a later wrong text
            // could still read as Right.
            word->Clean();
            word->setSolution(item.Solution);
            QTest::keyClicks(word->TextBox(), text);
            QTest::keyClick(word->TextBox(), Qt::Key_Return);
            return word->State() == ItemState::Right;
        }
        sentence->Clean();
        // Only sentence items drop the final mark. Word items ignore this flag.
        sentence->setRemovePunctionationAtEnd(dropsFinalMark);
        sentence->setSolution(item.Solution);
        QTest::keyClicks(sentence->TextBox(), text);
        QTest::keyClick(sentence->TextBox(), Qt::Key_Return);
        return sentence->State() == ItemState::Right;
    }

    testsupport::ProgramFixture fx;
    QWidget window;
    UcPastLong* sentence = nullptr;
    UCpast* word = nullptr;
};

TEST_F(GrammarSolutions, EveryShippedSentenceTakesEachAlternativeOfItsOwnSolution) {
    platform::Recordset exercises = fx.Db().OpenRecordset(
        "SELECT * FROM DemoExercises WHERE Theme = 'Grammar' AND Layout IN ('sentences', 'words') ORDER BY ID");
    // At least six gap-fill exercises must exist, or the query picked up the wrong content.
    ASSERT_GE(exercises.RecordCount(), 6);
    int checked = 0;
    for (; !exercises.IsEOF(); exercises.MoveNext()) {
        const QString name = exercises.Fields("Description_1").ToString();
        const Presentation kind = PresentationOf(exercises.Fields("Layout").ToString());
        const bool dropsFinalMark = DropsFinalMark(name);
        platform::Recordset rows = Rows(fx.Db(), "Grammar", short(exercises.Fields("UnitID").ToInt()),
                                        short(exercises.Fields("ExerciseID").ToInt()), name);
        EXPECT_GT(rows.RecordCount(), 0) << name.toStdString();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const Item item = ReadItem(rows, kind);
            const std::string where = name.toStdString() + ", row " + item.Reference.toStdString();
            // Shipped rows must have both a question and a solution. The screen marks a missing
            // one with these texts.
            EXPECT_FALSE(item.Text.startsWith("ErrorID") || item.Solution.startsWith("Error ID")) << where;
            for (const QString& alternative : GrammarSolutionsAlternatives(item.Solution)) {
                EXPECT_TRUE(Takes(item, kind, dropsFinalMark, Typed(alternative)))
                    << where << ": " << alternative.toStdString();
                // For exercises that drop the final mark, the alternative followed by "?" must
                // also count as right.
                if (dropsFinalMark) {
                    EXPECT_TRUE(Takes(item, kind, dropsFinalMark, Typed(alternative) + "?"))
                        << where << ": " << alternative.toStdString() << "?";
                }
                ++checked;
            }
            // A nonsense answer must fail. That proves the item does not accept everything.
            EXPECT_FALSE(Takes(item, kind, dropsFinalMark, "xyz")) << where;
        }
    }
    // More than 100 alternatives checked in all guards against loops that match no rows.
    EXPECT_GT(checked, 100);
}

} // namespace
