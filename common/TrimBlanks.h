#pragma once

#include <QString>

// mdlCommon keeps the name its callers know; this part is in common/ for the control library and the common
// modules, the rest is in app/mdlCommon.h and help/ShortHelp.h.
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
