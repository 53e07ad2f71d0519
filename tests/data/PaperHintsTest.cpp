// Checks the help a learner can open while sitting a paper, in every part of every practice exam, in every
// theme. The points of a paper measure the learner, so while it runs a part's help is its own document, which
// tells how the part works: the part's document names its part, and no document the part's help can open holds
// an answer of the part in its question's words or names one option of a question apart from the others. The
// questions are read as the part's screen reads them. The parts are also practised from
// "Papers 1-5", where each question's help shows as the help button reads it: no hint names its question's
// answer (in any form of its words: "raise" for "raised", "get" for "got") or names an option the learner
// chooses from. The practice exercises keep hints that give the answer and are not checked here, but the
// examples of a practice document are no answers of the items it helps with.
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "common/CheckAnswer.h"
#include "common/ShortForms.h"
#include "exercises/ClozeGaps.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/GrammarItems.h"
#include "exercises/MultipleChoiceQuestions.h"
#include "exercises/ReadingAnswers.h"
#include "exercises/WordPuzzleTiles.h"
#include "exercises/frmErrorCorrection.h"
#include "games/ShortDrillRows.h"
#include "help/mdlHelp.h"
#include "platform/DataStore.h"
#include "platform/Database.h"
#include "support/HelpDocuments.h"
#include "support/TableRows.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::Recordset;

