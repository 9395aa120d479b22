#include "shell/win32/CShellApp.h"

#include "shell/win32/CShellDlg.h"

#include <commctrl.h>
#include <objbase.h>

int CShellApp::Run()
{
    INITCOMMONCONTROLSEX classes{ sizeof(classes), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES };
    InitCommonControlsEx(&classes);
    // Picture decoding and some shell handlers need COM on the thread that calls them.
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    int code = 1;
    {
        CShellDlg dialog(m_services, ShellLocation::OfRunningProgram());
        code = dialog.Run();
    }
    if (com)
        CoUninitialize();
    return code;
}
