// The settings forms: every value of the project in and out of its form, each check of OK with its message, the
// forms' defaults and their enable rules.

#include "configurator/core/colors_form.h"
#include "configurator/core/edit_steps.h"
#include "configurator/core/fonts_form.h"
#include "configurator/core/icon_viewer.h"
#include "configurator/core/music_form.h"
#include "configurator/core/pictures_form.h"
#include "configurator/core/primary_form.h"
#include "tests/configurator/config_test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

// Valid UTF-8 reads as UTF-8, anything else as Latin-1; written as Latin-1 when every character fits. Like the
// window's codec, a UTF-8 value that fits the 8-bit set changes bytes when it is written again.
class TestCodec : public TextCodec
{
public:
    // Decides for the value as a whole: a single byte that breaks UTF-8 makes all of it Latin-1.
    // "Caf\xE9" fails the test, as 0xE9 announces two more bytes that are not there, and its last
    // byte becomes the two bytes C3 A9.
    std::string Decode(const std::string& bytes) const override
    {
        if (IsUtf8(bytes))
            return bytes;
        std::string text;
        for (unsigned char c : bytes)
            AppendUtf8(text, c);
        return text;
    }
    // Shrinks the text to one byte per character, and gives the UTF-8 text back unchanged as soon
    // as one character does not fit, dropping the bytes gathered so far. Mixed output cannot
    // arise.
    std::string Encode(const std::string& text) const override
    {
        std::string bytes;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            // Lead bytes C2 and C3 cover U+0080 to U+00FF. The low two bits of the lead become the
            // top two of the byte: C3 A9 gives 0xC0 | 0x29 = 0xE9. The index moves past the second
            // byte inside the expression.
            if (c < 0x80)
                bytes += static_cast<char>(c);
            else if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size())
                bytes += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
            else
                return text; // beyond Latin-1: UTF-8
        }
        return bytes;
    }

private:
    static bool IsUtf8(const std::string& bytes)
    {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c < 0x80)
                continue;
            // The number of bytes that must follow this lead byte. The 9 is a marker for 0x80 to
            // 0xC1, which cannot start a character: they are continuation bytes or leads of
            // overlong forms.
            const std::size_t more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : 9;
            // Also catches a character cut off by the end of the text, before the loop below reads
            // past it: for a lone C3, 0 + 1 >= 1.
            if (more == 9 || i + more >= bytes.size())
                return false;
            for (std::size_t k = 1; k <= more; ++k) {
                if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                    return false;
            }
            // Steps over the continuation bytes; the loop's own increment then passes the lead
            // byte.
            i += more;
        }
        return true;
    }
    // The reverse of the two-byte case in Encode. A byte value needs at most two bytes of UTF-8:
    // 0xE9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
    static void AppendUtf8(std::string& text, unsigned char c)
    {
        if (c < 0x80) {
            text += static_cast<char>(c);
            return;
        }
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
};

// Shared by all the tests here; it has no members, so no test can influence another through it.
const TestCodec kCodec;

