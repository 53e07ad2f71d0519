#include "common/CheckAnswer.h"
#include "common/FormatSolution.h"
#include "common/ShortFormReading.h"
#include "common/TrimBlanks.h"

#include <gtest/gtest.h>

#include <random>

using namespace mdlCommonObjects;
using mdlCommon::TrimBlanks;

namespace {

constexpr CompareMode Lenient = CompareMode::Lenient;
constexpr CompareMode List = CompareMode::List;
constexpr CompareMode Strict = CompareMode::Strict;

bool Check(const QString& answer, const QString& solution, CompareMode mode) {
    return CheckAnswer(answer, solution, ",", ";", mode, AfterGap{});
}

struct ComparisonCase {
    QString answer, solution;
    CompareMode mode;
    bool right;
    const char* why;
};

void ExpectComparisons(std::initializer_list<ComparisonCase> cases) {
    for (const ComparisonCase& c : cases) {
        EXPECT_EQ(Check(c.answer, c.solution, c.mode), c.right)
            << "'" << c.answer.left(40).toStdString() << "' against '" << c.solution.left(40).toStdString()
            << "' in mode " << int(c.mode) << ": " << c.why;
    }
}

TEST(AnswerComparison, RightAndWrongAnswersInEachMode) {
    const QString manyCannots = QString("cannot ").repeated(2000);
    const QString manyCants = QString("can't ").repeated(2000);
    ExpectComparisons({
        // Lenient: case, spacing and one final mark do not count.
        {"Went.", "went", Lenient, true, "case and one final mark ignored"},
        {"went!", "went", Lenient, true, "a final \"!\" is dropped as a full stop is"},
        {"went:", "went", Lenient, false, "\":\" is not dropped"},
        {"  went  ", "went", Lenient, true, "blanks at the ends"},
        {"Went.", "went", CompareMode{0}, true, "every mode up to 2 is lenient"},
        {"WENT", "went", CompareMode{1}, true, "every mode up to 2 is lenient"},
        {"has gone", "went; has gone", Lenient, true, "alternatives split at \";\""},
        {"has gone", "went, has gone", Lenient, true, "without \";\" alternatives split at \",\""},
        {"went", "went, gone; has gone", Lenient, false, "with \";\" a comma stays inside its alternative"},
        {"went, gone", "went, gone; has gone", Lenient, true, "the whole first alternative"},
        {"went ,gone", "went, gone; has gone", Lenient, true, "spacing around a comma evened out"},
        {"what", "what?.", Lenient, true, "an alternative loses two final marks"},
        {"what?.", "what?.", Lenient, true, "an answer typed exactly as stored"},
        {"what?", "what?.", Lenient, true, "the answer loses one mark, the alternative one"},
        {"Really?!", "Really?!", Lenient, true, "an answer typed exactly as stored"},
        {"Wait...", "Wait...", Lenient, true, "an answer typed exactly as stored"},
        {"Wait..", "Wait...", Lenient, true, "one dot fewer"},
        {"go??", "go??; went", Lenient, true, "an answer typed exactly as stored"},
        {"go", ";go", Lenient, true, "a separator at the start leaves one alternative"},
        {"go", ",go", Lenient, true, "a comma at the start leaves one alternative"},
        {"go", "went; ;go", Lenient, true, "an empty alternative before it"},
        {",did,aax", "aa;,did,aax", Lenient, true, "an alternative that begins with a mark"},
        {",did,aax", "aa;,did,aax", Strict, true, "an alternative that begins with a mark"},
        {"did, aax", "aa;,did,aax", Lenient, false, "the leading mark counts"},
        {".abc", "x; .abc", Lenient, true, "an alternative that begins with a mark"},
        {"what ?", "what?", Lenient, true, "no blank before a mark"},
        {"don' t", "don't", Lenient, true, "an apostrophe glues to the word after it"},
        {"it 's", "it's", Lenient, true, "an apostrophe glues to the word before it"},
        {"I cannot come", "I can't come", Lenient, true, "\"cannot\" reads as \"can't\""},
        {"I Cannot come", "i can't come", Lenient, true, "in any letter case"},
        {"I cannot.", "I can't.", Lenient, true, "the mark after \"cannot\" is dropped with it"},
        {"it won't work", "it will not work", Lenient, true, "\"won't\" reads as \"will not\""},
        {"Won't work", "will not work", Lenient, true, "\"won't\" at the start"},
        {"it won't.", "it will not.", Lenient, true, "a final mark after the replacement"},
        {"won't", "won't; wouldn't", Lenient, true, "the separator right after the word stays"},
        {"wouldn't", "won't; wouldn't", Lenient, true, "the separator right after the word stays"},
        {"must not", "cannot, must not", Lenient, true, "a comma right after the word stays"},
        {"I can't, sorry", "I cannot, sorry; no", Lenient, true, "a comma right after the word stays in its place"},
        {"I won't, sorry", "I will not, sorry; no", Lenient, true, "a comma right after the word stays in its place"},
        {"it won't.", "it won't.", Lenient, true, "an answer typed exactly as stored"},
        {"No, I won't.", "No, I won't.; No", Lenient, true, "a whole answer with a final mark"},
        {"it won't", "it won't.", Lenient, true, "without the final mark"},
        {"london", "<u>london", Lenient, true, "a capital tag in a lenient comparison"},
        {"Paris", "<u>london; <u>paris", Lenient, true, "tags in every alternative"},
        {"london", "london<u>", Lenient, true, "a tag at the end disappears"},
        {"<ulondon", "<ulondon", Lenient, true, "an unfinished tag is plain text"},
        {".abc", ":abc", Lenient, true, "a leading mark becomes an apostrophe"},
        {".abc", ",abc", Lenient, false, "without \";\" a comma at the start separates"},
        {".abc", "abc", Lenient, false, "a leading mark becomes an apostrophe"},
        {".abc", "'abc", Lenient, false, "the apostrophe is followed by a blank"},
        {"?", "!", Lenient, true, "a lone mark becomes an apostrophe"},
        {"?!", "went", Lenient, false, "only punctuation"},
        // The solution holds no ";", so its commas separate alternatives; an answer with a comma in it
        // never equals one of them.
        {"yes,I", "yes , I", Lenient, false, "solution alternatives are \"yes\" and \"I\""},
        {"yes, I", "yes,I", Lenient, false, "solution alternatives are \"yes\" and \"I\""},
        {"yes", "yes , I", Lenient, true, "solution alternatives are \"yes\" and \"I\""},
        {"had,-", "had,0", Lenient, false, "solution alternatives are \"had\" and \"0\""},
        {"had,0", "had,0", Lenient, false, "solution alternatives are \"had\" and \"0\""},
        {"had", "had,0", Lenient, true, "solution alternatives are \"had\" and \"0\""},
        // Empty answers and empty alternatives.
        {"", "", Lenient, true, "an empty answer to an empty solution"},
        {"   ", QString(), Lenient, true, "a blank answer to a Null solution"},
        {"", "<u>", Lenient, true, "a solution that is only a tag is empty"},
        {"", "went", Lenient, false, "an empty answer to a word"},
        {QString(), "went", Lenient, false, "a Null answer to a word"},
        {"", "went;", Lenient, false, "a trailing separator leaves an empty alternative"},
        {"", "went; ;gone", Lenient, false, "blanks between separators leave an empty alternative"},
        {"went", "went;", Lenient, true, "the word alternative still counts"},
        {"", "went,", Lenient, false, "a trailing comma"},
        // Characters the rules do not know are compared as they stand.
        {QString::fromUtf8("don\u2019t"), QString::fromUtf8("don\u2019t"), Lenient, true, "equal texts"},
        {"went\t", "went", Lenient, false, "a tab is no blank"},
        {QString::fromUtf8("\u00c9t\u00c9"), QString::fromUtf8("\u00e9t\u00e9"), Lenient, true,
         "case of accented letters"},
        {manyCannots, manyCants, Lenient, true, "a long text"},
        {QString("a").repeated(5000), QString("a").repeated(4999), Lenient, false, "a long text"},
        // List mode never matches.
        {"went", "went", List, false, "list mode"},
        {"", "", List, false, "list mode"},
        // Strict: character codes compared, no mark dropped.
        {"London", "<u>london", Strict, true, "the tag makes a capital"},
        {"london", "<u>london", Strict, false, "the capital must be typed"},
        {"<u>london", "London", Strict, false, "an answer's tags are not resolved"},
        {"Went", "went", Strict, false, "letter case counts"},
        {"went?", "went", Strict, false, "no mark dropped"},
        {"went.", "went.", Strict, true, "equal texts"},
        {"what?.", "what?.", Strict, true, "equal texts"},
        {"has gone", "went; has gone", Strict, true, "alternatives"},
        {"I CANNOT come", "I can't come", Strict, false, "a short form's letter case counts in strict mode"},
        {"I cannot come", "I can't come", Strict, true, "a short form in strict mode"},
        {"", "went;", Strict, false, "a trailing separator leaves an empty alternative"},
        {"", "", Strict, true, "an empty answer to an empty solution"},
        {"Went", "went", CompareMode{5}, false, "every mode from 4 is strict"},
        {"went", "went", CompareMode{5}, true, "every mode from 4 is strict"},
    });
}

// An answer that differs from a stored alternative only by contractions is right; a contraction that
// stands for other words, or other words around it, stays wrong.
TEST(AnswerComparison, ContractionsMatchTheirLongFormsWordByWord) {
    ExpectComparisons({
        // The answer contracts what the solution spells out.
        {"didn't watch", "did not watch", Lenient, true, "n't for not"},
        {"I'd like it", "I would like it", Lenient, true, "'d for would"},
        {"wish I'd studied", "wish I had studied", Lenient, true, "'d for had"},
        {"I'm fine", "I am fine", Lenient, true, "'m for am"},
        {"they're late", "they are late", Lenient, true, "'re for are"},
        {"we've gone", "we have gone", Lenient, true, "'ve for have"},
        {"she'll come", "she will come", Lenient, true, "'ll for will"},
        {"we'll see", "we shall see", Lenient, true, "'ll for shall"},
        {"it's raining", "it is raining", Lenient, true, "'s for is"},
        {"he's gone", "he has gone", Lenient, true, "'s for has"},
        {"He isn't here.", "He is not here.", Lenient, true, "a final mark after the last word"},
        {"No, I'm not", "No, I am not; No", Lenient, true, "a word with a comma before the contraction"},
        {"Yes, I'd, thanks", "Yes, I would, thanks; Yes", Lenient, false,
         "the mark of the long word stays after the short form"},
        {"I'm not sure she'll come", "I am not sure she will come", Lenient, true, "two contractions"},
        {"I'D LIKE IT", "i would like it", Lenient, true, "letter case ignored"},
        {"he's going to win", "goes; he is going to win", Lenient, true, "any alternative"},
        {"didn't  watch", "did not watch", Lenient, true, "spacing evened out first"},
        // The solution contracts what the answer spells out.
        {"did not watch", "didn't watch", Lenient, true, "not for n't"},
        {"She is not here", "She isn't here", Lenient, true, "not for n't after is"},
        {"I am fine", "I'm fine", Lenient, true, "am for 'm"},
        {"they are late", "they're late", Lenient, true, "are for 're"},
        {"we have gone", "we've gone", Lenient, true, "have for 've"},
        {"she will come", "she'll come", Lenient, true, "will for 'll"},
        // Stays wrong.
        {"I'll like it", "I would like it", Lenient, false, "'ll is not would"},
        {"I'd love it", "I would like it", Lenient, false, "another verb after the contraction"},
        {"I'd liked it", "I would like it", Lenient, false, "another form after the contraction"},
        {"don't watch", "did not watch", Lenient, false, "another verb before n't"},
        {"I'd", "I would like it", Lenient, false, "words missing at the end"},
        {"I'd like it a lot", "I would like it", Lenient, false, "words added at the end"},
        {"like it", "I would like it", Lenient, false, "words missing at the start"},
        {"didnt watch", "did not watch", Lenient, false, "no apostrophe, no contraction"},
        {"did'nt watch", "did not watch", Lenient, false, "the apostrophe in the wrong place"},
        {"I would like it", "I'd like it", Lenient, true, "'d for would before a verb"},
        {"wish I had studied", "wish I'd studied", Lenient, true, "'d for had before a past participle"},
        {"I had like it", "I'd like it", Lenient, false, "had is no auxiliary of like"},
        {"it is raining", "it's raining", Lenient, true, "'s for is"},
        {"it has raining", "it's raining", Lenient, false, "has is no auxiliary of raining"},
        {"we shall see", "we'll see", Lenient, true, "'ll for shall"},
        {"I'd like it.", "I would like it!", Lenient, true, "final marks dropped on both sides"},
        // A contraction that opens the answer, its subject standing before the gap.
        {"'d better not eat", "had better not eat", Lenient, true, "'d for had"},
        {"'d rather have tea", "would rather have tea", Lenient, true, "'d for would"},
        {"'s lost", "has lost", Lenient, true, "lost is an adjective too: 's stands for is and for has"},
        {"'s lost her keys", "has lost her keys", Lenient, true, "an object after it: 's for has"},
        {"'s raining", "is raining", Lenient, true, "'s for is"},
        {"'ll get", "will get", Lenient, true, "'ll for will"},
        {"'re going to", "are going to", Lenient, true, "'re for are"},
        {"'m thinking", "am thinking", Lenient, true, "'m for am"},
        {"'ve lost", "have lost", Lenient, true, "'ve for have"},
        {"'D RATHER have tea", "would rather have tea", Lenient, true, "letter case ignored"},
        {"isn't.", "is not.", Strict, true, "the mark of the long word stays after the short form"},
        {"'s.", "is.", Strict, false, "no short form of be where its clause ends"},
        {"'d better not eat", "would rather have tea", Lenient, false, "other words after it"},
        {"'s lost", "have lost", Lenient, false, "'s is not have"},
        {"'d lost", "has lost", Lenient, false, "'d is not has"},
        {"'ve lost", "has lost", Lenient, false, "'ve is not has"},
        {"'d", "had better not eat", Lenient, false, "words missing"},
        {"had better not eat", "'d better not eat", Lenient, true, "had before better"},
        {"'d better not eat", "You had better not eat", Lenient, false, "'d is not a whole subject and verb"},
        {"", "I would", Lenient, false, "an empty answer"},
        {"", "I would;", Lenient, false, "an empty answer with an empty alternative"},
        {"I'd like it", "I would like it", List, false, "list mode"},
        // Strict mode compares each word exactly.
        {"I'd like it", "I would like it", Strict, true, "strict: the same words"},
        {"I'D like it", "I would like it", Strict, false, "strict: letter case counts"},
        {"I'd like it.", "I would like it", Strict, false, "strict: no mark dropped"},
    });
}

// A short form stands for an auxiliary: "have", "has" and "had" with no word of their own after them are
// the main verb and keep their long form. "can not" is "cannot"; "let's" is "let us" only where it opens its
// clause before a verb, a suggestion ("let us" may also mean "allow us").
TEST(AnswerComparison, ShortFormsStandForAnAuxiliaryAndTheirOneReading) {
    ExpectComparisons({
        {"'d", "had", Lenient, false, "If I ___ (have) more money: the main verb"},
        {"'s", "has", Lenient, false, "She ___ (have) a cat: the main verb"},
        {"'ve", "have", Lenient, false, "They ___ (have) a car: the main verb"},
        {"I'd", "I had", Lenient, false, "the main verb after its subject"},
        {"I'd.", "I had.", Lenient, false, "a mark after it ends the clause"},
        {"'d", "had.", Lenient, false, "a mark after it ends the clause"},
        {"'d gone", "had gone", Lenient, true, "an auxiliary before its verb"},
        {"I'd gone", "I had gone", Lenient, true, "an auxiliary before its verb"},
        {"'s got", "has got", Lenient, true, "an auxiliary before its verb"},
        {"'ve been", "have been", Lenient, true, "an auxiliary before its verb"},
        {"'d", "would", Lenient, false, "nothing follows: the clause ends"},
        {"'s", "is", Lenient, false, "nothing follows: the clause ends"},
        {"had", "'d", Lenient, false, "nothing follows: had is no auxiliary"},
        {"can not", "can't", Lenient, true, "can not is cannot"},
        {"I can not come", "I cannot come", Lenient, true, "can not is cannot"},
        {"can not", "cannot", Lenient, true, "can not is cannot"},
        {"can't", "can not", Lenient, true, "can not is cannot"},
        {"ca not", "can't", Lenient, false, "the stem of can't is can"},
        {"let us", "let's", Lenient, false, "nothing follows: let's stands before a verb only"},
        {"Let us go", "let's go", Lenient, true, "a suggestion: let's is let us"},
        {"Let us go", "let's go; let us go", Lenient, true, "a key that names the long form too"},
        {"let's go", "let us go", Lenient, true, "a suggestion: let's is let us"},
        {"let's in", "let us in", Lenient, false, "no verb follows: let us in is allow us in"},
        {"'s", "us", Lenient, false, "'s is us after let only"},
        {"told's", "told us", Lenient, false, "'s is us after let only"},
        {"it us", "it's", Lenient, false, "'s is us after let only"},
        {"that is", "that's", Lenient, false, "that's does not end a clause"},
        {"that's", "that is", Lenient, false, "no short form of be where its clause ends"},
        {"that's it", "that is it", Lenient, true, "the short form of the full form"},
    });
}

// Short forms where English has them and lets them stand, judged with what follows the gap: one row a
// line, the answer typed, the key, the text after the gap in its sentence, and whether it is right.
TEST(AnswerComparison, ShortFormsStandWhereEnglishLetsThem) {
    const struct {
        const char* typed;
        const char* key;
        const char* after;
        bool right;
    } rows[] = {
        {"willn't come", "won't come", "", false},
        {"amn't", "am not", "going", false},
        {"I amn't", "I am not", "", false},
        {"shalln't", "shall not", "", false},
        {"won't come", "will not come", "", true},
        {"shan't", "shall not", "", true},
        {"I'd more money", "I had more money", "", false},
        {"'d", "had", "more money", false},
        {"'d", "had", "started years ago.", true},
        {"I'd a shower", "I had a shower", "", false},
        {"I'd to leave", "I had to leave", "", false},
        {"He's two sisters", "He has two sisters", "", false},
        {"he's to leave", "he has to leave", "", false},
        {"I've a car", "I have a car", "", false},
        {"'ve to go", "have to go", "", false},
        {"'ve", "have", "never been there", true},
        {"'ve", "have", "to go", false},
        {"first time I've", "first time I have", "been to Rome.", true},
        {"first time I've", "first time I have", "", false},
        {"let's know", "let us know", "", false},
        {"let us know", "let's know", "", false},
        {"let us go", "let's go; let us go", "", true},
        {"never let's", "never let us", "stay up", false},
        {"cannot only sing", "can not only sing", "", false},
        {"can't only sing", "can not only sing", "", false},
        {"can not only sing", "can not only sing", "", true},
        {"can not sing", "cannot sing", "", true},
        {"where the station's", "where the station is", "?", false},
        {"where the station's", "where the station is", "", false},
        {"'s", "is", "raining", true},
        {"'s", "is", "", false},
        {"Yes, I'm", "Yes, I am; Yes", "", false},
        {"No, it isn't", "No, it is not; No", "", true},
        {"I had gone", "I'd gone", "", true},
        {"I would like", "I'd like", "", true},
        {"I'd gone", "I had gone", "", true},
        {"I'd like", "I would like", "", true},
        {"would", "had; 'd", "started years ago.", false},
        {"'d", "would", "never go", true},
        {"'d", "would", "never gone", false},
        {"'ve ever", "have ever", "seen.", true},
        {"don'  t know", "don't know", "", true},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(CheckAnswer(QString::fromUtf8(r.typed), QString::fromUtf8(r.key), ",", ";", Lenient,
                              AfterGap{.Text = QString::fromUtf8(r.after)}),
                  r.right)
            << "\"" << r.typed << "\" for \"" << r.key << "\" before \"" << r.after << "\"";
    }
}

// What follows the gap of a question, as the roads that know their question read it.
TEST(AnswerComparison, WhatFollowsTheGap) {
    const struct {
        const char* question;
        const char* after;
        const char* wordBefore;
    } cases[] = {
        {"If I ___ (have) more money, I would buy a bike.", "more money, I would buy a bike.", "I"},
        {"It ___ (be) raining.", "raining.", "It"},
        {"Can you tell me where the station ___?", "?", "station"},
        {"They said it would cost far (2) ..... money. ", "money.", "far"},
        {"No gap here.", "", ""},
        {"Yes, I ___.", ".", "I"},
        {"___ (let / us) go to the park!", "go to the park!", ""},
        {"Oh, ___ go!", "go!", ""},
    };
    for (const auto& c : cases) {
        const AfterGap after = AfterGapIn(QString::fromUtf8(c.question));
        EXPECT_EQ(after.Text, QString::fromUtf8(c.after)) << c.question;
        EXPECT_EQ(after.WordBefore, QString::fromUtf8(c.wordBefore)) << c.question;
    }
}

TEST(AnswerComparison, TypographicApostrophesReadAsApostrophes) {
    ExpectComparisons({
        {QString::fromUtf8("don\u2019t understand"), "don't understand", Lenient, true, "right single quote"},
        {QString::fromUtf8("isn\u2018t it"), "isn't it", Lenient, true, "left single quote"},
        {QString::fromUtf8("You\u02bcre welcome"), "You're welcome", Lenient, true, "modifier letter apostrophe"},
        {QString::fromUtf8("don\u00b4t"), "don't", Lenient, true, "acute accent"},
        {"don`t", "don't", Lenient, true, "grave accent"},
        {QString::fromUtf8("isn\u2019t it?"), "isn't it", Strict, false, "strict: no mark dropped"},
        {QString::fromUtf8("isn\u2019t it"), "isn't it", Strict, true, "in strict mode too"},
        {"don't", QString::fromUtf8("don\u2019t"), Lenient, true, "in the solution too"},
        {QString::fromUtf8("I\u2019d like it"), "I would like it", Lenient, true, "word by word too"},
        {QString::fromUtf8("\u2019d better not eat"), "had better not eat", Lenient, true, "opening the answer"},
        {QString::fromUtf8("don \u2019 t"), "don't", Lenient, true, "glued as an apostrophe is"},
        {QString::fromUtf8("it\u2019s"), "its", Lenient, false, "still a mark"},
        {QString::fromUtf8("don\u201dt"), "don't", Lenient, false, "a double quote is no apostrophe"},
    });
    EXPECT_EQ(ComparableText(QString::fromUtf8("\u2019\u2018\u02bc\u00b4`")), "'''''");
}

// "cannot" is the long form of "can't", except in a question tag, where the long form is "can he not".
TEST(AnswerComparison, CannotIsNoQuestionTag) {
    ExpectComparisons({
        {"cannot he", "can't he;can he not", Lenient, false, "the whole tag"},
        {"cannot he?", "can't he;can he not", Lenient, false, "the whole tag with its mark"},
        {"Cannot SHE?", "can't she", Lenient, false, "in any letter case"},
        {"cannot I", "can't I", Lenient, false, "every subject pronoun"},
        {"cannot you", "can't you", Lenient, false, "every subject pronoun"},
        {"cannot it", "can't it", Lenient, false, "every subject pronoun"},
        {"cannot we", "can't we", Lenient, false, "every subject pronoun"},
        {"cannot they", "can't they", Lenient, false, "every subject pronoun"},
        {"He can swim, cannot he?", "He can swim, can't he?; x", Lenient, false, "a tag at the end of a sentence"},
        {"can't he", "can't he;can he not", Lenient, true, "the short tag"},
        {"can he not?", "can't he;can he not", Lenient, true, "the long tag"},
        {"cannot he", "cannot he", Lenient, true, "an answer typed exactly as stored"},
        {"cannot he", "x; cannot he", Strict, true, "an answer typed exactly as stored"},
        {"cannot he", "cannot he; x", Lenient, true, "an answer typed exactly as stored"},
        {"he cannot", "he can't", Lenient, true, "the long form after its subject"},
        {"cannot he", "he can't", Lenient, false, "the words in another order"},
        {"I cannot come", "I can't come", Lenient, true, "the long form in a sentence"},
        {"cannot help", "can't help", Lenient, true, "the long form opening the answer"},
        {"cannot theme", "can't theme", Lenient, true, "a word that begins as a pronoun"},
        // In a tag "n't" spells out behind the subject: "isn't it" is "is it not".
        {"is not it", "isn't it", Lenient, false, "a tag spelled out in place"},
        {"is not it?", "isn't it?", Lenient, false, "a tag spelled out in place, with its mark"},
        {"He is tall, does not he?", "He is tall, doesn't he?", Lenient, false, "a tag after a sentence"},
        {"is it not", "isn't it; is it not", Lenient, true, "the long tag"},
        {"It is not it.", "It isn't it.", Lenient, true, "a pronoun that is no tag's subject"},
        {"is not it big", "isn't it big", Lenient, false, "not stands after the subject of a question"},
        {"is it not big", "isn't it big", Lenient, true, "not stands after the subject of a question"},
        {"she does not", "she doesn't", Lenient, true, "the long form after its subject"},
    });
}

// A short form that opens an answer leans on a subject standing before the gap. Before a subject pronoun it
// would open a question or a tag, whose verb written English never shortens.
TEST(AnswerComparison, AShortFormNeverOpensAQuestionOrATag) {
    ExpectComparisons({
        {"'s she", "is she", Lenient, false, "a tag"},
        {"'s she?", "is she", Lenient, false, "a tag with its mark"},
        {"'ll we", "shall we", Lenient, false, "a tag"},
        {"'d she", "had she", Lenient, false, "a tag"},
        {"'s it not", "isn't it; is it not", Lenient, false, "the long tag"},
        {"'m I not", "aren't I; am I not", Lenient, false, "the long tag"},
        {"'ve they not", "haven't they; have they not", Lenient, false, "the long tag"},
        {"'re you smiling", "are you smiling", Lenient, false, "a question"},
        {"'ve you ever been", "<u>have you ever been", Lenient, false, "a question"},
        {"'ll you be doing", "are you doing; will you be doing", Lenient, false, "a question"},
        {"'d you like", "would you like", Lenient, false, "a question"},
        {"'S SHE", "is she", Lenient, false, "in any letter case"},
        {QString::fromUtf8("\u2019re you smiling"), "are you smiling", Lenient, false, "a typographic apostrophe"},
        {"'s they", "has they; is she", Lenient, false, "every subject pronoun"},
        {"'s he", "is he", Lenient, false, "every subject pronoun"},
        {"'s I", "is I", Lenient, false, "every subject pronoun"},
        {"'s we", "is we", Lenient, false, "every subject pronoun"},
        {"'d it", "would it", Lenient, false, "every subject pronoun"},
        {"'m I", "am I", Strict, false, "in strict mode too"},
        {"is she", "is she", Lenient, true, "the verb spelled out"},
        {"shall we?", "shall we", Lenient, true, "the verb spelled out"},
        {"are you smiling", "are you smiling", Lenient, true, "the verb spelled out"},
        // The subject before the gap; what follows the short form is no subject.
        {"'d call", "would call", Lenient, true, "'d for would"},
        {"'d rather have tea", "would rather have tea", Lenient, true, "'d for would"},
        {"'s going to rain", "is going to rain", Lenient, true, "'s for is"},
        {"'ve never seen", "have never seen", Lenient, true, "'ve for have"},
        {"'ll get you", "will get you", Lenient, true, "a pronoun that is no subject further on"},
        {"'s there", "is there", Lenient, true, "there is no subject pronoun"},
        {"'s theirs", "is theirs", Lenient, true, "a word that begins as a pronoun"},
        {"'m thinking", "am thinking", Strict, true, "in strict mode too"},
    });
}

// "won't" spells out as "will not"; in a tag the "not" stands behind the subject, so that the tag spelled
// out in place is wrong and the long tag and the short one are the same answer.
TEST(AnswerComparison, WontInATagSpellsOutBehindItsSubject) {
    ExpectComparisons({
        {"will not you", "won't you", Lenient, false, "the tag spelled out in place"},
        {"will not you?", "won't you?", Lenient, false, "the tag spelled out in place, with its mark"},
        {"Will not he", "won't he", Lenient, false, "in any letter case"},
        {"You'll come, will not you?", "You'll come, won't you?; x", Lenient, false, "a tag after a sentence"},
        {"will not you", "will you not", Lenient, false, "the tag spelled out in place"},
        {"do not they", "don't they", Lenient, false, "every negative tag"},
        {"have not we", "haven't we", Lenient, false, "every negative tag"},
        {"are not they", "aren't they", Lenient, false, "every negative tag"},
        {"won't you", "won't you", Lenient, true, "the short tag"},
        {"won't you", "will you not", Lenient, true, "the short tag for the long one"},
        {"Won't you?", "will you not", Lenient, true, "with its mark"},
        {"will you not", "won't you", Lenient, true, "the long tag for the short one"},
        {"You'll come, won't you?", "You'll come, will you not?; x", Lenient, true, "a tag after a sentence"},
        {"won't you", "won't you", Strict, true, "in strict mode too"},
        {"won't you", "will not you", Lenient, false, "a stored tag spelled out in place reads as no tag"},
        {"I won't go", "I will not go", Lenient, true, "no tag: spelled out in place"},
        {"won't help", "will not help", Lenient, true, "no tag: spelled out in place"},
        {"won't, I think", "will not, I think; x", Lenient, true, "a pronoun after a mark is no tag"},
    });
}

// The texts a keyboard may give for the same letters and spaces compare alike.
TEST(AnswerComparison, UnicodeFormsAndNoBreakSpaces) {
    const QString cafeComposed = QString::fromUtf8("caf\u00e9");
    const QString cafeCombining = QString::fromUtf8("cafe\u0301");
    ExpectComparisons({
        {cafeCombining, cafeComposed, Lenient, true, "a combining accent matches the precomposed letter"},
        {cafeComposed, cafeCombining, Lenient, true, "and the other way round"},
        {cafeCombining, cafeComposed, Strict, true, "in strict mode too"},
        {QString::fromUtf8("CAFE\u0301"), cafeComposed, Lenient, true, "letter case of a combined letter"},
        {QString::fromUtf8("E\u0301te\u0301"), QString::fromUtf8("<u>\u00e9t\u00e9"), Strict, true, "a tagged capital"},
        {"cafe", cafeComposed, Lenient, false, "a missing accent still counts"},
        {QString::fromUtf8("I\u00a0am"), "I am", Lenient, true, "a no-break space is a blank"},
        {QString::fromUtf8("I\u202fam"), "I am", Lenient, true, "a narrow no-break space is a blank"},
        {QString::fromUtf8("went\u00a0"), "went", Lenient, true, "trimmed as a blank"},
        {QString::fromUtf8("what\u00a0?"), "what?", Lenient, true, "no blank before a mark"},
        {"has gone", QString::fromUtf8("went;\u00a0has\u00a0gone"), Lenient, true, "in the solution too"},
        {QString::fromUtf8("I\u00a0\u00a0am"), "I am", Strict, true, "a run of them is one blank"},
        {QString::fromUtf8("didn't\u00a0watch"), "did not watch", Lenient, true, "word by word too"},
    });
    EXPECT_EQ(ComparableText(cafeCombining), cafeComposed);
    EXPECT_EQ(ComparableText(QString::fromUtf8("a\u00a0b\u202fc")), "a b c");
}

TEST(AnswerComparison, TheAlternativeSeparatorIsTheCallers) {
    EXPECT_TRUE(CheckAnswer("b", "a|b", ",", "|", Lenient, AfterGap{}));
    EXPECT_FALSE(CheckAnswer("b", "a|b", ",", ";", Lenient, AfterGap{}));
    EXPECT_TRUE(CheckAnswer("b", "a,b", "$", "|", Lenient, AfterGap{})) << "no \"|\": split at \",\"";
}

TEST(AnswerComparison, SpacingAroundMarks) {
    const struct {
        QString text, normal;
    } cases[] = {
        {"went ,gone", "went, gone"},
        {"went,gone", "went, gone"},
        {"I  am", "I am"},
        {"what ?", "what?"},
        {"yes,I", "yes, I"},
        {"yes , I", "yes, I"},
        {"a  ,  b", "a, b"},
        {"don' t", "don't"},
        {"don'  t", "don't"},
        {"it 's", "it's"},
        {"  went  ", "went"},
        {"what?.", "what?."},
        {"Wait... what", "Wait... what"},
        {".abc", "' abc"},
        {", abc", "' abc"},
        {"'abc", "'abc"},
        {"?", "'"},
        {"!!", "'!"},
        {"", ""},
        {"   ", ""},
        {"a\t,b", "a\t, b"},
        {"\ta b\t", "\ta b\t"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalizeSpacing(c.text), c.normal) << "'" << c.text.toStdString() << "'";
    }
}

// Words named as a shown text has them: the spacing, the letter case, the apostrophe's look, one final mark
// and the alternatives are read as for the learner's own words, but no short form stands for its long form.
TEST(AnswerComparison, WordsAsShownTakeNoOtherForm) {
    const struct {
        QString answer, solution;
        bool own, asShown;
    } cases[] = {
        {"will", "will", true, true},
        {"Will.", "will", true, true},
        {"'ll", "will", true, false},
        {"'ll", "'ll", true, true},
        {QStringLiteral("\u2019ll"), "'ll", true, true},
        {"' ll", "'ll", true, true},
        {"will", "'ll", true, false},
        {"'s", "is", true, false},
        {"is", "'s", true, false},
        {"'d", "had", false, false},
        {"'re", "are", true, false},
        {"are", "'re", true, false},
        {"won't", "won't", true, true},
        {"will not", "won't", true, false},
        {"won't", "will not", true, false},
        {"can't", "cannot", true, false},
        {"cannot", "cannot", true, true},
        {"CANNOT", "cannot", true, true},
        {"it's", "it is", true, false},
        {"it 's", "it's", true, true},
        {"become", "be;become", true, true},
        {"become", "be; become", true, true},
        {"came", "be;become", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.answer.toStdString() + "' against '" + c.solution.toStdString() + "'");
        // A word of its clause follows the gap, so that each short form may stand there.
        const AfterGap after{.Text = QStringLiteral("go")};
        EXPECT_EQ(CheckAnswer(c.answer, c.solution, ",", ";", CompareMode::Lenient, after, Wording::Own), c.own);
        EXPECT_EQ(CheckAnswer(c.answer, c.solution, ",", ";", CompareMode::Lenient, after, Wording::AsShown),
                  c.asShown);
    }
}

// Each text against its negatives spelled out: the same words.
TEST(AnswerComparison, NegationsSpelledOut) {
    const struct {
        QString text, normal;
    } cases[] = {
        {"I cannot come", "I can't come"},
        {"I CanNot come", "I can't come"},
        {"cannot", "can't"},
        {"I cannot.", "I can't."},
        {"cannot cannot", "can't can't"},
        {"cannotcannot", "cannotcannot"},
        {"I can not come", "I can't come"},
        {"I CAN NOT come", "I can't come"},
        {"can not", "can't"},
        {"pecan nothing", "pecan nothing"},
        {"can note", "can note"},
        {"can not he", "can not he"},
        {"it won't work", "it will not work"},
        {"Won't work", "will not work"},
        {"WON'T", "will not"},
        {"it won't.", "it will not."},
        {"I cannot, won't", "I can't, will not"},
        {"won't you", "will you not"},
        {"Won't SHE?", "will SHE not?"},
        {"You'll come, won't you.", "You'll come, will you not."},
        {"won't you come", "will you not come"},
        {"won't theirs", "will not theirs"},
        {"won't he, won't it", "will he not, will it not"},
        {"won't: wouldn't", "will not: wouldn't"},
        {"cannot, must not", "can't, must not"},
        {"  no change  ", "  no change  "},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(c.text == c.normal ||
                    AnswerReading(PreparedAnswer(c.text), AfterGap{}, Lenient).Meets(PreparedAnswer(c.normal)))
            << "'" << c.text.toStdString() << "'";
    }
}

TEST(AnswerComparison, CapitalTagsResolved) {
    const struct {
        QString text, resolved;
    } cases[] = {
        {"<u>london", "London"},
        {"<U>paris", "Paris"},
        {"<u>i and <U>i", "I and I"},
        {"<u><u>a", "A"},
        {"london<u>", "london"},
        {"<u> x", " x"},
        {QString::fromUtf8("<u>\u00e9t\u00e9"), QString::fromUtf8("\u00c9t\u00e9")},
        {QString::fromUtf8("<u>\u00df"), QString::fromUtf8("\u00df")},
        {"<u", "<u"},
        {"</u>x", "</u>x"},
        {"<b>x", "<b>x"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResolveCapitalTags(c.text), c.resolved) << "'" << c.text.toStdString() << "'";
    }
}

TEST(AnswerComparison, SolutionsSplitIntoAlternatives) {
    const struct {
        QString text, separators;
        QStringList pieces;
    } cases[] = {
        {"went; has gone", ";", {"went", "has gone"}},
        {"went, gone; has gone", ";", {"went, gone", "has gone"}},
        {"  a , b  ", ",", {"a", "b"}},
        {"went", ";", {"went"}},
        {"a;", ";", {"a", ""}},
        {"a;;b", ";", {"a", "b"}},
        {"a; ;b", ";", {"a", "", "b"}},
        {";a", ";", {"a"}},
        {";", ";", {""}},
        {"", ";", {""}},
        {"   ", ";", {""}},
        {"a$,b", "$,", {"a", "b"}},
        {"a$b,c", "$,", {"a$b,c"}},
        {"a;b", "", {"a;b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitList(c.text, c.separators), c.pieces)
            << "'" << c.text.toStdString() << "' at '" << c.separators.toStdString() << "'";
    }
}

TEST(AnswerComparison, OneFinalMarkStripped) {
    const struct {
        QString text, stripped;
    } cases[] = {
        {"went.", "went"}, {"went?", "went"},  {"went;", "went"},    {"went,", "went"}, {"what?.", "what?"},
        {"went!", "went"}, {"went:", "went:"}, {" went ; ", "went"}, {".", ""},         {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StripEndPunctuation(c.text), c.stripped) << "'" << c.text.toStdString() << "'";
    }
}

// Random texts made of the pieces the rules react to, and some they do not know.
QString RandomText(std::mt19937& random, int maxPieces) {
    static const QString pieces[] = {
        "a",
        "B",
        "went",
        " ",
        "  ",
        ",",
        ".",
        ";",
        ":",
        "!",
        "?",
        "'",
        QString::fromUtf8("\u2019"),
        QString::fromUtf8("\u00b4"),
        "`",
        " he",
        "d",
        "'d",
        "had",
        "\t",
        "\n",
        "cannot",
        "CANNOT",
        "won't",
        "<u>",
        "<U>",
        "<",
        "u>",
        "0",
        "-",
        "$",
        "#",
        QString::fromUtf8("\u00e9"),
        QString::fromUtf8("\u00df"),
        QString::fromUtf8("\U0001F600"),
        QString(QChar(0xD800)),
    };
    std::uniform_int_distribution<int> count(0, maxPieces);
    std::uniform_int_distribution<int> pick(0, int(std::size(pieces)) - 1);
    QString text;
    for (int n = count(random); n > 0; --n) text += pieces[pick(random)];
    return text;
}

QString AsciiUpper(QString text) {
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 'a' + 'A');
    }
    return text;
}

bool HasCapitalTag(const QString& text) { return text.contains("<u>") || text.contains("<U>"); }

TEST(AnswerComparison, RandomTextsNeverBreakTheRules) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        const int size = round % 100 == 0 ? 600 : 12;
        const QString answer = RandomText(random, size);
        const QString solution = RandomText(random, size);
        for (int value = 0; value <= 5; ++value) {
            const CompareMode mode{value};
            const bool right = Check(answer, solution, mode);
            if (mode == List) {
                EXPECT_FALSE(right);
            }
            if (value <= int(Lenient)) {
                EXPECT_EQ(Check(AsciiUpper(answer), solution, mode), right)
                    << "letter case of '" << answer.toStdString() << "' against '" << solution.toStdString() << "'";
            }
        }
        EXPECT_FALSE(HasCapitalTag(ResolveCapitalTags(solution))) << solution.toStdString();
        EXPECT_FALSE(HasCapitalTag(FormatSolution(solution, ","))) << solution.toStdString();
        EXPECT_FALSE(HasCapitalTag(FormatNoWordSolution(solution, ","))) << solution.toStdString();
    }
}

// A learner who types one of the stored alternatives as it reads is right, whatever marks, separators or
// words the alternative holds.
TEST(AnswerComparison, AnAnswerEqualToAStoredAlternativeIsRight) {
    std::mt19937 random(20261215);
    for (int round = 0; round < 3000; ++round) {
        const QString solution = RandomText(random, 12);
        const QString separators =
            solution.contains(kAlternativeSeparator) ? QString(kAlternativeSeparator) : QString(kCommaSeparator);
        for (const QString& alternative : SplitList(solution, separators)) {
            const QString typed = ResolveCapitalTags(alternative);
            // An empty box has its own rule, told by the rows above.
            if (TrimBlanks(ComparableText(typed)).isEmpty()) continue;
            for (const CompareMode mode : {Lenient, Strict}) {
                EXPECT_TRUE(Check(typed, solution, mode)) << "'" << typed.toStdString() << "' against '"
                                                          << solution.toStdString() << "' in mode " << int(mode);
            }
        }
    }
}

} // namespace
