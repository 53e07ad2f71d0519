#include "common/ShortFormReading.h"

#include "common/ShortForms.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace mdlCommonObjects {

namespace {

const QChar kQuestionMark = u'?';
const QChar kExclamationMark = u'!';
const QChar kFullStop = u'.';

// The subject pronouns, which stand after the verb in a question or a question tag.
const QStringList kSubjectPronouns = {"I", "you", "he", "she", "it", "we", "they"};
const QLatin1String kThere{"there"};
// The ending that is a possessive too.
const QLatin1String kPossessive{"'s"};
const QStringList kQuestionWords = {"what", "who", "where", "when", "why", "how"};
// The question words that are never the subject: the words after them up to the verb are.
const QStringList kAdverbQuestionWords = {"where", "when", "why", "how"};
// The question words that may be the object of the verb after the subject ("What's she done").
const QStringList kObjectQuestionWords = {"what", "who"};
// How many words after a short form are looked at to decide it: its clause, but never the whole text.
constexpr qsizetype kDecidingWords = 8;
// The rows of one short form found at one word: a few.
constexpr qsizetype kFewRows = 8;
using Rows = QVarLengthArray<const ShortForm*, kFewRows>;
// The words of a few long forms.
using LongWords = QVarLengthArray<QStringView, 4 * kFewRows>;

enum class Sentence { Statement, Question, Exclamation, Unknown };

struct Token {
    QStringView Text;
    bool Mark = false;
};

bool IsBlank(QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; }

// The words of Text, parted by blanks and line breaks, each with the marks that begin or end it as words
// of their own, appended to Tokens.
void AppendTokens(QStringView Text, std::vector<Token>& Tokens) {
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n;) {
        while (i < n && IsBlank(Text[i])) ++i;
        const qsizetype start = i;
        while (i < n && !IsBlank(Text[i])) ++i;
        if (i == start) break;
        const QStringView word = Text.mid(start, i - start);
        if (IsMarkWord(word)) {
            Tokens.push_back({word, true});
            continue;
        }
        qsizetype begin = 0;
        while (IsWordMark(word[begin])) ++begin;
        qsizetype end = word.size();
        while (IsWordMark(word[end - 1])) --end;
        if (begin > 0) Tokens.push_back({word.left(begin), true});
        Tokens.push_back({word.mid(begin, end - begin), false});
        if (end < word.size()) Tokens.push_back({word.mid(end), true});
    }
}

// What sentence a mark ends: the first mark in it that ends a sentence tells; Unknown when none does.
Sentence Ends(const Token& Word) {
    if (!Word.Mark) return Sentence::Unknown;
    for (const QChar c : Word.Text) {
        if (c == kQuestionMark) return Sentence::Question;
        if (c == kExclamationMark) return Sentence::Exclamation;
        if (c == kFullStop) return Sentence::Statement;
    }
    return Sentence::Unknown;
}

bool EndsSentence(const Token& Word) { return Ends(Word) != Sentence::Unknown; }

// The first tokens of Tokens up to the first that ends a sentence, it included.
qsizetype SentenceLength(std::span<const Token> Tokens) {
    const auto end = std::find_if(Tokens.begin(), Tokens.end(), EndsSentence);
    return end == Tokens.end() ? qsizetype(Tokens.size()) : end - Tokens.begin() + 1;
}

// The words after a gap up to the end of their sentence, its mark included. The text is prepared
// (ComparableText) piece by piece, each piece up to the first blank after a mark that may end the sentence,
// until a piece holds the end: the rest of the text is never looked at.
class SentenceAfterGap {
public:
    explicit SentenceAfterGap(const AfterGap& After) : wordBefore_(After.WordBefore) {
        const QString& Raw = After.Text;
        std::vector<Token> piece;
        for (qsizetype from = 0; from < Raw.size();) {
            qsizetype cut = from;
            while (cut < Raw.size() && !kSentenceEndMarks.contains(Raw.at(cut))) ++cut;
            while (cut < Raw.size() && !IsBlank(Raw.at(cut))) ++cut;
            const QString prepared = ComparableText(Raw.mid(from, cut - from));
            text_ += prepared;
            piece.clear();
            AppendTokens(prepared, piece);
            if (std::any_of(piece.cbegin(), piece.cend(), EndsSentence)) break;
            from = cut;
        }
        AppendTokens(text_, tokens_);
        tokens_.resize(SentenceLength(tokens_));
        kind_ = tokens_.empty() ? Sentence::Unknown : Ends(tokens_.back());
    }
    SentenceAfterGap(const SentenceAfterGap&) = delete;
    SentenceAfterGap& operator=(const SentenceAfterGap&) = delete;

