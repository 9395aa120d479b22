#include "shell/CTextureButton.h"

#include "resources/resources.h"
#include "shell/CShellApp.h"
#include "shell/core/button_paint.h"
#include "shell/core/random_stream.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cstring>

namespace {

using Box = shell::PaintBox;

QRect ToQRect(const Box& r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

Box ToBox(const QRect& r)
{
    return { r.left(), r.top(), r.left() + r.width(), r.top() + r.height() };
}

// A one-pixel frame: the top and left lines in topLeft, the bottom and right lines (which own the two far
// corners) in bottomRight.
void Frame(QPainter& p, const Box& r, const QColor& topLeft, const QColor& bottomRight)
{
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return;
    p.fillRect(r.left, r.top, w - 1, 1, topLeft);
    p.fillRect(r.left, r.top, 1, h - 1, topLeft);
    p.fillRect(r.left, r.bottom - 1, w, 1, bottomRight);
    p.fillRect(r.right - 1, r.top, 1, h, bottomRight);
}

QColor Role(const QPalette& palette, QPalette::ColorRole role)
{
    return palette.color(QPalette::Active, role);
}

// Windows' raised edge: light and dark shadow outside, highlight and shadow inside.
void RaisedEdge(QPainter& p, const Box& r, const QPalette& pal)
{
    Frame(p, r, Role(pal, QPalette::Midlight), Role(pal, QPalette::Shadow));
    Frame(p, r.Shrunk(1), Role(pal, QPalette::Light), Role(pal, QPalette::Dark));
}

// Windows' sunken edge: shadow and highlight outside, dark shadow and light inside.
void SunkenEdge(QPainter& p, const Box& r, const QPalette& pal)
{
    Frame(p, r, Role(pal, QPalette::Dark), Role(pal, QPalette::Light));
    Frame(p, r.Shrunk(1), Role(pal, QPalette::Shadow), Role(pal, QPalette::Midlight));
}

TextureRgb ToRgb(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return { std::uint8_t(rgb.red()), std::uint8_t(rgb.green()), std::uint8_t(rgb.blue()) };
}

std::uint8_t Byte(int value)
{
    return std::uint8_t(std::clamp(value, 0, 255));
}

// A focus strip for a button without texture, with the same pattern as the generated strips: even places in
// the shadow colour, odd places in the highlight colour, counted from the left and from the bottom.
QImage PlainDots(int length, bool horizontal, const QColor& even, const QColor& odd)
{
    QImage strip(horizontal ? length : 1, horizontal ? 1 : length, QImage::Format_RGB32);
    for (int i = 0; i < length; ++i) {
        const int place = horizontal ? i : length - 1 - i;
        strip.setPixel(horizontal ? i : 0, horizontal ? 0 : i, (place % 2 ? odd : even).rgb());
    }
    return strip;
}

} // namespace

CTextureButton::CTextureButton(QWidget* parent)
    : QPushButton(parent)
{
    setMouseTracking(true); // hover starts with the first plain mouse move, not only while a button is held
}

CTextureButton::CTextureButton(const QString& text, QWidget* parent)
    : CTextureButton(parent)
{
    setText(text);
}

CTextureButton::~CTextureButton() = default;

void CTextureButton::GenerateTexture(unsigned type, int granularity, int highlight, int tint, const QColor& tintColour)
{
    GenerateTexture(TextureParams{ type, Byte(granularity), Byte(highlight), Byte(tint), ToRgb(tintColour) });
}

void CTextureButton::GenerateTexture(const TextureParams& params)
{
    const QPalette pal = palette();
    const TextureColours colours
        = { ToRgb(Role(pal, QPalette::Light)), ToRgb(Role(pal, QPalette::Button)), ToRgb(Role(pal, QPalette::Dark)) };
    ::GenerateTexture(m_surfaces, width(), height(), m_focusMargin, params, colours, RandomStream::Program());
    PrepareFaces();
}

void CTextureButton::PrepareFaces()
{
    m_faces.normal = SurfaceImage(m_surfaces.normal);
    m_faces.hover = SurfaceImage(m_surfaces.hover);
    m_faces.pressed = SurfaceImage(m_surfaces.pressed);
    m_faces.disabled = SurfaceImage(m_surfaces.disabled);
    m_faces.horizontalDots = SurfaceImage(m_surfaces.horizontalDots);
    m_faces.verticalDots = SurfaceImage(m_surfaces.verticalDots);
}

void CTextureButton::AssignIcon(int resourceNumber, int alignment)
{
    AssignIcon(ShellIcon(resourceNumber), alignment);
}

void CTextureButton::AssignIcon(const QIcon& icon, int alignment)
{
    m_icon = icon;
    if (icon.isNull())
        return;
    // The system's standard icon size; the icon is centred on its hot spot, so its size is twice the hot spot.
    const int side = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    const int iw = side;
    const int ih = side;
    const shell::IconPlace place = shell::PlaceIcon(alignment, width(), height(), iw, ih, m_focusMargin);
    m_iconAlignment = place.alignment;
    m_iconRect = QRect(place.x, place.y, iw, ih);
}

void CTextureButton::PaintDisabledIcon(QPainter& painter, const QRect& box) const
{
    // The toolkit's disabled rendering greys against the palette of the program: the shell's own (what the shell
    // installs for itself), even when another program draws the button (the editor's preview, whose palette is
    // its own), so that both grey an icon alike.
    const QSize size = m_icon.actualSize(box.size());
    const QPixmap normal = m_icon.pixmap(size, devicePixelRatioF(), QIcon::Normal);
    QStyleOption option;
    option.palette = CShellApp::ProgramPalette();
    const QPixmap grey = style()->generatedIconPixmap(QIcon::Disabled, normal, &option);
    painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, box), grey);
}

