/*
 * Paints the choice item's head row and keeps its status cell in step with the state the item
 * sets. The constructor fixes the size from the layout and places an ItemStatusCell. It forwards
 * only clicks on the Open and Wrong pictures as pctClick. The question is stored twice: question_
 * keeps the property value and shownQuestion_ is what paints, so Clean can empty the box while
 * Question still reads back.
 */
#include "controls/QuestionHeader.h"

#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

using platform::BgrColor;

namespace {

// The part of label that holds whole lines of text in font, so that a question too long for its box
// shows no cut-off tops of a further line.
QRect WholeLines(QRect label, const QFont& font) {
    // For example, a box 50 px high with a line spacing of 16 px holds int(50 / 16) = 3 lines and
    // is cut to 48 px. A box shorter than one line keeps its own height, since min takes the
    // smaller.
    const qreal line = QFontMetricsF(font).lineSpacing();
    const int lines = std::max(1, int(label.height() / line));
    label.setHeight(std::min(label.height(), int(std::ceil(lines * line))));
    return label;
}

} // namespace

QuestionHeader::QuestionHeader(const Layout& layout, QWidget* parent)
    : ControlBase(parent), layout_(layout), cell_(new ItemStatusCell(layout.cell.size(), 0, this)) {
    FixSize(layout.size);
    cell_->move(layout.cell.topLeft());
    connect(cell_, &ItemStatusCell::PictureClicked, this, [this](ItemState picture) {
        if (picture == ItemState::Open || picture == ItemState::Wrong) {
            emit pctClick(short(picture));
        }
    });
}

void QuestionHeader::setQuestion(const QString& Question) {
    question_ = Question;
    shownQuestion_ = Question;
    update();
}

void QuestionHeader::ShowNumber(const QString& Text) {
    shownNumber_ = Text;
    update();
}

void QuestionHeader::setQuestionBackWidth(int Width) {
    layout_.questionBack.setWidth(Width);
    update();
}

void QuestionHeader::setPicture(short Index) {
    picture_ = ItemState(Index);
    cell_->ShowPicture(picture_);
    // Right and Corrected sit on a white cell; Open and Wrong get the cell's other back.
    cell_->setWhiteBack(picture_ == ItemState::Right || picture_ == ItemState::Corrected);
}

// The state alone is not enough, as a hidden cell shows no picture.
bool QuestionHeader::getPic2() const { return picture_ == ItemState::Wrong && !cell_->isHidden(); }

void QuestionHeader::Clean() {
    setPicture(short(ItemState::Open));
    counted_ = false;
    shownQuestion_.clear();
    update();
}

void QuestionHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(Palette::Grey));
    painter.fillRect(layout_.numberBack, BgrColor(Palette::White));
    painter.fillRect(layout_.questionBack, BgrColor(Palette::White));
    painter.setFont(VerdanaFont());
    const QColor navy = BgrColor(Palette::Navy);
    DrawLabel(painter, layout_.number, shownNumber_, navy, Qt::AlignHCenter);
    // The number is centred in its box, while the question keeps DrawLabel's left alignment inside
    // the rectangle cut to whole lines.
    DrawLabel(painter, WholeLines(layout_.question, painter.font()), shownQuestion_, navy);
}
