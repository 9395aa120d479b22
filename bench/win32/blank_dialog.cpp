// The floor of the Windows shell's start-up: a dialog from a template holding one list box, shown modally, as
// small a Win32 program as shows a window like the menu's.

#include <windows.h>

namespace {

INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        // The menu's window size, and the list over the whole client area.
        SetWindowPos(dialog, nullptr, 112, 89, 800, 560, SWP_NOZORDER);
        RECT client;
        GetClientRect(dialog, &client);
        MoveWindow(GetDlgItem(dialog, 1000), 0, 0, client.right, client.bottom, FALSE);
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    return int(DialogBoxParamW(instance, MAKEINTRESOURCEW(100), nullptr, Procedure, 0));
}
