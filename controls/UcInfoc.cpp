/*
 * Definition and example box: an InfoBox with the text box height whose text can switch to the
 * Greek character set and whose font can be reset to Verdana.
 */
#include "controls/UcInfoc.h"

#include "controls/ControlFactory.h"
#include "controls/LabelText.h"
#include "controls/models/EntryPanelLayout.h"

namespace {

const ControlRegistration<UcInfoc> UcInfocRegistration("UcInfoc");

} // namespace

UcInfoc::UcInfoc(QWidget* parent) : InfoBox(parent, {EntryPanelLayout::TextBoxHeight, 551, 39, 37}) {}

void UcInfoc::setGreek(bool Greek) {
    greek_ = Greek;
    setTextCharset(Greek);
}

void UcInfoc::ResizeField() { setFont(VerdanaFont()); }
