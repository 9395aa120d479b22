#include "common/widgets/font_substitutes.h"

#include <QStringList>

void InstallFontSubstitutes()
{
    // Liberation Sans has Arial's metrics, the closest free match of the classic dialog face
    // (fonts-liberation is among the kit's dependencies).
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial")});
    // Arial Black has no free twin; Arial's at the heaviest weight there is comes closest.
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               { QStringLiteral("Liberation Sans"), QStringLiteral("Arial") });
}

QFont TemplateDialogFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}