    std::span<const Token> Tokens() const { return tokens_; }
    // What sentence the words end; Unknown when their sentence has no end.
    Sentence Kind() const { return kind_; }
    // The word of the sentence that stands right before the gap; empty where none does.
    QStringView WordBefore() const { return wordBefore_; }

private:
    QString wordBefore_;
    QString text_;
    std::vector<Token> tokens_;
    Sentence kind_ = Sentence::Unknown;
};

bool IsOneOf(QStringView Word, const QStringList& List) {
    return std::any_of(List.cbegin(), List.cend(),
                       [&](const QString& word) { return Word.compare(word, Qt::CaseInsensitive) == 0; });
}

// A text read with the words after its gap: its long form, one entry a word, each the words that may stand
// there; how far into the words after the gap the reading went; the short forms of the text that stand for
// more than one long form there.
struct Reading {
    std::vector<QStringView> Words;
    // Entry k holds Words from Ends[k - 1] (0 for the first) to Ends[k].
    std::vector<qsizetype> Ends;
    // The first of the words after the gap not read.
    qsizetype Resume = 0;
    std::vector<QStringView> Undecided;

    void Clear() {
        Words.clear();
        Ends.clear();
        Resume = 0;
        Undecided.clear();
    }
    qsizetype Size() const { return qsizetype(Ends.size()); }
    std::span<const QStringView> Entry(qsizetype k) const {
        const qsizetype begin = k == 0 ? 0 : Ends[k - 1];
        return std::span<const QStringView>(Words).subspan(begin, Ends[k] - begin);
    }
};

// At most kDecidingWords words that follow a short form, up to the first mark.
struct Ahead {
    std::array<QStringView, kDecidingWords> Words;
    std::size_t Count = 0;
    std::span<const QStringView> View() const { return std::span<const QStringView>(Words).first(Count); }
};

// Reads the words of a text and the words after its gap, left to right. Reading a word looks back at the
// word before it at most, so that the words after the gap from their second on read alike after any text.
class Reader {
public:
    Reader(std::span<const Token> Text, const SentenceAfterGap& After, Qt::CaseSensitivity Case, Reading& Out)
        : text_(Text),
          after_(After.Tokens()),
          wordBefore_(After.WordBefore()),
          afterKind_(After.Kind()),
          textEnd_(qsizetype(Text.size())),
          size_(textEnd_ + qsizetype(after_.size())),
          case_(Case),
          out_(Out) {
        // A long form has a word or more for each word read.
        out_.Words.reserve(out_.Words.size() + std::size_t(size_) + 1);
        out_.Ends.reserve(out_.Ends.size() + std::size_t(size_) + 1);
        // What sentence each word of the text stands in, told by the first mark after it that ends one.
        kinds_.resize(textEnd_ + 1);
        kinds_[textEnd_] = afterKind_;
        for (qsizetype i = textEnd_ - 1; i >= 0; --i) {
            const Sentence ends = Ends(text_[i]);
            kinds_[i] = ends == Sentence::Unknown ? kinds_[i + 1] : ends;
        }
    }

    // Reads from word From until a word at Stop or after begins; Resume tells where among the words after the
    // gap it stopped.
    void Read(qsizetype From, qsizetype Stop) {
        qsizetype i = From;
        while (i < size_ && i < Stop) i = ReadAt(i);
        out_.Resume = std::max<qsizetype>(i - textEnd_, 0);
    }

    qsizetype Size() const { return size_; }
    qsizetype TextEnd() const { return textEnd_; }

private:
    const Token& At(qsizetype i) const { return i < textEnd_ ? text_[i] : after_[i - textEnd_]; }
    QStringView TextAt(qsizetype i) const { return At(i).Text; }

    qsizetype ReadAt(qsizetype i) {
        if (At(i).Mark) {
            Emit(TextAt(i));
            return i + 1;
        }
        if (const auto next = Phrase(i)) return *next;
        if (const auto next = WholeWord(i)) return *next;
        if (const auto next = Ending(i)) return *next;
        Emit(TextAt(i));
        return i + 1;
    }

