/*
 * Drives the dictionary screen frmDictionary against a twenty-word Dictionary table. It covers
 * opening and the deferred first display, scrolling the seven-row window, wildcard search and
 * letter jumps. It also covers clicking and playing entries, the entry handed to printing, the
 * print button, and faulty or unreadable records. The fixture builds the content database and sets
 * the dictionary language global before each form is made. It replaces the audio player with a
 * recorder and collects message boxes and error reports through the dialog seams. Each test then
 * reads its outcome from rows, panel texts, played paths and messages.
 */
#include "dictionary/frmDictionary.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "PrintJobTestSupport.h"
#include "app/mdlAudio.h"
#include "app/mdlGlobalConst.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcGanzesc.h"
#include "controls/UcSearchAZ.h"
#include "controls/UcSearchHeader.h"
#include "dictionary/PrinterList.h"
#include "navigation/mdlMenuHide.h"
#include "platform/Settings.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/ScopedPrinterList.h"
#include "support/TestEnvironment.h"

namespace {

// Shown when a search finds nothing and the whole list is shown instead.
const char* const kNoMatch = "Could not find any matching entries, I'm selecting all entries.";

// Twenty words in their list order; "bake" has its sound file, "car" has none.
const QStringList kWords{"abandon",    "Ability", "about", "absent", "bake", "car",  "don't", "dove",  "egg", "fifty%",
                         "fifty_five", "fiftyx",  "map",   "Moon",   "nice", "open", "quiet", "river", "sun", "zebra"};

// Builds the schema plus one row per word with ID equal to list position + 1, so "bake" is ID 5
// with key "key5" and "car" is ID 6. The extra SQL runs after these rows.
QString ContentSql(const QString& extra = {}) {
    QString sql = testsupport::ContentSchema();
    // Stored out of order: the list sorts them.
    for (int i = kWords.size() - 1; i >= 0; --i) {
        QString word = kWords[i];
        // Doubling the quote keeps "don't" a single SQL literal.
        word.replace("'", "''");
        sql += QString("INSERT INTO Dictionary (ID, ENGLISH, TYPE, WDESC, Example, RecKey, \"GERMAN (HUMAN)\", GERMAN) "
                       "VALUES (%1, '%2', 'noun', 'Definition %1', 'Example %1', 'key%1', 'Mensch %1', 'Wort %1');\n")
                   .arg(i + 1)
                   .arg(word);
    }
    return sql + extra;
}

class DictionaryTest : public ::testing::Test {
protected:
    // Fixed screen metrics and a present sound card keep layout and playing the same on every
    // machine. The previous sound flag is put back in the destructor.
    explicit DictionaryTest(const QString& extra = {}) : fx(ContentSql(extra)) {
        mdlMenuHide::InitScreenMetrics(1024, 768);
        soundBefore = mdlAudio::gSoundCardPresent;
        mdlAudio::gSoundCardPresent = true;
    }
    ~DictionaryTest() override {
        // Deletes the last form opened; a test that deletes it itself must set the pointer back to
        // null first.
        delete screen;
        mdlAudio::gSoundCardPresent = soundBefore;
    }

