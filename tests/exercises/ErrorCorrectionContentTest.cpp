// Every shipped line of the error-correction screen, answered with each alternative of its own solution
// the way a learner types it, on the line the screen shows it on; and every scored question of the exam
// parts on that screen earning the full points of its paper part.
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "common/CheckAnswer.h"
#include "controls/UcErrorCorrection.h"
#include "controls/models/WordInLine.h"
#include "exams/clsQuestion.h"
#include "exercises/ExerciseCatalogue.h"
#include "support/ProgramFixture.h"

namespace {

using namespace mdlCommonObjects;

constexpr int kUseOfEnglishPaper = 3;
// The part of that paper whose lines each hold an extra word (or none).
constexpr int kExtraWordPart = 4;

QStringList Alternatives(const QString& solution) {
    return solution.contains(kAlternativeSeparator) ? SplitList(solution, kAlternativeSeparator)
                                                    : QStringList{solution.trimmed()};
}

class ErrorCorrectionContent : public ::testing::Test {
protected:
    ErrorCorrectionContent() {
        window.resize(700, 40);
        line = new UcErrorCorrection(&window);
        window.show();
    }

    // The line as the screen fills it, in or out of exam mode, after text was typed and Enter pressed.
    void Answer(const QString& question, const QString& solution, const QString& typed, bool exam) {
        line->setIsInExamMode(exam);
        line->Clean();
        line->setQuestion(question.trimmed() + " ");
        line->setSolution(solution);
        QTest::keyClicks(line->TextBox(), typed);
        QTest::keyClick(line->TextBox(), Qt::Key_Return);
    }

    struct Exercise {
        QString Theme;
        QString Name;
        QString ExamMode;
        int Part = 0;
        platform::Recordset Rows;
    };
    std::vector<Exercise> Exercises() {
        std::vector<Exercise> exercises;
        platform::Recordset catalogue = fx.Db().OpenRecordset(
            "SELECT e.Theme, e.UnitID, e.ExerciseID, e.Description_1, e.ExamMode, u.ExamPart FROM DemoExercises e "
            "LEFT JOIN Units u ON u.Theme = e.Theme AND u.UnitID = e.UnitID "
            "WHERE e.Layout = 'errorCorrection' ORDER BY e.ID");
        for (; !catalogue.IsEOF(); catalogue.MoveNext()) {
            const QString theme = catalogue.Fields("Theme").ToString();
            exercises.push_back(
                {theme, catalogue.Fields("Description_1").ToString(), catalogue.Fields("ExamMode").ToString(),
                 catalogue.Fields("ExamPart").ToInt(),
                 ExerciseCatalogue::ContentRows(fx.Db(), theme, short(catalogue.Fields("UnitID").ToInt()),
                                                short(catalogue.Fields("ExerciseID").ToInt()))});
        }
        return exercises;
    }

    testsupport::ProgramFixture fx;
    QWidget window;
    UcErrorCorrection* line = nullptr;
};

TEST_F(ErrorCorrectionContent, EveryShippedLineTakesEachAlternativeOfItsOwnSolution) {
    int practice = 0;
    for (Exercise& exercise : Exercises()) {
        if (exercise.ExamMode.startsWith("EXAM")) continue;
        ++practice;
        const std::string name = exercise.Name.toStdString();
        EXPECT_GT(exercise.Rows.RecordCount(), 0) << name << " has its text";
        EXPECT_LE(exercise.Rows.RecordCount(), 20) << name;
        for (platform::Recordset& rows = exercise.Rows; !rows.IsEOF(); rows.MoveNext()) {
            const QString question = rows.Fields("Question").ToString();
            const QString solution = rows.Fields("Solution").ToString();
            const std::string where = name + ", row " + rows.Fields("ID").ToString().toStdString();
            EXPECT_FALSE(question.trimmed().isEmpty() || rows.Fields("Solution").IsNull()) << where;
            EXPECT_LE(rows.Fields("ID").ToInt(), 32767) << where << ": a line reports its ID as a 16-bit number";
            if (solution == "-1") continue;
            for (const QString& alternative : Alternatives(solution)) {
                Answer(question, solution, alternative == kNoWordSolution ? QString(kNoWordTyped) : alternative, false);
                EXPECT_EQ(line->State(), ItemState::Right) << where << ": " << alternative.toStdString();
            }
            // A line with an extra word strikes the word through where it stands, not at the line's start.
            if (!solution.contains(kAlternativeSeparator) && solution != kNoWordSolution &&
                !WordInLine::ShowsGap(question)) {
                EXPECT_FALSE(line->Mark()->isHidden()) << where << ": the word is not in the line";
                EXPECT_GT(line->Mark()->x(), 2) << where << ": the word is not where it stands wrong";
            }
        }
    }
    EXPECT_GE(practice, 5);
}

TEST_F(ErrorCorrectionContent, EveryScoredQuestionOfTheExamPartsEarnsItsFullPoints) {
    QStringList parts;
    for (Exercise& exercise : Exercises()) {
        if (!exercise.ExamMode.startsWith("EXAM")) continue;
        platform::Recordset& rows = exercise.Rows;
        if (rows.RecordCount() == 0) continue;
        parts << exercise.ExamMode + " part " + QString::number(exercise.Part);
        const std::string name = exercise.Name.toStdString();
        EXPECT_GE(rows.RecordCount(), 5) << name;
        EXPECT_LE(rows.RecordCount(), 20) << name;
        const int fullPoints = exercise.Part == 3 ? 2 : 1;
        for (int lineNr = 1; !rows.IsEOF(); rows.MoveNext(), ++lineNr) {
            const QString solution = rows.Fields("Solution").ToString();
            const std::string where = name + ", line " + std::to_string(lineNr);
            // Line 1 may be a heading; lines 2 and 3 are the worked examples, the rest are scored questions.
            if (lineNr == 1) continue;
            EXPECT_NE(solution, "-1") << where << ": every line after the heading has a task";
            // The line and the paper's rule read the answer alike only when the extra-word part holds no
            // gap and the other parts a gap on every line.
            EXPECT_EQ(WordInLine::ShowsGap(rows.Fields("Question").ToString()), exercise.Part != kExtraWordPart)
                << where;
            const int question = lineNr - 2;
            for (const QString& alternative : Alternatives(solution)) {
                Answer(rows.Fields("Question").ToString(), solution,
                       alternative == kNoWordSolution ? QString() : alternative, true);
                clsQuestion scored;
                scored.InitQuestion(question, solution);
                scored.setIsExample(question <= 1);
                scored.setUserAnswer(line->Answer());
                scored.Check(kUseOfEnglishPaper, exercise.Part);
                EXPECT_EQ(scored.Points(), question <= 1 ? 0 : fullPoints)
                    << where << ": " << alternative.toStdString();
            }
        }
    }
    for (const QString exam : {"EXAM1", "EXAM2"}) {
        for (int part : {2, 4, 5}) {
            const QString name = exam + " part " + QString::number(part);
            EXPECT_TRUE(parts.contains(name)) << name.toStdString() << " has its text";
        }
    }
}

} // namespace
