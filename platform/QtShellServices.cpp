/*
 * Adapters that let the shell's services, which speak in standard C++ types, run on the Qt ones. A
 * call converts its arguments, forwards them to the Qt object the adapter refers to and converts
 * the answer back, keeping no state of its own. The folder checks are the exception: they resolve
 * the path and ask the file system directly.
 */
#include "platform/QtShellServices.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

bool QtFiles::IsFolder(const std::string& path) const
{
    // A missing path and a plain file both give false.
    return QFileInfo(paths::Resolve(QString(), Q(path))).isDir();
}

std::string QtFiles::ShownPath(const std::string& path) const
{
    QString shown = QDir::toNativeSeparators(paths::Resolve(QString(), Q(path)));
    // Trailing separators go, so "/media/disc/" is shown as "/media/disc"; the size check keeps a
    // lone "/" from becoming empty.
    while (shown.size() > 1 && shown.endsWith(QDir::separator()))
        shown.chop(1);
    return shown.toStdString();
}

// The adapters hold references into these services, so the services must outlive this object.
QtShellServices::QtShellServices(const Services& qt)
    : m_shell(qt.shell)
    , m_media(qt.media)
    , m_prompts(qt.prompts)
    , m_environment(qt.environment)
{
}

bool QtShellServices::Shell::OpenWithDefaultAction(const std::string& path, const std::string& workingFolder)
{
    return m_qt.OpenWithDefaultAction(Q(path), Q(workingFolder));
}

bool QtShellServices::Shell::BrowseFolder(const std::string& folder)
{
    return m_qt.BrowseFolder(Q(folder));
}

bool QtShellServices::Shell::EditText(const std::string& file)
{
    return m_qt.EditText(Q(file));
}

services::MediaReply QtShellServices::Media::SendString(const std::string& command)
{
    const ::platform::MediaReply reply = m_qt.SendString(Q(command));
    return { reply.code, reply.reply.toStdString() };
}

services::Prompts::Answer QtShellServices::Boxes::Message(services::OwnerHandle owner, const std::string& text,
                                                          const std::string& caption, Buttons buttons, Icon icon)
{
    // Within Boxes the plain name Prompts means its services base, so the Qt enums are spelled
    // with ::platform.
    const auto qtIcon = [icon] {
        switch (icon) {
        case Icon::Information:
            return ::platform::Prompts::Icon::Information;
        case Icon::Question:
            return ::platform::Prompts::Icon::Question;
        case Icon::Warning:
            return ::platform::Prompts::Icon::Warning;
        case Icon::Error:
            return ::platform::Prompts::Icon::Error;
        case Icon::None:
            break;
        }
        return ::platform::Prompts::Icon::None;
    }();
    // The static_cast checks nothing: owner must really be a QWidget pointer. Any button set other
    // than YesNo is shown as Ok.
    const ::platform::Prompts::Answer answer = m_qt.Message(
        static_cast<QWidget*>(owner), Q(text), Q(caption),
        buttons == Buttons::YesNo ? ::platform::Prompts::Buttons::YesNo : ::platform::Prompts::Buttons::Ok, qtIcon);
    switch (answer) {
    case ::platform::Prompts::Answer::Yes:
        return Answer::Yes;
    case ::platform::Prompts::Answer::No:
        return Answer::No;
    case ::platform::Prompts::Answer::Cancel:
        return Answer::Cancel;
    case ::platform::Prompts::Answer::Ok:
        break;
    }
    return Answer::Ok;
}

services::ScreenSize QtShellServices::Machine::Screen() const
{
    const QSize size = m_qt.ScreenSize();
    return { size.width(), size.height() };
}

std::tm QtShellServices::Machine::Now() const
{
    const QDateTime now = m_qt.Now();
    // Fields not set below, such as the weekday, stay zero whatever the date. std::tm counts years
    // from 1900 and months from 0, so 5 March 2024 gives tm_year 124, tm_mon 2 and tm_mday 5.
    std::tm t{};
    t.tm_year = now.date().year() - 1900;
    t.tm_mon = now.date().month() - 1;
    t.tm_mday = now.date().day();
    t.tm_hour = now.time().hour();
    t.tm_min = now.time().minute();
    t.tm_sec = now.time().second();
    return t;
}

} // namespace platform
