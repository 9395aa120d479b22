// Built into the programs as a static plugin: moc writes its registration function only with this defined.
#define QT_STATICPLUGIN

#include "common/widgets/png_reader.h"

#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QVariant>
#include <QtPlugin>
#include <memory>

namespace {

// Set while the toolkit's own reader runs for this one, which looks up the plugin claiming "png" again: then the
// plugin declines, and the toolkit uses its built-in handler.
thread_local bool t_delegating = false;

class DelegatingPngHandler : public QImageIOHandler
{
public:
    bool canRead() const override
    {
        if (!device())
            return false;
        static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
        if (device()->peek(8) != kSignature)
            return false;
        setFormat("png");
        return true;
    }

    bool read(QImage* image) override
    {
        QImageReader& reader = Reader();
        t_delegating = true;
        const bool read = reader.read(image);
        t_delegating = false;
        return read;
    }

    // What the toolkit's reader learns from the header; every other option is left to the caller's reader,
    // which then scales, clips and converts the image itself, as it does for the built-in reader.
    bool supportsOption(ImageOption option) const override { return option == Size || option == ImageFormat; }
    QVariant option(ImageOption option) const override
    {
        QImageReader& reader = Reader();
        t_delegating = true;
        const QVariant value = option == Size ? QVariant(reader.size()) : QVariant(int(reader.imageFormat()));
        t_delegating = false;
        return value;
    }

private:
    QImageReader& Reader() const
    {
        if (!m_reader) {
            m_reader = std::make_unique<QImageReader>(device(), QByteArray("png"));
            m_reader->setAutoDetectImageFormat(false);
        }
        return *m_reader;
    }

    mutable std::unique_ptr<QImageReader> m_reader;
};

} // namespace

class PngReaderPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "png_reader.json")

public:
    Capabilities capabilities(QIODevice*, const QByteArray& format) const override
    {
        return !t_delegating && format == "png" ? CanRead : Capabilities();
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new DelegatingPngHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

// Written by moc from Q_PLUGIN_METADATA above, at the end of this file.
extern const QStaticPlugin qt_static_plugin_PngReaderPlugin();

void InstallPngReader()
{
    static const bool installed = [] {
        qRegisterStaticPluginFunction(qt_static_plugin_PngReaderPlugin());
        return true;
    }();
    (void)installed;
}

#include "png_reader.moc"
