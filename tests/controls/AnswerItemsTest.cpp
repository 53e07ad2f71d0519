#include "controls/ControlFactory.h"
#include "controls/ItemStatusCell.h"
#include "controls/TypedAnswerItem.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace {

QString BoxText(QWidget* box) {
    auto* lines = qobject_cast<QPlainTextEdit*>(box);
    return lines ? lines->toPlainText() : box->property("text").toString();
}

// Whether the box shows something dark (its navy text) on its white; the caret is not counted.
bool ShowsDark(QWidget* box) {
    box->clearFocus();
    const QImage shot = box->grab().toImage();
    box->setFocus();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() < 128 && c.green() < 128) return true;
        }
    }
    return false;
}

} // namespace

TEST(AnswerItems, AwkwardTextsAndANullSolutionGoThroughTheWholeCycleOfEveryItem) {
    // A tab typed would check the answer: the items' own tests put one into the box.
    const QString awkward = QStringLiteral("<b>isn\u2019t</b> & \"it\" ") + QStringLiteral("x").repeated(1000);
    for (const char* name : {"UCpast", "UcSndNormal", "UCDico", "UcPastLong", "UcSingleLine", "UcPastLong1Line"}) {
        QWidget window;
        window.resize(700, 60);
        auto* item = qobject_cast<TypedAnswerItem*>(
            ControlFactory::Create(QStringLiteral("tvObjDemo.") + QLatin1String(name), &window));
        ASSERT_NE(item, nullptr) << name;
        window.show();
        QApplication::setActiveWindow(&window);
        item->setSolution(QString());
        item->SetFocus();
        QWidget* box = QApplication::focusWidget();
        ASSERT_NE(box, nullptr) << name;
        ASSERT_TRUE(item->isAncestorOf(box)) << name;

        for (const QChar c : awkward) {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        EXPECT_TRUE(awkward.endsWith(BoxText(box), Qt::CaseInsensitive)) << name << ": typed as plain text";
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(item->State(), ItemState::Wrong) << name;
        QTest::mouseClick(item->findChild<ItemStatusCell*>(), Qt::LeftButton, Qt::NoModifier, QPoint(13, 11));
        EXPECT_EQ(item->State(), ItemState::Corrected) << name;
        EXPECT_EQ(BoxText(box), QString()) << name << ": a Null solution shows as nothing";
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(item->State(), ItemState::Corrected) << name;
    }
}

// A box checked empty holds the answer of no word; what the learner types there afterwards is the answer, as
// typed into an empty box: the shown "-" joins nothing ("-will be"). Every typed answer item the library
// registers, off a paper and, where it stands on papers (its property IsInExamMode), on one, where the host
// reads the answer (its property Answer) and gives a stored one back.
TEST(AnswerItems, TypingAfterAnEmptyBoxWasCheckedMakesTheAnswerAnEmptyBoxWouldTake) {
    const QString typed = QStringLiteral("will be");
    int onPapers = 0;
    for (const QString& name : ControlFactory::Names()) {
        for (const bool onPaper : {false, true}) {
            // What typing makes of the answer after Before ran on the item; its box text and the answer.
            const auto typedAfter = [&](const std::function<void(QWidget & item)>& Before) {
                QWidget window;
                window.resize(720, 60);
                auto* item = qobject_cast<TypedAnswerItem*>(ControlFactory::Create(name, &window));
                if (!item) return std::optional<std::pair<QString, QString>>{};
                if (onPaper && !item->setProperty("IsInExamMode", true))
                    return std::optional<std::pair<QString, QString>>{};
                window.show();
                QApplication::setActiveWindow(&window);
                item->setSolution(typed);
                item->SetFocus();
                QWidget* box = QApplication::focusWidget();
                Before(*item);
                QTest::keyClicks(box, typed);
                return std::optional{std::pair{BoxText(box), item->property("Answer").toString()}};
            };
            const auto fresh = typedAfter([](QWidget&) {});
            if (!fresh) continue;
            const std::string where = name.toStdString() + (onPaper ? " on a paper" : "");
            const auto afterCheck = typedAfter([&](QWidget& item) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                if (onPaper) {
                    EXPECT_EQ(item.property("Answer").toString(), "-") << where << ": the box checked empty";
                    EXPECT_TRUE(ShowsDark(QApplication::focusWidget())) << where << ": shows the answer of no word";
                }
            });
            EXPECT_EQ(afterCheck, fresh) << where << ": typed after an empty box was checked";
            if (!onPaper) continue;
            ++onPapers;
            const auto afterStored = typedAfter([](QWidget& item) { item.setProperty("Answer", "-"); });
            EXPECT_EQ(afterStored, fresh) << where << ": typed after the answer of no word was given back";
        }
    }
    EXPECT_GE(onPapers, 3) << "the sentence, the error line and the letter line stand on papers";
}

