// A learner who works without a pointer sits a Use of English paper by keys alone: from the main screen
// through the menus to the paper, answering its gaps, turning its page and closing it, and finds the result
// stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "ExamFixture.h"
#include "MenuByKeys.h"
#include "support/AccessibleTree.h"

#include "controls/MenuKeys.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcMultiCloze.h"
#include "controls/UcPageControl.h"
#include "exams/ExamStart.h"
#include "exams/PaperEnd.h"
#include "exercises/frmErrorCorrection.h"
#include "exercises/frmMultiCloze.h"
#include "navigation/mdlMenuHide.h"
#include "support/FakeClock.h"

namespace {

using keystest::ChooseByKeys;
using keystest::Key;

class KeyboardSitting : public exertest::ScreenTest {
protected:
    KeyboardSitting() : ScreenTest({}) {
        screens.Register("frmMultiCloze", ExerciseScreenBase::Factory<frmMultiCloze>());
        screens.Register("frmErrorCorrection", ExerciseScreenBase::Factory<frmErrorCorrection>());
    }
    ~KeyboardSitting() override { windows.Clear(); }

    // Tab until the focus is on gap Gap of the cloze (within as many Tabs as the screen has stops).
    static bool TabTo(frmMultiCloze& screen, int Gap) {
        for (int k = 0; k < 40; ++k) {
            if (QApplication::focusWidget() == screen.Sol(Gap)) return true;
            Key(Qt::Key_Tab);
        }
        return false;
    }

