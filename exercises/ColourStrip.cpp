/*
 * Builds a named frame filled with one BGR colour through its palette's Window role, hidden until
 * the caller places it.
 */
#include "exercises/ColourStrip.h"

#include <QFrame>
#include <QPalette>

#include "platform/Colour.h"

QFrame* NewColourStrip(QWidget* parent, const QString& name, long BgrColour) {
    auto* strip = new QFrame(parent);
    strip->setObjectName(name);
    QPalette colour = strip->palette();
    colour.setColor(QPalette::Window, platform::BgrColor(BgrColour));
    strip->setPalette(colour);
    // Without auto fill, the Window colour set above would not be painted behind the frame.
    strip->setAutoFillBackground(true);
    strip->hide();
    return strip;
}