void CTextureButton::SetCaption(const QString& caption, const QString& spokenName)
{
    setText(caption);
    const bool speakable = !SpokenCaption(caption).isEmpty();
    setAccessibleName(speakable ? QString() : spokenName);
    setToolTip(speakable ? QString() : spokenName);
}

QString CTextureButton::SpokenCaption(const QString& caption)
{
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                spoken += caption[++i];
            continue;
        }
        spoken += caption[i];
    }
    return spoken.trimmed();
}

QColor CTextureButton::SetCaptionColor(const QColor& colour)
{
    const QColor previous = CaptionColor();
    m_captionColour = colour;
    return previous;
}

void CTextureButton::SetFlat(bool flat)
{
    m_flat = flat;
}

QColor CTextureButton::CaptionColor() const
{
    return m_captionColour.isValid() ? m_captionColour : Role(palette(), QPalette::ButtonText);
}

QImage CTextureButton::SurfaceImage(const DibSurface& surface)
{
    if (!surface.IsValid() || surface.BitsPerPixel() != 8)
        return {};
    QImage image(surface.Width(), surface.Height(), QImage::Format_Indexed8);
    if (image.isNull())
        return {};
    QList<QRgb> colours(surface.ColourCount());
    for (int i = 0; i < surface.ColourCount(); ++i)
        colours[i] = 0xff000000u | surface.PaletteRgb(i);
    image.setColorTable(colours);
    for (int y = 0; y < surface.Height(); ++y)
        std::memcpy(image.scanLine(y), surface.RowFromBottom(surface.Height() - 1 - y), std::size_t(surface.Width()));
    return image;
}

void CTextureButton::DrawSurface(QPainter& painter, const DibSurface& surface, int x, int y)
{
    const QImage image = SurfaceImage(surface);
    if (!image.isNull())
        painter.drawImage(x, y, image);
}

void CTextureButton::DrawFocusFrame(QPainter& p, const QRect& inner) const
{
    // inner is the button shrunk by the margin; the strips sit on its edges, right and bottom being exclusive.
    const Box r = ToBox(inner);
    QImage horizontal = m_faces.horizontalDots;
    QImage vertical = m_faces.verticalDots;
    if (horizontal.isNull() || vertical.isNull()) {
        const QColor shadow = Role(palette(), QPalette::Dark);
        const QColor light = Role(palette(), QPalette::Light);
        horizontal = PlainDots(std::max(1, width() - 2 * m_focusMargin - 1), true, shadow, light);
        vertical = PlainDots(std::max(1, height() - 2 * m_focusMargin), false, shadow, light);
    }
    p.drawImage(r.left + 1, r.top, horizontal);
    p.drawImage(r.left + 1, r.bottom, horizontal);
    p.drawImage(r.left, r.top + 1, vertical);
    p.drawImage(r.right, r.top + 1, vertical);
}

QRect CTextureButton::CaptionRect() const
{
    return ToQRect(
        shell::CaptionBox(width(), height(), m_focusMargin, !m_icon.isNull(), m_iconAlignment, ToBox(m_iconRect)));
}

