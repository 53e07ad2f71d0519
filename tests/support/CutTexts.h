#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// The texts that Window shows cut: drawn, as it paints itself with every visible child, further than the
// box they are clipped to (a line too long for its label or answer box, wrapped lines too many for their
// box). Each as "<text>" with the part of it that shows. Hidden widgets paint nothing and are not
// looked at. Works on any widget, whatever draws its text (labels, line edits, painted captions).
QStringList CutTexts(QWidget& Window);

} // namespace testsupport
