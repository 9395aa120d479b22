#include "shell/win32/CShellApp.h"

#include "shell/win32/CShellDlg.h"

#include <commctrl.h>

int CShellApp::Run()
{
    INITCOMMONCONTROLSEX classes{ sizeof(classes), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES };
    InitCommonControlsEx(&classes);
    // COM comes when something needs it (platform/win32/com_thread.h), not here.
    CShellDlg dialog(m_services, ShellLocation::OfRunningProgram());
    return dialog.Run();
}
