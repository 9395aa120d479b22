/*
 * Redraws the menu picture a short while after changes settle. Schedule restarts one timer; its
 * timeout runs Refresh, which takes a request from the source, adds the pane's screen and mode and
 * hands it to the renderer. The last request is kept to skip equal drawings, the last picture to
 * turn clicks into section, program or slot signals. The controls may not exist yet, so methods
 * that use them either make them first or cope with a null m_ui.
 */
#include "configurator/CPreviewDock.h"

#include "configurator/CPreviewPane.h"
#include "ui_CPreviewDock.h"

#include <QEvent>
#include <algorithm>

namespace {

// The screens offered, the one of reference for layouts first.
const QSize kScreens[] = { { 1024, 768 }, { 640, 480 }, { 800, 600 }, { 1280, 720 }, { 1280, 1024 },
                           { 1366, 768 }, { 1920, 1080 } };

} // namespace

CPreviewDock::CPreviewDock(Source source, QWidget* parent)
    : QDockWidget(parent)
    , m_source(std::move(source))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &CPreviewDock::Refresh);
    Retranslate();
}

void CPreviewDock::MakeContents()
{
    if (m_ui)
        return;
    m_ui = std::make_unique<Ui::CPreviewDock>();
    m_ui->setupUi(this);
    for (const QSize& screen : kScreens)
        m_ui->screenCombo->addItem(QStringLiteral("%1 x %2").arg(screen.width()).arg(screen.height()), screen);
    // Connected after the combo is filled, because adding an item to an empty combo makes it
    // current and would already schedule a drawing.
    connect(m_ui->screenCombo, &QComboBox::currentIndexChanged, this, &CPreviewDock::Schedule);
    connect(m_ui->fullScreenCheck, &QCheckBox::toggled, this, &CPreviewDock::Schedule);
    connect(m_ui->pane, &CPreviewPane::imageClicked, this, &CPreviewDock::OnImageClicked);
    // Docked, the pane keeps the width its controls need however narrow the window's layout would make it (the
    // window sets it anew, as ControlsWidth, when it docks the pane); the picture shrinks to what is left.
    setMinimumWidth(minimumSizeHint().width());
    Retranslate();
}

CPreviewDock::~CPreviewDock() = default;

CPreviewPane* CPreviewDock::Pane()
{
    MakeContents();
    return m_ui->pane;
}

QSize CPreviewDock::ScreenSize() const
{
    // Before the controls exist this gives the first screen, the one the combo starts on.
    return m_ui ? m_ui->screenCombo->currentData().toSize() : kScreens[0];
}

int CPreviewDock::ControlsWidth()
{
    MakeContents();
    // Drops the cached size hint, which may date from another language or font.
    m_ui->optionsLayout->invalidate();
    const QMargins margins = m_ui->contentsLayout->contentsMargins();
    // What the dock itself adds around its contents: a dock 300 wide with a 292 wide widget gives
    // 8. Clamped at 0 for moments when the widget is the wider one.
    const int frame = widget() != nullptr ? std::max(0, width() - widget()->width()) : 0;
    return m_ui->optionsLayout->sizeHint().width() + margins.left() + margins.right() + frame;
}

bool CPreviewDock::FullScreen() const
{
    return m_ui && m_ui->fullScreenCheck->isChecked();
}

void CPreviewDock::setVisible(bool visible)
{
    if (visible)
        MakeContents();
    QDockWidget::setVisible(visible);
}

void CPreviewDock::Schedule()
{
    // Starting a running timer restarts it: calls at 0, 30 and 60 ms give one drawing at 100 ms.
    // Calls while hidden are dropped, and showEvent makes up for them.
    if (isVisible())
        m_settle.start();
}

void CPreviewDock::Refresh()
{
    m_settle.stop();
    MakeContents();
    menu_preview::Request request = m_source();
    request.screen = ScreenSize();
    request.fullScreen = FullScreen();
    // Compared only after screen and mode are filled in, as they are part of the request. An equal
    // request returns without emitting refreshed.
    if (m_drawn && *m_drawn == request)
        return;
    m_picture = m_renderer.Draw(request);
    // Stored even when drawing failed, so the same failing request is not tried again; request
    // must not be used after the move.
    m_drawn = std::move(request);
    if (m_picture.image.isNull())
        m_ui->pane->SetText(tr("The menu cannot be shown:\n%1").arg(m_picture.problem));
    else
        m_ui->pane->SetImage(m_picture.image);
    emit refreshed();
}

void CPreviewDock::OnImageClicked(QPoint point)
{
    const menu_preview::Spot* spot = menu_preview::Renderer::SpotAt(m_picture, point);
    if (spot == nullptr)
        return;
    switch (spot->kind) {
    case menu_preview::Spot::Kind::Section:
        emit sectionClicked(spot->index);
        break;
    case menu_preview::Spot::Kind::Program:
        emit programClicked(spot->section, spot->index);
        break;
    case menu_preview::Spot::Kind::ActionButton:
        emit slotClicked(spot->index);
        break;
    }
}

void CPreviewDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    Schedule();
}

void CPreviewDock::changeEvent(QEvent* event)
{
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

void CPreviewDock::Retranslate()
{
    if (m_ui) {
        m_ui->retranslateUi(this);
        m_ui->pane->setAccessibleName(tr("Picture of the menu"));
        // A null image means a failure only once something was drawn; before that m_picture is
        // merely empty.
        if (m_picture.image.isNull() && m_drawn)
            m_ui->pane->SetText(tr("The menu cannot be shown:\n%1").arg(m_picture.problem));
    } else {
        setWindowTitle(tr("Preview"));
    }
    // After the title, which the dock also gives its menu item.
    toggleViewAction()->setText(tr("&Preview"));
}
