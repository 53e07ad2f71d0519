// Wave recording of the multimedia class.
#include "common/cMCI_Adv.h"

#include "common/TrimBlanks.h"
#include "platform/MciBackend.h"
#include "platform/OwnFiles.h"

#include <QEventLoop>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

using mdlCommon::TrimBlanks;

namespace {

// A recording waits for the input's play to end, which the backend tells; a device that stops without
// telling (its stream taken away) is still noticed by asking again at this interval.
constexpr int kRecordPollMs = 250;

} // namespace

void cMCI_Adv::MCIa_RecordCancel() {
    recordCancel_ = true;
    if (recordWait_) recordWait_->quit();
}

bool cMCI_Adv::MCIa_RecordWave(const QString& OUT_DeviceAlias, const QString& OUT_FilePath, qint32 OUT_BitsPerSample,
                               qint32 OUT_Channels, qint32 OUT_SamplesPerSec, const QString& IN_DeviceAlias,
                               bool IN_SpecifyStartPosition, qint32 IN_StartPosition, bool IN_SpecifyEndPosition,
                               qint32 IN_EndPosition, qint32 RecordInterval, qint32 hCallbackProc, bool ShowErrors) {
    const QString filePath = TrimBlanks(OUT_FilePath);
    const QString in = TrimBlanks(IN_DeviceAlias);
    const QString out = TrimBlanks(OUT_DeviceAlias);
    if (filePath.isEmpty() || in.isEmpty() || out.isEmpty() || in.compare(out, Qt::CaseInsensitive) == 0) return false;

    // A file already there stays until the new recording is saved over it; a file that is not there yet is
    // made for a moment, so that a path that can take no file is refused before any device is touched.
    QString shortPath = GetShortPath(filePath);
    if (shortPath.isEmpty()) {
        const int placeholder =
            platform::OpenOwn(platform::OwnFile::TemporaryFile, filePath, O_WRONLY, platform::Opening::New);
        if (placeholder >= 0) {
            const platform::FileIdentity made = platform::IdentityOf(placeholder);
            ::close(placeholder);
            shortPath = GetShortPath(filePath);
            // Only the file made here: whatever took its name meanwhile stays.
            platform::RemoveOwn(platform::OwnFile::TemporaryFile, filePath, made);
        }
    }
    if (shortPath.isEmpty()) return false;

    platform::MciBackend& backend = platform::CurrentMciBackend();
    const std::shared_ptr<bool> alive = alive_;
    for (const QString& command :
         {QStringLiteral("stop ") + in, QStringLiteral("stop ") + out, QStringLiteral("close ") + out}) {
        SendRaw(command, nullptr, 0);
    }
    const auto cleanUp = [&] {
        for (const QString& command :
             {QStringLiteral("stop ") + in, QStringLiteral("seek ") + in + QStringLiteral(" to start"),
              QStringLiteral("stop ") + out, QStringLiteral("close ") + out}) {
            SendRaw(command, nullptr, 0);
        }
    };
    qint32 number = 0;
    QString text;
    const auto checked = [&](const QString& command, qint32 callback) {
        const unsigned long code = SendRaw(command, nullptr, callback);
        if (code == 0) return true;
        ReportMciError(code, MciApi, ShowErrors, number, text);
        cleanUp();
        return false;
    };
    QString answer;
    const auto position = [&](qint64& value) {
        if (SendRaw(QStringLiteral("status ") + in + QStringLiteral(" position"), &answer, 0) != 0) {
            cleanUp();
            return false;
        }
        answer = answer.left(answer.indexOf(QChar(u'\0')));
        value = answer.toLongLong();
        return true;
    };

    const qint64 alignment = std::lrint(double(OUT_Channels) * OUT_BitsPerSample / 8);
    const QString setup[] = {
        QStringLiteral("open new type waveaudio alias ") + out +
            (RecordInterval > 0 ? QStringLiteral(" buffer ") + QString::number(RecordInterval) : QString()),
        QStringLiteral("set %1 samplespersec %2 channels %3 bitspersample %4 alignment %5 bytespersec %6")
            .arg(out)
            .arg(OUT_SamplesPerSec)
            .arg(OUT_Channels)
            .arg(OUT_BitsPerSample)
            .arg(alignment)
            .arg(qint64(OUT_SamplesPerSec) * alignment),
        QStringLiteral("set ") + in + QStringLiteral(" time format milliseconds"),
        QStringLiteral("set ") + out + QStringLiteral(" time format milliseconds"),
        QStringLiteral("seek ") + in + QStringLiteral(" to end"),
    };
    for (const QString& command : setup) {
        if (!checked(command, hCallbackProc)) return false;
    }
    qint64 length = 0;
    if (!position(length)) return false;
    qint64 end = length - 1;
    if (answer.isEmpty()) {
        end = IN_EndPosition;
    } else if (IN_SpecifyEndPosition && std::abs(qint64(IN_EndPosition)) != 0) {
        end = std::min(std::abs(qint64(IN_EndPosition)), length - 1);
    }
    const QString start = IN_SpecifyStartPosition ? QString::number(IN_StartPosition) : QStringLiteral("start");
    if (!checked(QStringLiteral("seek ") + in + QStringLiteral(" to ") + start, hCallbackProc) ||
        !checked(QStringLiteral("record ") + out + QStringLiteral(" overwrite"), hCallbackProc) ||
        !checked(QStringLiteral("play ") + in +
                     (IN_SpecifyEndPosition ? QStringLiteral(" to ") + QString::number(end) : QString()),
                 hCallbackProc)) {
        return false;
    }

    recordCancel_ = false;
    while (!recordCancel_) {
        qint64 now = 0;
        if (!position(now)) return false;
        if (now >= end) break;
        // Wait for the backend to tell that a device changed, for a cancel, or for the next look; events of
        // other windows run meanwhile.
        QEventLoop wait;
        QObject::connect(&backend, &platform::MciBackend::Changed, &wait, &QEventLoop::quit);
        QTimer::singleShot(kRecordPollMs, &wait, &QEventLoop::quit);
        QEventLoop* const outer = std::exchange(recordWait_, &wait);
        wait.exec();
        // Released meanwhile: the release closed every device, and nothing of this object may be touched.
        if (!*alive) return false;
        recordWait_ = outer;
    }

    for (const QString& command :
         {QStringLiteral("stop ") + in, QStringLiteral("seek ") + in + QStringLiteral(" to start"),
          QStringLiteral("stop ") + out}) {
        SendRaw(command, nullptr, 0);
    }
    const unsigned long saved =
        SendRaw(QStringLiteral("save ") + out + QLatin1Char(' ') + QuotedPath(shortPath), nullptr, 0);
    ReportMciError(saved, MciApi, ShowErrors, number, text);
    SendRaw(QStringLiteral("close ") + out, nullptr, 0);
    return saved == 0;
}
