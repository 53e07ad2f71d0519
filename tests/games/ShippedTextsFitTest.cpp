// Opens every exercise of the shipped catalogue on the screen its layout names, as a learner meets it (an
// exam part in exam mode), and looks at each of its pages: no text, prompt, line, option, clue or task is
// cut, every answer a learner may type (each alternative of an item's solution) shows whole in its box,
// and so does what an item shows once the learner asks for its solution or answers it right.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include "exercises/ScreenTest.h"

#include "common/CheckAnswer.h"
#include "controls/ItemStatusCell.h"
#include "controls/TypedAnswerItem.h"
#include "controls/UcNationalities.h"
#include "controls/UcPageControl.h"
#include "controls/WordPuzzleRow.h"
#include "exams/ExamState.h"
#include "exercises/frmErrorCorrection.h"
#include "exercises/frmGrammar.h"
#include "exercises/frmHalfSound.h"
#include "exercises/frmMultiCloze.h"
#include "exercises/frmMultipleChoice.h"
#include "exercises/frmReadingMulti2.h"
#include "exercises/frmSndWordAssociation.h"
#include "exercises/frmWordPuzzleLarge.h"
#include "games/frmCountdown.h"
#include "games/frmFindLetter.h"
#include "games/frmNationalities.h"
#include "games/frmShortDrill.h"
#include "games/frmWordPuzzle.h"
#include "navigation/ScreenSwitch.h"
#include "platform/Fonts.h"
#include "support/CutTexts.h"

namespace {

using namespace mdlCommonObjects;

// What the shipped content still shows cut, each reported to the content's authors: the exercise and the
// text as the test names them, without the measures. An entry that shows whole now fails the test, so
// that it is taken off.
const QStringList kReportedCuts = {};

// A cut as the list names it: without its measures.
QString Unmeasured(const QString& cut) { return cut.left(cut.lastIndexOf(QStringLiteral(" ("))); }

class ShippedTextsFit : public exertest::ScreenTest {
protected:
    ShippedTextsFit() : ScreenTest({}) {
        platform::InstallFontSubstitutions();
        Register<frmGrammar>("frmGrammar");
        Register<frmMultipleChoice>("frmMultipleChoice");
        Register<frmMultiCloze>("frmMultiCloze");
        Register<frmReadingMulti2>("frmReadingMulti2");
        Register<frmHalfSound>("frmHalfSound");
        Register<frmSndWordAssociation>("frmSndWordAssociation");
        Register<frmWordPuzzleLarge>("frmWordPuzzleLarge");
        Register<frmNationalities>("frmNationalities");
        Register<frmWordPuzzle>("frmWordPuzzle");
        Register<frmErrorCorrection>("frmErrorCorrection");
        Register<frmShortDrill>("frmShortDrill");
        Register<frmFindLetter>("frmFindLetter");
        Register<frmCountdown>("frmCountdown");
    }
    ~ShippedTextsFit() override { mdlExams::gExamState = ExamState{}; }

    template <class Screen>
    void Register(const QString& name) {
        factories_.insert(name, [] { return new Screen(); });
    }

    // The screen of a layout: the one the menus open, whichever way the layout chooses it.
    QString ScreenOf(const QString& layout) {
        for (const bool listening : {true, false}) {
            const QString screen = mdlMenu::FindLayoutForm(layout, listening, true);
            if (!screen.isEmpty()) return screen;
        }
        return {};
    }

    // Each alternative of the solution as a learner types it.
    static QStringList Typed(const QString& solution) {
        const QString separators =
            solution.contains(kAlternativeSeparator) ? QString(kAlternativeSeparator) : QString(kCommaSeparator);
        QStringList typed;
        for (const QString& alternative : SplitList(solution, separators)) {
            typed << (alternative == kNoWordSolution ? QString(kNoWordTyped) : ResolveCapitalTags(alternative));
        }
        return typed;
    }

    // Each alternative of solution in box, as the box shows it.
    template <class Box>
    static QStringList CutAnswers(Box* box, const QString& solution) {
        QStringList cut;
        for (const QString& answer : Typed(solution)) {
            if constexpr (std::is_same_v<Box, QPlainTextEdit>) {
                box->setPlainText(answer);
            } else {
                box->setText(answer);
            }
            for (const QString& text : testsupport::CutTexts(*box)) cut << "answer " + text;
        }
        box->clear();
        return cut;
    }

