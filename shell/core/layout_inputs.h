#pragma once

#include "shell/core/layout_pass.h"
#include "shell/core/shell_model.h"

// The layout pass's inputs as the main window takes them from its model, so that the window and the tools that
// report its layout place controls the same way.
//
// Sizes, gaps and the screen are clamped to +-9999 (the file's fields hold four digits) so that no product in
// the layout arithmetic can overflow whatever the file says.
LayoutInputs LayoutInputsFor(const shell::ShellModel& model, int screenWidth, int screenHeight, bool fullScreen);
