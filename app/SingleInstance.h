#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps a second copy of the program from running on the same learners' file: the first copy holds a lock
// named after that file's path for as long as it runs, whichever installed copy of the program it is. A
// lock left by a copy that died is taken over. The lock is kept in a folder that only this user may open,
// so that no other account can take it first.
class SingleInstance {
public:
    // dataPath: the file the program's copies must not share; it need not exist yet. lockFolder empty: the
    // user's runtime folder when it is private, else a private folder in the user's cache folder; when
    // neither can be had, the program runs without a lock. A lockFolder given is used as it is.
    explicit SingleInstance(const QString& dataPath, const QString& lockFolder = {});
    // True when this process is the only running copy (and now holds the lock), or runs without a lock.
    bool IsFirst() const { return held_; }
    // "" when running without a lock.
    QString LockPath() const { return lock_ ? lock_->fileName() : QString(); }

private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};