    // The answers of the typed items in view that do not show whole in their boxes.
    static QStringList CutAnswers(QWidget& screen) {
        QStringList cut;
        for (TypedAnswerItem* item : screen.findChildren<TypedAnswerItem*>()) {
            if (!item->isVisible() || item->Solution().isEmpty()) continue;
            if (auto* row = qobject_cast<UcNationalities*>(item)) {
                if (row->IsHeader()) continue;
                cut << CutAnswers(row->TextBox2(), row->Solution2()) << CutAnswers(row->TextBox(), row->Solution());
            } else if (auto* box = item->findChild<QPlainTextEdit*>()) {
                cut << CutAnswers(box, item->Solution());
            } else if (auto* line = item->findChild<QLineEdit*>()) {
                cut << CutAnswers(line, item->Solution());
            }
        }
        return cut;
    }

    // The texts the visible boxes of item show cut, each after Shown.
    static QStringList CutBoxes(TypedAnswerItem& item, const QString& Shown) {
        QList<QWidget*> boxes;
        for (QLineEdit* box : item.findChildren<QLineEdit*>()) boxes << box;
        for (QPlainTextEdit* box : item.findChildren<QPlainTextEdit*>()) boxes << box;
        QStringList cut;
        for (QWidget* box : boxes) {
            if (!box->isVisible()) continue;
            for (const QString& text : testsupport::CutTexts(*box)) cut << Shown + text;
        }
        return cut;
    }

    // What the typed items in view show in their boxes once the learner clicks their status cell for the
    // solution, each item asked on page Page of the screen (a reveal moves the focus on, which may turn
    // the page). Items whose status cell is away (an exam's) have no solution to show.
    static QStringList CutSolutions(ExerciseScreenBase& screen, short page) {
        QList<QPointer<TypedAnswerItem>> asked;
        for (TypedAnswerItem* item : screen.findChildren<TypedAnswerItem*>()) {
            auto* cell = item->findChild<ItemStatusCell*>(QString(), Qt::FindDirectChildrenOnly);
            if (item->isVisible() && !item->Solution().isEmpty() && cell && cell->isVisible()) asked << item;
        }
        QStringList cut;
        for (const QPointer<TypedAnswerItem>& item : asked) {
            if (screen.Page()) emit screen.Page()->Click(page);
            if (!item || !item->isVisible()) continue;
            emit item->findChild<ItemStatusCell*>(QString(), Qt::FindDirectChildrenOnly)
                ->PictureClicked(ItemState::Open);
            if (screen.Page()) emit screen.Page()->Click(page);
            if (!item) continue;
            cut << CutBoxes(*item, QStringLiteral("solution "));
        }
        return cut;
    }

    // What the typed items in view show in their boxes once the learner answers them right (the first
    // alternative of each solution typed, then Enter), each item asked on page Page of a screen on which no
    // item was answered yet. An item that refuses the first alternative of its own solution is a fault.
    static QStringList CutRightAnswers(ExerciseScreenBase& screen, short page, QStringList& faults) {
        QList<QPointer<TypedAnswerItem>> asked;
        for (TypedAnswerItem* item : screen.findChildren<TypedAnswerItem*>()) {
            if (item->isVisible() && !item->Solution().isEmpty()) asked << item;
        }
        QStringList cut;
        for (const QPointer<TypedAnswerItem>& item : asked) {
            if (screen.Page()) emit screen.Page()->Click(page);
            if (!item || !item->isVisible()) continue;
            const QString answer = Typed(item->Solution()).constFirst();
            QWidget* enterIn = item->focusProxy();
            if (auto* row = qobject_cast<UcNationalities*>(item)) {
                if (row->IsHeader()) continue;
                row->TextBox2()->setText(Typed(row->Solution2()).constFirst());
                row->TextBox()->setText(answer);
                enterIn = row->TextBox();
            } else if (auto* lines = qobject_cast<QPlainTextEdit*>(enterIn)) {
                lines->setPlainText(answer);
            } else if (auto* line = qobject_cast<QLineEdit*>(enterIn)) {
                line->setText(answer);
            } else {
                continue;
            }
            QTest::keyClick(enterIn, Qt::Key_Return);
            if (!item) continue;
            if (item->State() == ItemState::Wrong) faults << "refuses \"" + answer + "\"";
            if (screen.Page()) emit screen.Page()->Click(page);
            if (!item) continue;
            cut << CutBoxes(*item, QStringLiteral("right answer "));
        }
        return cut;
    }

