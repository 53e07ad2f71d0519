/*
 * Implements the shared gallery helpers. These cover synthetic mouse and key events sent straight
 * to a widget, the click on an item's status cell, the page that runs its looks while it is
 * active, and the Column's heading and note labels.
 */
#include "GalleryHelpers.h"

#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace gallery {

void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
    // The global position is mapped from the widget. sendEvent delivers the event at once, so it
    // can live on the stack.
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void PointerMove(QWidget* target, QPoint pos) { SendMouse(target, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton); }

void Click(QWidget* target, QPoint pos) {
    // The press lists the left button as held and the release lists none, as a real click does.
    SendMouse(target, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    SendMouse(target, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

void PointAndClick(QWidget* target, QPoint pos) {
    PointerMove(target, pos);
    Click(target, pos);
}

namespace {

void PressKey(QWidget* box, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
}

} // namespace

void Type(QWidget* box, const QString& text) {
    // Each character goes as its own key press, with Key_unknown and the character as its text; no
    // release is sent.
    for (const QChar c : text) PressKey(box, Qt::Key_unknown, QString(c));
}

void Enter(QWidget* box) { PressKey(box, Qt::Key_Return, QStringLiteral("\r")); }

void ClickStatus(QWidget* item) {
    auto* cell = item->findChild<ItemStatusCell*>();
    // The click point is one pixel lower when the cell shows the Wrong picture.
    Click(cell, cell->Picture() == ItemState::Wrong ? QPoint(13, 11) : QPoint(13, 10));
}

GalleryPage ActivePage(QWidget* page, std::shared_ptr<Looks> looks) {
    return {page, [page, looks] {
                // The page is made active first, so every look runs with it as the active window.
                QApplication::setActiveWindow(page);
                for (const auto& look : *looks) look();
            }};
}

void Column::Heading(const QString& text) {
    auto* label = new QLabel(text, page_);
    label->setFont(VerdanaFont(8));
    label->setTextFormat(Qt::PlainText);
    label->move(left_, top_);
    // A heading moves the column down 18 pixels. Notes don't move it, because Row does that after
    // placing its control.
    top_ += HeadingHeight;
}

void Column::Note(const QString& text, int height) {
    auto* label = new QLabel(text, page_);
    label->setFont(VerdanaFont(7));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setGeometry(left_, top_, noteWidth_ - 4, height);
}

} // namespace gallery
