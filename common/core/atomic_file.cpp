#include "atomic_file.h"

#include "native_file.h"

#include <algorithm>
#include <memory>
#include <new>
#include <random>

namespace {

constexpr std::string_view kSavingInfix = ".saving-";
constexpr std::size_t kTemporarySuffixLength = 6;
constexpr std::string_view kTemporaryLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::function<bool(const std::string&)>& SaveInterrupt()
{
    static std::function<bool(const std::string&)> hook;
    return hook;
}

// A NUL would end the name early at the system and so name another file.
bool Usable(const std::string& path)
{
    return !path.empty() && path.find('\0') == std::string::npos;
}

// The start of every temporary name of the file called name: ".name.saving-".
std::string TemporaryPrefix(std::string_view name)
{
    return "." + std::string(name) + std::string(kSavingInfix);
}

// Removes what saves of the file called name in folder left behind when they were killed.
void RemoveAbandonedTemporaries(const std::string& folder, std::string_view name)
{
    const std::string prefix = TemporaryPrefix(name);
    for (const std::string& found : native_file::NamesStartingWith(folder, prefix)) {
        if (found.size() == prefix.size() + kTemporarySuffixLength && IsSaveTemporaryName(found))
            native_file::RemoveIfAbandoned(folder + found);
    }
}

// Hands consume the file's bytes piece by piece up to its end or the first read error. False after a read error:
// what came so far is not the whole file.
bool ReadPieces(native_file::File& file, std::size_t pieceSize, const std::function<void(std::string_view)>& consume)
{
    const auto buffer = std::make_unique_for_overwrite<char[]>(pieceSize);
    std::int64_t got = 0;
    while ((got = file.Read(buffer.get(), pieceSize)) > 0)
        consume(std::string_view(buffer.get(), std::size_t(got)));
    return got == 0;
}

} // namespace

bool PathExists(const std::string& path)
{
    return Usable(path) && native_file::Exists(path);
}

bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries)
{
    entries.clear();
    return Usable(folder) && native_file::ListFolder(folder, entries);
}

bool ReadFileInPieces(const std::string& path, std::size_t pieceSize,
                      const std::function<void(std::string_view)>& consume)
{
    if (!Usable(path))
        return false;
    native_file::File file = native_file::OpenForReading(path);
    if (!file.IsOpen())
        return false;
    return ReadPieces(file, pieceSize, consume);
}

bool ReadFileHead(const std::string& path, std::size_t maxBytes, std::string& head, std::uint64_t& size)
{
    if (!Usable(path))
        return false;
    native_file::File file = native_file::OpenForReading(path);
    if (!file.IsOpen())
        return false;
    const std::int64_t whole = file.Size();
    size = whole > 0 ? std::uint64_t(whole) : 0;
    head.resize(maxBytes);
    std::size_t filled = 0;
    while (filled < maxBytes) {
        const std::int64_t got = file.Read(head.data() + filled, maxBytes - filled);
        if (got <= 0)
            break;
        filled += std::size_t(got);
    }
    head.resize(filled);
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& text)
{
    if (!Usable(path))
        return false;
    native_file::File file = native_file::OpenForReading(path);
    if (!file.IsOpen())
        return false;
    std::string read;
    try {
        // One allocation for the usual case; a file that grows meanwhile is still read to its end.
        const std::int64_t size = file.Size();
        if (size > 0 && std::uint64_t(size) < read.max_size())
            read.reserve(std::size_t(size));
        if (!ReadPieces(file, std::size_t(1) << 16, [&read](std::string_view piece) { read.append(piece); }))
            return false;
    } catch (const std::bad_alloc&) {
        // A file too large for memory is reported like one that cannot be read.
        std::string().swap(text);
        return false;
    }
    text = std::move(read);
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view data)
{
    if (!Usable(path))
        return false;
    // Through links to the file they name, so that the links stay links.
    const std::string target = native_file::FinalTarget(path);
    if (native_file::IsDirectory(target) || native_file::IsReadOnly(target))
        return false;
    const std::size_t nameStart = native_file::NameStart(target);
    const std::string folder = target.substr(0, nameStart);
    const std::string name = target.substr(nameStart);
    if (name.empty())
        return false;

    RemoveAbandonedTemporaries(folder, name);

    // A name of its own, made exclusively, so that two saves never share one temporary and none is ever an
    // existing file.
    const std::string prefix = folder + TemporaryPrefix(name);
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, kTemporaryLetters.size() - 1);
    std::string temporary;
    native_file::File file;
    for (int attempt = 0; attempt < 16 && !file.IsOpen(); ++attempt) {
        temporary = prefix;
        for (std::size_t i = 0; i < kTemporarySuffixLength; ++i)
            temporary += kTemporaryLetters[letter(random)];
        bool nameTaken = false;
        file = native_file::CreateNew(temporary, nameTaken);
        if (!nameTaken)
            break;
    }
    if (!file.IsOpen())
        return false;

    file.TakePermissionsOf(target);
    // On the disk before the rename makes it the file's content, so that a crash cannot leave an empty or partial
    // file in the old one's place.
    bool ok = file.WriteAll(data) && file.FlushToDisk();
    if (ok && SaveInterrupt() && !SaveInterrupt()(temporary))
        return false;
    // Closed first: Windows renames no file that is open without delete sharing, even to its own opener.
    file.Close();
    ok = ok && native_file::Rename(temporary, target);
    if (!ok) {
        native_file::Remove(temporary);
        return false;
    }
    native_file::FlushFolder(folder);
    return true;
}

bool IsReadOnlyFile(const std::string& path)
{
    return Usable(path) && native_file::IsReadOnly(native_file::FinalTarget(path));
}

bool RenameReplacing(const std::string& from, const std::string& to)
{
    if (!Usable(from) || !Usable(to) || !native_file::Rename(from, to))
        return false;
    native_file::FlushFolder(to.substr(0, native_file::NameStart(to)));
    return true;
}

bool IsSaveTemporaryName(std::string_view name)
{
    // "." + at least one character + ".saving-" + six letters or digits.
    const std::size_t minimum = 2 + kSavingInfix.size() + kTemporarySuffixLength;
    if (name.size() < minimum || name.front() != '.')
        return false;
    const std::string_view suffix = name.substr(name.size() - kTemporarySuffixLength);
    const std::string_view infix
        = name.substr(name.size() - kTemporarySuffixLength - kSavingInfix.size(), kSavingInfix.size());
    return infix == kSavingInfix && std::all_of(suffix.begin(), suffix.end(), [](char c) {
               return kTemporaryLetters.find(c) != std::string_view::npos;
           });
}

void SetSaveInterruptForTesting(std::function<bool(const std::string& temporary)> hook)
{
    SaveInterrupt() = std::move(hook);
}
