#pragma once

// The wording every message of the check shares: texts translated in the context "disc_check" (the interface
// language of the moment), names and values in double quotes.

#include <QCoreApplication>
#include <QString>

namespace disc_check {

inline QString Tr(const char* text)
{
    return QCoreApplication::translate("disc_check", text);
}

inline QString Quoted(const QString& value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

} // namespace disc_check
