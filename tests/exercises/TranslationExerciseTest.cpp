/*
 * Tests the dictionary translation exercise, from its settings dialog to the exercise screen, over
 * a small dictionary built from SQL for each test. In the dialog the learner ticks word types and
 * picks all words or a start letter, and Save opens the exercise screen. On its first tick the
 * screen asks the dictionary for the words and shows them ten to a page, counting right answers
 * and mistakes in its menu bar. Tests stop the screen's timer and run its ticks by hand. Clicks,
 * keys and emitted signals stand in for the learner, and message boxes are read back from the
 * dialog seams.
 */
#include "exercises/frmDicoSettingsTransl.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/Forms.h"
#include "app/mdlGlobalConst.h"
#include "controls/ItemStatusCell.h"
#include "controls/TolvaneMenu.h"
#include "controls/UCDico.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcButton.h"
#include "controls/UcCheckBox.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcPageControl.h"
#include "controls/UcRadioButton.h"
#include "controls/UcSearchAZ.h"
#include "controls/UcStdHeader.h"
#include "exams/ExamState.h"
#include "exercises/TranslationExercise.h"
#include "exercises/frmDicoTransEx.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/ScreenSwitch.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenuClick.h"
#include "platform/DialogSeams.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

namespace {

// 25 nouns beginning with "w" (w01 .. w25, German "Wort01" ..), two adjectives beginning with "m", one
// verb whose TYPE is Null, two nouns that share their German translation.
QString TranslationExerciseContentSql() {
    // The schema comes first, then the rows: the generated nouns take IDs 101 to 125, clear of the
    // hand-written IDs 1 to 5.
    QString sql = testsupport::ContentSchema();
    for (int i = 1; i <= 25; ++i) {
        // The %2 marker appears three times and the second arg fills all of them, padded to two
        // digits, so i = 7 gives ID 107, 'w07', 'Wort07' and 'mot07'.
        sql += QStringLiteral("INSERT INTO Dictionary (ID, ENGLISH, TYPE, GERMAN, FRENCH) VALUES (%1, 'w%2', 'noun', "
                              "'Wort%2', 'mot%2');\n")
                   .arg(100 + i)
                   .arg(i, 2, 10, QChar(u'0'));
    }
    // Tests below rely on each of these rows: merry's NULL French shows as an error text, keep's
    // NULL TYPE shows as empty parentheses, and flat and apartment both translate to "die
    // Wohnung".
    sql += QStringLiteral(R"sql(
INSERT INTO Dictionary (ID, ENGLISH, TYPE, GERMAN, FRENCH) VALUES
  (1, 'mild', 'adjective', 'mild', 'doux'), (2, 'merry', 'adjective', 'fröhlich', NULL), (3, 'keep', NULL, 'behalten', 'garder'),
  (4, 'flat', 'noun', 'die Wohnung', 'appartement'), (5, 'apartment', 'noun', 'die Wohnung', 'appartement');
)sql");
    return sql;
}

// Every click lands at (8, 10) from the control's top-left corner, not at QTest's default of the
// centre.
void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(8, 10)); }

class TranslationExerciseTest : public ::testing::Test {
protected:
    // The windows the test opened are closed first, then the first-tick flag gets back the value
    // it had before the test.
    ~TranslationExerciseTest() override {
        windows.Clear();
        frmMain::setFirstTickDone(firstTickBefore);
    }

    // Looked up by name among the open forms; null when none is open, which is how tests tell
    // whether an exercise started.
    frmDicoTransEx* Screen() const { return qobject_cast<frmDicoTransEx*>(Forms::Find("frmDicoTransEx")); }
    frmDicoSettingsTransl* Settings() const {
        return qobject_cast<frmDicoSettingsTransl*>(Forms::Find("frmDicoSettingsTransl"));
    }

