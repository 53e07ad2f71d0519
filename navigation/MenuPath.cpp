/*
 * Maps the parts of a menu path to what they name: the first element to a top button, a theme
 * element to its content table, and the current user to a caption. Each lookup is a linear scan
 * over fixed values.
 */
#include "navigation/MenuPath.h"

#include <QList>
#include <QPair>

#include "controls/TopButtons.h"
#include "platform/Themes.h"

namespace mdlMenu {

std::optional<short> TopButtonOfPath(const QString& First) {
    // Compares text against each number from ProductName up to, not including, EmptyField, so "03"
    // or " 3" never matches.
    for (short button = TopButtons::ProductName; button < TopButtons::EmptyField; ++button) {
        if (First == QString::number(button)) return button;
    }
    return std::nullopt;
}

QString ThemeOfPath(const QString& PathTheme) {
    static const QList<QPair<QString, QString>> themes = {
        {"word games", Themes::WordGames}, {"use of english", Themes::UseOfEnglish}, {"vocabulary", Themes::Vocabulary},
        {"grammar", Themes::Grammar},      {"listening", Themes::Listening},         {"reading", Themes::Reading},
    };
    for (const auto& [path, theme] : themes) {
        if (PathTheme == path) return theme;
    }
    return {};
}

QString CurrentUserCaption(const QString& CurrentUser) { return "current user: " + CurrentUser; }

} // namespace mdlMenu
