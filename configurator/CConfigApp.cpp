#include "configurator/CConfigApp.h"

#include "common/widgets/font_substitutes.h"
#include "configurator/CConfigDlg.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

CConfigApp::CConfigApp(platform::Services services)
    : m_services(services)
{
}

QString CConfigApp::FileArgument(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            return i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (!arguments[i].startsWith(QLatin1Char('-')))
            return arguments[i];
    }
    return QString();
}

int CConfigApp::Run()
{
    QCoreApplication::setApplicationName(QStringLiteral("Menuforge"));
    InstallFontSubstitutes();
    CConfigDlg window(m_services, QCoreApplication::applicationDirPath());
    // The program ends when the editor window is done, and only then. The About command hides the window while
    // its box is open: a dialog's own modal loop would end with that hiding, and the box closing would count as
    // the last window closing. So the window runs in the application's loop, which its end alone quits.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&window, &QDialog::finished, qApp, [] { QCoreApplication::exit(0); });
    window.show();
    const QString file = FileArgument(QCoreApplication::arguments());
    if (!file.isEmpty())
        window.OpenAtStart(file);
    QCoreApplication::exec();
    return 0;
}
