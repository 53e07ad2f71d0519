#include "platform/OwnFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "support/ScopedImmutable.h"
#include "support/TestEnvironment.h"

using namespace platform;

namespace {

// A name the entry goes by: its first pattern with each wildcard filled in.
QString ExampleName(const OwnFileEntry& entry) {
    QString name;
    for (const char* c = entry.pattern; *c != '\0' && *c != '|'; ++c) {
        switch (*c) {
        case '*':
            name += "learners";
            break;
        case '#':
            name += 'A';
            break;
        case '?':
            name += 'q';
            break;
        case '%':
            name += '2';
            break;
        default:
            name += QLatin1Char(*c);
        }
    }
    return name;
}

// What a file of the entry holds when the program wrote it.
QByteArray OwnContent(OwnFile id) {
    switch (id) {
    case OwnFile::LearnersFile:
    case OwnFile::LearnersBuild:
        return QByteArray("SQLite format 3\0 and pages", 26);
    case OwnFile::LearnersLock:
        return "4242\n";
    case OwnFile::Note:
    case OwnFile::UnfinishedNote:
        return SealedNote(QByteArray(kNoteHeading) + "\nUser=ann\n");
    case OwnFile::HelpDocument:
        return "{\\rtf1 help}";
    case OwnFile::LearnersJournal:
    case OwnFile::LearnersWal:
    case OwnFile::LearnersShm:
    case OwnFile::NotesFolder:
    case OwnFile::SettingsFile:
    case OwnFile::SavingFolder:
    case OwnFile::SavingFile:
    case OwnFile::SetAside:
    case OwnFile::PrintedPdf:
    case OwnFile::TemporaryFile:
    case OwnFile::SavedFile:
    case OwnFile::Unfinished:
        break;
    }
    return "[General]\nwritten=by the program\n";
}

const QByteArray kForeign = "The learner's own words, kept here by the learner.\n";

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

ino_t InodeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// The path of an entry in a fresh place: inside its folder's entry where it has one.
QString PlaceOf(const OwnFileEntry& entry, const QString& root) {
    if (entry.inside == entry.id) return root + '/' + ExampleName(entry);
    const QString folder = root + '/' + ExampleName(OwnFileOf(entry.inside));
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder + '/' + ExampleName(entry);
}

// Makes at path what the program makes for entry; the identity of what was made.
FileIdentity MakeOwn(const OwnFileEntry& entry, const QString& path) {
    if (entry.kind == OwnKind::Folder) {
        EXPECT_TRUE(QDir().mkdir(path));
        return {};
    }
    Write(path, OwnContent(entry.id));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return IdentityOf(file.handle());
}

// What may lie at an entry's name that the program did not make.
enum class Stranger { LinkToFile, LinkToFolder, OtherKind, Pipe, ForeignContent, Unreadable, OtherAccount };
constexpr Stranger kStrangers[] = {Stranger::LinkToFile,  Stranger::LinkToFolder,   Stranger::OtherKind,
                                   Stranger::Pipe,        Stranger::ForeignContent, Stranger::Unreadable,
                                   Stranger::OtherAccount};

// An account that is not this process's, for what another account made. Only root can give a file away, so
// that case is tried by root (as CI runs the suites), and by a learner only where such a file is found.
constexpr uid_t kOtherAccount = 65534;
bool CanMakeAnotherAccountsFile() { return ::geteuid() == 0; }

// Puts a stranger at path; the learner's file and folder it may point at lie in root.
void MakeStranger(Stranger stranger, const OwnFileEntry& entry, const QString& path, const QString& root) {
    const QString theirFile = root + "/their-file.txt";
    const QString theirFolder = root + "/their-folder";
    Write(theirFile, kForeign);
    ASSERT_TRUE(QDir().mkpath(theirFolder));
    Write(theirFolder + "/notes.txt", kForeign);
    const QByteArray at = QFile::encodeName(path);
    switch (stranger) {
    case Stranger::LinkToFile:
        ASSERT_EQ(::symlink(QFile::encodeName(theirFile).constData(), at.constData()), 0);
        break;
    case Stranger::LinkToFolder:
        ASSERT_EQ(::symlink(QFile::encodeName(theirFolder).constData(), at.constData()), 0);
        break;
    case Stranger::OtherKind:
        if (entry.kind == OwnKind::Folder) {
            Write(path, kForeign);
        } else {
            ASSERT_TRUE(QDir().mkdir(path));
            Write(path + "/notes.txt", kForeign);
        }
        break;
    case Stranger::Pipe:
        ASSERT_EQ(::mkfifo(at.constData(), 0600), 0);
        break;
    case Stranger::ForeignContent:
    case Stranger::Unreadable:
        if (entry.kind == OwnKind::Folder) {
            // A folder of the learner's at the name is the program's own folder by kind; what it holds is
            // the learner's and stays, as every removal step below proves of the entries inside it.
            ASSERT_EQ(::symlink(QFile::encodeName(theirFolder).constData(), at.constData()), 0);
        } else {
            Write(path, kForeign);
        }
        if (stranger == Stranger::Unreadable) ::chmod(at.constData(), 0);
        break;
    case Stranger::OtherAccount:
        // What the program itself would make there, made by another account.
        MakeOwn(entry, path);
        ASSERT_EQ(::chown(at.constData(), kOtherAccount, kOtherAccount), 0);
        break;
    }
}

// Everything under root, each path with its inode and content, to tell that nothing was touched.
QStringList Snapshot(const QString& root) {
    QStringList all;
    const QFileInfoList found =
        QDir(root).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& each : found) {
        const QString path = each.filePath();
        QString line = path + ' ' + QString::number(InodeOf(path));
        if (each.isSymLink()) {
            line += " -> " + each.symLinkTarget();
        } else if (each.isDir()) {
            all << Snapshot(path);
        } else if (each.isFile()) {
            line += ' ' + QString::fromUtf8(Read(path).toHex());
        }
        all << line;
    }
    return all;
}

} // namespace

