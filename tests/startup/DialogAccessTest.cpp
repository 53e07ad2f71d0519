// Every dialog of the program as a learner without a mouse and one with a screen reader meet it, read from
// Qt's accessibility tree in the process: a title naming the program (and the dialog's header where it has
// one), no control the learner works without a name, every option naming its group, every text field named
// by its caption, Tab reaching every control worked, and Escape closing it from wherever the focus stands
// without confirming anything. The dialog classes are found in the sources, so that a new dialog fails
// here until it has its row.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <memory>

#include "exercises/ScreenTest.h"
#include "support/AccessibleTree.h"
#include "support/FocusChain.h"
#include "support/MixerFake.h"
#include "support/ScopedPrinterList.h"
#include "support/TestEnvironment.h"

#include "app/Forms.h"
#include "app/frmChangePassword.h"
#include "app/frmErrorReport2.h"
#include "app/frmModifyUser.h"
#include "app/frmMsg.h"
#include "app/frmNewUser.h"
#include "app/frmSoundProperties.h"
#include "app/frmSplash.h"
#include "app/mdlAudio.h"
#include "app/mdlGlobalConst.h"
#include "controls/CaptionedEntry.h"
#include "controls/UcMultiLineSmall.h"
#include "controls/UcStdHeader.h"
#include "controls/UcTextField.h"
#include "dictionary/PrintSettings.h"
#include "dictionary/frmPrintSettings.h"
#include "dictionary/frmVocPrint.h"
#include "exams/ExamResultsModel.h"
#include "exams/frmExamResults.h"
#include "exams/frmPaperReview.h"
#include "exercises/frmDicoSettingsTransl.h"
#include "help/frmExtendedHelp.h"
#include "help/frmHelpChoice.h"
#include "help/frmShortHelp.h"
#include "navigation/VocabularyPrintTitles.h"
#include "navigation/frmPassword.h"

