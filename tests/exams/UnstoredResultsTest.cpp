// The notes of results that could not be stored: what a note holds, what the learner is told of them, and
// that each is told once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryDir>

#include <bit>
#include <cerrno>
#include <climits>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "app/mdlUser.h"
#include "exams/UnstoredResults.h"
#include "platform/DataFault.h"
#include "platform/DiskSync.h"
#include "platform/OwnFiles.h"
#include "platform/PrivateFiles.h"
#include "platform/TempFile.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/ScopedFolderSyncFailure.h"
#include "support/ScopedImmutable.h"
#include "support/ScopedSyncRecorder.h"
#include "support/ScopedWritesFailing.h"
#include "support/ToldCommand.h"

namespace {

using UnstoredResults::Unstored;

const QDateTime kMorning(QDate(2024, 3, 1), QTime(9, 5, 30, 250));
const QDateTime kEvening(QDate(2024, 3, 2), QTime(18, 40));

// The learners' file the notes are meant for, in a folder of this process's own; it need not exist.
const QString& LearnersFile() {
    static const QTemporaryDir folder;
    static const QString path = folder.filePath("learners.sqlite");
    return path;
}

// The notes folder beside the learners' file, and the one beside the settings.
QString NotesFolder() { return UnstoredResults::Folders(LearnersFile())[0]; }
QString SecondFolder() { return UnstoredResults::Folders(LearnersFile())[1]; }

// The kept notes, told as a start on learnersFile tells them: each message shown.
QStringList TellKept(const QString& learnersFile = LearnersFile()) {
    QStringList told;
    UnstoredResults::TellKept(learnersFile, [&](const QString& message) { told << message; });
    return told;
}

QStringList FilesKept(const QString& folder = NotesFolder()) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
}

mode_t ModeOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// What the learner is told of something at a notes folder's name that is no folder of theirs: a link, or a file
// (which holds no notes).
enum class Stranger { Link, File };
QString NotLookedInto(const QString& folder, Stranger stranger = Stranger::Link) {
    if (stranger == Stranger::File) {
        return "'" + folder +
               "' is not a folder but a file (or a pipe) at the name of the folder where Tolvane keeps notes of "
               "results that were not stored, so it keeps none there. Tolvane has left it as it is. Move it to "
               "another folder or remove it, so that Tolvane can keep its notes there again; this is told at every "
               "start until then.";
    }
    return "'" + folder +
           "' is not a folder Tolvane made but a link, so Tolvane does not look into it: notes of results that were "
           "not stored may lie where it leads, and are not told. Tolvane has left it as it is. Move it to another "
           "folder, and look there for what you need; this is told at every start until then.";
}

// Removes the notes folders, or what stands at their names.
void ClearNotes() {
    for (const QString& folder : {NotesFolder(), SecondFolder()}) {
        if (QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink()) {
            ::chmod(QFile::encodeName(folder).constData(), 0700);
            QDir(folder).removeRecursively();
        } else {
            QFile::remove(folder);
        }
    }
}

class UnstoredNotes : public ::testing::Test {
protected:
    UnstoredNotes() { ClearNotes(); }
    ~UnstoredNotes() override { ClearNotes(); }
};

TEST(UnstoredNote, ANoteGivesBackWhatWasKeptAndTheLearnersFileItIsFor) {
    const Unstored results[] = {
        {"anna", 1, 3, kMorning, 7},
        {"anna", 12, 1, kEvening, 0},
        {"anna", 2, 2, kEvening, std::nullopt},
        {"Zoë O'Neil = 100%\nsecond line", 1, 4, kMorning, std::nullopt},
    };
    // A folder's name may hold anything but a zero byte: line ends, an equals sign, a percent sign, letters of
    // any language, bytes that are no UTF-8.
    const QString files[] = {LearnersFile(), "/home/zoë/da \"x\" = 100%\nnext/learners.sqlite",
                             QFile::decodeName("/data/\xff\xfe/learners.sqlite")};
    for (const QString& file : files) {
        for (const Unstored& result : results) {
            SCOPED_TRACE(result.Account.toStdString() + " " + file.toStdString());
            EXPECT_EQ(UnstoredResults::FromNote(UnstoredResults::NoteText(file, result)),
                      (UnstoredResults::Note{file, result}));
        }
    }
    // A note of an earlier version names no learners' file.
    const QByteArray earlier = "Tolvane result not stored, form 1\nUser=anna\nExam=1\nPaper=3\n"
                               "Ended=2024-03-01T09:05:30.250\nPoints=7\n";
    EXPECT_EQ(UnstoredResults::FromNote(platform::SealedNote(earlier)),
              (UnstoredResults::Note{"", {"anna", 1, 3, kMorning, 7}}));
}

