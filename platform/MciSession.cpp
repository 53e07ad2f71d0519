/*
 * Carries out MCI command strings for a set of open devices. SendString parses the text, handles
 * "open" and "close" itself, and passes every other known verb, along with the device found by
 * name, to Command; the answer text is handed back only on success. Open reads the words into an
 * OpenRequest, settles the device type from a type word or the file's extension, opens the sound
 * and adds a device to devices_ under its alias or file name. A device whose play or recording
 * ends by itself calls back on a stream's thread; that call is queued to DeviceEnded, which tidies
 * every device and emits Changed.
 */
#include "platform/MciSession.h"

#include "platform/MciCommand.h"
#include "platform/MciDevice.h"
#include "platform/MciErrors.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace platform {

namespace {

using Type = MciDevice::Type;

// Device types that no device of this system answers to.
bool IsAbsentType(const QString& word) {
    // Naming one of these types answers DeviceNotInstalled rather than InvalidDeviceName; the
    // match ignores case.
    static const QStringList absent{"cdaudio", "sequencer", "vcr", "videodisc", "overlay", "avivideo", "digitalvideo"};
    return absent.contains(word, Qt::CaseInsensitive);
}

// Only waveaudio and mpegvideo (or mpegvideo2) give a type; absent types and any other word give
// nullopt.
std::optional<Type> TypeOf(const QString& word) {
    if (word.compare(u"waveaudio", Qt::CaseInsensitive) == 0) return Type::WaveAudio;
    if (word.compare(u"mpegvideo", Qt::CaseInsensitive) == 0 || word.compare(u"mpegvideo2", Qt::CaseInsensitive) == 0) {
        return Type::MpegVideo;
    }
    return std::nullopt;
}

// A quoted word is never a type word, so a file quoted as "waveaudio" is opened as a file.
bool IsTypeWord(const MciWord& word) { return !word.Quoted && (TypeOf(word.Text) || IsAbsentType(word.Text)); }

// Commands of the classic command set that our devices do not carry out.
bool IsUnsupportedVerb(const QString& verb) {
    static const QStringList verbs{"capability", "configure", "copy",    "cue",     "cut",      "delete",   "freeze",
                                   "info",       "load",      "paste",   "realize", "setaudio", "setvideo", "signal",
                                   "spin",       "step",      "sysinfo", "undo",    "unfreeze", "update"};
    // Compared with case, since the verb already comes in lower case. These verbs pass the
    // known-verb check in SendString and reach a device instead of answering UnrecognizedCommand.
    return verbs.contains(verb);
}

// The file a device is made from, and what opening it takes.
struct OpenRequest {
    QString typeWord;
    // hasElement may be true with an empty element, as for "waveaudio!" with nothing after the
    // "!"; Open answers FilenameRequired for both.
    QString element;
    bool hasElement = false;
    bool isNew = false;
    QString alias;
    bool buffer = false;
    // Set by "style" or "parent"; only an mpegvideo device accepts either.
    bool windowOptions = false;
};

unsigned long ReadOpenItems(const MciCommand& command, OpenRequest& request) {
    // The device word is read three ways: "waveaudio!a.wav" (Bang 9) splits into type "waveaudio"
    // and file "a.wav"; an unquoted type word is a type alone; anything else is the file, or "new"
    // when written unquoted.
    const MciWord& device = command.Device;
    if (device.Bang >= 0) {
        request.typeWord = device.Text.left(device.Bang);
        request.element = device.Text.mid(device.Bang + 1);
        request.hasElement = true;
    } else if (IsTypeWord(device)) {
        request.typeWord = device.Text;
    } else {
        request.element = device.Text;
        request.hasElement = true;
        request.isNew = device.Is(u"new");
    }
    bool shareable = false;
    bool parent = false;
    bool typeGiven = false;
    MciItems items(command.Items);
    while (!items.AtEnd()) {
        const MciWord& word = items.Take();
        qint64 number = 0;
        // These three each take the next word as their value, quoted or not; a missing value
        // answers MissingStringArgument.
        if (word.Is(u"type") || word.Is(u"alias") || word.Is(u"style")) {
            if (items.AtEnd()) return MciErr::MissingStringArgument;
            const QString value = items.Take().Text;
            if (word.Is(u"type")) {
                // A type already given by the device word counts, so "open waveaudio type
                // waveaudio" answers DuplicateFlags.
                if (typeGiven || !request.typeWord.isEmpty()) return MciErr::DuplicateFlags;
                typeGiven = true;
                request.typeWord = value;
            } else if (word.Is(u"alias")) {
                if (!request.alias.isEmpty()) return MciErr::DuplicateFlags;
                request.alias = value;
            } else {
                // A window may take several styles at once.
                request.windowOptions = true;
            }
        } else if (word.Is(u"shareable")) {
            if (shareable) return MciErr::DuplicateFlags;
            shareable = true;
        } else if (word.Is(u"buffer")) {
            if (request.buffer) return MciErr::DuplicateFlags;
            // The number after "buffer" must be a valid 32-bit integer but is not kept.
            if (const unsigned long error = items.TakeNumber(number)) return error;
            request.buffer = true;
        } else if (word.Is(u"parent")) {
            if (parent) return MciErr::DuplicateFlags;
            if (const unsigned long error = items.TakeNumber(number)) return error;
            parent = true;
            request.windowOptions = true;
        } else {
            // Any word not handled above ends the reading with UnrecognizedKeyword, even if it
            // would be valid for another verb.
            return MciErr::UnrecognizedKeyword;
        }
    }
    return MciErr::None;
}

} // namespace

