/*
 * Checks frmMsg, the frameless message box that mdlCommon installs behind the platform message-box
 * seam. It has three button slots: Yes at 0, OK or Cancel at 1, No at 2. The tests cover which
 * slots show for each set of flags, the answer given by a button, Enter, Escape and the header's
 * close picture, where the focus starts, how the size follows the text, title and screen, nested
 * boxes, an owner deleted while its box is up, and dragging by the title bar. TEST_F cases put the
 * real box behind the seam through the MessageBox fixture and queue their checks with WhenShown
 * before the blocking ShowMessage. The plain TEST cases size a box without showing it, or let
 * ScopedDialogSeams answer.
 */
#include "app/frmMsg.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "app/mdlCommon.h"
#include "controls/LabelText.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "platform/DialogSeams.h"
#include "support/ScopedDialogSeams.h"
#include "support/TableRows.h"

using platform::MsgButton;

namespace {

// Runs `act` on the message box once its modal showing has started. A box that `act` leaves open is
// closed afterwards, so a failing test never hangs on it.
void WhenShown(std::function<void(frmMsg&)> act) {
    // A zero-delay timer fires inside the modal loop that ShowMessage enters right after this is
    // queued.
    QTimer::singleShot(0, [act = std::move(act)] {
        // A QPointer turns null if the box is destroyed during act, as it is when its owner is
        // deleted, so the check afterwards never touches a freed box.
        QPointer<frmMsg> box = qobject_cast<frmMsg*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no message box is shown modally";
            return;
        }
        act(*box);
        if (box != nullptr && box->isVisible()) {
            ADD_FAILURE() << "the box was left open";
            // A reject ends the showing the same way any close other than a button does, so
            // ShowMessage returns MsgCancel and the test goes on.
            box->reject();
        }
    });
}

void Click(QWidget* control, QPoint pos) { QTest::mouseClick(control, Qt::LeftButton, {}, pos); }
// The point (40, 12) lies inside the 87 × 24 button.
void ClickButton(UcButton* button) { Click(button, QPoint(40, 12)); }
// The close picture sits 11 px in from the header's right edge and 11 px down from its top.
void ClickClosePicture(UcStdHeader* header) { Click(header, QPoint(header->width() - 11, 11)); }

// The real box behind the seam for the length of a test, and whatever was there before afterwards.
class MessageBox : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler is cleared and the old one kept before the real box is installed. TearDown
        // puts the old one back whatever the test did.
        previous_ = platform::SetMessageBoxHandler({});
        mdlCommon::InstallMessageBox();
    }
    void TearDown() override { platform::SetMessageBoxHandler(previous_); }

private:
    platform::MessageBoxHandler previous_;
};

// Widths are measured the way the size tests compare them against the box, with TextWidth in
// VerdanaFont().
int WidthOf(const QString& text) { return TextWidth(VerdanaFont(), text); }

// A box filled and sized as a showing does, without showing it.
struct SizedBox {
    frmMsg box;
    // The title defaults to empty, so the sizing rule sees no caption width at all.
    SizedBox(const QString& message, const QString& title = {}) {
        box.setMessage(message);
        box.setTitle(title);
        box.lclResize();
    }
};

} // namespace

TEST_F(MessageBox, WithoutFlagsOneOkButtonInTheMiddleAnswersOne) {
    QWidget owner;
    WhenShown([&owner](frmMsg& box) {
        EXPECT_EQ(box.parentWidget(), &owner);
        EXPECT_EQ(box.Message(), "Hi");
        EXPECT_EQ(box.Header()->Caption(), "Tolvane");
        EXPECT_EQ(box.Header()->geometry(), QRect(1, 1, 375, 23));
        // The width 377 is 3 × 87 + 116. The height is 36 above the text, 17 for its one line and
        // 40 below it, which is 93.
        EXPECT_EQ(box.size(), QSize(377, 36 + 17 + 40));
        EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(box.cmdButton(0)->isHidden());
        EXPECT_TRUE(box.cmdButton(2)->isHidden());
        UcButton* ok = box.cmdButton(1);
        EXPECT_FALSE(ok->isHidden());
        EXPECT_EQ(ok->Caption(), "OK");
        // The middle slot sits at 29 + 116 = 145 and 30 px above the bottom: 93 − 30 = 63.
        EXPECT_EQ(ok->geometry(), QRect(29 + 116, 93 - 30, 87, 24));
        EXPECT_EQ(box.MessageArea(), QRect(3, 36, 371, 17));
        ClickButton(ok);
    });
    EXPECT_EQ(mdlCommon::ShowMessage(&owner, "Hi"), platform::MsgOK);
    // MsgOK must be 1, the middle slot's index, because later tests pass answer values straight to
    // cmdButton as slot indices.
    EXPECT_EQ(int(platform::MsgOK), 1);
}

