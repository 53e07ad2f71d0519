#include "app/LearnersFile.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include "platform/DataFault.h"
#include "support/FixtureDatabase.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"

namespace {

// A step on the learners' file that reads the program's content file too (a paper's start reads its
// questions): when the content file was damaged on disk after the start, the learner is told to install
// the program again, never that the learner data file is damaged and is to be moved.
TEST(LearnersFile, AStepThatHitsADamagedContentFileTellsOfThatFile) {
    const testsupport::ProgramFixture program(testsupport::ContentSchemaWith(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
        "INSERT INTO Dictionary (ID, ENGLISH, TYPE) SELECT i, printf('%.60c', 'w') || i, 'noun' FROM n;"));
    const QString content = QFileInfo(program.Folder() + "db/tvdb.sqlite").canonicalFilePath();
    ASSERT_TRUE(testsupport::DamageLastPageOf(content, "Dictionary"));
    platform::ScopedDialogSeams dialogs;
    EXPECT_FALSE(LearnersFile::Telling(nullptr, [&] { program.Db().OpenRecordset("SELECT * FROM Dictionary"); }));
    ASSERT_EQ(dialogs.MessageBoxes().size(), 1u);
    EXPECT_EQ(dialogs.MessageBoxes().front().message,
              platform::ContentFileMessage(platform::DataFault::Damaged, content));
}

} // namespace
