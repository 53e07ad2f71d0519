#pragma once

#include <QString>

// Keeps a second copy of the program from running on the same learners' file, however its name is reached
// (a link, a folder reached through a link, a hard link in another data folder). The lock is the system's lock
// on an open file (flock), which ends with the process that holds it, so a lock left by a copy that died is
// taken over. It belongs to the learners' file itself: the first copy holds a lock on that file, open for as long
// as it runs, and no lock file is made. A file not made yet has no lock of its own: until the data store has
// made it (HoldLearnersFile), the copy holds a lock file beside the file's real path (links resolved; a file
// not made yet by its folder's), which a copy started once the file is there honours too. That lock file holds
// the holder's process number for a person to read; it protects nothing that must survive a crash, so it is not
// synced. The folder is one that only this user may write in (made private when it is missing), so that no
// other account can take the lock first; when the folder cannot be made, or the lock cannot be made there (a
// full disk, which the start tells of when it opens the learners' file), the program runs without a lock. A
// folder others may write in, or a lock file that is there but cannot be used (a folder, a link, a pipe, a file
// the program did not write or the account may not open: left as it is), tells nothing of another copy: the
// learner is asked whether to run on without it. A learners' file the data store refuses by what stands at its
// name (platform::FaultAtTheName: a folder, a pipe, another account's file) takes no lock and asks nothing: the
// start ends at that refusal.
class SingleInstance {
public:
    // dataPath: the file the program's copies must not share; it and its folder need not exist yet.
    explicit SingleInstance(const QString& dataPath);
    // Gives the lock back and removes its file (the program's own only, never what was put in its place).
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process is the only running copy (and now holds the lock), or runs without a lock.
    bool IsFirst() const { return held_; }
    // Takes the learners' file's own lock once the data store has made the file (a first start); false when a copy
    // that reached the file by another name holds it meanwhile, so that this copy is a second one and ends.
    bool HoldLearnersFile();
    // The lock file's path; "" when the copy holds none (the learners' file's own lock, or none at all).
    QString LockPath() const { return fd_ >= 0 ? path_ : QString(); }

    // True when the lock file is there but could not be used, or the folder is open to others, so that another
    // copy may be running.
    bool LockUnusable() const { return trouble_ != Trouble::None; }
    // Tells the learner in plain words, with the lock file's or the folder's path, why the lock cannot be used
    // and that Tolvane may already be running, and asks whether to run on (Yes) or to end this start (No, the
    // default: Enter and Escape end it); true for Yes. Asked through the platform's message box, so only once
    // the application is made.
    bool AskToRunOn() const;

private:
    QString file_; // the learners' file's real path
    QString path_;
    int fd_ = -1;
    int fileFd_ = -1;
    bool held_ = false;
    enum class Trouble { None, UnusableFile, FolderOpenToOthers, FolderOfAnotherAccount } trouble_ = Trouble::None;
};
