// Every file and folder of the program's own list, each in every hostile state it may be found in, run
// through the real roads that open and touch it: the start's lock, the learners' file opened, a note kept and
// the notes told, a settings save, a document printed, a temporary file, a help page shown and removed. The
// rows come from the list itself, so a file the program learns to write joins the table by being listed. For
// every row: nothing the program did not make is removed or changed (told by its inode and what it holds),
// the learner is told in plain words where the road cannot go on, a cause of the system (a file-size limit, a
// full disk, a disk that may only be read) in that cause's own words and never a full disk that is not full,
// and the program runs on or ends cleanly.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "dictionary/PrintJobTestSupport.h"

#include "app/SingleInstance.h"
#include "app/mdlGlobalConst.h"
#include "dictionary/PrintJob.h"
#include "dictionary/PrinterList.h"
#include "exams/UnstoredResults.h"
#include "help/cLibrary.h"
#include "help/frmExtendedHelp.h"
#include "help/mResource.h"
#include "platform/AppError.h"
#include "platform/DataFault.h"
#include "platform/OwnFiles.h"
#include "platform/Settings.h"
#include "platform/TempFile.h"
#include "support/FakeClock.h"
#include "support/HeldFile.h"
#include "support/ScopedDialogSeams.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedPrinterList.h"
#include "support/ScopedWritesFailing.h"
#include "support/TestEnvironment.h"

