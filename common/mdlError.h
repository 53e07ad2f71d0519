#pragma once

#include <QString>
#include <exception>
#include <source_location>
#include <utility>

// The one error reporter. A handler that catches a failure hands its procedure name and a detail text to
// ReportError, which builds the fixed-format report of the failure being handled and shows it through the
// error-report window (the program installs that window; see platform/DialogSeams.h). Continue returns to
// the caller; Exit finishes what must not be lost (SetBeforeExit) and ends the process.
namespace mdlError {

// The process's exit code when the user ends the program from a report.
inline constexpr int kExitFromReportCode = 1;

// What an Exit from a report finishes before the process ends (a running exam paper is stored); start-up
// sets it once. Nothing else runs: no window is unloaded and the database is not closed first.
void SetBeforeExit(void (*finish)());

// Call from inside a catch block: the failure being handled supplies number, source, description and
// the last system error (an AppError gives its own; other exceptions give generic values). Outside a
// catch block the report shows number 0 and empty texts.
void ReportError(const QString& procedure, const QString& detail);

// The report text for a failure (exposed so the layout can be checked without showing a window).
// Lines are joined by CR LF; the date comes from platform::Now(). A failure of a data file (the content
// file or the learner data file, in use, disk full, not writable, damaged) is told first in the learner's
// words (platform::DataFileMessage), above the report, which keeps the statement among its details.
QString BuildErrorReport(const QString& procedure, const QString& detail, std::exception_ptr failure);

// The second form of detail: a line break, "Line: " and a step number, for a procedure that numbers its
// steps and reports the one that failed.
QString LineDetail(int step);
// The same with the source line of the failing call.
QString LineDetail(const std::source_location& where = std::source_location::current());

// The first form of detail: "Form name         : " and the window's name.
QString FormDetail(const QString& formName);

// Runs body; a failure is reported as ReportError(procedure, detail) and swallowed, so an event handler
// never lets an exception escape into Qt's event loop. Returns false when body failed.
template <class Body>
bool Guarded(const QString& procedure, const QString& detail, Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        try {
            ReportError(procedure, detail);
        } catch (...) {}
        return false;
    }
}

// Guarded for the loading of the window named formName: a failure is reported as its Form_Load.
template <class Body>
bool GuardedLoad(const QString& formName, Body&& body) noexcept {
    return Guarded(QStringLiteral("Form_Load"), FormDetail(formName), std::forward<Body>(body));
}

// Runs step and swallows its failure: for the steps that carry on whatever happened to the one before
// (closing menus, cleaning hover looks).
template <class Step>
void IgnoringFailure(Step&& step) noexcept {
    try {
        step();
    } catch (...) {}
}

} // namespace mdlError
