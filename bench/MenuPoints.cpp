// Where a learner clicks to reach a screen, found by the program's own menus rather than guessed: the
// main screen is made in-process on Qt's offscreen platform for the screen size given, with the built
// content and fresh per-user folders, and the path is walked with clicks: the top button, then each caption
// in the layer that opened; a step "=Caption" is the button of that caption on the window the click before
// opened (the translation settings' "Start", the "Yes" of a question). Every click's point is printed as
// "x y" on a line of its own, in pixels from the middle of the window that holds it (every screen covers
// the screen and centres its design area, every dialog on the way is centred on the screen); the last step
// is only found, not clicked, and a question asked on the way is answered "No".
//
//   tvmenupoints WIDTH HEIGHT BUTTON STEP...
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/Forms.h"
#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcButton.h"
#include "controls/UcMenuTolvane.h"
#include "exams/ExamLeaves.h"
#include "exercises/frmDicoSettingsTransl.h"
#include "navigation/ScreenSwitch.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenuHide.h"

namespace {

// The point of a row a learner aims at: a little into the caption, halfway down the row.
constexpr int kIntoCaption = 13;

// A point of a widget, in its window's pixels.
struct Point {
    QWidget* window;
    QPoint at;
};

Point In(QWidget* widget, QPoint at) { return {widget->window(), widget->mapTo(widget->window(), at)}; }

void Print(const Point& point) {
    const QPoint fromMiddle = point.at - point.window->rect().center();
    std::printf("%d %d\n", fromMiddle.x(), fromMiddle.y());
}

// Clicks the widget under the point as the pointer would, and lets the program react.
void ClickAt(const Point& point) {
    QWidget* target = point.window->childAt(point.at);
    if (!target) target = point.window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(point.window, point.at));
    QCoreApplication::processEvents();
}

Point TopButtonPoint(frmMain& main, int button) {
    const auto look = main.Menu()->Element(QStringLiteral("lblMenuItem1(%1)").arg(button));
    if (!look || !look->visible) throw std::runtime_error("the menu bar has no top button " + std::to_string(button));
    return In(main.Menu(), look->area.center());
}

std::optional<Point> ButtonPoint(QWidget* window, const QString& caption) {
    for (UcButton* button : window ? window->findChildren<UcButton*>() : QList<UcButton*>()) {
        if (button->Caption() == caption && !button->isHidden()) return In(button, button->rect().center());
    }
    return std::nullopt;
}

// Clicks the point; the button `caption` on the window that click opens: a question, which is then
// answered "No" (it holds the click until it is answered), or the window in front.
Point ClickToButton(const Point& point, const QString& caption) {
    std::optional<Point> found;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!question) return;
        found = ButtonPoint(question, caption);
        question->reject();
    });
    watch.start(0);
    ClickAt(point);
    watch.stop();
    if (!found) found = ButtonPoint(Forms::Front(), caption);
    if (!found) throw std::runtime_error("the click opened no window with a button \"" + caption.toStdString() + "\"");
    return *found;
}

Point RowPoint(frmMain& main, int layer, const QString& caption) {
    UcMenuTolvane* panel = main.mnTV(layer);
    if (panel->isHidden()) throw std::runtime_error("menu layer " + std::to_string(layer) + " did not open");
    const MenuPanelModel& model = panel->Model();
    for (const MenuPanelModel::Row& row : model.Rows()) {
        if (row.captionShown && model.Entries()[std::size_t(row.entry)].caption == caption) {
            return In(panel, QPoint(kIntoCaption, row.top + MenuPanelModel::RowHeight / 2));
        }
    }
    throw std::runtime_error("menu layer " + std::to_string(layer) + " shows no \"" + caption.toStdString() + "\"");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: tvmenupoints WIDTH HEIGHT BUTTON STEP...\n");
        return 2;
    }
    const QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    QApplication app(argc, argv);
    try {
        mdlGlobalConst::SetAppPathForTesting(QStringLiteral(TOLVANE_PROGRAM_DIR));
        mdlGlobalConst::EnsureDBOpen();
        mdlMenuHide::InitScreenMetrics(std::stoi(argv[1]), std::stoi(argv[2]));
        frmMain::setFirstTickDone(true);
        mdlCommon::InstallMessageBox();
        mdlMenu::RegisterScreen("frmDicoSettingsTransl", [] { return new frmDicoSettingsTransl(); });
        mdlExams::RegisterExamLeaves();
        // The screen switch deletes the screen a click leaves, as in the program.
        auto& main = *new frmMain();
        main.Load();
        main.tmrClear()->stop();
        main.show();
        QCoreApplication::processEvents();
        Point point = TopButtonPoint(main, std::stoi(argv[3]));
        for (int step = 4, layer = 0; step <= argc; ++step, ++layer) {
            Print(point);
            if (step == argc) break;
            const QString caption = QString::fromUtf8(argv[step]);
            if (caption.startsWith('=')) {
                point = ClickToButton(point, caption.mid(1));
            } else {
                ClickAt(point);
                point = RowPoint(main, layer, caption);
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tvmenupoints: %s\n", e.what());
        return 1;
    }
}
