/*
 * Draws a text label that acts as a link and carries its hover, click, keyboard and screen reader
 * handling. Mouse entry and movement lead to StartHover, and a polling timer runs CheckHover until
 * the cursor has left. A mouse click, a key or the accessible press action all end in OnClick,
 * which hands the target to OpenTarget and, depending on the result, marks the link visited or
 * shows the error. Changes of hover, visited state and underline mode take effect through
 * ApplyLook. Attach has to run first: until then there are no services to open with and no fonts
 * to switch between.
 */
#include "common/widgets/CLinkLabel.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace {

// What a screen reader gets for a link label: the role of a link named by its text, its tooltip as the
// description, visited as traversed, and a press action that opens the target as a click does.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(CLinkLabel* link)
        : QAccessibleWidget(link, QAccessible::Link)
    {
    }

    // The description is the widget's own: its accessible description, else its tooltip.
    QString text(QAccessible::Text t) const override
    {
        const CLinkLabel* link = Link();
        if (t == QAccessible::Name)
            return link->accessibleName().isEmpty() ? link->text() : link->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        state.traversed = Link()->IsVisited();
        return state;
    }

    QStringList actionNames() const override { return { pressAction() }; }

    void doAction(const QString& actionName) override
    {
        // The action arrives as a direct call, not as an input event that Qt would withhold from a
        // disabled widget, so the enabled state is checked here.
        if (actionName == pressAction() && Link()->isEnabled())
            Link()->Activate();
    }

private:
    // The cast holds because the factory below creates this interface for CLinkLabel objects only.
    CLinkLabel* Link() const { return static_cast<CLinkLabel*>(widget()); }
};

QAccessibleInterface* LinkAccessibleFactory(const QString& className, QObject* object)
{
    // Qt asks with the class names of an object from the most derived upwards, so a subclass of
    // CLinkLabel gets here too. A null result leaves the object to other factories.
    if (className == QLatin1String("CLinkLabel") && object != nullptr && object->isWidgetType())
        return new LinkAccessible(static_cast<CLinkLabel*>(object));
    return nullptr;
}

} // namespace

CLinkLabel::CLinkLabel(QWidget* parent)
    : QLabel(parent)
{
    // The static initializer registers the factory once, with the first label made, however many
    // follow.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&LinkAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // A link is reached with Tab and opened with Space or Enter, as on a web page.
    setFocusPolicy(Qt::StrongFocus);
    m_hoverTimer = new QTimer(this);
    m_hoverTimer->setObjectName(QStringLiteral("hoverTimer"));
    m_hoverTimer->setInterval(kHoverIntervalMs);
    connect(m_hoverTimer, &QTimer::timeout, this, &CLinkLabel::CheckHover);
    // Without tracking, moves arrive only while a button is held. OnClick drops the hover look
    // with the cursor still on the label, and the next plain move has to bring it back.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    // Erasing fills with the button face, whatever the parent paints behind.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
}

void CLinkLabel::Attach(platform::SystemShell& shell, platform::Prompts& prompts)
{
    m_shell = &shell;
    m_prompts = &prompts;
    if (m_target.isEmpty())
        m_target = text();
    if (m_target.left(4).compare(QLatin1String("www."), Qt::CaseInsensitive) == 0)
        m_target.prepend(QLatin1String("http://"));
    if (text().isEmpty())
        setText(m_target);

    m_normalFont = font();
    m_normalFont.setUnderline(false);
    m_underlinedFont = m_normalFont;
    m_underlinedFont.setUnderline(true);
    // Set before the next two calls: FitToText returns at once on an unattached label, and
    // ApplyLook leaves its font alone.
    m_attached = true;

    FitToText();
    ApplyLook();
    m_tipText = TipText(m_target, m_addTipPrefix);
    setToolTip(m_tipText);
}

void CLinkLabel::SetTarget(const QString& target)
{
    m_target = target;
    if (!m_attached)
        return;
    FitToText();
    m_tipText = TipText(m_target, m_addTipPrefix);
    setToolTip(m_tipText);
}

void CLinkLabel::MarkVisited(bool visited)
{
    m_visited = visited;
    ApplyLook();
}

void CLinkLabel::SetUnderlineMode(int mode)
{
    if (mode == m_underlineMode)
        return;
    m_underlineMode = mode;
    if (m_attached)
        ApplyLook();
}

QColor CLinkLabel::CurrentColor() const
{
    // Hover outranks visited, so a visited link also turns to the hover colour under the mouse.
    if (m_over)
        return m_hoverColor;
    return m_visited ? m_visitedColor : m_linkColor;
}

QString CLinkLabel::TipText(const QString& target, bool addPrefix)
{
    if (addPrefix) {
        if (target.left(7).compare(QLatin1String("http://"), Qt::CaseInsensitive) == 0)
            return tr("Go to ") + target.mid(7);
        if (target.left(7).compare(QLatin1String("mailto:"), Qt::CaseInsensitive) == 0)
            return tr("E-mail ") + target.mid(7);
    }
    return target;
}