// Every setting of the global sections given a value of its own, some texts in Cyrillic (UTF-8, as the codec
// writes them).
ProjectModel Distinct()
{
    // The values must also pass the forms' checks, because the check tests start from this project
    // and break one thing at a time. Hence the sizes of nine characters, icon numbers of three and
    // a start time within 0 to 30.
    ProjectModel m;
    m.WindowHeader = "Заголовок";
    m.NameBig = "Big";
    m.NameSmall = "Small";
    m.Separator = "--";
    m.DoubleCommentWindow = "Y";
    m.FastExit = "y"; // hand-written
    m.SelSectionNum = "7";
    m.WindowXY = "0800,0600";
    m.WelcomeXY = "0400,0300";
    m.CommentWindowY = "120";
    m.StartFullScreen = "Y";
    // Slot 1 becomes "Slot 1", "111", "O", and slot 0 becomes "Slot 0", "101", "T", so a value
    // that lands in a neighbouring slot is noticed.
    for (int k = 0; k < ProjectModel::kButtonSlots; ++k)
        m.Btn[static_cast<std::size_t>(k)]
            = { "Slot " + std::to_string(k), "1" + std::to_string(k) + "1", k % 2 ? "O" : "T" };
    // Overrides the caption from the loop to give the project one slot that is not in use; its
    // icon and letter stay filled.
    m.Btn[5].caption = "N";
    m.MaxBtn = { "Max", "151" };
    m.MinBtn = { "Min", "152" };
    m.ExitBtn = { "Выход", "153" };
    m.FlatButtons = "Y";
    m.Style = "METAL";
    m.VisibleFSButton = "N";
    m.WelcomeOK = "Yes";
    m.WelcomeCancel = "No";
    m.BtnsXY = "0010,0020";
    m.BtnsYInterval = "12";
    m.ExitBtnInterval = "3";
    m.BigNameFont = { "Arial Cyr", "20" };
    m.SmallNameFont = { "Tahoma", "011" };
    m.CommentsFont = { "Verdana", "9" };
    m.ProgsWindowsFont = { "Courier", "10" };
    m.ClockDateFont = { "Times", "12" };
    m.ClockTimeFont = { "Шрифт", "14" };
    // Row 3 gets 60, 61, 62: the three parts differ within a row and between rows, so neither
    // swapped parts nor swapped rows go unseen. Going through KeyOf ties a row to its colour in
    // the model without repeating the form's order here.
    for (int row = 0; row < ColorsForm::kRows; ++row) {
        const auto v = static_cast<std::uint8_t>(row * 20);
        *ColourOf(m, ColorsForm::KeyOf(row))
            = { v, static_cast<std::uint8_t>(v + 1), static_cast<std::uint8_t>(v + 2) };
    }
    m.ExitMsg = "Leave?";
    m.WelcomeWindow = "docs\\welcome.txt";
    m.WelcomeHeader = "Hello";
    m.WelcomeFunc = "License";
    for (int d = 0; d < ProjectModel::kMessages; ++d)
        m.Msg[static_cast<std::size_t>(d)] = "Message " + std::to_string(d);
    m.StartMus = "music\\start.mid";
    // Track 4 gets "music\\4.mp3" and "0114". Adding 10 keeps the last part at two digits, and so
    // the length at the four characters its field allows.
    for (int k = 0; k < ProjectModel::kMusicSlots; ++k)
        m.BkgMus[static_cast<std::size_t>(k)]
            = { "music\\" + std::to_string(k) + ".mp3", "01" + std::to_string(10 + k) };
    m.StartPicFile = "pics\\start.png";
    m.StartPicTime = 12;
    m.Logotip = "pics\\logo.png";
    m.ScreenShotTime = "5";
    return m;
}

// The five forms of a project, each put back into another project.
void ApplyEveryForm(const ProjectModel& from, ProjectModel& to)
{
    // The forms are temporaries filled from one project, so whatever reaches the other has passed
    // through a form. The colours form takes no codec, as it holds numbers.
    PrimaryForm(from, kCodec).ApplyTo(to, kCodec);
    FontsForm(from, kCodec).ApplyTo(to, kCodec);
    ColorsForm(from).ApplyTo(to);
    PicturesForm(from, kCodec).ApplyTo(to, kCodec);
    MusicForm(from, kCodec).ApplyTo(to, kCodec);
}

// Together the forms carry every setting: a fresh project given them holds the same settings.
TEST(SettingsForms, EveryValueGoesInAndComesBack)
{
    const ProjectModel distinct = Distinct();
    ProjectModel fresh;
    // Makes sure the equality below is brought about by the forms and was not there from the
    // start.
    ASSERT_FALSE(ProjectSettings(fresh) == ProjectSettings(distinct));
    ApplyEveryForm(distinct, fresh);
    EXPECT_TRUE(ProjectSettings(fresh) == ProjectSettings(distinct));
    ProjectModel written = distinct;
    EXPECT_EQ(config_test::WrittenText(fresh), config_test::WrittenText(written));
}

