// One table of right and wrong answers, written from the questions, run through every road that judges
// that kind of answer: every typed answer item the control library registers (as a learner types into it
// and presses Enter), the rule of every part of every paper, and the translation exercise. A rule changed
// on one road fails on the others. The roads come from the program's own lists (the control factory, the
// papers' parts), so a new item or a new part joins the table by being written; what a road judges is told
// by how it judges a few plain answers. What follows the gap of a row's question is handed to every road
// that knows its question; a road that cannot be given it judges only the rows where nothing follows.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ShippedItems.h"
#include "common/CheckAnswer.h"
#include "controls/ControlFactory.h"
#include "controls/ItemState.h"
#include "controls/TypedAnswerItem.h"
#include "controls/UcErrorCorrection.h"
#include "controls/UcPastLong.h"
#include "controls/UcSingleLine.h"
#include "exams/clsQuestion.h"
#include "exercises/TranslationQuery.h"
#include "platform/Database.h"
#include "support/TestEnvironment.h"

namespace {

// What an answer is: the learner's own words, the mark of no word ("0" stored, "-" typed), a word named as
// it stands in a line the learner sees, one letter.
enum class Kind { OwnWords, NoWord, AsShown, Letter };

struct Row {
    Kind kind;
    const char* question;
    const char* key;
    QString typed;
    bool right;
};

// Written from the questions, as an examiner would: one row a line, the kind, the question (its gap "___"
// or "(n) ....."; the text after the gap is what follows the answer), the key, what is typed, the verdict.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        // "had" is the main verb: no short form.
        {Kind::OwnWords, "If I ___ (have) more money, I would buy a new bike.", "had", "had", true},
        {Kind::OwnWords, "If I ___ (have) more money, I would buy a new bike.", "had", " had ", true},
        {Kind::OwnWords, "If I ___ (have) more money, I would buy a new bike.", "had", "HAD", true},
        {Kind::OwnWords, "If I ___ (have) more money, I would buy a new bike.", "had", "had\u00a0", true},
        {Kind::OwnWords, "If I ___ (have) more money, I would buy a new bike.", "had", "'d", false},
        {Kind::OwnWords, "If I ___ (have) more money, I would buy a new bike.", "had", "\u2019d", false},
        {Kind::OwnWords, "If I ___ (have) more money, I would buy a new bike.", "had", "have", false},
        // The auxiliary "had" before a verb outside the gap, its short form named in the key.
        {Kind::OwnWords, "I wish I (8) ..... started years ago.", "had; 'd", "'d", true},
        {Kind::OwnWords, "I wish I (8) ..... started years ago.", "had; 'd", "\u2019d ", true},
        {Kind::OwnWords, "I wish I (8) ..... started years ago.", "had; 'd", "had", true},
        {Kind::OwnWords, "I wish I (8) ..... started years ago.", "had; 'd", "'ve", false},
        {Kind::OwnWords, "I ___ (had) gone home when she called.", "had gone", "'d gone", true},
        {Kind::OwnWords, "I ___ (would) like some tea, please.", "would like", "'d like", true},
        // Short forms of one reading, and their full forms.
        {Kind::OwnWords, "She ___ (not can) swim yet.", "can't", "cannot", true},
        {Kind::OwnWords, "She ___ (not can) swim yet.", "can't", "can not", true},
        {Kind::OwnWords, "She ___ (not can) swim yet.", "can't", "can\u2019t", true},
        {Kind::OwnWords, "She ___ (not can) swim yet.", "can't", " can't ", true},
        {Kind::OwnWords, "She ___ (not can) swim yet.", "can't", "ca not", false},
        {Kind::OwnWords, "She ___ (not can) swim yet.", "can't", "can", false},
        {Kind::OwnWords, "___ (let us) go to the park!", "let's", "let us", true},
        {Kind::OwnWords, "___ (let us) go to the park!", "let's; let us", "let us", true},
        {Kind::OwnWords, "___ (let us) go to the park!", "let's", "Let's", true},
        {Kind::OwnWords, "___ (let us) go to the park!", "let's", "lets", false},
        {Kind::OwnWords, "They ___ (not know) the way.", "don't know", "do not know", true},
        {Kind::OwnWords, "They ___ (not know) the way.", "don't know", "don\u2019t  know", true},
        {Kind::OwnWords, "They ___ (not know) the way.", "don't know", "dont know", false},
        {Kind::OwnWords, "It ___ (be) raining again.", "is", "'s", true},
        {Kind::OwnWords, "It ___ (be) raining again.", "is", "'re", false},
        {Kind::OwnWords, "They ___ (not know) the way.", "don't know", "don'  t know", true},
        // Negatives English has, and none it lacks.
        {Kind::OwnWords, "I hope he ___ (not come) late again.", "won't come", "willn't come", false},
        {Kind::OwnWords, "I hope he ___ (not come) late again.", "won't come", "will not come", true},
        {Kind::OwnWords, "I ___ (not be) late, I promise.", "am not", "amn't", false},
        {Kind::OwnWords, "___ (I / not be) late, I promise.", "I am not", "I amn't", false},
        {Kind::OwnWords, "___ (I / not be) late, I promise.", "I am not", "I'm not", true},
        {Kind::OwnWords, "We ___ (not shall) be beaten.", "shall not", "shalln't", false},
        {Kind::OwnWords, "We ___ (not shall) be beaten.", "shall not", "shan't", true},
        {Kind::OwnWords, "Say it in full: won't", "will not", "won't", true},
        {Kind::OwnWords, "Say it in full: won't", "will not", "willn't", false},
        {Kind::OwnWords, "Is it cold? - No, it ___.", "isn't", "is not", true},
        {Kind::OwnWords, "Is it cold? - No, it ___.", "is not", "isn't", true},
        // Have as the main verb keeps its long form; as an auxiliary it is shortened.
        {Kind::OwnWords, "___ (if / I / have) more money, I would travel.", "if I had", "if I'd", false},
        {Kind::OwnWords, "Before work I ___ (have) a shower.", "had", "'d", false},
        {Kind::OwnWords, "I ___ (have) a shower before work.", "I had", "I'd", false},
        {Kind::OwnWords, "At one we ___ (have) lunch.", "had lunch", "'d lunch", false},
        {Kind::OwnWords, "On Friday I ___ (have) my hair cut.", "had", "'d", false},
        {Kind::OwnWords, "I ___ (have) to leave early.", "had", "'d", false},
        {Kind::OwnWords, "Tom ___ (have) two sisters.", "has", "'s", false},
        {Kind::OwnWords, "___ (he / have) two sisters.", "he has two sisters", "he's two sisters", false},
        {Kind::OwnWords, "She ___ (have) breakfast at seven.", "has breakfast", "'s breakfast", false},
        {Kind::OwnWords, "Tomorrow ___ (he / have) to leave early.", "he has to leave", "he's to leave", false},
        {Kind::OwnWords, "I ___ (have) a car now.", "have", "'ve", false},
        {Kind::OwnWords, "Now ___ (I / have) a car.", "I have a car", "I've a car", false},
        {Kind::OwnWords, "We ___ (have) lunch at one.", "have lunch", "'ve lunch", false},
        {Kind::OwnWords, "We ___ (have) to go now.", "have", "'ve", false},
        {Kind::OwnWords, "We ___ (have) to go now.", "have to go", "'ve to go", false},
        {Kind::OwnWords, "It's the first time ___ (I / be) to Rome.", "I have been", "I've been", true},
        {Kind::OwnWords, "It's the first time ___ been to Rome.", "I have", "I've", true},
        {Kind::OwnWords, "It's the first time ___ been to Rome.", "I have", "I have", true},
        {Kind::OwnWords, "She ___ never seen snow.", "has", "'s", true},
        {Kind::OwnWords, "We ___ just eaten.", "have", "'ve", true},
        {Kind::OwnWords, "You ___ better hurry.", "had", "'d", true},
        {Kind::OwnWords, "He ___ got a new bike.", "has", "'s", true},
        {Kind::OwnWords, "By then I ___ (go) home.", "I'd gone", "I had gone", true},
        {Kind::OwnWords, "By then I ___ (go) home.", "had gone", "'d gone", true},
        {Kind::OwnWords, "___ (I / like) a cup of tea, please.", "I'd like", "I would like", true},
        {Kind::OwnWords, "___ (I / like) a cup of tea, please.", "I'd like", "I had like", false},
        // "let's" suggests, where it opens its clause before a verb; "let us" may also mean allow us, which
        // "let's" never does.
        {Kind::OwnWords, "Please ___ (let / us) know by Friday.", "let us know", "let's know", false},
        {Kind::OwnWords, "The guard ___ (not let / us) in.", "won't let us", "won't let's", false},
        {Kind::OwnWords, "They ___ (never / let / us) stay out late.", "never let us", "never let's", false},
        {Kind::OwnWords, "Our parents ___ (let / us) stay up.", "let us", "let's", false},
        {Kind::OwnWords, "___ (let / us) stay up and watch the film!", "let's", "let us", true},
        // "not only ... but also": the not belongs to only.
        {Kind::OwnWords, "She ___ (can / not only / sing), but she can also dance.", "can not only sing",
         "cannot only sing", false},
        {Kind::OwnWords, "She ___ (can / not only / sing), but she can also dance.", "can not only sing",
         "can't only sing", false},
        {Kind::OwnWords, "She ___ (can / not only / sing), but she can also dance.", "can not only sing",
         "can not only sing", true},
        // Where the clause ends, be, have, will and would keep their long form; negatives may be short.
        {Kind::OwnWords, "Can you tell me where the station ___?", "is", "'s", false},
        {Kind::OwnWords, "Can you tell me ___ (where / the station / be)?", "where the station is",
         "where the station's", false},
        {Kind::OwnWords, "Are you ready? - Yes, ___.", "I am", "I'm", false},
        {Kind::OwnWords, "Will you come? - Yes, I ___.", "will", "'ll", false},
        {Kind::OwnWords, "Have you eaten? - Yes, we ___.", "have", "'ve", false},
        {Kind::OwnWords, "Is it late? - No, it ___.", "is not", "isn't", true},
        {Kind::OwnWords, "It ___ (be) raining again.", "is", "is", true},
        {Kind::OwnWords, "I think ___ (it / be) going to rain.", "it is", "it's", true},
        // Negatives English lacks are refused; the ones it has are taken for their long forms.
        {Kind::OwnWords, "You ___ (not may) leave the room yet.", "may not", "mayn't", false},
        {Kind::OwnWords, "You ___ (not may) leave the room yet.", "may not", "may not", true},
        {Kind::OwnWords, "Tomorrow we ___ (not will) be at home.", "won't", "willn't", false},
        {Kind::OwnWords, "Tomorrow we ___ (not will) be at home.", "won't", "will not", true},
        {Kind::OwnWords, "Tomorrow we ___ (not will) be at home.", "won't", "WON'T", true},
        {Kind::OwnWords, "Tomorrow we ___ (not will) be at home.", "won't", "won\u2019t", true},
        {Kind::OwnWords, "Tomorrow we ___ (not will) be at home.", "will not", "willn\u2019t", false},
        {Kind::OwnWords, "I ___ (not be) ready yet.", "am not", "amn't", false},
        {Kind::OwnWords, "I ___ (not be) ready yet.", "am not", "ain't", false},
        {Kind::OwnWords, "I ___ (not be) ready yet.", "am not", "aren't", false},
        {Kind::OwnWords, "I ___ (not be) ready yet.", "am not", "'m not", true},
        {Kind::OwnWords, "___ (I / not be) ready yet.", "I'm not", "I amn't", false},
        {Kind::OwnWords, "___ (I / not be) ready yet.", "I'm not", "I am not", true},
        {Kind::OwnWords, "___ (I / not be) ready yet.", "I'm not", " i\u2019m  not ", true},
        {Kind::OwnWords, "He ___ (not be) at home today.", "isn't", "ain't", false},
        {Kind::OwnWords, "They ___ (not finish) yet.", "haven't finished", "ain't finished", false},
        {Kind::OwnWords, "I'm late, ___?", "aren't I", "am I not", true},
        {Kind::OwnWords, "I'm late, ___?", "aren't I", "amn't I", false},
        {Kind::OwnWords, "I'm late, ___?", "aren't I", "ain't I", false},
        {Kind::OwnWords, "We ___ (not shall) need the car.", "shan't", "shall not", true},
        {Kind::OwnWords, "We ___ (not shall) need the car.", "shan't", "shalln't", false},
        {Kind::OwnWords, "You ___ (not must) smoke in here.", "mustn't", "must not", true},
        {Kind::OwnWords, "You ___ (not need) bring any food.", "needn't", "need not", true},
        {Kind::OwnWords, "You ___ (not need) bring any food.", "need not", "needn't", true},
        {Kind::OwnWords, "You ___ (not ought) to shout at him.", "ought not", "oughtn't", true},
        {Kind::OwnWords, "She ___ (not might) come after all.", "might not", "mightn't", true},
        {Kind::OwnWords, "I ___ (not dare) tell my father.", "daren't", "dare not", true},
        {Kind::OwnWords, "He ___ (not like) fish.", "doesn't like", "don't like", false},
        {Kind::OwnWords, "She said she ___ (not come).", "wouldn't come", "won't come", false},
        // Have as the main verb is not shortened, with any typing.
        {Kind::OwnWords, "___ (I / have) a shower after the match.", "I had", "I'd", false},
        {Kind::OwnWords, "___ (I / have) a shower after the match.", "I had", "I\u2019d", false},
        {Kind::OwnWords, "___ (I / have) a shower after the match.", "I had", "I had", true},
        {Kind::OwnWords, "I ___ (have) a shower every morning.", "have", "'ve", false},
        {Kind::OwnWords, "I ___ (have) a shower every morning.", "have", "have", true},
        {Kind::OwnWords, "___ (he / have) two sisters.", "he has two sisters", "He\u2019s two sisters", false},
        {Kind::OwnWords, "___ (he / have) two sisters.", "he has two sisters", "He has  two sisters", true},
        {Kind::OwnWords, "Now ___ (I / have) a car.", "I have a car", "I\u2019ve a car", false},
        {Kind::OwnWords, "Now ___ (I / have) a car.", "I have a car", "i have a car", true},
        {Kind::OwnWords, "___ (we / have) to go now.", "We have to go", "We've to go", false},
        {Kind::OwnWords, "___ (we / have) to go now.", "We have to go", "We have to go", true},
        {Kind::OwnWords, "I ___ (have) to go to the dentist tomorrow.", "have", "'ve", false},
        {Kind::OwnWords, "Every day ___ (she / have) breakfast at seven.", "she has breakfast", "she's breakfast",
         false},
        {Kind::OwnWords, "Every day ___ (she / have) breakfast at seven.", "she has breakfast", "She has breakfast",
         true},
        {Kind::OwnWords, "Tomorrow ___ (he / have) to leave early.", "he has to leave", "He\u2019s to leave", false},
        {Kind::OwnWords, "___ (if / I / have) more money, I would travel.", "if I had", "if I\u2019d", false},
        {Kind::OwnWords, "___ (if / I / have) more money, I would travel.", "if I had", "If I had", true},
        {Kind::OwnWords, "He ___ (have) a bad cold.", "has", "'s", false},
        {Kind::OwnWords, "Last week we ___ (have) a party.", "had", "'d", false},
        {Kind::OwnWords, "Yesterday ___ (I / have) lunch with Anna.", "I had lunch", "I'd lunch", false},
        {Kind::OwnWords, "He ___ (have) better things to do.", "has", "'s", false},
        {Kind::OwnWords, "They ___ (have) better seats than us.", "have", "'ve", false},
        // Have as an auxiliary is shortened before its participle, after any words that stand between.
        {Kind::OwnWords, "___ (I / just / finish) my homework.", "I have just finished", "I've just finished", true},
        {Kind::OwnWords, "___ (I / just / finish) my homework.", "I have just finished", " I\u2019ve just finished ",
         true},
        {Kind::OwnWords, "___ (I / just / finish) my homework.", "I have just finished", "I've just finish", false},
        {Kind::OwnWords, "I ___ just finished my homework.", "have", "'ve", true},
        {Kind::OwnWords, "I ___ just finished my homework.", "have", "\u2019ve", true},
        {Kind::OwnWords, "___ (she / never / be) to London.", "She has never been", "She's never been", true},
        {Kind::OwnWords, "___ (she / never / be) to London.", "She has never been", "SHE'S NEVER BEEN", true},
        {Kind::OwnWords, "She ___ never been to London.", "has", "'s", true},
        {Kind::OwnWords, "___ (we / already / leave) when he phoned.", "We had already left", "We'd already left",
         true},
        {Kind::OwnWords, "___ (we / already / leave) when he phoned.", "We had already left", "we\u2019d  already left",
         true},
        {Kind::OwnWords, "We ___ already left when he phoned.", "had", "'d", true},
        {Kind::OwnWords, "___ (he / get) a cold.", "He's got", "He has got", true},
        {Kind::OwnWords, "___ (he / get) a cold.", "He has got", "He\u2019s got", true},
        {Kind::OwnWords, "He ___ got a cold.", "has", "'s", true},
        {Kind::OwnWords, "___ (you / better / go) now.", "You'd better go", "You had better go", true},
        {Kind::OwnWords, "___ (you / better / go) now.", "You had better go", "You'd better go", true},
        {Kind::OwnWords, "___ (you / better / go) now.", "You'd better go", "You would better go", false},
        {Kind::OwnWords, "They ___ worked here for years.", "have", "'ve", true},
        {Kind::OwnWords, "The tree ___ shed all its leaves.", "has", "'s", true},
        {Kind::OwnWords, "I ___ overslept again!", "have", "'ve", true},
        {Kind::OwnWords, "I ___ even been to Japan.", "have", "'ve", true},
        {Kind::OwnWords, "We ___ finally finished the job.", "have", "'ve", true},
        {Kind::OwnWords, "He ___ since moved to Leeds.", "has", "'s", true},
        {Kind::OwnWords, "I ___ rarely seen him so angry.", "have", "'ve", true},
        {Kind::OwnWords, "I ___ completely forgotten her name.", "have", "'ve", true},
        {Kind::OwnWords, "She ___ once lived in Paris, before the war.", "had", "'d", true},
        {Kind::OwnWords, "We ___ overpaid for the tickets.", "have", "'ve", true},
        {Kind::OwnWords, "You ___ really better hurry.", "had", "'d", true},
        {Kind::OwnWords, "I ___ completely new shoes on.", "have", "'ve", false},
        {Kind::OwnWords, "I ___ love to come.", "would", "'d", true},
        {Kind::OwnWords, "I ___ rather stay at home.", "would", "'d", true},
        {Kind::OwnWords, "I ___ (need) some help with that.", "would need", "'d need", true},
        // "let's" only for a suggestion.
        {Kind::OwnWords, "Please ___ (let / us) know by Friday.", "let us know", "Let's know", false},
        {Kind::OwnWords, "Please ___ (let / us) know by Friday.", "let us know", "let\u2019s know", false},
        {Kind::OwnWords, "Please ___ (let / us) know by Friday.", "let us know", "Let us know", true},
        {Kind::OwnWords, "The guard ___ (not let / us) in.", "won't let us in", "won't let's in", false},
        {Kind::OwnWords, "The guard ___ (not let / us) in.", "won't let us in", "will not let us in", true},
        {Kind::OwnWords, "Our parents ___ (let / us) stay up late.", "let us stay up", "let's stay up", false},
        {Kind::OwnWords, "Our parents ___ (let / us) stay up late.", "let us stay up", "let us stay up", true},
        {Kind::OwnWords, "___ (let / us) go to the cinema tonight.", "Let's go", "Let us go", true},
        {Kind::OwnWords, "___ (let / us) go to the cinema tonight.", "Let's go; Let us go", "Let us go", true},
        {Kind::OwnWords, "___ (let / us) go to the cinema tonight.", "Let's go", "let\u2019s  go", true},
        {Kind::OwnWords, "___ (let / us) go to the cinema tonight.", "Let's go", "lets go", false},
        // "can not only": the not belongs to only.
        {Kind::OwnWords, "She ___ (can / not only / sing), but she can also dance.", "can not only sing",
         "can\u2019t only sing", false},
        {Kind::OwnWords, "She ___ (can / not only / sing), but she can also dance.", "can not only sing",
         "Cannot only sing", false},
        {Kind::OwnWords, "She ___ (can / not only / sing), but she can also dance.", "can not only sing",
         "can not  only sing", true},
        {Kind::OwnWords, "I ___ (not can) hear you.", "cannot", "can not", true},
        {Kind::OwnWords, "I ___ (not can) hear you.", "cannot", "can't", true},
        // Where the clause ends, be, have, will and would keep their long form; negatives may be short.
        {Kind::OwnWords, "Do you know where the station ___?", "is", "'s", false},
        {Kind::OwnWords, "Do you know where the station ___?", "is", "\u2019s", false},
        {Kind::OwnWords, "Do you know where the station ___?", "is", " IS ", true},
        {Kind::OwnWords, "I don't know who she ___.", "is", "'s", false},
        {Kind::OwnWords, "Do you know what time it ___?", "is", "'s", false},
        {Kind::OwnWords, "I wonder where they ___.", "are", "'re", false},
        {Kind::OwnWords, "Are you tired? - Yes, I ___.", "am", "'m", false},
        {Kind::OwnWords, "Are you tired? - Yes, I ___.", "am", "am", true},
        {Kind::OwnWords, "Would you like some? - Yes, I ___.", "would", "'d", false},
        {Kind::OwnWords, "Has he finished? - Yes, he ___.", "has", "'s", false},
        {Kind::OwnWords, "Had they left? - Yes, they ___.", "had", "'d", false},
        {Kind::OwnWords, "Is it cold? - No, it ___.", "isn't", "isn\u2019t", true},
        {Kind::OwnWords, "Is it cold? - No, it ___.", "is not", "'s not", true},
        {Kind::OwnWords, "Are you tired? - No, I ___.", "am not", "'m not", true},
        {Kind::OwnWords, "Are they ready? - No, they ___.", "aren't", "are not", true},
        {Kind::OwnWords, "Has he finished? - No, he ___.", "hasn't", "has not", true},
        // A long form for a short key; a short form whose verb follows the gap.
        {Kind::OwnWords, "When she arrived, ___ (I / go) to bed.", "I'd gone", "I had gone", true},
        {Kind::OwnWords, "When she arrived, ___ (I / go) to bed.", "I'd gone", "i HAD gone", true},
        {Kind::OwnWords, "When she arrived, ___ (I / go) to bed.", "I'd gone", "I would gone", false},
        {Kind::OwnWords, "This is the first time I ___ been to Rome.", "have", "'ve", true},
        {Kind::OwnWords, "This is the first time I ___ been to Rome.", "have", " \u2019ve ", true},
        {Kind::OwnWords, "This is the first time I ___ been to Rome.", "have", "have", true},
        {Kind::OwnWords, "This is the first time I ___ been to Rome.", "have", "'d", false},
        {Kind::OwnWords, "This is the first time I ___ been to Rome.", "have", "'s", false},
        {Kind::OwnWords, "She ___ been waiting for an hour.", "has", "'s", true},
        {Kind::OwnWords, "We ___ see you tomorrow.", "will", " \u2019ll ", true},
        {Kind::OwnWords, "We ___ see you tomorrow.", "will", "'d", false},
        // The same rules in other tenses, in tags, in short answers and after a modal.
        {Kind::OwnWords, "It ___ been raining all day.", "has", "'s", true},
        {Kind::OwnWords, "There ___ been an accident.", "has", "'s", true},
        {Kind::OwnWords, "I don't know where he ___ gone.", "has", "'s", true},
        {Kind::OwnWords, "He's coming, ___?", "isn't he", "is he not", true},
        {Kind::OwnWords, "He's coming, ___?", "isn't he", "is not he", false},
        {Kind::OwnWords, "Will he come? - No, he ___.", "won't", "will not", true},
        {Kind::OwnWords, "Will he come? - No, he ___.", "won't", "willn't", false},
        {Kind::OwnWords, "I ___ have told you.", "would", "'d", true},
        {Kind::OwnWords, "Would you like to come? - I ___ rather not.", "would", "'d", true},
        {Kind::OwnWords, "He said he ___ call me later.", "would", "'d", true},
        {Kind::OwnWords, "If I ___ (know), I would have come.", "had known", "'d known", true},
        {Kind::OwnWords, "If I ___ (know), I would have come.", "had known", "would known", false},
        {Kind::OwnWords, "I ___ had enough of this.", "have", "'ve", true},
        {Kind::OwnWords, "You ___ (should / tell) me!", "should have told", "should've told", true},
        {Kind::OwnWords, "You ___ (should / tell) me!", "should have told", "should of told", false},
        {Kind::OwnWords, "___ (let / us / not) argue about it.", "Let's not", "Let us not", true},
        {Kind::OwnWords, "___ (I / just / finish) my homework.", "I have just finished", "I`ve just finished", true},
        {Kind::OwnWords, "Yes, I ___ - thank you.", "am", "'m", false},
        {Kind::OwnWords, "___ (who / be) at the door?", "Who is", "Who's", true},
        {Kind::OwnWords, "Where is my pen? - ___ (here / it / be)!", "Here it is", "Here it's", false},
        {Kind::OwnWords, "I don't know what that ___.", "is", "'s", false},
        {Kind::OwnWords, "There ___ two cats in the garden.", "are", "'s", false},
        {Kind::OwnWords, "Can you swim? - No, I ___.", "can't", "cannot", true},
        {Kind::OwnWords, "It's late. I ___ got to go.", "have", "'ve", true},
        {Kind::OwnWords, "If you had asked, I ___ have helped.", "would", "'d", true},
        {Kind::OwnWords, "If you had asked, I ___ have helped.", "would", "'ve", false},
        // One reading for the key and the answer: a key's short form means only what its sentence allows.
        {Kind::OwnWords, "I'm late again, ___?", "aren't I", "are I not", false},
        {Kind::OwnWords, "I'm late again, ___?", "aren't I", "am I not", true},
        {Kind::OwnWords, "I'm late again, ___?", "aren't I", "aren't I", true},
        {Kind::OwnWords, "He ___ been to Paris twice.", "'s", "is", false},
        {Kind::OwnWords, "He ___ been to Paris twice.", "'s", "has", true},
        {Kind::OwnWords, "___ (he / be) to Paris twice.", "He's been", "He is been", false},
        {Kind::OwnWords, "___ (he / be) to Paris twice.", "He's been", "He has been", true},
        {Kind::OwnWords, "There ___ been an accident.", "'s", "is", false},
        {Kind::OwnWords, "There ___ been an accident.", "'s", "has", true},
        {Kind::OwnWords, "It ___ been raining all day.", "'s", "is", false},
        {Kind::OwnWords, "It ___ been raining all day.", "'s", "has", true},
        {Kind::OwnWords, "He ___ got a new car.", "'s", "is", false},
        {Kind::OwnWords, "He ___ got a new car.", "'s", "has", true},
        {Kind::OwnWords, "He ___ used to getting up early.", "'s", "has", false},
        {Kind::OwnWords, "He ___ used to getting up early.", "'s", "is", true},
        {Kind::OwnWords, "She ___ supposed to be here by now.", "'s", "has", false},
        {Kind::OwnWords, "She ___ supposed to be here by now.", "'s", "is", true},
        {Kind::OwnWords, "It ___ based on a true story.", "'s", "has", false},
        {Kind::OwnWords, "It ___ based on a true story.", "'s", "is", true},
        // Before a participle that is an adjective too, "'s" stands for is and for has and matches each, so
        // a key names the long form it means; an object after the participle makes it a perfect.
        {Kind::OwnWords, "She ___ tired after the long walk.", "'s", "has", true},
        {Kind::OwnWords, "She ___ tired after the long walk.", "'s", "is", true},
        {Kind::OwnWords, "She ___ tired after the long walk.", "'s", "'s", true},
        {Kind::OwnWords, "She ___ tired after the long walk.", "is", "'s", true},
        {Kind::OwnWords, "She ___ tired after the long walk.", "is", "has", false},
        {Kind::OwnWords, "She ___ interested in art.", "is", "has", false},
        {Kind::OwnWords, "She ___ interested in art.", "is", "'s", true},
        {Kind::OwnWords, "She ___ finished.", "has", "'s", true},
        {Kind::OwnWords, "She ___ finished.", "is", "'s", true},
        {Kind::OwnWords, "She ___ finished her homework.", "'s", "has", true},
        {Kind::OwnWords, "She ___ finished her homework.", "'s", "is", false},
        {Kind::OwnWords, "The back door? It ___ locked.", "is", "has", false},
        {Kind::OwnWords, "The back door? It ___ locked.", "is", "'s", true},
        {Kind::OwnWords, "He ___ locked the back door.", "'s", "has", true},
        {Kind::OwnWords, "I ___ come if I had the time.", "would", "'d", true},
        {Kind::OwnWords, "I ___ come if I had the time.", "would", "had", false},
        {Kind::OwnWords, "I ___ come if I had the time.", "would; 'd", "'d", true},
        // A noun's or a name's "'s" is a possessive as well: it stays as written.
        {Kind::OwnWords, "___ (Tom) bike is red.", "Tom's", "Tom is", false},
        {Kind::OwnWords, "___ (Tom) bike is red.", "Tom's", "Tom has", false},
        {Kind::OwnWords, "___ (Tom) bike is red.", "Tom's", "tom\u2019s", true},
        {Kind::OwnWords, "___ (Tom) bike is red.", "Tom's", "Toms", false},
        {Kind::OwnWords, "___ go to the beach!", "let's", "let is", false},
        {Kind::OwnWords, "___ go to the beach!", "let's", "Let's", true},
        // No question begins with a short form.
        {Kind::OwnWords, "___ she coming to the party?", "Is", "'s", false},
        {Kind::OwnWords, "___ she coming to the party?", "Is", "is", true},
        {Kind::OwnWords, "___ you coming with us?", "Are", "'re", false},
        {Kind::OwnWords, "___ your parents coming on Sunday?", "Are", "'re", false},
        {Kind::OwnWords, "___ your parents coming on Sunday?", "Are", "are", true},
        {Kind::OwnWords, "___ we go?", "Shall", "'ll", false},
        {Kind::OwnWords, "___ there a bank near here?", "Is", "'s", false},
        // A negative before its subject: "not" stands after the subject, never before it.
        {Kind::OwnWords, "___ (why / you / not / come) with us?", "Why don't you come", "Why do not you come", false},
        {Kind::OwnWords, "___ (why / you / not / come) with us?", "Why don't you come", "Why do you not come", true},
        {Kind::OwnWords, "___ (why / you / not / call) me?", "Why didn't you call", "Why did you not call", true},
        {Kind::OwnWords, "___ (why / you / not / call) me?", "Why did you not call", "Why didn't you call", true},
        {Kind::OwnWords, "___ (why / you / not / call) me?", "Why didn't you call", "Why did not you call", false},
        {Kind::OwnWords, "___ (you / not / like) it?", "Don't you like", "Do you not like", true},
        {Kind::OwnWords, "___ (it / not / be) lovely?", "Isn't it", "Is not it", false},
        {Kind::OwnWords, "___ (it / not / be) lovely?", "Isn't it", "Is it not", true},
        {Kind::OwnWords, "___ (you / not / finish) yet?", "Haven't you finished", "Have not you finished", false},
        {Kind::OwnWords, "___ (you / not / finish) yet?", "Haven't you finished", "Have you not finished", true},
        {Kind::OwnWords, "___ (you / not / can / see) the sign?", "Can't you see", "Can not you see", false},
        {Kind::OwnWords, "___ (you / not / can / see) the sign?", "Can't you see", "Cannot you see", false},
        {Kind::OwnWords, "___ (you / not / can / see) the sign?", "Can't you see", "Can you not see", true},
        {Kind::OwnWords, "There's a bank near here, ___?", "isn't there", "is not there", false},
        {Kind::OwnWords, "There's a bank near here, ___?", "isn't there", "is there not", true},
        {Kind::OwnWords, "___ you coming with us?", "Aren't", "Are not", false},
        // Before a subject that is a noun phrase the reading cannot tell where "not" would stand: the negative
        // stays as written.
        {Kind::OwnWords, "___ (not / your brother / live) in Leeds?", "Doesn't your brother live",
         "Does not your brother live", false},
        {Kind::OwnWords, "___ (not / your brother / live) in Leeds?", "Doesn't your brother live",
         "Doesn't your brother live", true},
        {Kind::OwnWords, "___ (why / the bus / not / come)?", "Why didn't the bus come", "Why did not the bus come",
         false},
        // Where the sentence goes on as a statement, the negative is read in place.
        {Kind::OwnWords, "He ___ there any more.", "isn't", "is not", true},
        {Kind::OwnWords, "It ___ you, it's me.", "isn't", "is not", true},
        {Kind::OwnWords, "I don't know why she ___ there.", "wasn't", "was not", true},
        // After a question word, a short form before the subject is read by what follows the subject.
        {Kind::OwnWords, "___ (where / he / go)?", "Where has he gone", "Where's he gone", true},
        {Kind::OwnWords, "___ (where / he / go)?", "Where's he gone", "Where has he gone", true},
        {Kind::OwnWords, "___ (where / he / go)?", "Where's he gone", "Where is he gone", false},
        {Kind::OwnWords, "___ (what / she / do)?", "What has she done", "What's she done", true},
        {Kind::OwnWords, "___ (where / you / be)?", "Where have you been", "Where've you been", true},
        {Kind::OwnWords, "___ (how / she / be) lately?", "How has she been", "How's she been", true},
        {Kind::OwnWords, "___ (how / she / be) lately?", "How's she been", "How is she been", false},
        {Kind::OwnWords, "___ (what / she / do) now?", "What is she doing", "What's she doing", true},
        // Two short forms of one long form are one.
        {Kind::OwnWords, "___ (he / not / be) at home today.", "He isn't", "He's not", true},
        {Kind::OwnWords, "___ (he / not / be) at home today.", "He's not", "He isn't", true},
        {Kind::OwnWords, "___ (they / not / be) ready yet.", "They aren't", "They're not", true},
        {Kind::OwnWords, "___ (I / not / go) to the party tomorrow.", "I won't go", "I'll not go", true},
        {Kind::OwnWords, "___ (I / not / go) to the party tomorrow.", "I'll not go", "I won't go", true},
        {Kind::OwnWords, "___ (you / not / finish) your homework.", "You haven't finished", "You've not finished",
         true},
        {Kind::OwnWords, "She ___ been there before.", "hasn't", "'s not", true},
        {Kind::OwnWords, "She ___ been there before.", "hasn't", "is not", false},
        {Kind::OwnWords, "___ (she / not / be) there before.", "She hasn't been", "She's not been", true},
        {Kind::OwnWords, "Is she at home? - No, ___.", "she isn't", "she's not", true},
        {Kind::OwnWords, "Is she at home? - No, ___.", "she's not", "she isn't", true},
        {Kind::OwnWords, "Is she at home? - ___.", "No, she isn't; No", "No, she's not", true},
        {Kind::OwnWords, "Has she left? - No, ___.", "she hasn't", "she's not", false},
        // Any adverb in -ly and the closed list of the others stand between an auxiliary and its verb.
        {Kind::OwnWords, "I ___ carefully checked the figures.", "had", "'d", true},
        {Kind::OwnWords, "He ___ accidentally deleted the file.", "has", "'s", true},
        {Kind::OwnWords, "They ___ twice won the cup.", "have", "'ve", true},
        {Kind::OwnWords, "I ___ personally met the president.", "have", "'ve", true},
        {Kind::OwnWords, "She ___ not yet decided what to do.", "has", "'s", true},
        {Kind::OwnWords, "She ___ not yet decided what to do.", "has", "'s not", false},
        {Kind::OwnWords, "I ___ carefully read the letter.", "would", "'d", true},
        {Kind::OwnWords, "I ___ carefully read the letter.", "would", "had", false},
        {Kind::OwnWords, "She ___ misread the question.", "has", "'s", true},
        {Kind::OwnWords, "He ___ overseen the whole project.", "has", "'s", true},
        {Kind::OwnWords, "The manager ___ overridden the decision.", "has", "'s", true},
        {Kind::OwnWords, "They ___ rerun the test twice.", "have", "'ve", true},
        {Kind::OwnWords, "She ___ retaken the exam.", "has", "'s", true},
        {Kind::OwnWords, "We ___ underpaid the staff for years.", "have", "'ve", true},
        {Kind::OwnWords, "He ___ forgone his bonus this year.", "has", "'s", true},
        // A question word's "'d" before its subject and a verb is "did" and "would", and matches each: the key
        // names the long form it means. In a statement, and before a verb with no subject between, it is
        // "would".
        {Kind::OwnWords, "___ it go yesterday?", "How did", "How would", false},
        {Kind::OwnWords, "___ it go yesterday?", "How did", "How'd", true},
        {Kind::OwnWords, "___ it go yesterday?", "How'd", "how’d", true},
        {Kind::OwnWords, "___ it go yesterday?", "How did; How'd", "How'd", true},
        {Kind::OwnWords, "___ (how / you / like) a tea?", "How would you like", "How did you like", false},
        {Kind::OwnWords, "___ (how / you / like) a tea?", "How would you like", "How'd you like", true},
        {Kind::OwnWords, "___ (where / you / go) last night?", "Where did you go", "Where'd you go", true},
        {Kind::OwnWords, "___ (who / like) a tea?", "Who'd like", "Who would like", true},
        {Kind::OwnWords, "___ (he / go) if he could.", "He'd go", "He would go", true},
        {Kind::OwnWords, "___ (he / go) if he could.", "He'd go", "He did go", false},
        {Kind::OwnWords, "___ (what / she / want) for her birthday?", "What's she want", "What is she want", false},
        {Kind::OwnWords, "___ (what / she / do) now?", "What's she doing", "What is she doing", true},
        // A noun's or a name's "'s" is "has" before "been" or "got", and "is" before a preposition, where no
        // possessive can stand; before an -ing form that no verb follows it is "is" or a possessive, and before
        // a noun it stays as written.
        {Kind::OwnWords, "___ (Tom / be) to Paris twice.", "Tom's been", "Tom has been", true},
        {Kind::OwnWords, "___ (Tom / be) to Paris twice.", "Tom has been", "Tom's been", true},
        {Kind::OwnWords, "___ (Tom / be) to Paris twice.", "Tom's been", "Tom is been", false},
        {Kind::OwnWords, "Tom___ been to Paris twice.", "'s", "has", true},
        {Kind::OwnWords, "My ___ (brother / get) a new job.", "brother's got", "brother has got", true},
        {Kind::OwnWords, "My ___ (brother / get) a new job.", "brother's got", "brother is got", false},
        {Kind::OwnWords, "The ___ (teacher / be) ill all week.", "teacher's been", "teacher has been", true},
        {Kind::OwnWords, "___ (Tom / be) at school.", "Tom's", "Tom is", true},
        {Kind::OwnWords, "___ (Tom / be) at school.", "Tom is", "Tom's", true},
        {Kind::OwnWords, "___ (Tom / be) at school.", "Tom's", "Tom has", false},
        {Kind::OwnWords, "___ (Mum / be) in the garden.", "Mum's", "Mum is", true},
        {Kind::OwnWords, "___ (Mum / be) in the garden.", "Mum's", "Mum has", false},
        {Kind::OwnWords, "___ (her husband / be) a doctor.", "Her husband's", "Her husband is", true},
        {Kind::OwnWords, "___ (Tom / come) tomorrow.", "Tom's coming", "Tom is coming", true},
        {Kind::OwnWords, "___ (Tom / come) tomorrow.", "Tom's coming", "Tom's coming", true},
        {Kind::OwnWords, "___ (Tom / come) tomorrow.", "Tom is coming; Tom's coming", "Tom's coming", true},
        {Kind::OwnWords, "The ___ (dog / bark) again.", "dog's barking", "dog is barking", true},
        {Kind::OwnWords, "The ___ (dog / bark) kept us awake.", "dog's barking", "dog is barking", false},
        {Kind::OwnWords, "The ___ (dog / bark) again.", "dog's barking; dog is barking", "dog is barking", true},
        {Kind::OwnWords, "___ (Tom) bike is new.", "Tom's", "Tom is", false},
        // Before an adjective that ends the sentence, or that a preposition follows, no possessive can stand:
        // a noun's or a name's "'s" is "is". Before a noun, or after a preposition, it stays as written.
        {Kind::OwnWords, "___ (John / be) happy.", "John's", "John is", true},
        {Kind::OwnWords, "___ (John / be) happy.", "John is", "John's", true},
        {Kind::OwnWords, "___ (John / be) happy.", "John's", "John has", false},
        {Kind::OwnWords, "___ (Mary / be) new here.", "Mary's", "Mary is", true},
        {Kind::OwnWords, "The ___ (weather / be) nice.", "weather's", "weather is", true},
        {Kind::OwnWords, "The ___ (cat / be) asleep.", "cat's", "cat is", true},
        {Kind::OwnWords, "___ (nobody / be) perfect.", "Nobody's", "Nobody is", true},
        {Kind::OwnWords, "___ new bike is red.", "Tom's", "Tom is", false},
        {Kind::OwnWords, "I'm looking forward to ___ coming tomorrow.", "Tom's", "Tom is", false},
        // "'ll" is "will", and "shall" only after I and we.
        {Kind::OwnWords, "___ (it / rain) later, so take a coat.", "It'll rain", "It will rain", true},
        {Kind::OwnWords, "___ (it / rain) later, so take a coat.", "It'll rain", "It shall rain", false},
        {Kind::OwnWords, "___ (we / go) by train.", "We'll go", "We shall go", true},
        // Glued to a question word, the subject after it decides.
        {Kind::OwnWords, "___ (what / we / do) now?", "What shall we do", "What'll we do", true},
        {Kind::OwnWords, "___ (what / we / do) now?", "What'll we do", "What shall we do", true},
        {Kind::OwnWords, "___ (where / I / put) the box?", "Where shall I put", "Where'll I put", true},
        {Kind::OwnWords, "___ (what / it / cost) to fix?", "What'll it cost", "What will it cost", true},
        {Kind::OwnWords, "___ (what / it / cost) to fix?", "What'll it cost", "What shall it cost", false},
        // "'d best" is "had best", as "'d better" is "had better".
        {Kind::OwnWords, "___ best leave now.", "You'd", "You had", true},
        {Kind::OwnWords, "___ best leave now.", "You had", "You'd", true},
        {Kind::OwnWords, "___ best leave now.", "You'd", "You would", false},
        // A question word's "'d" before its subject and "rather" is "would"; its "'s" before its subject and
        // "been" is "has", whatever the subject.
        {Kind::OwnWords, "___ you rather stay at home?", "Why'd", "Why would", true},
        {Kind::OwnWords, "___ you rather stay at home?", "Why would", "Why'd", true},
        {Kind::OwnWords, "___ you rather stay at home?", "Why'd", "Why did", false},
        {Kind::OwnWords, "___ John been?", "Where's", "Where has", true},
        {Kind::OwnWords, "___ John been?", "Where has", "Where's", true},
        {Kind::OwnWords, "___ John been?", "Where's", "Where is", false},
        {Kind::OwnWords, "___ your brother been all day?", "Where's", "Where has", true},
        {Kind::OwnWords, "___ your brother been all day?", "Where's", "Where is", false},
        // A short answer with "not" after the short form.
        {Kind::OwnWords, "Have you seen it? - No, ___.", "I haven't", "I've not", true},
        {Kind::OwnWords, "Have you seen it? - No, ___.", "I've not", "I haven't", true},
        {Kind::OwnWords, "Have you seen it? - No, ___.", "I've not", "I have not", true},
        {Kind::OwnWords, "Have you seen it? - ___.", "No, I haven't; No", "No, I've not", true},
        {Kind::OwnWords, "Are they ready? - No, ___.", "they aren't", "they're not", true},
        {Kind::OwnWords, "Are they ready? - No, ___.", "they're not", "they aren't", true},
        {Kind::OwnWords, "Is she at home? - No, ___.", "she isn't", "she's not", true},
        {Kind::OwnWords, "Have you seen it? - Yes, ___.", "I have", "I've", false},
        // A final mark the comparison drops changes no verdict: it is gone before the answer is read, so it
        // never ends the sentence before the words after the gap.
        {Kind::OwnWords, "___ not got any money.", "I have", "I've", true},
        {Kind::OwnWords, "___ not got any money.", "I have", "I've.", true},
        {Kind::OwnWords, "___ been playing football all afternoon.", "They have", "They've.", true},
        {Kind::OwnWords, "___ got a new job.", "He has", "He's.", true},
        {Kind::OwnWords, "___ got a new job.", "He has", "He's?", true},
        // The letter case of the words after the gap changes no verdict: a word the tables know is that word
        // in any case.
        {Kind::OwnWords, "___ come tomorrow?", "will not", "won't", true},
        {Kind::OwnWords, "___ Come tomorrow?", "will not", "won't", true},
        {Kind::OwnWords, "___ COME?", "will not", "won't", true},
        {Kind::OwnWords, "___ COME?", "won't", "will not", true},
        {Kind::OwnWords, "She ___ NEVER SEEN snow.", "has", "'s", true},
        {Kind::OwnWords, "___ HE GONE?", "Where's", "Where is", false},
        {Kind::OwnWords, "___ HE GONE?", "Where's", "Where has", true},
        // A line that needs no word.
        {Kind::NoWord, "I have went gone home.", "0", "-", true},
        {Kind::NoWord, "I have went gone home.", "0", "- ", true},
        {Kind::NoWord, "I have went gone home.", "0", " -", true},
        {Kind::NoWord, "I have went gone home.", "0", " - ", true},
        {Kind::NoWord, "I have went gone home.", "0", "-\u00a0", true},
        {Kind::NoWord, "I have went gone home.", "0", "0", true},
        {Kind::NoWord, "I have went gone home.", "0", "went", false},
        {Kind::NoWord, "I have went gone home.", "0", "--", false},
        {Kind::NoWord, "I have went gone home.", "0", "- -", false},
        // The extra word of a line, named as it stands there.
        {Kind::AsShown, "If I will pass, I'll go and tell him. ", "will", "will", true},
        {Kind::AsShown, "If I will pass, I'll go and tell him. ", "will", " will ", true},
        {Kind::AsShown, "If I will pass, I'll go and tell him. ", "will", "WILL", true},
        {Kind::AsShown, "If I will pass, I'll go and tell him. ", "will", "'ll", false},
        {Kind::AsShown, "If I will pass, I'll go and tell him. ", "will", "\u2019ll", false},
        // One letter: the answer of a reading line, and of any road that may be given it.
        {Kind::Letter, "Which paragraph tells of the journey?", "B", "B", true},
        {Kind::Letter, "Which paragraph tells of the journey?", "B", "b", true},
        {Kind::Letter, "Which paragraph tells of the journey?", "B", " B", true},
        {Kind::Letter, "Which paragraph tells of the journey?", "B", "B\u00a0", true},
        {Kind::Letter, "Which paragraph tells of the journey?", "B", "C", false},
        {Kind::Letter, "Which paragraph tells of the journey?", "B", "-", false},
        {Kind::Letter, "Which paragraph tells of the journey?", "B", "B,C", false},
    };
    return rows;
}

