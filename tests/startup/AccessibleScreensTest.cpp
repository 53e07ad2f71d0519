// What a screen reader finds on the screen of each layout of the shipped catalogue, read from Qt's
// accessibility tree in the process: every question a named group or line, every option a radio button with
// its text, every typed answer a text named by its question's number and sentence, every item's status as
// its text, a heading row as its words alone, the counts of answers, the pager's pages, the menu bar; no
// control of the library read as an unnamed filler, no control the learner works named by nothing, and
// nothing read that a cover hides from a sighted learner.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <QSet>

#include "exams/ExamFixture.h"
#include "support/AccessibleTree.h"

#include "CatalogueRoads.h"

#include "controls/AnswerItemControl.h"
#include "controls/ItemStatusCell.h"
#include "controls/RadioOption.h"
#include "controls/TolvaneMenu.h"
#include "controls/TypedAnswerItem.h"
#include "controls/UcPageControl.h"
#include "controls/WordPuzzleRow.h"
#include "startup/ProgramScreens.h"

namespace {

// The roles a learner works; a node of one of them with no name is a control a screen reader cannot tell.
const QSet<QAccessible::Role> WorkedRoles{QAccessible::RadioButton, QAccessible::EditableText, QAccessible::PushButton,
                                          QAccessible::CheckBox,    QAccessible::MenuItem,     QAccessible::PageTab};

// The classes of plain containers and decorations, which a screen reader passes over.
const QSet<QString> Containers{"QWidget", "QFrame", "QLabel"};

// What is wrong with the tree of screen as a screen reader reads it: "" when nothing is.
QStringList TreeFaults(QWidget& screen) {
    QStringList faults;
    QSet<QObject*> reached;
    accesstest::Walk(&screen, [&](QAccessibleInterface& node) {
        if (node.object()) reached << node.object();
        // What a screen reader reads is what a sighted learner sees: no control read under a cover.
        if (auto* widget = qobject_cast<QWidget*>(node.object()); widget && widget != &screen) {
            const QPoint centre = widget->mapTo(&screen, widget->rect().center());
            QWidget* seen = screen.childAt(centre);
            if (screen.rect().contains(centre) && seen && seen != widget && !widget->isAncestorOf(seen) &&
                (WorkedRoles.contains(node.role()) || qobject_cast<ItemStatusCell*>(widget))) {
                faults << QStringLiteral("a %1 \"%2\" read under a %3")
                              .arg(accesstest::RoleNames().value(node.role()), node.text(QAccessible::Name),
                                   QString::fromLatin1(seen->metaObject()->className()));
            }
        }
        if (WorkedRoles.contains(node.role()) && node.text(QAccessible::Name).trimmed().isEmpty()) {
            faults << QStringLiteral("an unnamed %1 (%2)")
                          .arg(accesstest::RoleNames().value(node.role()))
                          .arg(node.object() ? node.object()->metaObject()->className() : "a painted part");
        }
    });
    for (const QString& filler : accesstest::EmptyFillers(&screen)) {
        if (!Containers.contains(filler)) faults << filler + " read as an unnamed filler";
    }

    const auto read = [&](QWidget* widget, QAccessible::Role role, const std::function<bool(const QString&)>& named,
                          const QString& what) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        const QString name = node ? node->text(QAccessible::Name) : QString();
        if (!reached.contains(widget) || !node || node->role() != role || !named(name))
            faults << what + " reads as \"" + name + "\"";
    };
    const auto question = [](const QString& name) {
        static const QRegularExpression told(QStringLiteral("^Question( \\d+)?: \\S"));
        return told.match(name).hasMatch();
    };
    for (AnswerItemControl* item : screen.findChildren<AnswerItemControl*>()) {
        if (!item->isVisible()) continue;
        auto* typed = qobject_cast<TypedAnswerItem*>(item);
        if (const auto heading = typed ? typed->Heading() : std::nullopt) {
            // A row that asks for nothing reads as the words it shows, and nothing of it as an answer.
            read(
                item, QAccessible::StaticText, [&](const QString& name) { return name == *heading; }, "a heading row");
            for (QWidget* part : item->findChildren<QWidget*>()) {
                if (reached.contains(part)) faults << "a heading row's " + QString(part->metaObject()->className());
            }
            continue;
        }
        read(item, QAccessible::Grouping, question, "an answer item");
        if (typed && typed->focusProxy()) {
            read(typed->focusProxy(), QAccessible::EditableText, question, "a typed answer");
        }
    }
    for (WordPuzzleRow* row : screen.findChildren<WordPuzzleRow*>()) {
        if (row->isVisible()) read(row, QAccessible::Grouping, question, "a puzzle row");
    }
    for (RadioOption* option : screen.findChildren<RadioOption*>()) {
        if (!option->isVisible()) continue;
        read(
            option, QAccessible::RadioButton, [](const QString& name) { return !name.isEmpty(); }, "an option");
    }
    const QStringList states{"open", "right", "corrected", "wrong"};
    for (ItemStatusCell* cell : screen.findChildren<ItemStatusCell*>()) {
        const auto* typed = qobject_cast<TypedAnswerItem*>(cell->parentWidget());
        if (!cell->isVisible() || (typed && (typed->Heading() || typed->StatusCovered()))) continue;
        read(
            cell, QAccessible::StaticText, [&](const QString& name) { return states.contains(name); }, "a status");
    }
    for (UcPageControl* pager : screen.findChildren<UcPageControl*>()) {
        if (!pager->isVisible()) continue;
        read(
            pager, QAccessible::PageTabList, [](const QString& name) { return name == "Pages"; }, "the pager");
    }
    const QStringList tree = accesstest::Tree(&screen);
    if (!accesstest::Has(tree, "menu bar: Menu")) faults << "no menu bar";
    auto* bar = screen.findChild<TolvaneMenu*>();
    if (bar && bar->showframe() &&
        !(accesstest::HasStarting(tree, "label: right answers: ") &&
          accesstest::HasStarting(tree, "label: wrong answers: "))) {
        faults << "counts of right and wrong answers shown but not read";
    }
    if (!accesstest::HasStarting(tree, "tool bar: ")) faults << "no header";
    return faults;
}