namespace dialogaccess {
namespace {

// The roles of the controls a learner works; one of them unnamed is a control a screen reader cannot tell.
const QSet<QAccessible::Role> WorkedRoles{QAccessible::PushButton,   QAccessible::CheckBox, QAccessible::RadioButton,
                                          QAccessible::EditableText, QAccessible::ComboBox, QAccessible::List,
                                          QAccessible::Slider,       QAccessible::SpinBox,  QAccessible::Table};

// The classes of plain containers and decorations, which a screen reader passes over.
const QSet<QString> Containers{"QWidget", "QFrame", "QLabel"};

// Closes is for a dialog that Escape must hide or delete. Stays is for one that must still be
// visible after Escape; only the error report's row uses it.
enum class OnEscape { Closes, Stays };

// One row for each dialog class. className must equal both a class name found by the header scan
// and the shown dialog's meta-object class name.
struct DialogRow {
    const char* className;
    // The dialog, built and filled as its opener builds it, so that a confirmation would show.
    std::function<QDialog*()> build;
    // Most rows take the default: Escape must close the dialog.
    OnEscape escape = OnEscape::Closes;
    // Whether the dialog's answer confirms anything; by default its result.
    std::function<bool(QDialog&)> confirmed = [](QDialog& dialog) { return dialog.result() == QDialog::Accepted; };
    // What the dialog could store or start, which Escape must leave as it was; none when it stores nothing.
    std::function<QString()> kept = {};
    // The control the focus must start on, where the dialog has one a learner reads or works first.
    std::function<QWidget*(QDialog&)> startsOn = {};
    // The title of a window its design captions without the program's name; "" for every other.
    QString title = {};
};

// This is the name from the object's meta-object, so it is the most derived class that carries
// Qt's meta-object data.
QString ClassOf(const QObject* object) { return QString::fromLatin1(object->metaObject()->className()); }

// The dialog classes the sources declare: every class derived, at any depth, from QDialog, with whether
// another class derives from it in turn.
QMap<QString, bool> DialogClassesOfTheSources() {
    // Group 1 is the class name and group 2 is everything between the colon and the opening brace,
    // which holds the base list. For "class frmMsg : public QDialog {" this gives "frmMsg" and
    // "public QDialog ". A forward declaration "class X;" has no colon and does not match.
    static const QRegularExpression declaration(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*([^{;]+)\{)");
    QMap<QString, QStringList> basesOf;
    const QString root = testsupport::SourceDir();
    QDirIterator files(root, {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // This is the path relative to the source root; the + 1 skips the separator after the
        // root.
        const QString under = path.mid(root.size() + 1);
        // Headers under tests, bench and build are left out, so helper or generated dialogs there
        // need no row.
        if (under.startsWith("tests/") || under.startsWith("bench/") || under.startsWith("build")) continue;
        QFile file(path);
        // A header that cannot be opened is skipped without a fault.
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = declaration.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            QStringList bases;
            for (QString base : found.captured(2).split(',')) {
                // The access and virtual keywords are stripped, so "public virtual QDialog" trims
                // to "QDialog" and compares equal to the plain class names.
                base.remove(QRegularExpression(R"(\b(public|protected|private|virtual)\b)"));
                bases << base.trimmed();
            }
            // If a name is declared in more than one header, the last declaration read wins.
            basesOf[found.captured(1)] = bases;
        }
    }
    QMap<QString, bool> dialogs;
    // Passes repeat until one adds nothing, so depth does not depend on map order. Example: with Z
    // : QDialog and A : Z, the first pass visits A before Z and skips it, then adds Z. The second
    // pass adds A, and the third adds nothing, which ends the loop.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = basesOf.cbegin(); it != basesOf.cend(); ++it) {
            if (dialogs.contains(it.key())) continue;
            for (const QString& base : it.value()) {
                if (base == "QDialog" || dialogs.contains(base)) {
                    // Each dialog starts marked false, meaning no other dialog derives from it;
                    // the loop below corrects that mark.
                    dialogs.insert(it.key(), false);
                    grew = true;
                }
            }
        }
    }
    // A dialog becomes true once some other dialog derives from it. The first test excuses such a
    // base from needing a row of its own.
    for (auto it = basesOf.cbegin(); it != basesOf.cend(); ++it) {
        for (const QString& base : it.value()) {
            if (dialogs.contains(base) && dialogs.contains(it.key())) dialogs[base] = true;
        }
    }
    return dialogs;
}

// The widgets Tab stops on, in order, from the first.
QList<QWidget*> TabStops(QDialog& dialog) {
    QList<QWidget*> stops;
    // The first stop is the tab stop after the dialog itself.
    QWidget* first = testsupport::NextTabStop(&dialog);
    // The walk ends on null, on coming back to the dialog, or on coming round to the first stop
    // again; without these checks a closed chain would loop forever.
    for (QWidget* stop = first; stop && stop != &dialog;) {
        // Hidden and disabled widgets are passed over. The contains check keeps a widget the chain
        // visits twice from being counted twice.
        if (stop->isVisible() && stop->isEnabled() && !stops.contains(stop)) stops << stop;
        stop = testsupport::NextTabStop(stop);
        if (stop == first) break;
    }
    return stops;
}

// The widget a key typed at control reaches.
QWidget* Receiver(QWidget* control) { return control->focusProxy() ? control->focusProxy() : control; }

// What is wrong with dialog, shown, as a screen reader and the keys meet it; empty when nothing is.
QStringList Faults(QDialog& dialog, const QString& designedTitle) {
    QStringList faults;
    // Only a header that is a direct child of the dialog counts; a header nested deeper leaves the
    // caption empty.
    const auto* header = dialog.findChild<UcStdHeader*>(QString(), Qt::FindDirectChildrenOnly);
    const QString caption = header ? header->Caption().trimmed() : QString();
    const QString title = dialog.windowTitle();
    // The program's name, and the dialog's own title after it where it has a header.
    const bool titled = !designedTitle.isEmpty() ? title == designedTitle
                        : title == "Tolvane"     ? caption.isEmpty() || caption == title
                                                 : title.startsWith("Tolvane") && title.size() > 10;
    if (!titled) faults << "titled \"" + title + "\" under the header \"" + caption + "\"";

    // The tab stops are gathered once, before the walk, so every node is checked against the same
    // chain.
    const QList<QWidget*> stops = TabStops(dialog);
    accesstest::Walk(&dialog, [&](QAccessibleInterface& node) {
        // Containers, labels and other roles outside WorkedRoles are not checked here.
        if (!WorkedRoles.contains(node.role())) return;
        const QString name = node.text(QAccessible::Name).trimmed();
        auto* widget = qobject_cast<QWidget*>(node.object());
        const QString what = QStringLiteral("a %1 (%2)")
                                 .arg(accesstest::RoleNames().value(node.role()))
                                 .arg(widget ? ClassOf(widget) : QStringLiteral("a painted part"));
        // mid(2) drops the leading "a " so the message reads "an unnamed …".
        if (name.isEmpty()) faults << "an unnamed " + what.mid(2);
        if (node.role() == QAccessible::RadioButton) {
            bool grouped = false;
            // A radio button counts as grouped when it has a label relation whose name is not
            // blank.
            for (const auto& [label, relation] : node.relations(QAccessible::Label)) {
                grouped = grouped || (label && !label->text(QAccessible::Name).trimmed().isEmpty());
            }
            // Failing a label, the check climbs the ancestors and stops at the first Grouping with
            // a name that is not blank.
            for (QAccessibleInterface* up = node.parent(); up && !grouped; up = up->parent()) {
                grouped = up->role() == QAccessible::Grouping && !up->text(QAccessible::Name).trimmed().isEmpty();
            }
            if (!grouped) faults << what + " \"" + name + "\" names no group";
        }
        // An edit inside a CaptionedEntry must carry that entry's caption as its accessible name,
        // both sides trimmed.
        if (node.role() == QAccessible::EditableText && widget) {
            if (const auto* entry = qobject_cast<CaptionedEntry*>(widget->parentWidget());
                entry && name != entry->Caption().trimmed()) {
                faults << what + " is named \"" + name + "\" under the caption \"" + entry->Caption() + "\"";
            }
        }
        // Painted parts with no widget, and disabled or hidden controls, are not required to be
        // tab stops.
        if (!widget || node.state().disabled || !widget->isVisible()) return;
        // Either the widget itself or its focus proxy being in the chain is enough.
        if (!stops.contains(Receiver(widget)) && !stops.contains(widget))
            faults << what + " \"" + name + "\" is no tab stop";
    });
    // EmptyFillers yields class names; a plain QWidget, QFrame or QLabel left unnamed is accepted.
    for (const QString& filler : accesstest::EmptyFillers(&dialog)) {
        if (!Containers.contains(filler)) faults << filler + " read as an unnamed filler";
    }
    return faults;
}

class DialogAccess : public exertest::ScreenTest {
protected:
    // The constructor seeds user anna with one exam result and makes her the current user. It
    // copies the help file into the fixture's folder and reports a sound card as present, so the
    // rows below build with data to show.
    DialogAccess() : ScreenTest({}) {
        fx.Db().Execute("INSERT INTO Users (Username, Password, FirstName, LastName, DicoPref) "
                        "VALUES ('anna', 'none', 'Anna', 'Berg', 'FRENCH')");
        mdlGlobalConst::gCurrentUser = "anna";
        fx.Db().Execute("INSERT INTO ExamResults (Account, Username, ExamNr, Paper1Result, IsPaper2Done, "
                        "Paper3Result, Paper4Result, IsPaper5Done) VALUES ('anna', 'Anna Berg', 1, 20, 1, 30, 12, 0)");
        // The copy's return value is not checked, so a missing source file goes unnoticed here.
        QFile::copy(testsupport::ProgramDir() + "/tvHlpDemo.dll", fx.Folder() + "tvHlpDemo.dll");
        mdlAudio::gSoundCardPresent = true;
    }
    // The constructor changed these two globals; the destructor sets them back for later tests.
    ~DialogAccess() override {
        mdlAudio::gSoundCardPresent = soundCardBefore_;
        mdlGlobalConst::gCurrentUser.clear();
    }

