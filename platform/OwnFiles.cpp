#include "platform/OwnFiles.h"

#include "platform/DiskSync.h"

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// What the program's own files begin with. Each looks at the bytes only: the lock's is called from a signal
// handler.

bool SqliteOrEmpty(const char* head, size_t length, off_t size) {
    static constexpr char kHeader[] = "SQLite format 3"; // and its terminating zero, which the file holds too
    return size == 0 || (length >= sizeof kHeader && std::memcmp(head, kHeader, sizeof kHeader) == 0);
}

// A process number and a line end, or nothing: a lock made but not written yet.
bool ProcessNumberOrEmpty(const char* head, size_t length, off_t size) {
    constexpr off_t kLongest = 21;
    if (size == 0) return true;
    if (size > kLongest || off_t(length) != size || length < 2 || head[length - 1] != '\n') return false;
    for (size_t i = 0; i + 1 < length; ++i) {
        if (head[i] < '0' || head[i] > '9') return false;
    }
    return true;
}

bool WholeNote(const char* head, size_t length, off_t size) {
    return size <= kLongestNote && off_t(length) == size && IsSealedNote(head, length);
}

// What a file written before it is named may hold when it is a leftover: anything but a whole note, which is a
// result.
bool NoWholeNote(const char* head, size_t length, off_t size) { return !WholeNote(head, length, size); }

const QByteArray kSealKey = QByteArrayLiteral("sum=");

QByteArray SealOf(QByteArrayView lines) {
    return kSealKey + QCryptographicHash::hash(lines, QCryptographicHash::Sha256).toHex().left(32) + '\n';
}

bool RtfOrEmpty(const char* head, size_t length, off_t size) {
    static constexpr char kRtf[] = "{\\rtf";
    return size == 0 || (length >= sizeof kRtf - 1 && std::memcmp(head, kRtf, sizeof kRtf - 1) == 0);
}

using enum OwnFile;
constexpr OwnKind F = OwnKind::File;

// The learners' file is the real file a link of the learner's leads to, of whatever name the learner gave it: its
// family's names follow that name.
constexpr std::array kList{
    OwnFileEntry{LearnersFile, "learners' file", F, "*", LearnersFile, Proof::Never, nullptr},
    OwnFileEntry{LearnersJournal, "learners' journal", F, "*-journal", LearnersJournal, Proof::Never, nullptr},
    OwnFileEntry{LearnersWal, "learners' write-ahead log", F, "*-wal", LearnersWal, Proof::Never, nullptr},
    OwnFileEntry{LearnersShm, "learners' log index", F, "*-shm", LearnersShm, Proof::Never, nullptr},
    OwnFileEntry{LearnersBuild, "learners' file being built", F, "*.new-??????", LearnersBuild, Proof::Content,
                 SqliteOrEmpty},
    OwnFileEntry{LearnersLock, "single-copy lock", F, "*.lock", LearnersLock, Proof::Content, ProcessNumberOrEmpty},
    OwnFileEntry{NotesFolder, "notes folder", OwnKind::Folder, "results not stored", NotesFolder, Proof::Folder,
                 nullptr},
    OwnFileEntry{Note, "note of a result not stored", F, "res########.tmp", NotesFolder, Proof::Content, WholeNote},
    OwnFileEntry{SettingsFile, "settings file", F, "*", SettingsFile, Proof::AnyFile, nullptr},
    OwnFileEntry{SavingFolder, "settings' saving folder", OwnKind::Folder, ".*.ini.saving", SavingFolder, Proof::Folder,
                 nullptr},
    OwnFileEntry{SavingFile, "settings file being saved", F, "*.ini", SavingFolder, Proof::AnyFile, nullptr},
    OwnFileEntry{SetAside, "settings file set aside", F, "*.unreadable|*.unreadable.%", SetAside, Proof::Never,
                 nullptr},
    OwnFileEntry{PrintedPdf, "printed document", F, "*.pdf", PrintedPdf, Proof::Never, nullptr},
    OwnFileEntry{TemporaryFile, "file being written", F, "*", TemporaryFile, Proof::Identity, nullptr},
    OwnFileEntry{HelpDocument, "help page", F, "tvh########.tmp", HelpDocument, Proof::Content, RtfOrEmpty},
    OwnFileEntry{SavedFile, "file saved at a given name", F, "*", SavedFile, Proof::AnyFile, nullptr},
    OwnFileEntry{Unfinished, "file written before it is named", F, ".tv########.tmp", Unfinished, Proof::Unheld,
                 NoWholeNote},
    OwnFileEntry{UnfinishedNote, "note written before it was named", F, ".tv########.tmp", NotesFolder, Proof::Unheld,
                 WholeNote},
};

