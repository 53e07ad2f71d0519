#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps a second copy of the program from running on the same learners' file: the first copy holds a lock
// beside that file, in its folder, for as long as it runs. The lock depends on that file alone, so copies
// exclude each other whichever installed copy of the program they are and whatever session or environment
// they were started in. A lock left by a copy that died is taken over. The folder is one that only this
// user may open (made so when it is missing), so that no other account can take the lock first; when it is
// open to others or cannot be made, or the lock cannot be written there, the program runs without a lock.
class SingleInstance {
public:
    // dataPath: the file the program's copies must not share; it and its folder need not exist yet.
    explicit SingleInstance(const QString& dataPath);
    // True when this process is the only running copy (and now holds the lock), or runs without a lock.
    bool IsFirst() const { return held_; }
    // "" when running without a lock.
    QString LockPath() const { return lock_ ? lock_->fileName() : QString(); }

private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};