// Every entry of the list, against everything the program did not make at its name: the step leaves it
// as it is, and the learner's file or folder a link points at too.
TEST(OwnFiles, RemovalLeavesEverythingThatIsNotTheProgramsOwn) {
    for (const OwnFileEntry& entry : OwnFiles()) {
        for (const Stranger stranger : kStrangers) {
            // A regular file of this account's at the name of an entry told by kind alone is that entry,
            // whatever it holds (the settings file an editor wrote, a save's leftover), as is one at the name
            // of an entry that takes the learner's words for its own.
            const bool byContent = stranger == Stranger::ForeignContent || stranger == Stranger::Unreadable;
            const bool anyContent =
                entry.proof == Proof::AnyFile ||
                (entry.proof == Proof::Unheld &&
                 (!entry.holds || entry.holds(kForeign.constData(), size_t(kForeign.size()), kForeign.size())));
            if (anyContent && byContent) continue;
            if (stranger == Stranger::OtherAccount && !CanMakeAnotherAccountsFile()) continue;
            SCOPED_TRACE(std::string(entry.name) + ", stranger " + std::to_string(int(stranger)));
            const QString root = testsupport::MakeTempDir("own-strangers");
            const QString path = PlaceOf(entry, root);
            MakeStranger(stranger, entry, path, root);
            const QStringList before = Snapshot(root);
            EXPECT_EQ(FindOwn(entry.id, path).touched, Touched::NotOurs);
            const TouchOutcome outcome = RemoveOwn(entry.id, path);
            EXPECT_EQ(outcome.touched, Touched::NotOurs);
            EXPECT_EQ(Snapshot(root), before);
        }
    }
}

// What the program made is removed, when the entry is one it removes at all; the engine's files and the
// files it keeps are never removed by it.
TEST(OwnFiles, RemovalTakesWhatTheProgramMade) {
    for (const OwnFileEntry& entry : OwnFiles()) {
        SCOPED_TRACE(entry.name);
        const QString root = testsupport::MakeTempDir("own-made");
        const QString path = PlaceOf(entry, root);
        const FileIdentity made = MakeOwn(entry, path);
        const bool removable = entry.proof != Proof::Never;
        // Found as its own without the identity of the file made, which only the process that made it knows.
        const bool foundWithout = removable && entry.proof != Proof::Identity;
        EXPECT_EQ(FindOwn(entry.id, path).touched, foundWithout ? Touched::Done : Touched::NotOurs);
        EXPECT_EQ(RemoveOwn(entry.id, path, made).touched, removable ? Touched::Done : Touched::NotOurs);
        EXPECT_EQ(QFileInfo::exists(path), !removable);
        EXPECT_EQ(RemoveOwn(entry.id, path, made).touched, removable ? Touched::Missing : Touched::NotOurs);
    }
}

// An entry that lies in a folder of the program's is the program's only there: its folder being a link to
// the learner's folder, or a folder of another name, leaves everything in it.
TEST(OwnFiles, AnEntryInsideAFolderIsOwnOnlyInsideTheRealFolder) {
    for (const OwnFileEntry& entry : OwnFiles()) {
        if (entry.inside == entry.id) continue;
        SCOPED_TRACE(entry.name);
        const QString root = testsupport::MakeTempDir("own-inside");
        const QString theirs = root + "/mywork";
        ASSERT_TRUE(QDir().mkpath(theirs));
        const QString looksOwn = theirs + '/' + ExampleName(entry);
        const FileIdentity made = MakeOwn(entry, looksOwn);
        const QString linked = root + '/' + ExampleName(OwnFileOf(entry.inside));
        ASSERT_EQ(::symlink(QFile::encodeName(theirs).constData(), QFile::encodeName(linked).constData()), 0);
        const QStringList before = Snapshot(root);
        EXPECT_EQ(RemoveOwn(entry.id, linked + '/' + ExampleName(entry), made).touched, Touched::NotOurs);
        EXPECT_EQ(RemoveOwn(entry.id, looksOwn, made).touched, Touched::NotOurs);
        EXPECT_TRUE(OwnEntriesIn(entry.id, linked).isEmpty());
        EXPECT_EQ(Snapshot(root), before);
    }
}

