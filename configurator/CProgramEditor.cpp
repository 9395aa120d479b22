/*
 * Edits the texts of one program through a set of buffers, with the window's controls as their
 * view. Typing goes from a control into its buffer; the buttons change the buffer first, then call
 * MarkModified and Show, which copies it to the screen. SetFields and Clear change the buffers
 * alone, so a Show has to follow before the author sees the result, and Fields hands the buffers
 * back encoded. While code fills the controls m_showing is raised, which keeps those changes from
 * counting as edits.
 */
#include "configurator/CProgramEditor.h"

#include "common/core/line_limit.h"
#include "common/core_path.h"
#include "common/text_codec.h"
#include "common/widgets/control_lookup.h"
#include "configurator/dialog_validation.h"
#include "configurator/dropped_files.h"
#include "configurator/editor_paths.h"
#include "platform/paths.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// One target row, given by the control numbers of its caption label, edit, browse button and "N"
// button. The numbers follow no regular step, so they are looked up by slot and not computed. The
// index into kTargetRows is also the index into Btn, the edits and the target buffers.
struct TargetRow
{
    int label, edit, browse, none;
};

// Control numbers of the eight target rows, slot 1 first.
constexpr std::array<TargetRow, 8> kTargetRows{ { { 1106, 1011, 1021, 1043 },
                                                  { 1107, 1030, 1037, 1047 },
                                                  { 1108, 1013, 1022, 1044 },
                                                  { 1109, 1014, 1023, 1045 },
                                                  { 1110, 1049, 1029, 1046 },
                                                  { 1111, 1038, 1041, 1048 },
                                                  { 1112, 1040, 1042, 1050 },
                                                  { 1124, 1051, 1052, 1053 } } };

constexpr int kDirectoryEdit = 1010;
constexpr int kDirectoryBrowse = 1020;
constexpr int kComment1Edit = 1012;
constexpr int kComment2Edit = 1015;
// The digit buttons are numbered in runs: message d has control kFirstDigitComment1 + d, so
// messages 0 to 9 take 1193 to 1202, and the run of the second comment begins right behind at
// 1203. An eleventh message would make the runs overlap.
constexpr int kFirstDigitComment1 = 1193;
constexpr int kFirstDigitComment2 = 1203;
constexpr int kBreakComment1 = 1088;
constexpr int kBreakComment2 = 1089;
constexpr int kApplyProgram = 1019;

using editor_paths::BelowFolder;
using editor_paths::ToBackslashes;
using editor_paths::WithSeparator;

} // namespace

