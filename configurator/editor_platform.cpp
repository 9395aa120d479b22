/*
 * Carries the editor's requests to Qt and the platform layer. Paths come in as encoded
 * std::string, are decoded to QString for the call, and are encoded again where one is returned.
 * Beyond the services and the context object given at construction, no state is kept between
 * calls.
 */
#include "configurator/editor_platform.h"

#include "common/core_path.h"
#include "configurator/file_encoding.h"
#include "configurator/help_page.h"
#include "platform/durable_files.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

QtEditorPlatform::QtEditorPlatform(platform::Services services, QObject* context)
    : m_services(services)
    , m_context(context)
{
}

bool QtEditorPlatform::Readable(const std::string& path)
{
    const QString file = core_path::Decode(path);
    QFile opened(file);
    // Opening the file is the real test, since it may exist and still refuse reading; isFile comes
    // first to keep folders out. The file is closed again when opened goes out of scope.
    return QFileInfo(file).isFile() && opened.open(QIODevice::ReadOnly);
}

void QtEditorPlatform::MakeOneEncoding(ProjectModel& model)
{
    file_encoding::MakeOneEncoding(model);
}

void QtEditorPlatform::HoldTextsAsShown(ProjectModel& model)
{
    file_encoding::HoldTextsAsShown(model);
}

bool QtEditorPlatform::IsFile(const std::string& path)
{
    return QFileInfo(core_path::Decode(path)).isFile();
}

std::string QtEditorPlatform::FindFile(const std::string& folder, const std::string& name)
{
    return core_path::Encode(platform::paths::Resolve(core_path::Decode(folder), core_path::Decode(name)));
}

std::string QtEditorPlatform::NativePath(const std::string& path)
{
    return core_path::Encode(QDir::toNativeSeparators(platform::paths::ToNative(core_path::Decode(path))));
}

bool QtEditorPlatform::CopyFile(const std::string& from, const std::string& to)
{
    return platform::files::CopyFile(core_path::Decode(from), core_path::Decode(to));
}

bool QtEditorPlatform::StartProcess(const std::string& program, const std::string& workingFolder)
{
    return m_services.shell.StartProcess(core_path::Decode(program), {}, core_path::Decode(workingFolder));
}

bool QtEditorPlatform::StartEditor()
{
    // Runs this same executable as another process, with no arguments, so no document is passed on
    // to it.
    return m_services.shell.StartProcess(QCoreApplication::applicationFilePath(), {}, QString());
}

bool QtEditorPlatform::EditText(const std::string& file)
{
    return m_services.shell.EditText(core_path::Decode(file));
}

std::string QtEditorPlatform::HelpPage(const std::string& programFolder)
{
    return core_path::Encode(help_page::Locate(core_path::Decode(programFolder)));
}

void QtEditorPlatform::OpenPage(const std::string& page, std::function<void(bool opened)> done)
{
    // page is a file path, and fromLocalFile turns it into a file URL in which a "#" in a folder
    // name is not mistaken for a fragment. The outcome is reported through done, not by a return
    // value.
    m_services.shell.OpenUrl(QUrl::fromLocalFile(core_path::Decode(page)).toString(), m_context, std::move(done));
}