// The folders on the way are the learner's layout: through a link to the folder an entry lies in, the entry
// is the program's as it is in the real folder, and the link stays.
TEST(OwnFiles, AFolderOnTheWayThatIsALinkIsFollowed) {
    for (const OwnFileEntry& entry : OwnFiles()) {
        if (entry.inside != entry.id || entry.proof == Proof::Never) continue;
        SCOPED_TRACE(entry.name);
        const bool byIdentity = entry.proof == Proof::Identity;
        const QString root = testsupport::MakeTempDir("own-linked");
        ASSERT_TRUE(QDir().mkpath(root + "/real"));
        ASSERT_TRUE(QFile::link(root + "/real", root + "/linked"));
        const QString path = PlaceOf(entry, root + "/linked");
        const FileIdentity made = MakeOwn(entry, path);
        // A file known by its identity alone is found only by the process that made it.
        EXPECT_EQ(OwnEntriesIn(entry.id, root + "/linked"), byIdentity ? QStringList() : QStringList{path});
        EXPECT_EQ(RemoveOwn(entry.id, path, made).touched, Touched::Done);
        EXPECT_EQ(QDir(root + "/real").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList());
        EXPECT_EQ(QFileInfo(root + "/linked").symLinkTarget(), root + "/real");
    }
}

