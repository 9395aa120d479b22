#include "configurator/interface_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <iterator>
#include <memory>

namespace {

// The configurator's own Russian texts, one compiled catalogue per source file under resources/translations.
const char* const kOurCatalogues[] = {
    ":/i18n/menuforge_ru.qm", // the main window and its messages
    ":/i18n/dialogs_ru.qm", // the settings dialogs
    ":/i18n/disckit_check_ru.qm", // Check project
    ":/i18n/disckit_publish_ru.qm", // Publish
};
constexpr int kCatalogueCount = int(std::size(kOurCatalogues));

struct Translators
{
    QTranslator ours[kCatalogueCount];
    bool loaded[kCatalogueCount] = {};
    QTranslator qt;
    bool qtLoaded = false;
    bool installed = false;
};

Translators& Russian()
{
    static std::unique_ptr<Translators> translators = [] {
        auto t = std::make_unique<Translators>();
        for (int i = 0; i < kCatalogueCount; ++i)
            t->loaded[i] = t->ours[i].load(QString::fromLatin1(kOurCatalogues[i]));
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
        // Installed last is asked first: ours before Qt's.
        if (russian.qtLoaded)
            QCoreApplication::installTranslator(&russian.qt);
        for (int i = 0; i < kCatalogueCount; ++i) {
            if (russian.loaded[i])
                QCoreApplication::installTranslator(&russian.ours[i]);
        }
    } else {
        for (QTranslator& translator : russian.ours)
            QCoreApplication::removeTranslator(&translator);
        QCoreApplication::removeTranslator(&russian.qt);
    }
    russian.installed = wantRussian;
}

bool RussianTranslationAvailable()
{
    return Russian().loaded[0];
}