// A value the author left alone keeps its bytes, also when writing its text again would give others; a changed
// value is written by the codec.
TEST(SettingsForms, AnUntouchedValueKeepsItsBytes)
{
    ProjectModel model = Distinct();
    // The codec reads these bytes as valid UTF-8 and would write them back as the single byte E9,
    // so the form has to know that the text was not edited.
    model.NameBig = "Big \xC3\xA9"; // UTF-8, though the codec would write "é" as one byte
    model.BigNameFont.face = "Caf\xC3\xA9";
    ProjectModel target = model;
    PrimaryForm primary(model, kCodec);
    FontsForm fonts(model, kCodec);
    primary.ApplyTo(target, kCodec);
    fonts.ApplyTo(target, kCodec);
    EXPECT_EQ(target.NameBig, "Big \xC3\xA9");
    EXPECT_EQ(target.BigNameFont.face, "Caf\xC3\xA9");

    // An edited value is encoded as a whole, including the part that was there before: C3 A9 goes
    // out as E9.
    primary.Text(PrimaryForm::NameBig) = "Bigger \xC3\xA9";
    fonts.Text(FontsForm::FaceField(0)) = "Th\xC3\xA9";
    primary.ApplyTo(target, kCodec);
    fonts.ApplyTo(target, kCodec);
    EXPECT_EQ(target.NameBig, "Bigger \xE9");
    EXPECT_EQ(target.BigNameFont.face, "Th\xE9");
}

// The form is built and edited when check is called, not when the table is filled, so the cases
// share no form. An empty expected value means that OK is accepted.
struct CheckCase
{
    const char* name;
    std::function<std::optional<FieldProblem>()> check;
    std::optional<FieldProblem> expected;
};

// Shortens the expected values in the table. The size formats pass false for select, while the
// length and number problems use the default of true.
FieldProblem Problem(int field, MessageCode code, std::vector<std::string> args = {}, bool select = true)
{
    return FieldProblem{ field, { code, std::move(args) }, select };
}

// Wraps an edit into a check that builds a valid form, applies the edit and asks for the first
// problem. The form type has to be named by the caller, since it cannot be deduced from a lambda.
template <class Form> std::function<std::optional<FieldProblem>()> With(std::function<void(Form&)> edit)
{
    return [edit] {
        Form form = [] {
            // Decided at compile time because the constructors differ: the branch not taken would
            // not compile for that form.
            if constexpr (std::is_same_v<Form, ColorsForm>)
                return Form(Distinct());
            else
                return Form(Distinct(), kCodec);
        }();
        edit(form);
        return form.Check();
    };
}

