#include "common/ShortFormReading.h"

#include "common/ShortForms.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace mdlCommonObjects {

namespace {

// The marks that may begin or end a word.
const QString kWordMarks = QStringLiteral(",.;:!?");
const QChar kQuestionMark = u'?';
const QChar kExclamationMark = u'!';
const QChar kFullStop = u'.';

// The subject pronouns, which stand after the verb in a question or a question tag.
const QStringList kSubjectPronouns = {"I", "you", "he", "she", "it", "we", "they"};
const QLatin1String kThere{"there"};
const QLatin1String kNot{"not"};
const QStringList kQuestionWords = {"what", "who", "where", "when", "why", "how"};
// The question words that are never the subject: the words after them up to the verb are.
const QStringList kAdverbQuestionWords = {"where", "when", "why", "how"};
// The question words that may be the object of the verb after the subject ("What's she done").
const QStringList kObjectQuestionWords = {"what", "who"};
// How many words after a short form are looked at to decide it: its clause, but never the whole text.
constexpr qsizetype kDecidingWords = 8;

enum class Sentence { Statement, Question, Exclamation, Unknown };

struct Token {
    QString Text;
    bool Mark = false;
};

// The words of Text, parted by blanks and line breaks, each with the marks that begin or end it as words
// of their own.
QList<Token> Tokens(QString Text) {
    for (QChar& c : Text) {
        if (c == u'\r' || c == u'\n') c = u' ';
    }
    QList<Token> tokens;
    for (const QString& word : Text.split(u' ', Qt::SkipEmptyParts)) {
        if (IsMarkWord(word)) {
            tokens.push_back({word, true});
            continue;
        }
        qsizetype begin = 0;
        while (kWordMarks.contains(word.at(begin))) ++begin;
        qsizetype end = word.size();
        while (kWordMarks.contains(word.at(end - 1))) --end;
        if (begin > 0) tokens.push_back({word.left(begin), true});
        tokens.push_back({word.mid(begin, end - begin), false});
        if (end < word.size()) tokens.push_back({word.mid(end), true});
    }
    return tokens;
}

// Whether Word is a mark that ends a sentence.
bool EndsSentence(const Token& Word) {
    return Word.Mark &&
           (Word.Text.contains(kFullStop) || Word.Text.contains(kQuestionMark) || Word.Text.contains(kExclamationMark));
}

// The words after the gap up to the end of their sentence, its mark included.
QList<Token> SentenceAfter(const AfterGap& After) {
    QList<Token> tokens = Tokens(ComparableText(After.Text));
    const auto end =
        std::find_if(tokens.cbegin(), tokens.cend(), [](const Token& token) { return EndsSentence(token); });
    if (end != tokens.cend()) tokens.erase(end + 1, tokens.cend());
    return tokens;
}

bool IsOneOf(const QString& Word, const QStringList& List) { return List.contains(Word, Qt::CaseInsensitive); }

// The rows of the short-form table by how they are found in a text.
struct TableIndex {
    // Short forms of words ("aren't I"), each with its words.
    std::vector<std::pair<QStringList, const ShortForm*>> Phrases;
    // Short forms that are a whole word, by the word in lower case.
    QHash<QString, std::vector<const ShortForm*>> Words;
    std::vector<const ShortForm*> Endings;
};

const TableIndex& Index() {
    static const TableIndex index = [] {
        TableIndex built;
        for (const ShortForm& form : ShortForms()) {
            if (form.IsEnding()) {
                built.Endings.push_back(&form);
            } else if (form.Short.contains(u' ')) {
                built.Phrases.emplace_back(form.Short.split(u' '), &form);
            } else {
                built.Words[form.Short.toLower()].push_back(&form);
            }
        }
        return built;
    }();
    return index;
}

// Reads the words of a text and the words after its gap, left to right.
class Reader {
public:
    Reader(QList<Token> Tokens, qsizetype TextEnd, Qt::CaseSensitivity Case)
        : t_(std::move(Tokens)), textEnd_(TextEnd), case_(Case) {
        for (qsizetype i = 0; i < t_.size();) i = ReadAt(i);
    }

