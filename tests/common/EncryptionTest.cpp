/*
 * Tests clsEncryption round trips over many keys, text lengths and both salt modes. It also checks
 * that key 0 switches the cipher off, and that salted output differs on every call even with a
 * fixed clock and random source. FakeClock with ScopedClock, and ScopedRandomSource, replace time
 * and random numbers only for the scope that declares them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "common/clsEncryption.h"
#include "platform/Codepage.h"
#include "platform/Random.h"
#include "support/FakeClock.h"

namespace {

// Every byte value once, as the cipher reads text: the Windows-1252 character, or for the five values the
// code page leaves undefined the C1 control character of the same number.
QString AllByteValues() {
    QString text;
    for (int b = 0; b < 256; ++b) {
        const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        text += undefined ? QString(QChar(b)) : platform::FromCp1252(QByteArray(1, static_cast<char>(b)));
    }
    return text;
}

clsEncryption WithKey(qint32 key) {
    clsEncryption cipher;
    cipher.setKey(key);
    return cipher;
}

TEST(Encryption, DecryptGivesTheTextBackForManyKeysLengthsAndBothSaltModes) {
    // The list includes the empty text, texts shorter than the salt and 300 NUL characters; each
    // must come back unchanged.
    const QString texts[] = {
        "",
        "a",
        "ab",
        "abc",
        "abcd",
        QString::fromUtf8("Größe – „Anführung“ für €5, œuvre… ¿qué? ÿ"),
        QString("The quick brown fox jumps over the lazy dog. ").repeated(20),
        AllByteValues(),
        QString(300, QChar(0)),
    };
    // The keys cover small values, the byte edges 255 and 256, negative values and both 32-bit
    // extremes.
    const qint32 keys[] = {1, 7, 255, 256, 12345, -1, -7, -12345, INT_MAX, INT_MIN};
    for (const qint32 key : keys) {
        clsEncryption cipher = WithKey(key);
        for (const QString& text : texts) {
            for (const bool salt : {false, true}) {
                const QString secret = cipher.Encrypt(text, salt);
                // Salting adds exactly four characters, and otherwise the output is as long as the
                // input: "abc" gives 3 characters plain or 7 salted.
                ASSERT_EQ(secret.size(), text.size() + (salt ? 4 : 0)) << "key " << key << " length " << text.size();
                EXPECT_EQ(cipher.Decrypt(secret, salt), text)
                    << "key " << key << " salt " << salt << " text '" << text.left(20).toStdString() << "'";
            }
        }
    }
}

TEST(Encryption, TheCipherTextDependsOnTheKeyAndNeedsNoOtherState) {
    const QString text = "Meet me at the station at nine.";
    clsEncryption a = WithKey(4711);
    const QString secret = a.Encrypt(text, false);
    EXPECT_NE(secret, text);
    EXPECT_EQ(a.Encrypt(text, false), secret) << "without salt the same text gives the same cipher text";
    EXPECT_NE(WithKey(4712).Encrypt(text, false), secret);
    // A neighbouring key must not give the plain text back.
    EXPECT_NE(WithKey(4712).Decrypt(secret, false), text);
    EXPECT_EQ(WithKey(4711).Decrypt(secret, false), text) << "a fresh instance with the key deciphers";
    // A negative key is a key of its own, not its positive twin.
    EXPECT_NE(WithKey(-4711).Encrypt(text, false), secret);
}

TEST(Encryption, KeyZeroSwitchesTheCipherOff) {
    clsEncryption cipher;
    EXPECT_EQ(cipher.Key(), 0);
    // With key 0 every call returns an empty string, in either salt mode.
    EXPECT_EQ(cipher.Encrypt("text", false), "");
    EXPECT_EQ(cipher.Encrypt("text", true), "");
    EXPECT_EQ(cipher.Decrypt("text", false), "");
    cipher.setKey(99);
    const QString secret = cipher.Encrypt("text", true);
    // Setting the key back to 0 also stops the deciphering of text made under key 99.
    cipher.setKey(0);
    EXPECT_EQ(cipher.Decrypt(secret, true), "");
}

TEST(Encryption, EachSaltedEncryptionDiffersEvenWithTheSameRandomValueAndTime) {
    testsupport::FakeClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 30, 15)));
    testsupport::ScopedClock useClock(clock);
    // With a constant random value and a frozen clock, only the cipher's own state can change the
    // salt between calls.
    platform::ScopedRandomSource constant([] { return 0.37; });
    clsEncryption cipher = WithKey(2024);
    const QString text = "same text";
    std::vector<QString> seen;
    for (int i = 0; i < 4; ++i) {
        const QString secret = cipher.Encrypt(text, true);
        // Each new cipher text is compared with every earlier one, so all four must differ
        // pairwise.
        for (const QString& earlier : seen) EXPECT_NE(secret, earlier);
        EXPECT_EQ(cipher.Decrypt(secret, true), text);
        seen.push_back(secret);
    }
    // The renewal draws one random number per salt character.
    std::vector<double> drawn = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
    size_t next = 0;
    platform::ScopedRandomSource scripted([&] { return drawn[next++ % drawn.size()]; });
    cipher.Encrypt(text, true);
    // The counter counts calls to the source, so one salted encryption draws exactly four numbers,
    // one per salt character.
    EXPECT_EQ(next, 4u);
}

TEST(Encryption, NonCodePageCharactersBecomeQuestionMarksAndShortSaltedTextsGiveNothing) {
    clsEncryption cipher = WithKey(3);
    // Characters outside Windows-1252 come back as '?'. The emoji takes two UTF-16 units, yet it
    // becomes a single '?'.
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(QString::fromUtf8("Ω日"), false), false), "??");
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(QString::fromUtf8("a😀b"), false), false), "a?b");
    // A salted text of four characters or fewer holds no more than the salt, so Decrypt returns an
    // empty string for it.
    for (const QString& shortText : {QString(""), QString("x"), QString("xy"), QString("xyz"), QString("wxyz")}) {
        EXPECT_EQ(cipher.Decrypt(shortText, true), "") << shortText.toStdString();
    }
}

} // namespace