// The window becomes the QObject parent and so deletes this object with itself. The model is held
// by reference and has to outlive it. The edits are looked up here once and kept as pointers, so
// the window's controls must exist before this runs.
CProgramEditor::CProgramEditor(QWidget* window, platform::Services services, ProjectModel& model)
    : QObject(window)
    , m_window(window)
    , m_services(services)
    , m_model(model)
    , m_directory(FindControl<QLineEdit>(window, kDirectoryEdit))
    , m_comment1Edit(FindControl<QPlainTextEdit>(window, kComment1Edit))
    , m_comment2Edit(FindControl<QPlainTextEdit>(window, kComment2Edit))
{
    // This table lives only until the constructor returns. The click helper may hold it by
    // reference because it is used nowhere else; the handlers that stay connected capture this and
    // plain indexes instead.
    const ControlTable controls(m_window);
    auto click = [this, &controls](int id, auto handler) {
        connect(controls.Find<QPushButton>(id), &QPushButton::clicked, this, handler);
    };
    // A text whose line in the file would be longer than the reader reads is refused as it is typed or pasted.
    dialog_validation::LimitWrittenLength(m_directory, MaxValueBytes(config_keys::kDir));
    // QLineEdit emits textEdited for the author's changes but not for setText, so filling the line
    // from code does not mark the project modified.
    connect(m_directory, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_dir = text;
        MarkModified();
    });
    click(kDirectoryBrowse, [this] { BrowseDirectory(); });
    // The handlers capture k by value, so each row's connections keep their own slot after the
    // loop has ended.
    for (int k = 0; k < 8; ++k) {
        m_targetEdits[k] = controls.Find<QLineEdit>(kTargetRows[k].edit);
        dialog_validation::LimitWrittenLength(m_targetEdits[k], MaxValueBytes(*config_keys::kTargetKeys[k]));
        connect(m_targetEdits[k], &QLineEdit::textEdited, this, [this, k](const QString& text) {
            m_targets[k] = text;
            MarkModified();
        });
        click(kTargetRows[k].browse, [this, k] { BrowseTarget(k); });
        click(kTargetRows[k].none, [this, k] { NoTarget(k); });
    }
    for (QPlainTextEdit* edit : { m_comment1Edit, m_comment2Edit }) {
        // QPlainTextEdit has no counterpart to textEdited: textChanged also comes when code sets
        // the text, hence the test of m_showing at the start of the handler.
        connect(edit, &QPlainTextEdit::textChanged, this, [this, edit] {
            if (m_showing)
                return;
            QString& buffer = edit == m_comment1Edit ? m_comment1 : m_comment2;
            const std::size_t limit
                = MaxValueBytes(edit == m_comment1Edit ? config_keys::kComment1 : config_keys::kComment2);
            const QString text = edit->toPlainText();
            // A text is refused only if it grew. A comment that was loaded over the limit can
            // therefore be shortened step by step, although the first shorter versions are still
            // too long.
            if (text.size() > buffer.size() && dialog_validation::WrittenLonger(text, limit)) {
                // Refused as a limited line edit refuses it: the text stays as it was, and the author is told why.
                m_showing = true;
                // Setting the text emits textChanged again, inside this very handler; the raised
                // flag makes that nested call return at once. The caret lands at the start, which
                // is why it is moved to the end afterwards.
                edit->setPlainText(buffer);
                edit->moveCursor(QTextCursor::End);
                m_showing = false;
                dialog_validation::ShowLengthTip(edit, limit);
                return;
            }
            buffer = text;
            MarkModified();
        });
        // Comments take no line breaks from Enter: "<BR>" stands for one.
        edit->installEventFilter(this);
    }
    for (int d = 0; d < ProjectModel::kMessages; ++d) {
        // The message is read from the model when the button is clicked, so a message changed
        // after the window was built is added in its present wording.
        click(kFirstDigitComment1 + d, [this, d] { AppendToComment(1, text_codec::Decode(m_model.Msg[d])); });
        click(kFirstDigitComment2 + d, [this, d] { AppendToComment(2, text_codec::Decode(m_model.Msg[d])); });
    }
    click(kBreakComment1, [this] { AppendToComment(1, QStringLiteral("<BR>")); });
    click(kBreakComment2, [this] { AppendToComment(2, QStringLiteral("<BR>")); });
}

// Reads the buffers and not the controls, so edits that have not been applied to the model are
// included.
ProgramFields CProgramEditor::Fields() const
{
    ProgramFields fields;
    fields.dir = text_codec::Encode(m_dir);
    for (int k = 0; k < 8; ++k)
        fields.targets[k] = text_codec::Encode(m_targets[k]);
    fields.comment1 = text_codec::Encode(m_comment1);
    fields.comment2 = text_codec::Encode(m_comment2);
    return fields;
}

// Overwrites the buffers, unapplied edits included, without marking anything modified. The
// controls keep their old text until Show runs.
void CProgramEditor::SetFields(const ProgramFields& fields)
{
    m_dir = text_codec::Decode(fields.dir);
    for (int k = 0; k < 8; ++k)
        m_targets[k] = text_codec::Decode(fields.targets[k]);
    m_comment1 = text_codec::Decode(fields.comment1);
    m_comment2 = text_codec::Decode(fields.comment2);
}

void CProgramEditor::Clear()
{
    m_dir.clear();
    for (QString& target : m_targets)
        target.clear();
    m_comment1.clear();
    m_comment2.clear();
}

// Controls that already show the right text are skipped, because setting it again would lose the
// caret position and the undo history while the author is typing.
void CProgramEditor::Show()
{
    // The earlier value is restored at the end instead of a plain false, so a call made while the
    // flag is already up does not lower it for its caller.
    const bool wasShowing = m_showing;
    m_showing = true;
    auto setLine = [](QLineEdit* edit, const QString& text) {
        if (edit->text() != text)
            dialog_validation::ShowText(edit, text);
    };
    setLine(m_directory, m_dir);
    for (int k = 0; k < 8; ++k)
        setLine(m_targetEdits[k], m_targets[k]);
    if (m_comment1Edit->toPlainText() != m_comment1)
        m_comment1Edit->setPlainText(m_comment1);
    if (m_comment2Edit->toPlainText() != m_comment2)
        m_comment2Edit->setPlainText(m_comment2);
    m_showing = wasShowing;
}