    const LongForm& Read() const { return form_; }
    const QStringList& Open() const { return open_; }

private:
    qsizetype ReadAt(qsizetype i) {
        if (t_.at(i).Mark) {
            if (i == textEnd_ - 1) form_.FinalMark = form_.Words.size();
            Emit(t_.at(i).Text);
            return i + 1;
        }
        if (const auto next = Phrase(i)) return *next;
        if (const auto next = WholeWord(i)) return *next;
        if (const auto next = Ending(i)) return *next;
        Emit(t_.at(i).Text);
        return i + 1;
    }

    bool Equal(const QString& a, const QString& b) const { return a.compare(b, case_) == 0; }
    bool IsWordAt(qsizetype i) const { return i < t_.size() && !t_.at(i).Mark; }
    bool IsPronounAt(qsizetype i) const { return IsWordAt(i) && IsOneOf(t_.at(i).Text, kSubjectPronouns); }
    bool IsThereAt(qsizetype i) const { return IsWordAt(i) && t_.at(i).Text.compare(kThere, Qt::CaseInsensitive) == 0; }
    bool FollowsQuestionWord(qsizetype i, const QStringList& Words) const {
        return i > 0 && IsWordAt(i - 1) && IsOneOf(t_.at(i - 1).Text, Words);
    }

    // The words that may decide a short form that ends before From.
    QStringList Following(qsizetype From) const {
        QStringList words;
        for (qsizetype j = From; j < t_.size() && words.size() < kDecidingWords; ++j) {
            words << t_.at(j).Text;
            if (t_.at(j).Mark) break;
        }
        return words;
    }

    // What the sentence that holds word From is, told by the first mark that ends a sentence after it.
    Sentence SentenceOf(qsizetype From) const {
        for (qsizetype j = From; j < t_.size(); ++j) {
            if (!t_.at(j).Mark) continue;
            for (const QChar c : t_.at(j).Text) {
                if (c == kQuestionMark) return Sentence::Question;
                if (c == kExclamationMark) return Sentence::Exclamation;
                if (c == kFullStop) return Sentence::Statement;
            }
        }
        return Sentence::Unknown;
    }

    // Whether the sentence ends before word At.
    bool EndsSentence(qsizetype At) const {
        if (At >= t_.size()) return true;
        return mdlCommonObjects::EndsSentence(t_.at(At));
    }

    void Emit(const QString& Word) { form_.Words.push_back({Word}); }

    // Word At stays as written; Open: because its sentence leaves it open.
    qsizetype Keep(qsizetype At, bool Open) {
        if (Open && At < textEnd_) open_ << t_.at(At).Text;
        Emit(t_.at(At).Text);
        return At + 1;
    }

    // The long form of Form where Next follows it, each of its words that is itself a short form read on
    // ("can't": "cannot", which is "can not" but before "only").
    QStringList LongWords(const ShortForm& Form, const QStringList& Next) const {
        QStringList words;
        for (const QString& word : Form.Long) {
            const std::vector<const ShortForm*> rows = Index().Words.value(word.toLower());
            const auto on = std::find_if(rows.cbegin(), rows.cend(), [&](const ShortForm* form) {
                return StandsBefore(form->Where, form->Long, Next);
            });
            words << (on == rows.cend() ? QStringList{word} : (*on)->Long);
        }
        return words;
    }

    // Emits the long forms of the rows that stand (after Stem, an ending's word), merged word by word; when
    // rows of different places stand, or none does, the short form at At stays as written.
    qsizetype EmitStanding(qsizetype At, const std::vector<const ShortForm*>& Rows,
                           const std::vector<const ShortForm*>& Standing, const QString& Stem, qsizetype Next) {
        if (Standing.empty()) {
            return Keep(At, std::any_of(Rows.cbegin(), Rows.cend(),
                                        [](const ShortForm* row) { return row->Where == Place::Open; }));
        }
        const Place where = Standing.front()->Where;
        if (std::any_of(Standing.cbegin(), Standing.cend(),
                        [&](const ShortForm* row) { return row->Where != where; })) {
            return Keep(At, true);
        }
        if (!Stem.isEmpty()) Emit(Stem);
        const QStringList following = Following(Next);
        const QStringList first = LongWords(*Standing.front(), following);
        for (qsizetype k = 0; k < first.size(); ++k) {
            QStringList alternatives;
            for (const ShortForm* row : Standing) {
                const QStringList words = LongWords(*row, following);
                if (words.size() == first.size() && !alternatives.contains(words.at(k), case_)) {
                    alternatives << words.at(k);
                }
            }
            form_.Words.push_back(alternatives);
        }
        return Next;
    }