// Each check of OK, with the field it lands on and its message; the first failing field in the forms' order.
TEST(SettingsForms, ChecksNameTheFieldAndTheMessage)
{
    using P = PrimaryForm;
    // Cases with one fault tie a field to its message; cases with two faults fix which is
    // reported. Lengths count characters and not bytes: the size made of eight Cyrillic letters
    // and a comma is 17 bytes long but passes as nine characters.
    const CheckCase cases[] = {
        { "primary: all good", With<P>([](P&) {}), std::nullopt },
        { "window size short", With<P>([](P& f) { f.Text(P::WindowXY) = "800,600"; }),
          Problem(P::WindowXY, MessageCode::WindowSizeFormat, {}, false) },
        { "welcome size long", With<P>([](P& f) { f.Text(P::WelcomeXY) = "0400,03000"; }),
          Problem(P::WelcomeXY, MessageCode::WelcomeSizeFormat, {}, false) },
        { "buttons size empty (a new project's)", With<P>([](P& f) { f.Text(P::BtnsXY).clear(); }),
          Problem(P::BtnsXY, MessageCode::ButtonsSizeFormat, {}, false) },
        { "sizes before limits", With<P>([](P& f) {
              // Two faults at once: four characters where three are allowed, and a size that is
              // too short. The size is the one reported.
              f.Text(P::SelSectionNum) = "1234";
              f.Text(P::BtnsXY) = "1";
          }),
          Problem(P::BtnsXY, MessageCode::ButtonsSizeFormat, {}, false) },
        { "nine letters of any script make a size", With<P>([](P& f) { f.Text(P::BtnsXY) = "ДДДД,ДДДД"; }),
          std::nullopt },
        { "section number", With<P>([](P& f) { f.Text(P::SelSectionNum) = "1234"; }),
          Problem(P::SelSectionNum, MessageCode::MaxChars, { "3" }) },
        { "slot icon", With<P>([](P& f) { f.Text(P::IconField(6)) = "1511"; }),
          Problem(P::IconField(6), MessageCode::MaxChars, { "3" }) },
        { "exit icon", With<P>([](P& f) { f.Text(P::ExitIcon) = "0000"; }),
          Problem(P::ExitIcon, MessageCode::MaxChars, { "3" }) },
        { "exit button interval", With<P>([](P& f) { f.Text(P::ExitBtnInterval) = "12"; }),
          Problem(P::ExitBtnInterval, MessageCode::MaxChars, { "1" }) },
        { "limits in table order", With<P>([](P& f) {
              // The edits are made in the opposite order to the expected report, so the result
              // cannot depend on which field was touched first.
              f.Text(P::ExitBtnInterval) = "12";
              f.Text(P::IconField(0)) = "1234";
          }),
          Problem(P::IconField(0), MessageCode::MaxChars, { "3" }) },
        { "macro number", With<P>([](P& f) { f.Text(P::MacroNumber) = "x"; }),
          Problem(P::MacroNumber, MessageCode::NotAnInteger) },
        { "fonts: all good", With<FontsForm>([](FontsForm&) {}), std::nullopt },
        { "font size", With<FontsForm>([](FontsForm& f) { f.Text(FontsForm::SizeField(4)) = "0120"; }),
          Problem(FontsForm::SizeField(4), MessageCode::MaxChars, { "3" }) },
        { "font sizes in row order", With<FontsForm>([](FontsForm& f) {
              // Row 5 is spoiled before row 1, yet row 1 is reported.
              f.Text(FontsForm::SizeField(5)) = "0120";
              f.Text(FontsForm::SizeField(1)) = "0120";
          }),
          Problem(FontsForm::SizeField(1), MessageCode::MaxChars, { "3" }) },
        { "colours: all good", With<ColorsForm>([](ColorsForm&) {}), std::nullopt },
        { "colour over 255", With<ColorsForm>([](ColorsForm& f) { f.Text(ColorsForm::Field(3, 1)) = "256"; }),
          Problem(ColorsForm::Field(3, 1), MessageCode::IntegerRange, { "0", "255" }) },
        { "colour empty", With<ColorsForm>([](ColorsForm& f) { f.Text(ColorsForm::Field(10, 2)).clear(); }),
          Problem(ColorsForm::Field(10, 2), MessageCode::NotAnInteger) },
        { "pictures: all good", With<PicturesForm>([](PicturesForm&) {}), std::nullopt },
        { "start time not a number", With<PicturesForm>([](PicturesForm& f) { f.Text(PicturesForm::StartTime) = ""; }),
          Problem(PicturesForm::StartTime, MessageCode::NotAnInteger) },
        { "start time over 30", With<PicturesForm>([](PicturesForm& f) { f.Text(PicturesForm::StartTime) = "31"; }),
          Problem(PicturesForm::StartTime, MessageCode::IntegerRange, { "0", "30" }) },
        { "start time with blanks",
          With<PicturesForm>([](PicturesForm& f) { f.Text(PicturesForm::StartTime) = " 30 "; }), std::nullopt },
        { "screen-shot time", With<PicturesForm>([](PicturesForm& f) { f.Text(PicturesForm::ScreenShotTime) = "100"; }),
          Problem(PicturesForm::ScreenShotTime, MessageCode::MaxChars, { "2" }) },
        { "music: all good", With<MusicForm>([](MusicForm&) {}), std::nullopt },
        { "track length", With<MusicForm>([](MusicForm& f) { f.Text(MusicForm::LengthField(15)) = "01234"; }),
          Problem(MusicForm::LengthField(15), MessageCode::MaxChars, { "4" }) },
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.check(), c.expected);
    }
}

