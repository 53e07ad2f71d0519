// A learner who works without a pointer sits a paper of each layout the exam parts of the shipped catalogue
// have, by keys alone: from the main screen through the "Exam" menu to the part, answering its first
// questions where the focus stands and going on by Tab, and closing the paper through the menu, after which
// the result is stored.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>

#include "exams/ExamFixture.h"
#include "exams/MenuByKeys.h"

#include "CatalogueRoads.h"

#include "common/mdlExamsCommon.h"
#include "controls/ChoiceItem.h"
#include "controls/RadioOption.h"
#include "exams/mdlExams.h"
#include "startup/ProgramScreens.h"

namespace {

using keystest::ChooseByKeys;
using keystest::Key;

class KeyboardPapers : public exertest::ScreenTest {
protected:
    KeyboardPapers() : ScreenTest({}) {
        for (const StartUp::NamedScreen& screen : StartUp::ProgramScreens())
            screens.Register(screen.Name, screen.Factory);
    }
    ~KeyboardPapers() override { windows.Clear(); }

    // The layout of each exam exercise, by its name.
    QString Layout(const QString& exercise) const {
        platform::Recordset rows =
            fx.Db().OpenRecordset("SELECT Layout FROM Exercises WHERE Description_1 = ?", {exercise});
        return rows.IsEOF() ? QString() : rows.Fields(0).ToString();
    }

    static AnswerItemControl* ItemOf(QWidget* widget) {
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (auto* item = qobject_cast<AnswerItemControl*>(w)) return item;
        }
        return nullptr;
    }
    // Answers the question where the focus stands by keys: an option by its number key, a typed answer by a
    // letter.
    static void AnswerByKeys(AnswerItemControl& item) { Key(qobject_cast<ChoiceItem*>(&item) ? Qt::Key_2 : Qt::Key_B); }
    static bool Holds(AnswerItemControl& item) {
        if (auto* choice = qobject_cast<ChoiceItem*>(&item)) {
            for (int i = 0; i < ChoiceItemModel::OptionCount; ++i)
                if (choice->Option(i)->DotShown()) return true;
            return false;
        }
        QWidget* box = item.focusProxy();
        auto* lines = qobject_cast<QPlainTextEdit*>(box);
        return !(lines ? lines->toPlainText() : box ? box->property("text").toString() : QString()).isEmpty();
    }
    // On to a question not yet answered: where the answer moved the focus, else by Tab, else on the next page
    // by PageDown and Tab.
    static void GoOn(const QSet<AnswerItemControl*>& answered) {
        const auto onNew = [&] {
            AnswerItemControl* item = ItemOf(QApplication::focusWidget());
            return item && !answered.contains(item);
        };
        for (int k = 0; k < 12 && !onNew(); ++k) Key(Qt::Key_Tab);
        if (onNew()) return;
        Key(Qt::Key_PageDown);
        for (int k = 0; k < 12 && !onNew(); ++k) Key(Qt::Key_Tab);
    }
    static QMap<qint32, QString> Answers(ExerciseScreenBase& screen) {
        QMap<qint32, QString> answers;
        for (const ExamAnswerSource::Answer& answer : screen.FetchAnswers()) answers[answer.Number] = answer.Text;
        return answers;
    }
    // Papers 2 and 5 store no points, only the exam's row.
    static bool PaperStored(const ExamResult& result, qint32 paper) {
        switch (paper) {
        case 1:
            return result.Paper1Result.has_value();
        case 2:
            return result.ID > 0;
        case 3:
            return result.Paper3Result.has_value();
        case 4:
            return result.Paper4Result.has_value();
        case 5:
            return result.ID > 0;
        }
        return false;
    }

    testsupport::FakeClock clock;
    testsupport::ScopedClock useClock{clock};
    navtest::ScopedScreens screens;

private:
    examtest::ScopedExamLeaves leaves_;
};

TEST_F(KeyboardPapers, APaperOfEveryExamLayoutIsSatFromTheMainScreenToTheStoredResultByKeysAlone) {
    const QString close = startuptest::MenuCaption(fx.Db(), "3", 0);
    QStringList layouts;
    for (const startuptest::Paper& paper : startuptest::Papers(fx.Db())) {
        for (const startuptest::PaperPart& part : paper.Parts) {
            const QString layout = Layout(part.Exercise);
            if (layouts.contains(layout)) continue;
            layouts << layout;
            SCOPED_TRACE((layout + ": " + part.Exercise).toStdString());

            mdlMenu::ReturnToMainScreen(Forms::Front());
            seams.AnswerMessageBox(platform::MsgYes);
            ChooseByKeys(3, {paper.Exam, paper.Title, part.Caption});
            // A paper begins with its first part; the part is chosen again from there.
            if (part.Part != paper.Parts.front().Part) ChooseByKeys(3, {paper.Exam, paper.Title, part.Caption});
            auto* screen = dynamic_cast<ExerciseScreenBase*>(Forms::Front());
            ASSERT_NE(screen, nullptr);
            ASSERT_EQ(screen->ExName(), part.Exercise);
            screen->tmrClear_Timer();

            // The first three questions answered, each reached from the one before by the keys.
            const QMap<qint32, QString> before = Answers(*screen);
            QSet<AnswerItemControl*> answered;
            for (int k = 0; k < 3; ++k) {
                AnswerItemControl* item = ItemOf(QApplication::focusWidget());
                ASSERT_NE(item, nullptr) << "the keys reach question " << k + 1;
                AnswerByKeys(*item);
                EXPECT_TRUE(Holds(*item)) << "the keys answered question " << k + 1;
                answered << item;
                GoOn(answered);
            }
            const QMap<qint32, QString> after = Answers(*screen);
            if (!after.isEmpty()) {
                const auto changed = std::count_if(after.keyBegin(), after.keyEnd(),
                                                   [&](qint32 n) { return after.value(n) != before.value(n); });
                EXPECT_EQ(changed, 3) << "the paper has the three answers";
            }

            seams.AnswerMessageBox(platform::MsgYes);
            ChooseByKeys(3, {close});
            EXPECT_FALSE(mdlExams::GetExamState().IsActive);
            EXPECT_EQ(Forms::Front()->objectName(), "frmMain");
            const qint32 number = mdlExamsCommon::PaperNumber(paper.Title);
            const QList<ExamResult> results =
                mdlExams::ReadExamResults(mdlExams::LearnersConnection(), mdlGlobalConst::gCurrentUser);
            EXPECT_TRUE(std::any_of(results.begin(), results.end(),
                                    [&](const ExamResult& result) { return PaperStored(result, number); }))
                << "paper " << number << " stored; " << Messages().join(" / ").toStdString();
        }
    }
    EXPECT_GE(layouts.size(), 5) << layouts.join(", ").toStdString();
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

} // namespace
