#pragma once

#include <QLocale>

namespace platform {

// Installs Qt's own catalogue (qtbase) for locale, so that the standard buttons and dialogs of Qt (a message box's
// Yes and No) speak the desktop's language, as the system's own boxes do on Windows. The catalogue comes from the
// Qt installation, or from a "translations" folder beside the program. English, or a language without a catalogue,
// leaves Qt's English texts. Installed once for the life of the process; true when a catalogue was installed.
// Needs a QCoreApplication.
bool InstallQtTranslations(const QLocale& locale = QLocale::system());

} // namespace platform
