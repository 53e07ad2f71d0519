/*
 * Builds a white work area with a heading, a status line and three UcMenuTolvane panels, one per
 * menu layer. The panels are fed from a hash that maps each caption to the list it opens, and the
 * empty string keys the top list. Each panel's Click goes to MenuClick, which either reports a
 * leaf or closes deeper layers, places the next panel beside the clicked row and fills it.
 * clearSubmenu goes to CloseBelow. On first show a zero-delay timer runs ApplyLooks, which clicks
 * through layers 0 and 1 and scrolls layer 2; after that the panels answer the pointer. Panel
 * positions are kept in twips, converted from pixels.
 */
#include "MenuPanelPage.h"

#include "GalleryHelpers.h"

#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcMenuTolvane.h"
#include "controls/models/MenuEntryList.h"
#include "platform/Colour.h"
#include "platform/Twips.h"

#include <QHash>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

#include <array>
#include <vector>

using platform::BgrColor;
using platform::PixelsToTwips;

namespace {

using namespace gallery;

constexpr QSize MenuPageSize(800, 420);
constexpr int AreaTop = 40; // the work area under the heading, where the layers may reach
// One pixel expressed in twips, used to nudge the child panel against its parent.
constexpr int Px = platform::TwipsPerPixel;

// A menu list as the menu code hands it over.
MenuEntryList EntryList(const std::vector<MenuEntry>& entries) {
    MenuEntryList list;
    for (const MenuEntry& entry : entries) {
        list.Append(entry);
    }
    return list;
}

MenuEntryList PresentTenseExercises() {
    MenuEntryList list;
    const QStringList kinds{QStringLiteral("Simple or continuous"), QStringLiteral("Stative verbs"),
                            QStringLiteral("Time expressions")};
    // The entries cycle the three kinds and number each group of three: k 0, 1, 2 give the three
    // kinds with 1, k 3 gives "Simple or continuous 2", and k 23 gives "Time expressions 8".
    for (int k = 0; k < 24; ++k) {
        list.Append({QStringLiteral("%1 %2").arg(kinds[k % 3]).arg(k / 3 + 1), false});
    }
    return list;
}

// The sample menu: the list each caption with children opens.
QHash<QString, MenuEntryList> SampleMenu() {
    QHash<QString, MenuEntryList> menu;
    // The top list sits under the empty QString, which the constructor reads for layer 0. The same
    // key also answers the lookup when the Null caption row in the grammar list is clicked.
    menu.insert(QString(), EntryList({{QStringLiteral("grammar"), true},
                                      {QStringLiteral("vocabulary"), true},
                                      {QStringLiteral("--"), false},
                                      {QStringLiteral("word games"), true},
                                      {QStringLiteral("listening drills"), true},
                                      {QStringLiteral("demo exercises"), false}}));
    // Only "grammar" and "Present tenses" have lists behind them; the other captions marked as
    // having children end in MenuClick's "No sample list" branch.
    menu.insert(QStringLiteral("grammar"),
                EntryList({{QStringLiteral("Present tenses"), true},
                           {QStringLiteral("Past tenses"), true},
                           {QStringLiteral("Conditionals"), true},
                           {QString(), true},
                           {QStringLiteral("Modal verbs and the many shades of their meaning"), true},
                           {QStringLiteral("Reported speech"), true}}));
    menu.insert(QStringLiteral("Present tenses"), PresentTenseExercises());
    return menu;
}

// Aims 20 pixels in from the left and 9 pixels below the row's top, as the panel's model laid it
// out; at() needs the row to exist.
QPoint MenuRowPoint(const UcMenuTolvane* panel, int row) { return QPoint(20, panel->Model().Rows().at(row).top + 9); }

class MenuPanelPage : public QWidget {
public:
    explicit MenuPanelPage(QWidget* parent) : QWidget(parent), menu_(SampleMenu()) {
        resize(MenuPageSize);
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, BgrColor(Palette::White));
        setPalette(white);

        auto* heading = new QLabel(QStringLiteral("UcMenuTolvane: layer 0 and layer 1 with a child open (\"--\" "
                                                  "separator, Null caption, wide caption), layer 2 scrolled two "
                                                  "steps, pointer on its down arrow"),
                                   this);
        heading->setFont(VerdanaFont(8));
        heading->setGeometry(10, 8, MenuPageSize.width() - 20, 28);
        heading->setWordWrap(true);
        status_ = new QLabel(this);
        status_->setFont(VerdanaFont(8));
        status_->setGeometry(10, MenuPageSize.height() - 20, MenuPageSize.width() - 20, 16);

