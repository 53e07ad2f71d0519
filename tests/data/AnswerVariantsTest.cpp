// The table of answer variants against the built content: every right variant a learner may give is taken
// by its item on its screen and every wrong one refused, and every item the screens show has both kinds.
// The variants are written from the questions, so a wrong key or an item with a second right answer fails.
#include <QMap>
#include <gtest/gtest.h>

#include <memory>

#include "AnswerVariants.h"
#include "ShippedItems.h"
#include "platform/Database.h"
#include "support/TestEnvironment.h"

namespace {

// Qualified names: the data tests share one compile, where a using-directive would reach the others.
using testsupport::variants::ShippedItem;
using testsupport::variants::ShippedItems;
using testsupport::variants::Variant;

class AnswerVariants : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db_ =
            platform::Database::Open(testsupport::ProgramDir() + "/db/tvdb.sqlite", platform::Database::Mode::ReadOnly);
        items_ = std::make_unique<ShippedItems>(*db_);
        readFaults_.clear();
        variants_ = testsupport::variants::ReadAll(readFaults_);
        index_.clear();
        for (std::size_t i = 0; i < items_->Items().size(); ++i) {
            const ShippedItem& item = items_->Items()[i];
            for (const QString& reference : item.References()) index_.insert(Key(item.Table, reference), i);
        }
    }
    static void TearDownTestSuite() {
        items_.reset();
        db_.reset();
    }

    static QString Key(const QString& table, const QString& item) { return table.toLower() + "|" + item.trimmed(); }

    // The item a variant names; nullptr when the screens show no such item.
    static const ShippedItem* ItemOf(const Variant& variant) {
        const auto found = index_.constFind(Key(variant.Table, variant.Item));
        return found == index_.constEnd() ? nullptr : &items_->Items()[*found];
    }

    static inline std::unique_ptr<platform::Database> db_;
    static inline std::unique_ptr<ShippedItems> items_;
    static inline std::vector<Variant> variants_;
    static inline QStringList readFaults_;
    static inline QMap<QString, std::size_t> index_;
};

TEST_F(AnswerVariants, EveryVariantGetsItsVerdictFromItsItem) {
    EXPECT_TRUE(readFaults_.isEmpty()) << readFaults_.join("\n").toStdString();
    ASSERT_FALSE(variants_.empty());
    QStringList faults;
    for (const Variant& variant : variants_) {
        const ShippedItem* item = ItemOf(variant);
        if (!item) {
            faults << variant.Where + ": no item " + variant.Table + " " + variant.Item + " shows on a screen";
            continue;
        }
        const std::optional<bool> taken = item->Takes(variant.Given);
        if (!taken) {
            faults << variant.Where + ": " + item->Name() + " cannot be given \"" + variant.Given + "\"";
        } else if (*taken != variant.Right) {
            faults << variant.Where + ": " + item->Name() + (*taken ? " takes" : " refuses") + " \"" + variant.Given +
                          "\"";
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join("\n").toStdString();
}

TEST_F(AnswerVariants, EveryItemOnTheScreensHasARightAndAWrongVariant) {
    ASSERT_FALSE(items_->Items().empty());
    std::vector<int> rights(items_->Items().size()), wrongs(items_->Items().size());
    for (const Variant& variant : variants_) {
        if (const ShippedItem* item = ItemOf(variant)) {
            ++(variant.Right ? rights : wrongs)[std::size_t(item - items_->Items().data())];
        }
    }
    QStringList faults;
    for (std::size_t i = 0; i < items_->Items().size(); ++i) {
        if (rights[i] == 0) faults << items_->Items()[i].Name() + ": no right variant";
        if (wrongs[i] == 0) faults << items_->Items()[i].Name() + ": no wrong variant";
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join("\n").toStdString();
}

TEST_F(AnswerVariants, EveryContentRowOfAnExerciseShowsOnItsScreen) {
    EXPECT_TRUE(items_->Faults().isEmpty()) << items_->Faults().join("\n").toStdString();
    EXPECT_TRUE(items_->Unshown().isEmpty()) << "rows the screen never shows:\n"
                                             << items_->Unshown().join("\n").toStdString();
}

} // namespace
