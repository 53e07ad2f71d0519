// The "Exam" menu's leaves (starting a paper, moving between its parts, closing it) and the learner's
// results under "exam results".
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "ExamFixture.h"

#include "app/mdlUser.h"
#include "common/mdlExamsCommon.h"
#include "controls/UcButton.h"
#include "controls/UcMenuTolvane.h"
#include "exams/ExamResultsModel.h"
#include "exams/ExamStart.h"
#include "exams/PaperReview.h"
#include "exams/frmExamResults.h"
#include "exams/frmPaperReview.h"
#include "platform/DataFault.h"
#include "support/FixtureDatabase.h"
#include "support/HeldFile.h"
#include "support/TableRows.h"

namespace {

// The start question of exam 1's Use of English paper for the account 'anna'. Later tests compare
// whole message lists against it, and one swaps the quoted account name for another.
const QString kStartUoE =
    "Do you want to start the Use of English paper now? You will have 75 minutes; the paper begins with part 1.\r\n\r\n"
    "Its result will be stored for the user 'anna'.";

// Tests that drive the exam menu by clicking its leaves on a real screen, then read the exam
// state, the paper run, the front screen and the stored rows.
class ExamMenu : public examtest::ExamTest {
protected:
    // A click on a leaf of layer Layer, which the row PathAbove opened.
    void Click(ExerciseScreen& screen, int Layer, const QString& PathAbove, const QString& Leaf) {
        // Which leaf a click means depends on the menu path above the layer, so the path is set on
        // that layer before the click is sent.
        screen.mnTV(Layer)->setParentMenu(PathAbove);
        mdlMenu::MenuClick(&screen, Layer, 0, Leaf, false, 0, 0);
        // Screens that a click replaces are only deleted once the click has returned to the event
        // loop. Running those deletes here means Forms::Front and Forms::Find see the screen the
        // click left in front.
        navtest::ScopedOpenWindows::RunDeferredDeletes();
    }
    void ClickPart(ExerciseScreen& screen, const QString& paper, const QString& part) {
        // Always exam 1. The path is the Exam menu row "3", then the exam, then the paper, so the
        // leaf sits on layer 2.
        Click(screen, 2, "3:practice exam 1:" + paper, part);
    }
};

TEST_F(ExamMenu, APartOfAPaperStartsThePaperAtItsFirstPartOnceTheLearnerAgrees) {
    ExerciseScreen* main = MainScreen();
    // The first click is refused. It must start nothing: no active state, no paper in the run, and
    // the main screen still in front.
    seams.AnswerMessageBox(platform::MsgNo);
    ClickPart(*main, "Use of English", "part 3");
    EXPECT_EQ(Messages(), QStringList({kStartUoE}));
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
    EXPECT_EQ(mdlExams::gPaperRun.paper, nullptr);
    EXPECT_EQ(Forms::Front()->objectName(), "frmMain");

    // Moves the clock 5000 ms past the refused click. The start time checked below must then be
    // the time of the accepted click, not the earlier one.
    clock.AdvanceMs(5000);
    seams.AnswerMessageBox(platform::MsgYes);
    ClickPart(*main, "Use of English", "part 3");
    const ExamState state = mdlExams::GetExamState();
    EXPECT_TRUE(state.IsActive);
    EXPECT_EQ(state.StartTime, clock.MonotonicMs()) << "timed on the steady clock";
    // The limit is kept in seconds: 75 minutes gives 4500.
    EXPECT_EQ(state.TimeLimit, 75 * 60);
    EXPECT_EQ(state.ExamMenuKey, 1);
    // The keys come from the menu rows: practice exam 1 is key 1 under "3", and Use of English is
    // key 3 under "3:1". That key also comes back as the paper number.
    EXPECT_EQ(state.PaperMenuKey, 3);
    ASSERT_NE(mdlExams::gPaperRun.paper, nullptr);
    EXPECT_EQ(mdlExams::gPaperRun.paper->ExamNr(), 1);
    EXPECT_EQ(mdlExams::gPaperRun.paper->PaperNr(), 3);
    EXPECT_EQ(mdlExams::gPaperRun.result.ExamNr, 1);
    // ID 0 means no stored row is being continued. The run writes a new row when the paper ends.
    EXPECT_EQ(mdlExams::gPaperRun.result.ID, 0);
    ASSERT_NE(Front(), nullptr);
    // Part 3 was clicked, but the paper opens at its first part, which is unit 11's cloze
    // exercise.
    EXPECT_EQ(Front()->ExName(), "Exam 1 Cloze");
    EXPECT_EQ(Forms::Find("frmMain"), nullptr) << "the screen the paper started from is gone";
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

// The start question of each paper says what becomes of its answers: a scored paper's result is stored for the
// account; a paper that is not scored keeps nothing.
TEST_F(ExamMenu, TheStartQuestionSaysWhetherThePapersAnswersAreScoredAndStored) {
    ExerciseScreen* main = MainScreen();
    // Checks every paper from 1 to 5 and answers No each time. Only the wording of the question
    // matters here, and no paper may be left running.
    for (qint32 paperNr = 1; paperNr <= 5; ++paperNr) {
        const QString name = mdlExamsCommon::PaperName(paperNr);
        SCOPED_TRACE(name.toStdString());
        const auto before = Messages().size();
        seams.AnswerMessageBox(platform::MsgNo);
        ClickPart(*main, name, "part 1");
        ASSERT_EQ(Messages().size(), before + 1);
        const QString asked = Messages().constLast();
        EXPECT_TRUE(asked.startsWith("Do you want to start the " + name + " paper now?")) << asked.toStdString();
        EXPECT_TRUE(
            asked.endsWith(mdlExams::IsPaperScored(paperNr)
                               ? QString("Its result will be stored for the user 'anna'.")
                               : QString("This paper is not scored: your answers are not scored and not stored.")))
            << asked.toStdString();
        EXPECT_FALSE(mdlExams::GetExamState().IsActive);
    }
}

TEST_F(ExamMenu, TheScreenWhoseMenuStartedThePaperOutlivesTheClick) {
    // The click that starts a paper runs inside the menu of the screen it replaces: that screen may go only
    // once the click has returned to the event loop, never while its handler still runs.
    ExerciseScreen* main = MainScreen();
    // QPointer turns null when the widget is deleted. That shows the moment the screen actually
    // goes.
    const QPointer<QWidget> mainWindow = main->Window();
    seams.AnswerMessageBox(platform::MsgYes);
    main->mnTV(2)->setParentMenu("3:practice exam 1:Use of English");
    // Called without the Click helper, so no deferred deletes run. The old screen has to be still
    // alive right after its own menu handler returns.
    mdlMenu::MenuClick(main, 2, 0, "part 1", false, 0, 0);
    ASSERT_TRUE(mdlExams::GetExamState().IsActive);
    EXPECT_FALSE(mainWindow.isNull());

    ExerciseScreenBase* part1 = Front();
    ASSERT_NE(part1, nullptr);
    const QPointer<QWidget> part1Window = part1->Window();
    part1->mnTV(2)->setParentMenu("3:practice exam 1:Use of English");
    // A second click comes from the first part's menu while the main screen is still waiting to be
    // deleted.
    mdlMenu::MenuClick(part1, 2, 0, "part 2", false, 0, 0);
    EXPECT_FALSE(part1Window.isNull());

    // Only after the deferred deletes have run are both replaced screens gone.
    navtest::ScopedOpenWindows::RunDeferredDeletes();
    EXPECT_TRUE(mainWindow.isNull());
    EXPECT_TRUE(part1Window.isNull());
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

TEST_F(ExamMenu, DuringThePaperThePartsOpenWithTheirAnswersAndClosingItAsksFirst) {
    seams.AnswerMessageBox(platform::MsgYes);
    ClickPart(*MainScreen(), "Use of English", "part 1");
    // Box 2 is the third content row, whose solution is '3' (row 0 is the example). So this is one
    // right answer.
    Front()->Type(2, "3");
    ClickPart(*Front(), "Use of English", "part 2");
    EXPECT_EQ(Front()->ExName(), "Exam 1 Errors");
    ClickPart(*Front(), "Use of English", "part 1");
    // Going back to part 1 shows the typed answer again: one box per content row, four in all.
    EXPECT_EQ(Front()->Answers(), QStringList({"", "", "3", ""}));
    // Only the start question has been asked so far. Moving between parts must not add a message.
    EXPECT_EQ(Messages().size(), 1) << "moving between parts asks nothing";

    seams.AnswerMessageBox(platform::MsgYes);
    Click(*Front(), 0, "3", "close this paper");
    // Three messages in all: the start question, the close question, and the result shown on
    // closing.
    ASSERT_EQ(Messages().size(), 3);
    EXPECT_EQ(Messages()[1], "Do you want to close this paper?");
    EXPECT_TRUE(Messages()[2].contains("Use of English: 1 of 7 points")) << Messages()[2].toStdString();
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
    EXPECT_EQ(Forms::Front()->objectName(), "frmMain");
    // Use of English is paper 3, so its single point lands in Paper3Result. The row has no date,
    // so it reads "open".
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1||1||open"}));
}

TEST_F(ExamMenu, APaperWhosePartsAreMissingDoesNotStartAndLeavesNothingRunning) {
    ExerciseScreen* main = MainScreen();
    seams.AnswerMessageBox(platform::MsgYes);
    // The catalogue has units only for Use of English. A Reading part finds no unit, and this is
    // reported once as an error.
    Click(*main, 2, "3:practice exam 1:Reading", "part 1");
    EXPECT_EQ(seams.ErrorReports().size(), 1);
    EXPECT_TRUE(seams.ErrorReports().value(0).contains("EnterExamPart : invalid unitID"));
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
    EXPECT_EQ(mdlExams::gPaperRun.paper, nullptr);
    EXPECT_EQ(Forms::Front()->objectName(), "frmMain");

    // Exam 2 has no exercise for the first part of the Use of English paper.
    seams.AnswerMessageBox(platform::MsgYes);
    // Exam 2 has no part 1 exercise, so this start also fails. It adds a second error report and
    // leaves nothing active.
    Click(*main, 2, "3:practice exam 2:Use of English", "part 1");
    EXPECT_EQ(seams.ErrorReports().size(), 2);
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
}

TEST_F(ExamMenu, ALaterPaperOfAnUnfinishedExamAddsToItsRow) {
    // Four rows. Exam 1 has paper 1 done, exam 2 has nothing done, exam 3 has an older empty
    // undated row, and exam 3 also has a newer dated row with papers 1, 3 and 4.
    ExamResult begun;
    begun.ExamNr = 1;
    begun.Paper1Result = 9;
    SaveResult(begun);
    ExamResult otherExam;
    otherExam.ExamNr = 2;
    SaveResult(otherExam);
    ExamResult earlier;
    earlier.ExamNr = 3;
    SaveResult(earlier);
    ExamResult complete;
    complete.ExamNr = 3;
    complete.Paper1Result = 1;
    complete.Paper3Result = 3;
    complete.Paper4Result = 4;
    complete.ExamDate = clock.Now();
    SaveResult(complete);

    const struct {
        qint32 exam;
        qint32 paper;
        qint32 id; // 0: a new result
    } cases[] = {{1, 3, begun.ID},    {1, 1, 0}, {1, 2, begun.ID}, {2, 3, otherExam.ID},
                 {3, 5, complete.ID}, {3, 4, 0}, {4, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        const ExamResult result = mdlExams::ResultToContinue(mdlExams::gPaperRun, c.exam, c.paper);
        EXPECT_EQ(result.ID, c.id) << c.exam << "/" << c.paper;
        EXPECT_EQ(result.ExamNr, c.exam);
        // A continued row brings its earlier paper 1 points with it. A new result starts with
        // none.
        EXPECT_EQ(result.Paper1Result.has_value(), c.id == begun.ID || c.id == complete.ID) << c.exam << "/" << c.paper;
    }

    seams.AnswerMessageBox(platform::MsgYes);
    ClickPart(*MainScreen(), "Use of English", "part 1");
    seams.AnswerMessageBox(platform::MsgYes);
    Click(*Front(), 0, "3", "close this paper");
    // With no answers typed, the started paper continues exam 1's row. Its paper 3 becomes 0 and
    // paper 1 keeps its 9; the other rows stay as they were.
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1|9|0||open", "Anna Berg|2||||open", "Anna Berg|3||||open",
                                         "Anna Berg|3|1|3|4|dated"}));
}

// A result stored with its answers opens its review from the list, page by page, each part on pages of its own
// with its points out of the most; a result stored before answers were kept shows its points with no review, and
// the list says why, as it does for a paper not scored yet. Escape closes the review, then the list.
TEST_F(ExamMenu, AResultStoredWithItsAnswersOpensItsReviewAndAnOlderOneSaysItHasNone) {
    QList<PaperReview::Line> lines;
    for (int k = 1; k <= 10; ++k) {
        // Ten part-1 lines, each worth at most 1 point. The odd ones are answered right, which
        // gives 5 of 10. The even ones are left blank.
        lines.append({1, QString::number(k), "Sentence " + QString::number(k), k % 2 ? "went" : "", "went", k % 2, 1});
    }
    // Three part-2 lines worth at most 2 points each, all wrong, which gives 0 of 6. The paper
    // total is therefore 5 of 16.
    for (int k = 1; k <= 3; ++k) lines.append({2, QString::number(k), "Line " + QString::number(k), "of", "off", 0, 2});
    // Row 1 has Use of English points but no kept answers. Row 2, the newer one, keeps the lines
    // above.
    fx.Db().Execute("INSERT INTO ExamResults (ID, Account, ExamNr, Paper3Result) VALUES (1, 'anna', 1, 12)");
    fx.Db().Execute("INSERT INTO ExamResults (ID, Account, ExamNr, Paper3Result, Paper3Answers) VALUES (2, 'anna', 1, "
                    "5, ?)",
                    {PaperReview::Stored(lines)});

    QObject scope;
    QStringList notes;
    QStringList seen;
    examtest::WhenListShown(&scope, [&](frmExamResults& list) {
        // The newest line's paper with a review is chosen at the start.
        notes << list.ReviewNote()->text();
        // Registered inside the list's act, so it waits for the review that the Return key below
        // opens from the list.
        examtest::WhenShown<frmPaperReview>(&scope, [&](frmPaperReview& review) {
            seen << review.Total()->text();
            // Four PageDown presses over three pages. The fourth records page 3 again, which shows
            // that paging stops at the last page.
            for (int turn = 0; turn < 4; ++turn) {
                seen << review.PageHeading()->text() + " with " + QString::number(review.ShownLines().size()) +
                            " lines";
                QTest::keyClick(&review, Qt::Key_PageDown);
            }
            QTest::keyClick(&review, Qt::Key_PageUp);
            // Page 2 holds part 1's last two lines. Its second line is sentence 10, which was left
            // unanswered and scores 0 of 1.
            seen << review.PageHeading()->text() << review.ShownLines().value(1).join(" | ");
            QTest::keyClick(&review, Qt::Key_Escape);
            seen << (review.isVisible() ? "open" : "closed");
        });
        QTest::keyClick(list.Lines(), Qt::Key_Return);
        // The older line's Use of English points, then its Reading points.
        list.Lines()->setCurrentIndex(list.Results()->index(0, 2));
        notes << list.ReviewNote()->text() << QString(list.cmdReview()->Enabled() ? "review" : "no review");
        list.Lines()->setCurrentIndex(list.Results()->index(0, 1));
        notes << list.ReviewNote()->text();
        QTest::keyClick(&list, Qt::Key_Escape);
    });
    Click(*MainScreen(), 1, "0:exam results", "all exam results");
    EXPECT_EQ(notes, QStringList({"Review shows your answers to the Use of English paper beside the right ones.",
                                  "This result was stored without its answers, so it has no review.", "no review",
                                  "This paper has not been scored yet, so it has no review."}));
    EXPECT_EQ(
        seen,
        QStringList({"Use of English, exam 1: 5 of 16 points", "Part 1: 5 of 10 points   (page 1 of 3) with 8 lines",
                     "Part 1: 5 of 10 points   (page 2 of 3) with 2 lines",
                     "Part 2: 0 of 6 points   (page 3 of 3) with 3 lines",
                     "Part 2: 0 of 6 points   (page 3 of 3) with 3 lines", "Part 1: 5 of 10 points   (page 2 of 3)",
                     "10 | Sentence 10 | (nothing answered) | went | 0 / 1", "closed"}));
}

// Answers kept with a result are read by the rules they were written by: a text that holds no whole review (none
// of its lines, a line cut short, points beyond the most) opens no review, and the learner is told why; a paper
// that gave no lines keeps no answers, and the list says its result has none.
TEST_F(ExamMenu, KeptAnswersThatHoldNoReviewOpenNoneAndSaySo) {
    // One whole line as PaperReview::Stored writes it. The cases below either replace the kept
    // text entirely or change a single key in it.
    const QString line = PaperReview::Stored({{1, "1", "Sentence 1", "went", "went", 1, 1}});
    const struct {
        const char* name;
        QString kept;
    } unreadable[] = {
        {"no lines", "[]"},
        {"no list", "not a review"},
        {"a line that is no line", "[1]"},
        {"a line without its texts", R"([{"part":1,"points":0,"most":1}])"},
        {"a line of no part", QString(line).replace(R"("part":1)", R"("part":0)")},
        {"points beyond the most", QString(line).replace(R"("points":1)", R"("points":2)")},
    };
    // Opens the list, presses Return on the chosen line and closes everything with Escape. It
    // returns the review note, a note of the review if one opened, and every message given during
    // the run.
    const auto review = [this] {
        const qsizetype before = Messages().size();
        QObject scope;
        QStringList seen;
        examtest::WhenListShown(&scope, [&](frmExamResults& list) {
            seen << list.ReviewNote()->text();
            examtest::WhenShown<frmPaperReview>(&scope, [&](frmPaperReview& shown) {
                seen << "review of " + QString::number(shown.ShownLines().size()) + " lines";
                QTest::keyClick(&shown, Qt::Key_Escape);
            });
            QTest::keyClick(list.Lines(), Qt::Key_Return);
            QTest::keyClick(&list, Qt::Key_Escape);
        });
        Click(*MainScreen(), 1, "0:exam results", "all exam results");
        return seen + Messages().mid(before);
    };
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.name);
        // Clearing the table first makes the case's row the only one, so it is the line chosen
        // when the list opens.
        fx.Db().Execute("DELETE FROM ExamResults");
        fx.Db().Execute(
            "INSERT INTO ExamResults (Account, ExamNr, Paper3Result, Paper3Answers) VALUES ('anna', 1, 5, ?)",
            {c.kept});
        // For every unreadable text, the list still offers a review, but opening it shows no
        // review. Instead a message says the answers could not be read.
        EXPECT_EQ(review(), QStringList({"Review shows your answers to the Use of English paper beside the right ones.",
                                         "The answers kept with this result could not be read, so it has no review."}));
    }
    // A whole line reads back as it was kept.
    fx.Db().Execute("DELETE FROM ExamResults");
    fx.Db().Execute("INSERT INTO ExamResults (Account, ExamNr, Paper3Result, Paper3Answers) VALUES ('anna', 1, 5, ?)",
                    {line});
    EXPECT_EQ(review(), QStringList({"Review shows your answers to the Use of English paper beside the right ones.",
                                     "review of 1 lines"}));

    fx.Db().Execute("DELETE FROM ExamResults");
    ExamResult result;
    result.ExamNr = 1;
    result.Paper1Result = 0;
    // Stored with no lines at all. The check below shows that nothing is kept in Paper1Answers, so
    // the list treats the row as stored without answers.
    mdlExams::SaveExamResult(fx.Db(), "anna", result, 1, PaperReview::Stored({}));
    EXPECT_TRUE(fx.Db().OpenRecordset("SELECT Paper1Answers FROM ExamResults").Fields(0).IsNull());
    EXPECT_EQ(review(), QStringList({"This result was stored without its answers, so it has no review."}));
}

