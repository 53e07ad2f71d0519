// An item's mark and the count its screen made of it describe what the item holds: once an answer is judged
// right, or its solution shown, no road of the learner's or of a host's changes it until Clean. One table over
// every kind of answer item that shows a mark, each judged right in each way it can be, then changed by each
// road it has, then judged again.
#include "controls/AnswerItemContract.h"
#include "controls/ItemStatusCell.h"
#include "controls/RadioOption.h"
#include "controls/UCDico.h"
#include "controls/UCpast.h"
#include "controls/Uc4Choice.h"
#include "controls/UcErrorCorrection.h"
#include "controls/UcFindLetter.h"
#include "controls/UcLetter.h"
#include "controls/UcMultiCloze.h"
#include "controls/UcNationalities.h"
#include "controls/UcPastLong.h"
#include "controls/UcPastLong1Line.h"
#include "controls/UcSingleLine.h"
#include "controls/UcSndNormal.h"
#include "controls/UcSndWordAssociation.h"
#include "controls/UcWordAssociation.h"
#include "controls/UcWordPuzzle.h"
#include "controls/UcWordPuzzleLarge.h"

#include "ChoiceItemTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace judged {

// How an item comes to be judged right.
enum class Judged {
    RightAtOnce,     // the right answer at the first try
    RightAfterWrong, // a wrong answer, then the right one
    SolutionShown,   // the "?" clicked
};

const char* Name(Judged way) {
    switch (way) {
    case Judged::RightAtOnce:
        return "right at once";
    case Judged::RightAfterWrong:
        return "right after a wrong try";
    case Judged::SolutionShown:
        return "solution shown";
    }
    return "";
}

// One item made, filled and shown in its own window, with what the test does to it and reads of it.
struct Subject {
    std::unique_ptr<QWidget> window;
    QWidget* item = nullptr;
    std::function<bool()> counted;
    std::function<void(bool)> setCounted;
    std::function<void(Judged)> judge;
    std::function<void()> judgeAgain;
    // What the item holds as its answer, and the mark in view.
    std::function<QString()> holds;
    std::function<ItemState()> mark;
    // The roads by which the learner or a host could change the answer.
    std::vector<std::pair<const char*, std::function<void()>>> roads;
};

struct Kind {
    const char* name;
    std::function<Subject()> make;
    std::vector<Judged> ways;
};

const QString Other = QStringLiteral("zq");

std::unique_ptr<QWidget> NewWindow() {
    auto window = std::make_unique<QWidget>();
    window->resize(720, 80);
    return window;
}

void Show(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
}

// A new Item in the subject's own window, shown and active; the subject reads and writes its Counted.
template <class Item>
Item* Place(Subject& s) {
    s.window = NewWindow();
    auto* item = new Item(s.window.get());
    Show(s.window.get());
    s.item = item;
    s.counted = [item] { return item->Counted(); };
    s.setCounted = [item](bool c) { item->setCounted(c); };
    return item;
}

QString BoxText(QWidget* box) {
    if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) return lines->toPlainText();
    return static_cast<QLineEdit*>(box)->text();
}

void Keys(QWidget* box, const QString& text) {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void ClickCell(QWidget* item) {
    auto* cell = item->findChild<ItemStatusCell*>();
    QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier,
                      cell->Picture() == ItemState::Wrong ? QPoint(13, 11) : QPoint(13, 10));
}