MciSession::MciSession(std::unique_ptr<MciAudio> audio, QObject* parent)
    : MciBackend(parent), audio_(std::move(audio)) {}

MciSession::~MciSession() = default;

std::optional<QString> MciSession::ErrorString(unsigned long code) { return MciErrorText(code); }

// The last parameter is not used. On any error the answer is left empty.
unsigned long MciSession::SendString(const QString& command, QString* answer, qint32) {
    QString reply;
    MciCommand parsed;
    unsigned long result = ParseMciCommand(command, parsed);
    if (result == MciErr::None) {
        static const QStringList known{"close", "open", "pause", "play",   "put",  "record", "resume",
                                       "save",  "seek", "set",   "status", "stop", "where",  "window"};
        if (parsed.Verb == u"open") {
            result = Open(parsed);
        } else if (parsed.Verb == u"close") {
            result = Close(parsed);
        } else if (!known.contains(parsed.Verb) && !IsUnsupportedVerb(parsed.Verb)) {
            result = MciErr::UnrecognizedCommand;
        } else if (parsed.Device.Is(u"all")) {
            result = MciErr::CannotUseAll;
        } else if (const auto device = Find(parsed.Device.Text); device != devices_.end()) {
            (*device)->CheckLost();
            result = Command(**device, parsed, reply);
        } else {
            // A device not open answers DeviceNotInstalled only when it is an unquoted absent type
            // word such as "cdaudio".
            result = IsAbsentType(parsed.Device.Text) && !parsed.Device.Quoted ? MciErr::DeviceNotInstalled
                                                                               : MciErr::InvalidDeviceName;
        }
    }
    if (answer) *answer = result == MciErr::None ? reply : QString();
    return result;
}

unsigned long MciSession::Open(const MciCommand& command) {
    OpenRequest request;
    if (const unsigned long error = ReadOpenItems(command, request)) return error;

    std::optional<Type> type;
    // Without a type word, "new" cannot be given a type and answers MissingParameter; otherwise
    // the extension decides.
    if (!request.typeWord.isEmpty()) {
        if (IsAbsentType(request.typeWord)) return MciErr::DeviceNotInstalled;
        type = TypeOf(request.typeWord);
        if (!type) return MciErr::InvalidDeviceName;
    } else if (request.isNew) {
        return MciErr::MissingParameter;
    } else {
        const QString extension = QFileInfo(request.element).suffix().toLower();
        if (extension == u"wav") {
            type = Type::WaveAudio;
        } else if (extension == u"ogg" || extension == u"oga") {
            type = Type::MpegVideo;
        } else {
            // "open music" with no such file answers InvalidDeviceName, taken as an unknown
            // device; "open song.mp3" answers ExtensionNotFound.
            return extension.isEmpty() && !QFileInfo::exists(request.element) ? MciErr::InvalidDeviceName
                                                                              : MciErr::ExtensionNotFound;
        }
    }
    // "buffer" fits only a wave device and window options only an mpegvideo one; either elsewhere
    // is UnrecognizedKeyword.
    if ((request.buffer && type != Type::WaveAudio) || (request.windowOptions && type != Type::MpegVideo)) {
        return MciErr::UnrecognizedKeyword;
    }
    if (!request.hasElement || request.element.isEmpty()) return MciErr::FilenameRequired;
    if (request.isNew && type != Type::WaveAudio) return MciErr::UnsupportedFunction;
    if (request.isNew && request.alias.isEmpty()) return MciErr::NewRequiresAlias;

    const QString name = request.alias.isEmpty() ? request.element : request.alias;
    // Names are compared without case, so "Song" and "song" clash.
    if (Find(name) != devices_.end()) return MciErr::DuplicateAlias;

    std::unique_ptr<MciSound> sound;
    unsigned long error = MciErr::None;
    if (request.isNew) {
        // A new recording starts in the format the wave device has always started in.
        sound = std::make_unique<MciPcmSound>(MciFormat{11025, 1, 8});
    } else if (type == Type::WaveAudio ||
               QFileInfo(request.element).suffix().compare(u"wav", Qt::CaseInsensitive) == 0) {
        sound = OpenWaveSound(request.element, error);
    } else {
        sound = OpenOggSound(request.element, error);
    }
    if (!sound) return error;
    // Every path above that leaves type empty has returned, so *type is set here. The callback
    // runs on a stream's thread, and the queued call moves DeviceEnded onto this object's thread.
    devices_.push_back(std::make_unique<MciDevice>(*type, name, std::move(sound), *audio_, [this] {
        QMetaObject::invokeMethod(this, &MciSession::DeviceEnded, Qt::QueuedConnection);
    }));
    return MciErr::None;
}

unsigned long MciSession::Close(const MciCommand& command) {
    // "close" takes no words after the device.
    if (!command.Items.isEmpty()) return MciErr::UnrecognizedKeyword;
    if (command.Device.Is(u"all")) {
        devices_.clear();
        return MciErr::None;
    }
    const auto device = Find(command.Device.Text);
    if (device == devices_.end()) return MciErr::InvalidDeviceName;
    // Erasing destroys the device, which closes its streams.
    devices_.erase(device);
    return MciErr::None;
}

std::vector<std::unique_ptr<MciDevice>>::iterator MciSession::Find(const QString& name) {
    // A linear search without regard to case; end() when no device has the name.
    return std::find_if(devices_.begin(), devices_.end(), [&](const std::unique_ptr<MciDevice>& device) {
        return device->Name().compare(name, Qt::CaseInsensitive) == 0;
    });
}

void MciSession::DeviceEnded() {
    // The queued call does not say which device ended, so every device is tidied.
    for (const auto& device : devices_) device->Tidy();
    emit Changed();
}

} // namespace platform
