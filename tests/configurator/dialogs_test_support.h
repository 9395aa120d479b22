#pragma once

// Test-only helpers for the settings dialog tests: the Russian texts, modal dialogs driven from a timer, and
// controls found by number with a check that they exist.

#include "common/widgets/control_lookup.h"
#include "configurator/core/project_model.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

class QTranslator;

namespace dialogs_test {

// Installs the dialogs' Russian translation (the compiled dialogs_ru.ts); false when it cannot be loaded.
bool InstallRussian(QTranslator& translator);

// Queues driver to run on the next modal dialog once it is shown (polling from the event loop, so it works
// for a dialog opened by the call that follows). The driver must close the dialog.
void WhenModalShown(std::function<void(QDialog*)> driver);

// True once every queued driver has run.
bool AllDriversRan();

// The whole configuration file the writer makes of model: two models that give the same text hold the same
// values (font sizes are compared after the writer pads them).
std::string WrittenText(ProjectModel model);

// Types text at the end of edit's text as keystrokes.
void TypeInto(QWidget* edit, const QString& text);

// Clicks the button with control number id inside root; fails the running test when there is none.
void ClickControl(QWidget* root, int id);

} // namespace dialogs_test
