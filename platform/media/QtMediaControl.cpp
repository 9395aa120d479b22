/*
 * Runs textual media commands against a map of named, opened devices. SendString parses a command
 * and sends it to Open, which adds a map entry, or finds an existing entry for Play, Status or
 * removal. Measure fills in a length that open could not read and stores the result in the Device,
 * so later commands answer from there. Playback time comes from a player, the synthesiser or a
 * bare clock, and IsPlaying and PositionMs consult whichever Play has set up, the player first and
 * the clock last.
 */
#include "platform/media/QtMediaControl.h"

#include "common/core/atomic_file.h"
#include "common/core/media_command.h"
#include "common/core/midi_file.h"
#include "common/core/wave_file.h"
#include "common/core_path.h"
#include "platform/media/MidiOutput.h"
#include "platform/media/framework_length.h"
#include "platform/media/media_backend.h"
#include "platform/media/quiet_sound.h"
#include "platform/paths.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <algorithm>
#include <optional>

namespace platform {

// State of one opened name, owned by the map until close erases it or the control goes.
struct QtMediaControl::Device
{
    // Chosen once in Open from the file's first bytes. Only Midi changes how Play works; Wave and
    // Other both go to the media framework.
    enum class Kind { Midi, Wave, Other };

    // The synthesiser is given this object's address to identify the song, so the song is stopped
    // before the address becomes invalid. midiPlaying stays set after a song runs out, so Stop may
    // also come for one that has ended.
    ~Device()
    {
        if (midiPlaying) {
            if (media::MidiOutput* output = media::MidiOutput::Instance(QString()))
                output->Stop(this);
        }
    }

    Kind kind = Kind::Other;
    QString path; // absolute, native
    std::shared_ptr<const midi::MidiFile> song; // MIDI: the whole file, checked
    // Empty until known: open sets it for MIDI and for a WAVE header that yields a length, Measure
    // for the rest.
    std::optional<qint64> lengthMs;
    // Never cleared while the device is open; a new open of the file starts afresh.
    bool unplayable = false; // the media framework found nothing it can play

