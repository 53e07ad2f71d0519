// The one main() of every test executable. Before Qt starts it points the home, settings, data and
// runtime folders at a fresh folder of this process under the build tree, selects the offscreen platform
// and the dummy audio driver, so no test touches a real user's files, settings, sound or display.
#include <QApplication>
#include <QDir>
#include <QUuid>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/TestEnvironment.h"

namespace {

// Qt asks its loop to quit when the last window closes by posting the request, which a loop ended another way
// first (the program's end, a test's time limit) leaves behind. Delivered later outside any loop, in a wait of
// another test, it would end at once every loop the process runs after it, a modal window's too, until the
// next run of the application's own: each test ends with such a request dropped.
class StaleQuitDropper : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
    }
};

} // namespace

int main(int argc, char** argv) {
    const QString root = testsupport::TestTmpDir() + "/" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    for (const char* sub : {"home", "config", "data", "runtime", "cache", "tmp"}) {
        QDir().mkpath(root + "/" + sub);
    }
    QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("HOME", qPrintable(root + "/home"), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(root + "/config"), 1);
    setenv("XDG_DATA_HOME", qPrintable(root + "/data"), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(root + "/runtime"), 1);
    setenv("XDG_CACHE_HOME", qPrintable(root + "/cache"), 1);
    setenv("TMPDIR", qPrintable(root + "/tmp"), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::SetTestRoot(root);

    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StaleQuitDropper);
    const int result = RUN_ALL_TESTS();
    QDir(root).removeRecursively();
    return result;
}
