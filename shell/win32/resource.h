// Numbers of the Windows shell's resources: dialog templates, their controls, strings and icons. Shared by the .rc
// scripts and the code, so it holds preprocessor definitions only.
#pragma once

// Dialog templates
#define IDD_ABOUTBOX 100
#define IDD_SHELL 102
#define IDD_SPLASH 132
#define IDD_WELCOME 237

// Strings
#define IDS_ABOUTBOX 101

// The system menu's About item; the system reserves the low four bits of its commands.
#define IDM_ABOUTBOX 16

// Icons: the program's own; the button icons keep the numbers of the icon table (common/core/icon_table.h).
#define IDI_PROGRAM 128
#define IDI_WELCOME_OK 133
#define IDI_WELCOME_CANCEL 177

// Main window (template 102)
#define IDC_SECTIONS 1000
#define IDC_PROGRAMS 1001
#define IDC_SLOT1 1002
#define IDC_SLOT3 1003
#define IDC_SLOT4 1004
#define IDC_SLOT5 1005
#define IDC_EXIT 1006
#define IDC_SLOT6 1007
#define IDC_SLOT7 1008
#define IDC_SLOT2 1009
#define IDC_COMMENT1 1010
#define IDC_COMMENT2 1011
#define IDC_BIGTITLE 1012
#define IDC_SMALLTITLE 1013
#define IDC_SLOT8 1014
#define IDC_FULLSCREEN 1023
#define IDC_TITLEFRAME 1024
#define IDC_CLOCKFRAME 1025
#define IDC_BUTTONFRAME 1026
#define IDC_CLOCKTIME 1027
#define IDC_CLOCKDATE 1029
// Where the logo is drawn: a picture for screen readers, transparent to the mouse (a press there moves the window).
#define IDC_LOGO 1100

// Welcome window (template 237)
#define IDC_WELCOMETEXT 1034

// About box (template 100)
#define IDC_CREDITS 1011
#define IDC_MAIL1 1016
#define IDC_MAIL2 1018
#define IDC_WEB 1019