    // Lists each user as "name|password|dicopref", ordered by Username so two reads compare equal
    // when nothing changed. Example: "anna|none|FRENCH".
    QString UserRow() const {
        platform::Recordset rows = fx.Db().OpenRecordset("SELECT * FROM Users ORDER BY Username");
        QStringList texts;
        for (; !rows.IsEOF(); rows.MoveNext()) {
            texts << rows.Fields("Username").ToString() + "|" + rows.Fields("Password").ToString() + "|" +
                         rows.Fields("DicoPref").ToString();
        }
        return texts.join(", ");
    }

    // One row a dialog class; the dialogs that tell or store something are filled so that a confirmation
    // would change what their row keeps.
    std::vector<DialogRow> Rows() {
        // The current user is appended, so a row's kept text changes if a confirmed dialog changes
        // who is logged in, as well as when the Users table changes.
        const auto users = [this] { return UserRow() + " as " + mdlGlobalConst::gCurrentUser; };
        // Any answer other than MsgCancel counts as confirming. The answer is read from rtrn
        // through a cast to frmMsg.
        const auto answered = [](QDialog& dialog) { return static_cast<frmMsg&>(dialog).rtrn != platform::MsgCancel; };
        return {
            {.className = "frmMsg",
             .build =
                 [] {
                     auto* box = new frmMsg;
                     box->setMessage("Delete the user Anna?");
                     box->setTitle("Users");
                     box->lclResize();
                     return box;
                 },
             .confirmed = answered},
            {.className = "frmShortHelp",
             .build =
                 [] {
                     auto* help = new frmShortHelp;
                     help->setMessage("Choose the word that fits the gap.");
                     help->SetLink("Gaps", 29);
                     help->lclResize();
                     help->SetButtons(true, true, false);
                     return help;
                 },
             .confirmed = answered},
            {.className = "frmNewUser",
             .build =
                 [] {
                     auto* dialog = new frmNewUser;
                     const QString texts[] = {"mara", "", "Mara", "Lind"};
                     // The second field is deliberately left empty while the other three are
                     // filled.
                     for (int i = 0; i < 4; ++i) dialog->txtUserProperties(i)->setText(texts[i]);
                     return dialog;
                 },
             .kept = users},
            {.className = "frmModifyUser", .build = [] { return new frmModifyUser; }, .kept = users},
            {.className = "frmChangePassword",
             .build =
                 [] {
                     auto* dialog = new frmChangePassword;
                     // With a new password typed in, a confirmed change would alter the Password
                     // column that users reports.
                     dialog->txtUserProperties(0)->setText("abc");
                     return dialog;
                 },
             .kept = users},
            {.className = "frmPassword",
             .build =
                 [] {
                     auto* prompt = new frmPassword;
                     prompt->UcHeader()->setCaption("Password required for user: anna");
                     prompt->setCurrUser("anna");
                     prompt->txtPassword()->setText("none");
                     mdlGlobalConst::gCurrentUser.clear();
                     return prompt;
                 },
             .kept = users},
            {.className = "frmSoundProperties", .build = [] { return new frmSoundProperties; }},
            {.className = "frmSplash", .build = [] { return new frmSplash; }},
            {.className = "frmErrorReport2",
             .build =
                 [] {
                     auto* report = new frmErrorReport2;
                     report->setReport("The learners' file could not be read.\r\n");
                     return report;
                 },
             .escape = OnEscape::Stays,
             .title = "Application Error"},
            {.className = "frmPrintSettings",
             .build =
                 [] {
                     auto* dialog = new frmPrintSettings;
                     dialog->Timer1_Timer();
                     dialog->txtMargin(0)->setText("35");
                     return dialog;
                 },
             .kept = [] { return QString::number(mdlPrint::getTopMargin()); }},
            {.className = "frmVocPrint",
             .build =
                 [] {
                     auto* dialog = new frmVocPrint;
                     dialog->setTitle(VocabularyPrintTitles::List);
                     return dialog;
                 }},
            {.className = "frmDicoSettingsTransl",
             .build = [] { return new frmDicoSettingsTransl; },
             .kept =
                 [] {
                     QStringList open;
                     // Lists the open windows other than frmMain, so a window opened as a side
                     // effect of Escape shows as a change.
                     for (QWidget* window : Forms::All()) open << ClassOf(window);
                     open.removeAll("frmMain");
                     return open.join(", ");
                 }},
            {.className = "frmExamResults",
             .build =
                 [this] {
                     // The model reads anna's exam results from the fixture's database, taking all
                     // of them.
                     return new frmExamResults(
                         nullptr, "Anna Berg",
                         std::make_unique<ExamResultsModel>(fx.Db(), "anna", ExamResultsModel::Reach::All));
                 }},
            {.className = "frmPaperReview",
             .build =
                 [] {
                     return new frmPaperReview(
                         nullptr, "Reading",
                         {{1, "1", "Where does the writer live?", "in a town", "by the sea", 0, 2}});
                 }},
            {.className = "frmHelpChoice",
             .build =
                 [] {
                     auto* chooser = new frmHelpChoice;
                     chooser->setTitle("1", "29");
                     return chooser;
                 },
             .startsOn = [](QDialog& dialog) -> QWidget* { return static_cast<frmHelpChoice&>(dialog).UcPrinters(); }},
            {.className = "frmExtendedHelp",
             .build =
                 [] {
                     auto* viewer = new frmExtendedHelp;
                     viewer->LoadHelp("29");
                     return viewer;
                 },
             .startsOn = [](QDialog& dialog) -> QWidget* { return static_cast<frmExtendedHelp&>(dialog).rtf(); }},
        };
    }

