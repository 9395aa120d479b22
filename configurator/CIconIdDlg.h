#pragma once

#include <QDialog>
#include <array>
#include <memory>

namespace Ui {
class CIconIdDlg;
}

// The icon id viewer: the seventy icon numbers of the shell's buttons in six columns, each beside the very
// picture the shell puts on a button with that number (through the shell's own icon table and icon set). It
// changes nothing; OK, Esc and the close box close it. Its texts are the same in both languages;
// only the names a screen reader speaks for the pictures ("Icon 011") follow the installed translator.
//
// From the primary settings dialog ("View ID", 1097), the one call is:
//     CIconIdDlg::Run(this);
class CIconIdDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CIconIdDlg(QWidget* parent = nullptr);
    ~CIconIdDlg() override;

    // Shows the viewer modally and returns when it is closed.
    static void Run(QWidget* parent);

    // The numbers shown, column by column, top to bottom.
    static const std::array<int, 70> kIconNumbers;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The pictures' names, in the installed language.
    void Retranslate();

    std::unique_ptr<Ui::CIconIdDlg> m_ui;
};
