/*
 * Checks the table of English short forms and the place each may stand, through the library's
 * table, its text readers and its placement test. Written turns every table entry into one "short
 * = long" line so the tests can look up rows as text. ReadShortForms and ReadWordKindFaults are
 * given small tables as text, and the tests check which lines come back as faults. StandsBefore is
 * tested through the Stands helper, which takes the long form, the words that follow and a count
 * of words to pass over. Each test reads its rows one by one and names the failing row in its
 * message.
 */
#include "common/ShortForms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace mdlCommonObjects;

namespace {

// StandsBefore for words given as strings.
bool Stands(Place Where, const QStringList& Long, const QStringList& Next, qsizetype Between = 0) {
    // StandsBefore takes views, not strings. The views point into Next's strings, and Next, a
    // const reference argument, lives until the call returns.
    const std::vector<QStringView> words(Next.cbegin(), Next.cend());
    // Between defaults to 0, so most callers judge the short form by the very first word in Next.
    return StandsBefore(Where, Long, words, Between);
}

// The forms of the table, as written there.
QStringList Written() {
    // A short form with two long forms gives two lines. For example, "'s" gives both "'s = is" and
    // "'s = has", so the tests can look for each long form on its own.
    QStringList forms;
    // The long form is stored as a word list and joined with single spaces, so "can not" and "let
    // us" read here as they do in the rows below.
    for (const ShortForm& form : ShortForms()) forms << form.Short + " = " + form.Long.join(u' ');
    return forms;
}

// Only presence is checked: the table may hold more entries, or the same pair more than once, and
// still pass.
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
                            "cannot = can not",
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
        // An exact match of the whole line is needed. A row that differs only in letter case or
        // spacing counts as missing.
        EXPECT_TRUE(forms.contains(QString::fromUtf8(row))) << row;
    }
}

// Each entry is a prefix, so "ain't" also fails on any line that starts with it. "'s = us" fails
// only if some "'s" form has a long form beginning with "us". "let's = let us" starts with
// "let's", so it never matches that prefix.
TEST(ShortForms, NoFormEnglishLacks) {
    const QStringList forms = Written();
    for (const char* form : {"willn't", "amn't", "shalln't", "mayn't", "ain't", "'s = us"}) {
        EXPECT_FALSE(std::any_of(forms.cbegin(), forms.cend(), [&](const QString& row) {
            // The prefix is checked against the "short = long" line, so short forms that share a
            // prefix can clash. "'s" alone would also catch "'s = is", which is why the row
            // carries " = us".
            return row.startsWith(QString::fromUtf8(form));
        })) << form;
    }
}

// The entries here are the same kind that ReadShortForms builds from its text: a short form, a
// long form, and a place the short form may stand.
TEST(ShortForms, EachFormStandsWhereEnglishLetsIt) {
    const struct {
        const char* shortForm;
        const char* longForm;
        Place where;
    } rows[] = {
        {"'s", "is", Place::NotPerfect},
        {"'s", "has", Place::Auxiliary},
        {"'s", "is", Place::BeforePrepositionOrObject},
        {"'s", "is", Place::BeforeAdjective},
        {"'s", "has", Place::BeforeFollower},
        {"'s", "does", Place::BeforePronounSubject},
        {"'d", "had", Place::Auxiliary},
        {"'d", "would", Place::BeforeVerb},
        {"'d", "did", Place::BeforeSubject},
        {"'ve", "have", Place::Auxiliary},
        {"'ve", "have", Place::ShortAnswer},
        {"'m", "am", Place::InClause},
        {"'ll", "will", Place::InClause},
        {"isn't", "is not", Place::Anywhere},
        {"let's", "let us", Place::Suggestion},
        {"'s", "is", Place::BeforeIng},
        {"'s", "is", Place::BeforePassive},
        {"'s", "has", Place::BeforePerfect},
        {"cannot", "can not", Place::NotBeforeOnly},
    };
    for (const auto& r : rows) {
        // A row passes only when one entry matches short form, long form and place together. "'s =
        // is" is listed under five places, so the table needs a separate entry for each of those
        // places.
        EXPECT_TRUE(std::any_of(ShortForms().cbegin(), ShortForms().cend(),
                                [&](const ShortForm& form) {
                                    return form.Short == QString::fromUtf8(r.shortForm) &&
                                           form.Long.join(u' ') == QString::fromUtf8(r.longForm) &&
                                           form.Where == r.where;
                                }))
            << r.shortForm << " = " << r.longForm;
    }
}

