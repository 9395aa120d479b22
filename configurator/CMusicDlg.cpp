/*
 * Ties sixteen rows of edits and buttons to one MusicForm and lets the user listen to a row's
 * file. The edits' text is the newest state, so whatever changes the form first reads the edits
 * into it and shows it again afterwards; without that read, Show would overwrite fresh typing.
 * Listening runs beside this: command strings go to the media service, and m_playingRow tells
 * which row is heard, -1 meaning silence. The project model is only read at construction and is
 * not written before ApplyTo.
 */
#include "configurator/CMusicDlg.h"

#include "common/core_path.h"
#include "common/widgets/control_lookup.h"
#include "configurator/CIconButton.h"
#include "configurator/core/music_form.h"
#include "configurator/dialog_validation.h"
#include "configurator/form_binding.h"
#include "platform/media/track_length.h"
#include "platform/paths.h"
#include "ui_CMusicDlg.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int kBrowseIcon = 133;
// Row 0 is the start tune, rows 1..15 the tracks.
constexpr std::array<int, CMusicDlg::kRows> kFileIds{ 1084, 1064, 1065, 1066, 1067, 1068, 1074, 1075,
                                                      1076, 1077, 1078, 1079, 1080, 1081, 1082, 1083 };
// The 0 stands in for the start tune, which has no length edit; the constructor skips the lookup
// where HasLength is false.
constexpr std::array<int, CMusicDlg::kRows> kLengthIds{ 0,    1069, 1085, 1086, 1087, 1088, 1089, 1090,
                                                        1091, 1092, 1093, 1094, 1095, 1096, 1097, 1098 };
constexpr std::array<int, CMusicDlg::kRows> kBrowseIds{ 1188, 1172, 1173, 1174, 1175, 1176, 1177, 1178,
                                                        1179, 1180, 1181, 1182, 1183, 1184, 1185, 1186 };

} // namespace

CMusicDlg::CMusicDlg(platform::Services services, const ProjectModel& model, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::CMusicDlg>())
    , m_services(services)
    , m_projectPath(core_path::Decode(model.ProjectPath))
{
    m_ui->setupUi(this);
    for (int row = 0; row < kRows; ++row) {
        m_files[row] = FindControl<QLineEdit>(this, kFileIds[row]);
        // Row 0 binds one edit and the fifteen tracks two each, so m_edits ends with 1 + 15 * 2 =
        // 31 entries, one per value of the form.
        m_edits.push_back({ m_files[row], MusicForm::FileField(row) });
        if (MusicForm::HasLength(row)) {
            m_lengths[row] = FindControl<QLineEdit>(this, kLengthIds[row]);
            m_edits.push_back({ m_lengths[row], MusicForm::LengthField(row) });
            form_binding::LimitEdits(m_edits, { MusicForm::LimitOf(MusicForm::LengthField(row)) });
        }
        m_captions[row] = findChild<QLabel*>(QStringLiteral("caption%1").arg(row));
        auto* browse = m_browse[row] = FindControl<CIconButton>(this, kBrowseIds[row]);
        browse->LoadIcons(kBrowseIcon);
        // The row is captured by value because the lambda runs long after the loop variable is
        // gone.
        connect(browse, &CIconButton::clicked, this, [this, row] { Browse(row); });
        m_play[row] = findChild<QToolButton*>(QStringLiteral("play%1").arg(row));
        m_play[row]->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        // toggled also fires when code calls setChecked, so the methods below block the button's
        // signals before they reset it.
        connect(m_play[row], &QToolButton::toggled, this, [this, row](bool on) { TogglePlay(row, on); });
    }

    m_form = std::make_unique<MusicForm>(model, form_binding::UiCodec());
    form_binding::Show(m_edits, *m_form);

    connect(m_ui->button1187, &CIconButton::clicked, this, [this] {
        form_binding::Read(m_edits, *m_form);
        m_form->NoPlaylist();
        form_binding::Show(m_edits, *m_form);
    });
    connect(m_ui->okButton, &QPushButton::clicked, this, &CMusicDlg::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CMusicDlg::reject);
    // Comes last because it uses the caption, browse and play pointers that the loop filled in.
    Retranslate();
}

CMusicDlg::~CMusicDlg()
{
    // Covers a dialog destroyed without passing through done(); after done() this returns at once.
    // The child buttons still exist here, since QWidget deletes them later.
    StopPlaying();
}