// Named, so that the build's batches of test files do not mix its helpers with others'.
namespace owntable {
namespace {

using platform::OwnFile;
using platform::OwnFileEntry;

// How an entry may be found.
enum class State {
    Missing,
    LinkToFile,
    LinkToFolder,
    OtherKind, // a folder where a file goes, a file where a folder goes
    Pipe,
    Mode000,
    ReadOnly,
    ForeignContent,
    Held, // another program holds it (its lock, or for the learners' file, a transaction)
    // States of the system, in which every write of the program fails by one cause:
    SizeLimit,    // the process may write no byte to a file (`ulimit -f 0`)
    FullDisk,     // the disk has no room (ENOSPC)
    ReadOnlyDisk, // the disk may only be read (EROFS)
};
constexpr State kStates[] = {State::Missing, State::LinkToFile, State::LinkToFolder, State::OtherKind,
                             State::Pipe,    State::Mode000,    State::ReadOnly,     State::ForeignContent,
                             State::Held,    State::SizeLimit,  State::FullDisk,     State::ReadOnlyDisk};

const char* NameOf(State state) {
    switch (state) {
    case State::Missing:
        return "Missing";
    case State::LinkToFile:
        return "LinkToFile";
    case State::LinkToFolder:
        return "LinkToFolder";
    case State::OtherKind:
        return "OtherKind";
    case State::Pipe:
        return "Pipe";
    case State::Mode000:
        return "Mode000";
    case State::ReadOnly:
        return "ReadOnly";
    case State::ForeignContent:
        return "ForeignContent";
    case State::Held:
        return "Held";
    case State::SizeLimit:
        return "SizeLimit";
    case State::FullDisk:
        return "FullDisk";
    case State::ReadOnlyDisk:
        return "ReadOnlyDisk";
    }
    return "";
}

// The words of the cause a state of the system puts every write in, which a road that stops in it tells; ""
// for a state of the entry alone.
QString CauseWords(State state) {
    switch (state) {
    case State::SizeLimit:
        return platform::SizeLimitWords();
    case State::FullDisk:
        return platform::DiskFullWords();
    case State::ReadOnlyDisk:
        return platform::NotWritableWords();
    default:
        return {};
    }
}

const QByteArray kTheirs = "The learner's own words, kept here by the learner.\n";

// Whether the state puts at the entry's name something the program did not make. A regular file of this
// account's at the name of an entry told by kind alone is that entry, whatever it holds (the settings file an
// editor wrote, a save's leftover, the file a help page is to be copied over), as is one at the name of an
// entry that takes the learner's words for its own: the road may replace it. So is the file a link at the settings
// file's name leads to, the learner's layout (a dotfile manager's link).
bool FollowsALinkToAFile(State state, const OwnFileEntry& entry) {
    return state == State::LinkToFile && entry.id == OwnFile::SettingsFile;
}

bool IsStranger(State state, const OwnFileEntry& entry) {
    if (state == State::ForeignContent) {
        const bool takesTheirs =
            entry.proof == platform::Proof::Unheld &&
            (!entry.holds || entry.holds(kTheirs.constData(), size_t(kTheirs.size()), kTheirs.size()));
        return entry.proof != platform::Proof::AnyFile && !takesTheirs;
    }
    return (state == State::LinkToFile && !FollowsALinkToAFile(state, entry)) || state == State::LinkToFolder ||
           state == State::OtherKind || state == State::Pipe;
}

// The folders the program's files lie in, fresh for each row.
struct Roots {
    QString data;      // beside the learners' file
    QString config;    // beside the settings file
    QString documents; // where printed documents go
    QString temp;      // the temporary folder
    QString outside;   // the learner's own file and folder that links point at
};

struct Place {
    QString folder;
    QString name;
    QString Path() const { return folder + '/' + name; }
};

const QString kNotes = QStringLiteral("results not stored");
const QString kSaving = QStringLiteral(".Kelmor.ini.saving");
const QDateTime kPrinted(QDate(2024, 3, 5), QTime(14, 7, 9));

// Where each entry lies in the program's folders, under the name the road uses.
Place PlaceOf(OwnFile id, const Roots& r) {
    switch (id) {
    case OwnFile::LearnersFile:
        return {r.data, "learners.sqlite"};
    case OwnFile::LearnersJournal:
        return {r.data, "learners.sqlite-journal"};
    case OwnFile::LearnersWal:
        return {r.data, "learners.sqlite-wal"};
    case OwnFile::LearnersShm:
        return {r.data, "learners.sqlite-shm"};
    case OwnFile::LearnersBuild:
        return {r.data, "learners.sqlite.new-qqqqqq"};
    case OwnFile::LearnersLock:
        return {r.data, "learners.sqlite.lock"};
    case OwnFile::NotesFolder:
        return {r.data, kNotes};
    case OwnFile::Note:
        return {r.data + '/' + kNotes, "res0000000A.tmp"};
    case OwnFile::SettingsFile:
        return {r.config, "Kelmor.ini"};
    case OwnFile::SavingFolder:
        return {r.config, kSaving};
    case OwnFile::SavingFile:
        return {r.config + '/' + kSaving, "Kelmor.ini"};
    case OwnFile::SetAside:
        return {r.config, "Kelmor.ini.unreadable"};
    case OwnFile::PrintedPdf:
        return {r.documents, "List 2024-03-05 14-07-09.pdf"};
    case OwnFile::TemporaryFile:
        return {r.temp, "tvh0000000A.tmp"};
    case OwnFile::HelpDocument:
        return {r.temp, "tvh0000000B.tmp"};
    case OwnFile::SavedFile:
        return {r.temp, "HLP0001.tmp"};
    case OwnFile::Unfinished:
        return {r.documents, ".tv0000000A.tmp"};
    case OwnFile::UnfinishedNote:
        return {r.data + '/' + kNotes, ".tv0000000B.tmp"};
    }
    return {};
}

// What the road that touches an entry came to.
struct Outcome {
    bool stopped = false; // the road could not do what it was for
    QString told;         // what the learner was told
};

class Environment;

// The real road of the program that touches each entry.
Outcome RunRoad(OwnFile id, Environment& env);

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What is at path, told without following a link or opening a pipe: its kind and what it holds.
QString Signature(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return "missing";
    if (S_ISLNK(st.st_mode)) return "link to " + QFileInfo(path).symLinkTarget();
    if (S_ISFIFO(st.st_mode)) return "pipe";
    if (S_ISDIR(st.st_mode)) {
        QStringList inside;
        for (const QString& name :
             QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
            inside << name + ": " + Signature(path + '/' + name);
        }
        return "folder {" + inside.join(", ") + "}";
    }
    QFile file(path);
    return "file " + (file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : "unreadable");
}

ino_t InodeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Where under folder (links not followed) the entry of that inode is now; "" when it is gone.
QString FindInode(const QString& folder, ino_t inode) {
    const QFileInfoList all =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& each : all) {
        if (InodeOf(each.filePath()) == inode) return each.filePath();
        if (each.isDir() && !each.isSymLink()) {
            const QString found = FindInode(each.filePath(), inode);
            if (!found.isEmpty()) return found;
        }
    }
    return {};
}

// Gives back every permission under path that a row took, so that the row's folders can be removed.
void Unlock(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || S_ISLNK(st.st_mode)) return;
    ::chmod(name.constData(), S_ISDIR(st.st_mode) ? 0700 : 0600);
    if (!S_ISDIR(st.st_mode)) return;
    for (const QString& each :
         QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        Unlock(path + '/' + each);
    }
}

