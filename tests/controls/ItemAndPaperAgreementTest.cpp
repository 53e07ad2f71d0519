// An exam answer is judged twice: by its answer item, which shows right or wrong, and by the paper's rule
// for its part, which gives the points. Both must read what the learner typed alike.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <utility>

#include "common/clsQuestion.h"
#include "controls/ItemState.h"
#include "controls/UcErrorCorrection.h"
#include "controls/UcPastLong.h"
#include "controls/UcPastLong1Line.h"

namespace {

// What an item on a paper made of Typed when the learner checked it: whether it took it against Solution at
// the first try, and what its box then holds for the paper to score.
struct ItemVerdict {
    bool takes;
    QString answer;
};

template <class Item>
ItemVerdict ItemTakes(const QString& Solution, const QString& Typed) {
    QWidget window;
    window.resize(720, 80);
    auto* item = new Item(&window);
    item->setIsInExamMode(true);
    window.show();
    QApplication::setActiveWindow(&window);
    item->Clean();
    item->setSolution(Solution);
    item->setAnswer(Typed);
    QTest::keyClick(item->TextBox(), Qt::Key_Return);
    return {item->State() == ItemState::Right, item->Answer()};
}

bool PaperTakes(qint32 Paper, qint32 Part, const QString& Solution, const QString& Typed) {
    clsQuestion question;
    question.InitQuestion(1, Solution);
    question.setUserAnswer(Typed);
    question.Check(Paper, Part);
    return question.Points() > 0;
}

// The item of each text part of a scored paper, as the exam screens place them.
struct ExamItem {
    const char* name;
    qint32 paper, part;
    ItemVerdict (*takes)(const QString& Solution, const QString& Typed);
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
    const QStringList letterKeys = {"B", "C; B"};
    const QStringList lettersTyped = {"-", "", "B", "b", "B!", " B ", "C", "0", "B,C", "C,B", "BC"};
    const ExamItem items[] = {
        {"error line", 3, 2, &ItemTakes<UcErrorCorrection>, wordKeys, wordsTyped},
        {"error line", 3, 4, &ItemTakes<UcErrorCorrection>, wordKeys, wordsTyped},
        {"error line", 3, 5, &ItemTakes<UcErrorCorrection>, wordKeys, wordsTyped},
        {"sentence", 3, 3, &ItemTakes<UcPastLong>, wordKeys, wordsTyped},
        {"sentence", 3, 3, &ItemTakes<UcPastLong>, shortFormKeys, shortFormsTyped},
        {"error line", 3, 2, &ItemTakes<UcErrorCorrection>, shortFormKeys, shortFormsTyped},
        {"letter line", 1, 1, &ItemTakes<UcPastLong1Line>, letterKeys, lettersTyped},
        {"letter line", 1, 3, &ItemTakes<UcPastLong1Line>, letterKeys, lettersTyped},
        {"letter line", 1, 4, &ItemTakes<UcPastLong1Line>, letterKeys, lettersTyped},
    };
    for (const ExamItem& e : items) {
        for (const QString& key : e.keys) {
            for (const QString& typed : e.typed) {
                const ItemVerdict item = e.takes(key, typed);
                EXPECT_EQ(item.takes, PaperTakes(e.paper, e.part, key, item.answer))
                    << e.name << " in part " << e.paper << "-" << e.part << ": '" << typed.toStdString()
                    << "' against '" << key.toStdString() << "'";
            }
        }
    }
}

} // namespace
