#pragma once

// The borderless picture window: the start picture (with the start tune) before the menu, and the pictures of
// the "P" action buttons (silent).
//
// The window takes the picture's size, centred on the screen, when the picture is smaller than the screen in
// both directions; otherwise it covers the whole screen and the picture is stretched to it whatever its
// proportions. A picture that cannot be loaded leaves a window of no size at the screen centre that still
// waits out its time. Readers name the window by the picture's file name. The window closes itself once its one-second
// timer has ticked display-time times (0 or less closes at the first tick); Enter and Escape close it at once; mouse
// clicks do nothing. With music, the tune is opened and played as the window starts and closed as it goes, through the
// MediaControl service.
//
// The shell calls it in one line each:
//
//     // start-up, after the music keys; model.startPicture is set unless StartPic is "N":
//     if (model.startPicture)
//         CSplashDlg::Show(m_sessionServices, folder + text_codec::Decode(model.startPicture->file),
//                          model.startPicture->seconds, false, core_path::Decode(m_playlist.startTunePath), this);
//     // a "P" action button:
//     CSplashDlg::Show(m_sessionServices, picturePath, model.screenShotTime, true, QString(), this);

#include "platform/core/services.h"
#include "shell/CPicture.h"

#include <QBasicTimer>
#include <QDialog>

class CSplashDlg : public QDialog
{
    Q_OBJECT

public:
    // Loads and measures the picture, places the window, starts the timer and, unless noMusic, the tune.
    CSplashDlg(const services::ShellServices& services, const QString& picturePath, int displayTime, bool noMusic,
               const QString& musicPath, QWidget* parent = nullptr);
    ~CSplashDlg() override;

    // Creates the window and runs it modally until it closes.
    static void Show(const services::ShellServices& services, const QString& picturePath, int displayTime, bool noMusic,
                     const QString& musicPath, QWidget* parent = nullptr);

    // Where the window was placed, in screen coordinates of the Environment's screen.
    QRect Placement() const { return m_placement; }
    int Ticks() const { return m_ticks; }

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void StopTune();

    services::MediaControl& m_media;
    CPicture m_picture;
    int m_displayTime;
    bool m_noMusic;
    bool m_tunePlaying = false;
    bool m_fits = false;
    QSize m_screen;
    QRect m_placement;
    int m_ticks = 0;
    QBasicTimer m_timer;
};
