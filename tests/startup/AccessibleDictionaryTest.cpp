// What a screen reader finds on the dictionary screen, read from Qt's accessibility tree in the process: the
// search box by its name, the header's buttons as a tool bar of push buttons, the word list by its title with
// its words as list items and its sound pictures as buttons, the detail boxes as their titles and texts; no
// control of the library read as an unnamed filler, nothing a learner works named by nothing; and, as the keys
// move over the header's buttons and the words, the button or word they reach heard as the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>

#include "exams/MenuByKeys.h"
#include "exercises/ScreenTest.h"
#include "support/AccessibleTree.h"

#include "controls/UcFeldObenc.h"
#include "controls/UcGanzesc.h"
#include "controls/UcSearchAZ.h"
#include "controls/UcSearchHeader.h"
#include "dictionary/frmDictionary.h"
#include "startup/ProgramScreens.h"

namespace {

using keystest::ChooseByKeys;
using keystest::Key;

// The roles a learner works; a node of one of them with no name is a control a screen reader cannot tell.
const QSet<QAccessible::Role> DictionaryWorkedRoles{QAccessible::EditableText, QAccessible::PushButton,
                                                    QAccessible::List,         QAccessible::ListItem,
                                                    QAccessible::ToolBar,      QAccessible::PageTab};

// The classes of plain containers and decorations, which a screen reader passes over.
const QSet<QString> DictionaryContainers{"QWidget", "QFrame", "QLabel"};

class AccessibleDictionary : public exertest::ScreenTest {
protected:
    AccessibleDictionary() : ScreenTest({}) {
        for (const StartUp::NamedScreen& screen : StartUp::ProgramScreens())
            screens.Register(screen.Name, screen.Factory);
    }
    ~AccessibleDictionary() override { windows.Clear(); }

    // The headword and word type of the first entries a search for the prefix lists, as the list reads them.
    QStringList EntriesFrom(const QString& prefix) const {
        QStringList entries;
        platform::Recordset rows = fx.Db().OpenRecordset("SELECT ENGLISH, TYPE FROM Dictionary WHERE ENGLISH LIKE ? "
                                                         "ORDER BY ENGLISH COLLATE NOCASE, ID LIMIT 7",
                                                         {prefix + "%"});
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const QString type = rows.Fields(1).ToString().trimmed();
            const QString word = rows.Fields(0).ToString().trimmed();
            entries << (type.isEmpty() ? word : word + ", " + type);
        }
        return entries;
    }

    // The dictionary opened from the menu bar by keys, the prefix typed into its search box and Return.
    frmDictionary* SearchedFor(const QString& prefix) {
        mdlMenu::ReturnToMainScreen(Forms::Front());
        ChooseByKeys(4, {"dictionary"});
        auto* browser = qobject_cast<frmDictionary*>(Forms::Front());
        if (!browser) return nullptr;
        browser->header2()->setFocus(Qt::TabFocusReason);
        for (const QChar c : prefix) Key(Qt::Key(c.toUpper().unicode()));
        Key(Qt::Key_Return);
        return browser;
    }

    navtest::ScopedScreens screens;
};

// What is wrong with the screen's tree as a screen reader reads it: empty when nothing is.
QStringList DictionaryTreeFaults(QWidget& screen) {
    QStringList faults;
    accesstest::Walk(&screen, [&](QAccessibleInterface& node) {
        if (DictionaryWorkedRoles.contains(node.role()) && node.text(QAccessible::Name).trimmed().isEmpty()) {
            faults << QStringLiteral("an unnamed %1 (%2)")
                          .arg(accesstest::RoleNames().value(node.role()))
                          .arg(node.object() ? node.object()->metaObject()->className() : "a painted part");
        }
    });
    for (const QString& filler : accesstest::EmptyFillers(&screen)) {
        if (!DictionaryContainers.contains(filler)) faults << filler + " read as an unnamed filler";
    }
    return faults;
}

TEST_F(AccessibleDictionary, TheScreenReadsItsSearchBoxButtonsWordsAndEntry) {
    const QString prefix = QStringLiteral("st");
    const QStringList entries = EntriesFrom(prefix);
    ASSERT_GE(entries.size(), 2) << "words to step through";
    frmDictionary* browser = SearchedFor(prefix);
    ASSERT_NE(browser, nullptr);
    ASSERT_EQ(browser->UcDico()->TitelObenLinks(), prefix + "*");

    const QStringList faults = DictionaryTreeFaults(*browser);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    const QStringList tree = accesstest::Tree(browser);
    for (const QString& node :
         {QString("text: Search"), QString("tool bar: Dictionary"), QString("push button: clear"),
          QString("push button: help"), QString("push button: print"), QString("push button: mail"),
          QString("list: " + prefix + "*"), QString("push button: play"), QString("push button: sound settings"),
          QString("list item: " + entries[0]), QString("list item: " + entries[1])}) {
        EXPECT_TRUE(accesstest::Has(tree, node)) << node.toStdString() << "\nin\n" << tree.join("\n").toStdString();
    }
    for (const char* title : {"Translation", "Definition", "Example"}) {
        EXPECT_TRUE(accesstest::HasStarting(tree, QStringLiteral("label: ") + title)) << title;
    }
    const UcGanzesc* panel = browser->UcDico();
    EXPECT_TRUE(accesstest::Has(tree, "label: Definition: " + panel->Info(1).trimmed()))
        << "the definition shown, read whole";
}

TEST_F(AccessibleDictionary, TheKeysOverTheButtonsAndTheWordsAreHeardAsTheFocus) {
    const QString prefix = QStringLiteral("st");
    const QStringList entries = EntriesFrom(prefix);
    ASSERT_GE(entries.size(), 3) << "words to step through";
    frmDictionary* browser = SearchedFor(prefix);
    ASSERT_NE(browser, nullptr);

    accesstest::FocusEvents heard;
    UcFeldObenc* list = browser->UcDico()->WordList();
    const auto focusedPart = [] {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QAccessibleInterface* part = node ? node->focusChild() : nullptr;
        return part ? part->text(QAccessible::Name) : QString();
    };
    struct Step {
        int key;
        // The part the focus is on after the key, and what a screen reader hears of it; nothing heard where
        // the focus moved to a widget (Qt tells that itself).
        QString focused;
        QString heard;
    };
    const Step steps[] = {
        {Qt::Key_Tab, "clear", ""},
        {Qt::Key_Right, "print", "print"},
        {Qt::Key_Right, "clear", "clear"},
        {Qt::Key_Left, "print", "print"},
        {Qt::Key_Tab, "s", "s"},
        {Qt::Key_Tab, entries[0], ""},
        {Qt::Key_Down, entries[1], entries[1]},
        {Qt::Key_Down, entries[2], entries[2]},
        {Qt::Key_Up, entries[1], entries[1]},
    };
    for (const Step& step : steps) {
        Key(step.key);
        QApplication::processEvents();
        EXPECT_EQ(focusedPart(), step.focused) << "after the key " << step.key;
        EXPECT_EQ(heard.Last(), step.heard) << "after the key " << step.key;
    }
    EXPECT_EQ(QApplication::focusWidget(), list);
    Key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), browser->UcSearch()) << "Shift+Tab goes back to the letters";
    Key(Qt::Key_Backtab);
    EXPECT_EQ(focusedPart(), "clear") << "and to the header's buttons";
    Key(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), browser->header2()->focusProxy()) << "and on back to the search box";
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

} // namespace
