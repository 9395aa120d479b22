#pragma once

#include "shell/menu_preview.h"

#include <QDockWidget>
#include <QTimer>
#include <functional>
#include <memory>

namespace Ui {
class CPreviewDock;
}
class CPreviewPane;

// The editor's live preview: a pane (docked beside the editor, or floating) that shows the menu as the shell draws
// it (menu_preview.h), from the project as it stands in the editor, unsaved edits included, on a screen of the size
// chosen in the pane, windowed or full screen, with the editor's current section and program selected.
//
// Every edit and change of selection calls Schedule; the picture is drawn kSettleMs after the last of them, so a
// run of keystrokes costs one drawing, and only while the pane is shown. A request equal to the one drawn last is
// not drawn again. A click on the picture reports what the clicked control edits: a section's or a program's row,
// or an action button's slot.
//
// The pane's controls are made when it is first shown (or its picture first asked for): a window that never shows
// its preview does not pay for them before its first frame.
class CPreviewDock : public QDockWidget
{
    Q_OBJECT

public:
    // What the editor would save now and where: the text, the folder and the selection of the request (its screen
    // and mode are the pane's).
    using Source = std::function<menu_preview::Request()>;

    static constexpr int kSettleMs = 40;

    CPreviewDock(Source source, QWidget* parent = nullptr);
    ~CPreviewDock() override;

    // Something the picture shows may have changed: draws kSettleMs after the last call, when the pane is shown.
    void Schedule();
    // Draws at once (and forgets a pending drawing).
    void Refresh();
    // Sets every text in the installed language.
    void Retranslate();
    // Makes the pane's controls, if they are not made yet.
    void MakeContents();
    // Showing the pane makes its controls first.
    void setVisible(bool visible) override;

    const menu_preview::Picture& Picture() const { return m_picture; }
    CPreviewPane* Pane();
    QSize ScreenSize() const;
    // The width that shows the pane's controls whole, in the language and font of the moment.
    int ControlsWidth();
    bool FullScreen() const;

signals:
    void sectionClicked(int section);
    void programClicked(int section, int program);
    void slotClicked(int slot);
    // A new picture is shown.
    void refreshed();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnImageClicked(QPoint point);

    std::unique_ptr<Ui::CPreviewDock> m_ui; // null until MakeContents
    Source m_source;
    QTimer m_settle;
    menu_preview::Renderer m_renderer;
    std::optional<menu_preview::Request> m_drawn;
    menu_preview::Picture m_picture;
};