    // Playing: through the media framework (the output before the player, which uses it until it goes) ...
    std::unique_ptr<QAudioOutput> output;
    std::unique_ptr<QMediaPlayer> player;
    // ... or through the synthesiser ...
    bool midiPlaying = false;
    // ... or nowhere, when there is no audio output: the time runs all the same.
    QElapsedTimer silent;
};

namespace {

// UnknownCommand shares the final return with any value outside the enumeration.
int ErrorCode(media_command::Error error)
{
    switch (error) {
    case media_command::Error::None:
        return kMediaOk;
    case media_command::Error::MissingParameter:
        return kMediaMissingParameter;
    case media_command::Error::UnknownCommand:
        break;
    }
    return kMediaUnknownCommand;
}

void PreferGStreamer()
{
#ifdef Q_OS_LINUX
    // A published disc carries Qt's GStreamer backend only. Must happen before the first media object is made,
    // which picks the backend for the whole process.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
#endif
}

// Asked on each play that has no player yet, so the answer may differ between two plays of one
// device.
bool HasAudioOutput()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

} // namespace

QtMediaControl::QtMediaControl()
    : QtMediaControl(Options())
{
}

QtMediaControl::QtMediaControl(Options options)
    : m_options(std::move(options))
{
    // Both calls affect the whole process and come before any command can reach Qt Multimedia.
    PreferGStreamer();
    media::QuietSoundSystem();
}

// Defaulted here, where Device is complete, because destroying the map deletes its Devices.
QtMediaControl::~QtMediaControl() = default;

MediaReply QtMediaControl::SendString(const QString& command)
{
    const media_command::ParsedCommand parsed = media_command::Parse(command.toStdString());
    // Open comes before the lookup, since its name must not exist yet.
    if (parsed.verb == media_command::Verb::Open)
        return parsed.error == media_command::Error::None ? Open(parsed) : MediaReply{ ErrorCode(parsed.error), {} };
    if (!parsed.namesDevice)
        return { ErrorCode(parsed.error), {} };

    const QString name = QString::fromStdString(parsed.device);
    Device* device = Find(name);
    if (!device)
        return { kMediaNoSuchDevice, {} };
    // Checked after the lookup, so a faulty command naming an unopened device answers
    // kMediaNoSuchDevice, not its parse error.
    if (parsed.error != media_command::Error::None)
        return { ErrorCode(parsed.error), {} };
    switch (parsed.verb) {
    case media_command::Verb::Close:
        // Erasing destroys the Device, which ends its sound; device dangles from here on.
        m_devices.erase(name.toLower());
        return {};
    case media_command::Verb::Play:
        return Play(*device);
    case media_command::Verb::Status:
        return Status(*device);
    default: // set: milliseconds are the only format
        return {};
    }
}

MediaReply QtMediaControl::Open(const media_command::ParsedCommand& command)
{
    const QString key = QString::fromStdString(command.device).toLower();
    // Names are compared in lower case: after opening "Song", opening "SONG" is a duplicate, even
    // if its file does not exist.
    if (m_devices.count(key))
        return { kMediaDuplicateName, {} };

    const QFileInfo file(paths::Resolve(QString(), QString::fromStdString(command.file)));
    if (!file.isFile())
        return { kMediaFileNotFound, {} };
    auto device = std::make_unique<Device>();
    device->path = file.absoluteFilePath();
    const std::string native = core_path::Encode(device->path);
    std::string head;
    std::uint64_t size = 0;
    // Asks for at most 65536 bytes (1 << 16), from which the format is told.
    if (!ReadFileHead(native, std::size_t(1) << 16, head, size))
        return { kMediaCannotPlay, {} };
    if (midi::LooksLikeMidi(head)) {
        auto song = std::make_shared<midi::MidiFile>(midi::ReadMidiFile(native));
        if (song->error != midi::Error::None)
            return { kMediaCannotPlay, {} };
        device->kind = Device::Kind::Midi;
        device->lengthMs = midi::LengthMs(*song);
        device->song = std::move(song);
    } else if (wave::LooksLikeWave(head)) {
        device->kind = Device::Kind::Wave;
        // Without a length from the header the open still succeeds, and Measure asks the framework
        // later.
        if (const auto ms = wave::WaveLengthMs(head, size))
            device->lengthMs = *ms;
    }
    // Entered only after every check, so a failed open leaves the name free. A file of
    // unrecognised format gets here too; its failure shows at play or status.
    m_devices.emplace(key, std::move(device));
    return {};
}

int QtMediaControl::Measure(Device& device)
{
    // Tested before unplayable, so a WAVE file whose player failed still reports the length from
    // its header.
    if (device.lengthMs)
        return kMediaOk;
    if (device.unplayable)
        return kMediaCannotPlay;
    const media::FrameworkLength length = media::MeasureWithFramework(device.path, m_options.loadTimeoutMs);
    switch (length.status) {
    case media::FrameworkLength::Status::Measured:
        device.lengthMs = length.ms;
        return kMediaOk;
    // Leaves the device unmarked, so the next call asks again and may wait as long again.
    case media::FrameworkLength::Status::TimedOut:
        return kMediaTimeout;
    case media::FrameworkLength::Status::NotSound:
    case media::FrameworkLength::Status::Unavailable:
        break;
    }
    // Play reads this flag as well, and then refuses without making a player.
    device.unplayable = true;
    return kMediaCannotPlay;
}

MediaReply QtMediaControl::Play(Device& device)
{
    if (device.unplayable)
        return { kMediaCannotPlay, {} };
    // Later plays reuse the player with its source and mute setting.
    if (device.player) {
        device.player->play();
        return {};
    }
    // Comes before the choice by kind, so MIDI takes the silent path too.
    if (!HasAudioOutput()) {
        // Nothing can be heard, so nothing is decoded; the length says how long the track would sound.
        if (const int code = Measure(device); code != kMediaOk)
            return { code, {} };
        // Restarts the clock at zero, so a repeated silent play begins again even in mid-track.
        device.silent.start();
        return { kMediaNoAudioDevice, {} };
    }
    if (device.kind == Device::Kind::Midi) {
        media::MidiOutput* output = media::MidiOutput::Instance(m_options.authorBank);
        // midiPlaying alone does not show that the song still sounds, so the output is asked; a
        // finished song falls through and starts over.
        if (output != nullptr && device.midiPlaying && output->IsPlaying(&device))
            return {}; // already playing: it goes on
        if (output == nullptr || !output->Play(&device, device.song, m_options.muted))
            return { kMediaCannotPlay, {} };
        device.midiPlaying = true;
        return {};
    }
    // Without a backend Qt Multimedia would end the process at the first media object; the menu goes on silent.
    if (!media::BackendAvailable()) {
        device.unplayable = true;
        return { kMediaCannotPlay, {} };
    }
    device.output = std::make_unique<QAudioOutput>();
    device.output->setMuted(m_options.muted);
    device.player = std::make_unique<QMediaPlayer>();
    device.player->setAudioOutput(device.output.get());
    device.player->setSource(QUrl::fromLocalFile(device.path));
    // setSource can return before loading is done, so only failures known at once are caught here.
    if (device.player->mediaStatus() == QMediaPlayer::InvalidMedia || device.player->error() != QMediaPlayer::NoError) {
        // The player goes first because it still points to the output.
        device.player.reset();
        device.output.reset();
        device.unplayable = true;
        return { kMediaCannotPlay, {} };
    }
    device.player->play();
    return {};
}

MediaReply QtMediaControl::Status(Device& device)
{
    // A result of kMediaOk guarantees that lengthMs is set, which the dereference below relies on.
    if (const int code = Measure(device); code != kMediaOk)
        return { code, {} };
    return { kMediaOk, QString::number(*device.lengthMs) };
}

// The pointer belongs to the map and is valid until the name is closed; nullptr when it is not
// open.
QtMediaControl::Device* QtMediaControl::Find(const QString& name) const
{
    const auto it = m_devices.find(name.toLower());
    return it == m_devices.end() ? nullptr : it->second.get();
}

bool QtMediaControl::IsPlaying(const QString& name) const
{
    const Device* device = Find(name);
    if (!device)
        return false;
    if (device->player)
        return device->player->playbackState() == QMediaPlayer::PlayingState;
    if (device->midiPlaying) {
        const media::MidiOutput* output = media::MidiOutput::Instance(QString());
        return output && output->IsPlaying(device);
    }
    // The clock is invalid until a silent play starts it. With a length of 3000 ms, 2999 elapsed
    // still counts as playing and 3000 does not.
    return device->silent.isValid() && device->lengthMs && device->silent.elapsed() < *device->lengthMs;
}

qint64 QtMediaControl::PositionMs(const QString& name) const
{
    const Device* device = Find(name);
    if (!device)
        return -1;
    if (device->player)
        return device->player->position();
    if (device->midiPlaying) {
        const media::MidiOutput* output = media::MidiOutput::Instance(QString());
        // Negative positions become 0, which keeps -1 for a name that is not open.
        return output ? std::max<qint64>(output->PositionMs(device), 0) : 0;
    }
    // The clock runs on past the end, so the position is capped: 4500 ms elapsed of a 3000 ms
    // track gives 3000.
    if (device->silent.isValid() && device->lengthMs)
        return std::min(device->silent.elapsed(), *device->lengthMs);
    return 0;
}

} // namespace platform
