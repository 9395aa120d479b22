#pragma once

#include "shell/core/texture_generator.h"

#include <optional>
#include <string_view>

// The texture that a button style word selects, the word already in upper case:
//   "METAL" -> type 8, "HARDBUMP" -> type 7, "SOFTBUMP" -> type 6, each with granularity 8, highlight 10;
//   "NOISE" -> type 0 with granularity 33, highlight 10; no tint for any of them.
// Any other word gives nullopt: the buttons keep plain faces and GenerateTexture is not called at all.
//
// CShellDlg, in its layout pass after every control is placed:
//   if (const auto style = TextureStyleFor(styleWord))
//       for (int id : kTexturedButtonOrder) ButtonById(id)->GenerateTexture(*style);
std::optional<TextureParams> TextureStyleFor(std::string_view styleWord);
