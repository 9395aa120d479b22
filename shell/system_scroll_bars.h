#pragma once

class QAbstractScrollArea;
class QPalette;

// The scroll bars of a list or a pane keep the system's colours whatever colours the window and the control take:
// only the controls the configuration colours (their text and background) take its colours, and a scroll bar drawn
// in the window's colours can lose its arrows (white on a near-white face). system is the palette the window has of
// its own, before the configured colours: the application's, or the one a program drawing the window gave it.
void KeepSystemScrollBars(QAbstractScrollArea* area, const QPalette& system);
