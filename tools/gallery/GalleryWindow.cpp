/*
 * Builds the gallery's main window, placing each control at fixed pixel positions under a Verdana
 * heading and setting it up in the constructor. A look that needs a pointer, focus or status
 * change is queued in looks_ as a closure instead of being applied at once. ApplyLooks runs those
 * closures in the order they were queued, so it must be called after the window is shown. The menu
 * bar page and the menu panel page are stacked at the bottom, and the window grows taller to fit
 * them.
 */
#include "GalleryWindow.h"

#include "GalleryHelpers.h"
#include "MenuBarPage.h"
#include "MenuPanelPage.h"

#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/ProgressBar.h"
#include "controls/UcButton.h"
#include "controls/UcCheckBox.h"
#include "controls/UcRadioButton.h"
#include "controls/UcRadioSmall.h"
#include "controls/UcStdHeader.h"
#include "controls/UcText.h"
#include "controls/UcTextField.h"
#include "platform/Colour.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>

#include <algorithm>

using platform::BgrColor;

namespace {

using namespace gallery;

// Delivers a tab-reason focus-in event straight to the control through sendEvent, so the control
// draws its focused look without a setFocus call.
void FocusIn(QWidget* control) {
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &focus);
}

// Horizontal distance between buttons in a row: the six status buttons start at 10, 130, …, 610.
constexpr int ButtonPitch = 120;

} // namespace

