// Checks the shipped multiple-choice exercises as the screen reads them: every catalogue row of the layout
// "Multiple Choice" has questions its screen can hold, every question names exactly one right option among
// four, and every help it points at is there and is about what the question tests.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

#include "platform/Database.h"
#include "support/HelpDocuments.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::Recordset;

namespace {

constexpr int kMostQuestions = 20;

struct Exercise {
    QString Theme;
    int UnitID;
    int ExerciseID;
    QString Name;
    QString Where() const {
        return Theme + " " + QString::number(UnitID) + "/" + QString::number(ExerciseID) + " " + Name;
    }
    // Grammar and Writing keep one row a question, every other theme four.
    bool OneRow() const {
        return Theme.compare("Grammar", Qt::CaseInsensitive) == 0 || Theme.compare("Writing", Qt::CaseInsensitive) == 0;
    }
};

// The numbers of the help documents the help-data library is built from, each with its file present.
QSet<QString> HelpDocumentNumbers() {
    QSet<QString> numbers;
    const QMap<int, QString> documents = testsupport::HelpDocuments();
    for (auto it = documents.cbegin(); it != documents.cend(); ++it) {
        if (QFile::exists(it.value())) numbers << QString::number(it.key());
    }
    return numbers;
}

bool NamesWord(const QString& text, const QString& words) {
    return text.contains(QRegularExpression("\\b" + QRegularExpression::escape(words) + "\\b",
                                            QRegularExpression::CaseInsensitiveOption));
}

// A help that names a document rather than being a short text of its own.
bool IsDocumentNumber(const QString& help) {
    bool number = false;
    help.toInt(&number);
    return number;
}

// Whether a help text is about the choice a question asks for: it names one of the options, or a word of
// the right option that no other option holds ("had" of "had closed" among "has closed" and "closed").
bool IsAbout(const QString& text, const QString& right, const QStringList& others) {
    if (NamesWord(text, right)) return true;
    QSet<QString> otherWords;
    for (const QString& other : others) {
        if (NamesWord(text, other)) return true;
        for (const QString& word : other.toLower().split(' ', Qt::SkipEmptyParts)) otherWords << word;
    }
    for (const QString& word : right.toLower().split(' ', Qt::SkipEmptyParts)) {
        if (!otherWords.contains(word) && NamesWord(text, word)) return true;
    }
    return false;
}

bool IsRight(const platform::FieldValue& ok) {
    const QString text = ok.ToString().trimmed();
    return text == "1" || text == "-1";
}

class MultipleChoiceContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db_ = Database::Open(testsupport::ProgramDir() + "/db/tvdb.sqlite", Database::Mode::ReadOnly);
        Recordset rows = db_->OpenRecordset(
            "SELECT Theme, UnitID, ExerciseID, Description_1 FROM Exercises WHERE Layout = 'Multiple Choice' "
            "ORDER BY Theme, UnitID, ExerciseID");
        exercises_.clear();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            exercises_.push_back(
                {rows.Fields(0).ToString(), rows.Fields(1).ToInt(), rows.Fields(2).ToInt(), rows.Fields(3).ToString()});
        }
    }
    static void TearDownTestSuite() { db_.reset(); }

    static Recordset Rows(const Exercise& e) {
        return db_->OpenRecordset("SELECT * FROM [" + e.Theme + "] WHERE UnitID = ? AND ExerciseID = ? ORDER BY Key",
                                  {e.UnitID, e.ExerciseID});
    }

    static inline std::unique_ptr<Database> db_;
    static inline std::vector<Exercise> exercises_;
};

TEST_F(MultipleChoiceContent, EveryExerciseHasQuestionsInEachOfTheThreeRowLayouts) {
    ASSERT_FALSE(exercises_.empty());
    QSet<QString> layouts;
    for (const Exercise& e : exercises_) {
        Recordset rows = Rows(e);
        const long count = rows.RecordCount();
        EXPECT_GT(count, 0) << e.Where().toStdString();
        if (e.OneRow()) {
            EXPECT_LE(count, kMostQuestions) << e.Where().toStdString();
            layouts << e.Theme.toLower();
        } else {
            EXPECT_EQ(count % 4, 0) << e.Where().toStdString() << ": four rows a question";
            EXPECT_LE(count / 4, kMostQuestions) << e.Where().toStdString();
            layouts << "four rows";
        }
        // Keys run 1, 2, 3, ... so that the rows of a question stand together.
        for (int key = 1; !rows.IsEOF(); rows.MoveNext(), ++key) {
            EXPECT_EQ(rows.Fields("Key").ToInt(), key) << e.Where().toStdString();
        }
    }
    EXPECT_EQ(layouts, (QSet<QString>{"grammar", "writing", "four rows"}));
}