namespace {

// The verbs whose past forms are not made by adding an ending to the base, each with its forms (the present
// forms too of be, have and do and of the verbs that add -es); ";" between two verbs. The auxiliaries come
// apart: an example may change their person and tense ("I have lost" for "She has lost") and still be the
// same answer, while "went" and "gone" are two answers of a verb table.
constexpr const char* kAuxiliaryVerbs = "be am is are was were been being; have has had having; do does did done doing";
constexpr const char* kIrregularVerbs =
    "begin began begun; "
    "break broke broken; bring brought; build built; burn burnt; buy bought; catch caught; "
    "choose chose chosen; come came; cut; drink drank drunk; drive drove driven; eat ate eaten; "
    "fall fell fallen; feel felt; find found; fly flew flown flies; forget forgot forgotten; "
    "get got gotten; give gave given; go goes went gone; grow grew grown; hear heard; hold held; "
    "keep kept; know knew known; lay laid; lead led; leave left; lend lent; let; lie lay lain; "
    "light lit; lose lost; make made; mean meant; meet met; pay paid; put; ride rode ridden; "
    "rise rose risen; run ran; say said; see saw seen; sell sold; send sent; set; shine shone; "
    "show showed shown; sing sang sung; sit sat; sleep slept; speak spoke spoken; spend spent; "
    "stand stood; steal stole stolen; swim swam swum; take took taken; teach taught; tell told; "
    "think thought; throw threw thrown; understand understood; wake woke woken; wear wore worn; "
    "win won; write wrote written";

// The words of a text in lower case: runs of letters and digits, with an apostrophe inside a word kept
// ("don't", "tonight's").
QStringList WordsIn(const QString& text) {
    static const QRegularExpression word(R"([\p{L}\p{N}]+(?:'[\p{L}\p{N}]+)*)");
    QStringList words;
    for (auto it = word.globalMatch(text.toLower().replace(QChar(0x2019), '\'')); it.hasNext();) {
        words << it.next().captured();
    }
    return words;
}

// The words of a text with each short form read as the words of its first long form, as the short-form table
// lists them: "it's going to rain" holds "is going to rain".
QStringList LongWordsIn(const QString& text) {
    QStringList words;
    for (const QString& word : WordsIn(text)) {
        const auto whole = mdlCommonObjects::WholeWordForms(word);
        if (!whole.empty()) {
            words += whole.front()->Long.join(' ').toLower().split(' ');
            continue;
        }
        const auto ending =
            std::find_if(mdlCommonObjects::EndingForms().begin(), mdlCommonObjects::EndingForms().end(),
                         [&](const mdlCommonObjects::ShortForm* form) {
                             return word.size() > form->Short.size() && word.endsWith(form->Short, Qt::CaseInsensitive);
                         });
        if (ending == mdlCommonObjects::EndingForms().end()) {
            words << word;
            continue;
        }
        words << word.chopped((*ending)->Short.size());
        words += (*ending)->Long.join(' ').toLower().split(' ');
    }
    return words;
}

bool IsVowel(QChar c) { return QStringLiteral("aeiou").contains(c); }

// The bases a word may be a form of, by the regular endings: "raised" gives "raise", "easier" "easy",
// "bigger" "big". A base is at least three letters long, so "as" and "is" are no form of "a" and "i".
QSet<QString> BasesOf(const QString& word) {
    QSet<QString> bases{word};
    const auto strip = [&](const QString& ending, const QString& replacement = {}) {
        if (!word.endsWith(ending)) return;
        const QString base = word.chopped(ending.size()) + replacement;
        if (base.size() < 3) return;
        bases << base;
        // A doubled last consonant: "stopped", "bigger".
        if (replacement.isEmpty() && base.size() >= 4 && base.back() == base.at(base.size() - 2) &&
            !IsVowel(base.back())) {
            bases << base.chopped(1);
        }
    };
    for (const char* ending : {"ies", "ied", "ier", "iest", "ily"}) strip(ending, "y");
    for (const char* ending : {"s", "es", "ed", "d", "ing", "er", "r", "est", "st", "ly"}) strip(ending);
    strip("ing", "e");
    return bases;
}

// The forms a base takes with the regular endings.
QSet<QString> FormsOfBase(const QString& base) {
    QSet<QString> forms{base};
    if (base.size() < 3) return forms;
    for (const char* ending : {"s", "es", "ed", "d", "ing", "ly"}) forms << base + ending;
    if (base.size() >= 4) {
        for (const char* ending : {"er", "r", "est", "st"}) forms << base + ending;
    }
    if (base.endsWith('e')) forms << base.chopped(1) + "ing";
    if (base.endsWith('y')) {
        for (const char* ending : {"ies", "ied", "ier", "iest", "ily"}) forms << base.chopped(1) + ending;
    }
    // A short word ending in one vowel and one consonant doubles it: "big" - "bigger", "stop" - "stopped".
    const qsizetype n = base.size();
    if (!IsVowel(base.back()) && IsVowel(base.at(n - 2)) && !IsVowel(base.at(n - 3))) {
        for (const char* ending : {"ed", "ing", "er", "est"}) forms << base + base.back() + ending;
    }
    return forms;
}

// Every form of the word that a hint naming it might use: its own regular forms, those of the bases it may
// be a form of, and the whole family of an irregular verb it belongs to (of an auxiliary only, for an answer
// whose other verb forms are other answers).
QSet<QString> FormsOf(const QString& word, bool AnyIrregular = true) {
    QSet<QString> forms;
    for (const QString& base : BasesOf(word)) forms += FormsOfBase(base);
    QStringList families = QString::fromLatin1(kAuxiliaryVerbs).split("; ");
    if (AnyIrregular) families += QString::fromLatin1(kIrregularVerbs).split("; ");
    for (const QString& family : families) {
        const QStringList members = family.split(' ');
        bool belongs = false;
        for (const QString& member : members) belongs = belongs || forms.contains(member);
        if (!belongs) continue;
        for (const QString& member : members) forms += FormsOfBase(member);
    }
    return forms;
}

// Where the words of a text first hold a phrase given as the words each of its places allows; -1 when nowhere.
qsizetype FindPhrase(const QStringList& text, const std::vector<QSet<QString>>& allowed) {
    if (allowed.empty()) return -1;
    const auto size = qsizetype(allowed.size());
    for (qsizetype start = 0; start + size <= text.size(); ++start) {
        bool all = true;
        for (qsizetype k = 0; all && k < size; ++k) all = allowed[std::size_t(k)].contains(text.at(start + k));
        if (all) return start;
    }
    return -1;
}

// Whether the words of a text hold a phrase: its words in a row, each in any of its forms when Inflected.
bool HoldsPhrase(const QStringList& text, const QStringList& phrase, bool Inflected) {
    std::vector<QSet<QString>> allowed;
    for (const QString& word : phrase) allowed.push_back(Inflected ? FormsOf(word) : QSet<QString>{word});
    return FindPhrase(text, allowed) >= 0;
}

// One question of a paper's part as the part's screen reads it: the row whose help the question opens, the
// text the learner reads (with its gap, where it has one), the answers taken as right, the options the
// learner chooses from (none for a typed answer) and, where the answer is the letter of a text or an option
// of a reading part, that letter.
struct Question {
    QString Where;
    QString Reference;
    QString Text;
    QStringList Answers;
    QStringList Options;
    QString Letter;
};

// The answer a text names, in any form of its words; "" when it names none.
QString NamedAnswer(const QStringList& words, const Question& question) {
    for (const QString& answer : question.Answers) {
        if (HoldsPhrase(words, WordsIn(answer), true)) return "names the answer \"" + answer + "\"";
    }
    return {};
}

// What a short hint gives away of its question: the answer it names, an option it names, a word that only
// the right option has, or the letter of the right text; "" when nothing.
QString GivenAway(const QString& hint, const Question& question) {
    const QStringList words = WordsIn(hint);
    if (const QString named = NamedAnswer(words, question); !named.isEmpty()) return named;
    for (const QString& option : question.Options) {
        if (HoldsPhrase(words, WordsIn(option), false)) return "names the option \"" + option + "\"";
    }
    // A word of the right option that no other option has points at it as well as the whole option does:
    // "jazz" of "Mainly jazz." among "Music is nice." and "Yes, music.". Words shorter than four letters
    // ("the", "and") are too common in hints to single out an option.
    QSet<QString> shared;
    for (const QString& option : question.Options) {
        if (question.Answers.contains(option)) continue;
        const QStringList optionWords = WordsIn(option);
        shared += QSet<QString>(optionWords.cbegin(), optionWords.cend());
    }
    for (const QString& answer : question.Answers) {
        if (question.Options.isEmpty()) break;
        for (const QString& word : WordsIn(answer)) {
            if (word.size() >= 4 && !shared.contains(word) && HoldsPhrase(words, {word}, true)) {
                return "names \"" + word + "\" of the answer \"" + answer + "\"";
            }
        }
    }
    // The letter of a text or an option, standing alone as a capital; "A" and "I" only where no word in
    // small letters follows, since there they are the article and the pronoun.
    if (question.Letter.size() == 1) {
        const QString follows = question.Letter == "A" || question.Letter == "I" ? R"((?!\s+\p{Ll}))" : "";
        const QRegularExpression letter(R"((?<![\p{L}\p{N}'])[)" + question.Letter + R"(](?![\p{L}\p{N}']))" + follows);
        if (hint.contains(letter)) return "names the letter " + question.Letter;
    }
    return {};
}

// The words of a question's text with an answer in its gap ("___", "(3) ____"); a text without a gap as it
// stands.
QStringList WordsWithAnswer(const QString& text, const QString& answer) {
    static const QRegularExpression gap(R"((?:\(\d+\)\s*)?_{2,})");
    return WordsIn(QString(text).replace(gap, " " + answer + " "));
}

// Whether a document holds a choice in the words of its question: a choice of two words or more whole, or a
// choice beside a word that stands next to it in the question ("you think" of "What do you ___ about it?"),
// each word in any of its forms. An article next to the gap ("in the") is no word of the question's own.
bool HeldInItsWords(const QStringList& document, const QString& text, const QString& choice) {
    const QStringList words = WordsIn(choice);
    if (words.isEmpty()) return false;
    if (words.size() > 1 && HoldsPhrase(document, words, true)) return true;
    static const QSet<QString> articles{"a", "an", "the"};
    const QStringList sentence = WordsWithAnswer(text, choice);
    for (qsizetype start = 0; start + words.size() <= sentence.size(); ++start) {
        if (sentence.mid(start, words.size()) != words) continue;
        const qsizetype after = start + words.size();
        for (const qsizetype beside : {start - 1, after}) {
            if (beside < 0 || beside >= sentence.size() || articles.contains(sentence.at(beside))) continue;
            const QStringList phrase =
                beside < start ? QStringList{sentence.at(beside)} + words : words + QStringList{sentence.at(beside)};
            if (HoldsPhrase(document, phrase, true)) return true;
        }
    }
    return false;
}

// Whether a document holds a choice of a question in the words of the question, and no other option that is
// another form of the same word in those words as well: "to hear from you" names the verb of "hearing",
// "hear" and "heard" but none of them.
bool HeldApart(const QStringList& document, const Question& question, const QString& choice) {
    if (!HeldInItsWords(document, question.Text, choice)) return false;
    const QStringList choiceWords = WordsIn(choice);
    const auto otherForm = [&](const QString& option) {
        return option != choice && HoldsPhrase(WordsIn(option), choiceWords.mid(0, 1), true) &&
               HeldInItsWords(document, question.Text, option);
    };
    return std::none_of(question.Options.cbegin(), question.Options.cend(), otherForm);
}

// What a help document gives away of a question: an answer it holds apart in the words of its question. ""
// when nothing. A document is about a whole part, so a single word alone ("every", "for") names no answer.
QString DocumentGivesAway(const QStringList& document, const Question& question) {
    for (const QString& answer : question.Answers) {
        if (HeldApart(document, question, answer))
            return "names the answer \"" + answer + "\" in the words of its question";
    }
    return {};
}

// What a help document tells of a question's options: an option it holds apart in the words of its
// question, a wrong one too ("can to sail" tells the options apart as well as "can sail" does), or one it
// names in quotation marks, as a text names a word it talks about ("'every' before a singular noun"). A
// document that uses an option's word as a word of its own ("read every question") tells nothing of it.
// "" when nothing.
QString SinglesOutAnOption(const QString& document, const Question& question) {
    const QStringList words = WordsIn(document);
    const QString text = QString(document).replace(QChar(0x2018), '\'').replace(QChar(0x2019), '\'');
    for (const QString& option : question.Options) {
        if (HeldApart(words, question, option))
            return "holds the option \"" + option + "\" in the words of its question";
        const QString quoted = R"((?:^|[^\p{L}\p{N}])["'\x{201C}]\s*)" + QRegularExpression::escape(option.trimmed()) +
                               R"(\s*["'\x{201D}](?![\p{L}\p{N}]))";
        if (!option.trimmed().isEmpty() &&
            text.contains(QRegularExpression(quoted, QRegularExpression::CaseInsensitiveOption))) {
            return "names the option \"" + option + "\"";
        }
    }
    return {};
}

// The answer of a question a document shows in an example: the answer with the words on both sides of it in
// the question (a word the learner is given to change, "(stay)", left out), each as written. "" when none.
QString ShowsAsExample(const QStringList& document, const Question& question) {
    static const QRegularExpression cue(R"(\((?!\d+\))[^)]*\))");
    const QString text = QString(question.Text).remove(cue);
    for (const QString& answer : question.Answers) {
        const QStringList words = WordsIn(answer);
        const QStringList sentence = WordsWithAnswer(text, answer);
        for (qsizetype start = 0; start + words.size() <= sentence.size(); ++start) {
            if (sentence.mid(start, words.size()) != words) continue;
            const QStringList example =
                sentence.mid(std::max<qsizetype>(start - 1, 0),
                             words.size() + (start > 0 ? 1 : 0) + (start + words.size() < sentence.size() ? 1 : 0));
            if (HoldsPhrase(document, example, false)) return "shows the answer \"" + answer + "\" in an example";
        }
    }
    return {};
}

// The words of an answer as a sentence holds it, each short form read as its long form; none for the key
// that stands for no word at all.
QStringList AnswerWords(const QString& answer) {
    return answer == mdlCommonObjects::kNoWordSolution ? QStringList() : LongWordsIn(answer);
}

// The words of a question's text with an answer in its gap and without a word the learner is given to
// change ("(stay)"), short forms read as their long forms.
QStringList SentenceWithAnswer(const QString& text, const QString& answer) {
    static const QRegularExpression cue(R"(\((?!\d+\))[^)]*\))");
    static const QRegularExpression gap(R"((?:\(\d+\)\s*)?(?:_{2,}|\.{3,}))");
    return LongWordsIn(QString(text).remove(cue).replace(gap, " " + AnswerWords(answer).join(' ') + " "));
}

// An item's whole sentence with its answer filled in, as the document holds it: "She has lived here since
// 2015." for "She ___ (live) here since 2015.", "What did you do last Saturday?" where no word is the answer.
// A text that does not hold the answer once it is filled in (a clue, a word to change) has no such sentence.
// "" when the document holds none.
QString ShowsItsSentence(const QStringList& document, const Question& question) {
    for (const QString& answer : question.Answers) {
        const QStringList sentence = SentenceWithAnswer(question.Text, answer);
        const QStringList answerWords = AnswerWords(answer);
        if (!answerWords.isEmpty() && !HoldsPhrase(sentence, answerWords, false)) continue;
        if (HoldsPhrase(document, sentence, false)) return "holds its sentence with the answer \"" + answer + "\"";
    }
    return {};
}

// The words that carry no meaning of their own in a clue: articles, pronouns, auxiliaries, prepositions,
// conjunctions and the like. The others are the clue's content words.
const QSet<QString>& FunctionWords() {
    static const QSet<QString> words = [] {
        const QStringList list =
            QStringLiteral(
                "a an the this that these those some any no not every each all both either neither other another "
                "i me my mine you your yours he him his she her hers it its we us our ours they them their theirs "
                "one ones someone something anyone anything nobody nothing who whom whose which what where when why "
                "how "
                "be am is are was were been being have has had having do does did done doing will would shall should "
                "can could may might must ought to of in on at by for with from into onto about over under up down out "
                "off through round around across along between after before since until till during without within "
                "and or but so if because as than then there here very too also just only still yet ever never again "
                "such much many more most less few lot lots well")
                .split(' ');
        return QSet<QString>(list.cbegin(), list.cend());
    }();
    return words;
}

// A sentence of a document that defines or shows an answer in its question's own words: it holds the
// answer (an auxiliary in any person or tense) and, beside it, at least half the content words of the
// question's text, each in any of its forms: "frying pan: a flat pan for frying" for "A flat pan for frying
// eggs.", "good - better - the best" for the comparative of "good". "" when no sentence does.
QString DefinesInItsWords(const QList<QStringList>& sentences, const Question& question) {
    for (const QString& answer : question.Answers) {
        const QStringList answerWords = AnswerWords(answer);
        if (answerWords.isEmpty()) continue;
        std::vector<QSet<QString>> allowed;
        for (const QString& word : answerWords) allowed.push_back(FormsOf(word, false));
        QSet<QString> content;
        for (const QString& word : SentenceWithAnswer(question.Text, QString())) {
            if (!FunctionWords().contains(word) && !answerWords.contains(word)) content << word;
        }
        if (content.isEmpty()) continue;
        for (const QStringList& sentence : sentences) {
            const qsizetype at = FindPhrase(sentence, allowed);
            if (at < 0) continue;
            const QStringList beside = sentence.mid(0, at) + sentence.mid(at + answerWords.size());
            const auto held = std::count_if(content.cbegin(), content.cend(), [&](const QString& word) {
                const QSet<QString> forms = FormsOf(word);
                return std::any_of(beside.cbegin(), beside.cend(), [&](const QString& w) { return forms.contains(w); });
            });
            if (held > 0 && 2 * held >= content.size())
                return "defines the answer \"" + answer + "\" in its question's words: \"" + sentence.join(' ') + "\"";
        }
    }
    return {};
}

// The sentences of a document, each as its words with short forms read as their long forms: the pieces
// between full stops, question and exclamation marks, semicolons and line ends.
QList<QStringList> SentencesIn(const QString& text) {
    static const QRegularExpression end(R"([.!?;\n\x{2029}]+)");
    QList<QStringList> sentences;
    for (const QString& piece : text.split(end, Qt::SkipEmptyParts)) {
        const QStringList words = LongWordsIn(piece);
        if (!words.isEmpty()) sentences << words;
    }
    return sentences;
}

// The options a reading prompt lists after its question, each after its capital letter: "Why did they
// leave early? A hunger B the heat C rain". Nothing for a prompt that lists none.
QMap<QString, QString> LetteredOptions(const QString& prompt) {
    const qsizetype mark = prompt.lastIndexOf('?');
    if (mark < 0) return {};
    static const QRegularExpression option(R"(([A-Z])\s+(.*?)\s*(?=\s[A-Z]\s|$))");
    QMap<QString, QString> options;
    QChar expected = 'A';
    for (auto it = option.globalMatch(prompt.mid(mark + 1).trimmed()); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1) != QString(expected)) return {};
        options.insert(match.captured(1), match.captured(2));
        expected = QChar(expected.unicode() + 1);
    }
    return options;
}

