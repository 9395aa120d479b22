/*
 * Draws texture buttons with a fixed palette and compares single pixels of the grabbed picture
 * with the button's own surfaces and with known edge colours. Prepare fixes palette, font and
 * size, and reseeds the shared random stream before it builds a texture, so results do not depend
 * on the order of the tests. The mouse helpers send events straight to the widget, so a button can
 * be hovered, pressed and dragged without being shown. Only the focus test needs a real, active
 * window.
 */
#include "shell/CTextureButton.h"
#include "shell/core/random_stream.h"
#include "shell/core/texture_style.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// These six colours all differ, so a pixel of an edge or a disabled caption shows which palette
// role painted it.
const QColor kLight(255, 255, 255);
const QColor kMidlight(224, 224, 224);
const QColor kFace(192, 192, 192);
const QColor kDark(128, 128, 128);
const QColor kShadow(0, 0, 0);
const QColor kGrayText(96, 96, 96);

QPalette ButtonPalette()
{
    QPalette pal;
    pal.setColor(QPalette::Light, kLight);
    pal.setColor(QPalette::Midlight, kMidlight);
    pal.setColor(QPalette::Button, kFace);
    pal.setColor(QPalette::Dark, kDark);
    pal.setColor(QPalette::Shadow, kShadow);
    pal.setColor(QPalette::ButtonText, Qt::black);
    // Must follow the line above: setting a role without a group writes all groups, and would
    // overwrite this disabled colour.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, kGrayText);
    return pal;
}

// A button of the given size with the fixed palette; a style word gives it a texture from a fresh stream.
void Prepare(CTextureButton& button, int w, int h, const char* style = nullptr)
{
    button.setPalette(ButtonPalette());
    QFont font = button.font();
    font.setStyleStrategy(QFont::NoAntialias); // caption pixels in exactly the pen colour
    button.setFont(font);
    // The size is set before the texture is built, because GenerateTexture makes surfaces of the
    // button's current size and a later resize does not rebuild them.
    button.resize(w, h);
    if (style) {
        RandomStream::Program().Seed(RandomStream::kStartState);
        // The lookup result is dereferenced unchecked, so the style must be a known word; an
        // unknown one such as GLASS yields nothing to dereference.
        button.GenerateTexture(*TextureStyleFor(style));
    }
}

QIcon RedIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

QColor Pixel(CTextureButton& button, int x, int y)
{
    // Each call paints the whole button afresh, so the pixel reflects the state at that moment.
    return QColor(button.grab().toImage().pixel(x, y));
}

// Goes from pixel to palette index to colour, so surfaces holding the same indices still compare
// as different when their palettes differ.
QColor SurfaceColour(const DibSurface& s, int x, int y)
{
    return QColor(QRgb(0xff000000u | s.PaletteRgb(s.IndexAt(x, y))));
}