// A road: its name, and its verdict on what is typed against a key in a question; nothing when the road
// cannot be given that text (a one-letter line takes one character).
struct Road {
    QString name;
    std::function<std::optional<bool>(const Row&)> judge;
};

// A typed answer item as a learner meets it: made by the factory, shown, given its key and the question
// where it shows one, the text typed into its box and Enter pressed.
std::optional<bool> ItemJudges(const QString& progId, const QString& Line, const Row& row) {
    const bool follows = !mdlCommonObjects::AfterGapIn(QString::fromUtf8(row.question)).Text.isEmpty();
    QWidget window;
    window.resize(800, 80);
    auto* item = qobject_cast<TypedAnswerItem*>(ControlFactory::Create(progId, &window));
    window.show();
    QApplication::setActiveWindow(&window);
    // The items that show their question read what follows its gap; the others cannot be given it.
    if (auto* line = qobject_cast<UcErrorCorrection*>(item)) {
        // A passage line marks its gap with its number and dots.
        line->setQuestion(follows ? QString::fromUtf8(row.question).replace("___", "(2) .....") : Line);
    } else if (auto* sentence = qobject_cast<UcPastLong*>(item)) {
        sentence->setQuestion(QString::fromUtf8(row.question));
    } else if (auto* line = qobject_cast<UcSingleLine*>(item)) {
        line->setQuestion(QString::fromUtf8(row.question));
    } else if (follows) {
        return std::nullopt;
    }
    item->setSolution(QString::fromUtf8(row.key));
    QWidget* box = item->focusProxy();
    QString holds;
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        edit->setText(row.typed);
        holds = edit->text();
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
        edit->setPlainText(row.typed);
        holds = edit->toPlainText();
    }
    // A letter line shows the letter as a capital.
    if (holds.compare(row.typed, Qt::CaseInsensitive) != 0) return std::nullopt;
    QTest::keyClick(box, Qt::Key_Return);
    return item->State() == ItemState::Right;
}

