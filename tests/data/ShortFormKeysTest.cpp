// The keys of the shipped items against the rule that a short form matches each long form English lets it
// stand for where its sentence puts it ("She's" before "tired": is and has; "I'd" before a word that is both
// participle and base: had and would): a key whose short form stands for two long forms there would take
// the one it does not mean, so it names the long form it means instead. The items are every shipped item
// that judges the learner's own typed words, each box with its key and the question it reads what follows
// its gap from, as its screen sets it up.
#include <gtest/gtest.h>

#include <memory>

#include "ShippedItems.h"
#include "common/CheckAnswer.h"
#include "common/ShortFormReading.h"
#include "platform/Database.h"
#include "support/TestEnvironment.h"

namespace {

using testsupport::variants::ShippedItem;
using testsupport::variants::ShippedItems;

TEST(ShortFormKeys, NoKeyHoldsAShortFormOfTwoLongFormsWhereItsSentencePutsIt) {
    const std::unique_ptr<platform::Database> db =
        platform::Database::Open(testsupport::ProgramDir() + "/db/tvdb.sqlite", platform::Database::Mode::ReadOnly);
    const ShippedItems items(*db);
    QStringList faults;
    int boxes = 0;
    for (const ShippedItem& item : items.Items()) {
        for (const ShippedItem::OwnWordsBox& box : item.OwnWords) {
            ++boxes;
            const mdlCommonObjects::AfterGap after = mdlCommonObjects::AfterGapIn(box.Question);
            for (const QString& alternative :
                 mdlCommonObjects::SolutionAlternatives(box.Key, mdlCommonObjects::kAlternativeSeparator)) {
                for (const QString& undecided : mdlCommonObjects::UndecidedShortForms(alternative, after)) {
                    faults << item.Name() + ": \"" + undecided + "\" in \"" + alternative + "\" of the key \"" +
                                  box.Key + "\" (" + box.Question + ")";
                }
            }
        }
    }
    EXPECT_GT(boxes, 100) << "the shipped boxes of own words";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " keys hold a short form of two long forms:\n"
                                  << faults.join("\n").toStdString();
}

} // namespace
