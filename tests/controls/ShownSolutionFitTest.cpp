// What a typed item shows when the learner asks for a solution whose alternatives do not all fit its box:
// the first ones, each whole, and nothing cut.
#include "controls/UcErrorCorrection.h"
#include "controls/UcPastLong.h"

#include "AnswerItemTestSupport.h"
#include "support/CutTexts.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace itemtest;

namespace {

// Seventeen right replies to "Thank you!", more than any answer box holds.
const QString kManyReplies = QStringLiteral(
    "You're welcome; Not at all; My pleasure; It's a pleasure; It is a pleasure; It was a pleasure; Pleasure; "
    "No problem; Don't mention it; That's all right; That is all right; That's OK; That is OK; Any time");

class SentenceSolutionFit : public ItemTest<UcPastLong> {};
class LineSolutionFit : public ItemTest<UcErrorCorrection> {};

TEST_F(SentenceSolutionFit, TheTwoLinesOfTheBoxShowTheFirstRepliesWhole) {
    item->setQuestion(QStringLiteral("Thank you! ___"));
    item->setSolution(kManyReplies);
    ClickStatus();
    const QString shown = item->TextBox()->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("You're welcome, Not at all"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("Any time"))) << shown.toStdString();
    EXPECT_TRUE(testsupport::CutTexts(*item->TextBox()).isEmpty()) << shown.toStdString();
    // Enter after the reveal puts the same text back.
    item->TextBox()->clear();
    Answer(QStringLiteral("thanks"));
    EXPECT_EQ(item->TextBox()->toPlainText(), shown);

    // A list that fits shows whole.
    item->Clean();
    item->setSolution(QStringLiteral("have not seen;haven't seen"));
    ClickStatus();
    EXPECT_EQ(item->TextBox()->toPlainText(), QStringLiteral("have not seen, haven't seen"));
}

TEST_F(LineSolutionFit, TheLineShowsTheFirstAlternativesThatFitItsBox) {
    item->setQuestion(QStringLiteral("Life in a big city is exciting, (5) ..... it can also be lonely. "));
    item->setSolution(QStringLiteral("but;yet;though;although"));
    ClickStatus();
    const QString shown = item->TextBox()->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("but, yet"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("although"))) << shown.toStdString();
    EXPECT_TRUE(testsupport::CutTexts(*item->TextBox()).isEmpty()) << shown.toStdString();
}

} // namespace
