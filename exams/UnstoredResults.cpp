#include "exams/UnstoredResults.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <sys/stat.h>

#include "app/mdlGlobalConst.h"
#include "common/mdlError.h"
#include "common/mdlExamsCommon.h"
#include "exams/mdlExams.h"
#include "platform/OwnFiles.h"
#include "platform/PrivateFiles.h"
#include "platform/Settings.h"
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
    platform::OwnFile entry;
    std::optional<Unstored> result;
};

Read ReadNote(const QString& path, platform::OwnFile entry) {
    Read read{path, entry, std::nullopt};
    QFile note(path);
    if (note.open(QIODevice::ReadOnly)) read.result = FromNote(note.read(platform::kLongestNote));
    return read;
}

} // namespace

QStringList Folders(const QString& LearnersFile) {
    const QString name = QStringLiteral("/results not stored");
    return {QFileInfo(LearnersFile).absolutePath() + name, platform::SettingsFolder(mdlGlobalConst::kAppName) + name};
}

QString Keep(const QString& LearnersFile, const Unstored& result) {
    const QByteArray text = NoteText(result);
    for (const QString& folder : Folders(LearnersFile)) {
        bool kept = false;
        mdlError::IgnoringFailure([&] {
            // What names a learner and their points is for no one else's eyes.
            if (!platform::MakePrivatePath(folder) || !platform::IsPrivateFolder(folder)) return;
            // Named only once written whole and synced: a note cut short by a kill is never found.
            platform::TempFile note = platform::TempFile::Unnamed(folder);
            note.Write(text);
            kept = note.NameFresh(platform::OwnFile::Note, folder, QStringLiteral("res")).Done();
        });
        if (kept) return folder;
    }
    return {};
}

QByteArray NoteText(const Unstored& result) {
    QStringList lines{QString::fromUtf8(platform::kNoteHeading),
                      kAccount + "=" + QString::fromLatin1(QUrl::toPercentEncoding(result.Account)),
                      kExam + "=" + QString::number(result.ExamNr), kPaper + "=" + QString::number(result.PaperNr),
                      kEnded + "=" + result.Ended.toString(Qt::ISODateWithMs)};
    if (result.Points) lines << kPoints + "=" + QString::number(*result.Points);
    return platform::SealedNote((lines.join('\n') + '\n').toUtf8());
}

std::optional<Unstored> FromNote(const QByteArray& text) {
    if (!platform::IsSealedNote(text.constData(), size_t(text.size()))) return std::nullopt;
    QStringList lines = QString::fromUtf8(text).split('\n');
    // The heading, and the seal and the empty rest after the last line end, are no values.
    lines.removeFirst();
    lines.removeLast();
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

namespace {

// That results were not stored, and their lines.
QString NotStored(const QList<Unstored>& results) {
    QStringList lines;
    for (const Unstored& result : results) lines << LineOf(result);
    const QString opening = results.size() == 1
                                ? "Tolvane could not store the result of this paper, so it is not among your exam "
                                  "results:"
                                : "Tolvane could not store the results of these papers, so they are not among your "
                                  "exam results:";
    return opening + "\r\n\r\n" + lines.join("\r\n");
}

} // namespace

QString Told(const QList<Unstored>& results) {
    if (results.isEmpty()) return {};
    return NotStored(results) + "\r\n\r\nThis message is shown only once.";
}

QString ToldKeptNowhere(const QList<Unstored>& results) {
    if (results.isEmpty()) return {};
    return NotStored(results) + "\r\n\r\n" + kKeptNowhere;
}

namespace {

// What the learner is told of what bears a note's name and could not be read.
QString ToldUnreadable(const QStringList& paths) {
    if (paths.isEmpty()) return {};
    QStringList names;
    for (const QString& path : paths) names << QFileInfo(path).fileName();
    const QString folder = QFileInfo(paths.constFirst()).absolutePath();
    return (paths.size() == 1 ? "A note in '" + folder +
                                    "' could not be read: it may hold the result of a paper that was not stored, "
                                    "and Tolvane has left it as it is: "
                              : "Notes in '" + folder +
                                    "' could not be read: they may hold results of papers that were not stored, "
                                    "and Tolvane has left them as they are: ") +
           names.join(", ") + ". Move or remove what you no longer need there; this is told at every start until then.";
}

// Whether something other than a folder of this account's stands at folder's name (a link, a file, another
// account's folder): the program neither looks into it nor keeps notes there.
bool StrangerAt(const QString& folder) {
    struct stat st {};
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 &&
           !(S_ISDIR(st.st_mode) && platform::IsThisAccounts(st));
}

// What the learner is told of such a thing at the notes folder's name.
QString ToldNotLookedInto(const QString& folder) {
    return "'" + folder +
           "' is not a folder Tolvane made but a link, a file, or a folder of another account's, so Tolvane does not "
           "look into it: notes of results that were not stored may lie where it leads, and are not told. Tolvane has "
           "left it as it is. Move it to another folder, and look there for what you need; this is told at every "
           "start until then.";
}

} // namespace

void TellKept(const QString& LearnersFile, const std::function<void(const QString& message)>& tell) {
    // Only the notes the program wrote whole, in a folder it made: whatever else is there, or the folder
    // being a link to a folder of the learner's, is left as it is; such a link is told, for what lies where it
    // leads. What bears a note's name but is not such a
    // note (one cut short, changed, or put there by someone else) may still hold a result: it is told and kept.
    // A note whose writer was killed before it named it, written whole under its hidden name, is a result too.
    QList<Read> notes;
    QStringList alsoTold;
    for (const QString& folder : Folders(LearnersFile)) {
        if (StrangerAt(folder)) {
            alsoTold << ToldNotLookedInto(folder);
            continue;
        }
        const QStringList own = platform::OwnEntriesIn(platform::OwnFile::Note, folder);
        QList<Read> found;
        for (const QString& path : own) found << ReadNote(path, platform::OwnFile::Note);
        for (const QString& path : platform::OwnEntriesIn(platform::OwnFile::UnfinishedNote, folder)) {
            found << ReadNote(path, platform::OwnFile::UnfinishedNote);
        }
        QStringList unreadable;
        for (const Read& note : found) {
            if (note.result) {
                notes << note;
            } else {
                unreadable << note.path;
            }
        }
        for (const QString& path : platform::NamedIn(platform::OwnFile::Note, folder)) {
            if (!own.contains(path)) unreadable << path;
        }
        unreadable.sort();
        if (!unreadable.isEmpty()) alsoTold << ToldUnreadable(unreadable);
    }
    QList<Unstored> results;
    for (const Read& note : notes) {
        if (!results.contains(*note.result)) results << *note.result;
    }
    std::stable_sort(results.begin(), results.end(),
                     [](const Unstored& a, const Unstored& b) { return a.Ended < b.Ended; });
    QStringList told = alsoTold;
    if (!results.isEmpty()) told.prepend(Told(results));
    if (!told.isEmpty()) tell(told.join("\r\n\r\n"));
    for (const Read& note : notes) platform::RemoveOwn(note.entry, note.path);
}

} // namespace UnstoredResults