    // Start from the settings as they stand; the screen's ticks are the test's.
    frmDicoTransEx* Start(frmDicoSettingsTransl* dialog) {
        // Save starts the exercise. A screen that is found here can still be due for deletion, so
        // tests that expect it gone hold it in a QPointer and run the deferred deletes.
        Click(dialog->cmdSave());
        frmDicoTransEx* screen = Screen();
        // Stopping the timer means the first tick runs only when the test calls tmrClear_Timer.
        if (screen) screen->tmrClear()->stop();
        return screen;
    }
    frmDicoTransEx* StartOn(QChar letter) {
        frmDicoSettingsTransl* dialog = frmDicoSettingsTransl::Open();
        // Option 1 is the letter mode; the Selection signal is emitted as the letter grid would
        // emit it for a click on that letter.
        Click(dialog->UcRadioLetter(1));
        emit dialog->UcBuchstabe()->Selection(QString(letter));
        frmDicoTransEx* screen = Start(dialog);
        // Unlike Start, StartOn also runs the first tick, so the words have already been asked for
        // when it returns.
        if (screen) screen->tmrClear_Timer();
        return screen;
    }
    QStringList Shown(frmDicoTransEx* screen) const {
        QStringList shown;
        // Hidden items are skipped, so a short page gives fewer entries; each entry is the item's
        // number and its shown text, such as "1 fröhlich    (adjective)".
        for (int i = 1; i <= frmDicoTransEx::ItemCount; ++i) {
            UCDico* item = screen->Past(i);
            if (!item->isHidden()) shown << QString::number(item->Number()) + " " + item->Present();
        }
        return shown;
    }
    void TurnTo(frmDicoTransEx* screen, short page) {
        // The page is set first and then Click is emitted as the page control would emit it; the
        // screen refills its items on that signal.
        screen->PageControl()->setCurrentPage(page);
        emit screen->PageControl()->Click(page);
    }

    testsupport::ProgramFixture fx{TranslationExerciseContentSql()};
    platform::ScopedDialogSeams seams;
    navtest::ScopedOpenWindows windows;
    // Read when the fixture is built, so the destructor can put back whatever the flag held before
    // the test.
    bool firstTickBefore = frmMain::FirstTickDone();
};

TEST_F(TranslationExerciseTest, EachOpeningShowsTheDefaults) {
    // The first opening changes a type box and the letter mode and is then cancelled; the second
    // opening must still show every default.
    for (int opening = 0; opening < 2; ++opening) {
        frmDicoSettingsTransl* dialog = frmDicoSettingsTransl::Open();
        EXPECT_EQ(dialog->windowTitle(), "Tolvane-Translation settings");
        EXPECT_TRUE(dialog->UcRadioLetter(0)->Locked());
        EXPECT_EQ(dialog->UcRadioLetter(0)->Caption(), "Check me on all words");
        EXPECT_FALSE(dialog->UcRadioLetter(1)->Locked());
        EXPECT_EQ(dialog->chkType(8)->Caption(), "select all");
        EXPECT_EQ(dialog->chkType(8)->Value(), 1);
        for (int box = 0; box < 8; ++box) EXPECT_EQ(dialog->chkType(box)->Value(), 0);
        EXPECT_TRUE(dialog->UcBuchstabe()->Disabled());
        EXPECT_EQ(dialog->LetterMode(), 0);
        // The learner changes everything, then leaves.
        Click(dialog->chkType(3));
        Click(dialog->UcRadioLetter(1));
        dialog->reject();
        // The rejected dialog has to be deleted before the next Open, or that Open could meet the
        // old dialog.
        windows.RunDeferredDeletes();
    }
}

TEST_F(TranslationExerciseTest, SelectAllAndTheSingleTypesExcludeEachOther) {
    frmDicoSettingsTransl* dialog = frmDicoSettingsTransl::Open();
    Click(dialog->chkType(3));
    EXPECT_EQ(dialog->chkType(3)->Value(), 1);
    EXPECT_EQ(dialog->chkType(8)->Value(), 0);
    Click(dialog->chkType(7));
    // Boxes 3 and 7 ticked together ask for nouns and verbs, in that order.
    EXPECT_EQ(TranslationQuery::BuildStatement(dialog->CurrentChoice()).Params, (QVariantList{"noun", "verb"}));
    Click(dialog->chkType(8));
    EXPECT_EQ(dialog->chkType(8)->Value(), 1);
    EXPECT_EQ(dialog->chkType(3)->Value(), 0);
    EXPECT_EQ(dialog->chkType(7)->Value(), 0);
    // Unticking "select all" with no type ticked asks for every type.
    Click(dialog->chkType(8));
    EXPECT_EQ(dialog->chkType(8)->Value(), 0);
    EXPECT_TRUE(TranslationQuery::BuildStatement(dialog->CurrentChoice()).Params.isEmpty());
}

