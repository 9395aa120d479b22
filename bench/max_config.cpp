/*
 * Builds the text of one large configuration by setting values in an IniReader and returning its
 * ToText. Single settings come first, then nested loops add the menu sections and their programs.
 * The long descriptions come from Text, whose result depends on its seed and length alone, so the
 * configuration is the same in each run and a benchmark can ask MaxConfigComment which comment to
 * expect.
 */
#include "max_config.h"

#include "common/core/config_keys.h"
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
        // A linear congruential step; the unsigned product wraps at 32 bits by design of the
        // method.
        seed = seed * 1664525u + 1013904223u;
        if (!text.empty())
            text += ' ';
        // The low bits of such a generator repeat after short periods, so the word is picked by
        // the high ones. Seed 0 becomes 1013904223, shifted 15470, and 15470 % 12 = 2 picks
        // "free".
        text += kWords[(seed >> 16) % kWords.size()];
    }
    // Cuts to the exact length, perhaps inside a word or a tag; with one byte per character no
    // character is split.
    text.resize(length);
    return text;
}

std::string Number(int n)
{
    return std::to_string(n);
}

} // namespace

// Section 2, program 3, pane 1 gives seed 2031. Seeds stay distinct while panes are below 10 and
// programs run from 1 to 100.
std::string MaxConfigComment(int section, int program, int pane)
{
    return Text(static_cast<std::uint32_t>(section * 1000 + program * 10 + pane), kMaxConfigCommentLength);
}

std::string MakeMaxConfig()
{
    namespace keys = config_keys;
    IniReader ini;
    const auto set = [&ini](const keys::Key& key, const std::string& value) {
        ini.SetValue(key.section, key.name, value);
    };

    set(keys::kWindowHeader, "Lumirra disc");
    set(keys::kNameBig, "\xC4\xE8\xF1\xEA \xF1 \xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0\xEC\xE8");
    set(keys::kNameSmall, "Volume 1");
    set(keys::kSeparator, "--------------------");
    set(keys::kDoubleCommentWindow, "Y");
    set(keys::kFastExit, "N");
    set(keys::kSelSectionNum, "1");
    set(keys::kAmountOfSections, Number(kMaxConfigSections));

    set(keys::kWindowXY, "0800,0600");
    set(keys::kWelcomeXY, "0500,0400");
    set(keys::kCommentWindowY, "120");
    set(keys::kStartFullScreen, "N");

    // Button 1 becomes "Button 1,011,S" and button 8 "Button 8,018,P"; the key lists count from 0,
    // hence k - 1.
    for (int k = 1; k <= 8; ++k)
        set(*keys::kButtonKeys[k - 1], "Button " + Number(k) + ",0" + Number(10 + k) + "," + "SOTPSOTP"[k - 1]);
    set(keys::kMaxBtn, "Full screen,021");
    set(keys::kMinBtn, "Window,022");
    set(keys::kExitBtn, "Exit,023");
    set(keys::kVisibleFSButton, "Y");
    set(keys::kStyle, "HARDBUMP");
    set(keys::kFlatButtons, "N");
    set(keys::kBtnsXY, "0120,0032");
    set(keys::kBtnsYInterval, "4");
    set(keys::kExitBtnInterval, "2");
    set(keys::kWelcomeOK, "Accept");
    set(keys::kWelcomeCancel, "Decline");

    for (const keys::Key* font : keys::kFontKeys)
        set(*font, "Times New Roman Cyr,024");
    for (const keys::Key* colour : keys::kColorKeys)
        set(*colour, "000,128,255");

    set(keys::kExitMsg, "You want to live ?,Exit");
    set(keys::kWelcomeWindow, "docs\\welcome.txt");
    set(keys::kWelcomeHeader, "Welcome");
    set(keys::kWelcomeFunc, "License");
    for (int m = 0; m <= 9; ++m)
        set(*keys::kMessageKeys[m], Text(static_cast<std::uint32_t>(m), kMaxConfigCommentLength));

    set(keys::kStartMus, "music\\start.mid");
    // Adding 100 keeps the number after the comma at four digits: 0101 for track 1, 0115 for track
    // 15.
    for (int t = 1; t <= 15; ++t)
        set(*keys::kTrackKeys[t - 1], "music\\track" + Number(t) + ".mp3,0" + Number(100 + t));

    set(keys::kStartPic, "pics\\start.jpg,05");
    set(keys::kLogotip, "pics\\logo.bmp");
    set(keys::kScreenShotTime, "10");

    for (int s = 1; s <= kMaxConfigSections; ++s) {
        const std::string section = keys::MenuSection(s);
        // Uses the menu section in place of key.section, and ProgramKey to form the name for
        // program p.
        const auto program = [&](const keys::Key& key, int p, const std::string& value) {
            ini.SetValue(section, keys::ProgramKey(key, p), value);
        };
        ini.SetValue(section, keys::kSecName.name, "Section " + Number(s));
        ini.SetValue(section, keys::kAmountOfProgs.name, Number(kMaxConfigPrograms));
        for (int p = 1; p <= kMaxConfigPrograms; ++p) {
            // The name, such as "Program 2.5", is compared by bench/ini_load_bench.cpp, so its
            // form must change in both places.
            const std::string n = Number(p);
            program(keys::kName, p, "Program " + Number(s) + "." + n);
            program(keys::kDir, p, "soft\\s" + Number(s) + "\\p" + n + "\\");
            // Targets 1 to 7 name files and the eighth holds "N". LayOutPrograms in
            // bench/disc_check_bench.cpp creates the same folders and files, so the two must stay
            // in step.
            for (int k = 1; k <= 8; ++k)
                program(*keys::kTargetKeys[k - 1], p, k == 8 ? "N" : "setup" + Number(k) + ".exe");
            program(keys::kComment1, p, MaxConfigComment(s, p, 1));
            program(keys::kComment2, p, MaxConfigComment(s, p, 2));
        }
    }
    return ini.ToText();
}
