// The answer comparison: one realistic exercise of 20 typed answers, each against a stored solution of three
// alternatives, as a screen checks a whole page; a wrong answer against a key of 50 alternatives; an answer
// whose gap a passage of 5,000 characters follows; answers of thousands of characters; and stored texts of
// thousands of capital tags.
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

// A wrong answer read against every alternative of a key of 50, each with short forms, before the words
// after its gap.
void BM_CheckFiftyAlternatives(benchmark::State& state) {
    const QStringList stems = {"I'd have", "she's", "they've", "we'll have", "he hasn't", "you'd",
                               "it's",     "we'd",  "I've",    "they'd",     "she'd",     "you've"};
    QStringList alternatives;
    for (int k = 0; alternatives.size() < 50; ++k) {
        alternatives << stems.at(k % stems.size()) + (k % 2 == 0 ? " gone" : " been") + QString(k / 12, u'!');
    }
    const QString solution = alternatives.join("; ");
    const AfterGap after{.Text = "to the market before it closed, didn't you?"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckAnswer("I would had gone", solution, ",", ";", CompareMode::Lenient, after));
    }
}
BENCHMARK(BM_CheckFiftyAlternatives)->Unit(benchmark::kMicrosecond);

// A short form whose gap opens a passage of 5,000 characters: only its sentence decides it.
void BM_CheckLongTextAfterGap(benchmark::State& state) {
    const QString passage =
        QString("been to the market twice this week. She says it's the best place in town, and she's right. ")
            .repeated(55)
            .left(5000);
    const AfterGap after{.Text = passage};
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckAnswer("'s", "has; have", ",", ";", CompareMode::Lenient, after));
    }
}
BENCHMARK(BM_CheckLongTextAfterGap)->Unit(benchmark::kMicrosecond);

// An answer of many sentences, as many as the argument says, against a key that reads it alike: the cost grows
// as the answer does.
void BM_CheckLongAnswer(benchmark::State& state) {
    const auto sentences = qsizetype(state.range(0));
    const QString answer = QString("I cannot say , it won't work . ").repeated(sentences);
    const QString solution = QString("I can't say, it will not work. ").repeated(sentences) + "; no; none";
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckAnswer(answer, solution, ",", ";", CompareMode::Lenient, AfterGap{}));
    }
}
BENCHMARK(BM_CheckLongAnswer)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond);

// A stored text with as many capital tags as the argument says, resolved: the cost grows as the text does.
void BM_ResolveCapitalTags(benchmark::State& state) {
    const QString text = QString("<u>word ").repeated(qsizetype(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ResolveCapitalTags(text));
    }
}
BENCHMARK(BM_ResolveCapitalTags)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond);

} // namespace
