// The cloze and reading exercises of the shipped content, built from the SQL in the repository: every one
// opens on its real screen without a message, every stored solution is right by the item's own check and
// scores full points where its exam paper scores, no other answer typed into a line of the reading paper's
// matching part scores as much, and a learner reaches the practice exercises through the papers menu with
// real clicks.
#include "exercises/frmMultiCloze.h"
#include "exercises/frmReadingMulti2.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/Forms.h"
#include "common/mdlExamsCommon.h"
#include "controls/RadioOption.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcMultiCloze.h"
#include "controls/UcMultiLine.h"
#include "controls/UcPageControl.h"
#include "controls/UcPastLong1Line.h"
#include "controls/UcSingleLine.h"
#include "controls/models/MenuPanelModel.h"
#include "exams/ExamState.h"
#include "exams/clsQuestion.h"
#include "navigation/MenuClicks.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/ScreenSwitch.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "platform/Fonts.h"
#include "support/FixtureDatabase.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

namespace {

// The prompt of an answer line of the reading screen: the text area of its box.
constexpr int kPromptWidth = 467;

class ExamCloze : public frmMultiCloze {
public:
    using frmMultiCloze::ExamSlot;
    using frmMultiCloze::ExamSlots;
};
class ExamReading : public frmReadingMulti2 {
public:
    using frmReadingMulti2::ExamSlot;
    using frmReadingMulti2::ExamSlots;
};

// One catalogue row of the two layouts.
struct Exercise {
    QString Theme;
    QString Name;
    QString Layout;
    QString ExamMode;
    int Paper = 0; // of an exam part
    int Part = 0;
};

// What a learner may give a line of a matching task: each of the four letters alone, and two, three or all
// four of them in any order, with commas, blanks, semicolons, slashes or words between them, or in small
// letters.
QStringList MatchingAnswers() {
    QStringList picks;
    const std::function<void(const QString&)> grow = [&](const QString& taken) {
        if (!taken.isEmpty()) picks << taken;
        for (const QChar letter : QStringLiteral("ABCD")) {
            if (!taken.contains(letter)) grow(taken + letter);
        }
    };
    grow({});
    QStringList answers;
    for (const QString& pick : picks) {
        const QStringList letters = pick.split("", Qt::SkipEmptyParts);
        for (const char* between : {",", ", ", " ", ";", "/", " and "}) answers << letters.join(between);
        answers << letters.join(",").toLower();
    }
    answers.removeDuplicates();
    return answers;
}

// The letters an answer names, in alphabetical order: what tells one answer from another.
QString LettersNamed(const QString& Answer) {
    QString letters;
    for (const QChar letter : QStringLiteral("ABCD")) {
        if (Answer.toUpper().contains(letter)) letters += letter;
    }
    return letters;
}

class MultiClozeAndReadingShipped : public ::testing::Test {
protected:
    MultiClozeAndReadingShipped() : fx(testsupport::ShippedContentSql()) {
        platform::InstallFontSubstitutions();
        mdlMenuHide::InitScreenMetrics(1024, 768);
        frmMain::setFirstTickDone(true);
    }
    ~MultiClozeAndReadingShipped() override {
        windows.Clear();
        mdlExams::gExamState = ExamState{};
        frmMain::setFirstTickDone(firstTickBefore_);
    }

    std::vector<Exercise> Exercises() {
        std::vector<Exercise> list;
        platform::Recordset rows = fx.Db().OpenRecordset(
            "SELECT e.Theme, e.Description_1, e.Layout, e.ExamMode, u.ExamPart FROM Exercises AS e "
            "JOIN Units AS u ON u.Theme = e.Theme AND u.UnitID = e.UnitID "
            "WHERE e.Layout IN ('multiCloze', 'readMulti2') ORDER BY e.ID");
        for (; !rows.IsEOF(); rows.MoveNext()) {
            Exercise e{rows.Fields(0).ToString(), rows.Fields(1).ToString(), rows.Fields(2).ToString(),
                       rows.Fields(3).ToString()};
            if (e.ExamMode.startsWith("EXAM")) {
                e.Paper = mdlExamsCommon::PaperNumber(e.Theme);
                e.Part = rows.Fields(4).ToInt();
            }
            list.push_back(e);
        }
        return list;
    }

