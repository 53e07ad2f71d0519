// Walks the whole menu tree of the shipped content through the real menu model and the real click
// dispatch: every top menu, every row with children opened by a click, every leaf clicked on a screen of
// its own. Each leaf must open something (a screen, a help document, a command, a dialog) or be one of the
// named leaves whose screen is not built.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

#include "app/mdlGlobalConst.h"
#include "controls/TopButtons.h"
#include "controls/UcMenuTolvane.h"
#include "controls/models/MenuPanelModel.h"
#include "help/frmExtendedHelp.h"
#include "navigation/ScreenSwitch.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "platform/RtfReader.h"
#include "support/HelpDocuments.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

#include "FrameScreen.h"
#include "ScopedNavigation.h"

namespace {

// Closes every modal dialog as soon as it shows and writes down its class (a help document with its
// first line, and keeps the whole text of the last one), so that no click waits for a person.
class ModalCatcher : public QObject {
public:
    ModalCatcher() { qApp->installEventFilter(this); }
    ~ModalCatcher() override { qApp->removeEventFilter(this); }
    ModalCatcher(const ModalCatcher&) = delete;
    ModalCatcher& operator=(const ModalCatcher&) = delete;

    QStringList Seen;
    QString LastHelpText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            QString seen = dialog->metaObject()->className();
            if (auto* help = qobject_cast<frmExtendedHelp*>(dialog)) {
                LastHelpText = help->rtf()->toPlainText();
                seen += ": " + LastHelpText.section('\n', 0, 0).trimmed();
            }
            Seen << seen;
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

// One click of a walk down the tree: the row LocalIndex of layer Layer.
struct Step {
    int Layer;
    int LocalIndex;
    QString Caption;
};

// What clicking one leaf did.
struct Outcome {
    QStringList Screens;  // "screen: exercise | theme"
    QStringList Dialogs;  // modal dialogs, help documents with their first line
    QStringList Messages; // the program's message box
    QStringList Notices;  // the platform's message box
    QStringList Reports;  // error reports
    bool Ended = false;   // the program ended
};

// Leaves whose screen is not part of the program yet, by the start of their lower-cased path.
const QMap<QString, QString> kNotBuilt = {
    {"4:dictionary", "dictionary"},
    {"4:exercises:translation", "dictionary"},
    {"0:settings:exam properties:", "exam papers"},
    {"3:", "exam papers"},
    {"0:exam results:", "exam results"},
    {"5:crosswords:", "crosswords"},
};

const QStringList kHelpMenus = {"grammar help", "vocabulary help", "writing help", "examination help"};

// The title (first line) of every document of the help-data library, as its resource script lists them.
QStringList HelpDocumentTitles() {
    QStringList titles;
    for (const QString& path : testsupport::HelpDocuments()) {
        QFile document(path);
        EXPECT_TRUE(document.open(QIODevice::ReadOnly)) << path.toStdString();
        QTextDocument text;
        platform::ReadRtf(document.readAll(), text);
        titles << text.begin().text().trimmed();
    }
    return titles;
}

class MenuTreeWalk : public ::testing::Test {
protected:
    navtest::ScopedOpenWindows openWindows;
    navtest::ScopedScreens screens;
    testsupport::ProgramFixture fx;
    platform::ScopedDialogSeams seams;
    ModalCatcher modals;
    QStringList presented;
    bool firstTickBefore = frmMain::FirstTickDone();

    MenuTreeWalk() {
        mdlMenuHide::InitScreenMetrics(800, 600);
        // The main screen that "modify settings" returns to signs no one in.
        frmMain::setFirstTickDone(true);
        QSet<QString> names;
        for (const mdlMenu::LayoutForm& row : mdlMenu::LayoutFormTable) names << row.Screen << row.OtherScreen;
        names.remove({});
        for (const QString& name : names) {
            screens.Register(name, [this] { return new navtest::FrameScreen(&presented); });
        }
    }
    // The leaves whose windows live above the menus open a stand-in dialog here.
    mdlMenu::LeafHandler printSettingsBefore =
        mdlMenu::RegisterLeafHandler(mdlMenu::LeafKind::PrintSettings, [](ExerciseScreen&, const mdlMenu::LeafAction&) {
            QDialog standIn;
            standIn.setObjectName("frmPrintSettings");
            standIn.exec();
        });