// Disabling reaches all eight rows, enabling passes over the unused ones. If the third caption is
// "N", SetEnabled(false) followed by SetEnabled(true) leaves the third row disabled.
void CProgramEditor::SetEnabled(bool enabled)
{
    const ControlTable controls(m_window);
    for (int id : { kDirectoryEdit, kDirectoryBrowse, kComment1Edit, kComment2Edit, kApplyProgram })
        controls.Find(id)->setEnabled(enabled);
    for (int k = 0; k < 8; ++k) {
        // A slot whose caption is "N" is not in use: its row is left as it is.
        if (enabled && m_model.Btn[k].caption == "N")
            continue;
        for (int id : { kTargetRows[k].label, kTargetRows[k].edit, kTargetRows[k].browse, kTargetRows[k].none })
            controls.Find(id)->setEnabled(enabled);
    }
}

// The labels are filled before SetSlotDescriptions runs, since that reads the captions back from
// them; in the other order the descriptions would keep the previous captions.
void CProgramEditor::SetSlotLabels()
{
    const ControlTable controls(m_window);
    for (int k = 0; k < 8; ++k)
        controls.Find<QLabel>(kTargetRows[k].label)->setText(text_codec::Decode(m_model.Btn[k].caption));
    SetSlotDescriptions();
}

// The caption goes into the accessible description because the accessible name is taken by the
// slot number, so a screen reader can give both.
void CProgramEditor::SetSlotDescriptions()
{
    const ControlTable controls(m_window);
    for (int k = 0; k < 8; ++k)
        m_targetEdits[k]->setAccessibleDescription(controls.Find<QLabel>(kTargetRows[k].label)->text());
}

void CProgramEditor::Retranslate()
{
    // A button that shows only an icon (or a bare "N" or digit) says what it does, in its tooltip and to a
    // screen reader alike.
    const ControlTable controls(m_window);
    auto describe = [&controls](int id, const QString& text) {
        QWidget* control = controls.Find(id);
        control->setToolTip(text);
        control->setAccessibleName(text);
    };
    describe(kDirectoryBrowse, tr("Browse for the folder"));
    // Slots count from 0 in the code and from 1 in the texts, so k = 0 is spoken of as button 1.
    // The messages further down keep their own digits, 0 to 9.
    for (int k = 0; k < 8; ++k) {
        describe(kTargetRows[k].browse, tr("Browse for the target of button %1").arg(k + 1));
        describe(kTargetRows[k].none, tr("No target for button %1").arg(k + 1));
        // The row's label shows the slot's caption, which may be empty: the edit is named by its slot.
        m_targetEdits[k]->setAccessibleName(tr("Target of button %1").arg(k + 1));
    }
    for (int d = 0; d < ProjectModel::kMessages; ++d) {
        describe(kFirstDigitComment1 + d, tr("Add message %1 to commentary 1").arg(d));
        describe(kFirstDigitComment2 + d, tr("Add message %1 to commentary 2").arg(d));
    }
    describe(kBreakComment1, tr("Add a line break to commentary 1"));
    describe(kBreakComment2, tr("Add a line break to commentary 2"));
    SetSlotDescriptions();
}

bool CProgramEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_comment1Edit || watched == m_comment2Edit)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the number pad. Returning true stops
        // the key press here, before the edit can insert a line.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// Call this after the buffer has changed: a listener to edited that asks for Fields then gets the
// new value, even though Show may fill the control later.
void CProgramEditor::MarkModified()
{
    if (m_showing)
        return;
    m_model.ProgramSaveState = DocState::NoSave;
    m_model.SaveState = DocState::NoSave;
    emit edited();
}

void CProgramEditor::Say(const QString& text, const QString& caption)
{
    m_services.prompts.Message(m_window, text, caption, platform::Prompts::Buttons::Ok, platform::Prompts::Icon::None);
}