QString CLinkLabel::OpenErrorText(int code)
{
    QString reason;
    switch (code) {
    case 0:
        reason = tr("The operating system is out\nof memory or resources.");
        break;
    case 2:
        reason = tr("The specified file was not found.");
        break;
    case 3:
        reason = tr("The specified path was not found.");
        break;
    case 5:
        reason = tr("The operating system denied\naccess to the specified file.");
        break;
    case 8:
        reason = tr("There was not enough memory to complete the operation.");
        break;
    case 11:
        reason = tr("The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
        break;
    case 26:
        reason = tr("A sharing violation occurred. ");
        break;
    case 27:
        reason = tr("The filename association is\nincomplete or invalid.");
        break;
    case 28:
        reason = tr("The DDE transaction could not\nbe completed because the request timed out.");
        break;
    case 29:
        reason = tr("The DDE transaction failed.");
        break;
    case 30:
        reason
            = tr("The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.");
        break;
    case 31:
        reason = tr("There is no application associated\nwith the given filename extension.");
        break;
    case 32:
        reason = tr("The specified dynamic-link library was not found.");
        break;
    default:
        // The number replaces the placeholder after translation, so code 7 reads "Unknown Error
        // (7) occurred."
        reason = tr("Unknown Error (%d) occurred.").replace(QLatin1String("%d"), QString::number(code));
        break;
    }
    return tr("Unable to open hyperlink:\n\n") + reason;
}

void CLinkLabel::OpenTarget(const QString& target, std::function<void(int result)> done)
{
    // Turns the yes or no of the services into a result code: 33 for opened, 31 for not.
    auto result = [](bool opened) { return opened ? kOpenSucceededAbove + 1 : kNoAssociation; };
    if (m_shell == nullptr || target.isEmpty()) {
        done(kNoAssociation);
        return;
    }
    // A scheme of one letter is a drive ("C:\docs"), not an address.
    const QUrl url(target, QUrl::StrictMode);
    // A plain file name has an empty scheme and so takes the default action below, as a drive path
    // does.
    if (url.isValid() && url.scheme().size() > 1) {
        m_shell->OpenUrl(target, this, [done, result](bool opened) { done(result(opened)); });
        return;
    }
    done(result(m_shell->OpenWithDefaultAction(target, QString())));
}

void CLinkLabel::ShowOpenError(int code)
{
    if (m_prompts == nullptr)
        return;
    m_prompts->Message(window(), OpenErrorText(code), QCoreApplication::applicationName(),
                       platform::Prompts::Buttons::Ok, platform::Prompts::Icon::Warning);
}

void CLinkLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    StartHover();
}

void CLinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    StartHover();
}

void CLinkLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void CLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs the left button pressed on the label and released inside it; dragging off
    // before the release cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        OnClick();
}

void CLinkLabel::StartHover()
{
    // Each mouse move comes here. Starting a running timer again would reset its interval, so
    // steady movement would keep putting off the check.
    if (m_over)
        return;
    m_over = true;
    ApplyLook();
    m_hoverTimer->start();
}

void CLinkLabel::CheckHover()
{
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    m_over = false;
    m_hoverTimer->stop();
    ApplyLook();
}

void CLinkLabel::FitToText()
{
    if (!m_fitToText || !m_attached)
        return;
    // Measured with the underlined font in every state, so the label keeps its size when hover
    // switches fonts.
    const QFontMetrics metrics(m_underlinedFont);
    const QSize textSize = metrics.size(Qt::TextSingleLine, text());
    const int border = 2 * frameWidth();
    const QRect old = geometry();
    // The fitted box keeps the edge or centre that the alignment names. With left 10, width 100
    // and a text 60 wide without a frame, the new left is 10 when left-aligned, 30 when centred
    // and 50 when right-aligned.
    QRect fitted(old.topLeft(), QSize(textSize.width() + border, textSize.height() + border));
    const Qt::Alignment align = alignment();
    if (align & Qt::AlignVCenter)
        fitted.moveTop(old.top() + (old.height() - fitted.height()) / 2);
    if (align & Qt::AlignHCenter)
        fitted.moveLeft(old.left() + (old.width() - fitted.width()) / 2);
    else if (align & Qt::AlignRight)
        fitted.moveRight(old.right());
    setGeometry(fitted);
}

void CLinkLabel::ApplyLook()
{
    if (m_attached) {
        const bool underline = m_underlineMode == 1 || (m_underlineMode == -1 && m_over);
        setFont(underline ? m_underlinedFont : m_normalFont);
    }
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, CurrentColor());
    setPalette(pal);
    update();
}

void CLinkLabel::Activate()
{
    OnClick();
}

void CLinkLabel::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the numeric keypad carries KeypadModifier, so it counts as unmodified. Other
        // combinations go on to the base class.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            OnClick();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void CLinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(CurrentColor(), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so without
    // the adjustment its right and bottom sides would fall outside the label.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CLinkLabel::OnClick()
{
    m_over = false;
    m_hoverTimer->stop();
    ApplyLook();
    // Emitted before the opening and whatever its outcome. The target is read afterwards, so a
    // directly connected slot that calls SetTarget changes what this click opens.
    emit Clicked();
    OpenTarget(m_target, [this](int result) {
        // A failure leaves the visited state untouched, so a link opened earlier stays visited.
        if (result > kOpenSucceededAbove) {
            MarkVisited(true);
            return;
        }
        QApplication::beep();
        ShowOpenError(result);
    });
}