TEST_F(ExamMenu, TheResultsListShowsTheLearnersOwnRowsAndEscapeClosesIt) {
    ExerciseScreen* main = MainScreen();
    Click(*main, 1, "0:exam results", "all exam results");
    // With no rows for the account, the list does not open at all. A message says there are no
    // results instead.
    EXPECT_EQ(Messages(), QStringList({"You have no exam results yet."}));

    // This row has a full name but no Account, so it belongs to no signed-in account and must not
    // be listed.
    fx.Db().Execute("INSERT INTO ExamResults (Username, ExamNr, Paper1Result) VALUES (?, ?, ?)", {"Ola Lund", 1, 30});
    ExamResult first;
    first.ExamNr = 1;
    first.Paper1Result = 14;
    first.Paper3Result = 7;
    first.Paper4Result = 0;
    first.ExamDate = QDateTime(QDate(2024, 3, 1), QTime(11, 5));
    // Dated, so the list shows its date. The second result has no date and shows "not yet".
    SaveResult(first);
    ExamResult second;
    second.ExamNr = 2;
    second.Paper3Result = 3;
    SaveResult(second);

    QObject scope;
    QStringList seen;
    examtest::WhenListShown(&scope, [&](frmExamResults& list) {
        seen << list.Heading()->text();
        seen << examtest::LinesOf(list);
        QTest::keyClick(&list, Qt::Key_Escape);
    });
    Click(*main, 1, "0:exam results", "all exam results");
    // Exam 1's Use of English paper is worth 7 points; the catalogue tells of no other paper's worth.
    EXPECT_EQ(seen, QStringList({"Exam results of Anna Berg", "Exam 1 | 14 | 7 of 7 | 0 | 2024-03-01 11:05",
                                 "Exam 2 | - | 3 | - | not yet"}));

    seen.clear();
    examtest::WhenListShown(&scope, [&](frmExamResults& list) {
        seen << examtest::LinesOf(list);
        list.reject();
    });
    // The latest result is the row saved last, exam 2. No new message is given.
    Click(*main, 1, "0:exam results", "latest exam result");
    EXPECT_EQ(seen, QStringList({"Exam 2 | - | 3 | - | not yet"}));
    EXPECT_EQ(Messages().size(), 1);
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

// Full names are not unique: two accounts share one, and the default account and another have none.
TEST_F(ExamMenu, EachAccountSeesAndContinuesOnlyItsOwnResults) {
    fx.Db().Execute("INSERT INTO Users (Username, Password, FirstName, LastName) VALUES (?, ?, ?, ?)",
                    {"ann2", "none", "Anna", "Berg"});
    // bob has no full name, and neither does DefaultUser. Their rows are saved with an empty name,
    // as the "|1|12" and "|1|13" rows below show.
    fx.Db().Execute("INSERT INTO Users (Username, Password) VALUES (?, ?)", {"bob", "none"});
    const QStringList accounts{"anna", "ann2", "DefaultUser", "bob"};
    for (int i = 0; i < accounts.size(); ++i) {
        mdlGlobalConst::gCurrentUser = accounts[i];
        ExamResult result;
        result.ExamNr = 1;
        result.Paper1Result = 10 + i;
        SaveResult(result);
    }
    for (int i = 0; i < accounts.size(); ++i) {
        SCOPED_TRACE(accounts[i].toStdString());
        mdlGlobalConst::gCurrentUser = accounts[i];
        const QList<ExamResult> own = mdlExams::ReadExamResults(mdlExams::LearnersConnection(), accounts[i]);
        ASSERT_EQ(own.size(), 1);
        EXPECT_EQ(own[0].Paper1Result, 10 + i);
        // The row to continue is found by account, never by full name. Each of the two Anna Bergs
        // gets her own row back.
        EXPECT_EQ(mdlExams::ResultToContinue(mdlExams::gPaperRun, 1, 3).ID, own[0].ID);
    }
    // A run names its own account: its row goes on whoever the program has signed in.
    mdlExams::PaperRun bobs;
    // The run's own account decides the row, whatever gCurrentUser says. This finds bob's row,
    // saved with 10 + 3 points.
    bobs.account = [] { return QStringLiteral("bob"); };
    mdlGlobalConst::gCurrentUser = "anna";
    EXPECT_EQ(mdlExams::ResultToContinue(bobs, 1, 3).Paper1Result, 13);

    // The second Anna Berg sits paper 3 of the exam: it goes on in her own row.
    mdlGlobalConst::gCurrentUser = "ann2";
    seams.AnswerMessageBox(platform::MsgYes);
    ClickPart(*MainScreen(), "Use of English", "part 1");
    seams.AnswerMessageBox(platform::MsgYes);
    Click(*Front(), 0, "3", "close this paper");
    EXPECT_TRUE(Messages().contains(QString(kStartUoE).replace("'anna'", "'ann2'"))) << "asked for the account";
    // ann2's paper 3 scores 0 in her own row. The other Anna Berg's row keeps its empty paper 3.
    EXPECT_EQ(StoredRows(),
              QStringList({"Anna Berg|1|10|||open", "Anna Berg|1|11|0||open", "|1|12|||open", "|1|13|||open"}));
    QObject scope;
    QStringList seen;
    examtest::WhenListShown(&scope, [&](frmExamResults& list) {
        seen << list.Heading()->text() << examtest::LinesOf(list);
        list.reject();
    });
    Click(*MainScreen(), 1, "0:exam results", "all exam results");
    // The list for ann2 shows only her row, although the first Anna Berg has the same heading
    // name.
    EXPECT_EQ(seen, QStringList({"Exam results of Anna Berg", "Exam 1 | 11 | 0 of 7 | - | not yet"}));
}

// A deleted account's results go with it: a learner who later takes its user name starts with none. Other
// accounts keep theirs.
TEST_F(ExamMenu, ADeletedAccountsResultsGoWithItAndANewAccountOfItsNameStartsWithNone) {
    fx.Db().Execute("INSERT INTO Users (Username, Password) VALUES (?, ?)", {"bob", "none"});
    for (const QString& account : {QString("anna"), QString("bob")}) {
        mdlGlobalConst::gCurrentUser = account;
        ExamResult result;
        result.ExamNr = 1;
        result.Paper1Result = 12;
        SaveResult(result);
    }

    mdlGlobalConst::gCurrentUser = "anna";
    seams.AnswerMessageBox(platform::MsgYes);
    // Answered Yes, so anna's account is deleted. The second message is the deletion notice.
    Click(*MainScreen(), 2, "0:user:current user: anna", "delete user");
    ASSERT_EQ(Messages().value(1), "User : anna was deleted");
    ASSERT_EQ(mdlUser::AddUser("Anna", "New", "Learner", "", "French"), "1");
    mdlGlobalConst::gCurrentUser = "Anna";
    // The new account starts with no exam results, read directly and through the list alike.
    EXPECT_TRUE(mdlExams::ReadExamResults(mdlExams::LearnersConnection(), "Anna").isEmpty());
    QObject scope;
    QStringList listed;
    examtest::WhenListShown(&scope, [&](frmExamResults& list) {
        listed << examtest::LinesOf(list);
        list.reject();
    });
    Click(*MainScreen(), 1, "0:exam results", "all exam results");
    EXPECT_TRUE(listed.isEmpty()) << listed.join(" / ").toStdString();
    EXPECT_EQ(Messages().constLast(), "You have no exam results yet.");
    const QList<ExamResult> kept = mdlExams::ReadExamResults(mdlExams::LearnersConnection(), "bob");
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].Paper1Result, 12);
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