// Whether a slot is in use is taken from its caption on loading, where "N" means it is not. That
// disables the caption and icon fields but leaves the action letter enabled.
TEST(PrimaryForm, SlotsInUseAndTheirFields)
{
    PrimaryForm form(Distinct(), kCodec);
    EXPECT_TRUE(form.SlotInUse(0));
    EXPECT_FALSE(form.SlotInUse(5)); // caption "N"
    EXPECT_FALSE(form.Enabled(PrimaryForm::CaptionField(5)));
    EXPECT_FALSE(form.Enabled(PrimaryForm::IconField(5)));
    EXPECT_TRUE(form.Enabled(PrimaryForm::LetterField(5)));

    // Switching a slot off replaces its caption with "N" and leaves icon and letter as they were.
    // Switching it on again gives an empty caption: the old "Slot 0" is not kept anywhere.
    form.SetSlotInUse(0, false);
    EXPECT_EQ(form.Text(PrimaryForm::CaptionField(0)), "N");
    EXPECT_EQ(form.Text(PrimaryForm::IconField(0)), "101");
    EXPECT_EQ(form.Text(PrimaryForm::LetterField(0)), "T");
    EXPECT_FALSE(form.Enabled(PrimaryForm::CaptionField(0)));
    form.SetSlotInUse(0, true);
    EXPECT_EQ(form.Text(PrimaryForm::CaptionField(0)), "");
    EXPECT_TRUE(form.Enabled(PrimaryForm::IconField(0)));
    // Typing "N" is a caption like any other until the slot is switched off.
    form.Text(PrimaryForm::CaptionField(1)) = "N";
    EXPECT_TRUE(form.Enabled(PrimaryForm::CaptionField(1)));

    // The button's index is the index into the table of letters, so the order of the buttons and
    // of kActionLetters must agree.
    for (int button = 0; button < 4; ++button) {
        form.SetAction(2, button);
        EXPECT_EQ(form.Text(PrimaryForm::LetterField(2)),
                  PrimaryForm::kActionLetters[static_cast<std::size_t>(button)]);
    }
}

// A switch counts as on for exactly "Y". Other text reads as off but is written back as it stands
// until the switch is set, so opening and accepting the form does not rewrite a hand-written
// value.
TEST(PrimaryForm, SwitchesKeepTheirTextUntilSet)
{
    ProjectModel model = Distinct();
    PrimaryForm form(model, kCodec);
    EXPECT_FALSE(form.SwitchOn(PrimaryForm::FastExit)); // "y" is not "Y"
    ProjectModel target;
    form.ApplyTo(target, kCodec);
    EXPECT_EQ(target.FastExit, "y");
    // The switch already read as off, yet setting it is an edit: the text becomes "N" in place of
    // "y".
    form.SetSwitch(PrimaryForm::FastExit, false);
    form.ApplyTo(target, kCodec);
    EXPECT_EQ(target.FastExit, "N");

    // The maximise and minimise fields follow the full-screen buttons; the exit button's are always there.
    EXPECT_FALSE(form.Enabled(PrimaryForm::MaxCaption));
    EXPECT_FALSE(form.Enabled(PrimaryForm::MinIcon));
    EXPECT_TRUE(form.Enabled(PrimaryForm::ExitCaption));
    // The project starts with "N" here, which is why the fields above are disabled; the rule
    // follows the form's current text, with no need to apply it first.
    form.SetSwitch(PrimaryForm::VisibleFSButton, true);
    for (int field : { PrimaryForm::MaxCaption, PrimaryForm::MaxIcon, PrimaryForm::MinCaption, PrimaryForm::MinIcon })
        EXPECT_TRUE(form.Enabled(field));
}

