#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Keeps a second copy of the same program from running: the first copy holds a lock named after the
// program file's path for as long as it runs. A lock left by a copy that died is taken over.
class SingleInstance {
public:
    // lockFolder empty: the per-user runtime folder.
    explicit SingleInstance(const QString& programPath, const QString& lockFolder = {});
    // True when this process is the only running copy (and now holds the lock).
    bool IsFirst() const { return held_; }
    QString LockPath() const { return lock_->fileName(); }

private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
};