// Rows an older version stored under the learner's full name are the account's after the upgrade.
TEST_F(ExamMenu, ResultsStoredByAnOlderVersionAreContinuedByTheirAccount) {
    // The learners' file can only be replaced once the connection to it is closed. EnsureDBOpen
    // then opens the older file again.
    mdlGlobalConst::CloseDB();
    QFile::remove(mdlGlobalConst::LearnersDatabasePath());
    testsupport::MakeOlderLearnersFile(mdlGlobalConst::LearnersDatabasePath(), R"sql(
INSERT INTO Users (Username, Password, FirstName, LastName) VALUES ('anna', 'none', 'Anna', 'Berg');
INSERT INTO ExamResults (ID, Username, ExamNr, Paper1Result) VALUES (4, 'Anna Berg', 1, 9);
)sql");
    mdlGlobalConst::EnsureDBOpen();
    seams.AnswerMessageBox(platform::MsgYes);
    ClickPart(*MainScreen(), "Use of English", "part 1");
    // Opening the older file lets the started paper continue the row that was stored under the
    // full name 'Anna Berg'.
    EXPECT_EQ(mdlExams::gPaperRun.result.ID, 4);
    seams.AnswerMessageBox(platform::MsgYes);
    Click(*Front(), 0, "3", "close this paper");
    EXPECT_EQ(StoredRows(), QStringList({"Anna Berg|1|9|0||open"}));
    EXPECT_EQ(mdlExams::ReadExamResults(mdlExams::LearnersConnection(), "anna").size(), 1);
}

