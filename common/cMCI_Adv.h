#pragma once

#include "platform/Mixer.h"

#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

class QEventLoop;

// The multimedia class: drives the multimedia devices through MCI command strings (the MCI backend in use,
// see platform/MciBackend.h), shows a refused command in a box of its own, records what one device plays
// into a new wave file, reads and sets the levels of four lines of the audio mixer, and reads the
// deliverable's own resources.
//
// Creating an object closes every MCI device of the process and opens the mixer, telling the user in a
// box when there is none; releasing it closes every device again and the mixer. Each object holds its own
// mixer. Both deliverables use this one class, compiled once into the control library.
//
// Paths keep their case and go into commands in quotes; commands are text, never handed to a shell.
class cMCI_Adv {
public:
    // Where the resource members read a deliverable's resources: its pictures, kept as Qt resources under
    // ":/<Module>/<type>/<number>" (or under PictureRoot when it is not empty), and the resource file it
    // reads as data, which holds string tables and typed resources (the help-data library beside the
    // program when ResourceFile is empty).
    struct ResourceModule {
        QString Module = QStringLiteral("Tolvane-Zedu");
        QString PictureRoot;
        QString ResourceFile;
    };

    cMCI_Adv();
    explicit cMCI_Adv(ResourceModule Resources);
    ~cMCI_Adv();
    cMCI_Adv(const cMCI_Adv&) = delete;
    cMCI_Adv& operator=(const cMCI_Adv&) = delete;

    // --- MCI commands. An alias or command that is empty after trimming gives False and sends nothing. ---
    bool MCI_Close(const QString& DeviceAlias, qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors);
    bool MCI_CloseAll(qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors);
    bool MCI_Door(const QString& DeviceAlias, bool OpenDoor, qint32 hCallbackProc, bool WaitToComplete,
                  bool ShowErrors);
    // DeviceType 1 and 4 cdaudio, 2 avivideo, 3 Sequencer, 5 mpegvideo, 6 mpegvideo2, 7 vcr, 8 videodisc,
    // 9 overlay; any other opens FilePath by its extension, and a missing file gives False without a box.
    bool MCI_Open(const QString& DeviceAlias, qint32 DeviceType, const QString& FilePath, bool Shareable,
                  qint16 BufferSize, qint32 Parent_Handle, bool Style_Child, bool Style_Overlapped, bool Style_Popup,
                  const QString& Style_Type, qint32 hCallbackProc, bool ShowErrors);
    bool MCI_Pause(const QString& DeviceAlias, qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors);
    bool MCI_Play(const QString& DeviceAlias, bool SpecifyStartPosition, qint32 StartPosition, bool SpecifyEndPosition,
                  qint32 EndPosition, bool PlayFullScreen, bool RepeatPlay, qint32 hCallbackProc, bool WaitToComplete,
                  bool ShowErrors);
    bool MCI_Resume(const QString& DeviceAlias, qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors);
    bool MCI_Seek(const QString& DeviceAlias, qint32 SeekPosistion, qint32 hCallbackProc, bool WaitToComplete,
                  bool ShowErrors);
    bool MCI_SeekBeginning(const QString& DeviceAlias, qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors);
    bool MCI_SeekEnd(const QString& DeviceAlias, qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors);
    bool MCI_Set(const QString& DeviceAlias, const QString& ControlSettingString, qint32 hCallbackProc,
                 bool ShowErrors);
    // The device's answer goes to Return_Status ("" when the command is refused or not sent).
    bool MCI_Status(const QString& DeviceAlias, const QString& StatusRequestString, QString& Return_Status,
                    qint32 hCallbackProc, bool ShowErrors);
    bool MCI_Stop(const QString& DeviceAlias, qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors);
    // Places a video device's window, source and destination; stops at the first refused command.
    bool MCIa_MoveVideo(const QString& DeviceAlias, bool MoveWindowLocation, qint32 Window_Left, qint32 Window_Top,
                        qint32 Window_Width, qint32 Window_Height, bool DisplayVideoOnEntireWindow, qint32 Dest_Left,
                        qint32 Dest_Top, qint32 Dest_Width, qint32 Dest_Height, bool UseEntireSourceImage,
                        qint32 Source_Left, qint32 Source_Top, qint32 Source_Width, qint32 Source_Height,
                        qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors);
    // Ends a running MCIa_RecordWave, which then saves what it has.
    void MCIa_RecordCancel();
    // Records what the device open under IN_DeviceAlias plays into the new wave file OUT_FilePath, through a
    // wave device opened under OUT_DeviceAlias. Holds the caller until the recording ends, letting events
    // run meanwhile (waiting for them, not polling). Releasing the object from such an event ends the
    // recording unsaved, and the call then answers False.
    bool MCIa_RecordWave(const QString& OUT_DeviceAlias, const QString& OUT_FilePath, qint32 OUT_BitsPerSample,
                         qint32 OUT_Channels, qint32 OUT_SamplesPerSec, const QString& IN_DeviceAlias,
                         bool IN_SpecifyStartPosition, qint32 IN_StartPosition, bool IN_SpecifyEndPosition,
                         qint32 IN_EndPosition, qint32 RecordInterval, qint32 hCallbackProc, bool ShowErrors);
    // Sends any command: cut at a NUL, " notify" added for a callback, " wait" added for WaitToComplete,
    // each unless the command holds it already. With UseReturnString the answer goes to Return_Result,
    // which is "" first in every case.
    bool MCIa_SendCommand(const QString& CommandString, bool UseReturnString, QString& Return_Result,
                          qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors);