    // Whether Word at word At is Written; letter case counts as the reading was told, but never after the gap.
    bool Equal(qsizetype At, QStringView Word, QStringView Written) const {
        return Word.compare(Written, At < textEnd_ ? case_ : Qt::CaseInsensitive) == 0;
    }
    bool IsWordAt(qsizetype i) const { return i < size_ && !At(i).Mark; }
    bool IsPronounAt(qsizetype i) const { return IsWordAt(i) && IsOneOf(TextAt(i), kSubjectPronouns); }
    bool IsThereAt(qsizetype i) const { return IsWordAt(i) && TextAt(i).compare(kThere, Qt::CaseInsensitive) == 0; }
    bool FollowsQuestionWord(qsizetype i, const QStringList& Words) const {
        return i > 0 && IsWordAt(i - 1) && IsOneOf(TextAt(i - 1), Words);
    }
    bool OpensClause(qsizetype i) const { return i == 0 || At(i - 1).Mark; }
    // The word right before word i, in the text or before the gap; empty where a mark or nothing stands.
    QStringView WordBefore(qsizetype i) const {
        return i == 0 ? wordBefore_ : IsWordAt(i - 1) ? TextAt(i - 1) : QStringView();
    }

    // The words that may decide a short form that ends before From.
    Ahead Following(qsizetype From) const {
        Ahead next;
        for (qsizetype j = From; j < size_ && next.Count < kDecidingWords; ++j) {
            next.Words[next.Count++] = TextAt(j);
            if (!At(j).Mark) continue;
            // The word after a mark inside the sentence tells whether its clause goes on ("Tom's new, red bike").
            if (!mdlCommonObjects::EndsSentence(At(j)) && IsWordAt(j + 1) && next.Count < kDecidingWords) {
                next.Words[next.Count++] = TextAt(j + 1);
            }
            break;
        }
        return next;
    }

    // What the sentence that holds word From is.
    Sentence SentenceOf(qsizetype From) const { return From < textEnd_ ? kinds_[From] : afterKind_; }

    // Whether the sentence ends before word At.
    bool EndsSentence(qsizetype At) const { return At >= size_ || mdlCommonObjects::EndsSentence(this->At(At)); }

    void Emit(QStringView Word) {
        out_.Words.push_back(Word);
        out_.Ends.push_back(qsizetype(out_.Words.size()));
    }

    // Word At stays as written.
    qsizetype Keep(qsizetype At) {
        Emit(TextAt(At));
        return At + 1;
    }

    // Appends to Words the long form of Form where Following follows it, each of its words that is itself a
    // short form read on ("can't": "cannot", which is "can not" but before "only").
    static void AppendLongWords(const ShortForm& Form, const Ahead& Following, LongWords& Words) {
        for (const QString& word : Form.Long) {
            const std::span<const ShortForm* const> rows = WholeWordForms(word);
            const auto on = std::find_if(rows.begin(), rows.end(), [&](const ShortForm* form) {
                return StandsBefore(form->Where, form->Long, Following.View());
            });
            if (on == rows.end()) {
                Words.append(word);
            } else {
                for (const QString& longWord : (*on)->Long) Words.append(longWord);
            }
        }
    }

