/*
 * Tests the RTF tokenizer and ReadRtf, which fills a QTextDocument from RTF bytes. Most tests
 * parse a small input with DocumentOf. They then compare the document's block text, joined by
 * Text, or the character and block formats at a given letter, from FormatOf and BlockFormatOf.
 * Cases cover escapes, Unicode fallbacks, formatting scoped to groups, font code pages, colour
 * tables, paragraph properties, skipped destinations, malformed input and two help files. Input
 * that does not begin as RTF raises AppError and leaves the document as it was, while malformed
 * RTF is read without throwing.
 */
#include "platform/RtfReader.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <memory>

#include "platform/AppError.h"
#include "platform/RtfTokenizer.h"
#include "support/TestEnvironment.h"

using namespace platform;

namespace {

// ReadRtf may throw AppError; the test that expects the error calls ReadRtf directly instead.
std::unique_ptr<QTextDocument> DocumentOf(const QByteArray& rtf) {
    auto document = std::make_unique<QTextDocument>();
    ReadRtf(rtf, *document);
    return document;
}

// The blocks' raw text joined by "\n" (toPlainText would turn no-break spaces and line separators into others).
QString Text(const QTextDocument& document) {
    QStringList blocks;
    for (QTextBlock block = document.begin(); block != document.end(); block = block.next()) blocks << block.text();
    return blocks.join('\n');
}

// The character format of the first character of `needle`.
QTextCharFormat FormatOf(const QTextDocument& document, const QString& needle) {
    const QTextCursor found = document.find(needle, 0, QTextDocument::FindCaseSensitively);
    if (found.isNull()) {
        ADD_FAILURE() << "not found: " << needle.toStdString();
        return {};
    }
    QTextCursor cursor(found.document());
    // A cursor's charFormat is the format of the character before its position, so one past the
    // match start gives the matched first character's format.
    cursor.setPosition(found.selectionStart() + 1);
    return cursor.charFormat();
}

QTextBlockFormat BlockFormatOf(const QTextDocument& document, const QString& needle) {
    // The block format of the first case-sensitive match of needle.
    return document.find(needle, 0, QTextDocument::FindCaseSensitively).block().blockFormat();
}

} // namespace

