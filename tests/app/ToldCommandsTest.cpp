// Every command the program tells the learner to run, run by a shell as the learner pastes it, where the
// folder it names holds what a shell reads as its own: the command does what it was told for, and nothing of
// the name is run.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <functional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/SingleInstance.h"
#include "platform/AppError.h"
#include "platform/DataStore.h"
#include "platform/DialogSeams.h"
#include "platform/Settings.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

namespace {

// A folder name with quotes of both kinds, a command substitution of each form, "$", a backslash, blanks and
// letters beyond ASCII: pasted unquoted or in double quotes, the shell would run the touch commands.
const QString kFolderName = QStringLiteral("da \"x\" $(touch by-dollar) `touch by-tick` it's $HOME \\n Zoë Øre");

struct ToldCommand {
    const char* program;
    // Puts what the command mends in folder, and gives what the program told the learner about it.
    std::function<QString(const QString& folder)> tell;
    // Whether what the command mends is mended, as the program sees it.
    std::function<bool(const QString& folder)> mended;
};

QString ContentFile() { return testsupport::ProgramDir() + "/db/tvdb.sqlite"; }

// The settings file's name, where the install command's row puts a link.
QString LinkedSettings() { return platform::SettingsFolder("Kelmor") + "/Kelmor.ini"; }

// The header bytes that tell a file kept in write-ahead mode (2 and 2) from one in rollback mode (1 and 1).
QByteArray FormatVersions(const QString& file) {
    QFile learners(file);
    return learners.open(QIODevice::ReadOnly) ? learners.read(20).mid(18) : QByteArray();
}

const ToldCommand kTold[] = {
    {"sqlite3",
     [](const QString& folder) {
         const QString learners = folder + "/learners.sqlite";
         platform::PrepareLearnersFile(ContentFile(), learners);
         sqlite3* tool = nullptr;
         EXPECT_EQ(sqlite3_open(QFile::encodeName(learners).constData(), &tool), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(tool, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
         sqlite3_close(tool);
         EXPECT_EQ(FormatVersions(learners), QByteArray("\x02\x02"));
         try {
             platform::PrepareLearnersFile(ContentFile(), learners);
         } catch (const platform::AppError& e) {
             return e.Description();
         }
         return QString();
     },
     [](const QString& folder) {
         const QString learners = folder + "/learners.sqlite";
         try {
             platform::PrepareLearnersFile(ContentFile(), learners);
         } catch (const platform::AppError& e) {
             ADD_FAILURE() << e.Description().toStdString();
             return false;
         }
         return FormatVersions(learners) == QByteArray("\x01\x01");
     }},
    {"chmod",
     [](const QString& folder) {
         ::chmod(QFile::encodeName(folder).constData(), 0777);
         platform::ScopedDialogSeams dialogs;
         dialogs.AnswerPlatformMsgBox(platform::vbNo);
         const SingleInstance instance(folder + "/learners.sqlite");
         EXPECT_TRUE(instance.LockUnusable());
         if (instance.LockUnusable()) instance.AskToRunOn();
         return dialogs.PlatformMsgBoxes().empty() ? QString() : dialogs.PlatformMsgBoxes().back().prompt;
     },
     [](const QString& folder) {
         const SingleInstance instance(folder + "/learners.sqlite");
         return !instance.LockUnusable() && !instance.LockPath().isEmpty();
     }},
    {"install",
     [](const QString& folder) {
         // A settings file the learner may not change, which a link at the settings file's name leads to: another
         // account's, or, for an account other than root, one made read-only.
         const QString file = folder + "/Kelmor.ini";
         {
             QFile settings(file);
             EXPECT_TRUE(settings.open(QIODevice::WriteOnly));
             settings.write("[TolvaneDemo]\nCurrentUser=Alice\n");
         }
         const QByteArray bytes = QFile::encodeName(file);
         EXPECT_EQ(::geteuid() == 0 ? ::chown(bytes.constData(), 65534, 65534) : ::chmod(bytes.constData(), 0400), 0);
         QDir().mkpath(platform::SettingsFolder("Kelmor"));
         QFile::remove(LinkedSettings());
         EXPECT_TRUE(QFile::link(file, LinkedSettings()));
         EXPECT_FALSE(platform::SaveSetting("Kelmor", "TolvaneDemo", "Version", "2"));
         return platform::SettingsNotSavedMessage("Kelmor");
     },
     [](const QString&) {
         const bool mended = !QFileInfo(LinkedSettings()).isSymLink() &&
                             platform::SaveSetting("Kelmor", "TolvaneDemo", "Version", "2") &&
                             platform::GetSetting("Kelmor", "TolvaneDemo", "CurrentUser") == "Alice";
         QFile::remove(LinkedSettings());
         return mended;
     }},
    {"mkdir",
     [](const QString& folder) {
         // A link at the settings file's name into a folder that is not there, which the learner makes.
         QDir().mkpath(platform::SettingsFolder("Kelmor"));
         QFile::remove(LinkedSettings());
         EXPECT_TRUE(QFile::link(folder + "/settings/Kelmor.ini", LinkedSettings()));
         EXPECT_FALSE(platform::SaveSetting("Kelmor", "TolvaneDemo", "Version", "2"));
         return platform::SettingsNotSavedMessage("Kelmor");
     },
     [](const QString& folder) {
         const bool mended = QFileInfo(folder + "/settings").isDir() &&
                             platform::SaveSetting("Kelmor", "TolvaneDemo", "Version", "2") &&
                             QFileInfo(folder + "/settings/Kelmor.ini").isFile();
         QFile::remove(LinkedSettings());
         return mended;
     }},
};

// The programs of the commands the program's source tells, by their first word.
QSet<QString> ProgramsTold() {
    static const QRegularExpression told(R"re(ShellCommand\("([^" ]+))re");
    QSet<QString> programs;
    for (const char* folder : {"app", "common", "dictionary", "exams", "help", "navigation", "platform", "startup"}) {
        QDirIterator files(testsupport::SourceDir() + "/" + folder, {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << qPrintable(file.fileName());
            for (const auto& match : told.globalMatch(QString::fromUtf8(file.readAll()))) programs << match.captured(1);
        }
    }
    return programs;
}

// Every command the program tells is in the table, so that a new one is run here by being written.
TEST(LearnersFileToldCommands, EveryCommandTheProgramTellsIsRunHere) {
    QSet<QString> tested;
    for (const ToldCommand& command : kTold) tested << command.program;
    EXPECT_EQ(ProgramsTold(), tested);
}

TEST(LearnersFileToldCommands, EachRunByAShellMendsWhatItWasToldForAndRunsNothingOfTheFoldersName) {
    for (const ToldCommand& command : kTold) {
        SCOPED_TRACE(command.program);
        if (QStandardPaths::findExecutable(command.program).isEmpty()) {
            ADD_FAILURE() << command.program << " is not installed here";
            continue;
        }
        const QString root = testsupport::MakeTempDir("told-command");
        const QString folder = root + "/" + kFolderName;
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString told = command.tell(folder);

        // The command as the message gives it: the program's name, then its arguments, each in single quotes.
        const QRegularExpression quoted(QString(R"re(%1[^'\r\n]*(?: '(?:[^']|'\\'')*')+)re").arg(command.program));
        const QString line = quoted.match(told).captured(0);
        ASSERT_FALSE(line.isEmpty()) << told.toStdString();
        EXPECT_TRUE(line.contains(kFolderName) || line.contains(QString(kFolderName).replace("'", "'\\''")))
            << line.toStdString();

        const QString scratch = testsupport::MakeTempDir("told-command-run");
        QProcess shell;
        shell.setWorkingDirectory(scratch);
        shell.setStandardInputFile(QProcess::nullDevice());
        shell.start("/bin/sh", {"-c", line});
        ASSERT_TRUE(shell.waitForFinished(30000));
        EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
        EXPECT_TRUE(command.mended(folder));
        EXPECT_EQ(QDir(scratch).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
            << "the shell ran what the folder's name holds";
        EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList(kFolderName));
    }
}

} // namespace
