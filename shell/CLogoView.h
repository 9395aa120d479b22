#pragma once

#include <QWidget>

// Stands where the main window draws its logo so that screen readers find it: a picture (role Graphic) named
// "Logo". It paints nothing, takes no focus and lets every mouse event through, so the window's own logo
// drawing shows and a press on the logo still moves the window as a press on the body does.
class CLogoView : public QWidget
{
    Q_OBJECT

public:
    explicit CLogoView(QWidget* parent = nullptr);
};
