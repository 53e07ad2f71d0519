#pragma once

// The state of one answer item; its value is also the index of the status picture that shows it.
enum class ItemState : short {
    Open = 0,      // not yet answered: the "?" mark
    Right = 1,     // right at the first try
    Corrected = 2, // right after a wrong try, or the solution was shown
    Wrong = 3,     // the last answer was wrong
};