    // Emits the long forms of the rows that stand (after Stem, an ending's word), merged word by word, and
    // beside them the ending itself where Possessive and each row leaves a possessive standing; where none
    // stands, the short form at At stays as written. Rows of different places and long forms are two
    // meanings: the short form is undecided there.
    qsizetype EmitStanding(qsizetype At, const Rows& Standing, QStringView Stem, qsizetype Next,
                           bool Possessive = false) {
        if (Standing.isEmpty()) return Keep(At);
        const bool undecided = std::any_of(Standing.begin(), Standing.end(), [&](const ShortForm* row) {
            return row->Where != Standing.front()->Where && row->Long != Standing.front()->Long;
        });
        if (undecided && At < textEnd_) out_.Undecided.push_back(TextAt(At));
        const bool possessive = Possessive && std::all_of(Standing.begin(), Standing.end(), [](const ShortForm* row) {
                                    return LeavesPossessive(row->Where);
                                });
        if (!Stem.isEmpty()) Emit(Stem);
        const Ahead following = Following(Next);
        // The long forms of the rows one after another, each up to its end.
        LongWords words;
        std::vector<qsizetype> ends;
        for (const ShortForm* row : Standing) {
            AppendLongWords(*row, following, words);
            ends.push_back(words.size());
        }
        const qsizetype size = ends.front();
        for (qsizetype k = 0; k < size; ++k) {
            const std::size_t begin = out_.Words.size();
            for (std::size_t r = 0; r < ends.size(); ++r) {
                const qsizetype start = r == 0 ? 0 : ends[r - 1];
                if (ends[r] - start != size) continue;
                const QStringView word = words[start + k];
                const auto emitted = std::span<const QStringView>(out_.Words).subspan(begin);
                if (std::none_of(emitted.begin(), emitted.end(),
                                 [&](QStringView other) { return other.compare(word, case_) == 0; })) {
                    out_.Words.push_back(word);
                }
            }
            if (k == 0 && possessive) out_.Words.push_back(QStringView(u"'s"));
            out_.Ends.push_back(qsizetype(out_.Words.size()));
        }
        return Next;
    }

    Rows StandingOf(std::span<const ShortForm* const> All, const Ahead& Following, qsizetype Between = 0,
                    bool ObjectBefore = false, bool NounPhrase = false) const {
        WhatFollows next = ReadWhatFollows(Following.View(), Between, ObjectBefore);
        next.NounPhraseSubject = NounPhrase;
        Rows standing;
        for (const ShortForm* row : All) {
            if (StandsBefore(row->Where, row->Long, next)) standing.append(row);
        }
        return standing;
    }

    // A short form of words ("aren't I").
    std::optional<qsizetype> Phrase(qsizetype i) {
        for (const PhraseForm& phrase : PhraseForms()) {
            qsizetype k = 0;
            while (k < phrase.Words.size() && IsWordAt(i + k) && Equal(i + k, TextAt(i + k), phrase.Words.at(k))) ++k;
            if (k < phrase.Words.size()) continue;
            const std::span<const ShortForm* const> rows(&phrase.Form, 1);
            return EmitStanding(i, StandingOf(rows, Following(i + k)), QStringView(), i + k);
        }
        return std::nullopt;
    }

    // Whether the negative at i stands before its subject.
    bool Inverts(qsizetype i) const {
        const bool afterQuestionWord = FollowsQuestionWord(i, kQuestionWords);
        if (!(OpensClause(i) || afterQuestionWord)) return false;
        if (IsPronounAt(i + 1)) {
            return afterQuestionWord || EndsSentence(i + 2) || SentenceOf(i) != Sentence::Statement;
        }
        return IsThereAt(i + 1) && (afterQuestionWord || SentenceOf(i) == Sentence::Question);
    }

    // Whether the negative at i stands before a subject that is no pronoun, whose end the reading cannot
    // find: after a question word that is never the subject, or opening a question before a noun phrase.
    bool SubjectHasNoEnd(qsizetype i) const {
        if (!IsWordAt(i + 1)) return false;
        if (FollowsQuestionWord(i, kAdverbQuestionWords)) return true;
        const Sentence sentence = SentenceOf(i);
        return OpensClause(i) && (sentence == Sentence::Question || sentence == Sentence::Exclamation) &&
               BeginsNounPhrase(i + 1);
    }

    // Whether word At is a name: a word in capitals that the tables do not know, nor is a subject pronoun,
    // "there" or a question word.
    bool IsNameAt(qsizetype At) const {
        if (!IsWordAt(At)) return false;
        const QStringView word = TextAt(At);
        return word.front().isUpper() && !IsKnownWord(word) && !IsOneOf(word, kSubjectPronouns) &&
               !IsOneOf(word, kQuestionWords) && word.compare(kThere, Qt::CaseInsensitive) != 0;
    }

    // Whether word At begins a noun phrase: a determiner, or a name.
    bool BeginsNounPhrase(qsizetype At) const { return BeginsObject(TextAt(At)) || IsNameAt(At); }

