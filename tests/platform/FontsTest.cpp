/*
 * Checks that after InstallFontSubstitutions each requested family resolves, through QFontInfo, to
 * the free family listed for it. Families not installed on the machine are collected instead of
 * checked, and the test is skipped at the end with their names.
 */
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

using namespace platform;

TEST(Fonts, RequestedFamiliesResolveToTheInstalledFreeFonts) {
    InstallFontSubstitutions();
    const struct {
        const char* asked;
        const char* installed;
    } cases[] = {{"Verdana", "DejaVu Sans"},
                 {"Courier New", "Liberation Mono"},
                 {"Arial", "Liberation Sans"},
                 {"Comic Sans MS", "Comic Neue"}};
    QStringList missing;
    for (const auto& c : cases) {
        if (!QFontDatabase::hasFamily(c.installed)) {
            missing << c.installed;
            continue;
        }
        EXPECT_EQ(QFontInfo(QFont(c.asked)).family(), c.installed) << c.asked;
    }
    // The skip comes after the loop, so the families that are installed have still been checked.
    if (!missing.isEmpty()) {
        GTEST_SKIP() << "not installed here (scripts/install-deps.sh installs them): "
                     << missing.join(", ").toStdString();
    }
}