void CTextureButton::paintEvent(QPaintEvent*)
{
    shell::ButtonState state;
    state.width = width();
    state.height = height();
    state.focusMargin = m_focusMargin;
    state.enabled = isEnabled();
    state.pressed = isDown();
    state.hovered = m_hovered;
    state.focused = hasFocus();
    state.isDefault = isDefault();
    state.flat = m_flat;
    state.border = m_border;
    state.hasIcon = !m_icon.isNull();
    state.iconAlignment = m_iconAlignment;
    state.iconBox = ToBox(m_iconRect);
    state.normalFace = !m_faces.normal.isNull();
    state.hoverFace = !m_faces.hover.isNull();
    state.pressedFace = !m_faces.pressed.isNull();
    state.disabledFace = !m_faces.disabled.isNull();
    const shell::ButtonPaintPlan plan = shell::PlanButtonPaint(state);

    QPainter p(this);
    const QPalette pal = palette();
    const QColor light = Role(pal, QPalette::Light);
    const QColor shadow = Role(pal, QPalette::Dark);
    const Box r = plan.edgeBox;
    if (plan.fillFace)
        p.fillRect(ToQRect(r), Role(pal, QPalette::Button));
    switch (plan.face) {
    case shell::ButtonFace::Plain:
        break;
    case shell::ButtonFace::Normal:
        p.drawImage(plan.faceX, plan.faceY, m_faces.normal);
        break;
    case shell::ButtonFace::Hover:
        p.drawImage(plan.faceX, plan.faceY, m_faces.hover);
        break;
    case shell::ButtonFace::Pressed:
        p.drawImage(plan.faceX, plan.faceY, m_faces.pressed);
        break;
    case shell::ButtonFace::Disabled:
        p.drawImage(plan.faceX, plan.faceY, m_faces.disabled);
        break;
    }
    if (plan.icon == shell::IconLook::Grayed)
        PaintDisabledIcon(p, ToQRect(plan.iconBox));
    else if (plan.icon != shell::IconLook::None)
        m_icon.paint(&p, ToQRect(plan.iconBox), Qt::AlignCenter, QIcon::Normal);
    switch (plan.edge) {
    case shell::ButtonEdge::None:
        break;
    case shell::ButtonEdge::Raised:
        RaisedEdge(p, r, pal);
        break;
    case shell::ButtonEdge::Sunken:
        SunkenEdge(p, r, pal);
        break;
    case shell::ButtonEdge::DefaultButton:
        SunkenEdge(p, r, pal);
        RaisedEdge(p, r.Shrunk(1), pal);
        break;
    case shell::ButtonEdge::ThinRaised:
        Frame(p, r, light, shadow);
        break;
    case shell::ButtonEdge::ThinSunken:
        Frame(p, r, shadow, light);
        break;
    }
    if (plan.focusFrame)
        DrawFocusFrame(p, ToQRect(plan.focusBox));

    const int captionFlags = int(m_captionAlignment) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    p.setFont(font());
    if (plan.embossed) {
        p.setPen(light);
        p.drawText(ToQRect(plan.caption), captionFlags, text());
        p.setPen(pal.color(QPalette::Disabled, QPalette::ButtonText));
        p.drawText(ToQRect(plan.caption.Moved(-1, -1)), captionFlags, text());
        return;
    }
    p.setPen(CaptionColor());
    p.drawText(ToQRect(plan.caption), captionFlags, text());
}

void CTextureButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_tracking) {
        // Qt's press tracking pushes and releases the button as the pointer crosses its edge.
        QPushButton::mouseMoveEvent(event);
        return;
    }
    if (!m_hovered) {
        m_hovered = true;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void CTextureButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

void CTextureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_hovered = false;
        m_tracking = true;
    }
    QPushButton::mousePressEvent(event);
}

void CTextureButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tracked = m_tracking;
    if (event->button() == Qt::LeftButton)
        m_tracking = false;
    // After the focus went away mid-press the press is over: its release must not click.
    if (event->button() == Qt::LeftButton && !tracked) {
        event->ignore();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

void CTextureButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click is a second press: fast clicking clicks twice.
    if (event->button() == Qt::LeftButton)
        mousePressEvent(event);
    else
        QPushButton::mouseDoubleClickEvent(event);
}

void CTextureButton::focusOutEvent(QFocusEvent* event)
{
    if (m_tracking) {
        m_tracking = false;
        setDown(false);
    }
    QPushButton::focusOutEvent(event);
}

bool CTextureButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
