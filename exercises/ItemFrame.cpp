/*
 * Makes the light grey, hidden, mouse-tracking frames that hold a page of items, and sizes each
 * one to a column of items below the second header.
 */
#include "exercises/ItemFrame.h"

#include <QFrame>
#include <QPalette>

#include "controls/Palette.h"
#include "platform/Colour.h"

QFrame* NewItemFrame(QWidget* parent, const QString& name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    QPalette back = frame->palette();
    back.setColor(QPalette::Window, platform::BgrColor(Palette::LightGrey));
    frame->setPalette(back);
    frame->setAutoFillBackground(true);
    frame->setMouseTracking(true);
    frame->hide();
    return frame;
}

void PlaceItemFrame(QFrame& Frame, int Left, const QWidget& Header, QSize Item, int Rows, ItemFrameMargins Margins) {
    // With a 300×40 item, 10 rows and TenItemColumn, the frame is 400 + 108 = 508 px high and
    // starts 40 px below the header's bottom edge.
    Frame.setGeometry(Left, Header.y() + Header.height() + Margins.Gap, Item.width(),
                      Rows * Item.height() + Margins.ExtraHeight);
}
