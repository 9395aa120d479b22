#pragma once

// What the Windows shell tells screen readers (MSAA, and UI Automation through its MSAA bridge) beyond what the
// system derives from a window by itself.
//
// A window with an AccessibleInfo answers WM_GETOBJECT for its client object with a thin wrapper around the
// system's own accessible object: every question goes to the system's object except those the info answers (the
// name, the role, states to add, the description, the names of single items). So a list keeps its items, selection
// and keyboard shortcut from the system and only gets the name "Sections".

#include <functional>
#include <string>
#include <windows.h>

struct AccessibleInfo
{
    std::string name; // UTF-8; empty: the system's (the window text)
    long role = 0; // ROLE_SYSTEM_...; 0: the system's
    long addedStates = 0; // STATE_SYSTEM_... added to the system's
    std::string description; // empty: the system's
    // The name of item (0-based, the list row); empty: the system's.
    std::function<std::string(int item)> itemName;

    bool IsSet() const { return !name.empty() || role != 0 || addedStates != 0 || !description.empty() || itemName; }
};

// Answers WM_GETOBJECT for hwnd when lParam asks for its client object: result is what the window procedure
// returns. False when the message is not for the client object or no object could be made; the window then
// leaves it to the system.
bool AnswerGetObject(HWND hwnd, WPARAM wParam, LPARAM lParam, const AccessibleInfo& info, LRESULT& result);
