#pragma once

// What the in-process start-up benchmarks share (media_startup_bench): services that do nothing, a filter that reports a window's first frame and
// ends the process, and the parent's side, which times a child process of this executable until it reports.

#include "bench/bench_stats.h"
#include "platform/services.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace startup_probe {

// Services that do nothing: the start-up must not wait for a user or a sound device.
class NullShell : public platform::SystemShell
{
public:
    bool OpenWithDefaultAction(const QString&, const QString&) override { return true; }
    bool BrowseFolder(const QString&) override { return true; }
    bool EditText(const QString&) override { return true; }
    void OpenUrl(const QString&, QObject*, std::function<void(bool)> done) override { done(true); }
    bool StartProcess(const QString&, const QStringList&, const QString&) override { return true; }
};
class NullMedia : public platform::MediaControl
{
public:
    platform::MediaReply SendString(const QString&) override { return {}; }
};
class NullPrompts : public platform::Prompts
{
public:
    Answer Message(QWidget*, const QString&, const QString&, Buttons, Icon) override { return Answer::Ok; }
    int Choose(QWidget*, const QString&, const QString&, const QStringList& choices, Icon) override
    {
        return int(choices.size()) - 1;
    }
    QString OpenFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString OpenFileAnyName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFile(QWidget*, const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString PickFolder(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QColor> PickColor(QWidget*, const QColor&) override { return std::nullopt; }
};
// A 1024 x 768 screen.
class FixedEnvironment : public platform::Environment
{
public:
    QSize ScreenSize() const override { return { 1024, 768 }; }
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

// The four of them, with the Services view the shell takes.
struct NullServices
{
    NullShell shell;
    NullMedia media;
    NullPrompts prompts;
    FixedEnvironment environment;
    platform::Services services{ shell, media, prompts, environment };
};

// Installed on a window: at its first paint, once that paint has reached the screen's backing store, prints
// "frame" on standard output and makes every running event loop exit. The check, if any, runs after the line is
// out (so the parent's timing does not include it) and gives the exit code; without one the code is 0.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(std::function<int()> check = {})
        : m_check(std::move(check))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

    bool Seen() const { return m_seen; }
    // The check's result once the frame was reported.
    int Result() const { return m_result; }

private:
    std::function<int()> m_check;
    bool m_seen = false;
    int m_result = 0;
};

// Milliseconds from starting the program until it prints its first line, which must be "frame"; negative when it
// prints something else, reports nothing within 30 s or then ends with a nonzero exit code.
double TimeChild(const QString& program, const QStringList& arguments);

using bench::Median;

} // namespace startup_probe