constexpr bool InOrder() {
    for (size_t i = 0; i < kList.size(); ++i) {
        if (size_t(kList[i].id) != i) return false;
    }
    return true;
}
static_assert(InOrder(), "the list is indexed by OwnFile");

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether name matches pattern[0..end) whole.
bool MatchOne(const char* pattern, const char* end, const char* name) {
    if (pattern == end) return *name == '\0';
    switch (*pattern) {
    case '*':
        for (const char* rest = name;; ++rest) {
            if (MatchOne(pattern + 1, end, rest)) return true;
            if (*rest == '\0') return false;
        }
    case '%':
        if (!IsDigit(*name)) return false;
        while (IsDigit(*name)) ++name;
        return MatchOne(pattern + 1, end, name);
    case '#':
        return IsHex(*name) && MatchOne(pattern + 1, end, name + 1);
    case '?':
        return IsAlnum(*name) && MatchOne(pattern + 1, end, name + 1);
    default:
        return *name == *pattern && MatchOne(pattern + 1, end, name + 1);
    }
}

bool Matches(const char* pattern, const char* name) {
    for (;;) {
        const char* bar = std::strchr(pattern, '|');
        const char* end = bar ? bar : pattern + std::strlen(pattern);
        if (MatchOne(pattern, end, name)) return true;
        if (!bar) return false;
        pattern = bar + 1;
    }
}

// A path cut into its folder and its last name, in a buffer of its own (no allocation: a signal handler
// calls this).
struct PathParts {
    char folder[PATH_MAX];
    const char* name = nullptr; // inside folder's buffer, after its end
    const char* folderName = nullptr;
};

bool Split(const char* path, PathParts& parts) {
    const size_t length = std::strlen(path);
    if (length == 0 || length >= sizeof parts.folder) return false;
    std::memcpy(parts.folder, path, length + 1);
    char* slash = std::strrchr(parts.folder, '/');
    if (!slash) {
        // A name alone lies in the working folder: "." then the name, which needs room for both.
        if (length + 3 > sizeof parts.folder) return false;
        std::memmove(parts.folder + 2, parts.folder, length + 1);
        parts.folder[0] = '.';
        parts.folder[1] = '\0';
        parts.name = parts.folder + 2;
    } else {
        parts.name = slash + 1;
        if (slash == parts.folder) {
            // "/name": the root folder. Its name is kept in the buffer's last bytes, free past the path.
            if (length + 3 > sizeof parts.folder) return false;
            std::memmove(parts.folder + 2, parts.folder + 1, length);
            parts.folder[1] = '\0';
            parts.name = parts.folder + 2;
        } else {
            *slash = '\0';
        }
    }
    const char* last = std::strrchr(parts.folder, '/');
    parts.folderName = last ? last + 1 : parts.folder;
    return *parts.name != '\0';
}

TouchOutcome Outcome(Touched touched, int error = 0) { return {touched, error}; }

bool OfKind(const OwnFileEntry& entry, const struct stat& st) {
    return entry.kind == OwnKind::File ? S_ISREG(st.st_mode) : S_ISDIR(st.st_mode);
}

// The one open of an entry, as OpenOwn tells: name in the folder open on folder, or with AT_FDCWD a path
// whose folders are the learner's layout. For Opening::Unnamed, name is the folder the file is made in.
// Async-signal-safe: RemoveOwn opens through it.
int OpenAt(const OwnFileEntry& entry, int folder, const char* name, int access, Opening opening) {
    int flags = access | O_CLOEXEC | O_NOCTTY;
    switch (opening) {
    case Opening::Existing:
        flags |= O_NOFOLLOW | O_NONBLOCK;
        break;
    case Opening::New:
        flags |= O_CREAT | O_EXCL | O_NOFOLLOW;
        break;
    case Opening::NewOrExisting:
        flags |= O_CREAT | O_NOFOLLOW | O_NONBLOCK;
        break;
    case Opening::Unnamed:
        flags |= O_TMPFILE;
        break;
    }
    if (entry.kind == OwnKind::Folder) flags |= O_DIRECTORY;
    int fd;
    do {
        fd = ::openat(folder, name, flags, S_IRUSR | S_IWUSR);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 || opening == Opening::New || opening == Opening::Unnamed) return fd;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && OfKind(entry, st) && IsThisAccounts(st)) return fd;
    ::close(fd);
    errno = EEXIST;
    return -1;
}

