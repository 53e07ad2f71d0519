// A new learner sits a whole Use of English paper of the shipped practice exam 1 on the real screens,
// through the menus as a person uses them, and finds the result under "exam results"; the listening paper
// scores the options picked; every paper of both exams opens and is stored.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QTest>

#include <algorithm>

#include "ExamFixture.h"

#include "app/mdlUser.h"
#include "common/mdlExamsCommon.h"
#include "controls/RadioOption.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcErrorCorrection.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcMultiCloze.h"
#include "controls/UcPageControl.h"
#include "controls/models/MenuPanelModel.h"
#include "exams/CatalogueQuestions.h"
#include "exams/ExamResultsModel.h"
#include "exams/ExamStart.h"
#include "exams/PaperEnd.h"
#include "exercises/frmErrorCorrection.h"
#include "exercises/frmGrammar.h"
#include "exercises/frmMultiCloze.h"
#include "exercises/frmMultipleChoice.h"
#include "exercises/frmReadingMulti2.h"
#include "navigation/MenuClicks.h"
#include "navigation/mdlMenuHide.h"
#include "support/FakeClock.h"

namespace {

class ExamSitting : public exertest::ScreenTest {
protected:
    ExamSitting() : ScreenTest({}) {
        screens.Register("frmMultiCloze", ExerciseScreenBase::Factory<frmMultiCloze>());
        screens.Register("frmErrorCorrection", ExerciseScreenBase::Factory<frmErrorCorrection>());
        screens.Register("frmReadingMulti2", ExerciseScreenBase::Factory<frmReadingMulti2>());
        screens.Register("frmMultipleChoice", ExerciseScreenBase::Factory<frmMultipleChoice>());
        screens.Register("frmGrammar", ExerciseScreenBase::Factory<frmGrammar>());
        // As the start registers them: a part never opened is read from the catalogue.
        mdlExams::RegisterQuestionReader("frmMultiCloze", frmMultiCloze::ReadExamQuestions);
        mdlExams::RegisterQuestionReader("frmErrorCorrection", frmErrorCorrection::ReadExamQuestions);
        mdlExams::RegisterQuestionReader("frmReadingMulti2", frmReadingMulti2::ReadExamQuestions);
        mdlExams::RegisterQuestionReader("frmGrammar", frmGrammar::ReadExamQuestions);
    }
    ~ExamSitting() override {
        windows.Clear();
        for (const char* screen : {"frmMultiCloze", "frmErrorCorrection", "frmReadingMulti2", "frmGrammar"})
            mdlExams::RegisterQuestionReader(screen, nullptr);
    }

    static QWidget* Front() { return Forms::Front(); }
    template <class Screen>
    static Screen* FrontAs() {
        return dynamic_cast<Screen*>(Forms::Front());
    }
    // Opens the top button's menu and clicks down the captions, the last one a leaf, as a person does.
    void Choose(int topButton, const QStringList& captions) {
        auto* screen = dynamic_cast<ExerciseScreen*>(Front());
        ASSERT_NE(screen, nullptr);
        mdlMenuHide::OpenTopMenu(*screen, topButton);
        offered.clear();
        for (int layer = 0; layer < captions.size(); ++layer) {
            offered << navtest::Captions(*screen, layer);
            ASSERT_TRUE(navtest::ClickCaption(*screen, layer, captions[layer], layer < captions.size() - 1));
        }
        navtest::ScopedOpenWindows::RunDeferredDeletes();
    }
    // The learner picks option Option of gap Gap.
    static void Pick(frmMultiCloze& screen, int Gap, int Option) {
        QTest::mouseClick(screen.Sol(Gap)->Option(Option), Qt::LeftButton);
    }
    // The learner types Text into the box of line Line.
    static void TypeLine(frmErrorCorrection& screen, int Line, const QString& Text) {
        QLineEdit* box = screen.errCorr(Line)->TextBox();
        box->setFocus();
        QTest::keyClicks(box, Text);
    }