    // A short form of words ("aren't I").
    std::optional<qsizetype> Phrase(qsizetype i) {
        for (const auto& [words, form] : Index().Phrases) {
            qsizetype k = 0;
            while (k < words.size() && IsWordAt(i + k) && Equal(t_.at(i + k).Text, words.at(k))) ++k;
            if (k < words.size()) continue;
            return EmitStanding(i, {form}, StandingOf({form}, Following(i + k), 0), QString(), i + k);
        }
        return std::nullopt;
    }

    // Whether the negative at i stands before its subject.
    bool Inverts(qsizetype i) const {
        const bool afterQuestionWord = FollowsQuestionWord(i, kQuestionWords);
        if (!(i == 0 || t_.at(i - 1).Mark || afterQuestionWord)) return false;
        if (IsPronounAt(i + 1)) {
            return afterQuestionWord || EndsSentence(i + 2) || SentenceOf(i) != Sentence::Statement;
        }
        return IsThereAt(i + 1) && (afterQuestionWord || SentenceOf(i) == Sentence::Question);
    }

    // Whether the negative at i stands before a subject that is no pronoun, whose end the reading cannot
    // find: after a question word that is never the subject, or opening a question before a noun phrase (a
    // determiner, or a name: a word in capitals).
    bool SubjectHasNoEnd(qsizetype i) const {
        if (!IsWordAt(i + 1)) return false;
        if (FollowsQuestionWord(i, kAdverbQuestionWords)) return true;
        const Sentence sentence = SentenceOf(i);
        return (i == 0 || t_.at(i - 1).Mark) && (sentence == Sentence::Question || sentence == Sentence::Exclamation) &&
               BeginsNounPhrase(i + 1);
    }

    // Whether word At begins a noun phrase: a determiner, or a name (a word in capitals).
    bool BeginsNounPhrase(qsizetype At) const {
        const QString& word = t_.at(At).Text;
        return BeginsObject(word) || word.front().isUpper();
    }

    // A short form that is a whole word ("isn't", "cannot", "let's").
    std::optional<qsizetype> WholeWord(qsizetype i) {
        std::vector<const ShortForm*> rows = Index().Words.value(t_.at(i).Text.toLower());
        std::erase_if(rows, [&](const ShortForm* form) { return !Equal(t_.at(i).Text, form->Short); });
        if (rows.empty()) return std::nullopt;
        if (rows.front()->IsNegative()) {
            if (Inverts(i)) {
                const QStringList words = LongWords(*rows.front(), Following(i + 2));
                if (words.size() > 1 && words.back().compare(kNot, Qt::CaseInsensitive) == 0) {
                    for (const QString& word : words.mid(0, words.size() - 1)) Emit(word);
                    Emit(t_.at(i + 1).Text);
                    Emit(words.back());
                    return i + 2;
                }
            }
            if (SubjectHasNoEnd(i)) return Keep(i, true);
        }
        return EmitStanding(i, rows, StandingOf(rows, Following(i + 1), 0), QString(), i + 1);
    }

    std::vector<const ShortForm*> StandingOf(const std::vector<const ShortForm*>& Rows, const QStringList& Next,
                                             qsizetype Between, bool ObjectBefore = false) const {
        std::vector<const ShortForm*> standing;
        for (const ShortForm* row : Rows) {
            if (StandsBefore(row->Where, row->Long, Next, Between, ObjectBefore)) standing.push_back(row);
        }
        return standing;
    }

