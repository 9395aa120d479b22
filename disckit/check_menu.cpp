// DiscChecker: the menu's sections and programs, with every folder and button target they name.

#include "common/core/config_format.h"
#include "common/text_codec.h"
#include "disckit/check_quoting.h"
#include "disckit/check_text.h"
#include "disckit/check_values.h"
#include "disckit/check_walker.h"
#include "shell/core/shell_model.h"

#include <QCoreApplication>
#include <algorithm>

namespace disc_check {

namespace {

namespace keys = config_keys;

bool EndsWithSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'));
}

} // namespace

// Goes over the menu twice: first by number from 1 to the count, to find sections the menu shows
// but the file lacks, then by the names in the file, to find sections the count leaves out.
void DiscChecker::CheckMenu()
{
    // A negative count is taken as 0 and one above kMaxSections as kMaxSections, so the loops
    // below stay bounded whatever number is written.
    const int count = std::clamp(config::TextToInt(Get(keys::kAmountOfSections)), 0, shell::kMaxSections);
    for (int n = 1; n <= count; ++n) {
        if (m_reader->FindSection(keys::MenuSection(n)) >= 0) {
            CheckSection(n);
            continue;
        }
        // A run of missing sections is told once.
        int last = n;
        // With a count of 5 and sections 3 and 4 missing, last stops at 4 and one finding covers
        // both. Setting n to last afterwards makes the loop go on at 5.
        while (last < count && m_reader->FindSection(keys::MenuSection(last + 1)) < 0)
            ++last;
        const QString first = QString::fromStdString(keys::MenuSection(n));
        Add(Kind::MissingSection, { first, QString(), n - 1 },
            last == n ? Tr("The section is missing: the menu shows an entry without a title and without programs.")
                      : Tr("Sections %1 to %2 are missing: the menu shows entries without titles and without "
                           "programs.")
                            .arg(n)
                            .arg(last));
        n = last;
    }

    // Sections written but beyond the count are never shown.
    for (int s = 0; s < m_reader->SectionCount(); ++s) {
        const std::string& name = m_reader->SectionName(s);
        if (name.rfind(keys::kMenuSectionPrefix, 0) != 0)
            continue;
        const std::string digits = name.substr(keys::kMenuSectionPrefix.size());
        // Only a suffix of plain digits is a section number. At most nine digits pass, so the
        // largest, 999999999, fits an int and std::stoi cannot throw.
        if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int number = std::stoi(digits);
        // Comes before the range test, since 01 gives the number 1 and would pass there as a shown
        // section. A lone 0 is let through and then told as never shown, because the range starts
        // at 1.
        if (digits.size() > 1 && digits.front() == '0') {
            Add(Kind::NotRead, { QString::fromStdString(name), QString() },
                LeadingZeroMessage(name, keys::MenuSection(number)));
            continue;
        }
        if (number >= 1 && number <= count)
            continue;
        Add(Kind::NotRead, { QString::fromStdString(name), QString() },
            Tr("AmountOfSections is %1: this section is never shown.").arg(count));
    }
}

void DiscChecker::CheckSection(int number)
{
    const std::string name = keys::MenuSection(number);
    const QString section = QString::fromStdString(name);
    const int menuSection = number - 1;
    const Place countPlace{ section, text_codec::Name(keys::kAmountOfProgs.name), menuSection };
    const std::string countText = Get(name, keys::kAmountOfProgs.name);
    Misread(countPlace, CheckInteger(countText));
    const int declared = config::TextToInt(countText);
    if (declared > shell::kMaxPrograms)
        Add(Kind::OverLimit, countPlace,
            Tr("AmountOfProgs is %1, but a section holds at most %2 programs: the shell refuses to start and "
               "shows an error.")
                .arg(declared)
                .arg(shell::kMaxPrograms));
    if (declared > shell::kMaxPrograms) {
        m_programsSkipped = true;
        return; // the shell shows no menu at all: its programs do not matter yet
    }
    const int count = std::max(declared, 0);
    for (int i = 1; i <= count; ++i)
        CheckProgram(name, number, i);
    CheckUnreadNumbered(name, keys::kName.name, count,
                        Tr("AmountOfProgs is %1: programs written after it are never shown.").arg(count), menuSection);
}