// Opens the folder an entry of `entry` lies in. A folder of the learner's layout is followed, links and all;
// for an entry inside another entry's folder, that folder must be that entry and the program's own, and a
// link at its name is not followed.
TouchOutcome OpenFolder(const OwnFileEntry& entry, const PathParts& parts, int& fd) {
    const bool ownFolder = entry.inside != entry.id;
    const auto open = [&](int access) {
        return ownFolder ? OpenAt(OwnFileOf(entry.inside), AT_FDCWD, parts.folder, access, Opening::Existing)
                         : ::open(parts.folder, access | O_DIRECTORY | O_CLOEXEC);
    };
    fd = open(O_RDONLY);
    // A folder the learner may enter and change but not read (mode 0300) still takes names made, renamed and
    // removed in it: a handle on the folder's place serves every step but listing and syncing it.
    if (fd < 0 && errno == EACCES) fd = open(O_PATH);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) return Outcome(Touched::Missing);
        if (error == ELOOP || error == ENOTDIR || error == EEXIST) return Outcome(Touched::NotOurs);
        return Outcome(Touched::Failed, error);
    }
    if (ownFolder && !Matches(OwnFileOf(entry.inside).pattern, parts.folderName)) {
        ::close(fd);
        fd = -1;
        return Outcome(Touched::NotOurs);
    }
    return Outcome(Touched::Done);
}

// Whether the regular file open on fd, of size bytes, holds what an entry of `entry` holds. Read from its
// start, leaving the file's offset where it was.
bool HoldsOwnContent(const OwnFileEntry& entry, int fd, off_t size) {
    char head[kLongestNote];
    size_t length = 0;
    while (length < sizeof head) {
        const ssize_t got = ::pread(fd, head + length, sizeof head - length, off_t(length));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        length += size_t(got);
    }
    return entry.holds(head, length, size);
}

// Whether what is open on fd, found as `found`, is an entry of `entry` and the program's own, its name aside.
bool OwnOpen(const OwnFileEntry& entry, int fd, const struct stat& found, const FileIdentity& made) {
    struct stat open {};
    if (::fstat(fd, &open) != 0 || open.st_dev != found.st_dev || open.st_ino != found.st_ino) return false;
    if (!OfKind(entry, open) || !IsThisAccounts(open)) return false;
    switch (entry.proof) {
    case Proof::AnyFile:
    case Proof::Folder:
        return true;
    case Proof::Identity:
        return made.inode != 0 && open.st_dev == made.device && open.st_ino == made.inode;
    case Proof::Content:
        return HoldsOwnContent(entry, fd, open.st_size);
    case Proof::Unheld:
        // A lock taken here goes with fd; one its writer holds, in this process or another, refuses it.
        return (entry.holds == nullptr || HoldsOwnContent(entry, fd, open.st_size)) &&
               ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    case Proof::Never:
        break;
    }
    return false;
}

// Whether name in the folder open on folderFd is an entry of `entry` and the program's own; Done when it is.
// found is what is there.
TouchOutcome Own(const OwnFileEntry& entry, int folderFd, const char* name, const FileIdentity& made,
                 struct stat& found) {
    if (!Matches(entry.pattern, name)) return Outcome(Touched::NotOurs);
    if (::fstatat(folderFd, name, &found, AT_SYMLINK_NOFOLLOW) != 0) {
        const int error = errno;
        return error == ENOENT ? Outcome(Touched::Missing) : Outcome(Touched::Failed, error);
    }
    if (entry.proof == Proof::Never || !OfKind(entry, found) || !IsThisAccounts(found)) {
        return Outcome(Touched::NotOurs);
    }
    switch (entry.proof) {
    case Proof::AnyFile:
    case Proof::Folder:
        return Outcome(Touched::Done);
    case Proof::Identity:
        return Outcome(made.inode != 0 && found.st_dev == made.device && found.st_ino == made.inode ? Touched::Done
                                                                                                    : Touched::NotOurs);
    case Proof::Content:
    case Proof::Unheld: {
        const int fd = OpenAt(entry, folderFd, name, O_RDONLY, Opening::Existing);
        if (fd < 0) return Outcome(Touched::NotOurs);
        const bool ours = OwnOpen(entry, fd, found, made);
        ::close(fd);
        return Outcome(ours ? Touched::Done : Touched::NotOurs);
    }
    case Proof::Never:
        break;
    }
    return Outcome(Touched::NotOurs);
}

