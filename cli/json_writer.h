#pragma once

#include <QString>

// Minimal JSON output that keeps the order in which members are written (QJsonObject sorts them).
namespace json {

// A JSON string literal, quotes included.
QString Quote(const QString& text);

} // namespace json
