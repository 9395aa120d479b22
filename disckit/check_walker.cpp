/*
 * Walks one menu configuration through an IniReader and gathers findings: values the shell would
 * misread, keys it does not read, buttons that do nothing, files the disc lacks. Run clears what
 * the previous walk left, stops early when the file cannot be read further or has no [Settings],
 * then calls one step after another. A step reads a value with Get, tests how it is written and
 * passes a file name to CheckPlace; what that finds goes on to CheckPicture or CheckTrack, which
 * also list the file in the report. The steps share m_report and the slot tables, so their order
 * matters.
 */
#include "disckit/check_walker.h"

#include "common/core/config_format.h"
#include "common/text_codec.h"
#include "disckit/check_text.h"
#include "disckit/check_values.h"
#include "platform/media/track_length.h"
#include "shell/core/shell_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>

namespace disc_check {

namespace {

namespace keys = config_keys;

// Gives the name the shell asks for: "Btn" and 1 make Btn1, which CheckUnreadNumbered offers as
// the right spelling of Btn01.
std::string Numbered(std::string_view name, int number)
{
    return std::string(name) + std::to_string(number);
}

} // namespace

// The shell builds numbered names without leading zeros ("Btn1", "Section_1"), so "Btn01" is never asked for.
QString LeadingZeroMessage(const std::string& written, const std::string& read)
{
    return Tr("%1 is never read: the shell looks for %2, without leading zeros.")
        .arg(QString::fromStdString(written), QString::fromStdString(read));
}

namespace {

// The shell's picture decoder refuses pictures whose pixels take more than this (CPicture).
constexpr int kPictureLimitMb = 256;
// The welcome window shows this much of its text file.
constexpr qint64 kWelcomeBytes = 65536;

} // namespace

// discRoot is where m_files looks names up; shownFile is only copied into the findings as their
// file name.
DiscChecker::DiscChecker(const QString& discRoot, const QString& shownFile, const Options& options)
    : m_files(discRoot)
    , m_shownFile(shownFile)
    , m_options(options)
{
}

void DiscChecker::Add(Severity severity, Kind kind, const Place& place, const QString& message)
{
    Finding finding;
    finding.severity = severity;
    finding.kind = kind;
    finding.file = m_shownFile;
    finding.section = place.section;
    finding.key = place.key;
    finding.message = message;
    finding.menuSection = place.menuSection;
    finding.menuProgram = place.menuProgram;
    m_report.findings.push_back(std::move(finding));
}

// Takes the severity from the kind; the longer overload is for a finding that weighs more or less
// than its kind usually does.
void DiscChecker::Add(Kind kind, const Place& place, const QString& message)
{
    Add(SeverityOf(kind), kind, place, message);
}

// A missing key gives an empty string, so callers cannot tell it from a key with nothing after its
// equals sign.
std::string DiscChecker::Get(std::string_view section, std::string_view key)
{
    const int s = m_reader->FindSection(section);
    const int k = m_reader->FindName(s, key);
    return k < 0 ? std::string() : m_reader->Value(s, k);
}

// Leaves both menu numbers at -1, which marks a place outside the menu.
DiscChecker::Place DiscChecker::At(const keys::Key& key)
{
    return { text_codec::Name(key.section), text_codec::Name(key.name) };
}

void DiscChecker::Misread(const Place& place, const std::optional<QString>& problem)
{
    if (problem)
        Add(Kind::MisreadValue, place, *problem);
}

// Goes through the key table, not the file, so a key the file lacks is checked too, as an empty
// string.
void DiscChecker::CheckNotations(std::string_view section)
{
    for (const keys::Key* key : keys::kAllKeys) {
        if (key->scope != keys::Scope::Global || key->section != section)
            continue;
        // Stays null for notations judged elsewhere, and null means no check here. A notation
        // added to the enum gets no check either until it has a case of its own.
        std::optional<QString> (*check)(std::string_view) = nullptr;
        switch (key->notation) {
        case keys::Notation::Integer:
            check = &CheckInteger;
            break;
        case keys::Notation::XYPair:
            check = &CheckXYPair;
            break;
        case keys::Notation::CaptionIcon:
            check = &CheckCaptionIcon;
            break;
        case keys::Notation::FontSpec:
            check = &CheckFontSpec;
            break;
        case keys::Notation::RgbTriple:
            check = &CheckRgbTriple;
            break;
        default:
            break; // checked with what they mean, or taken as written
        }
        if (check)
            Misread(At(*key), check(Get(*key)));
    }
}

// Needs no reader: drops whatever an earlier walk left and returns a single finding, with no
// section or key.
Report DiscChecker::Unreadable(const QString& why)
{
    m_report = {};
    Add(Kind::NotAConfig, {}, why);
    return m_report;
}

// Does the whole walk with file lookups off, then keeps only the MisreadValue findings. That drops
// NotAConfig as well, so a missing [Settings] section goes untold here.
Report DiscChecker::RunValuesOnly(IniReader& reader)
{
    // While this is false, CheckPlace returns nothing and the picture and track checks behind it
    // do not run. Run does not set the flag itself, so it has to be true again before the next
    // full walk.
    m_lookForFiles = false;
    Report report = Run(reader);
    m_lookForFiles = true;
    std::erase_if(report.findings, [](const Finding& f) { return f.kind != Kind::MisreadValue; });
    return report;
}

// One checker can walk several readers in turn, since the state of a walk is reset here.
// m_buttonActions needs no reset, because CheckButtons writes every slot. The reader must live
// until Run returns; m_reader still points to it afterwards, until the next Run replaces it.
Report DiscChecker::Run(IniReader& reader)
{
    m_reader = &reader;
    m_report = {};
    m_listedPictures.clear();
    m_listedTracks.clear();
    m_slotUsed.fill(false);
    m_programsSeen = 0;
    m_programsSkipped = false;
    // Comes first because it decides whether anything else can be read; what it found itself is
    // still returned.
    if (!CheckFileForm())
        return m_report;
    if (reader.FindSection(keys::kSettings) < 0) {
        Add(Kind::NotAConfig, {},
            Tr("There is no [Settings] section: this is not a menu configuration, and the shell would show an "
               "empty menu."));
        return m_report;
    }
    // The layout has to exist before CheckWindow and CheckButtons, which judge the welcome window
    // and covered or misplaced buttons by it. Likewise CheckMenu has to run before
    // CheckUnusedSlots, because walking the programs fills m_slotUsed.
    LayOut();
    CheckSettings();
    CheckWindow();
    CheckButtons();
    CheckFontsAndColors();
    CheckMessages();
    CheckMusic();
    CheckPictures();
    CheckMenu();
    CheckUnusedSlots();
    CheckAutorun();
    return m_report;
}

// ---- files ----

std::optional<PathLookup> DiscChecker::CheckPlace(const Place& place, const QString& stored, Expect expect)
{
    if (!m_lookForFiles)
        return std::nullopt;
    // Tested before the lookup: a place of this machine may well exist here and still be absent on
    // another.
    if (LeavesDisc(stored)) {
        Add(Kind::OutsideDisc, place,
            Tr("%1 is not inside the disc: it names a place of this machine, which other machines do not have.")
                .arg(Quoted(stored)));
        return std::nullopt;
    }
    // From here on, a missing file or one of the wrong type gives the caller nothing. A name in
    // another letter case or a link out of the project is reported but still returned, because the
    // file is there and its content can be checked.
    const PathLookup found = m_files.Find(stored);
    if (found.found == PathLookup::Found::Missing) {
        Add(Kind::MissingFile, place,
            expect == Expect::Folder ? Tr("The folder %1 does not exist on the disc.").arg(Quoted(stored))
                                     : Tr("The file %1 does not exist on the disc.").arg(Quoted(stored)));
        return std::nullopt;
    }
    if (expect == Expect::File && !found.isFile) {
        // Pipes and devices are never opened: reading one could wait for ever.
        Add(Kind::MissingFile, place,
            found.isFolder ? Tr("%1 is a folder, not a file.").arg(Quoted(stored))
                           : Tr("%1 is not a regular file.").arg(Quoted(stored)));
        return std::nullopt;
    }
    if (expect == Expect::Folder && !found.isFolder) {
        Add(Kind::MissingFile, place, Tr("%1 is a file, not a folder.").arg(Quoted(stored)));
        return std::nullopt;
    }
    if (found.found == PathLookup::Found::OtherCase)
        Add(Kind::CaseMismatch, place,
            Tr("%1 exists only as %2: the letter case differs, which Windows ignores but other systems do not.")
                .arg(Quoted(stored), Quoted(found.storedAsFound)));
    if (!found.outsideRoot.isEmpty())
        Add(Kind::OutsideDisc, place,
            Tr("%1 leads through a symbolic link to %2, outside the project: the disc would hold the link, not the "
               "file, and other machines do not have it. Copy the file into the project.")
                .arg(Quoted(stored), Quoted(QDir::toNativeSeparators(found.outsideRoot))));
    return found;
}

void DiscChecker::CheckPicture(const Place& place, const PathLookup& found)
{
    // A file named by several keys is listed once, but it is decoded again for each of them, so
    // that every place gets its own finding.
    if (!m_listedPictures.contains(found.nativePath)) {
        m_listedPictures.insert(found.nativePath);
        m_report.pictures.append(found.nativePath);
    }
    QImageReader reader(found.nativePath);
    // In Qt 6 this setter is static: the limit holds for the whole process, not for this reader
    // alone.
    reader.setAllocationLimit(kPictureLimitMb);
    const QString name = Quoted(found.storedAsFound);
    if (!reader.canRead()) {
        Add(Kind::BadPicture, place, Tr("%1 is not a picture the shell can show.").arg(name));
        return;
    }
    const QSize size = reader.size();
    // Counts four bytes a pixel: 8192 x 8192 takes exactly 256 MB and passes, 8193 x 8192 does
    // not. The cast comes before the multiplication, which could overflow an int. A format that
    // cannot tell its size in advance gives an invalid one and is left to the decoding below.
    if (size.isValid() && qint64(size.width()) * size.height() * 4 > qint64(kPictureLimitMb) * 1024 * 1024) {
        Add(Kind::BadPicture, place,
            Tr("%1 is too large to show: %2 x %3 pixels.").arg(name).arg(size.width()).arg(size.height()));
        return;
    }
    QImage image;
    // Decodes the whole picture, because canRead does not: a file cut short can pass that test and
    // fail here.
    if (!reader.read(&image) || image.isNull())
        Add(Kind::BadPicture, place, Tr("%1 does not decode: %2.").arg(name, reader.errorString()));
}

// Callers pass -1 as storedSeconds when there is no length to compare: for the start tune, and for
// a track whose value is already told as misread. Such a track is still listed and opened.
void DiscChecker::CheckTrack(const Place& place, const PathLookup& found, int storedSeconds)
{
    if (!m_listedTracks.contains(found.nativePath)) {
        m_listedTracks.insert(found.nativePath);
        m_report.tracks.append(found.nativePath);
    }
    // No reason to stop: the track exists here, so it is measured all the same and can get a
    // second finding.
    if (found.storedAsFound.contains(QLatin1Char('"'))) {
        Add(Kind::QuoteInName, place,
            Tr("%1 holds a double quote, which Windows file names cannot hold: the track plays here, but the disc "
               "cannot carry it to Windows.")
                .arg(Quoted(found.storedAsFound)));
    }
    // With no media system given, nothing can be measured, and the track gets no finding about
    // playing or length.
    if (!m_options.media)
        return;
    bool measured = false;
    const int seconds = platform::media::MeasureTrackSeconds(*m_options.media, found.nativePath, &measured);
    if (!measured) {
        Add(Kind::TrackUnplayable, place,
            Tr("%1 cannot be played: the media system does not open it.").arg(Quoted(found.storedAsFound)));
        return;
    }
    // A difference of one second is accepted. With 200 stored, a measured 201 is quiet, 202 is
    // told as cut short and 198 as leaving a silence.
    if (storedSeconds < 0 || std::abs(seconds - storedSeconds) <= 1)
        return;
    // The shell changes tracks by the stored length, never by the end of the track.
    const QString text = storedSeconds < seconds
        ? Tr("The stored length is %1 seconds, but the track lasts %2: the shell cuts it short. Store %3.")
        : Tr("The stored length is %1 seconds, but the track lasts %2: the shell leaves a silence after it. "
             "Store %3.");
    Add(Kind::TrackLength, place,
        text.arg(storedSeconds).arg(seconds).arg(platform::media::FormatTrackLength(seconds)));
}

// Walks the keys the file holds, because the other checks ask only for known names and would not
// notice extra ones. With prefix Btn and maxNumber 8, Btn01 is told with the name to write and the
// walk goes on, while Btn0 or Btn9 gets message and ends it.
void DiscChecker::CheckUnreadNumbered(std::string_view section, std::string_view prefix, int maxNumber,
                                      const QString& message, int menuSection)
{
    const int s = m_reader->FindSection(section);
    if (s < 0)
        return;
    for (int k = 0; k < m_reader->KeyCount(s); ++k) {
        const std::string& name = m_reader->KeyName(s, k);
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        // Nine digits always fit an int, so the conversion below cannot overflow; a longer number
        // is passed over, like a name whose rest is not all digits.
        if (digits.find_first_not_of("0123456789") != std::string_view::npos || digits.size() > 9)
            continue;
        const int number = std::atoi(std::string(digits).c_str());
        const Place place{ QString::fromStdString(std::string(section)), QString::fromStdString(name), menuSection };
        if (digits.size() > 1 && digits.front() == '0') {
            Add(Kind::NotRead, place, LeadingZeroMessage(name, Numbered(prefix, number)));
            continue;
        }
        if (number >= 1 && number <= maxNumber)
            continue;
        Add(Kind::NotRead, place, message);
        return;
    }
}

// ---- the global sections ----

void DiscChecker::CheckSettings()
{
    const std::string value = Get(keys::kFastExit);
    const bool exitButton = !config::IsNotUsed(Get(keys::kExitBtn));
    // The comparison is exact, so "y" or "Yes" counts as neither letter. Without an exit button
    // the value has no effect and is not reported.
    if (value != "Y" && value != "N" && exitButton)
        Add(Kind::DeadButton, At(keys::kFastExit),
            value.empty() ? Tr("FastExit is not set: the exit button neither asks nor exits. Write Y or N.")
                          : Tr("FastExit is %1: the exit button neither asks nor exits. Write Y or N.")
                                .arg(Quoted(text_codec::Decode(value))));
    // The exit question is asked only with FastExit N and an exit button.
    const std::string exitMsg = Get(keys::kExitMsg);
    // "Leave?,Exit" passes and "Leave?" is reported; an empty value is left alone here.
    if (value == "N" && exitButton && !exitMsg.empty() && exitMsg.find(',') == std::string::npos)
        Add(Kind::MisreadValue, At(keys::kExitMsg),
            Tr("%1 has no comma: the exit question is asked with no text, under the whole value as its title. Write "
               "question,title.")
                .arg(Quoted(text_codec::Decode(exitMsg))));
    CheckNotations(keys::kSettings);
    // Tested apart from the notation, since a number can be written well and still be too high.
    // Exactly kMaxSections is accepted.
    const int sections = config::TextToInt(Get(keys::kAmountOfSections));
    if (sections > shell::kMaxSections)
        Add(Kind::OverLimit, At(keys::kAmountOfSections),
            Tr("AmountOfSections is %1, but the shell shows at most %2 sections; the others are lost.")
                .arg(sections)
                .arg(shell::kMaxSections));
}

void DiscChecker::CheckWindow()
{
    CheckNotations(keys::kWindow);
    CheckWelcomeSize();
}

// Records the action letter of each slot and remembers the first unused one for the message about
// gaps. k counts from 1, as in Btn1, while the tables and CoveredByWindowButton count from 0.
void DiscChecker::CheckButtons()
{
    int firstUnused = 0;
    for (int k = 1; k <= shell::kSlotCount; ++k) {
        const keys::Key& key = *keys::kButtonKeys[k - 1];
        const Place place = At(key);
        const std::string value = Get(key);
        if (config::IsNotUsed(value)) {
            m_buttonActions[k - 1] = "N";
            if (firstUnused == 0)
                firstUnused = k;
            continue;
        }
        const config::ButtonSpec button = config::ReadButtonSpec(value);
        // A missing letter becomes an empty string, not a string holding a null character. It must
        // stay distinct from "N": that button is hidden, this one is shown.
        m_buttonActions[k - 1] = button.action == '\0' ? std::string() : std::string(1, button.action);
        // The slots already passed decide which cause is named. If Btn2 is unused and Btn3 is
        // covered, firstUnused is 2 and the gap is blamed; with no unused slot before the covered
        // one, the interval is.
        if (CoveredByWindowButton(k - 1))
            Add(Kind::ButtonGap, place,
                firstUnused != 0
                    ? Tr("Button %1 is used but button %2 is not: the full-screen and exit buttons are placed after "
                         "as many places as there are used buttons, so they cover one. Use the buttons from 1 "
                         "without gaps.")
                          .arg(k)
                          .arg(firstUnused)
                    : Tr("ExitBtnInterval is %1: the full-screen and exit buttons move up over button %2. Write 0 "
                         "or more.")
                          .arg(config::TextToInt(Get(keys::kExitBtnInterval)))
                          .arg(k));
        // Comes after the test for covering, because a button without a value is still shown and
        // can be covered like the others.
        if (value.empty()) {
            Add(Kind::DeadButton, place,
                Tr("%1 is not set: the shell shows a button without a caption that does nothing. Write N to hide "
                   "it.")
                    .arg(place.key));
            continue;
        }
        const std::optional<QString> misread = CheckButtonSpec(value);
        Misread(place, misread);
        const std::string& action = m_buttonActions[k - 1];
        // A value already told as misread gets no second finding about its letter. In a value that
        // is not misread, an empty letter is reported too, as it equals none of the four.
        if (!misread && action != "S" && action != "O" && action != "T" && action != "P")
            Add(Kind::DeadButton, place,
                Tr("The action letter %1 is none of S, O, T and P: the button is shown but does nothing.")
                    .arg(Quoted(text_codec::Decode(action))));
    }
    CheckUnreadNumbered(keys::kButtons, keys::kButtonFamily, shell::kSlotCount,
                        Tr("The shell has eight action buttons: Btn1 to Btn8. This key is never read."));
    CheckNotations(keys::kButtons);
    CheckButtonPlaces();
    // Has to stay the last step here: CheckUnusedSlots runs only after the menu, yet its findings
    // belong among those of [Buttons], and this marks where they end.
    m_buttonsEnd = m_report.findings.size();
}

void DiscChecker::CheckFontsAndColors()
{
    CheckNotations(keys::kFonts);
    CheckNotations(keys::kColors);
}

void DiscChecker::CheckMessages()
{
    const Place place = At(keys::kWelcomeWindow);
    const std::string value = Get(keys::kWelcomeWindow);
    if (config::IsNotUsed(value))
        return;
    // Empty is not the same as N: the window stays on without a file to show, so this is told
    // before any lookup.
    if (value.empty()) {
        Add(Kind::EmptyName, place,
            Tr("No welcome file is named: the shell tries to open its own folder and shows \"Can not open file\". "
               "Write N for no welcome window."));
        return;
    }
    const std::optional<PathLookup> found = CheckPlace(place, text_codec::Decode(value), Expect::File);
    // Compares bytes, not characters; a file of exactly 65536 bytes passes.
    if (found && QFileInfo(found->nativePath).size() > kWelcomeBytes)
        Add(Kind::LongWelcome, place,
            Tr("The welcome text is longer than %1 bytes: the shell shows only the beginning.").arg(kWelcomeBytes));
}

void DiscChecker::CheckMusic()
{
    // The start tune plays only with the start picture.
    const std::string startMus = Get(keys::kStartMus);
    if (!config::IsNotUsed(Get(keys::kStartPic)) && !config::IsNotUsed(startMus)) {
        const Place place = At(keys::kStartMus);
        if (startMus.empty()) {
            Add(Kind::EmptyName, place, Tr("No start tune is named: nothing plays. Write N for no start tune."));
        } else if (const auto found = CheckPlace(place, text_codec::Decode(startMus), Expect::File)) {
            // The start tune's value is a file name alone, so there is no stored length to
            // compare.
            CheckTrack(place, *found, -1);
        }
    }

    if (config::IsNotUsed(Get(keys::kBkgMus1))) {
        // The whole playlist is off: tracks in the other slots never play.
        for (int n = 2; n <= shell::kTrackCount; ++n) {
            const keys::Key& key = *keys::kTrackKeys[n - 1];
            if (config::ReadTrackSpec(Get(key)).used) {
                Add(Kind::NotRead, At(key),
                    Tr("BkgMus1 is N, which turns the whole background music off: this track never plays."));
                // One finding is enough, because the cause lies in BkgMus1 and not in the tracks.
                break;
            }
        }
    } else {
        for (const keys::Key* key : keys::kTrackKeys) {
            const Place place = At(*key);
            const std::string value = Get(*key);
            const std::optional<QString> misread = CheckTrackSpec(value);
            Misread(place, misread);
            const config::TrackSpec track = config::ReadTrackSpec(value);
            if (!track.used)
                continue;
            // The seconds of a misread value cannot be relied on, so -1 leaves them out; the file
            // itself is still looked up and opened.
            if (const auto found = CheckPlace(place, text_codec::Decode(track.file), Expect::File))
                CheckTrack(place, *found, misread ? -1 : track.seconds);
        }
    }
    CheckUnreadNumbered(keys::kMusic, keys::kTrackFamily, shell::kTrackCount,
                        Tr("The background music has 15 slots: BkgMus1 to BkgMus15. This key is never read."));
}

// The start picture's value holds a file and a time, which ReadPictureSpec takes apart, whereas
// the logo's value is a file name as a whole and goes to CheckPlace undivided.
void DiscChecker::CheckPictures()
{
    const Place start = At(keys::kStartPic);
    const std::string startPic = Get(keys::kStartPic);
    const std::optional<QString> misread = CheckPictureSpec(startPic);
    Misread(start, misread);
    // A time in another shape still leaves the file before the last comma, which the shell opens all the same.
    const config::PictureSpec picture = config::ReadPictureSpec(startPic);
    if (picture.used) {
        if (picture.file.empty()) {
            if (!misread) // a value without a comma is told as misread already
                Add(Kind::EmptyName, start, Tr("No start picture is named. Write N for no start picture."));
        } else if (const auto found = CheckPlace(start, text_codec::Decode(picture.file), Expect::File)) {
            CheckPicture(start, *found);
        }
    }

    const Place logo = At(keys::kLogotip);
    const std::string logoValue = Get(keys::kLogotip);
    if (logoValue.empty())
        Add(Kind::EmptyName, logo,
            Tr("No logo is named: the clock is hidden and nothing is drawn. Write N for the "
               "clock."));
    else if (!config::IsNotUsed(logoValue))
        if (const auto found = CheckPlace(logo, text_codec::Decode(logoValue), Expect::File))
            CheckPicture(logo, *found);
    CheckNotations(keys::kPictures);
}

} // namespace disc_check
