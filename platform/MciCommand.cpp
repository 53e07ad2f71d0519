/*
 * Parses an MCI command string into a lowercased verb, a device word, wait and notify flags and
 * the remaining items, answering MCI error numbers rather than throwing. Words are split on spaces
 * and tabs. A double quote opens a quoted run, which may sit inside a word, and inside it a
 * doubled quote reads as one quote character. TakeIf and TakeNumber then consume items one at a
 * time for the command handlers.
 */
#include "platform/MciCommand.h"

#include "platform/MciErrors.h"

#include <limits>

namespace platform {

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Splits text into words; false when a quote is left open.
bool SplitWords(const QString& text, QList<MciWord>& words) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (true) {
        while (i < n && IsBlank(text[i])) ++i;
        if (i >= n) return true;
        MciWord word;
        while (i < n && !IsBlank(text[i])) {
            if (text[i] != u'"') {
                // Only the first unquoted '!' is recorded, as its offset within Text; a '!' inside
                // quotes is never recorded.
                if (text[i] == u'!' && word.Bang < 0) word.Bang = word.Text.size();
                word.Text += text[i++];
                continue;
            }
            // Any quoted run marks the whole word: a"b c" reads as the single word ab c, marked
            // quoted.
            word.Quoted = true;
            ++i;
            while (true) {
                // The text ended inside the quotes, so the whole parse fails with NoClosingQuote.
                if (i >= n) return false;
                if (text[i] == u'"') {
                    // A doubled quote yields one quote: "say ""hi""" reads as say "hi".
                    if (i + 1 < n && text[i + 1] == u'"') {
                        word.Text += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                word.Text += text[i++];
            }
        }
        words.append(word);
    }
}

} // namespace

unsigned long ParseMciCommand(const QString& text, MciCommand& out) {
    // Cleared first, so a failed parse leaves no fields from an earlier command.
    out = MciCommand{};
    QList<MciWord> words;
    if (!SplitWords(text, words)) return MciErr::NoClosingQuote;
    // A quoted first word cannot be a verb: "\"open\" cd" answers MissingCommandString.
    if (words.isEmpty() || words.first().Quoted) return MciErr::MissingCommandString;
    out.Verb = words.first().Text.toLower();
    if (words.size() < 2) return MciErr::MissingParameter;
    out.Device = words[1];
    for (qsizetype i = 2; i < words.size(); ++i) {
        // wait and notify may stand anywhere after the device, once each; "play cd wait wait"
        // answers DuplicateFlags. Every other word keeps its order in Items.
        bool* flag = words[i].Is(u"wait") ? &out.Wait : words[i].Is(u"notify") ? &out.Notify : nullptr;
        if (!flag) {
            out.Items.append(words[i]);
            continue;
        }
        if (*flag) return MciErr::DuplicateFlags;
        *flag = true;
    }
    return MciErr::None;
}

bool MciItems::TakeIf(QStringView keyword) {
    // Moves past the next item only when it matches the keyword; otherwise the position stays.
    if (AtEnd() || !Peek().Is(keyword)) return false;
    ++next_;
    return true;
}

unsigned long MciItems::TakeNumber(qint64& value) {
    if (AtEnd()) return MciErr::MissingParameter;
    bool ok = false;
    const qint64 number = Take().Text.toLongLong(&ok);
    // The value must fit in 32 bits: "4294967296" parses as a qint64 but answers BadInteger, and
    // on any error `value` is left as it was.
    if (!ok || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max()) {
        return MciErr::BadInteger;
    }
    value = number;
    return MciErr::None;
}

} // namespace platform
