// Opens every multiple-choice exercise of the shipped content, built from the SQL in the repository, on the
// real screen: each one shows all its questions without a message, and every question and option can be
// read whole in its box.
#include "exercises/frmMultipleChoice.h"

#include <QFontMetrics>
#include <QTimer>

#include <gtest/gtest.h>

#include "controls/LabelText.h"
#include "controls/RadioOption.h"
#include "controls/Uc4Choice.h"
#include "controls/UcRadioButton.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/mdlMenuHide.h"
#include "platform/Fonts.h"
#include "support/FixtureDatabase.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

namespace {

// The question box of the large header: two lines of 582 px.
constexpr int kQuestionWidth = 582;
constexpr int kQuestionLines = 2;

// Every shipped Multiple Choice exercise runs on one screen, and each fault is added to a list
// instead of stopping the test, so a single run reports them all.
TEST(ShippedMultipleChoice, EveryExerciseShowsAllItsQuestionsReadably) {
    platform::InstallFontSubstitutions();
    mdlMenuHide::InitScreenMetrics(1024, 768);
    testsupport::ProgramFixture fx{testsupport::ShippedContentSql()};
    platform::ScopedDialogSeams seams;
    navtest::ScopedOpenWindows windows;

    // One screen is built once and reused for every exercise in the loop below, each one loaded
    // through SetData.
    auto* screen = new frmMultipleChoice();
    screen->Load();
    // With the timer stopped, the first tick of each exercise runs only when tmrClear_Timer is
    // called after SetData.
    screen->tmrClear()->stop();
    screen->show();

    // An option's column: what a caption too long for it is cut to.
    Uc4Choice& first = *screen->mc(1);
    // The first option gets a caption of 100 'W's, which cannot fit, so the width read next is the
    // column that any caption is cut to.
    first.setSolution0(QString(100, 'W'));
    const int column = first.Option(0)->width();
    // The probe is a free-standing radio button whose width follows its caption; a width above the
    // column means the caption would be cut.
    UcRadioButton probe;
    const QFontMetrics metrics(VerdanaFont());

    platform::Recordset exercises = fx.Db().OpenRecordset(
        "SELECT Theme, Description_1, UnitID, ExerciseID FROM Exercises WHERE Layout = 'Multiple Choice' ORDER BY ID");
    ASSERT_GT(exercises.RecordCount(), 0);
    QStringList faults;
    for (; !exercises.IsEOF(); exercises.MoveNext()) {
        const QString theme = exercises.Fields("Theme").ToString();
        const QString name = exercises.Fields("Description_1").ToString();
        // The counts are taken before loading, so only messages and reports raised by this
        // exercise are charged to it.
        const auto reportsBefore = seams.ErrorReports().size();
        const auto messagesBefore = seams.MessageBoxes().size();
        try {
            screen->SetData(name, theme);
            screen->tmrClear_Timer();
        } catch (const std::exception& e) {
            faults << name + ": " + e.what();
            continue;
        }
        if (seams.ErrorReports().size() != reportsBefore || seams.MessageBoxes().size() != messagesBefore) {
            faults << name + ": a message or an error report";
        }
        // The theme's own table holds this exercise's rows, and those rows fix the number of
        // questions the screen must show.
        const long rows =
            fx.Db()
                .OpenRecordset("SELECT * FROM [" + theme + "] WHERE UnitID = ? AND ExerciseID = ?",
                               {exercises.Fields("UnitID").ToInt(), exercises.Fields("ExerciseID").ToInt()})
                .RecordCount();
        // The four-row layout spends four table rows on each question, so 20 rows give 5
        // questions; every other layout uses one row for each question.
        const bool oneRow = MultipleChoiceQuestions::LayoutOf(theme) != MultipleChoiceQuestions::RowLayout::FourRows;
        if (screen->QuestionCount() != (oneRow ? rows : rows / 4)) faults << name + ": not every question shows";

        for (int n = 1; n <= screen->QuestionCount(); ++n) {
            Uc4Choice* item = screen->mc(n);
            const QString where = name + " question " + QString::number(n);
            // The bounding box is 582 px wide and 1000 px high, so only its width limits the
            // wrapping; a height above two line spacings means the question runs onto a third
            // line.
            const QRect wrapped =
                metrics.boundingRect(QRect(0, 0, kQuestionWidth, 1000), Qt::TextWordWrap, item->Question());
            if (wrapped.height() > kQuestionLines * metrics.lineSpacing()) faults << where + " is too long";
            for (const QString& option : {item->Solution0(), item->Solution1(), item->Solution2(), item->Solution3()}) {
                probe.setCaption(option);
                if (probe.width() > column) faults << where + ": option \"" + option + "\" is cut";
            }
        }
    }
    // All faults are joined into one failure message, one line each.
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

} // namespace