    testsupport::FakeClock clock;
    testsupport::ScopedClock useClock{clock};
    navtest::ScopedScreens screens;

private:
    examtest::ScopedExamLeaves leaves_;
};

TEST_F(KeyboardSitting, AUseOfEnglishPaperIsSatFromTheMainScreenToTheStoredResultByKeysAlone) {
    mdlMenu::ReturnToMainScreen(nullptr);
    seams.AnswerMessageBox(platform::MsgYes);
    ChooseByKeys(3, {"practice exam 1", "Use of English", "part 1"});
    auto* cloze = dynamic_cast<frmMultiCloze*>(Forms::Front());
    ASSERT_NE(cloze, nullptr) << "the paper's first part opened";
    cloze->tmrClear_Timer();

    // Gap 1 right by its number key, gap 2 right by the arrows and space, gap 3 wrong.
    ASSERT_TRUE(TabTo(*cloze, 1));
    Key(Qt::Key_1 + cloze->Sol(1)->Solution().toInt());
    ASSERT_TRUE(TabTo(*cloze, 2));
    for (int k = 0; k < 4; ++k) Key(Qt::Key_Left);
    for (int k = 0; k < cloze->Sol(2)->Solution().toInt(); ++k) Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    ASSERT_TRUE(TabTo(*cloze, 3));
    Key(Qt::Key_1 + (cloze->Sol(3)->Solution().toInt() + 1) % 4);
    EXPECT_EQ(cloze->Sol(1)->Answer(), cloze->Sol(1)->Solution().toInt());
    EXPECT_EQ(cloze->Sol(2)->Answer(), cloze->Sol(2)->Solution().toInt());
    EXPECT_EQ(cloze->Sol(3)->Answer(), (cloze->Sol(3)->Solution().toInt() + 1) % 4);
    if (cloze->Page() && cloze->Page()->NumberOfPages() > 1) {
        accesstest::FocusEvents heard;
        Key(Qt::Key_PageDown);
        EXPECT_EQ(cloze->Page()->CurrentPage(), 2) << "PageDown turns the page";
        EXPECT_EQ(heard.LastSelected(), "Page 2") << "a screen reader is told the page";
        EXPECT_TRUE(cloze->Sol(4)->hasFocus()) << "the page's first question has the focus";
        Key(Qt::Key_PageUp);
        EXPECT_EQ(cloze->Page()->CurrentPage(), 1);
        EXPECT_EQ(heard.LastSelected(), "Page 1");
    }

    seams.AnswerMessageBox(platform::MsgYes);
    ChooseByKeys(3, {"close this paper"});
    const QList<ExamResult> stored =
        mdlExams::ReadExamResults(mdlExams::LearnersConnection(), mdlGlobalConst::gCurrentUser);
    ASSERT_EQ(stored.size(), 1) << Messages().join(" / ").toStdString();
    EXPECT_EQ(stored.front().Paper3Result, 2);
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
    EXPECT_EQ(Forms::Front()->objectName(), "frmMain");
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

TEST_F(KeyboardSitting, AMenuTheKeysHoldStaysSoundInAWindowTheDesktopNeverActivatedWithThePointerAway) {
    mdlMenu::ReturnToMainScreen(Forms::Front());
    QWidget* window = Forms::Front();
    auto* screen = dynamic_cast<ExerciseScreen*>(window);
    ASSERT_NE(screen, nullptr);
    // The pointer rests on the lower half of the screen, away from the bar and the menus; the desktop sends
    // the keys to the window without ever making it the active one.
    const mdlMenuHide::CursorSource pointerBefore = mdlMenuHide::SetCursorSource(
        [] { return QPoint(mdlMenuHide::gAreaLeftPx + 600, mdlMenuHide::gAreaTopPx + 500); });
    QApplication::setActiveWindow(nullptr);
    const auto key = [window](Qt::Key k) {
        QWidget* focus = window->focusWidget();
        QTest::keyClick(focus ? focus : window, k);
    };
    const auto ticks = [screen] {
        for (int tick = 0; tick < 12; ++tick) mdlMenuHide::AutoCloseMenus(*screen, false);
    };

    for (const Qt::Key k : {Qt::Key_F10, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) key(k);
    ASSERT_TRUE(screen->mnTV(0)->isVisible()) << "the papers' menu opened";
    ticks();
    EXPECT_TRUE(screen->mnTV(0)->isVisible()) << "a menu the keys hold stays open wherever the pointer rests";
    for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right}) key(k);
    ASSERT_TRUE(screen->mnTV(1)->isVisible()) << "the third paper's units";
    ticks();
    EXPECT_TRUE(screen->mnTV(1)->isVisible());

    // Another road closes the menus while the focus is in a layer: the keys start again from the bar and
    // never press a row of a closed layer.
    screen->clearMenu();
    for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Return, Qt::Key_Right, Qt::Key_Return}) key(k);
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
    EXPECT_TRUE(MenuKeys::Holding(screen->Menu(), {screen->mnTV(0), screen->mnTV(1), screen->mnTV(2)}));
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);
    mdlMenuHide::SetCursorSource(pointerBefore);
}

TEST_F(KeyboardSitting, AMenuOpenedAgainByKeysStartsAtItsFirstEntry) {
    mdlMenu::ReturnToMainScreen(Forms::Front());
    auto* screen = dynamic_cast<ExerciseScreen*>(Forms::Front());
    ASSERT_NE(screen, nullptr);
    UcMenuTolvane* layer = screen->mnTV(0);
    for (const int k : {Qt::Key_F10, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) Key(k);
    ASSERT_EQ(layer->KeyRow(), 3);
    // Closed by Escape, by Left, and by moving to the next menu and back: each time the first entry again, so
    // counting Down presses from the top never lands on "exit".
    for (const QList<int>& road : QList<QList<int>>{{Qt::Key_Escape, Qt::Key_Down},
                                                    {Qt::Key_Left, Qt::Key_Return},
                                                    {Qt::Key_Escape, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down}}) {
        for (const int k : road) Key(k);
        ASSERT_TRUE(layer->isVisible());
        EXPECT_EQ(layer->KeyRow(), 0);
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);
    }
    for (int k = 0; k < 3; ++k) Key(Qt::Key_Escape);
}

} // namespace
