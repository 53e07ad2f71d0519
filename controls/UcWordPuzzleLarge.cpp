/*
 * Registers UcWordPuzzleLarge with the control factory. It builds the control as a 638 x 40
 * WordPuzzleRow with 38-px fields, a slot 5 px narrower than the small row's, and the status cell
 * at x 610. whiteWhenSolved is on, so the status cell turns white once solved.
 */
#include "controls/UcWordPuzzleLarge.h"

#include "controls/ControlFactory.h"

namespace {

const ControlRegistration<UcWordPuzzleLarge> UcWordPuzzleLargeRegistration("UcWordPuzzleLarge");

} // namespace

UcWordPuzzleLarge::UcWordPuzzleLarge(QWidget* parent)
    : WordPuzzleRow({.size = QSize(638, 40),
                     .fieldHeight = 38,
                     .labelHeight = 35,
                     .joint = QRect(489, 1, 5, 38),
                     .slot = QRect(494, 1, 115, 38),
                     .solution = QRect(497, 4, 111, 36),
                     .statusCell = QRect(610, 1, 27, 38),
                     .openJointPicture = 21,
                     .closedJointPicture = 20,
                     .whiteWhenSolved = true},
                    parent) {}
