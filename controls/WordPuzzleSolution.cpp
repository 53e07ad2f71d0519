/*
 * A draggable puzzle tile of fixed size that paints grey border lines, its tab picture and its
 * centred solution text. The tab pixmap is loaded on the first show, and TextArea depends on its
 * width, so before that the text starts 3 px from the left. Mouse presses and releases pass
 * through the base class first. Report then turns the event into the button and Shift codes and a
 * twip position within the part hit, and emits MouseDown or MouseUp.
 */
#include "controls/WordPuzzleSolution.h"

#include "common/mdlError.h"
#include "controls/ControlFactory.h"
#include "controls/LabelText.h"
#include "controls/LibraryPictures.h"
#include "controls/Palette.h"
#include "platform/Colour.h"
#include "platform/Twips.h"

#include <QMouseEvent>
#include <QPainter>

using platform::BgrColor;

namespace {

// Registers the class with the control factory under the name "WordPuzzleSolution" during static
// initialisation.
const ControlRegistration<WordPuzzleSolution> WordPuzzleSolutionRegistration("WordPuzzleSolution");

constexpr auto TabPictureType = "WORDPUZZLE";
constexpr int TabPicture = 12;

const QSize TileSize(121, 24);
// The text stands 3 pixels right of the tab and 3 pixels clear of the tile's right edge.
constexpr int TextGap = 3;
constexpr int TextTop = 4;
constexpr int TextHeight = 18;
// The top and bottom lines start here; the tab closes the tile on the left.
constexpr int LinesLeft = 3;

// Sums 1 for Shift, 2 for Ctrl and 4 for Alt; Ctrl+Alt, for instance, gives 6.
short ShiftCode(Qt::KeyboardModifiers modifiers) {
    return short((modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
                 (modifiers & Qt::AltModifier ? 4 : 0));
}

} // namespace

WordPuzzleSolution::WordPuzzleSolution(QWidget* parent)
    : ControlBase(parent), solution_(QString::fromLatin1(PlaceholderCaption)) {
    FixSize(TileSize);
}

void WordPuzzleSolution::setSolution(const QString& Solution) {
    solution_ = Solution;
    update();
}

void WordPuzzleSolution::ShowLayout() {
    if (tab_.isNull()) {
        mdlError::Guarded(QStringLiteral("WordPuzzleSolution.UserControl_Show"), QString(),
                          [this] { tab_ = LibraryPicture(TabPicture, QString::fromLatin1(TabPictureType)); });
    }
    update();
}

QRect WordPuzzleSolution::TabArea() const { return QRect(QPoint(0, 0), tab_.size()); }

QRect WordPuzzleSolution::TextArea() const {
    const int left = tab_.width() + TextGap;
    // With a hypothetical 10 px tab the text would start at x 13 and be 121 - 6 - 10 = 105 px
    // wide, leaving 3 px clear on its right.
    return QRect(left, TextTop, width() - 2 * TextGap - tab_.width(), TextHeight);
}

void WordPuzzleSolution::Report(void (WordPuzzleSolution::*raise)(short, short, float, float),
                                const QMouseEvent& event) {
    const short button = short(ButtonCode(event.button()));
    // Buttons that ButtonCode maps to 0 raise no signal at all.
    if (button == 0) {
        return;
    }
    const QPoint pos = event.position().toPoint();
    enum class Part { Text, Tab, Tile };
    const Part part = HitTest(pos, {std::pair{Part::Text, TextArea()}, std::pair{Part::Tab, TabArea()}}, Part::Tile);
    // A point in the text is measured from the text area's corner; anything else is measured from
    // the tile's corner, where the tab also starts.
    const QPoint origin = part == Part::Text ? TextArea().topLeft() : QPoint(0, 0);
    const QPoint twips = platform::PixelsToTwips(pos - origin);
    // raise is the signal's member pointer, so one body serves both MouseDown and MouseUp.
    emit(this->*raise)(button, ShiftCode(event.modifiers()), float(twips.x()), float(twips.y()));
}

void WordPuzzleSolution::mousePressEvent(QMouseEvent* event) {
    ControlBase::mousePressEvent(event);
    Report(&WordPuzzleSolution::MouseDown, *event);
}

void WordPuzzleSolution::mouseReleaseEvent(QMouseEvent* event) {
    ControlBase::mouseReleaseEvent(event);
    Report(&WordPuzzleSolution::MouseUp, *event);
}

void WordPuzzleSolution::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(Palette::White));
    painter.setPen(BgrColor(Palette::Grey));
    // The lines lie on the last pixel row and column; from x 0 to 2 the top and bottom stay open
    // for the tab.
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.drawLine(LinesLeft, 0, right, 0);
    painter.drawLine(LinesLeft, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
    // The tab is drawn after the lines so that it covers their left ends.
    painter.drawPixmap(0, 0, tab_);
    painter.setFont(VerdanaFont());
    DrawLabel(painter, TextArea(), solution_, BgrColor(Palette::Navy), Qt::AlignHCenter);
}