// The roads into a typed answer box: keys, the two paste keys, an input method's commit, a drop (delivered
// whether the box takes drops or not) and, where the item has one, the host's write of its Answer.
std::vector<std::pair<const char*, std::function<void()>>> TextRoads(QWidget* box, std::function<void()> hostWrite) {
    std::vector<std::pair<const char*, std::function<void()>>> roads = {
        {"typing", [box] { Keys(box, Other); }},
        {"Backspace", [box] { QTest::keyClick(box, Qt::Key_Backspace); }},
        {"Ctrl+V", [box] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [box] { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"an input method",
         [box] {
             QInputMethodEvent commit;
             commit.setCommitString(Other);
             QApplication::sendEvent(box, &commit);
         }},
        {"a drop",
         [box] {
             QMimeData dropped;
             dropped.setText(Other);
             QDropEvent drop(QPointF(3, 3), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
             static_cast<QObject*>(box)->event(&drop);
         }},
    };
    if (hostWrite) roads.emplace_back("the host's write", std::move(hostWrite));
    return roads;
}

// A typed item: fill gives it its solution and whatever else it needs and returns the right answer; type
// answers into it as the learner would (Enter included).
template <class Item>
Subject Typed(const std::function<QString(Item*)>& fill, const std::function<void(Item*, const QString&)>& type = {}) {
    Subject s;
    auto* item = Place<Item>(s);
    const QString right = fill(item);
    item->SetFocus();
    QWidget* box = QApplication::focusWidget();
    const auto answer = [item, box, type](const QString& text) {
        if (type) {
            type(item, text);
        } else {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            Keys(box, text);
            QTest::keyClick(box, Qt::Key_Return);
        }
    };
    s.judge = [item, answer, right](Judged way) {
        if (way == Judged::SolutionShown) {
            ClickCell(item);
            return;
        }
        if (way == Judged::RightAfterWrong) answer(QStringLiteral("wrong"));
        answer(right);
    };
    s.judgeAgain = [box] { QTest::keyClick(box, Qt::Key_Return); };
    s.holds = [box] { return BoxText(box); };
    s.mark = [item] { return item->template findChild<ItemStatusCell*>()->Picture(); };
    std::function<void()> hostWrite;
    if constexpr (requires { item->setAnswer(Other); }) {
        hostWrite = [item] { item->setAnswer(Other); };
    }
    s.roads = TextRoads(box, hostWrite);
    return s;
}

// A choice item: its second option is right; a road clicks another option.
template <class Item>
Subject ChoiceSubject() {
    Subject s;
    auto* item = Place<Item>(s);
    item->setSolution(QStringLiteral("1"));
    const auto click = [item](int index) { choicetest::ClickAt(item->Option(index), QPoint(26, 11)); };
    s.judge = [item, click](Judged way) {
        if (way == Judged::RightAfterWrong) click(0);
        click(1);
    };
    s.judgeAgain = [click] { click(1); };
    s.holds = [item] {
        QString chosen;
        for (int i = 0; i < 4; ++i) chosen += item->Option(i)->Locked() ? u'x' : u'-';
        return chosen;
    };
    s.mark = [item] { return item->State(); };
    s.roads = {{"another option clicked", [click] { click(2); }}, {"a wrong one", [click] { click(0); }}};
    return s;
}

// A letter-box word item: "c_t" completed to "cat"; a road types into the box that took the letter.
template <class Item>
Subject LetterBoxSubject() {
    Subject s;
    auto* item = Place<Item>(s);
    item->setSolution(QStringLiteral("cat"));
    item->setPartString(QStringLiteral("c_t"));
    const auto typeIn = [item](const QString& letter) {
        item->UcLetter1(2)->template findChild<QLineEdit*>()->setFocus();
        Keys(QApplication::focusWidget(), letter);
    };
    s.judge = [item, typeIn](Judged way) {
        if (way == Judged::SolutionShown) {
            ClickCell(item);
            return;
        }
        if (way == Judged::RightAfterWrong) {
            typeIn(QStringLiteral("o"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        }
        typeIn(QStringLiteral("a"));
    };
    s.judgeAgain = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };
    s.holds = [item] { return item->UcLetter1(2)->UserLetter(); };
    s.mark = [item] { return item->State(); };
    // Keys go where the focus is: a click on the box first, as the learner would.
    const auto clickBox = [item] {
        QTest::mouseClick(item->UcLetter1(2), Qt::LeftButton, Qt::NoModifier, QPoint(7, 10));
    };
    s.roads = {{"a click on the box, then typing",
                [clickBox] {
                    clickBox();
                    Keys(QApplication::focusWidget(), QStringLiteral("o"));
                }},
               {"a click on the box, then Backspace", [clickBox] {
                    clickBox();
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
                }}};
    return s;
}

// A word-puzzle row: the tile "fits" is right; a road drops another tile.
template <class Item>
Subject PuzzleSubject() {
    Subject s;
    auto* item = Place<Item>(s);
    item->setSolution(QStringLiteral("fits"));
    s.judge = [item](Judged way) {
        if (way == Judged::SolutionShown) {
            ClickCell(item);
            return;
        }
        if (way == Judged::RightAfterWrong) item->DragDropCheck(1, QStringLiteral("wrong"));
        item->DragDropCheck(2, QStringLiteral("fits"));
    };
    s.judgeAgain = [item] { item->DragDropCheck(2, QStringLiteral("fits")); };
    s.holds = [item] { return item->SlotFilled() ? item->Solution() : QString(); };
    s.mark = [item] { return item->State(); };
    s.roads = {{"another tile dropped", [item] { item->DragDropCheck(3, QStringLiteral("wrong")); }}};
    return s;
}

// The fill of an item whose answer is its solution as typed.
template <class Item>
std::function<QString(Item*)> Solving(const QString& Solution) {
    return [Solution](Item* item) {
        item->setSolution(Solution);
        return Solution;
    };
}

constexpr Judged AllWays[] = {Judged::RightAtOnce, Judged::RightAfterWrong, Judged::SolutionShown};

// The counters as a screen keeps them: each item's first result, once, by its Counted.
struct Counters {
    int ok = 0;
    int mistakes = 0;
};

QMetaMethod SolvedSignal(const QObject* item) {
    const QMetaObject* meta = item->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == "Solved") return meta->method(i);
    }
    return {};
}

void Count(Subject& s, QSignalSpy& solved, Counters& counters) {
    for (const QList<QVariant>& arguments : solved) {
        if (s.counted()) continue;
        (arguments.at(0).toInt() != 0 ? counters.ok : counters.mistakes) += 1;
        s.setCounted(true);
    }
    solved.clear();
}

} // namespace judged

