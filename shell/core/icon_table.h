#pragma once

// The table that turns an icon number of the configuration into one of the shell's icon resources.
namespace shell {

// The program's own icon (also the window icon).
constexpr int kProgramIconResource = 128;

// The icon resource for iconNumber: the table's entry when it has one, otherwise iconNumber itself (0 stays 0,
// which means no icon; a number that names no icon simply shows none).
int IconResourceFor(int iconNumber);

} // namespace shell