    template <class Screen>
    Screen* Open(const Exercise& e, bool exam) {
        windows.Clear();
        mdlExams::gExamState.IsActive = exam;
        auto* screen = new Screen();
        screen->Load();
        screen->tmrClear()->stop();
        screen->show();
        screen->SetData(e.Name, e.Theme);
        screen->tmrClear_Timer();
        return screen;
    }

    // Answers every gap but the example with its right option; the faults found go to faults.
    template <class Screen>
    Screen* SolveCloze(const Exercise& e, bool exam, QStringList& faults) {
        auto* screen = Open<Screen>(e, exam);
        const int gaps = std::min(screen->ItemCount(), 16);
        if (gaps < 2) faults << e.Name + ": no gap to answer";
        for (int i = 1; i < gaps; ++i) {
            bool right = false;
            const int option = screen->Sol(i)->Solution().toInt(&right);
            if (!right || option < 0 || option > 3) {
                faults << e.Name + QStringLiteral(": gap %1 names no option").arg(i);
                continue;
            }
            // As a click on the option: it is selected, then checked.
            screen->Sol(i)->setAnswer(option);
            screen->Sol(i)->check(ChoiceItemModel::Pick::Option(option));
        }
        if (!exam && (screen->Menu()->Ok() != gaps - 1 || screen->Menu()->Mistakes() != 0)) {
            faults << e.Name + ": not every stored option is right";
        }
        return screen;
    }

    // Types the stored letter into every answer line but the example.
    template <class Screen>
    Screen* SolveReading(const Exercise& e, bool exam, QStringList& faults) {
        auto* screen = Open<Screen>(e, exam);
        if (screen->ItemCount() < 2) faults << e.Name + ": no line to answer";
        for (int i = 1; i < screen->ItemCount(); ++i) {
            UcPastLong1Line* line = screen->sol(i);
            const QString letter = line->Solution();
            if (!QRegularExpression("^[A-Z]$").match(letter).hasMatch()) {
                faults << e.Name + QStringLiteral(": line %1 wants \"%2\", not one capital letter").arg(i).arg(letter);
                continue;
            }
            emit screen->Page()->Click(short(i / 5 + 1));
            line->TextBox()->setFocus();
            QTest::keyClick(line->TextBox(), Qt::Key(Qt::Key_A + (letter.front().unicode() - 'A')));
            QTest::keyClick(line->TextBox(), Qt::Key_Return);
        }
        if (!exam && (screen->Menu()->Ok() != screen->ItemCount() - 1 || screen->Menu()->Mistakes() != 0)) {
            faults << e.Name + ": not every stored letter is right";
        }
        return screen;
    }

    // Scores the screen's answers as the exam paper does: every question but the example earns full points.
    template <class Screen>
    static void Score(const Exercise& e, Screen* screen, QStringList& faults) {
        const QList<ExamAnswerSource::Question> key = screen->Questions();
        const auto examSlots = screen->ExamSlots();
        if (key.size() != examSlots.size()) faults << e.Name + ": the questions are not the items";
        for (qsizetype k = 0; k < std::min(key.size(), examSlots.size()); ++k) {
            const ExamAnswerSource::Question& given = key[k];
            clsQuestion question;
            question.InitQuestion(given.Number, given.Solution);
            question.setIsExample(given.IsExample);
            question.setUserAnswer(examSlots[k].Answer());
            question.Check(e.Paper, e.Part);
            if (!given.IsExample && question.Points() != 1) {
                faults << e.Name + QStringLiteral(": question %1 scores %2 under %3-%4")
                                       .arg(given.Number)
                                       .arg(question.Points())
                                       .arg(e.Paper)
                                       .arg(e.Part);
            }
        }
    }

