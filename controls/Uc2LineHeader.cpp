/*
 * Builds the large question header on QuestionHeader's layout and adds a grey block that exam mode
 * lays over the status cell.
 */
#include "controls/Uc2LineHeader.h"

#include "controls/Palette.h"
#include "platform/Colour.h"

namespace {

// Spans the status cell (x 615 to 641, y 1 to 38) plus one pixel at its right, top and bottom.
const QRect Hider(615, 0, 28, 40);

} // namespace

Uc2LineHeader::Uc2LineHeader(QWidget* parent)
    : QuestionHeader(Layout{QSize(643, 40), QRect(1, 1, 28, 38), QRect(1, 3, 28, 35), QRect(30, 1, 584, 38),
                            QRect(32, 3, 582, 35), QRect(615, 1, 27, 38)},
                     parent),
      pctHider_(new QWidget(this)) {
    pctHider_->setAutoFillBackground(true);
    QPalette colours = pctHider_->palette();
    colours.setColor(QPalette::Window, platform::BgrColor(Palette::LightGrey));
    pctHider_->setPalette(colours);
    pctHider_->setGeometry(Hider);
    pctHider_->hide();
}

void Uc2LineHeader::setNumber(const QString& Number) {
    number_ = Number;
    ShowNumber(Number);
}

void Uc2LineHeader::setExamMode(bool ExamMode) {
    examMode_ = ExamMode;
    // Raised before it is shown, so that it lies above the cell among the header's children.
    pctHider_->raise();
    pctHider_->setVisible(ExamMode);
}