// One number field and one text field serve all the messages, so moving to another message has to
// store the shown text before it loads the next. Moves beyond either end are held at 0 and 9.
TEST(PrimaryForm, MacroMessagesOneAtATime)
{
    PrimaryForm form(Distinct(), kCodec);
    EXPECT_EQ(form.Text(PrimaryForm::MacroNumber), "0");
    EXPECT_EQ(form.Text(PrimaryForm::MacroText), "Message 0");
    form.PreviousMacro();
    EXPECT_EQ(form.Macro(), 0);
    form.Text(PrimaryForm::MacroText) = "Edited 0";
    // Twelve moves from 0 would lead to 12; the form stops at 9. On the way it passes message 5,
    // which must come out unchanged below.
    for (int n = 1; n <= 12; ++n)
        form.NextMacro();
    EXPECT_EQ(form.Macro(), 9);
    EXPECT_EQ(form.Text(PrimaryForm::MacroNumber), "9");
    EXPECT_EQ(form.Text(PrimaryForm::MacroText), "Message 9");
    form.Text(PrimaryForm::MacroText) = "Edited 9";
    form.ShowMacro(0);
    EXPECT_EQ(form.Text(PrimaryForm::MacroText), "Edited 0");
    ProjectModel target;
    // "Edited 0" was stored when the form moved on and again shown by ShowMacro, and "Edited 9"
    // was stored by that same call; both have to reach the project though just one of them is on
    // show.
    form.ApplyTo(target, kCodec);
    EXPECT_EQ(target.Msg[0], "Edited 0");
    EXPECT_EQ(target.Msg[5], "Message 5");
    EXPECT_EQ(target.Msg[9], "Edited 9");
}

// The project's style is "METAL", so the first step gives "HARDBUMP" and five steps pass the end
// of the cycle and come back to the start. Matching is exact: "metal" is not in the cycle and
// NextStyle leaves it alone.
TEST(PrimaryForm, StyleAndWelcomeButtons)
{
    PrimaryForm form(Distinct(), kCodec);
    EXPECT_EQ(PrimaryForm::StyleCycle(), (std::vector<std::string>{ "N", "METAL", "HARDBUMP", "SOFTBUMP", "NOISE" }));
    const char* after[] = { "HARDBUMP", "SOFTBUMP", "NOISE", "N", "METAL" };
    for (const char* style : after) {
        form.NextStyle();
        EXPECT_EQ(form.Text(PrimaryForm::Style), style);
    }
    form.Text(PrimaryForm::Style) = "metal"; // written by hand: left for the author to see
    form.NextStyle();
    EXPECT_EQ(form.Text(PrimaryForm::Style), "metal");

    // Marks both the window's file and its header with "N"; the welcome function has its own
    // setter and two fixed words.
    form.NoWelcome();
    EXPECT_EQ(form.Text(PrimaryForm::WelcomeWindow), "N");
    EXPECT_EQ(form.Text(PrimaryForm::WelcomeHeader), "N");
    form.SetWelcomeFunc(false);
    EXPECT_EQ(form.Text(PrimaryForm::WelcomeFunc), "Normal");
    form.SetWelcomeFunc(true);
    EXPECT_EQ(form.Text(PrimaryForm::WelcomeFunc), "License");
}

// The checks take the first failing entry of this table, so a field listed twice could carry two
// different limits. A failed insert into the set reveals a repeated field.
TEST(PrimaryForm, LimitsNameEachFieldOnce)
{
    std::set<int> fields;
    for (const FieldLimit& limit : PrimaryForm::Limits())
        EXPECT_TRUE(fields.insert(limit.field).second) << limit.field;
    for (int k = 0; k < PrimaryForm::kSlots; ++k)
        EXPECT_TRUE(fields.count(PrimaryForm::IconField(k)));
    EXPECT_FALSE(fields.count(PrimaryForm::CaptionField(0)));
}

