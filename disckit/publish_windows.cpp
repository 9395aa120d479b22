/*
 * Gathers the Windows side of a published disc in three calls that share no state, so they may run
 * in any order. The shell search tries the override or the kit's folders and accepts a file by its
 * first bytes, whatever its name. The icon comes from the built-in resources, and the AutoPlay
 * texts are worked out from the configuration's bytes alone.
 */
#include "disckit/publish_windows.h"

#include "common/core/config_format.h"
#include "common/core/config_keys.h"
#include "common/core/ini_reader.h"
#include "common/text_codec.h"
#include "disckit/publish_autorun.h"
#include "disckit/publish_runtime.h"
#include "resources/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace disckit {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("DiscPublish", text);
}

// The isFile test comes first, so a folder or a device is never opened. A file shorter than two
// bytes yields a shorter read and fails the comparison.
bool IsWindowsProgram(const QString& path)
{
    QFile file(path);
    const QFileInfo info(path);
    return info.isFile() && file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}

bool HasCyrillic(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    }
    return false;
}

constexpr qsizetype kMaxLabel = 64;

} // namespace

QString FindWindowsShell(const QString& overridePath, const QString& applicationFolder, QString& error)
{
    error.clear();
    // A given override is final: when it fails the test, the kit's folders are not tried in its
    // place.
    if (!overridePath.isEmpty()) {
        if (IsWindowsProgram(overridePath))
            return QFileInfo(overridePath).absoluteFilePath();
        error = Tr("The Windows shell \"%1\" is not a Windows program.").arg(overridePath);
        return {};
    }
    for (const QString& candidate : KitShellCandidates(applicationFolder, QLatin1String(kWindowsShell))) {
        if (IsWindowsProgram(candidate))
            return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    }
    // The error is still empty here, which tells "none found" from a bad override.
    return {};
}

QList<QByteArray> DiscIconPngs()
{
    InitResources();
    QList<QByteArray> pictures;
    for (const int size : { 16, 32, 48, 256 }) {
        QFile file(QStringLiteral(":/icons/disc/lumirra-%1.png").arg(size));
        // All four sizes or none: one unreadable picture discards those already read.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        pictures << file.readAll();
    }
    return pictures;
}

AutoPlayTexts AutoPlayTextsFor(const QByteArray& configuration)
{
    IniReader reader;
    reader.LoadFromText(std::string_view(configuration.constData(), std::size_t(configuration.size())));
    namespace keys = config_keys;
    const auto value
        = [&reader](const keys::Key& key) { return text_codec::Decode(reader.GetValue(key.section, key.name)); };
    AutoPlayTexts texts;
    // Blanks are collapsed before the emptiness test, so a title of spaces alone falls back to the
    // window header.
    QString label = value(keys::kNameBig).simplified();
    if (label.isEmpty())
        label = value(keys::kWindowHeader).simplified();
    texts.label = label.left(kMaxLabel);

    QStringList own = { value(keys::kNameBig), value(keys::kNameSmall), value(keys::kWindowHeader) };
    // The count comes from the file, so it is bounded before the loop: -3 becomes 0, 5000 becomes
    // 100.
    const int sections = std::clamp(
        config::TextToInt(reader.GetValue(keys::kAmountOfSections.section, keys::kAmountOfSections.name)), 0, 100);
    for (int n = 1; n <= sections; ++n)
        own << text_codec::Decode(reader.GetValue(keys::MenuSection(n), keys::kSecName.name));
    // One Cyrillic letter in one of these texts is enough.
    const bool russian = std::any_of(own.begin(), own.end(), HasCyrillic);
    // The disc's own words, whatever language the configurator speaks.
    texts.action = russian ? QStringLiteral("Открыть меню этого диска") : QStringLiteral("Open the menu of this disc");
    return texts;
}

} // namespace disckit
