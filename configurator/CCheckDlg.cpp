#include "configurator/CCheckDlg.h"

#include "common/core/config_keys.h"
#include "common/text_codec.h"
#include "ui_CCheckDlg.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

namespace {

// Item data of a row: the menu entry it concerns.
constexpr int kSectionRole = Qt::UserRole;
constexpr int kProgramRole = Qt::UserRole + 1;

enum Column { kSeverityColumn, kFileColumn, kSectionColumn, kKeyColumn, kMessageColumn };

} // namespace

CCheckDlg::CCheckDlg(Runner runner, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CCheckDlg>())
    , m_runner(std::move(runner))
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->findingsList->header()->setSectionResizeMode(kMessageColumn, QHeaderView::Stretch);
    m_ui->findingsList->installEventFilter(this);
    connect(m_ui->findingsList, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { Activate(item); });
    // The message column is cut to the dialog's width; the row in hand is shown whole below the list.
    connect(m_ui->findingsList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        m_ui->detailLabel->setText(item ? item->text(kMessageColumn) : QString());
    });
    connect(m_ui->recheckButton, &QPushButton::clicked, this, [this] { Recheck(); });
    connect(m_ui->closeButton, &QPushButton::clicked, this, &QDialog::close);
    Retranslate();
}

CCheckDlg::~CCheckDlg() = default;

void CCheckDlg::SetDiscFolder(const QString& folder)
{
    m_folder = folder;
    ShowSummary();
}

void CCheckDlg::Recheck()
{
    // A check asked for while one runs (by an event the running check itself sends, such as a language switch)
    // waits for it: the media devices are not made to be used twice at once. The request is kept and run once the
    // check in hand is done.
    if (m_checking) {
        m_recheckAsked = true;
        return;
    }
    if (m_runner) {
        m_checking = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        do {
            m_recheckAsked = false;
            m_report = m_runner();
        } while (m_recheckAsked);
        QApplication::restoreOverrideCursor();
        m_checking = false;
    }
    Fill();
}

void CCheckDlg::Fill()
{
    QTreeWidget* list = m_ui->findingsList;
    list->clear();
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const disc_check::Finding& finding : m_report.findings) {
        auto* item = new QTreeWidgetItem(list);
        const bool error = finding.severity == disc_check::Severity::Error;
        item->setIcon(kSeverityColumn, error ? errorIcon : warningIcon);
        item->setText(kSeverityColumn, disc_check::SeverityText(finding.severity));
        item->setText(kFileColumn, finding.file);
        item->setText(kSectionColumn, finding.section);
        item->setText(kKeyColumn, finding.key);
        item->setText(kMessageColumn, finding.message);
        item->setToolTip(kMessageColumn, finding.message);
        item->setData(kSeverityColumn, kSectionRole, finding.menuSection);
        item->setData(kSeverityColumn, kProgramRole, finding.menuProgram);
    }
    for (int column = kSeverityColumn; column < kMessageColumn; ++column)
        list->resizeColumnToContents(column);
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    m_ui->detailLabel->setVisible(list->topLevelItemCount() > 0);
    ShowSummary();
}

void CCheckDlg::ShowSummary()
{
    QString summary = m_report.findings.empty()
        ? tr("No problems found: every file is there and every value reads as written.")
        : tr("Errors: %1, warnings: %2. Errors make the disc misbehave; warnings work but are fragile.")
              .arg(m_report.ErrorCount())
              .arg(m_report.WarningCount());
    if (!m_folder.isEmpty())
        summary += QLatin1Char('\n') + tr("Disc folder: %1").arg(m_folder);
    m_ui->summaryLabel->setText(summary);
}

void CCheckDlg::Activate(QTreeWidgetItem* item)
{
    if (item == nullptr)
        return;
    const int section = item->data(kSeverityColumn, kSectionRole).toInt();
    if (section >= 0) {
        emit entryActivated(section, item->data(kSeverityColumn, kProgramRole).toInt());
        return;
    }
    // A menu section that is not shown has no entry to select; the file as a whole has no settings.
    const QString iniSection = item->text(kSectionColumn);
    if (!iniSection.isEmpty() && !iniSection.startsWith(text_codec::Name(config_keys::kMenuSectionPrefix)))
        emit settingsActivated(iniSection);
}

void CCheckDlg::Retranslate()
{
    setWindowTitle(tr("Check project"));
    m_ui->findingsList->setHeaderLabels({ tr("Severity"), tr("File"), tr("Section"), tr("Key"), tr("Message") });
    m_ui->findingsList->setAccessibleName(tr("Findings"));
    m_ui->hintLabel->setText(
        tr("Double-click a finding or press Enter to select its section and program, or to open the settings that "
           "hold it."));
    m_ui->recheckButton->setText(tr("Check &again"));
    m_ui->closeButton->setText(tr("&Close"));
    ShowSummary();
}

void CCheckDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        // The findings were worded in the language before the switch.
        if (!m_report.findings.empty())
            Recheck();
    }
}

bool CCheckDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->findingsList && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            Activate(m_ui->findingsList->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
