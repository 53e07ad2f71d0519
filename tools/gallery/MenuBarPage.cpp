/*
 * Builds four menu bars stacked one per 122-pixel row, each under a small Verdana heading. The
 * constructor sets what can be set before showing: titles, counters and exam mode. It stores the
 * hover and lock steps in looks_ as closures, because showing lays the bars out anew. ApplyLooks
 * runs the closures in the order they were added, and each moves the pointer to fixed spots: a top
 * button's caption found from its index, one of the two window pictures, or the product name.
 */
#include "MenuBarPage.h"

#include "GalleryHelpers.h"

#include "controls/LabelText.h"
#include "controls/TolvaneMenu.h"
#include "platform/Clock.h"

#include <QLabel>

namespace {

using namespace gallery;

constexpr int RowHeight = 122;

// The middle of a top button's caption, and of the two window pictures.
QPoint Caption(int index) { return QPoint(117 * index + 40, 40); }
const QPoint ExitPicture(789, 9);
const QPoint MinimizePicture(774, 9);
const QPoint ProductName(10, 24);

} // namespace

MenuBarPage::MenuBarPage(QWidget* parent) : QWidget(parent) {
    // Places the heading at the top of the row and the bar 18 pixels under it; for index 3 the
    // label goes to y 366 and the bar to y 384.
    const auto row = [this](int index, const QString& heading) {
        auto* label = new QLabel(heading, this);
        label->setFont(VerdanaFont(8));
        label->move(0, index * RowHeight);
        auto* bar = new TolvaneMenu(this);
        bar->move(0, index * RowHeight + 18);
        return bar;
    };

    auto* hovered = row(0, QStringLiteral("TolvaneMenu: button 2 hovered, exit picture hovered; Ok 12, Mistakes 3"));
    hovered->setTitel(QStringLiteral("Grammar: the past simple"));
    hovered->setOk(12);
    hovered->setMistakes(3);
    looks_.push_back([hovered] {
        PointerMove(hovered, Caption(2));
        PointerMove(hovered, ExitPicture);
    });

    auto* locked = row(1, QStringLiteral("Locked 1 with button 4 hovered; minimize picture hovered; counts 0"));
    locked->setTitel(QStringLiteral("Practice: phrasal verbs"));
    looks_.push_back([locked] {
        locked->setLocked(1);
        PointerMove(locked, Caption(4));
        PointerMove(locked, MinimizePicture);
    });

    auto* exam =
        row(2, QStringLiteral("Exam mode, set before showing: heading and clock, no counts; button 3 hovered"));
    exam->setTitel(QStringLiteral("Paper 3: Use of English, part 1"));
    // The exam start is put 950'000 before the monotonic now, so the bar's clock opens with that
    // much time already gone instead of at zero.
    exam->SetExamMode(true, platform::CurrentClock().MonotonicMs() - 950'000, 3600);
    looks_.push_back([exam] { PointerMove(exam, Caption(3)); });

    auto* after =
        row(3, QStringLiteral("Exam mode switched off after showing, then showframe False; product name hovered"));
    after->setTitel(QStringLiteral("Dictionary"));
    after->SetExamMode(true, platform::CurrentClock().MonotonicMs(), 5400);
    looks_.push_back([after] {
        // Exam mode was switched on before showing and is switched off only here, after showing,
        // so this row shows the bar leaving exam mode; nullopt passes no start time.
        after->SetExamMode(false, std::nullopt, 0);
        after->setShowframe(false);
        PointerMove(after, ProductName);
    });

    // 798 wide and four rows of 122 tall, 488 pixels in all.
    resize(798, 4 * RowHeight);
}

void MenuBarPage::ApplyLooks() {
    // Runs every stored step in insertion order, row 0 first; a second call repeats each pointer
    // move.
    for (const auto& look : looks_) {
        look();
    }
}
