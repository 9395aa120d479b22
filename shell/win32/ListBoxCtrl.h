#pragma once

#include "shell/win32/Wnd.h"

#include <functional>
#include <string>
#include <vector>

// A list box of a dialog with its rows as UTF-8 and its notifications as handlers.
//
// onSelectionChanged runs for every selection notification the list sends (a click, also on the row already
// picked, and the arrow keys), and when Home or End picks the first or the last row in place of the one picked. With
// activateOnKeys set, Enter and Space run it too for the row that has the keyboard, so a row highlighted without a pick
// can be taken with the keyboard as with a click.
//
// Rows showing the separator text read "Separator" for screen readers (SetSeparatorText).
class ListBoxCtrl : public Wnd
{
public:
    void AddRow(const std::string& utf8);
    void Clear();
    int Count() const;
    std::string Row(int index) const;
    // The picked row, -1 when none.
    int Selection() const;
    // Picks row (-1: none) without notifying.
    void SetSelection(int row);
    // The row that has the keyboard (its focus frame).
    int Caret() const;

    // The text of separator rows (UTF-8 as shown); empty: none.
    void SetSeparatorText(const std::string& text) { m_separator = text; }
    void SetActivateOnKeys(bool activate) { m_activateOnKeys = activate; }

    // Called with the picked row.
    std::function<void(int row)> onSelectionChanged;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflect(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    std::string m_separator;
    bool m_activateOnKeys = false;
};
