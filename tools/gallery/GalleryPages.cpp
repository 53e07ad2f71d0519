/*
 * Builds a gallery page from its name through a fixed table of names and factory functions. The
 * table is a function-local static, built on first use and kept for the program's life.
 * MakeGalleryPage calls the factory of the first matching name, and GalleryPageNames lists the
 * names in table order.
 */
#include "GalleryPages.h"
#include "AnswerItemsPage.h"
#include "ChoiceItemsPage.h"
#include "DictionaryPanelPage.h"
#include "ErrorCorrectionPage.h"
#include "GameItemsPage.h"
#include "LetterControlsPage.h"
#include "LineListPage.h"
#include "PageHeaderPage.h"
#include "VolumePage.h"
#include "WordItemsPage.h"

#include <utility>
#include <vector>

namespace {

using Factory = GalleryPage (*)();

// One row a page: its name and the function that builds it.
const std::vector<std::pair<const char*, Factory>>& Pages() {
    static const std::vector<std::pair<const char*, Factory>> pages = {
        {"page-header", &MakePageHeaderPage},
        {"letters", &LetterControlsPage::Make},
        {"linelists", &MakeLineListPage},
        {"answer-items", &MakeAnswerItemsPage},
        {"game-items", &MakeGameItemsPage},
        {"choice-items", &MakeChoiceItemsPage},
        {"error-correction", &MakeErrorCorrectionPage},
        {"word-items", &MakeWordItemsPage},
        {"dictionary-panel", &MakeDictionaryPanelPage},
        {"volume", &VolumePage::Make},
    };
    return pages;
}

} // namespace

GalleryPage MakeGalleryPage(const QString& name) {
    for (const auto& [pageName, make] : Pages()) {
        if (name == QLatin1String(pageName)) return make();
    }
    // An unknown name gives a default GalleryPage with a null widget and an empty ApplyLooks, so
    // callers must check the widget before using either.
    return {};
}

QStringList GalleryPageNames() {
    QStringList names;
    for (const auto& page : Pages()) names.append(QLatin1String(page.first));
    return names;
}
