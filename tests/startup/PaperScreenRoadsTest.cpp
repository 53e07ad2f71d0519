// Every road into a part of a paper gives the same paper screen, over the shipped catalogue's own lists of
// exam parts and of screen layouts, on the program's own screens: the paper started from the main screen and
// from a practice exercise of each layout, each part entered from another part of the paper and again once
// seen. The paper screen shows its items as the paper's (no status cell for the learner to see, which would
// show a mark or reveal the answer), the remaining time on the menu bar, and takes a key typed at once in
// its first question. A practice exercise opened after a paper is practice again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMap>
#include <QTest>

#include <algorithm>
#include <optional>

#include "exams/ExamFixture.h"

#include "CatalogueRoads.h"

#include "controls/ChoiceItem.h"
#include "controls/ItemStatusCell.h"
#include "controls/TolvaneMenu.h"
#include "navigation/MenuClicks.h"
#include "startup/ProgramScreens.h"

namespace {

using startuptest::Paper;
using startuptest::PaperPart;
using startuptest::Practice;

class PaperScreenRoads : public exertest::ScreenTest {
protected:
    PaperScreenRoads() : ScreenTest({}) {
        for (const StartUp::NamedScreen& screen : StartUp::ProgramScreens())
            screens.Register(screen.Name, screen.Factory);
    }
    ~PaperScreenRoads() override { windows.Clear(); }

    QList<Paper> Papers() const { return startuptest::Papers(fx.Db()); }
    QList<Practice> Practices() const { return startuptest::Practices(fx.Db()); }

    // Opens the practice exercise from the screen in front as its menu leaf does.
    static ExerciseScreenBase* Open(const Practice& practice) {
        mdlMenu::displayForm(&InFront(), practice.Screen, practice.Exercise, practice.Row.Theme, {}, practice.Row);
        return Shown();
    }
    // Chooses the part's leaf in the "Exam" menu of the screen in front (a Yes to the question that starts a
    // paper is the caller's to queue).
    static ExerciseScreenBase* Choose(const Paper& paper, const PaperPart& part) {
        if (!navtest::ClickDown(InFront(), 3, {paper.Exam, paper.Title, part.Caption})) return nullptr;
        return Shown();
    }
    static ExerciseScreenBase* Shown() {
        navtest::ScopedOpenWindows::RunDeferredDeletes();
        auto* screen = dynamic_cast<ExerciseScreenBase*>(Forms::Front());
        if (screen) screen->tmrClear_Timer();
        return screen;
    }
    void EndPaper() {
        seams.AnswerMessageBox(platform::MsgYes);
        mdlExams::EndPaper(true);
        navtest::ScopedOpenWindows::RunDeferredDeletes();
    }

    // The status cells the learner sees on the screen: shown, and not covered where their middle is.
    static int CellsInView(QWidget& screen) {
        int seen = 0;
        for (ItemStatusCell* cell : screen.findChildren<ItemStatusCell*>()) {
            if (!cell->isVisible()) continue;
            QWidget* top = screen.childAt(cell->mapTo(&screen, cell->rect().center()));
            if (top == cell || cell->isAncestorOf(top)) ++seen;
        }
        return seen;
    }
    static bool BarShows(ExerciseScreen& screen, const char* element) {
        const std::optional<TolvaneMenu::ElementLook> look = screen.Menu()->Element(element);
        return look && look->visible;
    }

    // What is wrong with the paper's screen for the part, as the learner finds it: "" when nothing is.
    static QString PaperScreenFault(ExerciseScreenBase* screen, const PaperPart& part) {
        if (!screen) return "no exercise screen in front";
        if (screen->ExName() != part.Exercise) return "the screen shows " + screen->ExName();
        QStringList faults;
        if (const int cells = CellsInView(*screen)) faults << QString::number(cells) + " status cells in view";
        if (!BarShows(*screen, "lblRemainingTime")) faults << "no \"Remaining Time\"";
        if (!BarShows(*screen, "lblTime")) faults << "no clock";
        if (BarShows(*screen, "lblOk")) faults << "the right answers counted";
        if (QString fault = FocusFault(*screen); !fault.isEmpty()) faults << fault;
        return faults.join(", ");
    }