GalleryWindow::GalleryWindow() {
    setWindowTitle(QStringLiteral("tvObjDemo controls"));
    setAutoFillBackground(true);
    // This grey palette is kept and given to the dialog's inner widget later, so the dialog's
    // inside matches the window.
    QPalette background = palette();
    background.setColor(QPalette::Window, BgrColor(Palette::LightGrey));
    setPalette(background);
    resize(820, 700);

    Heading(QStringLiteral("UcStdHeader: normal; close picture hovered"), 8);
    auto* header = Place<UcStdHeader>(10, 28);
    header->resize(380, 40);
    header->setCaption(QStringLiteral("Sound settings"));
    auto* hovered = Place<UcStdHeader>(410, 28);
    hovered->resize(380, 23);
    hovered->setCaption(QStringLiteral("A title far too long to fit into the bar, so it is clipped at its end"));
    // The pointer goes 10 px inside the right edge of the 23-px-high bar, the spot the heading
    // calls the close picture. It is queued because showing the control would repaint its resting
    // look.
    looks_.push_back([hovered] { PointerMove(hovered, QPoint(hovered->width() - 10, 10)); });

    Heading(QStringLiteral("UcButton: Status 0 to 5"), 62);
    // Shows statuses 0 to 5. Each status is set only in the queued look, so the button shows it
    // after the window is shown.
    for (int status = 0; status <= 5; ++status) {
        auto* button = Place<UcButton>(10 + status * ButtonPitch, 82);
        button->setCaption(QStringLiteral("Status %1").arg(status));
        button->setEnabled(true);
        // status is captured by value because the closure runs after this loop has ended.
        looks_.push_back([button, status] { button->setStatus(status); });
    }
    Heading(QStringLiteral("UcButton: hover; focus; focus, hover, Clean; never enabled, clicked; long caption"), 114);
    const QStringList interactions{QStringLiteral("Hover"), QStringLiteral("Focus"), QStringLiteral("Focus+Clean"),
                                   QStringLiteral("Disabled"), QStringLiteral("A caption that does not fit")};
    // Index 3 ("Disabled") is the one button left disabled. Index 4 only shows a caption too long
    // for the button.
    for (int i = 0; i < interactions.size(); ++i) {
        auto* button = Place<UcButton>(10 + i * ButtonPitch, 134);
        button->setCaption(interactions[i]);
        button->setEnabled(i != 3);
        looks_.push_back([button, i] {
            // Every enabled button gets status 2 first, so its hover, focus or Clean look is drawn
            // over that status.
            if (i != 3) {
                button->setStatus(2);
            }
            switch (i) {
            case 0:
                PointerMove(button, QPoint(5, 12));
                break;
            case 1:
                FocusIn(button);
                break;
            case 2:
                FocusIn(button);
                PointerMove(button, QPoint(40, 12));
                button->Clean();
                break;
            // The disabled button gets a click, so the look after a click on a never-enabled
            // button can be checked.
            case 3:
                Click(button, QPoint(40, 12));
                break;
            // The long caption (index 4) needs no interaction beyond status 2.
            default:
                break;
            }
        });
    }

    Heading(QStringLiteral("UcTextField: plain; password; highlighted; caption never written; long text"), 168);
    // Five 150-px fields at a 160-px pitch start at 10, 170, 330, 490 and 650, so the last one
    // ends at 800 inside the 820-px window.
    const int fieldWidth = 150;
    auto* plain = Place<UcTextField>(10, 188);
    plain->resize(fieldWidth, 41);
    plain->setCaption(QStringLiteral("User name"));
    plain->setText(QStringLiteral("Mara Ilves"));
    auto* password = Place<UcTextField>(170, 188);
    password->resize(fieldWidth, 41);
    password->setCaption(QStringLiteral("Password"));
    password->setPassword(true);
    password->setText(QStringLiteral("secret"));
    auto* highlighted = Place<UcTextField>(330, 188);
    highlighted->resize(fieldWidth, 41);
    highlighted->setCaption(QStringLiteral("Repeat password"));
    highlighted->setHighlight(true);
    auto* unnamed = Place<UcTextField>(490, 188);
    unnamed->resize(fieldWidth, 41);
    auto* longText = Place<UcTextField>(650, 188);
    longText->resize(fieldWidth, 41);
    longText->setCaption(QStringLiteral("A caption much longer than the field is wide"));
    // 200 characters, far wider than a 150-px field, to show how overflowing text is drawn.
    longText->setText(QString(200, QLatin1Char('w')));

    Heading(QStringLiteral("UcText: shown; after Rearange"), 240);
    auto* pageLimit = Place<UcText>(10, 260);
    pageLimit->setCaption(QStringLiteral("Pages"));
    auto* rearranged = Place<UcText>(170, 260);
    rearranged->setCaption(QStringLiteral("Page limit"));
    // Rearange runs only after showing, matching the heading's "after Rearange".
    looks_.push_back([rearranged] { rearranged->Rearange(); });

    Heading(QStringLiteral("UcCheckBox: unchecked; checked; Value 2; two-line caption"), 294);
    auto* unchecked = Place<UcCheckBox>(10, 314);
    unchecked->setCaption(QStringLiteral("mute all"));
    auto* checked = Place<UcCheckBox>(170, 314);
    checked->setCaption(QStringLiteral("Nouns"));
    // Values 1 and 2 give the heading's "checked" and "Value 2" looks. The other boxes keep their
    // initial value.
    checked->setValue(1);
    auto* two = Place<UcCheckBox>(330, 314);
    two->setCaption(QStringLiteral("Value 2"));
    two->setValue(2);
    auto* twoLines = Place<UcCheckBox>(490, 314);
    twoLines->setCaption(QStringLiteral("First line\nsecond line"));

    Heading(QStringLiteral("UcRadioButton: off, on; UcRadioSmall on white: off, on"), 348);
    auto* off = Place<UcRadioButton>(10, 368);
    off->setCaption(QStringLiteral("German"));
    auto* on = Place<UcRadioButton>(170, 368);
    on->setCaption(QStringLiteral("French"));
    // Locking gives the "on" look. The unlocked neighbour is the "off" look.
    on->setLocked(true);
    auto* smallOff = Place<UcRadioSmall>(330, 369);
    smallOff->setCaption(QStringLiteral("A4"));
    auto* smallOn = Place<UcRadioSmall>(490, 369);
    smallOn->setCaption(QStringLiteral("Letter"));
    smallOn->setLocked(true);

    Heading(QStringLiteral("ProgressBar: 0, 1, 25, 50, 99 steps (as the splash screen leaves it), 100"), 402);
    // Each bar is driven one step at a time with PaintBar(k-1, k), like the splash screen. For 25
    // that is 25 calls, from (0,1) to (24,25). For 0 there are no calls.
    const QList<short> values{0, 1, 25, 50, 99, 100};
    for (int i = 0; i < values.size(); ++i) {
        // Two rows of three, 220 px apart across and 24 px down. For example, i = 4 (value 99)
        // lands at (230, 448).
        auto* bar = Place<ProgressBar>(10 + (i % 3) * 220, 424 + (i / 3) * 24);
        for (short k = 1; k <= values[i]; ++k) {
            bar->PaintBar(short(k - 1), k);
        }
        // The value's label sits 204 px right of its bar's left edge, on the same line.
        Note(QString::number(values[i]), 10 + (i % 3) * 220 + 204, 424 + (i / 3) * 24);
    }

    Heading(QStringLiteral("A dialog: title bar at 1,1, navy frame, standard buttons"), 480);
    // The dialog is two plain widgets: a navy outer one and a grey inner one inset by 1 px on each
    // side. That leaves a 1-px navy frame.
    auto* dialog = new QWidget(this);
    dialog->setGeometry(10, 500, 300, 120);
    dialog->setAutoFillBackground(true);
    QPalette frame = dialog->palette();
    frame.setColor(QPalette::Window, BgrColor(Palette::Navy));
    dialog->setPalette(frame);
    auto* inner = new QWidget(dialog);
    inner->setGeometry(1, 1, 298, 118);
    inner->setAutoFillBackground(true);
    inner->setPalette(background);
    auto* dialogHeader = new UcStdHeader(inner);
    dialogHeader->setGeometry(0, 0, 298, 23);
    dialogHeader->setCaption(QStringLiteral("Message"));
    auto* message = new QLabel(QStringLiteral("Do you want to save your answers?"), inner);
    message->setFont(VerdanaFont());
    message->setGeometry(10, 35, 280, 30);
    for (int i = 0; i < 2; ++i) {
        auto* button = new UcButton(inner);
        button->move(55 + i * 100, 80);
        button->setCaption(i == 0 ? QStringLiteral("Yes") : QStringLiteral("No"));
        button->setEnabled(true);
        // Both dialog buttons take status 2 once shown, like the enabled buttons above.
        looks_.push_back([button] { button->setStatus(2); });
    }

    auto* menuBars = new MenuBarPage(this);
    menuBars->move(10, 640);
    // The menu bar page has its own ApplyLooks, which is chained into this window's queue.
    looks_.push_back([menuBars] { menuBars->ApplyLooks(); });

    QWidget* menuPanels = MakeMenuPanelPage(this);
    // The menu panels go 10 px below the menu bar page. The height is the larger of the current
    // 700 and their bottom plus 10, so nothing is cut off.
    menuPanels->move(10, menuBars->geometry().bottom() + 10);
    resize(820, std::max(height(), menuPanels->geometry().bottom() + 10));
}

// Runs every queued look in insertion order, from the header hover through the menu bars.
void GalleryWindow::ApplyLooks() {
    for (const auto& look : looks_) {
        look();
    }
}

// Every heading starts at x = 10. Only the top varies.
void GalleryWindow::Heading(const QString& text, int top) { Note(text, 10, top); }

void GalleryWindow::Note(const QString& text, int left, int top) {
    auto* label = new QLabel(text, this);
    QFont font = VerdanaFont(8);
    label->setFont(font);
    label->move(left, top);
}

template <class Control>
Control* GalleryWindow::Place(int left, int top) {
    // Each control is parented to the window, so Qt deletes it with the window. Control needs a
    // constructor that takes a QWidget* parent.
    auto* control = new Control(this);
    control->move(left, top);
    return control;
}