TEST(UnstoredNote, ATextThatIsNoNoteOfOursSaysNothing) {
    const QByteArray heading = "Tolvane result not stored, form 1\n";
    const QByteArray good = heading + "User=anna\nExam=1\nPaper=3\nEnded=2024-03-01T09:05:30.250\nPoints=7\n";
    ASSERT_TRUE(UnstoredResults::FromNote(platform::SealedNote(good)).has_value())
        << "the cases below differ from a good note";
    // Whole and sealed, yet not a note: each case is sealed as the program seals a note.
    const struct {
        const char* name;
        QByteArray text;
    } cases[] = {
        {"empty", ""},
        {"words", "the cat sat on the mat\n"},
        {"bytes", QByteArray("\x00\xff\xfe\x01Paper=3\n", 12)},
        {"another heading",
         "Tolvane result not stored, form 2\nUser=anna\nExam=1\nPaper=3\nEnded=2024-03-01T09:05:30\n"},
        {"cut short", good.left(good.size() - 3)},
        {"sealed with another heading", "My own heading\nUser=anna\nExam=1\nPaper=3\nEnded=2024-03-01T09:05:30\n"},
        {"no user", heading + "Exam=1\nPaper=3\nEnded=2024-03-01T09:05:30\n"},
        {"no exam", heading + "User=anna\nPaper=3\nEnded=2024-03-01T09:05:30\n"},
        {"exam 0", heading + "User=anna\nExam=0\nPaper=3\nEnded=2024-03-01T09:05:30\n"},
        {"paper 0", heading + "User=anna\nExam=1\nPaper=0\nEnded=2024-03-01T09:05:30\n"},
        {"paper 6", heading + "User=anna\nExam=1\nPaper=6\nEnded=2024-03-01T09:05:30\n"},
        {"paper in words", heading + "User=anna\nExam=1\nPaper=three\nEnded=2024-03-01T09:05:30\n"},
        {"no day", heading + "User=anna\nExam=1\nPaper=3\n"},
        {"not a day", heading + "User=anna\nExam=1\nPaper=3\nEnded=yesterday\n"},
        {"points below 0", heading + "User=anna\nExam=1\nPaper=3\nEnded=2024-03-01T09:05:30\nPoints=-1\n"},
        {"points in words", heading + "User=anna\nExam=1\nPaper=3\nEnded=2024-03-01T09:05:30\nPoints=seven\n"},
        {"points twice", good + "Points=8\n"},
        {"a line of its own", good + "Remark=hello\n"},
        {"a line without a value", good + "Points\n"},
        {"its learners' file twice", good + "File=%2Fa\nFile=%2Fb\n"},
        // Values the program never writes so, which would be read as other values than they hold.
        {"a byte of its learners' file not encoded",
         heading + "File=/data/\x88/learners.sqlite\n" + good.mid(heading.size())},
        {"its learners' file encoded in small letters",
         heading + "File=%2fdata%2flearners.sqlite\n" + good.mid(heading.size())},
        {"a letter of the user's name not encoded",
         heading + "User=Zo\xc3\xab\nExam=1\nPaper=3\nEnded=2024-03-01T09:05:30.250\n"},
        {"its day without its milliseconds", heading + "User=anna\nExam=1\nPaper=3\nEnded=2024-03-01T09:05:30\n"},
        {"its lines in another order", heading + "Exam=1\nUser=anna\nPaper=3\nEnded=2024-03-01T09:05:30.250\n"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(UnstoredResults::FromNote(platform::SealedNote(c.text)).has_value()) << c.name;
    }
    // A good note that is not sealed, cut short or changed after it was sealed: not the program's note.
    const QByteArray sealed = platform::SealedNote(good);
    for (const QByteArray& text : {good, sealed.left(sealed.size() - 1), sealed.left(good.size()),
                                   QByteArray(sealed).replace("Points=7", "Points=9")}) {
        EXPECT_FALSE(UnstoredResults::FromNote(text).has_value()) << text.toStdString();
    }
}

TEST(UnstoredNote, TheLearnerIsToldEachPaperItsDayAndItsPointsInPlainWords) {
    const QString one = "Tolvane could not store the result of this paper, so it is not among your exam results and "
                        "has no review:";
    const QString more = "Tolvane could not store the results of these papers, so they are not among your exam "
                         "results and have no review:";
    const QString once = "This result is not told again.";
    const QString onceEach = "These results are not told again.";
    const struct {
        const char* name;
        QList<Unstored> results;
        QString told;
    } cases[] = {
        {"none", {}, ""},
        {"scored",
         {{"anna", 1, 3, kMorning, 7}},
         one + "\r\n\r\nUse of English paper of exam 1, 1 March 2024 at 09:05, user anna: 7 points\r\n\r\n" + once},
        {"one point",
         {{"anna", 2, 1, kEvening, 1}},
         one + "\r\n\r\nReading paper of exam 2, 2 March 2024 at 18:40, user anna: 1 point\r\n\r\n" + once},
        {"not scored",
         {{"anna", 1, 5, kMorning, std::nullopt}},
         one + "\r\n\r\nSpeaking paper of exam 1, 1 March 2024 at 09:05, user anna: this paper is not scored\r\n\r\n" +
             once},
        {"could not be scored",
         {{"anna", 1, 4, kMorning, std::nullopt}},
         one +
             "\r\n\r\nListening paper of exam 1, 1 March 2024 at 09:05, user anna: its points could not be "
             "counted\r\n\r\n" +
             once},
        {"two",
         {{"anna", 1, 3, kMorning, 0}, {"ola", 1, 4, kEvening, 12}},
         more +
             "\r\n\r\nUse of English paper of exam 1, 1 March 2024 at 09:05, user anna: 0 points\r\nListening "
             "paper of exam 1, 2 March 2024 at 18:40, user ola: 12 points\r\n\r\n" +
             onceEach},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnstoredResults::Told(c.results), c.told) << c.name;
    }
}