struct Part {
    QString Theme;
    short UnitID = 0;
    short ExerciseID = 0;
    QString Layout;
    QString Name;
};

QString QuestionName(const Part& part, qsizetype number) {
    return part.Name + " (" + part.Theme + " " + QString::number(part.UnitID) + "/" + QString::number(part.ExerciseID) +
           ") question " + QString::number(number);
}

std::vector<Question> ClozeQuestions(Database&, const Part& part, Recordset& rows) {
    std::vector<Question> questions;
    const ClozeGaps::Cloze cloze = ClozeGaps::Read(rows);
    const int count = std::min(int(cloze.Gaps.size()), ClozeGaps::MostGaps);
    // The help list names the gaps of each page, but not the worked example.
    for (short page = 1; page <= ClozeGaps::PageCount(count); ++page) {
        for (const int number : ClozeGaps::HelpGaps(page)) {
            if (number >= count || !cloze.Gaps[std::size_t(number)].Solution) continue;
            const ClozeGaps::Gap& gap = cloze.Gaps[std::size_t(number)];
            Question question{QuestionName(part, number), gap.Reference, cloze.Lines.value(number), {}, {}, {}};
            for (const std::optional<QString>& caption : gap.Captions) question.Options << caption.value_or(QString());
            question.Answers << question.Options.value(*gap.Solution);
            questions.push_back(question);
        }
    }
    return questions;
}

