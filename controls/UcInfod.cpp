/*
 * Translation box: an InfoBox built with the translation height and its own fixed measures.
 */
#include "controls/UcInfod.h"

#include "controls/ControlFactory.h"
#include "controls/models/EntryPanelLayout.h"

namespace {

const ControlRegistration<UcInfod> UcInfodRegistration("UcInfod");

} // namespace

UcInfod::UcInfod(QWidget* parent) : InfoBox(parent, {EntryPanelLayout::TranslationHeight, 545, 22, 18}) {}
