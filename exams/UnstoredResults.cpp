#include "exams/UnstoredResults.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "common/mdlExamsCommon.h"
#include "exams/mdlExams.h"
#include "platform/AppError.h"
#include "platform/ChangeRights.h"
#include "platform/DataFault.h"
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
const QString kLearnersFile = QStringLiteral("File");

// The lines of a note beside the learners' file's path fit the room the reader leaves them, each with its key and
// line end: the heading, the account's name (at most four bytes a character, each written as three), the exam's and
// the paper's numbers (ten digits at most), the day (an ISO day and time with milliseconds and an offset, within
// 40), the points and the seal (a 32-digit sum).
constexpr off_t kLongestNoteLines =
    sizeof platform::kNoteHeading + sizeof "File=" + sizeof "User=" + 3 * 4 * mdlUser::kMaxUserNameLength +
    sizeof "Exam=" + 10 + sizeof "Paper=" + 10 + sizeof "Ended=" + 40 + sizeof "Points=" + 10 + sizeof "sum=" + 32;
static_assert(kLongestNoteLines <= platform::kNoteLinesBesideThePath);

std::optional<qint32> WholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || QString::number(value) != text) return std::nullopt;
    return value;
}

// A paper as a line names it: its name, its exam and its day.
QString PaperOf(const Unstored& result) {
    const QLocale english(QLocale::English);
    return mdlExamsCommon::PaperName(result.PaperNr) + " paper of exam " + QString::number(result.ExamNr) + ", " +
           english.toString(result.Ended, "d MMMM yyyy 'at' hh:mm");
}

// The line that tells one result.
QString LineOf(const Unstored& result) {
    const QString line = PaperOf(result) + ", user " + result.Account + ": ";
    if (result.Points) return line + mdlExams::PointsText(*result.Points);
    return line +
           (mdlExams::IsPaperScored(result.PaperNr) ? "its points could not be counted" : "this paper is not scored");
}

// A note found: the entry it was found as, and what it says; none for a note of the program's that cannot be
// read.
struct Read {
    QString path;
    platform::OwnFile entry;
    std::optional<Note> note;
};

Read ReadNote(const QString& path, platform::OwnFile entry) {
    const std::optional<QByteArray> text = platform::ReadOwn(entry, path, platform::kLongestNote);
    return {path, entry, text ? FromNote(*text) : std::nullopt};
}

} // namespace

QStringList Folders(const QString& LearnersFile) {
    const QString name = QStringLiteral("/results not stored");
    return {QFileInfo(LearnersFile).absolutePath() + name, platform::SettingsFolder(mdlGlobalConst::kAppName) + name};
}

namespace {

// Keeps text as a note in folder: Done where it is named and its name synced, Failed with named where only its
// folder could not be synced; else NotOurs where no folder of this account's that only it can open is there, or
// Failed with the system error that stopped it (Occupied where every fresh name was taken).
platform::TouchOutcome KeepIn(const QString& folder, const QByteArray& text) {
    using platform::Touched;
    // What names a learner and their points is for no one else's eyes.
    if (!platform::MakePrivatePath(folder)) {
        const int error = errno;
        if (error == EEXIST) return {Touched::NotOurs};
        return {Touched::Failed, error};
    }
    if (!platform::IsPrivateFolder(folder)) return {Touched::NotOurs};
    // A note longer than its reader reads would never be told: an account's name longer than the program lets one
    // be (another program wrote it) has no note.
    if (text.size() > platform::kLongestNote) return {Touched::Failed, ENAMETOOLONG};
    try {
        // Named only once written whole and synced: a note cut short by a kill is never found.
        platform::TempFile note = platform::TempFile::Unnamed(folder);
        note.Write(text);
        return note.NameFresh(platform::OwnFile::Note, folder, QStringLiteral("res"));
    } catch (const platform::AppError& e) {
        return {Touched::Failed, int(e.LastSystemError())};
    } catch (...) {
        return {Touched::Failed};
    }
}

// Why folder did not keep a note, from what came of keeping it there.
Refusal RefusalOf(const QString& folder, const platform::TouchOutcome& kept) {
    switch (kept.touched) {
    case platform::Touched::NotOurs:
        return {folder, true};
    case platform::Touched::Occupied:
        return {folder, false, EEXIST};
    default:
        return {folder, false, kept.error};
    }
}

// Why a folder refused a note, in the learner's words, naming it.
QString WordsOf(const Refusal& refusal) {
    if (refusal.notPrivate) {
        return "No note is kept in '" + refusal.folder +
               "': what stands at its name, or at the name of a folder on its way, is not a folder that only your "
               "account can open, but a link, a file, a pipe, or a folder of another account's or one that others "
               "may open.";
    }
    return platform::WriteFailedWords("A note in the folder '" + refusal.folder + "'", refusal.folder, refusal.error);
}

} // namespace

