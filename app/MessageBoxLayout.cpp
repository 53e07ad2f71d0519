#include "app/MessageBoxLayout.h"

#include <algorithm>

namespace MessageBoxLayout {

Size Fit(const Measures& measures, const Rules& rules, const std::function<int(int width)>& wrappedLines) {
    const int T = measures.textWidth;
    const int C = measures.captionWidth;

    int W = 0;
    if (T >= WrapFrom) {
        W = WrappedWidth;
    } else if (C + TitleRoom >= T) {
        W = C + TitleRoom;
    } else {
        W = T + 2 * MessageMargin;
    }
    if (rules.buttonRowMinimum) {
        W = std::max(W, 3 * measures.buttonWidth + ButtonPitch);
    }
    W = std::min(W, measures.room.width());

    // The measured width tells how many lines a single paragraph needs at least; line breaks in the text and
    // words that do not fill a line to its end can need more. A screen narrower than the margins still
    // leaves the message a pixel.
    const int labelWidth = std::max(1, W - 2 * MessageMargin);
    const int measuredLines = rules.exactFitOneLine ? (T + labelWidth - 1) / labelWidth : T / labelWidth + 1;
    const int lines = std::max({1, measuredLines, wrappedLines(labelWidth)});
    const int fittingLines = std::max(1, (measures.room.height() - MessageTop - rules.belowMessage) / LineHeight);

    Size size;
    size.width = W;
    size.lines = std::min(lines, fittingLines);
    size.message = QRect(MessageMargin, MessageTop, labelWidth, LineHeight * size.lines);
    size.height = MessageTop + size.message.height() + rules.belowMessage;
    return size;
}

} // namespace MessageBoxLayout
