#pragma once

#include <QString>

namespace testsupport {

// The private folder of this test process (holds config/, data/, runtime/, cache/ and tmp/).
void SetTestRoot(const QString& root);
QString TestRoot();

// A fresh, empty folder under the test root, for a test that needs files of its own.
QString MakeTempDir(const QString& name);

// The program folder the build lays out (program, library, db/, Sounds/, help-data library).
QString ProgramDir();

// The source tree, for tests that read files kept in the repository.
QString SourceDir();

// The short spoken sounds the build makes for the sound tests (spoken.wav, spoken.ogg).
QString TestSoundsDir();

// The build's speaker (tools/speak), which scripts/make-sounds.sh runs as TVSPEAK.
QString SpeakerProgram();

// Where each test process keeps its private folders.
QString TestTmpDir();

} // namespace testsupport