// A program folder with the content file the build made, shared by the rows: the learners' file is opened
// beside it.
const QString& ProgramFolder() {
    static const QString folder = [] {
        const QString made = testsupport::MakeTempDir("own-program");
        QDir().mkpath(made + "/db");
        QFile::copy(testsupport::ProgramDir() + "/db/tvdb.sqlite", made + "/db/tvdb.sqlite");
        QFile::copy(testsupport::ProgramDir() + "/tvHlpDemo.dll", made + "/tvHlpDemo.dll");
        return made;
    }();
    return folder;
}

// The program's folders for one row, emptied before and after.
class Environment {
public:
    Environment() : previousTemp_(qgetenv("TMPDIR")), clock_(kPrinted), useClock_(clock_), noPrinter_({{}, {}}) {
        mdlGlobalConst::SetAppPathForTesting(ProgramFolder());
        roots_.data = QFileInfo(mdlGlobalConst::LearnersDatabasePath()).absolutePath();
        roots_.config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + mdlGlobalConst::kAppName;
        roots_.documents = documents_.Path();
        roots_.temp = testsupport::MakeTempDir("own-temp");
        roots_.outside = testsupport::MakeTempDir("own-outside");
        qputenv("TMPDIR", QFile::encodeName(roots_.temp));
        Clear();
        EXPECT_TRUE(QDir().mkpath(roots_.data));
        EXPECT_TRUE(QDir().mkpath(roots_.config));
        EXPECT_TRUE(QDir().mkpath(roots_.documents));
        EXPECT_TRUE(WriteFile(TheirFile(), kTheirs));
        EXPECT_TRUE(QDir().mkpath(TheirFolder()));
        EXPECT_TRUE(WriteFile(TheirFolder() + "/essay.txt", kTheirs));
        // Looks like a note, but lies in the learner's folder: never read, told or removed.
        EXPECT_TRUE(
            WriteFile(TheirFolder() + "/res00000001.tmp",
                      UnstoredResults::NoteText(mdlGlobalConst::LearnersDatabasePath(), {"ann", 1, 3, kPrinted, 5})));
    }
    ~Environment() {
        Clear();
        qputenv("TMPDIR", previousTemp_);
        mdlGlobalConst::SetAppPathForTesting({});
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    const Roots& roots() const { return roots_; }
    QString TheirFile() const { return roots_.outside + "/their-file.txt"; }
    QString TheirFolder() const { return roots_.outside + "/their-folder"; }
    platform::ScopedDialogSeams& Seams() { return seams_; }
    // The lock the start's road held while it ran; "" for none.
    QString& LockHeld() { return lockHeld_; }
    cLibrary& HelpLibrary() {
        if (help_.Filename().isEmpty()) help_.setFilename(testsupport::ProgramDir() + "/tvHlpDemo.dll");
        return help_;
    }

private:
    // A folder a row made a link (the learner's layout) goes as a link: what it points at is the row's own.
    void Clear() {
        for (const QString& folder : {roots_.data, roots_.config, roots_.documents}) {
            if (QFileInfo(folder).isSymLink()) {
                QFile::remove(folder);
                continue;
            }
            Unlock(folder);
            QDir(folder).removeRecursively();
        }
    }

    QByteArray previousTemp_;
    Roots roots_;
    printtest::ScopedDocumentsFolder documents_;
    testsupport::FakeClock clock_;
    testsupport::ScopedClock useClock_;
    mdlPrint::ScopedPrinterList noPrinter_;
    platform::ScopedDialogSeams seams_;
    cLibrary help_;
    QString lockHeld_;
};

Outcome OpenLearners() {
    try {
        const std::unique_ptr<platform::Database> db = mdlGlobalConst::OpenDatabase();
        return {};
    } catch (const platform::AppError& e) {
        return {true, e.Description()};
    }
}

Outcome TakeLock(Environment& env) {
    const std::size_t before = env.Seams().PlatformMsgBoxes().size();
    const SingleInstance instance(mdlGlobalConst::LearnersDatabasePath());
    // Another copy holding the lock ends this start without a word: that copy is the learner's.
    Outcome outcome;
    env.LockHeld() = instance.LockPath();
    if (instance.LockUnusable()) outcome.stopped = !instance.AskToRunOn();
    if (env.Seams().PlatformMsgBoxes().size() > before) outcome.told = env.Seams().PlatformMsgBoxes().back().prompt;
    return outcome;
}

Outcome TellNotes() {
    Outcome outcome;
    UnstoredResults::TellKept(mdlGlobalConst::LearnersDatabasePath(),
                              [&](const QString& message) { outcome.told += message; });
    return outcome;
}

Outcome SaveSettings() {
    if (platform::SaveSetting(mdlGlobalConst::kAppName, mdlGlobalConst::kSection, "Probe", "1")) return {};
    return {true, platform::SettingsNotSavedMessage(mdlGlobalConst::kAppName)};
}

Outcome Print() {
    mdlPrint::PrintJob job("List");
    if (job.IsOpen()) job.Painter()->drawText(QPointF(100, 100), "A word and its meaning");
    const mdlPrint::PrintOutcome printed = job.End();
    return {!printed.Printed, printed.Printed ? QString() : printed.Message};
}

Outcome WriteTemporaryFile() {
    try {
        platform::TempFile file(QStringLiteral("tvh"));
        file.Write("{\\rtf1 a page}");
        file.Close();
        return {};
    } catch (const platform::AppError& e) {
        return {true, e.Description()};
    }
}

Outcome CopyHelpPage(Environment& env, const QString& path) {
    try {
        mResource::ExtractResource(env.HelpLibrary().hModule(), "29", "HELPFILE", path);
        return {};
    } catch (const platform::AppError& e) {
        return {true, e.Description()};
    }
}

Outcome RunRoad(OwnFile id, Environment& env) {
    const QString path = PlaceOf(id, env.roots()).Path();
    switch (id) {
    case OwnFile::LearnersFile:
    case OwnFile::LearnersJournal:
    case OwnFile::LearnersWal:
    case OwnFile::LearnersShm:
    case OwnFile::LearnersBuild:
        return OpenLearners();
    case OwnFile::LearnersLock:
        return TakeLock(env);
    case OwnFile::NotesFolder:
    case OwnFile::Note:
    case OwnFile::UnfinishedNote:
        return TellNotes();
    case OwnFile::SettingsFile:
    case OwnFile::SavingFolder:
    case OwnFile::SavingFile:
    case OwnFile::SetAside:
        return SaveSettings();
    case OwnFile::PrintedPdf:
    case OwnFile::Unfinished:
        return Print();
    case OwnFile::TemporaryFile:
        return WriteTemporaryFile();
    case OwnFile::HelpDocument:
        frmExtendedHelp::KillFiles({path});
        return {};
    case OwnFile::SavedFile:
        return CopyHelpPage(env, path);
    }
    return {};
}

// Where no note keeps the result, the road stops with what the learner is told of it.
Outcome KeepNote(OwnFile, Environment&) {
    const UnstoredResults::Unstored result{"ann", 2, 1, kPrinted, 4};
    const UnstoredResults::KeptNote kept = UnstoredResults::Keep(mdlGlobalConst::LearnersDatabasePath(), result);
    if (kept.keeping != UnstoredResults::Keeping::Nowhere) return {};
    return {true, UnstoredResults::ToldKeptNowhere({{result, kept.refused}})};
}

Outcome ShowHelpPage(OwnFile, Environment&) {
    try {
        frmExtendedHelp viewer;
        viewer.LoadHelp("29");
        return {};
    } catch (const platform::AppError& e) {
        return {true, e.Description()};
    }
}

using Road = Outcome (*)(OwnFile, Environment&);

// The roads of each entry: the one above, and where that one only finds what an earlier run left (tells it,
// removes it), the road that opens or makes the entry as well.
std::vector<Road> RoadsOf(OwnFile id) {
    switch (id) {
    case OwnFile::NotesFolder:
    case OwnFile::Note:
        return {RunRoad, KeepNote};
    case OwnFile::HelpDocument:
        return {RunRoad, ShowHelpPage};
    default:
        return {RunRoad};
    }
}

// What the program writes in an entry it made, where a row needs the entry and the road left none.
QByteArray OwnContent(OwnFile id) {
    switch (id) {
    case OwnFile::LearnersBuild:
        return QByteArray("SQLite format 3\0", 16);
    case OwnFile::LearnersLock:
        return "4242\n";
    case OwnFile::Note:
    case OwnFile::UnfinishedNote:
        return UnstoredResults::NoteText(mdlGlobalConst::LearnersDatabasePath(), {"ann", 1, 3, kPrinted, 7});
    case OwnFile::HelpDocument:
    case OwnFile::SavedFile:
        return "{\\rtf1 a page}";
    default:
        return {};
    }
}

// What a road finds before the row's state is put in: what an earlier run of the program left, so that the
// road has something of its own to work on (a note to tell, a lock to take over, an unreadable settings file to
// set aside).
void PrepareRoad(OwnFile id) {
    switch (id) {
    case OwnFile::Note:
    case OwnFile::NotesFolder:
        UnstoredResults::Keep(mdlGlobalConst::LearnersDatabasePath(), {"ann", 1, 3, kPrinted, 7});
        break;
    case OwnFile::LearnersLock:
        // A lock no copy holds: a run that was killed left it, and the start takes it over.
        WriteFile(mdlGlobalConst::LearnersDatabasePath() + ".lock", OwnContent(id));
        break;
    case OwnFile::SetAside:
        WriteFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Kelmor/Kelmor.ini",
                  QByteArray("\x01\x02 not text", 11));
        break;
    default:
        break;
    }
}

