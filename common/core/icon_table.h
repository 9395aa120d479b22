#pragma once

// The table that turns an icon number of the configuration into one of the shell's icon resources. The shell draws
// its buttons by it, and the editor's icon viewer shows the same pictures by it.

#include <span>

namespace icons {

// The program's own icon (also the window icon).
constexpr int kProgramIconResource = 128;

// One row: the number an author types, the resource that shows.
struct IconEntry
{
    int number;
    int resource;
};

// Every row, by ascending number.
std::span<const IconEntry> IconTable();

// The icon resource for iconNumber: the table's entry when it has one, otherwise iconNumber itself (0 stays 0,
// which means no icon; a number that names no icon simply shows none).
int IconResourceFor(int iconNumber);

} // namespace icons
