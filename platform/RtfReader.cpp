/*
 * Reads an RTF byte stream into a QTextDocument, keeping the text, each font's family and code
 * page, size, bold, italic, underline, strike-out, colours, paragraph margins and alignment.
 * ReadRtf checks the header, turns undo off and clears the document; a Reader then takes the
 * tokenizer's tokens one at a time. The Reader keeps a stack of group states, copied on each '{'
 * and dropped on each '}'. The destination in the current state sends bytes to the text, the font
 * table, the colour table or nowhere. Text in one character format gathers in pending_ and is
 * inserted as one run when the format changes or a paragraph ends.
 */
#include "platform/RtfReader.h"

#include <QHash>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/AppError.h"
#include "platform/Codepage.h"
#include "platform/RtfTokenizer.h"
#include "platform/Twips.h"

namespace platform {
namespace {

// Groups nested deeper are read as part of the deepest one kept, so nesting costs no memory.
constexpr std::size_t MaxGroupDepth = 256;
// \fs counts half points, so this bound is 1638 points.
constexpr int MaxHalfPoints = 3276;
// Indents and spacings are clamped to plus or minus 31680 twips, 22 inches at 1440 twips an inch.
constexpr int MaxTwips = 31680;

// A group copies its parent's state, so a Skipped destination also covers every group nested
// inside it.
enum class Destination { Text, FontTable, ColorTable, Skipped };

struct CharacterState {
    // A negative index makes fontOf look up defaultFont_, the \deff font.
    int font = -1; // the document's default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int foreground = 0; // colour table indexes; an entry without a colour means automatic
    int background = 0;
    bool operator==(const CharacterState&) const = default;
};

struct ParagraphState {
    int leftTwips = 0;
    int rightTwips = 0;
    int firstLineTwips = 0;
    int beforeTwips = 0;
    int afterTwips = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct GroupState {
    CharacterState character;
    ParagraphState paragraph;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;
};

struct Font {
    QByteArray name; // at most RtfMaxFontNameBytes
    // Set by \fcharset; when it is absent the document's \ansicpg code page applies.
    std::optional<Codepage> codepage;
    // The name decoded for text runs, and the code page it was decoded with; empty until first needed.
    std::optional<Codepage> decodedWith;
    QString family;
};

enum class Word {
    Ansicpg,
    Deff,
    Fonttbl,
    Colortbl,
    SkippedDestination,
    F,
    Fcharset,
    Red,
    Green,
    Blue,
    Cf,
    Background,
    Fs,
    B,
    I,
    Ul,
    Ulnone,
    Strike,
    Plain,
    Pard,
    Par,
    Li,
    Ri,
    Fi,
    Sb,
    Sa,
    Ql,
    Qc,
    Qr,
    Qj,
    U,
    Uc,
};

// Built once on first use. Both "cb" and "highlight" set the background index. Destination words
// mapped to SkippedDestination make their group, and everything in it, ignored.
const QHash<QByteArray, Word>& words() {
    static const QHash<QByteArray, Word> table = [] {
        QHash<QByteArray, Word> t{
            {"ansicpg", Word::Ansicpg},
            {"deff", Word::Deff},
            {"fonttbl", Word::Fonttbl},
            {"colortbl", Word::Colortbl},
            {"f", Word::F},
            {"fcharset", Word::Fcharset},
            {"red", Word::Red},
            {"green", Word::Green},
            {"blue", Word::Blue},
            {"cf", Word::Cf},
            {"cb", Word::Background},
            {"highlight", Word::Background},
            {"fs", Word::Fs},
            {"b", Word::B},
            {"i", Word::I},
            {"ul", Word::Ul},
            {"ulnone", Word::Ulnone},
            {"strike", Word::Strike},
            {"plain", Word::Plain},
            {"pard", Word::Pard},
            {"par", Word::Par},
            {"li", Word::Li},
            {"ri", Word::Ri},
            {"fi", Word::Fi},
            {"sb", Word::Sb},
            {"sa", Word::Sa},
            {"ql", Word::Ql},
            {"qc", Word::Qc},
            {"qr", Word::Qr},
            {"qj", Word::Qj},
            {"u", Word::U},
            {"uc", Word::Uc},
        };
        // The contents of these destination groups are dropped.
        for (const char* name : {"info",
                                 "stylesheet",
                                 "pict",
                                 "object",
                                 "fldinst",
                                 "header",
                                 "headerl",
                                 "headerr",
                                 "headerf",
                                 "footer",
                                 "footerl",
                                 "footerr",
                                 "footerf",
                                 "footnote",
                                 "annotation",
                                 "xe",
                                 "tc",
                                 "listtable",
                                 "listoverridetable",
                                 "revtbl",
                                 "rsidtbl",
                                 "filetbl",
                                 "themedata",
                                 "colorschememapping",
                                 "latentstyles",
                                 "datastore",
                                 "generator"}) {
            t.insert(name, Word::SkippedDestination);
        }
        return t;
    }();
    return table;
}

// Control words that stand for one character; controlWord writes them only in the text
// destination.
const QHash<QByteArray, char16_t>& characterWords() {
    static const QHash<QByteArray, char16_t> table{
        {"tab", u'\t'},        {"line", u'\u2028'},      {"emdash", u'\u2014'},
        {"endash", u'\u2013'}, {"bullet", u'\u2022'},    {"lquote", u'\u2018'},
        {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'},
    };
    return table;
}

// Characters a QTextDocument would take for structure (block and frame marks) rather than text.
bool isStructural(QChar c) {
    return (c.unicode() < 0x20 && c != u'\t') || c == QChar::ParagraphSeparator || c.unicode() == 0xFDD0 ||
           c.unicode() == 0xFDD1;
}

// Makes one pass over the tokens, with all its edits inside one edit block of the cursor. The
// paragraph properties are applied to a block when it ends, and the character format to each run
// when that run is flushed.
class Reader {
public:
    explicit Reader(QTextDocument& document) : cursor_(&document) {}

    void Read(const QByteArray& rtf) {
        cursor_.beginEditBlock();
        RtfTokenizer tokens(rtf);
        // groupJustStarted_ is read and cleared before each token, so '\*' counts as a destination
        // marker only as the very first token after '{'.
        for (RtfToken token = tokens.Next(); token.type != RtfToken::Type::End; token = tokens.Next()) {
            const bool atGroupStart = std::exchange(groupJustStarted_, false);
            // Tokens after the outermost group has closed are not read.
            if (!take(token, atGroupStart)) break;
        }
        finish();
        cursor_.endEditBlock();
    }

private:
    GroupState& state() { return groups_.back(); }

    // False once the document's outermost group has closed.
    bool take(const RtfToken& token, bool atGroupStart) {
        switch (token.type) {
        case RtfToken::Type::GroupStart:
            groupStart();
            break;
        case RtfToken::Type::GroupEnd:
            return groupEnd();
        case RtfToken::Type::ControlWord:
            // While fallback characters are being skipped, a whole control word counts as one
            // character and is dropped.
            if (!skipFallback()) controlWord(token);
            break;
        case RtfToken::Type::ControlSymbol:
            // "{\*\word ...}" skips the whole group even when the word is one the reader does not
            // know.
            if (token.symbol == '*' && atGroupStart) {
                state().destination = Destination::Skipped;
            } else if (!skipFallback()) {
                controlSymbol(token.symbol);
            }
            break;
        case RtfToken::Type::HexByte:
            if (!skipFallback()) bytes(QByteArray(1, char(token.parameter)));
            break;
        case RtfToken::Type::Text: {
            const qsizetype skipped = std::min<qsizetype>(fallbackToSkip_, token.text.size());
            fallbackToSkip_ -= int(skipped);
            bytes(token.text.mid(skipped));
            break;
        }
        case RtfToken::Type::End:
            break;
        }
        return true;
    }

    void groupStart() {
        // A brace ends any fallback still pending.
        fallbackToSkip_ = 0;
        groupJustStarted_ = true;
        // Beyond MaxGroupDepth, groups are only counted: their words change the deepest state
        // kept, and their closing braces only decrement overflow_.
        if (groups_.size() >= MaxGroupDepth) {
            ++overflow_;
        } else {
            // The new group starts as a copy of the enclosing state, so formatting set inside it
            // is gone once its '}' pops it.
            groups_.push_back(state());
        }
    }

    bool groupEnd() {
        fallbackToSkip_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return true;
        }
        // groups_[0] is the state outside the document, groups_[1] its outermost group.
        if (groups_.size() <= 2) return false;
        groups_.pop_back();
        return true;
    }

    // The characters after \uN that stand in for it in readers without Unicode.
    bool skipFallback() {
        if (fallbackToSkip_ == 0) return false;
        --fallbackToSkip_;
        return true;
    }

    void controlWord(const RtfToken& token) {
        GroupState& group = state();
        // A skipped destination ignores every control word, nested destination words included.
        if (group.destination == Destination::Skipped) return;
        const auto found = words().constFind(token.text);
        if (found == words().cend()) {
            const auto character = characterWords().constFind(token.text);
            if (character != characterWords().cend() && group.destination == Destination::Text) {
                write(QString(QChar(*character)));
            }
            return;
        }
        const int p = token.parameter;
        // "\b" and "\b1" turn a property on, "\b0" turns it off.
        const bool on = !token.hasParameter || p != 0;
        switch (*found) {
        // Destination words change only the current group's destination, so it ends with that
        // group.
        case Word::Fonttbl:
            group.destination = Destination::FontTable;
            return;
        case Word::Colortbl:
            group.destination = Destination::ColorTable;
            return;
        case Word::SkippedDestination:
            group.destination = Destination::Skipped;
            return;
        default:
            break;
        }
        if (group.destination == Destination::FontTable) {
            fontTableWord(*found, token);
        } else if (group.destination == Destination::ColorTable) {
            // Colour components are clamped to 0..255 before they are stored.
            colorTableWord(*found, std::clamp(p, 0, 255));
        } else {
            textWord(*found, token, on);
        }
    }

    void fontTableWord(Word word, const RtfToken& token) {
        if (word == Word::F && token.hasParameter) {
            // "\fN" in the font table starts font N and replaces any earlier entry under that
            // number; the bytes up to ';' then name it.
            fontBeingNamed_ = token.parameter;
            fonts_[fontBeingNamed_] = Font{};
        } else if (word == Word::Fcharset && fontBeingNamed_ >= 0) {
            // Only charset 161 gives Windows-1253; every other charset value is read as
            // Windows-1252.
            fonts_[fontBeingNamed_].codepage = token.parameter == 161 ? Codepage::Windows1253 : Codepage::Windows1252;
        }
    }

    void colorTableWord(Word word, int value) {
        switch (word) {
        case Word::Red:
            red_ = value;
            break;
        case Word::Green:
            green_ = value;
            break;
        case Word::Blue:
            blue_ = value;
            break;
        default:
            return;
        }
        colourGiven_ = true;
    }

    void textWord(Word word, const RtfToken& token, bool on) {
        CharacterState& character = state().character;
        ParagraphState& paragraph = state().paragraph;
        const int p = token.parameter;
        const int twips = std::clamp(p, -MaxTwips, MaxTwips);
        switch (word) {
        case Word::Ansicpg:
            // Likewise \ansicpg1253 selects Windows-1253 and any other value Windows-1252.
            defaultCodepage_ = p == 1253 ? Codepage::Windows1253 : Codepage::Windows1252;
            break;
        case Word::Deff:
            // The font used by runs whose font index is still -1.
            defaultFont_ = p;
            break;
        case Word::F:
            if (token.hasParameter) character.font = p;
            break;
        case Word::Fs:
            // \fs with no parameter restores 24 half points, that is 12 points; \fs0 becomes 1.
            character.halfPoints = token.hasParameter ? std::clamp(p, 1, MaxHalfPoints) : CharacterState{}.halfPoints;
            break;
        case Word::Cf:
            character.foreground = p;
            break;
        case Word::Background:
            character.background = p;
            break;
        case Word::B:
            character.bold = on;
            break;
        case Word::I:
            character.italic = on;
            break;
        case Word::Ul:
            character.underline = on;
            break;
        case Word::Ulnone:
            character.underline = false;
            break;
        case Word::Strike:
            character.strike = on;
            break;
        case Word::Plain:
            character = CharacterState{};
            break;
        case Word::Pard:
            paragraph = ParagraphState{};
            break;
        case Word::Par:
            endParagraph();
            break;
        case Word::Li:
            paragraph.leftTwips = twips;
            break;
        case Word::Ri:
            paragraph.rightTwips = twips;
            break;
        case Word::Fi:
            paragraph.firstLineTwips = twips;
            break;
        case Word::Sb:
            paragraph.beforeTwips = twips;
            break;
        case Word::Sa:
            paragraph.afterTwips = twips;
            break;
        case Word::Ql:
            paragraph.alignment = Qt::AlignLeft;
            break;
        case Word::Qc:
            paragraph.alignment = Qt::AlignHCenter;
            break;
        case Word::Qr:
            paragraph.alignment = Qt::AlignRight;
            break;
        case Word::Qj:
            paragraph.alignment = Qt::AlignJustify;
            break;
        case Word::U:
            if (p >= -32768 && p <= 65535) write(QString(QChar(char16_t(p < 0 ? p + 65536 : p))));
            // The next unicodeSkip characters, whether text bytes, hex bytes, control words or
            // symbols, are the fallback and are dropped.
            fallbackToSkip_ = state().unicodeSkip;
            break;
        case Word::Uc:
            state().unicodeSkip = std::max(p, 0);
            break;
        default:
            break;
        }
    }

    void controlSymbol(char symbol) {
        if (state().destination != Destination::Text) return;
        switch (symbol) {
        case '~':
            // "\~" is a no-break space, "\-" a soft hyphen, "\_" a non-breaking hyphen; a
            // backslash before a line break ends the paragraph as \par does.
            write(QString(QChar(0x00A0)));
            break;
        case '-':
            write(QString(QChar(0x00AD)));
            break;
        case '_':
            write(QString(QChar(0x2011)));
            break;
        case '\r':
        case '\n':
            endParagraph();
            break;
        default:
            break;
        }
    }

    void bytes(const QByteArray& data) {
        switch (state().destination) {
        case Destination::Text:
            // Text bytes are decoded with the code page of the current font, or with the
            // document's when that font has none.
            write(Decode(codepageOf(state().character.font), data));
            break;
        case Destination::FontTable:
            if (fontBeingNamed_ >= 0) nameFont(data);
            break;
        case Destination::ColorTable:
            for (const char c : data) {
                if (c != ';') continue;
                // Each ';' closes one colour table entry. An entry with no \red, \green or \blue
                // stays an invalid colour, meaning automatic, so ";\red255\green0\blue0;" gives
                // index 0 automatic and index 1 red.
                colours_.push_back(colourGiven_ ? QColor(red_, green_, blue_) : QColor());
                red_ = green_ = blue_ = 0;
                colourGiven_ = false;
            }
            break;
        case Destination::Skipped:
            break;
        }
    }

    // The bytes up to a ';' belong to the name of the font being named; the ';' ends its name.
    void nameFont(const QByteArray& data) {
        Font& font = fonts_[fontBeingNamed_];
        const qsizetype end = data.indexOf(';');
        const qsizetype length = end < 0 ? data.size() : end;
        // The name is capped at RtfMaxFontNameBytes over all the pieces it arrives in; decodedWith
        // is reset so that familyOf decodes the new name.
        font.name += data.first(std::min(length, RtfMaxFontNameBytes - font.name.size()));
        font.decodedWith.reset();
        if (end >= 0) fontBeingNamed_ = -1;
    }

    void write(QString text) {
        // Structural characters are removed, so the document's blocks come only from endParagraph.
        text.removeIf(isStructural);
        if (text.isEmpty()) return;
        // The block a paragraph end left pending is opened only now that text follows it.
        if (std::exchange(paragraphEnded_, false)) cursor_.insertBlock();
        // A run is flushed when the character state changes, so each inserted run keeps a single
        // format.
        if (!pending_.isEmpty() && pendingFormat_ != state().character) flush();
        pendingFormat_ = state().character;
        pending_ += text;
    }

    void flush() {
        if (pending_.isEmpty()) return;
        cursor_.insertText(pending_, charFormat(pendingFormat_));
        pending_.clear();
    }

    // A paragraph takes the paragraph properties in force at its end. The next block is only opened when text
    // follows, so a document ending in \par has no empty last line.
    void endParagraph() {
        flush();
        // With two \par in a row the second opens the block the first left pending, so an empty
        // paragraph is kept and then formatted here.
        if (paragraphEnded_) cursor_.insertBlock();
        formatBlock();
        paragraphEnded_ = true;
    }

    void finish() {
        flush();
        // A last paragraph that ended in \par is already formatted; otherwise the open last block
        // takes the properties in force at the end.
        if (!paragraphEnded_) formatBlock();
    }

    void formatBlock() {
        const ParagraphState& paragraph = state().paragraph;
        QTextBlockFormat format;
        format.setLeftMargin(TwipsToPixels(paragraph.leftTwips));
        format.setRightMargin(TwipsToPixels(paragraph.rightTwips));
        format.setTextIndent(TwipsToPixels(paragraph.firstLineTwips));
        format.setTopMargin(TwipsToPixels(paragraph.beforeTwips));
        format.setBottomMargin(TwipsToPixels(paragraph.afterTwips));
        format.setAlignment(paragraph.alignment);
        cursor_.setBlockFormat(format);
        // An empty paragraph is as high as the font in force at its end.
        cursor_.setBlockCharFormat(charFormat(state().character));
    }

    Font* fontOf(int index) {
        // A font number missing from the table gives nullptr, and the caller then uses the
        // document's code page and sets no family.
        const auto found = fonts_.find(index >= 0 ? index : defaultFont_);
        return found == fonts_.end() ? nullptr : &found->second;
    }

    Codepage codepageOf(int fontIndex) {
        const Font* font = fontOf(fontIndex);
        return font && font->codepage ? *font->codepage : defaultCodepage_;
    }

    // Decoded once for all the runs in the font, again only when its name or code page changes.
    QString familyOf(int fontIndex) {
        Font* font = fontOf(fontIndex);
        if (!font) return {};
        const Codepage codepage = codepageOf(fontIndex);
        // An empty decodedWith never equals a code page, so the first request always decodes.
        if (font->decodedWith != codepage) {
            font->family = Decode(codepage, font->name).trimmed();
            font->decodedWith = codepage;
        }
        return font->family;
    }

    QColor colourAt(int index) const {
        // An index outside the table, negative ones included, gives an invalid colour and leaves
        // Qt's default.
        return index >= 0 && std::size_t(index) < colours_.size() ? colours_[std::size_t(index)] : QColor();
    }

    QTextCharFormat charFormat(const CharacterState& character) {
        QTextCharFormat format;
        if (const QString family = familyOf(character.font); !family.isEmpty()) {
            format.setFontFamilies(QStringList{family});
        }
        // Half points to points: 24 becomes 12.
        format.setFontPointSize(character.halfPoints / 2.0);
        format.setFontWeight(character.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(character.italic);
        format.setFontUnderline(character.underline);
        format.setFontStrikeOut(character.strike);
        if (const QColor colour = colourAt(character.foreground); colour.isValid()) format.setForeground(colour);
        if (const QColor colour = colourAt(character.background); colour.isValid()) format.setBackground(colour);
        return format;
    }

    QTextCursor cursor_;
    // The bottom state, outside the document, is never popped, so state() always has an element.
    std::vector<GroupState> groups_{GroupState{}};
    std::size_t overflow_ = 0;
    bool groupJustStarted_ = false;
    int fallbackToSkip_ = 0;

    Codepage defaultCodepage_ = Codepage::Windows1252;
    int defaultFont_ = 0;
    std::map<int, Font> fonts_;
    // -1 when no font is being named; a ';' in the font table sets it back.
    int fontBeingNamed_ = -1;
    std::vector<QColor> colours_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colourGiven_ = false;

    QString pending_;
    CharacterState pendingFormat_;
    bool paragraphEnded_ = false;
};

} // namespace

void ReadRtf(const QByteArray& rtf, QTextDocument& into) {
    // Anything that does not begin with "{\rtf" is rejected before the document is touched.
    if (!rtf.startsWith("{\\rtf")) throw AppError(RtfInvalidFileFormat, "RtfReader", "Invalid file format");
    const bool undo = into.isUndoRedoEnabled();
    // Undo is off while reading, so loading leaves no undo history; afterwards the earlier setting
    // is restored and the newly read document is marked unmodified.
    into.setUndoRedoEnabled(false);
    into.clear();
    Reader(into).Read(rtf);
    into.setUndoRedoEnabled(undo);
    into.setModified(false);
}

} // namespace platform
