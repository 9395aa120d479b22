#pragma once

#include "configurator/core/config_convert.h"
#include "configurator/core/messages.h"

#include <QString>
#include <QTextStream>

#include <vector>

namespace cli {

// Tells what a file conversion (resave, import-legacy) did: its warnings, then why it failed, if it did.
// Returns the command's exit code.
int ReportConversion(ConvertStatus status, const std::vector<Message>& messages, const QString& in,
                     const QString& out, QTextStream& err);

} // namespace cli
