/*
 * Drives multimedia devices through MCI command strings: each MCI_* method builds a command such
 * as "play <alias> from 0 to 500" and sends it through MCIa_SendCommand. That method trims the
 * command, cuts it at a NUL, adds " notify" and " wait" where asked, sends it to the installed MCI
 * backend and passes any error code to ReportMciError. Most methods trim the alias and return
 * false, without sending anything, when it is blank. Construction closes every open device and
 * opens the volume mixer; destruction ends any pending record wait and closes every device again.
 */
#include "common/cMCI_Adv.h"

#include "common/TrimBlanks.h"
#include "platform/DialogSeams.h"
#include "platform/MciBackend.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QStringList>

using mdlCommon::TrimBlanks;

namespace {

const QString kNoMixerTitle = QStringLiteral("  Error Opening Volume Mixer");
const QString kNoMixerText = QStringLiteral("An error occured while trying to access the volume mixer.");
const QString kMciErrorTitle = QStringLiteral("  MCI ERROR");
const QString kUnknownError = QStringLiteral("Unknown Error");

} // namespace

// The API name shown in the error box as the call that failed.
const QString cMCI_Adv::MciApi = QStringLiteral("mciSendString");

cMCI_Adv::cMCI_Adv() : cMCI_Adv(ResourceModule{}) {}

cMCI_Adv::cMCI_Adv(ResourceModule Resources) : resources_(std::move(Resources)) {
    // Every open device is closed before anything else, without waiting and without showing an
    // error.
    MCI_CloseAll(0, true, false);
    mixer_ = platform::OpenMixer();
    // Without a mixer the user is warned once and no mixer controls are looked up; mixer_ stays
    // empty.
    if (!mixer_) {
        platform::PlatformMsgBox(kNoMixerText, platform::vbExclamation, kNoMixerTitle);
        return;
    }
    // One mixer control is fetched for each of these four lines, in this order.
    for (const platform::MixerLine line : {platform::MixerLine::Speakers, platform::MixerLine::WaveOut,
                                           platform::MixerLine::Synthesizer, platform::MixerLine::CompactDisc}) {
        GetMixerControl(line);
    }
}

cMCI_Adv::~cMCI_Adv() {
    *alive_ = false;
    // A record wait that is still running is ended, so its event loop does not outlive the object.
    if (recordWait_) recordWait_->quit();
    MCI_CloseAll(0, true, false);
}

bool cMCI_Adv::MCI_Close(const QString& DeviceAlias, qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors) {
    return SendToAlias(QStringLiteral("close "), DeviceAlias, {}, hCallbackProc, WaitToComplete, ShowErrors);
}

bool cMCI_Adv::MCI_CloseAll(qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors) {
    return SendSimple(QStringLiteral("close all"), hCallbackProc, WaitToComplete, ShowErrors);
}

bool cMCI_Adv::MCI_Door(const QString& DeviceAlias, bool OpenDoor, qint32 hCallbackProc, bool WaitToComplete,
                        bool ShowErrors) {
    // For example, alias "cd" with OpenDoor gives "Set cd door open".
    return SendToAlias(QStringLiteral("Set "), DeviceAlias,
                       OpenDoor ? QStringLiteral(" door open") : QStringLiteral(" door closed"), hCallbackProc,
                       WaitToComplete, ShowErrors);
}

