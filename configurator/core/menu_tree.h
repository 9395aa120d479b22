#pragma once

// The menu of a project: an ordered list of at most kMaxSections sections, each an ordered list of at most
// kMaxPrograms programs.
//
// Places beyond the section count, or beyond a section's program count, are not part of the menu: they are
// never shown or written. Reading a file fills the tree without emptying it, so such places may still hold
// values of an earlier file; raising a count makes them visible again, which is what reading relies on, while
// Add... always hands out a cleared place. Storage grows on demand; an entry never set reads as empty.

#include <array>
#include <string>
#include <vector>

// One program: twelve texts.
struct ProgramEntry
{
    std::string name;
    std::string dir; // folder relative to the project path, ending in a backslash
    std::array<std::string, 8> targets; // targets[k] is button k+1's file, relative to dir, or "N"
    std::string comment1;
    std::string comment2;
    bool operator==(const ProgramEntry&) const = default;
};

// Result of a tree edit; the editor turns the refusals into a message (see messages.h) or a beep.
enum class TreeEdit {
    Done,
    EmptyName, // add or rename without a name
    LimitReached, // the 101st section, or the 101st program of a section
    NoSelection, // the index does not name an entry of the menu
    AtEdge, // move up of the first or down of the last entry: beep only
};

class MenuTree
{
public:
    static constexpr int kMaxSections = 100;
    static constexpr int kMaxPrograms = 100;

    int SectionCount() const { return m_sectionCount; }
    // 0 for an index outside the section count.
    int ProgramCount(int section) const;

    // Counts are clamped to 0..100; places that become visible keep what they hold.
    void SetSectionCount(int count);
    void SetProgramCount(int section, int count); // section 0..kMaxSections-1

    // Any place 0..kMaxSections-1 (and 0..kMaxPrograms-1), inside the counts or not.
    const std::string& SectionName(int section) const;
    void SetSectionName(int section, std::string name);
    const ProgramEntry& Program(int section, int program) const;
    ProgramEntry& Program(int section, int program);

    // Editing commands. Indexes name visible entries; anything else gives NoSelection and changes nothing.
    // AddSection appends a section with no programs; AddProgram appends a program with the name and eleven
    // empty values. Delete moves every later entry up one place with all its values; Move swaps with the
    // neighbour, all values included.
    TreeEdit AddSection(const std::string& name);
    TreeEdit AddProgram(int section, const std::string& name);
    TreeEdit RenameSection(int section, const std::string& name);
    TreeEdit RenameProgram(int section, int program, const std::string& name);
    TreeEdit DeleteSection(int section);
    TreeEdit DeleteProgram(int section, int program);
    TreeEdit MoveSection(int section, int delta); // delta -1 (up) or +1 (down)
    TreeEdit MoveProgram(int section, int program, int delta); // likewise

private:
    struct SectionPlace
    {
        std::string name;
        int programCount = 0;
        std::vector<ProgramEntry> programs; // grows on demand
    };

    SectionPlace& Place(int section);
    const SectionPlace* FindPlace(int section) const;

    int m_sectionCount = 0;
    std::vector<SectionPlace> m_sections; // grows on demand
};
