#include "shell/CShellApp.h"

#include "shell/CShellDlg.h"

#include <QApplication>
#include <QPalette>

int CShellApp::Run()
{
    // Every window of the shell is light grey with black text unless it colours itself.
    QPalette grey = QApplication::palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::WindowText, Qt::black);
    QApplication::setPalette(grey);

    CShellDlg dialog(m_services, ShellLocation::OfRunningProgram());
    if (!dialog.Start())
        return dialog.ExitCode();
    dialog.exec();
    return dialog.ExitCode();
}