bool cMCI_Adv::MCI_Open(const QString& DeviceAlias, qint32 DeviceType, const QString& FilePath, bool Shareable,
                        qint16 BufferSize, qint32 Parent_Handle, bool Style_Child, bool Style_Overlapped,
                        bool Style_Popup, const QString& Style_Type, qint32 hCallbackProc, bool ShowErrors) {
    const QString style = TrimBlanks(Style_Type);
    const QString alias = TrimBlanks(DeviceAlias);
    if (alias.isEmpty()) return false;
    // GetShortPath gives the absolute path, or "" when the file is not there, so found is true
    // only for an existing file.
    const QString path = GetShortPath(TrimBlanks(FilePath));
    const bool found = !path.isEmpty() && QFileInfo::exists(path);

    // Indexed by DeviceType - 1, so DeviceType 5 gives "mpegvideo"; types 1 and 4 both name
    // cdaudio, but type 1 is built in the drive-letter form below.
    static const char* const TypeWords[] = {"cdaudio",    "avivideo", "Sequencer", "cdaudio", "mpegvideo",
                                            "mpegvideo2", "vcr",      "videodisc", "overlay"};
    const bool known = DeviceType >= 1 && DeviceType <= 9;
    const QString typeWord = known ? QLatin1String(TypeWords[DeviceType - 1]) : QString();
    // Every open command carries " wait", so the open always waits, whatever the caller passes.
    const QString aliasPart = QStringLiteral(" alias ") + alias + QStringLiteral(" wait");
    const auto windowOptions = [&] {
        QString options;
        if (Parent_Handle != 0) options += QStringLiteral(" parent ") + QString::number(Parent_Handle);
        if (Shareable) options += QStringLiteral(" shareable");
        if (Style_Child) options += QStringLiteral(" style child");
        if (Style_Overlapped) options += QStringLiteral(" style overlapped");
        if (Style_Popup) options += QStringLiteral(" style popup");
        if (!style.isEmpty()) options += QStringLiteral(" style ") + style;
        return options;
    };

    QString command;
    if (DeviceType == 1) {
        // The drive comes from the path's first character: "D:/a.cda" gives "open d: type cdaudio
        // alias cd wait", while a path starting with "/", or no path at all, gives "open cdaudio
        // alias cd wait".
        const QChar first = path.isEmpty() ? QChar() : path.at(0).toLower();
        command = first >= u'a' && first <= u'z'
                      ? QStringLiteral("open ") + first + QStringLiteral(": type ") + typeWord
                      : QStringLiteral("open ") + typeWord;
        command += aliasPart;
        if (Shareable) command += QStringLiteral(" shareable");
    } else if (known) {
        // The file is named only when it exists, as in "open mpegvideo!"/v/a.mpg" alias v wait";
        // otherwise only the device type is opened.
        command =
            QStringLiteral("open ") + typeWord + (found ? QLatin1Char('!') + QuotedPath(path) : QString()) + aliasPart;
        // avivideo, mpegvideo, mpegvideo2 and overlay take the window options; the other types
        // take only a positive buffer size (cdaudio type 4 alone) and shareable.
        if (DeviceType == 2 || DeviceType == 5 || DeviceType == 6 || DeviceType == 9) {
            command += windowOptions();
        } else {
            if (DeviceType == 4 && BufferSize > 0) command += QStringLiteral(" buffer ") + QString::number(BufferSize);
            if (Shareable) command += QStringLiteral(" shareable");
        }
    } else {
        // With a type outside 1..9 the file itself names the device, so it must exist.
        if (!found) return false;
        command = QStringLiteral("open ") + QuotedPath(path) + aliasPart + windowOptions();
    }
    QString unused;
    // The wait is already in aliasPart, so WaitToComplete is false here; a callback still adds "
    // notify".
    return MCIa_SendCommand(command, false, unused, hCallbackProc, false, ShowErrors);
}

bool cMCI_Adv::MCI_Pause(const QString& DeviceAlias, qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors) {
    return SendToAlias(QStringLiteral("pause "), DeviceAlias, {}, hCallbackProc, WaitToComplete, ShowErrors);
}

bool cMCI_Adv::MCI_Play(const QString& DeviceAlias, bool SpecifyStartPosition, qint32 StartPosition,
                        bool SpecifyEndPosition, qint32 EndPosition, bool PlayFullScreen, bool RepeatPlay,
                        qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors) {
    QString rest;
    // The options follow in a fixed order: "play v from 0 to 500 repeat fullscreen".
    if (SpecifyStartPosition) rest += QStringLiteral(" from ") + QString::number(StartPosition);
    if (SpecifyEndPosition) rest += QStringLiteral(" to ") + QString::number(EndPosition);
    if (RepeatPlay) rest += QStringLiteral(" repeat");
    if (PlayFullScreen) rest += QStringLiteral(" fullscreen");
    return SendToAlias(QStringLiteral("play "), DeviceAlias, rest, hCallbackProc, WaitToComplete, ShowErrors);
}

bool cMCI_Adv::MCI_Resume(const QString& DeviceAlias, qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors) {
    return SendToAlias(QStringLiteral("resume "), DeviceAlias, {}, hCallbackProc, WaitToComplete, ShowErrors);
}

