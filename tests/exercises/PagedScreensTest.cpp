// The screens that spread their items over pages, on the shipped content, as a learner works through
// them: the keys always go to a box the learner sees, and the pager shows only when there is a page to turn to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QTest>

#include <functional>

#include "ScreenTest.h"

#include "controls/ItemStatusCell.h"
#include "controls/RadioOption.h"
#include "controls/UcErrorCorrection.h"
#include "controls/UcMultiCloze.h"
#include "controls/UcPageControl.h"
#include "controls/UcPastLong.h"
#include "controls/UcPastLong1Line.h"
#include "exams/ExamState.h"
#include "exams/mdlExams.h"
#include "exercises/frmErrorCorrection.h"
#include "exercises/frmGrammar.h"
#include "exercises/frmMultiCloze.h"
#include "exercises/frmMultipleChoice.h"
#include "exercises/frmReadingMulti2.h"

namespace {

class PagedScreensTest : public exertest::ScreenTest {
protected:
    PagedScreensTest() : ScreenTest({}) {}
    ~PagedScreensTest() override {
        windows.Clear();
        mdlExams::gExamState = ExamState{};
    }

    // The exercise shown on a new screen of its kind as the screen switch shows it, its first tick run.
    template <class Screen>
    static Screen* Open(const QString& ExName, const QString& Theme) {
        Screen* screen = ShowScreen(new Screen());
        screen->LoadControls();
        screen->SetData(ExName, Theme);
        screen->tmrClear_Timer();
        return screen;
    }

    // The box of screen that takes the keys, and its answer item.
    static QWidget* Box(QWidget* screen) { return screen->focusWidget(); }
    static QWidget* FocusedItem(QWidget* screen) { return Box(screen) ? Box(screen)->parentWidget() : nullptr; }
    // As the learner does it: types text into the box that takes the keys and presses Enter.
    static void TypeAndEnter(QWidget* screen, const QString& text) {
        QWidget* box = Box(screen);
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Clicks the "?" of the item whose box takes the keys: its solution shows.
    static void RevealFocused(QWidget* screen) {
        QWidget* item = FocusedItem(screen);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(item->findChild<ItemStatusCell*>(), Qt::LeftButton, Qt::NoModifier, QPoint(13, 10));
    }
    static void Repeat(int times, const std::function<void()>& step) {
        for (int i = 0; i < times; ++i) step();
    }
};

TEST_F(PagedScreensTest, AnsweringTheLastItemOfAPageNeverLeavesTheKeysInABoxTheLearnerCannotSee) {
    // Where the learner ends up: the screen, the item that is to take the keys and its page.
    struct Place {
        QWidget* screen;
        QWidget* item;
        QWidget* page;
    };
    struct Case {
        const char* what;
        bool exam;
        // Opens the exercise, works through it as the learner does to the last item of a page, answers it.
        std::function<Place()> learner;
    };
    const Case cases[] = {
        {"reading, practice: the solutions of lines 1 to 4 shown; line 4 keeps the focus", false,
         [] {
             auto* screen = Open<frmReadingMulti2>("Diary of a Long Walk", "Reading");
             Repeat(4, [screen] { RevealFocused(screen); });
             return Place{screen, screen->sol(4), screen->frame(0)};
         }},
        {"reading, exam paper: a letter typed into lines 1 to 4; line 4 keeps the focus", true,
         [] {
             auto* screen = Open<frmReadingMulti2>("Exam 1 Reading Part 1", "Reading");
             Repeat(4, [screen] { TypeAndEnter(screen, "B"); });
             return Place{screen, screen->sol(4), screen->frame(0)};
         }},
        {"sentences, practice: the solutions of sentences 1 to 7 shown; page 2 turns with the focus", false,
         [] {
             auto* screen = Open<frmGrammar>("Present Simple or Continuous", "Grammar");
             Repeat(7, [screen] { RevealFocused(screen); });
             return Place{screen, screen->PastLong(8), screen->framePastWordLong(2)};
         }},
        {"sentences, exam paper: questions 1 to 6 answered; page 2 turns with the focus", true,
         [] {
             auto* screen = Open<frmGrammar>("Exam 1 Use of English Part 3", "Use of English");
             Repeat(6, [screen] { TypeAndEnter(screen, "did not want to"); });
             return Place{screen, screen->PastLong(8), screen->framePastWordLong(2)};
         }},
        {"error correction: the line before the closing line, which has no task, keeps the focus", false,
         [] {
             auto* screen = Open<frmErrorCorrection>("Extra Words in a Letter", "Use of English");
             Repeat(11, [screen] { RevealFocused(screen); });
             return Place{screen, screen->errCorr(12), screen->frmHider()};
         }},
        {"cloze, exam paper: an option of gap 3 chosen; gap 3 keeps the focus", true,
         [] {
             auto* screen = Open<frmMultiCloze>("Exam 1 Use of English Part 1", "Use of English");
             RadioOption* option = screen->Sol(3)->Option(1);
             QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(8, option->height() / 2));
             return Place{screen, screen->Sol(3), screen->frame(0)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        windows.Clear();
        mdlExams::gExamState.IsActive = c.exam;
        const Place place = c.learner();
        QWidget* box = Box(place.screen);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box == place.item || place.item->isAncestorOf(box))
            << "the keys go to " << FocusedItem(place.screen)->objectName().toStdString();
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(place.page->isVisible()) << "the page of the item that takes the keys is in front";
    }
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

TEST_F(PagedScreensTest, ThePagerShowsOnlyWhenTheItemsFillMoreThanOnePage) {
    struct Case {
        const char* what;
        std::function<UcPageControl*()> open;
        bool shown;
    };
    const auto choices = [](const char* ExName, const char* Theme) {
        return [ExName, Theme] { return Open<frmMultipleChoice>(ExName, Theme)->Page(); };
    };
    const Case cases[] = {
        {"multiple choice, five questions", choices("Don't Mix Them Up", "Use of English"), false},
        {"multiple choice of a composition", choices("Formal or Informal", "Composition"), false},
        {"the writing paper's part 1", choices("Exam 1 Writing Part 1", "Writing"), false},
        {"the speaking paper's part 1", choices("Exam 1 Speaking Part 1", "Speaking"), false},
        {"reading, five answer lines", [] { return Open<frmReadingMulti2>("Notices and Messages", "Reading")->Page(); },
         false},
        {"reading, ten answer lines", [] { return Open<frmReadingMulti2>("Diary of a Long Walk", "Reading")->Page(); },
         true},
        {"cloze, sixteen gaps", [] { return Open<frmMultiCloze>("Cloze - Festivals", "Use of English")->Page(); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        windows.Clear();
        UcPageControl* pager = c.open();
        EXPECT_EQ(pager->isVisible(), c.shown);
        EXPECT_EQ(pager->CurrentPage(), 1);
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
}

} // namespace
