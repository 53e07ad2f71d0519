/*
 * Makes, once per process, a Qt application on the offscreen platform with per-user folders in a
 * temporary folder kept for the process's life, then sets the built content's path and 1024 x 768
 * screen metrics.
 */
#include "OffscreenApplication.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "app/mdlGlobalConst.h"
#include "navigation/mdlMenuHide.h"

namespace bench {

void EnsureOffscreenApplication(const char* Name) {
    static QTemporaryDir home;
    if (QApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        qputenv(folder, home.filePath(QString::fromLatin1(folder)).toUtf8());
    }
    // These are static because QApplication keeps using argc and argv after its constructor
    // returns.
    static int argc = 1;
    static QByteArray name(Name);
    static char* argv[] = {name.data(), nullptr};
    new QApplication(argc, argv);
    mdlGlobalConst::SetAppPathForTesting(QStringLiteral(TOLVANE_PROGRAM_DIR));
    mdlMenuHide::InitScreenMetrics(1024, 768);
}

} // namespace bench
