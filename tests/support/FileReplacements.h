#pragma once

#include <QString>

namespace testsupport {

// Counts the times a file is put in place under its name in its folder (renamed onto the name), and the
// folders made in that folder, from the moment this is made. It reads what the kernel noted of the folder, so
// a count needs no waiting.
class FileReplacements {
public:
    explicit FileReplacements(const QString& path);
    ~FileReplacements();
    FileReplacements(const FileReplacements&) = delete;
    FileReplacements& operator=(const FileReplacements&) = delete;

    // The replacements so far.
    int Count();
    // The folders made so far.
    int FoldersMade();

private:
    void Read();

    int inotify_;
    QString name_;
    int count_ = 0;
    int foldersMade_ = 0;
};

} // namespace testsupport
