#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A command the program tells the learner to run, as it is to be typed or pasted into a shell: its fixed
// words (the program's name and options, written by the program itself), then each argument in single quotes
// (a single quote inside written '\''), so that the shell hands every argument over as it is written, whatever
// a path holds (blanks, quotes, "$", "`", "\") and runs nothing of it.
QString ShellCommand(const QString& fixed, const QStringList& arguments);

} // namespace platform
