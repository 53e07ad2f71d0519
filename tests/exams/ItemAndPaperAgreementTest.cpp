// An exam answer is judged twice: by its answer item, which shows right or wrong, and by the paper's rule
// for its part, which gives the points. Both must read what the learner typed alike.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

#include "common/CheckAnswer.h"
#include "controls/ItemState.h"
#include "controls/UcErrorCorrection.h"
#include "controls/UcPastLong.h"
#include "controls/UcPastLong1Line.h"
#include "exams/clsQuestion.h"

namespace {

// What an item on a paper made of Typed when the learner checked it: whether it took it against Solution at
// the first try, and what its box then holds for the paper to score.
struct ItemVerdict {
    bool takes;
    QString answer;
};

// The lines an error-correction line shows on a paper: a line of the extra-word part, which holds the word
// to name, and a line of the gap parts (the open cloze, the formed word).
const QString kExtraWordLine = QStringLiteral("If I will pass, I'll go went and tell him, is she? ");
const QString kGapLine = QStringLiteral("They said it would cost far too (2) ..... money. ");

template <class Item>
ItemVerdict ItemTakes(const QString& Line, const QString& Solution, const QString& Typed) {
    QWidget window;
    window.resize(720, 80);
    auto* item = new Item(&window);
    item->setIsInExamMode(true);
    window.show();
    QApplication::setActiveWindow(&window);
    item->Clean();
    if constexpr (requires { item->setQuestion(Line); }) item->setQuestion(Line);
    item->setSolution(Solution);
    item->setAnswer(Typed);
    QTest::keyClick(item->TextBox(), Qt::Key_Return);
    return {item->State() == ItemState::Right, item->Answer()};
}

// The paper hands its rule what follows the gap of the question's line, as the exam screens do.
bool PaperTakes(qint32 Paper, qint32 Part, const QString& Solution, const QString& Typed,
                const QString& Line = QString()) {
    clsQuestion question;
    question.InitQuestion(1, Solution);
    question.setAfter(mdlCommonObjects::AfterGapIn(Line));
    question.setUserAnswer(Typed);
    question.Check(Paper, Part);
    return question.Points() > 0;
}

// The item of each text part of a scored paper, as the exam screens place them.
struct ExamItem {
    const char* name;
    qint32 paper, part;
    QString line;
    ItemVerdict (*takes)(const QString& Line, const QString& Solution, const QString& Typed);
    QStringList keys, typed;
};

TEST(ItemAndPaperAgreement, AnUntouchedBoxEarnsNothingOnThePaper) {
    for (const auto& [paper, part] : {std::pair{3, 2}, {3, 3}, {3, 4}, {3, 5}, {1, 1}}) {
        for (const char* key : {"0", "go; 0", "B"}) {
            EXPECT_FALSE(PaperTakes(paper, part, key, "")) << paper << "-" << part << " against '" << key << "'";
            EXPECT_FALSE(PaperTakes(paper, part, key, "  ")) << paper << "-" << part << " against '" << key << "'";
        }
    }
}

TEST(ItemAndPaperAgreement, TheItemAndThePaperRuleJudgeEveryAnswerAlike) {
    const QStringList wordKeys = {"go", "0", "go; 0", "0; went", "went, 0"};
    const QStringList wordsTyped = {"-", "", "0", "none!", "go!", "  go ", "GO", "went", "went,-", " - ", "go."};
    // Short forms opening the answer, and question tags spelled out.
    const QStringList shortFormKeys = {"had better not eat", "is she", "will you not", "won't you"};
    const QStringList shortFormsTyped = {"'d better not eat", "'s she",       "is she",     "won't you",
                                         "will not you",      "will you not", "'ll you not"};
    // Words that have a short form or are one, named from a line or written into a gap.
    const QStringList shortWordKeys = {"will", "'ll", "is", "had", "not", "won't", "cannot"};
    const QStringList shortWordsTyped = {"will", "'ll", "\u2019ll", "is",       "'s",     "had",  "'d",
                                         "not",  "n't", "won't",    "will not", "cannot", "can't"};
    const QStringList letterKeys = {"B", "C; B"};
    const QStringList lettersTyped = {"-", "", "B", "b", "B!", " B ", "C", "0", "B,C", "C,B", "BC"};
    const ExamItem items[] = {
        {"error line", 3, 2, kGapLine, &ItemTakes<UcErrorCorrection>, wordKeys, wordsTyped},
        {"error line", 3, 4, kExtraWordLine, &ItemTakes<UcErrorCorrection>, wordKeys, wordsTyped},
        {"error line", 3, 5, kGapLine, &ItemTakes<UcErrorCorrection>, wordKeys, wordsTyped},
        {"sentence", 3, 3, {}, &ItemTakes<UcPastLong>, wordKeys, wordsTyped},
        {"sentence", 3, 3, {}, &ItemTakes<UcPastLong>, shortFormKeys, shortFormsTyped},
        {"error line", 3, 2, kGapLine, &ItemTakes<UcErrorCorrection>, shortFormKeys, shortFormsTyped},
        {"error line", 3, 4, kExtraWordLine, &ItemTakes<UcErrorCorrection>, shortFormKeys, shortFormsTyped},
        {"error line", 3, 2, kGapLine, &ItemTakes<UcErrorCorrection>, shortWordKeys, shortWordsTyped},
        {"error line", 3, 4, kExtraWordLine, &ItemTakes<UcErrorCorrection>, shortWordKeys, shortWordsTyped},
        {"error line", 3, 5, kGapLine, &ItemTakes<UcErrorCorrection>, shortWordKeys, shortWordsTyped},
        {"letter line", 1, 1, {}, &ItemTakes<UcPastLong1Line>, letterKeys, lettersTyped},
        {"letter line", 1, 3, {}, &ItemTakes<UcPastLong1Line>, letterKeys, lettersTyped},
        {"letter line", 1, 4, {}, &ItemTakes<UcPastLong1Line>, letterKeys, lettersTyped},
    };
    for (const ExamItem& e : items) {
        for (const QString& key : e.keys) {
            for (const QString& typed : e.typed) {
                const ItemVerdict item = e.takes(e.line, key, typed);
                EXPECT_EQ(item.takes, PaperTakes(e.paper, e.part, key, item.answer, e.line))
                    << e.name << " in part " << e.paper << "-" << e.part << ": '" << typed.toStdString()
                    << "' against '" << key.toStdString() << "'";
            }
        }
    }
}

// A learner names the extra word of a line as it stands there: a short form the line does not show is not
// that word, nor is the long form of a short form it shows. Lines of the shipped texts whose extra word has
// a short form, and lines whose extra word is one or stands beside one; each answer judged by the line in
// practice, by the line on a paper and by the paper's rule for the extra-word part.
TEST(ItemAndPaperAgreement, AnExtraWordIsNamedAsItStandsInItsLine) {
    struct Case {
        const char* line;
        const char* key;
        const char* typed;
        bool right;
    };
    const Case cases[] = {
        {"the summer if you will have time. Could I bring my", "will", "will", true},
        {"the summer if you will have time. Could I bring my", "will", "WILL", true},
        {"the summer if you will have time. Could I bring my", "will", "will.", true},
        {"the summer if you will have time. Could I bring my", "will", "'ll", false},
        {"the summer if you will have time. Could I bring my", "will", "\u2019ll", false},
        {"the summer if you will have time. Could I bring my", "will", "you'll", false},
        {"the summer if you will have time. Could I bring my", "will", "shall", false},
        {"at the college. If I will pass, I may open my own shop.", "will", "will", true},
        {"at the college. If I will pass, I may open my own shop.", "will", "'ll", false},
        {"at the college. If I will pass, I may open my own shop.", "will", "I'll", false},
        {"We could go to the beach if the days will stay warm.", "will", "will", true},
        {"We could go to the beach if the days will stay warm.", "will", "'ll", false},
        {"We could go to the beach if the days will stay warm.", "will", "won't", false},
        // The extra word stands beside its own short form.
        {"I'll will phone you as soon as I get home.", "will", "will", true},
        {"I'll will phone you as soon as I get home.", "will", "'ll", false},
        {"I'll will phone you as soon as I get home.", "will", "I'll", false},
        // The extra word is a short form.
        {"When I'll see him, I will tell him the news.", "'ll", "'ll", true},
        {"When I'll see him, I will tell him the news.", "'ll", "\u2019ll", true},
        {"When I'll see him, I will tell him the news.", "'ll", "will", false},
        {"When I'll see him, I will tell him the news.", "'ll", "I'll", false},
        // Other words with a short form.
        {"The film is was better than the book.", "is", "is", true},
        {"The film is was better than the book.", "is", "'s", false},
        {"She has had been ill since Monday.", "had", "had", true},
        {"She has had been ill since Monday.", "had", "'d", false},
        {"They are have lived in this town for ten years.", "are", "are", true},
        {"They are have lived in this town for ten years.", "are", "'re", false},
        {"I have not never seen such a big dog.", "not", "not", true},
        {"I have not never seen such a big dog.", "not", "n't", false},
    };
    QWidget window;
    window.resize(720, 80);
    auto* item = new UcErrorCorrection(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " / '" + c.typed + "'");
        for (const bool exam : {false, true}) {
            item->setIsInExamMode(exam);
            item->Clean();
            item->setQuestion(QString(c.line) + " ");
            item->setSolution(c.key);
            item->setAnswer(c.typed);
            QTest::keyClick(item->TextBox(), Qt::Key_Return);
            EXPECT_EQ(item->State() == ItemState::Right, c.right) << (exam ? "on a paper" : "in practice");
        }
        EXPECT_EQ(PaperTakes(3, 4, c.key, c.typed), c.right) << "the paper's rule";
    }
}

} // namespace