void CMusicDlg::Retranslate()
{
    // A row is known by its caption (the file edit's label); the length edit and the row's buttons are named
    // after it, and the icon buttons say the same in their tooltips.
    for (int row = 0; row < kRows; ++row) {
        const QString caption = m_captions[row]->text();
        if (m_lengths[row] != nullptr)
            m_lengths[row]->setAccessibleName(tr("%1: length").arg(caption));
        const QString browse = tr("Browse for %1").arg(caption);
        m_browse[row]->setAccessibleName(browse);
        m_browse[row]->setToolTip(browse);
        const QString listen = tr("Listen to %1").arg(caption);
        m_play[row]->setAccessibleName(listen);
        m_play[row]->setToolTip(listen);
    }
}

void CMusicDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The captions must be in the new language before Retranslate builds the other names from
        // them.
        m_ui->retranslateUi(this);
        Retranslate();
    }
    QDialog::changeEvent(event);
}

bool CMusicDlg::Run(platform::Services services, ProjectModel& model, QWidget* parent)
{
    CMusicDlg dialog(services, model, parent);
    return form_binding::RunSettingsDialog(dialog, model);
}

void CMusicDlg::Browse(int row)
{
    const auto file = dialog_validation::ChooseProjectFile(m_services.prompts, this, m_projectPath,
                                                           MusicForm::BrowseRefusal(m_projectPath.toStdString()));
    // A cancelled or refused choice leaves the form and the edits as they were.
    if (!file)
        return;
    // The shell moves to the next track by counting seconds against this length, so it is measured on the file
    // itself; a file the media system cannot open gets 0000.
    const QString length = platform::media::MeasureTrackLength(m_services.media, file->fullPath);
    // Takes in what was typed in the other rows, which Show would otherwise replace with the
    // form's older values.
    form_binding::Read(m_edits, *m_form);
    m_form->SetFile(row, file->stored.toStdString(), length.toStdString());
    form_binding::Show(m_edits, *m_form);
}

void CMusicDlg::TogglePlay(int row, bool play)
{
    if (!play) {
        // Only the row being heard may stop the sound; unchecking another row changes nothing.
        if (row == m_playingRow)
            StopPlaying();
        return;
    }
    // One row plays at a time: this silences the previous row and resets its button before the new
    // file is opened.
    StopPlaying();
    const QString stored = m_files[row]->text();
    if (m_projectPath.isEmpty() || !MusicForm::NamesFile(stored.toStdString())) {
        // Without the blocker, popping the button back out would call this method again through
        // toggled.
        const QSignalBlocker blocker(m_play[row]);
        m_play[row]->setChecked(false);
        return;
    }
    const QString path = platform::paths::Resolve(platform::paths::ToNative(m_projectPath), stored);
    const auto [open, start] = MusicForm::ListenCommands(path.toStdString());
    // The start command is sent only if opening returned code 0.
    if (m_services.media.SendString(QString::fromStdString(open)).code != 0
        || m_services.media.SendString(QString::fromStdString(start)).code != 0) {
        // Opening may have worked and starting failed, so the stop command is sent directly:
        // m_playingRow is still -1 here, and StopPlaying would do nothing.
        m_services.media.SendString(QString::fromStdString(MusicForm::StopListeningCommand()));
        const QSignalBlocker blocker(m_play[row]);
        m_play[row]->setChecked(false);
        return;
    }
    // Recorded only after both commands succeeded, so a row number here means there is something
    // to stop.
    m_playingRow = row;
    m_play[row]->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
}

void CMusicDlg::StopPlaying()
{
    if (m_playingRow < 0)
        return;
    m_services.media.SendString(QString::fromStdString(MusicForm::StopListeningCommand()));
    QToolButton* button = m_play[m_playingRow];
    // Cleared before the button is touched, so a second call finds nothing left to stop.
    m_playingRow = -1;
    const QSignalBlocker blocker(button);
    button->setChecked(false);
    button->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
}

void CMusicDlg::accept()
{
    form_binding::Read(m_edits, *m_form);
    // Returning without QDialog::accept keeps the dialog open with the text as typed.
    if (const std::optional<FieldProblem> problem = m_form->Check()) {
        form_binding::ShowProblem(m_services.prompts, this, m_edits, *problem);
        return;
    }
    QDialog::accept();
}

void CMusicDlg::done(int result)
{
    // QDialog sends accept, reject, Esc and the close box through done, so this one call ends the
    // sound on each of those ways out.
    StopPlaying();
    QDialog::done(result);
}

void CMusicDlg::ApplyTo(ProjectModel& model) const
{
    // Reads the edits into a copy, which leaves m_form unchanged by a const call.
    MusicForm form = *m_form;
    form_binding::Read(m_edits, form);
    form.ApplyTo(model, form_binding::UiCodec());
}
