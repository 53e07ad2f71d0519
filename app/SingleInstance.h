#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps a second copy of the same program from running: the first copy holds a lock named after the
// program file's path for as long as it runs. A lock left by a copy that died is taken over. The lock is
// kept in a folder that only this user may open, so that no other account can take it first.
class SingleInstance {
public:
    // lockFolder empty: the user's runtime folder when it is private, else a private folder in the user's
    // cache folder; when neither can be had, the program runs without a lock. A lockFolder given is used
    // as it is.
    explicit SingleInstance(const QString& programPath, const QString& lockFolder = {});
    // True when this process is the only running copy (and now holds the lock), or runs without a lock.
    bool IsFirst() const { return held_; }
    // "" when running without a lock.
    QString LockPath() const { return lock_ ? lock_->fileName() : QString(); }

private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};