// Whether name in folderFd is still what was found: narrows the moment in which something else could be
// put in its place between the look and the step.
bool StillThere(int folderFd, const char* name, const struct stat& found) {
    struct stat now {};
    return ::fstatat(folderFd, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == found.st_dev &&
           now.st_ino == found.st_ino;
}

class FolderFd {
public:
    FolderFd() = default;
    ~FolderFd() {
        if (fd >= 0) ::close(fd);
    }
    FolderFd(const FolderFd&) = delete;
    FolderFd& operator=(const FolderFd&) = delete;
    int fd = -1;
};

} // namespace

std::span<const OwnFileEntry> OwnFiles() { return kList; }

QByteArray SealedNote(const QByteArray& lines) { return lines + SealOf(lines); }

bool IsSealedNote(const char* text, size_t length) {
    constexpr size_t kHeading = sizeof kNoteHeading - 1;
    const QByteArrayView note(text, qsizetype(length));
    if (!note.startsWith(QByteArrayView(kNoteHeading, kHeading)) || note.size() <= qsizetype(kHeading) ||
        note[kHeading] != '\n' || !note.endsWith('\n')) {
        return false;
    }
    const qsizetype sealAt = note.chopped(1).lastIndexOf('\n') + 1;
    return sealAt > qsizetype(kHeading) && note.sliced(sealAt).toByteArray() == SealOf(note.first(sealAt));
}

const OwnFileEntry& OwnFileOf(OwnFile id) { return kList[size_t(id)]; }

bool IsThisAccounts(const struct stat& st) { return st.st_uid == ::geteuid(); }

bool IsOwnOpen(OwnFile what, int fd) {
    struct stat found {};
    return ::fstat(fd, &found) == 0 && OwnOpen(OwnFileOf(what), fd, found, {});
}

FileIdentity IdentityOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return {};
    return {st.st_dev, st.st_ino};
}

namespace {

// Whether what is at pathBytes is an entry of `entry` and the program's own, as Own tells, with its folder left
// open on folder and what is there in found. Async-signal-safe: RemoveOwn looks through it.
TouchOutcome Find(const OwnFileEntry& entry, const char* pathBytes, const FileIdentity& made, PathParts& parts,
                  FolderFd& folder, struct stat& found) {
    if (!Split(pathBytes, parts)) return Outcome(Touched::NotOurs);
    const TouchOutcome opened = OpenFolder(entry, parts, folder.fd);
    if (!opened.Done()) return opened;
    return Own(entry, folder.fd, parts.name, made, found);
}

// Whether an entry of `entry` goes by name, as OpenOwn opens it; EINVAL else. A file made without a name has
// none.
bool GoesBy(const OwnFileEntry& entry, const char* name, Opening opening) {
    if (opening == Opening::Unnamed || Matches(entry.pattern, name)) return true;
    errno = EINVAL;
    return false;
}

} // namespace

int MarkedAgainstChange(int folder, const char* name) {
    struct statx found {};
    const int flags = AT_SYMLINK_NOFOLLOW | (*name == '\0' ? AT_EMPTY_PATH : 0);
    // A file system without such marks has none to refuse by.
    if (::statx(folder, name, flags, STATX_TYPE, &found) != 0) return 0;
    constexpr auto kMarks = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    return (found.stx_attributes & found.stx_attributes_mask & kMarks) != 0 ? EPERM : 0;
}

TouchOutcome RemoveOwn(OwnFile what, const char* pathBytes, const FileIdentity& made) {
    const OwnFileEntry& entry = OwnFileOf(what);
    PathParts parts;
    FolderFd folder;
    struct stat found {};
    const TouchOutcome own = Find(entry, pathBytes, made, parts, folder, found);
    if (!own.Done()) return own;
    if (!StillThere(folder.fd, parts.name, found)) return Outcome(Touched::NotOurs);
    if (::unlinkat(folder.fd, parts.name, entry.kind == OwnKind::Folder ? AT_REMOVEDIR : 0) != 0) {
        return Outcome(Touched::Failed, errno);
    }
    return Outcome(Touched::Done);
}

TouchOutcome RemoveOwn(OwnFile what, const QString& path, const FileIdentity& made) {
    return RemoveOwn(what, QFile::encodeName(path).constData(), made);
}