// Each table line holds fields split by tabs: the short form, the long form split on spaces, a
// place name in lower case with hyphens, and an optional list of words the form is glued to.
TEST(ShortForms, AFaultyRowIsNamedAndLeftOut) {
    QStringList faults;
    // Comment lines and blank lines are skipped without being faults. "'x" fails on a place name
    // the reader does not know, "bad line" has no tabs, and the last line has one field too many.
    const std::vector<ShortForm> forms = ReadShortForms(
        QStringLiteral(
            "# a comment\n\nisn't\tis not\tanywhere\n'x\tx\tsomewhere\nbad line\n's\tis\tnot-perfect\tHe she\n"
            "'d\thad\tauxiliary\the\textra\n"),
        faults);
    // Five lines carry content and three are faults, which leaves the "isn't" and "'s" entries in
    // the order they were written.
    ASSERT_EQ(forms.size(), 2u);
    // The long-form field "is not" is split on its space into two words.
    EXPECT_EQ(forms.front().Long, QStringList({"is", "not"}));
    // Without a fourth field, the glued-to list stays empty.
    EXPECT_TRUE(forms.front().GluedTo.isEmpty());
    // The glued-to field "He she" comes back split and in lower case.
    EXPECT_EQ(forms.back().GluedTo, QStringList({"he", "she"}));
    // Faults hold each faulty line as written, without its newline, in the order the lines appear.
    EXPECT_EQ(faults, QStringList({"'x\tx\tsomewhere", "bad line", "'d\thad\tauxiliary\the\textra"}));
}

// A word-kind line holds a word, which may contain spaces as in "used to", then a tab, then one
// kind name.
TEST(ShortForms, AWordKindLineNamingNoKindIsNamed) {
    const struct {
        const char* table;
        QStringList faults;
    } rows[] = {
        {"# a comment\n\nseen\tparticiple\nused to\tafter-be\n", {}},
        {"seen\tparticpile\n", {"seen\tparticpile"}},
        {"seen\n", {"seen"}},
        {"seen\tparticiple\tbase\n", {"seen\tparticiple\tbase"}},
        {"seen\tParticiple\ngone\tparticiple\n", {"seen\tParticiple"}},
    };
    // A faulty line does not stop the reading. In the last row only "seen\tParticiple" is named,
    // so kind names match only in the case written, and the "gone" line after it still reads.
    for (const auto& r : rows) {
        // Comments and blank lines give no fault, as in the first row.
        EXPECT_EQ(ReadWordKindFaults(QString::fromUtf8(r.table)), r.faults) << r.table;
    }
}

