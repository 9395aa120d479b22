#pragma once

// The primary settings form: titles, separator, start-up switches, window sizes, the eight action button slots
// with caption, icon and action letter, the maximise, minimise and exit buttons, the welcome window, the exit
// question and the ten macro messages (Msg0..Msg9, one at a time in the macro field, chosen with "<" and ">").
//
// The five switches are "Y"/"N" texts: setting one rewrites it, one left alone keeps its text. A slot is in use
// while its caption is not "N"; taking it out of use sets the caption "N" (putting it back, an empty caption), and
// keeps its icon and letter. The caption and icon of a slot out of use are disabled, and so are the maximise and
// minimise buttons' fields while the full-screen buttons are hidden (the exit button is always there).
//
// OK checks the three sizes first (exactly nine characters each: "Error", the focus on the field), then the field
// limits in the order of the table, then the macro number.

#include "configurator/core/form_fields.h"
#include "configurator/core/project_model.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class PrimaryForm
{
public:
    static constexpr int kSlots = ProjectModel::kButtonSlots;
    enum Field {
        WindowHeader,
        NameBig,
        NameSmall,
        Separator,
        SelSectionNum,
        WindowXY,
        WelcomeXY,
        CommentWindowY,
        MaxCaption,
        MaxIcon,
        MinCaption,
        MinIcon,
        ExitCaption,
        ExitIcon,
        WelcomeOK,
        WelcomeCancel,
        BtnsXY,
        BtnsYInterval,
        ExitBtnInterval,
        Style,
        ExitMsg,
        MacroText, // the message of the macro number shown
        MacroNumber,
        WelcomeWindow,
        WelcomeHeader,
        WelcomeFunc,
        FirstCaption, // then a caption, an icon and a letter per slot
        kFields = FirstCaption + 3 * kSlots,
    };
    static constexpr int CaptionField(int slot) { return FirstCaption + 3 * slot; }
    static constexpr int IconField(int slot) { return FirstCaption + 3 * slot + 1; }
    static constexpr int LetterField(int slot) { return FirstCaption + 3 * slot + 2; }

    enum Switch { FastExit, DoubleComment, StartFullScreen, VisibleFSButton, FlatButtons, kSwitches };
    // The letters the four action buttons of a slot set, in their order.
    static constexpr std::array<const char*, 4> kActionLetters{ "S", "O", "T", "P" };

    PrimaryForm(const ProjectModel& model, const TextCodec& codec);

    std::string& Text(int field);
    const std::string& Text(int field) const;
    // The fields with a typing limit, in the order OK reads them; a field not listed has none.
    static const std::vector<FieldLimit>& Limits();
    bool Enabled(int field) const;

    bool SwitchOn(Switch which) const { return m_switches[which] == "Y"; }
    void SetSwitch(Switch which, bool on) { m_switches[which] = on ? "Y" : "N"; }
    bool SlotInUse(int slot) const { return m_inUse[static_cast<std::size_t>(slot)]; }
    void SetSlotInUse(int slot, bool inUse);
    // The action letter of one of the slot's four buttons (0..3).
    void SetAction(int slot, int button) { Text(LetterField(slot)) = kActionLetters[static_cast<std::size_t>(button)]; }

    int Macro() const { return m_macro; }
    // Shows macro message number (0..9) in the macro field.
    void ShowMacro(int number);
    void PreviousMacro();
    void NextMacro();
    // The next style word of the cycle; a style outside it (a hand-edited file) is left for the author to see.
    void NextStyle();
    // The welcome window off ("N" for its file and its caption), or its button function.
    void NoWelcome();
    void SetWelcomeFunc(bool license) { Text(WelcomeFunc) = license ? "License" : "Normal"; }
    // The style words in the order the style button steps through them.
    static std::vector<std::string> StyleCycle();

    std::optional<FieldProblem> Check() const;
    // Every value into model (SaveState untouched).
    void ApplyTo(ProjectModel& model, const TextCodec& codec) const;

private:
    std::array<std::string, kFields> m_texts;
    std::array<std::string, kSwitches> m_switches;
    std::array<bool, kSlots> m_inUse{};
    std::array<std::string, ProjectModel::kMessages> m_messages;
    int m_macro = 0;
};