    // --- Mixer levels: read from the mixer at every read (0 when it refuses or the line has no volume
    // control); written clamped to the line's bounds. The bounds are those found at creation, 0 without. ---
    qint32 MCIa_VolumeCD() const;
    void setMCIa_VolumeCD(qint32 NewValue);
    qint32 MCIa_VolumeCD_Max() const;
    qint32 MCIa_VolumeCD_Min() const;
    qint32 MCIa_VolumeMIDI() const;
    void setMCIa_VolumeMIDI(qint32 NewValue);
    qint32 MCIa_VolumeMIDI_Max() const;
    qint32 MCIa_VolumeMIDI_Min() const;
    qint32 MCIa_VolumeSystem() const;
    void setMCIa_VolumeSystem(qint32 NewValue);
    qint32 MCIa_VolumeSystem_Max() const;
    qint32 MCIa_VolumeSystem_Min() const;
    qint32 MCIa_VolumeWAVE() const;
    void setMCIa_VolumeWAVE(qint32 NewValue);
    qint32 MCIa_VolumeWAVE_Max() const;
    qint32 MCIa_VolumeWAVE_Min() const;

    // --- Resources and drives. ---
    // RES_Type: 0 bitmap, 1 icon, 2 cursor (a QPixmap), 3 string-table entry (a QString), 4 resource of the
    // type named RES_Name (a QByteArray); any other kind gives True and an empty value. RES_ID 1 to 32767.
    bool RES_Extract(QVariant& Return_Resource, qint32 RES_ID, qint32 RES_Type, const QString& RES_Name,
                     bool ShowErrors);
    // Writes the resource to FileToExtractTo (pictures as BMP, text as UTF-8 without a final line break). An
    // existing file stays as it is, with True, unless OverwriteIfExists.
    bool RES_Save(const QString& FileToExtractTo, qint32 RES_ID, qint32 RES_Type, const QString& RES_Name,
                  bool OverwriteIfExists, bool ShowErrors);
    // This system has no drive letters: no letter is a compact-disc drive.
    qint16 OS_GetCdCount() const;
    // "Invalid Drive Letter" for anything but one character; every single character names no drive root
    // here and gives "Unknown".
    QString OS_CheckDriveType(const QString& DriveLetter) const;
    // The first four characters (Windows-1252 codes, first lowest) as a signed 32-bit number; missing
    // characters count as 0.
    qint32 StringToLong(const QString& strValue) const;

private:
    static constexpr std::size_t LineCount = 4;
    // The name the error box gives the call that sends command strings.
    static const QString MciApi;

    QString GetShortPath(const QString& Path) const;
    // A path as one word of a command: in quotes, a quote inside doubled.
    static QString QuotedPath(const QString& Path);
    bool ReportMciError(unsigned long Code, const QString& Api, bool ShowErrors, qint32& Number, QString& Text) const;
    static qint32 LoWord(qint32 Value) { return Value & 0xFFFF; }
    bool SendSimple(const QString& Command, qint32 hCallbackProc, bool WaitToComplete, bool ShowErrors);
    bool SendToAlias(const QString& Verb, const QString& DeviceAlias, const QString& Rest, qint32 hCallbackProc,
                     bool WaitToComplete, bool ShowErrors);
    unsigned long SendRaw(const QString& Command, QString* Answer, qint32 hCallbackProc) const;

    bool GetMixerControl(platform::MixerLine Line);
    qint32 GetControlValue(platform::MixerLine Line) const;
    void SetControlValue(platform::MixerLine Line, qint32 Value);
    void SetLevel(platform::MixerLine Line, qint32 NewValue);
    qint32 Minimum(platform::MixerLine Line) const;
    qint32 Maximum(platform::MixerLine Line) const;

    bool FileExists(const QString& Path) const;
    QVariant LoadResource(qint32 RES_ID, qint32 RES_Type, const QString& RES_Name) const;

    ResourceModule resources_;
    std::unique_ptr<platform::Mixer> mixer_;
    std::array<std::optional<platform::MixerControl>, LineCount> controls_{};

    bool recordCancel_ = false;
    // While MCIa_RecordWave waits: the loop it waits in, and whether this object is still alive.
    QEventLoop* recordWait_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