TEST(RtfTokenizer, ControlWordsTakeASignedParameterAndOneDelimitingSpace) {
    using T = RtfToken::Type;
    // Each row reads one token and checks the next. "\fi-360" takes a signed parameter, while
    // "\b-" has no digits and leaves "-" as text. Only one space after a control word is consumed,
    // and a parameter too large saturates at 2147483647. "\bin3" takes the next three bytes raw,
    // so the token after it is "x". "\'e1" is hex byte 0xE1, but "\'4g" is a control symbol. CR
    // and LF are dropped from text.
    const struct {
        QByteArray rtf;
        T type;
        QByteArray text;
        bool hasParameter;
        int parameter;
        QByteArray after; // text of the next token
    } cases[] = {
        {R"(\fi-360x)", T::ControlWord, "fi", true, -360, "x"},
        {R"(\b-x)", T::ControlWord, "b", false, 0, "-x"},
        {R"(\par  x)", T::ControlWord, "par", false, 0, " x"},
        {R"(\fs99999999999999 x)", T::ControlWord, "fs", true, 2147483647, "x"},
        {R"(\bin3 {}\x)", T::ControlWord, "bin", true, 3, "x"},
        {R"(\'e1x)", T::HexByte, "", false, 0xE1, "x"},
        {R"(\'4gx)", T::ControlSymbol, "", false, 0, "4gx"},
        {"a\r\nb\\}c", T::Text, "ab", false, 0, "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf.toStdString());
        RtfTokenizer tokenizer(c.rtf);
        const RtfToken token = tokenizer.Next();
        EXPECT_EQ(token.type, c.type);
        EXPECT_EQ(token.text, c.text);
        EXPECT_EQ(token.hasParameter, c.hasParameter);
        // A control symbol's parameter is not compared.
        if (c.type != T::ControlSymbol) {
            EXPECT_EQ(token.parameter, c.parameter);
        }
        EXPECT_EQ(tokenizer.Next().text, c.after);
    }
}

TEST(RtfReader, ReadsParagraphsEscapesAndSpecialCharacters) {
    // A trailing \par adds no empty last block, and a backslash before a newline ends a paragraph.
    // \line gives U+2028, while \~, \- and \_ give a no-break space, a soft hyphen and a
    // non-breaking hyphen. "\'80" decodes through code page 1252 to the euro sign. Unknown control
    // words vanish with their parameter and one space. \'0a and \'0d are dropped.
    const struct {
        QByteArray rtf;
        QString text;
    } cases[] = {
        {R"({\rtf1 Hello\par World})", "Hello\nWorld"},
        {R"({\rtf1 a\par\par b\par})", "a\n\nb"},
        {"{\\rtf1 one\r\ntwo\\\nthree}", "onetwo\nthree"},
        {R"({\rtf1 \b  two spaces})", " two spaces"},
        {R"({\rtf1 a\line b\tab c})", "a\u2028b\tc"},
        {R"({\rtf1 \{x\} \\ y})", R"({x} \ y)"},
        {R"({\rtf1 a\~b\-c\_d})", "a\u00A0b\u00ADc\u2011d"},
        {R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote  \endash  \emdash  \bullet})",
         "\u2018a\u2019 \u201Cb\u201D \u2013 \u2014 \u2022"},
        {R"({\rtf1 caf\'e9 \'80})", "café €"},
        {R"({\rtf1\foo12 text\bar-3  more})", "text more"},
        {R"({\rtf1 a\'0a\'0db})", "ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf.toStdString());
        EXPECT_EQ(Text(*DocumentOf(c.rtf)), c.text);
    }
}

TEST(RtfReader, UnicodeCharactersSkipTheirFallback) {
    const struct {
        QByteArray rtf;
        QString text;
    } cases[] = {
        {R"({\rtf1 \u8364?5})", "€5"},
        {R"({\rtf1 \u945\'e1 b})", "α b"},
        {R"({\rtf1\uc2\u945 abc})", "αc"},
        {R"({\rtf1\uc0\u945 a})", "αa"},
        {R"({\rtf1 \u-10179?\u-8704?})", "😀"},
        {R"({\rtf1 {\u945}b})", "αb"},
        {R"({\rtf1 {\uc2 \u945 xy}\u946 zw})", "αβw"},
        {R"({\rtf1 \u946\par x})", "βx"}, // a control word counts as one fallback character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf.toStdString());
        EXPECT_EQ(Text(*DocumentOf(c.rtf)), c.text);
    }
}

TEST(RtfReader, CharacterFormattingIsKeptPerGroup) {
    const auto document = DocumentOf(
        R"({\rtf1 A{\b B{\i C}D}E\b F\b0 G\ul H\ulnone I\ul J\ul0 K\strike L\strike0 M\b\i\ul\strike N\plain O})");
    const struct {
        QString letter;
        bool bold, italic, underline, strike;
    } cases[] = {
        {"A", false, false, false, false}, {"B", true, false, false, false},  {"C", true, true, false, false},
        {"D", true, false, false, false},  {"E", false, false, false, false}, {"F", true, false, false, false},
        {"G", false, false, false, false}, {"H", false, false, true, false},  {"I", false, false, false, false},
        {"J", false, false, true, false},  {"K", false, false, false, false}, {"L", false, false, false, true},
        {"M", false, false, false, false}, {"N", true, true, true, true},     {"O", false, false, false, false},
    };
    EXPECT_EQ(Text(*document), "ABCDEFGHIJKLMNO");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter.toStdString());
        const QTextCharFormat format = FormatOf(*document, c.letter);
        EXPECT_EQ(format.fontWeight() == QFont::Bold, c.bold);
        EXPECT_EQ(format.fontItalic(), c.italic);
        EXPECT_EQ(format.fontUnderline(), c.underline);
        EXPECT_EQ(format.fontStrikeOut(), c.strike);
    }
}

