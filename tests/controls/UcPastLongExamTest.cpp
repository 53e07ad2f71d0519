// The gap-fill sentence item on an exam paper: no result shows, the answer stays as the learner typed it
// for scoring, and the worked example shows its answer and takes no checks.
#include "controls/Palette.h"
#include "controls/UcPastLong.h"

#include "AnswerItemTestSupport.h"
#include "ControlTestSupport.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace controltest;
using namespace itemtest;

namespace {

class UcPastLongExamTest : public ItemTest<UcPastLong> {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // As a screen fills it: exam mode written before the item shows.
        item->hide();
        item->setIsInExamMode(true);
        item->setNumber(3);
        item->setQuestion(QStringLiteral("I last saw Ben in May. (SEEN) I ___ Ben since May."));
        item->setSolution(QStringLiteral("have not seen;haven't seen"));
        item->show();
        item->SetFocus();
    }

    QString Box() const { return item->TextBox()->toPlainText(); }
    // What the box shows: its text, or what stands in its place while it is empty.
    QString Shown() const { return Box().isEmpty() ? item->TextBox()->placeholderText() : Box(); }
};

} // namespace

TEST_F(UcPastLongExamTest, TheAnswerBoxReachesOverTheHiddenStatusCellSoALongAnswerShowsWhole) {
    EXPECT_TRUE(Cell()->isHidden());
    EXPECT_EQ(item->TextBox()->geometry(), QRect(435, 3, 196, 35));
    EXPECT_EQ(Picture(item).pixelColor(620, 20), Bgr(Palette::White)) << "the box's back where the cell was";
    // Every later show keeps the look of the exam.
    item->hide();
    item->show();
    EXPECT_TRUE(Cell()->isHidden());
    EXPECT_EQ(item->TextBox()->geometry().width(), 196);

    UcPastLong practice(&window);
    practice.show();
    EXPECT_FALSE(practice.findChild<ItemStatusCell*>()->isHidden());
    EXPECT_EQ(practice.TextBox()->geometry(), QRect(435, 3, 168, 35));
}

TEST_F(UcPastLongExamTest, EveryAnswerStaysAsTypedAndIsStillReportedToTheScreen) {
    struct Case {
        const char* typed;
        bool right;
    };
    // What a learner may type for "I ___ Ben since May."
    const Case cases[] = {{"haven't seen", true}, {"Have not seen", true}, {"did not see", false}, {"", false}};
    for (const Case& c : cases) {
        item->Clean();
        item->setQuestion(QStringLiteral("I last saw Ben in May. (SEEN) I ___ Ben since May."));
        QSignalSpy solved(item, &UcPastLong::Solved);
        Answer(QString::fromUtf8(c.typed));
        // A box checked empty holds the answer of no word, which the paper scores as the item judged it.
        const QString kept = *c.typed ? QString::fromUtf8(c.typed) : QStringLiteral("-");
        EXPECT_EQ(Shown(), kept) << c.typed << ": the box tells nothing";
        EXPECT_EQ(item->Answer(), kept) << c.typed;
        ASSERT_EQ(solved.size(), 1) << c.typed;
        EXPECT_EQ(solved.at(0).at(0).toBool(), c.right) << c.typed;
    }
    // The learner may change a right answer, and Enter checks it again rather than breaking the line.
    item->Clean();
    Answer(QStringLiteral("have not seen"));
    item->TextBox()->selectAll();
    QSignalSpy again(item, &UcPastLong::Solved);
    Answer(QStringLiteral("have seen"));
    EXPECT_EQ(Box(), QStringLiteral("have seen"));
    EXPECT_EQ(again.size(), 1);
}

TEST_F(UcPastLongExamTest, AStoredAnswerComesBackWithoutACheck) {
    QSignalSpy solved(item, &UcPastLong::Solved);
    item->setAnswer(QStringLiteral("haven't seen"));
    EXPECT_EQ(Box(), QStringLiteral("haven't seen"));
    EXPECT_EQ(item->Answer(), QStringLiteral("haven't seen"));
    EXPECT_TRUE(solved.isEmpty());
}

TEST_F(UcPastLongExamTest, TheWorkedExampleShowsItsFirstAnswerAndTakesNeitherTypingNorChecks) {
    item->SetSol();
    EXPECT_TRUE(item->IsExample());
    EXPECT_EQ(Box(), QStringLiteral("have not seen"));
    QSignalSpy solved(item, &UcPastLong::Solved);
    Answer(QStringLiteral("xyz"));
    EXPECT_EQ(Box(), QStringLiteral("have not seen"));
    EXPECT_TRUE(solved.isEmpty());

    // Outside an exam too a click on the cell reveals nothing of an example.
    item->setIsInExamMode(false);
    item->hide();
    item->show();
    ClickStatus();
    EXPECT_TRUE(solved.isEmpty());
    EXPECT_EQ(Box(), QStringLiteral("have not seen"));

    item->Clean();
    EXPECT_FALSE(item->IsExample());
    QTest::mouseClick(item->TextBox()->viewport(), Qt::LeftButton);
    EXPECT_TRUE(item->TextBox()->hasFocus()) << "a click puts the focus into the box again";
    Type(QStringLiteral("have"));
    EXPECT_EQ(Box(), QStringLiteral("have"));
}