// What the road needs just before it runs: a first start, for the file it builds the learners' file in.
void ReadyRoad(OwnFile id) {
    if (id == OwnFile::LearnersBuild) QFile::remove(mdlGlobalConst::LearnersDatabasePath());
}

// Makes the entry as the program makes it, when the road did not leave it there.
void MakeOwn(const OwnFileEntry& entry, const Place& place) {
    ASSERT_TRUE(QDir().mkpath(place.folder));
    if (QFileInfo::exists(place.Path())) return;
    if (entry.kind == platform::OwnKind::Folder) {
        ASSERT_TRUE(QDir().mkdir(place.Path()));
    } else {
        ASSERT_TRUE(WriteFile(place.Path(), OwnContent(entry.id)));
    }
}

void RemoveAt(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        Unlock(path);
        QDir(path).removeRecursively();
    } else {
        QFile::remove(path);
    }
}

// Puts the stranger of state at place; the learner's file and folder links point at lie in env.
void PutStranger(State state, const OwnFileEntry& entry, const Place& place, const Environment& env) {
    ASSERT_TRUE(QDir().mkpath(place.folder));
    RemoveAt(place.Path());
    const QByteArray at = QFile::encodeName(place.Path());
    switch (state) {
    case State::LinkToFile:
        ASSERT_EQ(::symlink(QFile::encodeName(env.TheirFile()).constData(), at.constData()), 0);
        break;
    case State::LinkToFolder:
        ASSERT_EQ(::symlink(QFile::encodeName(env.TheirFolder()).constData(), at.constData()), 0);
        break;
    case State::OtherKind:
        if (entry.kind == platform::OwnKind::Folder) {
            ASSERT_TRUE(WriteFile(place.Path(), kTheirs));
        } else {
            ASSERT_TRUE(QDir().mkdir(place.Path()));
            ASSERT_TRUE(WriteFile(place.Path() + "/essay.txt", kTheirs));
        }
        break;
    case State::Pipe:
        ASSERT_EQ(::mkfifo(at.constData(), 0600), 0);
        break;
    case State::ForeignContent:
        if (entry.kind == platform::OwnKind::Folder) {
            // A folder of the learner's own at the name: what it holds is the learner's.
            ASSERT_TRUE(QDir().mkdir(place.Path()));
            ASSERT_TRUE(WriteFile(place.Path() + "/essay.txt", kTheirs));
        } else {
            ASSERT_TRUE(WriteFile(place.Path(), kTheirs));
        }
        break;
    default:
        break;
    }
}

