/*
 * These are screen tests for frmCountdown, the letter-key game window, built on the
 * exertest::ScreenTest fixture with the small content database from ContentSql. Show builds the
 * window and loads an exercise with SetData under a fixed random number, so the drawn word is
 * known. It then runs the first tmrClear tick by hand, since the tries label only shows after that
 * tick. Tests click the UcLetterButton keys and read the UcCountdown cells, the tries, the end
 * message, the Yes and No buttons, the menu bar and the header. Other tests open the game through
 * mdlMenu::displayForm to check how a missing word or catalogue row is reported; a last fixture
 * plays the shipped game from its menu.
 */
#include "games/frmCountdown.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "exercises/ScreenTest.h"

#include "app/Forms.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcButton.h"
#include "controls/UcCountdown.h"
#include "controls/UcLetterButton.h"
#include "controls/UcMenuTolvane.h"
#include "controls/models/MenuPanelModel.h"
#include "navigation/MenuClicks.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/ScreenSwitch.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "platform/Random.h"
#include "support/TestEnvironment.h"

namespace {

// This tail matches the one the round puts on both end messages.
const QString kCountdownScreenAnother = QStringLiteral(" Would you like to do another exercise from this category?");
const QString kWon = "You've done it." + kCountdownScreenAnother;
// The lost message repeats the word exactly as stored, so "letter" stays lower case.
QString Lost(const QString& word) {
    return "You've run out of tries... The word was: " + word + "." + kCountdownScreenAnother;
}

// Word games unit 8: "Twenty" holds LETTER under key 1, Rhythm under key 20 and words of 2 to 19 letters
// between; "Gappy" holds one playable word (key 5) among words no key can fill, a Null and a key above 20;
// "Unplayable" holds nothing the game can draw; "Nothing" holds no row.
QString ContentSql() {
    // The unit's description is stored as ' Games ' with spaces around it. The expected title
    // "Games : Twenty" shows it trimmed.
    QString sql = testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES ('Vocgames', 8, ' Games ');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, HELP_FILE_ONLY) VALUES
  ('Vocgames', 8, 1, 'Twenty', 'Find the word.', 'Countdown', 0),
  ('Vocgames', 8, 2, 'Gappy', 'Find the word.', 'Countdown', 0),
  ('Vocgames', 8, 3, 'Unplayable', 'Find the word.', 'Countdown', 0),
  ('Vocgames', 8, 4, 'Nothing', 'Find the word.', 'Countdown', 0);
INSERT INTO Vocgames (UnitID, ExerciseID, Key, Quest) VALUES
  (8, 1, 1, 'LETTER'), (8, 1, 20, 'Rhythm'),
  (8, 2, 1, 'don''t'), (8, 2, 2, 'well-known'), (8, 2, 3, 'café'), (8, 2, 4, 'ice cream'), (8, 2, 5, 'PLAIN'),
  (8, 2, 6, NULL), (8, 2, 7, ''), (8, 2, 25, 'BEYOND'),
  (8, 3, 1, 'x-ray'), (8, 3, 21, 'LATER');
)sql");
    // Keys 2 to 19 of "Twenty" each hold a word made of the letter 'A' + key repeated key times.
    // Key 2 is "CC", key 10 is "KKKKKKKKKK" and key 19 is nineteen T's, which is what the Yes test
    // draws with 0.05, 0.45 and 0.9.
    for (int key = 2; key <= 19; ++key) {
        sql += QStringLiteral("INSERT INTO Vocgames (UnitID, ExerciseID, Key, Quest) VALUES (8, 1, %1, '%2');\n")
                   .arg(key)
                   .arg(QString(key, QChar(u'A' + key)));
    }
    return sql;
}

class CountdownScreenTest : public exertest::ScreenTest {
protected:
    // The content SQL is handed to ScreenTest; subclasses pass their own.
    explicit CountdownScreenTest(const QString& content = ContentSql()) : ScreenTest(content) {}

    // The game after its first tick, its word drawn with the number r.
    frmCountdown* Show(const QString& name, double r = 0.0) {
        // The source returns r for every draw and stays installed until Show returns, so it covers
        // the draw made while loading. With r = 0.0, key 1 is drawn, which in "Twenty" is LETTER.
        platform::ScopedRandomSource random([r] { return r; });
        frmCountdown* screen = ShowScreen(new frmCountdown());
        Forms::Add(screen);
        screen->SetData(name, "Vocgames");
        // The tick is run directly rather than waiting on the timer, so the test controls when the
        // game finishes loading.
        screen->tmrClear_Timer();
        return screen;
    }

