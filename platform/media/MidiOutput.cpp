/*
 * Plays one MIDI song at a time through a single output shared by the process. Instance builds it
 * on first use, Play starts the renderer and then the sink, and the sink pulls samples from Source
 * until the song has gone quiet or Stop is called. The last successful Play decides the owner, and
 * Stop, IsPlaying and PositionMs act only for that owner.
 */
#include "platform/media/MidiOutput.h"

#include "platform/media/MidiRenderer.h"
#include "platform/media/fluidsynth_library.h"
#include "platform/media/quiet_sound.h"
#include "platform/media/sound_bank.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>

namespace platform::media {

namespace {

MidiOutput* g_output = nullptr;
bool g_unavailable = false; // no synthesiser or no bank: not tried again

// Runs while the application object is being destroyed. Clearing both variables lets a later
// application object start afresh.
void ReleaseOutput()
{
    delete g_output;
    g_output = nullptr;
    g_unavailable = false;
}

// Two is the size in bytes of one Int16 sample.
constexpr int kBytesPerFrame = MidiRenderer::kChannels * 2;

} // namespace

// What the sink pulls: the renderer's samples, as many as asked. When the song is over and the last notes have
// faded it asks for the sink to be stopped, which must happen outside the pull.
class MidiOutput::Source final : public QIODevice
{
public:
    Source(MidiRenderer& renderer, MidiOutput& output)
        : m_renderer(renderer)
        , m_output(output)
    {
    }
    bool isSequential() const override { return true; }
    // A constant, because readData can fill any request; zero would tell the sink there is nothing
    // to pull.
    qint64 bytesAvailable() const override { return 1 << 20; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Rounds down to whole frames: with 4-byte frames, a request for 10 bytes gives 2 frames
        // and 8 bytes. The cap keeps the count within int.
        const int frames = static_cast<int>(std::min<qint64>(maxSize, 1 << 20) / kBytesPerFrame);
        if (frames <= 0)
            return 0;
        // Several pulls may queue this call before the first one runs; the later ones then find no
        // sink and do nothing.
        if (m_renderer.Quiet()) {
            QMetaObject::invokeMethod(
                &m_output.m_context, [this] { m_output.StopSinkWhenQuiet(); }, Qt::QueuedConnection);
        }
        m_renderer.Render(reinterpret_cast<std::int16_t*>(data), frames);
        return qint64(frames) * kBytesPerFrame;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    MidiRenderer& m_renderer;
    MidiOutput& m_output;
};

// authorBank counts only in the call that creates the output; later calls get the existing one
// whatever bank they name.
MidiOutput* MidiOutput::Instance(const QString& authorBank)
{
    if (g_output != nullptr)
        return g_output;
    // A missing application object does not set g_unavailable, so a call made once it exists can
    // still succeed.
    if (g_unavailable || QCoreApplication::instance() == nullptr)
        return nullptr;
    QuietSoundSystem();
    const FluidSynthLibrary* fluid = LoadFluidSynth();
    const QString bank = FindSoundBank(authorBank, QCoreApplication::applicationDirPath());
    if (fluid == nullptr || bank.isEmpty()) {
        g_unavailable = true;
        return nullptr;
    }
    auto renderer = std::make_unique<MidiRenderer>(*fluid, QFile::encodeName(bank).toStdString());
    if (!renderer->IsReady()) {
        g_unavailable = true;
        return nullptr;
    }
    g_output = new MidiOutput(std::move(renderer));
    // Before the application object is gone, so that the sink is released while Qt Multimedia still runs.
    qAddPostRoutine(ReleaseOutput);
    return g_output;
}

// Source is built from the member, as the parameter has been moved from by then; m_renderer must
// therefore stay declared before m_source.
MidiOutput::MidiOutput(std::unique_ptr<MidiRenderer> renderer)
    : m_renderer(std::move(renderer))
    , m_source(std::make_unique<Source>(*m_renderer, *this))
{
    m_source->open(QIODevice::ReadOnly);
}

// The sink holds a plain pointer to m_source, so pulling has to end before the members are
// destroyed.
MidiOutput::~MidiOutput()
{
    if (m_sink)
        m_sink->stop();
}

bool MidiOutput::StartSink(bool muted)
{
    // A running sink is kept and only its volume changes; a stopped one is replaced below, on the
    // device that is the default by then.
    if (m_sink && m_sink->state() != QAudio::StoppedState) {
        m_sink->setVolume(muted ? 0.0 : 1.0);
        return true;
    }
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(MidiRenderer::kSampleRate);
    format.setChannelCount(MidiRenderer::kChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;
    m_sink = std::make_unique<QAudioSink>(device, format);
    // A quarter of a second of sound ahead: a background tune needs no low latency, and fewer, larger pulls cost
    // less.
    m_sink->setBufferSize(MidiRenderer::kSampleRate / 4 * kBytesPerFrame);
    m_sink->setVolume(muted ? 0.0 : 1.0);
    m_sink->start(m_source.get());
    if (m_sink->error() != QAudio::NoError || m_sink->state() == QAudio::StoppedState) {
        m_sink.reset();
        return false;
    }
    return true;
}

void MidiOutput::StopSinkWhenQuiet()
{
    // Asked again because this call was queued: if Play has started another song meanwhile and the
    // renderer is no longer quiet, the sink must go on.
    if (m_sink && m_renderer->Quiet()) {
        m_sink->stop();
        m_sink.reset();
    }
}

bool MidiOutput::Play(const void* owner, std::shared_ptr<const midi::MidiFile> song, bool muted)
{
    // The song goes in before the sink starts, so that the first pull already finds it. A former
    // owner is displaced without notice.
    m_renderer->Start(std::move(song));
    m_owner = owner;
    if (!StartSink(muted)) {
        // Without a sink nothing would pull the song forward, so the renderer is stopped and no
        // one is left as owner.
        m_renderer->Stop();
        m_owner = nullptr;
        return false;
    }
    return true;
}

void MidiOutput::Stop(const void* owner)
{
    // If A plays and then B does, a late Stop from A must not silence B.
    if (owner != m_owner)
        return;
    m_owner = nullptr;
    m_renderer->Stop();
    if (m_sink) {
        m_sink->stop();
        m_sink.reset();
    }
}

bool MidiOutput::IsPlaying(const void* owner) const
{
    return owner == m_owner && m_renderer->Playing();
}

qint64 MidiOutput::PositionMs(const void* owner) const
{
    // Fractions of a millisecond are dropped: 1234567 microseconds give 1234. The -1 tells a
    // caller that is not the owner apart from a song at its very start.
    return owner == m_owner ? static_cast<qint64>(m_renderer->PositionUs() / 1000) : -1;
}

} // namespace platform::media
