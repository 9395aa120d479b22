#pragma once

// Recording fakes of the shell's services (platform/core/services.h), for the tests of every toolkit: each call is
// kept in order, in its own list and, when a journal is set, as one line of a journal shared by all of them, so
// a test can compare the calls with what the shell must do. Prompts answer Yes/No boxes from a queue.
//
// Journal lines: "open <path> in <folder>", "browse <folder>", "edit <file>", "media <command>",
// "message <icon>|<buttons>|<caption>|<text>".

#include "platform/core/services.h"

#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace recording {

using Journal = std::vector<std::string>;

// Interface is services::SystemShell or one that extends it (the Windows shell's adds OpenUrl).
template <typename Interface = services::SystemShell> class BasicRecordingShell : public Interface
{
public:
    struct Call
    {
        std::string kind; // "open", "browse", "edit", "url"
        std::string path;
        std::string folder; // the working folder of "open"
        friend bool operator==(const Call&, const Call&) = default;
        friend void PrintTo(const Call& call, std::ostream* out)
        {
            *out << call.kind << "(" << call.path << ", " << call.folder << ")";
        }
    };
    std::vector<Call> calls;
    Journal* journal = nullptr;
    bool result = true; // what every start answers

    bool OpenWithDefaultAction(const std::string& path, const std::string& workingFolder) override
    {
        Record({ "open", path, workingFolder }, "open " + path + " in " + workingFolder);
        return result;
    }
    bool BrowseFolder(const std::string& folder) override
    {
        Record({ "browse", folder, {} }, "browse " + folder);
        return result;
    }
    bool EditText(const std::string& file) override
    {
        Record({ "edit", file, {} }, "edit " + file);
        return result;
    }

protected:
    void Record(Call call, std::string line)
    {
        calls.push_back(std::move(call));
        if (journal)
            journal->push_back(std::move(line));
    }
};
using RecordingShell = BasicRecordingShell<>;

class RecordingMedia : public services::MediaControl
{
public:
    std::vector<std::string> commands;
    Journal* journal = nullptr;
    services::MediaReply SendString(const std::string& command) override
    {
        commands.push_back(command);
        if (journal)
            journal->push_back("media " + command);
        return {};
    }
};

inline const char* IconName(services::Prompts::Icon icon)
{
    using Icon = services::Prompts::Icon;
    switch (icon) {
    case Icon::None:
        return "None";
    case Icon::Information:
        return "Information";
    case Icon::Question:
        return "Question";
    case Icon::Warning:
        return "Warning";
    case Icon::Error:
        return "Error";
    }
    return "?";
}

// Answers Yes/No boxes from a queue (a box with an empty queue fails the test and answers No, and counts in
// unexpected for the QtTest suites, which check it themselves); OK boxes answer OK.
class ScriptedPrompts : public services::Prompts
{
public:
    struct Prompt
    {
        std::string text;
        std::string caption;
        Buttons buttons;
        Icon icon;
        services::OwnerHandle parent;
    };
    std::vector<Prompt> prompts;
    std::deque<Answer> answers;
    Journal* journal = nullptr;
    int unexpected = 0;

    Answer Message(services::OwnerHandle owner, const std::string& text, const std::string& caption, Buttons buttons,
                   Icon icon) override
    {
        prompts.push_back({ text, caption, buttons, icon, owner });
        if (journal)
            journal->push_back(std::string("message ") + IconName(icon) + "|"
                               + (buttons == Buttons::Ok ? "Ok" : "YesNo") + "|" + caption + "|" + text);
        if (buttons == Buttons::Ok)
            return Answer::Ok;
        if (answers.empty()) {
            ++unexpected;
            ADD_FAILURE() << "unexpected question: " << text;
            return Answer::No;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// A 1024 x 768 screen and a fixed time: 1 January 2005, 14:05:09.
class FixedEnvironment : public services::Environment
{
public:
    services::ScreenSize screen{ 1024, 768 };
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

    services::ScreenSize Screen() const override { return screen; }
    std::tm Now() const override { return now; }
};

// A UTF-8 path for the file system, and back.
inline std::filesystem::path Utf8Path(const std::string& path)
{
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}
inline std::string PathUtf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The real file system, with backslashes read as separators; paths are shown with '/' and without a final one.
class PlainFiles : public services::Files
{
public:
    static std::string Native(std::string path)
    {
        for (char& c : path) {
            if (c == '\\')
                c = '/';
        }
        return path;
    }
    bool IsFolder(const std::string& path) const override
    {
        std::error_code error;
        return std::filesystem::is_directory(Utf8Path(Native(path)), error);
    }
    std::string ShownPath(const std::string& path) const override
    {
        std::string shown = Native(path);
        while (shown.size() > 1 && shown.back() == '/')
            shown.pop_back();
        return shown;
    }
};

// The five together; Session() hands them to a ShellSession.
template <typename Shell = RecordingShell, typename Files = PlainFiles> struct BasicFakeServices
{
    Shell shell;
    RecordingMedia media;
    ScriptedPrompts prompts;
    FixedEnvironment environment;
    Files files;

    services::ShellServices Session() { return { shell, media, prompts, environment, files }; }
    // Every call of the five goes to journal as well.
    void JournalTo(Journal& journal)
    {
        shell.journal = &journal;
        media.journal = &journal;
        prompts.journal = &journal;
    }
};
using FakeServices = BasicFakeServices<>;

} // namespace recording
