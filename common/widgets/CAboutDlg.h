#pragma once

#include "platform/services.h"

#include <QDialog>
#include <memory>

namespace Ui {
class CAboutDlg;
}
class CLinkLabel;

// The About box of both programs: a credits text, the maker's two e-mail links (1016, 1018) and web link (1019),
// and OK. The addresses are build settings (LUMIRRA_MAKER_EMAIL1, LUMIRRA_MAKER_EMAIL2, LUMIRRA_MAKER_WEB).
// Both programs share the controls and differ in template size and font only.
//
// The box is made anew each time it opens, so its links always start unvisited. It opens with the focus on OK;
// Tab goes on through the three links, each of which opens with Space or Enter. Its texts are English in both
// programs.
//
// From a window's context menu (the shell's "About ..." item, command 16), the one call is:
//     CAboutDlg::Run(services, CAboutDlg::Program::Shell, this);
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    enum class Program { Shell, Configurator };

    CAboutDlg(platform::Services services, Program program, QWidget* parent = nullptr);
    ~CAboutDlg() override;

    // Shows the box modally and returns when it is closed (OK, Esc or the close box).
    static void Run(platform::Services services, Program program, QWidget* parent);

    CLinkLabel* FirstMailLink() const;
    CLinkLabel* SecondMailLink() const;
    CLinkLabel* WebLink() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PlaceControls();

    std::unique_ptr<Ui::CAboutDlg> m_ui;
    platform::Services m_services;
    Program m_program;
    bool m_filled = false;
};