TEST_F(UnstoredNotes, KeptNotesArePrivateAndToldOnceOldestFirstAndWhatIsNoWholeNoteIsToldAndKept) {
    UnstoredResults::Keep(LearnersFile(), {"ola", 1, 4, kEvening, 12});
    UnstoredResults::Keep(LearnersFile(), {"anna", 1, 3, kMorning, 7});
    const QString folder = NotesFolder();
    ASSERT_EQ(FilesKept().size(), 2);
    EXPECT_EQ(ModeOf(folder), 0700u);
    for (const QString& name : FilesKept()) EXPECT_EQ(ModeOf(folder + "/" + name), 0600u) << name.toStdString();

    // What else lies there, all of which stays: a note cut short or changed, which may still hold a result (told
    // as a note that could not be read), and what the program did not write: a file of nonsense, a link to a
    // note elsewhere (never followed: the file it names stays), a note far too long to be one, the learner's
    // own notes.
    QFile cut(folder + "/res0000CAFE.tmp");
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(UnstoredResults::NoteText(LearnersFile(), {"anna", 1, 1, kMorning, 3}).left(40));
    cut.close();
    QFile nonsense(folder + "/nonsense");
    ASSERT_TRUE(nonsense.open(QIODevice::WriteOnly));
    nonsense.write("\x01\x02\x03");
    nonsense.close();
    const QString elsewhere = QDir(folder).absoluteFilePath("../elsewhere.note");
    QFile outside(elsewhere);
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write(UnstoredResults::NoteText(LearnersFile(), {"anna", 1, 1, kMorning, 3}));
    outside.close();
    ASSERT_TRUE(QFile::link(elsewhere, folder + "/link"));
    QFile huge(folder + "/huge");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(UnstoredResults::NoteText(LearnersFile(), {"anna", 1, 1, kMorning, 3}) + QByteArray(100000, '\n'));
    huge.close();
    QFile learners(folder + "/learner-notes.txt");
    ASSERT_TRUE(learners.open(QIODevice::WriteOnly));
    learners.write("My own notes.\n");
    learners.close();
    QFile changed(folder + "/res0000BEEF.tmp");
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write(
        UnstoredResults::NoteText(LearnersFile(), {"anna", 1, 1, kMorning, 3}).replace("Points=3", "Points=30"));
    changed.close();
    // Sealed as the program seals, but naming its learners' file in a form the program never writes (a byte no
    // name is encoded as).
    QFile foreign(folder + "/res0000D00D.tmp");
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write(platform::SealedNote(QByteArray(platform::kNoteHeading) +
                                       "\nFile=/data/\x88/learners.sqlite\nUser=anna\nExam=1\nPaper=1\nEnded=" +
                                       kMorning.toString(Qt::ISODateWithMs).toUtf8() + "\nPoints=3\n"));
    foreign.close();
    const QStringList others{
        "huge", "learner-notes.txt", "link", "nonsense", "res0000BEEF.tmp", "res0000CAFE.tmp", "res0000D00D.tmp"};
    const QString unreadable = "Notes in '" + folder +
                               "' could not be read: they may hold results of papers that were not stored, and "
                               "Tolvane has left them as they are: res0000BEEF.tmp, res0000CAFE.tmp, "
                               "res0000D00D.tmp. Move or remove what you no longer need there; this is told at every "
                               "start until then.";

    const QStringList told = TellKept();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], UnstoredResults::Told({{"anna", 1, 3, kMorning, 7}, {"ola", 1, 4, kEvening, 12}}) + "\r\n\r\n" +
                           unreadable);
    EXPECT_EQ(FilesKept(), others);
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
    QFile::remove(elsewhere);

    EXPECT_EQ(TellKept(), QStringList{unreadable}) << "each whole note told once, the others while they are there";
}

// A note written as on a file system that cannot keep a file without a name (a network or FUSE home folder):
// under a hidden name first, held by its writer, then named. One whose writer was killed after it was whole is a
// result: the next start tells it, and the next note written there leaves it. One cut short holds none, and
// the next writer takes it away.
TEST_F(UnstoredNotes, ANoteAKilledWriterLeftWholeUnderItsHiddenNameIsToldAndNeverRemovedUnseen) {
    const QString folder = NotesFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    const Unstored killed{"anna", 1, 3, kMorning, 7};
    const Unstored later{"ola", 1, 4, kEvening, 12};
    // The writer, killed before it named its note, having written the note's first bytes or all of them.
    const auto killedWriter = [&folder](const QByteArray& written) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::TempFile note(QStringLiteral(".tv"), folder);
            note.Write(written);
            ::fsync(note.Handle());
            ::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    };
    killedWriter(UnstoredResults::NoteText(LearnersFile(), killed));
    const QStringList whole = FilesKept();
    ASSERT_EQ(whole.size(), 1);
    ASSERT_TRUE(whole[0].startsWith(".tv")) << whole[0].toStdString();
    killedWriter(UnstoredResults::NoteText(LearnersFile(), later).left(30));
    ASSERT_EQ(FilesKept().size(), 2);

    EXPECT_EQ(UnstoredResults::Keep(LearnersFile(), later).folder, folder);
    const QStringList kept = FilesKept();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_TRUE(kept.contains(whole[0]));

    EXPECT_EQ(TellKept(), QStringList{UnstoredResults::Told({killed, later})});
    EXPECT_TRUE(FilesKept().isEmpty());
    EXPECT_TRUE(TellKept().isEmpty()) << "told once";
}

