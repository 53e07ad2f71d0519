/*
 * Tests the two listening screens, the drill (frmHalfSound) and the word completion
 * (frmSndWordAssociation), against a small content database built in memory. The fixture installs
 * a sound host that only records the file names it is handed, an MCI backend that records its
 * commands, and a fake mixer. Each test opens a screen through Open, which stops the clear timer,
 * so the test calls tmrClear_Timer itself to show the items' frame. Tests then drive items by
 * emitting their signals or sending key and mouse events, and read the results from the menu's
 * counters, the message-box seam and the recorded lists.
 */
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

#include "app/Forms.h"
#include "app/mdlCommon.h"
#include "controls/ItemState.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcLetter.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcSndNormal.h"
#include "controls/UcSndWordAssociation.h"
#include "exercises/ListeningScreen.h"
#include "exercises/frmHalfSound.h"
#include "exercises/frmSndWordAssociation.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenuHide.h"
#include "platform/AppError.h"
#include "platform/MciBackend.h"
#include "support/MixerFake.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

namespace {

// Unit 7 holds every Listening exercise the tests open by its Description_1, and unit 8 the two
// Vocgames ones. The hand-written rows cover edge cases: exercise 3 has Null columns and a RecKey
// with "../"; exercise 4 has SoundFile '-', Null and 'x' and a Null Solution; exercise 5 has a
// 15-letter word; exercise 6 has a Null Hint; exercise 9 is for typing. Exercise 7 ('Nothing') has
// no rows.
QString ListeningScreensContentSql() {
    QString sql = testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES ('Listening', 7, ' Sounds '), ('Vocgames', 8, 'Games');
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Description_2, Layout, HELP_FILE_ONLY) VALUES
  ('Listening', 7, 1, 'Seven', 'Listen and write.', 'dDrillAA', 0),
  ('Listening', 7, 2, 'Twelve', 'Listen and write.', 'dDrillAA', 0),
  ('Listening', 7, 3, 'Odd rows', 'Listen and write.', 'dDrillAA', 0),
  ('Listening', 7, 4, 'Four words', 'Complete the word.', 'wAssoc', 0),
  ('Listening', 7, 5, 'Long words', 'Complete the word.', 'wAssoc', 0),
  ('Listening', 7, 6, 'No pattern', 'Complete the word.', 'wAssoc', 0),
  ('Listening', 7, 7, 'Nothing', 'Empty.', 'dDrillAA', 0),
  ('Listening', 7, 8, 'Ten words', 'Complete the word.', 'wAssoc', 0),
  ('Listening', 7, 9, 'Animals', 'Complete the word.', 'wAssoc', 0),
  ('Vocgames', 8, 1, 'Game drill', 'Listen.', 'dDrillAA', 0),
  ('Vocgames', 8, 2, 'Game words', 'Listen.', 'wAssoc', 0);
INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Solution, Hint, RecKey, SoundFile) VALUES
  (301, 7, 3, 1, NULL, NULL, NULL, NULL),
  (302, 7, 3, 2, 'x', NULL, '../../outside', NULL),
  (401, 7, 4, 1, 'cat', 'c_t', 'cat1', '-'),
  (402, 7, 4, 2, 'dog', '_o_', 'dog1', NULL),
  (403, 7, 4, 3, 'owl', 'o__', 'owl1', 'x'),
  (404, 7, 4, 4, NULL, '___', 'nul1', '-'),
  (501, 7, 5, 1, 'extraordinarily', '_______________', 'ext1', '-'),
  (502, 7, 5, 2, 'hen', 'h__', 'hen1', '-'),
  (601, 7, 6, 1, 'bee', NULL, 'bee1', '-'),
  (901, 7, 9, 1, 'elephant', 'e_e_h_n_', 'ele1', '-'),
  (902, 7, 9, 2, 'giraffe', '_i_a_f_', 'gir1', '-');
