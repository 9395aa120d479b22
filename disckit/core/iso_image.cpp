#include "disckit/core/iso_image.h"

#include "common/core/atomic_file.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <locale.h>
#endif

namespace iso_image {

namespace {

namespace fs = std::filesystem;

struct Item
{
    std::string relative; // "/" between names
    std::string native; // the file's own path, UTF-8
    enum class Type { File, Folder, Link } type = Type::File;
    std::uint64_t size = 0;
    std::time_t modified = 0;
    bool executable = false;
};

bool IsStagingName(std::string_view name)
{
    constexpr std::string_view prefix = ".lumirra-lib.publishing-";
    if (!name.starts_with(prefix))
        return false;
    std::string_view rest = name.substr(prefix.size());
    if (rest.ends_with("-old"))
        rest.remove_suffix(4);
    return rest.size() == 6
        && std::all_of(rest.begin(), rest.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Every entry below folder, folders before what they hold, each folder's names sorted.
bool Collect(const std::string& folder, const std::string& relative, const ImageRequest& request,
             std::vector<Item>& items, std::string& error)
{
    std::vector<FolderEntry> entries;
    if (!ListFolder(folder, entries)) {
        error = "cannot read the folder " + folder;
        return false;
    }
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    for (const FolderEntry& entry : entries) {
        if (IsStagingName(entry.name) || IsSaveTemporaryName(entry.name))
            continue;
        Item item;
        item.relative = relative.empty() ? entry.name : relative + "/" + entry.name;
        item.native = folder + "/" + entry.name;
        item.modified = std::time_t(entry.modified);
        switch (entry.type) {
        case FolderEntry::Type::File:
            item.type = Item::Type::File;
            item.size = entry.size;
            item.executable = request.executable ? request.executable(item.relative) : entry.executable;
            break;
        case FolderEntry::Type::Folder:
            item.type = Item::Type::Folder;
            break;
        case FolderEntry::Type::Link:
#ifdef _WIN32
            continue; // a reparse point is no file of the disc's own
#else
            item.type = Item::Type::Link;
            break;
#endif
        case FolderEntry::Type::Other:
            continue; // pipes, sockets and devices are no part of a disc
        }
        items.push_back(item);
        if (item.type == Item::Type::Folder && !Collect(item.native, item.relative, request, items, error))
            return false;
    }
    return true;
}

#ifndef _WIN32
// libarchive converts names between the thread's character set and UTF-16 (Joliet); names here are UTF-8 whatever
// the program's locale says, so the writer runs in a UTF-8 one on this thread only.
class WriterLocale
{
public:
    WriterLocale()
        : m_locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr))
    {
        if (m_locale)
            m_previous = uselocale(m_locale);
    }
    ~WriterLocale()
    {
        if (m_locale) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }
    WriterLocale(const WriterLocale&) = delete;
    WriterLocale& operator=(const WriterLocale&) = delete;

private:
    locale_t m_locale = nullptr;
    locale_t m_previous = nullptr;
};
#else
// On Windows libarchive keeps every name in the code page that the C runtime's locale names, besides UTF-16: the
// Rock Ridge names (what Linux reads) are written in it, and a name it cannot hold is taken for the image's root
// and its file dropped. The runtime here (msvcrt) has no UTF-8 locale to set, and its "C" locale holds Latin-1 at
// best. So while the writer runs on this thread, the locale it asks for (setlocale(LC_CTYPE, nullptr), all that
// libarchive reads to choose its code page) reads as a UTF-8 one: the build links setlocale through
// __wrap_setlocale below (-Wl,--wrap=setlocale, disckit/CMakeLists.txt), which answers so only then.
thread_local bool t_utf8Names = false;

class WriterLocale
{
public:
    WriterLocale() { t_utf8Names = true; }
    ~WriterLocale() { t_utf8Names = false; }
    WriterLocale(const WriterLocale&) = delete;
    WriterLocale& operator=(const WriterLocale&) = delete;
};
#endif

// The image's bytes go to out; the progress counts them (the second half of the work) and a cancel stops them.
struct Output
{
    std::ofstream out;
    const ImageRequest* request = nullptr;
    std::uint64_t expected = 1; // about the image's size
    std::uint64_t written = 0;
    int lastPercent = -1;
    bool cancelled = false;

