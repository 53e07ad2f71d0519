#pragma once

#include <QString>

namespace mdlCommon {

// Text without the blanks (spaces) at both ends. Tabs, line breaks and other white space stay.
inline QString TrimBlanks(const QString& Text) {
    qsizetype first = 0;
    qsizetype end = Text.size();
    while (first < end && Text.at(first) == u' ') ++first;
    while (end > first && Text.at(end - 1) == u' ') --end;
    return Text.mid(first, end - first);
}

} // namespace mdlCommon