// The notes folder being a link to a folder of the learner's, or a file: nothing there is read, told or removed,
// not even a file that looks like a note, and the learner is told, at every start, what stands there and that
// notes may lie where it leads.
TEST_F(UnstoredNotes, AFolderThatIsALinkIsNeverLookedIntoAndIsTold) {
    const QString folder = NotesFolder();
    const QString mywork = QFileInfo(folder).absolutePath() + "/mywork";
    ASSERT_TRUE(QDir().mkpath(mywork));
    for (const auto& [name, text] :
         {std::pair<QString, QByteArray>{"essay.txt", "My essay.\n"},
          {"res00000001.tmp", UnstoredResults::NoteText(LearnersFile(), {"anna", 1, 3, kMorning, 7})}}) {
        QFile file(mywork + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    ASSERT_TRUE(QFile::link(mywork, folder));
    const QString told = NotLookedInto(folder);
    EXPECT_EQ(TellKept(), QStringList{told});
    EXPECT_EQ(TellKept(), QStringList{told}) << "told at every start";
    EXPECT_EQ(QDir(mywork).entryList(QDir::Files), QStringList({"essay.txt", "res00000001.tmp"}));
    EXPECT_EQ(QFileInfo(folder).symLinkTarget(), mywork);

    // A note kept meanwhile, where the link leaves room for none, is told with it.
    UnstoredResults::Keep(LearnersFile(), {"ola", 1, 4, kEvening, 12});
    EXPECT_EQ(TellKept(), QStringList{UnstoredResults::Told({{"ola", 1, 4, kEvening, 12}}) + "\r\n\r\n" + told});
    EXPECT_EQ(QDir(mywork).entryList(QDir::Files), QStringList({"essay.txt", "res00000001.tmp"}));
    ASSERT_TRUE(QFile::remove(folder));
    QDir(mywork).removeRecursively();
}

TEST_F(UnstoredNotes, NothingKeptIsNothingToldAndTheFolderIsNotMade) {
    EXPECT_TRUE(TellKept().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(NotesFolder()));
}

// A note is kept in the first folder that can keep it: beside the learners' file, else beside the settings;
// where neither can, Keep says so, for the learner to be told. What stood in the way is left as it was.
TEST_F(UnstoredNotes, ANoteIsKeptWhereItCanBeAndWhereNoFolderCanKeepItKeepSaysSo) {
    const Unstored result{"anna", 1, 3, kMorning, 7};
    const QString theirs = QFileInfo(NotesFolder()).absolutePath() + "/theirs";
    // What makes a folder unusable, put at its name.
    const auto openToOthers = [](const QString& folder) {
        ASSERT_TRUE(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    };
    const auto fileThere = [](const QString& folder) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).absolutePath()));
        QFile standing(folder);
        ASSERT_TRUE(standing.open(QIODevice::WriteOnly));
    };
    const auto linkThere = [&theirs](const QString& folder) {
        ASSERT_TRUE(QDir().mkpath(theirs));
        ASSERT_TRUE(QFile::link(theirs, folder));
    };
    const struct {
        const char* name;
        std::function<void()> make;
        QString keptIn;
        std::optional<Stranger> strangerAtTheFirst; // told at every start
    } cases[] = {
        {"both usable", [] {}, NotesFolder(), std::nullopt},
        // A folder others may look into is no place for a learner's points.
        {"the first open to others", [&] { openToOthers(NotesFolder()); }, SecondFolder(), std::nullopt},
        {"a file at the first's name", [&] { fileThere(NotesFolder()); }, SecondFolder(), Stranger::File},
        {"the first a link to a folder of the learner's", [&] { linkThere(NotesFolder()); }, SecondFolder(),
         Stranger::Link},
        {"the first a link that leads nowhere", [&] { ASSERT_TRUE(QFile::link(theirs + "/gone", NotesFolder())); },
         SecondFolder(), Stranger::Link},
        {"neither usable",
         [&] {
             fileThere(NotesFolder());
             openToOthers(SecondFolder());
         },
         "", Stranger::File},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearNotes();
        c.make();
        EXPECT_EQ(UnstoredResults::Keep(LearnersFile(), result).folder, c.keptIn);
        for (const QString& folder : {NotesFolder(), SecondFolder()}) {
            if (folder == c.keptIn) {
                EXPECT_EQ(FilesKept(folder).size(), 1);
            } else if (QFileInfo(folder).isDir()) {
                EXPECT_TRUE(FilesKept(folder).isEmpty()) << folder.toStdString();
            }
        }
        EXPECT_TRUE(FilesKept(theirs).isEmpty());
        QStringList told;
        if (!c.keptIn.isEmpty()) told << UnstoredResults::Told({result});
        if (c.strangerAtTheFirst) told << NotLookedInto(NotesFolder(), *c.strangerAtTheFirst);
        EXPECT_EQ(TellKept(), told.isEmpty() ? QStringList() : QStringList{told.join("\r\n\r\n")});
        QDir(theirs).removeRecursively();
    }
}

// A result told the next start from each folder that kept it, oldest first, and once where both kept it.
TEST_F(UnstoredNotes, NotesOfBothFoldersAreToldTogetherAndAResultKeptTwiceOnce) {
    UnstoredResults::Keep(LearnersFile(), {"ola", 1, 4, kEvening, 12});
    ASSERT_TRUE(QDir().mkpath(NotesFolder()));
    ::chmod(QFile::encodeName(NotesFolder()).constData(), 0755);
    UnstoredResults::Keep(LearnersFile(), {"anna", 1, 3, kMorning, 7});
    ::chmod(QFile::encodeName(NotesFolder()).constData(), 0700);
    UnstoredResults::Keep(LearnersFile(), {"anna", 1, 3, kMorning, 7});
    ASSERT_EQ(FilesKept(NotesFolder()).size(), 2);
    ASSERT_EQ(FilesKept(SecondFolder()).size(), 1);
    EXPECT_EQ(TellKept(),
              QStringList{UnstoredResults::Told({{"anna", 1, 3, kMorning, 7}, {"ola", 1, 4, kEvening, 12}})});
    EXPECT_TRUE(FilesKept(NotesFolder()).isEmpty());
    EXPECT_TRUE(FilesKept(SecondFolder()).isEmpty());
}

// A learners' file whose path has length bytes, in folders of Greek names (two bytes a letter, each written as three
// in a note) that are there, under base.
QString GreekPath(const QString& base, qsizetype length) {
    const QString file = QStringLiteral("/learners.sqlite");
    QString folder = base;
    const QString name = QStringLiteral("Σημειώσεις μαθητή ").repeated(6).left(120);
    const auto bytes = [](const QString& path) { return QFile::encodeName(path).size(); };
    // Each name added leaves a byte at least for the last folder's.
    while (bytes(folder + '/' + name) + 2 + bytes(file) <= length) folder += '/' + name;
    // The rest in a last folder whose name fits it exactly: letters of two bytes, and one of one where the rest is odd.
    const qsizetype left = length - bytes(folder) - 1 - bytes(file);
    folder += '/' + QStringLiteral("λ").repeated(left / 2) + QString(left % 2, 'a');
    EXPECT_TRUE(QDir().mkpath(folder));
    return folder + file;
}

