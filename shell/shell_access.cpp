#include "shell/shell_access.h"

#include <QCoreApplication>
#include <QListWidget>

namespace shell_access {

QString Word(shell::Phrase phrase, const QString& argument)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CShellDlg", text); };
    switch (phrase) {
    case shell::Phrase::Run:
        return tr("Run");
    case shell::Phrase::OpenFolder:
        return tr("Open folder");
    case shell::Phrase::ShowText:
        return tr("Show text");
    case shell::Phrase::ShowPicture:
        return tr("Show picture");
    case shell::Phrase::NumberedButton:
        return tr("Button %1").arg(argument);
    case shell::Phrase::FullScreen:
        return tr("Full screen");
    case shell::Phrase::Window:
        return tr("Window");
    case shell::Phrase::Exit:
        return tr("Exit");
    case shell::Phrase::MissingFolder:
        return tr("The folder \"%1\" does not exist.").arg(argument);
    }
    return QString();
}

void AddListRow(QListWidget* list, const QString& text, const QString& separator)
{
    auto* item = new QListWidgetItem(text, list);
    if (!separator.isEmpty() && text == separator)
        item->setData(Qt::AccessibleTextRole, QCoreApplication::translate("CShellDlg", "Separator"));
}

} // namespace shell_access
