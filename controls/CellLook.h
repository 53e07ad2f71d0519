#pragma once

#include "controls/Palette.h"

#include <QRect>
#include <QString>

class QPainter;

// The three looks of the header bars' buttons and of the letter bar's cells. The letter bar's locked
// letter wears the hover look.
enum class CellLook { Standard, Hover, Disabled };

struct CellColours {
    long back;
    long fore;
};

constexpr CellColours ColoursOf(CellLook look) {
    switch (look) {
    case CellLook::Hover:
        return {Palette::Orange, Palette::Navy};
    case CellLook::Disabled:
        return {Palette::LightGrey, Palette::Grey};
    case CellLook::Standard:
        break;
    }
    return {Palette::BlueGrey, Palette::White};
}

// A cell in its look: the background filled, the caption centred in its label, drawn as plain text.
void PaintCell(QPainter& painter, const QRect& background, const QRect& label, const QString& caption, CellLook look);
