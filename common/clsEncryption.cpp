/*
 * Scrambles a string reversibly with the integer key_. Encrypt turns the text into Windows-1252
 * bytes, optionally wraps them in four salt bytes, and runs four XOR passes. Each pass uses a
 * factor derived from the key. After that it keeps four bytes from the middle of the result as the
 * next salt. Decrypt runs the same passes in reverse order and reverse direction, then strips the
 * salt. A key of 0 makes both give an empty string.
 */
#include "common/clsEncryption.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/Codepage.h"
#include "platform/Random.h"

namespace {

struct Pass {
    int modulus;
    int addend;
};
constexpr Pass kPasses[4] = {{251, 3}, {241, 17}, {239, 29}, {233, 41}};

constexpr int kSaltMultiplier = 7;
constexpr int kSaltAddend = 13;
constexpr int kSaltSize = 4;

// These five codes have no Windows-1252 character. ToBytes and FromBytes carry them as the raw
// byte of the same value, so any byte survives a round trip through a QString.
bool IsUndefinedIn1252(char16_t c) { return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D; }

QByteArray ToBytes(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype runStart = 0;
    // Converts runs of ordinary characters through the codepage. The extra pass at i == size
    // flushes the last run.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !IsUndefinedIn1252(text[i].unicode())) continue;
        bytes += platform::ToCp1252(text.mid(runStart, i - runStart));
        if (i < text.size()) bytes += static_cast<char>(text[i].unicode());
        runStart = i + 1;
    }
    return bytes;
}

QString FromBytes(const QByteArray& bytes) {
    QString text = platform::FromCp1252(bytes);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<char16_t>(static_cast<quint8>(bytes[i]));
        // Windows-1252 gives one character per byte, so index i of the text is byte i.
        if (IsUndefinedIn1252(byte)) text[i] = QChar(byte);
    }
    return text;
}

// One mixing step on 1-based positions: b[i] ^= (f * b[j]) mod 256 ^ b[m].
inline void Mix(QByteArray& b, qsizetype i, qsizetype j, qsizetype m, int f) {
    const int value =
        static_cast<quint8>(b[i - 1]) ^ ((f * static_cast<quint8>(b[j - 1])) & 0xFF) ^ static_cast<quint8>(b[m - 1]);
    b[i - 1] = static_cast<char>(value);
}

} // namespace

// Pass numbers run from 1 to 4. With key_ 1000, pass 1 gives (1000 % 251 + 3) % 256 = 250. With
// key_ −5 it gives −2, which is lifted to 254.
int clsEncryption::factor(int pass) const {
    const Pass& p = kPasses[pass - 1];
    const int f = (key_ % p.modulus + p.addend) % 256;
    return f < 0 ? f + 256 : f;
}

void clsEncryption::renewSalt() {
    for (int k = 0; k < kSaltSize; ++k) {
        const int old = static_cast<quint8>(salt_[k]);
        const double mixed = (kSaltMultiplier * old + kSaltAddend) * platform::Rnd() * (platform::Timer() + 1);
        salt_[k] = static_cast<char>(static_cast<long long>(std::nearbyint(mixed)) % 256);
    }
}

QString clsEncryption::Encrypt(const QString& strString, bool blnSalt) {
    if (key_ == 0) return {};
    QByteArray b = ToBytes(strString);
    if (blnSalt) {
        renewSalt();
        // Two salt bytes go in front of the text and two behind; Decrypt drops the first two and
        // the last two bytes.
        b = salt_.left(2) + b + salt_.mid(2);
    }
    const qsizetype n = b.size();
    if (n == 0) return {};
    const int f1 = factor(1), f2 = factor(2), f3 = factor(3), f4 = factor(4);
    // Each pass reads neighbours it has already rewritten, so the mixing carries along the whole
    // string. Decrypt can undo a pass only by walking it the other way.
    for (qsizetype i = 2; i <= n; ++i) Mix(b, i, i - 1, i - 1, f1);
    for (qsizetype i = n - 1; i >= 1; --i) Mix(b, i, i + 1, i + 1, f2);
    for (qsizetype i = 3; i <= n; ++i) Mix(b, i, i - 1, i - 2, f3);
    for (qsizetype i = n - 2; i >= 1; --i) Mix(b, i, i + 1, i + 2, f4);

    // The new state starts at the middle of the result (n / 2, halves to even), never before its start.
    const qsizetype start = std::max<qsizetype>(1, static_cast<qsizetype>(std::nearbyint(n / 2.0)));
    // For n = 6 the new salt starts at byte 3. For n = 5, 2.5 rounds to 2. For n = 1 the start
    // stays at 1, and the short result is padded with blanks to four bytes.
    salt_ = b.mid(start - 1, kSaltSize).leftJustified(kSaltSize, ' ');
    return FromBytes(b);
}

QString clsEncryption::Decrypt(const QString& strString, bool blnSalt) const {
    if (key_ == 0) return {};
    QByteArray b = ToBytes(strString);
    const qsizetype n = b.size();
    const int f1 = factor(1), f2 = factor(2), f3 = factor(3), f4 = factor(4);
    for (qsizetype i = 1; i <= n - 2; ++i) Mix(b, i, i + 1, i + 2, f4);
    for (qsizetype i = n; i >= 3; --i) Mix(b, i, i - 1, i - 2, f3);
    for (qsizetype i = 1; i <= n - 1; ++i) Mix(b, i, i + 1, i + 1, f2);
    for (qsizetype i = n; i >= 2; --i) Mix(b, i, i - 1, i - 1, f1);
    // Salted text shorter than the four salt bytes decrypts to an empty string.
    if (blnSalt) b = n < kSaltSize ? QByteArray() : b.mid(2, n - kSaltSize);
    return FromBytes(b);
}
