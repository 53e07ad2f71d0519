/*
 * Builds one cloze gap from the small header and four small radio options placed in a white frame
 * over the header's question box, and hands them to ChoiceItem through Adopt. Number and exam mode
 * pass through to the header, while Answer reads and writes which option is locked.
 */
#include "controls/UcMultiCloze.h"

#include "controls/ControlFactory.h"
#include "controls/Palette.h"
#include "controls/Uc2LineHeaderSmall.h"
#include "controls/UcRadioSmall.h"
#include "platform/Colour.h"

namespace {

const ControlRegistration<UcMultiCloze> UcMultiClozeRegistration("UcMultiCloze");

constexpr ChoiceItemModel::Rules Rules{.MarksExample = true};

// The white frame of the options, over the header's question box.
const QRect OptionFrame(33, 1, 569, 22);

} // namespace

UcMultiCloze::UcMultiCloze(QWidget* parent) : ChoiceItem(Rules, parent), UcQuestion_(new Uc2LineHeaderSmall(this)) {
    // The control takes the header's size, so the header must already exist; it does, because
    // UcQuestion_ is set in the initialiser list before the body runs.
    FixSize(QSize(UcQuestion_->width(), UcQuestion_->height()));
    auto* frmBG = new QWidget(this);
    frmBG->setAutoFillBackground(true);
    QPalette colours = frmBG->palette();
    colours.setColor(QPalette::Window, platform::BgrColor(Palette::White));
    frmBG->setPalette(colours);
    frmBG->setGeometry(OptionFrame);
    // The options are children of frmBG, so their area is given from the frame's own origin rather
    // than from OptionFrame's place in the control.
    Adopt(UcQuestion_,
          {new UcRadioSmall(frmBG), new UcRadioSmall(frmBG), new UcRadioSmall(frmBG), new UcRadioSmall(frmBG)},
          QRect(QPoint(0, 0), OptionFrame.size()));
}

short UcMultiCloze::Number() const { return UcQuestion_->Number(); }

void UcMultiCloze::setNumber(short Number) { UcQuestion_->setNumber(Number); }

void UcMultiCloze::setIsInExamMode(bool IsInExamMode) {
    setExamMode(IsInExamMode);
    UcQuestion_->setIsInExamMode(IsInExamMode);
}

int UcMultiCloze::Answer() const {
    // Scans from option 0 and returns the lowest locked index; if options 1 and 3 were both
    // locked, it would return 1.
    for (int i = 0; i < ChoiceItemModel::OptionCount; ++i) {
        if (Option(i)->Locked()) {
            return i;
        }
    }
    return -1;
}

void UcMultiCloze::setAnswer(int Answer) {
    for (int i = 0; i < ChoiceItemModel::OptionCount; ++i) {
        // Any value outside 0 to OptionCount - 1, such as -1, unlocks every option.
        Option(i)->setLocked(i == Answer);
    }
}
