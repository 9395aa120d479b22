#pragma once

#include "configurator/core/editor_session.h"
#include "platform/services.h"

// The editor session's platform on Qt: the system services of the window, the file checks and copies of
// platform/, paths turned from the model's UTF-8 into native names at the last moment.
class QtEditorPlatform : public EditorPlatform
{
public:
    // context: the window whose life bounds the callbacks of OpenPage.
    QtEditorPlatform(platform::Services services, QObject* context);

    bool Readable(const std::string& path) override;
    bool IsFile(const std::string& path) override;
    std::string FindFile(const std::string& folder, const std::string& name) override;
    std::string NativePath(const std::string& path) override;
    bool CopyFile(const std::string& from, const std::string& to) override;
    void MakeOneEncoding(ProjectModel& model) override;
    void HoldTextsAsShown(ProjectModel& model) override;
    bool StartProcess(const std::string& program, const std::string& workingFolder) override;
    bool StartEditor() override;
    bool EditText(const std::string& file) override;
    std::string HelpPage(const std::string& programFolder) override;
    void OpenPage(const std::string& page, std::function<void(bool opened)> done) override;

private:
    platform::Services m_services;
    QObject* m_context;
};
