#include "exams/UnstoredResults.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QUrl>

#include <algorithm>

#include "common/mdlError.h"
#include "common/mdlExamsCommon.h"
#include "exams/mdlExams.h"
#include "platform/OwnFiles.h"
#include "platform/PrivateFiles.h"
#include "platform/TempFile.h"

namespace UnstoredResults {

namespace {

const QString kAccount = QStringLiteral("User");
const QString kExam = QStringLiteral("Exam");
const QString kPaper = QStringLiteral("Paper");
const QString kEnded = QStringLiteral("Ended");
const QString kPoints = QStringLiteral("Points");

std::optional<qint32> WholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || QString::number(value) != text) return std::nullopt;
    return value;
}

// The line that tells one result.
QString LineOf(const Unstored& result) {
    const QLocale english(QLocale::English);
    QString line = mdlExamsCommon::PaperName(result.PaperNr) + " paper of exam " + QString::number(result.ExamNr) +
                   ", " + english.toString(result.Ended, "d MMMM yyyy 'at' hh:mm") + ", user " + result.Account + ": ";
    if (result.Points) return line + mdlExams::PointsText(*result.Points);
    return line +
           (mdlExams::IsPaperScored(result.PaperNr) ? "its points could not be counted" : "this paper is not scored");
}

// A note read: its result, or none for a note of the program's that cannot be read.
struct Read {
    QString path;
    std::optional<Unstored> result;
};

Read ReadNote(const QString& path) {
    Read read{path, std::nullopt};
    QFile note(path);
    if (note.open(QIODevice::ReadOnly)) read.result = FromNote(note.read(platform::kLongestNote));
    return read;
}

} // namespace

QString Folder(const QString& LearnersFile) {
    return QFileInfo(LearnersFile).absolutePath() + QStringLiteral("/results not stored");
}

void Keep(const QString& LearnersFile, const Unstored& result) {
    mdlError::IgnoringFailure([&] {
        const QString folder = Folder(LearnersFile);
        // What names a learner and their points is for no one else's eyes.
        if (!platform::MakePrivatePath(folder) || !platform::IsPrivateFolder(folder)) return;
        // Created new and written whole, or removed again.
        platform::TempFile note(QStringLiteral("res"), folder);
        note.Write(NoteText(result));
        note.Close();
        note.Keep();
    });
}

QByteArray NoteText(const Unstored& result) {
    QStringList lines{QString::fromUtf8(platform::kNoteHeading),
                      kAccount + "=" + QString::fromLatin1(QUrl::toPercentEncoding(result.Account)),
                      kExam + "=" + QString::number(result.ExamNr), kPaper + "=" + QString::number(result.PaperNr),
                      kEnded + "=" + result.Ended.toString(Qt::ISODateWithMs)};
    if (result.Points) lines << kPoints + "=" + QString::number(*result.Points);
    return (lines.join('\n') + '\n').toUtf8();
}

std::optional<Unstored> FromNote(const QByteArray& text) {
    QStringList lines = QString::fromUtf8(text).split('\n');
    if (lines.value(0) != QString::fromUtf8(platform::kNoteHeading) || lines.constLast() != "") return std::nullopt;
    lines.removeFirst();
    lines.removeLast();
    QMap<QString, QString> values;
    for (const QString& line : lines) {
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || values.contains(line.left(equals))) return std::nullopt;
        values.insert(line.left(equals), line.mid(equals + 1));
    }
    Unstored result;
    result.Account = QUrl::fromPercentEncoding(values.take(kAccount).toLatin1());
    const std::optional<qint32> exam = WholeNumber(values.take(kExam));
    const std::optional<qint32> paper = WholeNumber(values.take(kPaper));
    result.Ended = QDateTime::fromString(values.take(kEnded), Qt::ISODateWithMs);
    if (values.contains(kPoints)) {
        result.Points = WholeNumber(values.take(kPoints));
        if (!result.Points) return std::nullopt;
    }
    if (!values.isEmpty() || result.Account.isEmpty() || !exam || *exam == 0 || !paper ||
        mdlExamsCommon::PaperName(*paper).isEmpty() || !result.Ended.isValid()) {
        return std::nullopt;
    }
    result.ExamNr = *exam;
    result.PaperNr = *paper;
    return result;
}

QString Told(const QList<Unstored>& results) {
    if (results.isEmpty()) return {};
    QStringList lines;
    for (const Unstored& result : results) lines << LineOf(result);
    const QString opening = results.size() == 1
                                ? "Tolvane could not store the result of this paper, so it is not among your exam "
                                  "results:"
                                : "Tolvane could not store the results of these papers, so they are not among your "
                                  "exam results:";
    return opening + "\r\n\r\n" + lines.join("\r\n") + "\r\n\r\nThis message is shown only once.";
}

void TellKept(const QString& LearnersFile, const std::function<void(const QString& message)>& tell) {
    // Only the notes the program wrote, in the folder it made: whatever else is there, or the folder being a
    // link to a folder of the learner's, is left as it is.
    QList<Read> notes;
    for (const QString& path : platform::OwnEntriesIn(platform::OwnFile::Note, Folder(LearnersFile)))
        notes << ReadNote(path);
    QList<Unstored> results;
    for (const Read& note : notes) {
        if (note.result) results << *note.result;
    }
    std::stable_sort(results.begin(), results.end(),
                     [](const Unstored& a, const Unstored& b) { return a.Ended < b.Ended; });
    if (!results.isEmpty()) tell(Told(results));
    for (const Read& note : notes) platform::RemoveOwn(platform::OwnFile::Note, note.path);
}

} // namespace UnstoredResults
