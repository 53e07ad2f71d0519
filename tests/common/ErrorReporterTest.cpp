/*
 * Tests how mdlError builds and shows error reports. BuildErrorReport writes a fixed heading, the
 * date from the fake clock, an optional detail and then the number, last DLL error, source and
 * description taken from a failure. ReportError reads the exception being handled, shows the
 * report through the dialog seams, and returns or exits by the answer given. Guarded runs a
 * callable and reports any failure once. The fixture pins the clock to kWhen, so every report
 * shows the same date.
 */
#include "common/mdlError.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/AppError.h"
#include "platform/DataFault.h"
#include "platform/Database.h"
#include "platform/DialogSeams.h"
#include "support/FakeClock.h"
#include "support/FixtureDatabase.h"
#include "support/ScopedDialogSeams.h"

namespace {

const QDateTime kWhen(QDate(2024, 7, 5), QTime(8, 4, 9));

// Throws the given value and catches it, so an exception_ptr can be made from any type, including
// one not derived from std::exception such as an int.
std::exception_ptr Failure(auto thrown) {
    try {
        throw thrown;
    } catch (...) {
        return std::current_exception();
    }
}

// Builds the whole report with CRLF breaks. afterDate is placed right after the date line and must
// hold its own break, and the description ends the text with no break after it.
QString Expected(const QString& afterDate, const QString& number, const QString& lastError, const QString& source,
                 const QString& description) {
    return "Tolvane application error\r\n"
           "---------------------------\r\n"
           "\r\n"
           "Error date        : 2024-07-05 08:04:09\r\n" +
           afterDate +
           "Procedure         : Form_Load\r\n"
           "Error number      : " +
           number +
           "\r\n"
           "Last DLL error    : " +
           lastError +
           "\r\n"
           "Error source      : " +
           source +
           "\r\n"
           "Error description : " +
           description;
}

class ErrorReporter : public testing::Test {
protected:
    testsupport::FakeClock clock_{kWhen};
    // ScopedClock is declared after the clock it refers to, so it is built after it and released
    // before it.
    testsupport::ScopedClock useClock_{clock_};
};

TEST_F(ErrorReporter, ReportLayoutForEachKindOfFailure) {
    // AppError's fourth argument fills the last DLL error line, and without it that line reads 0.
    // ObjectErrorBase + 1 is expected to print as -2147221503. A std::exception gets
    // UnspecifiedFailure, the source "Tolvane" and its what() text. Any other thrown value gets
    // the same number and "Unknown failure". A null exception_ptr gives number 0 and an empty
    // source and description.
    const struct {
        const char* name;
        std::exception_ptr failure;
        QString number, lastError, source, description;
    } cases[] = {
        {"AppError", Failure(platform::AppError(10002, "Tolvane-Zedu.cAniCursor", "No such file", 2)), "10002", "2",
         "Tolvane-Zedu.cAniCursor", "No such file"},
        {"own error", Failure(platform::AppError(platform::ObjectErrorBase + 1, "Assert : Assertion error", "no menu")),
         "-2147221503", "0", "Assert : Assertion error", "no menu"},
        {"std::exception", Failure(std::out_of_range("index 7 past the end")),
         QString::number(platform::Err::UnspecifiedFailure), "0", "Tolvane", "index 7 past the end"},
        {"anything else", Failure(42), QString::number(platform::Err::UnspecifiedFailure), "0", "Tolvane",
         "Unknown failure"},
        {"no failure", nullptr, "0", "0", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mdlError::BuildErrorReport("Form_Load", "", c.failure),
                  Expected("", c.number, c.lastError, c.source, c.description))
            << c.name;
    }
}

TEST_F(ErrorReporter, DetailLineFollowsTheDateOnlyWhenItHasText) {
    const auto failure = Failure(platform::AppError(5, "Tolvane", "Invalid call"));
    // A break is added after the detail only when it has text besides blanks. A detail that starts
    // with a break, such as "\r\nLine: 31", still gets one more break after it.
    const struct {
        QString detail;
        QString afterDate;
    } cases[] = {
        {"", ""},
        {"Form name         : frmMain", "Form name         : frmMain\r\n"},
        {"\r\nLine: 31", "\r\nLine: 31\r\n"},
        // Blanks alone are kept but add no line break.
        {"   ", "   "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mdlError::BuildErrorReport("Form_Load", c.detail, failure),
                  Expected(c.afterDate, "5", "0", "Tolvane", "Invalid call"))
            << c.detail.toStdString();
    }
}

TEST(ErrorReporterDetails, FormAndLineForms) {
    EXPECT_EQ(mdlError::FormDetail("frmErrorCorrection"), "Form name         : frmErrorCorrection");
    // LineDetail with no argument is expected to give the line it is called from, which is the
    // next line.
    const int line = __LINE__ + 1;
    const QString detail = mdlError::LineDetail();
    EXPECT_EQ(detail, "\r\nLine: " + QString::number(line));
    EXPECT_EQ(mdlError::LineDetail(104), "\r\nLine: 104");
}

TEST_F(ErrorReporter, ContinueReturnsToTheHandlerWithTheReportShown) {
    // ScopedDialogSeams scripts the answer to the report dialog and records each report that is
    // shown.
    platform::ScopedDialogSeams seams;
    seams.AnswerErrorReport(platform::ErrorReportChoice::Continue);
    try {
        throw platform::AppError(platform::ObjectErrorBase + 1, "displayForm", "Layout not found");
    } catch (...) {
        // ReportError is called inside the catch block, so the exception being handled is the one
        // reported.
        mdlError::ReportError("displayForm", mdlError::FormDetail("frmMain"));
    }
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    EXPECT_EQ(seams.ErrorReports()[0], "Tolvane application error\r\n---------------------------\r\n\r\n"
                                       "Error date        : 2024-07-05 08:04:09\r\n"
                                       "Form name         : frmMain\r\n"
                                       "Procedure         : displayForm\r\n"
                                       "Error number      : -2147221503\r\n"
                                       "Last DLL error    : 0\r\n"
                                       "Error source      : displayForm\r\n"
                                       "Error description : Layout not found");
}

TEST(ErrorReporterDeathTest, ExitEndsTheProcessAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style runs the test again in a new process, so the exit from the report ends
    // only that process. The empty pattern accepts any stderr output, so only the exit code is
    // checked.
    EXPECT_EXIT(
        {
            platform::ScopedDialogSeams seams;
            seams.AnswerErrorReport(platform::ErrorReportChoice::Exit);
            try {
                throw std::runtime_error("broken");
            } catch (...) {
                mdlError::ReportError("tmrClear_Timer", "");
            }
        },
        testing::ExitedWithCode(mdlError::kExitFromReportCode), "");
}

TEST_F(ErrorReporter, GuardedReportsAFailureOnceAndSwallowsIt) {
    platform::ScopedDialogSeams seams;
    bool ran = false;
    // Guarded returns true when the callable returns normally, and then no report is shown.
    EXPECT_TRUE(mdlError::Guarded("cmdOk_Click", "", [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(seams.ErrorReports().isEmpty());

    // A thrown exception is reported once and does not leave Guarded, which returns false.
    EXPECT_FALSE(mdlError::Guarded("cmdOk_Click", "", [] { throw std::logic_error("bad state"); }));
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    EXPECT_TRUE(seams.ErrorReports()[0].endsWith("Error description : bad state"));
}

// A data file damaged while the program runs, read by a handler whose failure goes to the report: the report
// tells the learner first, in plain words, which file failed and what to do (the program's content file is
// installed again; the learner data file is moved aside), and keeps the engine's message and the statement
// among the details below, never in those words.
TEST_F(ErrorReporter, ADamagedDataFileIsToldFirstInPlainWords) {
    for (const bool contentFile : {true, false}) {
        SCOPED_TRACE(contentFile ? "the content file" : "the learner data file");
        const testsupport::DataFiles files = testsupport::OpenDataFiles();
        const QString& content = files.content;
        const QString& learners = files.learners;
        platform::Database* db = files.db.get();
        const QString table = contentFile ? "Words" : "Notes";
        // Damages the last page of the chosen table in one file, so the SELECT on that table
        // inside Guarded fails.
        ASSERT_TRUE(testsupport::DamageLastPageOf(contentFile ? content : learners, table));
        platform::ScopedDialogSeams seams;
        EXPECT_FALSE(mdlError::Guarded("Form_Load", mdlError::FormDetail("frmDictionary"),
                                       [&] { db->OpenRecordset("SELECT * FROM " + table); }));
        ASSERT_EQ(seams.ErrorReports().size(), 1);
        const QString told = contentFile ? platform::ContentFileMessage(platform::DataFault::Damaged, content)
                                         : platform::LearnersFileMessage(platform::DataFault::Damaged, learners);
        const QString report = seams.ErrorReports()[0];
        // The plain message is everything before the blank line that comes before the usual
        // heading; a position above 0 requires some text in front of it.
        const qsizetype heading = report.indexOf("\r\n\r\nTolvane application error\r\n");
        ASSERT_GT(heading, 0) << qPrintable(report);
        // The words open the report, broken at blanks to what its box shows without scrolling sideways.
        const QStringList lines = report.left(heading).split("\r\n");
        EXPECT_EQ(lines.join(' '), told) << qPrintable(report);
        for (const QString& line : lines) {
            // A line may be longer than 54 characters only when it has no blank at which it could
            // be broken.
            EXPECT_TRUE(line.size() <= 54 || !line.contains(' ')) << qPrintable(line);
        }
        EXPECT_TRUE(report.contains("Error description : ")) << qPrintable(report);
        EXPECT_TRUE(report.contains("SELECT * FROM " + table)) << qPrintable(report);
        // The engine's words and the statement appear only in the details below, never in the
        // plain message.
        EXPECT_FALSE(told.contains("SELECT") || told.contains("malformed")) << qPrintable(told);
    }
}

} // namespace
