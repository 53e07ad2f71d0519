#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// The results of papers that could not be stored in the learners' file, kept for the next start to tell.
// When a paper's result is given up as the program ends, the learner may no longer see any window, and the
// standard error stream and the exit code are thrown away by a desktop session. So each such result is kept
// as a small note of its own, a private file in a private folder beside the learners' file (the file that
// failed is not needed to keep it), and the next start tells the learner which paper of which day was not
// stored and its points, once.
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

// The folder the notes of results meant for the learners' file at LearnersFile are kept in, beside it.
QString Folder(const QString& LearnersFile);

// Keeps a note of result, meant for the learners' file at LearnersFile, for the next start, at best: a note
// that cannot be written (no room, no folder that only this user can open) is left out without a word, and
// nothing here waits or raises. The note gets its name only once it is written whole and synced.
void Keep(const QString& LearnersFile, const Unstored& result);

// A note's text, sealed (platform::SealedNote), and what it says back; a text that is no whole note of this
// program's says nothing.
QByteArray NoteText(const Unstored& result);
std::optional<Unstored> FromNote(const QByteArray& text);

// What the learner is told of results, in the order given; empty for none.
QString Told(const QList<Unstored>& results);

// Tells the notes kept beside the learners' file at LearnersFile through tell, oldest first and all at
// once, then forgets them, so that each is told once. What bears a note's name but is no whole note the
// program wrote (one cut short, changed, or someone else's) is told as a note that could not be read, and
// left as it is, at every start while it is there. Anything else in the folder, or the folder being a link,
// is left as it is and not looked into. A note is forgotten only once tell has returned: a program ended
// while the learner reads the message tells it again at the next start.
void TellKept(const QString& LearnersFile, const std::function<void(const QString& message)>& tell);

} // namespace UnstoredResults
