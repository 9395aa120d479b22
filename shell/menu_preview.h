#pragma once

#include "platform/services.h"
#include "shell/CShellDlg.h"
#include "shell/core/layout_pass.h"

#include <QDateTime>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A picture of the menu as the shell draws it: the real shell window on inert services (it starts nothing, plays
// nothing, shows neither its start picture nor its welcome window), laid out for a screen of the given size and
// drawn inside the frame the window system gives it, on a plain desktop. menuforge-cli preview and the editor's
// live preview both draw through it, so the two pictures of one menu are the same, pixel for pixel.
namespace menu_preview {

// The frame drawn unless told otherwise: the one the kit's desktop of reference (openbox with its default theme,
// as the end-to-end tests run it) gives a window that cannot be resized. The shell's layout counts the window's
// outer size, so the client area, and with it every control, sits where the live window's does.
inline const QMargins kDefaultFrame(kReferenceFrame.left, kReferenceFrame.top, kReferenceFrame.right,
                                    kReferenceFrame.bottom);

struct Request
{
    QString shellFolder; // native, with its trailing separator: where the menu's files lie
    QString configName; // the configuration file's name, as the shell's messages give it
    // The configuration itself; without it the file configName in shellFolder is read.
    std::optional<std::string> configText;
    QSize screen{ 1024, 768 };
    bool fullScreen = false;
    // Selected as a user picks them in the two lists: 0-based rows, -1 for none.
    int section = -1;
    int program = -1;
    QMargins frame = kDefaultFrame;
    bool operator==(const Request&) const = default;
};

// What a point of the picture stands for.
struct Spot
{
    enum class Kind { Section, Program, ActionButton };
    Kind kind = Kind::Section;
    int index = 0; // the row of the list, or the slot (0-based) of the action button
    int section = -1; // of a program's row: the section whose programs the list shows
    QRect rect; // in the picture
};

struct Picture
{
    QImage image; // empty when the menu cannot be shown
    // Why the menu cannot be shown: the shell's own message.
    QString problem;
    // False when the request's section or program names no entry; the picture then shows what could be picked.
    bool selectionFound = true;
    std::vector<Spot> spots;
};

// Draws pictures one after another on one set of inert services. Messages the window would show (a logo that
// cannot be read, a missing welcome file, a menu it refuses) are answered as a user who only confirms would, and
// handed to report; the last one of a refused menu is also the picture's problem.
class Renderer
{
public:
    using Report = std::function<void(const QString& caption, const QString& text)>;
    explicit Renderer(Report report = {});
    ~Renderer();

    Picture Draw(const Request& request);

    // The spot at point of a picture, or nullptr.
    static const Spot* SpotAt(const Picture& picture, QPoint point);

    // Test-only: the time the clock of every picture shows from now on (the time of the drawing when empty), so
    // two drawings of one menu can be compared pixel for pixel.
    static void SetClockForTests(std::function<QDateTime()> clock);

private:
    class Services;
    std::unique_ptr<Services> m_services;
};

} // namespace menu_preview