TEST(ColorsForm, DefaultsClearAndThemes)
{
    ColorsForm form(Distinct());
    // Kept for comparison, because the defaults and ClearAll both leave the last row alone. It can
    // be dereferenced without a test, as the colours of Distinct() are all valid numbers.
    const config::RgbTriple captions = *form.Colour(ColorsForm::kRows - 1);
    form.LoadDefaults();
    EXPECT_EQ(form.Colour(0), (config::RgbTriple{ 0, 0, 255 }));
    EXPECT_EQ(form.Colour(3), (config::RgbTriple{ 255, 255, 255 }));
    EXPECT_EQ(form.Colour(9), (config::RgbTriple{ 0, 128, 128 })); // a teal clock time
    EXPECT_EQ(form.Colour(ColorsForm::kRows - 1), captions);
    form.ClearAll();
    for (int row = 0; row < ColorsForm::kRows - 1; ++row)
        EXPECT_EQ(form.Colour(row), (config::RgbTriple{ 0, 0, 0 }));
    EXPECT_EQ(form.Colour(ColorsForm::kRows - 1), captions);

    // A theme is in its own order; it sets every row.
    const ProjectModel distinct = Distinct();
    // All rows but the last are black at this point, so the colours found afterwards must have
    // come from the theme. Reading the theme back checks the mapping from rows to the theme's
    // order as well.
    form.SetTheme(ThemeFromModel(distinct));
    EXPECT_EQ(form.Theme(), ThemeFromModel(distinct));
    for (int row = 0; row < ColorsForm::kRows; ++row)
        EXPECT_EQ(form.Colour(row), *ColourOf(distinct, ColorsForm::KeyOf(row)));

    // A row has a colour only if its parts are numbers from 0 to 255: "2x" fails as a number and
    // "256" fails the range.
    form.Text(ColorsForm::Field(2, 0)) = "2x";
    EXPECT_EQ(form.Colour(2), std::nullopt);
    form.Text(ColorsForm::Field(2, 0)) = "256";
    EXPECT_EQ(form.Colour(2), std::nullopt);
}

// "N" stands for no file in both forms, and so does an empty text. The comparison is exact, so a
// lower-case "n" is taken as a file's name.
TEST(PicturesAndMusicForms, NoneAndChosenFiles)
{
    PicturesForm pictures(Distinct(), kCodec);
    EXPECT_EQ(pictures.Text(PicturesForm::StartTime), "12");
    pictures.SetNone(PicturesForm::Logo);
    pictures.Text(PicturesForm::StartTime) = "x";
    ProjectModel target = Distinct();
    // Differs from the 12 the form was loaded with, so the result tells the project's own time
    // from the form's earlier one.
    target.StartPicTime = 3;
    pictures.ApplyTo(target, kCodec);
    EXPECT_EQ(target.Logotip, "N");
    EXPECT_EQ(target.StartPicTime, 3); // a time that is no number keeps the project's
    for (const auto& [stored, names] : std::vector<std::pair<std::string, bool>>{
             { "", false }, { "N", false }, { "n", true }, { "pics\\a.png", true } }) {
        EXPECT_EQ(PicturesForm::NamesPicture(stored), names) << stored;
        EXPECT_EQ(MusicForm::NamesFile(stored), names) << stored;
    }

    // Files are chosen inside the project folder: no folder, no browsing, each dialog with its own words.
    EXPECT_EQ(PicturesForm::BrowseRefusal(""), (Message{ MessageCode::PicturesNoProjectFolder, {} }));
    EXPECT_EQ(MusicForm::BrowseRefusal(""), (Message{ MessageCode::MusicNoProjectFolder, {} }));
    EXPECT_EQ(PicturesForm::BrowseRefusal("/disc/"), std::nullopt);
    EXPECT_EQ(MusicForm::BrowseRefusal("/disc/"), std::nullopt);

    // File 0 is the start music and the playlist begins at 1, so SetFile(4) lands in BkgMus[3].
    MusicForm music(Distinct(), kCodec);
    music.SetFile(0, "music\\intro.wav", "0042");
    music.SetFile(4, "music\\four.mid", "0100");
    // Called after the fourth track was set, and yet that track survives: the first track's file
    // becomes "N", while its length stays.
    music.NoPlaylist();
    music.ApplyTo(target, kCodec);
    EXPECT_EQ(target.StartMus, "music\\intro.wav");
    EXPECT_EQ(target.BkgMus[0].file, "N");
    EXPECT_EQ(target.BkgMus[0].length, Distinct().BkgMus[0].length);
    EXPECT_EQ(target.BkgMus[3], (MusicTrack{ "music\\four.mid", "0100" }));
    // The path is quoted because it may contain blanks, as here. The alias "preview" links the two
    // commands to the one that closes the file, so the name must be the same in all three.
    EXPECT_EQ(MusicForm::ListenCommands("/disc/music/Мелодия 1.mid"),
              (std::array<std::string, 2>{ "open \"/disc/music/Мелодия 1.mid\" alias preview", "play preview" }));
    EXPECT_EQ(MusicForm::StopListeningCommand(), "close preview");
    EXPECT_EQ(MusicForm::LimitOf(MusicForm::FileField(3)).maxLength, 0);
    EXPECT_EQ(MusicForm::LimitOf(MusicForm::LengthField(3)).maxLength, 4);
}