class AccessibleScreens : public exertest::ScreenTest {
protected:
    AccessibleScreens() : ScreenTest({}) {
        for (const StartUp::NamedScreen& screen : StartUp::ProgramScreens())
            screens.Register(screen.Name, screen.Factory);
    }
    ~AccessibleScreens() override { windows.Clear(); }

    testsupport::FakeClock clock;
    testsupport::ScopedClock useClock{clock};
    navtest::ScopedScreens screens;
};

TEST_F(AccessibleScreens, TheScreenOfEveryLayoutReadsItsQuestionsOptionsAnswersStatesAndPages) {
    const QList<startuptest::Practice> practices = startuptest::Practices(fx.Db());
    ASSERT_GE(practices.size(), 10) << "the catalogue's layouts with a screen";
    QStringList faults;
    int options = 0, texts = 0, pagers = 0;
    for (const startuptest::Practice& practice : practices) {
        mdlMenu::ReturnToMainScreen(Forms::Front());
        mdlMenu::displayForm(&InFront(), practice.Screen, practice.Exercise, practice.Row.Theme, {}, practice.Row);
        navtest::ScopedOpenWindows::RunDeferredDeletes();
        auto* screen = dynamic_cast<ExerciseScreenBase*>(Forms::Front());
        if (!screen || screen->ExName() != practice.Exercise) {
            faults << practice.Layout + ": " + practice.Exercise + " does not open";
            continue;
        }
        screen->tmrClear_Timer();
        for (const QString& fault : TreeFaults(*screen)) faults << practice.Layout + ": " + fault;
        const QStringList tree = accesstest::Tree(screen);
        options += accesstest::HasStarting(tree, "radio button: ");
        texts += accesstest::HasStarting(tree, "text: Question ");
        pagers += accesstest::Has(tree, "page tab: Page 1");
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    EXPECT_GE(options, 2) << "the layouts of choices";
    EXPECT_GE(texts, 5) << "the layouts of typed answers";
    EXPECT_GE(pagers, 1) << "the layouts of more than one page";
}

} // namespace
