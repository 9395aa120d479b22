#pragma once

#include <QDialog>
#include <QImage>

// A plain window that shows one picture stretched over its whole area for a number of seconds, then closes
// itself; a click or any key closes it earlier. A picture that cannot be read shows an empty window.
// Pictures are read with an allocation limit, so a hostile file cannot exhaust memory.
class CStretchedPictureDlg : public QDialog
{
    Q_OBJECT

public:
    CStretchedPictureDlg(const QString& picturePath, int seconds, QWidget* parent = nullptr);

    const QImage& Picture() const { return m_picture; }
    const QString& PicturePath() const { return m_path; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_path;
    QImage m_picture;
};
