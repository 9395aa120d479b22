/*
 * Loads the primary settings into field texts, switches and a list of messages, and stores them
 * back in ApplyTo. Tables of member pointers tie fields to model values, so loading and storing
 * follow the same pairs. The messages share a single field, MacroText, which stands for whichever
 * message m_macro selects; edits to it land in the list directly and need no separate save when
 * another is shown. Check tests size lengths, then character limits, then the message number.
 */
#include "configurator/core/primary_form.h"

#include "common/core/config_keys.h"

namespace {

// The values of the model the form's plain fields edit (every field but the macro, the slots and the switches).
struct Member
{
    int field;
    std::string ProjectModel::*text;
};
// A field added here is both loaded and stored, as the constructor and ApplyTo loop over this
// table and the next one.
const std::array<Member, 13> kPlainFields{ {
    { PrimaryForm::WindowHeader, &ProjectModel::WindowHeader },
    { PrimaryForm::NameBig, &ProjectModel::NameBig },
    { PrimaryForm::NameSmall, &ProjectModel::NameSmall },
    { PrimaryForm::Separator, &ProjectModel::Separator },
    { PrimaryForm::SelSectionNum, &ProjectModel::SelSectionNum },
    { PrimaryForm::WindowXY, &ProjectModel::WindowXY },
    { PrimaryForm::WelcomeXY, &ProjectModel::WelcomeXY },
    { PrimaryForm::CommentWindowY, &ProjectModel::CommentWindowY },
    { PrimaryForm::WelcomeOK, &ProjectModel::WelcomeOK },
    { PrimaryForm::WelcomeCancel, &ProjectModel::WelcomeCancel },
    { PrimaryForm::BtnsXY, &ProjectModel::BtnsXY },
    { PrimaryForm::BtnsYInterval, &ProjectModel::BtnsYInterval },
    { PrimaryForm::ExitBtnInterval, &ProjectModel::ExitBtnInterval },
} };
const std::array<Member, 5> kLaterFields{ {
    { PrimaryForm::Style, &ProjectModel::Style },
    { PrimaryForm::ExitMsg, &ProjectModel::ExitMsg },
    { PrimaryForm::WelcomeWindow, &ProjectModel::WelcomeWindow },
    { PrimaryForm::WelcomeHeader, &ProjectModel::WelcomeHeader },
    { PrimaryForm::WelcomeFunc, &ProjectModel::WelcomeFunc },
} };

struct WindowButtonFields
{
    WindowButton ProjectModel::*button;
    int caption;
    int icon;
};
// Pairs each window button with its two fields; the button is reached first and then its caption
// and iconId.
constexpr std::array<WindowButtonFields, 3> kWindowButtons{ {
    { &ProjectModel::MaxBtn, PrimaryForm::MaxCaption, PrimaryForm::MaxIcon },
    { &ProjectModel::MinBtn, PrimaryForm::MinCaption, PrimaryForm::MinIcon },
    { &ProjectModel::ExitBtn, PrimaryForm::ExitCaption, PrimaryForm::ExitIcon },
} };

// Position s here belongs to m_switches[s], so the order must follow the form's switch indexes.
constexpr std::array<std::string ProjectModel::*, PrimaryForm::kSwitches> kSwitchMembers{
    &ProjectModel::FastExit,        &ProjectModel::DoubleCommentWindow, &ProjectModel::StartFullScreen,
    &ProjectModel::VisibleFSButton, &ProjectModel::FlatButtons,
};

// A size in the notation "xxxx,xxxx" and its message when it is not nine characters long.
struct SizeField
{
    int field;
    MessageCode message;
};
constexpr std::array<SizeField, 3> kSizes{ {
    { PrimaryForm::WindowXY, MessageCode::WindowSizeFormat },
    { PrimaryForm::WelcomeXY, MessageCode::WelcomeSizeFormat },
    { PrimaryForm::BtnsXY, MessageCode::ButtonsSizeFormat },
} };
constexpr std::size_t kSizeLength = 9;

} // namespace

