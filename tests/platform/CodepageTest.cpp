/*
 * Checks the single-byte Windows-1252 and Windows-1253 conversions. Encode and Decode map each
 * character to one byte and back. A character the page lacks becomes one '?' each, and a byte the
 * page leaves undefined decodes to U+FFFD. The named ToCp and FromCp functions each use their own
 * page.
 */
#include "platform/Codepage.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Codepage, EncodesAndDecodesOneBytePerCharacter) {
    const struct {
        Codepage codepage;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {Codepage::Windows1252, "plain ASCII ~", "plain ASCII ~"},
        {Codepage::Windows1252, "café", "caf\xE9"},
        {Codepage::Windows1252, "€5 … “quoted” – ‘single’ • ™",
         "\x80"
         "5 \x85 \x93quoted\x94 \x96 \x91single\x92 \x95 \x99"},
        {Codepage::Windows1252, "ŠšŽžŒœŸƒˆ˜", "\x8A\x9A\x8E\x9E\x8C\x9C\x9F\x83\x88\x98"},
        {Codepage::Windows1252, QString(QChar(0xA0)) + "ÿ", "\xA0\xFF"},
        {Codepage::Windows1253, "α", "\xE1"},
        {Codepage::Windows1253, "Ω", "\xD9"},
        {Codepage::Windows1253, "ά έ ή ί ό ύ ώ", "\xDC \xDD \xDE \xDF \xFC \xFD \xFE"},
        {Codepage::Windows1253, "Άλφα ΐ ΰ ς", "\xA2\xEB\xF6\xE1 \xC0 \xE0 \xF2"},
        {Codepage::Windows1253, "€ ― ΅ ΄", "\x80 \xAF \xA1 \xB4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Every case is checked in both directions, so each table row is a round trip.
        EXPECT_EQ(Encode(c.codepage, c.text), c.bytes);
        EXPECT_EQ(Decode(c.codepage, c.bytes), c.text);
    }
}

TEST(Codepage, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    const struct {
        Codepage codepage;
        QString text;
        QByteArray expected;
    } cases[] = {
        {Codepage::Windows1252, "漢字 ok", "?? ok"},
        {Codepage::Windows1252, "α", "?"},
        {Codepage::Windows1253, "é", "?"},
        {Codepage::Windows1253, "Š", "?"},
        {Codepage::Windows1252, "a\U0001F600b", "a?b"},              // one character, two UTF-16 units
        {Codepage::Windows1252, QString(QChar(0xD83D)) + "x", "?x"}, // a lone surrogate
        {Codepage::Windows1252, QString(QChar(0x81)), "?"},          // a control character, not byte 0x81
        {Codepage::Windows1253, QString(QChar(0xFFFD)), "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Encode(c.codepage, c.text), c.expected);
    }
}

TEST(Codepage, UndefinedBytesDecodeToTheReplacementCharacter) {
    const QString replacement(QChar(0xFFFD));
    // Each undefined byte decodes to exactly one U+FFFD.
    for (const char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        EXPECT_EQ(FromCp1252(QByteArray(1, byte)), replacement) << int(uchar(byte));
    }
    for (const char byte : {'\x81', '\x88', '\x8A', '\x8C', '\x9F', '\xAA', '\xD2', '\xFF'}) {
        EXPECT_EQ(FromCp1253(QByteArray(1, byte)), replacement) << int(uchar(byte));
    }
}

TEST(Codepage, EveryDefinedByteSurvivesARoundTrip) {
    for (const Codepage codepage : {Codepage::Windows1252, Codepage::Windows1253}) {
        for (int value = 0; value < 256; ++value) {
            const QByteArray byte(1, char(value));
            const QString decoded = Decode(codepage, byte);
            // All 256 byte values, defined or not, decode to exactly one character.
            ASSERT_EQ(decoded.size(), 1);
            // Undefined bytes are skipped because U+FFFD encodes to '?' and not back to the byte
            // it came from.
            if (decoded != QString(QChar(0xFFFD))) {
                EXPECT_EQ(Encode(codepage, decoded), byte) << int(codepage) << " byte " << value;
            }
        }
    }
}

TEST(Codepage, NamedFunctionsUseTheirOwnCodePage) {
    EXPECT_EQ(ToCp1252("é€"), QByteArray("\xE9\x80"));
    // Both pages hold the euro sign at 0x80, but é exists only in 1252, so 1253 gives '?'.
    EXPECT_EQ(ToCp1253("é€"), QByteArray("?\x80"));
    EXPECT_EQ(FromCp1252("\xE1"), "á");
    EXPECT_EQ(FromCp1253("\xE1"), "α");
}