// A note keeps the result of a learners' file whose path is as long as the system takes, for an account whose name is
// as long as the program lets one be, of letters of four bytes: the note is kept beside the file, where its path
// still fits there, else beside the settings, and the next start reads it and tells it. A name longer than that has
// no note: none is promised that the reader would not read.
TEST_F(UnstoredNotes, ANoteForTheLongestPathAndAccountNameIsKeptReadAndTold) {
    QString account;
    for (int i = 0; i < mdlUser::kMaxUserNameLength; ++i) account += QString::fromUcs4(U"\U0001D504", 1);
    const Unstored result{account, 1, 3, kMorning, 7};
    const qsizetype noteBesideTheFile = QByteArray("/results not stored/res12345678.tmp").size();
    const struct {
        qsizetype length;
        int folder; // of Folders()
    } paths[] = {{PATH_MAX - 1 - noteBesideTheFile, 0}, {PATH_MAX - 1, 1}};
    for (const auto& at : paths) {
        SCOPED_TRACE("a path of " + std::to_string(at.length) + " bytes");
        const QTemporaryDir base;
        const QString file = GreekPath(base.path(), at.length);
        ASSERT_EQ(QFile::encodeName(file).size(), at.length);
        EXPECT_LE(UnstoredResults::NoteText(file, result).size(), platform::kLongestNote);
        const UnstoredResults::KeptNote kept = UnstoredResults::Keep(file, result);
        EXPECT_EQ(kept.keeping, UnstoredResults::Keeping::Kept);
        EXPECT_EQ(kept.folder, UnstoredResults::Folders(file)[at.folder]);
        EXPECT_EQ(TellKept(file), QStringList{UnstoredResults::Told({result})});
        EXPECT_TRUE(FilesKept(kept.folder).isEmpty());

        const Unstored tooLong{account.repeated(40), 1, 3, kMorning, 7};
        EXPECT_GT(UnstoredResults::NoteText(file, tooLong).size(), platform::kLongestNote);
        EXPECT_EQ(UnstoredResults::Keep(file, tooLong).keeping, UnstoredResults::Keeping::Nowhere);
        EXPECT_TRUE(FilesKept(UnstoredResults::Folders(file)[at.folder]).isEmpty());
    }
}

// The sentence that tells a result is not told again, and what tells instead why it comes back.
const QString kOnce = QStringLiteral("This result is not told again.");
QString ToldComingBack(const QList<Unstored>& results, const QStringList& why) {
    return QString(UnstoredResults::Told(results)).replace(kOnce, why.join("\r\n\r\n"));
}

// The notes in folder, by their paths.
QStringList NotesIn(const QString& folder) { return platform::OwnEntriesIn(platform::OwnFile::Note, folder); }

// A note holding text at name in folder, as the program leaves one; its path.
QString PutNote(const QString& folder, const QString& name, const QByteArray& text) {
    const QString path = folder + '/' + name;
    QFile note(path);
    EXPECT_TRUE(note.open(QIODevice::WriteOnly));
    note.write(text);
    note.close();
    ::chmod(QFile::encodeName(path).constData(), 0600);
    return path;
}

// A note of an earlier version, which names no learners' file, as it wrote it in folder.
QString EarlierNote(const QString& folder, const Unstored& result) {
    return PutNote(folder, "res0000E0E0.tmp",
                   platform::SealedNote("Tolvane result not stored, form 1\nUser=" + result.Account.toUtf8() +
                                        "\nExam=" + QByteArray::number(result.ExamNr) +
                                        "\nPaper=" + QByteArray::number(result.PaperNr) +
                                        "\nEnded=" + result.Ended.toString(Qt::ISODateWithMs).toUtf8() +
                                        "\nPoints=" + QByteArray::number(*result.Points) + "\n"));
}

// Two learners' files, as two data folders give them to one account, share the folder beside the settings. A note
// kept there is told and removed only at a start on the learners' file it names, and left as it is at a start on
// the other. One an earlier version kept there names none: it may be either's, so it is told at a start on each
// and left for the learner to remove.
TEST_F(UnstoredNotes, ANoteBesideTheSettingsIsToldOnlyAtAStartOnItsOwnLearnersFile) {
    const QTemporaryDir otherData;
    const QString other = otherData.filePath("learners.sqlite");
    ASSERT_EQ(UnstoredResults::Folders(other)[1], SecondFolder());
    // Neither file's own notes folder can keep a note: each goes beside the settings.
    for (const QString& file : {LearnersFile(), other}) {
        const QString folder = UnstoredResults::Folders(file)[0];
        ASSERT_TRUE(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    }
    const Unstored mine{"anna", 1, 2, kMorning, std::nullopt};
    const Unstored theirs{"ola", 1, 4, kEvening, 12};
    ASSERT_EQ(UnstoredResults::Keep(LearnersFile(), mine).folder, SecondFolder());
    ASSERT_EQ(UnstoredResults::Keep(other, theirs).folder, SecondFolder());

    EXPECT_EQ(TellKept(other), QStringList{UnstoredResults::Told({theirs})});
    ASSERT_EQ(NotesIn(SecondFolder()).size(), 1) << "the other file's note is left";
    EXPECT_TRUE(TellKept(other).isEmpty());
    EXPECT_EQ(TellKept(LearnersFile()), QStringList{UnstoredResults::Told({mine})});
    EXPECT_TRUE(NotesIn(SecondFolder()).isEmpty());

    const Unstored earlier{"anna", 1, 3, kMorning, 7};
    const QString path = EarlierNote(SecondFolder(), earlier);
    const QStringList toldAtEachStart{ToldComingBack(
        {earlier}, {"Tolvane leaves the note of the Use of English paper of exam 1, 1 March 2024 at 09:05 ('" + path +
                    "') as it is: an earlier version of Tolvane kept it without writing down which learners' file "
                    "it belongs to, so it is told at every start, whichever learners' file Tolvane opens. Remove "
                    "that note once you have written the result down; this is told at every start until then."})};
    for (const QString& file : {other, LearnersFile(), other}) {
        EXPECT_EQ(TellKept(file), toldAtEachStart);
        EXPECT_EQ(NotesIn(SecondFolder()), QStringList{path});
    }
    // Beside its learners' file, a note of an earlier version is that file's.
    for (const QString& file : {LearnersFile(), other}) {
        ::chmod(QFile::encodeName(UnstoredResults::Folders(file)[0]).constData(), 0700);
    }
    QFile::remove(path);
    EarlierNote(NotesFolder(), earlier);
    EXPECT_TRUE(TellKept(other).isEmpty());
    EXPECT_EQ(TellKept(LearnersFile()), QStringList{UnstoredResults::Told({earlier})});
    EXPECT_TRUE(NotesIn(NotesFolder()).isEmpty());
}

// Two learners' files in one folder (links of two data folders leading there) share the notes folder beside them: a
// note there naming the other file, which is there, is left for a start on it. One naming a file no longer there
// (the folder was moved) or none is the file's whose folder it lies in.
TEST_F(UnstoredNotes, ANoteBesideTwoLearnersFilesIsToldOnlyAtAStartOnTheOneItNames) {
    const QString other = QFileInfo(LearnersFile()).absolutePath() + "/other.sqlite";
    const auto removeFiles = qScopeGuard([&] {
        QFile::remove(other);
        QFile::remove(LearnersFile());
    });
    // The learners' file need not exist, nor its folder: a test before this one in the process may have cleared it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(other).absolutePath()));
    for (const QString& file : {LearnersFile(), other}) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly)) << (file + ": " + made.errorString()).toStdString();
    }
    ASSERT_EQ(UnstoredResults::Folders(other)[0], NotesFolder());
    const Unstored mine{"anna", 1, 2, kMorning, std::nullopt};
    const Unstored theirs{"ola", 1, 4, kEvening, 12};
    ASSERT_EQ(UnstoredResults::Keep(LearnersFile(), mine).folder, NotesFolder());
    ASSERT_EQ(UnstoredResults::Keep(other, theirs).folder, NotesFolder());

    EXPECT_EQ(TellKept(other), QStringList{UnstoredResults::Told({theirs})});
    EXPECT_EQ(NotesIn(NotesFolder()).size(), 1) << "the other file's note is left";
    EXPECT_EQ(TellKept(LearnersFile()), QStringList{UnstoredResults::Told({mine})});
    EXPECT_TRUE(NotesIn(NotesFolder()).isEmpty());

    const Unstored moved{"anna", 1, 3, kMorning, 7};
    ASSERT_EQ(UnstoredResults::Keep(QFileInfo(LearnersFile()).absolutePath() + "/gone.sqlite", moved).folder,
              NotesFolder());
    EXPECT_EQ(TellKept(other), QStringList{UnstoredResults::Told({moved})});
    EXPECT_TRUE(NotesIn(NotesFolder()).isEmpty());
}