// Another program holding the entry while the road runs.
class Holder {
public:
    Holder(const OwnFileEntry& entry, const QString& path) {
        if (entry.id == OwnFile::LearnersFile) {
            db_ = std::make_unique<testsupport::HeldFile>(path);
            return;
        }
        const int folder = entry.kind == platform::OwnKind::Folder ? O_DIRECTORY : 0;
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | folder);
        EXPECT_GE(fd_, 0);
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~Holder() {
        if (fd_ >= 0) ::close(fd_);
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

private:
    std::unique_ptr<testsupport::HeldFile> db_;
    int fd_ = -1;
};

// Words that tell the learner of a full disk.
bool SpeaksOfAFullDisk(const QString& told) {
    return told.contains("full", Qt::CaseInsensitive) || told.contains("no room", Qt::CaseInsensitive) ||
           told.contains("space", Qt::CaseInsensitive);
}

// Words of the statement or the engine, never of what the learner is told.
bool SpeaksSql(const QString& told) {
    for (const char* inner : {"SELECT", "INSERT", "UPDATE", "PRAGMA", "sqlite3_", "SQLITE_", "database is locked"}) {
        if (told.contains(QLatin1String(inner))) return true;
    }
    return false;
}

// Every entry of the list in every one of cases, named by the entry and the case.
template <typename Case, size_t N>
std::vector<std::tuple<OwnFile, Case>> EveryEntryIn(const Case (&cases)[N]) {
    std::vector<std::tuple<OwnFile, Case>> rows;
    for (const OwnFileEntry& entry : platform::OwnFiles()) {
        for (const Case each : cases) rows.emplace_back(entry.id, each);
    }
    return rows;
}

template <typename Case>
std::string RowName(const ::testing::TestParamInfo<std::tuple<OwnFile, Case>>& info) {
    std::string name = platform::OwnFileOf(std::get<0>(info.param)).name;
    name += std::string("_") + NameOf(std::get<1>(info.param));
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

using Row = std::tuple<OwnFile, State>;

class OwnFilesTable : public ::testing::TestWithParam<Row> {};

// Whether each road of the entry, as an earlier run left it, stops in a system that lets every write through:
// such a road stops for a cause of the entry itself, before any write.
std::vector<bool> StopsAsLeft(const OwnFileEntry& entry) {
    Environment env;
    PrepareRoad(entry.id);
    RunRoad(entry.id, env);
    MakeOwn(entry, PlaceOf(entry.id, env.roots()));
    ReadyRoad(entry.id);
    std::vector<bool> stops;
    for (const Road road : RoadsOf(entry.id)) stops.push_back(road(entry.id, env).stopped);
    return stops;
}

TEST_P(OwnFilesTable, NothingItDidNotMakeIsTouchedTheCauseIsToldAndTheProgramRunsOn) {
    const auto [id, state] = GetParam();
    const OwnFileEntry& entry = platform::OwnFileOf(id);
    const std::vector<bool> stopsAsLeft = CauseWords(state).isEmpty() ? std::vector<bool>() : StopsAsLeft(entry);
    Environment env;
    const Place place = PlaceOf(id, env.roots());

    // The program's own entry first, as an earlier run left it; then the row's state.
    PrepareRoad(id);
    if (state != State::Missing) {
        RunRoad(id, env);
        MakeOwn(entry, place);
    }
    if (IsStranger(state, entry) || FollowsALinkToAFile(state, entry)) PutStranger(state, entry, place, env);
    if (state == State::Missing) RemoveAt(place.Path());
    if (state == State::Mode000) ::chmod(QFile::encodeName(place.Path()).constData(), 0);
    if (state == State::ReadOnly) {
        ::chmod(QFile::encodeName(place.Path()).constData(), entry.kind == platform::OwnKind::Folder ? 0500 : 0400);
    }

    const QString stranger = IsStranger(state, entry) ? Signature(place.Path()) : QString();
    const ino_t strangerInode = IsStranger(state, entry) ? InodeOf(place.Path()) : 0;
    const QString theirFile = Signature(env.TheirFile());
    const QString theirFolder = Signature(env.TheirFolder());

    ReadyRoad(id);
    std::vector<Outcome> outcomes;
    {
        std::optional<Holder> holder;
        if (state == State::Held) holder.emplace(entry, place.Path());
        std::optional<testsupport::ScopedFileSizeLimit> sizeLimit;
        if (state == State::SizeLimit) sizeLimit.emplace(0);
        std::optional<testsupport::ScopedWritesFailing> failingWrites;
        if (state == State::FullDisk) failingWrites.emplace(ENOSPC);
        if (state == State::ReadOnlyDisk) failingWrites.emplace(EROFS);
        for (const Road road : RoadsOf(id)) outcomes.push_back(road(id, env));
    }

    // Nothing of the learner's is changed, and what lay at the entry's name is there still, whatever name
    // it may have been given beside it (an unreadable settings file is set aside); a link the road follows
    // stays, and only the file it leads to may be replaced.
    if (FollowsALinkToAFile(state, entry)) {
        EXPECT_EQ(QFileInfo(place.Path()).symLinkTarget(), env.TheirFile());
    } else {
        EXPECT_EQ(Signature(env.TheirFile()), theirFile);
    }
    EXPECT_EQ(Signature(env.TheirFolder()), theirFolder);
    if (IsStranger(state, entry)) {
        const QString now = FindInode(place.folder, strangerInode);
        EXPECT_FALSE(now.isEmpty()) << "the stranger at " << place.Path().toStdString() << " is gone";
        if (!now.isEmpty()) {
            EXPECT_EQ(Signature(now), stranger);
        }
    }
    for (std::size_t road = 0; road < outcomes.size(); ++road) {
        const Outcome& outcome = outcomes[road];
        // Where nothing is in the way the road does what it is for.
        if (state == State::Missing) {
            EXPECT_FALSE(outcome.stopped) << outcome.told.toStdString();
        }
        // The cause told, in plain words, and a full disk only when the disk is full.
        if (outcome.stopped) {
            EXPECT_FALSE(outcome.told.trimmed().isEmpty()) << "stopped without a word";
            // A road that a state of the system stops tells that cause in its words.
            if (road >= stopsAsLeft.size() || !stopsAsLeft[road]) {
                EXPECT_TRUE(outcome.told.contains(CauseWords(state))) << outcome.told.toStdString();
            }
        }
        EXPECT_FALSE(SpeaksSql(outcome.told)) << outcome.told.toStdString();
        if (state != State::FullDisk) {
            EXPECT_FALSE(SpeaksOfAFullDisk(outcome.told)) << outcome.told.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, OwnFilesTable, ::testing::ValuesIn(EveryEntryIn(kStates)), RowName<State>);

// The learner's layout: a folder on the way to the program's files that is a link (a documents folder kept
// elsewhere, a config folder of dotfiles, a synced data folder, a learners' file that is a link itself, to a
// file of its name or of a name of the learner's, made or not made yet).
enum class Linked {
    Documents,
    Config,
    Data,
    LearnersFile,
    LearnersFileOfAnotherName,
    NewLearnersFileOfAnotherName,
    Temp
};
constexpr Linked kLinked[] = {Linked::Documents,
                              Linked::Config,
                              Linked::Data,
                              Linked::LearnersFile,
                              Linked::LearnersFileOfAnotherName,
                              Linked::NewLearnersFileOfAnotherName,
                              Linked::Temp};

const char* NameOf(Linked linked) {
    switch (linked) {
    case Linked::Documents:
        return "in_linked_Documents";
    case Linked::Config:
        return "in_linked_Config";
    case Linked::Data:
        return "in_linked_Data";
    case Linked::LearnersFile:
        return "as_a_link";
    case Linked::LearnersFileOfAnotherName:
        return "as_a_link_to_another_name";
    case Linked::NewLearnersFileOfAnotherName:
        return "as_a_link_to_another_name_not_made_yet";
    case Linked::Temp:
        return "in_linked_Temp";
    }
    return "";
}

// Moves what is at path to where, and puts a link to it at path.
void LinkTo(const QString& path, const QString& where) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(where).absolutePath()));
    ASSERT_EQ(::rename(QFile::encodeName(path).constData(), QFile::encodeName(where).constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(where).constData(), QFile::encodeName(path).constData()), 0);
}

// Makes the folder of the level (the learners' file for that level) a link to a real one elsewhere; the
// real folder the program's files are then in.
QString MakeLinked(Linked linked, const Environment& env) {
    const QString real = env.roots().outside + "/real";
    switch (linked) {
    case Linked::Documents:
        LinkTo(env.roots().documents, real);
        return real;
    case Linked::Config:
        LinkTo(env.roots().config, real);
        return real;
    case Linked::Data:
        LinkTo(env.roots().data, real);
        return real;
    case Linked::Temp:
        LinkTo(env.roots().temp, real);
        return real;
    case Linked::LearnersFile:
        // A learners' file of an earlier run, kept in a synced folder, with a link to it where it belongs.
        EXPECT_FALSE(OpenLearners().stopped);
        LinkTo(env.roots().data + "/learners.sqlite", real + "/learners.sqlite");
        return real;
    case Linked::LearnersFileOfAnotherName:
        EXPECT_FALSE(OpenLearners().stopped);
        LinkTo(env.roots().data + "/learners.sqlite", real + "/mydata.db");
        return real;
    case Linked::NewLearnersFileOfAnotherName:
        // Made before the first start, for the program to make the file where it leads.
        EXPECT_TRUE(QDir().mkpath(real));
        EXPECT_TRUE(QFile::link(real + "/mydata.db", env.roots().data + "/learners.sqlite"));
        return real;
    }
    return real;
}

// The names of what a road writes on its way, which none may leave behind: a file written before it is
// named, a first start's file under its building name, a settings save's folder and a new file in it, the lock
// once its holder has ended.
QStringList LeftBehind(const QString& folder) {
    QStringList left;
    for (const OwnFile id :
         {OwnFile::Unfinished, OwnFile::LearnersBuild, OwnFile::SavingFolder, OwnFile::LearnersLock}) {
        left << platform::NamedIn(id, folder);
    }
    left << platform::NamedIn(OwnFile::SavingFile, folder + '/' + kSaving);
    return left;
}

using LinkedRow = std::tuple<OwnFile, Linked>;

class OwnFilesLinkedLayout : public ::testing::TestWithParam<LinkedRow> {};

// A link on the way is the learner's layout: every road works through it, beside the real learners' file
// whatever its name (a lock file is taken there, named after it, while it is not made yet), asks nothing, leaves
// nothing of its own behind and changes nothing of the learner's.
TEST_P(OwnFilesLinkedLayout, EveryRoadWorksThroughItAndLeavesNothingBehind) {
    const auto [id, linked] = GetParam();
    Environment env;
    const QString real = MakeLinked(linked, env);
    const QString theirFile = Signature(env.TheirFile());
    const QString theirFolder = Signature(env.TheirFolder());

    PrepareRoad(id);
    ReadyRoad(id);
    for (const Road road : RoadsOf(id)) {
        const Outcome outcome = road(id, env);
        EXPECT_FALSE(outcome.stopped) << outcome.told.toStdString();
    }
    if (id == OwnFile::LearnersLock) {
        // A learners' file that is there is locked itself; one not made yet by a lock file beside it.
        const QString learners = mdlGlobalConst::LearnersDatabasePath();
        EXPECT_EQ(env.LockHeld(), QFileInfo::exists(learners) ? QString() : learners + ".lock");
    }
    EXPECT_EQ(env.Seams().PlatformMsgBoxes().size(), 0u);
    for (const QString& folder :
         {real, env.roots().data, env.roots().config, env.roots().documents, env.roots().temp}) {
        EXPECT_EQ(LeftBehind(folder), QStringList()) << folder.toStdString();
    }
    EXPECT_EQ(Signature(env.TheirFile()), theirFile);
    EXPECT_EQ(Signature(env.TheirFolder()), theirFolder);
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, OwnFilesLinkedLayout, ::testing::ValuesIn(EveryEntryIn(kLinked)), RowName<Linked>);

// A learners' file that is a link: what lies beside it is looked for beside the real file, where the engine
// keeps its journal, and a stranger there is named there.
TEST(LinkedLearnersFile, AStrangerBesideItIsNamedWhereItLies) {
    Environment env;
    const QString real = MakeLinked(Linked::LearnersFile, env);
    const QString journal = real + "/learners.sqlite-journal";
    ASSERT_TRUE(QFile::link(env.TheirFile(), journal));
    const QString theirFile = Signature(env.TheirFile());
    const Outcome outcome = OpenLearners();
    EXPECT_TRUE(outcome.stopped);
    EXPECT_TRUE(outcome.told.contains("'" + journal + "', which Tolvane did not write")) << outcome.told.toStdString();
    EXPECT_EQ(QFileInfo(journal).symLinkTarget(), env.TheirFile());
    EXPECT_EQ(Signature(env.TheirFile()), theirFile);
}

} // namespace
} // namespace owntable
