#include "common/ShortForms.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mdlCommonObjects;

namespace {

// The forms of the table, as written there.
QStringList Written() {
    QStringList forms;
    for (const ShortForm& form : ShortForms()) forms << form.Short + " = " + form.Long.join(u' ');
    return forms;
}

TEST(ShortForms, TheTableHoldsTheShortFormsEnglishHas) {
    const QStringList forms = Written();
    for (const char* row : {"isn't = is not",
                            "aren't = are not",
                            "wasn't = was not",
                            "weren't = were not",
                            "don't = do not",
                            "doesn't = does not",
                            "didn't = did not",
                            "haven't = have not",
                            "hasn't = has not",
                            "hadn't = had not",
                            "won't = will not",
                            "wouldn't = would not",
                            "shan't = shall not",
                            "shouldn't = should not",
                            "can't = cannot",
                            "can't = can not",
                            "couldn't = could not",
                            "mustn't = must not",
                            "needn't = need not",
                            "oughtn't = ought not",
                            "mightn't = might not",
                            "daren't = dare not",
                            "aren't I = am I not",
                            "let's = let us",
                            "'m = am",
                            "'re = are",
                            "'s = is",
                            "'s = has",
                            "'ve = have",
                            "'d = had",
                            "'d = would",
                            "'ll = will",
                            "'ll = shall"}) {
        EXPECT_TRUE(forms.contains(QString::fromUtf8(row))) << row;
    }
}

TEST(ShortForms, NoFormEnglishLacks) {
    const QStringList forms = Written();
    for (const char* form : {"willn't", "amn't", "shalln't", "mayn't", "ain't", "'s = us"}) {
        EXPECT_FALSE(std::any_of(forms.cbegin(), forms.cend(), [&](const QString& row) {
            return row.startsWith(QString::fromUtf8(form));
        })) << form;
    }
}

TEST(ShortForms, EachFormStandsWhereEnglishLetsIt) {
    const struct {
        const char* shortForm;
        const char* longForm;
        Place where;
    } rows[] = {
        {"'s", "is", Place::InClause},       {"'s", "has", Place::Auxiliary},
        {"'d", "had", Place::Auxiliary},     {"'d", "would", Place::BeforeVerb},
        {"'ve", "have", Place::Auxiliary},   {"'m", "am", Place::InClause},
        {"'ll", "will", Place::InClause},    {"isn't", "is not", Place::Anywhere},
        {"let's", "let us", Place::KeyOnly}, {"can't", "can not", Place::NotBeforeOnly},
    };
    for (const auto& r : rows) {
        const auto found = std::find_if(ShortForms().cbegin(), ShortForms().cend(), [&](const ShortForm& form) {
            return form.Short == QString::fromUtf8(r.shortForm) &&
                   form.Long.join(u' ') == QString::fromUtf8(r.longForm);
        });
        ASSERT_NE(found, ShortForms().cend()) << r.shortForm;
        EXPECT_EQ(found->Where, r.where) << r.shortForm << " = " << r.longForm;
    }
}

TEST(ShortForms, AFaultyRowIsNamedAndLeftOut) {
    QStringList faults;
    const std::vector<ShortForm> forms =
        ReadShortForms(QStringLiteral("# a comment\n\nisn't\tis not\tanywhere\n'x\tx\tsomewhere\nbad line\n"), faults);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms.front().Long, QStringList({"is", "not"}));
    EXPECT_EQ(faults, QStringList({"'x\tx\tsomewhere", "bad line"}));
}

TEST(ShortForms, AnAuxiliaryIsFollowedByItsVerb) {
    const struct {
        const char* auxiliary;
        QStringList next;
        bool auxiliaryHere;
    } rows[] = {
        {"had", {"gone"}, true},
        {"had", {"started", "years"}, true},
        {"have", {"been", "to", "Rome."}, true},
        {"has", {"got", "a", "car"}, true},
        {"had", {"better", "go"}, true},
        {"has", {"better", "things", "to", "do"}, false},
        {"have", {"better", "seats"}, false},
        {"has", {"never", "seen"}, true},
        {"have", {"just", "already", "eaten"}, true},
        {"have", {"even", "been"}, true},
        {"has", {"shed", "its", "leaves"}, true},
        {"have", {"overslept"}, true},
        {"had", {"more", "money"}, false},
        {"had", {"a", "shower"}, false},
        {"have", {"to", "go"}, false},
        {"has", {"two", "sisters"}, false},
        {"had", {"need", "help"}, false},
        {"have", {"never."}, false},
        {"had", {"just,", "gone"}, false},
        {"have", {}, false},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(FollowsAuxiliary(QString::fromUtf8(r.auxiliary), r.next), r.auxiliaryHere)
            << r.auxiliary << " " << r.next.join(u' ').toStdString();
    }
}

} // namespace
