#include "app/MessageBoxLayout.h"

#include <algorithm>

namespace MessageBoxLayout {

namespace {

// The lines a text of measured width T takes in a label of labelWidth: the more of those its width needs
// and of those the text layout takes. exactFitOneLine: a text exactly as wide as the label takes one.
int TextLines(int T, int labelWidth, bool exactFitOneLine, const WrappedLines& wrapped) {
    const int measured = exactFitOneLine ? (T + labelWidth - 1) / labelWidth : T / labelWidth + 1;
    return std::max({1, measured, wrapped(labelWidth)});
}

} // namespace

Size Fit(const Measures& measures, const Rules& rules, const WrappedLines& wrappedLines,
         const WrappedLines& linkLines) {
    const int T = measures.textWidth;
    const int C = measures.captionWidth;
    const int L = measures.linkWidth;

    int W = 0;
    if (T >= WrapFrom) {
        W = WrappedWidth;
    } else if (C + TitleRoom >= T) {
        W = C + TitleRoom;
    } else {
        W = T + 2 * MessageMargin;
    }
    if (L > 0) {
        W = std::max(W, std::min(L + 2 * MessageMargin, WrappedWidth));
    }
    if (rules.buttonRowMinimum) {
        W = std::max(W, 3 * measures.buttonWidth + ButtonPitch);
    }
    W = std::min(W, measures.room.width());

    // The measured width tells how many lines a single paragraph needs at least; line breaks in the text and
    // words that do not fill a line to its end can need more. A screen narrower than the margins still
    // leaves the message a pixel.
    const int labelWidth = std::max(1, W - 2 * MessageMargin);
    const int lines = TextLines(T, labelWidth, rules.exactFitOneLine, wrappedLines);
    const int room = measures.room.height() - MessageTop - rules.belowMessage;

    Size size;
    size.width = W;
    if (L > 0) {
        // The room under the message holds the link's first line.
        const int fittingLinkLines = std::max(1, (room - LineHeight) / LinkLineHeight + 1);
        size.linkLines = std::min(TextLines(L, labelWidth, /*exactFitOneLine=*/true, linkLines), fittingLinkLines);
    }
    const int linkBeyondFirst = std::max(0, size.linkLines - 1) * LinkLineHeight;
    const int fittingLines = std::max(1, (room - linkBeyondFirst) / LineHeight);
    size.lines = std::min(lines, fittingLines);
    size.message = QRect(MessageMargin, MessageTop, labelWidth, LineHeight * size.lines);
    size.height = MessageTop + size.message.height() + rules.belowMessage + linkBeyondFirst;
    return size;
}

} // namespace MessageBoxLayout
