/*
 * Implements the shared letter-box word item. The constructor makes the thirteen UcLetter boxes
 * and the status cell, and their signals drive the flow. A filled box passes the focus to the next
 * box to fill, or runs check when none is left. MoveBack steps to an earlier box, and a click on
 * the status picture reveals the solution. LetterBoxWord decides from the Boxes() snapshot which
 * box comes next and whether the word is right. ItemCheckCycle turns the state and mode into the
 * next state and outcome.
 */
#include "controls/WordAssociationItem.h"

#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/SafeFocus.h"
#include "controls/UcLetter.h"
#include "platform/Colour.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

using platform::BgrColor;

namespace {

const QRect NumberBack(1, 1, 28, 22);
const QRect NumberLabel(1, 3, 28, 19);
constexpr int BoxTop = 1;
// The status cell: its Open, Right and Corrected pictures stand one pixel in from its left edge.
const QSize StatusCellSize(28, 22);
constexpr int StatusPictureLeft = 1;

} // namespace

WordAssociationItem::WordAssociationItem(const Layout& layout, QWidget* parent)
    : AnswerItemControl(parent), layout_(layout) {
    FixSize(layout.size);
    // Created first, the boxes come first in the tab order, box 1 to box 13.
    for (int i = 0; i < LetterBoxWord::BoxCount; ++i) {
        auto* box = new UcLetter(this);
        // Boxes sit one pixel apart. Box 1 is at firstBoxLeft, and box 2 is at firstBoxLeft + box
        // width + 1.
        box->move(layout.firstBoxLeft + i * (box->width() + 1), BoxTop);
        box->hide();
        connect(box, &UcLetter::MoveNext, this, &WordAssociationItem::BoxFilled);
        // The captured index tells MoveBackFrom which box asked.
        connect(box, &UcLetter::MoveBack, this, [this, i] { MoveBackFrom(i); });
        connect(box, &UcLetter::Activated, this, [this] { emit Activated(Reference()); });
        boxes_.append(box);
    }
    cell_ = new ItemStatusCell(StatusCellSize, StatusPictureLeft, this);
    cell_->move(layout.statusCell);
    connect(cell_, &ItemStatusCell::PictureClicked, this, [this] { check(ItemCheckCycle::Mode::Reveal); });
}

void WordAssociationItem::SetFocus() { FocusArrivesAt(0); }

void WordAssociationItem::setPartString(const QString& PartString) {
    partString_ = PartString;
    prepareField(PartString);
}

void WordAssociationItem::setNumber(short Number) {
    number_ = Number;
    numberText_ = QString::number(Number);
    // The box names carry the number, so numberText_ must be set before the boxes are renamed.
    NameBoxes();
    update();
}

void WordAssociationItem::setQuestion(const QString& Question) {
    question_ = Question;
    NameBoxes();
    update();
}

void WordAssociationItem::NameBoxes() {
    for (int i = 0; i < int(boxes_.size()); ++i) {
        boxes_[i]->setReadName(QStringLiteral("Question %1, letter %2").arg(numberText_).arg(i + 1));
    }
}

void WordAssociationItem::Clean() {
    solution_.clear();
    setReference(QString());
    setCounted(false);
    ForgetOwnValues();
    ShowState(ItemState::Open, false);
    // Focus is moved off each box before it hides, so it does not wander into another item.
    for (UcLetter* box : boxes_) {
        KeepFocusOff(box);
        box->hide();
        box->Clean();
    }
}

void WordAssociationItem::prepareField(const QString& str2) {
    const QList<LetterBoxWord::PatternBox> pattern = LetterBoxWord::Pattern(str2);
    for (int i = 0; i < pattern.size(); ++i) {
        UcLetter* box = boxes_[i];
        box->show();
        // Each pattern box is cleaned first. A closed box then gets its fixed letter and is
        // disabled, while open boxes stay empty for the learner.
        box->Clean();
        if (!pattern[i].open) {
            box->setLetter(pattern[i].shown);
            Close(box);
        }
    }
}

void WordAssociationItem::ShowLayout() {
    // Unlike Clean, this only hides the boxes. Their letters stay until prepareField cleans them.
    ShowState(ItemState::Open, false);
    for (UcLetter* box : boxes_) {
        KeepFocusOff(box);
        box->hide();
    }
    update();
}