    // The choice items the learner sees that are no worked example, the first in view (top, then left) first.
    static QList<ChoiceItem*> ChoicesInView(QWidget& screen) {
        QList<ChoiceItem*> items = screen.findChildren<ChoiceItem*>();
        items.removeIf([](const ChoiceItem* item) { return !item->isVisible() || item->IsExample(); });
        std::stable_sort(items.begin(), items.end(), [&screen](QWidget* a, QWidget* b) {
            const QPoint pa = a->mapTo(&screen, QPoint()), pb = b->mapTo(&screen, QPoint());
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        return items;
    }
    static QMap<qint32, QString> Answers(ExerciseScreenBase& screen) {
        QMap<qint32, QString> answers;
        for (const ExamAnswerSource::Answer& answer : screen.FetchAnswers()) answers[answer.Number] = answer.Text;
        return answers;
    }
    // The focus is on the first question: a choice, the first in view; a typed answer, the one a key typed lands
    // in, and nowhere else.
    static QString FocusFault(ExerciseScreenBase& screen) {
        const QList<ChoiceItem*> choices = ChoicesInView(screen);
        QWidget* focused = QApplication::focusWidget();
        if (!focused) return "nothing has the focus";
        if (!choices.isEmpty()) {
            if (focused == choices.front() || choices.front()->isAncestorOf(focused)) return {};
            return "the focus is on " + focused->objectName() + " of " +
                   (focused->parentWidget() ? focused->parentWidget()->objectName() : QString());
        }
        std::optional<qint32> first;
        for (const ExamAnswerSource::Question& question : screen.Questions()) {
            if (!question.IsExample) {
                first = question.Number;
                break;
            }
        }
        if (!first) return {};
        const QMap<qint32, QString> before = Answers(screen);
        QTest::keyClicks(focused, "b");
        QMap<qint32, QString> after = Answers(screen);
        if (!after.value(*first).endsWith("b", Qt::CaseInsensitive))
            return "a key typed did not land in question " + QString::number(*first);
        after[*first] = before.value(*first);
        return after == before ? QString() : QStringLiteral("a key typed landed in another question");
    }

    testsupport::FakeClock clock;
    testsupport::ScopedClock useClock{clock};
    navtest::ScopedScreens screens;

private:
    examtest::ScopedExamLeaves leaves_;
};

TEST_F(PaperScreenRoads, EveryRoadIntoAPartOfAPaperGivesThePaperScreen) {
    const QList<Paper> papers = Papers();
    const QList<Practice> practices = Practices();
    ASSERT_EQ(papers.size(), 10) << "five papers of two practice exams";
    ASSERT_GE(practices.size(), 10) << "the catalogue's layouts with a screen";
    QStringList faults;
    const auto check = [&](const QString& road, ExerciseScreenBase* screen, const PaperPart& part) {
        if (QString fault = PaperScreenFault(screen, part); !fault.isEmpty()) faults << part.Exercise + road + fault;
    };
    // The practice screen of each layout, as it shows before any paper: its status cells in view.
    QMap<QString, int> practiceCells;

    for (const Paper& paper : papers) {
        SCOPED_TRACE(paper.Exam.toStdString() + " " + paper.Title.toStdString());
        for (const Practice& practice : practices) {
            mdlMenu::ReturnToMainScreen(Forms::Front());
            ExerciseScreenBase* open = Open(practice);
            if (!open || open->ExName() != practice.Exercise) {
                faults << practice.Exercise + " (" + practice.Layout + ") does not open";
                continue;
            }
            if (!practiceCells.contains(practice.Layout)) practiceCells[practice.Layout] = CellsInView(*open);
            seams.AnswerMessageBox(platform::MsgYes);
            check(" from practice " + practice.Layout + ": ", Choose(paper, paper.Parts.front()), paper.Parts.front());
            EndPaper();
        }

        mdlMenu::ReturnToMainScreen(Forms::Front());
        seams.AnswerMessageBox(platform::MsgYes);
        check(" from the main screen: ", Choose(paper, paper.Parts.front()), paper.Parts.front());
        for (qsizetype k = 1; k < paper.Parts.size(); ++k)
            check(" from the part before: ", Choose(paper, paper.Parts[k]), paper.Parts[k]);
        for (qsizetype k = paper.Parts.size() - 2; k >= 0; --k)
            check(" again, from the part after: ", Choose(paper, paper.Parts[k]), paper.Parts[k]);
        EndPaper();
    }

    // After the papers, each practice exercise is practice again.
    for (const Practice& practice : practices) {
        mdlMenu::ReturnToMainScreen(Forms::Front());
        ExerciseScreenBase* open = Open(practice);
        if (!open) continue;
        if (CellsInView(*open) != practiceCells.value(practice.Layout) || BarShows(*open, "lblRemainingTime") ||
            BarShows(*open, "lblTime")) {
            faults << practice.Exercise + " (" + practice.Layout + ") after the papers is not practice";
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

} // namespace
