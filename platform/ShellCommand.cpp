#include "platform/ShellCommand.h"

namespace platform {

QString ShellCommand(const QString& fixed, const QStringList& arguments) {
    QString command = fixed;
    for (QString argument : arguments) {
        // Within single quotes the shell reads every character as itself, but for the quote that ends them.
        argument.replace(QLatin1Char('\''), QLatin1String("'\\''"));
        command += QLatin1String(" '") + argument + QLatin1Char('\'');
    }
    return command;
}

} // namespace platform