QList<LetterBoxWord::BoxView> WordAssociationItem::Boxes() const {
    QList<LetterBoxWord::BoxView> views;
    for (const UcLetter* box : boxes_) {
        // The snapshot gives each box's shown, enabled and typed-letter state, which LetterBoxWord
        // judges without touching the widgets.
        views.append({!box->isHidden(), box->Enable(), box->UserLetter()});
    }
    return views;
}

void WordAssociationItem::ShowState(ItemState state, bool whiteBack) {
    state_ = state;
    cell_->ShowPicture(state);
    cell_->setWhiteBack(whiteBack);
}

void WordAssociationItem::FocusArrivesAt(int box) {
    // The skipping stops at box 3. If boxes 1 and 2 are closed, box 3 gets the focus whatever its
    // state.
    if (box < 2 && !boxes_[box]->Enable()) {
        FocusArrivesAt(box + 1);
        return;
    }
    GiveFocus(boxes_[box]);
}

void WordAssociationItem::FocusForPlay() { FocusArrivesAt(LetterBoxWord::PlayTarget(Boxes())); }

void WordAssociationItem::BoxFilled() {
    const int next = LetterBoxWord::NextToFill(Boxes());
    // A negative index means no shown box is left empty, so the word is checked.
    if (next >= 0) {
        GiveFocus(boxes_[next]);
    } else {
        check(ItemCheckCycle::Mode::Check);
    }
}

void WordAssociationItem::MoveBackFrom(int box) {
    const int target = LetterBoxWord::BackFrom(Boxes(), box);
    // A negative target leaves the focus where it is.
    if (target >= 0) {
        GiveFocus(boxes_[target]);
    }
}

void WordAssociationItem::KeepFocusOff(UcLetter* box) {
    const QWidget* focused = QApplication::focusWidget();
    // The focus may sit inside the box and not on the box itself. Either way the item takes it.
    if (focused && (focused == box || box->isAncestorOf(focused))) {
        setFocus();
    }
}

void WordAssociationItem::Close(UcLetter* box) {
    KeepFocusOff(box);
    box->setEnable(false);
}

void WordAssociationItem::check(ItemCheckCycle::Mode mode) {
    using ItemCheckCycle::Outcome;
    const ItemCheckCycle::Step step = ItemCheckCycle::Next(
        CheckRules, state_, false, mode, [this] { return LetterBoxWord::IsRight(Boxes(), solution_); });
    // These outcomes change neither state nor boxes and raise no Solved.
    if (step.What == Outcome::Nothing || step.What == Outcome::PutBack) {
        return;
    }
    ShowState(step.State, step.WhiteBack);
    const QStringList letters = LetterBoxWord::Letters(solution_);
    // Only as many boxes as both the solution and the row hold are touched. A 5-letter solution
    // closes boxes 1 to 5 and leaves the rest as they are.
    const int solved = std::min(int(letters.size()), LetterBoxWord::BoxCount);
    if (step.What == Outcome::Revealed || step.What == Outcome::Right) {
        for (int i = 0; i < solved; ++i) {
            // A reveal writes the solution's letters, while a right check keeps the learner's own;
            // both close the boxes. Other outcomes change only the state picture.
            if (step.What == Outcome::Revealed) boxes_[i]->setLetter(letters[i]);
            Close(boxes_[i]);
        }
    }
    emit Solved(step.Success, step.MoveOn);
}

bool WordAssociationItem::OnLabelCell(QPoint pos) const {
    return NumberBack.contains(pos) || layout_.promptBack.contains(pos);
}

void WordAssociationItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The grey base goes down first, then the white cells and navy labels. PaintOver comes last,
    // so an item kind draws on top of everything.
    painter.fillRect(rect(), BgrColor(Palette::Grey));
    painter.fillRect(NumberBack, BgrColor(Palette::White));
    painter.fillRect(layout_.promptBack, BgrColor(Palette::White));
    painter.fillRect(layout_.lettersBack, BgrColor(Palette::White));
    painter.setFont(VerdanaFont());
    DrawLabel(painter, NumberLabel, numberText_, BgrColor(Palette::Navy), Qt::AlignHCenter);
    DrawLabel(painter, layout_.prompt, question_, BgrColor(Palette::Navy));
    PaintOver(painter);
}
