#pragma once

#include <QString>

class QFrame;
class QWidget;

// A plain strip of one colour (a BGR value), such as a 1 px rule under a passage; hidden until placed.
QFrame* NewColourStrip(QWidget* parent, const QString& name, long BgrColour);