TEST_F(MultipleChoiceContent, EveryOneRowQuestionNamesOneOfItsFourOptions) {
    QStringList faults;
    for (const Exercise& e : exercises_) {
        if (!e.OneRow()) continue;
        const char* questionColumn = e.Theme.compare("Grammar", Qt::CaseInsensitive) == 0 ? "Quest" : "Question";
        for (Recordset rows = Rows(e); !rows.IsEOF(); rows.MoveNext()) {
            const QString where = e.Where() + " key " + rows.Fields("Key").ToString();
            if (rows.Fields(questionColumn).ToString().trimmed().isEmpty()) faults << where + ": no question";
            bool whole = false;
            const int solution = rows.Fields("Solution").ToString().trimmed().toInt(&whole);
            if (!whole || solution < 1 || solution > 4)
                faults << where + ": solution " + rows.Fields("Solution").ToString();
            QSet<QString> options;
            for (const char* column : {"SOL2", "Sol3", "SOL4", "Desc"}) {
                const QString option = rows.Fields(column).ToString().trimmed();
                if (option.isEmpty()) faults << where + ": no " + column;
                options << option.toLower();
            }
            if (options.size() != 4) faults << where + ": two options alike";
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_F(MultipleChoiceContent, EveryFourRowQuestionHasExactlyOneRightRow) {
    QStringList faults;
    for (const Exercise& e : exercises_) {
        if (e.OneRow()) continue;
        Recordset rows = Rows(e);
        for (int question = 1; !rows.IsEOF(); ++question) {
            const QString where = e.Where() + " question " + QString::number(question);
            if (rows.Fields("Question").ToString().trimmed().isEmpty()) faults << where + ": no question";
            int right = 0;
            QSet<QString> options;
            for (int k = 0; k < 4 && !rows.IsEOF(); ++k, rows.MoveNext()) {
                const QString option = rows.Fields("Solution").ToString().trimmed();
                if (option.isEmpty()) faults << where + ": option " + QString::number(k + 1) + " is empty";
                options << option.toLower();
                if (k > 0 && !rows.Fields("Question").IsNull()) faults << where + ": a question in a later row";
                if (IsRight(rows.Fields("Ok"))) ++right;
            }
            if (right != 1) faults << where + ": " + QString::number(right) + " right options";
            if (options.size() != 4) faults << where + ": two options alike";
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_F(MultipleChoiceContent, EveryHelpTheExercisesPointAtIsThere) {
    const QSet<QString> documents = HelpDocumentNumbers();
    ASSERT_FALSE(documents.isEmpty());
    QStringList faults;
    for (const Exercise& e : exercises_) {
        Recordset exercise = db_->OpenRecordset(
            "SELECT Help_ID, ExamMode FROM Exercises WHERE Theme = ? AND UnitID = ? AND ExerciseID = ?",
            {e.Theme, e.UnitID, e.ExerciseID});
        const QString help = exercise.Fields("Help_ID").ToString();
        const bool practice = exercise.Fields("ExamMode").ToString() == "Nein";
        if (practice && help.isEmpty()) faults << e.Where() + ": no help document";
        if (!help.isEmpty() && !documents.contains(help)) faults << e.Where() + ": no help document " + help;

        // A question's own help: a document's number or a short text.
        for (Recordset rows = Rows(e); !rows.IsEOF(); rows.MoveNext()) {
            for (const char* column : {"HELP", "HELP_ID"}) {
                if (rows.Fields(column).IsNull()) continue;
                const QString text = rows.Fields(column).ToString().trimmed();
                bool number = false;
                text.toInt(&number);
                if (number ? !documents.contains(text) : text.isEmpty()) {
                    faults << e.Where() + " key " + rows.Fields("Key").ToString() + ": help '" + text + "'";
                }
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

// What a question's help opens must be about what the question tests, not a neighbouring topic of the same
// exercise: a document of its own, or, for a short help, the exercise's document its link opens when that
// is a topic document (one that some question opens as its own help, unlike a paper's general guide). Only
// the themes whose questions choose between words and forms: the speaking and writing documents teach ways
// of answering, which the options need not name.
TEST_F(MultipleChoiceContent, EveryQuestionsHelpDocumentIsAboutWhatItAsks) {
    const QMap<int, QString> documents = testsupport::HelpDocuments();
    struct Question {
        QString Where, Right, Help, ExerciseHelp;
        QStringList Others;
    };
    std::vector<Question> questions;
    QSet<QString> topics;
    for (const Exercise& e : exercises_) {
        if (e.Theme.compare("Use of English", Qt::CaseInsensitive) != 0 &&
            e.Theme.compare("Vocabulary", Qt::CaseInsensitive) != 0)
            continue;
        Recordset exercise =
            db_->OpenRecordset("SELECT Help_ID FROM Exercises WHERE Theme = ? AND UnitID = ? AND ExerciseID = ?",
                               {e.Theme, e.UnitID, e.ExerciseID});
        Recordset rows = Rows(e);
        for (int nr = 1; !rows.IsEOF(); ++nr) {
            Question question;
            question.Where = e.Where() + " question " + QString::number(nr);
            question.ExerciseHelp = exercise.Fields("Help_ID").ToString().trimmed();
            for (int k = 0; k < 4 && !rows.IsEOF(); ++k, rows.MoveNext()) {
                const QString option = rows.Fields("Solution").ToString().trimmed();
                if (!IsRight(rows.Fields("Ok"))) {
                    question.Others << option;
                    continue;
                }
                question.Right = option;
                for (const char* column : {"HELP", "HELP_ID"}) {
                    if (question.Help.isEmpty()) question.Help = rows.Fields(column).ToString().trimmed();
                }
            }
            if (IsDocumentNumber(question.Help)) topics << question.Help;
            questions.push_back(question);
        }
    }
    QStringList faults;
    int checked = 0;
    for (const Question& question : questions) {
        const QString opened = IsDocumentNumber(question.Help) ? question.Help
                               : question.Help.isEmpty()       ? QString()
                                                               : question.ExerciseHelp;
        if (!topics.contains(opened) || !documents.contains(opened.toInt())) continue;
        ++checked;
        if (!IsAbout(testsupport::HelpDocumentText(documents.value(opened.toInt())), question.Right, question.Others)) {
            faults << question.Where + ": help document " + opened + " names none of \"" + question.Right + "\", \"" +
                          question.Others.join("\", \"") + "\"";
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

} // namespace
