#pragma once

// The shell's services (platform/core/services.h) on the Qt services of platform/services.h: UTF-8 strings become
// QStrings, an owner handle is the QWidget* of the owning window, QDateTime becomes std::tm; folders are checked
// through platform/paths.h, so a path written with backslashes or another case finds its folder.

#include "platform/core/services.h"
#include "platform/services.h"

namespace platform {

class QtFiles : public services::Files
{
public:
    bool IsFolder(const std::string& path) const override;
    std::string ShownPath(const std::string& path) const override;
};

class QtShellServices
{
public:
    explicit QtShellServices(const Services& qt);
    QtShellServices(const QtShellServices&) = delete;
    QtShellServices& operator=(const QtShellServices&) = delete;

    services::ShellServices Session() { return { m_shell, m_media, m_prompts, m_environment, m_files }; }

private:
    class Shell : public services::SystemShell
    {
    public:
        explicit Shell(::platform::SystemShell& qt)
            : m_qt(qt)
        {
        }
        bool OpenWithDefaultAction(const std::string& path, const std::string& workingFolder) override;
        bool BrowseFolder(const std::string& folder) override;
        bool EditText(const std::string& file) override;

    private:
        ::platform::SystemShell& m_qt;
    };
    class Media : public services::MediaControl
    {
    public:
        explicit Media(::platform::MediaControl& qt)
            : m_qt(qt)
        {
        }
        services::MediaReply SendString(const std::string& command) override;

    private:
        ::platform::MediaControl& m_qt;
    };
    class Boxes : public services::Prompts
    {
    public:
        explicit Boxes(::platform::Prompts& qt)
            : m_qt(qt)
        {
        }
        Answer Message(services::OwnerHandle owner, const std::string& text, const std::string& caption,
                       Buttons buttons, Icon icon) override;

    private:
        ::platform::Prompts& m_qt;
    };
    class Machine : public services::Environment
    {
    public:
        explicit Machine(::platform::Environment& qt)
            : m_qt(qt)
        {
        }
        services::ScreenSize Screen() const override;
        std::tm Now() const override;

    private:
        ::platform::Environment& m_qt;
    };

    Shell m_shell;
    Media m_media;
    Boxes m_prompts;
    Machine m_environment;
    QtFiles m_files;
};

} // namespace platform