    // Runs act on a fresh dialog of row, shown, and deletes it again.
    void OnShown(const DialogRow& row, const std::function<void(QDialog&)>& act) {
        // A QPointer becomes null if the dialog deletes itself, and deleting through a null
        // pointer does nothing.
        QPointer<QDialog> dialog = row.build();
        dialog->show();
        // Making the dialog the active window lets focus and key events land in it as they would
        // for a learner.
        QApplication::setActiveWindow(dialog);
        act(*dialog);
        delete dialog.data();
        // Deferred deletions run now, so nothing from this row is still alive when the next row
        // starts.
        navtest::ScopedOpenWindows::RunDeferredDeletes();
    }

private:
    testsupport::FakeMixer card_;
    testsupport::ScopedFakeMixer useCard_{&card_};
    // For the fixture's life the printer list holds "Office" and "Hall", with "Hall" as the
    // default.
    mdlPrint::ScopedPrinterList printers_{{{"Office", "Hall"}, "Hall"}};
    // Member initializers run before the constructor body, so this captures the value from before
    // the constructor sets it to true.
    bool soundCardBefore_ = mdlAudio::gSoundCardPresent;
};

TEST_F(DialogAccess, EveryDialogOfTheSourcesHasItsRow) {
    const std::vector<DialogRow> rows = Rows();
    QStringList missing;
    const QMap<QString, bool> dialogs = DialogClassesOfTheSources();
    // Guards against a scan that finds nothing, for example from a wrong source folder, which
    // would let the test below pass with nothing checked.
    ASSERT_GE(dialogs.size(), 10) << "the dialog classes found";
    for (auto it = dialogs.cbegin(); it != dialogs.cend(); ++it) {
        const bool hasRow =
            std::any_of(rows.begin(), rows.end(), [&](const DialogRow& row) { return it.key() == row.className; });
        // A class others derive from is met through them.
        if (!hasRow && !it.value()) missing << it.key();
    }
    EXPECT_TRUE(missing.isEmpty()) << "dialogs without a row: " << missing.join(", ").toStdString();
}

TEST_F(DialogAccess, EveryDialogIsTitledNamedGroupedAndReachedByTab) {
    for (const DialogRow& row : Rows()) {
        OnShown(row, [&](QDialog& dialog) {
            EXPECT_EQ(ClassOf(&dialog), row.className);
            const QStringList faults = Faults(dialog, row.title);
            EXPECT_TRUE(faults.isEmpty()) << row.className << ":\n" << faults.join("\n").toStdString();
            if (row.startsOn) {
                QWidget* focused = dialog.focusWidget();
                // The focus must rest on the start control's key receiver, which is its focus
                // proxy if it has one.
                EXPECT_TRUE(focused && Receiver(row.startsOn(dialog)) == focused)
                    << row.className << " starts on " << (focused ? focused->objectName().toStdString() : "nothing");
            }
        });
    }
}

TEST_F(DialogAccess, EscapeFromEveryTabStopClosesWithoutConfirmingAnything) {
    for (const DialogRow& row : Rows()) {
        int stops = 0;
        // The stops are counted on a separate, shown instance that is deleted again, so each case
        // below starts from a fresh dialog.
        OnShown(row, [&](QDialog& dialog) { stops = int(TabStops(dialog).size()); });
        // The dialog itself, then each of its stops.
        for (int stop = -1; stop < stops; ++stop) {
            // The kept state is read before the dialog is built, so a change made while building
            // counts as well.
            const QString before = row.kept ? row.kept() : QString();
            QString where = "the dialog";
            QPointer<QDialog> dialog = row.build();
            dialog->show();
            QApplication::setActiveWindow(dialog);
            QWidget* target = dialog;
            if (stop >= 0) {
                // The stops are gathered again on this fresh dialog; value() returns null past the
                // end, which the assertion reports.
                target = TabStops(*dialog).value(stop);
                ASSERT_TRUE(target) << row.className << " stop " << stop;
                target->setFocus(Qt::TabFocusReason);
                where = target->objectName();
            }
            // The key goes to the focused widget, as a learner's keystroke would; the target is
            // used only when nothing has focus.
            QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : target, Qt::Key_Escape);
            navtest::ScopedOpenWindows::RunDeferredDeletes();
            const std::string at = std::string(row.className) + " at " + where.toStdString();
            // A dialog that deleted itself on Escape leaves the QPointer null, and that counts as
            // closed too.
            const bool closed = !dialog || !dialog->isVisible();
            EXPECT_EQ(closed, row.escape == OnEscape::Closes) << at;
            // The answer can only be read while the dialog object still exists.
            if (dialog && closed) {
                EXPECT_FALSE(row.confirmed(*dialog)) << at;
            }
            delete dialog.data();
            navtest::ScopedOpenWindows::RunDeferredDeletes();
            // After deletion and deferred deletes, the kept state must still equal what it was
            // before the dialog was built.
            if (row.kept) {
                EXPECT_EQ(row.kept(), before) << row.className << " at " << where.toStdString();
            }
        }
    }
}

} // namespace
} // namespace dialogaccess
