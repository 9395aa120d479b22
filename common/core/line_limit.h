#pragma once

// How long a value may be so that its line is read whole. Every reader cuts a line after
// IniReader::kMaxLineLength characters and reads the rest as a line of its own, so a longer value would lose its
// end at the next Open and in the shell. The limit is in bytes as the file holds them (a Cyrillic letter is one
// byte in Windows-1251 and two in UTF-8).

#include "common/core/config_keys.h"

#include <cstddef>
#include <string_view>

// The most bytes a value of keyName ("Comment1_12") may hold: the line "keyName=value" within the line limit.
std::size_t MaxValueBytes(std::string_view keyName);

// The same for every key made from key: a program key at the largest program number (its line grows when the
// program moves down its section), a numbered global key as it is named.
std::size_t MaxValueBytes(const config_keys::Key& key);
