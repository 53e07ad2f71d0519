/*
 * Draws and drives one typed-answer row: a grey strip with white number, prompt and answer boxes,
 * and an ItemStatusCell at its right. A subclass hands its answer box to AdoptAnswerBox, after
 * which this class filters the box's keys and focus events. A check key or a click on the cell's
 * picture runs check, which takes a step from ItemCheckCycle::Next and then updates the state, the
 * box text and the subclass hooks, raising Solved last. The no-word flag, the box's placeholder
 * and its text-change handler together make the mark vanish once the box takes text.
 */
#include "controls/TypedAnswerItem.h"

#include "common/CheckAnswer.h"
#include "common/FormatSolution.h"
#include "common/NoWordAnswer.h"
#include "controls/AccessibleControls.h"
#include "controls/FocusFrame.h"
#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/SafeFocus.h"
#include "controls/models/AnswerKeys.h"
#include "platform/Colour.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>

using platform::BgrColor;

namespace {

// Heights of the number box in the header look and in the item look; SwitchNumberBox swaps between
// them.
constexpr int HeaderBoxHeight = 24;
constexpr int ItemBoxHeight = 22;
constexpr int NumberBoxWidth = 28;

// Shows Text in the box while the box is empty, in the colour of the box's own text.
void SetEmptyBoxText(QWidget* box, const QString& Text) {
    QPalette colours = box->palette();
    // The placeholder takes the normal text colour, so the no-word mark looks typed rather than
    // greyed out.
    colours.setColor(QPalette::PlaceholderText, colours.color(QPalette::Text));
    box->setPalette(colours);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setPlaceholderText(Text);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
        lines->setPlaceholderText(Text);
    }
}

// Only Tab and Shift+Tab count as key focus; clicks and programmatic focus keep the default
// behaviour.
bool IsKeyFocus(Qt::FocusReason reason) { return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason; }

// A one-line answer box that Tab and Shift+Tab enter with the cursor after the answer. A line edit selects
// its whole text when the keys bring the focus, and the next key typed would replace the answer.
class AnswerLine : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (IsKeyFocus(event->reason())) {
            deselect();
            // Runs after the base handler, which has already selected all the text, and then
            // undoes that selection.
            end(false);
        }
    }
};

} // namespace

TypedAnswerItem::TypedAnswerItem(QSize size, QRect statusCell, int statusPictureLeft,
                                 const ItemCheckCycle::Rules& rules, QWidget* parent)
    : AnswerItemControl(parent), rules_(rules), cell_(new ItemStatusCell(statusCell.size(), statusPictureLeft, this)) {
    FixSize(size);
    look_.numberBackColour = Palette::White;
    cell_->move(statusCell.topLeft());
    // A picture click reveals only when the subclass allows it for that picture's state.
    connect(cell_, &ItemStatusCell::PictureClicked, this, [this](ItemState picture) {
        if (RevealsFrom(picture)) {
            check(ItemCheckCycle::Mode::Reveal);
        }
    });
    // The box follows the mark in view, so a changed mark reopens or closes it at once.
    connect(cell_, &ItemStatusCell::MarkChanged, this, [this] { setBoxOpen(AnswerOpen()); });
}

QLineEdit* TypedAnswerItem::NewAnswerLine(QWidget* parent) {
    auto* box = new AnswerLine(parent);
    box->setFrame(false);
    // The typed text stands on the same line as the labels' text beside it.
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setFont(VerdanaFont());
    QPalette colours = box->palette();
    colours.setColor(QPalette::Text, BgrColor(Palette::Navy));
    colours.setColor(QPalette::Base, BgrColor(Palette::White));
    box->setPalette(colours);
    return box;
}

QLineEdit* TypedAnswerItem::AdoptAnswerLine(QWidget* parent) {
    QLineEdit* box = NewAnswerLine(parent);
    AdoptAnswerBox(box);
    return box;
}

void TypedAnswerItem::ShowText(QLineEdit* box, const QString& Text) {
    box->setText(Text);
    box->setCursorPosition(0);
}

// Example: text 100 px wide needs 104 px, so it fits only when the contents rect is at least 104
// px wide.
bool TypedAnswerItem::LineShowsWhole(const QLineEdit* box, const QString& Text) {
    // The box keeps a margin of two pixels at each side of its text.
    constexpr int lineMargins = 4;
    return box->fontMetrics().horizontalAdvance(Text) + lineMargins <= box->contentsRect().width();
}