    // Clicks the keys of Letters with the mouse, as the learner does.
    static void Press(frmCountdown* screen, const QString& Letters) {
        for (QChar letter : Letters) {
            // Keys are indexed 0 to 25 from 'A', so Letters must be capital letters A to Z.
            UcLetterButton* key = screen->UcLetter(letter.unicode() - u'A');
            QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
        }
    }
    // Besides reading the letters, this checks that every cell up to CellCount is shown.
    static QStringList Cells(frmCountdown* screen) {
        QStringList cells;
        for (int i = 1; i <= screen->CellCount(); ++i) {
            EXPECT_FALSE(screen->cntDown(i)->isHidden()) << i;
            cells << screen->cntDown(i)->Letter();
        }
        return cells;
    }
    // Letters of disabled keys are collected in A-to-Z order, so "TZ" means exactly T and Z are
    // off.
    static QString DisabledKeys(frmCountdown* screen) {
        QString letters;
        for (int i = 0; i < frmCountdown::Keys; ++i) {
            if (screen->UcLetter(i)->Disabled()) letters += screen->UcLetter(i)->Letter();
        }
        return letters;
    }
    // The message label, Yes and No must show or hide together. The return value says whether the
    // message shows.
    static bool EndShown(frmCountdown* screen) {
        const bool message = !screen->lblMsg()->isHidden();
        EXPECT_EQ(!screen->cmdYes()->isHidden(), message);
        EXPECT_EQ(!screen->cmdNo()->isHidden(), message);
        return message;
    }
};

TEST_F(CountdownScreenTest, TheGameLaysOutItsKeysCellsTriesAndMessageInTheDesignArea) {
    frmCountdown* screen = Show("Twenty");
    const QPoint area = screen->DesignAreaRect().topLeft();
    for (int i = 0; i < frmCountdown::Keys; ++i) {
        UcLetterButton* key = screen->UcLetter(i);
        EXPECT_EQ(key->Letter(), QString(QChar(u'A' + i)));
        // Keys sit in two rows of 13, 28 px apart. Key 13, N, starts the second row at x 218, y
        // 361. The six cells start at x 340 = (800 − 6 × 20) / 2, so the word is centred.
        const QPoint place = i < 13 ? QPoint(218 + 28 * i, 331) : QPoint(218 + 28 * (i - 13), 361);
        EXPECT_EQ(key->geometry(), QRect(area + place, QSize(24, 24))) << i;
        EXPECT_FALSE(key->isHidden());
    }
    EXPECT_EQ(screen->UcLetter(26), nullptr);
    ASSERT_EQ(screen->CellCount(), 6);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(screen->cntDown(i)->geometry(), QRect(area + QPoint(340 + 20 * (i - 1), 291), QSize(18, 22))) << i;
    }
    EXPECT_EQ(screen->lblTries()->geometry(), QRect(area + QPoint(283, 185), QSize(233, 97)));
    EXPECT_EQ(screen->lblTries()->font().pointSize(), 48);
    EXPECT_EQ(screen->lblMsg()->geometry(), QRect(area + QPoint(220, 400), QSize(360, 80)));
    EXPECT_TRUE(screen->lblMsg()->wordWrap());
    EXPECT_EQ(screen->cmdYes()->geometry(), QRect(area + QPoint(220, 482), QSize(87, 24)));
    EXPECT_EQ(screen->cmdNo()->geometry(), QRect(area + QPoint(493, 482), QSize(87, 24)));
    EXPECT_EQ(screen->cmdYes()->Caption(), "Yes");
    EXPECT_EQ(screen->cmdNo()->Caption(), "No");
    EXPECT_EQ(screen->frmHider()->geometry(), QRect(area + QPoint(0, 121), QSize(800, 480)));
    EXPECT_TRUE(screen->frmHider()->isHidden());
}

