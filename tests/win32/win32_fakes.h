#pragma once

// The shell's recording fakes (tests/support/core/recording_services.h) for the Windows shell's tests, with the
// About box's OpenUrl and the real folder check of the Win32 layer.

#include "platform/win32/Win32Files.h"
#include "platform/win32/win32_services.h"
#include "tests/support/core/recording_services.h"

#include <string>

namespace win32_test {

class RecordingShell : public recording::BasicRecordingShell<win32::SystemShell>
{
public:
    int urlResult = 33; // what OpenUrl answers

    int OpenUrl(const std::string& target) override
    {
        Record({ "url", target, {} }, "url " + target);
        return urlResult;
    }
};

using recording::FixedEnvironment;
using recording::RecordingMedia;
using recording::ScriptedPrompts;

struct FakeServices : recording::BasicFakeServices<RecordingShell, win32::Win32Files>
{
    win32::Services Services() { return win32::Services{ shell, media, prompts, environment, files }; }
};

} // namespace win32_test
