/*
 * Puts questions to the user through Qt's modal dialogs and turns each outcome into a plain value.
 * Message and Choose build a box on the stack, pass it through Prepare for its text, icon and
 * position, add their buttons and then block in exec. The file, folder and colour pickers bypass
 * Prepare. Dismissing a dialog is an ordinary result: an answer that fits the buttons, the last
 * choice, an empty string or no colour. No state is kept between calls.
 */
#include "platform/QtPrompts.h"

#include "platform/WindowPlacement.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace platform {

namespace {

// A box with caption, plain text and icon; the caller adds the buttons.
void Prepare(QMessageBox& box, const QString& text, const QString& caption, Prompts::Icon icon)
{
    const QWidget* parent = box.parentWidget();
    // Over a window that is not shown yet (a message at start-up), Qt would centre the box on where that window
    // is going to be; it goes in the middle of the screen instead.
    if ((parent == nullptr || !parent->isVisible()) && QGuiApplication::primaryScreen() != nullptr)
        (new WindowPlacement(&box))->CentreIn(QGuiApplication::primaryScreen()->geometry());
    box.setWindowTitle(caption);
    box.setText(text);
    // Without this Qt guesses the format, and a text holding something like "<b>" could be shown
    // as markup instead of as written.
    box.setTextFormat(Qt::PlainText);
    using Icon = Prompts::Icon;
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    }
}

} // namespace

Prompts::Answer QtPrompts::Message(QWidget* parent, const QString& text, const QString& caption, Buttons buttons,
                                   Icon icon)
{
    QMessageBox box(parent);
    Prepare(box, text, caption, icon);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // exec returns the standard button that ended the box, so the cases match the sets added
    // above.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        // Closing a Yes/No box by its frame can only mean No; elsewhere it is a cancel.
        return buttons == Buttons::YesNo ? Answer::No : buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

int QtPrompts::Choose(QWidget* parent, const QString& text, const QString& caption, const QStringList& choices,
                      Icon icon)
{
    QMessageBox box(parent);
    Prepare(box, text, caption, icon);
    // Filled in the order of choices, so a button's position here is the index to return.
    QList<QPushButton*> buttons;
    for (const QString& choice : choices)
        buttons << box.addButton(choice, QMessageBox::ActionRole);
    if (!buttons.isEmpty()) {
        // The last choice answers both Enter and Escape, so callers should put the harmless one
        // last.
        box.setDefaultButton(buttons.last());
        box.setEscapeButton(buttons.last());
    }
    box.exec();
    const int pressed = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
    // A button outside the list, or none, counts as the last choice: with three choices, -1
    // becomes 2. With no choices at all the result is -1.
    return pressed < 0 ? int(choices.size()) - 1 : pressed;
}

QString QtPrompts::OpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtPrompts::OpenFileAnyName(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile also accepts a typed name that does not exist yet, which getOpenFileName in OpenFile
    // would refuse. The caller must therefore be ready for a missing file.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

QString QtPrompts::SaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                            const QString& defaultSuffix)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt appends this to a name typed without a suffix: with "ini", "disc" becomes "disc.ini". An
    // empty suffix leaves the name as typed.
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

QString QtPrompts::PickFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

std::optional<QColor> QtPrompts::PickColor(QWidget* parent, const QColor& initial)
{
    const QColor color = QColorDialog::getColor(initial, parent);
    // Qt reports a cancelled dialog as an invalid colour. It becomes nullopt here, so a caller
    // cannot mistake it for a picked one.
    if (!color.isValid())
        return std::nullopt;
    return color;
}

} // namespace platform