KeptNote Keep(const QString& LearnersFile, const Unstored& result) {
    const QByteArray text = NoteText(LearnersFile, result);
    KeptNote kept;
    for (const QString& folder : Folders(LearnersFile)) {
        const platform::TouchOutcome named = KeepIn(folder, text);
        if (named.Done() || named.named) {
            kept.keeping = named.Done() ? Keeping::Kept : Keeping::NotSynced;
            kept.folder = folder;
            return kept;
        }
        kept.refused << RefusalOf(folder, named);
    }
    return kept;
}

namespace {

// A note's text as the program writes it: naming the learners' file at LearnersFile, or, as an earlier version
// wrote it, none.
QByteArray NoteTextNaming(const QString* LearnersFile, const Unstored& result) {
    QStringList lines{QString::fromUtf8(platform::kNoteHeading)};
    if (LearnersFile) {
        lines << kLearnersFile + "=" + QString::fromLatin1(QFile::encodeName(*LearnersFile).toPercentEncoding());
    }
    lines << kAccount + "=" + QString::fromLatin1(QUrl::toPercentEncoding(result.Account))
          << kExam + "=" + QString::number(result.ExamNr) << kPaper + "=" + QString::number(result.PaperNr)
          << kEnded + "=" + result.Ended.toString(Qt::ISODateWithMs);
    if (result.Points) lines << kPoints + "=" + QString::number(*result.Points);
    return platform::SealedNote((lines.join('\n') + '\n').toUtf8());
}

} // namespace

QByteArray NoteText(const QString& LearnersFile, const Unstored& result) {
    return NoteTextNaming(&LearnersFile, result);
}

std::optional<Note> FromNote(const QByteArray& text) {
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
    Note note;
    const bool namesAFile = values.contains(kLearnersFile);
    note.LearnersFile = QFile::decodeName(QByteArray::fromPercentEncoding(values.take(kLearnersFile).toLatin1()));
    Unstored& result = note.Result;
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
    // Only a note in the very form the program writes says what the program wrote: a value in any other form (a
    // byte no encoding of the program's gives, a number or a day written otherwise) could be read as another.
    if (NoteTextNaming(namesAFile ? &note.LearnersFile : nullptr, result) != text) return std::nullopt;
    return note;
}

namespace {

// That results were not stored, and their lines.
QString NotStored(const QList<Unstored>& results) {
    QStringList lines;
    for (const Unstored& result : results) lines << LineOf(result);
    const QString opening = results.size() == 1
                                ? "Tolvane could not store the result of this paper, so it is not among your exam "
                                  "results and has no review:"
                                : "Tolvane could not store the results of these papers, so they are not among your "
                                  "exam results and have no review:";
    return opening + "\r\n\r\n" + lines.join("\r\n");
}

// That count results told are not told again: all of them, or the others than those the paragraphs before name.
QString NotToldAgain(qsizetype count, bool others) {
    if (others) {
        return count == 1 ? "The other result above is not told again." : "The other results above are not told again.";
    }
    return count == 1 ? "This result is not told again." : "These results are not told again.";
}

} // namespace

QString Told(const QList<Unstored>& results) {
    if (results.isEmpty()) return {};
    return NotStored(results) + "\r\n\r\n" + NotToldAgain(results.size(), false);
}

QString KeptNowhere(const QList<Refusal>& refused) {
    QStringList told{QStringLiteral("Tolvane could not keep a note to tell you of this at the next start either.")};
    for (const Refusal& refusal : refused) {
        const QString why = WordsOf(refusal);
        if (!told.contains(why)) told << why;
    }
    return (told << QStringLiteral("Write it down now; it is kept nowhere else.")).join(' ');
}

