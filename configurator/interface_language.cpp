#include "configurator/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

struct Translators
{
    QTranslator ours; // the main window and its messages
    QTranslator dialogs; // the settings dialogs
    QTranslator qt;
    bool oursLoaded = false;
    bool dialogsLoaded = false;
    bool qtLoaded = false;
    bool installed = false;
};

Translators& Russian()
{
    static std::unique_ptr<Translators> translators = [] {
        auto t = std::make_unique<Translators>();
        t->oursLoaded = t->ours.load(QStringLiteral(":/i18n/menuforge_ru.qm"));
        t->dialogsLoaded = t->dialogs.load(QStringLiteral(":/i18n/dialogs_ru.qm"));
        // Qt's own texts: from the Qt installation, or from a "translations" folder shipped beside the program.
        t->qtLoaded = t->qt.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
            || t->qt.load(QStringLiteral("qtbase_ru"),
                          QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")));
        return t;
    }();
    return *translators;
}

} // namespace

void ApplyInterfaceLanguage(InterfaceLanguage language)
{
    Translators& russian = Russian();
    const bool wantRussian = language == InterfaceLanguage::Russian;
    if (wantRussian == russian.installed)
        return;
    if (wantRussian) {
        if (russian.qtLoaded)
            QCoreApplication::installTranslator(&russian.qt);
        if (russian.dialogsLoaded)
            QCoreApplication::installTranslator(&russian.dialogs);
        if (russian.oursLoaded)
            QCoreApplication::installTranslator(&russian.ours);
    } else {
        QCoreApplication::removeTranslator(&russian.ours);
        QCoreApplication::removeTranslator(&russian.dialogs);
        QCoreApplication::removeTranslator(&russian.qt);
    }
    russian.installed = wantRussian;
}

bool RussianTranslationAvailable()
{
    return Russian().oursLoaded;
}