    // The language global is set before the form is made, so the form opens in that language. The
    // clear timer is stopped so each test decides when the first tick happens. The player only
    // records the paths it is asked to play.
    frmDictionary& Open(const QString& language = "GERMAN") {
        mdlGlobalConst::gDicoLanguage = language;
        screen = new frmDictionary();
        screen->setPlayer([this](const QString& file) { played << file; });
        screen->Load();
        screen->tmrClear()->stop();
        return *screen;
    }
    // The seven visible headwords, empty where the window has no entry.
    QStringList Rows() {
        QStringList rows;
        for (short i = 0; i < 7; ++i) rows << screen->UcDico()->Wort(i);
        return rows;
    }
    // Texts of every message box requested so far, in order.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& request : seams.MessageBoxes()) texts << request.message;
        return texts;
    }
    // Makes an empty .ogg for a key in the dictionary sound folder; the folder must exist before
    // the file can be opened. A key containing ../ lands outside that folder.
    void AddSound(const QString& key) {
        QFile file(fx.Folder() + "Sounds/Dictionary/" + key + ".ogg");
        QDir().mkpath(fx.Folder() + "Sounds/Dictionary");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    testsupport::ProgramFixture fx;
    platform::ScopedDialogSeams seams;
    frmDictionary* screen = nullptr;
    QStringList played;
    bool soundBefore = false;
};

TEST_F(DictionaryTest, OpensOnTheFirstWordsAndTheFirstTickOrTheShowingFinishesTheDisplay) {
    // Either the first timer tick or showing the form completes the display, and both must leave
    // the same state.
    const std::pair<const char*, void (*)(frmDictionary&)> finishers[] = {
        {"the first tick", [](frmDictionary& d) { d.tmrClear_Timer(); }},
        {"the showing, before the first paint", [](frmDictionary& d) { d.show(); }},
    };
    for (const auto& [how, finish] : finishers) {
        SCOPED_TRACE(how);
        // Drops the previous pass's form; on the first pass the pointer is null and deleting it
        // does nothing.
        delete screen;
        frmDictionary& d = Open("GERMAN (HUMAN)");
        EXPECT_EQ(d.Menu()->Titel(), "Dictionary : English - German");
        EXPECT_EQ(Rows(), kWords.mid(0, 7));
        EXPECT_EQ(d.UcDico()->Info(0), "Mensch 1");
        EXPECT_EQ(d.UcDico()->Info(1), "Definition 1");
        EXPECT_EQ(d.UcDico()->SoundFile(), "key1");
        EXPECT_EQ(d.UcDico()->TitelObenLinks(), "");
        // Before finishing, the first seven words and the first entry's details are already shown,
        // but the top-left title is empty and the tick is still pending.
        EXPECT_TRUE(d.FirstTickPending());

        finish(d);
        EXPECT_FALSE(d.FirstTickPending());
        EXPECT_EQ(d.UcDico()->TitelObenLinks(), "all records");
        // After finishing, Up is off at the list's top, and among the header buttons only print is
        // enabled.
        EXPECT_EQ(d.Menu()->Locked(), 4);
        EXPECT_FALSE(d.UcDico()->UpActive());
        EXPECT_TRUE(d.UcDico()->DownActive());
        EXPECT_TRUE(d.header2()->EnablePrint());
        EXPECT_FALSE(d.header2()->EnableMail());
        EXPECT_FALSE(d.header2()->EnableClear());
    }
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(DictionaryTest, InternationalVersionHasNoTranslationColumn) {
    frmDictionary& d = Open("INTVER");
    EXPECT_EQ(d.Menu()->Titel(), "Dictionary : International Version");
    // The international version has no translation column, so the translation slot shows the load
    // error for ID 1 without any error report.
    EXPECT_EQ(d.UcDico()->Info(0), "Error : could not load translation:  1");
    EXPECT_EQ(d.UcDico()->Info(1), "Definition 1");
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(DictionaryTest, ArrowStepsMoveTheWindowByThreeAndStopAtTheLastEntry) {
    frmDictionary& d = Open();
    QStringList firsts{Rows().first()};
    // ScrollStep(up, held): each step moves the window start by three until it clamps at 20 − 7 =
    // 13, so starts go 0, 3, 6, 9, 12, 13. A step that is not held shows the window's first word,
    // which ends at "Moon".
    for (int i = 0; i < 5; ++i) {
        d.ScrollStep(false, false);
        firsts << Rows().first();
    }
    EXPECT_EQ(firsts, (QStringList{kWords[0], kWords[3], kWords[6], kWords[9], kWords[12], kWords[13]}));
    EXPECT_FALSE(d.UcDico()->DownActive());
    EXPECT_TRUE(d.UcDico()->UpActive());
    EXPECT_EQ(Rows(), kWords.mid(13, 7));
    EXPECT_EQ(d.ShownWord(), "Moon");

    // A held step moves the list but leaves the details. Four plain steps up from 10 reach 7, 4
    // and 1 and then clamp at 0, showing "abandon".
    d.ScrollStep(true, true);
    EXPECT_EQ(Rows(), kWords.mid(10, 7));
    EXPECT_EQ(d.ShownWord(), "Moon") << "a held arrow leaves the details alone";
    for (int i = 0; i < 4; ++i) d.ScrollStep(true, false);
    EXPECT_EQ(Rows(), kWords.mid(0, 7));
    EXPECT_FALSE(d.UcDico()->UpActive());
    EXPECT_EQ(d.ShownWord(), "abandon");
}

TEST_F(DictionaryTest, SearchListsTheWordsBeginningWithTheText) {
    frmDictionary& d = Open();
    struct Case {
        QString typed;
        QStringList rows;
        QString title;
    };
    // Matching ignores case and a trailing star. "?" stands for exactly one character, while "%"
    // and "_" match only themselves, and a leading star matches anywhere in the word. The title is
    // the text with a star added, except that an empty text or one of stars alone lists all words
    // with an empty title. Each search shows its first row's entry.
    const std::vector<Case> cases{
        {"ab", {"abandon", "Ability", "about", "absent", "", "", ""}, "ab*"},
        {"ab*", {"abandon", "Ability", "about", "absent", "", "", ""}, "ab*"},
        {"AB", {"abandon", "Ability", "about", "absent", "", "", ""}, "AB*"},
        {"don't", {"don't", "", "", "", "", "", ""}, "don't*"},
        {"fifty%", {"fifty%", "", "", "", "", "", ""}, "fifty%*"},
        {"fifty_", {"fifty_five", "", "", "", "", "", ""}, "fifty_*"},
        {"fifty?", {"fifty%", "fifty_five", "fiftyx", "", "", "", ""}, "fifty?*"},
        {"*o*", {"abandon", "about", "don't", "dove", "Moon", "open", ""}, "*o*"},
        {"*BOU", {"about", "", "", "", "", "", ""}, "*BOU*"},
        {"*fty?", {"fifty%", "fifty_five", "fiftyx", "", "", "", ""}, "*fty?*"},
        {"*fty_", {"fifty_five", "", "", "", "", "", ""}, "*fty_*"},
        {"?i?e", {"nice", "river", "", "", "", "", ""}, "?i?e*"},
        {"**", kWords.mid(0, 7), ""},
        {"???", kWords.mid(0, 7), "???*"},
        {"", kWords.mid(0, 7), ""},
        {"*", kWords.mid(0, 7), ""},
    };
    for (const Case& c : cases) {
        d.Search(c.typed);
        EXPECT_EQ(Rows(), c.rows) << c.typed.toStdString();
        EXPECT_EQ(d.UcDico()->TitelObenLinks(), c.title) << c.typed.toStdString();
        EXPECT_EQ(d.ShownWord(), c.rows.first()) << c.typed.toStdString();
    }
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(DictionaryTest, SearchWithoutResultTellsAndListsEveryWord) {
    frmDictionary& d = Open();
    // No word begins with any of these: a lone quote, a thousand letters, Greek, a lone "%", "_"
    // or backslash, and a statement-like text. After each, including the last, the full list is
    // still read and titled "all records".
    const QStringList texts{"xyz", "'", QString(1000, u'q'), "Ωμέγα", "%", "_", "\\", "a'; DROP TABLE Dictionary; --"};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        d.Search(text);
        EXPECT_EQ(Rows(), kWords.mid(0, 7)) << text.toStdString();
        EXPECT_EQ(d.UcDico()->TitelObenLinks(), "all records");
    }
    // Exactly one no-match message per text, in order.
    EXPECT_EQ(Messages(), QStringList(texts.size(), kNoMatch));
    EXPECT_TRUE(d.UcDico()->DownActive());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(DictionaryTest, LetterJumpStartsAtTheFirstWordOfTheLetter) {
    frmDictionary& d = Open();
    d.tmrClear_Timer();
    // A letter jump starts the window at the letter's first word and shows it, with an empty
    // title. The search bar's locked value is the letter's alphabet position: 12 for m, 0 for a,
    // and 1 after clicking "bake" in the click test.
    d.JumpToLetter("m");
    EXPECT_EQ(Rows(), kWords.mid(12, 7));
    EXPECT_EQ(d.ShownWord(), "map");
    EXPECT_EQ(d.UcDico()->TitelObenLinks(), "");
    EXPECT_EQ(d.UcSearch()->Locked(), 12);
    d.JumpToLetter("y");
    // With no word under a letter, the jump goes to the next letter that has words.
    EXPECT_EQ(Rows().first(), "zebra") << "no word begins with y: the next word that exists";
    d.JumpToLetter("a");
    EXPECT_EQ(Rows(), kWords.mid(0, 7));
    EXPECT_EQ(d.UcSearch()->Locked(), 0);
}

TEST_F(DictionaryTest, ClickShowsAndPlaysTheClickedEntryAndThePlayButtonTheShownOne) {
    // Only keys 5 and 1 get sound files, for "bake" and "abandon"; "car" has none.
    AddSound("key5");
    AddSound("key1");
    frmDictionary& d = Open();
    // ClickRow takes the word and its row in the visible window. Clicking shows the entry and
    // plays its file from the dictionary sound folder at once.
    d.ClickRow("bake", 4);
    EXPECT_EQ(d.ShownWord(), "bake");
    EXPECT_EQ(d.UcDico()->Info(1), "Definition 5");
    EXPECT_EQ(d.UcSearch()->Locked(), 1);
    ASSERT_EQ(played.size(), 1);
    EXPECT_TRUE(played[0].endsWith("/Sounds/Dictionary/key5.ogg"));

    // The list's selection moves with a held arrow; the shown entry is still bake.
    d.ScrollStep(false, true);
    // The play button replays the shown entry, not the list's moved selection.
    d.ClickPlay();
    ASSERT_EQ(played.size(), 2);
    EXPECT_EQ(played[1], played[0]);

    // After the held step down by three, "car" at list position 5 sits on row 2.
    d.ClickRow("car", 5 - 3); // no sound file: nothing plays, nothing is said
    EXPECT_EQ(played.size(), 2);
    EXPECT_EQ(d.ShownWord(), "car");
    EXPECT_TRUE(Messages().isEmpty());

    // With no sound card, neither the click nor the play button plays anything, and no message is
    // shown for it.
    mdlAudio::gSoundCardPresent = false;
    d.ScrollStep(true, false);
    d.ClickRow("abandon", 0);
    d.ClickPlay();
    EXPECT_EQ(played.size(), 2);
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(DictionaryTest, ThePrintedEntryIsWhatThePanelShowsWithoutTranslationInTheEnglishOnlyMode) {
    struct Case {
        const char* preference;
        const char* language;
        const char* translation;
        const char* heading;
        bool greek;
    } cases[] = {{"GERMAN", "GERMAN", "Wort 5", "Translation:", false},
                 {"GREEK", "GREEK", "", "Translation:", true},
                 {"INTVER", "INTVER", "", "", false}};
    // Each pass sets the user's dictionary preference and opens a fresh form, and PrintedEntry
    // must follow the clicked entry. Where a heading is printed, the translation is exactly the
    // panel's translation text. The English-only mode prints neither heading nor translation, and
    // only the Greek preference sets Greek.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preference);
        fx.Db().Execute("UPDATE Users SET DicoPref = ? WHERE Username = 'DefaultUser'", {c.preference});
        frmDictionary& d = Open(c.language);
        const DictionaryPageLayout::Entry first = d.PrintedEntry();
        EXPECT_EQ(first.Word, "abandon");
        d.ClickRow("bake", 4);
        const DictionaryPageLayout::Entry entry = d.PrintedEntry();
        EXPECT_EQ(entry.Word, "bake");
        EXPECT_EQ(entry.Type, "noun");
        EXPECT_EQ(entry.Definition, "Definition 5");
        EXPECT_EQ(entry.Example, "Example 5");
        EXPECT_EQ(entry.Heading, c.heading);
        if (*c.heading) {
            EXPECT_EQ(entry.Translation, d.UcDico()->Info(0));
            if (*c.translation) {
                EXPECT_EQ(entry.Translation, c.translation);
            }
        } else {
            EXPECT_EQ(entry.Translation, "");
        }
        EXPECT_EQ(entry.Greek, c.greek);
        // The pointer is cleared so neither the next pass nor the fixture destructor frees this
        // form again.
        delete screen;
        screen = nullptr;
    }
}

TEST_F(DictionaryTest, PrintSaysItPrintsTheEntryOnlyWhenThePageWasPrinted) {
    // Stored printing settings are removed and no printer is listed, and the printed page then
    // appears as a file in the captured documents folder.
    ASSERT_TRUE(platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing"));
    mdlPrint::ScopedPrinterList noPrinter{{{}, {}}};
    printtest::ScopedDocumentsFolder documents;
    fx.Db().Execute("UPDATE Users SET DicoPref = 'GERMAN' WHERE Username = 'DefaultUser'");
    frmDictionary& d = Open();
    d.ClickRow("bake", 4);
    // Button 3 writes no file. Button 2 prints, writing one file named after the entry and giving
    // two messages: one naming the file, then the printing notice.
    emit d.header2()->Click(3);
    EXPECT_TRUE(documents.Files().isEmpty());
    emit d.header2()->Click(2);
    ASSERT_EQ(documents.Files().size(), 1);
    EXPECT_TRUE(documents.Files().front().startsWith("Dictionary entry bake"));
    ASSERT_EQ(Messages().size(), 2);
    EXPECT_TRUE(Messages()[0].contains(documents.Files().front()));
    EXPECT_EQ(Messages()[1], "Printing dictionary page for bake");
    EXPECT_TRUE(seams.PlatformMsgBoxes().empty());

    // Nowhere to put the page: the learner hears why, and nothing claims it was printed.
    QDir(documents.Path()).removeRecursively();
    // A plain file put where the folder was makes writing the page fail, giving a single "not
    // printed" message and no printing notice.
    QFile blocker(documents.Path());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    emit d.header2()->Click(2);
    ASSERT_EQ(Messages().size(), 3);
    EXPECT_TRUE(Messages()[2].startsWith("The document was not printed"));
    EXPECT_TRUE(seams.ErrorReports().empty());
}

TEST_F(DictionaryTest, ThePrintButtonPressedByKeysPrintsAsAClickDoes) {
    ASSERT_TRUE(platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing"));
    mdlPrint::ScopedPrinterList noPrinter{{{}, {}}};
    printtest::ScopedDocumentsFolder documents;
    fx.Db().Execute("UPDATE Users SET DicoPref = 'GERMAN' WHERE Username = 'DefaultUser'");
    frmDictionary& d = Open();
    d.show();
    // Keys go to the focused widget, so the form is shown and made active before any key is sent.
    QApplication::setActiveWindow(&d);
    d.ClickRow("bake", 4);
    UcSearchHeader* header = d.header2();
    const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    // From the search box: Tab to the buttons, whose first enabled one is "clear", and Right to "print".
    const auto toPrint = [&] {
        header->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Tab);
        key(Qt::Key_Right);
    };
    const struct {
        const char* road;
        std::function<void()> press;
    } roads[] = {
        {"a click", [&] { QTest::mouseClick(header, Qt::LeftButton, {}, UcSearchHeader::ButtonArea(2).center()); }},
        {"Return",
         [&] {
             toPrint();
             key(Qt::Key_Return);
         }},
        {"space",
         [&] {
             toPrint();
             key(Qt::Key_Space);
         }},
    };
    // Each way of pressing must add exactly the same two messages as a click.
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        const qsizetype before = Messages().size();
        road.press();
        const QStringList told = Messages().mid(before);
        ASSERT_EQ(told.size(), 2) << told.join("\n").toStdString();
        EXPECT_TRUE(told[0].contains("Dictionary entry bake")) << told[0].toStdString();
        EXPECT_EQ(told[1], "Printing dictionary page for bake");
    }
    EXPECT_FALSE(documents.Files().isEmpty());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

class DictionaryNullsTest : public DictionaryTest {
protected:
    // Adds a row with no headword or type, one with only a headword, and one whose sound key
    // climbs out of the sound folder.
    DictionaryNullsTest()
        : DictionaryTest("INSERT INTO Dictionary (ID, ENGLISH, TYPE) VALUES (99, NULL, NULL);\n"
                         "INSERT INTO Dictionary (ID, ENGLISH) VALUES (98, 'aardvark');\n"
                         "INSERT INTO Dictionary (ID, ENGLISH, RecKey) VALUES (97, 'abacus', '../outside');\n") {}
};

TEST_F(DictionaryNullsTest, NullColumnsShowErrorTextsAndAreNeverUsed) {
    // The file at the escaping path exists, so a play attempt could find it; played must still be
    // empty at the end.
    AddSound("../outside");
    frmDictionary& d = Open();
    // The Null headword sorts first.
    EXPECT_EQ(d.UcDico()->Wort(0), "Error could not find English word: 99");
    EXPECT_EQ(d.UcDico()->Eigenschaft(0), "Error could not determine type: 99");
    EXPECT_EQ(d.UcDico()->Wort(1), "aardvark");
    // The first shown entry is the NULL row, so the details show the description error with ID 99.
    EXPECT_EQ(d.UcDico()->Info(1), "Error : could not load description: 99");

    d.ClickRow("aardvark", 1);
    EXPECT_EQ(d.UcDico()->Info(0), "Error : could not load translation:  98");
    EXPECT_EQ(d.UcDico()->Info(2), "Error : could not load example:  98");
    // Without a RecKey the sound file reads "error", and playing it plays nothing.
    EXPECT_EQ(d.UcDico()->SoundFile(), "error");
    d.ClickPlay();
    d.ClickRow("abacus", 2); // its key leads out of the sound folder

    // Clicking the NULL row by its shown text leaves "abacus" as the shown entry. Over all these
    // clicks only the two faulty-record messages appear, nothing plays, and nothing is reported as
    // an error.
    d.ClickRow(d.UcDico()->Wort(0), 0);
    EXPECT_EQ(d.ShownWord(), "abacus");
    EXPECT_EQ(Messages(), (QStringList{"Error : cannot display details of a faulty record set.",
                                       "Error : cannot play a faulty record"}));
    EXPECT_TRUE(played.isEmpty());
    EXPECT_TRUE(seams.ErrorReports().empty());
}

class DictionaryUnreadableTest : public DictionaryTest {
protected:
    // The table keeps only an ID column, so reading the word list fails during Load.
    DictionaryUnreadableTest()
        : DictionaryTest("DROP TABLE Dictionary;\nCREATE TABLE Dictionary (ID INTEGER PRIMARY KEY);\n") {}
};

TEST_F(DictionaryUnreadableTest, AListThatCannotBeReadIsReportedAndLeavesNothingToStepThrough) {
    frmDictionary& d = Open();
    // The failure is reported once, naming Form_Load. Afterwards steps, clicks and play do
    // nothing, and all seven rows stay empty.
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    EXPECT_TRUE(seams.ErrorReports().front().contains("Form_Load"));
    d.ScrollStep(false, false);
    d.ScrollStep(true, true);
    d.ClickRow("abandon", 2);
    d.ClickPlay();
    EXPECT_EQ(Rows(), QStringList(7, QString()));
    EXPECT_TRUE(played.isEmpty());
}

} // namespace
