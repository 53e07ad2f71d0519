#pragma once

#include <QString>

// Keeps a second copy of the program from running on the same learners' file: the first copy holds a lock
// beside that file, in its folder, for as long as it runs. The lock depends on that file alone, so copies
// exclude each other whichever installed copy of the program they are and whatever session or environment
// they were started in. The lock is the system's lock on an open lock file (flock), which ends with the
// process that holds it, so a lock left by a copy that died is taken over. The file holds the holder's
// process number for a person to read; it protects nothing that must survive a crash, so it is not synced.
// The folder is one that only this user may open (made so when it is missing), so that no other account
// can take the lock first; when it is open to others or cannot be made, or the lock cannot be written
// there, the program runs without a lock.
class SingleInstance {
public:
    // dataPath: the file the program's copies must not share; it and its folder need not exist yet.
    explicit SingleInstance(const QString& dataPath);
    // Gives the lock back and removes its file.
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process is the only running copy (and now holds the lock), or runs without a lock.
    bool IsFirst() const { return held_; }
    // "" when running without a lock.
    QString LockPath() const { return fd_ >= 0 ? path_ : QString(); }

private:
    QString path_;
    int fd_ = -1;
    bool held_ = false;
};
