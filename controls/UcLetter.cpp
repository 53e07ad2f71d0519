#include "controls/UcLetter.h"

#include "controls/ControlFactory.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/models/LetterKey.h"
#include "platform/Colour.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

using platform::BgrColor;

namespace {

const ControlRegistration<UcLetter> UcLetterRegistration("UcLetter");

constexpr int CellWidth = 15;
constexpr int CellHeight = 20;
const QRect EntryArea(1, 4, 13, 17);

} // namespace

UcLetter::UcLetter(QWidget* parent)
    : ControlBase(parent), frameLetter_(new QWidget(this)), txtLetter_(new QLineEdit(frameLetter_)) {
    FixSize(QSize(CellWidth, CellHeight));
    frameLetter_->setObjectName(QStringLiteral("frameLetter"));
    txtLetter_->setObjectName(QStringLiteral("txtLetter"));
    txtLetter_->setFrame(false);
    txtLetter_->setAlignment(Qt::AlignCenter);
    // A wide letter such as W fills the narrow entry; its usual margins would cut the letter off.
    txtLetter_->setTextMargins(-2, 0, -2, 0);
    txtLetter_->setFont(VerdanaFont());
    QPalette colours = txtLetter_->palette();
    colours.setColor(QPalette::Text, BgrColor(Palette::Navy));
    colours.setColor(QPalette::Base, BgrColor(Palette::White));
    txtLetter_->setPalette(colours);
    // Text reaches the cell only as typed keys, one letter at a time: no pasting from a menu, no drops,
    // no composed input.
    txtLetter_->setContextMenuPolicy(Qt::NoContextMenu);
    txtLetter_->setAcceptDrops(false);
    txtLetter_->setAttribute(Qt::WA_InputMethodEnabled, false);
    txtLetter_->installEventFilter(this);
    setFocusProxy(txtLetter_);
}

// The whole cell is switched, not only the container of the entry: a focus handed to the cell goes on
// to the entry even when the entry itself is disabled.
bool UcLetter::Enable() const { return !testAttribute(Qt::WA_ForceDisabled); }

void UcLetter::setEnable(bool Enable) { setEnabled(Enable); }

void UcLetter::setLetter(const QString& Letter) {
    letter_ = Letter;
    txtLetter_->setText(letter_);
}

QString UcLetter::UserLetter() const { return txtLetter_->text(); }

void UcLetter::setReadName(const QString& Name) {
    setAccessibleName(Name);
    txtLetter_->setAccessibleName(Name);
}

void UcLetter::Clean() {
    txtLetter_->clear();
    setEnable(true);
}

void UcLetter::ShowLayout() {
    txtLetter_->setGeometry(EntryArea);
    txtLetter_->show();
    txtLetter_->raise();
    // The container keeps the entry, which reaches below it, off the underline.
    frameLetter_->setGeometry(0, 0, width(), height() - 1);
    setEnable(true);
    update();
}

bool UcLetter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtLetter_) {
        if (event->type() == QEvent::KeyPress) {
            return KeyPressed(*static_cast<QKeyEvent*>(event));
        }
        if (event->type() == QEvent::FocusIn) {
            emit Activated();
            if (!txtLetter_->text().isEmpty()) {
                txtLetter_->setSelection(0, 1);
            }
        }
    }
    return ControlBase::eventFilter(watched, event);
}

bool UcLetter::KeyPressed(const QKeyEvent& key) {
    const LetterKeyResult result = LetterKey(key, txtLetter_->text().isEmpty());
    switch (result.action) {
    case LetterKeyAction::Pass:
        return false;
    case LetterKeyAction::Swallow:
        return true;
    case LetterKeyAction::Empty:
        txtLetter_->clear();
        return true;
    case LetterKeyAction::MoveBack:
        emit MoveBack();
        return true;
    case LetterKeyAction::Store:
        txtLetter_->setText(QString(result.letter));
        // The host reads the letter and may move the focus when it hears of it, so it is painted now.
        // Pending events are not run here: a key typed quickly after this one would be handled before the
        // host has moved the focus on, and overwrite this letter.
        txtLetter_->repaint();
        emit MoveNext();
        return true;
    }
    return false;
}

void UcLetter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), BgrColor(Palette::White));
    painter.setPen(BgrColor(Palette::BlueGrey));
    painter.drawLine(1, height() - 1, width() - 2, height() - 1);
}