TouchOutcome FindOwn(OwnFile what, const QString& path) {
    PathParts parts;
    FolderFd folder;
    struct stat found {};
    return Find(OwnFileOf(what), QFile::encodeName(path).constData(), {}, parts, folder, found);
}

int RemovalRefusal(OwnFile what, const QString& path) {
    const OwnFileEntry& entry = OwnFileOf(what);
    PathParts parts;
    FolderFd folder;
    struct stat found {};
    if (!Find(entry, QFile::encodeName(path).constData(), {}, parts, folder, found).Done()) return 0;
    // What the system checks as it removes a name: the folder's rights for this account (a read-only file system
    // refuses them too), then the marks of the folder and of what is removed.
    if (::faccessat(folder.fd, ".", W_OK | X_OK, AT_EACCESS) != 0) return errno;
    if (const int marked = MarkedAgainstChange(folder.fd, ""); marked != 0) return marked;
    return MarkedAgainstChange(folder.fd, parts.name);
}

int OpenOwn(OwnFile what, const QString& path, int access, Opening opening) {
    const OwnFileEntry& entry = OwnFileOf(what);
    // A file without a name is made in the folder path names, as "." in it.
    const QByteArray bytes = QFile::encodeName(opening == Opening::Unnamed ? path + QStringLiteral("/.") : path);
    PathParts parts;
    if (!Split(bytes.constData(), parts)) {
        errno = bytes.size() >= PATH_MAX ? ENAMETOOLONG : ENOENT;
        return -1;
    }
    if (!GoesBy(entry, parts.name, opening)) return -1;
    if (entry.inside == entry.id) return OpenAt(entry, AT_FDCWD, bytes.constData(), access, opening);
    FolderFd folder;
    const TouchOutcome opened = OpenFolder(entry, parts, folder.fd);
    if (!opened.Done()) {
        errno = opened.touched == Touched::Missing   ? ENOENT
                : opened.touched == Touched::NotOurs ? EEXIST
                                                     : opened.error;
        return -1;
    }
    return OpenAt(entry, folder.fd, parts.name, access, opening);
}

int OpenOwnIn(int folder, OwnFile what, const char* name, int access, Opening opening) {
    const OwnFileEntry& entry = OwnFileOf(what);
    return GoesBy(entry, name, opening) ? OpenAt(entry, folder, name, access, opening) : -1;
}

std::optional<QByteArray> ReadOwn(OwnFile what, const QString& path, std::optional<qsizetype> longest) {
    const int fd = OpenOwn(what, path, O_RDONLY, Opening::Existing);
    if (fd < 0) return std::nullopt;
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        // One byte past the longest tells a file that is longer.
        const size_t wanted =
            longest ? size_t(std::min<qsizetype>(*longest + 1 - bytes.size(), sizeof chunk)) : sizeof chunk;
        const ssize_t got = ::read(fd, chunk, wanted);
        if (got < 0 && errno == EINTR) continue;
        const int error = got < 0 ? errno : EFBIG;
        if (got > 0) bytes.append(chunk, got);
        if (got < 0 || (longest && bytes.size() > *longest)) {
            ::close(fd);
            errno = error;
            return std::nullopt;
        }
        if (got == 0) break;
    }
    ::close(fd);
    return bytes;
}

namespace {

// A name given, once the folder it went into is synced.
TouchOutcome NameSynced(int folder) {
    if (Sync(folder, Synced::FolderNames) == 0) return Outcome(Touched::Done);
    return {Touched::Failed, errno, true};
}

} // namespace

