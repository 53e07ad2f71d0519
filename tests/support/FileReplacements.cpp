#include "support/FileReplacements.h"

#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace testsupport {

FileReplacements::FileReplacements(const QString& path)
    : inotify_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(QFileInfo(path).fileName()) {
    // The kernel merges an event into the one before it when both are alike and the first is still unread,
    // so the other changes of the folder, and what is opened in it, are watched too: they stand between two
    // replacements.
    inotify_add_watch(inotify_, QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                      IN_MOVED_TO | IN_MOVED_FROM | IN_CREATE | IN_DELETE | IN_CLOSE_WRITE | IN_OPEN);
}

FileReplacements::~FileReplacements() { close(inotify_); }

int FileReplacements::Count() {
    Read();
    return count_;
}

int FileReplacements::FoldersMade() {
    Read();
    return foldersMade_;
}

void FileReplacements::Read() {
    alignas(inotify_event) std::array<char, 4096> buffer;
    ssize_t length = 0;
    while ((length = read(inotify_, buffer.data(), buffer.size())) > 0) {
        for (ssize_t at = 0; at < length;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            if ((event.mask & IN_MOVED_TO) && event.len > 0 && QFile::decodeName(name) == name_) ++count_;
            if ((event.mask & IN_CREATE) && (event.mask & IN_ISDIR)) ++foldersMade_;
            at += ssize_t(sizeof event + event.len);
        }
    }
}

} // namespace testsupport
