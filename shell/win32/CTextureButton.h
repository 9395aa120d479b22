#pragma once

#include "shell/core/button_icon.h"
#include "shell/core/texture_generator.h"
#include "shell/win32/Wnd.h"
#include "shell/win32/tooltip.h"

#include <functional>
#include <string>

// The shell's push button with a generated face: a texture of shell/core/texture_generator.h painted straight from
// its DibSurface (the core builds Windows device-independent bitmaps), an optional icon, 3D edges, a dotted focus
// frame and a one-line caption. The button is owner-drawn: the dialog reflects WM_DRAWITEM back to it.
//
// Faces are prepared once by GenerateTexture for the button's size at that moment; painting only copies them, so
// hover, press and focus cost no texture work. Until the first GenerateTexture, or when the size has no texture,
// the face is the system's button colour ("plain" buttons, for every style word but METAL, HARDBUMP, SOFTBUMP and
// NOISE); the focus frame of a plain button has the same alternating dots.
//
// States: pressed is the button's own pushed state (the system tracks the mouse: dragging off releases the pushed
// look, dragging back pushes it, releasing outside gives no click); hovered is set by the first mouse move over an
// idle button (a leave notification is asked for) and cleared by leaving and by pressing; while pressed the face
// and icon shift one pixel right and down. Disabled buttons show their caption embossed and their icon grayed.
// Flat buttons draw their border only while hovered or pressed. The focus frame shows while the button has the
// keyboard focus.
//
// Keyboard: Space presses it (the system's button). Enter presses it only when SetEnterPresses(true) was called;
// otherwise Enter goes to the dialog.
//
// Use: AttachButton(dialog, id) when the window initialises; AssignIcon(resource, kIconLeft) once the button has
// its size; GenerateTexture(*TextureStyleFor(style)) after every layout pass; onClick for the click.
class CTextureButton : public Wnd
{
public:
    static constexpr int kIconLeft = shell::kIconLeft;
    static constexpr int kIconRight = shell::kIconRight;
    static constexpr int kIconAbove = shell::kIconAbove;

    CTextureButton() = default;
    ~CTextureButton() override;

    // Adopts the dialog's button id and makes it owner-drawn.
    bool AttachButton(HWND dialog, int id);

    // Rebuilds the six faces for the current size from the system's 3D colours (button highlight, face, shadow),
    // drawing from the program's random stream. Does not repaint.
    void GenerateTexture(const TextureParams& params);
    // The icon resource of that number, placed for the current size: 256 at the left, 512 at the right, any other
    // value centred above the caption (recorded as 768). A number without an icon leaves the button without one. The
    // place is kept on resize until the next AssignIcon.
    void AssignIcon(int resourceId, int alignment);
    // Caption colour of the normal and pressed states; returns the previous one. Does not repaint.
    COLORREF SetCaptionColor(COLORREF colour);
    // Does not repaint.
    void SetFlat(bool flat) { m_flat = flat; }
    void SetEnterPresses(bool presses) { m_enterPresses = presses; }

    // Sets the caption (UTF-8). A caption a screen reader cannot speak (empty, blanks, a lone '&') names the button
    // spokenName instead, shown as its tooltip too; a speakable caption names the button itself, '&' dropped.
    void SetCaption(const std::string& caption, const std::string& spokenName);
    // The caption as a reader speaks it: single '&' dropped, "&&" read as '&', blanks trimmed.
    static std::string SpokenCaption(const std::string& caption);
    // Sends the click to the dialog as a mouse click would, when the button is shown and enabled.
    void Click();

    std::function<void()> onClick;

    // Paints the whole face into dc at (0, 0) as the owner-draw callback does for itemState (ODS_SELECTED,
    // ODS_DISABLED, ODS_FOCUS, ODS_NOACCEL, ODS_DEFAULT). Tests paint with it too.
    void Paint(HDC dc, UINT itemState) const;

    // State, for the window and for tests.
    const TextureSurfaces& Surfaces() const { return m_surfaces; }
    RECT IconRect() const { return m_iconRect; }
    int IconAlignmentValue() const { return m_iconAlignment; }
    bool HasIcon() const { return m_icon != nullptr; }
    COLORREF CaptionColor() const;
    bool IsFlat() const { return m_flat; }
    bool IsHovered() const { return m_hovered; }
    bool IsTracking() const { return m_tracking; }
    int FocusMargin() const { return m_focusMargin; }
    std::string TooltipText() const { return m_tooltip.Text(); }

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void DrawFocusFrame(HDC dc, const RECT& inner) const;

    TextureSurfaces m_surfaces;
    bool m_hovered = false;
    bool m_tracking = false;
    short m_focusMargin = 4;
    COLORREF m_captionColour = CLR_INVALID; // the system's button text until set
    bool m_border = true;
    HICON m_icon = nullptr; // shared with the system's resource cache, never destroyed here
    HICON m_grayedIcon = nullptr; // made from m_icon, owned
    RECT m_iconRect{};
    SIZE m_iconSize{};
    int m_iconAlignment = kIconAbove;
    UINT m_captionAlignment = DT_CENTER;
    bool m_flat = false;
    bool m_enterPresses = false;
    ControlTooltip m_tooltip;
};

// Copies a surface unscaled to (x, y) of dc with its palette's colours; nothing when it is invalid.
void DrawSurface(HDC dc, const DibSurface& surface, int x, int y);