TEST_F(ExamMenu, TheResultsOfAFileHeldByAnotherProgramAreToldAsSuchWithoutTheStatement) {
    // The test does not wait for the other program as the program would.
    fx.Db().OpenRecordset("PRAGMA busy_timeout = 0");
    ExamResult stored;
    stored.ExamNr = 1;
    stored.Paper1Result = 14;
    SaveResult(stored);
    // While hold lives, the learners' file is held, so neither results leaf can read it.
    testsupport::HeldFile hold(mdlGlobalConst::LearnersDatabasePath());
    QObject scope;
    examtest::WhenListShown(&scope, [](frmExamResults& list) {
        ADD_FAILURE() << "a list was shown";
        list.reject();
    });
    for (const char* leaf : {"all exam results", "latest exam result"}) {
        Click(*MainScreen(), 1, "0:exam results", leaf);
    }
    const QString told =
        platform::LearnersFileMessage(platform::DataFault::InUse, mdlGlobalConst::LearnersDatabasePath());
    // Each leaf gives the in-use message once. No error report is made and no list is shown.
    EXPECT_EQ(Messages(), QStringList({told, told}));
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

TEST_F(ExamMenu, APaperOverAFileHeldByAnotherProgramDoesNotStartAndSaysWhyWithoutTheStatement) {
    fx.Db().OpenRecordset("PRAGMA busy_timeout = 0");
    testsupport::HeldFile hold(mdlGlobalConst::LearnersDatabasePath());
    seams.AnswerMessageBox(platform::MsgYes);
    // The start question is still asked. Storing the run then meets the held file, and the paper
    // does not start.
    ClickPart(*MainScreen(), "Use of English", "part 1");
    EXPECT_EQ(Messages(),
              QStringList({kStartUoE, platform::LearnersFileMessage(platform::DataFault::InUse,
                                                                    mdlGlobalConst::LearnersDatabasePath())}));
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
    EXPECT_FALSE(mdlExams::GetExamState().IsActive);
    EXPECT_EQ(mdlExams::gPaperRun.paper, nullptr);
    EXPECT_EQ(Forms::Front()->objectName(), "frmMain");
}

TEST(ExamResultsList, TheHeadingsNameTheScoredPapers) {
    // Only the scored papers have columns. Writing and Speaking, papers 2 and 5, are absent.
    EXPECT_EQ(ExamResultsModel::Headings(),
              QStringList({"Exam", "Reading", "Use of English", "Listening", "Completed"}));
}

} // namespace
