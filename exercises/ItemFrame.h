#pragma once

#include <QFrame>
#include <QString>

// A frame that holds a screen's items (one page of them): the work area's light grey, hidden until the
// screen shows it, and passing the pointer's moves on so the screen can drop hover looks.
QFrame* NewItemFrame(QWidget* parent, const QString& name);
