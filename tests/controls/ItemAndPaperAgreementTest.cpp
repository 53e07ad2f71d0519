// An exam answer is judged twice: by its answer item, which shows right or wrong, and by the paper's rule
// for its part, which gives the points. Both must read what the learner typed alike.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "common/clsQuestion.h"
#include "controls/ItemState.h"
#include "controls/UcErrorCorrection.h"
#include "controls/UcPastLong.h"
#include "controls/UcPastLong1Line.h"

namespace {

// Whether Item, in a shown window, takes Typed against Solution at the first try.
template <class Item>
bool ItemTakes(const QString& Solution, const QString& Typed) {
    QWidget window;
    window.resize(720, 80);
    auto* item = new Item(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    item->Clean();
    item->setSolution(Solution);
    item->setAnswer(Typed);
    QTest::keyClick(item->TextBox(), Qt::Key_Return);
    return item->State() == ItemState::Right;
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
    bool (*takes)(const QString& Solution, const QString& Typed);
    QStringList keys, typed;
};

TEST(ItemAndPaperAgreement, TheItemAndThePaperRuleJudgeEveryAnswerAlike) {
    const QStringList wordKeys = {"go", "0", "go; 0", "0; went", "went, 0"};
    const QStringList wordsTyped = {"-", "", "0", "none!", "go!", "  go ", "GO", "went", "went,-", " - ", "go."};
    const QStringList letterKeys = {"B", "C; B"};
    const QStringList lettersTyped = {"-", "", "B", "b", "B!", " B ", "C", "0"};
    const ExamItem items[] = {
        {"error line", 3, 2, &ItemTakes<UcErrorCorrection>, wordKeys, wordsTyped},
        {"error line", 3, 4, &ItemTakes<UcErrorCorrection>, wordKeys, wordsTyped},
        {"error line", 3, 5, &ItemTakes<UcErrorCorrection>, wordKeys, wordsTyped},
        {"sentence", 3, 3, &ItemTakes<UcPastLong>, wordKeys, wordsTyped},
        {"letter line", 1, 1, &ItemTakes<UcPastLong1Line>, letterKeys, lettersTyped},
        {"letter line", 1, 3, &ItemTakes<UcPastLong1Line>, letterKeys, lettersTyped},
    };
    for (const ExamItem& e : items) {
        for (const QString& key : e.keys) {
            for (const QString& typed : e.typed) {
                EXPECT_EQ(e.takes(key, typed), PaperTakes(e.paper, e.part, key, typed))
                    << e.name << " in part " << e.paper << "-" << e.part << ": '" << typed.toStdString()
                    << "' against '" << key.toStdString() << "'";
            }
        }
    }
}

} // namespace