    testsupport::ProgramFixture fx;
    platform::ScopedDialogSeams seams;
    navtest::ScopedOpenWindows windows;

private:
    bool firstTickBefore_ = frmMain::FirstTickDone();
};

TEST_F(MultiClozeAndReadingShipped, EveryStoredSolutionIsRightAndScoresFullPointsWhereItsPaperScores) {
    QStringList faults;
    QStringList shown;
    for (const Exercise& e : Exercises()) {
        const auto messagesBefore = seams.MessageBoxes().size();
        const auto reportsBefore = seams.ErrorReports().size();
        if (e.Layout == "multiCloze") {
            SolveCloze<frmMultiCloze>(e, false, faults);
        } else {
            SolveReading<frmReadingMulti2>(e, false, faults);
        }
        // The papers of reading and use of English score; the listening paper is not scored.
        if (e.Paper == 1 || e.Paper == 3) {
            if (e.Layout == "multiCloze") {
                Score(e, SolveCloze<ExamCloze>(e, true, faults), faults);
            } else {
                Score(e, SolveReading<ExamReading>(e, true, faults), faults);
            }
        }
        if (seams.MessageBoxes().size() != messagesBefore || seams.ErrorReports().size() != reportsBefore) {
            faults << e.Name + ": a message or an error report";
        }
        shown << e.Theme + (e.Paper ? QStringLiteral(" part %1").arg(e.Part) : QStringLiteral(" practice"));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    for (const char* part : {"Reading part 1", "Reading part 2", "Reading part 3", "Reading part 4",
                             "Use of English part 1", "Listening part 1", "Listening part 2", "Listening part 3",
                             "Listening part 4", "Reading practice", "Use of English practice"}) {
        EXPECT_TRUE(shown.contains(QString::fromLatin1(part))) << part;
    }
}

TEST_F(MultiClozeAndReadingShipped, EveryLineOptionAndPromptCanBeReadWhole) {
    QStringList faults;
    for (const Exercise& e : Exercises()) {
        UcMultiLine* text = nullptr;
        if (e.Layout == "multiCloze") {
            frmMultiCloze* screen = Open<frmMultiCloze>(e, false);
            text = screen->UcText();
            for (int i = 0; i < std::min(screen->ItemCount(), 16); ++i) {
                for (int k = 0; k < 4; ++k) {
                    RadioOption* option = screen->Sol(i)->Option(k);
                    if (option->Caption().isEmpty())
                        faults << e.Name + QStringLiteral(": gap %1 lacks an option").arg(i);
                    if (QFontMetrics(option->font()).horizontalAdvance(option->Caption()) + 20 > option->width()) {
                        faults << e.Name + ": option \"" + option->Caption() + "\" is cut";
                    }
                }
            }
        } else {
            frmReadingMulti2* screen = Open<frmReadingMulti2>(e, false);
            text = screen->UcText();
            // The header line shows its text up to its first comma.
            if (screen->Header3()->Question().contains(',')) faults << e.Name + ": the header line holds a comma";
            for (int i = 0; i < screen->ItemCount(); ++i) {
                const QString prompt = screen->sol(i)->Question();
                if (QFontMetrics(screen->sol(i)->font()).horizontalAdvance(prompt) > kPromptWidth) {
                    faults << e.Name + ": prompt \"" + prompt + "\" is too long";
                }
            }
        }
        const QFontMetrics metrics(text->font());
        for (short n = 1; n <= text->TotalLines(); ++n) {
            if (metrics.horizontalAdvance(text->Line(n)) > text->LineRect(1).width()) {
                faults << e.Name + ": line \"" + text->Line(n) + "\" is cut";
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

// The matching part of the reading paper is answered with one letter a line. Whatever a learner types into
// one of its lines, the best score goes only to the answer that names the right person: naming several
// people to be safe earns no more than the right one does, and never as much.
TEST_F(MultiClozeAndReadingShipped, NoAnswerTypedIntoTheReadingMatchingPartScoresLikeTheRightOne) {
    const QStringList answers = MatchingAnswers();
    QStringList faults;
    int parts = 0;
    for (const Exercise& e : Exercises()) {
        if (e.Paper != 1 || e.Part != 4) continue;
        ++parts;
        auto* screen = Open<ExamReading>(e, true);
        const QList<ExamReading::ExamSlot> examSlots = screen->ExamSlots();
        const QList<ExamAnswerSource::Question> key = screen->Questions();
        if (examSlots.size() < 2 || key.size() != examSlots.size()) faults << e.Name + ": no line to answer";
        for (qsizetype k = 0; k < std::min(key.size(), examSlots.size()); ++k) {
            const ExamReading::ExamSlot& slot = examSlots[k];
            if (key[k].IsExample) continue;
            UcPastLong1Line* line = screen->sol(slot.Question);
            emit screen->Page()->Click(short(slot.Question / 5 + 1));
            line->TextBox()->setFocus();
            int best = 0;
            // The answers that reach the best score, by the letters they leave in the line.
            std::map<QString, QString> bestByLetters;
            for (const QString& answer : answers) {
                line->setAnswer({});
                QTest::keyClicks(line->TextBox(), answer);
                clsQuestion question;
                question.InitQuestion(slot.Question, key[k].Solution);
                question.setUserAnswer(slot.Answer());
                question.Check(e.Paper, e.Part);
                if (question.Points() > best) {
                    best = question.Points();
                    bestByLetters.clear();
                }
                if (question.Points() == best) bestByLetters.emplace(LettersNamed(slot.Answer()), answer);
            }
            const QString where =
                e.Name + QStringLiteral(", question %1 \"%2\"").arg(slot.Question).arg(line->Question());
            if (best == 0) faults << where + ": no answer scores";
            if (bestByLetters.size() > 1) {
                QStringList typed;
                for (const auto& [letters, answer] : bestByLetters) typed << "\"" + answer + "\"";
                faults << where + QStringLiteral(": %1 all score %2").arg(typed.join(", ")).arg(best);
            }
        }
    }
    EXPECT_EQ(parts, 2) << "the matching part of both practice exams";
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

// Opens the exercise a learner reaches through the papers menu: top button 2, the paper, the unit, the
// exercise, each clicked in its menu layer.
TEST_F(MultiClozeAndReadingShipped, ALearnerOpensEachScreenFromThePapersMenu) {
    navtest::ScopedScreens screens;
    screens.Register("frmMultiCloze", ExerciseScreenBase::Factory<frmMultiCloze>());
    screens.Register("frmReadingMulti2", ExerciseScreenBase::Factory<frmReadingMulti2>());
    const struct {
        const char* paper;
        const char* unit;
        const char* exercise;
        const char* screen;
        const char* title;
    } paths[] = {
        {"paper 3 use of english", "Multiple-Choice Cloze", "Cloze - Festivals", "frmMultiCloze",
         "Multiple-Choice Cloze : Cloze - Festivals"},
        {"paper 1 reading", "Gapped Texts", "The Lighthouse Keeper", "frmMultiCloze",
         "Gapped Texts : The Lighthouse Keeper"},
        {"paper 1 reading", "Understanding Longer Texts", "Diary of a Long Walk", "frmReadingMulti2",
         "Understanding Longer Texts : Diary of a Long Walk"},
        {"paper 1 reading", "Matching Information", "Four Young Inventors", "frmReadingMulti2",
         "Matching Information : Four Young Inventors"},
    };
    for (const auto& path : paths) {
        SCOPED_TRACE(path.paper);
        windows.Clear();
        auto* main = dynamic_cast<ExerciseScreen*>(mdlMenu::ReturnToMainScreen(nullptr));
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(navtest::ClickDown(*main, 2, {path.paper, path.unit, path.exercise})) << path.exercise;
        navtest::ScopedOpenWindows::RunDeferredDeletes();
        auto* screen = dynamic_cast<ExerciseScreenBase*>(Forms::Find(path.screen));
        ASSERT_NE(screen, nullptr) << path.exercise;
        screen->tmrClear()->stop();
        screen->tmrClear_Timer();
        EXPECT_EQ(screen->Menu()->Titel(), path.title);
        EXPECT_EQ(screen->Menu()->Locked(), 2);
        EXPECT_TRUE(screen->lblLoad()->isHidden()) << path.exercise;
        EXPECT_FALSE(screen->Page()->isHidden()) << path.exercise;
    }
    EXPECT_TRUE(seams.MessageBoxes().empty());
    EXPECT_TRUE(seams.ErrorReports().empty()) << seams.ErrorReports().join("\n").toStdString();
}

} // namespace
