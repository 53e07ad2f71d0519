// The answer comparison over one realistic exercise: 20 typed answers, each against a stored solution of
// three alternatives, as a screen checks a whole page; and one answer of several thousand characters.
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

#include "common/CheckAnswer.h"

using namespace mdlCommonObjects;

namespace {

struct Item {
    QString answer, solution;
};

// Right and wrong answers, typed with the slips the comparison forgives: letter case, blanks around
// marks, a final mark, "cannot" and "won't".
const Item kExercise[] = {
    {"has gone", "went; has gone; had gone"},
    {"Went.", "went; has gone; had gone"},
    {"I cannot come", "I can't come; I am not able to come; I won't come"},
    {"it won't work", "it will not work; it doesn't work; it isn't working"},
    {"london", "<u>london; the capital; <u>london city"},
    {"don' t know", "don't know; do not know; have no idea"},
    {"been", "was; were; have been"},
    {"has been living", "has lived; has been living; lived"},
    {"taken", "took; has taken; had taken"},
    {"the Thames", "<u>thames; the <u>thames; river <u>thames"},
    {"it 's raining", "it's raining; it is raining; it rains"},
    {"on Monday", "on <u>monday; <u>monday; this <u>monday"},
    {"whom", "who; whom; whose"},
    {"better than", "better than; more good than; best than"},
    {"a few", "a few; several; some"},
    {"so that", "in order to; so as to; so that"},
    {"had gone", "went; has gone; had gone"},
    {"ran", "run; ran; has run"},
    {"Would you like", "would you like; do you want; will you have"},
    {"in spite of", "despite; in spite of; although"},
};

void BM_CheckExercise(benchmark::State& state) {
    for (auto _ : state) {
        int right = 0;
        for (const Item& item : kExercise) {
            right += CheckAnswer(item.answer, item.solution, ",", ";", CompareMode::Lenient, AfterGap{}) ? 1 : 0;
        }
        benchmark::DoNotOptimize(right);
    }
}
BENCHMARK(BM_CheckExercise)->Unit(benchmark::kMicrosecond);

void BM_CheckLongAnswer(benchmark::State& state) {
    const QString answer = QString("I cannot say , it won't work . ").repeated(200);
    const QString solution = QString("I can't say, it will not work. ").repeated(200) + "; no; none";
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckAnswer(answer, solution, ",", ";", CompareMode::Lenient, AfterGap{}));
    }
}
BENCHMARK(BM_CheckLongAnswer)->Unit(benchmark::kMicrosecond);

} // namespace
