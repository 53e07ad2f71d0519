/*
 * Turns RTF bytes into tokens, one per call to Next, which dispatches on the current byte. Braces
 * become group tokens, a backslash hands over to controlSequence, and anything else goes to text.
 * The only state is a read position into the borrowed buffer, and it only moves forward.
 */
#include "platform/RtfTokenizer.h"

#include <algorithm>
#include <climits>

namespace platform {
namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for a byte that is not a hex digit, so a malformed \' escape can be turned away.
int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

RtfToken tokenOf(RtfToken::Type type) {
    RtfToken token;
    token.type = type;
    return token;
}

RtfToken textOf(char c) {
    RtfToken token = tokenOf(RtfToken::Type::Text);
    token.text = QByteArray(1, c);
    return token;
}

} // namespace

RtfToken RtfTokenizer::Next() {
    while (pos_ < rtf_.size() && (rtf_[pos_] == '\r' || rtf_[pos_] == '\n')) ++pos_;
    // Past the end, the default token has type End, and further calls keep returning it.
    if (pos_ >= rtf_.size()) return {};
    switch (rtf_[pos_]) {
    case '{':
        ++pos_;
        return tokenOf(RtfToken::Type::GroupStart);
    case '}':
        ++pos_;
        return tokenOf(RtfToken::Type::GroupEnd);
    case '\\':
        ++pos_;
        return controlSequence();
    default:
        return text();
    }
}

RtfToken RtfTokenizer::controlSequence() {
    if (pos_ >= rtf_.size()) return {};
    const char first = rtf_[pos_];
    if (!isLetter(first)) {
        ++pos_;
        if (first == '\\' || first == '{' || first == '}') return textOf(first);
        if (first == '\'' && pos_ + 1 < rtf_.size()) {
            const int high = hexValue(rtf_[pos_]);
            const int low = hexValue(rtf_[pos_ + 1]);
            if (high >= 0 && low >= 0) {
                pos_ += 2;
                RtfToken token = tokenOf(RtfToken::Type::HexByte);
                // For example, \'e9 gives 14 * 16 + 9 = 233.
                token.parameter = high * 16 + low;
                return token;
            }
        }
        RtfToken token = tokenOf(RtfToken::Type::ControlSymbol);
        token.symbol = first;
        return token;
    }

    RtfToken token = tokenOf(RtfToken::Type::ControlWord);
    const qsizetype start = pos_;
    while (pos_ < rtf_.size() && isLetter(rtf_[pos_])) ++pos_;
    token.text = rtf_.mid(start, pos_ - start);

    // A minus counts only when a digit follows, so "\li-x" reads as the word li with no parameter,
    // and the '-' is left to be read as text.
    const bool negative = pos_ + 1 < rtf_.size() && rtf_[pos_] == '-' && isDigit(rtf_[pos_ + 1]);
    if (negative) ++pos_;
    long long value = 0;
    while (pos_ < rtf_.size() && isDigit(rtf_[pos_])) {
        token.hasParameter = true;
        // Clamping at each digit stops value from overflowing: "\fs99999999999" gives 2147483647,
        // and its negation still fits in an int.
        value = std::min(value * 10 + (rtf_[pos_] - '0'), static_cast<long long>(INT_MAX));
        ++pos_;
    }
    token.parameter = static_cast<int>(negative ? -value : value);
    // One space after a control word is its delimiter and is dropped rather than kept as text.
    if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;

    if (token.text == "bin" && token.parameter > 0) pos_ += std::min<qsizetype>(token.parameter, rtf_.size() - pos_);
    return token;
}

RtfToken RtfTokenizer::text() {
    RtfToken token = tokenOf(RtfToken::Type::Text);
    // Next has already skipped any line breaks, so this loop always takes at least one ordinary
    // byte.
    while (pos_ < rtf_.size()) {
        const char c = rtf_[pos_];
        if (c == '\\' || c == '{' || c == '}') break;
        if (c != '\r' && c != '\n') token.text += c;
        ++pos_;
    }
    return token;
}

} // namespace platform