// Every typed answer item the factory makes; an error-correction line once with a gap in its line and once
// with the extra word its learner names.
std::vector<Road> ItemRoads() {
    std::vector<Road> roads;
    QWidget scratch;
    for (const QString& progId : ControlFactory::Names()) {
        QWidget* made = ControlFactory::Create(progId, &scratch);
        const bool typed = qobject_cast<TypedAnswerItem*>(made) != nullptr;
        const bool errorLine = qobject_cast<UcErrorCorrection*>(made) != nullptr;
        if (!typed) continue;
        if (!errorLine) {
            roads.push_back({progId, [progId](const Row& row) { return ItemJudges(progId, QString(), row); }});
            continue;
        }
        roads.push_back({progId + " (a gap in its line)", [progId](const Row& row) {
                             return ItemJudges(progId, QStringLiteral("They said it would cost far (2) ..... money. "),
                                               row);
                         }});
        roads.push_back({progId + " (the extra word of its line)", [progId](const Row& row) {
                             return ItemJudges(progId, QString::fromUtf8(row.question), row);
                         }});
    }
    return roads;
}

// The rule of every part of every paper, scoring the answer as it was typed.
std::vector<Road> PaperRoads() {
    std::vector<Road> roads;
    for (qint32 paper = 1; paper <= 5; ++paper) {
        for (qint32 part = 1; part <= 8; ++part) {
            roads.push_back({QStringLiteral("paper %1 part %2").arg(paper).arg(part), [paper, part](const Row& row) {
                                 clsQuestion question;
                                 question.InitQuestion(1, QString::fromUtf8(row.key));
                                 question.setAfter(mdlCommonObjects::AfterGapIn(QString::fromUtf8(row.question)));
                                 question.setUserAnswer(row.typed);
                                 question.Check(paper, part);
                                 return std::optional<bool>(question.Points() > 0);
                             }});
        }
    }
    return roads;
}

