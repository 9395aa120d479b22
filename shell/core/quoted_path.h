#pragma once

// Which "T" and "O" actions the shell refuses before it starts the text editor or the file browser.
//
// On Windows the shell hands those programs the path in double quotes, so that blanks stay inside it. A '"' in
// the program's folder or in a "T" target would end the quoting there and hand the program several arguments
// (another file among them). No Windows file name holds a '"', so such an action names no file: it is refused
// with the shell's file error ("Can not open file " + the path, titled "Error") on every system, so that a disc
// behaves alike everywhere (the disc check reports the value as well).

#include "shell/core/run_action.h"

namespace shell {

// True when the path that plan's action hands its program holds a '"': folder + target for "T", the folder for
// "O". Other actions pass no quoted path and are never refused here.
bool BreaksQuoting(const ActionPlan& plan);

} // namespace shell