// A note is written whole and reaches the disk before it bears its name, and its name reaches the disk after that,
// each once: a crash leaves the note whole under its name, or leaves nothing.
TEST_F(UnstoredNotes, ANoteIsSyncedBeforeItIsNamedAndItsNameAfter) {
    const testsupport::ScopedSyncRecorder syncs;
    const QString folder = UnstoredResults::Keep(LearnersFile(), {"anna", 1, 3, kMorning, 7}).folder;
    const QStringList notes = NotesIn(folder);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(syncs.SyncedBeforeNamed(notes[0]));
    EXPECT_EQ(syncs.CountOf(notes[0], platform::Synced::FileData), 1);
    EXPECT_EQ(syncs.CountOf(folder, platform::Synced::FolderNames), 1);
}

// A note named, whose folder the disk then fails to sync, is kept: the next start tells it, and Keep says that a
// power cut could still lose it. Another note is not written for it beside the settings.
TEST_F(UnstoredNotes, ANoteNamedWhoseFolderCouldNotBeSyncedIsKept) {
    ASSERT_TRUE(platform::MakePrivatePath(NotesFolder()));
    const Unstored result{"anna", 1, 3, kMorning, 7};
    {
        const testsupport::ScopedFolderSyncFailure failing(NotesFolder());
        EXPECT_EQ(UnstoredResults::Keep(LearnersFile(), result),
                  (UnstoredResults::KeptNote{UnstoredResults::Keeping::NotSynced, NotesFolder(), {}}));
    }
    EXPECT_EQ(NotesIn(NotesFolder()).size(), 1);
    EXPECT_TRUE(NotesIn(SecondFolder()).isEmpty());
    EXPECT_EQ(TellKept(), QStringList{UnstoredResults::Told({result})});
    EXPECT_TRUE(FilesKept().isEmpty());
}

// Locks the folder against changes as the system lets this account lock it: by the flag that binds even root, or,
// for an account without that right, by its own rights; gives what unlocks it, nothing where neither binds.
std::function<void()> LockAgainstChanges(const QString& folder) {
    if (testsupport::SetImmutable(folder, true)) return [folder] { testsupport::SetImmutable(folder, false); };
    if (::geteuid() == 0) return {};
    const QByteArray name = QFile::encodeName(folder);
    ::chmod(name.constData(), 0500);
    return [name] { ::chmod(name.constData(), 0700); };
}