// As in Qt's own events, button is the one that changed and buttons is the set held after the
// event. Delivery is synchronous, so the caller can check the button's state on the next line, and
// pos may lie outside the widget.
void Mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton,
           Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void Press(QWidget* w, QPoint pos)
{
    Mouse(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}

void DragTo(QWidget* w, QPoint pos)
{
    // A move changes no button, but the left one is still reported as held; that separates a drag
    // from a plain hover.
    Mouse(w, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}

void Release(QWidget* w, QPoint pos)
{
    // After the release no button is held, hence the empty set.
    Mouse(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

// Accepts a range rather than pure red, so slight colour changes in drawing the icon do not
// matter.
bool IsRed(const QColor& c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

} // namespace

class TestTextureButton : public QObject
{
    Q_OBJECT

private slots:
    void normalHoverAndPressedFaces();
    void draggingOffReleasesAndReleasingOutsideDoesNotClick();
    void flatButtonShowsItsBorderOnlyWhenHoveredOrPressed();
    void defaultButtonHasASunkenThenRaisedEdge();
    void plainButtonWithoutStyle();
    void disabledButtonEmbossesItsCaptionAndGraysItsIcon();
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row, so the two names must match.
    void iconPlacement_data();
    void iconPlacement();
    void focusFrameAlternatesInsideTheMargin_data();
    void focusFrameAlternatesInsideTheMargin();
    void texturesAreBuiltOnlyByGenerateTexture();
};

void TestTextureButton::normalHoverAndPressedFaces()
{
    CTextureButton button;
    Prepare(button, 140, 25, "METAL");
    const TextureSurfaces& s = button.Surfaces();
    QVERIFY(s.normal.IsValid());
    QCOMPARE(s.normal.Width(), 140);

    // Normal: the face copied unscaled, a raised edge around it.
    QCOMPARE(Pixel(button, 20, 12), SurfaceColour(s.normal, 20, 12));
    QCOMPARE(Pixel(button, 70, 3), SurfaceColour(s.normal, 70, 3));
    // The edge is two pixels wide. In a 140 x 25 button the last pixel is (139, 24), so (0, 0) and
    // (139, 24) test the outer line and (1, 1) and (138, 23) the inner one.
    QCOMPARE(Pixel(button, 0, 0), kMidlight);
    QCOMPARE(Pixel(button, 1, 1), kLight);
    QCOMPARE(Pixel(button, 139, 24), kShadow);
    QCOMPARE(Pixel(button, 138, 23), kDark);

    // Hover: the highlighted palette over the same pixels.
    Mouse(&button, QEvent::MouseMove, QPoint(20, 12));
    QVERIFY(button.IsHovered());
    // Guards the next check: if both palettes gave the same colour here, it would pass without any
    // highlight.
    QVERIFY(SurfaceColour(s.hover, 20, 12) != SurfaceColour(s.normal, 20, 12));
    QCOMPARE(Pixel(button, 20, 12), SurfaceColour(s.hover, 20, 12));

    // Pressed: hover ends, the face moves one pixel right and down inside a sunken edge.
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    Press(&button, QPoint(20, 12));
    QVERIFY(button.isDown());
    QVERIFY(button.IsTracking());
    QVERIFY(!button.IsHovered());
    // For example, face pixel (20, 12) is expected at (21, 13). The points keep clear of the
    // two-pixel edge.
    for (QPoint at : { QPoint(20, 12), QPoint(70, 3), QPoint(100, 20) })
        QCOMPARE(Pixel(button, at.x() + 1, at.y() + 1), SurfaceColour(s.pressed, at.x(), at.y()));
    QCOMPARE(Pixel(button, 0, 0), kDark);
    QCOMPARE(Pixel(button, 1, 1), kShadow);
    QCOMPARE(Pixel(button, 139, 24), kLight);

    Release(&button, QPoint(20, 12));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!button.isDown());
    QVERIFY(!button.IsTracking());
}

void TestTextureButton::draggingOffReleasesAndReleasingOutsideDoesNotClick()
{
    CTextureButton button;
    Prepare(button, 140, 25, "NOISE");
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    Press(&button, QPoint(10, 10));
    QVERIFY(button.isDown());
    // Outside the 140 x 25 button on both axes: the button comes up, but tracking goes on, so
    // dragging back in presses it again.
    DragTo(&button, QPoint(-20, 40));
    QVERIFY(!button.isDown());
    QCOMPARE(Pixel(button, 0, 0), kMidlight); // the raised look again
    DragTo(&button, QPoint(30, 5));
    QVERIFY(button.isDown());
    DragTo(&button, QPoint(300, 5));
    Release(&button, QPoint(300, 5));
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!button.IsTracking());

    // Double clicks count as a second press, so two quick clicks click twice.
    Press(&button, QPoint(10, 10));
    Release(&button, QPoint(10, 10));
    Mouse(&button, QEvent::MouseButtonDblClick, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(button.isDown());
    Release(&button, QPoint(10, 10));
    // The spy has counted since before the drag, which added nothing, so both clicks come from the
    // two pairs above.
    QCOMPARE(clicked.count(), 2);
}

void TestTextureButton::flatButtonShowsItsBorderOnlyWhenHoveredOrPressed()
{
    CTextureButton button;
    Prepare(button, 140, 25, "SOFTBUMP");
    button.SetFlat(true);
    const TextureSurfaces& s = button.Surfaces();

    // At rest a flat button has no edge, so the face reaches the very corners.
    QCOMPARE(Pixel(button, 0, 0), SurfaceColour(s.normal, 0, 0));
    QCOMPARE(Pixel(button, 139, 24), SurfaceColour(s.normal, 139, 24));

    Mouse(&button, QEvent::MouseMove, QPoint(50, 10));
    QCOMPARE(Pixel(button, 0, 0), kLight); // thin raised frame
    QCOMPARE(Pixel(button, 139, 24), kDark);
    // The flat frame is one pixel wide, where the normal edge takes two, so the face already shows
    // at (1, 1).
    QCOMPARE(Pixel(button, 1, 1), SurfaceColour(s.hover, 1, 1));

    Press(&button, QPoint(50, 10));
    QCOMPARE(Pixel(button, 0, 0), kDark); // thin sunken frame
    QCOMPARE(Pixel(button, 139, 24), kLight);
    // The pressed face is shifted by one here too: widget pixel (1, 1) shows face pixel (0, 0).
    QCOMPARE(Pixel(button, 1, 1), SurfaceColour(s.pressed, 0, 0));
    QCOMPARE(Pixel(button, 60, 20), SurfaceColour(s.pressed, 59, 19));
}

void TestTextureButton::defaultButtonHasASunkenThenRaisedEdge()
{
    CTextureButton button;
    Prepare(button, 80, 24, "HARDBUMP");
    button.setDefault(true);
    // The raised edge one pixel in covers the inner half of the sunken one: a thin dark frame, then raised.
    QCOMPARE(Pixel(button, 0, 0), kDark);
    // Going inwards on the 80 x 24 button, pixel 0 belongs to the sunken edge, and pixels 1 and 2
    // to the raised one; at the far corner 79, 23 is sunken and 78, 22 and 77, 21 are raised.
    QCOMPARE(Pixel(button, 1, 1), kMidlight);
    QCOMPARE(Pixel(button, 2, 2), kLight);
    QCOMPARE(Pixel(button, 79, 23), kLight);
    QCOMPARE(Pixel(button, 78, 22), kShadow);
    QCOMPARE(Pixel(button, 77, 21), kDark);
    button.setDefault(false);
    QCOMPARE(Pixel(button, 0, 0), kMidlight);
}

void TestTextureButton::plainButtonWithoutStyle()
{
    QVERIFY(!TextureStyleFor("GLASS"));
    CTextureButton button;
    Prepare(button, 100, 30);
    // Without a style Prepare builds no surfaces, and the face is the plain button colour of the
    // palette.
    QVERIFY(!button.Surfaces().normal.IsValid());
    QCOMPARE(Pixel(button, 50, 3), kFace);
    QCOMPARE(Pixel(button, 0, 0), kMidlight);
    QCOMPARE(Pixel(button, 99, 29), kShadow);
    Press(&button, QPoint(50, 15));
    // On a face of one colour the shift cannot be seen; only the edge shows the press.
    QCOMPARE(Pixel(button, 50, 3), kFace);
    QCOMPARE(Pixel(button, 0, 0), kDark);
}

void TestTextureButton::disabledButtonEmbossesItsCaptionAndGraysItsIcon()
{
    CTextureButton button;
    Prepare(button, 160, 40);
    button.setText(QStringLiteral("WWWW"));
    button.AssignIcon(RedIcon(), CTextureButton::kIconLeft);
    const QPoint iconMiddle = button.IconRect().center();
    // Proves that the enabled icon is red at this point, so the gray found later comes from
    // disabling.
    QVERIFY(IsRed(Pixel(button, iconMiddle.x(), iconMiddle.y())));

    button.setEnabled(false);
    const QImage image = button.grab().toImage();
    const QColor icon(image.pixel(iconMiddle));
    // Gray means nearly equal channels; a difference below 16 between red and green is accepted.
    QVERIFY2(!IsRed(icon) && qAbs(icon.red() - icon.green()) < 16, qPrintable(icon.name()));
    QCOMPARE(QColor(image.pixel(0, 0)), kMidlight);

    // The caption: the highlight copy sticks out one pixel right of and below the gray copy on top of it.
    QRect light;
    QRect gray;
    // The ranges skip the two-pixel edge of the 160 x 40 button and the icon, which covers x from
    // 4 to 35. Uniting one-pixel rectangles gives the bounding box of each colour.
    for (int y = 2; y < 38; ++y) {
        for (int x = 40; x < 158; ++x) {
            const QColor c(image.pixel(x, y));
            if (c == kLight)
                light |= QRect(x, y, 1, 1);
            else if (c == kGrayText)
                gray |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!gray.isEmpty());
    QVERIFY(!light.isEmpty());
    QCOMPARE(light.right(), gray.right() + 1);
    QCOMPARE(light.bottom(), gray.bottom() + 1);
}

void TestTextureButton::iconPlacement_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("recorded");
    QTest::addColumn<QPoint>("topLeft");
    // 140 x 40 button, 32 x 32 icon, margin 4.
    QTest::newRow("left") << 256 << 256 << QPoint(4, 4);
    // 104 is 140 - 32 - 4: button width less icon width and margin.
    QTest::newRow("right") << 512 << 512 << QPoint(104, 4);
    // 54 is (140 - 32) / 2, which centres the icon across the button.
    QTest::newRow("above") << 768 << 768 << QPoint(54, 0);
    QTest::newRow("any other value is above") << 7 << 768 << QPoint(54, 0);
}

void TestTextureButton::iconPlacement()
{
    QFETCH(int, alignment);
    QFETCH(int, recorded);
    QFETCH(QPoint, topLeft);
    CTextureButton button;
    Prepare(button, 140, 40, "NOISE");
    button.AssignIcon(RedIcon(), alignment);
    QCOMPARE(button.IconRect(), QRect(topLeft, QSize(32, 32)));
    QCOMPARE(button.IconAlignmentValue(), recorded);
    // Assigning again must give the same place, not one worked out from the icon already there.
    button.AssignIcon(RedIcon(), alignment);
    QCOMPARE(button.IconRect(), QRect(topLeft, QSize(32, 32)));

    const QRect r = button.IconRect();
    // Sampled two rows down because an icon placed above starts at y = 0, where the button's edge
    // takes rows 0 and 1.
    QVERIFY(IsRed(Pixel(button, r.left(), r.top() + 2)));
    QVERIFY(IsRed(Pixel(button, r.right(), r.bottom())));
    Press(&button, r.center());
    // A press moves the icon one pixel right and down, which uncovers its old left column.
    QVERIFY(!IsRed(Pixel(button, r.left(), r.top() + 2)));
    QVERIFY(IsRed(Pixel(button, r.left() + 1, r.top() + 2)));
    QVERIFY(IsRed(Pixel(button, r.right() + 1, r.bottom() + 1)));
    Release(&button, r.center());

    // A later resize keeps the place; an unknown resource number removes the icon.
    button.resize(300, 60);
    // A place worked out anew for the right-hand icon would be x = 300 - 32 - 4 = 264; it stays at
    // 104.
    QCOMPARE(button.IconRect(), QRect(topLeft, QSize(32, 32)));
    button.AssignIcon(987654, alignment);
    QVERIFY(!button.HasIcon());
    QVERIFY(!IsRed(Pixel(button, r.center().x(), r.center().y())));
}

void TestTextureButton::focusFrameAlternatesInsideTheMargin_data()
{
    QTest::addColumn<bool>("textured");
    QTest::newRow("textured") << true;
    QTest::newRow("plain") << false;
}

void TestTextureButton::focusFrameAlternatesInsideTheMargin()
{
    QFETCH(bool, textured);
    QWidget window;
    auto* button = new CTextureButton(&window);
    // Holds the focus while the first button is grabbed without its frame.
    auto* other = new CTextureButton(&window);
    other->move(0, 40);
    Prepare(*button, 140, 25, textured ? "METAL" : nullptr);
    window.resize(200, 100);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    const QImage unfocused = button->grab().toImage();
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();

    // Top and bottom strips at y = 4 and y = 21 from x = 5; left and right strips at x = 4 and x = 136 from y = 5.
    // The horizontal strip starts with shadow at its left end, the vertical one with shadow at its bottom end.
    for (int x = 5; x <= 135; ++x) {
        const QColor expected = (x - 5) % 2 ? kLight : kDark;
        QCOMPARE(QColor(focused.pixel(x, 4)), expected);
        QCOMPARE(QColor(focused.pixel(x, 21)), expected);
    }
    for (int y = 5; y <= 21; ++y) {
        const QColor expected = (21 - y) % 2 ? kLight : kDark;
        QCOMPARE(QColor(focused.pixel(4, y)), expected);
        QCOMPARE(QColor(focused.pixel(136, y)), expected);
    }
    // One pixel outside the frame and one inside it must not change with the focus.
    QCOMPARE(focused.pixel(3, 4), unfocused.pixel(3, 4));
    QCOMPARE(focused.pixel(10, 10), unfocused.pixel(10, 10));
    int changed = 0;
    for (int x = 5; x <= 135; ++x)
        changed += focused.pixel(x, 4) != unfocused.pixel(x, 4);
    // Some face pixels may already have the frame's colour, so a single change is enough.
    QVERIFY(changed > 0);
}

void TestTextureButton::texturesAreBuiltOnlyByGenerateTexture()
{
    CTextureButton button;
    Prepare(button, 140, 25, "METAL");
    const std::uint32_t state = RandomStream::Program().State();
    const std::vector<std::uint8_t> face = button.Surfaces().normal.Buffer();

    Mouse(&button, QEvent::MouseMove, QPoint(5, 5));
    button.grab();
    Press(&button, QPoint(5, 5));
    button.grab();
    Release(&button, QPoint(5, 5));
    button.resize(200, 30);
    button.grab();
    // Building a texture draws from the stream, so an unchanged state shows that painting,
    // pressing and resizing built none.
    QCOMPARE(RandomStream::Program().State(), state);
    QVERIFY(button.Surfaces().normal.Buffer() == face);

    button.GenerateTexture(8, 8, 10, 0, QColor(0, 0, 0));
    // The new surfaces take the size the button has now, 200 x 30, not the 140 x 25 of the first
    // build.
    QCOMPARE(button.Surfaces().normal.Width(), 200);
    QCOMPARE(button.Surfaces().normal.Height(), 30);
    QVERIFY(RandomStream::Program().State() != state);

    // The same start of the stream and the same size give the same face, whichever button draws it.
    CTextureButton twin;
    // Prepare seeds the stream again, so the twin starts where the first button did although the
    // stream has moved on.
    Prepare(twin, 140, 25, "METAL");
    QVERIFY(twin.Surfaces().normal.Buffer() == face);
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTextureButton)
#include "CTextureButton_test.moc"
