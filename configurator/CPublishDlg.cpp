/*
 * Lets the author publish a configuration, with a disc image if wanted, and reports progress and
 * result in the same window. StartPublishing gathers the controls into a request, Launch hands it
 * to the job, and the job answers through OnProgress and OnPublished. m_publishing decides which
 * controls are enabled and whether closing means cancelling, while m_outcome, m_stage and
 * m_outcomeDetail hold what the status line says. Handlers change this state first and then have
 * Retranslate and UpdateEnabled rebuild the display from it.
 */
#include "configurator/CPublishDlg.h"

#include "disckit/PublishJob.h"
#include "disckit/disc_publish.h"
#include "disckit/publish_windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

// The widgets are children of the dialog, which deletes them. Their texts are left out here and
// set by Retranslate, so that a change of language can set them again. saveFirst may be empty;
// StartPublishing then takes the path from the edit.
CPublishDlg::CPublishDlg(platform::Prompts& prompts, const QString& iniPath, QWidget* parent, SaveFirst saveFirst)
    : QDialog(parent)
    , m_prompts(prompts)
    , m_saveFirst(std::move(saveFirst))
{
    m_projectLabel = new QLabel(this);
    m_projectEdit = new QLineEdit(iniPath, this);
    m_projectEdit->setObjectName(QStringLiteral("projectEdit"));
    m_projectLabel->setBuddy(m_projectEdit);
    m_projectBrowse = new QPushButton(this);
    m_projectBrowse->setObjectName(QStringLiteral("projectBrowse"));

    m_imageCheck = new QCheckBox(this);
    m_imageCheck->setObjectName(QStringLiteral("imageCheck"));
    m_imageLabel = new QLabel(this);
    m_imageEdit = new QLineEdit(this);
    m_imageEdit->setObjectName(QStringLiteral("imageEdit"));
    m_imageLabel->setBuddy(m_imageEdit);
    m_imageBrowse = new QPushButton(this);
    m_imageBrowse->setObjectName(QStringLiteral("imageBrowse"));
    m_labelLabel = new QLabel(this);
    m_labelEdit = new QLineEdit(this);
    m_labelEdit->setObjectName(QStringLiteral("labelEdit"));
    m_labelEdit->setMaxLength(32);
    m_labelLabel->setBuddy(m_labelEdit);

    m_overwriteCheck = new QCheckBox(this);
    m_overwriteCheck->setObjectName(QStringLiteral("overwriteCheck"));
    m_noticeLabel = new QLabel(this);
    m_noticeLabel->setObjectName(QStringLiteral("noticeLabel"));
    m_noticeLabel->setWordWrap(true);
    m_noticeLabel->setVisible(false);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_publishButton = new QPushButton(this);
    m_publishButton->setObjectName(QStringLiteral("publishButton"));
    m_publishButton->setDefault(true);
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));

    auto* grid = new QGridLayout;
    grid->addWidget(m_projectLabel, 0, 0);
    grid->addWidget(m_projectEdit, 0, 1);
    grid->addWidget(m_projectBrowse, 0, 2);
    grid->addWidget(m_imageCheck, 1, 0, 1, 3);
    grid->addWidget(m_imageLabel, 2, 0);
    grid->addWidget(m_imageEdit, 2, 1);
    grid->addWidget(m_imageBrowse, 2, 2);
    grid->addWidget(m_labelLabel, 3, 0);
    grid->addWidget(m_labelEdit, 3, 1);
    grid->addWidget(m_overwriteCheck, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_publishButton);
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_noticeLabel);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_statusLabel, 1);
    layout->addLayout(buttons);
    setMinimumWidth(560);

    connect(m_projectBrowse, &QPushButton::clicked, this, &CPublishDlg::BrowseProject);
    connect(m_imageBrowse, &QPushButton::clicked, this, &CPublishDlg::BrowseImage);
    connect(m_imageCheck, &QCheckBox::toggled, this, &CPublishDlg::UpdateEnabled);
    connect(m_projectEdit, &QLineEdit::textChanged, this, &CPublishDlg::UpdateEnabled);
    // The notice about unsaved changes quotes the path and is hidden when there is none, so it has
    // to follow each change of this edit.
    connect(m_projectEdit, &QLineEdit::textChanged, this, &CPublishDlg::Retranslate);
    // Consent to replace an image holds for the path chosen in the save dialog, so typing another
    // one withdraws it. This has to be textEdited: textChanged would also come from the setText in
    // BrowseImage.
    connect(m_imageEdit, &QLineEdit::textEdited, this, [this] {
        m_imageConfirmed = false;
        UpdateEnabled();
    });
    connect(m_publishButton, &QPushButton::clicked, this, &CPublishDlg::StartPublishing);
    connect(m_closeButton, &QPushButton::clicked, this, &CPublishDlg::reject);
    m_job = new disckit::PublishJob(this);
    connect(m_job, &disckit::PublishJob::progressed, this, &CPublishDlg::OnProgress);
    connect(m_job, &disckit::PublishJob::finished, this, &CPublishDlg::OnPublished);

    // The project path was set before the signals were connected, so nothing has updated the
    // dialog yet. Both calls use nearly every widget and therefore come last.
    Retranslate();
    UpdateEnabled();
}