    // The words of the subject that begins at word At after a question word, as far as the reading can tell
    // them: a subject pronoun; a name, its words; a determiner, the adjectives after it, and the word after
    // them where the tables do not know that word ("your brother", "the next train"; "this" before "been").
    // None where no subject begins.
    qsizetype SubjectLength(qsizetype At) const {
        if (IsPronounAt(At)) return 1;
        if (IsWordAt(At) && BeginsObject(TextAt(At))) {
            qsizetype words = 1;
            while (IsWordAt(At + words) && IsAdjective(TextAt(At + words))) ++words;
            return IsWordAt(At + words) && MayBeNoun(TextAt(At + words)) ? words + 1 : words;
        }
        qsizetype words = 0;
        while (IsNameAt(At + words)) ++words;
        return words;
    }

    // A short form that is a whole word ("isn't", "cannot", "let's").
    std::optional<qsizetype> WholeWord(qsizetype i) {
        Rows rows;
        for (const ShortForm* form : WholeWordForms(TextAt(i))) {
            if (Equal(i, TextAt(i), form->Short)) rows.append(form);
        }
        if (rows.isEmpty()) return std::nullopt;
        // A suggestion opens its clause, in the text or, at its start, in the question ("never let us stay
        // up", "Our parents ___ stay up" allow).
        if (i == 0 ? !wordBefore_.isEmpty() : !OpensClause(i)) {
            rows.erase(std::remove_if(rows.begin(), rows.end(),
                                      [](const ShortForm* row) { return row->Where == Place::Suggestion; }),
                       rows.end());
            if (rows.isEmpty()) return Keep(i);
        }
        if (rows.front()->IsNegative()) {
            // Before its subject, "not" follows the subject: a pronoun or "there", or a noun phrase whose end
            // the reading finds ("Doesn't your brother live": does your brother not live).
            const bool noEnd = SubjectHasNoEnd(i);
            const bool pronoun = Inverts(i);
            const qsizetype subject = pronoun ? 1 : noEnd && BeginsNounPhrase(i + 1) ? SubjectLength(i + 1) : 0;
            // A noun phrase's end is found where a word, its verb, follows it.
            if (subject > 0 && (pronoun || IsWordAt(i + 1 + subject))) {
                LongWords words;
                AppendLongWords(*rows.front(), Following(i + 1 + subject), words);
                if (words.size() > 1 && words.back().compare(kNot, Qt::CaseInsensitive) == 0) {
                    for (qsizetype k = 0; k + 1 < words.size(); ++k) Emit(words[k]);
                    for (qsizetype k = 1; k <= subject; ++k) Emit(TextAt(i + k));
                    Emit(words.back());
                    return i + 1 + subject;
                }
            }
            if (noEnd) return Keep(i);
        }
        return EmitStanding(i, StandingOf(rows, Following(i + 1)), QStringView(), i + 1);
    }

