// The commands an open device carries out.
#include "platform/MciCommand.h"
#include "platform/MciDevice.h"
#include "platform/MciErrors.h"
#include "platform/MciSession.h"

#include <QStringList>

namespace platform {

namespace {

using Type = MciDevice::Type;
using TimeFormat = MciDevice::TimeFormat;

// Reads "from n" and "to n" and the flags a command allows, each once.
struct PlayItems {
    // Each bound stays empty when its word is absent; Play and Record receive the optionals as
    // they are.
    std::optional<qint64> from;
    std::optional<qint64> to;
    // Lower-cased, in the order given, with no duplicates.
    QStringList flags;
};

// Walks the words once. "from" and "to" take the number after them, and any other word must be an
// allowed flag. A quoted word becomes an empty flag that no list holds, so a quoted "repeat" is
// refused. The first error is returned, and out may be partly filled by then. For example, "from
// 100 to 500 repeat" with repeat allowed gives from 100, to 500 and flags {repeat}, while "from 1
// from 2" gives DuplicateFlags.
unsigned long ReadPlayItems(const QList<MciWord>& words, const QStringList& allowedFlags, PlayItems& out) {
    MciItems items(words);
    while (!items.AtEnd()) {
        const MciWord& word = items.Take();
        if (word.Is(u"from") || word.Is(u"to")) {
            std::optional<qint64>& target = word.Is(u"from") ? out.from : out.to;
            if (target) return MciErr::DuplicateFlags;
            qint64 value = 0;
            // TakeNumber's error is passed on unchanged.
            if (const unsigned long error = items.TakeNumber(value)) return error;
            target = value;
            continue;
        }
        const QString flag = word.Quoted ? QString() : word.Text.toLower();
        if (!allowedFlags.contains(flag)) return MciErr::UnrecognizedKeyword;
        if (out.flags.contains(flag)) return MciErr::DuplicateFlags;
        out.flags.append(flag);
    }
    return MciErr::None;
}

// Reads every item before changing anything, so a bad item leaves the device as it was. The wave
// format is then checked and set as a whole, and the time format last. Wave items start from the
// device's current format, so "channels 2" alone keeps its rate and bits.
unsigned long Set(MciDevice& device, const QList<MciWord>& words) {
    std::optional<TimeFormat> timeFormat;
    MciFormat format = device.Format();
    bool formatChanged = false;
    std::optional<qint64> alignment;
    std::optional<qint64> bytesPerSec;
    MciItems items(words);
    // A bare set names nothing to change.
    if (items.AtEnd()) return MciErr::MissingParameter;
    while (!items.AtEnd()) {
        const MciWord& word = items.Take();
        qint64 value = 0;
        if (word.Is(u"time")) {
            if (!items.TakeIf(u"format")) return MciErr::UnrecognizedKeyword;
            if (items.AtEnd()) return MciErr::MissingParameter;
            const MciWord& name = items.Take();
            if (name.Is(u"milliseconds") || name.Is(u"ms")) {
                timeFormat = TimeFormat::Milliseconds;
            } else if (name.Is(u"samples")) {
                timeFormat = TimeFormat::Samples;
            } else if (name.Is(u"bytes")) {
                timeFormat = TimeFormat::Bytes;
            } else {
                return MciErr::BadTimeFormat;
            }
            continue;
        }
        // This layer has no door to open or close.
        if (word.Is(u"door")) return MciErr::UnsupportedFunction;
        const bool waveItem = word.Is(u"samplespersec") || word.Is(u"channels") || word.Is(u"bitspersample") ||
                              word.Is(u"alignment") || word.Is(u"bytespersec") || word.Is(u"format");
        // Wave items belong to waveaudio only; on mpegvideo they read as unknown words.
        if (!waveItem || device.DeviceType() != Type::WaveAudio) return MciErr::UnrecognizedKeyword;
        if (word.Is(u"format")) {
            if (!items.TakeIf(u"tag")) return MciErr::UnrecognizedKeyword;
            if (items.AtEnd()) return MciErr::MissingParameter;
            // Only pcm is accepted. The format holds no tag, so the word is checked and nothing is
            // stored.
            if (!items.Take().Is(u"pcm")) return MciErr::BadConstant;
            continue;
        }
        if (const unsigned long error = items.TakeNumber(value)) return error;
        // alignment and bytespersec are not stored; they are only checked against the format the
        // other items make.
        if (word.Is(u"alignment")) {
            alignment = value;
        } else if (word.Is(u"bytespersec")) {
            bytesPerSec = value;
        } else {
            int& field = word.Is(u"samplespersec") ? format.Rate : word.Is(u"channels") ? format.Channels : format.Bits;
            field = int(value);
            formatChanged = true;
        }
    }
    if (formatChanged || alignment || bytesPerSec) {
        // Checked against the final format, so item order does not matter. samplespersec 22050,
        // channels 2 and bitspersample 16 give BlockAlign 4, so alignment must be 4 and
        // bytespersec 88200 (22050 × 4).
        const bool valid = format.Rate >= 1000 && format.Rate <= 384000 && format.Channels >= 1 &&
                           format.Channels <= MciMaxChannels && (format.Bits == 8 || format.Bits == 16) &&
                           (!alignment || *alignment == format.BlockAlign()) &&
                           (!bytesPerSec || *bytesPerSec == qint64(format.Rate) * format.BlockAlign());
        if (!valid) return MciErr::OutOfRange;
        if (const unsigned long error = device.SetWaveFormat(format)) return error;
    }
    // The time format is set only after any wave format has been accepted.
    return timeFormat ? device.SetTimeFormat(*timeFormat) : MciErr::None;
}

// Joins the lower-cased words with single blanks and matches the whole phrase, so "Time Format"
// asks for "time format". Quoted words are refused, and any extra word makes the phrase unknown.
unsigned long Status(const MciDevice& device, const QList<MciWord>& words, QString& answer) {
    QStringList item;
    for (const MciWord& word : words) {
        if (word.Quoted) return MciErr::UnrecognizedKeyword;
        item.append(word.Text.toLower());
    }
    const QString asked = item.join(u' ');
    const MciFormat format = device.Format();
    const bool wave = device.DeviceType() == Type::WaveAudio;
    if (asked.isEmpty()) return MciErr::MissingParameter;
    if (asked == u"mode") {
        answer = device.Mode();
    } else if (asked == u"position") {
        answer = QString::number(device.Position());
    } else if (asked == u"length") {
        answer = QString::number(device.Length());
    } else if (asked == u"start position") {
        // Positions always count from the start of the sound.
        answer = QStringLiteral("0");
    } else if (asked == u"ready") {
        answer = device.Ready() ? QStringLiteral("true") : QStringLiteral("false");
    } else if (asked == u"media present") {
        answer = QStringLiteral("true");
    } else if (asked == u"device type") {
        answer = wave ? QStringLiteral("waveaudio") : QStringLiteral("mpegvideo");
    } else if (asked == u"time format") {
        const TimeFormat timeFormat = device.CurrentTimeFormat();
        // Milliseconds answers for any format that is neither samples nor bytes.
        answer = timeFormat == TimeFormat::Samples ? QStringLiteral("samples")
                 : timeFormat == TimeFormat::Bytes ? QStringLiteral("bytes")
                                                   : QStringLiteral("milliseconds");
    } else if (wave && asked == u"samplespersec") {
        answer = QString::number(format.Rate);
    } else if (wave && asked == u"channels") {
        answer = QString::number(format.Channels);
    } else if (wave && asked == u"bitspersample") {
        answer = QString::number(format.Bits);
    } else if (wave && asked == u"alignment") {
        answer = QString::number(format.BlockAlign());
    } else if (wave && asked == u"bytespersec") {
        // Widened before multiplying; 44100 × 4 answers 176400.
        answer = QString::number(qint64(format.Rate) * format.BlockAlign());
    } else if (wave && asked == u"format tag") {
        answer = QStringLiteral("pcm");
    } else {
        return MciErr::UnrecognizedKeyword;
    }
    return MciErr::None;
}

} // namespace

// Dispatches on the verb, checks the items, then leaves the work to the device's methods.
// command.Wait reaches Play and Record only.
unsigned long MciSession::Command(MciDevice& device, const MciCommand& command, QString& answer) {
    const QString& verb = command.Verb;
    const bool wave = device.DeviceType() == Type::WaveAudio;
    if (verb == u"play") {
        PlayItems items;
        // Waveaudio allows no flags on play. Fullscreen is accepted on mpegvideo but has no
        // effect, because only repeat reaches the device.
        const QStringList flags = wave ? QStringList{} : QStringList{"repeat", "fullscreen"};
        if (const unsigned long error = ReadPlayItems(command.Items, flags, items)) return error;
        return device.Play(items.from, items.to, items.flags.contains(u"repeat"), command.Wait);
    }
    if (verb == u"record") {
        PlayItems items;
        if (const unsigned long error = ReadPlayItems(command.Items, {"insert", "overwrite"}, items)) return error;
        // insert and overwrite place the recording differently, so naming both is refused.
        if (items.flags.size() > 1) return MciErr::FlagsNotCompatible;
        return device.Record(items.from, items.to, items.flags.contains(u"insert"), command.Wait);
    }
    if (verb == u"stop" || verb == u"pause" || verb == u"resume") {
        if (!command.Items.isEmpty()) return MciErr::UnrecognizedKeyword;
        if (verb == u"stop") device.Stop();
        if (verb == u"pause") device.Pause();
        if (verb == u"resume") device.Resume();
        return MciErr::None;
    }
    if (verb == u"seek") {
        MciItems items(command.Items);
        // Only "seek to ..." is known: with no words the position is missing, and with another
        // word the keyword is unknown.
        if (!items.TakeIf(u"to")) return items.AtEnd() ? MciErr::MissingParameter : MciErr::UnrecognizedKeyword;
        if (items.AtEnd()) return MciErr::MissingParameter;
        std::optional<qint64> position;
        if (items.TakeIf(u"start")) {
            // start gives 0, while end leaves the position empty.
            position = 0;
        } else if (!items.TakeIf(u"end")) {
            qint64 value = 0;
            if (const unsigned long error = items.TakeNumber(value)) return error;
            position = value;
        }
        if (!items.AtEnd()) return MciErr::UnrecognizedKeyword;
        return device.Seek(position);
    }
    if (verb == u"set") return Set(device, command.Items);
    if (verb == u"status") return Status(device, command.Items, answer);
    if (verb == u"save") {
        // save takes exactly one word, the file name, and passes its text as given.
        if (command.Items.isEmpty()) return MciErr::FilenameRequired;
        if (command.Items.size() > 1) return MciErr::UnrecognizedKeyword;
        return device.Save(command.Items.first().Text);
    }
    // There is no window, so the window verbs answer NoWindow rather than UnsupportedFunction.
    if (verb == u"put" || verb == u"where" || verb == u"window") return MciErr::NoWindow;
    return MciErr::UnsupportedFunction;
}

} // namespace platform