INSERT INTO Vocgames (ID, UnitID, ExerciseID, Key, Solution, Hint, RecKey, SoundFile) VALUES
  (801, 8, 1, 1, 'one', NULL, 'g1', NULL),
  (802, 8, 2, 1, 'two', 't__', 'g2', '-');
)sql");
    // Seven rows of exercise 1, twelve of exercise 2; each row's answer is "w<key>", its prompt "s<ID>".
    for (const auto& [exercise, rows] : {std::pair{1, 7}, std::pair{2, 12}}) {
        // Example: exercise 2, key 12 gives ID 212, Solution '  w12 ' and RecKey 's212'. The
        // blanks around the answer let the tests show that the loaded solution is trimmed, since
        // they expect "w12" without them.
        for (int key = 1; key <= rows; ++key) {
            // %3 occurs twice. Each arg call fills every occurrence of the lowest remaining
            // marker, so both places take the key.
            sql += QStringLiteral("INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Solution, RecKey) "
                                  "VALUES (%1, 7, %2, %3, '  w%3 ', 's%1');\n")
                       .arg(exercise * 100 + key)
                       .arg(exercise)
                       .arg(key);
        }
    }
    // Ten identical rows for exercise 8 ('Ten words') fill the screen, with IDs 801 to 810. Each
    // row has a two-letter word whose first letter is blank and whose second is given by the hint
    // '_b'.
    for (int key = 1; key <= 10; ++key) {
        sql += QStringLiteral("INSERT INTO Listening (ID, UnitID, ExerciseID, Key, Solution, Hint, RecKey, SoundFile) "
                              "VALUES (%1, 7, 8, %2, 'ab', '_b', 'ab', '-');\n")
                   .arg(800 + key)
                   .arg(key);
    }
    return sql;
}

// Records every MCI command string and carries none out.
class RecordingMci final : public platform::MciBackend {
public:
    // The answer pointer may be null, so it is checked before it is cleared. Each call returns 0,
    // the MCI code for no error.
    unsigned long SendString(const QString& command, QString* answer, qint32) override {
        commands << command;
        if (answer) answer->clear();
        return 0;
    }
    // There is no error text for any code, since SendString never reports a failure.
    std::optional<QString> ErrorString(unsigned long) override { return std::nullopt; }
    QStringList commands;
};

class ListeningScreens : public ::testing::Test {
protected:
    // The layout tests rely on 1024x768 screen metrics. SetSoundHost returns the host that was in
    // place, which the destructor puts back.
    ListeningScreens() {
        mdlMenuHide::InitScreenMetrics(1024, 768);
        frmMain::setFirstTickDone(true);
        previousHost = ListeningScreen::SetSoundHost([this](const QString& file) { played << file; });
    }
    ~ListeningScreens() override {
        // The windows are closed before the host is restored, so screens that are still closing
        // see the recording host that captures this fixture.
        windows.Clear();
        ListeningScreen::SetSoundHost(previousHost);
        frmMain::setFirstTickDone(firstTickBefore);
    }

    // A loaded, shown screen that has taken the exercise; the test gives its ticks.
    template <class Screen>
    Screen* Open(const QString& exercise, const QString& theme = "Listening") {
        // Load builds the screen, and stopping the timer leaves the first tick to the test.
        // Forms::Add lets Forms::Unload and Forms::Find reach the screen. Showing it and making it
        // active lets the focus checks work. SetData comes last and loads the rows by exercise
        // name and theme.
        auto* screen = new Screen();
        screen->Load();
        screen->tmrClear()->stop();
        Forms::Add(screen);
        screen->show();
        QApplication::setActiveWindow(screen);
        screen->SetData(exercise, theme);
        return screen;
    }
    // Keeps only the text of each message-box request the seam recorded, in the order they were
    // raised.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& request : seams.MessageBoxes()) texts << request.message;
        return texts;
    }
    // The full path a screen is expected to build for a prompt, such as "s101a.ogg" for a drill
    // item or "cat1.ogg" for a word item.
    QString Sound(const QString& name) const { return fx.Folder() + "Sounds/Listening/" + name; }

    testsupport::ProgramFixture fx{ListeningScreensContentSql()};
    platform::ScopedDialogSeams seams;
    RecordingMci mci;
    // This is declared after mci, so it is built after the backend and undone before it; the
    // recording backend is in use for the fixture's whole lifetime.
    platform::ScopedMciBackend useMci{mci};
    testsupport::FakeMixer card;
    // A test can cover this with its own ScopedFakeMixer, as the no-mixer test does with nullptr.
    testsupport::ScopedFakeMixer useCard{&card};
    navtest::ScopedOpenWindows windows;
    // This is read during member initialisation, before the constructor body sets the flag, so it
    // holds the value from before the test.
    bool firstTickBefore = frmMain::FirstTickDone();
    ListeningScreen::SoundHost previousHost;
    QStringList played;
};