CPublishDlg::~CPublishDlg() = default;

// Blocks until the dialog is closed and returns no result. The dialog lives on the stack, so its
// job ends with it as its child.
void CPublishDlg::Run(platform::Prompts& prompts, const QString& iniPath, QWidget* parent, SaveFirst saveFirst,
                      bool unsavedChanges)
{
    CPublishDlg dialog(prompts, iniPath, parent, std::move(saveFirst));
    dialog.SetUnsavedChanges(unsavedChanges);
    dialog.exec();
}

void CPublishDlg::SetUnsavedChanges(bool unsaved)
{
    m_unsavedChanges = unsaved;
    Retranslate();
}

// The path is only stored here and copied into the request by StartPublishing, so it has to be set
// before publishing starts.
void CPublishDlg::SetShell(const QString& path)
{
    m_shell = path;
}

// Besides a change of language this serves each change of state, because the close button's
// caption, the notice and the status text depend on it. Calling it again at any time does no harm
// to the author's entries.
void CPublishDlg::Retranslate()
{
    setWindowTitle(tr("Publish"));
    m_projectLabel->setText(tr("&Configuration:"));
    m_projectBrowse->setText(tr("Browse..."));
    m_projectBrowse->setAccessibleName(tr("Browse for the configuration"));
    m_imageCheck->setText(tr("Also build a disc &image (ISO 9660 with Joliet and Rock Ridge)"));
    m_imageLabel->setText(tr("Image &file:"));
    m_imageBrowse->setText(tr("Browse..."));
    m_imageBrowse->setAccessibleName(tr("Browse for the image file"));
    m_labelLabel->setText(tr("Volume &label:"));
    m_labelEdit->setPlaceholderText(tr("From the disc's title"));
    m_overwriteCheck->setText(tr("&Replace files in the folder that publishing did not write"));
    m_publishButton->setText(tr("&Publish"));
    // One button has two roles: reject asks the job to stop while it runs and closes the dialog
    // otherwise, and the caption has to say which.
    m_closeButton->setText(m_publishing ? tr("Cancel") : tr("Close"));
    m_progressBar->setAccessibleName(tr("Progress"));
    const QString project = m_projectEdit->text().trimmed();
    m_noticeLabel->setVisible(m_unsavedChanges && !project.isEmpty());
    m_noticeLabel->setText(
        tr("The changes made since the last save are not published: publishing takes the configuration as it "
           "lies on disc, \"%1\".")
            .arg(project));
    ShowOutcome();
}

