// Checks the gap-fill exercises of the built content against what the gap-fill screen shows and what the
// help button opens.
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

#include "platform/Database.h"
#include "support/HelpDocuments.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::Recordset;

namespace {

// Row counts are measured against this number: a fixed gap-fill exercise may hold at most 20 rows,
// while a drawn one must hold more than 20.
constexpr int kScreenItems = 20;

class GrammarContent : public ::testing::Test {
protected:
    // Opened once, read-only, for the whole suite; every test shares db_ until TearDownTestSuite
    // releases it after the last test.
    static void SetUpTestSuite() {
        db_ = Database::Open(testsupport::ProgramDir() + "/db/tvdb.sqlite", Database::Mode::ReadOnly);
    }
    static void TearDownTestSuite() { db_.reset(); }

    static inline std::unique_ptr<Database> db_;
};

TEST_F(GrammarContent, EveryCatalogueHelpNumberNamesADocumentOfTheHelpLibrary) {
    const QMap<int, QString> documents = testsupport::HelpDocuments();
    // An empty help library would fail every lookup below, so it stops the test at once.
    ASSERT_FALSE(documents.isEmpty());
    Recordset numbers = db_->OpenRecordset("SELECT DISTINCT Help_ID FROM Exercises WHERE Help_ID IS NOT NULL");
    // Without this check, an empty query would let the loop check nothing and pass.
    ASSERT_GT(numbers.RecordCount(), 0);
    for (; !numbers.IsEOF(); numbers.MoveNext()) {
        const int number = numbers.Fields(0).ToInt();
        // An unknown number stops the test here; a missing file is only recorded, so the remaining
        // numbers are still checked.
        ASSERT_TRUE(documents.contains(number)) << "help " << number;
        EXPECT_TRUE(QFileInfo::exists(documents.value(number))) << documents.value(number).toStdString();
    }
}

TEST_F(GrammarContent, EachGapFillExerciseHasHelpAndRowsThatFitTheScreen) {
    Recordset exercises =
        db_->OpenRecordset("SELECT * FROM DemoExercises WHERE Theme = 'Grammar' AND Layout = 'sentences' ORDER BY ID");
    ASSERT_GE(exercises.RecordCount(), 6);
    bool tensesRandom = false;
    bool questionTags = false;
    for (; !exercises.IsEOF(); exercises.MoveNext()) {
        const QString name = exercises.Fields("Description_1").ToString();
        const std::string where = name.toStdString();
        EXPECT_FALSE(exercises.Fields("Help_ID").IsNull()) << where;
        // Its help number is still checked above; only the row checks are skipped.
        if (name == "Random Selection") continue; // draws on the rows of its unit's exercises

        Recordset rows =
            db_->OpenRecordset("SELECT * FROM Grammar WHERE UnitID = ? AND ExerciseID = ? ORDER BY Key",
                               {exercises.Fields("UnitID").ToInt(), exercises.Fields("ExerciseID").ToInt()});
        const bool drawn = name.startsWith("Tenses Random");
        if (drawn) {
            tensesRandom = true;
            // For example, 25 rows pass, but 20 rows fail, because drawing 20 from 20 always takes
            // every row.
            EXPECT_GT(rows.RecordCount(), kScreenItems) << where << ": a draw of all the rows is no draw";
        } else {
            EXPECT_GT(rows.RecordCount(), 0) << where;
            EXPECT_LE(rows.RecordCount(), kScreenItems) << where;
        }
        // This stays true once any name matches, ignoring case, so "question tags 2" counts.
        questionTags = questionTags || name.startsWith("Question Tags", Qt::CaseInsensitive);
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const std::string row = where + ", key " + rows.Fields("Key").ToString().toStdString();
            EXPECT_FALSE(rows.Fields("Quest").IsNull()) << row;
            EXPECT_FALSE(rows.Fields("Solution").IsNull()) << row;
            // Every question must show the gap marker "___"; a null question also fails the check
            // above.
            EXPECT_TRUE(rows.Fields("Quest").ToString().contains("___")) << row << ": the gap";
        }
    }
    // Both flags require at least one exercise of each named kind among the rows, so renaming or
    // dropping one fails the test.
    EXPECT_TRUE(tensesRandom);
    EXPECT_TRUE(questionTags);
}

} // namespace