TEST_F(CountdownScreenTest, TheFirstTickShowsTheTriesWithTheHeadersButtonsOffAndNoCounters) {
    frmCountdown* screen = ShowScreen(new frmCountdown());
    Forms::Add(screen);
    // The theme passed here is "Use of English", yet the title below still names the word games'
    // unit.
    screen->SetData("Twenty", "Use of English");
    // Before the first tick, the tries stay hidden and the loading label shows.
    EXPECT_TRUE(screen->lblTries()->isHidden()) << "the tries wait for the first tick";
    EXPECT_FALSE(screen->lblLoad()->isHidden());
    screen->tmrClear_Timer();

    EXPECT_FALSE(screen->lblTries()->isHidden());
    EXPECT_EQ(screen->lblTries()->text(), "10");
    EXPECT_TRUE(screen->lblLoad()->isHidden());
    EXPECT_FALSE(EndShown(screen));
    EXPECT_EQ(DisabledKeys(screen), "");
    Uc2ndHeader* header = screen->header2();
    EXPECT_FALSE(header->EnableHelp() || header->EnableClear() || header->EnablePrint() || header->EnableMail());
    EXPECT_FALSE(screen->Menu()->showframe()) << "the game keeps no score";
    // Locked 5 is the top menu the shipped game is opened from with OpenTopMenu(*main, 5) below.
    EXPECT_EQ(screen->Menu()->Locked(), 5);
    EXPECT_EQ(screen->Menu()->Titel(), "Games : Twenty") << "the theme is always the word games'";
    EXPECT_EQ(header->LeftText(), "ID: vg.8.1");
    EXPECT_EQ(header->MiddleText(), "Find the word.");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CountdownScreenTest, AKeyFillsEveryCellOfItsLetterAndPlaysOnceARound) {
    frmCountdown* screen = Show("Twenty");
    ASSERT_EQ(screen->Round()->Word(), "LETTER");
    EXPECT_EQ(Cells(screen), QStringList(6, ""));

    Press(screen, "T");
    EXPECT_EQ(Cells(screen), (QStringList{"", "", "T", "T", "", ""}));
    EXPECT_EQ(screen->lblTries()->text(), "10");
    EXPECT_EQ(DisabledKeys(screen), "T");

    // The second T costs nothing and Z misses, so the tries go from 10 to 9.
    Press(screen, "TZ");
    EXPECT_EQ(Cells(screen), (QStringList{"", "", "T", "T", "", ""}));
    EXPECT_EQ(screen->lblTries()->text(), "9");
    EXPECT_EQ(DisabledKeys(screen), "TZ");
    // The key's Click signal is emitted directly rather than clicking the disabled key, so the
    // screen's handler is reached. The repeated Z must still cost nothing.
    emit screen->UcLetter(25)->Click("Z");
    EXPECT_EQ(screen->lblTries()->text(), "9") << "a key played already costs nothing more";
    EXPECT_FALSE(EndShown(screen));
    EXPECT_TRUE(seams.ErrorReports().empty());
}

