#pragma once

#include "disckit/disc_publish.h"
#include "platform/services.h"

#include <QDialog>
#include <functional>

namespace disckit {
class PublishJob;
} // namespace disckit

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// Publishing a project from the editor: the chosen configuration (its folder becomes the disc's root), an optional
// ISO image with its file and volume label, permission to replace files that publishing did not write, a progress
// bar and a button that cancels while publishing runs and closes otherwise. The work is disckit::Publish
// (disckit/disc_publish.h); the dialog only gathers its request and shows its progress and outcome, in the
// installed interface language.
//
// Publishing runs on a thread of its own (disckit::PublishJob) and reports its progress and end by queued signals, so
// the dialog stays live and Cancel (the button, Esc or the close box) is heard while it runs; the dialog does not
// close until publishing has stopped.
//
// From the main window the one call is:
//     CPublishDlg::Run(m_services.prompts, savedIniPath, this, [this] { return SaveForPublishing(); });
// Controls are found by object name: projectEdit, projectBrowse, imageCheck, imageEdit, imageBrowse, labelEdit,
// overwriteCheck, noticeLabel, progressBar, statusLabel, publishButton, closeButton.
class CPublishDlg : public QDialog
{
    Q_OBJECT

public:
    // Called when Publish is pressed, before anything is read: saves the project (or lets the author do so) and
    // returns the path of the configuration to publish, or an empty string to publish nothing. Without it the
    // configuration in the project field is published as it lies on disc.
    using SaveFirst = std::function<QString()>;

    // iniPath: the project's configuration as last saved; may be empty (the author then picks one).
    CPublishDlg(platform::Prompts& prompts, const QString& iniPath, QWidget* parent = nullptr,
                SaveFirst saveFirst = {});
    ~CPublishDlg() override;

    // Runs the dialog modally. unsavedChanges: the editor holds changes that are in no file, which publishing,
    // taking the configuration as it lies on disc, leaves out; the dialog says so.
    static void Run(platform::Prompts& prompts, const QString& iniPath, QWidget* parent, SaveFirst saveFirst = {},
                    bool unsavedChanges = false);

    // Says above the progress that the editor's unsaved changes are not published, and which file is.
    void SetUnsavedChanges(bool unsaved);

    // The shell to publish; by default the `lumirra` found beside this program.
    void SetShell(const QString& path);

    bool IsPublishing() const { return m_publishing; }

    // While publishing: asks it to stop, and the dialog stays open until it has.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Outcome { None, Published, Cancelled, Failed };

    void Retranslate();
    void UpdateEnabled();
    void BrowseProject();
    void BrowseImage();
    void StartPublishing();
    void Launch(const disckit::PublishRequest& request);
    // The check found errors: shows them and asks whether to publish all the same; true when it was asked to.
    bool PublishDespiteCheck(const disckit::PublishResult& result);
    void OnProgress(int percent, const QString& stage);
    void OnPublished();
    void ShowOutcome();
    // Grows the dialog, within its screen, until the wrapped report is on show whole.
    void FitToReport();

    platform::Prompts& m_prompts;
    SaveFirst m_saveFirst;
    QString m_shell;
    disckit::PublishJob* m_job = nullptr; // owned by the dialog
    bool m_publishing = false;
    disckit::PublishRequest m_request; // the last one started
    bool m_imageConfirmed = false; // the image's file was chosen in the save dialog, which asked about replacing it

    Outcome m_outcome = Outcome::None;
    QString m_outcomeDetail; // the publish's own message or notes, in the language they were made in
    QString m_stage;

    QLabel* m_projectLabel = nullptr;
    QLineEdit* m_projectEdit = nullptr;
    QPushButton* m_projectBrowse = nullptr;
    QCheckBox* m_imageCheck = nullptr;
    QLabel* m_imageLabel = nullptr;
    QLineEdit* m_imageEdit = nullptr;
    QPushButton* m_imageBrowse = nullptr;
    QLabel* m_labelLabel = nullptr;
    QLineEdit* m_labelEdit = nullptr;
    QLabel* m_noticeLabel = nullptr;
    bool m_unsavedChanges = false;
    QCheckBox* m_overwriteCheck = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_statusLabel = nullptr;
    QPushButton* m_publishButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
