#pragma once

class QAbstractScrollArea;

// The scroll bars of a list or a pane keep the system's colours whatever colours the window and the control take:
// only the controls the configuration colours (their text and background) take its colours, and a scroll bar drawn
// in the window's colours can lose its arrows (white on a near-white face).
void KeepSystemScrollBars(QAbstractScrollArea* area);
