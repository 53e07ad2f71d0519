// Every part of both practice exams on the screen that shows it, as a learner sits it: the worked example
// shows its answer and takes none, and what the learner types goes to the first scored question, when the
// part opens and when its first page shows again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
#include <QTest>

#include <functional>

#include "ScreenTest.h"

#include "app/Forms.h"
#include "controls/ChoiceItem.h"
#include "controls/RadioOption.h"
#include "controls/UcPageControl.h"
#include "exams/ExamStart.h"
#include "exams/ExamState.h"
#include "exams/PaperEnd.h"
#include "exams/clsPaper.h"
#include "exams/clsQuestion.h"
#include "exams/mdlExams.h"
#include "exercises/frmErrorCorrection.h"
#include "exercises/frmGrammar.h"
#include "exercises/frmMultiCloze.h"
#include "exercises/frmMultipleChoice.h"
#include "exercises/frmReadingMulti2.h"
#include "navigation/ScopedNavigation.h"
#include "support/FakeClock.h"

namespace {

using Question = ExamAnswerSource::Question;

// Registers the five exercise screens under their names so that the exam parts can be shown on
// them.
class PaperWorkedExample : public exertest::ScreenTest {
protected:
    PaperWorkedExample() : ScreenTest({}) {
        screens.Register("frmMultiCloze", ExerciseScreenBase::Factory<frmMultiCloze>());
        screens.Register("frmErrorCorrection", ExerciseScreenBase::Factory<frmErrorCorrection>());
        screens.Register("frmReadingMulti2", ExerciseScreenBase::Factory<frmReadingMulti2>());
        screens.Register("frmMultipleChoice", ExerciseScreenBase::Factory<frmMultipleChoice>());
        screens.Register("frmGrammar", ExerciseScreenBase::Factory<frmGrammar>());
    }
    // The mdlExams globals outlive each fixture, so after the windows close, the exam state and
    // the paper run are set back to their defaults.
    ~PaperWorkedExample() override {
        windows.Clear();
        mdlExams::gExamState = ExamState{};
        mdlExams::gPaperRun.paper.reset();
        mdlExams::gPaperRun.result = ExamResult{};
    }

    // The exam-mode exercises of the shipped catalogue, by name.
    QSet<QString> ExamExercises() const {
        QSet<QString> names;
        platform::Recordset rows =
            fx.Db().OpenRecordset("SELECT Description_1 FROM Exercises WHERE ExamMode LIKE 'EXAM%'");
        for (; !rows.IsEOF(); rows.MoveNext()) names << rows.Fields("Description_1").ToString();
        return names;
    }

    // Keyed by question number; a later answer with the same number overwrites an earlier one.
    static QMap<qint32, QString> Answers(ExerciseScreenBase& screen) {
        QMap<qint32, QString> answers;
        for (const ExamAnswerSource::Answer& answer : screen.FetchAnswers()) answers[answer.Number] = answer.Text;
        return answers;
    }

    // Whether the paper scores Answer to Question as right, were the question not the example.
    static bool ScoredRight(const Question& question, const QString& Answer, qint32 PaperNr, qint32 PartNr) {
        // A fresh clsQuestion gets the example's number, solution, kind and After value, and is
        // checked with the paper and part numbers. Any positive points mean right, so an example
        // is judged by the same scoring as a learner's answer.
        clsQuestion scored;
        scored.InitQuestion(question.Number, question.Solution);
        scored.setKind(question.Kind);
        scored.setAfter(question.After);
        scored.setUserAnswer(Answer);
        scored.Check(PaperNr, PartNr);
        return scored.Points() > 0;
    }

    // Types Key where the focus is; the answers must change in the first scored question alone.
    static QString TypeGoesToFirstQuestion(ExerciseScreenBase& screen, qint32 First, const QString& Key) {
        // Returns an empty string when the key went only to First, otherwise a description of what
        // went wrong. First's answer must end with Key in any case. Setting it back to its old
        // value leaves every other difference as a stray, including a question that had no answer
        // before.
        const QMap<qint32, QString> before = Answers(screen);
        QWidget* focused = QApplication::focusWidget();
        if (!focused) return "nothing has the focus";
        QTest::keyClicks(focused, Key);
        QMap<qint32, QString> after = Answers(screen);
        if (!after.value(First).endsWith(Key, Qt::CaseInsensitive))
            return "question " + QString::number(First) + " reads \"" + after.value(First) + "\"";
        after[First] = before.value(First);
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (it.value() != before.value(it.key()))
                return "question " + QString::number(it.key()) + " took \"" + it.value() + "\"";
        }
        return {};
    }

