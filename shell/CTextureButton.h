#pragma once

#include "shell/core/button_icon.h"
#include "shell/core/texture_generator.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QRect>

class QPainter;

// The shell's push button with a generated face: one of the textures of shell/core/texture_generator.h, an
// optional icon, Windows-style 3D edges, a dotted focus frame and a one-line caption.
//
// Faces are prepared once by GenerateTexture for the button's size at that moment (normal, hover, pressed and
// disabled differ only in their palettes); painting only copies them, so hover, press and focus changes do no
// texture work, and a later resize keeps the old faces until the next GenerateTexture. Until the first call, or
// when the size has no texture, the face is filled with the palette's button colour ("plain" buttons, used for
// every style word other than METAL, HARDBUMP, SOFTBUMP and NOISE).
//
// States: pressed is the button's down state (Qt's own press tracking: dragging off releases the pushed look,
// dragging back pushes it, releasing outside gives no click); hovered is set by the first mouse move over an
// idle button and cleared by leaving and by pressing; while pressed the face and icon shift one pixel right and
// down. Disabled buttons show their caption embossed and their icon grayed. Flat buttons draw their border only
// while hovered or pressed. The colours come from the button's palette: Light (highlight), Midlight, Button
// (face), Dark (shadow), Shadow (dark shadow), the disabled ButtonText (gray text).
//
// Use in a window: promote the template's push buttons to CTextureButton, then, in the layout pass after the
// buttons got their final sizes,
//     if (const auto style = TextureStyleFor(styleWord)) button->GenerateTexture(*style);
// for each button in kTexturedButtonOrder (shell/core/layout_pass.h); at start-up
//     button->AssignIcon(resourceNumber, CTextureButton::kIconLeft);   // the icon table gives the number
//     button->SetCaptionColor(buttonsText); button->SetFlat(flat);
class CTextureButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int kIconLeft = shell::kIconLeft;
    static constexpr int kIconRight = shell::kIconRight;
    static constexpr int kIconAbove = shell::kIconAbove;

    explicit CTextureButton(QWidget* parent = nullptr);
    explicit CTextureButton(const QString& text, QWidget* parent = nullptr);
    ~CTextureButton() override;

    // Rebuilds the six faces for the current size from the palette's 3D colours, drawing from the program's
    // random stream. granularity, highlight and tint are clamped to 0..255. Does not repaint.
    void GenerateTexture(unsigned type, int granularity, int highlight, int tint, const QColor& tintColour);
    void GenerateTexture(const TextureParams& params);

    // The shell icon of that resource number (resources/resources.h), placed for the current size: 256 at the
    // left, 512 at the right, any other value centred above the caption (recorded as 768). An unknown number
    // leaves the button without an icon. The place is kept on resize until the next AssignIcon.
    void AssignIcon(int resourceNumber, int alignment);
    // The same with an icon at hand; a null icon removes the icon.
    void AssignIcon(const QIcon& icon, int alignment);

    // Sets the caption. A caption a screen reader cannot speak (empty, blanks, a lone '&') names the button
    // spokenName instead, shown as its tooltip too, so a reader still tells what the button does; a speakable
    // caption names the button by itself (mnemonic '&' dropped) and clears both.
    void SetCaption(const QString& caption, const QString& spokenName);
    // The caption as a reader speaks it: single '&' mnemonics dropped, "&&" read as '&', blanks trimmed.
    static QString SpokenCaption(const QString& caption);

    // Caption colour of the normal and pressed states; returns the previous one. Does not repaint.
    QColor SetCaptionColor(const QColor& colour);
    // Flat look: the border only while hovered or pressed. Does not repaint.
    void SetFlat(bool flat);

    // Copies a surface unscaled to (x, y) with its palette's colours; nothing when it is invalid.
    static void DrawSurface(QPainter& painter, const DibSurface& surface, int x, int y);
    // The surface as an 8-bit indexed image with the surface palette (top row first); null when invalid.
    static QImage SurfaceImage(const DibSurface& surface);

    // State, for the window and for tests.
    const TextureSurfaces& Surfaces() const { return m_surfaces; }
    QRect IconRect() const { return m_iconRect; }
    // Where the caption is drawn, centred on one line and clipped to it.
    QRect CaptionRect() const;
    int IconAlignmentValue() const { return m_iconAlignment; }
    bool HasIcon() const { return !m_icon.isNull(); }
    QColor CaptionColor() const; // the button-text colour of the palette until one is set
    bool IsFlat() const { return m_flat; }
    bool IsHovered() const { return m_hovered; }
    bool IsTracking() const { return m_tracking; }
    int FocusMargin() const { return m_focusMargin; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    struct Faces
    {
        QImage normal, hover, pressed, disabled, horizontalDots, verticalDots;
    };

    void PrepareFaces();
    void DrawFocusFrame(QPainter& painter, const QRect& inner) const;
    // The icon greyed as a disabled button shows it.
    void PaintDisabledIcon(QPainter& painter, const QRect& box) const;

    TextureSurfaces m_surfaces;
    Faces m_faces;
    bool m_hovered = false;
    bool m_tracking = false;
    qint16 m_focusMargin = 4;
    QColor m_captionColour; // invalid: follow the palette
    bool m_border = true;
    QIcon m_icon;
    QRect m_iconRect;
    int m_iconAlignment = kIconAbove;
    Qt::Alignment m_captionAlignment = Qt::AlignHCenter;
    bool m_flat = false;
};
