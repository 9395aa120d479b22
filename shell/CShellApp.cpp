#include "shell/CShellApp.h"

#include "common/widgets/font_substitutes.h"
#include "shell/CShellDlg.h"

#include <QApplication>
#include <QPalette>

void CShellApp::SetProgramPalette()
{
    InstallFontSubstitutes();
    // Message boxes and every window without a font of its own take the templates' face.
    QApplication::setFont(TemplateDialogFont());
    QApplication::setPalette(ProgramPalette());
}

QPalette CShellApp::ProgramPalette()
{
    QPalette grey = QApplication::palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::WindowText, Qt::black);
    return grey;
}

int CShellApp::Run()
{
    SetProgramPalette();
    CShellDlg dialog(m_services, ShellLocation::OfRunningProgram());
    if (!dialog.Start())
        return dialog.ExitCode();
    dialog.exec();
    return dialog.ExitCode();
}
