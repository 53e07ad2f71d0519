/*
 * Registers UcWordPuzzle with the control factory. It builds the control as a 643 x 24
 * WordPuzzleRow with 22-px fields, a 120-px slot from x 494, and the status cell at x 615. With
 * whiteWhenSolved off, the status cell keeps its blue-grey back.
 */
#include "controls/UcWordPuzzle.h"

#include "controls/ControlFactory.h"

namespace {

const ControlRegistration<UcWordPuzzle> UcWordPuzzleRegistration("UcWordPuzzle");

} // namespace

UcWordPuzzle::UcWordPuzzle(QWidget* parent)
    : WordPuzzleRow({.size = QSize(643, 24),
                     .fieldHeight = 22,
                     .labelHeight = 19,
                     .joint = QRect(489, 1, 5, 22),
                     .slot = QRect(494, 1, 120, 22),
                     .solution = QRect(497, 4, 116, 18),
                     .statusCell = QRect(615, 1, 27, 22),
                     .openJointPicture = 11,
                     .closedJointPicture = 10,
                     .whiteWhenSolved = false},
                    parent) {}