TEST_F(TranslationExerciseTest, SwitchingToLettersAsksForAUntilAnotherLetterIsChosen) {
    frmDicoSettingsTransl* dialog = frmDicoSettingsTransl::Open();
    Click(dialog->UcRadioLetter(1));
    EXPECT_FALSE(dialog->UcBuchstabe()->Disabled());
    EXPECT_FALSE(dialog->UcRadioLetter(0)->Locked());
    // Switching to letters always starts on 'a'.
    EXPECT_EQ(dialog->StartLetter(), u'a');
    emit dialog->UcBuchstabe()->Selection("M");
    // The grid sends "M" and the dialog keeps it as lowercase 'm'.
    EXPECT_EQ(dialog->StartLetter(), u'm');
    Click(dialog->UcRadioLetter(1));
    EXPECT_EQ(dialog->StartLetter(), u'm') << "clicking the selected option changes nothing";
    Click(dialog->UcRadioLetter(0));
    EXPECT_TRUE(dialog->UcBuchstabe()->Disabled());
    EXPECT_FALSE(dialog->CurrentChoice().ByLetter);
    Click(dialog->UcRadioLetter(1));
    // After a switch back to all words, choosing letters again starts over at 'a' and does not
    // remember 'm'.
    EXPECT_EQ(dialog->StartLetter(), u'a');
}

TEST_F(TranslationExerciseTest, EscapeCancelAndTheCloseMarkNeverStartAnExercise) {
    // Way 0 presses Escape, way 1 clicks Cancel and way 2 uses the header's close mark. Each must
    // delete the dialog, start no exercise and leave the main screen shown.
    for (int way = 0; way < 3; ++way) {
        frmDicoSettingsTransl* dialog = frmDicoSettingsTransl::Open();
        QPointer<frmDicoSettingsTransl> alive(dialog);
        if (way == 0) QTest::keyClick(dialog->chkType(3), Qt::Key_Escape);
        if (way == 1) Click(dialog->cmdCancel());
        if (way == 2) emit dialog->UcHeader()->CancelClick();
        windows.RunDeferredDeletes();
        EXPECT_TRUE(alive.isNull()) << way;
        EXPECT_EQ(Screen(), nullptr) << way;
        ASSERT_NE(Forms::Find("frmMain"), nullptr) << way;
        EXPECT_FALSE(Forms::Find("frmMain")->isHidden()) << way;
    }
}

TEST_F(TranslationExerciseTest, StartLeavesTheExerciseAsTheOnlyScreenAndItsFirstTickAsksTheWords) {
    mdlMenu::ReturnToMainScreen(nullptr);
    frmDicoSettingsTransl* dialog = frmDicoSettingsTransl::Open();
    Click(dialog->chkType(1));
    frmDicoTransEx* screen = Start(dialog);
    windows.RunDeferredDeletes();
    ASSERT_NE(screen, nullptr);
    // A count of one means that the main screen and the dialog were both closed once the deferred
    // deletes ran.
    EXPECT_EQ(Forms::Count(), 1);
    EXPECT_EQ(Forms::All().front(), screen);
    // Before the first tick the item frame is hidden and the loading label is shown.
    EXPECT_TRUE(screen->frame()->isHidden());
    EXPECT_FALSE(screen->lblLoad()->isHidden());
    EXPECT_TRUE(screen->isFullScreen());

    // Whatever the bar counted before, the exercise starts from nothing.
    screen->Menu()->setOk(3);
    screen->Menu()->setMistakes(2);
    screen->tmrClear_Timer();
    EXPECT_EQ(screen->Menu()->Ok(), 0);
    EXPECT_EQ(screen->Menu()->Mistakes(), 0);
    EXPECT_TRUE(screen->lblLoad()->isHidden());
    EXPECT_EQ(screen->Menu()->Titel(), "Dictionary . translation exercise");
    EXPECT_EQ(screen->Menu()->Locked(), 4);
    EXPECT_EQ(screen->header2()->MiddleText(), "Please enter the English translation");
    EXPECT_FALSE(screen->frame()->isHidden());
    // Both m-words fit on one page, so the page control stays hidden.
    EXPECT_TRUE(screen->PageControl()->isHidden());
    // Each shown text is the translation, four spaces and the type in parentheses; the answer
    // expected from the item is the English headword.
    EXPECT_EQ(Shown(screen), (QStringList{"1 fröhlich    (adjective)", "2 mild    (adjective)"}));
    EXPECT_EQ(screen->Past(1)->Solution(), "merry");

    // Later ticks start nothing again: the learner's answer stays counted and the page stays.
    QTest::keyClicks(screen->Past(1)->TextBox(), "merry");
    QTest::keyClick(screen->Past(1)->TextBox(), Qt::Key_Return);
    screen->tmrClear_Timer();
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    EXPECT_EQ(screen->Past(1)->TextBox()->text(), "merry");
    EXPECT_TRUE(screen->lblLoad()->isHidden());
}