// The translation exercise's judgement of a word whose headword is the key.
Road TranslationRoad(platform::Database& db) {
    return {QStringLiteral("the translation exercise"), [&db](const Row& row) -> std::optional<bool> {
                // A word stands alone there: nothing follows it.
                if (!mdlCommonObjects::AfterGapIn(QString::fromUtf8(row.question)).Text.isEmpty()) return std::nullopt;
                const TranslationQuery::Word word{{}, QString::fromUtf8(row.key), {}, std::nullopt};
                return std::optional<bool>(TranslationQuery::AcceptsAnswer(db, "GERMAN", word, row.typed));
            }};
}

// Whether a road judges a kind of answer, told by a few plain answers.
bool Judges(const Road& road, Kind kind) {
    const auto takes = [&](const char* key, const char* typed) {
        return road.judge({kind, "", key, QString::fromUtf8(typed), true}).value_or(false);
    };
    switch (kind) {
    case Kind::OwnWords:
        return takes("went", "went") && !takes("went", "gone") && takes("I am here", "I'm here");
    case Kind::AsShown:
        return takes("will", "will") && !takes("will", "gone") && !takes("I am here", "I'm here");
    case Kind::NoWord:
        // A road of option numbers reads "-" as the number 0, and "went" too.
        return takes("0", "-") && !takes("0", "went");
    case Kind::Letter:
        return takes("B", "B") && !takes("B", "C");
    }
    return false;
}