// The worked example of a paper: every typed answer item that stands on papers, made the example, shows the
// first answer of its solution and takes nothing from the learner: neither the focus, by the host or by a
// click, nor keys, nor an answer given back, nor a check.
TEST(AnswerItems, OnAPaperTheWorkedExampleShowsItsFirstAnswerAndTakesNone) {
    int onPapers = 0;
    for (const QString& name : ControlFactory::Names()) {
        QWidget window;
        window.resize(720, 60);
        auto* item = qobject_cast<TypedAnswerItem*>(ControlFactory::Create(name, &window));
        if (!item || !item->setProperty("IsInExamMode", true)) continue;
        ++onPapers;
        const std::string where = name.toStdString();
        window.show();
        QApplication::setActiveWindow(&window);
        item->setSolution(QStringLiteral("a;b"));
        item->SetSol();
        EXPECT_TRUE(item->IsExample()) << where;
        QWidget* box = item->focusProxy();
        ASSERT_NE(box, nullptr) << where;
        EXPECT_EQ(BoxText(box).toLower(), "a") << where << ": the first answer";

        item->SetFocus();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_FALSE(box->hasFocus()) << where << ": takes no focus";
        QTest::keyClicks(box, "b");
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Return);
        item->setProperty("Answer", "b");
        EXPECT_EQ(item->property("Answer").toString().toLower(), "a") << where << ": takes no answer";
        EXPECT_EQ(item->State(), ItemState::Open) << where << ": nor a check";
    }
    EXPECT_GE(onPapers, 3) << "the sentence, the error line and the letter line stand on papers";
}

// Moving by keys never writes into an answer: Tab and Shift+Tab bring the focus into the boxes of every typed
// answer item the library registers with the cursor after the answer and nothing selected, so that the next
// key typed adds to it. A line edit selects its whole text when Tab brings the focus, and a space typed then
// erased the answer.
TEST(AnswerItems, TabAndShiftTabIntoAnAnswerLeaveItWholeAndTheCursorAfterIt) {
    int items = 0;
    for (const QString& name : ControlFactory::Names()) {
        QWidget window;
        window.resize(720, 120);
        auto* before = new QPushButton(QStringLiteral("before"), &window);
        auto* item = qobject_cast<TypedAnswerItem*>(ControlFactory::Create(name, &window));
        // The letter line holds the one letter typed last, wherever its cursor stands.
        if (!item || name.endsWith("UcPastLong1Line", Qt::CaseInsensitive)) continue;
        ++items;
        auto* after = new QPushButton(QStringLiteral("after"), &window);
        item->move(0, 30);
        after->move(0, 90);
        const std::string where = name.toStdString();
        window.show();
        QApplication::setActiveWindow(&window);
        item->setSolution(QStringLiteral("x"));
        const auto inItem = [item] { return item->isAncestorOf(QApplication::focusWidget()); };
        // A key typed into the box that has the focus must join the answer that box holds.
        const auto typeAndExpectJoined = [&](Qt::Key key, const QString& typed, const char* how) {
            QWidget* box = QApplication::focusWidget();
            const QString held = BoxText(box);
            EXPECT_FALSE(held.isEmpty()) << where << ": " << how;
            QTest::keyClick(box, key);
            EXPECT_EQ(BoxText(box), held + typed) << where << ": " << how;
        };

        for (QWidget* box : item->findChildren<QWidget*>()) {
            if (!(box->focusPolicy() & Qt::TabFocus) || box->focusProxy()) continue;
            box->setFocus();
            QTest::keyClicks(box, "B");
        }

        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(inItem()) << where << ": Tab reaches the answer";
        typeAndExpectJoined(Qt::Key_C, "c", "Tab into an answer");
        after->setFocus();
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(inItem()) << where << ": Shift+Tab reaches the answer";
        typeAndExpectJoined(Qt::Key_Space, " ", "Shift+Tab into an answer");
        // A wrong answer that its check selected.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(item->State(), ItemState::Wrong) << where;
        after->setFocus();
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        typeAndExpectJoined(Qt::Key_D, "d", "Shift+Tab into a wrong answer");
    }
    EXPECT_GE(items, 6);
}