    mdlMenu::LeafHandler vocabularyPrintBefore = mdlMenu::RegisterLeafHandler(
        mdlMenu::LeafKind::VocabularyPrint, [](ExerciseScreen&, const mdlMenu::LeafAction& Action) {
            QDialog standIn;
            standIn.setObjectName("frmVocPrint");
            standIn.setWindowTitle(Action.Title);
            standIn.exec();
        });

    ~MenuTreeWalk() override {
        mdlMenu::RegisterLeafHandler(mdlMenu::LeafKind::VocabularyPrint, vocabularyPrintBefore);
        mdlMenu::RegisterLeafHandler(mdlMenu::LeafKind::PrintSettings, printSettingsBefore);
        frmMain::setFirstTickDone(firstTickBefore);
    }
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(testsupport::ProgramDir() + "/tvHlpDemo.dll", fx.Folder() + "tvHlpDemo.dll"));
    }

    // A new screen with the layers of the steps opened by clicks, as a user opens them.
    navtest::FrameScreen* Open(const QList<Step>& steps) {
        auto* screen = new navtest::FrameScreen;
        Forms::Add(screen);
        mdlMenuHide::OpenTopMenu(*screen, steps.first().LocalIndex);
        for (const Step& step : steps.mid(1)) Click(*screen, step, true);
        return screen;
    }
    static void Click(navtest::FrameScreen& screen, const Step& step, bool active) {
        const float rowTop = float((step.LocalIndex * MenuPanelModel::RowHeight + 2) * 15);
        mdlMenu::MenuClick(&screen, step.Layer, step.LocalIndex, step.Caption, active, 13 * 15, rowTop);
    }
    static QString PathOf(const QList<Step>& steps) {
        QStringList path{QString::number(steps.first().LocalIndex)};
        for (const Step& step : steps.mid(1)) path << step.Caption.toLower();
        return path.join(':');
    }

    // Every leaf below the steps: rows with children are opened and walked, failures to open are noted.
    void Walk(const QList<Step>& steps, QList<QList<Step>>& leaves, QStringList& failures) {
        const auto reportsBefore = seams.ErrorReports().size();
        const auto noticesBefore = seams.PlatformMsgBoxes().size();
        navtest::FrameScreen* screen = Open(steps);
        const int layer = int(steps.size()) - 1;
        UcMenuTolvane* shown = screen->mnTV(layer);
        if (!shown || !shown->Visible()) {
            QStringList said = seams.ErrorReports().mid(reportsBefore);
            for (auto i = noticesBefore; i < seams.PlatformMsgBoxes().size(); ++i) {
                said << seams.PlatformMsgBoxes()[i].prompt;
            }
            failures << PathOf(steps) + " opens no list: " + said.join(" / ");
            navtest::ScopedOpenWindows::Clear();
            return;
        }
        const std::vector<MenuEntry> entries = shown->Model().PendingEntries();
        navtest::ScopedOpenWindows::Clear();
        for (int i = 0; i < int(entries.size()); ++i) {
            const QList<Step> next = steps + QList<Step>{{layer, i, entries[std::size_t(i)].caption}};
            if (entries[std::size_t(i)].caption == "No entry found") {
                failures << PathOf(steps) + " is empty";
            } else if (entries[std::size_t(i)].hasChildren) {
                Walk(next, leaves, failures);
            } else {
                leaves << next;
            }
        }
    }