TEST(OwnFiles, NamesAreTheEntrysOwn) {
    struct Case {
        OwnFile id;
        const char* name;
        bool ours;
    };
    const Case cases[] = {
        {OwnFile::LearnersLock, "learners.sqlite.lock", true},
        {OwnFile::LearnersLock, "learners.sqlite.lock~", false},
        {OwnFile::LearnersBuild, "learners.sqlite.new-a1B2c3", true},
        {OwnFile::LearnersBuild, "learners.sqlite.new-a1B2c", false},
        {OwnFile::LearnersBuild, "learners.sqlite.new-a1B2c3.bak", false},
        // A learners' file a link leads to bears the learner's name, and its lock and build are named after it.
        {OwnFile::LearnersLock, "mydata.db.lock", true},
        {OwnFile::LearnersLock, "mydata.db.lock.bak", false},
        {OwnFile::LearnersBuild, "mydata.db.new-a1B2c3", true},
        {OwnFile::Note, "res0123ABCD.tmp", true},
        {OwnFile::Note, "learner-notes.txt", false},
        {OwnFile::Note, "res0123ABCG.tmp", false},
        {OwnFile::SavingFolder, ".Kelmor.ini.saving", true},
        {OwnFile::SavingFolder, "Kelmor.ini.saving", false},
        {OwnFile::Unfinished, ".tv0123ABCD.tmp", true},
        {OwnFile::Unfinished, "tv0123ABCD.tmp", false},
        {OwnFile::Unfinished, ".tv0123ABCD.tmp.pdf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString root = testsupport::MakeTempDir("own-names");
        const OwnFileEntry& entry = OwnFileOf(c.id);
        const QString folder = entry.inside == entry.id ? root : root + '/' + ExampleName(OwnFileOf(entry.inside));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + '/' + c.name;
        const FileIdentity made = MakeOwn(entry, path);
        EXPECT_EQ(RemoveOwn(c.id, path, made).Done(), c.ours);
        EXPECT_EQ(QFileInfo::exists(path), !c.ours);
    }
}

// A rename gives only a name of the entry it makes.
TEST(OwnFiles, RenameGivesOnlyTheEntrysNames) {
    struct Case {
        const char* name;
        bool ours;
    };
    const Case cases[] = {
        {"Kelmor.ini.unreadable", true},    {"Kelmor.ini.unreadable.12", true}, {"Kelmor.ini.unreadable.", false},
        {"Kelmor.ini.unreadable.x", false}, {"Kelmor.ini.bak", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString root = testsupport::MakeTempDir("own-rename-names");
        Write(root + "/Kelmor.ini", kForeign);
        const QString to = root + '/' + c.name;
        EXPECT_EQ(
            RenameOwn(OwnFile::SettingsFile, root + "/Kelmor.ini", OwnFile::SetAside, to, Replacing::Nothing).Done(),
            c.ours);
        EXPECT_EQ(QFileInfo::exists(to), c.ours);
        EXPECT_EQ(Read(c.ours ? to : root + "/Kelmor.ini"), kForeign);
    }
}

TEST(OwnFiles, ContentTellsTheProgramsFilesFromOthers) {
    struct Case {
        OwnFile id;
        QByteArray content;
        bool ours;
    };
    const Case cases[] = {
        {OwnFile::LearnersLock, "", true},
        {OwnFile::LearnersLock, "12\n", true},
        {OwnFile::LearnersLock, "12", false},
        {OwnFile::LearnersLock, "12\n13\n", false},
        {OwnFile::LearnersLock, "my lock\n", false},
        {OwnFile::LearnersBuild, "", true},
        {OwnFile::LearnersBuild, "SQLite format 3", false},
        {OwnFile::Note, SealedNote(QByteArray(kNoteHeading) + "\nExam=1\n"), true},
        // Cut short by a kill, changed, or written by someone else: no seal, or one of other lines.
        {OwnFile::Note, QByteArray(kNoteHeading) + "\nExam=1\n", false},
        {OwnFile::Note, SealedNote(QByteArray(kNoteHeading) + "\nExam=1\n").chopped(1), false},
        {OwnFile::Note, SealedNote(QByteArray(kNoteHeading) + "\nExam=1\n").replace("Exam=1", "Exam=2"), false},
        {OwnFile::Note, SealedNote(QByteArray(kNoteHeading) + "\nExam=1\n").sliced(0, 40), false},
        {OwnFile::Note, SealedNote("My own heading\nExam=1\n"), false},
        {OwnFile::Note, QByteArray(kNoteHeading), false},
        {OwnFile::Note, QByteArray(kNoteHeading) + "\n" + QByteArray(int(kLongestNote), 'x'), false},
        {OwnFile::Note, "", false},
        {OwnFile::HelpDocument, "", true},
        {OwnFile::HelpDocument, "{\\rtf1}", true},
        {OwnFile::HelpDocument, "{\\rt", false},
        // Written before it was named: a whole note is a result, never a leftover, and anything else is.
        {OwnFile::Unfinished, "half a docu", true},
        {OwnFile::Unfinished, SealedNote(QByteArray(kNoteHeading) + "\nExam=1\n"), false},
        {OwnFile::UnfinishedNote, SealedNote(QByteArray(kNoteHeading) + "\nExam=1\n"), true},
        {OwnFile::UnfinishedNote, QByteArray(kNoteHeading) + "\nExam=1\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(OwnFileOf(c.id).name + std::string(": ") + c.content.left(40).toStdString());
        const QString root = testsupport::MakeTempDir("own-content");
        const QString path = PlaceOf(OwnFileOf(c.id), root);
        Write(path, c.content);
        EXPECT_EQ(RemoveOwn(c.id, path).Done(), c.ours);
        EXPECT_EQ(QFileInfo::exists(path), !c.ours);
    }
}

// A file this process made is its own only while it is that very file: one put in its place since is not.
TEST(OwnFiles, AFileMadeIsOwnByIdentity) {
    const QString root = testsupport::MakeTempDir("own-identity");
    const QString path = root + "/tvh0123ABCD.tmp";
    const FileIdentity made = MakeOwn(OwnFileOf(OwnFile::TemporaryFile), path);
    // Held open, as the program holds what it writes, so that the system gives the new file another number.
    QFile held(path);
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    ASSERT_TRUE(QFile::remove(path));
    Write(path, kForeign);
    EXPECT_EQ(RemoveOwn(OwnFile::TemporaryFile, path, made).touched, Touched::NotOurs);
    EXPECT_EQ(RemoveOwn(OwnFile::TemporaryFile, path).touched, Touched::NotOurs);
    EXPECT_EQ(Read(path), kForeign);
}

TEST(OwnFiles, RenameNeverReplacesWhatIsNotToBeReplaced) {
    const QString root = testsupport::MakeTempDir("own-rename");
    const QString settings = root + "/Kelmor.ini";
    const QString saving = root + "/.Kelmor.ini.saving";
    ASSERT_TRUE(QDir().mkpath(saving));
    const QString staged = saving + "/Kelmor.ini";

    // Nothing in the way: renamed.
    Write(staged, "[General]\na=1\n");
    EXPECT_TRUE(RenameOwn(OwnFile::SavingFile, staged, OwnFile::SettingsFile, settings, Replacing::OwnOnly).Done());
    EXPECT_EQ(Read(settings), "[General]\na=1\n");

    // The program's own file in the way: replaced when asked to, never when the destination must be free.
    Write(staged, "[General]\na=2\n");
    EXPECT_EQ(RenameOwn(OwnFile::SavingFile, staged, OwnFile::SettingsFile, settings, Replacing::Nothing).touched,
              Touched::Occupied);
    EXPECT_EQ(Read(settings), "[General]\na=1\n");
    EXPECT_TRUE(RenameOwn(OwnFile::SavingFile, staged, OwnFile::SettingsFile, settings, Replacing::OwnOnly).Done());
    EXPECT_EQ(Read(settings), "[General]\na=2\n");

    // A link, a folder or a pipe in the way stays, and so does the file being renamed.
    for (const Stranger stranger :
         {Stranger::LinkToFile, Stranger::LinkToFolder, Stranger::OtherKind, Stranger::Pipe}) {
        SCOPED_TRACE(int(stranger));
        const QString place = testsupport::MakeTempDir("own-rename-stranger");
        const QString savingHere = place + "/.Kelmor.ini.saving";
        ASSERT_TRUE(QDir().mkpath(savingHere));
        Write(savingHere + "/Kelmor.ini", "[General]\na=3\n");
        MakeStranger(stranger, OwnFileOf(OwnFile::SettingsFile), place + "/Kelmor.ini", place);
        const QStringList before = Snapshot(place);
        EXPECT_EQ(RenameOwn(OwnFile::SavingFile, savingHere + "/Kelmor.ini", OwnFile::SettingsFile,
                            place + "/Kelmor.ini", Replacing::OwnOnly)
                      .touched,
                  Touched::Occupied);
        EXPECT_EQ(Snapshot(place), before);
    }

    // A source that is a link is not renamed, whatever it points at.
    const QString linkSource = saving + "/Kelmor.ini";
    ASSERT_EQ(::symlink(QFile::encodeName(settings).constData(), QFile::encodeName(linkSource).constData()), 0);
    EXPECT_EQ(RenameOwn(OwnFile::SavingFile, linkSource, OwnFile::SetAside, root + "/Kelmor.ini.unreadable",
                        Replacing::Nothing)
                  .touched,
              Touched::NotOurs);
    EXPECT_FALSE(QFileInfo::exists(root + "/Kelmor.ini.unreadable"));
}

TEST(OwnFiles, EntriesInAFolderAreTheProgramsOwnOnly) {
    const QString root = testsupport::MakeTempDir("own-listed");
    const QString notes = root + "/results not stored";
    ASSERT_TRUE(QDir().mkpath(notes));
    Write(notes + "/res00000001.tmp", SealedNote(QByteArray(kNoteHeading) + "\nExam=1\n"));
    Write(notes + "/res00000002.tmp", kForeign);
    Write(notes + "/learner-notes.txt", SealedNote(QByteArray(kNoteHeading) + "\n"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(notes + "/res00000003.tmp").constData(), 0600), 0);
    Write(notes + "/res00000004.tmp", QByteArray(kNoteHeading) + "\nExam=1\n");
    EXPECT_EQ(OwnEntriesIn(OwnFile::Note, notes), QStringList{notes + "/res00000001.tmp"});
    // By name alone, whatever each is: what the program would read as a note and cannot tell as its own.
    EXPECT_EQ(NamedIn(OwnFile::Note, notes), QStringList({notes + "/res00000001.tmp", notes + "/res00000002.tmp",
                                                          notes + "/res00000003.tmp", notes + "/res00000004.tmp"}));
}

namespace {

// The ways an entry of the kind may be opened.
std::vector<Opening> OpeningsOf(const OwnFileEntry& entry) {
    if (entry.kind == OwnKind::Folder) return {Opening::Existing};
    return {Opening::Existing, Opening::New, Opening::NewOrExisting};
}

// Whether an opening reaches past what is at the name: a regular file of this account's is the entry's by kind
// and owner, whatever it holds (what it holds is for IsOwnOpen), so only a new file must not open it.
bool OpensAny(Stranger stranger, Opening opening) {
    return (stranger == Stranger::ForeignContent || stranger == Stranger::Unreadable) && opening != Opening::New;
}

} // namespace

// Every entry of the list, against everything at its name that is not of its kind or this account's: no opening
// opens it, nor ReadOwn reads it, follows it or changes it, and the learner's file or folder a link points at stays.
TEST(OwnFiles, OpeningNeverOpensWhatIsNotTheProgramsOwn) {
    for (const OwnFileEntry& entry : OwnFiles()) {
        for (const Stranger stranger : kStrangers) {
            if (stranger == Stranger::OtherAccount && !CanMakeAnotherAccountsFile()) continue;
            for (const Opening opening : OpeningsOf(entry)) {
                if (OpensAny(stranger, opening)) continue;
                SCOPED_TRACE(std::string(entry.name) + ", stranger " + std::to_string(int(stranger)) + ", opening " +
                             std::to_string(int(opening)));
                const QString root = testsupport::MakeTempDir("own-open-strangers");
                const QString path = PlaceOf(entry, root);
                MakeStranger(stranger, entry, path, root);
                const QStringList before = Snapshot(root);
                const int fd = OpenOwn(entry.id, path, entry.kind == OwnKind::Folder ? O_RDONLY : O_RDWR, opening);
                EXPECT_EQ(fd, -1);
                if (fd >= 0) ::close(fd);
                if (entry.kind == OwnKind::File && opening == Opening::Existing) {
                    EXPECT_FALSE(ReadOwn(entry.id, path).has_value());
                }
                EXPECT_EQ(Snapshot(root), before);
            }
        }
    }
}

// A file is made private and only when nothing is there; what the program made is opened again as it is.
TEST(OwnFiles, OpeningMakesPrivateFilesAndOpensThoseOfTheProgram) {
    for (const OwnFileEntry& entry : OwnFiles()) {
        if (entry.kind == OwnKind::Folder) continue;
        SCOPED_TRACE(entry.name);
        const QString root = testsupport::MakeTempDir("own-open");
        const QString path = PlaceOf(entry, root);
        const QByteArray at = QFile::encodeName(path);
        EXPECT_EQ(OpenOwn(entry.id, path, O_RDONLY, Opening::Existing), -1);
        EXPECT_EQ(errno, ENOENT);
        for (const Opening making : {Opening::New, Opening::NewOrExisting}) {
            // Private whatever the process lets files be made with.
            const mode_t mask = ::umask(0);
            const int made = OpenOwn(entry.id, path, O_WRONLY, making);
            ::umask(mask);
            ASSERT_GE(made, 0);
            ASSERT_EQ(::write(made, "kept", 4), 4);
            ::close(made);
            struct stat st {};
            ASSERT_EQ(::lstat(at.constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0600u);
            EXPECT_EQ(OpenOwn(entry.id, path, O_WRONLY, Opening::New), -1);
            EXPECT_EQ(errno, EEXIST);
            for (const Opening again : {Opening::Existing, Opening::NewOrExisting}) {
                const int opened = OpenOwn(entry.id, path, O_RDONLY, again);
                EXPECT_GE(opened, 0);
                if (opened >= 0) ::close(opened);
            }
            EXPECT_EQ(Read(path), "kept");
            EXPECT_EQ(ReadOwn(entry.id, path).value_or("<not read>"), "kept");
            ASSERT_TRUE(QFile::remove(path));
        }
        // Without a name, in the folder the entry is named in.
        const int unnamed = OpenOwn(entry.id, QFileInfo(path).absolutePath(), O_RDWR, Opening::Unnamed);
        if (unnamed < 0) {
            EXPECT_TRUE(errno == EOPNOTSUPP || errno == EISDIR) << errno;
            continue;
        }
        struct stat st {};
        EXPECT_EQ(::fstat(unnamed, &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(st.st_nlink, 0u);
        ::close(unnamed);
    }
}

// An entry is opened only at a name it goes by, as only such a name is given or removed: at another name
// nothing is opened or made, whatever is there, and the caller is told EINVAL.
TEST(OwnFiles, OpeningTakesOnlyTheEntrysNames) {
    for (const OwnFileEntry& entry : OwnFiles()) {
        // An entry that goes by any name has no other.
        if (std::strcmp(entry.pattern, "*") == 0) continue;
        SCOPED_TRACE(entry.name);
        const QString root = testsupport::MakeTempDir("own-open-names");
        const QString path = PlaceOf(entry, root) + "~";
        for (const bool there : {false, true}) {
            if (there) MakeOwn(entry, path);
            const QStringList before = Snapshot(root);
            for (const Opening opening : OpeningsOf(entry)) {
                const int fd = OpenOwn(entry.id, path, entry.kind == OwnKind::Folder ? O_RDONLY : O_RDWR, opening);
                EXPECT_EQ(fd, -1);
                EXPECT_EQ(errno, EINVAL);
                if (fd >= 0) ::close(fd);
            }
            EXPECT_EQ(Snapshot(root), before);
        }
    }
}

// What will refuse a removal is told before it is tried, and is what the removal then meets: a folder this
// account may not change, the file or its folder marked against every change. Each way this account can make
// here (a folder's mode does not bind root; only root marks a file).
TEST(OwnFiles, WhatRefusesARemovalIsToldBeforeItIsTried) {
    const struct {
        const char* name;
        // Puts the refusal in the way of a removal of the file at path, and gives what takes it away; nothing
        // where this account cannot.
        std::function<std::function<void()>(const QString& path)> refuse;
        int refusal;
    } cases[] = {
        {"nothing in the way", [](const QString&) { return std::function<void()>([] {}); }, 0},
        {"its folder not writable for this account",
         [](const QString& path) -> std::function<void()> {
             if (::geteuid() == 0) return {};
             const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
             ::chmod(folder.constData(), 0500);
             return [folder] { ::chmod(folder.constData(), 0700); };
         },
         EACCES},
        {"its folder immutable",
         [](const QString& path) -> std::function<void()> {
             const QString folder = QFileInfo(path).absolutePath();
             if (!testsupport::SetImmutable(folder, true)) return {};
             return [folder] { testsupport::SetImmutable(folder, false); };
         },
         EPERM},
        {"the file immutable",
         [](const QString& path) -> std::function<void()> {
             if (!testsupport::SetImmutable(path, true)) return {};
             return [path] { testsupport::SetImmutable(path, false); };
         },
         EPERM},
    };
    for (const auto& c : cases) {
        for (const OwnFileEntry& entry : OwnFiles()) {
            if (entry.proof == Proof::Never || entry.proof == Proof::Identity) continue;
            SCOPED_TRACE(std::string(c.name) + ", " + entry.name);
            const QString root = testsupport::MakeTempDir("own-refused");
            const QString path = PlaceOf(entry, root);
            MakeOwn(entry, path);
            const std::function<void()> takeAway = c.refuse(path);
            if (!takeAway) continue;
            const auto takenAway = qScopeGuard(takeAway);
            EXPECT_EQ(RemovalRefusal(entry.id, path), c.refusal);
            const TouchOutcome removed = RemoveOwn(entry.id, path);
            EXPECT_EQ(removed.Done(), c.refusal == 0);
            if (c.refusal != 0) {
                EXPECT_EQ(removed.error, c.refusal);
            }
        }
    }
}

// An entry that lies in a folder of the program's is opened only in that very folder: through a link at the
// folder's name, or in a folder of another name, nothing is opened or made.
TEST(OwnFiles, AnEntryInsideAFolderIsOpenedOnlyInsideTheRealFolder) {
    for (const OwnFileEntry& entry : OwnFiles()) {
        if (entry.inside == entry.id) continue;
        SCOPED_TRACE(entry.name);
        const QString root = testsupport::MakeTempDir("own-open-inside");
        const QString theirs = root + "/mywork";
        ASSERT_TRUE(QDir().mkpath(theirs));
        MakeOwn(entry, theirs + '/' + ExampleName(entry));
        const QString linked = root + '/' + ExampleName(OwnFileOf(entry.inside));
        ASSERT_EQ(::symlink(QFile::encodeName(theirs).constData(), QFile::encodeName(linked).constData()), 0);
        const QStringList before = Snapshot(root);
        for (const QString& path : {linked + '/' + ExampleName(entry), theirs + '/' + ExampleName(entry)}) {
            for (const Opening opening : OpeningsOf(entry)) {
                EXPECT_EQ(OpenOwn(entry.id, path, O_RDONLY, opening), -1) << path.toStdString();
                EXPECT_EQ(errno, EEXIST);
            }
        }
        EXPECT_EQ(OpenOwn(entry.id, linked, O_RDWR, Opening::Unnamed), -1);
        EXPECT_EQ(Snapshot(root), before);
        // In the real folder, it is.
        ASSERT_TRUE(QFile::remove(linked));
        ASSERT_TRUE(QDir().mkdir(linked));
        MakeOwn(entry, linked + '/' + ExampleName(entry));
        const int fd = OpenOwn(entry.id, linked + '/' + ExampleName(entry), O_RDONLY, Opening::Existing);
        EXPECT_GE(fd, 0);
        if (fd >= 0) ::close(fd);
    }
}

// The program's source, every folder the build takes in but the tests': the text of each file, by its path
// under the source folder.
QMap<QString, QString> ProgramSources() {
    QFile lists(testsupport::SourceDir() + "/CMakeLists.txt");
    EXPECT_TRUE(lists.open(QIODevice::ReadOnly));
    static const QRegularExpression folder(R"(^\s*(?:add_subdirectory|tolvane_program_folder)\((\w+))",
                                           QRegularExpression::MultilineOption);
    QMap<QString, QString> sources;
    for (const auto& match : folder.globalMatch(QString::fromUtf8(lists.readAll()))) {
        if (match.captured(1) == "tests") continue;
        QDirIterator files(testsupport::SourceDir() + '/' + match.captured(1), {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            sources.insert(QDir(testsupport::SourceDir()).relativeFilePath(file.fileName()),
                           QString::fromUtf8(file.readAll()));
        }
    }
    return sources;
}

// Every open of a file of the program's own takes OpenOwn, and every owner test IsThisAccounts: a new road
// that opens one is written through them, and so meets the rules and the table that runs them.
TEST(OwnFiles, NoOtherSourceOpensTheProgramsFilesOrTellsTheirOwner) {
    static const QRegularExpression ownOpen(R"(\b(O_NOFOLLOW|O_EXCL|O_TMPFILE|st_uid|geteuid|getuid|ownerId)\b)");
    const QMap<QString, QString> sources = ProgramSources();
    EXPECT_TRUE(sources.contains("platform/OwnFiles.cpp"));
    EXPECT_TRUE(sources.contains("app/SingleInstance.cpp"));
    EXPECT_TRUE(sources.contains("startup/StartUp.cpp"));
    for (auto source = sources.cbegin(); source != sources.cend(); ++source) {
        if (source.key() == "platform/OwnFiles.cpp") continue;
        for (const auto& match : ownOpen.globalMatch(source.value())) {
            ADD_FAILURE() << source.key().toStdString() << " uses " << match.captured(1).toStdString()
                          << ": open through platform::OpenOwn, tell the owner with platform::IsThisAccounts";
        }
    }
}

// text without its comments, its string and character literals kept whole.
QString WithoutComments(const QString& text) {
    static const QRegularExpression pieces(R"(("(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')|//[^\n]*|/\*(?:.|\n)*?\*/)");
    QString kept;
    qsizetype from = 0;
    for (const auto& piece : pieces.globalMatch(text)) {
        kept += text.mid(from, piece.capturedStart() - from) + piece.captured(1);
        from = piece.capturedEnd();
    }
    return kept + text.mid(from);
}

// The runs of plain characters, four or more, in the names the entries of the list go by: ".ini", "-journal",
// "results not stored", ... A source that spells one builds a name of the program's own.
QStringList OwnNameParts() {
    static const QRegularExpression wildcards(R"([*#?%|]+)");
    QStringList parts;
    for (const OwnFileEntry& entry : OwnFiles()) {
        for (const QString& part : QString::fromLatin1(entry.pattern).split(wildcards, Qt::SkipEmptyParts)) {
            if (part.size() >= 4 && !parts.contains(part)) parts << part;
        }
    }
    return parts;
}

// The opens that do not open an entry of the list, in sources that touch the program's own files, and why.
struct OtherOpen {
    const char* source;
    const char* opens; // the text the open begins with
    const char* why;
};
const OtherOpen kOtherOpens[] = {
    {"platform/Settings.cpp", "::open(QFile::encodeName(folder)",
     "the settings file's folder, the learner's layout, held locked for a save"},
    {"platform/Settings.cpp", "::open(QFile::encodeName(place.file)",
     "a settings file of another account's that a link of the learner's leads to, only read"},
    {"platform/MciSound.cpp", "fopen(QFile::encodeName(path)",
     "a sound its caller names, of the content or the learner's"},
    {"platform/MciSound.cpp", "QFile probe(path)", "a sound its caller names, of the content or the learner's"},
    {"common/cMCI_AdvResources.cpp", "QFile file(folder", "a resource of the content"},
    {"common/cMCI_AdvResources.cpp", "QFile file(Path)", "a file its caller names, looked for"},
};

// Every road that makes, writes or reads a file of the program's own opens it through OpenOwn, which opens only
// an entry's kind and owner, at the entry's names, and never a link: not with a QFile, a stream or an open of
// its own, which would follow a link or wait on a pipe put there. A source touches the program's files when it
// names an entry of the list, or spells a part of the names the list's entries go by; every open in it is
// OpenOwn's, or one of the few the table above tells as opening something else.
TEST(OwnFiles, EveryOpenOfTheProgramsFilesTakesOpenOwn) {
    static const QRegularExpression names(R"(\bOwnFile::\w)");
    static const QRegularExpression literal(R"("(?:[^"\\\n]|\\.)*")");
    static const QRegularExpression opens(
        R"(\b(QFile|QSaveFile)\s+\w+\s*[({][^;]*|\b(QFile|QSaveFile)\s*\(\s*\w[^;]*|\bfopen\s*\([^;]*|)"
        R"(\bstd::[io]?fstream\b[^;]*|(?<![\w.>])(::)?open(at)?\s*\((?!\s*QIODevice)[^;]*)");
    const QStringList parts = OwnNameParts();
    EXPECT_TRUE(parts.contains("-journal") && parts.contains("results not stored")) << parts.join(", ").toStdString();
    const QMap<QString, QString> sources = ProgramSources();
    QStringList touching;
    QList<const OtherOpen*> met;
    for (auto source = sources.cbegin(); source != sources.cend(); ++source) {
        if (source.key().startsWith("platform/OwnFiles.")) continue;
        const QString code = WithoutComments(source.value());
        bool spells = false;
        for (const auto& text : literal.globalMatch(code)) {
            for (const QString& part : parts) spells = spells || text.captured(0).contains(part);
        }
        if (!spells && !names.match(code).hasMatch()) continue;
        touching << source.key();
        for (const auto& match : opens.globalMatch(code)) {
            const QString open = match.captured(0).simplified();
            const auto other = std::find_if(std::begin(kOtherOpens), std::end(kOtherOpens), [&](const OtherOpen& o) {
                return source.key() == o.source && open.startsWith(o.opens);
            });
            if (other != std::end(kOtherOpens)) {
                met << other;
                continue;
            }
            ADD_FAILURE() << source.key().toStdString() << " opens with \"" << open.toStdString()
                          << "\": open the program's own files through platform::OpenOwn";
        }
    }
    for (const char* road : {"exams/UnstoredResults.cpp", "platform/Settings.cpp", "platform/DataStore.cpp",
                             "help/frmExtendedHelp.cpp", "common/cMCI_AdvRecord.cpp", "app/SingleInstance.cpp"}) {
        EXPECT_TRUE(touching.contains(road)) << road << " among " << touching.join(", ").toStdString();
    }
    for (const OtherOpen& other : kOtherOpens) {
        EXPECT_TRUE(met.contains(&other)) << other.source << ": " << other.opens << " is no longer there";
    }
}

// A read bounded to a longest size reads a file of that size whole, and refuses one a byte longer (EFBIG), on either
// side of the size it reads at a time.
TEST(OwnFiles, ABoundedReadTakesAFileOfTheLongestSizeAndRefusesOneAByteLonger) {
    const QString dir = testsupport::MakeTempDir("bounded-read");
    for (const qsizetype longest : {qsizetype(0), qsizetype(1), qsizetype(4096), qsizetype(65535), qsizetype(65536),
                                    qsizetype(65537), qsizetype(kLongestNote)}) {
        for (const qsizetype size : {longest - 1, longest, longest + 1}) {
            if (size < 0) continue;
            SCOPED_TRACE("at most " + std::to_string(longest) + " bytes, a file of " + std::to_string(size));
            const QString path = dir + "/saved.bin";
            QByteArray bytes(size, 'x');
            for (qsizetype i = 0; i < size; ++i) bytes[i] = char('a' + i % 26);
            {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                ASSERT_EQ(file.write(bytes), size);
            }
            errno = 0;
            const std::optional<QByteArray> read = ReadOwn(OwnFile::SavedFile, path, longest);
            if (size <= longest) {
                EXPECT_EQ(read.value_or("<not read>"), bytes);
            } else {
                EXPECT_FALSE(read.has_value());
                EXPECT_EQ(errno, EFBIG);
            }
        }
    }
}
