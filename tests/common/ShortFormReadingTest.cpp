#include "common/ShortFormReading.h"

#include <gtest/gtest.h>

using namespace mdlCommonObjects;

namespace {

// A long form as words, the words that may stand at one place parted by "|".
QString Written(const LongForm& Form) {
    QStringList words;
    for (const QStringList& place : Form.Words) words << place.join(u'|');
    return words.join(u' ');
}

// A text, what follows it after the gap, and its long form, a short form its sentence leaves open or gives
// no long form kept as written.
struct Reads {
    const char* text;
    const char* after;
    const char* reading;
};

void ExpectReadings(std::initializer_list<Reads> Rows, Qt::CaseSensitivity Case) {
    for (const Reads& r : Rows) {
        EXPECT_EQ(Written(ReadLongForm(QString::fromUtf8(r.text), AfterGap{.Text = QString::fromUtf8(r.after)}, Case)),
                  QString::fromUtf8(r.reading))
            << "\"" << r.text << "\" before \"" << r.after << "\"";
    }
}

TEST(ShortFormReading, EachShortFormReadsAsItsSentenceAllows) {
    ExpectReadings(
        {
            {"didn't watch", "", "did not watch"},
            {"I'd gone", "", "I had gone"},
            {"I'd like", "", "I would like"},
            {"'ll", "see you tomorrow.", "will|shall see you tomorrow ."},
            {"We'll", "see you tomorrow.", "We will|shall see you tomorrow ."},
            {"It'll rain", "later.", "It will rain later ."},
            {"should've told", "me!", "should have told me !"},
            {"You'd better", "go.", "You had better go ."},
            {"He's better", "now.", "He is better now ."},
            // What follows "'s" decides between is and has, inside the text and after the gap.
            {"He's been", "to Paris twice.", "He has been to Paris twice ."},
            {"He's got", "a new car.", "He has got a new car ."},
            {"It's been", "raining all day.", "It has been raining all day ."},
            {"There's been", "an accident.", "There has been an accident ."},
            {"'s", "been raining all day.", "has been raining all day ."},
            {"He's used to", "it.", "He is used to it ."},
            {"She's supposed to", "be here.", "She is supposed to be here ."},
            {"It's based on", "facts.", "It is based on facts ."},
            {"She's finished", "her tea.", "She has finished her tea ."},
            {"He's hurt", "his leg.", "He has hurt his leg ."},
            {"'s", "raining again. It won't stop.", "is raining again ."},
            {"'s", "there.", "is there ."},
            {"You'd best", "leave now.", "You had best leave now ."},
            {"Why'd you rather", "stay at home?", "Why would you rather stay at home ?"},
            {"Where's", "John been?", "Where has John been ?"},
            {"Where's your brother", "been?", "Where has your brother been ?"},
            {"What's your brother", "done?", "What has your brother done ?"},
            {"John's", "happy.", "John is happy ."},
            {"The cat's", "asleep on the sofa.", "The cat is asleep on the sofa ."},
            // Where the sentence allows two long forms, the short form stands for each; a noun's or a name's
            // "'s" before an -ing form that no verb follows is the possessive as well.
            {"She's tired", ".", "She is|has tired ."},
            {"She's finished", ".", "She is|has finished ."},
            {"She's interested", "in art.", "She is|has interested in art ."},
            {"I'd come", "", "I had|would come"},
            {"I'd hurt", "my leg.", "I had|would hurt my leg ."},
            {"Tom's coming", "tomorrow.", "Tom is|'s coming tomorrow ."},
            {"The dog's barking", "again.", "The dog is|'s barking again ."},
            {"Tom's tired", ".", "Tom is|has tired ."},
            {"How'd it go", "yesterday?", "How would|did it go yesterday ?"},
            {"How'd you like", "a tea?", "How would|did you like a tea ?"},
            {"It's locked", ".", "It is|has locked ."},
            {"He's called", "the police.", "He has called the police ."},
            {"It's visited", "by thousands every year.", "It is|has visited by thousands every year ."},
            {"He's arrived", "by now.", "He is|has arrived by now ."},
            {"It's done", ".", "It is|has done ."},
            {"Why's she tired", "?", "Why is|has she tired ?"},
            {"Where'd your brother", "go?", "Where would|did your brother go ?"},
            {"to Tom's", "coming tomorrow.", "to Tom's coming tomorrow ."},
            // A possessive, or a noun's "'s" before a verb or a participle that a noun follows, stays as written.
            {"Tom's", "bike is red.", "Tom's bike is red ."},
            {"Tom's only son", "is ill.", "Tom's only son is ill ."},
            {"The dog's barking", "kept us awake.", "The dog's barking kept us awake ."},
            {"Tom's cooking", "is the best.", "Tom's cooking is the best ."},
            {"Tom's broken", "arm is healing.", "Tom's broken arm is healing ."},
            // A noun's or a name's "'s" before a participle that no noun follows, an -ing form, adjectives.
            {"Peter's arrived", ".", "Peter has arrived ."},
            {"Nobody's seen", "him since Monday.", "Nobody has seen him since Monday ."},
            {"My cousin's married", "to a doctor.", "My cousin is|has married to a doctor ."},
            {"Tom's tall", "for his age.", "Tom is tall for his age ."},
            {"The dog's old and tired", ".", "The dog is old and tired ."},
            {"My brother's taller", "than me.", "My brother is taller than me ."},
            {"The teacher's very kind", ".", "The teacher is very kind ."},
            {"My brother's ill", ", so he can't come.", "My brother is ill , so he can not come ."},
            // A question word's "'s" before a verb after its subject is does; before a noun phrase, is.
            {"What's she want", "for her birthday?", "What does she want for her birthday ?"},
            {"When's", "the next train?", "When is the next train ?"},
            {"Where's", "the nearest bank?", "Where is the nearest bank ?"},
            // "let's" before a verb that suggests; "'ll" after you is shall too.
            {"let's go", "", "let us go"},
            {"Let's not argue", "about it.", "let us not argue about it ."},
            {"let's", "know.", "let's know ."},
            {"you'll", "see.", "you will|shall see ."},
            // A negative before a noun phrase whose end the reading finds puts "not" after it.
            {"Why didn't the bus come", "?", "Why did the bus not come ?"},
            {"Doesn't your brother", "live in Leeds?", "does your brother not live in Leeds ?"},
            {"Didn't Tom", "call you?", "did Tom not call you ?"},
            // Where no possessive can stand, a noun's or a name's "'s" is has before "been" or "got" and is
            // before a preposition.
            {"The dog's", "been fed.", "The dog has been fed ."},
            {"Tom's been", "to Paris twice.", "Tom has been to Paris twice ."},
            {"My brother's got", "a new job.", "My brother has got a new job ."},
            {"Tom's never been", "there.", "Tom has never been there ."},
            {"Tom's", "at school.", "Tom is at school ."},
            {"Mum's", "in the garden.", "Mum is in the garden ."},
            {"Tom's not", "here.", "Tom is not here ."},
            {"He's", "at school.", "He is at school ."},
            {"Her husband's", "a doctor.", "Her husband is a doctor ."},
            {"Tom's only", "a child.", "Tom is only a child ."},
            // A question word's "'d" with no subject between it and its verb is would.
            {"Who'd like", "a tea?", "Who would like a tea ?"},
            {"I'd like", "a tea.", "I would like a tea ."},
            {"I'd bring", "the cake.", "I would bring the cake ."},
            // A short answer with "not" after the short form.
            {"No, I've not", ".", "No , I have not ."},
            {"No, they're not", ".", "No , they are not ."},
            // No long form where English does not let the short form stand.
            {"Yes, I've", ".", "Yes , I've ."},
            {"I've not", "time.", "I've not time ."},
            {"I've a car", "", "I've a car"},
            {"where the station's", "?", "where the station's ?"},
            {"It's", "", "It's"},
            {"Yes, I'm", "- thank you.", "Yes , I'm - thank you ."},
            {"'s", "she coming?", "'s she coming ?"},
            {"'re", "you coming?", "'re you coming ?"},
            {"'ll", "we go?", "'ll we go ?"},
            {"'s", "there a bank near here?", "'s there a bank near here ?"},
            {"'re", "your parents coming?", "'re your parents coming ?"},
            {"'s", "the station?", "'s the station ?"},
            {"'s", "the station.", "is the station ."},
            // A negative before its subject puts "not" after the subject.
            {"Why didn't you call", "?", "Why did you not call ?"},
            {"isn't there", "?", "is there not ?"},
            {"Aren't", "you coming?", "are you not coming ?"},
            {"aren't I", "?", "am I not ?"},
            {"can't he", "?", "can he not ?"},
            {"isn't it big", "", "is it not big"},
            {"He's tall, isn't he", ".", "He is tall , is he not ."},
            {"Who didn't come", "?", "Who did not come ?"},
            {"He isn't", "there.", "He is not there ."},
            {"isn't", "there.", "is not there ."},
            {"isn't", "a problem.", "is not a problem ."},
            {"It isn't it", ".", "It is not it ."},
            {"isn't", "you, it's me.", "is not you , it is me ."},
            // After a question word, before the subject: read by what follows the subject.
            {"Where's he gone", "?", "Where has he gone ?"},
            {"What's she done", "?", "What has she done ?"},
            {"Where've you been", "?", "Where have you been ?"},
            {"How's she been", "lately?", "How has she been lately ?"},
            {"What's she doing", "?", "What is she doing ?"},
            {"Who's he", "?", "Who is he ?"},
            {"Who's she married", "?", "Who has she married ?"},
            // Two short forms of one long form read alike.
            {"He's not", "here.", "He is not here ."},
            {"She's not", "been there.", "She has not been there ."},
            {"No, she's not", "", "No , she is not"},
            {"I'll not", "go.", "I will|shall not go ."},
            {"She's not yet decided", "", "She has not yet decided"},
            {"I'd carefully checked", "", "I had carefully checked"},
            {"Tom's new", "bike.", "Tom's new bike ."},
            {"Tom's new", ", red bike.", "Tom's new , red bike ."},
            // "cannot" is "can not" but before "only".
            {"can't", "swim.", "can not swim ."},
            {"cannot", "swim.", "can not swim ."},
            {"can't only sing", "", "cannot only sing"},
            {"cannot only sing", "", "cannot only sing"},
        },
        Qt::CaseInsensitive);
}

// The words after the gap are read to the end of their sentence only, wherever a mark in them stands.
TEST(ShortFormReading, TheWordsAfterTheGapAreReadToTheEndOfTheirSentence) {
    EXPECT_EQ(Written(ReadLongForm("'s", AfterGap{.Text = "3.5 km away. It's far."}, Qt::CaseInsensitive)),
              "is 3.5 km away .");
    EXPECT_EQ(Written(ReadLongForm("'s", AfterGap{.Text = "been there.\u00a0It's late."}, Qt::CaseInsensitive)),
              "has been there .");
    EXPECT_EQ(Written(ReadLongForm("'s", AfterGap{.Text = "been there?! It's late."}, Qt::CaseInsensitive)),
              "has been there ?!");
}

// One reading of the answer meets each alternative as the two texts' whole long forms would, the words after
// the gap read once: however far into them each text's reading goes.
TEST(ShortFormReading, TheAnswerReadOnceMeetsEachAlternativeAsTheirLongFormsMeet) {
    const struct {
        const char* answer;
        const char* after;
        const char* alternative;
        bool meets;
    } rows[] = {
        {"Why", "didn't you call?", "WHY", true},
        {"Why", "didn't you call?", "Why did", false},
        // The final mark is dropped before the answer is read: it never ends the sentence.
        {"Well,", "didn't you call?", "Well", true},
        {"isn't", "there a bank?", "is not", false},
        {"isn't", "there a bank?", "isn't", true},
        {"I'd", "gone.", "I had", true},
        {"I'd", "gone.", "I would", false},
        {"won't.", "", "will not", true},
        {"won't", "", "will not..", true},
        {"won't", "", "will not...", false},
    };
    for (const auto& r : rows) {
        AnswerReading reading(r.answer, AfterGap{.Text = r.after}, CompareMode::Lenient);
        EXPECT_EQ(reading.Meets(r.alternative), r.meets) << r.answer << " / " << r.alternative << " + " << r.after;
        EXPECT_EQ(reading.Meets(r.alternative), r.meets) << "read again: " << r.answer;
    }
}

// The letter case of the words after the gap decides nothing but where a name stands: a word the tables know
// is no name in capitals.
TEST(ShortFormReading, TheWordsAfterTheGapAreReadInAnyLetterCase) {
    const std::initializer_list<Reads> rows = {
        {"won't", "come tomorrow?", "will not come tomorrow ?"},
        {"won't", "Come tomorrow?", "will not Come tomorrow ?"},
        {"won't", "COME?", "will not COME ?"},
        {"didn't", "Tom call you?", "did Tom not call you ?"},
        {"didn't", "tom call you?", "did not tom call you ?"},
        {"aren't", "i?", "am I not ?"},
    };
    for (const Qt::CaseSensitivity cs : {Qt::CaseInsensitive, Qt::CaseSensitive}) ExpectReadings(rows, cs);
}

TEST(ShortFormReading, ShortFormsAreRecognisedInTheLetterCaseGiven) {
    EXPECT_EQ(Written(ReadLongForm("I'D like", AfterGap{}, Qt::CaseInsensitive)), "I would like");
    EXPECT_EQ(Written(ReadLongForm("I'D like", AfterGap{}, Qt::CaseSensitive)), "I'D like");
    EXPECT_EQ(Written(ReadLongForm("WHERE'S HE GONE", AfterGap{.Text = "?"}, Qt::CaseInsensitive)),
              "WHERE has HE GONE ?");
}

// The short forms of a key's alternative that stand for two long forms where its sentence puts them, for the
// content to name the long form it means instead.
TEST(ShortFormReading, TheShortFormsOfTwoLongFormsAreNamed) {
    const struct {
        const char* text;
        const char* after;
        QStringList undecided;
    } rows[] = {
        {"Tom's", "bike is red.", {}},
        {"<u>tom's", "tired.", {"Tom's"}},
        {"She's tired", "", {"She's"}},
        {"She's tired, isn't she", "?", {"She's"}},
        {"She\u2019s interested", "in art.", {"She's"}},
        {"I'd come", "", {"I'd"}},
        {"let's go", "", {}},
        {"Why didn't the bus come", "?", {}},
        {"The dog's", "been fed.", {}},
        {"The dog's barking", "again.", {}},
        {"We'll", "see.", {}},
        {"Tom's", "at school.", {}},
        {"How'd it go", "yesterday?", {"How'd"}},
        {"Who'd like", "a tea?", {}},
        {"He's been", "to Paris.", {}},
        {"She's finished", "her tea.", {}},
        {"I've a car", "", {}},
        {"'s", "", {}},
        {"It's", ".", {}},
        {"'s", "she coming?", {}},
        {"What's she want", "?", {}},
        {"Where'd you put", "my keys?", {"Where'd"}},
        {"", "", {}},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(UndecidedShortForms(QString::fromUtf8(r.text), AfterGap{.Text = QString::fromUtf8(r.after)}),
                  r.undecided)
            << "\"" << r.text << "\" before \"" << r.after << "\"";
    }
}

} // namespace