TEST_F(MessageBox, YesAndNoTakeTheOuterSlotsAndTheClosePictureAnswersCancel) {
    const struct {
        const char* press;
        std::function<void(frmMsg&)> act;
        MsgButton answer;
    } cases[] = {
        {"Yes", [](frmMsg& box) { ClickButton(box.cmdButton(0)); }, platform::MsgYes},
        {"No", [](frmMsg& box) { ClickButton(box.cmdButton(2)); }, platform::MsgNo},
        {"close picture", [](frmMsg& box) { ClickClosePicture(box.Header()); }, platform::MsgCancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        WhenShown([&c](frmMsg& box) {
            EXPECT_EQ(box.Header()->Caption(), "Question");
            EXPECT_FALSE(box.cmdButton(0)->isHidden());
            EXPECT_TRUE(box.cmdButton(1)->isHidden()) << "the middle slot stays empty";
            EXPECT_FALSE(box.cmdButton(2)->isHidden());
            EXPECT_EQ(box.cmdButton(0)->Caption(), "Yes");
            EXPECT_EQ(box.cmdButton(2)->Caption(), "No");
            EXPECT_EQ(box.cmdButton(0)->x(), 29);
            // The slots are 116 px apart, so No sits two steps past Yes at 29 + 232 = 261.
            EXPECT_EQ(box.cmdButton(2)->x(), 29 + 232);
            // With Yes and No both shown and no focusNo flag, Yes starts with the focus.
            EXPECT_EQ(box.focusWidget(), box.cmdButton(0));
            c.act(box);
        });
        EXPECT_EQ(mdlCommon::ShowMessage(nullptr, "Save your answers?", "Question", {.yes = true, .no = true}),
                  c.answer)
            << c.press;
    }
}

TEST_F(MessageBox, EachFlagShowsItsOwnButton) {
    const struct {
        bool yes, no, cancel;
    } cases[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        WhenShown([&c](frmMsg& box) {
            EXPECT_EQ(!box.cmdButton(0)->isHidden(), c.yes);
            // Any of the yes, no or cancel flags replaces the lone OK. With only Yes or only No,
            // the middle slot stays hidden.
            EXPECT_EQ(!box.cmdButton(1)->isHidden(), c.cancel);
            EXPECT_EQ(!box.cmdButton(2)->isHidden(), c.no);
            EXPECT_EQ(box.cmdButton(1)->Caption(), "Cancel");
            // A reject counts as a close without a button, and the answer is MsgCancel even when
            // no Cancel button is shown.
            box.reject();
        });
        EXPECT_EQ(mdlCommon::ShowMessage(nullptr, "?", {}, {.yes = c.yes, .no = c.no, .cancel = c.cancel}),
                  platform::MsgCancel)
            << "closed otherwise than by a button";
    }
}

TEST_F(MessageBox, EnterOnTheFocusedButtonPressesIt) {
    // Each answer value doubles as the index of the slot it comes from, so MsgYes focuses slot 0
    // and MsgNo focuses slot 2.
    for (const int button : {platform::MsgYes, platform::MsgNo}) {
        WhenShown([button](frmMsg& box) {
            box.cmdButton(button)->setFocus();
            QTest::keyClick(box.focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(mdlCommon::ShowMessage(nullptr, "Go on?", {}, {.yes = true, .no = true}), button);
    }
}

TEST_F(MessageBox, AQuestionThatDeletesOrEndsPutsTheFocusOnNoSoEnterAnswersNo) {
    WhenShown([](frmMsg& box) {
        // The focusNo flag starts the focus on No, so a quick Enter never confirms a delete.
        EXPECT_EQ(box.focusWidget(), box.cmdButton(platform::MsgNo));
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(mdlCommon::ShowMessage(nullptr, "Would you really like to delete user Ann?", {},
                                     {.yes = true, .no = true, .focusNo = true}),
              platform::MsgNo);
}

// Escape answers MsgCancel whichever button holds the focus, even in an OK-only box or one with no
// Cancel button.
TEST_F(MessageBox, EscapeAnswersAsTheClosePictureWhateverHasTheFocus) {
    const struct {
        bool yes, no, cancel;
        int focus; // the button given the focus; -1 leaves it where the box put it
    } cases[] = {
        {true, true, false, -1}, // a yes/no question: "Yes" has the focus
        {true, true, false, platform::MsgNo},
        {true, true, true, platform::MsgCancel},
        {false, false, false, platform::MsgOK},
        {true, false, false, platform::MsgYes},
    };
    for (const auto& c : cases) {
        QWidget* focused = nullptr;
        WhenShown([&c, &focused](frmMsg& box) {
            if (c.focus >= 0) box.cmdButton(c.focus)->setFocus();
            focused = box.focusWidget();
            QTest::keyClick(focused, Qt::Key_Escape);
        });
        EXPECT_EQ(mdlCommon::ShowMessage(nullptr, "Would you really like to delete user Ann?", {},
                                         {.yes = c.yes, .no = c.no, .cancel = c.cancel}),
                  platform::MsgCancel)
            << "focus on " << c.focus;
        // This proves a widget really had the focus, so the Escape was actually delivered.
        EXPECT_NE(focused, nullptr) << c.focus;
    }
}

TEST(MessageBoxSize, FollowsTheMessageAndTheTitle) {
    // Texts measured in the box's own font, so that each case lands in its branch of the rule.
    const QString shortText = "Hi";
    QString medium = "Your answers have been saved";
    while (WidthOf(medium) < 420) medium += " again";
    ASSERT_LT(WidthOf(medium), 594);
    QString longTitle = "Settings of the vocabulary printout";
    while (WidthOf(longTitle) < 450) longTitle += " and more";

    {
        const SizedBox sized(shortText, "Tolvane");
        EXPECT_EQ(sized.box.size(), QSize(377, 93)) << "three buttons' width and 116";
    }
    {
        const SizedBox sized(medium);
        EXPECT_EQ(sized.box.width(), WidthOf(medium) + 6);
        // The measured width fills the label exactly, which the rule counts as one more line.
        EXPECT_EQ(sized.box.height(), 36 + 2 * 17 + 40);
    }
    {
        const SizedBox sized(shortText, longTitle);
        // The long title sets the width at its own width plus 30. The short message still needs
        // one line, so the height stays 93.
        EXPECT_EQ(sized.box.width(), WidthOf(longTitle) + 30);
        EXPECT_EQ(sized.box.height(), 93);
    }
}

TEST(MessageBoxSize, ALongMessageWrapsIn600PixelsAndEachLineAdds17) {
    QString text;
    int previousHeight = 0;
    for (int sentences = 1; sentences <= 4; ++sentences) {
        text += "This sentence is one of several that make the message long enough to wrap. ";
        const int T = WidthOf(text);
        // Texts under 594 px would not reach the 600 px cap, so only longer sentence counts are
        // checked.
        if (T < 594) continue;
        const SizedBox sized(text);
        EXPECT_EQ(sized.box.width(), 600);
        // The label height is the box height minus 36 above the text and 40 below it.
        const int labelHeight = sized.box.height() - 36 - 40;
        EXPECT_EQ(labelHeight % 17, 0);
        // The rule gives at least the width-based count: for example, a 1300 px text needs at
        // least 1300 / 594 + 1 = 3 lines. The layout may need more when words break.
        EXPECT_GE(labelHeight / 17, T / 594 + 1);
        EXPECT_GT(sized.box.height(), previousHeight);
        EXPECT_EQ(sized.box.MessageArea(), QRect(3, 36, 594, labelHeight));
        // All three slots sit 30 px above the bottom, hidden ones too.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(sized.box.cmdButton(i)->y(), sized.box.height() - 30);
        previousHeight = sized.box.height();
    }
    // This proves at least one sentence count was long enough to be checked.
    EXPECT_GT(previousHeight, 0);
}

TEST(MessageBoxSize, LineBreaksAndEndlessTextsStayOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        // LF, CRLF and a lone CR each count as a break, so four lines get their room. The short
        // lines keep the 377 px button-row width.
        const SizedBox sized("First line\nSecond line\r\nThird line\rFourth line");
        EXPECT_EQ(sized.box.width(), 377);
        EXPECT_EQ(sized.box.height(), 36 + 4 * 17 + 40) << "every line of the text gets its room";
    }
    // Three shapes of endless text: one unbroken word, many short words, and many explicit lines.
    const QString endless[] = {QString("x").repeated(20000), QString("word ").repeated(4000),
                               QString("line\n").repeated(500)};
    for (const QString& text : endless) {
        SCOPED_TRACE(testsupport::RowName(endless, text));
        // A title repeated 60 times pushes the width toward its cap, alongside the text.
        const SizedBox sized(text, QString("A title that goes on ").repeated(60));
        EXPECT_LE(sized.box.width(), screen.width());
        EXPECT_LE(sized.box.height(), screen.height());
        // The 76 is the 36 above the text plus the 40 below it. What is left must be a whole
        // number of 17 px lines.
        EXPECT_EQ((sized.box.height() - 76) % 17, 0) << "cut at a whole line";
        EXPECT_GE(sized.box.cmdButton(1)->y(), sized.box.MessageArea().bottom()) << "buttons stay below the text";
    }
}

// The outer act queues the inner checks and then calls ShowMessage itself. That call blocks in a
// nested modal loop, where the inner box is clicked No. Only afterwards does the outer act go on
// and click Yes, so each call gets its own answer.
TEST_F(MessageBox, ABoxAskedForWhileOneIsUpShowsOverItAndEachAnswersItsCaller) {
    // The variable starts at MsgCancel, so the final check can tell whether the inner box really
    // answered No.
    MsgButton inner = platform::MsgCancel;
    WhenShown([&inner](frmMsg& outer) {
        WhenShown([&outer](frmMsg& box) {
            EXPECT_NE(&box, &outer);
            EXPECT_EQ(box.Message(), "Time is up");
            EXPECT_TRUE(outer.isVisible());
            ClickButton(box.cmdButton(2));
        });
        inner = mdlCommon::ShowMessage(&outer, "Time is up", {}, {.yes = true, .no = true});
        EXPECT_TRUE(outer.isVisible()) << "the outer box waits for its own answer";
        ClickButton(outer.cmdButton(0));
    });
    EXPECT_EQ(mdlCommon::ShowMessage(nullptr, "Leave the exam?", {}, {.yes = true, .no = true}), platform::MsgYes);
    EXPECT_EQ(inner, platform::MsgNo);
}

TEST_F(MessageBox, AnOwnerDeletedMeanwhileTakesTheBoxAlongAndTheAnswerIsCancel) {
    // The owner is on the heap so that act can delete it while the box is up. The box goes with
    // it, WhenShown's QPointer turns null, and ShowMessage answers MsgCancel.
    auto* owner = new QWidget;
    WhenShown([owner](frmMsg&) { delete owner; });
    EXPECT_EQ(mdlCommon::ShowMessage(owner, "Still here?", {}, {.yes = true, .no = true}), platform::MsgCancel);
}

TEST_F(MessageBox, CodeThatKnowsOnlyTheSeamGetsTheRealBox) {
    WhenShown([](frmMsg& box) {
        EXPECT_EQ(box.Message(), "Could not load exercise Listening 3. Please report this error.");
        ClickButton(box.cmdButton(1));
    });
    // ReportExerciseLoadError reaches the box only through the seam. The test clicks OK in the
    // middle slot to end it.
    mdlCommon::ReportExerciseLoadError("Listening 3");
}

TEST(MessageBoxSeam, TestsAnswerInPlaceOfTheBox) {
    // The recording seams answer in place of the box, so no window opens and no WhenShown is
    // needed.
    platform::ScopedDialogSeams seams;
    seams.AnswerMessageBox(platform::MsgNo);
    EXPECT_EQ(mdlCommon::ShowMessage(nullptr, "Delete the user?", "Users", {.yes = true, .no = true}), platform::MsgNo);
    ASSERT_EQ(seams.MessageBoxes().size(), 1U);
    const platform::MessageBoxRequest& request = seams.MessageBoxes().front();
    EXPECT_EQ(request.message, "Delete the user?");
    EXPECT_EQ(request.title, "Users");
    EXPECT_TRUE(request.yes);
    EXPECT_TRUE(request.no);
    EXPECT_FALSE(request.cancel);
}

TEST_F(MessageBox, ALeftPressOnTheTitleBarMovesTheBoxARightPressDoesNot) {
    WhenShown([](frmMsg& box) {
        UcStdHeader* bar = box.Header();
        const QPoint start = box.pos();
        // A right-button drag across the title bar must leave the box where it was.
        QTest::mousePress(bar, Qt::RightButton, {}, QPoint(20, 10));
        QTest::mouseMove(bar, QPoint(60, 40));
        QTest::mouseRelease(bar, Qt::RightButton, {}, QPoint(60, 40));
        EXPECT_EQ(box.pos(), start);

        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(20, 10));
        // The move is built by hand so that it reports the left button as held, with its global
        // position taken from the header's own mapping.
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 30), bar->mapToGlobal(QPointF(50, 30)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(50, 30));
        // The box moves by the drag distance: (50 − 20, 30 − 10) = (30, 20).
        EXPECT_EQ(box.pos(), start + QPoint(30, 20));
        ClickButton(box.cmdButton(1));
    });
    // The answer is not checked. The test only needs OK to end the showing.
    mdlCommon::ShowMessage(nullptr, "Drag me");
}
