/*
 * Declares the Qt side of the Prompts interface, with an override for each kind of question put to
 * the user: a message, a choice, a file, a folder or a colour. The class holds no state, and each
 * call names its own parent widget.
 */
#pragma once

#include "platform/services.h"

namespace platform {

// Prompts on Qt's standard dialogs: QMessageBox, QFileDialog, QColorDialog.
class QtPrompts : public Prompts
{
public:
    Answer Message(QWidget* parent, const QString& text, const QString& caption, Buttons buttons, Icon icon) override;
    int Choose(QWidget* parent, const QString& text, const QString& caption, const QStringList& choices,
               Icon icon) override;
    QString OpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
    QString OpenFileAnyName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override;
    QString SaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                     const QString& defaultSuffix) override;
    QString PickFolder(QWidget* parent, const QString& caption, const QString& folder) override;
    // The optional keeps an answer without a colour apart from any real colour, black included.
    std::optional<QColor> PickColor(QWidget* parent, const QColor& initial) override;
};

} // namespace platform
