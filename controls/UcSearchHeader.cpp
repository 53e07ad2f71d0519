/*
 * Draws and drives the search bar: a right-aligned label, a line edit for the query, a magnifier
 * picture and four caption cells, each at a fixed pixel rectangle. ElementAt sorts pointer
 * positions into parts, and mouse moves switch hover looks from that. enabled_, looks_ and
 * highlighted_ together hold each cell's flag, its painted look and the one cell in hover. Clicks,
 * Return/Enter/Tab in the box and keys on the buttons_ focus widget end in the Click or Search
 * signals. paintEvent redraws everything from the stored looks, and SetUp, run on the first
 * ShowLayout, puts the state into its resting form.
 */
#include "controls/UcSearchHeader.h"

#include "controls/AccessibleControls.h"
#include "controls/ControlFactory.h"
#include "controls/DesignArea.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/SearchHeaderButtons.h"
#include "controls/models/HeaderButtonsModel.h"
#include "platform/Colour.h"

#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <utility>
#include <vector>

using platform::BgrColor;

namespace {

const ControlRegistration<UcSearchHeader> UcSearchHeaderRegistration("UcSearchHeader");

constexpr int HeaderWidth = DesignArea::InnerWidth;
constexpr int HeaderHeight = 20;
constexpr int DividerX = 116;

constexpr auto SearchLabel = "Search:";
// Indexed by button number 0 to 3; both ButtonName and paintEvent read captions from here.
const std::array<const char*, 4> Captions = {"clear", "help", "print", "mail"};

const QRect LeftTextArea(5, 1, 111, 16);
const QRect SearchBoxArea(120, 2, 430, 17);
// Navy band behind the magnifier and the cells; it spans x 584 to 801, so it shows through the 1
// px gaps between the cells and at both ends.
const QRect Strip(584, 0, 218, 19);
const QRect MagnifierArea(585, 0, 18, 19);

// Cells are 48 px wide on a 49 px step, so button n starts at 604 + 49n: button 2 covers x 702 to
// 749, and x 652 between buttons 0 and 1 belongs only to the strip.
QRect ButtonBack(int button) { return QRect(604 + 49 * button, 0, 48, 19); }
// The caption lies 1 px inside its cell on the left, right and top, so the 1 px rim of each cell
// stays a separate ButtonBack part for ElementAt.
QRect ButtonCaption(int button) { return QRect(605 + 49 * button, 1, 46, 16); }

// The magnifier, 18 x 19 px: a ring with a handle towards the lower left, as the glyph columns of each
// row (first and last column of each run).
using Run = std::pair<int, int>;
// The row index is y and the runs are x columns of the 18 x 19 image, so the row count must match
// MagnifierArea's height.
const std::array<std::vector<Run>, 19> GlyphRows = {{
    {},
    {},
    {},
    {{9, 11}},
    {{7, 8}, {12, 13}},
    {{7, 7}, {13, 13}},
    {{6, 6}, {14, 14}},
    {{6, 6}, {14, 14}},
    {{6, 6}, {14, 14}},
    {{7, 7}, {13, 13}},
    {{6, 8}, {12, 13}},
    {{5, 7}, {9, 11}},
    {{4, 6}},
    {{3, 5}},
    {{2, 4}},
    {{3, 3}},
    {},
    {},
    {},
}};

// Builds one magnifier bitmap: the image is filled with the back colour of the chosen cell look,
// then every run of GlyphRows is set pixel by pixel in its fore colour.
QPixmap MagnifierPicture(bool PointerOver) {
    const CellColours colours = ColoursOf(PointerOver ? CellLook::Hover : CellLook::Standard);
    QImage image(MagnifierArea.size(), QImage::Format_RGB32);
    image.fill(BgrColor(colours.back));
    for (int y = 0; y < int(GlyphRows.size()); ++y) {
        for (const auto& [first, last] : GlyphRows[y]) {
            for (int x = first; x <= last; ++x) {
                image.setPixelColor(x, y, BgrColor(colours.fore));
            }
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

// buttons_ gets the union of the first and last cell, x 604 to 799 and y 0 to 18, clipped to the
// bar's rectangle.
UcSearchHeader::UcSearchHeader(QWidget* parent)
    : ControlBase(parent),
      lblMiddleText_(new QLineEdit(this)),
      buttons_(new SearchHeaderButtons(this, ButtonBack(0).united(ButtonBack(ButtonCount - 1)) &
                                                 QRect(0, 0, HeaderWidth, HeaderHeight))) {
    FixSize(QSize(HeaderWidth, HeaderHeight));
    // All cells start enabled and in the standard look; SetUp sets the same again on the first
    // show.
    enabled_.fill(true);
    looks_.fill(CellLook::Standard);
    lblMiddleText_->setObjectName(QStringLiteral("lblMiddleText"));
    lblMiddleText_->setAccessibleName(QStringLiteral("Search"));
    lblMiddleText_->setGeometry(SearchBoxArea);
    lblMiddleText_->setFrame(false);
    lblMiddleText_->setFont(VerdanaFont());
    QPalette colours = lblMiddleText_->palette();
    colours.setColor(QPalette::Text, BgrColor(Palette::Navy));
    colours.setColor(QPalette::Base, BgrColor(Palette::White));
    lblMiddleText_->setPalette(colours);
    // Without tracking the box would report moves only while a mouse button is held, and the
    // filter's Clean would not run as the pointer enters the box.
    lblMiddleText_->setMouseTracking(true);
    lblMiddleText_->installEventFilter(this);
    // Focus given to the bar itself goes into the search box.
    setFocusProxy(lblMiddleText_);
    // The filter sees buttons_'s focus changes and key presses, which drive the keyboard
    // highlight.
    buttons_->installEventFilter(this);
    // Both looks are built once here; ShowMagnifier only switches between them and asks for a
    // repaint.
    pctSearchNormal_ = MagnifierPicture(false);
    pctSearchHover_ = MagnifierPicture(true);
}

// Button must be 0 to 3; there is no range check on the index.
QString UcSearchHeader::ButtonName(int Button) { return QString::fromLatin1(Captions[Button]); }

QRect UcSearchHeader::ButtonArea(int Button) { return ButtonBack(Button); }

// middleText_ is what MiddleText returns; typing into the box later does not change it.
void UcSearchHeader::setMiddleText(const QString& MiddleText) {
    middleText_ = MiddleText;
    lblMiddleText_->setText(middleText_);
}

// The flag sets the look directly, so it replaces a hover look; highlighted_ is left as it was.
void UcSearchHeader::SetEnabled(int Button, bool Enabled) {
    enabled_[Button] = Enabled;
    PaintButton(Button, Enabled);
}

void UcSearchHeader::PaintButton(int Button, bool Enabled) {
    Paint(Button, Enabled ? CellLook::Standard : CellLook::Disabled);
}

// Only the cell's rectangle is invalidated; paintEvent then draws it from looks_.
void UcSearchHeader::Paint(int Button, CellLook look) {
    looks_[Button] = look;
    update(ButtonBack(Button));
}

void UcSearchHeader::ShowMagnifier(bool hover) {
    magnifierHover_ = hover;
    update(MagnifierArea);
}

// Runs once: showing the bar again keeps what it shows.
void UcSearchHeader::ShowLayout() {
    if (!setUp_) {
        SetUp();
    }
}

// setUp_ is set first, so a later ShowLayout skips this. The box is emptied but middleText_ keeps
// its value.
void UcSearchHeader::SetUp() {
    setUp_ = true;
    highlighted_ = NoButton;
    lblMiddleText_->clear();
    ShowMagnifier(false);
    for (int i = 0; i < ButtonCount; ++i) {
        SetEnabled(i, true);
    }
    update();
}

// A highlighted button returns to the look of its enable flag, so a button switched off while it was
// highlighted stays grey.
void UcSearchHeader::Clean() {
    DropHighlight();
    ShowMagnifier(false);
}

// The button goes back to the look of its own flag, not always the standard one.
void UcSearchHeader::DropHighlight() {
    if (highlighted_ != NoButton) {
        PaintButton(highlighted_, enabled_[highlighted_]);
        highlighted_ = NoButton;
    }
}

// Only a cell in the standard look takes the hover. A disabled cell, or one already in hover,
// returns here, so repeated moves over one caption do not repaint.
void UcSearchHeader::HoverButton(int Button) {
    if (looks_[Button] != CellLook::Standard) {
        return;
    }
    if (highlighted_ != NoButton) {
        PaintButton(highlighted_, enabled_[highlighted_]);
    }
    highlighted_ = short(Button);
    Paint(Button, CellLook::Hover);
}

// Captions are tested before backs because each caption lies inside its back, and the magnifier
// before the strip for the same reason. For example (606, 5) is caption 0, (604, 5) is back 0, and
// (652, 5) falls through to Strip. Non-button kinds keep button 0.
UcSearchHeader::Element UcSearchHeader::ElementAt(QPoint pos) const {
    for (int i = 0; i < ButtonCount; ++i) {
        if (ButtonCaption(i).contains(pos)) {
            return {Kind::ButtonCaption, i};
        }
    }
    for (int i = 0; i < ButtonCount; ++i) {
        if (ButtonBack(i).contains(pos)) {
            return {Kind::ButtonBack, i};
        }
    }
    if (MagnifierArea.contains(pos)) {
        return {Kind::Magnifier};
    }
    if (Strip.contains(pos)) {
        return {Kind::Strip};
    }
    if (LeftTextArea.contains(pos)) {
        return {Kind::LeftText};
    }
    return {Kind::Surface};
}

void UcSearchHeader::mouseMoveEvent(QMouseEvent* event) {
    const Element element = ElementAt(event->position().toPoint());
    switch (element.kind) {
    // Button 0's rim borders the magnifier side, so crossing it also drops the magnifier's hover.
    case Kind::ButtonBack:
        if (element.button == 0) {
            ShowMagnifier(false);
        }
        HoverButton(element.button);
        break;
    // Clean drops any highlight first; for the same caption DropHighlight restores the standard
    // look, so HoverButton takes it again.
    case Kind::ButtonCaption:
        Clean();
        HoverButton(element.button);
        break;
    case Kind::Magnifier:
        // Button 0 returns to its flag's look while the magnifier takes the hover.
        PaintButton(0, enabled_[0]);
        ShowMagnifier(true);
        break;
    case Kind::Surface:
        Clean();
        break;
    case Kind::LeftText:
    // Label and strip gaps keep the current looks, so passing the 1 px gap between two cells does
    // not flicker.
    case Kind::Strip:
        break;
    }
}

// A press and release on the same button, in any mix of caption and rim, emits Click whatever its
// look. A press on button 1 with a release on button 2 does nothing. Only press and release both
// on the magnifier start a search.
void UcSearchHeader::Clicked(QPoint pressPos, QPoint releasePos) {
    const Element pressed = ElementAt(pressPos);
    const Element released = ElementAt(releasePos);
    const auto onButton = [](const Element& e) { return e.kind == Kind::ButtonBack || e.kind == Kind::ButtonCaption; };
    if (onButton(pressed) && onButton(released) && pressed.button == released.button) {
        emit Click(pressed.button);
    } else if (pressed.kind == Kind::Magnifier && released.kind == Kind::Magnifier) {
        RaiseSearch();
    }
}

// The text is read before the emit and the box is cleared after it, so a direct-connected handler
// still sees the text in the box; an empty box still emits.
void UcSearchHeader::RaiseSearch() {
    const QString typed = lblMiddleText_->text();
    emit Search(typed);
    lblMiddleText_->clear();
}

bool UcSearchHeader::ButtonKey(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // HeaderButtonsModel picks the button from the current highlight, with step -1 for Left
        // and +1 for Right.
        const short button =
            HeaderButtonsModel::EnabledButton(highlighted_, key->key() == Qt::Key_Left ? -1 : 1, enabled_);
        // Arrows are consumed even when the model returns no button, and the announce runs either
        // way.
        if (button != HeaderButtonsModel::NoButton) HoverButton(button);
        AnnounceFocusedPart(buttons_);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Return, Enter and Space are consumed even when no button is highlighted.
        if (highlighted_ != NoButton) emit Click(highlighted_);
        return true;
    // Keys not taken return false to Qt, so Tab moves the focus on from the buttons.
    default:
        return false;
    }
}

bool UcSearchHeader::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buttons_) {
        if (event->type() == QEvent::FocusIn) {
            // Step 0 asks the model for a button from the current highlight on focus entry, before
            // any arrow key.
            const short button = HeaderButtonsModel::EnabledButton(highlighted_, 0, enabled_);
            if (button != HeaderButtonsModel::NoButton) HoverButton(button);
        } else if (event->type() == QEvent::FocusOut) {
            DropHighlight();
        } else if (event->type() == QEvent::KeyPress) {
            // The result goes straight back to Qt; key presses on buttons_ never reach the base
            // filter.
            return ButtonKey(static_cast<QKeyEvent*>(event));
        }
    }
    if (watched == lblMiddleText_) {
        if (event->type() == QEvent::MouseMove) {
            // Moves over the box drop every hover look of the bar.
            Clean();
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // The text tests also catch any key whose typed text is a carriage return, line feed
            // or tab, whatever its key code.
            const bool hands = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                               key->key() == Qt::Key_Tab || text == QLatin1String("\r") ||
                               text == QLatin1String("\n") || text == QLatin1String("\t");
            // Tab from an empty box only goes on to the next control: a search of nothing would list every
            // word again in place of those just found.
            const bool tab = key->key() == Qt::Key_Tab;
            if (tab && lblMiddleText_->text().isEmpty()) return false;
            if (hands) {
                RaiseSearch();
                // Return and Enter are consumed, but Tab is passed on, so the box's text becomes
                // the search and the focus still moves. For example "tree" then Tab emits
                // Search("tree"), empties the box and moves the focus to buttons_.
                return !tab;
            }
        }
    }
    return ControlBase::eventFilter(watched, event);
}

// The whole bar is repainted on each event, and the order matters: white fill, then the navy
// bottom line at y 19 and the divider at x 116, the right-aligned label, the navy strip, then the
// magnifier and the cells drawn over the strip.
void UcSearchHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(Palette::White));
    painter.setPen(BgrColor(Palette::Navy));
    painter.drawLine(0, HeaderHeight - 1, HeaderWidth, HeaderHeight - 1);
    painter.drawLine(DividerX, 0, DividerX, HeaderHeight);
    painter.setFont(VerdanaFont());
    DrawLabel(painter, LeftTextArea, QString::fromLatin1(SearchLabel), BgrColor(Palette::Navy), Qt::AlignRight);
    painter.fillRect(Strip, BgrColor(Palette::Navy));
    painter.drawPixmap(MagnifierArea.topLeft(), magnifierHover_ ? pctSearchHover_ : pctSearchNormal_);
    for (int i = 0; i < ButtonCount; ++i) {
        PaintCell(painter, ButtonBack(i), ButtonCaption(i), QString::fromLatin1(Captions[i]), looks_[i]);
    }
}
