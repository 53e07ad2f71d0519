#include "platform/ChangeRights.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/OwnFiles.h"
#include "platform/RealPath.h"
#include "platform/ShellCommand.h"

namespace platform {

namespace {

// What a right of the owner's lets, for a file and for a folder.
struct OwnerRight {
    mode_t bit;
    int access;
    char letter;
    const char* ofFile; // "" where a file of the program's needs it not
    const char* ofFolder;
};
constexpr OwnerRight kOwnerRights[] = {
    {S_IRUSR, R_OK, 'r', "read", "read"},
    {S_IWUSR, W_OK, 'w', "write", "change"},
    {S_IXUSR, X_OK, 'x', "", "open"},
};

// What refuses the change of the file or folder at path, which is there (as st): a lack of the learner's own rights
// is added to cause.own, any other cause given back.
ChangeCause RefusalOf(const QString& path, const struct stat& st, ChangeCause& cause) {
    const QByteArray bytes = QFile::encodeName(path);
    const bool folder = S_ISDIR(st.st_mode);
    // Another account's file is never the program's to change, whatever its rights let.
    if (!folder && !IsThisAccounts(st)) return {Refusal::OthersFile, path, {}};
    int needed = 0;
    QString letters;
    for (const OwnerRight& right : kOwnerRights) {
        if (*(folder ? right.ofFolder : right.ofFile) == '\0') continue;
        needed |= right.access;
        if ((st.st_mode & right.bit) == 0) letters += QLatin1Char(right.letter);
    }
    if (::faccessat(AT_FDCWD, bytes.constData(), needed, AT_EACCESS) == 0) return {};
    // A disk that may only be read, or a mark against changes, refuses whatever the rights say, and the rights cannot
    // be changed there.
    struct statvfs disk {};
    if (::statvfs(bytes.constData(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0) {
        return {Refusal::ReadOnlyDisk, path, {}};
    }
    if (MarkedAgainstChange(AT_FDCWD, bytes.constData()) != 0) return {Refusal::Marked, path, {}};
    if (!IsThisAccounts(st) || letters.isEmpty()) return {Refusal::NotLet, path, {}};
    cause.own << OwnRightsLack{path, folder, letters};
    return {};
}

} // namespace

bool ChangeCause::OnlyReadRefused() const {
    if (refusal != Refusal::OwnRights) return false;
    for (const OwnRightsLack& lack : own) {
        if (lack.letters.contains(QLatin1Char('w'))) return false;
    }
    return true;
}

ChangeCause MayChange(const QString& path) {
    const QString real = RealPath(path);
    const QString there = NearestThere(path);
    const QString folder = QFileInfo(real).absolutePath();
    struct stat st {};
    if (::lstat(QFile::encodeName(there).constData(), &st) != 0) return {Refusal::NotLet, there, {}};
    if (there != real && !S_ISDIR(st.st_mode)) return {Refusal::NotAFolder, there, {}};
    ChangeCause cause;
    ChangeCause refused = RefusalOf(there, st, cause);
    // The folder the file lies in, where the file is there.
    struct stat inFolder {};
    if (!refused.Refused() && there == real && !S_ISDIR(st.st_mode) &&
        ::stat(QFile::encodeName(folder).constData(), &inFolder) == 0) {
        refused = RefusalOf(folder, inFolder, cause);
    }
    if (refused.Refused()) return refused;
    if (!cause.own.isEmpty()) {
        cause.refusal = Refusal::OwnRights;
        return cause;
    }
    if (there != real && there != folder) return {Refusal::MissingFolder, folder, {}};
    return {};
}

QString MendWords(const ChangeCause& cause) {
    if (cause.refusal == Refusal::MissingFolder) {
        return "the folder '" + cause.where + "' is not there. Your account may make it; in a terminal, run:\r\n\r\n" +
               ShellCommand("mkdir -p", {cause.where});
    }
    if (cause.refusal != Refusal::OwnRights) return {};
    QStringList refused;
    QStringList commands;
    for (const OwnRightsLack& lack : cause.own) {
        QStringList lets;
        for (const OwnerRight& right : kOwnerRights) {
            if (lack.letters.contains(QLatin1Char(right.letter))) {
                lets << QString::fromLatin1(lack.folder ? right.ofFolder : right.ofFile);
            }
        }
        const QString last = lets.takeLast();
        const QString verbs = lets.isEmpty() ? last : lets.join(", ") + " or " + last;
        refused << (lack.folder ? "the folder '" : "the file '") + lack.path +
                       "' is yours, but its own rights do not let your account " + verbs + " it";
        commands << ShellCommand("chmod u+" + lack.letters, {lack.path});
    }
    return refused.join("; ") + ". Your account may give them back itself; in a terminal, run:\r\n\r\n" +
           commands.join("\r\n");
}

QString RefusedWhat(const ChangeCause& cause) {
    if (cause.refusal == Refusal::MissingFolder) return QStringLiteral("cannot be made");
    return cause.OnlyReadRefused() ? QStringLiteral("cannot be read") : QStringLiteral("cannot be written");
}

} // namespace platform
