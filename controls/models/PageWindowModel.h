#pragma once

#include <array>
#include <optional>

// What the page selector shows and how it reacts, without any widget: the window of two neighbouring page
// numbers in its two boxes, the current page, the page count, and the looks of the two arrows and the two
// boxes. The widget maps the pointer to a side, paints what this holds and raises Click with the page a
// call returns.
class PageWindowModel {
public:
    enum Side { Left = 0, Right = 1 };
    // The picture an arrow shows.
    enum class ArrowLook { Active = 0, Hover = 1, Inactive = 2 };

    static constexpr short LowestPage = 1;

    PageWindowModel() { Clean(); }

    // A stored 0 reads as 1, and 1 is stored.
    short CurrentPage();
    // Stores the page; 1 also puts the window back to 1 and 2. Never moves the window otherwise.
    void setCurrentPage(short CurrentPage);
    // 0 (also before the first write) reads as 2, and 2 is stored.
    short NumberOfPages();
    void setNumberOfPages(short NumberOfPages);

    // The page number of the box on side.
    short Number(Side side) const { return numbers_[side]; }
    // Whether that number is one of the pages: a box beyond the page count (the second box of a single
    // page) shows no number, takes no hover look and cannot be chosen.
    bool HoldsPage(Side side);
    ArrowLook Arrow(Side side) const { return arrows_[side]; }
    // Whether the box on side shows the current look (else the standard look).
    bool BoxCurrent(Side side) const { return current_[side]; }

    // The window back to 1 and 2, then Clean. The current page stays as stored.
    void Show();
    // The looks recomputed from the window and the pages; every hover look goes.
    void Clean();

    // The pointer over the box of side, or its number; a box without a page keeps its look.
    void PointerOnBox(Side side);
    // The pointer over the arrow of side: an active arrow shows its hover look, and that side's box takes the
    // standard look unless it shows the current page.
    void PointerOnArrow(Side side);

    // A click on the box of side: the page to report when it changed, otherwise none (also for a box
    // without a page).
    std::optional<short> ClickBox(Side side);
    // A click on the arrow of side; an inactive arrow does nothing.
    std::optional<short> ClickArrow(Side side);
    std::optional<short> MoveNext() { return MovePage(Right); }
    std::optional<short> MovePrevious() { return MovePage(Left); }

private:
    // A step towards the neighbouring page on side: to the other box when that page is shown, otherwise the
    // window slides by one page and the current page stays.
    std::optional<short> MovePage(Side towards);

    short currentPage_ = 0;
    short numberOfPages_ = 0;
    std::array<short, 2> numbers_{LowestPage, LowestPage + 1};
    std::array<ArrowLook, 2> arrows_{};
    std::array<bool, 2> current_{};
};
