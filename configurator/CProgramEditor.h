#pragma once

#include "configurator/core/project_edit.h"
#include "configurator/core/project_model.h"
#include "platform/services.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// The current program's group of the editor window (group 1118): the program's folder, the eight button targets and
// the two comments, with their browse and "N" buttons and the message and line-break buttons of each comment. The
// controls are the window's own (one template); this part finds them by control number and drives them.
//
// The fields are edit buffers: they reach the model only through ApplyProgramSettings (button 1019, or the prompts
// that offer it, both the window's). Typing in any of them, browsing and the "N", message and line-break buttons
// mark both the program and the project modified. Enter in a comment adds no line break: "<BR>" stands for one.
// Browsing keeps to the project folder: a folder or file chosen elsewhere is refused with a message.
class CProgramEditor : public QObject
{
    Q_OBJECT

public:
    // window: the editor window that holds the controls; model: the project (its path, messages and button
    // captions, and the states an edit marks).
    CProgramEditor(QWidget* window, platform::Services services, ProjectModel& model);

    ProgramFields Fields() const;
    // The buffers of a program just made current, shown at once.
    void SetFields(const ProgramFields& fields);
    // No program is current: the buffers and their unapplied edits go.
    void Clear();
    // Puts the buffers into the controls that differ; filling them is no edit.
    void Show();
    // Enables the group; a slot whose caption is "N" keeps its row as it is when enabling.
    void SetEnabled(bool enabled);
    // The eight row labels show the button captions.
    void SetSlotLabels();
    // Names and tooltips set in code, in the installed language.
    void Retranslate();

    // The fields of a program made from a file or folder dropped on the programs list: its folder relative to the
    // project (a folder: the folder itself), and its target in the first button in use whose action letter fits
    // its kind (dropped_files.h), every other target "N"; a folder's target is empty. nullopt after the message
    // the browse buttons give (no project folder yet, or the path outside it), or one saying that no button of the
    // menu takes a file of that kind.
    std::optional<ProgramFields> FieldsForDroppedPath(const QString& path);

signals:
    // The author changed a field (typing, browsing, the "N", message and line-break buttons).
    void edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MarkModified();
    void SetSlotDescriptions();
    void BrowseDirectory();
    void BrowseTarget(int slot);
    void NoTarget(int slot);
    void AppendToComment(int comment, const QString& text);
    void Say(const QString& text, const QString& caption);

    QWidget* m_window;
    platform::Services m_services;
    ProjectModel& m_model;
    QLineEdit* m_directory;
    std::array<QLineEdit*, 8> m_targetEdits{};
    QPlainTextEdit* m_comment1Edit;
    QPlainTextEdit* m_comment2Edit;

    QString m_dir;
    std::array<QString, 8> m_targets;
    QString m_comment1;
    QString m_comment2;
    bool m_showing = false; // the controls are being filled: their change signals are not edits
};
