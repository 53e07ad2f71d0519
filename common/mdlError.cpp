#include "common/mdlError.h"

#include <QStringList>

#include <cstdlib>

#include "platform/AppError.h"
#include "platform/Clock.h"
#include "platform/DataFault.h"
#include "platform/DialogSeams.h"

namespace mdlError {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void (*gBeforeExit)() = nullptr;

// The labels line up in the window's fixed-pitch font.
QString Label(const QString& name) { return name.leftJustified(18) + QStringLiteral(": "); }

struct FailureValues {
    long number = 0;
    long lastSystemError = 0;
    QString source;
    QString description;
    QString told; // the learner's words for a failure of a data file
};

FailureValues ValuesOf(const std::exception_ptr& failure) {
    if (!failure) {
        return {};
    }
    try {
        std::rethrow_exception(failure);
    } catch (const platform::AppError& error) {
        return {error.Number(), error.LastSystemError(), error.Source(), error.Description(),
                platform::DataFileMessage(error)};
    } catch (const std::exception& error) {
        return {platform::Err::UnspecifiedFailure, 0, QStringLiteral("Tolvane"), QString::fromUtf8(error.what()), {}};
    } catch (...) {
        return {platform::Err::UnspecifiedFailure, 0, QStringLiteral("Tolvane"), QStringLiteral("Unknown failure"), {}};
    }
}

// The words for a failure of a data file open the report, whose window does not wrap its lines: they are
// broken at blanks to the columns its fixed-pitch box shows (a path longer than that keeps its line).
constexpr int kToldColumns = 54;

QString Wrapped(const QString& words) {
    QStringList lines;
    QString line;
    for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > kToldColumns) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) lines << line;
    return lines.join(kCrLf);
}

// Only blanks count as empty: a detail of the second form starts with a line break and keeps its line.
bool HasText(const QString& detail) {
    for (const QChar c : detail) {
        if (c != QLatin1Char(' ')) {
            return true;
        }
    }
    return false;
}

} // namespace

QString BuildErrorReport(const QString& procedure, const QString& detail, std::exception_ptr failure) {
    const FailureValues values = ValuesOf(failure);
    // A failure of a data file is told first in the learner's words, by the file that failed; the statement
    // and the engine's message stay in the details below.
    QString report = values.told.isEmpty() ? QString() : Wrapped(values.told) + kCrLf + kCrLf;
    report +=
        QStringList{
            QStringLiteral("Tolvane application error"),
            QString(27, QLatin1Char('-')),
            QString(),
            Label(QStringLiteral("Error date")) + platform::Now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
        }
            .join(kCrLf) +
        kCrLf;
    report += detail;
    if (HasText(detail)) {
        report += kCrLf;
    }
    report +=
        QStringList{
            Label(QStringLiteral("Procedure")) + procedure,
            Label(QStringLiteral("Error number")) + QString::number(values.number),
            Label(QStringLiteral("Last DLL error")) + QString::number(values.lastSystemError),
            Label(QStringLiteral("Error source")) + values.source,
            Label(QStringLiteral("Error description")) + values.description,
        }
            .join(kCrLf);
    return report;
}

void ReportError(const QString& procedure, const QString& detail) {
    const QString report = BuildErrorReport(procedure, detail, std::current_exception());
    if (platform::ShowErrorReport(report) == platform::ErrorReportChoice::Exit) {
        if (gBeforeExit) IgnoringFailure(gBeforeExit);
        // Ends here on purpose: no window is unloaded and the database is not closed first.
        std::_Exit(kExitFromReportCode);
    }
}

void SetBeforeExit(void (*finish)()) { gBeforeExit = finish; }

QString LineDetail(int step) { return kCrLf + QStringLiteral("Line: ") + QString::number(step); }

QString LineDetail(const std::source_location& where) { return LineDetail(int(where.line())); }

QString FormDetail(const QString& formName) { return Label(QStringLiteral("Form name")) + formName; }

} // namespace mdlError
