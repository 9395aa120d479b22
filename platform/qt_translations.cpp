/*
 * Looks for a qtbase catalogue in Qt's own translations folder first, then beside the program, and
 * installs the first that loads.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

bool InstallQtTranslations(const QLocale& locale)
{
    // Qt's texts are English already.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return false;
    // installTranslator takes no ownership, so the application object is the parent that frees it;
    // one translator serves both folders and is deleted below if neither succeeds.
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString folders[] = { QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")) };
    for (const QString& folder : folders) {
        if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)
            && QCoreApplication::installTranslator(translator))
            return true;
    }
    delete translator;
    return false;
}

} // namespace platform
