// The first window: a bare Qt window against the main screen with its layout and pictures, both shown
// on the offscreen platform. The ratio of the two is the figure to watch (budget: 1.5).
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "navigation/frmMain.h"
#include "navigation/mdlMenuHide.h"

namespace {

void BM_BareWindowShown(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        window.resize(800, 600);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BareWindowShown)->Unit(benchmark::kMillisecond);

void BM_MainScreenShown(benchmark::State& state) {
    mdlMenuHide::InitScreenMetrics();
    for (auto _ : state) {
        frmMain screen;
        screen.Load();
        screen.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_MainScreenShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
