/*
 * Registers UcWordAssociation with the control factory under its name. It builds the control as a
 * 633 x 24 WordAssociationItem, with the prompt cell from x 30, the letter cell from x 381 holding
 * its first box at x 382, and the status cell at x 604.
 */
#include "controls/UcWordAssociation.h"

#include "controls/ControlFactory.h"

namespace {

const ControlRegistration<UcWordAssociation> UcWordAssociationRegistration("UcWordAssociation");

} // namespace

UcWordAssociation::UcWordAssociation(QWidget* parent)
    : WordAssociationItem({.size = QSize(633, 24),
                           .promptBack = QRect(30, 1, 350, 22),
                           .prompt = QRect(32, 3, 347, 19),
                           .lettersBack = QRect(381, 1, 222, 22),
                           .firstBoxLeft = 382,
                           .statusCell = QPoint(604, 1)},
                          parent) {}
