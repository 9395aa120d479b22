#pragma once

#include "configurator/core/project_model.h"

// The configurator's interface language at run time.
//
// English is the language of the source texts, so it needs no translator. Russian installs the translations of
// the main window and of the settings dialogs (resources/translations/menuforge_ru.ts and dialogs_ru.ts, built
// into the ":/i18n" resources) and Qt's own qtbase_ru, so standard buttons and dialogs follow. Installing or removing a
// translator sends LanguageChange to every widget; windows re-set their texts from changeEvent. Message boxes word
// their texts when they are shown, so they always follow the language in force.
void ApplyInterfaceLanguage(InterfaceLanguage language);

// True when the Russian translation of our own texts could be loaded.
bool RussianTranslationAvailable();
