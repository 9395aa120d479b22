#pragma once

#include "platform/win32/win32_services.h"
#include "shell/win32/CPicture.h"
#include "shell/win32/DialogWnd.h"

#include <string>

// The borderless picture window (template 132): the start picture with its tune before the menu, and the picture of
// a "P" button.
//
// It loads the picture when it opens (a failure shows CPicture's message then), sizes itself to the picture centred
// on the Environment's screen, or to the whole screen when the picture is as large as the screen or larger in
// either direction (stretched), and closes itself at the first one-second tick that reaches the display time (so a
// time of 0 closes it after one second). Enter and Escape close it at once; clicks do nothing. With music, the start
// tune starts when the window opens and stops ("close startmus") the moment it closes, once.
//
// Screen readers name the window by the picture's file name, or "Start picture" / "Picture".
class CSplashDlg : public DialogWnd
{
public:
    CSplashDlg(const win32::Services& services, std::string picturePath, int displayTime, bool noMusic,
               std::string musicPath);
    ~CSplashDlg() override;

    // Shows the window modally for owner (may be null) and returns when it has closed.
    static void Show(const win32::Services& services, const std::string& picturePath, int displayTime, bool noMusic,
                     const std::string& musicPath, HWND owner);

    // Where the window went (screen coordinates) and whether the picture fitted.
    RECT Placement() const { return m_placement; }
    bool Fits() const { return m_fits; }
    int Ticks() const { return m_ticks; }
    const CPicture& Picture() const { return m_picture; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;

private:
    // The picture over the dialog's face, for WM_PAINT and for WM_PRINTCLIENT (a picture of the window).
    void Paint(HDC dc);
    void StopTune();
    void Close(INT_PTR result);

    win32::Services m_services;
    std::string m_picturePath;
    int m_displayTime;
    bool m_noMusic;
    std::string m_musicPath;
    CPicture m_picture;
    win32::ScreenSize m_screen;
    RECT m_placement{};
    bool m_fits = false;
    int m_ticks = 0;
    bool m_tunePlaying = false;
};