bool cMCI_Adv::MCI_Seek(const QString& DeviceAlias, qint32 SeekPosistion, qint32 hCallbackProc, bool WaitToComplete,
                        bool ShowErrors) {
    return SendToAlias(QStringLiteral("seek "), DeviceAlias, QStringLiteral(" to ") + QString::number(SeekPosistion),
                       hCallbackProc, WaitToComplete, ShowErrors);
}

bool cMCI_Adv::MCI_SeekBeginning(const QString& DeviceAlias, qint32 hCallbackProc, bool WaitToComplete,
                                 bool ShowErrors) {
    return SendToAlias(QStringLiteral("seek "), DeviceAlias, QStringLiteral(" to start"), hCallbackProc, WaitToComplete,
                       ShowErrors);
}

bool cMCI_Adv::MCI_SeekEnd(const QString& DeviceAlias, qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors) {
    return SendToAlias(QStringLiteral("seek "), DeviceAlias, QStringLiteral(" to end"), hCallbackProc, WaitToComplete,
                       ShowErrors);
}

bool cMCI_Adv::MCI_Set(const QString& DeviceAlias, const QString& ControlSettingString, qint32 hCallbackProc,
                       bool ShowErrors) {
    // A set command always waits for completion.
    return SendToAlias(QStringLiteral("set "), DeviceAlias, QLatin1Char(' ') + ControlSettingString, hCallbackProc,
                       true, ShowErrors);
}

bool cMCI_Adv::MCI_Status(const QString& DeviceAlias, const QString& StatusRequestString, QString& Return_Status,
                          qint32 hCallbackProc, bool ShowErrors) {
    // The result is cleared first, so a blank alias also leaves it empty.
    Return_Status.clear();
    const QString alias = TrimBlanks(DeviceAlias);
    if (alias.isEmpty()) return false;
    return MCIa_SendCommand(QStringLiteral("status ") + alias + QLatin1Char(' ') + StatusRequestString, true,
                            Return_Status, hCallbackProc, true, ShowErrors);
}

bool cMCI_Adv::MCI_Stop(const QString& DeviceAlias, qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors) {
    return SendToAlias(QStringLiteral("stop "), DeviceAlias, {}, hCallbackProc, WaitToComplete, ShowErrors);
}

bool cMCI_Adv::MCIa_MoveVideo(const QString& DeviceAlias, bool MoveWindowLocation, qint32 Window_Left,
                              qint32 Window_Top, qint32 Window_Width, qint32 Window_Height,
                              bool DisplayVideoOnEntireWindow, qint32 Dest_Left, qint32 Dest_Top, qint32 Dest_Width,
                              qint32 Dest_Height, bool UseEntireSourceImage, qint32 Source_Left, qint32 Source_Top,
                              qint32 Source_Width, qint32 Source_Height, qint32 hCallbackProc, bool WaitToComplete,
                              bool ShowErrors) {
    const QString alias = TrimBlanks(DeviceAlias);
    if (alias.isEmpty()) return false;
    const auto rectangle = [](qint32 left, qint32 top, qint32 width, qint32 height) {
        return QStringLiteral(" at %1 %2 %3 %4").arg(left).arg(top).arg(width).arg(height);
    };
    const QString put = QStringLiteral("put ") + alias;
    // The commands run in this order: window, window client, source, the optional window move,
    // then destination. The first failure stops the run and leaves the earlier commands in effect.
    QStringList commands{
        put + QStringLiteral(" window"), put + QStringLiteral(" window client"),
        put + QStringLiteral(" source") +
            (UseEntireSourceImage ? QString() : rectangle(Source_Left, Source_Top, Source_Width, Source_Height))};
    if (MoveWindowLocation) {
        commands.append(put + QStringLiteral(" window") +
                        rectangle(Window_Left, Window_Top, Window_Width, Window_Height));
    }
    commands.append(put + QStringLiteral(" destination") +
                    (DisplayVideoOnEntireWindow ? QString() : rectangle(Dest_Left, Dest_Top, Dest_Width, Dest_Height)));
    for (const QString& command : commands) {
        if (!SendSimple(command, hCallbackProc, WaitToComplete, ShowErrors)) return false;
    }
    return true;
}