    Outcome ClickLeaf(const QList<Step>& leaf) {
        const auto messagesBefore = seams.MessageBoxes().size();
        const auto noticesBefore = seams.PlatformMsgBoxes().size();
        const auto reportsBefore = seams.ErrorReports().size();
        presented.clear();
        modals.Seen.clear();
        Outcome outcome;

        navtest::FrameScreen* screen = Open(leaf.mid(0, leaf.size() - 1));
        if (PathOf(leaf) == "0:exit") {
            // The program's end runs inside the event loop it ends.
            QObject scope;
            QTimer::singleShot(0, &scope, [&] {
                Click(*screen, leaf.last(), false);
                QTimer::singleShot(0, &scope, [] { QCoreApplication::exit(1); });
            });
            outcome.Ended = QCoreApplication::exec() == 0 && Forms::Count() == 0 && !mdlGlobalConst::gDatabase;
            mdlGlobalConst::EnsureDBOpen();
        } else {
            Click(*screen, leaf.last(), false);
        }
        navtest::ScopedOpenWindows::Clear();

        outcome.Screens = presented;
        outcome.Dialogs = modals.Seen;
        for (auto i = messagesBefore; i < seams.MessageBoxes().size(); ++i) {
            outcome.Messages << seams.MessageBoxes()[i].message;
        }
        for (auto i = noticesBefore; i < seams.PlatformMsgBoxes().size(); ++i) {
            outcome.Notices << seams.PlatformMsgBoxes()[i].prompt;
        }
        outcome.Reports = seams.ErrorReports().mid(reportsBefore);
        return outcome;
    }

    static QString NotBuilt(const QString& path) {
        for (auto it = kNotBuilt.cbegin(); it != kNotBuilt.cend(); ++it) {
            if (path.startsWith(it.key())) return it.value();
        }
        return {};
    }
    static bool IsNotYetNotice(const Outcome& o) {
        const bool said = std::any_of(o.Notices.cbegin(), o.Notices.cend(),
                                      [](const QString& n) { return n.contains("is not available"); }) ||
                          std::any_of(o.Messages.cbegin(), o.Messages.cend(), [](const QString& m) {
                              return m.contains("are not available yet") || m.contains("Could not initialize sound");
                          });
        return said && o.Screens.isEmpty() && o.Dialogs.isEmpty() && o.Reports.isEmpty();
    }
    static bool OpensSomething(const Outcome& o) {
        const bool refused = std::any_of(o.Messages.cbegin(), o.Messages.cend(), [](const QString& m) {
            return m.contains("not available") || m.startsWith("Could not load exercise");
        });
        const bool helpWithoutDocument = std::any_of(o.Dialogs.cbegin(), o.Dialogs.cend(), [](const QString& d) {
            return d.startsWith("frmExtendedHelp") && d.section(": ", 1).isEmpty();
        });
        return o.Reports.isEmpty() && o.Notices.isEmpty() && !refused && !helpWithoutDocument &&
               (o.Ended || !o.Screens.isEmpty() || !o.Dialogs.isEmpty() || !o.Messages.isEmpty());
    }
    static QString Describe(const Outcome& o) {
        return QStringList{o.Screens.join(", "), o.Dialogs.join(", "), o.Messages.join(", "), o.Notices.join(", "),
                           o.Reports.join(", ").left(300)}
            .join(" | ");
    }
};

