#pragma once

#include <QRect>
#include <QSize>

#include <functional>

// The sizing rule of the program's message box and its short-help twin, in pixels and without any widget:
// how wide the box is for its message and title, how many lines the message takes and how tall the box
// grows. The box measures its texts and applies the result.
namespace MessageBoxLayout {

inline constexpr int MessageTop = 36;
inline constexpr int MessageMargin = 3; // on each side of the message
inline constexpr int LineHeight = 17;   // 1.7 times the font size
inline constexpr int WrapFrom = 594;    // a message at least this wide wraps in a box 600 wide
inline constexpr int WrappedWidth = 600;
inline constexpr int ButtonPitch = 116;
// A box at least as wide as its title leaves this much beside it.
inline constexpr int TitleRoom = 30;
// The short-help dialog's link: this far under the message, one line of this height the room under the
// message holds, and one such line more for each line it wraps to.
inline constexpr int LinkGap = 4;
inline constexpr int LinkLineHeight = 16;

// What a box measured: its texts in its own font, its buttons, and the room the screen offers.
struct Measures {
    int textWidth = 0;    // the message on one line
    int captionWidth = 0; // the title
    int buttonWidth = 0;
    QSize room;        // the screen's available size
    int linkWidth = 0; // the link under the message on one line; 0 for none
};

// What a kind of box does differently: the room kept under the message, whether the box is at least as
// wide as the full button row, and whether a message exactly as wide as its label takes one line (the
// message box counts one more).
struct Rules {
    int belowMessage = 40;
    bool buttonRowMinimum = true;
    bool exactFitOneLine = false;
};

struct Size {
    int width = 0;
    int height = 0;
    int lines = 0;     // the message lines the box has room for
    QRect message;     // where the message is drawn
    int linkLines = 0; // the link's lines, 0 without a link
};

// The lines a text takes when laid out in lines of the given width (its own line breaks and long words
// included).
using WrappedLines = std::function<int(int width)>;

// The box for a message, title and link as measured. The box takes the more of the message's wrappedLines
// and of the lines its measured width needs. A link is centred under the message with the same margins:
// the box widens for it as for a message, and a link too wide for the widest box wraps (linkLines). The
// box never grows beyond the screen: a message or link that would need more lines than fit is cut at a
// whole line, the link keeping room for one message line.
Size Fit(const Measures& measures, const Rules& rules, const WrappedLines& wrappedLines,
         const WrappedLines& linkLines = {});

} // namespace MessageBoxLayout
