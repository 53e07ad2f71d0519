#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace platform {

// One word of an MCI command string. Words are parted by blanks or tabs; a part written in double quotes
// (a doubled quote stands for a quote) keeps its blanks and is never a keyword, so a path may hold blanks,
// quotes and any letters. Case is kept everywhere; keywords are compared without regard to case.
struct MciWord {
    QString Text;
    bool Quoted = false;
    // Where in Text the first "!" outside quotes stands (a "type!file" element); -1 when there is none.
    qsizetype Bang = -1;

    bool Is(QStringView keyword) const { return !Quoted && Text.compare(keyword, Qt::CaseInsensitive) == 0; }
};

// A command string taken apart: the command word in lower case, the device word, and the words after it,
// with "wait" and "notify" taken out wherever they stand.
struct MciCommand {
    QString Verb;
    MciWord Device;
    QList<MciWord> Items;
    bool Wait = false;
    bool Notify = false;
};

// Takes text apart into out. Answers 0, or the MCI error: MissingCommandString when there are no words,
// NoClosingQuote, DuplicateFlags for a second "wait" or "notify", MissingParameter when the device word is
// missing.
unsigned long ParseMciCommand(const QString& text, MciCommand& out);

// Reads the words after the device one by one.
class MciItems {
public:
    explicit MciItems(const QList<MciWord>& items) : items_(items) {}

    bool AtEnd() const { return next_ >= items_.size(); }
    const MciWord& Peek() const { return items_[next_]; }
    const MciWord& Take() { return items_[next_++]; }
    // Takes the next word when it is the keyword.
    bool TakeIf(QStringView keyword);
    // Takes the next word as a whole decimal number (a leading minus allowed). Answers 0, MissingParameter
    // when there is no next word, BadInteger when it is no number that fits 32 bits.
    unsigned long TakeNumber(qint64& value);

private:
    const QList<MciWord>& items_;
    qsizetype next_ = 0;
};

} // namespace platform