QString TypedAnswerItem::SolutionToFit(const QLineEdit* box, const QString& Solution) {
    // The box's current text is passed so the alternative it holds can be placed first when the
    // list is cut.
    return mdlCommonObjects::FormatSolutionToFit(
        Solution, mdlCommonObjects::kCommaSeparator, [box](const QString& Text) { return LineShowsWhole(box, Text); },
        box->text());
}

void TypedAnswerItem::AdoptAnswerBox(QWidget* box) {
    answerBox_ = box;
    // Saved so that Clean can restore it after SetSol has switched the focus off.
    boxFocus_ = box->focusPolicy();
    NameAnswerBox();
    box->installEventFilter(this);
    // Focus given to the item is forwarded to the box.
    setFocusProxy(box);
    const auto textTaken = [this] {
        // Text arriving in an empty box that shows the mark drops the mark; emptying the box
        // leaves the mark in place.
        if (noWordMark_ && !BoxText().isEmpty()) DropNoWordMark();
    };
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        connect(line, &QLineEdit::textChanged, this, textTaken);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) {
        connect(lines, &QPlainTextEdit::textChanged, this, textTaken);
    }
}

void TypedAnswerItem::SetFocus() {
    // Hidden items and the worked example never take the focus.
    if (Shown() && !IsExample()) GiveFocus(answerBox_);
}

void TypedAnswerItem::SetSol() {
    using namespace mdlCommonObjects;
    setIsExample(true);
    // Only the first alternative is shown, and the no-word solution is shown as the typed mark.
    const QString first = CutAtSeparator(solution_, kAlternativeSeparator).trimmed();
    setBoxText(first == kNoWordSolution ? QString(kNoWordTyped) : first);
    setBoxOpen(AnswerOpen());
    answerBox_->setFocusPolicy(Qt::NoFocus);
    // Clearing the focus matters because NoFocus alone leaves a box that already has the focus
    // still focused.
    if (answerBox_->hasFocus()) answerBox_->clearFocus();
    ShowAsExample();
}

void TypedAnswerItem::ShowState(ItemState state, bool whiteBack) {
    state_ = state;
    cell_->ShowPicture(state);
    cell_->setWhiteBack(whiteBack);
}

void TypedAnswerItem::ShowRow(const RowPlaces& places) {
    ShowOpen();
    // Example: with a height of 22, numberBack is (1, 1, 28, 20) and number is (1, 3, 28, 17).
    look_.numberBack = QRect(1, 1, NumberBoxWidth, height() - 2);
    look_.numberBackColour = Palette::White;
    // The number stands two pixels below the top of its box and ends a pixel above the box's end.
    look_.number = QRect(1, 3, NumberBoxWidth, height() - 5);
    look_.numberShown = true;
    look_.promptBack = places.promptBack;
    look_.prompt = places.prompt;
    look_.answerBack = places.answerBack;
    // An empty rectangle keeps the box where it is.
    if (!places.answerBox.isEmpty()) {
        answerBox_->setGeometry(places.answerBox);
    }
    update();
}

bool TypedAnswerItem::StatusCovered() const { return cover_ && !cover_->isHidden(); }

void TypedAnswerItem::setStatusCovered(bool Covered) {
    // The cover is created lazily, and only when it is first needed to cover the cell.
    if (!cover_) {
        if (!Covered) return;
        cover_ = new QWidget(this);
        cover_->setAutoFillBackground(true);
        QPalette colours = cover_->palette();
        colours.setColor(QPalette::Window, BgrColor(Palette::LightGrey));
        cover_->setPalette(colours);
        cover_->setGeometry(cell_->x(), 0, cell_->width() + 1, height());
    }
    // Raised each time, so it stays above the cell and any widgets added later.
    cover_->raise();
    cover_->setVisible(Covered);
}

void TypedAnswerItem::ShowNumber(const QString& Text) {
    numberText_ = Text;
    NameAnswerBox();
    update();
}

QString TypedAnswerItem::ReadQuestion() const {
    // Falls back from the given text to the prompt and then to the read text.
    return !given_.isEmpty() ? given_ : !prompt_.isEmpty() ? prompt_ : readText_;
}

QString TypedAnswerItem::AccessibleName() const { return QuestionName(numberText_, ReadQuestion()); }

void TypedAnswerItem::setReadText(const QString& Text) {
    readText_ = Text;
    NameAnswerBox();
}

// Every text that feeds the name calls this, so the item, its box and any other boxes always carry
// the same name.
void TypedAnswerItem::NameAnswerBox() {
    const QString name = AccessibleName();
    setAccessibleName(name);
    if (answerBox_) answerBox_->setAccessibleName(name);
    NameOtherBoxes(name);
}

