/*
 * Connects two layers that each have their own enums: the lambda given to ReadRegularFile turns
 * the opened kind into the shell's, has the shell's rule judge it and turns the verdict back into
 * a platform decision.
 */
#include "shell/win32/disc_files.h"

#include "shell/core/file_guard.h"

namespace win32 {

namespace {

shell::FileKind ToShell(OpenedKind kind)
{
    switch (kind) {
    case OpenedKind::Missing:
        return shell::FileKind::Missing;
    case OpenedKind::Regular:
        return shell::FileKind::Regular;
    case OpenedKind::Folder:
        return shell::FileKind::Folder;
    case OpenedKind::Other:
        break;
    }
    // Reached for Other and for a value outside the enum; with no default label, compilers can
    // still warn about an enumerator the switch lacks.
    return shell::FileKind::Other;
}

FileDecision ToPlatform(shell::FileVerdict verdict)
{
    switch (verdict) {
    case shell::FileVerdict::Read:
        return FileDecision::Read;
    case shell::FileVerdict::Missing:
        return FileDecision::Missing;
    case shell::FileVerdict::NotRegular:
        return FileDecision::NotRegular;
    case shell::FileVerdict::TooLarge:
        break;
    }
    return FileDecision::TooLarge;
}

} // namespace

FileRead ReadPictureFile(const std::string& path)
{
    return ReadRegularFile(
        path,
        [](OpenedKind kind, std::uint64_t size) { return ToPlatform(shell::JudgePictureFile(ToShell(kind), size)); },
        shell::kPictureFileLimit);
}

FileRead ReadWelcomeFile(const std::string& path)
{
    return ReadRegularFile(
        path, [](OpenedKind kind, std::uint64_t) { return ToPlatform(shell::JudgeWelcomeFile(ToShell(kind))); },
        shell::kWelcomeTextLimit);
}

} // namespace win32
