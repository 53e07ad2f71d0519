#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "platform/TempFile.h"

// The results of papers that could not be stored in the learners' file, kept for the next start to tell.
// When a paper's result is given up as the program ends, the learner may no longer see any window, and the
// standard error stream and the exit code are thrown away by a desktop session. So each such result is kept
// as a small note of its own, a private file in a private folder beside the learners' file (the file that
// failed is not needed to keep it) or, where that folder cannot be used, beside the program's settings, and
// the next start tells the learner which paper of which day was not stored and its points, once. A result
// no note could keep is told to the learner at once, to be written down.
namespace UnstoredResults {

// A paper whose result was not stored.
struct Unstored {
    QString Account; // the user name it was answered under
    qint32 ExamNr = 0;
    qint32 PaperNr = 0;
    QDateTime Ended; // when its result was given up
    // Its points; empty for a paper that is not scored or could not be scored.
    std::optional<qint32> Points;

    bool operator==(const Unstored&) const = default;
};

// The folders the notes of results meant for the learners' file at LearnersFile are kept in, in the order a
// note tries them: "results not stored" beside the learners' file, then, for where that one cannot be used (its
// folder locked against changes, a link at its name), the one beside the program's settings, on another path.
QStringList Folders(const QString& LearnersFile);

// How a note was kept.
enum class Keeping {
    Kept,      // named, and its name synced to the disk
    NotSynced, // named, but its folder could not be synced: should the computer lose power before the system
               // writes that folder, the note may be lost
    Nowhere,   // named nowhere: each folder refused it
};

// Why a folder of Folders could not keep a note.
struct Refusal {
    QString folder;
    // What stands at the folder's name, or at the name of a folder on its way, is no folder of this account's
    // that only it can open (a link, a file, a pipe, a folder of another account's or one others may look into).
    bool notPrivate = false;
    // Else the system error that stopped the note there (errno): making the folder, writing the note, naming it;
    // 0 where the system told none.
    int error = 0;

    bool operator==(const Refusal&) const = default;
};

struct KeptNote {
    Keeping keeping = Keeping::Nowhere;
    QString folder; // the folder it was named in; "" for Nowhere
    // Why each folder tried before could not keep it, in the order tried: every folder's, for Nowhere.
    QList<Refusal> refused;

    bool operator==(const KeptNote&) const = default;
};

// Keeps a note of result, naming the learners' file at LearnersFile it is meant for, for the next start, in the
// first of Folders that can keep it: a folder of this account's that only it can open, where the note gets its
// name only once it is written whole and synced. A note named counts as kept, though its folder could not be
// synced after it (NotSynced). A result no note keeps (Nowhere) is kept nowhere: the caller tells the learner so,
// and why (KeptNowhere). Nothing here waits or raises.
KeptNote Keep(const QString& LearnersFile, const Unstored& result);

// A note read: the result it keeps, and the learners' file it names; "" in a note of an earlier version, which
// named none.
struct Note {
    QString LearnersFile;
    Unstored Result;

    bool operator==(const Note&) const = default;
};

// A note's text, sealed (platform::SealedNote), and what it says back; a text that is no whole note of this
// program's says nothing.
QByteArray NoteText(const QString& LearnersFile, const Unstored& result);
std::optional<Note> FromNote(const QByteArray& text);

// What the learner is told of results, in the order given, whose notes go once told: that they are not told
// again; empty for none.
QString Told(const QList<Unstored>& results);

// What the learner is told of a result given up that no note could keep, after what the end tells of it: why, for
// each folder refused, naming it, in the words of its cause (platform::WriteFailedWords for the system's), and that
// it is kept nowhere else.
QString KeptNowhere(const QList<Refusal>& refused);

// A result given up that no note could keep, and why (Keep).
struct UnkeptResult {
    Unstored result;
    QList<Refusal> refused;
};
// The same, told of results on their own, with each paper, its day and its points, and why each folder refused
// them, each cause once; empty for none.
QString ToldKeptNowhere(const QList<UnkeptResult>& results);

// What the learner is told of a result given up whose note was kept, after what the end tells of it, in a window or
// on the standard error stream.
inline const QString kKept = QStringLiteral("Tolvane has kept a note of it and tells you of it at the next start.");

// What the learner is told of a result given up whose note was named but its folder not synced, after what the end
// tells of it.
inline const QString kNotSynced = "Tolvane has kept a note of it and tells you of it at the next start, but " +
                                  platform::NotSyncedWords("the note") + " Write the result down to be sure.";

// Tells the notes kept for the learners' file at LearnersFile through tell, oldest first and all at once, then
// forgets them, so that each is told once; a result kept twice is told once. The notes of a learners' file are
// those in the folder beside it, but for one naming another learners' file that is there in the same folder, and
// those in the folder beside the settings that name it; a note that names another learners' file is left alone, for
// a start on that file. One beside the settings of an earlier version, which names none, may be any learners'
// file's: it is told at every start, and left for the learner to remove. A note that
// cannot be removed (its folder or itself locked against changes) is told with why it comes back and what to do,
// at every start while it is there; that a result is not told again is said only of a result none of whose notes
// stays, never of the message as a whole, whose other parts may come back. A whole note under the hidden name its
// writer gave it before it was killed (where the file system keeps no file without a name) is a note as well. What
// bears a note's name but is no whole note the program wrote (one cut short, changed, or someone else's) is told
// as a note that could not be read, and left as it is, at every start while it is there. Anything else in the
// folder is left as it is and not looked into; so is the folder where something else stands at its name (a link,
// a file, another account's folder), which is told at every start while it is there. A note is forgotten only once
// tell has returned: a program ended while the learner reads the message tells it again at the next start.
void TellKept(const QString& LearnersFile, const std::function<void(const QString& message)>& tell);

} // namespace UnstoredResults