void TypedAnswerItem::setNumber(short Number) {
    number_ = Number;
    ShowNumber(QString::number(Number));
}

void TypedAnswerItem::setGiven(const QString& Text) {
    given_ = Text;
    ShowGiven(Text);
    NameAnswerBox();
}

void TypedAnswerItem::Clean() {
    setIsExample(false);
    // Restores the focus policy saved by AdoptAnswerBox, which SetSol had set to NoFocus.
    answerBox_->setFocusPolicy(boxFocus_);
    ShowOpen();
    DropNoWordMark();
    ClearBox();
    setCounted(false);
}

QString TypedAnswerItem::GivenAnswer() const {
    // While the mark is shown the box itself is empty, so the mark is returned in place of its
    // text.
    return noWordMark_ ? QString(mdlCommonObjects::kNoWordTyped) : BoxText();
}

void TypedAnswerItem::ShowNoWordMark() {
    // Writing empty text fires textChanged, but the handler drops the mark only for non-empty
    // text, so the mark set next survives.
    if (!BoxText().isEmpty()) setBoxText(QString());
    noWordMark_ = true;
    SetEmptyBoxText(answerBox_, mdlCommonObjects::kNoWordTyped);
}

void TypedAnswerItem::DropNoWordMark() {
    noWordMark_ = false;
    SetEmptyBoxText(answerBox_, QString());
}

void TypedAnswerItem::ClearBox() { setBoxText(QString()); }

void TypedAnswerItem::ShowPrompt(const QString& Text) {
    prompt_ = Text;
    NameAnswerBox();
    update();
}

void TypedAnswerItem::SwitchNumberBox(bool header) {
    QRect& box = look_.numberBack;
    if (header) {
        // Each header switch adds a pixel, and each switch back takes one away; for example, 28
        // wide becomes 29 at height 24.
        box = QRect(0, 0, box.width() + 1, HeaderBoxHeight);
        look_.numberBackColour = Palette::LightGrey;
    } else {
        box = QRect(1, 1, box.width() - 1, ItemBoxHeight);
        look_.numberBackColour = Palette::White;
    }
    look_.numberShown = !header;
    update();
}

// Casts without checking; subclasses whose box is not a one-line box override BoxText, setBoxText
// and SelectBoxText.
QString TypedAnswerItem::BoxText() const { return static_cast<QLineEdit*>(answerBox_)->text(); }

void TypedAnswerItem::setBoxText(const QString& Text) { ShowText(static_cast<QLineEdit*>(answerBox_), Text); }

void TypedAnswerItem::SelectBoxText() {
    auto* line = static_cast<QLineEdit*>(answerBox_);
    line->setSelection(0, int(line->text().size()));
}

bool TypedAnswerItem::AnswerOpen() const {
    // A hidden cell is passed as not in view, so ItemCheckCycle::TakesChanges decides from both
    // the picture and its visibility.
    return !IsExample() && ItemCheckCycle::TakesChanges(cell_->Picture(), !cell_->isHidden());
}

void TypedAnswerItem::WriteAnswer(const QString& Text) {
    if (!AnswerOpen()) return;
    // A stored no-word answer comes back as the mark with an empty box, exactly as a check leaves
    // it.
    if (MarksNoWord() && mdlCommonObjects::IsNoWordMark(Text)) {
        ShowNoWordMark();
        return;
    }
    DropNoWordMark();
    setBoxText(Text);
}

void TypedAnswerItem::setBoxOpen(bool Open) {
    if (auto* line = qobject_cast<QLineEdit*>(answerBox_)) {
        line->setReadOnly(!Open);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(answerBox_)) {
        lines->setReadOnly(!Open);
    }
}

bool TypedAnswerItem::RightPictureShows() const { return !cell_->isHidden() && cell_->Picture() == ItemState::Right; }

QString TypedAnswerItem::RevealedText() const {
    // A one-line box gets the alternatives that fit its width; any other box gets the whole
    // formatted list.
    if (const auto* line = qobject_cast<const QLineEdit*>(answerBox_)) return SolutionToFit(line, solution_);
    return mdlCommonObjects::FormatSolution(solution_, mdlCommonObjects::kCommaSeparator);
}

QString TypedAnswerItem::PutBackText() const { return RevealedText(); }