    void Report(std::uint64_t done, std::uint64_t total)
    {
        const int percent = int(std::min<std::uint64_t>(100, done * 100 / std::max<std::uint64_t>(total, 1)));
        if (percent != lastPercent && request->progress) {
            lastPercent = percent;
            request->progress(percent);
        }
    }
};

la_ssize_t WriteOut(struct archive* archive, void* data, const void* buffer, size_t length)
{
    Output& output = *static_cast<Output*>(data);
    if (output.request->cancelled && output.request->cancelled()) {
        output.cancelled = true;
        archive_set_error(archive, ECANCELED, "cancelled");
        return -1;
    }
    output.out.write(static_cast<const char*>(buffer), std::streamsize(length));
    if (!output.out) {
        archive_set_error(archive, EIO, "cannot write the image");
        return -1;
    }
    output.written += length;
    output.Report(output.expected + output.written, 2 * output.expected);
    return la_ssize_t(length);
}

struct ArchiveFree
{
    void operator()(struct archive* archive) const { archive_write_free(archive); }
};
struct EntryFree
{
    void operator()(struct archive_entry* entry) const { archive_entry_free(entry); }
};

std::string ErrorOf(struct archive* archive, const std::string& what)
{
    const char* text = archive_error_string(archive);
    return what + (text ? std::string(": ") + text : std::string());
}

bool SetName(struct archive_entry* entry, const std::string& utf8)
{
#ifdef _WIN32
    std::wstring wide = NativePath(utf8).native();
    std::replace(wide.begin(), wide.end(), L'\\', L'/');
    if (wide.empty())
        return false;
    archive_entry_copy_pathname_w(entry, wide.c_str());
#else
    if (archive_entry_update_pathname_utf8(entry, utf8.c_str()) == 0)
        return false;
#endif
    // A name the writer cannot read back would be taken for the image's root, and its file lost.
    const char* stored = archive_entry_pathname(entry);
    return stored != nullptr && stored[0] != '\0';
}

} // namespace

ImageResult WriteImage(const ImageRequest& request)
{
    ImageResult result;
    const auto cancelled = [&] { return request.cancelled && request.cancelled(); };
    const WriterLocale locale;
    std::vector<Item> items;
    if (!Collect(request.folder, std::string(), request, items, result.error))
        return result;

    Output output;
    output.request = &request;
    for (const Item& item : items)
        output.expected += item.size;
    output.out.open(NativePath(request.image), std::ios::binary | std::ios::trunc);
    if (!output.out) {
        result.error = "cannot write " + request.image;
        return result;
    }

    std::unique_ptr<struct archive, ArchiveFree> archive(archive_write_new());
    struct archive* a = archive.get();
    const auto option = [&](const char* key, const char* value) {
        return archive_write_set_format_option(a, "iso9660", key, value) >= ARCHIVE_WARN;
    };
    // The modes are made here (strict keeps them as given): the writer's own "useful" form marks every file
    // executable on Windows.
    if (archive_write_set_format_iso9660(a) != ARCHIVE_OK || !option("iso-level", "3") || !option("joliet", "long")
        || !option("rockridge", "strict") || !option("volume-id", request.volumeId.c_str())
        || archive_write_set_bytes_in_last_block(a, 1) != ARCHIVE_OK
        || archive_write_open2(a, &output, nullptr, &WriteOut, nullptr, nullptr) != ARCHIVE_OK) {
        result.error = ErrorOf(a, "cannot start the image");
        return result;
    }

    // The first half of the work: the files' bytes, which the writer gathers before it lays out the image.
    std::vector<char> buffer(1 << 20);
    std::uint64_t read = 0;
    for (const Item& item : items) {
        if (cancelled()) {
            result.status = ImageResult::Status::Cancelled;
            return result;
        }
        std::unique_ptr<struct archive_entry, EntryFree> entry(archive_entry_new());
        struct archive_entry* e = entry.get();
        if (!SetName(e, item.relative)) {
            result.error = "cannot name " + item.relative + " in the image: the name is no UTF-8";
            return result;
        }
        archive_entry_set_uid(e, 0);
        archive_entry_set_gid(e, 0);
        archive_entry_set_mtime(e, item.modified, 0);
        archive_entry_set_nlink(e, 1);
        std::ifstream in;
        switch (item.type) {
        case Item::Type::Folder:
            archive_entry_set_filetype(e, AE_IFDIR);
            archive_entry_set_perm(e, 0555);
            break;
        case Item::Type::Link: {
            std::error_code failure;
            const fs::path target = fs::read_symlink(NativePath(item.native), failure);
            if (failure) {
                result.error = "cannot read the link " + item.relative + ": " + failure.message();
                return result;
            }
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_perm(e, 0777);
            archive_entry_update_symlink_utf8(e, Utf8Path(target).c_str());
            break;
        }
        case Item::Type::File:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_perm(e, item.executable ? 0555 : 0444);
            archive_entry_set_size(e, la_int64_t(item.size));
            in.open(NativePath(item.native), std::ios::binary);
            if (!in) {
                result.error = "cannot read " + item.relative;
                return result;
            }
            break;
        }
        if (archive_write_header(a, e) < ARCHIVE_WARN) {
            result.error = ErrorOf(a, "cannot add " + item.relative + " to the image");
            return result;
        }
        if (item.type != Item::Type::File)
            continue;
        std::uint64_t left = item.size;
        while (left > 0) {
            in.read(buffer.data(), std::streamsize(std::min<std::uint64_t>(left, buffer.size())));
            const std::streamsize got = in.gcount();
            if (got <= 0) {
                result.error = "cannot read " + item.relative + " (it is shorter than it was)";
                return result;
            }
            if (archive_write_data(a, buffer.data(), std::size_t(got)) != got) {
                result.error = ErrorOf(a, "cannot add " + item.relative + " to the image");
                return result;
            }
            left -= std::uint64_t(got);
            read += std::uint64_t(got);
            output.Report(read, 2 * output.expected);
            if (left > 0 && cancelled()) {
                result.status = ImageResult::Status::Cancelled;
                return result;
            }
        }
    }
    // The second half: the writer lays out the image and writes it.
    const int closed = archive_write_close(a);
    if (output.cancelled) {
        result.status = ImageResult::Status::Cancelled;
        return result;
    }
    if (closed != ARCHIVE_OK) {
        result.error = ErrorOf(a, "cannot write the image");
        return result;
    }
    output.out.close();
    if (!output.out) {
        result.error = "cannot write " + request.image;
        return result;
    }
    if (request.progress && output.lastPercent != 100)
        request.progress(100);
    result.status = ImageResult::Status::Built;
    return result;
}

} // namespace iso_image

#ifdef _WIN32
extern "C" char* __real_setlocale(int category, const char* locale);

extern "C" char* __wrap_setlocale(int category, const char* locale)
{
    // The name's code page after its last dot is all libarchive looks at ("utf8": UTF-8).
    static char utf8[] = "C.utf8";
    if (locale == nullptr && iso_image::t_utf8Names && (category == LC_CTYPE || category == LC_ALL))
        return utf8;
    return __real_setlocale(category, locale);
}
#endif
