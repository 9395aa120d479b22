#pragma once

#include "shell/win32/Wnd.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A centred static text that keeps its start: the text wraps between words from the top and each line is centred,
// as the system's centred static does, but a line wider than the label (a single long word) starts at the label's
// left edge and is cut on the right, where the system's would lose both ends. The label asks its parent for
// colours and background with WM_CTLCOLORSTATIC and draws in the font it was given, as a static does.
class CStaticText : public Wnd
{
public:
    struct Line
    {
        std::wstring text;
        int width = 0;
        bool operator==(const Line&) const = default;
    };
    using Measure = std::function<int(std::wstring_view)>;

    // The lines text breaks into at width: between words (runs of blanks between two words on one line become one
    // blank), a new line at each line break; a word wider than width stands alone on its line.
    static std::vector<Line> BreakLines(std::wstring_view text, int width, const Measure& measure);

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc) override;
};
