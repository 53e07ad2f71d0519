#include "support/TestEnvironment.h"

#include <QDir>
#include <QUuid>

namespace testsupport {

namespace {
QString& rootRef() {
    static QString root;
    return root;
}
} // namespace

void SetTestRoot(const QString& root) { rootRef() = root; }
QString TestRoot() { return rootRef(); }

QString MakeTempDir(const QString& name) {
    const QString dir = TestRoot() + "/work/" + name + "-" + QUuid::createUuid().toString(QUuid::Id128).left(8);
    QDir().mkpath(dir);
    return dir;
}

QString ProgramDir() { return QStringLiteral(TOLVANE_PROGRAM_DIR); }
QString SourceDir() { return QStringLiteral(TOLVANE_SOURCE_DIR); }
QString TestSoundsDir() { return QStringLiteral(TOLVANE_TEST_SOUNDS); }
QString SpeakerProgram() { return QStringLiteral(TOLVANE_SPEAKER); }
QString TestTmpDir() { return QStringLiteral(TOLVANE_TEST_TMP); }

} // namespace testsupport
