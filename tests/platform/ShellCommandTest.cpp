// A command the program tells, run by a shell as the learner pastes it: each argument reaches the program as it
// was written, whatever it holds, and nothing of it is run.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStringList>

#include "platform/ShellCommand.h"
#include "support/TestEnvironment.h"

// Named, so that the build's batches of test files do not mix its helpers with others'.
namespace shellcommand {
namespace {

// Names a shell reads as its own unquoted or in double quotes: each of the touch commands would make a file.
const QStringList kHostile = {
    QStringLiteral("$(touch by-dollar)"),
    QStringLiteral("`touch by-tick`"),
    QStringLiteral("it's"),
    QStringLiteral("'"),
    QStringLiteral("''$(touch in-quotes)''"),
    QStringLiteral("first line\nsecond line; touch by-line"),
    QStringLiteral("two  blanks and a tab\there "),
    QStringLiteral("\"double\" $HOME \\n \\"),
    QStringLiteral("; touch by-semicolon & touch by-ampersand | cat"),
    QStringLiteral("*"),
    QStringLiteral("-n"),
    QStringLiteral("Zoë Øre"),
    QString(),
};

// What the shell hands over for the arguments, each ended by a zero byte as the command prints it; the
// working folder is left empty by a command that runs nothing of them.
QByteArray RunByAShell(const QStringList& arguments) {
    const QString scratch = testsupport::MakeTempDir("shell-command");
    QProcess shell;
    shell.setWorkingDirectory(scratch);
    shell.setStandardInputFile(QProcess::nullDevice());
    shell.start("/bin/sh", {"-c", platform::ShellCommand("printf '%s\\0'", arguments)});
    EXPECT_TRUE(shell.waitForFinished(30000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    EXPECT_EQ(QDir(scratch).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
        << "the shell ran what an argument holds";
    return shell.readAllStandardOutput();
}

QByteArray Printed(const QStringList& arguments) {
    QByteArray printed;
    for (const QString& argument : arguments) printed += argument.toUtf8() + '\0';
    return printed;
}

TEST(ShellCommand, EachArgumentReachesTheProgramAsWrittenAndNothingOfItRuns) {
    for (const QString& argument : kHostile) {
        SCOPED_TRACE(argument.toStdString());
        EXPECT_EQ(RunByAShell({argument}), Printed({argument}));
    }
    // Side by side, each stays an argument of its own.
    EXPECT_EQ(RunByAShell(kHostile), Printed(kHostile));
}

} // namespace
} // namespace shellcommand