    // The answer items in view, in the order the screen made them.
    static QList<AnswerItemControl*> InView(ExerciseScreenBase& screen) {
        // Hidden items are dropped, so only the current page's items are used.
        QList<AnswerItemControl*> items = screen.findChildren<AnswerItemControl*>();
        items.removeIf([](const AnswerItemControl* item) { return !item->isVisible(); });
        return items;
    }
    // A click on the answer box of a typed item: the focus goes there if the box takes it.
    static void ClickBox(AnswerItemControl& item) {
        // An item without a focus proxy is not clicked at all.
        if (QWidget* box = item.focusProxy()) QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }
    // The learner clicks every answer item in view and types into it or picks each of its options; Check runs
    // after each step.
    static void AnswerEverythingInView(ExerciseScreenBase& screen, const std::function<void()>& Check) {
        // Choice items have each of their OptionCount options clicked. Other items get a click on
        // their box and a "z" if something then has focus.
        for (AnswerItemControl* item : InView(screen)) {
            if (auto* choice = dynamic_cast<ChoiceItem*>(item)) {
                for (int i = 0; i < ChoiceItemModel::OptionCount; ++i) {
                    QTest::mouseClick(choice->Option(i), Qt::LeftButton);
                    Check();
                }
            } else {
                ClickBox(*item);
                if (QApplication::focusWidget()) QTest::keyClicks(QApplication::focusWidget(), "z");
                Check();
            }
        }
    }

    testsupport::FakeClock clock;
    // useClock names clock, so clock is declared first. Members are destroyed in reverse order, so
    // useClock goes before clock does.
    testsupport::ScopedClock useClock{clock};
    navtest::ScopedScreens screens;
};

TEST_F(PaperWorkedExample, EveryPartShowsItsExampleAnsweredAndTheFocusOnItsFirstQuestion) {
    QSet<QString> sat;
    QStringList failures;
    for (qint32 exam : {1, 2}) {
        for (qint32 paperNr = 1; paperNr <= 5; ++paperNr) {
            // Each paper starts from the main screen.
            mdlMenu::ReturnToMainScreen(Forms::Front());
            mdlExams::StartPaper(exam, paperNr, exam, paperNr, InFront());
            for (qint32 part = 1; part <= mdlExams::gPaperRun.paper->PartCount(); ++part) {
                // The first part opens with StartPaper; later parts are entered one by one.
                if (part > 1) mdlExams::gPaperRun.paper->EnterExamPart(part, InFront());
                // Runs the deferred deletes so the previous part's screen is gone before
                // Forms::Front is read.
                navtest::ScopedOpenWindows::RunDeferredDeletes();
                auto* screen = dynamic_cast<ExerciseScreenBase*>(Forms::Front());
                if (!screen) continue;
                // Fires the screen's first tick before anything is read from it.
                screen->tmrClear_Timer();
                sat << screen->ExName();
                const QString where = screen->ExName() + " (" + screen->CatalogueRow().Layout + "): ";

                const QList<Question> questions = screen->Questions();
                const QMap<qint32, QString> shown = Answers(*screen);
                std::optional<qint32> first;
                // first is the number of the first non-example question in Questions order. Each
                // example's shown answer must score as right.
                for (const Question& question : questions) {
                    if (!question.IsExample) {
                        if (!first) first = question.Number;
                        continue;
                    }
                    if (!ScoredRight(question, shown.value(question.Number), paperNr, part))
                        failures << where + "the example shows \"" + shown.value(question.Number) + "\"";
                }
                // The typing checks run only when the part has a scored question and its first
                // question takes text.
                if (first && questions.value(0).Kind == clsQuestion::AnswerKind::Text) {
                    if (QString fault = TypeGoesToFirstQuestion(*screen, *first, "x"); !fault.isEmpty())
                        failures << where + "as the part opens, " + fault;
                    UcPageControl* pager = screen->Page();
                    // The learner moves to page 2 and clicks boxes until the focus lands inside
                    // one, then turns back. The typing check that follows confirms that page 1
                    // gives the first question the focus again.
                    if (pager && pager->isVisible()) {
                        // The learner goes on to page 2 and clicks into a box there before turning back.
                        pager->MoveNext();
                        for (AnswerItemControl* item : InView(*screen)) {
                            ClickBox(*item);
                            if (item->isAncestorOf(QApplication::focusWidget())) break;
                        }
                        pager->MovePrevious();
                        if (QString fault = TypeGoesToFirstQuestion(*screen, *first, "y"); !fault.isEmpty())
                            failures << where + "with page 1 shown again, " + fault;
                    }
                }
                // Collects every example whose shown answer changed after any click or keystroke.
                QSet<qint32> took;
                AnswerEverythingInView(*screen, [&] {
                    const QMap<qint32, QString> answered = Answers(*screen);
                    for (const Question& question : questions) {
                        if (question.IsExample && answered.value(question.Number) != shown.value(question.Number))
                            took << question.Number;
                    }
                });
                for (const qint32 example : took)
                    failures << where + "example " + QString::number(example) + " took an answer";
            }
            // Sets Yes as the answer for a message box ahead of EndPaper(true), then runs the
            // deferred deletes.
            seams.AnswerMessageBox(platform::MsgYes);
            mdlExams::EndPaper(true);
            navtest::ScopedOpenWindows::RunDeferredDeletes();
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    // The parts sat must cover exactly the catalogue's exercises whose ExamMode starts with EXAM.
    EXPECT_EQ(sat, ExamExercises()) << "every exam exercise of the catalogue is sat";
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

} // namespace
