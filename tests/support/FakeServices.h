#pragma once

#include "tests/support/FakeEnvironment.h"
#include "tests/support/FakeMediaControl.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/FakeSystemShell.h"

// Test-only: the four recording fakes together, and the Services struct over them for a window under test.
struct FakeServices
{
    FakeSystemShell shell;
    FakeMediaControl media;
    FakePrompts prompts;
    FakeEnvironment environment;

    platform::Services All() { return { shell, media, prompts, environment }; }
};