TEST_F(MenuTreeWalk, EveryLeafOfTheShippedMenusOpensSomethingOrIsNamedAsNotBuilt) {
    QList<QList<Step>> leaves;
    QStringList failures;
    for (int top = 0; top <= 5; ++top) Walk({{-1, top, QString::number(top)}}, leaves, failures);
    ASSERT_GT(leaves.size(), 100);

    QSet<QString> notBuiltSeen;
    QMap<QString, QStringList> helpMenusOfTopic;
    QSet<QString> helpShown;
    for (const QList<Step>& leaf : leaves) {
        const QString path = PathOf(leaf);
        const Outcome outcome = ClickLeaf(leaf);
        const QString notBuilt = NotBuilt(path);
        if (!notBuilt.isEmpty()) {
            notBuiltSeen << notBuilt;
            if (!IsNotYetNotice(outcome)) failures << path + " (" + notBuilt + "): " + Describe(outcome);
            continue;
        }
        if (!OpensSomething(outcome)) {
            failures << path + ": " + Describe(outcome);
            continue;
        }
        // A screen is handed the row of the catalogue the screens read; the demo lists offer practice only.
        for (const QString& shown : outcome.Screens) {
            const QString exercise = shown.section(": ", 1).section(" | ", 0, 0);
            const QString theme = shown.section(" | ", 1, 1);
            const platform::Recordset row = fx.Db().OpenRecordset(
                "SELECT Theme, UnitID, ExerciseID, Layout, ExamMode FROM DemoExercises WHERE Theme = ? AND "
                "Description_1 = ?",
                {theme, exercise});
            if (row.RecordCount() != 1) {
                failures << path + ": the screen finds no catalogue row for " + shown;
            } else if (shown.section(" | ", 2) != QString("row %1 %2.%3 %4")
                                                      .arg(row.Fields("Theme").ToString())
                                                      .arg(row.Fields("UnitID").ToInt())
                                                      .arg(row.Fields("ExerciseID").ToInt())
                                                      .arg(row.Fields("Layout").ToString())) {
                failures << path + ": the screen is not handed the catalogue's row: " + shown;
            } else if (path.startsWith("0:demo exercises:") && row.Fields("ExamMode").ToString() != "Nein") {
                failures << path + ": a practice-exam row in the demo list";
            }
        }
        for (const QString& dialog : outcome.Dialogs) {
            if (dialog.startsWith("frmExtendedHelp: ")) helpShown << dialog.section(": ", 1);
        }
        const QString menu = path.section(':', 1, 1);
        if (path.startsWith("0:") && kHelpMenus.contains(menu)) helpMenusOfTopic[leaf.last().Caption] << menu;
    }
    for (auto it = helpMenusOfTopic.cbegin(); it != helpMenusOfTopic.cend(); ++it) {
        if (it->size() > 1) failures << it.key() + " is listed under " + it->join(" and ");
    }
    // A help document that only an item's help button opens is never found by a learner who looks for it.
    const QStringList titles = HelpDocumentTitles();
    ASSERT_GT(titles.size(), 30);
    for (const QString& title : titles) {
        if (!helpShown.contains(title)) failures << "no help menu opens the document \"" + title + "\"";
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    // The named lists hold only leaves the menus have.
    for (const QString& kind : kNotBuilt) EXPECT_TRUE(notBuiltSeen.contains(kind)) << kind.toStdString();
}

// A learner who cannot read the screen well or works without a pointer finds how to help themselves first.
TEST_F(MenuTreeWalk, TheFirstExaminationHelpEntryTellsHowToMakeEverythingLargerAndReachTheMenuByKeys) {
    const auto rowOf = [](const std::vector<MenuEntry>& entries, const QString& caption) {
        const auto it = std::find_if(entries.cbegin(), entries.cend(),
                                     [&](const MenuEntry& entry) { return entry.caption == caption; });
        return it == entries.cend() ? -1 : int(it - entries.cbegin());
    };
    const QList<Step> programMenu{{-1, TopButtons::ProductName, "0"}};
    const int examHelp = rowOf(Open(programMenu)->mnTV(0)->Model().PendingEntries(), "examination help");
    ASSERT_GE(examHelp, 0);
    const QList<Step> examHelpMenu = programMenu + QList<Step>{{0, examHelp, "examination help"}};
    const std::vector<MenuEntry> entries = Open(examHelpMenu)->mnTV(1)->Model().PendingEntries();
    navtest::ScopedOpenWindows::Clear();
    ASSERT_FALSE(entries.empty());
    ASSERT_FALSE(entries.front().hasChildren) << entries.front().caption.toStdString();

    const Outcome outcome = ClickLeaf(examHelpMenu + QList<Step>{{1, 0, entries.front().caption}});
    ASSERT_EQ(outcome.Dialogs.size(), 1) << Describe(outcome).toStdString();
    ASSERT_TRUE(outcome.Dialogs.front().startsWith("frmExtendedHelp: ")) << Describe(outcome).toStdString();
    const QString text = modals.LastHelpText;
    for (const char* told : {"text size", "QT_SCALE_FACTOR", "F10", "Tab", "Page Down", "F5", "screen reader"}) {
        EXPECT_TRUE(text.contains(QLatin1String(told))) << told << " in:\n" << text.toStdString();
    }
}

} // namespace
