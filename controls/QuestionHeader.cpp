#include "controls/QuestionHeader.h"

#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "platform/Colour.h"

#include <QPainter>

using platform::BgrColor;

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
    cell_->setWhiteBack(picture_ == ItemState::Right || picture_ == ItemState::Corrected);
}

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
    DrawLabel(painter, layout_.question, shownQuestion_, navy);
}
