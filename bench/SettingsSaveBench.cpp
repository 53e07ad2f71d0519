// The cost of a settings save as a switch of user makes it: the current user stored in a file that holds
// the install path and the print settings, saved again and again on the disk of the current folder (a file
// system in memory syncs for nothing). Prints the time of one save over the number of saves asked (200 when
// none is given). Its syncs are counted with
//   strace -f -c -e trace=fsync,fdatasync ./build/bench/tvsettingsbench
// of which the first two saves, which fill the file, are two.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "platform/Settings.h"

int main(int argc, char** argv) {
    const int saves = argc > 1 ? std::atoi(argv[1]) : 200;
    const QTemporaryDir config(QDir::currentPath() + "/settings-bench-XXXXXX");
    if (!config.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QList<platform::SettingValue> program{{"InstallPath", "/opt/tolvane"}, {"CurrentUser", "Ann"}};
    const QList<platform::SettingValue> printing{{"PaperSize", "9"},     {"Printer", "Office Laser"},
                                                 {"TopMargin", "11"},    {"RightMargin", "12"},
                                                 {"BottomMargin", "13"}, {"LeftMargin", "14"}};
    if (!platform::SaveSettings("Kelmor", "TolvaneDemo", program)) return 1;
    if (!platform::SaveSettings("Kelmor", "TolvaneDemo\\printing", printing)) return 1;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < saves; ++i) {
        if (!platform::SaveSetting("Kelmor", "TolvaneDemo", "CurrentUser", i % 2 == 0 ? "Bea" : "Ann")) {
            std::fprintf(stderr, "save %d failed: %s\n", i, qPrintable(platform::SettingsNotSavedMessage("Kelmor")));
            return 1;
        }
    }
    std::printf("%d saves of the current user: %.3f ms a save\n", saves, double(timer.nsecsElapsed()) / 1e6 / saves);
    return 0;
}
