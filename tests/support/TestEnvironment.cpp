#include "support/TestEnvironment.h"

#include <QDir>
#include <QUuid>

namespace testsupport {

namespace {
QString& rootRef() {
    static QString root;
    return root;
}

// A folder the build names, or where the environment variable of its name says: the file-state suites run
// again as an unprivileged account on a copy of what they read (scripts/test-unprivileged.sh).
QString Place(const char* variable, const char* built) {
    return qEnvironmentVariable(variable, QString::fromUtf8(built));
}
} // namespace

void SetTestRoot(const QString& root) { rootRef() = root; }
QString TestRoot() { return rootRef(); }

QString MakeTempDir(const QString& name) {
    const QString dir = TestRoot() + "/work/" + name + "-" + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(dir);
    return dir;
}

QString ProgramDir() { return Place("TOLVANE_PROGRAM_DIR", TOLVANE_PROGRAM_DIR); }
QString SourceDir() { return Place("TOLVANE_SOURCE_DIR", TOLVANE_SOURCE_DIR); }
QString TestSoundsDir() { return Place("TOLVANE_TEST_SOUNDS", TOLVANE_TEST_SOUNDS); }
QString SpeakerProgram() { return Place("TOLVANE_SPEAKER", TOLVANE_SPEAKER); }
QString TestTmpDir() { return Place("TOLVANE_TEST_TMP", TOLVANE_TEST_TMP); }

} // namespace testsupport
