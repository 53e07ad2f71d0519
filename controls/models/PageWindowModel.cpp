/*
 * Holds the two-box page window, the current page and the page count, and derives the arrow and
 * box looks from them. Each change to them ends in Clean, which rebuilds the looks; pointer calls
 * lay hover looks over that until the next Clean. Click and move calls return a page only when the
 * current page changed.
 */
#include "controls/models/PageWindowModel.h"

short PageWindowModel::CurrentPage() {
    if (currentPage_ == 0) {
        currentPage_ = LowestPage;
    }
    return currentPage_;
}

void PageWindowModel::setCurrentPage(short CurrentPage) {
    currentPage_ = CurrentPage;
    // Choosing page 1 also moves the window back to 1 and 2.
    if (CurrentPage == LowestPage) {
        Show();
    }
    Clean();
}

short PageWindowModel::NumberOfPages() {
    if (numberOfPages_ == 0) {
        numberOfPages_ = 2;
    }
    return numberOfPages_;
}

void PageWindowModel::setNumberOfPages(short NumberOfPages) {
    numberOfPages_ = NumberOfPages;
    Clean();
}

bool PageWindowModel::HoldsPage(Side side) { return numbers_[side] >= LowestPage && numbers_[side] <= NumberOfPages(); }

void PageWindowModel::Show() {
    numbers_ = {LowestPage, LowestPage + 1};
    Clean();
}

void PageWindowModel::Clean() {
    const short current = CurrentPage();
    const short count = NumberOfPages();
    const short left = numbers_[Left];
    const short right = numbers_[Right];
    // With window 1 and 2, current page 1 and 5 pages: the left arrow is inactive, the right one
    // active (2 is not 5), and only the left box shows the current look.
    arrows_[Left] = left == LowestPage && left == current ? ArrowLook::Inactive : ArrowLook::Active;
    arrows_[Right] = right == count && right == current ? ArrowLook::Inactive : ArrowLook::Active;
    current_[Right] = right == current;
    current_[Left] = left == current;
}

void PageWindowModel::PointerOnBox(Side side) {
    Clean();
    if (HoldsPage(side)) {
        current_[side] = true;
    }
}

void PageWindowModel::PointerOnArrow(Side side) {
    if (arrows_[side] != ArrowLook::Inactive) {
        arrows_[side] = ArrowLook::Hover;
    }
    if (numbers_[side] != CurrentPage()) {
        current_[side] = false;
    }
}

std::optional<short> PageWindowModel::ClickBox(Side side) {
    const short number = numbers_[side];
    if (number == CurrentPage() || !HoldsPage(side)) {
        return std::nullopt;
    }
    setCurrentPage(number);
    Clean();
    return number;
}

std::optional<short> PageWindowModel::ClickArrow(Side side) {
    if (arrows_[side] == ArrowLook::Inactive) {
        return std::nullopt;
    }
    return MovePage(side);
}

std::optional<short> PageWindowModel::MovePage(Side towards) {
    const short old = CurrentPage();
    const short count = NumberOfPages();
    short& left = numbers_[Left];
    short& right = numbers_[Right];
    short page = old;
    if (towards == Right) {
        // With window 3 and 4, 5 pages and page 3 current, Right moves to page 4; a second Right
        // slides the window to 4 and 5, keeps page 4 and reports none.
        if (old == left && right <= count) {
            page = right;
        } else if (right < count) {
            ++left;
            ++right;
        }
    } else {
        if (old == right && left >= LowestPage) {
            page = left;
        } else if (left > LowestPage) {
            --left;
            --right;
        }
    }
    if (page == old) {
        Clean();
        return std::nullopt;
    }
    setCurrentPage(page);
    Clean();
    return page;
}
