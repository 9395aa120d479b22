/*
 * Shows one picture in a frameless dialog for a limited number of seconds, with an optional tune.
 * The constructor does the preparation: it loads and measures the picture, fixes the placement,
 * then starts the timer and the tune. Timer ticks and the Enter and Escape keys all end in done(),
 * which stops the timer and the tune before the dialog closes. m_tunePlaying links the start and
 * stop of the tune, so the stop commands go out at most once.
 */
#include "shell/CSplashDlg.h"

#include "common/core_path.h"
#include "shell/core/music_clock.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimerEvent>
#include <algorithm>

CSplashDlg::CSplashDlg(const services::ShellServices& services, const QString& picturePath, int displayTime,
                       bool noMusic, const QString& musicPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_media(services.media)
    , m_picture(services.prompts, parent)
    , m_displayTime(displayTime)
    , m_noMusic(noMusic)
    , m_screen(services.environment.Screen().width, services.environment.Screen().height)
{
    setProperty("controlId", 132);
    // Qt no longer clears the background with this attribute, so paintEvent has to cover the whole
    // window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window has no caption; readers name it by the picture's file name (values keep backslashes), or by
    // what it is when the path names no file.
    const qsizetype cut
        = std::max(picturePath.lastIndexOf(QLatin1Char('/')), picturePath.lastIndexOf(QLatin1Char('\\')));
    const QString kind = noMusic ? tr("Picture") : tr("Start picture");
    // Without a separator cut is -1, so mid(0) keeps the whole string.
    const QString fileName = picturePath.mid(cut + 1).trimmed();
    setAccessibleName(fileName.isEmpty() ? kind : fileName);
    setAccessibleDescription(kind);
    m_picture.LoadFile(picturePath);
    m_picture.MeasureOnDevice(this);

    const int width = m_picture.Width();
    const int height = m_picture.Height();
    // Both comparisons are strict: a picture exactly as wide or as high as the screen takes the
    // full-screen branch. An 800x600 picture on a 1920x1080 screen lands at 560,240.
    m_fits = width < m_screen.width() && height < m_screen.height();
    if (m_fits)
        m_placement = QRect(m_screen.width() / 2 - width / 2, m_screen.height() / 2 - height / 2, width, height);
    else
        m_placement = QRect(QPoint(0, 0), m_screen);
    setGeometry(m_placement);

    m_timer.start(1000, this);
    if (!m_noMusic) {
        for (const std::string& command : shell::StartTuneCommands(core_path::Encode(musicPath)))
            m_media.SendString(command);
        m_tunePlaying = true;
    }
}

CSplashDlg::~CSplashDlg()
{
    // Covers a window destroyed without done(); after done() this does nothing.
    StopTune();
}

void CSplashDlg::Show(const services::ShellServices& services, const QString& picturePath, int displayTime,
                      bool noMusic, const QString& musicPath, QWidget* parent)
{
    CSplashDlg dialog(services, picturePath, displayTime, noMusic, musicPath, parent);
    // The result is dropped, so callers can't tell a timeout from a key press.
    dialog.exec();
}

void CSplashDlg::StopTune()
{
    if (!m_tunePlaying)
        return;
    m_tunePlaying = false;
    for (const std::string& command : shell::StopTuneCommands())
        m_media.SendString(command);
}

void CSplashDlg::done(int result)
{
    // The tune stops the moment the picture goes, not when the caller gets round to destroying the window.
    m_timer.stop();
    StopTune();
    QDialog::done(result);
}

void CSplashDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Painting uses window coordinates, hence the origin 0,0 and not m_placement.
    const QRect target = m_fits ? QRect(0, 0, m_picture.Width(), m_picture.Height()) : QRect(QPoint(0, 0), m_screen);
    // The dialog's own colour behind the picture: its transparent parts show it, as they show a dialog's face.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    m_picture.DrawIn(&painter, target);
}

void CSplashDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        break;
    case Qt::Key_Escape:
        reject();
        break;
    default:
        event->ignore();
        break;
    }
}

void CSplashDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId()) {
        QDialog::timerEvent(event);
        return;
    }
    ++m_ticks;
    // With a display time of 3 the third tick closes the window, about three seconds after the
    // start.
    if (m_ticks >= m_displayTime)
        accept();
}