// This runs the same check as the rows above, but on the tables built into the program rather than
// on text given by the test.
TEST(ShortForms, TheCompiledTablesReadWhole) {
    // An empty list means every line of every compiled table was read whole.
    const QStringList faults = CompiledTableFaults();
    // On failure, each faulty line is printed on its own line.
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

// Auxiliary asks whether the long form, here one word, stands as an auxiliary before the words
// that follow.
TEST(ShortForms, AnAuxiliaryIsFollowedByItsVerb) {
    const struct {
        const char* auxiliary;
        QStringList next;
        bool auxiliaryHere;
    } rows[] = {
        {"had", {"gone"}, true},
        {"had", {"started", "years"}, true},
        {"have", {"been", "to", "Rome", "."}, true},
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
        {"have", {"never", "."}, false},
        {"had", {"just", ",", "gone"}, false},
        {"have", {}, false},
        // Any adverb in -ly stands between, and the closed list of the others.
        {"had", {"carefully", "checked"}, true},
        {"has", {"accidentally", "deleted"}, true},
        {"have", {"twice", "won"}, true},
        {"have", {"personally", "met"}, true},
        {"has", {"not", "yet", "decided"}, true},
        {"have", {"SUDDENLY", "forgotten"}, true},
        {"had", {"reply"}, false},
        {"had", {"early", "."}, false},
        {"have", {"misread", "it"}, true},
        {"have", {"overseen", "it"}, true},
        {"have", {"overridden", "it"}, true},
        {"have", {"rerun", "it"}, true},
        {"have", {"retaken", "it"}, true},
        {"have", {"underpaid", "us"}, true},
        {"have", {"forgone", "it"}, true},
        // Words that follow only be.
        {"has", {"used", "to", "it"}, false},
        {"has", {"used", "the", "car"}, true},
        {"has", {"supposed", "to", "be"}, false},
        {"has", {"based", "on", "facts"}, false},
    };
    for (const auto& r : rows) {
        // Between is 0 here, so "better" decides on its own: "had better go" stands, while "has
        // better things" and "have better seats" do not.
        EXPECT_EQ(Stands(Place::Auxiliary, {QString::fromUtf8(r.auxiliary)}, r.next), r.auxiliaryHere)
            << r.auxiliary << " " << r.next.join(u' ').toStdString();
    }
}

// What follows decides each place: one row a line, the place, the long form, the words that follow, the
// words before them that stand between whatever they are, and whether it stands.
TEST(ShortForms, EachPlaceIsDecidedByWhatFollows) {
    // Each row is handed to Stands, which builds the views and calls StandsBefore with the row's
    // place, long form, following words and count.
    const struct {
        Place where;
        const char* longForm;
        QStringList next;
        // The count of words at the front of next that are passed over. With NotPerfect "is",
        // {"he", "gone"} and 1, "he" is skipped and "gone" rules the place out. {"he", "doing"}
        // stands.
        qsizetype between;
        // The expected answer from StandsBefore for that row.
        bool stands;
    } rows[] = {
        {Place::InClause, "am", {"tired"}, 0, true},
        {Place::InClause, "am", {"not", "."}, 0, true},
        {Place::InClause, "am", {"."}, 0, false},
        {Place::InClause, "will", {}, 0, false},
        {Place::InClause, "will", {"-", "thank"}, 0, false},
        {Place::NotPerfect, "is", {"raining"}, 0, true},
        {Place::NotPerfect, "is", {"been"}, 0, false},
        {Place::NotPerfect, "is", {"got", "a"}, 0, false},
        {Place::NotPerfect, "is", {"seen", "it"}, 0, false},
        {Place::NotPerfect, "is", {"tired"}, 0, true},
        {Place::NotPerfect, "is", {"tired", "of", "it"}, 0, true},
        {Place::NotPerfect, "is", {"finished", "her", "tea"}, 0, false},
        {Place::NotPerfect, "is", {"used", "to", "it"}, 0, true},
        {Place::NotPerfect, "is", {"better"}, 0, true},
        {Place::NotPerfect, "is", {"not", "here"}, 0, true},
        {Place::NotPerfect, "is", {"not", "."}, 0, true},
        {Place::NotPerfect, "is", {"he", "gone"}, 1, false},
        {Place::NotPerfect, "is", {"he", "doing"}, 1, true},
        {Place::NotPerfect, "is", {"he", "?"}, 1, true},
        {Place::Auxiliary, "has", {"tired"}, 0, true},
        {Place::Auxiliary, "has", {"he", "gone"}, 1, true},
        {Place::Auxiliary, "has", {"she", "been"}, 1, true},
        {Place::BeforeVerb, "would", {"like"}, 0, true},
        {Place::BeforeVerb, "would", {"rather", "not"}, 0, true},
        {Place::BeforeVerb, "would", {"come"}, 0, true},
        {Place::BeforeVerb, "would", {"hurt"}, 0, true},
        {Place::BeforeVerb, "would", {"gone"}, 0, false},
        {Place::BeforeVerb, "would", {"tired"}, 0, false},
        {Place::BeforeVerb, "would", {"better"}, 0, false},
        {Place::BeforeVerb, "would", {"never", "."}, 0, false},
        {Place::BeforeVerb, "would", {"need", "help"}, 0, true},
        {Place::BeforeVerb, "would", {"reply"}, 0, true},
        {Place::BeforeVerb, "would", {"going"}, 0, false},
        {Place::BeforeVerb, "would", {"bring"}, 0, true},
        {Place::BeforeSubject, "did", {"it", "go"}, 1, true},
        {Place::BeforeSubject, "did", {"you", "gone"}, 1, false},
        {Place::BeforeSubject, "did", {"like", "a"}, 0, false},
        {Place::BeforeSubject, "does", {"she", "doing"}, 1, false},
        {Place::BeforeSubject, "did", {"you", "rather", "stay"}, 1, false},
        {Place::BeforeVerb, "would", {"you", "rather", "stay"}, 1, true},
        {Place::Auxiliary, "had", {"best", "leave"}, 0, true},
        {Place::BeforeVerb, "would", {"best", "leave"}, 0, false},
        {Place::Auxiliary, "has", {"best", "."}, 0, false},
        {Place::BeforeFollower, "has", {"been", "ill"}, 0, true},
        {Place::BeforeFollower, "has", {"never", "got"}, 0, true},
        {Place::BeforeFollower, "has", {"seen", "it"}, 0, false},
        {Place::BeforePrepositionOrObject, "is", {"at", "school"}, 0, true},
        {Place::BeforePrepositionOrObject, "is", {"still", "in", "bed"}, 0, true},
        {Place::BeforePrepositionOrObject, "is", {"a", "doctor"}, 0, true},
        {Place::BeforePrepositionOrObject, "is", {"bike"}, 0, false},
        {Place::BeforePrepositionOrObject, "is", {"coming"}, 0, false},
        {Place::BeforeAdjective, "is", {"happy", "."}, 0, true},
        {Place::BeforeAdjective, "is", {"happy"}, 0, true},
        {Place::BeforeAdjective, "is", {"new", "here", "."}, 0, true},
        {Place::BeforeAdjective, "is", {"really", "happy", "!"}, 0, true},
        {Place::BeforeAdjective, "is", {"new", "bike"}, 0, false},
        {Place::BeforeAdjective, "is", {"new", ",", "red"}, 0, false},
        {Place::BeforeAdjective, "is", {"tired", "."}, 0, false},
        {Place::BeforeAdjective, "is", {"coming", "."}, 0, false},
        {Place::BeforeAdjective, "is", {"bike", "."}, 0, false},
        {Place::ShortAnswer, "have", {"not", "."}, 0, true},
        {Place::ShortAnswer, "have", {"not"}, 0, true},
        {Place::ShortAnswer, "have", {"not", "time"}, 0, false},
        {Place::ShortAnswer, "have", {"."}, 0, false},
        {Place::NotBeforeOnly, "can not", {"only", "sing"}, 0, false},
        {Place::NotBeforeOnly, "can not", {"sing"}, 0, true},
        {Place::NotBeforeOnly, "can not", {}, 0, true},
        {Place::Anywhere, "is not", {}, 0, true},
        {Place::BeforeAdjective, "is", {"taller", "than", "me"}, 0, true},
        {Place::BeforeAdjective, "is", {"very", "kind", "."}, 0, true},
        {Place::BeforeAdjective, "is", {"old", "and", "tired", "."}, 0, true},
        {Place::BeforeAdjective, "is", {"old", "and", "tired", "dog"}, 0, false},
        {Place::BeforeAdjective, "is", {"happiest", "."}, 0, true},
        {Place::BeforeIng, "is", {"coming", "tomorrow"}, 0, true},
        {Place::BeforeIng, "is", {"cooking", "dinner"}, 0, true},
        {Place::BeforeIng, "is", {"barking", "kept"}, 0, false},
        {Place::BeforeIng, "is", {"cooking", "is"}, 0, false},
        {Place::BeforeIng, "is", {"tired"}, 0, false},
        {Place::BeforePassive, "is", {"married", "to"}, 0, true},
        {Place::BeforePassive, "is", {"broken", "."}, 0, true},
        {Place::BeforePassive, "is", {"broken", "arm"}, 0, false},
        {Place::BeforePassive, "is", {"finished", "her", "tea"}, 0, false},
        {Place::BeforePassive, "is", {"arrived", "."}, 0, false},
        {Place::BeforePerfect, "has", {"arrived", "."}, 0, true},
        {Place::BeforePerfect, "has", {"seen", "him"}, 0, true},
        {Place::BeforePerfect, "has", {"just", "left", "."}, 0, true},
        {Place::BeforePerfect, "has", {"broken", "arm"}, 0, false},
        {Place::BeforePerfect, "has", {"coming"}, 0, false},
        {Place::NotPerfect, "is", {"she", "live", "?"}, 1, false},
        {Place::NotPerfect, "is", {"he", "like", "?"}, 1, true},
        {Place::Suggestion, "let us", {"go"}, 0, true},
        {Place::Suggestion, "let us", {"not", "argue"}, 0, true},
        {Place::Suggestion, "let us", {"know"}, 0, false},
        {Place::Suggestion, "let us", {"in"}, 0, false},
    };
    for (const auto& r : rows) {
        // The long form is split on spaces, so "can not" and "let us" reach StandsBefore as two
        // words, as ReadShortForms stores them.
        EXPECT_EQ(Stands(r.where, QString::fromUtf8(r.longForm).split(u' '), r.next, r.between), r.stands)
            << r.longForm << " before " << r.next.join(u' ').toStdString();
    }
}

} // namespace
