#pragma once

// The welcome window shown before the menu: a text from the disc, read-only in a scrolling box, with a title
// and one button (plain mode, a greeting) or an accept and a decline button (licence mode).
//
// The window has the configured outer size (frame and caption included, not resizable), centred on the
// Environment's screen; the controls are placed by fixed pixel formulas from that size. Only the accept button
// (control 1) ends it with Accepted; the decline button, Escape and the close box end it with Rejected, in the
// plain mode too. Enter presses the focused button (so Enter on the decline button declines) and the accept
// button anywhere else. Readers hear the text pane as "Welcome text" or "License text" and the buttons by
// caption, "OK" and "Cancel" when a caption is empty.
//
// The shell's start-up runs the whole step, which reads the file, shows "Can not open file <name>" ("Error") when it
// cannot, and tells whether the shell goes on:
//
//     if (CWelcomeDlg::RunStartupStep(m_sessionServices, InShellFolder(welcome.file), text_codec::Decode(welcome.file),
//                                     settings, this) == CWelcomeDlg::Outcome::Declined)
//         return false; // the shell ends

#include "platform/core/services.h"
#include "shell/core/file_guard.h"

#include <QColor>
#include <QDialog>
#include <QSize>
#include <functional>
#include <memory>

namespace Ui {
class CWelcomeDlg;
}

class CWelcomeDlg : public QDialog
{
    Q_OBJECT

public:
    struct Settings
    {
        QString text; // the file's text (ReadWelcomeText)
        QString header; // WelcomeHeader
        QSize size; // WelcomeXY; a missing or bad value gives 0 x 0
        QString okCaption;
        QString cancelCaption;
        QString style; // the Style word in capitals: METAL, HARDBUMP, SOFTBUMP or NOISE texture the buttons
        QColor buttonsText;
        bool licence = false; // WelcomeFunc is LICENSE in any case
    };

    enum class Outcome {
        Accepted, // the accept button ended the window: show the menu
        Declined, // decline, Escape or the close box: the shell ends
        NoFile, // the file could not be read; the message was shown and the shell goes on to the menu
    };

    static constexpr qint64 kTextLimit = qint64(shell::kWelcomeTextLimit);

    CWelcomeDlg(const services::ShellServices& services, const Settings& settings, QWidget* parent = nullptr);
    ~CWelcomeDlg() override;

    // Shows the window modally; true when the accept button ended it.
    static bool Run(const services::ShellServices& services, const Settings& settings, QWidget* parent = nullptr);

    // The first kTextLimit bytes of the file up to the first zero byte, decoded by text_codec (a UTF-8 sequence
    // cut by the limit is dropped), with CR LF shown as line breaks. False when the file cannot be read or is no
    // regular file (a folder, pipe or device is never opened).
    static bool ReadWelcomeText(const QString& path, QString& text);

    // Shows the window for settings; true when it was accepted. The start-up step's default is Run.
    using Window = std::function<bool(const Settings& settings)>;

    // The start-up step: reads path (backslashes allowed) into settings.text and runs window (Run when empty); an
    // unreadable file shows "Can not open file " + fileName titled "Error" with an OK button and gives NoFile.
    static Outcome RunStartupStep(const services::ShellServices& services, const QString& path, const QString& fileName,
                                  Settings settings, QWidget* parent = nullptr, const Window& window = {});

private:
    void Layout();

    std::unique_ptr<Ui::CWelcomeDlg> m_ui;
    Settings m_settings;
};