void CPublishDlg::changeEvent(QEvent* event)
{
    // Qt sends this event to the widgets when a translator is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void CPublishDlg::UpdateEnabled()
{
    const bool idle = !m_publishing;
    m_projectEdit->setEnabled(idle);
    m_projectBrowse->setEnabled(idle);
    m_imageCheck->setEnabled(idle);
    // The image fields need both an idle dialog and a ticked box. Unticking the box only disables
    // them, so their texts are still there when it is ticked again.
    const bool image = idle && m_imageCheck->isChecked();
    m_imageLabel->setEnabled(image);
    m_imageEdit->setEnabled(image);
    m_imageBrowse->setEnabled(image);
    m_labelLabel->setEnabled(image);
    m_labelEdit->setEnabled(image);
    m_overwriteCheck->setEnabled(idle);
    // Publishing needs a configuration and, with the image box ticked, an image path as well.
    // Paths are trimmed first, so a line of blanks counts as empty.
    m_publishButton->setEnabled(idle && !m_projectEdit->text().trimmed().isEmpty()
                                && (!m_imageCheck->isChecked() || !m_imageEdit->text().trimmed().isEmpty()));
}

void CPublishDlg::BrowseProject()
{
    const QString chosen
        = m_prompts.OpenFile(this, tr("Configuration to publish"), QFileInfo(m_projectEdit->text()).absolutePath(),
                             tr("Configuration files (*.ini)"));
    // setText emits textChanged, which updates the buttons and the notice, so nothing more is
    // called here. An empty answer means the author cancelled, and the old path stays.
    if (!chosen.isEmpty())
        m_projectEdit->setText(chosen);
}

void CPublishDlg::BrowseImage()
{
    const QString chosen = m_prompts.SaveFile(this, tr("Disc image"), QFileInfo(m_imageEdit->text()).absolutePath(),
                                              tr("Disc images (*.iso)"), QStringLiteral("iso"));
    if (chosen.isEmpty())
        return;
    m_imageEdit->setText(chosen);
    // The save dialog has asked before an existing file is replaced.
    m_imageConfirmed = true;
    // Needed here because setText does not emit textEdited, the one signal of this edit that is
    // connected; without the call the publish button could stay disabled although a path is now
    // given.
    UpdateEnabled();
}

// The outcome is kept as a value and worded here, so its line follows a change of language. The
// stage and the detail are kept as finished text and stay in the language they came in.
void CPublishDlg::ShowOutcome()
{
    QString text;
    switch (m_outcome) {
    case Outcome::None:
        // No outcome covers two cases: a run in progress, which shows its stage, and an idle
        // dialog, which shows nothing.
        text = m_publishing ? m_stage : QString();
        break;
    case Outcome::Published:
        text = tr("Published. The folder starts its menu by itself.");
        break;
    case Outcome::Cancelled:
        text = tr("Publishing was cancelled.");
        break;
    case Outcome::Failed:
        text = tr("Publishing failed.");
        break;
    }
    if (!m_outcomeDetail.isEmpty())
        text += QStringLiteral("\n\n") + m_outcomeDetail;
    m_statusLabel->setText(text);
    FitToReport();
}

void CPublishDlg::FitToReport()
{
    QLayout* box = layout();
    // Before the dialog is shown there is no window whose size is worth adjusting; the
    // constructor's own call ends here.
    if (box == nullptr || !isVisible())
        return;
    // The layout has to take in the new text before it is measured, or the height would be that of
    // the previous report.
    box->activate();
    // Wrapped labels need more height the narrower the dialog is, so the height is asked for at
    // the present width. A negative answer means the layout does not depend on width, and the
    // plain size hint is used.
    int wanted = box->totalHeightForWidth(width());
    if (wanted < 0)
        wanted = box->totalSizeHint().height();
    // The title bar and borders count too: with 1040 pixels available and a frame of 40, a wanted
    // height of 1200 is cut to 1000.
    if (const QScreen* shown = screen()) {
        const int frame = frameGeometry().height() - height();
        wanted = std::min(wanted, shown->availableGeometry().height() - frame);
    }
    // The dialog only grows, so it does not jump about as stages change, and a size the author has
    // pulled larger is kept.
    if (wanted > height())
        resize(width(), wanted);
}

void CPublishDlg::StartPublishing()
{
    if (m_publishing)
        return;
    QString configuration = m_projectEdit->text().trimmed();
    // When a save step was given, the path it returns replaces the one in the edit. An empty path
    // means there is nothing to publish, and the dialog stays idle with its last report.
    if (m_saveFirst) {
        configuration = m_saveFirst();
        if (configuration.isEmpty())
            return;
        m_projectEdit->setText(configuration);
    }

    disckit::PublishRequest request;
    request.project = configuration;
    request.shell = m_shell;
    request.overwrite = m_overwriteCheck->isChecked();
    if (m_imageCheck->isChecked()) {
        request.image = m_imageEdit->text().trimmed();
        request.label = m_labelEdit->text().trimmed();
        // An existing image may be replaced on either consent: the save dialog's question for this
        // path, or the general box for replacing files.
        request.overwriteImage = m_imageConfirmed || m_overwriteCheck->isChecked();
    }
    request.iconPngs = disckit::DiscIconPngs();
    Launch(request);
}

// Serves both the first run and the one forced after a failed check. The old outcome is cleared
// and m_publishing raised before the job starts, so its signals meet a dialog that is already in
// the running state.
void CPublishDlg::Launch(const disckit::PublishRequest& request)
{
    m_request = request;
    m_publishing = true;
    m_outcome = Outcome::None;
    m_outcomeDetail.clear();
    m_stage.clear();
    m_progressBar->setValue(0);
    Retranslate();
    UpdateEnabled();
    m_job->Start(request);
}

void CPublishDlg::OnProgress(int percent, const QString& stage)
{
    m_progressBar->setValue(percent);
    m_stage = stage;
    // While a run is on, the outcome is None, so this puts the new stage into the status line.
    ShowOutcome();
}

void CPublishDlg::OnPublished()
{
    const disckit::PublishResult& result = m_job->Result();
    // Cleared before the texts are rebuilt, so that the button reads "Close" again and the
    // controls open up.
    m_publishing = false;
    switch (result.status) {
    case disckit::PublishResult::Status::Published:
        m_outcome = Outcome::Published;
        m_outcomeDetail = result.notes.join(QStringLiteral("\n\n"));
        // Success fills the bar whatever was reported last; after a cancel or a failure it stays
        // where it stood.
        m_progressBar->setValue(100);
        break;
    case disckit::PublishResult::Status::Cancelled:
        m_outcome = Outcome::Cancelled;
        // The plain cancel says no more than the dialog's own line; a cancelled image says what was finished.
        if (result.message != QCoreApplication::translate("DiscPublish", "Publishing was cancelled."))
            m_outcomeDetail = result.message;
        break;
    case disckit::PublishResult::Status::Failed:
        m_outcome = Outcome::Failed;
        m_outcomeDetail = result.message;
        break;
    case disckit::PublishResult::Status::CheckFailed:
        // Idle while the question is open: nothing runs until it is answered.
        m_stage.clear();
        Retranslate();
        UpdateEnabled();
        if (PublishDespiteCheck(result)) {
            // The forced run repeats the stored request and does not read the controls again, so
            // it publishes what was checked and does not call the save step a second time.
            disckit::PublishRequest forced = m_request;
            forced.force = true;
            Launch(forced);
            // Launch has already put the dialog into its running state; going on would record a
            // failure over the new run.
            return;
        }
        m_outcome = Outcome::Failed;
        m_outcomeDetail = (QStringList{ result.message } + disckit::ProblemLines(result)).join(QLatin1Char('\n'));
        break;
    }
    Retranslate();
    UpdateEnabled();
}

bool CPublishDlg::PublishDespiteCheck(const disckit::PublishResult& result)
{
    // The first errors are enough to decide; the dialog's report lists them all when the author declines.
    constexpr int kShownProblems = 12;
    const QString text = result.message + QStringLiteral("\n\n")
        + disckit::ProblemLines(result, kShownProblems).join(QLatin1Char('\n')) + QStringLiteral("\n\n")
        + tr("Publish it all the same?");
    // Any answer but Yes counts as a refusal.
    return m_prompts.Message(this, text, tr("Publish"), platform::Prompts::Buttons::YesNo,
                             platform::Prompts::Icon::Warning)
        == platform::Prompts::Answer::Yes;
}

// The close button and Esc both come here. During a run the dialog only asks the job to stop and
// stays open; OnPublished then reports the end, and a second call closes it.
void CPublishDlg::reject()
{
    if (m_publishing) {
        m_job->Cancel();
        return;
    }
    QDialog::reject();
}

void CPublishDlg::closeEvent(QCloseEvent* event)
{
    if (m_publishing) {
        // The window's close box follows the same rule as reject. Ignoring the event keeps the
        // window open until the job has reported back.
        m_job->Cancel();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