std::vector<Question> ChoiceQuestions(Database&, const Part& part, Recordset& rows) {
    std::vector<Question> questions;
    const auto read = MultipleChoiceQuestions::Read(rows, MultipleChoiceQuestions::LayoutOf(part.Theme));
    for (std::size_t k = 0; k < read.size(); ++k) {
        Question question{QuestionName(part, qsizetype(k + 1)), read[k].Reference, read[k].Text, {}, {}, {}};
        for (const QString& option : read[k].Options) question.Options << option;
        if (!read[k].Solution.isEmpty()) question.Answers << question.Options.value(read[k].Solution.toInt());
        questions.push_back(question);
    }
    return questions;
}

// A reading question: the letter of the right text, or of the right option where the prompt lists them.
Question ReadingQuestion(const QString& Where, const QString& Reference, const QString& Prompt, const QString& Letter) {
    Question question{Where, Reference, Prompt, {}, {}, Letter.trimmed()};
    const QMap<QString, QString> options = LetteredOptions(Prompt);
    question.Options = options.values();
    if (options.contains(question.Letter)) question.Answers << options.value(question.Letter);
    return question;
}

std::vector<Question> ReadingQuestions(Database&, const Part& part, Recordset& rows) {
    std::vector<Question> questions;
    const ReadingAnswers::Reading reading = ReadingAnswers::Read(rows);
    for (std::size_t k = 0; k < reading.Answers.size(); ++k) {
        const ReadingAnswers::AnswerLine& line = reading.Answers[k];
        questions.push_back(
            ReadingQuestion(QuestionName(part, qsizetype(k)), line.Reference, line.Prompt, line.Solution));
    }
    return questions;
}

// The answers a solution takes as right, each alternative as the comparison reads it.
QStringList AnswersOf(const QString& solution, QChar separator) {
    QStringList answers;
    for (const QString& answer : mdlCommonObjects::SolutionAlternatives(solution, QString(separator))) {
        if (!answer.trimmed().isEmpty()) answers << answer.trimmed();
    }
    return answers;
}

std::vector<Question> SentenceQuestions(Database& db, const Part& part, Recordset&) {
    std::vector<Question> questions;
    const GrammarItems::Presentation kind = GrammarItems::PresentationOf(part.Layout);
    Recordset rows = GrammarItems::Rows(db, part.Theme, part.UnitID, part.ExerciseID, part.Name);
    const QList<GrammarItems::Item> items = GrammarItems::ReadItems(rows, kind, false);
    const QChar separator = kind == GrammarItems::Presentation::Words ? ',' : ';';
    for (qsizetype k = 0; k < items.size(); ++k) {
        Question question{QuestionName(part, k), items[k].Reference, items[k].Text, {}, {}, {}};
        question.Answers = AnswersOf(items[k].Solution, separator);
        questions.push_back(question);
    }
    return questions;
}

std::vector<Question> DrillQuestions(Database&, const Part& part, Recordset& rows) {
    std::vector<Question> questions;
    for (qsizetype k = 0; !rows.IsEOF(); ++k, rows.MoveNext()) {
        const ShortDrillRows::Item item = ShortDrillRows::ReadItem(rows, part.Theme);
        Question question{QuestionName(part, k), item.Reference, item.Prompt, {}, {}, {}};
        question.Answers = AnswersOf(item.Solution, ',');
        questions.push_back(question);
    }
    return questions;
}

