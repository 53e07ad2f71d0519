#pragma once

#include <QList>
#include <QSize>

#include "exercises/ExerciseScreenBase.h"

class QFrame;
class QLabel;
class WordPuzzleRow;
class WordPuzzleSolution;

// What the word-puzzle screens share: clue rows on two pages, each row with a drop target over its answer
// slot, and under the rows of a page its loose answer tiles in random order on two lines. The learner drags
// a tile onto a row or its target; the row checks it and reports, and the screen takes the used tile away
// and counts the row once. The help list names the questions of the page in view. A puzzle gives its
// places and its kind of row; the top button and what the first page does besides are its own.
class WordPuzzleScreen : public ExerciseScreenBase {
    Q_OBJECT

public:
    // The places of a puzzle, in pixels: the page frames within the work area, the rows and tiles within
    // a frame.
    struct Geometry {
        int FrameTop = 0;
        int FrameHeight = 0;
        int RowStep = 0;
        int TileTop[2] = {}; // of the first and the second line of tiles
        int CatcherLeft = 0;
        QSize CatcherSize;
        int PageRows = 0;
    };
    // Makes one clue row of the puzzle's kind in Parent.
    using RowMaker = WordPuzzleRow* (*)(QWidget* Parent);

    // Page 1 or 2.
    QFrame* Frame(int Page) const { return frames_.value(Page - 1); }
    // Tile and drop target i, from 1 to two pages of rows; nullptr outside.
    WordPuzzleSolution* sol(int i) const { return sol_.value(i - 1); }
    QLabel* pctCatcher(int i) const { return pctCatcher_.value(i - 1); }
    // The rows of the exercise shown, at most two pages of them.
    int Rows() const { return rows_; }

protected:
    WordPuzzleScreen(const char* Name, const Geometry& Places, RowMaker MakeRow);

    // Row i, from 1 to two pages of rows; nullptr outside.
    WordPuzzleRow* Row(int i) const { return wp_.value(i - 1); }

    void LayOut() override;
    // Starts on page 1.
    void BeforeLoading() override;
    // By the theme ("ID: vg.", "ID:uoe.", "ID:voc.", else "ID: ukn.").
    QString IdPrefix() const override;
    void FillInDetails(platform::Recordset& Rows) override;
    // Page 1, and the pager while the rows fill more than one page.
    void ShowFirstPage() override;
    QList<HelpQuestion> HelpQuestions() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page (1 or 2) and the place on it (from 1) of row i.
    int PageOf(int i) const;
    int PlaceOf(int i) const;
    // The tiles of page Page (1 or 2) that carry the answers of its rows.
    QList<WordPuzzleSolution*> AnswerTiles(int Page) const;
    void wp_Solved(int Index, bool Success, short Index1);

    Geometry places_;
    RowMaker makeRow_;
    QList<QFrame*> frames_;
    QList<WordPuzzleRow*> wp_;
    QList<WordPuzzleSolution*> sol_;
    QList<QLabel*> pctCatcher_;
    int rows_ = 0;
};

// A puzzle whose clue rows are of kind RowKind: it makes them and hands them out as that kind.
template <class RowKind>
class WordPuzzleScreenOf : public WordPuzzleScreen {
public:
    // Row i, from 1 to two pages of rows; nullptr outside.
    RowKind* wp(int i) const { return static_cast<RowKind*>(Row(i)); }

protected:
    WordPuzzleScreenOf(const char* Name, const Geometry& Places)
        : WordPuzzleScreen(Name, Places, [](QWidget* Parent) -> WordPuzzleRow* { return new RowKind(Parent); }) {}
};
