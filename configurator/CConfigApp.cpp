#include "configurator/CConfigApp.h"

#include "common/widgets/font_substitutes.h"
#include "configurator/CConfigDlg.h"

#include <QCoreApplication>

CConfigApp::CConfigApp(platform::Services services)
    : m_services(services)
{
}

int CConfigApp::Run()
{
    QCoreApplication::setApplicationName(QStringLiteral("Menuforge"));
    InstallFontSubstitutes();
    CConfigDlg window(m_services, QCoreApplication::applicationDirPath());
    window.exec();
    return 0;
}
