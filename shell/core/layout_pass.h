#pragma once

#include <array>
#include <map>

// The arithmetic of the main window's layout pass: where the window goes and where each control goes, as a pure
// function of the screen size, the mode and the configured sizes.
//
// CShellDlg keeps the full-screen state. Its layout pass (the handler of button 1023, also run once at the end of
// start-up with the state set to the inverse of StartFullScreen) is meant to be:
//
//   m_fullScreen = !m_fullScreen;
//   LayoutInputs in = ...;  in.fullScreen = m_fullScreen;       // screen size from the Environment service
//   const LayoutResult out = ComputeLayout(in);
//   button 1023: MinBtn caption and icon when out.fullScreen, else MaxBtn (an icon only when its id is not 0)
//   move the window to out.window (outer geometry), then every control to out.controls (client coordinates)
//   textures: for (int id : kTexturedButtonOrder) in that order (one shared random stream), hidden ones too
//   repaint the whole window
//
// Rectangles for 1010/1011 and the lists are given whatever the visibility; 1023 is left out when it is not
// shown. Divisions by 2 truncate toward zero, as everything here is plain int arithmetic. Every size, gap, interval
// and screen side is first held to +-kLayoutBound (the file's fields hold four digits), so no sum or product can
// overflow whatever the caller hands in; shownButtons is held to 0..8.

struct LayoutRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

struct LayoutInputs
{
    int screenWidth = 0; // primary screen, pixels
    int screenHeight = 0;
    bool fullScreen = false; // the mode to lay out for (the state after the pass flipped it)
    int windowWidth = 0; // WindowXY: the outer size in windowed mode
    int windowHeight = 0;
    int commentHeight = 0; // CommentWindowY (C)
    bool doubleComment = true; // false only for DoubleCommentWindow "N"
    int sectionCount = 0;
    int buttonWidth = 0; // BtnsXY
    int buttonHeight = 0;
    int buttonGap = 0; // BtnsYInterval
    int exitInterval = 0; // ExitBtnInterval, windowed mode only
    int shownButtons = 0; // number n of shown action buttons
    bool fullScreenButtonShown = false; // VisibleFSButton
};

struct LayoutResult
{
    bool fullScreen = false;
    LayoutRect window; // outer geometry of the window, screen coordinates
    std::map<int, LayoutRect> controls; // by control number, client coordinates
};

// The frame the kit's desktop of reference (openbox with its default theme) puts around a window that cannot be
// resized. The layout counts the window's outer size, so the client area is that size less this frame; no desktop
// the shell runs on has a thinner one, so what does not fit inside it is cut off everywhere.
struct FrameMargins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
inline constexpr FrameMargins kReferenceFrame{ 1, 20, 1, 1 };

// The largest size, gap or interval the layout takes, either sign.
inline constexpr int kLayoutBound = 9999;

// Screen rows left free at the bottom in full-screen mode (the task bar's usual height; the system is not asked).
inline constexpr int kTaskBarAllowance = 30;

// Action slots 1..8 by control number.
inline constexpr std::array<int, 8> kSlotControls = { 1002, 1009, 1003, 1004, 1005, 1007, 1008, 1014 };
// The order in which a layout pass textures the ten buttons: the slots, then full screen (1023), then exit (1006).
inline constexpr std::array<int, 10> kTexturedButtonOrder
    = { 1002, 1009, 1003, 1004, 1005, 1007, 1008, 1014, 1023, 1006 };

LayoutResult ComputeLayout(const LayoutInputs& in);
