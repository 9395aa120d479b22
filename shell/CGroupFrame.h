#pragma once

#include <QGroupBox>

// A group frame without a caption as the dialog templates have it: an etched rectangle around the control's edge and
// nothing inside, so the window's own colour shows through unchanged (the toolkit's group box shades its inside).
// Presses pass through to the window, whose body it is.
class CGroupFrame : public QGroupBox
{
    Q_OBJECT

public:
    explicit CGroupFrame(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
