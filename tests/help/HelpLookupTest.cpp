/*
 * Tests help lookup through mdlHelp. It reads the help reference of an item or exercise from
 * content tables, then either opens the extended-help viewer on a library document or passes a
 * text to the short-help handler. The fixture builds a content database, copies the help library
 * into the program folder and installs a short-help handler that records requests; the old handler
 * is restored afterwards. Run reads and closes any viewer while it is up. Separate tests cover the
 * number conversion, the column chosen for each theme, and the help-file-only flag.
 */
#include "help/mdlHelp.h"

#include "app/Forms.h"
#include "help/ShortHelp.h"
#include "help/frmExtendedHelp.h"
#include "platform/AppError.h"
#include "platform/DialogSeams.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TableRows.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The Grammar items of exercise 5/1 hold the number 12 in several spellings, a text, NULL, a
// number with no document, and a fraction. DemoExercises links each exercise to a document number,
// and HELP_FILE_ONLY is 1 only for Grammar 5/2. The Exercises rows of theme Help give each
// document number a title and a unit: unit 1 holds three and unit 2 holds one.
QString ContentSql() {
    return testsupport::ContentSchema() + QStringLiteral(R"sql(
INSERT INTO Units (Theme, UnitID, Description_1) VALUES ('Help', 1, 'Tenses'), ('Help', 2, 'Sentence Patterns');
INSERT INTO Exercises (Theme, UnitID, ExerciseID, Description_1, Help_ID) VALUES
  ('Help', 1, 1, 'Present Simple', 10), ('Help', 1, 2, 'Present Perfect', 11), ('Help', 1, 3, 'Past Forms', 12),
  ('Help', 2, 1, 'Question Tags', 102);
INSERT INTO DemoExercises (Theme, UnitID, ExerciseID, Description_1, Help_ID, HELP_FILE_ONLY) VALUES
  ('HELP', 1, 1, 'Present Simple', 10, 0), ('HELP', 1, 2, 'Present Perfect', 11, 0), ('HELP', 1, 3, 'Past Forms', 12, 0),
  ('HELP', 2, 1, 'Question Tags', 102, 0),
  ('Grammar', 5, 1, 'Tense practice', 11, 0), ('Grammar', 5, 2, 'Tag practice', 102, 1),
  ('Grammar', 5, 3, 'Without help', NULL, 0), ('Grammar', 5, 4, 'Missing document', 9999, 0),
  ('Use of English', 7, 1, 'Gap practice', 12, 0);
INSERT INTO Grammar (ID, UnitID, ExerciseID, Key, HELP_ID) VALUES
  (1, 5, 1, 1, '12'), (2, 5, 1, 2, 'Use the past simple here.'), (3, 5, 3, 1, 'Look at the time word.'),
  (4, 5, 1, 3, NULL), (5, 5, 1, 4, '9999'), (6, 5, 1, 5, ' 12 '), (7, 5, 1, 6, '12.0'), (8, 5, 1, 7, '12.5');
INSERT INTO "Use of English" (ID, UnitID, ExerciseID, Key, HELP) VALUES (50, 7, 1, 1, 'Think of a phrasal verb.');
)sql");
}

// What the help viewer showed while it was up; opened false when none came up.
struct ViewerShown {
    bool opened = false;
    QWidget* owner = nullptr;
    QString text;
    bool link = false;
    QString linkText;
    QString helpId;
    QString helpUnit;
};

