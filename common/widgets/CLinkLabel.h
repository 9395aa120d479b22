#pragma once

#include "platform/services.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <functional>

// A label that works as a link: coloured text, underlined while the mouse is over it, a hand cursor and a
// tooltip; a click opens the target (a web or mail address, or any name the desktop can open) through the
// system-shell service and turns the text to the visited colour once a handler took it; when none does, the
// label beeps, says "Unable to open hyperlink:" with the reason and stays unvisited.
//
// Put it into a .ui as a promoted QLabel and call Attach() after setupUi: Attach takes the label's text as the
// target when none was set, completes "www." addresses to "http://", shows the target when the text is empty,
// builds the two fonts from the label's font, fits the label to its text and sets the tooltip.
//
// Hover ends by polling: while the mouse is over the label a 100 ms timer (the child QTimer named "hoverTimer")
// checks the cursor position and drops the hover look at the first tick that finds it outside, so a fast exit
// from the window is noticed too.
// The visited state lives only in the control: a dialog built anew starts with unvisited links.
//
// Keyboard and screen readers: the label takes the focus with Tab (a dotted frame shows it) and opens its target
// with Space or Enter; assistive tools see a link named by its text, with the tooltip as description and a press
// action.
class CLinkLabel : public QLabel
{
    Q_OBJECT

public:
    // Results of OpenTarget: above kOpenSucceededAbove is success; the others are the codes ShowOpenError knows.
    static constexpr int kOpenSucceededAbove = 32;
    static constexpr int kNoAssociation = 31;
    static constexpr int kHoverIntervalMs = 100;

    explicit CLinkLabel(QWidget* parent = nullptr);

    // Runs the set-up described above. The services must outlive the label.
    void Attach(platform::SystemShell& shell, platform::Prompts& prompts);

    // Stores the target; once attached, refits the label and rebuilds the tooltip.
    void SetTarget(const QString& target);
    const QString& Target() const { return m_target; }

    void MarkVisited(bool visited);
    bool IsVisited() const { return m_visited; }
    bool IsOver() const { return m_over; }

    // 1 = always underlined, 0 = never, -1 = only while the mouse is over the label.
    void SetUnderlineMode(int mode);
    int UnderlineMode() const { return m_underlineMode; }

    // Whether tooltips get the "Go to " / "E-mail " prefix (on by default); takes effect at the next SetTarget.
    void SetAddTipPrefix(bool add) { m_addTipPrefix = add; }
    void SetFitToText(bool fit) { m_fitToText = fit; }

    // Opens target through the system shell: addresses with a scheme ("http:", "mailto:") as URLs, anything
    // else with its default action. Hands done a value above kOpenSucceededAbove once a handler took it, or
    // kNoAssociation when none could: at once or later (the desktop's opener reports when it knows), never after
    // the label is gone.
    void OpenTarget(const QString& target, std::function<void(int result)> done);

    // Opens the target as a click does (the keys and the accessible press action come here).
    void Activate();

    // Shows "Unable to open hyperlink:" with the text for code, under the exclamation icon.
    void ShowOpenError(int code);

    // The message ShowOpenError shows for code.
    static QString OpenErrorText(int code);
    // The tooltip for target: "Go to " + the rest of an "http://" address, "E-mail " + the rest of a "mailto:"
    // address (either prefix in any letter case), target itself otherwise or when addPrefix is false.
    static QString TipText(const QString& target, bool addPrefix);

    QColor LinkColor() const { return m_linkColor; }
    QColor VisitedColor() const { return m_visitedColor; }
    QColor HoverColor() const { return m_hoverColor; }
    // The colour the text is drawn in now.
    QColor CurrentColor() const;

signals:
    void Clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void StartHover();
    void CheckHover();
    void FitToText();
    void ApplyLook();
    void OnClick();

    platform::SystemShell* m_shell = nullptr;
    platform::Prompts* m_prompts = nullptr;
    QString m_target;
    QString m_tipText;
    QColor m_linkColor{ 0, 0, 238 };
    QColor m_visitedColor{ 85, 26, 139 };
    QColor m_hoverColor{ 255, 0, 0 };
    bool m_over = false;
    bool m_visited = false;
    bool m_pressed = false;
    int m_underlineMode = -1;
    bool m_fitToText = true;
    bool m_addTipPrefix = true;
    bool m_attached = false;
    QFont m_normalFont;
    QFont m_underlinedFont;
    QTimer* m_hoverTimer = nullptr; // owned by the label
};