// Drops the ending " Cyr" with its blank, and nothing else: "Cyr" alone has no family before it,
// and "Arial Cyrillic" merely contains the same letters.
TEST(FontsForm, FamilyOfAFace)
{
    const std::pair<const char*, const char*> cases[] = {
        { "Arial Cyr", "Arial" }, { "Times New Roman Cyr", "Times New Roman" }, { "Arial", "Arial" },
        { "Cyr", "Cyr" },         { "Arial Cyrillic", "Arial Cyrillic" },       { "", "" },
    };
    for (const auto& [face, family] : cases)
        EXPECT_EQ(FontsForm::FamilyOf(face), family) << face;
}

// Lengths are in UTF-16 units, not bytes: "Д№1" is 2 + 3 + 1 = 6 bytes but counts 3.
TEST(FormFields, LengthsAndNumbersAsTheEditsRead)
{
    EXPECT_EQ(TextLength(""), 0u);
    EXPECT_EQ(TextLength("abc"), 3u);
    EXPECT_EQ(TextLength("Д№1"), 3u);
    EXPECT_EQ(TextLength("\xF0\x9F\x98\x80"), 2u); // beyond the basic plane: two units
    EXPECT_EQ(TextLength("\xC4\xB9\xFF"), 2u); // a stray byte counts one
    // Blanks around a number and a sign before it are accepted, a blank inside is not. One more
    // than the largest int gives no value at all; it is neither wrapped nor cut to the limit.
    const std::pair<const char*, std::optional<int>> numbers[] = {
        { "0", 0 },
        { " 42 ", 42 },
        { "+7", 7 },
        { "-3", -3 },
        { "", std::nullopt },
        { "4 2", std::nullopt },
        { "x1", std::nullopt },
        { "2147483647", 2147483647 },
        { "2147483648", std::nullopt },
        { "-", std::nullopt },
    };
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(ParseInteger(text), value) << text;

    // What a field of each kind refuses to take more of.
    EXPECT_EQ(ForeignCount("0640,0425", FieldKind::Notation), 0u);
    // The comma of a size is allowed in a Notation field but foreign to a Digits field.
    EXPECT_EQ(ForeignCount("0640,0425", FieldKind::Digits), 1u);
    // Counts characters, so the two-byte "Д" is one and the trailing blank is the other.
    EXPECT_EQ(ForeignCount("12Д3 ", FieldKind::Digits), 2u);
    EXPECT_EQ(ForeignCount("anything, Д", FieldKind::Text), 0u);
}

// A set as large as the list proves that no number occurs twice. Texts are padded with zeros to
// three digits, which makes 11 into "011" and fits the icon fields' limit of three characters.
TEST(IconViewer, NumbersAndTheirTexts)
{
    const std::set<int> unique(icon_viewer::kNumbers.begin(), icon_viewer::kNumbers.end());
    EXPECT_EQ(unique.size(), icon_viewer::kNumbers.size());
    EXPECT_EQ(icon_viewer::IdText(11), "011");
    EXPECT_EQ(icon_viewer::IdText(202), "202");
    // Both sizes are probed: 151 and 158 have pictures of 15, while 161 just above and 11 far
    // below have 32.
    EXPECT_EQ(icon_viewer::PictureSize(151), 15);
    EXPECT_EQ(icon_viewer::PictureSize(158), 15);
    EXPECT_EQ(icon_viewer::PictureSize(161), 32);
    EXPECT_EQ(icon_viewer::PictureSize(11), 32);
}

} // namespace