void DiscChecker::CheckProgram(std::string_view sectionName, int sectionNumber, int program)
{
    const QString section = QString::fromStdString(std::string(sectionName));
    const auto place = [&](const keys::Key& key) {
        return Place{ section, QString::fromStdString(keys::ProgramKey(key, program)), sectionNumber - 1, program - 1 };
    };
    const auto get = [&](const keys::Key& key) { return Get(sectionName, keys::ProgramKey(key, program)); };
    if (get(keys::kName) == keys::kSeparatorName)
        return; // a separator: the shell ignores its other keys
    ++m_programsSeen;

    // The slots this program uses: shown buttons with a target.
    std::string targets[shell::kSlotCount];
    bool used[shell::kSlotCount] = {};
    bool usesFolder = false;
    bool gluesTargets = false;
    for (int k = 0; k < shell::kSlotCount; ++k) {
        targets[k] = get(*keys::kTargetKeys[k]);
        // The shell enables a slot for a program whose target is anything but N.
        if (!config::IsNotUsed(targets[k]))
            m_slotUsed[std::size_t(k)] = true;
        const std::string& action = m_buttonActions[k];
        if (action == "N" || config::IsNotUsed(targets[k]))
            continue;
        used[k] = true;
        if (action == "S" || action == "O" || action == "T" || action == "P")
            usesFolder = true;
        if (action == "T" || action == "P")
            gluesTargets = true;
    }
    if (!usesFolder)
        return;

    // The program's folder: targets are found below it.
    const keys::Key& dirKey = keys::kDir;
    const QString dir = text_codec::Decode(get(dirKey));
    if (const QString problem = QuotedFolderProblem(get(dirKey), m_buttonActions, used); !problem.isEmpty())
        Add(Kind::MissingFile, place(dirKey), problem);
    QString folderAsFound;
    if (!dir.isEmpty()) {
        const std::optional<PathLookup> folder = CheckPlace(place(dirKey), dir, Expect::Folder);
        if (!folder)
            return; // every target below it would be missing too
        folderAsFound = folder->storedAsFound;
        if (!EndsWithSeparator(dir) && gluesTargets)
            Add(Kind::FolderWithoutSeparator, place(dirKey),
                Tr("%1 does not end with a backslash: the shell puts text and picture targets right behind it, "
                   "as in %2.")
                    .arg(Quoted(dir), Quoted(dir + QStringLiteral("readme.txt"))));
    }

    for (int k = 0; k < shell::kSlotCount; ++k) {
        const std::string& action = m_buttonActions[k];
        if (action != "S" && action != "T" && action != "P")
            continue; // an unused slot, a folder button (the folder is checked above) or a dead button
        if (config::IsNotUsed(targets[k]))
            continue;
        const keys::Key& key = *keys::kTargetKeys[k];
        const QString target = text_codec::Decode(targets[k]);
        if (target.isEmpty()) {
            Add(Kind::EmptyName, place(key),
                Tr("No target is named: the button is enabled but has nothing to open. Write N to disable it."));
            continue;
        }
        if (IsAddress(target)) {
            // The shell opens files only: an address is looked for as a file in the program's folder.
            Add(Kind::MissingFile, place(key),
                Tr("%1 is an address, not a file of the disc: the shell opens files only, so the button does "
                   "nothing.")
                    .arg(Quoted(target)));
            continue;
        }
        if (const QString problem = QuotedTargetProblem(action, targets[k]); !problem.isEmpty()) {
            Add(Kind::MissingFile, place(key), problem);
            continue;
        }
        // Text and picture targets are glued to the folder as written; a started file is found inside it.
        QString stored;
        if (dir.isEmpty() || IsAbsolute(target))
            stored = target;
        else if (action == "S" || EndsWithSeparator(dir))
            stored = (EndsWithSeparator(folderAsFound) ? folderAsFound : folderAsFound + QLatin1Char('\\')) + target;
        else
            stored = dir + target;
        const std::optional<PathLookup> found = CheckPlace(place(key), stored, Expect::File);
        if (found && action == "P")
            CheckPicture(place(key), *found);
    }
}

} // namespace disc_check
