#pragma once

// Recording fakes of the Windows shell's services: every call is kept in order so tests can compare it with what
// the shell must do; prompts answer from a queue.

#include "platform/win32/win32_services.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace win32_test {

class RecordingShell : public win32::SystemShell
{
public:
    struct Call
    {
        std::string kind; // "open", "browse", "edit", "url"
        std::string path;
        std::string folder; // the working folder of "open"
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::vector<Call> calls;
    int urlResult = 33; // what OpenUrl answers

    bool OpenWithDefaultAction(const std::string& path, const std::string& workingFolder) override
    {
        calls.push_back({ "open", path, workingFolder });
        return true;
    }
    bool BrowseFolder(const std::string& folder) override
    {
        calls.push_back({ "browse", folder, {} });
        return true;
    }
    bool EditText(const std::string& file) override
    {
        calls.push_back({ "edit", file, {} });
        return true;
    }
    int OpenUrl(const std::string& target) override
    {
        calls.push_back({ "url", target, {} });
        return urlResult;
    }
};

inline void PrintTo(const RecordingShell::Call& call, std::ostream* out)
{
    *out << call.kind << "(" << call.path << ", " << call.folder << ")";
}

class RecordingMedia : public win32::MediaControl
{
public:
    std::vector<std::string> commands;
    win32::MediaReply SendString(const std::string& command) override
    {
        commands.push_back(command);
        return {};
    }
};

// Answers Yes/No boxes from a queue (a box with an empty queue fails the test and answers No); OK boxes answer OK.
class ScriptedPrompts : public win32::Prompts
{
public:
    struct Prompt
    {
        std::string text;
        std::string caption;
        Buttons buttons;
        Icon icon;
        HWND parent;
    };
    std::vector<Prompt> prompts;
    std::deque<Answer> answers;

    Answer Message(HWND parent, const std::string& text, const std::string& caption, Buttons buttons,
                   Icon icon) override
    {
        prompts.push_back({ text, caption, buttons, icon, parent });
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return Answer::No;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// A 1024 x 768 screen and a fixed time: 1 January 2005, 14:05:09.
class FixedEnvironment : public win32::Environment
{
public:
    win32::ScreenSize screen{ 1024, 768 };
    std::tm now = [] {
        std::tm t{};
        t.tm_year = 105;
        t.tm_mon = 0;
        t.tm_mday = 1;
        t.tm_hour = 14;
        t.tm_min = 5;
        t.tm_sec = 9;
        return t;
    }();

    win32::ScreenSize Screen() const override { return screen; }
    std::tm Now() const override { return now; }
};

struct FakeServices
{
    RecordingShell shell;
    RecordingMedia media;
    ScriptedPrompts prompts;
    FixedEnvironment environment;

    win32::Services Services() { return win32::Services{ shell, media, prompts, environment }; }
};

} // namespace win32_test