TEST(RtfReader, SizesAreHalfPoints) {
    // \fsN is N half-points with a default of 24, which is 12 points. \plain returns to that
    // default, \fs0 gives 0.5 points, and a huge value is clamped to 1638 points.
    const struct {
        QByteArray rtf;
        double points;
    } cases[] = {
        {R"({\rtf1 x})", 12},
        {R"({\rtf1\fs28 x})", 14},
        {R"({\rtf1\fs17 x})", 8.5},
        {R"({\rtf1\fs40{\fs20 y}x})", 20},
        {R"({\rtf1\fs40\plain x})", 12},
        {R"({\rtf1\fs0 x})", 0.5},
        {R"({\rtf1\fs99999999999 x})", 1638},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf.toStdString());
        EXPECT_DOUBLE_EQ(FormatOf(*DocumentOf(c.rtf), "x").fontPointSize(), c.points);
    }
}

TEST(RtfReader, ColoursComeFromTheColourTable) {
    const auto document =
        DocumentOf(R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green128\blue0;\red999\green-5\blue7;})"
                   R"(\cf1 R{\cf2 G\cb1 H}\cf3 C\cf0 A\cf99 B\highlight2 Y})");
    const struct {
        QString letter;
        QColor foreground, background; // invalid: automatic
    } cases[] = {
        {"R", QColor(255, 0, 0), {}},
        {"G", QColor(0, 128, 0), {}},
        {"H", QColor(0, 128, 0), QColor(255, 0, 0)},
        {"C", QColor(255, 0, 7), {}},
        {"A", {}, {}},
        {"B", {}, {}},
        {"Y", {}, QColor(0, 128, 0)},
    };
    EXPECT_EQ(Text(*document), "RGHCABY");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter.toStdString());
        const QTextCharFormat format = FormatOf(*document, c.letter);
        EXPECT_EQ(format.hasProperty(QTextFormat::ForegroundBrush), c.foreground.isValid());
        if (c.foreground.isValid()) {
            EXPECT_EQ(format.foreground().color(), c.foreground);
        }
        EXPECT_EQ(format.hasProperty(QTextFormat::BackgroundBrush), c.background.isValid());
        if (c.background.isValid()) {
            EXPECT_EQ(format.background().color(), c.background);
        }
    }
}

TEST(RtfReader, BytesAreDecodedThroughTheCodePageOfTheirFont) {
    // Font 1 has charset 161 and an inner \* group that is left out of its name, font 2 has
    // charset 2, and font 3 has none.
    const QByteArray fonts = R"({\fonttbl{\f0\fswiss\fcharset0 Verdana;}{\f1\fnil\fcharset161{\*\panose 0}Arial;})"
                             R"(\f2\fcharset2 Symbol;\f3 Courier New;})";
    const struct {
        QByteArray rtf;
        QString text;
        QString family;
    } cases[] = {
        {R"({\rtf1\ansi\deff0)" + fonts + R"(\f1\'e1\'e2 x})", "αβ x", "Arial"},
        {R"({\rtf1\ansi\deff0)" + fonts + R"(\'e1 x})", "á x", "Verdana"},
        {R"({\rtf1\ansi\deff0)" + fonts + "\\f1 \xe1 x}", "α x", "Arial"},
        {R"({\rtf1\ansi\deff0)" + fonts + R"(\f2\'e1 x})", "á x", "Symbol"},
        {R"({\rtf1\ansi\ansicpg1253\deff0)" + fonts + R"(\f3\'e1 x})", "α x", "Courier New"},
        {R"({\rtf1\ansi\ansicpg1253\deff0)" + fonts + R"(\f0\'e1 x})", "á x", "Verdana"},
        {R"({\rtf1\ansi\ansicpg1253 \'e1 x})", "α x", ""},
        {R"({\rtf1\ansi\deff1)" + fonts + R"(\'e1{\f0 x}\plain\'e1})", "αxα", "Verdana"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf.toStdString());
        const auto document = DocumentOf(c.rtf);
        EXPECT_EQ(Text(*document), c.text);
        EXPECT_EQ(FormatOf(*document, "x").fontFamilies().toStringList().value(0), c.family);
    }
}