QString ToldKeptNowhere(const QList<UnkeptResult>& results) {
    if (results.isEmpty()) return {};
    QList<Unstored> unkept;
    QList<Refusal> refused;
    for (const UnkeptResult& each : results) {
        unkept << each.result;
        refused << each.refused;
    }
    return NotStored(unkept) + "\r\n\r\n" + KeptNowhere(refused);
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
    // Nothing stands at a name longer than the system takes (beside a learners' file whose path is as long).
    struct stat there {};
    return ::lstat(QFile::encodeName(folder).constData(), &there) == 0 &&
           platform::FindOwn(platform::OwnFile::NotesFolder, folder).touched == platform::Touched::NotOurs;
}

// What the learner is told of such a thing at the notes folder's name: a link or another account's folder may lead
// to notes, something that is no folder at all (a file, a pipe) holds none.
QString ToldNotLookedInto(const QString& folder) {
    struct stat there {};
    const bool found = ::lstat(QFile::encodeName(folder).constData(), &there) == 0;
    const QString untilThen = " Tolvane has left it as it is. Move it to another folder";
    const QString everyStart = "; this is told at every start until then.";
    if (found && !S_ISLNK(there.st_mode) && !S_ISDIR(there.st_mode)) {
        return "'" + folder +
               "' is not a folder but a file (or a pipe) at the name of the folder where Tolvane keeps notes of "
               "results "
               "that were not stored, so it keeps none there." +
               untilThen + " or remove it, so that Tolvane can keep its notes there again" + everyStart;
    }
    const bool link = found && S_ISLNK(there.st_mode);
    return "'" + folder + (link ? "' is not a folder Tolvane made but a link" : "' is a folder of another account's") +
           ", so Tolvane does not look into it: notes of results that were not stored may lie " +
           (link ? "where it leads" : "in it") + ", and are not told." + untilThen +
           ", and look there for what you need" + everyStart;
}

// A note of the learners' file's, to be told: whether it is removed once told, and if not, why it stays, as the
// learner is told it.
struct ToTell {
    Read read;
    bool removed = true;
    QString stays;
};

// The note in words: which paper it keeps, and where it is.
QString NoteNamed(const Read& read) {
    return "the note of the " + PaperOf(read.note->Result) + " ('" + read.path + "')";
}

// Why a note the system does not let Tolvane remove (refusal, an errno as platform::RemovalRefusal gives it) comes
// back, and what the learner can do about it.
QString ToldUnremovable(const Read& read, int refusal) {
    const QString cannot = "Tolvane cannot remove " + NoteNamed(read) + ": ";
    const QString comesBack = " So this is told again at every start until the note is gone. ";
    const QString removedNext = "The next start then tells it once more and removes the note.";
    switch (refusal) {
    case EACCES: {
        QString own = platform::MendWords(platform::MayChange(QFileInfo(read.path).absolutePath()));
        if (own.isEmpty()) {
            return cannot + "your account may not change the folder it lies in." + comesBack +
                   "Ask the person who looks after this computer to make that folder writable for your account. " +
                   removedNext;
        }
        own[0] = own[0].toUpper();
        return cannot + "your account may not change the folder it lies in." + comesBack + own + "\r\n\r\n" +
               removedNext;
    }
    case EPERM:
        return cannot + "the system marks the note or its folder as not to be changed (immutable or append-only)." +
               comesBack + "Whoever looks after this computer can lift that mark (chattr). " + removedNext;
    case EROFS:
        return cannot + "the disk it lies on may only be read." + comesBack +
               "Once that disk may be written again, the next start tells it once more and removes the note.";
    default:
        return cannot + "the system does not let it (" + qt_error_string(refusal) + ")." + comesBack +
               "Remove the note yourself once you have written the result down.";
    }
}

// Why a note of an earlier version beside the settings is told at every start and left.
QString ToldLeftForTheLearner(const Read& read) {
    return "Tolvane leaves " + NoteNamed(read) +
           " as it is: an earlier version of Tolvane kept it without writing down which learners' file it belongs "
           "to, so it is told at every start, whichever learners' file Tolvane opens. Remove that note once you "
           "have written the result down; this is told at every start until then.";
}

