#include "common/widgets/font_substitutes.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutes()
{
    // Liberation Sans has Arial's metrics, the closest free match of the classic dialog face
    // (fonts-liberation is among the kit's dependencies).
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial")});
}