    testsupport::FakeClock clock;
    testsupport::ScopedClock useClock{clock};
    navtest::ScopedScreens screens;
    // What each layer offered on the last Choose.
    QList<QStringList> offered;

private:
    examtest::ScopedExamLeaves leaves_;
};

TEST_F(ExamSitting, ANewLearnerSitsAUseOfEnglishPaperUntilTheTimeRunsOutAndFindsTheResult) {
    ASSERT_EQ(mdlUser::AddUser("mia", "Mia", "Lind", "", "German"), "1");
    mdlGlobalConst::gCurrentUser = "mia";
    mdlMenu::ReturnToMainScreen(nullptr);

    seams.AnswerMessageBox(platform::MsgYes);
    Choose(3, {"practice exam 1", "Use of English", "part 1"});
    auto* cloze = FrontAs<frmMultiCloze>();
    ASSERT_NE(cloze, nullptr);
    cloze->tmrClear_Timer();
    EXPECT_EQ(cloze->Menu()->Locked(), 3);
    // Gaps 1 and 2 right, gap 3 wrong.
    Pick(*cloze, 1, cloze->Sol(1)->Solution().toInt());
    Pick(*cloze, 2, cloze->Sol(2)->Solution().toInt());
    Pick(*cloze, 3, (cloze->Sol(3)->Solution().toInt() + 1) % 4);

    // During the paper the exam menu offers only this paper, and closing it.
    Choose(3, {"practice exam 1", "Use of English", "part 2"});
    auto* lines = FrontAs<frmErrorCorrection>();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->ExName(), "Exam 1 Use of English Part 2");
    EXPECT_EQ(offered, QList<QStringList>({{"practice exam 1", "close this paper"},
                                           {"Use of English"},
                                           {"part 1", "part 2", "part 3", "part 4", "part 5"}}));
    TypeLine(*lines, 4, "of");
    TypeLine(*lines, 5, "many");

    Choose(3, {"practice exam 1", "Use of English", "part 1"});
    cloze = FrontAs<frmMultiCloze>();
    ASSERT_NE(cloze, nullptr);
    EXPECT_EQ(cloze->Sol(1)->Answer(), cloze->Sol(1)->Solution().toInt());
    EXPECT_EQ(cloze->Sol(3)->Answer(), (cloze->Sol(3)->Solution().toInt() + 1) % 4);
    EXPECT_EQ(cloze->Sol(4)->Answer(), -1);

    clock.AdvanceMs((mdlExams::PaperLength(3) + 1) * 1000LL);
    cloze->Menu()->UpdateExamTime();
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    ASSERT_GE(Messages().size(), 3);
    EXPECT_EQ(Messages()[1], "You have reached the time limit for this paper.");
    EXPECT_TRUE(Messages()[2].contains("Use of English: 3 of ")) << Messages()[2].toStdString();
    EXPECT_TRUE(Messages()[2].contains("Part 1: 2 of ")) << Messages()[2].toStdString();
    EXPECT_TRUE(Messages()[2].contains("Part 2: 1 of ")) << Messages()[2].toStdString();
    EXPECT_EQ(Front()->objectName(), "frmMain");