// In "LETABCDFGHIJK", L, E and T fill five cells. Then A to K without E are ten misses, so the
// round is lost with the R cell still empty.
TEST_F(CountdownScreenTest, ARoundEndsWonWhenEveryCellIsFilledOrLostAtTheTenthMiss) {
    const struct {
        const char* Keys;
        QStringList Cells;
        const char* Tries;
        QString Message;
    } cases[] = {
        {"LETR", {"L", "E", "T", "T", "E", "R"}, "10", kWon},
        {"ABCDFGHIJLETR", {"L", "E", "T", "T", "E", "R"}, "1", kWon},
        {"ABCDFGHIJK", QStringList(6, ""), "0", Lost("LETTER")},
        {"LETABCDFGHIJK", {"L", "E", "T", "T", "E", ""}, "0", Lost("LETTER")},
    };
    for (const auto& c : cases) {
        // Clearing the windows makes each case start from a fresh screen and round.
        windows.Clear();
        frmCountdown* screen = Show("Twenty");
        Press(screen, c.Keys);
        EXPECT_EQ(Cells(screen), c.Cells) << c.Keys;
        EXPECT_EQ(screen->lblTries()->text(), c.Tries) << c.Keys;
        EXPECT_TRUE(EndShown(screen)) << c.Keys;
        EXPECT_EQ(screen->lblMsg()->text(), c.Message) << c.Keys;
        // After either end all 26 keys are disabled.
        EXPECT_EQ(DisabledKeys(screen).size(), 26) << c.Keys;
    }
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(CountdownScreenTest, MashingKeysDuringTheEndMessageChangesNothing) {
    frmCountdown* screen = Show("Twenty");
    Press(screen, "ABCDFGHIJK");
    ASSERT_EQ(screen->lblMsg()->text(), Lost("LETTER"));

    // Mouse clicks, direct Click signals and typed keys are all tried after the loss. None may
    // change the cells, tries or message.
    Press(screen, "ABCDEFGHIJKLMNOPQRSTUVWXYZLETR");
    for (int i = 0; i < frmCountdown::Keys; ++i) emit screen->UcLetter(i)->Click(screen->UcLetter(i)->Letter());
    QTest::keyClicks(screen, "LETTER");
    EXPECT_EQ(Cells(screen), QStringList(6, ""));
    EXPECT_EQ(screen->lblTries()->text(), "0");
    EXPECT_EQ(screen->lblMsg()->text(), Lost("LETTER"));
    EXPECT_TRUE(EndShown(screen));
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(CountdownScreenTest, YesDrawsANewWordFromTheSameExerciseAndResetsTheRound) {
    frmCountdown* screen = Show("Twenty");
    Press(screen, "LETR");
    // The counter is set to 3 before the replays and must still read 3 at the end, so Yes leaves
    // the menu's counters alone.
    screen->Menu()->setOk(3);

    const struct {
        double R;
        const char* Word;
    } draws[] = {{0.97, "Rhythm"}, {0.45, "KKKKKKKKKK"}, {0.0, "LETTER"}, {0.9, "TTTTTTTTTTTTTTTTTTT"}, {0.05, "CC"}};
    for (const auto& d : draws) {
        SCOPED_TRACE(d.Word);
        // Only the first round was already won; each later round is ended by pressing every key.
        if (!EndShown(screen)) Press(screen, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        ASSERT_TRUE(EndShown(screen)) << d.Word;
        // The lambda captures d by reference. The source lives only for this pass, which covers
        // the draw Yes makes.
        platform::ScopedRandomSource random([&] { return d.R; });
        QTest::mouseClick(screen->cmdYes(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));

        EXPECT_EQ(screen->Round()->Word(), d.Word);
        EXPECT_EQ(screen->CellCount(), QString(d.Word).size());
        // Cells from a longer earlier word must be removed, not just hidden.
        EXPECT_EQ(screen->findChildren<UcCountdown*>().size(), QString(d.Word).size()) << "cells beyond the word go";
        EXPECT_EQ(Cells(screen), QStringList(screen->CellCount(), ""));
        EXPECT_EQ(DisabledKeys(screen), "");
        EXPECT_EQ(screen->lblTries()->text(), "10");
        EXPECT_FALSE(EndShown(screen));
        EXPECT_EQ(screen->Menu()->Titel(), "Games : Twenty");
        EXPECT_EQ(screen->header2()->LeftText(), "ID: vg.8.1");
        // Cells are centred in the 800 px area at 20 px each; for "CC" that gives (800 − 40) / 2 =
        // 380.
        const int start = (800 - 20 * screen->CellCount()) / 2;
        EXPECT_EQ(screen->cntDown(1)->x(), screen->DesignAreaRect().left() + start);
    }
    EXPECT_EQ(screen->Menu()->Ok(), 3);
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(CountdownScreenTest, NoGoesBackToTheMainScreenEvenWhenPressedTwice) {
    frmCountdown* screen = Show("Twenty");
    QPointer<frmCountdown> game(screen);
    Press(screen, "LETR");
    QTest::mouseClick(screen->cmdNo(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
    // The second No arrives after the first has already closed the game. It must not raise an
    // error report.
    emit screen->cmdNo()->ClickButton();
    // The closed game is deleted later, so the deferred deletes are run before checking that the
    // pointer went null.
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    EXPECT_TRUE(game.isNull());
    QWidget* main = Forms::Find("frmMain");
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->isHidden());
    EXPECT_EQ(Forms::Count(), 1);
    EXPECT_TRUE(seams.ErrorReports().empty());
}

// In "Gappy", 0.2 lands on key 5 directly: 0.2 × 20 = 4, plus one. The other numbers land on keys
// holding unplayable words, a Null, an empty string or no row, yet PLAIN must come out every time.
// So none of those rows, nor key 25, may be drawn.
TEST_F(CountdownScreenTest, OnlyPlayableWordsOfTheKeysOneToTwentyAreDrawn) {
    for (const double r : {0.0, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.97, 0.9999}) {
        windows.Clear();
        frmCountdown* screen = Show("Gappy", r);
        EXPECT_EQ(screen->Round()->Word(), "PLAIN") << r;
        EXPECT_FALSE(screen->lblTries()->isHidden()) << r;
        Press(screen, "PLAIN");
        EXPECT_EQ(screen->lblMsg()->text(), kWon) << r;
    }
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

// "Unplayable" holds only x-ray and a word under key 21, outside 1 to 20, and "Nothing" has no
// rows. Each must show one message naming unit and exercise, with no error report. After the next
// tick the game closes and the main screen stays.
TEST_F(CountdownScreenTest, AnExerciseWithNoWordToDrawIsReportedAndTheMainScreenReturns) {
    navtest::ScopedScreens screens;
    screens.Register("frmCountdown", ExerciseScreenBase::Factory<frmCountdown>());
    for (const char* name : {"Unplayable", "Nothing"}) {
        windows.Clear();
        const QStringList before = Messages();
        const auto reportsBefore = seams.ErrorReports().size();
        // The timers of main and game are stopped, so only the test's explicit tick runs.
        auto* main = dynamic_cast<ExerciseScreen*>(mdlMenu::ReturnToMainScreen(nullptr));
        ASSERT_NE(main, nullptr);
        main->tmrClear()->stop();
        mdlMenu::displayForm(main, "frmCountdown", name, "Vocgames");
        auto* screen = dynamic_cast<frmCountdown*>(Forms::Find("frmCountdown"));
        ASSERT_NE(screen, nullptr) << name;
        screen->tmrClear()->stop();
        QPointer<QWidget> game(screen);
        EXPECT_EQ(Messages().mid(before.size()),
                  QStringList{"Could not load exercise Games : " + QString(name) + ". Please report this error."});
        screen->tmrClear_Timer();
        navtest::ScopedOpenWindows::RunDeferredDeletes();
        EXPECT_TRUE(game.isNull()) << name;
        ASSERT_NE(Forms::Find("frmMain"), nullptr) << name;
        EXPECT_EQ(seams.ErrorReports().size(), reportsBefore) << name;
    }
}

// An unknown exercise name is sent to the error reports, not shown as a message. The game window
// still opens, without a round or cells, and key presses do nothing.
TEST_F(CountdownScreenTest, AGameMissingFromTheCatalogueIsReportedAndItsKeysDrawNothing) {
    navtest::ScopedScreens screens;
    screens.Register("frmCountdown", ExerciseScreenBase::Factory<frmCountdown>());
    auto* main = dynamic_cast<ExerciseScreen*>(mdlMenu::ReturnToMainScreen(nullptr));
    ASSERT_NE(main, nullptr);
    main->tmrClear()->stop();
    mdlMenu::displayForm(main, "frmCountdown", "No Such Game", "Vocgames");
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    EXPECT_TRUE(seams.ErrorReports().front().contains("No catalogue row for the exercise : No Such Game"));
    EXPECT_TRUE(Forms::All().contains(main->Window())) << "the screen it came from stays open";
    auto* screen = dynamic_cast<frmCountdown*>(Forms::Find("frmCountdown"));
    ASSERT_NE(screen, nullptr) << "the game stays open with its menu bar";
    screen->tmrClear()->stop();
    Press(screen, "LETTER");
    EXPECT_FALSE(screen->Round().has_value());
    EXPECT_EQ(screen->CellCount(), 0);
    EXPECT_FALSE(EndShown(screen));
    EXPECT_EQ(seams.ErrorReports().size(), 1);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CountdownScreenTest, TheKeyLitLastIsTheOneThatLosesItsHoverLookOnTheNextOrOnClearMenu) {
    frmCountdown* screen = Show("Twenty");
    // Reads the colour at pixel (2, 2) of the key's rendered image, which changes when the key is
    // lit.
    const auto lit = [](UcLetterButton* key) { return key->grab().toImage().pixelColor(2, 2); };
    const QColor plain = lit(screen->UcLetter(0));
    screen->UcLetter(2)->Highlight();
    EXPECT_NE(lit(screen->UcLetter(2)), plain);
    screen->UcLetter(4)->Highlight();
    EXPECT_EQ(lit(screen->UcLetter(2)), plain) << "one key lit at a time";
    EXPECT_NE(lit(screen->UcLetter(4)), plain);
    // clearMenu takes the lit look off the key lit last.
    screen->clearMenu();
    EXPECT_EQ(lit(screen->UcLetter(4)), plain);
}

// The shipped game from its menu path: "Puzzles & Games", "word games", its unit, its exercise.
class ShippedCountdownTest : public CountdownScreenTest {
protected:
    // An empty content string is passed instead of ContentSql. The words expected below, such as
    // VILLAGE, are not in ContentSql.
    ShippedCountdownTest() : CountdownScreenTest(QString()) {}

    static void Choose(ExerciseScreen& screen, int layer, const QString& caption, bool opensList) {
        ASSERT_TRUE(navtest::ClickCaption(screen, layer, caption, opensList));
    }
};

TEST_F(ShippedCountdownTest, TheWordCountdownOpensFromItsMenuAndPlaysToAWinAndALoss) {
    navtest::ScopedScreens screens;
    screens.Register("frmCountdown", ExerciseScreenBase::Factory<frmCountdown>());
    auto* main = dynamic_cast<ExerciseScreen*>(mdlMenu::ReturnToMainScreen(nullptr));
    ASSERT_NE(main, nullptr);
    main->tmrClear()->stop();
    {
        // Every draw made during the menu clicks, including the game's first word, gets 0.0, which
        // is key 1.
        platform::ScopedRandomSource first([] { return 0.0; });
        mdlMenuHide::OpenTopMenu(*main, 5);
        Choose(*main, 0, "word games", true);
        Choose(*main, 1, "Letter Games", true);
        const QStringList games = navtest::Captions(*main, 2);
        EXPECT_TRUE(games.contains("Jobs Countdown")) << games.join(", ").toStdString();
        Choose(*main, 2, "Word Countdown", false);
    }
    // Opening the game replaces the main screen, whose deletion is deferred.
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    auto* screen = dynamic_cast<frmCountdown*>(Forms::Find("frmCountdown"));
    ASSERT_NE(screen, nullptr);
    screen->tmrClear()->stop();
    screen->tmrClear_Timer();
    EXPECT_EQ(Forms::Find("frmMain"), nullptr) << "the game takes the main screen's place";
    EXPECT_EQ(screen->Menu()->Titel(), "Letter Games : Word Countdown");
    EXPECT_EQ(screen->header2()->LeftText(), "ID: vg.2.2");
    EXPECT_FALSE(screen->Menu()->showframe()) << "the counters stay hidden after the screen switch";

    ASSERT_EQ(screen->Round()->Word(), "LETTER");
    Press(screen, "T");
    EXPECT_EQ(Cells(screen), (QStringList{"", "", "T", "T", "", ""}));
    EXPECT_EQ(screen->lblTries()->text(), "10");
    // Z misses and costs a try; L, E and R then fill the last cells, so the round is won with 9
    // tries left.
    Press(screen, "ZLER");
    EXPECT_EQ(screen->lblTries()->text(), "9");
    EXPECT_EQ(screen->lblMsg()->text(), kWon);

    {
        // 0.97 × 20 = 19.4, floored to 19, plus one gives key 20, which holds VILLAGE in the
        // shipped game.
        platform::ScopedRandomSource twentieth([] { return 0.97; });
        QTest::mouseClick(screen->cmdYes(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
    }
    ASSERT_EQ(screen->Round()->Word(), "VILLAGE");
    // V is a hit. B, C, D, F, H, J, K, M, N and O are ten misses, which end the round at 0 tries,
    // and the P after the end plays nothing.
    Press(screen, "VBCDFHJKMNOP");
    EXPECT_EQ(screen->lblTries()->text(), "0");
    EXPECT_EQ(Cells(screen), (QStringList{"V", "", "", "", "", "", ""}));
    EXPECT_EQ(screen->lblMsg()->text(), Lost("VILLAGE"));

    QTest::mouseClick(screen->cmdNo(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    EXPECT_EQ(Forms::Find("frmCountdown"), nullptr);
    EXPECT_NE(Forms::Find("frmMain"), nullptr);
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

} // namespace