// The lines of an error-correction text: the word typed for a line, where it has one (not for a line that
// is right as it stands, nor for a line without a task).
std::vector<Question> LineQuestions(Database&, const Part& part, Recordset& rows) {
    std::vector<Question> questions;
    for (qsizetype line = 1; !rows.IsEOF(); ++line, rows.MoveNext()) {
        Question question{
            QuestionName(part, line), rows.Fields("ID").ToString(), rows.Fields("Question").ToString(), {}, {}, {}};
        for (const QString& answer : rows.Fields("Solution").ToString().split(';', Qt::SkipEmptyParts)) {
            if (answer.trimmed() != mdlCommonObjects::kNoWordSolution &&
                answer.trimmed() != frmErrorCorrection::NoTask) {
                question.Answers << answer.trimmed();
            }
        }
        questions.push_back(question);
    }
    return questions;
}

// The rows of a three-column table: the given word (Quest, or Question where the theme keeps it there), and
// the forms typed for it in the second column (Solution) and the third (SOL2, or Hint), each a question.
std::vector<Question> TableQuestions(Database&, const Part& part, Recordset& rows) {
    std::vector<Question> questions;
    for (qsizetype k = 1; !rows.IsEOF(); ++k, rows.MoveNext()) {
        const QString quest = rows.Fields("Quest").ToString().trimmed();
        const QString given = quest.isEmpty() ? rows.Fields("Question").ToString().trimmed() : quest;
        const QString sol2 = rows.Fields("SOL2").ToString().trimmed();
        for (const QString& column :
             {rows.Fields("Solution").ToString(), sol2.isEmpty() ? rows.Fields("Hint").ToString() : sol2}) {
            Question question{QuestionName(part, k), rows.Fields("ID").ToString(), given, {}, {}, {}};
            question.Answers = AnswersOf(column, ';');
            if (!question.Answers.isEmpty()) questions.push_back(question);
        }
    }
    return questions;
}

// The clue rows of a word puzzle: the clue and the word dragged onto it.
std::vector<Question> PuzzleQuestions(Database&, const Part& part, Recordset& rows) {
    std::vector<Question> questions;
    for (qsizetype k = 1; !rows.IsEOF(); ++k, rows.MoveNext()) {
        const WordPuzzleTiles::RowTexts texts = WordPuzzleTiles::TextsOf(rows, {});
        questions.push_back({QuestionName(part, k), rows.Fields("ID").ToString(), texts.Clue, {texts.Answer}, {}, {}});
    }
    return questions;
}

// The items of a dictation: the sentence spoken and the words typed from it.
std::vector<Question> DictationQuestions(Database&, const Part& part, Recordset& rows) {
    std::vector<Question> questions;
    for (qsizetype k = 1; !rows.IsEOF(); ++k, rows.MoveNext()) {
        Question question{
            QuestionName(part, k), rows.Fields("ID").ToString(), rows.Fields("Quest").ToString(), {}, {}, {}};
        question.Answers = AnswersOf(rows.Fields("Solution").ToString(), ';');
        questions.push_back(question);
    }
    return questions;
}

using QuestionReader = std::vector<Question> (*)(Database&, const Part&, Recordset&);

// The screens that ask a question in words, by the layout the catalogue names, each with how it reads its
// questions: the screens of the parts of the papers, and the drills, tables, puzzles and dictations of the
// practice exercises. The other screens ask for letters or for a word heard alone.
const QMap<QString, QuestionReader>& Readers() {
    static const QMap<QString, QuestionReader> readers{
        {"multicloze", ClozeQuestions},   {"multiple choice", ChoiceQuestions}, {"readmulti2", ReadingQuestions},
        {"sentences", SentenceQuestions}, {"words", SentenceQuestions},         {"errorcorrection", LineQuestions},
        {"shortdrill", DrillQuestions},   {"nationalities", TableQuestions},    {"wassocg", TableQuestions},
        {"dnat", TableQuestions},         {"puzzle", PuzzleQuestions},          {"puzzlelarge", PuzzleQuestions},
        {"ddrillaa", DictationQuestions}};
    return readers;
}

class PaperHints : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        db_ = Database::Open(testsupport::ProgramDir() + "/db/tvdb.sqlite", Database::Mode::ReadOnly);
    }
    static void TearDownTestSuite() { db_.reset(); }

    // Every part of every paper: each exercise of the catalogue with an exam mode.
    static std::vector<Part> Parts() {
        std::vector<Part> parts;
        Recordset rows = db_->OpenRecordset("SELECT Theme, UnitID, ExerciseID, Layout, Description_1 FROM Exercises "
                                            "WHERE ExamMode <> 'Nein' ORDER BY ExamMode, Theme, UnitID");
        for (; !rows.IsEOF(); rows.MoveNext()) {
            parts.push_back({rows.Fields(0).ToString(), short(rows.Fields(1).ToInt()), short(rows.Fields(2).ToInt()),
                             rows.Fields(3).ToString(), rows.Fields(4).ToString()});
        }
        return parts;
    }

    // The help a question opens, as the help button reads it: the help column of its theme in the row of
    // its reference; "" when the question has none.
    static QString HintOf(const Part& part, const Question& question) {
        if (question.Reference.isEmpty()) return {};
        Recordset row = db_->OpenRecordset("SELECT * FROM " + platform::QuotedThemeTable(part.Theme) + " WHERE ID = ?",
                                           {question.Reference});
        const QString column = mdlHelp::GetHelpColumn(part.Theme);
        if (row.IsEOF() || !row.HasField(column)) return {};
        return row.Fields(column).ToString().trimmed();
    }

    // The questions of a part as its screen reads them; none, with a fault, for a layout no reader knows.
    static std::vector<Question> QuestionsOf(const Part& part, QStringList& faults) {
        const QuestionReader read = Readers().value(part.Layout.toLower());
        if (read == nullptr) {
            faults << part.Name + ": no reader of the questions of layout " + part.Layout;
            return {};
        }
        Recordset rows = ExerciseCatalogue::ContentRows(*db_, part.Theme, part.UnitID, part.ExerciseID);
        return read(*db_, part, rows);
    }

    // The part's own help document, as the catalogue names it; "" when it has none.
    static QString OwnDocument(const Part& part) {
        Recordset row =
            db_->OpenRecordset("SELECT Help_ID FROM DemoExercises WHERE Theme = ? AND UnitID = ? AND ExerciseID = ?",
                               {part.Theme, part.UnitID, part.ExerciseID});
        return row.IsEOF() ? QString() : row.Fields("Help_ID").ToString();
    }

    // The help documents a learner can open while the paper runs: the part's own document, the one help its
    // screen opens then, and through that document's link to its help unit every topic of that unit.
    static QSet<int> DocumentsOf(const Part& part) {
        const QString own = OwnDocument(part);
        if (own.isEmpty()) return {};
        QSet<int> documents{mdlHelp::ToHelpNumber(own)};
        Recordset topics = db_->OpenRecordset("SELECT t.Help_ID FROM Exercises AS d JOIN Exercises AS t "
                                              "ON t.Theme = 'Help' AND t.UnitID = d.UnitID "
                                              "WHERE d.Theme = 'Help' AND d.Help_ID = ?",
                                              {own});
        for (; !topics.IsEOF(); topics.MoveNext()) documents << topics.Fields(0).ToInt();
        return documents;
    }

    static inline std::unique_ptr<Database> db_;
};

