#pragma once

#include "platform/win32/win32_services.h"
#include "shell/win32/CTextureButton.h"
#include "shell/win32/DialogWnd.h"
#include "shell/win32/Wnd.h"

#include <string>

// The welcome window shown before the menu (template 237): a text from the disc, read-only in a scrolling box,
// with a title and one button (plain mode, a greeting) or an accept and a decline button (licence mode).
//
// The window's outer size is the configured one, centred on the Environment's screen; the controls are placed by
// fixed pixel formulas from that size, in the window's client area. Only the accept button (control 1) ends it
// accepted; the decline button, Escape and the close box decline, in the plain mode too. Enter presses the focused
// button (so Enter on the decline button declines) and the accept button anywhere else. Readers hear the text pane
// as "Welcome text" or "License text" and the buttons by caption, "OK" and "Cancel" when a caption is empty.
//
//     std::string text;
//     if (!CWelcomeDlg::ReadWelcomeText(path, text)) -> "Can not open file <name>" ("Error"), the menu goes on
//     settings.text = text; if (!CWelcomeDlg::Run(services, settings, owner)) -> the shell ends
class CWelcomeDlg : public DialogWnd
{
public:
    struct Settings
    {
        std::string text; // UTF-8 (ReadWelcomeText)
        std::string header;
        std::string okCaption;
        std::string cancelCaption;
        std::string style; // the buttons' texture word, in capitals
        COLORREF buttonsText = RGB(0, 0, 0);
        int width = 0; // WelcomeXY: the outer size
        int height = 0;
        bool licence = false;
    };

    CWelcomeDlg(const win32::Services& services, Settings settings);

    // Shows the window modally for owner; true when it was closed with the accept button.
    static bool Run(const win32::Services& services, const Settings& settings, HWND owner);

    // The welcome text of the file at path (UTF-8): its first 65536 bytes up to the first zero byte, decoded (UTF-8
    // when valid, Windows-1251 otherwise; a UTF-8 sequence cut by the limit is dropped), line breaks made CR LF.
    // False when the file cannot be read: missing, not a regular file (a folder, a device, a pipe), a read error.
    static bool ReadWelcomeText(const std::string& path, std::string& text);

    CTextureButton& OkButton() { return m_ok; }
    CTextureButton& CancelButton() { return m_cancel; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    HBRUSH OnCtlColor(UINT message, HDC dc, HWND control) override;

private:
    void Layout();

    win32::Services m_services;
    Settings m_settings;
    CTextureButton m_ok;
    CTextureButton m_cancel;
    Wnd m_text;
};
