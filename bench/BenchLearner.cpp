// Makes a learner with a password the current user of a first start's per-user folders, through the
// program's own code, so that the start benchmark can measure a start that signs in. Run with the same
// XDG_CONFIG_HOME and XDG_DATA_HOME as the start that follows: tvbenchlearner NAME PASSWORD.
#include <QCoreApplication>
#include <cstdio>

#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "platform/AppError.h"
#include "platform/Settings.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: tvbenchlearner NAME PASSWORD\n", stderr);
        return 2;
    }
    const QCoreApplication application(argc, argv);
    const QString name = QString::fromLocal8Bit(argv[1]);
    try {
        mdlGlobalConst::SetAppPathForTesting(QStringLiteral(TOLVANE_PROGRAM_DIR));
        mdlGlobalConst::EnsureDBOpen();
        const QString answer = mdlUser::AddUser(name, QStringLiteral("Bench"), QStringLiteral("Learner"),
                                                QString::fromLocal8Bit(argv[2]), QString());
        if (answer != QStringLiteral("1")) {
            std::fprintf(stderr, "tvbenchlearner: %s\n", qPrintable(answer));
            return 1;
        }
    } catch (const platform::AppError& e) {
        std::fprintf(stderr, "tvbenchlearner: %s\n", qPrintable(e.Description()));
        return 1;
    }
    if (!platform::SaveSetting(mdlGlobalConst::kAppName, mdlGlobalConst::kSection, "CurrentUser", name)) {
        std::fputs("tvbenchlearner: the settings cannot be saved\n", stderr);
        return 1;
    }
    return 0;
}