        // The lambda captures the layer index, so MenuClick knows which panel sent the click.
        for (int layer = 0; layer < int(layers_.size()); ++layer) {
            auto* panel = new UcMenuTolvane(this);
            panel->hide();
            panel->setMenuLayer(short(layer));
            connect(panel, &UcMenuTolvane::Click, this,
                    [this, layer](short LocalIndex, const QString& Button, bool Active, float, float posTop) {
                        MenuClick(layer, LocalIndex, Button, Active, posTop);
                    });
            connect(panel, &UcMenuTolvane::clearSubmenu, this, [this](short ParentMenu) { CloseBelow(ParentMenu); });
            layers_[layer] = panel;
        }
        UcMenuTolvane* top = layers_[0];
        // Layer 0 goes 20 pixels in and 10 pixels under the work area's top.
        top->Move(PixelsToTwips(20), PixelsToTwips(AreaTop + 10));
        top->SetEntries(menu_.value(QString()));
        // This is the root of the path that each opened child extends with ":" and its caption,
        // for example "1:grammar:Present tenses".
        top->setParentMenu(QStringLiteral("1"));
        top->show();
    }

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // The flag means only the first show applies the looks; later shows leave the panels as
        // the user left them.
        if (!looksApplied_) {
            looksApplied_ = true;
            // The zero-delay timer moves the clicks to the event loop, after this show event has
            // been handled.
            QTimer::singleShot(0, this, [this] { ApplyLooks(); });
        }
    }

private:
    void ApplyLooks() {
        // The order matters: row 0 of layer 0 ("grammar") opens layer 1, and only then does layer
        // 1's row 0 ("Present tenses") exist to open layer 2.
        PointAndClick(layers_[0], MenuRowPoint(layers_[0], 0));
        PointAndClick(layers_[1], MenuRowPoint(layers_[1], 0));
        UcMenuTolvane* third = layers_[2];
        // Aims 10 pixels above layer 2's bottom edge; two clicks there give the two scroll steps.
        const QPoint downRow(10, third->height() - 10);
        PointAndClick(third, downRow);
        PointAndClick(third, downRow);
    }

    // What the program's menu code does with a click: open the next layer beside a row with children,
    // report a leaf.
    void MenuClick(int layer, int LocalIndex, const QString& Button, bool Active, float posTop) {
        // A row without children only updates the status line; the open layers stay as they are.
        if (!Active) {
            status_->setText(
                QStringLiteral("Leaf clicked: \"%1\", entry %2 of layer %3").arg(Button).arg(LocalIndex).arg(layer));
            return;
        }
        // The deepest layer has no panel below it, and captions with no list also stop here.
        if (layer + 1 >= int(layers_.size()) || !menu_.contains(Button)) {
            status_->setText(QStringLiteral("No sample list behind \"%1\"").arg(Button));
            return;
        }
        UcMenuTolvane* parent = layers_[layer];
        UcMenuTolvane* child = layers_[layer + 1];
        // Deeper layers are closed first, so a submenu opened earlier from another row vanishes
        // before this child is refilled.
        CloseBelow(short(layer));
        child->setMenuLayer(short(layer + 1));
        // The child's left edge overlaps the parent's right edge by one pixel, and its top follows
        // the clicked row's posTop, raised by two pixels.
        child->Move(parent->Left() + parent->Width() - Px, parent->Top() + int(posTop) - 2 * Px);
        // The height is measured from the child's own top, so the child may reach down to 24
        // pixels above the page's bottom.
        child->setMaxHeight(float(PixelsToTwips(MenuPageSize.height() - 24) - child->Top()));
        child->SetEntries(menu_.value(Button));
        child->show();
        child->raise();
        parent->setSubMenuActive(true);
        child->setParentMenu(parent->ParentMenu() + QLatin1Char(':') + Button);
        status_->setText(QStringLiteral("Opened \"%1\" (entry %2 of layer %3)").arg(Button).arg(LocalIndex).arg(layer));
    }

    void CloseBelow(short layer) {
        // Walks from the deepest layer up to the one just under `layer`, hiding each and clearing
        // the submenu flag of the panel above it. For layer 0 this hides panels 2 and 1; for layer
        // 2 it does nothing.
        for (int deeper = int(layers_.size()) - 1; deeper > layer; --deeper) {
            layers_[deeper]->hide();
            layers_[deeper - 1]->setSubMenuActive(false);
        }
    }

    QHash<QString, MenuEntryList> menu_;
    std::array<UcMenuTolvane*, 3> layers_{};
    QLabel* status_ = nullptr;
    bool looksApplied_ = false;
};

} // namespace

QWidget* MakeMenuPanelPage(QWidget* parent) { return new MenuPanelPage(parent); }