    // An ending, glued to its word ("I'd") or alone ("'d").
    std::optional<qsizetype> Ending(qsizetype i) {
        const QStringView word = TextAt(i);
        // Every ending begins with the apostrophe.
        if (!word.contains(kApostrophe)) return std::nullopt;
        Rows rows;
        QStringView stem;
        for (const ShortForm* form : EndingForms()) {
            if (word.size() < form->Short.size() || !Equal(i, word.right(form->Short.size()), form->Short)) continue;
            stem = word.chopped(form->Short.size());
            rows.append(form);
        }
        if (rows.isEmpty() || stem.contains(kApostrophe)) return std::nullopt;
        qsizetype between = 0;
        bool objectBefore = false;
        bool possessive = false;
        // Alone before a subject an ending stays as written: it would open a question ("'s she coming"), and
        // no question word it might lean on asks with it in writing ("Why ___ you smiling": are).
        if (stem.isEmpty() && (IsPronounAt(i + 1) || (IsThereAt(i + 1) && SentenceOf(i) == Sentence::Question))) {
            return Keep(i);
        }
        // Alone at the start of the text, an ending leans on the word before the gap as it would be glued to
        // it ("Where" + "'s the station": where is; "Let" + "'s go": let us).
        const QStringView host = stem.isEmpty() && i == 0 ? wordBefore_ : stem;
        if (stem.isEmpty() && !host.isEmpty()) {
            const QString whole = host.toString() + word.toString();
            for (const ShortForm* form : WholeWordForms(whole)) {
                if (form->Long.size() < 2 || form->Long.front().compare(host, Qt::CaseInsensitive) != 0 ||
                    !StandsBefore(form->Where, form->Long, Following(i + 1).View())) {
                    continue;
                }
                for (qsizetype k = 1; k < form->Long.size(); ++k) Emit(form->Long.at(k));
                return i + 1;
            }
        }
        if (host.isEmpty()) {
            // Before a noun phrase in a question it may open the question ("'re your parents coming") or
            // follow a subject before the gap ("Where" + "'s the station"): where no word before the gap is
            // known, it stays as written.
            if (IsWordAt(i + 1) && SentenceOf(i) == Sentence::Question && BeginsNounPhrase(i + 1)) {
                return Keep(i);
            }
        } else {
            const qsizetype all = rows.size();
            const bool possessiveEnding = rows.front()->Short == kPossessive;
            // After a question word its subject follows, and a line glued to subjects goes by that subject
            // ("What'll we do": shall as well as will).
            const QStringView subject =
                IsOneOf(host, kQuestionWords) && IsWordAt(i + 1) ? TextAt(i + 1) : QStringView();
            rows.erase(std::remove_if(rows.begin(), rows.end(),
                                      [&](const ShortForm* row) {
                                          return !row->GluedTo.isEmpty() &&
                                                 !row->GluedTo.contains(host, Qt::CaseInsensitive) &&
                                                 (subject.isEmpty() ||
                                                  !row->GluedTo.contains(subject, Qt::CaseInsensitive));
                                      }),
                       rows.end());
            // A word the table does not glue "'s" to takes it as a possessive as well; after a preposition,
            // which a noun phrase follows, only ("looking forward to Tom's coming").
            possessive = possessiveEnding && rows.size() < all;
            if (rows.isEmpty() || (possessive && IsPreposition(WordBefore(i)))) return Keep(i);
            if (IsOneOf(host, kQuestionWords)) {
                between = SubjectLength(i + 1);
                objectBefore = between > 0 && IsOneOf(host, kObjectQuestionWords);
            }
        }
        const bool nounPhrase = between > 0 && !IsPronounAt(i + 1) && BeginsObject(TextAt(i + 1));
        return EmitStanding(i, StandingOf(rows, Following(i + 1), between, objectBefore, nounPhrase), stem, i + 1,
                            possessive);
    }

    const std::span<const Token> text_;
    const std::span<const Token> after_;
    const QStringView wordBefore_;
    const Sentence afterKind_;
    const qsizetype textEnd_;
    const qsizetype size_;
    const Qt::CaseSensitivity case_;
    Reading& out_;
    std::vector<Sentence> kinds_;
};

// Reads Text with the words after its gap as far as they may read otherwise after another text: to the
// first word after the gap that begins past the first of them. The rest reads alike after any text.
void ReadHead(std::span<const Token> Text, const SentenceAfterGap& After, Qt::CaseSensitivity Case, Reading& Out) {
    Reader reader(Text, After, Case, Out);
    reader.Read(0, std::min(reader.TextEnd() + 1, reader.Size()));
}

// The words of a reading as one side of a comparison sees them: its head, then Tail, the words after the gap
// it did not read, when given.
class Side {
public:
    Side(const Reading& Head, const Reading* Tail) : head_(Head), tail_(Tail) {}

    qsizetype Size() const { return head_.Size() + (tail_ ? tail_->Size() : 0); }

    std::span<const QStringView> Entry(qsizetype k) const {
        return k < head_.Size() ? head_.Entry(k) : tail_->Entry(k - head_.Size());
    }

private:
    const Reading& head_;
    const Reading* tail_;
};

bool Meet(const Side& a, const Side& b, Qt::CaseSensitivity Case) {
    if (a.Size() != b.Size()) return false;
    for (qsizetype k = 0; k < a.Size(); ++k) {
        const std::span<const QStringView> other = b.Entry(k);
        const std::span<const QStringView> words = a.Entry(k);
        if (std::none_of(words.begin(), words.end(), [&](QStringView word) {
                return std::any_of(other.begin(), other.end(),
                                   [&](QStringView alike) { return word.compare(alike, Case) == 0; });
            })) {
            return false;
        }
    }
    return true;
}

std::vector<Token> TokensOf(QStringView Text) {
    std::vector<Token> tokens;
    AppendTokens(Text, tokens);
    return tokens;
}

