// The list of accounts ("switch user") a learner opens, at 10, 1,000 and 100,000 accounts: the click on
// "switch user" in the user menu of the main screen until the list's layer is shown and its pending events
// (paints included) have run, and one step down the shown list. Beside it, in the same run, the list read
// and measured whole before it shows, as the menus did before they read long lists as they scroll. Runs on
// Qt's offscreen platform against the built content database, with a learners' file of its own.
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "OffscreenApplication.h"
#include "app/RecordLookup.h"
#include "app/mdlGlobalConst.h"
#include "controls/UcMenuTolvane.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenu.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "support/ScopedDialogSeams.h"

namespace {

constexpr float kTwips = 15;

// The accounts of the learners' file: DefaultUser and Count made-up ones.
void SetAccounts(long Count) {
    static long current = -1;
    if (Count == current) return;
    mdlGlobalConst::gDatabase->Execute("DELETE FROM Users WHERE Username <> 'DefaultUser';");
    mdlGlobalConst::gDatabase->Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                       "INSERT INTO Users (Username, Password) "
                                       "SELECT printf('learner%06d', i), 'none' FROM n;",
                                       {qlonglong(Count)});
    current = Count;
}

// The program's main screen with the user menu open ("user" clicked in the menu of button 0), on the
// offscreen platform with per-user folders of its own; made once.
frmMain& MainWithUserMenu() {
    static frmMain* main = [] {
        bench::EnsureOffscreenApplication("tvmenulistbench");
        mdlGlobalConst::EnsureDBOpen();
        frmMain::setFirstTickDone(true);
        auto* screen = new frmMain();
        screen->Load();
        screen->tmrClear()->stop();
        screen->show();
        QCoreApplication::processEvents();
        mdlMenuHide::OpenTopMenu(*screen, 0);
        return screen;
    }();
    return *main;
}

// Clicks the row captioned Caption of layer Layer, a row with children, as a learner does.
void OpenRow(frmMain& main, int Layer, const QString& Caption) {
    const std::vector<MenuEntry>& entries = main.mnTV(Layer)->Model().Entries();
    int row = 0;
    while (row < int(entries.size()) && entries[std::size_t(row)].caption != Caption) ++row;
    mdlMenu::MenuClick(&main, Layer, row, Caption, true, 13 * kTwips,
                       float((row * MenuPanelModel::RowHeight + 2) * kTwips));
    QCoreApplication::processEvents();
}

void ShowUserMenu(frmMain& main) {
    OpenRow(main, 0, QStringLiteral("user"));
    if (main.mnTV(1)->isHidden()) throw std::runtime_error("the user menu did not open");
}

// The list of Count made-up accounts and DefaultUser, opened once; its layer.
UcMenuTolvane& OpenAccounts(frmMain& main, long Count) {
    SetAccounts(Count);
    ShowUserMenu(main);
    OpenRow(main, 1, QStringLiteral("switch user"));
    return *main.mnTV(2);
}

// The learner's click: "switch user" clicked until the list of accounts is shown and drawn.
void BM_SwitchUserClick(benchmark::State& state) {
    frmMain& main = MainWithUserMenu();
    const platform::ScopedDialogSeams seams;
    SetAccounts(state.range(0));
    ShowUserMenu(main);
    for (auto _ : state) {
        OpenRow(main, 1, QStringLiteral("switch user"));
    }
    const UcMenuTolvane& list = *main.mnTV(2);
    state.counters["entries_read"] = double(list.Model().Entries().size());
    if (list.isHidden() || list.Model().IsScrolling() != (state.range(0) > 30)) {
        state.SkipWithError("the list of accounts did not show as expected");
    }
}
BENCHMARK(BM_SwitchUserClick)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The part of that click that depends on the list, before and after side by side: the accounts read,
// measured for the layer's placement, given to the layer, which is shown and drawn. Before (second
// argument 1): the whole list, read with the statement the menus used, every caption measured. After (0):
// the list as the menus read it now, its first page and a reader of the rest.
void BM_SwitchUserListShown(benchmark::State& state) {
    frmMain& main = MainWithUserMenu();
    const platform::ScopedDialogSeams seams;
    UcMenuTolvane& list = OpenAccounts(main, state.range(0));
    const bool whole = state.range(1) != 0;
    for (auto _ : state) {
        list.hide();
        MenuEntryList entries;
        if (whole) {
            platform::Recordset rs = mdlMenu::OpenCountedRecordset("Select *  FROM Users ORDER BY Username;");
            for (; !rs.IsEOF(); rs.MoveNext()) entries.Append({rs.Fields("Username").ToString(), false});
        } else {
            entries = mdlMenu::GetMenuEntries(QStringLiteral("switch user"), {});
        }
        benchmark::DoNotOptimize(mdlMenu::GetMenuWidth(&main, entries.Entries));
        list.SetEntries(entries);
        list.show();
        QCoreApplication::processEvents();
    }
    state.counters["entries_read"] = double(list.Model().Entries().size());
}
BENCHMARK(BM_SwitchUserListShown)
    ->ArgNames({"accounts", "whole"})
    ->ArgsProduct({{10, 1000, 100000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// One click on the down arrow of the shown list, again and again: the list read on as it scrolls. The
// list is opened again (untimed) when it reaches its end.
void BM_SwitchUserListStep(benchmark::State& state) {
    frmMain& main = MainWithUserMenu();
    const platform::ScopedDialogSeams seams;
    UcMenuTolvane& list = OpenAccounts(main, state.range(0));
    for (auto _ : state) {
        if (!list.Model().DownArrow().active) {
            state.PauseTiming();
            OpenRow(main, 1, QStringLiteral("switch user"));
            state.ResumeTiming();
        }
        const QPoint down(3, list.height() - 10);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, down, list.mapToGlobal(down), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&list, &event);
        }
        QCoreApplication::processEvents();
    }
    state.counters["entries_read"] = double(list.Model().Entries().size());
}
BENCHMARK(BM_SwitchUserListStep)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
