/*
 * Loads GStreamer's discoverer library at run time and asks it how long a local file plays. The
 * first measurement fills a table of function pointers that later calls share. Each call then
 * makes a discoverer of its own, runs one synchronous query, turns the result into a status and
 * releases what it was given.
 */
#include "platform/media/framework_length.h"

#include <QFile>
#include <QUrl>
#include <cstdint>

#if defined(__unix__)
#include <dlfcn.h>
#endif

namespace platform::media {

namespace {

// The few GStreamer and GLib functions used, declared by hand so that nothing of GStreamer is needed to build.
struct Discoverer
{
    using GError = void;
    using Object = void;
    int (*init)(int* argc, char*** argv, GError** error) = nullptr;
    Object* (*make)(std::uint64_t timeoutNs, GError** error) = nullptr;
    Object* (*discover)(Object* discoverer, const char* uri, GError** error) = nullptr;
    int (*result)(const Object* info) = nullptr;
    std::uint64_t (*duration)(const Object* info) = nullptr;
    void* (*audioStreams)(Object* info) = nullptr;
    void (*freeStreams)(void* list) = nullptr;
    void (*unref)(Object* object) = nullptr;
    void (*freeError)(GError* error) = nullptr;
};

// Values of GstDiscovererResult, repeated here because its header is not included. Results other
// than these two end as NotSound.
constexpr int kDiscovererOk = 0;
constexpr int kDiscovererTimeout = 3;
constexpr std::uint64_t kNone = ~std::uint64_t(0); // GST_CLOCK_TIME_NONE

#if defined(__unix__)
template <typename Function> bool Resolve(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

const Discoverer* Load()
{
    void* handle = dlopen("libgstpbutils-1.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return nullptr;
    static Discoverer d;
    // dlsym also searches the libraries that the handle depends on, which is how the g_ functions
    // of GLib and GObject are found through it. One missing name rejects the whole table, so
    // callers need no check per function.
    const bool complete = Resolve(handle, "gst_init_check", d.init) && Resolve(handle, "gst_discoverer_new", d.make)
        && Resolve(handle, "gst_discoverer_discover_uri", d.discover)
        && Resolve(handle, "gst_discoverer_info_get_result", d.result)
        && Resolve(handle, "gst_discoverer_info_get_duration", d.duration)
        && Resolve(handle, "gst_discoverer_info_get_audio_streams", d.audioStreams)
        && Resolve(handle, "gst_discoverer_stream_info_list_free", d.freeStreams)
        && Resolve(handle, "g_object_unref", d.unref) && Resolve(handle, "g_error_free", d.freeError);
    if (!complete)
        return nullptr;
    Discoverer::GError* error = nullptr;
    if (!d.init(nullptr, nullptr, &error)) {
        if (error != nullptr)
            d.freeError(error);
        return nullptr;
    }
    // The handle stays open, because the pointers in d lead into the loaded library.
    return &d;
}
#else
const Discoverer* Load()
{
    return nullptr;
}
#endif

} // namespace

FrameworkLength MeasureWithFramework(const QString& path, int timeoutMs)
{
    // Runs Load once, and a failure is remembered too: GStreamer installed later is noticed only
    // after a restart.
    static const Discoverer* const d = Load();
    FrameworkLength answer;
    if (d == nullptr)
        return answer;
    Discoverer::GError* error = nullptr;
    // Milliseconds to nanoseconds, widened first because 60000 * 1000000 would overflow an int.
    // Zero or a negative bound becomes 1 ms.
    Discoverer::Object* discoverer = d->make(std::uint64_t(timeoutMs > 0 ? timeoutMs : 1) * 1000000, &error);
    if (discoverer == nullptr) {
        if (error != nullptr)
            d->freeError(error);
        return answer;
    }
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    Discoverer::Object* info = d->discover(discoverer, uri.constData(), &error);
    if (error != nullptr)
        d->freeError(error);
    // Holds unless the result below proves otherwise, so a query that returns no info also ends as
    // NotSound.
    answer.status = FrameworkLength::Status::NotSound;
    if (info != nullptr) {
        const int result = d->result(info);
        void* streams = d->audioStreams(info);
        const std::uint64_t ns = d->duration(info);
        if (result == kDiscovererTimeout) {
            // Tested before streams and duration, which may be incomplete after a timeout.
            answer.status = FrameworkLength::Status::TimedOut;
        } else if (result == kDiscovererOk && streams != nullptr && ns != kNone) {
            answer.status = FrameworkLength::Status::Measured;
            // Rounds to the nearest millisecond: 1499999 ns gives 1, 1500000 ns gives 2.
            answer.ms = static_cast<qint64>((ns + 500000) / 1000000);
        }
        // A null list is GLib's empty list, meaning no audio stream; there is nothing to free
        // then.
        if (streams != nullptr)
            d->freeStreams(streams);
        d->unref(info);
    }
    d->unref(discoverer);
    return answer;
}

} // namespace platform::media
