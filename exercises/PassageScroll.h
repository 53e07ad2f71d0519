#pragma once

// How the reading passage of the cloze and reading screens scrolls: three lines a click of its up or down
// arrow, and which arrows can be used afterwards.
namespace PassageScroll {

// The first line the passage view is to show and the arrows' states.
struct View {
    short TopLine;
    bool UpActive;
    bool DownActive;
};

inline constexpr short Step = 3;

// Before any click: the view at line 1, the down arrow active while lines lie below the view.
View Opening(short NoLines, short TotalLines);

// The cloze passage: the top line moves by Step either way (the view itself keeps its rows within the text);
// the down arrow stays active while a line lies below the view.
View ClozeClick(short TopLine, bool Up, short NoLines, short TotalLines);

// The reading text: up moves by Step; down moves by Step but never further than where the last line stands
// at the bottom of the view.
View ReadingClick(short TopLine, bool Up, short NoLines, short TotalLines);

} // namespace PassageScroll
