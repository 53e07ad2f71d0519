// The printouts laid out and rendered to PDF in memory, as a learner waits for them after Print: 21
// learning cards on both sides, 3000 of them, and a vocabulary list of five full pages.
#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

#include "dictionary/LearningCardsLayout.h"
#include "dictionary/VocabularyListLayout.h"
#include "platform/PrintSurfacePainter.h"

namespace {

void EnsureApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tvprintbench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}

mdlPrint::PrintWordList Words(int count) {
    mdlPrint::PrintWordList words;
    for (int i = 0; i < count; ++i) {
        words.push_back({QStringLiteral("headword %1").arg(i),
                         i % 4 ? QStringLiteral("Übersetzung %1").arg(i)
                               : QStringLiteral("eine lange Übersetzung mit vielen Wörtern, Nummer %1").arg(i)});
    }
    return words;
}

// One document into a PDF in memory, A4 without margins of its own; returns the file's size.
template <class LayOut>
qint64 RenderPdf(LayOut&& layOut) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    platform::PainterPrintSurface surface(writer);
    layOut(surface);
    surface.End();
    return file.size();
}

void BM_LearningCardsBothSides(benchmark::State& state) {
    EnsureApplication();
    const mdlPrint::PrintWordList words = Words(21);
    LearningCardsLayout::Document doc;
    doc.Words = &words;
    doc.Margins = {2, 2, 2, 2};
    doc.Language = "GERMAN";
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            RenderPdf([&](platform::PrintSurface& s) { LearningCardsLayout::PrintFront(s, doc); }));
        benchmark::DoNotOptimize(
            RenderPdf([&](platform::PrintSurface& s) { LearningCardsLayout::PrintReverse(s, doc); }));
    }
}
BENCHMARK(BM_LearningCardsBothSides)->Unit(benchmark::kMillisecond);

// A selection of thousands of words with room for all of them: what the learner waits for at the worst.
void BM_LearningCardsThreeThousandWords(benchmark::State& state) {
    EnsureApplication();
    const mdlPrint::PrintWordList words = Words(3000);
    LearningCardsLayout::Document doc;
    doc.Words = &words;
    doc.MaxPages = 1000;
    doc.Margins = {2, 2, 2, 2};
    doc.Language = "GERMAN";
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            RenderPdf([&](platform::PrintSurface& s) { LearningCardsLayout::PrintFront(s, doc); }));
        benchmark::DoNotOptimize(
            RenderPdf([&](platform::PrintSurface& s) { LearningCardsLayout::PrintReverse(s, doc); }));
    }
}
BENCHMARK(BM_LearningCardsThreeThousandWords)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_VocabularyListFivePages(benchmark::State& state) {
    EnsureApplication();
    const mdlPrint::PrintWordList words = Words(5 * 40);
    VocabularyListLayout::Document doc;
    doc.Words = &words;
    doc.MaxPages = 5;
    doc.Margins = {2, 2, 2, 2};
    doc.UserFullName = "Ada Quill";
    doc.Language = "GERMAN";
    doc.Today = QDate(2024, 3, 5);
    int pages = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            RenderPdf([&](platform::PrintSurface& s) { pages = VocabularyListLayout::Print(s, doc); }));
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_VocabularyListFivePages)->Unit(benchmark::kMillisecond);

} // namespace
