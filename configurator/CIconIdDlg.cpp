#include "configurator/CIconIdDlg.h"

#include "common/core/icon_table.h"
#include "configurator/core/icon_viewer.h"
#include "resources/resources.h"
#include "ui_CIconIdDlg.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

const std::array<int, 70> CIconIdDlg::kIconNumbers = icon_viewer::kNumbers;

CIconIdDlg::CIconIdDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CIconIdDlg>())
{
    m_ui->setupUi(this);
    for (int number : kIconNumbers) {
        const QString id = QString::fromStdString(icon_viewer::IdText(number));
        auto* picture = findChild<QLabel*>(QStringLiteral("icon") + id);
        if (picture == nullptr)
            continue;
        // The icons keep their own size: 32 x 32, and 15 x 15 for 151..158.
        const int size = icon_viewer::PictureSize(number);
        picture->setPixmap(ShellIcon(icons::IconResourceFor(number)).pixmap(QSize(size, size)));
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
        const QString id = QString::fromStdString(icon_viewer::IdText(number));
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
