// Every scored part of the shipped practice exams, answered on its own screen, scores what the learner gave
// against the solutions of the part's content: each question holds the solution its item shows, and the
// marks of every kind of paper part are the ones pinned here (right, wrong and blank answers mixed).
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

#include "ExamFixture.h"

#include "controls/UcErrorCorrection.h"
#include "controls/UcMultiCloze.h"
#include "controls/UcPastLong.h"
#include "controls/UcPastLong1Line.h"
#include "exams/ExamStart.h"
#include "exams/PaperEnd.h"
#include "exercises/ClozeGaps.h"
#include "exercises/frmErrorCorrection.h"
#include "exercises/frmGrammar.h"
#include "exercises/frmMultiCloze.h"
#include "exercises/frmMultipleChoice.h"
#include "exercises/frmReadingMulti2.h"
#include "support/FakeClock.h"

namespace {

// What the learner gives to question k whose item shows Solution: every third question the first of its
// right answers, every third a wrong one, every third nothing.
enum class Given { Right, Wrong, Blank };
Given GivenTo(int k) { return Given(k % 3); }

QString TypedFor(int k, const QString& solution) {
    switch (GivenTo(k)) {
    case Given::Right:
        return solution.split(QRegularExpression("[;,$]")).first().trimmed();
    case Given::Wrong:
        return QStringLiteral("zzz");
    case Given::Blank:
        break;
    }
    return {};
}

// One question of a part on its screen: the item's solution and how an answer reaches the item.
struct Item {
    QString Solution;
    std::function<void(int k)> Answer;
};

// The items of the part's questions on the screen in front, question 0 first.
QList<Item> ItemsOf(QWidget* front) {
    QList<Item> items;
    if (auto* cloze = dynamic_cast<frmMultiCloze*>(front)) {
        for (int k = 0; k < std::min(cloze->ItemCount(), ClozeGaps::MostGaps); ++k) {
            UcMultiCloze* gap = cloze->Sol(k);
            items.append({gap->Solution(), [gap](int q) {
                              const int right = gap->Solution().toInt();
                              const Given given = GivenTo(q);
                              gap->setAnswer(given == Given::Right   ? right
                                             : given == Given::Wrong ? (right + 1) % ClozeGaps::OptionCount
                                                                     : -1);
                          }});
        }
    } else if (auto* reading = dynamic_cast<frmReadingMulti2*>(front)) {
        for (int k = 0; k < reading->ItemCount(); ++k) {
            UcPastLong1Line* line = reading->sol(k);
            items.append({line->Solution(), [line](int q) { line->setAnswer(TypedFor(q, line->Solution())); }});
        }
    } else if (auto* lines = dynamic_cast<frmErrorCorrection*>(front)) {
        // Question k is line k + 2.
        for (int i = 2; i <= std::min(lines->LineCount(), 20); ++i) {
            UcErrorCorrection* line = lines->errCorr(i);
            items.append({line->Solution(), [line](int q) { line->setAnswer(TypedFor(q, line->Solution())); }});
        }
    } else if (auto* sentences = dynamic_cast<frmGrammar*>(front)) {
        for (int n = 1; sentences->PastLong(n) && !sentences->PastLong(n)->isHidden(); ++n) {
            UcPastLong* sentence = sentences->PastLong(n);
            items.append(
                {sentence->Solution(), [sentence](int q) { sentence->setAnswer(TypedFor(q, sentence->Solution())); }});
        }
    }
    return items;
}

class ExamScoring : public exertest::ScreenTest {
protected:
    ExamScoring() : ScreenTest({}) {
        screens.Register("frmMultiCloze", ExerciseScreenBase::Factory<frmMultiCloze>());
        screens.Register("frmErrorCorrection", ExerciseScreenBase::Factory<frmErrorCorrection>());
        screens.Register("frmReadingMulti2", ExerciseScreenBase::Factory<frmReadingMulti2>());
        screens.Register("frmMultipleChoice", ExerciseScreenBase::Factory<frmMultipleChoice>());
        screens.Register("frmGrammar", ExerciseScreenBase::Factory<frmGrammar>());
    }
    ~ExamScoring() override {
        windows.Clear();
        mdlExams::gExamState = ExamState{};
        mdlExams::gPaperRun.paper.reset();
        mdlExams::gPaperRun.result = ExamResult{};
    }

    testsupport::FakeClock clock;
    testsupport::ScopedClock useClock{clock};
    navtest::ScopedScreens screens;
};

TEST_F(ExamScoring, EveryKindOfScoredPartScoresTheLearnersAnswersAgainstItsContent) {
    struct Case {
        qint32 Exam;
        qint32 Paper;
        QList<int> PartPoints; // parts 1 and up
    };
    // Reading: letters, option numbers, letters, two letters; use of English: option numbers, words, two
    // levels of words, an extra word or "-", words; listening: option numbers.
    const Case cases[] = {
        {1, 1, {1, 2, 1, 2}}, {1, 3, {2, 3, 6, 3, 3}}, {1, 4, {1, 1, 1, 1}},
        {2, 1, {1, 2, 1, 2}}, {2, 3, {2, 3, 6, 3, 3}}, {2, 4, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const QString where = QStringLiteral("exam %1 paper %2").arg(c.Exam).arg(c.Paper);
        SCOPED_TRACE(where.toStdString());
        mdlMenu::ReturnToMainScreen(Forms::Front());
        mdlExams::StartPaper(c.Exam, c.Paper, c.Exam, c.Paper, InFront());
        clsPaper& paper = *mdlExams::gPaperRun.paper;
        ASSERT_EQ(paper.PartCount(), c.PartPoints.size());
        for (qint32 part = 1; part <= paper.PartCount(); ++part) {
            if (part > 1) paper.EnterExamPart(part, InFront());
            navtest::ScopedOpenWindows::RunDeferredDeletes();
            const QList<Item> items = ItemsOf(Forms::Front());
            clsExercise& exercise = paper.Parts(part);
            ASSERT_EQ(exercise.QuestionCount(), items.size()) << "part " << part;
            for (int k = 0; k < items.size(); ++k) {
                EXPECT_EQ(exercise.Questions(k).Solution(), items[k].Solution) << "part " << part << " question " << k;
                items[k].Answer(k);
            }
        }
        seams.AnswerMessageBox(platform::MsgYes);
        mdlExams::EndPaper(true);
        navtest::ScopedOpenWindows::RunDeferredDeletes();
        QList<int> points;
        for (qint32 part = 1; part <= paper.PartCount(); ++part) points << paper.Parts(part).CountPoints();
        EXPECT_EQ(points, c.PartPoints);
    }
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

} // namespace
