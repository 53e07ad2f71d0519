#pragma once

#include <QList>
#include <QString>

namespace platform {

// Whether this account may change a file of the program's, or a folder it keeps them in, and if not, why: the one
// place that asks it. A file of the program's is read and written (in place, or replaced by a new one beside it); a
// folder it keeps them in is read, changed and opened. The learner's words and the command that mends a cause are
// made from the cause, and roads that meet one cause compare equal, whatever their words.
enum class Refusal {
    None,          // nothing refuses it
    MissingFolder, // the folder it lies in is not there (where): the learner's account may make it
    NotAFolder,    // something other than a folder stands where a folder on its way belongs (where)
    OwnRights,     // the learner's own file or folder, or both, whose own rights refuse this account (own)
    OthersFile,    // a file of another account's (where), which the program never changes
    NotLet,        // rights other than the owner's own refuse it (where): another account's folder, an access list
    ReadOnlyDisk,  // the disk it lies on may only be read (where)
    Marked,        // it or its folder is marked against changes, immutable or append-only (where)
};

// A file or folder of the learner's own and the rights of the owner's it lacks.
struct OwnRightsLack {
    QString path;
    bool folder = false;
    QString letters; // of "rwx", in that order, as chmod u+ takes them

    bool operator==(const OwnRightsLack&) const = default;
};

struct ChangeCause {
    Refusal refusal = Refusal::None;
    QString where;
    QList<OwnRightsLack> own; // for OwnRights: the file's, then its folder's

    bool operator==(const ChangeCause&) const = default;
    bool Refused() const { return refusal != Refusal::None; }
    // Whether it is refused the reading or opening only: its writing would be let.
    bool OnlyReadRefused() const;
};

// What refuses this account the change of the file or folder at path, every link on the way and at its name followed:
// the file itself and the folder it lies in; for a file not there yet, the nearest folder above it that is there
// (NearestThere), in which the folders missing on its way would be made (MissingFolder where its own folder is
// missing). The system lets root past every right but a read-only disk and a mark against changes.
ChangeCause MayChange(const QString& path);

// What the learner does to mend cause alone, with the command that does it, quoted as ShellCommand quotes (chmod u+...
// for the learner's own rights, mkdir -p for a missing folder); "" where the learner cannot mend it alone.
QString MendWords(const ChangeCause& cause);

// What the refusal keeps from the file as a road tells it: "cannot be made" (a folder missing), "cannot be read" (its
// reading or opening refused alone), else "cannot be written".
QString RefusedWhat(const ChangeCause& cause);

} // namespace platform