TouchOutcome RenameOwn(OwnFile what, const QString& from, OwnFile as, const QString& to, Replacing replacing,
                       const FileIdentity& made) {
    const OwnFileEntry& source = OwnFileOf(what);
    const OwnFileEntry& destination = OwnFileOf(as);
    PathParts fromParts;
    PathParts toParts;
    if (!Split(QFile::encodeName(from).constData(), fromParts) || !Split(QFile::encodeName(to).constData(), toParts) ||
        !Matches(destination.pattern, toParts.name)) {
        return Outcome(Touched::NotOurs);
    }
    FolderFd fromFolder;
    FolderFd toFolder;
    TouchOutcome opened = OpenFolder(source, fromParts, fromFolder.fd);
    if (!opened.Done()) return opened;
    opened = OpenFolder(destination, toParts, toFolder.fd);
    if (!opened.Done()) return opened.touched == Touched::Missing ? Outcome(Touched::Failed, ENOENT) : opened;
    struct stat found {};
    const TouchOutcome own = Own(source, fromFolder.fd, fromParts.name, made, found);
    if (!own.Done()) return own;
    if (replacing == Replacing::Nothing) {
        int result = ::renameat2(fromFolder.fd, fromParts.name, toFolder.fd, toParts.name, RENAME_NOREPLACE);
        // A file system that cannot rename without replacing (a network one) still links a file only under a
        // free name: the file gets its new name, then loses its old one.
        if (result != 0 && (errno == EINVAL || errno == ENOSYS) && source.kind == OwnKind::File) {
            result = ::linkat(fromFolder.fd, fromParts.name, toFolder.fd, toParts.name, 0);
            if (result == 0) ::unlinkat(fromFolder.fd, fromParts.name, 0);
        }
        if (result == 0) return NameSynced(toFolder.fd);
        const int error = errno;
        return error == EEXIST ? Outcome(Touched::Occupied) : Outcome(Touched::Failed, error);
    }
    struct stat there {};
    const TouchOutcome replaced = Own(destination, toFolder.fd, toParts.name, {}, there);
    if (replaced.touched == Touched::Failed) return replaced;
    if (replaced.touched == Touched::NotOurs) return Outcome(Touched::Occupied);
    if (!StillThere(fromFolder.fd, fromParts.name, found)) return Outcome(Touched::NotOurs);
    if (::renameat(fromFolder.fd, fromParts.name, toFolder.fd, toParts.name) != 0) {
        return Outcome(Touched::Failed, errno);
    }
    return NameSynced(toFolder.fd);
}

TouchOutcome NameOwn(int fd, OwnFile as, const QString& path, NameLasting lasting) {
    const OwnFileEntry& entry = OwnFileOf(as);
    PathParts parts;
    if (!Split(QFile::encodeName(path).constData(), parts) || !Matches(entry.pattern, parts.name)) {
        return Outcome(Touched::NotOurs);
    }
    FolderFd folder;
    const TouchOutcome opened = OpenFolder(entry, parts, folder.fd);
    if (!opened.Done()) return opened.touched == Touched::Missing ? Outcome(Touched::Failed, ENOENT) : opened;
    // Linked through the process's own view of its open files: naming a file by its handle alone
    // (AT_EMPTY_PATH) is for privileged processes only, and is tried only where that view is missing.
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    int linked = ::linkat(AT_FDCWD, self, folder.fd, parts.name, AT_SYMLINK_FOLLOW);
    if (linked != 0 && errno == ENOENT) linked = ::linkat(fd, "", folder.fd, parts.name, AT_EMPTY_PATH);
    if (linked != 0) {
        const int error = errno;
        return error == EEXIST ? Outcome(Touched::Occupied) : Outcome(Touched::Failed, error);
    }
    return lasting == NameLasting::Synced ? NameSynced(folder.fd) : Outcome(Touched::Done);
}

namespace {

// The paths in folder of the names of `entry` that pass keep(folder, name), in the order of their names.
template <typename Keep>
QStringList ListIn(const OwnFileEntry& entry, const QString& folder, Keep keep) {
    // The folder is found as the folder part of a path in it.
    PathParts parts;
    if (!Split(QFile::encodeName(folder + QStringLiteral("/x")).constData(), parts)) return {};
    FolderFd opened;
    if (!OpenFolder(entry, parts, opened.fd).Done()) return {};
    const int listed = ::dup(opened.fd);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0) ::close(listed);
        return {};
    }
    QStringList paths;
    while (const dirent* each = ::readdir(dir)) {
        if (Matches(entry.pattern, each->d_name) && keep(opened.fd, each->d_name)) {
            paths << folder + '/' + QFile::decodeName(each->d_name);
        }
    }
    ::closedir(dir);
    paths.sort();
    return paths;
}

} // namespace

QStringList NamedIn(OwnFile what, const QString& folder) {
    return ListIn(OwnFileOf(what), folder, [](int, const char*) { return true; });
}

QStringList OwnEntriesIn(OwnFile what, const QString& folder) {
    const OwnFileEntry& entry = OwnFileOf(what);
    return ListIn(entry, folder, [&entry](int folderFd, const char* name) {
        struct stat found {};
        return Own(entry, folderFd, name, {}, found).Done();
    });
}

} // namespace platform