// Where no folder can keep a note, the learner is told why of each folder, naming it, in the words of its cause, and
// to write the result down: a file-size limit as that limit, a full disk as full and nothing else as full, a folder
// the system does not let be written as that, something else at a folder's name (or on its way) as that.
TEST_F(UnstoredNotes, WhereNoFolderCanKeepANoteTheLearnerIsToldTheCauseOfEachFolder) {
    enum class Why { SizeLimit, DiskFull, NotWritable, NotPrivate };
    const auto toldOf = [](Why why, const QString& folder) -> QString {
        const QString note = "A note in the folder '" + folder + "'";
        switch (why) {
        case Why::SizeLimit:
            return note + " could not be written whole: " + platform::SizeLimitWords();
        case Why::DiskFull:
            return note + " could not be written: " + platform::DiskFullWords();
        case Why::NotWritable:
            return note + " cannot be written: " + platform::NotWritableWords();
        case Why::NotPrivate:
            break;
        }
        return "No note is kept in '" + folder +
               "': what stands at its name, or at the name of a folder on its way, is not a folder that only your "
               "account can open, but a link, a file, a pipe, or a folder of another account's or one that others "
               "may open.";
    };
    // Each makes its cause, and gives what ends it; nothing where this account cannot make it.
    using Making = std::function<std::function<void()>()>;
    const auto bothLocked = []() -> std::function<void()> {
        for (const QString& folder : {NotesFolder(), SecondFolder()}) platform::MakePrivatePath(folder);
        // Where the one can be locked, so can the other: one account's folders on one file system.
        const std::function<void()> first = LockAgainstChanges(NotesFolder());
        if (!first) return {};
        const std::function<void()> second = LockAgainstChanges(SecondFolder());
        return [first, second] {
            first();
            if (second) second();
        };
    };
    const auto strangersAtBoth = []() -> std::function<void()> {
        QFile standing(NotesFolder());
        EXPECT_TRUE(standing.open(QIODevice::WriteOnly));
        const QString mine = QFileInfo(NotesFolder()).absolutePath() + "/mine";
        EXPECT_TRUE(QDir().mkpath(mine));
        EXPECT_TRUE(QDir().mkpath(QFileInfo(SecondFolder()).absolutePath()));
        EXPECT_TRUE(QFile::link(mine, SecondFolder()));
        return [mine] { QDir(mine).removeRecursively(); };
    };
    const auto pipeAndLockedOnTheWay = []() -> std::function<void()> {
        EXPECT_EQ(::mkfifo(QFile::encodeName(NotesFolder()).constData(), 0600), 0);
        const QString settings = QFileInfo(SecondFolder()).absolutePath();
        EXPECT_TRUE(QDir().mkpath(settings));
        return LockAgainstChanges(settings);
    };
    const struct {
        const char* name;
        Making make;
        Why first, second;
    } causes[] = {
        {"a file-size limit",
         []() -> std::function<void()> {
             auto limit = std::make_shared<testsupport::ScopedFileSizeLimit>(0);
             return [limit]() mutable { limit.reset(); };
         },
         Why::SizeLimit, Why::SizeLimit},
        {"a full disk",
         []() -> std::function<void()> {
             auto full = std::make_shared<testsupport::ScopedWritesFailing>(ENOSPC);
             return [full]() mutable { full.reset(); };
         },
         Why::DiskFull, Why::DiskFull},
        {"both folders locked against changes", bothLocked, Why::NotWritable, Why::NotWritable},
        {"a file at the first's name, a link at the second's", strangersAtBoth, Why::NotPrivate, Why::NotPrivate},
        {"a pipe at the first's name, the folder the second goes in locked", pipeAndLockedOnTheWay, Why::NotPrivate,
         Why::NotWritable},
    };
    const Unstored result{"anna", 1, 3, kMorning, 7};
    for (const auto& c : causes) {
        SCOPED_TRACE(c.name);
        ClearNotes();
        const std::function<void()> end = c.make();
        if (!end) continue;
        UnstoredResults::KeptNote kept = UnstoredResults::Keep(LearnersFile(), result);
        end();
        EXPECT_EQ(kept.keeping, UnstoredResults::Keeping::Nowhere);
        EXPECT_EQ(kept.folder, "");
        const QString told = UnstoredResults::ToldKeptNowhere({{result, kept.refused}});
        EXPECT_EQ(told, ToldComingBack({result},
                                       {"Tolvane could not keep a note to tell you of this at the next start either. " +
                                        toldOf(c.first, NotesFolder()) + " " + toldOf(c.second, SecondFolder()) +
                                        " Write it down now; it is kept nowhere else."}));
        EXPECT_EQ(told.contains("full", Qt::CaseInsensitive), c.first == Why::DiskFull) << told.toStdString();
        for (const QString& folder : {NotesFolder(), SecondFolder()}) {
            if (QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink()) {
                EXPECT_TRUE(FilesKept(folder).isEmpty());
            }
        }
    }
}

// A note the system does not let the program remove is told at every start, with why it comes back and what the
// learner can do, and never as shown only once; once nothing is in the way, it is told once more and goes. Each way
// the system refuses a removal that this account can make here.
TEST_F(UnstoredNotes, ANoteThatCannotBeRemovedIsToldWithWhyItComesBack) {
    const QString comesBack = " So this is told again at every start until the note is gone. ";
    const QString then = "The next start then tells it once more and removes the note.";
    const QString marked = "the system marks the note or its folder as not to be changed (immutable or append-only)." +
                           comesBack + "Whoever looks after this computer can lift that mark (chattr). " + then;
    const QString quoted = "'" + NotesFolder() + "'";
    const struct {
        const char* name;
        // Locks the note at path against removal, and gives what unlocks it; nothing where this account cannot.
        std::function<std::function<void()>(const QString& note)> lock;
        QString why;
    } cases[] = {
        {"its folder not writable for this account",
         [](const QString& note) -> std::function<void()> {
             if (::geteuid() == 0) return {};
             const QByteArray folder = QFile::encodeName(QFileInfo(note).absolutePath());
             ::chmod(folder.constData(), 0500);
             return [folder] { ::chmod(folder.constData(), 0700); };
         },
         // The learner's own folder: the learner gives the right back alone, by the command told.
         "your account may not change the folder it lies in." + comesBack + "The folder " + quoted +
             " is yours, but its own rights do not let your account change it. Your account may give them back "
             "itself; in a terminal, run:\r\n\r\nchmod u+w " +
             quoted + "\r\n\r\n" + then},
        {"its folder immutable",
         [](const QString& note) -> std::function<void()> {
             const QString folder = QFileInfo(note).absolutePath();
             if (!testsupport::SetImmutable(folder, true)) return {};
             return [folder] { testsupport::SetImmutable(folder, false); };
         },
         marked},
        {"the note immutable",
         [](const QString& note) -> std::function<void()> {
             if (!testsupport::SetImmutable(note, true)) return {};
             return [note] { testsupport::SetImmutable(note, false); };
         },
         marked},
    };
    const Unstored result{"anna", 1, 3, kMorning, 7};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearNotes();
        ASSERT_EQ(UnstoredResults::Keep(LearnersFile(), result).folder, NotesFolder());
        const QStringList notes = NotesIn(NotesFolder());
        ASSERT_EQ(notes.size(), 1);
        const std::function<void()> unlock = c.lock(notes[0]);
        if (!unlock) continue;
        const auto unlocked = qScopeGuard(unlock);
        const QStringList comingBack{ToldComingBack(
            {result},
            {"Tolvane cannot remove the note of the Use of English paper of exam 1, 1 March 2024 at 09:05 ('" +
             notes[0] + "'): " + c.why})};
        EXPECT_EQ(TellKept(), comingBack);
        EXPECT_EQ(TellKept(), comingBack) << "told at every start";
        EXPECT_EQ(NotesIn(NotesFolder()), notes);
        if (c.why.contains("chmod")) {
            testsupport::RunToldCommands(comingBack[0], "chmod");
        } else {
            unlock();
        }
        EXPECT_EQ(TellKept(), QStringList{UnstoredResults::Told({result})});
        EXPECT_TRUE(FilesKept().isEmpty());
    }
}