// The exercise is no part of a paper: its bar shows the dictionary's button, not "Exam".
TEST_F(TranslationExerciseTest, TheDictionaryButtonShowsEvenWhileAPaperRuns) {
    // The exam flag is set only while the exercise starts, then cleared at once so that nothing
    // after it sees a running paper.
    mdlExams::gExamState.IsActive = true;
    frmDicoTransEx* screen = StartOn(u'm');
    mdlExams::gExamState = ExamState{};
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Menu()->Locked(), 4);
    EXPECT_EQ(Shown(screen).size(), 2);
}

// With ten words to a page, 25 words fill pages of 1 to 10, 11 to 20 and 21 to 25, which makes
// three pages with items 6 to 10 hidden on the last one.
TEST_F(TranslationExerciseTest, TwentyFiveWordsGiveThreePagesAndTurningBackShowsTheirWords) {
    frmDicoTransEx* screen = StartOn(u'w');
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->PageControl()->isHidden());
    EXPECT_EQ(screen->PageControl()->NumberOfPages(), 3);
    EXPECT_EQ(Shown(screen).first(), "1 Wort01    (noun)");

    TurnTo(screen, 2);
    TurnTo(screen, 3);
    EXPECT_EQ(Shown(screen), (QStringList{"21 Wort21    (noun)", "22 Wort22    (noun)", "23 Wort23    (noun)",
                                          "24 Wort24    (noun)", "25 Wort25    (noun)"}));
    for (int i = 6; i <= 10; ++i) EXPECT_TRUE(screen->Past(i)->isHidden()) << i;

    // Turning back must refill all ten items with words 11 to 20 and record page 2 as the page
    // shown.
    TurnTo(screen, 2);
    const QStringList page2 = Shown(screen);
    ASSERT_EQ(page2.size(), 10);
    EXPECT_EQ(page2.first(), "11 Wort11    (noun)");
    EXPECT_EQ(page2.last(), "20 Wort20    (noun)");
    EXPECT_EQ(screen->ShownPage(), 2);
}

TEST_F(TranslationExerciseTest, AnswersAreCheckedByTheComparisonAndEachItemCountsOnce) {
    frmDicoTransEx* screen = StartOn(u'm');
    ASSERT_NE(screen, nullptr);
    UCDico* merry = screen->Past(1);
    // "mary" counts as a mistake. The later " MERRY ", with spaces and capitals, is accepted by
    // the comparison, but the item has already counted once, so Ok stays at 0.
    QTest::keyClicks(merry->TextBox(), "mary");
    QTest::keyClick(merry->TextBox(), Qt::Key_Return);
    merry->TextBox()->clear();
    QTest::keyClicks(merry->TextBox(), " MERRY ");
    QTest::keyClick(merry->TextBox(), Qt::Key_Return);
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    EXPECT_EQ(screen->Menu()->Ok(), 0) << "a wrong try, then the right answer: one mistake only";

    UCDico* mild = screen->Past(2);
    QTest::keyClicks(mild->TextBox(), "mild");
    QTest::keyClick(mild->TextBox(), Qt::Key_Return);
    EXPECT_EQ(screen->Menu()->Ok(), 1);
}

TEST_F(TranslationExerciseTest, AWordAcceptsEveryHeadwordThatSharesItsTranslationAndShowsItsOwn) {
    // Starting on 'f' shows flat's item, which accepts "apartment"; starting on 'a' shows
    // apartment's item, which accepts "a flat" with its article. Both items show "die Wohnung".
    for (const auto& [letter, answer] : {std::pair{u'f', "apartment"}, std::pair{u'a', "a flat"}}) {
        SCOPED_TRACE(answer);
        frmDicoTransEx* screen = StartOn(letter);
        ASSERT_NE(screen, nullptr);
        UCDico* item = screen->Past(1);
        EXPECT_EQ(item->Present(), "die Wohnung    (noun)");
        QTest::keyClicks(item->TextBox(), answer);
        QTest::keyClick(item->TextBox(), Qt::Key_Return);
        EXPECT_EQ(screen->Menu()->Ok(), 1) << answer;
        EXPECT_EQ(screen->Menu()->Mistakes(), 0) << answer;
    }
    // The "?" shows the word's own headword.
    UCDico* item = StartOn(u'f')->Past(1);
    // A click on the item's status cell fills the box with the item's own headword, "flat", and
    // not with any other headword it accepts.
    QTest::mouseClick(item->findChild<ItemStatusCell*>(), Qt::LeftButton, Qt::NoModifier, QPoint(13, 11));
    EXPECT_EQ(item->TextBox()->text(), "flat");
}

