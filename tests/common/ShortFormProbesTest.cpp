// The comparison against the tables of probes, sentences judged as English judges them: each gets the verdict
// English gives it. A short form matches each long form English lets it stand for where its sentence puts it,
// so a probe's key names the long form it means where its short form stands for two (as the shipped keys do,
// which ShortFormKeysTest holds them to).
#include "common/CheckAnswer.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace mdlCommonObjects;

namespace {

struct Probe {
    QString line;
    QString question;
    QString key;
    QString typed;
    bool right = false;
};

// The tables of probes, each read as short-form-probes.tsv's header tells.
const char* const kTables[] = {"short-form-probes.tsv", "answer-probes.tsv", "examiner-probes.tsv"};

std::vector<Probe> Probes(const char* Table) {
    QFile file(testsupport::SourceDir() + "/tests/common/" + Table);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<Probe> probes;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // The first line that is no comment names the columns.
    bool columns = true;
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (std::exchange(columns, false)) continue;
        const QStringList fields = line.split(u'\t');
        EXPECT_GE(fields.size(), 5) << line.toStdString();
        if (fields.size() < 5) continue;
        EXPECT_TRUE(fields.at(4) == "right" || fields.at(4) == "wrong") << line.toStdString();
        probes.push_back({line, fields.at(1), fields.at(2), fields.at(3), fields.at(4) == "right"});
    }
    return probes;
}

bool Takes(const Probe& probe, const QString& Typed, CompareMode Mode) {
    return CheckAnswer(Typed, probe.key, ",", ";", Mode, AfterGapIn(probe.question));
}

TEST(ShortFormProbes, EachProbeGetsTheVerdictEnglishGivesIt) {
    for (const char* table : kTables) {
        const std::vector<Probe> probes = Probes(table);
        ASSERT_GT(probes.size(), 300u) << table;
        QStringList faults;
        for (const Probe& probe : probes) {
            const bool taken = Takes(probe, probe.typed, CompareMode::Lenient);
            if (taken == probe.right) continue;
            faults << QString("%1 \"%2\": %3").arg(taken ? "takes" : "refuses", probe.typed, probe.line);
        }
        EXPECT_TRUE(faults.isEmpty()) << table << ":\n" << faults.join(u'\n').toStdString();
    }
}

// A final mark after what is typed changes no verdict where the comparison drops it (lenient mode): the mark
// is gone before the answer is read, so it never ends the sentence before the words after the gap. Strict mode
// drops no mark: an answer with one that no alternative of the key ends in is refused. An answer that ends in
// a mark already is no case: one mark more is not dropped.
TEST(ShortFormProbes, AFinalMarkTheComparisonDropsChangesNoVerdict) {
    for (const char* table : kTables) {
        QStringList faults;
        for (const Probe& probe : Probes(table)) {
            const QString typed = PreparedAnswer(probe.typed);
            if (!typed.isEmpty() && kDroppedFinalMarks.contains(typed.back())) continue;
            const bool taken = Takes(probe, probe.typed, CompareMode::Lenient);
            const QStringList alternatives = SolutionAlternatives(probe.key, QString(kAlternativeSeparator));
            for (const QString mark : {".", "?", ",", ";"}) {
                if (Takes(probe, probe.typed + mark, CompareMode::Lenient) != taken) {
                    faults << QString("%1 \"%2\": %3").arg(taken ? "refuses" : "takes", probe.typed + mark, probe.line);
                }
                const bool endsInMark =
                    std::any_of(alternatives.cbegin(), alternatives.cend(),
                                [&](const QString& alternative) { return alternative.endsWith(mark); });
                if (!endsInMark && Takes(probe, probe.typed + mark, CompareMode::Strict)) {
                    faults << QString("strict mode takes \"%1\": %2").arg(probe.typed + mark, probe.line);
                }
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << table << ": " << faults.size() << " faults:\n"
                                      << faults.join(u'\n').toStdString();
    }
}

} // namespace