PrimaryForm::PrimaryForm(const ProjectModel& model, const TextCodec& codec)
{
    for (const Member& member : kPlainFields)
        Text(member.field) = codec.Decode(model.*member.text);
    for (const Member& member : kLaterFields)
        Text(member.field) = codec.Decode(model.*member.text);
    for (const WindowButtonFields& button : kWindowButtons) {
        Text(button.caption) = codec.Decode((model.*button.button).caption);
        Text(button.icon) = codec.Decode((model.*button.button).iconId);
    }
    for (int k = 0; k < kSlots; ++k) {
        const ButtonSlot& slot = model.Btn[static_cast<std::size_t>(k)];
        Text(CaptionField(k)) = codec.Decode(slot.caption);
        Text(IconField(k)) = codec.Decode(slot.iconId);
        Text(LetterField(k)) = codec.Decode(slot.action);
        // Use is not a value of its own in the model: a caption of "N" marks a slot as unused.
        m_inUse[static_cast<std::size_t>(k)] = slot.caption != "N";
    }
    for (int s = 0; s < kSwitches; ++s)
        m_switches[static_cast<std::size_t>(s)] = model.*kSwitchMembers[static_cast<std::size_t>(s)];
    for (int d = 0; d < ProjectModel::kMessages; ++d)
        m_messages[static_cast<std::size_t>(d)] = codec.Decode(model.Msg[static_cast<std::size_t>(d)]);
    // Selects message 0 and writes its number into MacroNumber, so that field and the text shown
    // agree from the start.
    ShowMacro(0);
}

std::string& PrimaryForm::Text(int field)
{
    // Returns the list entry itself, so a reference taken before ShowMacro still points at the
    // earlier message. The const overload must make the same choice.
    if (field == MacroText)
        return m_messages[static_cast<std::size_t>(m_macro)];
    return m_texts[static_cast<std::size_t>(field)];
}

const std::string& PrimaryForm::Text(int field) const
{
    if (field == MacroText)
        return m_messages[static_cast<std::size_t>(m_macro)];
    return m_texts[static_cast<std::size_t>(field)];
}

const std::vector<FieldLimit>& PrimaryForm::Limits()
{
    // Built once, on the first call, and then shared. Its order decides which of several overlong
    // fields Check reports first. A limit of 0 means no length limit, so such entries matter for
    // their kind alone; fields with neither restriction are left out.
    static const std::vector<FieldLimit> limits = [] {
        std::vector<FieldLimit> table{
            { SelSectionNum, 3, FieldKind::Digits },
            { WindowXY, 9, FieldKind::Notation },
            { WelcomeXY, 9, FieldKind::Notation },
            { CommentWindowY, 0, FieldKind::Digits },
        };
        for (int k = 0; k < kSlots; ++k)
            table.push_back({ IconField(k), 3, FieldKind::Digits });
        table.insert(table.end(),
                     {
                         { MaxIcon, 3, FieldKind::Digits },
                         { MinIcon, 3, FieldKind::Digits },
                         { ExitIcon, 3, FieldKind::Digits },
                         { BtnsXY, 9, FieldKind::Text },
                         { BtnsYInterval, 0, FieldKind::Digits },
                         { ExitBtnInterval, 1, FieldKind::Digits },
                     });
        return table;
    }();
    return limits;
}

bool PrimaryForm::Enabled(int field) const
{
    if (field >= FirstCaption) {
        // Slot fields come in groups of three from FirstCaption on: an offset of 7 gives 7 / 3 =
        // 2, slot 2. The letter stays enabled even when its slot is unused.
        const int slot = (field - FirstCaption) / 3;
        return field == LetterField(slot) || SlotInUse(slot);
    }
    if (field == MaxCaption || field == MaxIcon || field == MinCaption || field == MinIcon)
        return SwitchOn(VisibleFSButton);
    return true;
}

void PrimaryForm::SetSlotInUse(int slot, bool inUse)
{
    // Replaces the caption either way, so switching a slot off and on again loses its old caption
    // and leaves an empty one. The icon and letter texts are kept.
    Text(CaptionField(slot)) = inUse ? "" : "N";
    m_inUse[static_cast<std::size_t>(slot)] = inUse;
}

