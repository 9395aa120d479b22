#include "shell/CLogoView.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A plain widget reads as a client area; the logo is a picture.
QAccessibleInterface* LogoAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("CLogoView") || object == nullptr || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

} // namespace

CLogoView::CLogoView(QWidget* parent)
    : QWidget(parent)
{
    // Installing twice is harmless: the factory list keeps each factory once.
    QAccessible::installFactory(LogoAccessible);
    setObjectName(QStringLiteral("logo"));
    setAccessibleName(tr("Logo"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}
