#pragma once

#include <QLabel>

// A centred static text as the dialog templates have it: the text starts at the top and wraps between words, each
// line centred; a word wider than the control starts at its left edge and is cut at the right, so the beginning
// of a title always shows. Lines below the control's height are cut off. The text is plain (no mnemonics, no
// markup); readers get it as from any label.
class CStaticText : public QLabel
{
    Q_OBJECT

public:
    explicit CStaticText(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
