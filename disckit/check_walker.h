#pragma once

// The walk over one configuration behind disc_check::CheckFile and CheckText: one pass through the file's
// sections in their written order, collecting findings. Internal to the disc kit.

#include "common/core/config_keys.h"
#include "common/core/ini_reader.h"
#include "disckit/check_paths.h"
#include "disckit/disc_check.h"
#include "shell/core/layout_pass.h"
#include "shell/core/shell_model.h"

#include <QSet>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace disc_check {

// The message for a numbered key or section written with leading zeros, which the shell never reads.
QString LeadingZeroMessage(const std::string& written, const std::string& read);

// Turns every value of a file that is not UTF-8 throughout from Windows-1251 into UTF-8, so that each value reads
// as the file means it, as the shell reads it (check_file_form.cpp). Names stay as they are.
void ReadTextsAsUtf8(IniReader& reader);

class DiscChecker
{
public:
    DiscChecker(const QString& discRoot, const QString& shownFile, const Options& options);

    // Checks everything the reader holds; the reader is only read.
    Report Run(IniReader& reader);
    // Checks the values alone: no file or folder is looked for, nothing is measured.
    Report RunValuesOnly(IniReader& reader);

    // Reports that the file could not be read at all.
    Report Unreadable(const QString& why);

private:
    enum class Expect { File, Folder };
    struct Place
    {
        QString section;
        QString key;
        int menuSection = -1;
        int menuProgram = -1;
    };

    void Add(Severity severity, Kind kind, const Place& place, const QString& message);
    void Add(Kind kind, const Place& place, const QString& message); // with the kind's usual severity
    std::string Get(std::string_view section, std::string_view key);
    std::string Get(const config_keys::Key& key) { return Get(key.section, key.name); }
    static Place At(const config_keys::Key& key);
    // Reports a misread value when check found one.
    void Misread(const Place& place, const std::optional<QString>& problem);
    // The misread values of section's keys whose notation alone says how they must be written (numbers, sizes,
    // window buttons, fonts and colours), in the order of the table.
    void CheckNotations(std::string_view section);

    // Finds stored below the disc root and reports what is wrong with it; the lookup when something is there.
    std::optional<PathLookup> CheckPlace(const Place& place, const QString& stored, Expect expect);
    void CheckPicture(const Place& place, const PathLookup& found);
    // Measures a found track; compares with storedSeconds unless it is negative.
    void CheckTrack(const Place& place, const PathLookup& found, int storedSeconds);
    // Reports keys of section named prefix + number with a number outside 1..maxNumber, once per section.
    void CheckUnreadNumbered(std::string_view section, std::string_view prefix, int maxNumber, const QString& message,
                             int menuSection = -1);

    // The encoding and the over-long lines of the file (check_file_form.cpp); false when nothing else can be read.
    bool CheckFileForm();
    void CheckSettings();
    void CheckWindow();
    void CheckButtons();
    // The shell's own layout of this configuration in each mode it can show (check_layout.cpp).
    void LayOut();
    // True when the full-screen or the exit button is drawn over the used action button of slot (0-based).
    bool CoveredByWindowButton(int slot) const;
    // Shown buttons that lie outside the window (end of [Buttons]), slots no program uses (after the menu is
    // walked, told among [Buttons]), a welcome window too small for its buttons ([Window]); check_layout.cpp.
    void CheckButtonPlaces();
    void CheckUnusedSlots();
    void CheckWelcomeSize();
    void CheckFontsAndColors();
    void CheckMessages();
    void CheckMusic();
    void CheckPictures();
    void CheckMenu();
    // The Windows autostart file beside the configuration: a lumirra.exe it starts that the disc does not have.
    void CheckAutorun();
    void CheckSection(int number);
    void CheckProgram(std::string_view section, int sectionNumber, int program);

    IniReader* m_reader = nullptr;
    DiscFiles m_files;
    QString m_shownFile;
    Options m_options;
    Report m_report;
    // The files already in the report's pictures and tracks.
    QSet<QString> m_listedPictures;
    QSet<QString> m_listedTracks;
    std::string m_buttonActions[8]; // "N" for an unused slot, else the action letter ("" when none)
    // The shell's model of the file and its layout in the modes it can show (windowed, full screen).
    struct ModeLayout
    {
        bool fullScreen = false;
        LayoutResult layout;
    };
    std::optional<shell::ShellModel> m_shellModel;
    std::vector<ModeLayout> m_layouts;
    // Filled by CheckProgram: the slots some program has a target for (anything but "N"), the programs met.
    std::array<bool, 8> m_slotUsed{};
    int m_programsSeen = 0;
    bool m_programsSkipped = false; // a section over the limit was not walked
    std::size_t m_buttonsEnd = 0; // where the findings of [Buttons] end
    bool m_lookForFiles = true;
};

} // namespace disc_check