    // The screens by name, made but not loaded.
    QMap<QString, std::function<ExerciseScreenBase*()>> factories_;
};

TEST_F(ShippedTextsFit, EveryTextPromptLineAndAnswerOfEveryExerciseShowsWholeOnItsScreen) {
    platform::Recordset catalogue = fx.Db().OpenRecordset(
        "SELECT Theme, Description_1, Layout, ExamMode FROM DemoExercises WHERE Layout IS NOT NULL ORDER BY ID");
    ASSERT_GT(catalogue.RecordCount(), 50);
    QStringList cuts;
    QStringList faults;
    QSet<QString> layouts;
    for (; !catalogue.IsEOF(); catalogue.MoveNext()) {
        const QString theme = catalogue.Fields("Theme").ToString();
        const QString name = catalogue.Fields("Description_1").ToString();
        const QString layout = catalogue.Fields("Layout").ToString();
        const bool exam = catalogue.Fields("ExamMode").ToString().startsWith("EXAM");
        const QString where = name + " (" + layout + (exam ? ", exam" : "") + ")";
        const QString screenName = ScreenOf(layout);
        if (!factories_.contains(screenName)) {
            faults << where + ": no screen";
            continue;
        }
        layouts.insert(layout);

        const auto open = [&] {
            windows.Clear();
            mdlExams::gExamState.IsActive = exam;
            const auto messagesBefore = seams.MessageBoxes().size();
            const auto reportsBefore = seams.ErrorReports().size();
            ExerciseScreenBase* screen = ShowScreen(factories_.value(screenName)());
            screen->LoadControls();
            screen->SetData(name, theme);
            screen->tmrClear_Timer();
            if (seams.MessageBoxes().size() != messagesBefore || seams.ErrorReports().size() != reportsBefore) {
                faults << where + ": a message or an error report";
            }
            return screen;
        };

        ExerciseScreenBase* screen = open();
        const short pages = screen->Page() ? screen->Page()->NumberOfPages() : 1;
        const auto at = [&](short page) {
            return where + (pages > 1 ? QStringLiteral(" page %1").arg(page) : QString()) + ": ";
        };
        for (short page = 1; page <= pages; ++page) {
            if (screen->Page()) emit screen->Page()->Click(page);
            for (const QString& text : testsupport::CutTexts(*screen)) cuts << at(page) + text;
            for (const QString& text : CutAnswers(*screen)) cuts << at(page) + text;
            for (const QString& text : CutSolutions(*screen, page)) cuts << at(page) + text;
            // What a puzzle row shows in its slot once its answer is given.
            for (WordPuzzleRow* row : screen->findChildren<WordPuzzleRow*>()) {
                if (!row->isVisible()) continue;
                emit row->findChild<ItemStatusCell*>()->PictureClicked(ItemState::Open);
                for (const QString& text : testsupport::CutTexts(*row)) cuts << at(page) + "solved " + text;
            }
        }
        // Answered right on a fresh screen: the reveals above have left the items corrected.
        screen = open();
        for (short page = 1; page <= pages; ++page) {
            QStringList refused;
            for (const QString& text : CutRightAnswers(*screen, page, refused)) cuts << at(page) + text;
            for (const QString& fault : refused) faults << at(page) + fault;
        }
    }
    windows.Clear();

    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    for (const char* layout :
         {"sentences", "Multiple Choice", "multiCloze", "readMulti2", "errorCorrection", "shortDrill", "dNat",
          "dDrillAA", "wAssoc", "wAssocG", "Nationalities", "puzzle", "puzzleLarge", "FindLetter", "Countdown"}) {
        EXPECT_TRUE(layouts.contains(layout)) << layout << " is looked at";
    }
    QStringList unreported;
    QStringList seen;
    for (const QString& cut : cuts) {
        seen << Unmeasured(cut);
        if (!kReportedCuts.contains(seen.last())) unreported << cut;
    }
    QStringList mended;
    for (const QString& cut : kReportedCuts) {
        if (!seen.contains(cut)) mended << cut;
    }
    EXPECT_TRUE(unreported.isEmpty()) << "cut:\n" << unreported.join("\n").toStdString();
    EXPECT_TRUE(mended.isEmpty()) << "whole now, take them off the list:\n" << mended.join("\n").toStdString();
}

} // namespace
