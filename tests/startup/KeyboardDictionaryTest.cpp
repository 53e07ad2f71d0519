// A learner who works without a pointer searches the dictionary by keys alone: from the main screen to the
// browser through the menu bar, a word typed into the search box and Return, Tab to the word list, the
// arrows through the words past the rows shown, and Return: the entry shown is the one chosen; and the letter
// bar, whose letters the keys move over and choose, listing the words from the letter chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "exams/MenuByKeys.h"
#include "exercises/ScreenTest.h"

#include "app/mdlAudio.h"
#include "app/mdlCommon.h"
#include "controls/Palette.h"
#include "controls/UcFeldObenc.h"
#include "controls/UcGanzesc.h"
#include "controls/UcSearchAZ.h"
#include "controls/UcSearchHeader.h"
#include "dictionary/frmDictionary.h"
#include "navigation/ScreenSwitch.h"
#include "platform/Colour.h"
#include "startup/ProgramScreens.h"

namespace {

using keystest::ChooseByKeys;
using keystest::Key;

class KeyboardDictionary : public exertest::ScreenTest {
protected:
    KeyboardDictionary() : ScreenTest({}) {
        for (const StartUp::NamedScreen& screen : StartUp::ProgramScreens())
            screens.Register(screen.Name, screen.Factory);
    }
    ~KeyboardDictionary() override { windows.Clear(); }

    // The headwords a search for the prefix lists, in the browser's order.
    QStringList WordsFrom(const QString& prefix) const {
        QStringList words;
        platform::Recordset rows = fx.Db().OpenRecordset(
            "SELECT ENGLISH FROM Dictionary WHERE ENGLISH LIKE ? ORDER BY ENGLISH COLLATE NOCASE, ID", {prefix + "%"});
        for (; !rows.IsEOF(); rows.MoveNext()) words << rows.Fields(0).ToString();
        return words;
    }

    navtest::ScopedScreens screens;
};

TEST_F(KeyboardDictionary, AWordSearchedAndChosenByKeysIsTheEntryShown) {
    const QString prefix = QStringLiteral("st");
    const QStringList words = WordsFrom(prefix);
    ASSERT_GE(words.size(), 12) << "enough words to page the list";

    mdlMenu::ReturnToMainScreen(Forms::Front());
    ChooseByKeys(4, {"dictionary"});
    auto* browser = qobject_cast<frmDictionary*>(Forms::Front());
    ASSERT_NE(browser, nullptr);
    UcFeldObenc* list = browser->UcDico()->WordList();
    QWidget* box = browser->header2()->focusProxy();

    for (int k = 0; k < 8 && QApplication::focusWidget() != box; ++k) Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box) << "Tab reaches the search box";
    for (const QChar c : prefix) Key(Qt::Key(c.toUpper().unicode()));
    Key(Qt::Key_Return);
    EXPECT_EQ(browser->UcDico()->TitelObenLinks(), prefix + "*");
    EXPECT_EQ(browser->ShownWord(), words[0]);

    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), browser->UcSearch())
        << "Tab goes from the search box over the header's buttons to the letters";
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list) << "and on to the word list";
    const QImage framed = list->grab().toImage();
    // Inside the word column's left edge.
    EXPECT_EQ(framed.pixelColor(2, 60), platform::BgrColor(Palette::Orange)) << "the focus is framed";

    // Down past the seven rows shown, then one back up: the tenth word.
    struct Step {
        int key;
        int word;
    };
    const Step steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2},  {Qt::Key_Down, 3}, {Qt::Key_Down, 4},
                          {Qt::Key_Down, 5}, {Qt::Key_Down, 6},  {Qt::Key_Down, 7}, {Qt::Key_Down, 8},
                          {Qt::Key_Down, 9}, {Qt::Key_Down, 10}, {Qt::Key_Up, 9},   {Qt::Key_Return, 9}};
    for (const Step& step : steps) {
        Key(step.key);
        const WordListModel& rows = list->Model();
        EXPECT_EQ(rows.Wort(rows.selectedRow()), words[step.word]) << "after the key to word " << step.word;
        EXPECT_EQ(browser->ShownWord(), words[step.word]) << "the entry shown, word " << step.word;
    }
    EXPECT_EQ(QApplication::focusWidget(), list);

    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box) << "Tab goes back to the search box";

    // F5 plays the entry shown as the panel's play button does, wherever the focus is on the screen.
    const QString sound = browser->UcDico()->SoundFile();
    ASSERT_NE(sound, "error") << "the word chosen has a recording";
    const QString recording = mdlCommon::SoundFolder("Dictionary") + sound + ".ogg";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(recording).path()));
    QFile file(recording);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QStringList played;
    browser->setPlayer([&](const QString& file) { played << file; });
    const bool cardBefore = std::exchange(mdlAudio::gSoundCardPresent, true);
    for (int stop = 0; stop < 4; ++stop) {
        Key(Qt::Key_F5);
        Key(Qt::Key_Tab);
    }
    mdlAudio::gSoundCardPresent = cardBefore;
    EXPECT_EQ(played, QStringList({recording, recording, recording, recording}))
        << "from the search box, the header's buttons, the letters and the list";
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

TEST_F(KeyboardDictionary, TheLetterBarByKeysListsTheWordsOfTheLetterChosen) {
    mdlMenu::ReturnToMainScreen(Forms::Front());
    ChooseByKeys(4, {"dictionary"});
    auto* browser = qobject_cast<frmDictionary*>(Forms::Front());
    ASSERT_NE(browser, nullptr);
    QWidget* bar = browser->UcSearch();
    for (int k = 0; k < 8 && QApplication::focusWidget() != bar; ++k) Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bar) << "Tab reaches the letters";

    // Each row's keys from where the row before left the bar, and the letter whose words the list then shows.
    struct Row {
        std::vector<int> keys;
        QString letter;
    };
    const Row rows[] = {
        {{Qt::Key_M}, "m"},
        {{Qt::Key_Right, Qt::Key_Return}, "n"},
        {{Qt::Key_Left, Qt::Key_Left, Qt::Key_Space}, "l"},
        {{Qt::Key_End, Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, "c"},
        {{Qt::Key_Right, Qt::Key_Right}, "c"},
        {{Qt::Key_Enter}, "e"},
    };
    for (const Row& row : rows) {
        for (const int key : row.keys) Key(key);
        const QStringList words = WordsFrom(row.letter);
        ASSERT_FALSE(words.isEmpty()) << row.letter.toStdString();
        EXPECT_EQ(browser->UcDico()->WordList()->Model().Wort(0), words[0]) << row.letter.toStdString();
        EXPECT_EQ(browser->ShownWord(), words[0]) << row.letter.toStdString();
        EXPECT_EQ(QApplication::focusWidget(), bar) << "the keys stay on the letters";
    }
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

} // namespace
