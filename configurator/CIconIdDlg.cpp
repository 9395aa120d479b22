#include "configurator/CIconIdDlg.h"

#include "common/core/icon_table.h"
#include "resources/resources.h"
#include "ui_CIconIdDlg.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

const std::array<int, 70> CIconIdDlg::kIconNumbers{
    11,  12,  13,  21,  22,  23,  24,  25,  31,  32,  33,  34, // column 1
    35,  36,  41,  42,  43,  51,  52,  53,  61,  62,  63, // column 2
    102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, // column 3
    115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, // column 4
    128, 129, 130, 131, 132, 133, 134, 135, 136, // column 5
    151, 152, 153, 154, 155, 156, 157, 158, 161, 162, 201, 202, // column 6
};

CIconIdDlg::CIconIdDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CIconIdDlg>())
{
    m_ui->setupUi(this);
    for (int number : kIconNumbers) {
        const QString id = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
        auto* picture = findChild<QLabel*>(QStringLiteral("icon") + id);
        if (picture == nullptr)
            continue;
        // The icons keep their own size: 32 x 32, and 15 x 15 for 151..158.
        const QIcon icon = ShellIcon(icons::IconResourceFor(number));
        picture->setPixmap(icon.pixmap(QSize(32, 32)));
    }
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    Retranslate();
}

CIconIdDlg::~CIconIdDlg() = default;

void CIconIdDlg::Retranslate()
{
    // The group has no visible title; a reader still announces what it holds.
    m_ui->iconGroup->setAccessibleName(tr("Icon ids"));
    // A reader cannot see the pictures: each speaks the number it stands for.
    for (int number : kIconNumbers) {
        const QString id = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
        if (auto* picture = findChild<QLabel*>(QStringLiteral("icon") + id))
            picture->setAccessibleName(tr("Icon %1").arg(id));
    }
}

void CIconIdDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void CIconIdDlg::Run(QWidget* parent)
{
    CIconIdDlg dialog(parent);
    dialog.exec();
}
