/*
 * Draws a label's text as wrapped, centred lines. BreakLines is pure text work that gets its
 * widths from a measure function, so it needs no window; Paint gives it one bound to the device
 * context. WndProc lets PaintMessage deal with painting first and asks for a repaint after the
 * text or font changes. No line is cached: each paint reads the text, font and width again.
 */
#include "shell/win32/CStaticText.h"

#include <algorithm>

std::vector<CStaticText::Line> CStaticText::BreakLines(std::wstring_view text, int width, const Measure& measure)
{
    std::vector<Line> lines;
    const auto isBlank = [](wchar_t c) { return c == L' ' || c == L'\t'; };
    std::size_t start = 0;
    // The test is <= so that empty text, or text ending in a line break, still gives a final empty
    // line: "a\n" becomes "a" and "". After the last paragraph start is size + 1, which ends the
    // loop.
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring_view::npos)
            end = text.size();
        std::wstring_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == L'\r')
            paragraph.remove_suffix(1);

        std::wstring line;
        const auto emit = [&] {
            lines.push_back({ line, measure(line) });
            line.clear();
        };
        std::size_t at = 0;
        while (at < paragraph.size()) {
            while (at < paragraph.size() && isBlank(paragraph[at]))
                ++at;
            std::size_t wordEnd = at;
            while (wordEnd < paragraph.size() && !isBlank(paragraph[wordEnd]))
                ++wordEnd;
            // Only blanks were left; dropping them keeps trailing blanks from pushing the line off
            // centre.
            if (wordEnd == at)
                break;
            const std::wstring_view word = paragraph.substr(at, wordEnd - at);
            at = wordEnd;
            if (line.empty()) {
                line = word;
                continue;
            }
            std::wstring joined = line + L' ';
            joined += word;
            // At width 10 with one unit a character, "one two three" becomes "one two" and
            // "three", because all three words would measure 13. A line of exactly the width still
            // fits.
            if (measure(joined) <= width) {
                line = std::move(joined);
            } else {
                emit();
                line = word;
            }
        }
        // Runs for an empty paragraph too, which keeps blank lines in the text.
        emit();
        start = end + 1;
    }
    return lines;
}

void CStaticText::Paint(HDC dc)
{
    const RECT client = ClientRect();
    const HWND parent = GetParent(Handle());
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Handle())));
    if (brush == nullptr)
        brush = GetSysColorBrush(COLOR_BTNFACE);
    FillRect(dc, &client, brush);
    // Comes after the parent's reply, so gray wins over a text colour the parent set in dc.
    if (!IsEnabled())
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);

    const auto font = reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
    const HGDIOBJ oldFont = SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const int length = GetWindowTextLengthW(Handle());
    // One character more than the length, for the terminator GetWindowTextW writes; the resize
    // then cuts the string to what was copied.
    std::wstring text(std::size_t(std::max(length, 0)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(Handle(), text.data(), length + 1)));
    const auto measure = [dc](std::wstring_view piece) {
        SIZE size{};
        GetTextExtentPoint32W(dc, piece.data(), int(piece.size()), &size);
        return int(size.cx);
    };
    const int width = client.right - client.left;
    int y = client.top;
    for (const Line& line : BreakLines(text, width, measure)) {
        if (y >= client.bottom)
            break;
        const int x = client.left + std::max(0, (width - line.width) / 2);
        ExtTextOutW(dc, x, y, ETO_CLIPPED, &client, line.text.data(), UINT(line.text.size()), nullptr);
        y += metrics.tmHeight;
    }
    SelectObject(dc, oldFont);
}

LRESULT CStaticText::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (LRESULT result = 0; PaintMessage(message, wParam, result))
        return result;
    if (message == WM_SETTEXT || message == WM_SETFONT) {
        // Default handling first, so the repaint finds the new text or font in place.
        const LRESULT result = Default(message, wParam, lParam);
        Invalidate(false);
        return result;
    }
    return Wnd::WndProc(message, wParam, lParam);
}
