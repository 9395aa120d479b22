#include "platform/media/QtMediaControl.h"

#include "platform/media/media_backend.h"
#include "platform/paths.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace platform {

struct QtMediaControl::Device
{
    QMediaPlayer player;
    QAudioOutput output;
};

namespace {

// Splits a command into words at blanks; a word in double quotes may hold blanks and loses its quotes. An
// unclosed quote runs to the end.
QStringList SplitCommand(const QString& command)
{
    QStringList words;
    int i = 0;
    const int n = command.size();
    while (i < n) {
        while (i < n && command[i].isSpace())
            ++i;
        if (i >= n)
            break;
        if (command[i] == QLatin1Char('"')) {
            const int close = command.indexOf(QLatin1Char('"'), i + 1);
            const int end = close < 0 ? n : close;
            words.append(command.mid(i + 1, end - i - 1));
            i = end + 1;
        } else {
            int end = i;
            while (end < n && !command[end].isSpace())
                ++end;
            words.append(command.mid(i, end - i));
            i = end;
        }
    }
    return words;
}

bool Is(const QString& word, const char* expected)
{
    return word.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

bool Loaded(QMediaPlayer::MediaStatus status)
{
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia
        || status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::StalledMedia
        || status == QMediaPlayer::EndOfMedia;
}

void PreferGStreamer()
{
#ifdef Q_OS_LINUX
    // MIDI plays through GStreamer's fluidsynth element; other backends of Qt Multimedia cannot render it.
    // Must happen before the first media object is made, which picks the backend for the whole process.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
#endif
}

} // namespace

QtMediaControl::QtMediaControl()
    : QtMediaControl(Options())
{
}

QtMediaControl::QtMediaControl(Options options)
    : m_options(options)
{
    PreferGStreamer();
}

QtMediaControl::~QtMediaControl() = default;

MediaReply QtMediaControl::SendString(const QString& command)
{
    const QStringList words = SplitCommand(command);
    if (words.isEmpty())
        return { kMediaUnknownCommand, {} };
    const QString& verb = words[0];
    if (Is(verb, "open"))
        return Open(words);
    if (!Is(verb, "play") && !Is(verb, "close") && !Is(verb, "set") && !Is(verb, "status"))
        return { kMediaUnknownCommand, {} };
    if (words.size() < 2)
        return { kMediaMissingParameter, {} };

    Device* device = Find(words[1]);
    if (!device)
        return { kMediaNoSuchDevice, {} };
    if (Is(verb, "close")) {
        if (words.size() != 2)
            return { kMediaUnknownCommand, {} };
        m_devices.erase(words[1].toLower());
        return {};
    }
    if (Is(verb, "play")) {
        if (words.size() != 2)
            return { kMediaUnknownCommand, {} };
        return Play(*device);
    }
    if (Is(verb, "set"))
        return Set(*device, words);
    const std::shared_ptr<Device> held = m_devices.at(words[1].toLower());
    return Status(*held, words);
}

MediaReply QtMediaControl::Open(const QStringList& words)
{
    if (words.size() < 2)
        return { kMediaMissingParameter, {} };
    QString name = words[1];
    if (words.size() == 4 && Is(words[2], "alias"))
        name = words[3];
    else if (words.size() != 2)
        return words.size() == 3 && Is(words[2], "alias") ? MediaReply{ kMediaMissingParameter, {} }
                                                          : MediaReply{ kMediaUnknownCommand, {} };
    const QString key = name.toLower();
    if (m_devices.count(key))
        return { kMediaDuplicateName, {} };

    const QString path = paths::Resolve(QString(), words[1]);
    if (!QFileInfo(path).isFile())
        return { kMediaFileNotFound, {} };

    // Without a backend Qt Multimedia would end the process at the first media object; the menu goes on silent.
    if (!media::BackendAvailable())
        return { kMediaCannotPlay, {} };
    auto device = std::make_shared<Device>();
    device->output.setMuted(m_options.muted);
    device->player.setAudioOutput(&device->output);
    device->player.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    if (device->player.mediaStatus() == QMediaPlayer::InvalidMedia)
        return { kMediaCannotPlay, {} };
    m_devices.emplace(key, std::move(device));
    return {};
}

MediaReply QtMediaControl::Play(Device& device)
{
    if (device.player.mediaStatus() == QMediaPlayer::InvalidMedia || device.player.error() != QMediaPlayer::NoError)
        return { kMediaCannotPlay, {} };
    device.player.play();
    if (QMediaDevices::audioOutputs().isEmpty())
        return { kMediaNoAudioDevice, {} };
    return {};
}

MediaReply QtMediaControl::Set(Device&, const QStringList& words)
{
    if (words.size() == 5 && Is(words[2], "time") && Is(words[3], "format")
        && (Is(words[4], "ms") || Is(words[4], "milliseconds")))
        return {};
    return { kMediaUnknownCommand, {} };
}

MediaReply QtMediaControl::Status(Device& device, const QStringList& words)
{
    if (words.size() != 3)
        return { words.size() < 3 ? kMediaMissingParameter : kMediaUnknownCommand, {} };
    if (!Is(words[2], "length"))
        return { kMediaUnknownCommand, {} };
    if (!WaitForLoad(device)) {
        const bool invalid = device.player.mediaStatus() == QMediaPlayer::InvalidMedia
            || device.player.error() != QMediaPlayer::NoError;
        return { invalid ? kMediaCannotPlay : kMediaTimeout, {} };
    }
    return { kMediaOk, QString::number(device.player.duration()) };
}

bool QtMediaControl::WaitForLoad(Device& device)
{
    QMediaPlayer& player = device.player;
    // A loaded file reports its duration a moment after its status on some backends: wait for both.
    auto ready = [&player] { return Loaded(player.mediaStatus()) && player.duration() > 0; };
    auto failed = [&player] {
        return player.mediaStatus() == QMediaPlayer::InvalidMedia || player.error() != QMediaPlayer::NoError;
    };
    if (ready())
        return true;
    if (failed())
        return false;

    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    bool graceStarted = false;
    auto check = [&] {
        if (ready() || failed()) {
            loop.quit();
        } else if (Loaded(player.mediaStatus()) && !graceStarted) {
            // Loaded without a duration yet: a file of no length never sends one, so wait only briefly more.
            graceStarted = true;
            timeout.start(std::min(timeout.remainingTime(), 500));
        }
    };
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, check);
    QObject::connect(&player, &QMediaPlayer::durationChanged, &loop, check);
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop, check);
    timeout.start(m_options.loadTimeoutMs);
    // Input stays queued until the answer is there, as with any synchronous call.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return Loaded(player.mediaStatus()) && !failed();
}

QtMediaControl::Device* QtMediaControl::Find(const QString& name) const
{
    const auto it = m_devices.find(name.toLower());
    return it == m_devices.end() ? nullptr : it->second.get();
}

bool QtMediaControl::IsPlaying(const QString& name) const
{
    const Device* device = Find(name);
    return device && device->player.playbackState() == QMediaPlayer::PlayingState;
}

qint64 QtMediaControl::PositionMs(const QString& name) const
{
    const Device* device = Find(name);
    return device ? device->player.position() : -1;
}

} // namespace platform
