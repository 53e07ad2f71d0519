#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QTest>

#include <algorithm>

#include "app/Forms.h"
#include "controls/ControlDrag.h"
#include "controls/ItemStatusCell.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcPageControl.h"
#include "controls/WordPuzzleRow.h"
#include "controls/WordPuzzleSolution.h"
#include "controls/models/MenuPanelModel.h"
#include "exercises/ScreenTest.h"

namespace puzzletest {

// A drag as the platform delivers it: entering at pos on target, then dropped there. Returns whether a
// control took the drop.
inline bool Drop(QWidget* target, QPoint pos, QMimeData* data) {
    QDragEnterEvent enter(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return false;
    }
    QDropEvent drop(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

// Tile dragged onto the middle of target.
inline bool DropTile(QWidget* target, WordPuzzleSolution* tile) {
    ControlDragData data(tile);
    return Drop(target, target->rect().center(), &data);
}

// What a test of a word-puzzle screen looks at: the puzzle shown, its rows, tiles and targets by number,
// the texts on its tiles and its help list.
template <class Screen>
class WordPuzzleScreenTest : public exertest::ScreenTest {
protected:
    using ScreenTest::ScreenTest;

    // The puzzle shown after its first tick; the test gives the ticks.
    Screen* Show(const QString& name, const QString& theme = "Vocgames", const QString& special = {}) {
        Screen* screen = ShowScreen(new Screen());
        Forms::Add(screen);
        screen->SetData(name, theme, special);
        screen->tmrClear_Timer();
        return screen;
    }

    // The puzzle shows rows 1 to rows, whose row k has the clue "clue k" and the answer "w<k>", on page 1 with
    // its tiles of each page carrying the answers of that page's rows; the pager shows as Pager says and
    // turns to page 2 with its rows and tiles.
    static void ExpectRowsOnTheirPages(Screen* screen, int rows, bool pager) {
        constexpr int pageRows = Screen::PageRows;
        EXPECT_EQ(screen->Rows(), rows);
        EXPECT_EQ(Shown(screen, &Screen::wp), Range(1, rows));
        EXPECT_EQ(Shown(screen, &Screen::sol), Range(1, rows));
        EXPECT_EQ(Shown(screen, &Screen::pctCatcher), Range(1, rows));
        EXPECT_EQ(TileTexts(screen, 1, pageRows), Answers(1, std::min(rows, pageRows)));
        EXPECT_EQ(TileTexts(screen, pageRows + 1, Screen::RowCount), Answers(pageRows + 1, rows));
        EXPECT_EQ(screen->wp(1)->Question(), "clue 1");
        EXPECT_EQ(screen->wp(1)->Reference(), QString::number(screen->wp(1)->Reference().toInt()));
        EXPECT_EQ(!screen->Page()->isHidden(), pager);
        EXPECT_TRUE(screen->Frame(1)->isVisible());
        EXPECT_TRUE(screen->Frame(2)->isHidden());
        if (pager) {
            emit screen->Page()->Click(2);
            EXPECT_TRUE(screen->Frame(1)->isHidden());
            EXPECT_TRUE(screen->wp(pageRows + 1)->isVisible()) << "page 2 holds the row after page 1's";
            EXPECT_TRUE(screen->sol(pageRows + 1)->isVisible());
        }
    }

    // The shown rows (or tiles or targets: control is the screen's wp, sol or pctCatcher), by number.
    template <class Control>
    static QList<int> Shown(Screen* screen, Control control) {
        QList<int> numbers;
        for (int i = 1; i <= Screen::RowCount; ++i) {
            if (!(screen->*control)(i)->isHidden()) numbers << i;
        }
        return numbers;
    }
    static QList<int> Range(int first, int last) {
        QList<int> numbers;
        for (int i = first; i <= last; ++i) numbers << i;
        return numbers;
    }
    // The texts of the shown tiles among first to last, sorted.
    static QStringList TileTexts(Screen* screen, int first, int last) {
        QStringList texts;
        for (int i = first; i <= last; ++i) {
            if (!screen->sol(i)->isHidden()) texts << screen->sol(i)->Solution();
        }
        texts.sort();
        return texts;
    }
    // "w<first>" to "w<last>", sorted.
    static QStringList Answers(int first, int last) {
        QStringList answers;
        for (int k = first; k <= last; ++k) answers << QStringLiteral("w%1").arg(k);
        answers.sort();
        return answers;
    }
    // The first shown tile numbered above after that carries text, or nullptr.
    static WordPuzzleSolution* TileCarrying(Screen* screen, const QString& text, int after = 0) {
        for (int i = after + 1; i <= Screen::RowCount; ++i) {
            if (!screen->sol(i)->isHidden() && screen->sol(i)->Solution() == text) return screen->sol(i);
        }
        return nullptr;
    }
    static QStringList HelpCaptions(Screen* screen) {
        QStringList captions;
        for (const MenuEntry& entry : screen->mnHelp()->Model().Entries()) captions << entry.caption;
        return captions;
    }
    // A click on the row's question mark.
    static void Reveal(WordPuzzleRow* row) {
        QTest::mouseClick(row->findChild<ItemStatusCell*>(), Qt::LeftButton, Qt::NoModifier, QPoint(13, 10));
    }
};

} // namespace puzzletest