void TypedAnswerItem::check(ItemCheckCycle::Mode mode) {
    if (IsExample()) return;
    using ItemCheckCycle::Outcome;
    // The lambda is handed to Next, which decides whether to call it. When it runs, an empty
    // prepared answer on a no-word item shows the mark before AnswerIsRight, so GivenAnswer reads
    // the mark.
    const ItemCheckCycle::Step step = ItemCheckCycle::Next(rules_, state_, RightPictureShows(), mode, [this] {
        if (MarksNoWord() && mdlCommonObjects::PreparedAnswer(BoxText()).isEmpty()) ShowNoWordMark();
        return AnswerIsRight();
    });
    // The screen's handler runs inside the check and may delete the item.
    const QPointer<TypedAnswerItem> alive(this);
    switch (step.What) {
    case Outcome::Nothing:
        CheckedWhileLocked();
        return;
    case Outcome::PutBack:
        // On a put-back, Solved is raised before the solution is written, and the item may be gone
        // by then.
        if (step.RaisesSolved) {
            RaiseSolved(step.Success, step.MoveOn);
            if (!alive) return;
        }
        setBoxText(PutBackText());
        SolutionShown();
        return;
    case Outcome::Revealed:
        ShowState(step.State, step.WhiteBack);
        setBoxText(RevealedText());
        SolutionShown();
        break;
    case Outcome::Right: {
        const ItemState from = state_;
        ShowState(step.State, step.WhiteBack);
        AnsweredRight(from);
        break;
    }
    case Outcome::Wrong:
        ShowState(step.State, step.WhiteBack);
        AnsweredWrong();
        break;
    }
    // The revealed, right and wrong outcomes all reach this; it may delete the item, so alive is
    // checked before selecting.
    RaiseSolved(step.Success, step.MoveOn);
    if (alive && step.SelectsAnswer) {
        SelectBoxText();
    }
}

bool TypedAnswerItem::BoxKey(const QKeyEvent& key) {
    if (!IsCheckKey(key)) {
        return false;
    }
    check(ItemCheckCycle::Mode::Check);
    return true;
}

bool TypedAnswerItem::eventFilter(QObject* watched, QEvent* event) {
    // A closed box lets the keys through, which are refused as typing, but an input method's text would
    // still reach it.
    if (event->type() == QEvent::InputMethod && !AnswerOpen()) {
        // Swallowing input-method text keeps a closed box unchanged even though its key presses
        // are let through.
        return true;
    }
    if (watched == answerBox_) {
        if (event->type() == QEvent::KeyPress) {
            const auto& key = *static_cast<const QKeyEvent*>(event);
            // BoxKey may run a check that deletes the box or moves the focus, so both are checked
            // before Tab moves on.
            const QPointer<QWidget> box(answerBox_);
            if (!BoxKey(key)) {
                return false;
            }
            // Tab checks as Enter does and then goes on as Tab does, unless the screen has moved the focus.
            if (key.key() == Qt::Key_Tab && box && box->hasFocus()) {
                FocusNextInChain(box);
            }
            return true;
        }
        if (event->type() == QEvent::FocusIn) {
            // The box's cursor shows where the focus is; the frame also shows where the keys moved it.
            keyFocus_ = IsKeyFocus(static_cast<QFocusEvent*>(event)->reason());
            // A one-line box moves its own cursor to the end in AnswerLine; a multi-line box is
            // moved here.
            if (auto* lines = qobject_cast<QPlainTextEdit*>(answerBox_); lines && keyFocus_) {
                lines->moveCursor(QTextCursor::End);
            }
            // Repaints so the focus frame appears or disappears.
            update();
            BoxFocused();
        } else if (event->type() == QEvent::FocusOut) {
            keyFocus_ = false;
            update();
        }
    }
    return AnswerItemControl::eventFilter(watched, event);
}

void TypedAnswerItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Painted back to front: grey ground, white boxes, labels, the subclass overlay, and the focus
    // frame last, on top.
    painter.fillRect(rect(), BgrColor(Palette::Grey));
    painter.fillRect(look_.numberBack, BgrColor(look_.numberBackColour));
    painter.fillRect(look_.promptBack, BgrColor(Palette::White));
    painter.fillRect(look_.answerBack, BgrColor(Palette::White));
    painter.setFont(VerdanaFont());
    if (look_.numberShown) {
        DrawLabel(painter, look_.number, numberText_, BgrColor(Palette::Navy), Qt::AlignHCenter);
    }
    DrawLabel(painter, look_.prompt, prompt_, BgrColor(Palette::Navy));
    PaintOver(painter);
    // The frame shows only for Tab focus that the box still holds.
    if (keyFocus_ && answerBox_ && answerBox_->hasFocus()) {
        DrawFocusFrame(painter, rect());
    }
}