using namespace judged;

TEST(JudgedAnswer, AMarkAndItsCountAlwaysDescribeWhatTheItemHolds) {
    QApplication::clipboard()->setText(Other);
    const Kind kinds[] = {
        {"past form", [] { return Typed<UCpast>(Solving<UCpast>("went")); }, {AllWays, AllWays + 3}},
        {"sound word", [] { return Typed<UcSndNormal>(Solving<UcSndNormal>("went")); }, {AllWays, AllWays + 3}},
        {"translation", [] { return Typed<UCDico>(Solving<UCDico>("accident")); }, {AllWays, AllWays + 3}},
        {"gap sentence", [] { return Typed<UcPastLong>(Solving<UcPastLong>("went")); }, {AllWays, AllWays + 3}},
        {"single line", [] { return Typed<UcSingleLine>(Solving<UcSingleLine>("went")); }, {AllWays, AllWays + 3}},
        {"letter line", [] { return Typed<UcPastLong1Line>(Solving<UcPastLong1Line>("C")); }, {AllWays, AllWays + 3}},
        {"error line",
         [] {
             return Typed<UcErrorCorrection>([](UcErrorCorrection* i) {
                 i->setQuestion(QStringLiteral("We went to the home. "));
                 i->setSolution(QStringLiteral("the"));
                 return QStringLiteral("the");
             });
         },
         {AllWays, AllWays + 3}},
        {"find the letter",
         [] {
             return Typed<UcFindLetter>([](UcFindLetter* i) {
                 i->setSolution(QStringLiteral("t"));
                 i->setPresent(QStringLiteral("letter"));
                 return QStringLiteral("t");
             });
         },
         {AllWays, AllWays + 3}},
        {"three columns",
         [] {
             return Typed<UcNationalities>(
                 [](UcNationalities* i) {
                     i->setPresent(QStringLiteral("Paris"));
                     i->setSolution2(QStringLiteral("France"));
                     i->setSolution(QStringLiteral("French"));
                     return QStringLiteral("France");
                 },
                 [](UcNationalities* i, const QString& text) {
                     const bool right = text == QStringLiteral("France");
                     i->TextBox2()->setFocus();
                     i->TextBox2()->selectAll();
                     Keys(i->TextBox2(), text);
                     i->TextBox()->setFocus();
                     i->TextBox()->selectAll();
                     Keys(i->TextBox(), right ? QStringLiteral("French") : text);
                     QTest::keyClick(i->TextBox(), Qt::Key_Return);
                     i->TextBox2()->setFocus();
                 });
         },
         {AllWays, AllWays + 3}},
        {"four choices", [] { return ChoiceSubject<Uc4Choice>(); }, {AllWays, AllWays + 3}},
        {"cloze choice", [] { return ChoiceSubject<UcMultiCloze>(); }, {AllWays, AllWays + 3}},
        {"letter-box word", [] { return LetterBoxSubject<UcWordAssociation>(); }, {AllWays, AllWays + 3}},
        {"spoken letter-box word", [] { return LetterBoxSubject<UcSndWordAssociation>(); }, {AllWays, AllWays + 3}},
        {"puzzle row", [] { return PuzzleSubject<UcWordPuzzleLarge>(); }, {Judged::RightAtOnce}},
        {"small puzzle row", [] { return PuzzleSubject<UcWordPuzzle>(); }, {Judged::RightAtOnce}},
    };
    for (const Kind& kind : kinds) {
        for (const Judged way : kind.ways) {
            const std::size_t roadCount = kind.make().roads.size();
            for (std::size_t r = 0; r < roadCount; ++r) {
                Subject s = kind.make();
                const std::string where = std::string(kind.name) + ", " + Name(way) + ", then " + s.roads[r].first;
                QSignalSpy solved(s.item, SolvedSignal(s.item));
                Counters counters;
                s.judge(way);
                Count(s, solved, counters);
                const ItemState judgedMark = s.mark();
                const QString judged = s.holds();
                ASSERT_TRUE(judgedMark == ItemState::Right || judgedMark == ItemState::Corrected) << where;
                ASSERT_EQ(counters.ok + counters.mistakes, 1) << where;

                s.roads[r].second();
                EXPECT_EQ(s.holds(), judged) << where << ": the judged answer stays";
                EXPECT_EQ(s.mark(), judgedMark) << where << ": and its mark";

                s.judgeAgain();
                Count(s, solved, counters);
                EXPECT_EQ(s.holds(), judged) << where << ", judged again";
                EXPECT_TRUE(s.mark() == ItemState::Right || s.mark() == ItemState::Corrected)
                    << where << ", judged again: the mark still says right";
                EXPECT_EQ(counters.ok + counters.mistakes, 1) << where << ": counted once";
            }
        }
    }
}