class HelpLookup : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::copy(testsupport::ProgramDir() + "/tvHlpDemo.dll", program_.Folder() + "tvHlpDemo.dll"));
        // Every short-help request is stored for later checks and answered with OK, so no box
        // appears.
        previous_ = mdlCommon::SetShortHelpHandler([this](const mdlCommon::ShortHelpRequest& request) {
            shortHelps_.push_back(request);
            return platform::MsgOK;
        });
    }
    // The handler that was in place before SetUp is put back, so other tests see the usual one.
    void TearDown() override { mdlCommon::SetShortHelpHandler(previous_); }

    // Runs call; a viewer it shows is read and closed as soon as it is up.
    ViewerShown Run(const std::function<void()>& call) {
        ViewerShown shown;
        // The timer is queued before call. If call runs an event loop while the viewer is up, the
        // timer fires there. If call opens nothing, the timer fires in processEvents below, finds
        // no open viewer and leaves opened false.
        QTimer::singleShot(0, [&shown] {
            frmExtendedHelp* viewer = frmExtendedHelp::OpenViewer();
            if (viewer == nullptr || !viewer->isVisible()) return;
            shown = {true,
                     viewer->parentWidget(),
                     viewer->rtf()->toPlainText(),
                     !viewer->lblMoreHelp()->isHidden(),
                     viewer->lblMoreHelp()->text(),
                     viewer->lblHelpID(),
                     viewer->lblHelpUnit()};
            viewer->accept();
        });
        call();
        QCoreApplication::processEvents();
        return shown;
    }

    ViewerShown ExerciseHelp(const QString& theme, const QString& unit, const QString& exercise, const QString& item,
                             short mode) {
        return Run([&] {
            // The theme is lowered before lookup, and the column comes from GetHelpColumn on that
            // lowered theme, which matches themes in any case.
            const QString lowered = theme.toLower();
            mdlHelp::ShowExerciseHelp(&owner_, lowered, unit, exercise, item, mdlHelp::GetHelpColumn(lowered), mode);
        });
    }

    testsupport::ProgramFixture program_{ContentSql()};
    QWidget owner_;
    std::vector<mdlCommon::ShortHelpRequest> shortHelps_;
    mdlCommon::ShortHelpHandler previous_;
};

} // namespace

TEST_F(HelpLookup, AnItemWithAHelpNumberOpensThatDocumentWithoutLink) {
    // Items 1, 6 and 7 hold 12 as "12", " 12 " and "12.0".
    for (const QString item : {"1", "6", "7"}) {
        SCOPED_TRACE(item.toStdString());
        const ViewerShown shown = ExerciseHelp("Grammar", "5", "1", item, mdlHelp::ItemHelp);
        ASSERT_TRUE(shown.opened);
        EXPECT_EQ(shown.owner, &owner_);
        // Document 12's text opens with the title 'Past Forms'; item help shows it with no link to
        // its unit.
        EXPECT_TRUE(shown.text.startsWith("Past Forms"));
        EXPECT_FALSE(shown.link);
        EXPECT_EQ(shown.helpId, "");
        EXPECT_EQ(shown.helpUnit, "");
    }
    // A help number never goes through the short-help handler.
    EXPECT_TRUE(shortHelps_.empty());

    // "12.5" reads as a number but names no document.
    try {
        // This is called directly rather than through Run because it is expected to raise;
        // afterwards no viewer may remain open.
        mdlHelp::ShowExerciseHelp(&owner_, "grammar", "5", "1", "8", "HELP_ID", mdlHelp::ItemHelp);
        ADD_FAILURE() << "no error raised";
    } catch (const platform::AppError& e) {
        EXPECT_EQ(e.Number(), platform::Err::TypeMismatch);
    }
    EXPECT_EQ(frmExtendedHelp::OpenViewer(), nullptr);
}

