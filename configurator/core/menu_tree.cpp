/*
 * Stores the menu in vectors that grow on demand, with the visible counts held apart from the
 * storage. A count can therefore exceed what is stored, and stored entries can lie hidden beyond a
 * count. Const readers go through FindPlace and fall back to empty values, while writers go
 * through Place or the non-const Program, which create what is missing. The editing commands check
 * indexes against the counts first, then make sure the storage exists before they rotate or swap.
 */
#include "configurator/core/menu_tree.h"

#include <algorithm>
#include <utility>

namespace {

bool InPlaces(int index, int limit)
{
    return index >= 0 && index < limit;
}

// One shared object, so the reference returned for a missing entry stays valid after the call.
const ProgramEntry& EmptyProgram()
{
    static const ProgramEntry empty;
    return empty;
}

} // namespace

int MenuTree::ProgramCount(int section) const
{
    if (!InPlaces(section, m_sectionCount))
        return 0;
    const SectionPlace* place = FindPlace(section);
    return place ? place->programCount : 0;
}

// Changes only the number. Raising it from 2 to 5 allocates nothing, so sections 2 to 4 may have
// no storage until something is written to them.
void MenuTree::SetSectionCount(int count)
{
    m_sectionCount = std::clamp(count, 0, kMaxSections);
}

void MenuTree::SetProgramCount(int section, int count)
{
    if (!InPlaces(section, kMaxSections))
        return;
    SectionPlace& place = Place(section);
    place.programCount = std::clamp(count, 0, kMaxPrograms);
    place.programs.reserve(static_cast<std::size_t>(place.programCount)); // filled next, one by one
}

const std::string& MenuTree::SectionName(int section) const
{
    static const std::string empty;
    const SectionPlace* place = FindPlace(section);
    return place ? place->name : empty;
}

void MenuTree::SetSectionName(int section, std::string name)
{
    if (InPlaces(section, kMaxSections))
        Place(section).name = std::move(name);
}

const ProgramEntry& MenuTree::Program(int section, int program) const
{
    const SectionPlace* place = FindPlace(section);
    if (!place || !InPlaces(program, static_cast<int>(place->programs.size())))
        return EmptyProgram();
    return place->programs[static_cast<std::size_t>(program)];
}

// Calling this can grow the section's list, which invalidates references to its programs obtained
// earlier.
ProgramEntry& MenuTree::Program(int section, int program)
{
    // Out-of-range places are a caller's bug; clamp so that it cannot write outside the grid.
    SectionPlace& place = Place(std::clamp(section, 0, kMaxSections - 1));
    const std::size_t index = static_cast<std::size_t>(std::clamp(program, 0, kMaxPrograms - 1));
    if (place.programs.size() <= index)
        place.programs.resize(index + 1);
    return place.programs[index];
}

TreeEdit MenuTree::AddSection(const std::string& name)
{
    if (name.empty())
        return TreeEdit::EmptyName;
    if (m_sectionCount >= kMaxSections)
        return TreeEdit::LimitReached;
    SectionPlace& place = Place(m_sectionCount);
    place.name = name;
    // The place may be left over from a deleted section. Its old programs stay stored but hidden,
    // and AddProgram clears each one as it is used again.
    place.programCount = 0;
    ++m_sectionCount;
    return TreeEdit::Done;
}

TreeEdit MenuTree::AddProgram(int section, const std::string& name)
{
    if (!InPlaces(section, m_sectionCount))
        return TreeEdit::NoSelection;
    if (name.empty())
        return TreeEdit::EmptyName;
    SectionPlace& place = Place(section);
    if (place.programCount >= kMaxPrograms)
        return TreeEdit::LimitReached;
    // The section already has storage from the Place call above, so this call can grow only its
    // program list and the reference place stays valid.
    ProgramEntry& entry = Program(section, place.programCount);
    entry = ProgramEntry();
    entry.name = name;
    ++place.programCount;
    return TreeEdit::Done;
}

TreeEdit MenuTree::RenameSection(int section, const std::string& name)
{
    if (!InPlaces(section, m_sectionCount))
        return TreeEdit::NoSelection;
    if (name.empty())
        return TreeEdit::EmptyName;
    Place(section).name = name;
    return TreeEdit::Done;
}

TreeEdit MenuTree::RenameProgram(int section, int program, const std::string& name)
{
    // ProgramCount gives 0 for a section outside the menu, so this one check covers both indexes.
    if (!InPlaces(program, ProgramCount(section)))
        return TreeEdit::NoSelection;
    if (name.empty())
        return TreeEdit::EmptyName;
    Program(section, program).name = name;
    return TreeEdit::Done;
}

TreeEdit MenuTree::DeleteSection(int section)
{
    if (!InPlaces(section, m_sectionCount))
        return TreeEdit::NoSelection;
    // Rotating keeps the removed section's storage as the place just past the new count.
    Place(m_sectionCount - 1);
    // Deleting B from A, B, C turns the order into A, C, B, and the lower count then hides B.
    std::rotate(m_sections.begin() + section, m_sections.begin() + section + 1, m_sections.begin() + m_sectionCount);
    --m_sectionCount;
    return TreeEdit::Done;
}

TreeEdit MenuTree::DeleteProgram(int section, int program)
{
    const int count = ProgramCount(section);
    if (!InPlaces(program, count))
        return TreeEdit::NoSelection;
    SectionPlace& place = Place(section);
    // Called for its growth alone, and before the iterators below are taken, as growing would
    // invalidate them.
    Program(section, count - 1);
    std::rotate(place.programs.begin() + program, place.programs.begin() + program + 1, place.programs.begin() + count);
    --place.programCount;
    return TreeEdit::Done;
}

TreeEdit MenuTree::MoveSection(int section, int delta)
{
    if (!InPlaces(section, m_sectionCount))
        return TreeEdit::NoSelection;
    const int other = section + (delta < 0 ? -1 : 1);
    if (!InPlaces(other, m_sectionCount))
        return TreeEdit::AtEdge;
    // Growing to the larger index makes both sections exist before they are swapped.
    Place(std::max(section, other));
    std::swap(m_sections[static_cast<std::size_t>(section)], m_sections[static_cast<std::size_t>(other)]);
    return TreeEdit::Done;
}

TreeEdit MenuTree::MoveProgram(int section, int program, int delta)
{
    const int count = ProgramCount(section);
    if (!InPlaces(program, count))
        return TreeEdit::NoSelection;
    const int other = program + (delta < 0 ? -1 : 1);
    if (!InPlaces(other, count))
        return TreeEdit::AtEdge;
    Program(section, std::max(program, other)); // grows the storage before references are taken
    std::vector<ProgramEntry>& programs = Place(section).programs;
    std::swap(programs[static_cast<std::size_t>(program)], programs[static_cast<std::size_t>(other)]);
    return TreeEdit::Done;
}

// Expects an index of 0 or more, which the callers check or clamp. Growth can move the sections,
// so a SectionPlace reference must not be kept across a call for a higher index.
MenuTree::SectionPlace& MenuTree::Place(int section)
{
    const std::size_t index = static_cast<std::size_t>(section);
    if (m_sections.size() <= index)
        m_sections.resize(index + 1);
    return m_sections[index];
}

// Looks at the storage and not at the section count: hidden sections are found, and a visible one
// that was never written gives null.
const MenuTree::SectionPlace* MenuTree::FindPlace(int section) const
{
    if (!InPlaces(section, static_cast<int>(m_sections.size())))
        return nullptr;
    return &m_sections[static_cast<std::size_t>(section)];
}