class JudgingRoads : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db_ =
            platform::Database::Open(testsupport::ProgramDir() + "/db/tvdb.sqlite", platform::Database::Mode::ReadOnly);
    }
    static void TearDownTestSuite() { db_.reset(); }

    static std::vector<Road> AllRoads() {
        std::vector<Road> roads = ItemRoads();
        for (Road& road : PaperRoads()) roads.push_back(std::move(road));
        roads.push_back(TranslationRoad(*db_));
        return roads;
    }

    static inline std::unique_ptr<platform::Database> db_;
};

const char* Name(Kind kind) {
    switch (kind) {
    case Kind::OwnWords:
        return "own words";
    case Kind::NoWord:
        return "no word";
    case Kind::AsShown:
        return "a word as shown";
    case Kind::Letter:
        return "a letter";
    }
    return "";
}

TEST_F(JudgingRoads, EveryRoadThatJudgesAKindOfAnswerGivesEachRowItsVerdict) {
    const std::vector<Road> roads = AllRoads();
    QStringList faults;
    for (const Kind kind : {Kind::OwnWords, Kind::NoWord, Kind::AsShown, Kind::Letter}) {
        int judging = 0;
        for (const Road& road : roads) {
            if (!Judges(road, kind)) continue;
            ++judging;
            for (const Row& row : Rows()) {
                if (row.kind != kind) continue;
                const std::optional<bool> verdict = road.judge(row);
                if (verdict && *verdict != row.right) {
                    faults << road.name + " " + (*verdict ? "takes" : "refuses") + " \"" + row.typed + "\" for \"" +
                                  row.key + "\" (" + Name(kind) + "): " + row.question;
                }
            }
        }
        EXPECT_GT(judging, 1) << Name(kind) << ": judged on one road or none";
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join("\n").toStdString();
}

// The shipped lines that need no word, each on its screen as its exercise sets it up (the extra-word lines
// of the units and papers, the grammar lines of no word): told by taking "-" and refusing a word, each
// gives every row of no word its verdict.
TEST_F(JudgingRoads, EveryShippedLineOfNoWordGivesEachRowItsVerdict) {
    const testsupport::variants::ShippedItems shipped(*db_);
    QStringList faults;
    int lines = 0;
    for (const testsupport::variants::ShippedItem& item : shipped.Items()) {
        if (!item.Takes(QStringLiteral("-")).value_or(false) || item.Takes(QStringLiteral("went")).value_or(true)) {
            continue;
        }
        ++lines;
        for (const Row& row : Rows()) {
            if (row.kind != Kind::NoWord) continue;
            const std::optional<bool> verdict = item.Takes(row.typed);
            if (verdict && *verdict != row.right) {
                faults << item.Name() + (*verdict ? " takes" : " refuses") + " \"" + row.typed + "\"";
            }
        }
    }
    EXPECT_GT(lines, 10) << "the shipped lines of no word";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join("\n").toStdString();
}

// The roads known to judge each kind are among those the table runs for it, so that a road that stops
// judging a kind is seen leaving it; a new road joins without being named here.
TEST_F(JudgingRoads, TheKnownRoadsOfEachKindAreRun) {
    const std::vector<Road> roads = AllRoads();
    const std::pair<Kind, QStringList> expected[] = {
        {Kind::OwnWords,
         {"tvobjdemo.ucdico", "tvobjdemo.ucerrorcorrection (a gap in its line)", "tvobjdemo.ucpast",
          "tvobjdemo.ucpastlong", "tvobjdemo.ucsingleline", "tvobjdemo.ucsndnormal", "paper 3 part 2", "paper 3 part 3",
          "paper 3 part 5", "paper 4 part 1", "paper 4 part 2", "paper 4 part 3", "paper 4 part 4",
          "the translation exercise"}},
        {Kind::AsShown,
         {"tvobjdemo.ucerrorcorrection (the extra word of its line)", "tvobjdemo.ucfindletter", "paper 3 part 4"}},
        {Kind::NoWord,
         {"tvobjdemo.ucerrorcorrection (a gap in its line)", "tvobjdemo.ucerrorcorrection (the extra word of its line)",
          "tvobjdemo.ucpastlong", "tvobjdemo.ucpastlong1line", "paper 3 part 2", "paper 3 part 3", "paper 3 part 4",
          "paper 3 part 5", "paper 4 part 1", "paper 4 part 2", "paper 4 part 3", "paper 4 part 4"}},
    };
    for (const auto& [kind, names] : expected) {
        QStringList judging;
        for (const Road& road : roads) {
            if (Judges(road, kind)) judging << road.name;
        }
        for (const QString& name : names)
            EXPECT_TRUE(judging.contains(name)) << Name(kind) << ": " << name.toStdString();
    }
}

// A short form's full forms are right in the translation exercise in every language, as far as the shown
// translation allows them: the dictionary shows each reading that the word's definition lists.
TEST_F(JudgingRoads, TheTranslationExerciseTakesTheFullFormsItsTranslationShows) {
    const struct {
        const char* headword;
        const char* typed;
        bool right;
    } rows[] = {
        {"that's", "that is", true},    {"that's", "that's", true},      {"that's", "that has", true},
        {"it's", "it is", true},        {"it's", "it has", true},        {"it's", "its", false},
        {"there's", "there is", true},  {"there's", "there are", false}, {"let's", "let us", true},
        {"let's", "let's go", false},   {"I'd", "I would", true},        {"I'd", "I had", true},
        {"I'd", "I would like", false}, {"I'd", "I should", false},      {"can't", "can not", true},
        {"can't", "cannot", true},      {"can't", "can\u2019t", true},   {"can't", "ca not", false},
        {"isn't", "is not", true},      {"you're", "you are", true},     {"what's", "what is", true},
        {"he's", "he has", true},       {"he's", " he is ", true},       {"won't", "will not", true},
    };
    for (const QString code : {"GERMAN", "FRENCH", "PORTUGUES", "ITALIAN", "GREEK", "SPANISH"}) {
        const std::optional<QString> column = TranslationQuery::TranslationColumn(code);
        ASSERT_TRUE(column) << code.toStdString();
        for (const auto& r : rows) {
            platform::Recordset words =
                db_->OpenRecordset("SELECT * FROM Dictionary WHERE ENGLISH = ? AND TYPE = 'short form'", {r.headword});
            ASSERT_FALSE(words.IsEOF()) << r.headword;
            const TranslationQuery::Word word = TranslationQuery::WordOf(words, *column);
            EXPECT_EQ(TranslationQuery::AcceptsAnswer(*db_, *column, word, QString::fromUtf8(r.typed)), r.right)
                << code.toStdString() << " " << word.Present.toStdString() << ": \"" << r.typed << "\"";
        }
    }
}

} // namespace