TEST(HelpNumber, AWholeNumberOfTheSixteenBitRangeWithBlanksAroundItAndNothingElse) {
    const long None = 0;
    const long TypeMismatch = platform::Err::TypeMismatch;
    const long Overflow = platform::Err::Overflow;
    const struct {
        QVariant value;
        short number;
        long error;
    } cases[] = {
        {"12", 12, None},           {" 12 ", 12, None},
        {"12.0", 12, None},         {QVariant(12), 12, None},
        {QVariant(12.0), 12, None}, {"1e2", 100, None},
        {"-32768", -32768, None},   {"32767", 32767, None},
        {"12.5", 0, TypeMismatch},  {QVariant(12.5), 0, TypeMismatch},
        {"", 0, TypeMismatch},      {QVariant(), 0, TypeMismatch},
        {"abc", 0, TypeMismatch},   {"12 abc", 0, TypeMismatch},
        {"inf", 0, TypeMismatch},   {"nan", 0, TypeMismatch},
        {"40000", 0, Overflow},     {QVariant(40000), 0, Overflow},
        {"32768", 0, Overflow},     {"-32769", 0, Overflow},
    };
    // A case passes when the conversion returns the number and no error was expected, or raises
    // exactly the expected error. For example, '1e2' reads as 100 and '12.0' as 12, while '32768'
    // and '-32769' lie one past the 16-bit range and overflow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        try {
            const short number = mdlHelp::ToHelpNumber(c.value);
            EXPECT_EQ(c.error, None);
            EXPECT_EQ(number, c.number);
        } catch (const platform::AppError& e) {
            EXPECT_EQ(e.Number(), c.error);
            // Conversion errors carry 'Tolvane' as their source.
            EXPECT_EQ(e.Source(), "Tolvane");
        }
    }
}

TEST_F(HelpLookup, AnItemWithAHelpTextShowsItAsShortHelp) {
    const struct {
        QString theme, unit, exercise, item, message, link;
        int helpId;
    } cases[] = {
        // The exercise's document titles the link.
        {"Grammar", "5", "1", "2", "Use the past simple here.", "Present Perfect", 11},
        // An exercise without a document: no link.
        {"Grammar", "5", "3", "3", "Look at the time word.", "", 0},
        // Without unit and exercise the catalogue is not asked.
        {"Grammar", "", "", "2", "Use the past simple here.", "", 0},
        // The table name holds blanks; the catalogue uses the theme as it is.
        {"Use of English", "7", "1", "50", "Think of a phrasal verb.", "Past Forms", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.theme + " " + c.item).toStdString());
        shortHelps_.clear();
        // Item texts never open the viewer; each one yields exactly one short-help request.
        EXPECT_FALSE(ExerciseHelp(c.theme, c.unit, c.exercise, c.item, mdlHelp::ItemHelp).opened);
        ASSERT_EQ(shortHelps_.size(), 1u);
        EXPECT_EQ(shortHelps_[0].owner, &owner_);
        EXPECT_EQ(shortHelps_[0].message, c.message);
        // Item help has an empty title and no Yes, No or Cancel buttons. The link text and help id
        // come from the exercise's document; for example, Grammar 5/1 has document 11, titled
        // 'Present Perfect'.
        EXPECT_EQ(shortHelps_[0].title, "");
        EXPECT_FALSE(shortHelps_[0].yes || shortHelps_[0].no || shortHelps_[0].cancel);
        EXPECT_EQ(shortHelps_[0].moreHelpText, c.link);
        EXPECT_EQ(shortHelps_[0].helpId, c.helpId);
    }
}

TEST_F(HelpLookup, TheExercisesHelpLinksToTheOtherTopicsOfItsUnit) {
    // No item help (an empty reference, an item without help, or mode 2): the exercise's document 11,
    // whose unit 1 holds three topics.
    const struct {
        QString item;
        short mode;
    } cases[] = {{"", mdlHelp::ItemHelp}, {"4", mdlHelp::ItemHelp}, {"1", mdlHelp::ExerciseHelp}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        // Three routes lead to the same result: no item, item 4 whose help is NULL, or exercise
        // mode, which ignores item 1's number 12.
        const ViewerShown shown = ExerciseHelp("Grammar", "5", "1", c.item, c.mode);
        ASSERT_TRUE(shown.opened);
        EXPECT_TRUE(shown.text.startsWith("The Present Perfect"));
        EXPECT_TRUE(shown.link);
        // The link names unit 1 by its description 'Tenses', and the id and unit labels keep the
        // document and unit numbers for the link.
        EXPECT_EQ(shown.linkText, "Additional Help on: Tenses");
        EXPECT_EQ(shown.helpId, "11");
        EXPECT_EQ(shown.helpUnit, "1");
    }
    EXPECT_TRUE(shortHelps_.empty());
}

