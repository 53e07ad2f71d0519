/*
 * Measures menu captions on the shared measuring window and turns the widest into a menu panel's
 * width in twips.
 */
#include "navigation/MenuWidth.h"

#include <QFont>

#include <algorithm>
#include <cmath>

#include "common/mdlError.h"
#include "controls/models/MenuPanelModel.h"
#include "navigation/frmMenuWidth.h"
#include "platform/Twips.h"

namespace mdlMenu {

float GetTextWidth(frmMenuWidth* Form, const QString& Text) {
    // Empty text or a missing form gives 0 without touching the form's font.
    if (Text.isEmpty() || !Form) return 0;
    try {
        Form->setFont(QFont(QStringLiteral("Verdana"), 10));
        return Form->TextWidth(Text);
    } catch (...) {
        return 0;
    }
}

float GetMenuWidth(ExerciseScreen* /*Screen*/, const std::vector<MenuEntry>& Items) {
    float widest = 0;
    // A caption that cannot be measured leaves the panel at the width of those that could.
    mdlError::IgnoringFailure([&] {
        frmMenuWidth& form = frmMenuWidth::Instance();
        for (const MenuEntry& item : Items) widest = std::max(widest, GetTextWidth(&form, item.caption));
    });
    // The widest caption is in twips. Dividing by twips per pixel and rounding up gives whole
    // pixels before the panel rule applies: 1000 twips at 15 per pixel is 66.7, so 67.
    const float px = float(platform::TwipsPerPixel);
    return float(platform::PixelsToTwips(MenuPanelModel::PanelWidth(int(std::ceil(widest / px)))));
}

} // namespace mdlMenu