    // An ending, glued to its word ("I'd") or alone ("'d").
    std::optional<qsizetype> Ending(qsizetype i) {
        const QString& word = t_.at(i).Text;
        std::vector<const ShortForm*> rows;
        QString stem;
        for (const ShortForm* form : Index().Endings) {
            if (word.size() < form->Short.size() || !Equal(word.right(form->Short.size()), form->Short)) continue;
            stem = word.chopped(form->Short.size());
            rows.push_back(form);
        }
        if (rows.empty() || stem.contains(u'\'')) return std::nullopt;
        qsizetype between = 0;
        bool objectBefore = false;
        if (stem.isEmpty()) {
            if (IsPronounAt(i + 1) || (IsThereAt(i + 1) && SentenceOf(i) == Sentence::Question)) return Keep(i, false);
            // Before a noun phrase in a question it may open the question ("'re your parents coming") or
            // follow a subject before the gap ("Where" + "'s the station"): only the words before the gap,
            // which the reading is not given, tell.
            if (IsWordAt(i + 1) && SentenceOf(i) == Sentence::Question && BeginsNounPhrase(i + 1)) {
                return Keep(i, true);
            }
        } else {
            std::erase_if(rows, [&](const ShortForm* row) {
                return !row->GluedTo.isEmpty() && !row->GluedTo.contains(stem, Qt::CaseInsensitive);
            });
            if (rows.empty()) return Keep(i, true);
            if (IsOneOf(stem, kQuestionWords) && IsPronounAt(i + 1)) {
                between = 1;
                objectBefore = IsOneOf(stem, kObjectQuestionWords);
            }
        }
        return EmitStanding(i, rows, StandingOf(rows, Following(i + 1), between, objectBefore), stem, i + 1);
    }

    const QList<Token> t_;
    const qsizetype textEnd_;
    const Qt::CaseSensitivity case_;
    LongForm form_;
    QStringList open_;
};

Reader ReadWithAfter(const QString& Text, const AfterGap& After, Qt::CaseSensitivity Case) {
    QList<Token> tokens = Tokens(Text);
    const qsizetype textEnd = tokens.size();
    tokens += SentenceAfter(After);
    return Reader(std::move(tokens), textEnd, Case);
}

// Form without one mark at the end of its text.
LongForm WithoutFinalMark(LongForm Form) {
    if (Form.FinalMark < 0) return Form;
    QString& marks = Form.Words[Form.FinalMark].front();
    marks = StripEndPunctuation(marks);
    if (marks.isEmpty()) {
        Form.Words.removeAt(Form.FinalMark);
        Form.FinalMark = -1;
    }
    return Form;
}

bool Meet(const LongForm& a, const LongForm& b, Qt::CaseSensitivity Case) {
    if (a.Words.size() != b.Words.size()) return false;
    for (qsizetype k = 0; k < a.Words.size(); ++k) {
        const QStringList& other = b.Words.at(k);
        if (std::none_of(a.Words.at(k).cbegin(), a.Words.at(k).cend(),
                         [&](const QString& word) { return other.contains(word, Case); })) {
            return false;
        }
    }
    return true;
}

} // namespace

LongForm ReadLongForm(const QString& Text, const AfterGap& After, Qt::CaseSensitivity Case) {
    return ReadWithAfter(Text, After, Case).Read();
}

bool ReadAlike(const QString& Answer, const QString& Alternative, const AfterGap& After, CompareMode Mode) {
    if (Mode == CompareMode::List) return false;
    const Qt::CaseSensitivity cs = IsStrict(Mode) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const LongForm answer = ReadLongForm(Answer, After, cs);
    const LongForm alternative = ReadLongForm(Alternative, After, cs);
    if (!IsLenient(Mode)) return Meet(answer, alternative, cs);
    const LongForm typed = WithoutFinalMark(answer);
    const LongForm stored = WithoutFinalMark(alternative);
    return Meet(typed, stored, cs) || Meet(typed, WithoutFinalMark(stored), cs);
}

QStringList OpenShortForms(const QString& Text, const AfterGap& After) {
    return ReadWithAfter(PreparedAnswer(ResolveCapitalTags(Text)), After, Qt::CaseInsensitive).Open();
}

} // namespace mdlCommonObjects