// A crafted name as long as the document: its first bytes name the font of every run, however many runs.
TEST(RtfReader, AFontNameIsKeptToItsFirstBytes) {
    const QByteArray name = "\\'e1\\'e2" + QByteArray(200000, 'n');
    QByteArray rtf = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fcharset161 )" + name + R"(;}{\f1 Arial;}})";
    const int runs = 2000;
    for (int i = 0; i < runs; ++i) rtf += R"({\b b}i)";
    rtf += R"({\f1 a}})";

    const auto document = DocumentOf(rtf);
    EXPECT_EQ(Text(*document), QString("bi").repeated(runs) + "a");
    // The limit counts decoded bytes: the two escapes become two Greek letters, and the rest of
    // the limit is filled with "n".
    const QString family = "αβ" + QString(RtfMaxFontNameBytes - 2, 'n');
    QTextCursor cursor(document.get());
    // Odd positions read a "b" from a bold group and even positions an "i" outside it, checked at
    // both ends of the 2000 runs.
    for (const int position : {1, 2, 2 * runs - 1, 2 * runs}) {
        SCOPED_TRACE(position);
        cursor.setPosition(position);
        EXPECT_EQ(cursor.charFormat().fontFamilies().toStringList(), QStringList{family});
        EXPECT_EQ(cursor.charFormat().fontWeight(), position % 2 ? QFont::Bold : QFont::Normal);
    }
    EXPECT_EQ(FormatOf(*document, "a").fontFamilies().toStringList(), QStringList{"Arial"});
}

TEST(RtfReader, AParagraphTakesThePropertiesInForceAtItsEnd) {
    // \pard resets the paragraph properties. Indents and spacing in twips are divided by 15, so
    // \li360 gives 24, \fi-180 gives -12, \sb120 gives 8 and \sa60 gives 4. The "justified" block
    // is ended by the \par inside the group after \qc, so it is centred, and the group's end
    // restores \qj for "after group".
    const auto document = DocumentOf(R"({\rtf1\qc centred\par\pard left\par\li360\ri720\fi-180\qr indented\par)"
                                     R"(\pard\qj\sb120\sa60 justified{\pard\qc\par}after group})");
    const struct {
        QString text;
        Qt::Alignment alignment;
        qreal left, right, indent, top, bottom;
    } cases[] = {
        {"centred", Qt::AlignHCenter, 0, 0, 0, 0, 0},     {"left", Qt::AlignLeft, 0, 0, 0, 0, 0},
        {"indented", Qt::AlignRight, 24, 48, -12, 0, 0},  {"justified", Qt::AlignHCenter, 0, 0, 0, 0, 0},
        {"after group", Qt::AlignJustify, 0, 0, 0, 8, 4},
    };
    EXPECT_EQ(Text(*document), "centred\nleft\nindented\njustified\nafter group");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QTextBlockFormat format = BlockFormatOf(*document, c.text);
        EXPECT_EQ(format.alignment(), c.alignment);
        EXPECT_EQ(format.leftMargin(), c.left);
        EXPECT_EQ(format.rightMargin(), c.right);
        EXPECT_EQ(format.textIndent(), c.indent);
        EXPECT_EQ(format.topMargin(), c.top);
        EXPECT_EQ(format.bottomMargin(), c.bottom);
    }
    // A last paragraph ended inside a group keeps the group's alignment.
    EXPECT_EQ(BlockFormatOf(*DocumentOf(R"({\rtf1{\qc last\par}})"), "last").alignment(), Qt::AlignHCenter);
}