TEST_F(HelpLookup, AThemeThatNamesNoContentTableNeverReachesTheStatement) {
    // The theme is passed unlowered, with the column given directly. Since the theme names no
    // content table, the lookup gives the no-help notice rather than an error.
    const QString theme = QStringLiteral("Grammar WHERE 1; --");
    const ViewerShown shown = Run([&] { mdlHelp::ShowExerciseHelp(&owner_, theme, "5", "1", "1", "HELP_ID", 1); });
    EXPECT_FALSE(shown.opened);
    ASSERT_EQ(shortHelps_.size(), 1u);
    EXPECT_EQ(shortHelps_[0].message, "No help available for the topic");
}

TEST_F(HelpLookup, AUnitWithOneTopicGivesNoLinkAndNoDocumentGivesTheNotice) {
    // Exercise 5/2 has document 102, the only topic of unit 2, so the viewer opens without a link.
    const ViewerShown single = ExerciseHelp("Grammar", "5", "2", "", mdlHelp::ExerciseHelp);
    ASSERT_TRUE(single.opened);
    EXPECT_TRUE(single.text.startsWith("Question Tags"));
    EXPECT_FALSE(single.link);
    EXPECT_EQ(single.helpUnit, "");

    // Exercise 5/3 has no document number, so the viewer stays closed and the short help says so.
    EXPECT_FALSE(ExerciseHelp("Grammar", "5", "3", "", mdlHelp::ExerciseHelp).opened);
    ASSERT_EQ(shortHelps_.size(), 1u);
    EXPECT_EQ(shortHelps_[0].message, "No help available for the topic");
    // This notice is titled 'Help', unlike item texts, which have no title.
    EXPECT_EQ(shortHelps_[0].title, "Help");
    EXPECT_FALSE(shortHelps_[0].yes || shortHelps_[0].no || shortHelps_[0].cancel);
    EXPECT_EQ(shortHelps_[0].moreHelpText, "");
}

TEST_F(HelpLookup, ADocumentMissingFromTheLibraryFailsToTheCallerAndClosesTheViewer) {
    for (const QString& item : {QStringLiteral("5"), QString()}) {
        SCOPED_TRACE(item.toStdString());
        // Item 5 holds 9999, and exercise 4 with no item has document 9999; neither exists in the
        // library.
        const QString exercise = item.isEmpty() ? "4" : "1";
        EXPECT_THROW(mdlHelp::ShowExerciseHelp(&owner_, "grammar", "5", exercise, item, "HELP_ID", mdlHelp::ItemHelp),
                     platform::AppError);
        // The failure reaches the caller, and no viewer stays open.
        EXPECT_EQ(frmExtendedHelp::OpenViewer(), nullptr);
    }
}

TEST_F(HelpLookup, ShowHelpByIdOpensTheDocumentOverTheScreenInFront) {
    enum Owner { NoOwner, First, Second };
    // After a screen switch the first open window is the hidden sound host.
    const struct {
        bool firstShown, secondShown;
        Owner owner;
    } cases[] = {{false, true, Second}, {true, true, Second}, {true, false, First}, {false, false, NoOwner}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstShown << c.secondShown);
        QWidget first;
        QWidget second;
        Forms::Add(&first);
        Forms::Add(&second);
        first.setVisible(c.firstShown);
        second.setVisible(c.secondShown);
        const ViewerShown shown = Run([] { mdlHelp::ShowHelpByID("Colours", 178); });
        // The forms are removed before any assertion, so a failure cannot leave stack widgets
        // registered.
        Forms::Remove(&first);
        Forms::Remove(&second);
        ASSERT_TRUE(shown.opened);
        const QWidget* const owners[] = {nullptr, &first, &second};
        EXPECT_EQ(shown.owner, owners[c.owner]);
        EXPECT_TRUE(shown.text.startsWith("Colours"));
        EXPECT_FALSE(shown.link);
    }
}