TEST_F(PaperHints, AHintGivesAwayItsAnswerByNamingItInAnyFormOrByNamingAnOption) {
    const QStringList cloze{"whether", "both", "neither", "rather"};
    const QStringList passive{"keep", "kept", "keeping", "keeps"};
    const QStringList people{"whom", "whose", "who", "what"};
    const QStringList music{"Music is nice.", "Mainly jazz.", "I like.", "Yes, music."};
    struct Case {
        const char* hint;
        QStringList answers;
        QStringList options;
        bool givenAway;
    };
    const Case cases[] = {
        {"Whether ... or ...", {"whether"}, cloze, true},
        {"Two possibilities follow, the second introduced by 'or'.", {"whether"}, cloze, false},
        {"Neither is right here.", {"whether"}, cloze, true},
        {"Make a difference.", {"difference"}, {}, true},
        {"A fixed phrase with make: small changes really matter.", {"difference"}, {}, false},
        {"For example.", {"for"}, {}, true},
        {"Think of a forest.", {"for"}, {}, false},
        {"So + auxiliary + subject: so does ...", {"does"}, {}, true},
        {"Raise money: collect it.", {"raised"}, {}, true},
        {"Knock down: destroy a building.", {"knocked"}, {}, true},
        {"Get rid of something.", {"got"}, {}, true},
        {"Light - lit - lit.", {"lit"}, {}, true},
        {"Short adjectives compare with -er: busier.", {"busy"}, {}, true},
        {"A comparative: easier than.", {"easier"}, {}, true},
        {"Give up: stop trying.", {"gave up"}, {}, true},
        {"Don't be afraid of it.", {"don't"}, {}, true},
        {"An adjective before a noun.", {"as"}, {}, false},
        {"A year follows.", {"in", "on"}, {}, false},
        {"It happened on a Monday.", {"in", "on"}, {}, true},
        {"Passive: are + past participle.", {"kept"}, passive, false},
        {"Not 'who': the person owns something.", {"whose"}, people, true},
        {"Jazz is a kind of music.", {"Mainly jazz."}, music, true},
        {"Say which music you like.", {"Mainly jazz."}, music, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        EXPECT_EQ(!GivenAway(c.hint, {"", "", "", c.answers, c.options, ""}).isEmpty(), c.givenAway) << c.hint;
    }
}

TEST_F(PaperHints, AReadingHintGivesAwayTheLetterOrTheTextOfItsAnswer) {
    const QString prompt = "Why did they leave early? A hunger B the heat C rain";
    struct Case {
        const char* hint;
        const char* letter;
        bool givenAway;
    };
    const Case cases[] = {
        {"It was going to be a hot day.", "B", false},
        {"Think about the heat.", "B", true},
        {"Look at answer B.", "B", true},
        {"Were they hungry?", "A", false},
        {"A warden warned them.", "A", false},
        {"It is A.", "A", true},
        {"Rain is not mentioned.", "B", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        EXPECT_EQ(!GivenAway(c.hint, ReadingQuestion("", "", prompt, c.letter)).isEmpty(), c.givenAway) << c.hint;
    }
}

TEST_F(PaperHints, ADocumentGivesAwayAnAnswerInTheWordsOfItsQuestion) {
    struct Case {
        const char* document;
        const char* question;
        const char* answer;
        bool givenAway;
    };
    const Case cases[] = {
        {"Ask an open question: Why do you think that?", "What do you ___ about the museum trip?", "think", true},
        {"Build on an idea: Yes, and we could also ...", "Yes, and we could ___ sell tickets.", "also", true},
        {"Check that you agree: So we both think ..., don't we?", "So we both like it, ___ we?", "don't", true},
        {"Agree in part: I see what you mean, but ...", "I see what you ___, but I'm not sure.", "mean", true},
        {"Read every question carefully.", "and (8) ____ seat in the house was taken.", "every", false},
        {"Read each text once for meaning.", "Standing up, (4) ____ example, helps.", "for", false},
        {"Give an example: for example, ...", "Standing up, (4) ____ example, helps.", "for", true},
        {"Speakers often change their mind.", "Passengers should (1) ____ at Ashford.", "change", false},
        {"End with Yours faithfully.", "Dear Sir or Madam, ... Yours ___, Anna", "faithfully", true},
        {"The aim of this report is to assess the facilities.", "The ___ of this report is to describe", "aim", true},
        {"Describe it: It's a kind of ...", "It's a ___ tool you use to cut wood.", "kind of", true},
        {"Say what kind of thing it is.", "It's a ___ tool you use to cut wood.", "kind", false},
        {"She raised money for the school.", "Neighbours (2) ____ money to buy it.", "raised", true},
        {"Raise your hand to speak.", "Neighbours (2) ____ money to buy it.", "raised", false},
        {"Read the questions in the examination.", "The buffet car is (2) ____ the middle.", "in", false},
        {"It was great to hear from you!", "I look forward to ___ from you.", "hearing", false},
        {"Ask: Why do you think that? or What do you mean?", "What do you ___ about the trip?", "think", true},
    };
    const QMap<QString, QStringList> options{{"hearing", {"hearing", "hear", "be hearing", "heard"}},
                                             {"think", {"opinion", "think", "mean", "agree"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        const Question question{"", "", c.question, {c.answer}, options.value(c.answer), ""};
        EXPECT_EQ(!DocumentGivesAway(WordsIn(c.document), question).isEmpty(), c.givenAway) << c.document;
    }
}

TEST_F(PaperHints, ADocumentSinglesOutAnOptionItNamesInQuotesOrInTheWordsOfItsQuestion) {
    const QStringList sail{"sail", "sailed", "sailing", "to sail"};
    const QStringList music{"Music is nice.", "Mainly jazz.", "I like.", "Yes, music."};
    const QStringList photos{"Both", "Either", "All two", "Each"};
    struct Case {
        const char* document;
        const char* question;
        QStringList options;
        bool singledOut;
    };
    const Case cases[] = {
        {"After can, not to sail.", "In winter we sometimes can't (3) ____ because of the wind.", sail, true},
        {"Use 'sailing' after like.", "In winter we sometimes can't (3) ____ because of the wind.", sail, true},
        {"Sailing is a sport.", "In winter we sometimes can't (3) ____ because of the wind.", sail, false},
        {"Many options differ only in form.", "In winter we sometimes can't (3) ____ because of the wind.", sail,
         false},
        {"A short answer such as \"Mainly jazz.\" is natural.", "\"What kind of music do you like?\" - \"___\"", music,
         true},
        {"Answer in a few words, then add a detail.", "\"What kind of music do you like?\" - \"___\"", music, false},
        {"Music is one topic of many.", "\"What kind of music do you like?\" - \"___\"", music, false},
        {"Say what the photographs share.", "\"___ photos show people working outdoors.\"", photos, false},
        {"Say what both photos show.", "\"___ photos show people working outdoors.\"", photos, true},
        {"Each sentence says what the speaker does.", "\"___ photos show people working outdoors.\"", photos, false},
        {"Do not write \u201Ceach\u201D here.", "\"___ photos show people working outdoors.\"", photos, true},
        {"Your partner's each idea.", "\"___ photos show people working outdoors.\"", photos, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        const Question question{"", "", c.question, {}, c.options, ""};
        EXPECT_EQ(!SinglesOutAnOption(c.document, question).isEmpty(), c.singledOut) << c.document;
    }
}

TEST_F(PaperHints, WhileAPaperRunsEachPartOpensTheDocumentOfItsOwnPart) {
    const std::vector<Part> parts = Parts();
    ASSERT_FALSE(parts.empty());
    const QMap<int, QString> files = testsupport::HelpDocuments();
    QStringList faults;
    for (const Part& part : parts) {
        const QString own = OwnDocument(part);
        if (own.isEmpty()) {
            faults << part.Name + ": no help document";
            continue;
        }
        const int number = mdlHelp::ToHelpNumber(own);
        const QString title = testsupport::HelpDocumentText(files.value(number)).section('\n', 0, 0).trimmed();
        Recordset unit =
            db_->OpenRecordset("SELECT ExamPart FROM Units WHERE Theme = ? AND UnitID = ?", {part.Theme, part.UnitID});
        const QString named = part.Theme + " Part " + (unit.IsEOF() ? QString() : unit.Fields(0).ToString());
        if (!title.contains(named, Qt::CaseInsensitive)) {
            faults << part.Name + ": help document " + QString::number(number) + " \"" + title + "\" is not about " +
                          named;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

TEST_F(PaperHints, NoHelpDocumentOfAPaperGivesAwayAnAnswerOrSinglesOutAnOptionOfItsPart) {
    const std::vector<Part> parts = Parts();
    ASSERT_FALSE(parts.empty());
    const QMap<int, QString> files = testsupport::HelpDocuments();
    QStringList faults;
    int documents = 0;
    for (const Part& part : parts) {
        const std::vector<Question> questions = QuestionsOf(part, faults);
        for (const int number : DocumentsOf(part)) {
            ++documents;
            const QString text = testsupport::HelpDocumentText(files.value(number));
            if (text.isEmpty()) faults << part.Name + ": help document " + QString::number(number) + " has no text";
            const QStringList words = WordsIn(text);
            for (const Question& question : questions) {
                for (const QString& given : {DocumentGivesAway(words, question), SinglesOutAnOption(text, question)}) {
                    if (!given.isEmpty()) {
                        faults << question.Where + ": help document " + QString::number(number) + " " + given;
                    }
                }
            }
        }
    }
    EXPECT_GT(documents, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " documents tell an answer or an option:\n"
                                  << faults.join("\n").toStdString();
}

TEST_F(PaperHints, AnExampleShowsAnAnswerWithTheWordsBesideItsGap) {
    struct Case {
        const char* document;
        const char* question;
        const char* answer;
        bool shown;
    };
    const Case cases[] = {
        {"First: If it rains, we will stay at home.", "If it rains tomorrow, we ___ (stay) at home.", "will stay",
         true},
        {"First: If the bus is late, we will take a taxi.", "If it rains tomorrow, we ___ (stay) at home.", "will stay",
         false},
        {"You will stay with us.", "If it rains tomorrow, we ___ (stay) at home.", "will stay", false},
        {"Look at those clouds - it's going to rain.", "Look at those clouds! It ___ (rain).", "is going to rain",
         true},
        {"It's going to be fine.", "Look at those clouds! It ___ (rain).", "is going to rain", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        const Question question{"", "", c.question, {c.answer}, {}, ""};
        EXPECT_EQ(!ShowsAsExample(LongWordsIn(c.document), question).isEmpty(), c.shown) << c.document;
    }
}

TEST_F(PaperHints, ADocumentHoldsAnItemsSentenceWithItsAnswerOrDefinesItInItsQuestionsWords) {
    using Check = QString (*)(const QString& document, const Question& question);
    const Check sentence = [](const QString& document, const Question& question) {
        return ShowsItsSentence(LongWordsIn(document), question);
    };
    const Check definition = [](const QString& document, const Question& question) {
        return DefinesInItsWords(SentencesIn(document), question);
    };
    struct Case {
        Check check;
        const char* document;
        const char* question;
        QStringList answers;
        bool given;
    };
    const Case cases[] = {
        {sentence,
         "Use it with since: We have lived here since 2015.",
         "We ___ (live) here since 2015.",
         {"have lived"},
         true},
        {sentence, "We've lived here since 2015!", "We ___ (live) here since 2015.", {"have lived"}, true},
        {sentence,
         "WE HAVE BEEN LIVING HERE SINCE 2015.",
         "We ___ (live) here since 2015.",
         {"have lived", "have been living"},
         true},
        {sentence, "She has worked here since May.", "We ___ (live) here since 2015.", {"have lived"}, false},
        {sentence, "Let's go for a walk, shall we?", "Let's go for a walk, ___", {"shall we"}, true},
        {sentence, "Let us go for a walk, shall we?", "Let's go for a walk, ___", {"shall we"}, true},
        {sentence, "Let's go for a walk.", "Let's go for a walk, ___", {"shall we"}, false},
        {sentence, "What did you do last Saturday?", "What did you do ___ last Saturday?", {"0"}, true},
        {sentence, "What did you do on Saturday?", "What did you do ___ last Saturday?", {"0"}, false},
        {sentence, "You boil water for tea in it.", "You boil water for tea in it.", {"kettle"}, false},

        {definition,
         "saucepan: a deep pan with a lid. frying pan: a flat pan for frying.",
         "A flat pan for frying eggs.",
         {"frying pan"},
         true},
        {definition, "frying pan: you cook bacon in it.", "A flat pan for frying eggs.", {"frying pan"}, false},
        {definition,
         "fridge (short for refrigerator): keeps food cold.",
         "It keeps milk and butter cold.",
         {"fridge"},
         true},
        {definition, "A fridge stands in every kitchen.", "It keeps milk and butter cold.", {"fridge"}, false},
        {definition,
         "A gorge is a deep, narrow valley with steep rocky sides.",
         "The river flows through a deep, narrow ___ with steep rocky sides.",
         {"gorge"},
         true},
        {definition,
         "A canyon is a deep, narrow valley with steep rocky sides.",
         "The river flows through a deep, narrow ___ with steep rocky sides.",
         {"gorge"},
         false},
        {definition, "Irregular forms: good - better - the best; bad - worse.", "good", {"better"}, true},
        {definition, "Irregular forms: good - better - the best; bad - worse.", "good", {"the best", "best"}, true},
        {definition, "Irregular forms: good - better - the best; bad - worse.", "far", {"further"}, false},
        {definition, "Irregular verbs: go - went - gone.", "go", {"went"}, true},
        {definition, "She went to bed early.", "go", {"went"}, false},
        {definition, "go - gone", "go", {"went"}, false},
        {definition,
         "I have lost my keys, so I can't get in.",
         "She ___ (lose) her keys, so she can't get into the house.",
         {"has lost"},
         true},
        {definition,
         "He has lost his job.",
         "She ___ (lose) her keys, so she can't get into the house.",
         {"has lost"},
         false},
        {definition, "Have you finished yet?", "Have you finished your essay? - No, not ___.", {"yet"}, true},
        {definition, "Has the post come yet?", "Have you finished your essay? - No, not ___.", {"yet"}, false},
        {definition,
         "Planes take off from an airport.",
         "The place where planes take off and land.",
         {"airport"},
         true},
        {definition, "You check in at the airport.", "The place where planes take off and land.", {"airport"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        const Question question{"", "", c.question, c.answers, {}, ""};
        EXPECT_EQ(!c.check(c.document, question).isEmpty(), c.given) << c.document;
    }
}

// A practice exercise's help document shows how its sentences go with examples of its own: an example that is
// the answer of an item the document helps with hands that item over, and so do the item's whole sentence with
// its answer and a definition of its answer in its clue's words. Every document a practice exercise opens, as
// its own or as an item's help, is checked against every item of the exercise, whatever its screen.
TEST_F(PaperHints, NoPracticeDocumentShowsTheAnswerOfAnItemItHelpsWith) {
    const QMap<int, QString> files = testsupport::HelpDocuments();
    QStringList faults;
    int documents = 0;
    Recordset rows = db_->OpenRecordset("SELECT Theme, UnitID, ExerciseID, Layout, Description_1 FROM Exercises "
                                        "WHERE ExamMode = 'Nein' AND Theme <> 'Help' ORDER BY Theme, UnitID");
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const Part part{rows.Fields(0).ToString(), short(rows.Fields(1).ToInt()), short(rows.Fields(2).ToInt()),
                        rows.Fields(3).ToString(), rows.Fields(4).ToString()};
        if (!Readers().contains(part.Layout.toLower())) continue;
        const std::vector<Question> questions = QuestionsOf(part, faults);
        QSet<int> helping;
        if (const QString own = OwnDocument(part); !own.isEmpty()) helping << mdlHelp::ToHelpNumber(own);
        for (const Question& question : questions) {
            const QString hint = HintOf(part, question);
            bool isNumber = false;
            hint.toDouble(&isNumber);
            if (isNumber) helping << mdlHelp::ToHelpNumber(hint);
        }
        for (const int number : helping) {
            ++documents;
            const QString text = testsupport::HelpDocumentText(files.value(number));
            const QStringList words = LongWordsIn(text);
            const QList<QStringList> sentences = SentencesIn(text);
            for (const Question& question : questions) {
                for (const QString& given : {ShowsAsExample(words, question), ShowsItsSentence(words, question),
                                             DefinesInItsWords(sentences, question)}) {
                    if (!given.isEmpty())
                        faults << question.Where + ": help document " + QString::number(number) + " " + given;
                }
            }
        }
    }
    EXPECT_GT(documents, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " examples are answers:\n" << faults.join("\n").toStdString();
}

TEST_F(PaperHints, NoHintOfAPaperGivesAwayItsAnswer) {
    const std::vector<Part> parts = Parts();
    ASSERT_FALSE(parts.empty());
    const QMap<int, QString> documents = testsupport::HelpDocuments();
    QStringList faults;
    int hints = 0;
    for (const Part& part : parts) {
        const std::vector<Question> questions = QuestionsOf(part, faults);
        for (const Question& question : questions) {
            const QString hint = HintOf(part, question);
            if (hint.isEmpty()) continue;
            ++hints;
            bool isNumber = false;
            hint.toDouble(&isNumber);
            // A help number opens that document, a guide to the whole part: it may name what the part's
            // options offer, but not a question's answer.
            const QString given =
                isNumber
                    ? NamedAnswer(WordsIn(testsupport::HelpDocumentText(documents.value(mdlHelp::ToHelpNumber(hint)))),
                                  question)
                    : GivenAway(hint, question);
            if (!given.isEmpty()) {
                faults << question.Where + " (" + question.Reference + "): \"" + hint + "\" " + given;
            }
            // A hint is read during the whole part, so it holds no other question's answer either.
            for (const Question& other : questions) {
                const QString elsewhere = isNumber ? QString() : DocumentGivesAway(WordsIn(hint), other);
                if (!elsewhere.isEmpty())
                    faults << question.Where + ": \"" + hint + "\" " + elsewhere + " of " + other.Where;
            }
        }
    }
    EXPECT_GT(hints, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " hints give away their answers:\n"
                                  << faults.join("\n").toStdString();
}

} // namespace