TEST_F(TranslationExerciseTest, NoWordsAsksForAnotherLetterAndGoesToTheSettingsOrTheMainScreen) {
    // No fixture word begins with 'z'. The answer is set before the box appears: Yes must reopen
    // the settings freshly loaded, and No must go back to the main screen.
    for (const platform::MsgButton answer : {platform::MsgYes, platform::MsgNo}) {
        seams.AnswerMessageBox(answer);
        QPointer<frmDicoTransEx> screen = StartOn(u'z');
        windows.RunDeferredDeletes();
        EXPECT_TRUE(screen.isNull());
        EXPECT_EQ(seams.MessageBoxes().back().message, "No words found. Would you like to choose another letter?");
        if (answer == platform::MsgYes) {
            ASSERT_NE(Settings(), nullptr);
            EXPECT_EQ(Settings()->LetterMode(), 0) << "loaded afresh";
            Settings()->reject();
            windows.RunDeferredDeletes();
        } else {
            EXPECT_EQ(Settings(), nullptr);
            EXPECT_NE(Forms::Find("frmMain"), nullptr);
        }
    }
}

TEST_F(TranslationExerciseTest, ALanguageWithoutTranslationsIsToldAndNullValuesAreMarked) {
    QPointer<frmDicoTransEx> screen;
    // Each of these three language settings gets the same message, and no exercise screen stays
    // open.
    for (const char* code : {"INTVER", "", "KLINGON"}) {
        mdlGlobalConst::gDicoLanguage = code;
        screen = StartOn(u'm');
        windows.RunDeferredDeletes();
        EXPECT_TRUE(screen.isNull()) << code;
        ASSERT_FALSE(seams.MessageBoxes().empty());
        EXPECT_EQ(seams.MessageBoxes().back().message,
                  "Translation exercises need a dictionary language with translations. Please choose another "
                  "dictionary language.");
        EXPECT_NE(Forms::Find("frmMain"), nullptr);
    }

    // In French, merry's NULL translation shows an error text in place of a word, and mild still
    // shows "doux".
    mdlGlobalConst::gDicoLanguage = "FRENCH";
    screen = StartOn(u'm');
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(screen->Past(1)->Present(), "Error TransEx 2");
    EXPECT_EQ(screen->Past(2)->Present(), "doux    (adjective)");

    // keep's NULL TYPE shows empty parentheses, and neither of the NULL values leads to an error
    // report.
    StartOn(u'k');
    EXPECT_EQ(Screen()->Past(1)->Present(), "garder    ()");
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

TEST_F(TranslationExerciseTest, TheDictionaryMenusTranslationLeafOpensTheSettingsInPlaceOfTheScreen) {
    navtest::ScopedScreens screens;
    screens.Register("frmDicoSettingsTransl", [] { return new frmDicoSettingsTransl(); });
    auto* main = dynamic_cast<ExerciseScreen*>(mdlMenu::ReturnToMainScreen(nullptr));
    ASSERT_NE(main, nullptr);
    QPointer<QWidget> mainWindow = main->Window();
    // The parent menu is set so that the click on the "translation" leaf is taken as a click
    // inside the exercises menu.
    main->mnTV(0)->setParentMenu("4:exercises");
    mdlMenu::MenuClick(main, 0, 0, "translation", false, 13 * 15, 0);
    windows.RunDeferredDeletes();
    ASSERT_NE(Settings(), nullptr);
    EXPECT_FALSE(Settings()->isHidden());
    EXPECT_FALSE(Settings()->isModal());
    // The settings dialog takes the place of the main screen: it is shown without being modal, and
    // the main window is deleted.
    EXPECT_TRUE(mainWindow.isNull());
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
    EXPECT_TRUE(seams.PlatformMsgBoxes().empty());
}

TEST_F(TranslationExerciseTest, OnlyTheDicoTransKindHandsOver) {
    auto* screen = new frmDicoTransEx();
    screen->Load();
    QWidget owner;
    // This lowercase kind gets no handover: the screen stays hidden and its items are never built,
    // so Past(1) is null.
    TranslationExercise::ShowTranslationExercise(&owner, "dicotrans", *screen);
    EXPECT_TRUE(screen->isHidden());
    EXPECT_EQ(screen->Past(1), nullptr);
}

} // namespace
