// A learner who works without a pointer does a practice exercise by keys alone: from the main screen through
// the "Papers" menu to the exercise, each answer typed where the focus stands and checked by Return, the
// next question reached by Tab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "exams/MenuByKeys.h"
#include "exercises/ScreenTest.h"

#include "controls/TopButtons.h"
#include "controls/TypedAnswerItem.h"
#include "exercises/ExerciseScreenBase.h"
#include "navigation/ScreenSwitch.h"
#include "startup/ProgramScreens.h"

namespace {

using keystest::ChooseByKeys;
using keystest::Key;

class KeyboardPractice : public exertest::ScreenTest {
protected:
    KeyboardPractice() : ScreenTest({}) {
        for (const StartUp::NamedScreen& screen : StartUp::ProgramScreens())
            screens.Register(screen.Name, screen.Factory);
    }
    ~KeyboardPractice() override { windows.Clear(); }

    static TypedAnswerItem* ItemWithFocus() {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
            if (auto* item = qobject_cast<TypedAnswerItem*>(w)) return item;
        }
        return nullptr;
    }

    navtest::ScopedScreens screens;
};

TEST_F(KeyboardPractice, AKeyWordTransformationExerciseIsDoneFromTheMainScreenByKeysAlone) {
    mdlMenu::ReturnToMainScreen(Forms::Front());
    ChooseByKeys(TopButtons::Papers,
                 {"paper 3 use of english", "Key Word Transformations", "Transformations Practice"});
    auto* screen = dynamic_cast<ExerciseScreenBase*>(Forms::Front());
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->ExName(), "Transformations Practice");
    screen->tmrClear_Timer();

    // The answers as the questions ask them: the sentence kept in meaning with the word given.
    struct Question {
        const char* answer;
        ItemState after;
    };
    const Question questions[] = {
        {"have ever", ItemState::Right},  // the most beautiful garden I ___ seen (EVER)
        {"because of", ItemState::Wrong}, // cancelled ___ the rain (DUE): the word given is not used
    };
    QList<TypedAnswerItem*> done;
    for (const Question& question : questions) {
        SCOPED_TRACE(question.answer);
        TypedAnswerItem* item = ItemWithFocus();
        ASSERT_NE(item, nullptr) << "the keys reach the question";
        ASSERT_FALSE(done.contains(item)) << "a question not yet answered";
        for (const QChar c : QString::fromLatin1(question.answer))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        Key(Qt::Key_Return);
        EXPECT_EQ(item->State(), question.after);
        done << item;
        if (ItemWithFocus() == item) Key(Qt::Key_Tab);
    }
    EXPECT_TRUE(seams.ErrorReports().isEmpty()) << seams.ErrorReports().join("\n").toStdString();
}

} // namespace