// Both screens stand their ten items in one column at x 205 of the design area, 36 px apart; the drill's
// frame starts 40 px under the second header, the word completion's 48 px, each with room below its items.
TEST_F(ListeningScreens, TheItemsStandInOneColumnUnderTheSecondHeader) {
    // The frame tops 161 and 169 lie 40 and 48 px under the same point, y 121. With ten items 36
    // px apart, the tenth stands at y 324 inside a frame of 348 or 360 px height.
    struct Case {
        const char* screen;
        QRect frame; // in the design area
        // A plain function pointer, which the captureless lambdas below convert to.
        QList<QWidget*> (*items)(ExerciseScreenBase*);
    };
    const Case cases[] = {
        {"drill", QRect(205, 161, 431, 348),
         [](ExerciseScreenBase* s) {
             QList<QWidget*> items;
             for (int i = 1; i <= 10; ++i) items << static_cast<frmHalfSound*>(s)->Past(i);
             return items;
         }},
        {"word completion", QRect(205, 169, 315, 360),
         [](ExerciseScreenBase* s) {
             QList<QWidget*> items;
             for (int i = 1; i <= 10; ++i) items << static_cast<frmSndWordAssociation*>(s)->sol(i);
             return items;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Both arms are cast to the common base, because the two Open calls return different
        // types.
        ListeningItemsScreen* screen = std::string(c.screen) == "drill"
                                           ? static_cast<ListeningItemsScreen*>(Open<frmHalfSound>("Seven"))
                                           : Open<frmSndWordAssociation>("Four words");
        screen->tmrClear_Timer();
        // The expected rect is in design-area coordinates, so it is moved by the area's top-left
        // before it is compared with the frame's geometry.
        const QPoint area = screen->DesignAreaRect().topLeft();
        EXPECT_EQ(screen->Frame1()->geometry(), c.frame.translated(area));
        const QList<QWidget*> items = c.items(screen);
        // Positions are relative to the frame: item i stands at y 36*(i-1), so item 10 is at (0,
        // 324).
        for (int i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->pos(), QPoint(0, 36 * i)) << "item " << i + 1;
    }
}

TEST_F(ListeningScreens, ADrillOfSevenRowsShowsTenNumberedItemsTheLastThreeEmpty) {
    frmHalfSound* screen = Open<frmHalfSound>("Seven");
    // The unit description is stored as ' Sounds ', and the title shows it trimmed, joined to the
    // exercise name by " : ".
    EXPECT_EQ(screen->Menu()->Titel(), "Sounds : Seven");
    EXPECT_EQ(screen->header2()->LeftText(), "ID:list.7.1");
    // Rows 8 to 10 do not exist, yet their items are shown, numbered and left with an empty
    // solution, reference and sound file.
    EXPECT_TRUE(screen->Frame1()->isHidden()) << "until the first tick";
    screen->tmrClear_Timer();
    EXPECT_FALSE(screen->Frame1()->isHidden());
    EXPECT_EQ(screen->Menu()->Locked(), 1);
    EXPECT_FALSE(screen->header2()->EnableClear());
    for (int i = 1; i <= 10; ++i) {
        UcSndNormal* item = screen->Past(i);
        EXPECT_FALSE(item->isHidden()) << i;
        EXPECT_EQ(item->Number(), i);
        EXPECT_EQ(item->Solution(), i <= 7 ? "w" + QString::number(i) : "") << i;
        EXPECT_EQ(item->Reference(), i <= 7 ? QString::number(100 + i) : "") << i;
        // The drill adds "a" between the RecKey and ".ogg": row 101, with RecKey 's101', becomes
        // "s101a.ogg".
        EXPECT_EQ(item->SoundFile(), i <= 7 ? Sound(QStringLiteral("s%1a.ogg").arg(100 + i)) : "") << i;
    }
    // Once the frame is shown, the first item's text box holds the focus.
    EXPECT_EQ(QApplication::focusWidget(), screen->Past(1)->TextBox());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ListeningScreens, TheIdentifierFollowsTheTheme) {
    // The Vocgames theme gives "ID: vg." with a blank after the colon, while Listening gives
    // "ID:list." without one.
    EXPECT_EQ(Open<frmHalfSound>("Game drill", "Vocgames")->header2()->LeftText(), "ID: vg.8.1");
    EXPECT_EQ(Open<frmSndWordAssociation>("Game words", "Vocgames")->header2()->LeftText(), "ID: vg.8.2");
    EXPECT_EQ(Open<frmSndWordAssociation>("Four words")->header2()->LeftText(), "ID:list.7.4");
}

TEST_F(ListeningScreens, PlayHandsTheItemsPromptToTheSoundHostEachTime) {
    frmHalfSound* screen = Open<frmHalfSound>("Seven");
    screen->tmrClear_Timer();
    // The item's play signal is emitted directly, without a mouse click.
    emit screen->Past(3)->play();
    EXPECT_EQ(played, QStringList{Sound("s103a.ogg")});
    // A storm of clicks hands each one over (the host stops the prompt in play first); nothing else happens.
    for (int i = 0; i < 50; ++i) emit screen->Past(3)->play();
    // All 51 emits reach the host, so the screen neither drops nor merges repeated requests.
    EXPECT_EQ(played.size(), 51);
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ListeningScreens, F5WhereTheFocusIsInAnItemPlaysItsPromptAsItsPlayButtonDoesAndWritesNothing) {
    frmHalfSound* drill = Open<frmHalfSound>("Seven");
    drill->tmrClear_Timer();
    QLineEdit* box = drill->Past(3)->TextBox();
    box->setFocus();
    // The typed text must survive F5, which shows the key plays the prompt and is not written into
    // the box.
    QTest::keyClicks(box, "wen");
    QTest::keyClick(box, Qt::Key_F5);
    EXPECT_EQ(played, QStringList{Sound("s103a.ogg")});
    EXPECT_EQ(box->text(), "wen");
    EXPECT_EQ(QApplication::focusWidget(), box);
    Forms::Unload(drill);

    played.clear();
    frmSndWordAssociation* words = Open<frmSndWordAssociation>("Four words");
    words->tmrClear_Timer();
    // SetFocus on a word item moves the focus into one of its letter boxes. F5 is sent to that
    // child, so the key must work from a descendant of the item.
    words->sol(1)->SetFocus();
    QWidget* letter = QApplication::focusWidget();
    ASSERT_NE(letter, nullptr);
    ASSERT_TRUE(words->sol(1)->isAncestorOf(letter));
    QTest::keyClick(letter, Qt::Key_F5);
    EXPECT_EQ(played, QStringList{Sound("cat1.ogg")});
    EXPECT_EQ(QApplication::focusWidget(), letter);
    // The accessible name is read from the item widget itself, not from the letter box that holds
    // the focus.
    const QString name = QAccessible::queryAccessibleInterface(words->sol(1))->text(QAccessible::Name);
    EXPECT_TRUE(name.contains("F5")) << "a screen reader tells how to hear the question: " << name.toStdString();
}

TEST_F(ListeningScreens, APromptThatCannotBePlayedIsToldAndTheScreenGoesOn) {
    frmHalfSound* screen = Open<frmHalfSound>("Seven");
    screen->tmrClear_Timer();
    ListeningScreen::SetSoundHost({}); // the program's own host and player
    // The folder is made so the corrupt file can be written. Item 1's file, s101a.ogg, stays
    // absent.
    QDir().mkpath(fx.Folder() + "Sounds/Listening");
    QFile corrupt(Sound("s102a.ogg"));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    corrupt.write("not a sound at all");
    corrupt.close();

    emit screen->Past(1)->play(); // missing
    emit screen->Past(2)->play(); // not Ogg Vorbis
    // Each failed play raises its own message, in click order, and names its own file.
    ASSERT_EQ(Messages().size(), 2);
    for (const QString& message : Messages()) {
        EXPECT_TRUE(message.startsWith("The spoken prompt cannot be played.")) << message.toStdString();
    }
    EXPECT_TRUE(Messages()[0].contains("s101a.ogg"));
    EXPECT_TRUE(Messages()[1].contains("s102a.ogg"));
}

TEST_F(ListeningScreens, NullColumnsAndAPromptNameLeadingOutOfTheSoundFolder) {
    frmHalfSound* screen = Open<frmHalfSound>("Odd rows");
    // Row 301 has a Null Solution, so the item shows an error text with the row's ID in place of
    // an answer.
    EXPECT_EQ(screen->Past(1)->Solution(), "Error ID:list 301");
    EXPECT_EQ(screen->Past(1)->SoundFile(), Sound("a.ogg")) << "a Null RecKey leaves only the ending";
    // Row 302's RecKey, '../../outside', would lead out of the folder, so the item gets an empty
    // sound file.
    EXPECT_EQ(screen->Past(2)->SoundFile(), "") << "kept inside the sound folder";
    screen->tmrClear_Timer();
    emit screen->Past(2)->play();
    // Nothing is handed to the host for this item; only the message below is raised.
    EXPECT_TRUE(played.isEmpty());
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains("not in the sound folder"));
}

TEST_F(ListeningScreens, MoreThanTenRowsShowTheFirstTenAndSaySoOnce) {
    frmHalfSound* screen = Open<frmHalfSound>("Twelve");
    EXPECT_EQ(screen->Past(10)->Solution(), "w10");
    // Row count 12 against the 10 item slots gives exactly one message.
    EXPECT_EQ(Messages(), QStringList{"This exercise has 12 items. The screen shows the first 10 of them."});
}

TEST_F(ListeningScreens, AnswersCountOnceAndTheFocusGoesRoundAfterTheLastItem) {
    frmHalfSound* screen = Open<frmHalfSound>("Twelve");
    screen->tmrClear_Timer();
    auto answer = [](UcSndNormal* item, const QString& text) {
        item->TextBox()->setFocus();
        item->TextBox()->setText(text);
        QTest::keyClick(item->TextBox(), Qt::Key_Return);
    };
    // A wrong answer and then the right one in item 10 leave one mistake and no Ok, because the
    // item's first answer is the one that counts.
    answer(screen->Past(10), "nothing like it");
    answer(screen->Past(10), "w10");
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    EXPECT_EQ(screen->Menu()->Ok(), 0);
    // After item 10 the focus goes round to item 1.
    EXPECT_EQ(QApplication::focusWidget(), screen->Past(1)->TextBox());

    // "W4" counts as right for the stored "w4", so the comparison ignores case, and the focus
    // moves on to item 5.
    answer(screen->Past(4), "W4");
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    EXPECT_EQ(QApplication::focusWidget(), screen->Past(5)->TextBox());
    // Item 5 of exercise 2 is row 205 (exercise 2 times 100, plus key 5).
    EXPECT_EQ(screen->CurrentReference(), "205") << "the item that last took the focus";
}

TEST_F(ListeningScreens, EachScreenClosesEveryMultimediaDeviceWhenItOpensAndWhenItCloses) {
    // The generic lambda accepts either screen type, but only the drill is passed through it. The
    // word screen is checked below without a play.
    const auto openAndClose = [this](auto* screen) {
        // Opening the screen has already sent one "close all wait", and unloading it sends one
        // more.
        EXPECT_EQ(mci.commands, QStringList{"close all wait"});
        screen->tmrClear_Timer();
        emit screen->Past(1)->play();
        EXPECT_EQ(mci.commands, QStringList{"close all wait"}) << "the screen itself sends nothing";
        Forms::Unload(screen);
        EXPECT_EQ(mci.commands, QStringList({"close all wait", "close all wait"}));
        mci.commands.clear();
    };
    openAndClose(Open<frmHalfSound>("Seven"));

    auto* words = Open<frmSndWordAssociation>("Four words");
    EXPECT_EQ(mci.commands, QStringList{"close all wait"});
    Forms::Unload(words);
    EXPECT_EQ(mci.commands, QStringList({"close all wait", "close all wait"}));
}

TEST_F(ListeningScreens, WithoutAMixerTheUserIsToldAndTheScreenStillWorks) {
    // This nested scope removes the mixer for this test only. The screen reports it with one
    // platform message box and still plays and closes as usual.
    testsupport::ScopedFakeMixer noMixer{nullptr};
    frmHalfSound* screen = Open<frmHalfSound>("Seven");
    EXPECT_EQ(seams.PlatformMsgBoxes().size(), 1u);
    screen->tmrClear_Timer();
    emit screen->Past(1)->play();
    EXPECT_EQ(played, QStringList{Sound("s101a.ogg")});
    Forms::Unload(screen);
    EXPECT_EQ(mci.commands, QStringList({"close all wait", "close all wait"}));
}

// On the word screen, SoundFile '-' gives RecKey + ".ogg" with no "a". A Null or 'x' SoundFile
// gives the literal "none". Row 404's Null Solution gives "ErrorID gr.404", and PartString is the
// row's Hint.
TEST_F(ListeningScreens, WordsOfFourRowsShowTenItemsSixEmptyAndOnlyADashRowHasASpokenWord) {
    frmSndWordAssociation* screen = Open<frmSndWordAssociation>("Four words");
    screen->tmrClear_Timer();
    EXPECT_FALSE(screen->Frame1()->isHidden());
    // One entry per row: 401 ('-') gives cat1.ogg, 402 (Null) gives none, 403 ('x') gives none,
    // 404 ('-') gives nul1.ogg.
    const QString audio[] = {Sound("cat1.ogg"), "none", "none", Sound("nul1.ogg")};
    for (int i = 1; i <= 10; ++i) {
        UcSndWordAssociation* item = screen->sol(i);
        EXPECT_FALSE(item->isHidden()) << i;
        EXPECT_EQ(item->Number(), i);
        EXPECT_EQ(item->AudioFile(), i <= 4 ? audio[i - 1] : "") << i;
        EXPECT_EQ(item->Reference(), i <= 4 ? QString::number(400 + i) : "") << i;
    }
    EXPECT_EQ(screen->sol(1)->Solution(), "cat");
    EXPECT_EQ(screen->sol(4)->Solution(), "ErrorID gr.404");
    EXPECT_EQ(screen->sol(2)->PartString(), "_o_");

    emit screen->sol(2)->play();
    // The recording host receives "none" exactly as the item holds it.
    EXPECT_EQ(played, QStringList{"none"});
    ListeningScreen::SetSoundHost({}); // the real host stops a running prompt and plays nothing
    emit screen->sol(3)->play();
    // Playing "none" through the program's own host raises no message.
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ListeningScreens, AWordRightInItemNineMovesOnAndInItemTenStaysWrongThenRightCountsOneMistake) {
    frmSndWordAssociation* screen = Open<frmSndWordAssociation>("Four words");
    screen->tmrClear_Timer();
    UcSndWordAssociation* cat = screen->sol(1);
    // Solved(false, false) and then Solved(true, true) on one item count one mistake and no Ok,
    // because the first outcome decides.
    emit cat->Solved(false, false);
    emit cat->Solved(true, true);
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    EXPECT_EQ(screen->Menu()->Ok(), 0);

    screen = Open<frmSndWordAssociation>("Ten words");
    screen->tmrClear_Timer();
    // Solving item 9 moves the focus into item 10. Solving item 10 keeps it there; unlike the
    // drill, it does not go round. Both count, so Ok is 2.
    emit screen->sol(9)->Solved(true, true);
    EXPECT_TRUE(screen->sol(10)->isAncestorOf(QApplication::focusWidget()));
    emit screen->sol(10)->Solved(true, true);
    EXPECT_TRUE(screen->sol(10)->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(screen->Menu()->Ok(), 2);

    // An empty item cannot take the focus: it stays where it was.
    frmSndWordAssociation* four = Open<frmSndWordAssociation>("Four words");
    four->tmrClear_Timer();
    four->sol(4)->SetFocus();
    emit four->sol(4)->Solved(true, true);
    EXPECT_TRUE(four->sol(4)->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(ListeningScreens, AfterAWrongWordTheNextLetterMendsTheBoxTypedLast) {
    frmSndWordAssociation* screen = Open<frmSndWordAssociation>("Animals");
    screen->tmrClear_Timer();
    const auto type = [](const QString& letters) {
        // Each key goes to whatever holds the focus, so typing follows the focus as it moves from
        // box to box.
        for (const QChar letter : letters) QTest::keyClick(QApplication::focusWidget(), letter.toLatin1());
    };
    const auto holdsFocus = [](const QWidget* widget) {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == widget || widget->isAncestorOf(focus));
    };
    const auto word = [](UcSndWordAssociation* item) {
        QString letters;
        // Seven boxes cover "giraffe". UserLetter gives given and typed letters alike, in
        // capitals.
        for (int b = 1; b <= 7; ++b) letters += item->UcLetter1(b)->UserLetter();
        return letters;
    };
    // Elephant, with hint 'e_e_h_n_', blanks l, p, a and t in order, so "lpat" makes item 1 right
    // and moves on to item 2.
    type("lpat");
    ASSERT_EQ(screen->sol(1)->State(), ItemState::Right);
    // Giraffe, with hint '_i_a_f_', blanks g, r, f and e. The "x" in the last blank makes the word
    // wrong, so one mistake is counted.
    type("grfx");
    ASSERT_EQ(screen->sol(2)->State(), ItemState::Wrong);
    EXPECT_TRUE(holdsFocus(screen->sol(2)->UcLetter1(7))) << "in the box typed last";

    // The next letter replaces the wrong one in box 7, giving GIRAFFE. The state becomes
    // Corrected, with Ok from item 1 and the earlier mistake unchanged.
    type("e");
    EXPECT_EQ(word(screen->sol(2)), "GIRAFFE");
    EXPECT_EQ(screen->sol(2)->State(), ItemState::Corrected);
    EXPECT_EQ(screen->Menu()->Ok(), 1);
    EXPECT_EQ(screen->Menu()->Mistakes(), 1);
    // A word shown on request moves on as a right one does.
    screen->SetData("Ten words", "Listening");
    screen->tmrClear_Timer();
    emit screen->sol(3)->Solved(false, true);
    EXPECT_TRUE(holdsFocus(screen->sol(4)));
}

TEST_F(ListeningScreens, ThePlayButtonOfAnItemWithoutARowDoesNothing) {
    ListeningScreen::SetSoundHost({}); // the program's own host and player
    frmHalfSound* drill = Open<frmHalfSound>("Seven");
    drill->tmrClear_Timer();
    // Item 8 of 'Seven' has no row, so its play button raises nothing.
    emit drill->Past(8)->play();
    frmSndWordAssociation* words = Open<frmSndWordAssociation>("Long words");
    words->tmrClear_Timer();
    // The one message is the report of the long word left out of 'Long words'.
    ASSERT_EQ(Messages().size(), 1) << "the word left out";
    for (const int item : {1, 3, 10}) {
        // (274, 12) is where the word item's play button lies, the same point that lights it in
        // the highlight test. Item 1 is left out, and items 3 and 10 have no row.
        QTest::mouseClick(words->sol(item), Qt::LeftButton, {}, QPoint(274, 12));
    }
    EXPECT_EQ(Messages().size(), 1);
}

TEST_F(ListeningScreens, GivenLettersStandClosedAndTheNextExerciseOnTheScreenLeavesNoOldBoxes) {
    frmSndWordAssociation* screen = Open<frmSndWordAssociation>("Ten words");
    screen->tmrClear_Timer();
    const auto shown = [](UcSndWordAssociation* item) {
        QString boxes;
        // Thirteen boxes are the most an item has, the limit named in the long-word report.
        for (int b = 1; b <= 13; ++b) {
            UcLetter* box = item->UcLetter1(b);
            // An enabled box is one to type in and shows as "_". A disabled one shows its given
            // letter.
            if (!box->isHidden()) boxes += box->Enable() ? "_" : box->UserLetter();
        }
        return boxes;
    };
    EXPECT_EQ(shown(screen->sol(10)), "_B");

    screen->SetData("Long words", "Listening");
    screen->tmrClear_Timer();
    // The boxes item 1 had in 'Ten words' are all hidden once the long word leaves it empty.
    EXPECT_EQ(shown(screen->sol(1)), "") << "left out";
    // 'hen' with hint 'h__' shows its given H and two open boxes.
    EXPECT_EQ(shown(screen->sol(2)), "H__");
    EXPECT_EQ(shown(screen->sol(3)), "") << "no row";
}

TEST_F(ListeningScreens, ThePointerOverTheWorkAreaClosesAnOpenMenuOnlyOnTheWordScreen) {
    const auto menuOpenAfterMove = [](ExerciseScreenBase* screen) {
        screen->tmrClear_Timer();
        // Menu 0 is opened and then a move is sent over the work area: the drill leaves the menu
        // open, while the word screen closes it.
        screen->mnTV(0)->show();
        EXPECT_TRUE(screen->mnTV(0)->Visible());
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(screen->lblSpecialBG(), &move);
        return screen->mnTV(0)->Visible();
    };
    EXPECT_TRUE(menuOpenAfterMove(Open<frmHalfSound>("Seven"))) << "left to the auto-close rule";
    EXPECT_FALSE(menuOpenAfterMove(Open<frmSndWordAssociation>("Four words")));
}

// A lit play button comes to rest when the pointer moves over the items' frame or the work area, and on the
// screen's own mouse event: a press on the drill, a move on the word completion.
TEST_F(ListeningScreens, ALitPlayButtonRestsWhenThePointerLeavesForTheFrameTheWorkAreaOrTheScreen) {
    // The Over values index the targets array below, so their order must match it.
    enum Over { TheFrame, TheWorkArea, TheScreen };
    struct Case {
        bool drill;
        Over over;
        QEvent::Type type;
        bool rests;
    };
    // The last two columns are the event sent to the target and whether the lit button then rests.
    // Over the screen itself, the drill reacts only to a press and the word screen only to a move.
    const Case cases[] = {
        {true, TheFrame, QEvent::MouseMove, true},         {true, TheWorkArea, QEvent::MouseMove, true},
        {true, TheScreen, QEvent::MouseButtonPress, true}, {true, TheScreen, QEvent::MouseMove, false},
        {false, TheFrame, QEvent::MouseMove, true},        {false, TheWorkArea, QEvent::MouseMove, true},
        {false, TheScreen, QEvent::MouseMove, true},       {false, TheScreen, QEvent::MouseButtonPress, false},
    };
    const auto send = [](QWidget* target, QEvent::Type type, QPoint at) {
        // Only a press carries a button, and it is the left button.
        const Qt::MouseButton button = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    for (const Case& c : cases) {
        // c.over and c.type are streamed as their numbers.
        SCOPED_TRACE(::testing::Message() << (c.drill ? "drill" : "words") << " over " << c.over << " by " << c.type);
        ListeningItemsScreen* screen = c.drill ? static_cast<ListeningItemsScreen*>(Open<frmHalfSound>("Seven"))
                                               : Open<frmSndWordAssociation>("Four words");
        screen->tmrClear_Timer();
        QWidget* item = c.drill ? static_cast<QWidget*>(static_cast<frmHalfSound*>(screen)->Past(1))
                                : static_cast<frmSndWordAssociation*>(screen)->sol(1);
        const auto lit = [&] {
            return c.drill ? static_cast<frmHalfSound*>(screen)->Past(1)->PlayHighlighted()
                           : static_cast<frmSndWordAssociation*>(screen)->sol(1)->PlayHighlighted();
        };
        // These points lie over each item's play button: (391, 12) on a drill item and (274, 12)
        // on a word item. The move lights the button.
        send(item, QEvent::MouseMove, c.drill ? QPoint(391, 12) : QPoint(274, 12));
        ASSERT_TRUE(lit());
        QWidget* const targets[] = {screen->Frame1(), screen->lblSpecialBG(), screen};
        QWidget* target = targets[c.over];
        send(target, c.type, QPoint(2, 2));
        EXPECT_EQ(lit(), !c.rests);
        Forms::Unload(screen);
        // Each case unloads its screen and runs the deferred deletes, so only one screen is alive
        // at a time.
        windows.RunDeferredDeletes();
    }
}

TEST_F(ListeningScreens, WordsLongerThanTheBoxesAreLeftOutWithOneReport) {
    frmSndWordAssociation* screen = Open<frmSndWordAssociation>("Long words");
    // 'extraordinarily' has 15 letters, more than the 13 boxes, so row 501 leaves item 1 empty,
    // while 'hen' keeps item 2.
    EXPECT_EQ(screen->sol(1)->Solution(), "");
    EXPECT_EQ(screen->sol(2)->Solution(), "hen");
    EXPECT_EQ(Messages(), QStringList{"These words are longer than the 13 letter boxes and are left out: ID 501."});
}

TEST_F(ListeningScreens, ARowWithoutALetterPatternFailsTheLoadingWithAClearReason) {
    // The screen is built by hand instead of through Open, so that SetData runs inside the try
    // block.
    auto* screen = new frmSndWordAssociation();
    screen->Load();
    screen->tmrClear()->stop();
    Forms::Add(screen);
    try {
        // Row 601 has a Null Hint. SetData is expected to throw an AppError whose description
        // names 601; if it returns, the test fails.
        screen->SetData("No pattern", "Listening");
        ADD_FAILURE() << "loaded";
    } catch (const platform::AppError& e) {
        EXPECT_TRUE(e.Description().contains("601")) << e.Description().toStdString();
    }
}

} // namespace
