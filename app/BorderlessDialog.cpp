/*
 * Gives the program's dialogs their shared look and behaviour. The constructor makes a frameless
 * dialog filled with light grey. paintEvent draws the navy frame and, once DrawTitleRule is
 * called, the rule under the title bar. At each show the program itself asks for, showEvent sets
 * the title, installs the dialog as key filter on its own controls and centres it. eventFilter
 * then turns Escape on any of those controls into reject.
 */
#include "app/BorderlessDialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>

#include <cmath>

#include "controls/Palette.h"
#include "controls/UcStdHeader.h"
#include "platform/Colour.h"
#include "platform/Twips.h"

using platform::BgrColor;

BorderlessDialog::BorderlessDialog(QWidget* parent, const QString& name)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(name);
    // Without mouse tracking, moves arrive only while a button is held, so hovering alone would
    // never reach mouseMoveEvent and CleanControls.
    setMouseTracking(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, BgrColor(Palette::LightGrey));
    setPalette(colours);
    setAutoFillBackground(true);
}

// std::lround rounds to the nearest whole twip, halves away from zero.
int BorderlessDialog::TwipsX(double pixels) { return int(std::lround(pixels * platform::TwipsPerPixel)); }
int BorderlessDialog::TwipsY(double pixels) { return int(std::lround(pixels * platform::TwipsPerPixel)); }

QString BorderlessDialog::TitleFor(const QWidget* dialog) {
    const QString program = QStringLiteral("Tolvane");
    const auto* header = dialog->findChild<UcStdHeader*>(QString(), Qt::FindDirectChildrenOnly);
    const QString caption = header ? header->Caption().trimmed() : QString();
    if (caption.isEmpty()) return program;
    // A caption "Settings" gives "Tolvane - Settings"; a caption that already starts with
    // "Tolvane" is kept as it is.
    return caption.startsWith(program) ? caption : program + QStringLiteral(" - ") + caption;
}

void BorderlessDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(BgrColor(Palette::Navy));
    // The one-pixel pen would put the right and bottom edges just outside the widget at full size,
    // so the rectangle is shrunk by one.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (titleRule_) {
        painter.drawLine(0, 23, width() - 1, 23);
    }
}

void BorderlessDialog::mouseMoveEvent(QMouseEvent* event) {
    CleanControls();
    QDialog::mouseMoveEvent(event);
}

void BorderlessDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Shows from the window system, such as a restore from minimised, leave the title, filters and
    // position as they were.
    if (event->spontaneous()) {
        return;
    }
    if (windowTitle().isEmpty() || titleFromHeader_) {
        setWindowTitle(TitleFor(this));
        // The flag makes later showings refresh the title from the header's current caption even
        // though the title is no longer empty.
        titleFromHeader_ = true;
    }
    // A dialog shown over this one is a child too, but answers its own keys.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control->window() == this) {
            // This runs at each showing, so controls created since the last one get the filter as
            // well.
            control->installEventFilter(this);
        }
    }
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        // On an area 1920 wide starting at x 0, a dialog 400 wide goes to x 760.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

bool BorderlessDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        reject();
        // Consuming the key keeps a focused push button from also taking Escape as a click.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