TEST_F(HelpLookup, AnOwnerDeletedWhileTheViewerIsUpTakesTheViewerWithIt) {
    QPointer<QWidget> owner = new QWidget;
    bool viewerSeen = false;
    // While the viewer is up, the timer checks that the widget owns it and then deletes that
    // widget underneath it.
    QTimer::singleShot(0, [&owner, &viewerSeen] {
        const frmExtendedHelp* viewer = frmExtendedHelp::OpenViewer();
        viewerSeen = viewer != nullptr && viewer->isVisible() && viewer->parentWidget() == owner;
        delete owner.data();
    });
    // ShowHelp must return quietly once the owner, and with it the viewer, are gone.
    EXPECT_NO_THROW(mdlHelp::ShowHelp(owner, "29", "", QVariant()));
    EXPECT_TRUE(viewerSeen);
    EXPECT_TRUE(owner.isNull());
    EXPECT_EQ(frmExtendedHelp::OpenViewer(), nullptr);
}

TEST_F(HelpLookup, ALibraryThatCannotBeLoadedIsReportedOnceByTheViewerAndNothingIsRaised) {
    platform::ScopedDialogSeams seams;
    const std::function<void()> calls[] = {
        [this] { mdlHelp::ShowHelp(&owner_, "29", "", QVariant()); },
        [this] { mdlHelp::ShowExerciseHelp(&owner_, "grammar", "5", "1", "1", "HELP_ID", mdlHelp::ItemHelp); },
        [this] { mdlHelp::ShowExerciseHelp(&owner_, "grammar", "5", "1", "", "HELP_ID", mdlHelp::ExerciseHelp); },
        [] { mdlHelp::ShowHelpByID("Colours", 178); },
    };
    // The first round has no library file at all; the second has a plain-text file under the
    // library's name.
    for (const QByteArray& library : {QByteArray(), QByteArray("not a library")}) {
        SCOPED_TRACE(library.toStdString());
        QFile::remove(program_.Folder() + "tvHlpDemo.dll");
        if (!library.isEmpty()) {
            QFile file(program_.Folder() + "tvHlpDemo.dll");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(library);
        }
        for (const auto& call : calls) {
            SCOPED_TRACE(testsupport::RowName(calls, call));
            // Each call must add exactly one report naming the viewer's Form_Load, and must raise
            // nothing.
            const qsizetype before = seams.ErrorReports().size();
            EXPECT_NO_THROW(call());
            ASSERT_EQ(seams.ErrorReports().size(), before + 1);
            EXPECT_TRUE(seams.ErrorReports().back().contains("Form_Load"));
            EXPECT_TRUE(seams.ErrorReports().back().contains("Form name         : frmExtendedHelp"));
            EXPECT_EQ(frmExtendedHelp::OpenViewer(), nullptr);
        }
    }
    // A library that fails to load never turns into short help.
    EXPECT_TRUE(shortHelps_.empty());
}

TEST(HelpColumn, TextHelpThemesInAnyCase) {
    const struct {
        QString theme, column;
    } cases[] = {
        {"Reading", "HELP"},     {"Listening", "HELP"},  {"Use of English", "HELP"}, {"[Use Of English]", "HELP"},
        {"Vocgames", "HELP_ID"}, {"Grammar", "HELP_ID"}, {"Reading ", "HELP_ID"},
    };
    // Only Reading, Listening and Use of English use the HELP column, in any case and also in
    // square brackets. Every other theme uses HELP_ID, including 'Reading ' with a trailing blank.
    for (const auto& c : cases) EXPECT_EQ(mdlHelp::GetHelpColumn(c.theme), c.column) << c.theme.toStdString();
}

TEST_F(HelpLookup, HelpFileOnlyReadsTheExercisesFlag) {
    // Theme case does not matter, and a missing exercise or a theme with a quote gives false
    // without raising.
    EXPECT_TRUE(mdlHelp::IsHelpFileOnly("grammar", 5, 2));
    EXPECT_FALSE(mdlHelp::IsHelpFileOnly("Grammar", 5, 1));
    EXPECT_FALSE(mdlHelp::IsHelpFileOnly("Grammar", 5, 99));
    EXPECT_FALSE(mdlHelp::IsHelpFileOnly("Nowhere'", 5, 2));
}
