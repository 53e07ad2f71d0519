// A menu click to a shown grammar screen of 20 sentences: the click on "Tenses Random" in the demo list of
// the main screen, through the screen switch (the screen loaded and shown, the catalogue, unit and content
// rows read, 20 rows drawn and filled) and the screen's first tick, until the pending paints are done. The
// budget is one frame, 16 ms. And the main screen repainted under a menu layer that opens over it, within
// 2 ms. Runs on Qt's offscreen platform against the built content database.
#include <sys/resource.h>

#include <memory>

#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "OffscreenApplication.h"
#include "app/Forms.h"
#include "app/mdlGlobalConst.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcPastLong.h"
#include "exercises/frmGrammar.h"
#include "navigation/ScreenSwitch.h"
#include "navigation/frmMain.h"
#include "navigation/mdlMenuClick.h"
#include "navigation/mdlMenuHide.h"
#include "support/ScopedDialogSeams.h"

namespace {

constexpr float kTwipsPerPixel = 15;

// The offscreen application, with the content open and the screens this bench opens registered.
void EnsureApplication() {
    if (QApplication::instance()) return;
    bench::EnsureOffscreenApplication("tvbench");
    mdlGlobalConst::EnsureDBOpen();
    frmMain::setFirstTickDone(true);
    mdlMenu::RegisterScreen("frmGrammar", ExerciseScreenBase::Factory<frmGrammar>());
}

// Clicks row Caption of layer Layer as a learner does.
void Click(frmMain& main, int Layer, const QString& Caption, bool Active) {
    const std::vector<MenuEntry>& entries = main.mnTV(Layer)->Model().PendingEntries();
    int row = 0;
    while (row < int(entries.size()) && entries[std::size_t(row)].caption != Caption) ++row;
    mdlMenu::MenuClick(&main, Layer, row, Caption, Active, 13 * kTwipsPerPixel,
                       float((row * MenuPanelModel::RowHeight + 2) * kTwipsPerPixel));
}

// Counts the paints of the widgets of one window, so that the benchmark can tell that the screen it timed
// was drawn.
class PaintCounter : public QObject {
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int PaintsOf(const QWidget* window) const { return window == window_ ? paints_ : 0; }
    void Reset() {
        window_ = nullptr;
        paints_ = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            if (window != window_) {
                window_ = window;
                paints_ = 0;
            }
            ++paints_;
        }
        return false;
    }

private:
    const QWidget* window_ = nullptr;
    int paints_ = 0;
};

// The page faults of the process so far: each one is a page of memory touched for the first time.
long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

void CloseAll() {
    Forms::UnloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_MenuClickToGrammarScreen(benchmark::State& state) {
    EnsureApplication();
    const platform::ScopedDialogSeams seams;
    PaintCounter paints;
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* main = new frmMain();
        main->Load();
        main->tmrClear()->stop();
        main->show();
        QCoreApplication::processEvents();
        mdlMenuHide::OpenTopMenu(*main, 0);
        Click(*main, 0, "demo exercises", true);
        Click(*main, 1, "grammar", true);
        paints.Reset();
        const long faultsBefore = PageFaults();
        state.ResumeTiming();

        Click(*main, 2, "Tenses Random", false);
        auto* screen = dynamic_cast<frmGrammar*>(Forms::Find("frmGrammar"));
        if (!screen) {
            state.SkipWithError("the click opened no grammar screen");
            break;
        }
        screen->tmrClear()->stop();
        screen->tmrClear_Timer();
        QCoreApplication::processEvents();

        state.PauseTiming();
        faults += PageFaults() - faultsBefore;
        const bool full = !screen->PastLong(20)->isHidden();
        const bool drawn = paints.PaintsOf(screen->window()) > 0;
        CloseAll();
        if (!full) {
            state.SkipWithError("the screen shows fewer than 20 sentences");
            break;
        }
        if (!drawn) {
            state.SkipWithError("the screen was not drawn");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["page_faults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
    if (!seams.MessageBoxes().empty() || !seams.ErrorReports().isEmpty()) {
        state.SkipWithError("the click showed a message or an error report");
    }
}
BENCHMARK(BM_MenuClickToGrammarScreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Counts the paints of the main screen's pictures, so that the benchmark can tell that the layer's
// opening repainted a picture under it.
class PicturePaintCounter : public QObject {
public:
    explicit PicturePaintCounter(QWidget& picture) : picture_(picture) { picture_.installEventFilter(this); }
    ~PicturePaintCounter() override { picture_.removeEventFilter(this); }
    int Paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &picture_ && event->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    QWidget& picture_;
    int paints_ = 0;
};

// The first menu layer opening over the shown main screen, until it and the main screen under it are
// painted; closing it again is not timed. The main screen was painted once before, as a learner sees it
// before opening a menu.
void BM_MainScreenRepaintUnderMenu(benchmark::State& state) {
    EnsureApplication();
    const platform::ScopedDialogSeams seams;
    auto* main = new frmMain();
    main->Load();
    main->tmrClear()->stop();
    main->show();
    QCoreApplication::processEvents();
    // The first layer of the first top menu opens over the large picture on the left.
    auto* picture = main->findChild<QWidget*>(QStringLiteral("pctSplash"));
    if (!picture) {
        state.SkipWithError("the main screen has no picture pctSplash");
        CloseAll();
        return;
    }
    auto paints = std::make_unique<PicturePaintCounter>(*picture);
    long underLayer = 0;
    for (auto _ : state) {
        const int paintsBefore = paints->Paints();
        mdlMenuHide::OpenTopMenu(*main, 0);
        QCoreApplication::processEvents();

        state.PauseTiming();
        underLayer += paints->Paints() - paintsBefore;
        main->mnTV(0)->setVisible(false);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["picture_paints"] = benchmark::Counter(double(underLayer), benchmark::Counter::kAvgIterations);
    if (underLayer == 0) state.SkipWithError("the menu layer repainted no picture under it");
    paints.reset();
    CloseAll();
}
BENCHMARK(BM_MainScreenRepaintUnderMenu)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
