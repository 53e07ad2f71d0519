#pragma once

#include <QString>

namespace testsupport {

// Counts the times a file is put in place under its name in its folder (renamed onto the name) from the
// moment this is made. It reads what the kernel noted of the folder, so a count needs no waiting.
class FileReplacements {
public:
    explicit FileReplacements(const QString& path);
    ~FileReplacements();
    FileReplacements(const FileReplacements&) = delete;
    FileReplacements& operator=(const FileReplacements&) = delete;

    // The replacements so far.
    int Count();

private:
    int inotify_;
    QString name_;
    int count_ = 0;
};

} // namespace testsupport
