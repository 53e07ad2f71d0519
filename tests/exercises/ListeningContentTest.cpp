// The listening exercises of the bundled content, worked through on their own screens: typing every
// stored answer counts each item right, and every prompt a screen would play was made by the build.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/Forms.h"
#include "common/CheckAnswer.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcLetter.h"
#include "controls/UcSndNormal.h"
#include "controls/UcSndWordAssociation.h"
#include "controls/models/LetterBoxWord.h"
#include "exercises/frmHalfSound.h"
#include "exercises/frmSndWordAssociation.h"
#include "navigation/ScopedNavigation.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenuHide.h"
#include "support/MixerFake.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TestEnvironment.h"

namespace {

class ListeningContent : public ::testing::Test {
protected:
    ListeningContent() {
        // The screens are laid out for 1024 × 768. The main screen's first tick is marked done;
        // the destructor puts back the earlier value.
        mdlMenuHide::InitScreenMetrics(1024, 768);
        frmMain::setFirstTickDone(true);
    }
    ~ListeningContent() override {
        // Open windows are closed before the flag is restored.
        windows.Clear();
        frmMain::setFirstTickDone(firstTickBefore);
    }

    // The names of the theme's exercises shown by Layout.
    QStringList Exercises(const QString& layout) {
        // Looks up the Listening exercises of one layout, in ExerciseID order. The layout is
        // passed as a bound parameter.
        platform::Recordset rows = fx.Db().OpenRecordset(
            "SELECT Description_1 FROM DemoExercises WHERE Theme = 'Listening' AND Layout = ? ORDER BY ExerciseID",
            {layout});
        QStringList names;
        for (; !rows.IsEOF(); rows.MoveNext()) names << rows.Fields("Description_1").ToString();
        return names;
    }
    template <class Screen>
    Screen* Open(const QString& exercise) {
        // Loads the screen and stops its timer so the test gives the ticks. It then registers,
        // shows and activates the screen so focus and key events work. SetData and one tick fill
        // the items.
        auto* screen = new Screen();
        screen->Load();
        screen->tmrClear()->stop();
        Forms::Add(screen);
        screen->show();
        QApplication::setActiveWindow(screen);
        screen->SetData(exercise, "Listening");
        screen->tmrClear_Timer();
        return screen;
    }
    // The built recording of a sound path of the test's program folder.
    QString Built(const QString& path) const { return testsupport::ProgramDir() + "/" + path.mid(fx.Folder().size()); }

    testsupport::ProgramFixture fx;
    platform::ScopedDialogSeams seams;
    testsupport::FakeMixer card;
    // The fake mixer is in use for as long as the fixture lives.
    testsupport::ScopedFakeMixer useCard{&card};
    navtest::ScopedOpenWindows windows;
    // Member initialisers run before the constructor body, so this keeps the value from before the
    // body sets it to true.
    bool firstTickBefore = frmMain::FirstTickDone();
};

TEST_F(ListeningContent, EveryDrillAnswerIsRightAsTypedAndEveryPromptExists) {
    const QStringList drills = Exercises("dDrillAA");
    ASSERT_EQ(drills.size(), 3);
    for (const QString& name : drills) {
        frmHalfSound* screen = Open<frmHalfSound>(name);
        int rows = 0;
        // Stops at the first item without a reference, and at ten at most. rows ends as the number
        // of filled items.
        for (int i = 1; i <= 10 && !screen->Past(i)->Reference().isEmpty(); ++i, ++rows) {
            UcSndNormal* item = screen->Past(i);
            EXPECT_TRUE(QFile::exists(Built(item->SoundFile()))) << item->SoundFile().toStdString();
            item->TextBox()->setFocus();
            // The first of the stored alternatives, as a learner types it.
            item->TextBox()->setText(
                mdlCommonObjects::SplitList(item->Solution(), mdlCommonObjects::kAlternativeSeparator).first());
            QTest::keyClick(item->TextBox(), Qt::Key_Return);
        }
        // A drill with fewer than five filled items would point to missing content.
        EXPECT_GE(rows, 5) << name.toStdString();
        EXPECT_EQ(screen->Menu()->Ok(), rows) << name.toStdString();
        EXPECT_EQ(screen->Menu()->Mistakes(), 0) << name.toStdString();
    }
    EXPECT_TRUE(seams.MessageBoxes().empty());
}

TEST_F(ListeningContent, EveryWordIsRightWhenItsOpenBoxesAreTypedAndEverySpokenWordExists) {
    const QStringList words = Exercises("wAssoc");
    ASSERT_EQ(words.size(), 2);
    for (const QString& name : words) {
        frmSndWordAssociation* screen = Open<frmSndWordAssociation>(name);
        int rows = 0;
        for (int i = 1; i <= 10 && !screen->sol(i)->Reference().isEmpty(); ++i, ++rows) {
            UcSndWordAssociation* item = screen->sol(i);
            EXPECT_TRUE(QFile::exists(Built(item->AudioFile()))) << item->AudioFile().toStdString();
            // The solution's letters and the pattern's boxes must pair one to one, or the typing
            // below would land in the wrong boxes.
            const QStringList letters = LetterBoxWord::Letters(item->Solution());
            const QList<LetterBoxWord::PatternBox> pattern = LetterBoxWord::Pattern(item->PartString());
            ASSERT_EQ(pattern.size(), letters.size()) << item->Solution().toStdString();
            item->SetFocus();
            for (int box = 0; box < pattern.size(); ++box) {
                if (!pattern[box].open) {
                    // Closed boxes already show their letter, which must equal the solution's
                    // letter.
                    EXPECT_EQ(pattern[box].shown, letters[box]) << item->Solution().toStdString();
                    continue;
                }
                // Each open letter goes, in lower case, to whatever widget has the focus. This
                // relies on the focus moving to the next open box after each key.
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, letters[box].toLower(),
                                    Qt::NoModifier);
            }
        }
        // Rows without a word stay shown on the screen of ten: each row holds a word of its own.
        EXPECT_EQ(rows, 10) << name.toStdString();
        // Every word counts right and none counts a mistake.
        EXPECT_EQ(screen->Menu()->Ok(), rows) << name.toStdString();
        EXPECT_EQ(screen->Menu()->Mistakes(), 0) << name.toStdString();
    }
    EXPECT_TRUE(seams.MessageBoxes().empty());
}

} // namespace
