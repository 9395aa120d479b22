#pragma once

// The check's side of the rule in shell/core/quoted_path.h: a '"' in a program's folder that its folder or text
// button hands the file browser or the text editor, or in the target of a text button, ends the quotes the
// Windows shell puts around that path. No Windows file name holds one, and the shell refuses such a button with
// its file error on every system, so the check reports it as an error, whatever this disc's file system holds.

#include <QString>
#include <string>

namespace disc_check {

// The message for the folder dir (its Dir_ value as stored) of a program whose used slots have actions, when a
// folder or text button hands it on with a '"' in it; empty when none does.
QString QuotedFolderProblem(const std::string& dir, const std::string (&actions)[8], const bool (&used)[8]);

// The message for a used slot's target when its action hands the target on with a '"' in it; empty otherwise.
QString QuotedTargetProblem(const std::string& action, const std::string& target);

} // namespace disc_check
