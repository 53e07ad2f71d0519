#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace testsupport {

// The commands of the program named program that a message tells, in their order: the program's name and its
// fixed words, then each argument in single quotes, as platform::ShellCommand writes them.
inline QStringList ToldCommands(const QString& told, const QString& program) {
    const QRegularExpression quoted(QString(R"re(%1[^'\r\n]*(?: '(?:[^']|'\\'')*')+)re").arg(program));
    QStringList commands;
    for (const auto& match : quoted.globalMatch(told)) commands << match.captured(0);
    return commands;
}

// Runs each command of program that told tells, as the learner pastes it into a shell; fails where it tells none.
inline void RunToldCommands(const QString& told, const QString& program) {
    const QStringList commands = ToldCommands(told, program);
    ASSERT_FALSE(commands.isEmpty()) << told.toStdString();
    for (const QString& line : commands) {
        QProcess shell;
        shell.setStandardInputFile(QProcess::nullDevice());
        shell.start("/bin/sh", {"-c", line});
        ASSERT_TRUE(shell.waitForFinished(30000));
        EXPECT_EQ(shell.exitCode(), 0) << line.toStdString() << ": " << shell.readAllStandardError().toStdString();
    }
}

} // namespace testsupport