// The start's message about notes may hold, beside results whose notes go once told, parts that come back at every
// start: a note that cannot be removed, one of an earlier version beside the settings, one that could not be read,
// a notes folder not looked into. That results are not told again is said of those alone, and of nothing that comes
// back, each of which says so; the next start bears it out. Every combination of those parts, with none, one or
// two results whose notes go.
TEST_F(UnstoredNotes, OnlyResultsWhoseNotesGoAreSaidNotToBeToldAgain) {
    enum Part { Unremovable = 1, Earlier = 2, Unreadable = 4, NotLookedInto = 8, kCombinations = 16 };
    const Unstored going[] = {{"rena", 1, 3, kMorning, 7}, {"rolf", 2, 1, kMorning.addSecs(60), 4}};
    const Unstored unremovable{"ulla", 1, 4, kEvening, 12};
    const Unstored earlier{"otto", 2, 2, kEvening.addSecs(60), 3};
    const auto toldOf = [](const QString& message, const Unstored& result) {
        return message.contains("user " + result.Account + ": ");
    };
    const QString comesBack = QStringLiteral("at every start until");
    for (int parts = 0; parts < kCombinations; ++parts) {
        for (qsizetype goes = 0; goes <= 2; ++goes) {
            SCOPED_TRACE("parts " + std::to_string(parts) + ", results going " + std::to_string(goes));
            ClearNotes();
            // Beside the learners' file, unless something else stands at its notes folder's name.
            const QString folder = (parts & NotLookedInto) ? SecondFolder() : NotesFolder();
            if (parts & NotLookedInto) {
                QFile standing(NotesFolder());
                ASSERT_TRUE(standing.open(QIODevice::WriteOnly));
            }
            ASSERT_TRUE(platform::MakePrivatePath(folder));
            ASSERT_TRUE(platform::MakePrivatePath(SecondFolder()));
            for (qsizetype i = 0; i < goes; ++i) {
                PutNote(folder, "res000000A" + QString::number(i) + ".tmp",
                        UnstoredResults::NoteText(LearnersFile(), going[i]));
            }
            if (parts & Unreadable) {
                PutNote(folder, "res0000CAFE.tmp", UnstoredResults::NoteText(LearnersFile(), going[0]).left(40));
            }
            if (parts & Earlier) EarlierNote(SecondFolder(), earlier);
            std::function<void()> unlock = [] {};
            if (parts & Unremovable) {
                const QString note =
                    PutNote(SecondFolder(), "res000000B0.tmp", UnstoredResults::NoteText(LearnersFile(), unremovable));
                const QByteArray second = QFile::encodeName(SecondFolder());
                if (testsupport::SetImmutable(note, true)) {
                    unlock = [note] { testsupport::SetImmutable(note, false); };
                } else if (::geteuid() != 0 && (folder != SecondFolder() || goes == 0)) {
                    ::chmod(second.constData(), 0500);
                    unlock = [second] { ::chmod(second.constData(), 0700); };
                } else {
                    continue; // this account cannot lock that note alone here
                }
            }
            const auto unlocked = qScopeGuard(unlock);

            const QStringList told = TellKept();
            if (parts == 0 && goes == 0) {
                EXPECT_TRUE(told.isEmpty());
                continue;
            }
            ASSERT_EQ(told.size(), 1);
            const QString& message = told[0];
            EXPECT_FALSE(message.contains("only once")) << message.toStdString();
            const bool resultsComeBack = (parts & (Unremovable | Earlier)) != 0;
            QString notToldAgain;
            if (goes > 0 && resultsComeBack) {
                notToldAgain = goes == 1 ? "The other result above is not told again."
                                         : "The other results above are not told again.";
            } else if (goes > 0) {
                notToldAgain = goes == 1 ? "This result is not told again." : "These results are not told again.";
            }
            EXPECT_EQ(message.count("not told again"), notToldAgain.isEmpty() ? 0 : 1) << message.toStdString();
            EXPECT_TRUE(message.contains(notToldAgain)) << message.toStdString();
            EXPECT_EQ(message.count(comesBack), std::popcount(unsigned(parts))) << message.toStdString();
            for (qsizetype i = 0; i < goes; ++i) EXPECT_TRUE(toldOf(message, going[i]));
            EXPECT_EQ(toldOf(message, unremovable), (parts & Unremovable) != 0);
            EXPECT_EQ(toldOf(message, earlier), (parts & Earlier) != 0);

            const QString next = TellKept().value(0);
            for (qsizetype i = 0; i < goes; ++i) EXPECT_FALSE(toldOf(next, going[i])) << next.toStdString();
            EXPECT_EQ(toldOf(next, unremovable), (parts & Unremovable) != 0);
            EXPECT_EQ(toldOf(next, earlier), (parts & Earlier) != 0);
            EXPECT_EQ(next.count(comesBack), std::popcount(unsigned(parts))) << next.toStdString();
        }
    }
}

} // namespace
