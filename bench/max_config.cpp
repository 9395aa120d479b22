#include "max_config.h"

#include "common/core/ini_reader.h"

#include <array>
#include <cstdint>

namespace {

// Words of a disc's descriptions: English, and Russian in code page 1251, so both byte ranges occur.
constexpr std::array<const char*, 12> kWords = {
    "setup",  "version",      "free",   "\xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0",
    "driver", "\xE4\xEB\xFF", "viewer", "\xF3\xF1\xF2\xE0\xED\xEE\xE2\xEA\xE0",
    "<BR>",   "archive",      "<MSG3>", "(x86)",
};

std::string Text(std::uint32_t seed, std::size_t length)
{
    std::string text;
    while (text.size() < length) {
        seed = seed * 1664525u + 1013904223u;
        if (!text.empty())
            text += ' ';
        text += kWords[(seed >> 16) % kWords.size()];
    }
    text.resize(length);
    return text;
}

std::string Number(int n)
{
    return std::to_string(n);
}

} // namespace

std::string MaxConfigComment(int section, int program, int pane)
{
    return Text(static_cast<std::uint32_t>(section * 1000 + program * 10 + pane), kMaxConfigCommentLength);
}

std::string MakeMaxConfig()
{
    IniReader ini;
    const auto set = [&ini](const std::string& section, const std::string& key, const std::string& value) {
        ini.SetValue(section, key, value);
    };

    set("Settings", "WindowHeader", "Lumirra disc");
    set("Settings", "NameBig", "\xC4\xE8\xF1\xEA \xF1 \xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0\xEC\xE8");
    set("Settings", "NameSmall", "Volume 1");
    set("Settings", "Separator", "--------------------");
    set("Settings", "DoubleCommentWindow", "Y");
    set("Settings", "FastExit", "N");
    set("Settings", "SelSectionNum", "1");
    set("Settings", "AmountOfSections", Number(kMaxConfigSections));

    set("Window", "WindowXY", "0800,0600");
    set("Window", "WelcomeXY", "0500,0400");
    set("Window", "CommentWindowY", "120");
    set("Window", "StartFullScreen", "N");

    for (int k = 1; k <= 8; ++k)
        set("Buttons", "Btn" + Number(k), "Button " + Number(k) + ",0" + Number(10 + k) + "," + "SOTPSOTP"[k - 1]);
    set("Buttons", "MaxBtn", "Full screen,021");
    set("Buttons", "MinBtn", "Window,022");
    set("Buttons", "ExitBtn", "Exit,023");
    set("Buttons", "VisibleFSButton", "Y");
    set("Buttons", "Style", "HARDBUMP");
    set("Buttons", "FlatButtons", "N");
    set("Buttons", "BtnsXY", "0120,0032");
    set("Buttons", "BtnsYInterval", "4");
    set("Buttons", "ExitBtnInterval", "2");
    set("Buttons", "WelcomeOK", "Accept");
    set("Buttons", "WelcomeCancel", "Decline");

    for (const char* font :
         { "BigNameFont", "SmallNameFont", "CommentsFont", "ProgsWindowsFont", "ClockDateFont", "ClockTimeFont" })
        set("Fonts", font, "Times New Roman Cyr,024");

    for (const char* color : { "NameText", "WindowBkg", "ProgsWindowsText", "ProgsWindowsBkg", "Comment1Text",
                               "Comment1Bkg", "Comment2Text", "Comment2Bkg", "ClockDate", "ClockTime", "ButtonsText" })
        set("Colors", color, "000,128,255");

    set("Messages", "ExitMsg", "You want to live ?,Exit");
    set("Messages", "WelcomeWindow", "docs\\welcome.txt");
    set("Messages", "WelcomeHeader", "Welcome");
    set("Messages", "WelcomeFunc", "License");
    for (int m = 0; m <= 9; ++m)
        set("Messages", "Msg" + Number(m), Text(static_cast<std::uint32_t>(m), kMaxConfigCommentLength));

    set("Music", "StartMus", "music\\start.mid");
    for (int t = 1; t <= 15; ++t)
        set("Music", "BkgMus" + Number(t), "music\\track" + Number(t) + ".mp3,0" + Number(100 + t));

    set("Pictures", "StartPic", "pics\\start.jpg,05");
    set("Pictures", "Logotip", "pics\\logo.bmp");
    set("Pictures", "ScreenShotTime", "10");

    for (int s = 1; s <= kMaxConfigSections; ++s) {
        const std::string section = "Section_" + Number(s);
        set(section, "SecName", "Section " + Number(s));
        set(section, "AmountOfProgs", Number(kMaxConfigPrograms));
        for (int p = 1; p <= kMaxConfigPrograms; ++p) {
            const std::string n = Number(p);
            set(section, "Name_" + n, "Program " + Number(s) + "." + n);
            set(section, "Dir_" + n, "soft\\s" + Number(s) + "\\p" + n + "\\");
            for (int k = 1; k <= 8; ++k)
                set(section, "Btn" + Number(k) + "_" + n, k == 8 ? "N" : "setup" + Number(k) + ".exe");
            set(section, "Comment1_" + n, MaxConfigComment(s, p, 1));
            set(section, "Comment2_" + n, MaxConfigComment(s, p, 2));
        }
    }
    return ini.ToText();
}