bool cMCI_Adv::MCIa_SendCommand(const QString& CommandString, bool UseReturnString, QString& Return_Result,
                                qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors) {
    Return_Result.clear();
    QString command = TrimBlanks(CommandString);
    if (command.isEmpty()) return false;
    // Only the text before the first NUL is sent.
    if (const qsizetype nul = command.indexOf(QChar(u'\0')); nul >= 0) command.truncate(nul);
    // A command that was nothing but what stood before a NUL is no command either.
    if (command.isEmpty()) return false;
    const QString upper = command.toUpper();
    // The check ignores case through upper, so a command that already has " Wait" is not given a
    // second one; "play v" with a callback and a wait becomes "play v notify wait".
    if (hCallbackProc != 0 && !upper.contains(QLatin1String(" NOTIFY"))) command += QStringLiteral(" notify");
    if (WaitToComplete && !upper.contains(QLatin1String(" WAIT"))) command += QStringLiteral(" wait");

    QString answer;
    // The backend is asked for an answer only when the caller wants one.
    const unsigned long code = SendRaw(command, UseReturnString ? &answer : nullptr, hCallbackProc);
    // The answer is cut at its first NUL; without one, left(-1) keeps the whole answer.
    if (UseReturnString) Return_Result = answer.left(answer.indexOf(QChar(u'\0')));
    qint32 number = 0;
    QString text;
    // The error number and text are not kept here; they reach the user only when ShowErrors is
    // set.
    ReportMciError(code, MciApi, ShowErrors, number, text);
    return code == 0;
}

QString cMCI_Adv::QuotedPath(const QString& Path) {
    QString doubled = Path;
    // Quotes inside the path are doubled, so a"b becomes "a""b".
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QString cMCI_Adv::GetShortPath(const QString& Path) const {
    // No short names on this system: the full path in its own case, "" for a path that is not there.
    if (Path.isEmpty()) return {};
    const QFileInfo file(Path);
    return file.exists() ? file.absoluteFilePath() : QString();
}

bool cMCI_Adv::ReportMciError(unsigned long Code, const QString& Api, bool ShowErrors, qint32& Number,
                              QString& Text) const {
    Number = 0;
    Text.clear();
    if (Code == 0) return false;
    Number = LoWord(qint32(Code));
    const std::optional<QString> system = platform::CurrentMciBackend().ErrorString(quint32(Number));
    // The backend's text is cut at a NUL, and "Unknown Error" is used when the backend has no text
    // for the number.
    Text = system ? system->left(system->indexOf(QChar(u'\0'))) : kUnknownError;
    // A text starting with "MMSYSTEM" in any case loses its first word, so "MMSYSTEMxyz Device
    // busy" becomes "Device busy"; without a space, indexOf gives -1 and the whole text stays.
    if (Text.left(8).compare(QLatin1String("MMSYSTEM"), Qt::CaseInsensitive) == 0) {
        Text = Text.mid(Text.indexOf(QLatin1Char(' ')) + 1);
    }
    if (ShowErrors) {
        const QString cr = QStringLiteral("\r");
        platform::PlatformMsgBox(QStringLiteral("The following error occured while calling the ") +
                                     (Api.isEmpty() ? QStringLiteral("last") : Api) + QStringLiteral(" MCI API:") + cr +
                                     cr + QStringLiteral("Error Number = ") + QString::number(Number) + cr +
                                     QStringLiteral("Error Description = ") + Text,
                                 platform::vbExclamation | platform::vbOKOnly, kMciErrorTitle);
    }
    // True means an error was reported, whether or not it was shown.
    return true;
}

bool cMCI_Adv::SendSimple(const QString& Command, qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors) {
    QString unused;
    return MCIa_SendCommand(Command, false, unused, hCallbackProc, WaitToComplete, ShowErrors);
}

bool cMCI_Adv::SendToAlias(const QString& Verb, const QString& DeviceAlias, const QString& Rest, qint32 hCallbackProc,
                           bool WaitToComplete, bool ShowErrors) {
    // A blank alias sends nothing; otherwise verb, alias and rest are joined directly, so Rest
    // must begin with its own space.
    const QString alias = TrimBlanks(DeviceAlias);
    if (alias.isEmpty()) return false;
    return SendSimple(Verb + alias + Rest, hCallbackProc, WaitToComplete, ShowErrors);
}

unsigned long cMCI_Adv::SendRaw(const QString& Command, QString* Answer, qint32 hCallbackProc) const {
    // Every command reaches the MCI backend through this single call.
    return platform::CurrentMciBackend().SendString(Command, Answer, hCallbackProc);
}