// Whether a note naming the learners' file at named is the one at LearnersFile's. Beside the settings it is the
// file's that it names. Beside the learners' file it is the file's unless it names another learners' file there, in
// the same folder, which shares the notes folder: the folder goes wherever the file goes, so a note naming where the
// file was before, or naming none, is the file's.
bool OfTheFile(const QString& named, const QString& LearnersFile, bool besideTheFile) {
    if (named == LearnersFile) return true;
    if (!besideTheFile || named.isEmpty()) return besideTheFile;
    const QFileInfo other(named);
    return other.absolutePath() != QFileInfo(LearnersFile).absolutePath() || !other.exists();
}

// The notes of the learners' file at LearnersFile in a note folder, and what is told besides (what bears a note's
// name and could not be read). Beside the settings, which every learners' file shares, a note that names no file is
// any file's, and is left for the learner.
QList<ToTell> NotesIn(const QString& folder, const QString& LearnersFile, bool besideTheFile, QStringList& alsoTold) {
    const QStringList own = platform::OwnEntriesIn(platform::OwnFile::Note, folder);
    QList<Read> found;
    for (const QString& path : own) found << ReadNote(path, platform::OwnFile::Note);
    for (const QString& path : platform::OwnEntriesIn(platform::OwnFile::UnfinishedNote, folder)) {
        found << ReadNote(path, platform::OwnFile::UnfinishedNote);
    }
    QList<ToTell> notes;
    QStringList unreadable;
    for (const Read& read : found) {
        if (!read.note) {
            unreadable << read.path;
        } else if (OfTheFile(read.note->LearnersFile, LearnersFile, besideTheFile)) {
            const int refusal = platform::RemovalRefusal(read.entry, read.path);
            notes << ToTell{read, true, refusal == 0 ? QString() : ToldUnremovable(read, refusal)};
        } else if (read.note->LearnersFile.isEmpty()) {
            notes << ToTell{read, false, ToldLeftForTheLearner(read)};
        }
    }
    for (const QString& path : platform::NamedIn(platform::OwnFile::Note, folder)) {
        if (!own.contains(path)) unreadable << path;
    }
    unreadable.sort();
    if (!unreadable.isEmpty()) alsoTold << ToldUnreadable(unreadable);
    return notes;
}

} // namespace

void TellKept(const QString& LearnersFile, const std::function<void(const QString& message)>& tell) {
    // Only the notes the program wrote whole, in a folder it made: whatever else is there, or the folder
    // being a link to a folder of the learner's, is left as it is; such a link is told, for what lies where it
    // leads. What bears a note's name but is not such a
    // note (one cut short, changed, or put there by someone else) may still hold a result: it is told and kept.
    // A note whose writer was killed before it named it, written whole under its hidden name, is a result too.
    QList<ToTell> notes;
    QStringList alsoTold;
    const QStringList folders = Folders(LearnersFile);
    for (qsizetype i = 0; i < folders.size(); ++i) {
        if (StrangerAt(folders[i])) {
            alsoTold << ToldNotLookedInto(folders[i]);
            continue;
        }
        notes << NotesIn(folders[i], LearnersFile, i == 0, alsoTold);
    }
    std::stable_sort(notes.begin(), notes.end(), [](const ToTell& a, const ToTell& b) {
        return a.read.note->Result.Ended < b.read.note->Result.Ended;
    });
    // A result comes back while a note of it stays; the others are told this once.
    QList<Unstored> results;
    QList<Unstored> comingBack;
    QStringList stays;
    for (const ToTell& note : notes) {
        const Unstored& result = note.read.note->Result;
        if (!results.contains(result)) results << result;
        if (note.stays.isEmpty()) continue;
        stays << note.stays;
        if (!comingBack.contains(result)) comingBack << result;
    }
    QStringList told = alsoTold;
    if (!comingBack.isEmpty()) {
        const qsizetype gone = results.size() - comingBack.size();
        if (gone > 0) stays << NotToldAgain(gone, true);
        told.prepend(NotStored(results) + "\r\n\r\n" + stays.join("\r\n\r\n"));
    } else if (!results.isEmpty()) {
        told.prepend(Told(results));
    }
    if (!told.isEmpty()) tell(told.join("\r\n\r\n"));
    for (const ToTell& note : notes) {
        if (note.removed) platform::RemoveOwn(note.read.entry, note.read.path);
    }
}

} // namespace UnstoredResults