TEST(RtfReader, DestinationsThatAreNotTextAreSkipped) {
    // Metadata, style sheets, unknown \* destinations, pictures, headers, footers and objects are
    // dropped with all their nested groups, and a field keeps only its \fldrslt text. \bin bytes
    // are skipped raw even when they are braces, and a \* that does not start a group is ignored.
    const struct {
        QByteArray rtf;
        QString text;
    } cases[] = {
        {R"({\rtf1{\info{\title T}{\author W}}Body})", "Body"},
        {R"({\rtf1{\stylesheet{\s0\b Normal;}}Body})", "Body"},
        {R"({\rtf1{\*\generator Writer 1.0;}{\*\unknownthing x{\b y}}Body})", "Body"},
        {R"({\rtf1{\pict\pngblip 89504e470d0a}Body})", "Body"},
        {R"({\rtf1{\header H}{\footer F}{\footerl L}Body})", "Body"},
        {R"({\rtf1{\object{\*\objdata 0102}{\result R}}Body})", "Body"},
        {R"({\rtf1 See {\field{\*\fldinst HYPERLINK "x"}{\fldrslt the link}}.})", "See the link."},
        {R"({\rtf1 Page {\field{\fldinst PAGE}{\fldrslt 3}}})", "Page 3"},
        {R"({\rtf1 a{\pict\bin4 {{\}}b})", "ab"},
        {R"({\rtf1 a\bin3 }}}b})", "ab"},
        {R"({\rtf1 a \*b})", "a b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf.toStdString());
        EXPECT_EQ(Text(*DocumentOf(c.rtf)), c.text);
    }
}

TEST(RtfReader, InputThatIsNotRtfIsRefusedAndTheDocumentKept) {
    // Anything that does not begin "{\rtf" at the first byte is refused, including a leading space
    // and a header cut short at "{\rt".
    for (const QByteArray& input : {QByteArray(), QByteArray("plain text"), QByteArray(R"({\rt)"),
                                    QByteArray(R"( {\rtf1 x})"), QByteArray("<html><body>x</body></html>")}) {
        SCOPED_TRACE(input.toStdString());
        QTextDocument document("previous");
        try {
            ReadRtf(input, document);
            ADD_FAILURE() << "no error raised";
        } catch (const AppError& e) {
            EXPECT_EQ(e.Number(), RtfInvalidFileFormat);
            EXPECT_EQ(e.Description(), "Invalid file format");
        }
        EXPECT_EQ(document.toPlainText(), "previous");
    }
}

TEST(RtfReader, ReplacesThePreviousContentWithoutUndoSteps) {
    // A second read replaces both the text and the formats. Afterwards there are no undo steps,
    // undo stays enabled and the document is not marked modified.
    QTextDocument document;
    ReadRtf(R"({\rtf1\b first\par second})", document);
    ReadRtf(R"({\rtf1 third})", document);
    EXPECT_EQ(Text(document), "third");
    EXPECT_NE(FormatOf(document, "third").fontWeight(), QFont::Bold);
    EXPECT_FALSE(document.isUndoAvailable());
    EXPECT_TRUE(document.isUndoRedoEnabled());
    EXPECT_FALSE(document.isModified());
}

TEST(RtfReader, MalformedInputIsReadAsFarAsItGoes) {
    const int deep = 100000;
    const struct {
        const char* name;
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"empty document", R"({\rtf1})", ""},
        {"header only", R"({\rtf)", ""},
        {"extra closing braces", R"({\rtf1 {\b bold} text}}} more})", "bold text"},
        {"closing brace early", R"({\rtf1 a}b})", "a"},
        {"never closed", R"({\rtf1 {\b bold {\i text)", "bold text"},
        {"truncated in a control word", R"({\rtf1 abc\b)", "abc"},
        {"truncated after a backslash", R"({\rtf1 abc\)", "abc"},
        {"truncated in a hex escape", R"({\rtf1 abc\'e)", "abce"},
        {"bad hex escape", R"({\rtf1 abc\'zz})", "abczz"},
        {"truncated in \\u", R"({\rtf1 a\u)", "a"},
        {"\\u out of range", R"({\rtf1 a\u99999999999999999999 b})", "a"},
        {"\\uc huge", R"({\rtf1 {\uc2147483647\u946 xyz}ok})", "βok"},
        {"huge indents", R"({\rtf1\li-99999999999\fi99999999999 x})", "x"},
        {"\\bin past the end", R"({\rtf1 a\bin999999)", "a"},
        {"negative \\bin", R"({\rtf1 a\bin-5 b})", "ab"},
        {"truncated font table", R"({\rtf1{\fonttbl{\f0 Arial)", ""},
        {"font table without groups", R"({\rtf1{\fonttbl\f0 Arial;\f1\fcharset161 Greek;}\f1\'e1})", "α"},
        {"undefined font and colour", R"({\rtf1\f7\cf4\cb-1 x})", "x"},
        {"stray control symbols", R"({\rtf1 a\|\:\"\*\'b})", "ab"},
        {"very long control word", "{\\rtf1 a\\" + QByteArray(100000, 'x') + " b}", "ab"},
        {"deeply nested", "{\\rtf1" + QByteArray(deep, '{') + "deep" + QByteArray(deep, '}') + " end}", "deep end"},
        {"deeply nested, never closed", "{\\rtf1" + QByteArray(deep, '{') + "\\b deep", "deep"},
        {"deep skipped destination", "{\\rtf1{\\*\\x" + QByteArray(deep, '{') + QByteArray(deep, '}') + "}ok}", "ok"},
        {"control characters", QByteArray("{\\rtf1 a\x01\tb\\u8233?\\u64976?c}"), "a\tbc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QTextDocument> document;
        ASSERT_NO_THROW(document = DocumentOf(c.rtf));
        EXPECT_EQ(Text(*document), c.text);
    }
}

TEST(RtfReader, ReadsTheHelpDocuments) {
    const struct {
        const char* file;
        QString title;
        QStringList phrases; // the first in plain body text
        QString indented;
    } cases[] = {
        {"help0029.rtf",
         "Despite",
         {"introduce a contrast", "a verb ending in -ing, never by a full clause:", "despite of \u2013 write despite"},
         "In spite of feeling tired, he finished the report."},
        {"help0161.rtf",
         "Avoid and Prevent",
         {"means to keep away", "prevent + object + from + -ing:", "Tip: you avoid something by keeping away from it"},
         "She avoids sugar."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The help files are read from the data folder of the source tree.
        QFile file(testsupport::SourceDir() + "/data/help/" + c.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto document = DocumentOf(file.readAll());
        const QString text = Text(*document);

        // The first block is the title, bold at 14 points in its title colour and font family.
        EXPECT_EQ(document->begin().text(), c.title);
        const QTextCharFormat title = FormatOf(*document, c.title);
        EXPECT_EQ(title.fontWeight(), QFont::Bold);
        EXPECT_DOUBLE_EQ(title.fontPointSize(), 14);
        EXPECT_EQ(title.foreground().color(), QColor(13, 33, 95));
        EXPECT_EQ(title.fontFamilies().toStringList(), QStringList{"Verdana"});
        for (const QString& phrase : c.phrases + QStringList{c.indented}) {
            EXPECT_TRUE(text.contains(phrase)) << phrase.toStdString();
        }
        // No RTF markup character may survive into the text.
        for (const QChar markup : {u'\\', u'{', u'}'}) EXPECT_FALSE(text.contains(markup));

        // Body text, identified by the first phrase, is 10 points and not bold. The example
        // sentence's block has a left margin of 24, while the body's block has none.
        const QTextCharFormat body = FormatOf(*document, c.phrases.first());
        EXPECT_NE(body.fontWeight(), QFont::Bold);
        EXPECT_DOUBLE_EQ(body.fontPointSize(), 10);
        EXPECT_EQ(BlockFormatOf(*document, c.indented).leftMargin(), 24);
        EXPECT_EQ(BlockFormatOf(*document, c.phrases.first()).leftMargin(), 0);
    }
}