void PrimaryForm::ShowMacro(int number)
{
    // The number is not checked and indexes m_messages directly in Text, so callers must pass 0 to
    // kMessages - 1. Text typed into MacroNumber does not change the selection until this is
    // called.
    m_macro = number;
    Text(MacroNumber) = std::to_string(number);
}

void PrimaryForm::PreviousMacro()
{
    if (m_macro > 0)
        ShowMacro(m_macro - 1);
}

void PrimaryForm::NextMacro()
{
    if (m_macro < ProjectModel::kMessages - 1)
        ShowMacro(m_macro + 1);
}

std::vector<std::string> PrimaryForm::StyleCycle()
{
    std::vector<std::string> words;
    const std::string_view all = config_keys::kStyle.words;
    std::size_t start = 0;
    // The bound includes the end, so a trailing bar yields a final empty word and an empty list
    // yields one empty word. "A|B" gives "A" with start moving to 2, then "B" with start moving to
    // 4, past the size of 3, which ends the loop.
    while (start <= all.size()) {
        const std::size_t bar = all.find('|', start);
        const std::size_t end = bar == std::string_view::npos ? all.size() : bar;
        words.emplace_back(all.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

void PrimaryForm::NextStyle()
{
    const std::vector<std::string> cycle = StyleCycle();
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        if (cycle[i] == Text(Style)) {
            // The remainder wraps the last word round to the first. A style that matches no word
            // leaves the loop without a change.
            Text(Style) = cycle[(i + 1) % cycle.size()];
            return;
        }
    }
}

void PrimaryForm::NoWelcome()
{
    Text(WelcomeWindow) = "N";
    Text(WelcomeHeader) = "N";
}

std::optional<FieldProblem> PrimaryForm::Check() const
{
    for (const SizeField& size : kSizes) {
        // The length must be exact, not just within a limit: "640,480" has 7 characters and fails,
        // "0640,0480" has 9 and passes. The false keeps the field's text from being selected.
        if (TextLength(Text(size.field)) != kSizeLength)
            return FieldProblem{ size.field, { size.message, {} }, false };
    }
    for (const FieldLimit& limit : Limits()) {
        if (auto problem = CheckMaxChars(limit.field, Text(limit.field), limit.maxLength))
            return problem;
    }
    // Runs last, and tests the number as typed rather than m_macro, which the form itself sets.
    return CheckInteger(MacroNumber, Text(MacroNumber), 0, ProjectModel::kMessages - 1);
}

void PrimaryForm::ApplyTo(ProjectModel& model, const TextCodec& codec) const
{
    // Values go through StoreText, so an untouched field keeps its exact bytes. The switches are
    // plain values and are assigned directly.
    for (const Member& member : kPlainFields)
        StoreText(model.*member.text, Text(member.field), codec);
    for (int s = 0; s < kSwitches; ++s)
        model.*kSwitchMembers[static_cast<std::size_t>(s)] = m_switches[static_cast<std::size_t>(s)];
    for (int k = 0; k < kSlots; ++k) {
        ButtonSlot& slot = model.Btn[static_cast<std::size_t>(k)];
        // An unused slot needs no extra step, since SetSlotInUse has already put "N" in its
        // caption.
        StoreText(slot.caption, Text(CaptionField(k)), codec);
        StoreText(slot.iconId, Text(IconField(k)), codec);
        StoreText(slot.action, Text(LetterField(k)), codec);
    }
    for (const WindowButtonFields& button : kWindowButtons) {
        StoreText((model.*button.button).caption, Text(button.caption), codec);
        StoreText((model.*button.button).iconId, Text(button.icon), codec);
    }
    for (const Member& member : kLaterFields)
        StoreText(model.*member.text, Text(member.field), codec);
    // Stores the whole list, not just the message on show, so edits made to others before moving
    // on are kept too. MacroNumber only serves the display and is not stored.
    for (int d = 0; d < ProjectModel::kMessages; ++d)
        StoreText(model.Msg[static_cast<std::size_t>(d)], m_messages[static_cast<std::size_t>(d)], codec);
}