// Whether two texts hold the same marks in the same order: a mark is read as itself and no word is one, so
// texts that do not cannot meet.
bool SameMarks(std::span<const Token> a, std::span<const Token> b) {
    const auto mark = [](const Token& token) { return token.Mark; };
    auto i = std::find_if(a.begin(), a.end(), mark);
    auto j = std::find_if(b.begin(), b.end(), mark);
    for (; i != a.end() && j != b.end();
         i = std::find_if(i + 1, a.end(), mark), j = std::find_if(j + 1, b.end(), mark)) {
        if (i->Text != j->Text) return false;
    }
    return i == a.end() && j == b.end();
}

// A text as the comparison reads it: in lenient mode without one final mark, which is dropped before the
// reading so that it is never taken for the end of the sentence.
QString Compared(const QString& Text, CompareMode Mode) { return IsLenient(Mode) ? StripEndPunctuation(Text) : Text; }

} // namespace

struct AnswerReading::State {
    State(const QString& Answer, const AfterGap& After, CompareMode Mode)
        : mode(Mode), answerText(Compared(Answer, Mode)), after(After), answerTokens(TokensOf(answerText)) {
        ReadHead(answerTokens, after, CaseOf(), answer);
    }

    Qt::CaseSensitivity CaseOf() const { return IsStrict(mode) ? Qt::CaseSensitive : Qt::CaseInsensitive; }

    // The words after the gap from word From of them on, read once.
    const Reading* Tail(qsizetype From) {
        auto found = tails.find(From);
        if (found == tails.end()) {
            found = tails.emplace(From, Reading()).first;
            Reader(std::span<const Token>(), after, CaseOf(), found->second).Read(From, after.Tokens().size());
        }
        return &found->second;
    }

    // Whether the answer meets Text, an alternative as it is compared.
    bool Meets(const QString& Text) {
        tokens.clear();
        AppendTokens(Text, tokens);
        if (!SameMarks(answerTokens, tokens)) return false;
        alternative.Clear();
        ReadHead(tokens, after, CaseOf(), alternative);
        // The same words after the gap left unread on both sides read alike.
        const bool apart = answer.Resume != alternative.Resume;
        return Meet(Side(answer, apart ? Tail(answer.Resume) : nullptr),
                    Side(alternative, apart ? Tail(alternative.Resume) : nullptr), CaseOf());
    }

    const CompareMode mode;
    const QString answerText;
    const SentenceAfterGap after;
    const std::vector<Token> answerTokens;
    Reading answer;
    // What is read of each alternative, kept for the next.
    std::vector<Token> tokens;
    Reading alternative;
    std::map<qsizetype, Reading> tails;
};

AnswerReading::AnswerReading(const QString& Answer, const AfterGap& After, CompareMode Mode)
    : state_(std::make_unique<State>(Answer, After, Mode)) {}

AnswerReading::~AnswerReading() = default;

bool AnswerReading::Meets(const QString& Alternative) {
    State& s = *state_;
    if (s.mode == CompareMode::List) return false;
    const QString compared = Compared(Alternative, s.mode);
    if (s.Meets(compared)) return true;
    if (!IsLenient(s.mode)) return false;
    // A stored alternative may also lose one final mark more ("what?." is right typed as "what").
    const QString shorter = StripEndPunctuation(compared);
    return shorter.size() != compared.size() && s.Meets(shorter);
}

LongForm ReadLongForm(const QString& Text, const AfterGap& After, Qt::CaseSensitivity Case) {
    const std::vector<Token> tokens = TokensOf(Text);
    const SentenceAfterGap after(After);
    Reading reading;
    Reader reader(tokens, after, Case, reading);
    reader.Read(0, reader.Size());
    LongForm form;
    for (qsizetype k = 0; k < reading.Size(); ++k) {
        QStringList words;
        for (const QStringView word : reading.Entry(k)) words << word.toString();
        form.Words << words;
    }
    return form;
}

QStringList UndecidedShortForms(const QString& Text, const AfterGap& After) {
    const QString text = PreparedAnswer(ResolveCapitalTags(Text));
    const std::vector<Token> tokens = TokensOf(text);
    const SentenceAfterGap after(After);
    Reading reading;
    ReadHead(tokens, after, Qt::CaseInsensitive, reading);
    QStringList undecided;
    for (const QStringView word : reading.Undecided) undecided << word.toString();
    return undecided;
}

} // namespace mdlCommonObjects
