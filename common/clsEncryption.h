#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// A small keyed text cipher of our own: four mixing passes over the Windows-1252 bytes of a text, each
// combining a byte with one or two neighbours through a factor drawn from the key, optionally with four
// salt bytes wrapped around the text. It obscures; it protects nothing and is used for no secret.
//
// Every byte value 0..255 stands for one character (the five values Windows-1252 leaves undefined for the
// C1 control characters of the same number, as Windows maps them), so a cipher text carried as a QString
// deciphers exactly. Characters outside the code page become "?" before mixing.
//
// Cases the algorithm leaves open:
// - Key 0 switches the cipher off: both operations return "".
// - Negative keys: each pass factor is reduced to 0..255, so any key enciphers and deciphers alike.
// - An empty text without salt gives "" and leaves the salt state as it was.
// - Texts of 1 to 3 bytes: passes that need more neighbours do nothing; the new salt state is taken from
//   the first byte on when the middle of the text would lie before it.
// - Decrypt with salt of a text shorter than the 4 salt bytes gives "".
class clsEncryption {
public:
    qint32 Key() const { return key_; }
    void setKey(qint32 key) { key_ = key; }

    // Text of the same length, 4 characters longer with salt; "" when Key is 0. Renews the salt state.
    QString Encrypt(const QString& strString, bool blnSalt);
    // The deciphered text, without the 4 salt characters when blnSalt; "" when Key is 0.
    QString Decrypt(const QString& strString, bool blnSalt) const;

private:
    int factor(int pass) const;
    void renewSalt();

    qint32 key_ = 0;
    QByteArray salt_ = QByteArrayLiteral("\x5A\x17\xC3\x8E");
};
