#pragma once

#include <cstddef>
#include <string>

// The largest configuration the shell accepts, written as the configurator writes it (CR LF lines, one empty
// line after each section): every global key set, 100 sections of 100 programs, every program key set, and
// both comments of every program kMaxConfigCommentLength characters long. The text is the same on every call.
std::string MakeMaxConfig();

constexpr int kMaxConfigSections = 100;
constexpr int kMaxConfigPrograms = 100;
constexpr std::size_t kMaxConfigCommentLength = 200;

// The value MakeMaxConfig gives Comment<pane>_<program> of Section_<section>, so a benchmark can check a parse.
std::string MaxConfigComment(int section, int program, int pane);