    QObject scope;
    QStringList seen;
    examtest::WhenListShown(&scope, [&](frmExamResults& list) {
        seen << list.Heading()->text() << examtest::LinesOf(list);
        QTest::keyClick(&list, Qt::Key_Escape);
    });
    Choose(0, {"exam results", "all exam results"});
    clsPaper useOfEnglish;
    useOfEnglish.setExamNr(1);
    useOfEnglish.setPaperNr(3);
    EXPECT_EQ(seen, QStringList({"Exam results of Mia Lind",
                                 QStringLiteral("Exam 1 | - | 3 of %1 | - | not yet").arg(useOfEnglish.MostPoints())}));
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

TEST_F(ExamSitting, TheListeningPaperScoresTheOptionsPickedInEachOfItsParts) {
    mdlMenu::ReturnToMainScreen(nullptr);
    mdlExams::StartPaper(1, 4, 1, 4, InFront());
    QStringList parts;
    int total = 0;
    int most = 0;
    for (qint32 part = 1; part <= 4; ++part) {
        if (part > 1) mdlExams::gPaperRun.paper->EnterExamPart(part, InFront());
        navtest::ScopedOpenWindows::RunDeferredDeletes();
        auto* cloze = FrontAs<frmMultiCloze>();
        ASSERT_NE(cloze, nullptr) << part;
        cloze->tmrClear_Timer();
        // Every gap but the example right, and in part 1 the first gap wrong.
        const int gaps = std::min(cloze->ItemCount(), ClozeGaps::MostGaps);
        ASSERT_GT(gaps, 3) << part;
        for (int gap = 1; gap < gaps; ++gap) {
            if (cloze->Page()) emit cloze->Page()->Click(short(gap / ClozeGaps::PerPage + 1));
            const int right = cloze->Sol(gap)->Solution().toInt();
            Pick(*cloze, gap, part == 1 && gap == 1 ? (right + 1) % ClozeGaps::OptionCount : right);
        }
        const int points = gaps - 1 - (part == 1 ? 1 : 0);
        parts << QStringLiteral("Part %1: %2 of %3 points").arg(part).arg(points).arg(gaps - 1);
        total += points;
        most += gaps - 1;
    }
    seams.AnswerMessageBox(platform::MsgYes);
    mdlExams::EndPaper(true);
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    const QString told = Messages().value(Messages().size() - 1);
    EXPECT_TRUE(told.contains(QStringLiteral("Listening: %1 of %2 points").arg(total).arg(most))) << told.toStdString();
    for (const QString& part : parts)
        EXPECT_TRUE(told.contains(part)) << part.toStdString() << "\n" << told.toStdString();
    const QList<ExamResult> stored =
        mdlExams::ReadExamResults(mdlExams::LearnersConnection(), mdlGlobalConst::gCurrentUser);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.front().Paper4Result, total);
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

TEST_F(ExamSitting, EveryPaperOfBothPracticeExamsOpensEachOfItsPartsAndIsStoredAtItsEnd) {
    QStringList failures;
    const auto StoredRows = [] {
        QStringList rows;
        for (const ExamResult& row :
             mdlExams::ReadExamResults(mdlExams::LearnersConnection(), mdlGlobalConst::gCurrentUser))
            rows << ExamResultsModel::LineOf(row).join("|");
        return rows;
    };
    for (qint32 exam : {1, 2}) {
        for (qint32 paperNr = 1; paperNr <= 5; ++paperNr) {
            const QString where = QStringLiteral("exam %1 paper %2").arg(exam).arg(paperNr);
            const auto reports = seams.ErrorReports().size();
            const auto messages = Messages().size();
            const QStringList rowsBefore = StoredRows();
            mdlMenu::ReturnToMainScreen(Front());
            mdlExams::StartPaper(exam, paperNr, exam, paperNr, InFront());
            for (qint32 part = 1; part <= mdlExams::gPaperRun.paper->PartCount(); ++part) {
                if (part > 1) mdlExams::gPaperRun.paper->EnterExamPart(part, InFront());
                navtest::ScopedOpenWindows::RunDeferredDeletes();
                auto* shown = dynamic_cast<ExerciseScreenBase*>(Front());
                if (!shown || !mdlExams::gPaperRun.paper->Parts(part).IsShown()) {
                    failures << where + " part " + QString::number(part) + " is not shown";
                    continue;
                }
                shown->tmrClear_Timer();
            }
            seams.AnswerMessageBox(platform::MsgYes);
            mdlExams::EndPaper(true);
            navtest::ScopedOpenWindows::RunDeferredDeletes();
            if (mdlExams::GetExamState().IsActive) failures << where + " still runs";
            if (seams.ErrorReports().size() != reports)
                failures << where + ": " + seams.ErrorReports().last().left(300);
            // Only the question and the result; a paper that is not scored stores nothing, and says so.
            if (Messages().size() != messages + 2) failures << where + ": " + Messages().mid(int(messages)).join(" / ");
            const QString told = Messages().value(Messages().size() - 1);
            if (!mdlExams::IsPaperScored(paperNr) &&
                told != "The " + mdlExamsCommon::PaperName(paperNr) +
                            " paper is not scored. Its answers are not stored, so nothing has been stored.") {
                failures << where + " told: " + told;
            }
            if (!mdlExams::IsPaperScored(paperNr) && StoredRows() != rowsBefore) failures << where + " changed a row";
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
    const QList<ExamResult> stored =
        mdlExams::ReadExamResults(mdlExams::LearnersConnection(), mdlGlobalConst::gCurrentUser);
    ASSERT_EQ(stored.size(), 2) << "the papers of one exam make one row";
    for (const ExamResult& result : stored) EXPECT_FALSE(result.ExamDate.isNull()) << result.ExamNr;
}

// What each part of each scored paper of both exams is worth, read from the catalogue without opening it:
// every question its screen asks the learner, worked examples aside, at the points its paper part's rule
// gives a right answer (a Use of English part 3 answer earns two, any other one). The paper is worth the sum.
TEST_F(ExamSitting, EachPartOfEveryScoredPaperIsWorthTheMostItsRulesGiveOverEveryQuestionItAsks) {
    const QMap<QString, qint32> kPointsOfARightAnswer{
        {"1-1", 1}, {"1-2", 1}, {"1-3", 1}, {"1-4", 1}, {"3-1", 1}, {"3-2", 1}, {"3-3", 2},
        {"3-4", 1}, {"3-5", 1}, {"4-1", 1}, {"4-2", 1}, {"4-3", 1}, {"4-4", 1},
    };
    QStringList wrong;
    int parts = 0;
    for (qint32 exam : {1, 2}) {
        for (const qint32 paperNr : mdlExams::ScoredPapers()) {
            clsPaper unopened;
            unopened.setExamNr(exam);
            unopened.setPaperNr(paperNr);
            qint32 paperWorth = 0;
            mdlMenu::ReturnToMainScreen(Front());
            mdlExams::StartPaper(exam, paperNr, exam, paperNr, InFront());
            for (qint32 part = 1; part <= unopened.PartCount(); ++part) {
                const QString key = QStringLiteral("%1-%2").arg(paperNr).arg(part);
                if (part > 1) mdlExams::gPaperRun.paper->EnterExamPart(part, InFront());
                navtest::ScopedOpenWindows::RunDeferredDeletes();
                auto* shown = dynamic_cast<ExerciseScreenBase*>(Front());
                ASSERT_NE(shown, nullptr) << key.toStdString();
                QSet<qint32> examples;
                for (const ExamAnswerSource::Question& question : shown->Questions()) {
                    if (question.IsExample) examples << question.Number;
                }
                int asked = 0;
                for (const ExamAnswerSource::Answer& item : shown->FetchAnswers())
                    asked += !examples.contains(item.Number);
                const qint32 worth = unopened.MostPoints(part);
                ++parts;
                paperWorth += worth;
                if (asked == 0 || worth != asked * kPointsOfARightAnswer.value(key)) {
                    wrong << QStringLiteral("exam %1 part %2: %3 questions asked, worth %4")
                                 .arg(exam)
                                 .arg(key)
                                 .arg(asked)
                                 .arg(worth);
                }
            }
            EXPECT_EQ(unopened.MostPoints(), paperWorth) << exam << " " << paperNr;
            mdlExams::EndPaperAtExit(mdlExams::EndWindow::Gone);
        }
    }
    EXPECT_EQ(parts, 2 * (4 + 5 + 4));
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join("\n").toStdString();
}

// An option as the review shows it: the caption the learner read beside it.
QString OptionAsShown(const UcMultiCloze& gap, int option) {
    const QString captions[] = {gap.Solution0(), gap.Solution1(), gap.Solution2(), gap.Solution3()};
    return captions[option].trimmed();
}

// The review of a paper sat on the real screens, as kept with its result and read back: an option chosen right,
// one chosen wrong and a gap left on the cloze, a word typed right and one wrong on the error lines, and the parts
// never opened with every question unanswered, each question with its number, its line and the points it earned
// out of what it is worth.
TEST_F(ExamSitting, TheReviewKeepsEachQuestionWithTheAnswerGivenBesideTheRightOne) {
    mdlMenu::ReturnToMainScreen(nullptr);
    mdlExams::StartPaper(1, 3, 1, 3, InFront());
    auto* cloze = FrontAs<frmMultiCloze>();
    ASSERT_NE(cloze, nullptr);
    cloze->tmrClear_Timer();
    const int right1 = cloze->Sol(1)->Solution().toInt();
    const int right2 = cloze->Sol(2)->Solution().toInt();
    Pick(*cloze, 1, right1);
    Pick(*cloze, 2, (right2 + 1) % ClozeGaps::OptionCount);
    const QString chosenRight = OptionAsShown(*cloze->Sol(1), right1);
    const QString chosenWrong = OptionAsShown(*cloze->Sol(2), (right2 + 1) % ClozeGaps::OptionCount);
    const QString rightOf2 = OptionAsShown(*cloze->Sol(2), right2);
    const QString rightOf3 = OptionAsShown(*cloze->Sol(3), cloze->Sol(3)->Solution().toInt());

    mdlExams::gPaperRun.paper->EnterExamPart(2, InFront());
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    auto* lines = FrontAs<frmErrorCorrection>();
    ASSERT_NE(lines, nullptr);
    lines->tmrClear_Timer();
    // Questions 1 and 2 stand on lines 4 and 5: "made fun (1) ..... his plan", "far too (2) ..... money".
    TypeLine(*lines, 4, "of");
    TypeLine(*lines, 5, "many");

    seams.AnswerMessageBox(platform::MsgYes);
    seams.AnswerMessageBox(platform::MsgNo);
    mdlExams::EndPaper(true);
    navtest::ScopedOpenWindows::RunDeferredDeletes();

    ExamResultsModel results(mdlExams::LearnersConnection(), mdlGlobalConst::gCurrentUser,
                             ExamResultsModel::Reach::All);
    ASSERT_EQ(results.rowCount(), 1);
    const std::optional<QList<PaperReview::Line>> review = results.Review(0, 3);
    ASSERT_TRUE(review.has_value());
    QMap<QString, PaperReview::Line> byQuestion;
    QMap<qint32, QStringList> numbers;
    qint32 most = 0;
    for (const PaperReview::Line& line : *review) {
        byQuestion[QStringLiteral("%1/%2").arg(line.Part).arg(line.Number)] = line;
        numbers[line.Part] << line.Number;
        most += line.MostPoints;
        if (line.Part > 2) {
            EXPECT_EQ(PaperReview::AnswerShown(line), PaperReview::kNothingAnswered) << line.Question.toStdString();
            EXPECT_FALSE(line.Question.isEmpty()) << line.Part << " " << line.Number.toStdString();
            EXPECT_FALSE(line.Right.isEmpty()) << line.Question.toStdString();
        }
    }
    const auto expect = [&](const QString& question, const QString& asked, const QString& answer, const QString& right,
                            qint32 points) {
        SCOPED_TRACE(question.toStdString());
        const PaperReview::Line line = byQuestion.value(question);
        EXPECT_TRUE(line.Question.contains(asked)) << line.Question.toStdString();
        EXPECT_EQ(PaperReview::AnswerShown(line), answer);
        EXPECT_EQ(line.Right, right);
        EXPECT_EQ(line.Points, points);
        EXPECT_EQ(line.MostPoints, 1);
    };
    expect("1/1", "(1)", chosenRight, chosenRight, 1);
    expect("1/2", "(2)", chosenWrong, rightOf2, 0);
    expect("1/3", "(3)", PaperReview::kNothingAnswered, rightOf3, 0);
    expect("2/1", "made fun (1)", "of", "of", 1);
    expect("2/2", "(2)", "many", "much", 0);
    // A text's gaps in the order they stand in it, from 1; worked examples left out.
    for (const qint32 part : numbers.keys()) {
        QStringList inOrder;
        for (int k = 1; k <= numbers[part].size(); ++k) inOrder << QString::number(k);
        EXPECT_EQ(numbers[part], inOrder) << part;
    }
    EXPECT_EQ(numbers.keys(), QList<qint32>({1, 2, 3, 4, 5}));
    // Every part's question of the Use of English paper's part 3 is worth two.
    for (const PaperReview::Line& line : *review) EXPECT_EQ(line.MostPoints, line.Part == 3 ? 2 : 1);
    clsPaper useOfEnglish;
    useOfEnglish.setExamNr(1);
    useOfEnglish.setPaperNr(3);
    EXPECT_EQ(most, useOfEnglish.MostPoints());
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

} // namespace