// Cancelling or choosing a path outside the project returns before any buffer or state is touched.
void CProgramEditor::BrowseDirectory()
{
    const QString projectPath = core_path::Decode(m_model.ProjectPath);
    if (projectPath.isEmpty()) {
        Say(tr("Please enter \"Proect path to disk folders\" first!"), tr("Oops!"));
        return;
    }
    const QString chosen = m_services.prompts.OpenFile(m_window, tr("Open"), projectPath, tr("Directory (*.*)"));
    if (chosen.isEmpty())
        return;
    // An empty relative path passes here, while BrowseTarget refuses one: the directory may be the
    // project folder itself, but a target has to name something below the program's folder.
    const std::optional<QString> below = BelowFolder(projectPath, chosen);
    if (!below) {
        Say(tr("Please choose a file inside the folder \"%1\".").arg(projectPath), tr("Oops!"));
        return;
    }
    m_dir = editor_paths::DirectoryValue(*below);
    MarkModified();
    Show();
}

// Targets are kept relative to the program's folder, so the directory has to be filled in before a
// target can be chosen.
void CProgramEditor::BrowseTarget(int slot)
{
    if (m_dir.isEmpty()) {
        Say(tr("Please enter directory for current programm first."), tr("Oops!"));
        return;
    }
    const QString projectPath = core_path::Decode(m_model.ProjectPath);
    // The program's folder; a directory of a single backslash is the project folder itself.
    const QString relative = m_dir == QLatin1String("\\") ? QString() : m_dir;
    const QString programFolder = WithSeparator(platform::paths::Resolve(projectPath, relative));
    const QString chosen = m_services.prompts.OpenFile(m_window, tr("Open"), programFolder, tr("All files (*.*)"));
    if (chosen.isEmpty())
        return;
    std::optional<QString> below = BelowFolder(programFolder, chosen);
    if (!below) // the folder as typed, when it differs from the resolved one only in letter case
        below = BelowFolder(projectPath + relative, chosen);
    if (!below || below->isEmpty()) {
        Say(tr("Please choose a file inside the folder \"%1\".").arg(programFolder), tr("Oops!"));
        return;
    }
    // With the program folder C:\Disc\Games\, choosing C:\Disc\Games\Setup\run.exe stores
    // Setup\run.exe.
    m_targets[slot] = ToBackslashes(*below);
    MarkModified();
    Show();
}

// Leaves the buffers, the controls and the model unchanged; what to do with the result is up to
// the caller. The checks run in order, project folder, place below it, then a fitting button, and
// the first that fails gives the one message.
std::optional<ProgramFields> CProgramEditor::FieldsForDroppedPath(const QString& path)
{
    const QString projectPath = core_path::Decode(m_model.ProjectPath);
    if (projectPath.isEmpty()) {
        Say(tr("Please enter \"Proect path to disk folders\" first!"), tr("Oops!"));
        return std::nullopt;
    }
    const std::optional<QString> below = BelowFolder(projectPath, path);
    if (!below || below->isEmpty()) {
        Say(tr("Please choose a file inside the folder \"%1\".").arg(projectPath), tr("Oops!"));
        return std::nullopt;
    }
    const char letter = dropped_files::ActionLetterOf(path);
    const std::optional<int> slot = dropped_files::SlotFor(m_model, letter);
    if (!slot) {
        Say(tr("No button of the menu has the action letter %1 that \"%2\" needs.\nGive one in the Primary "
               "settings, then drop it again.")
                .arg(QString(QLatin1Char(letter)), QDir::toNativeSeparators(path)),
            tr("Oops!"));
        return std::nullopt;
    }
    ProgramFields fields;
    fields.targets.fill("N");
    if (letter == 'O') {
        fields.dir = text_codec::Encode(ToBackslashes(*below) + QLatin1Char('\\'));
        fields.targets[*slot].clear();
    } else {
        fields.dir = text_codec::Encode(editor_paths::DirectoryValue(*below));
        fields.targets[*slot] = text_codec::Encode(QFileInfo(path).fileName());
    }
    return fields;
}

// "N" is stored like any other target text and differs from an empty target, which is what a
// dropped folder gets.
void CProgramEditor::NoTarget(int slot)
{
    m_targets[slot] = QStringLiteral("N");
    MarkModified();
    Show();
}

// Adds at the end of the comment, wherever the caret stands. Any number other than 1 means the
// second comment.
void CProgramEditor::AppendToComment(int comment, const QString& text)
{
    (comment == 1 ? m_comment1 : m_comment2) += text;
    MarkModified();
    Show();
    // The caret goes behind what was added, where the author goes on typing.
    (comment == 1 ? m_comment1Edit : m_comment2Edit)->moveCursor(QTextCursor::End);
}
