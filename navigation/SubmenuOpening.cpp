/*
 * Opens the child layer beside a clicked menu row. OpenSubmenu hides the child and gathers the
 * frame's state into a SubmenuContext. ChooseSubmenu picks a SubmenuSource, and
 * BuildSubmenuEntries turns that source into the entry list. The list's width feeds PlaceSubmenu,
 * whose placement sizes and positions the child before it is filled and shown above its parent. A
 * list read from the learners' file goes through LearnersFile::Telling, so a file that cannot be
 * read stops the opening.
 */
#include "navigation/SubmenuOpening.h"

#include <QLabel>
#include <QPoint>
#include <QPointF>
#include <QWidget>

#include "app/LearnersFile.h"
#include "app/mdlGlobalConst.h"
#include "common/DoEvents.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcMenuTolvane.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/MenuPath.h"
#include "navigation/MenuWidth.h"
#include "navigation/SubmenuPlacement.h"
#include "navigation/mdlMenu.h"
#include "platform/AppError.h"
#include "platform/DialogSeams.h"
#include "platform/Twips.h"

namespace mdlMenu {

using mdlGlobalConst::gCurrentUser;

// Each source kind builds its list its own way; FixedList copies its entries in order. UserEntries
// puts the current user's caption after the stored users, flagged true.
MenuEntryList BuildSubmenuEntries(const SubmenuSource& source, const QString& CurrentUser) {
    switch (source.kind) {
    case SubmenuSource::FixedList: {
        MenuEntryList list;
        for (const MenuEntry& entry : source.Fixed) list.Append(entry);
        return list;
    }
    case SubmenuSource::Entries:
        return GetMenuEntries(source.Param, source.EntryKind);
    case SubmenuSource::UnitEntries:
        // The unit SQL and its parameters first yield a UnitID through GetField, and that value is
        // the parameter of the entry list.
        return GetMenuEntries(GetField(source.UnitSql, "UnitID", source.ForceSingle, source.UnitParams),
                              source.EntryKind);
    case SubmenuSource::UserEntries: {
        MenuEntryList list = GetMenuEntries(QStringLiteral("user"), {});
        list.Append({CurrentUserCaption(CurrentUser), true});
        return list;
    }
    case SubmenuSource::NotActive:
    case SubmenuSource::NoList:
        break;
    }
    // Reached by NotActive and NoList, which break out of the switch, and by any kind the switch
    // does not name.
    throw platform::AppError(platform::Err::ObjectError, "MenuClick", "No entry list for this menu");
}

namespace {

// The position of widget's top-left corner in the coordinates of host, in twips.
QPointF TwipsIn(const QWidget* host, const QWidget* widget) {
    // Mapping through global coordinates lets widget lie anywhere, not only inside host; the pixel
    // point is then scaled by TwipsPerPixel.
    return QPointF(host->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0)))) * float(platform::TwipsPerPixel);
}

// Raising in this order leaves second on top of first.
void BringToFront(UcMenuTolvane* first, UcMenuTolvane* second) {
    first->raise();
    second->raise();
}

} // namespace

void OpenSubmenu(ExerciseScreen& screen, int Index, int LocalIndex, const QString& Button, float posTop) {
    UcMenuTolvane* parent = screen.mnTV(Index);
    // Only layers 0 and 1 have a child: Index 2 or more gives nullptr and the throw below, as does
    // a layer mnTV cannot return.
    UcMenuTolvane* child = Index < 2 ? screen.mnTV(Index + 1) : nullptr;
    if (!parent || !child) {
        throw platform::AppError(platform::Err::ObjectError, "MenuClick",
                                 "No menu layer below layer " + QString::number(Index));
    }
    QWidget* host = child->parentWidget();

    // The child is hidden before the context is read. So a click in layer 0 hides layer 1 and
    // Layer1Shown reads false, while a click in layer 1 sees layer 1 shown.
    child->hide();
    child->setMenuLayer(short(Index + 1));
    BringToFront(child, parent);
    DoEvents();

    SubmenuContext context;
    context.Caption = Button;
    context.ParentPath = parent->ParentMenu();
    context.TopButton = TopButtonOfPath(screen.mnTV(0)->ParentMenu());
    context.Layer1Path = screen.mnTV(1)->ParentMenu();
    context.Layer1Shown = screen.mnTV(1)->Visible();
    context.LocalIndex = LocalIndex;
    context.CurrentUser = gCurrentUser;
    const SubmenuSource source = ChooseSubmenu(context);
    // The child stays hidden and the parent's submenu flag is left as it was.
    if (source.kind == SubmenuSource::NotActive) {
        platform::PlatformMsgBox("The function (" + Button + ") is not active yet1", platform::vbOKOnly);
        return;
    }
    // A list of the learners' file tells what keeps it from being read, and no layer opens.
    MenuEntryList list;
    const auto build = [&list, &source] { list = BuildSubmenuEntries(source, gCurrentUser); };
    if (source.kind == SubmenuSource::Entries && ReadsLearnersFile(source.Param, source.EntryKind)) {
        // When Telling returns false the list is never used: the child stays hidden and nothing is
        // placed.
        if (!LearnersFile::Telling(screen.Window(), build)) return;
    } else {
        build();
    }

    SubmenuFrame frame;
    frame.ParentLeft = float(parent->Left());
    frame.ParentTop = float(parent->Top());
    frame.ParentWidth = float(parent->Width());
    frame.RowTop = posTop;
    // Without a host, BarTop and AreaLeft fall back to 0 and placement starts from the screen's
    // origin.
    frame.BarTop = host ? float(TwipsIn(host, screen.Menu()).y()) : 0.0f;
    frame.AreaLeft = host && screen.lblSpecialBG() ? float(TwipsIn(host, screen.lblSpecialBG()).x()) : 0.0f;
    // The panel sizes itself from its entries within its limits; the width decides on which side it opens.
    frame.ListWidth = GetMenuWidth(&screen, list.Entries);
    const SubmenuPlacement place = PlaceSubmenu(frame);
    // PlaceSubmenu's Left and Top are already rounded to whole twips.
    child->setLeft(place.Left);
    child->setTop(place.Top);
    child->setMaxHeight(place.MaxHeight);
    child->setMaxWidth(place.MaxWidth);
    child->SetEntries(list);
    DoEvents();

    child->show();
    parent->setSubMenuActive(true);
    // The child's path is the parent's path, a colon and the caption, so parent path "1" and
    // caption "grammar" give "1:grammar", the form the submenu rules match on.
    child->setParentMenu(parent->ParentMenu() + ":" + Button);
    child->setAccessibleName(Button);
    BringToFront(child, parent);
    DoEvents();
    // Raising again after the events are processed leaves the child on top of its parent.
    BringToFront(parent, child);
}

} // namespace mdlMenu
