#include "disckit/core/iso_image.h"

#include "common/core/atomic_file.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#ifndef _WIN32
#include <clocale>
#include <locale.h>
#endif

namespace iso_image {

namespace {

namespace fs = std::filesystem;

struct Item
{
    std::string relative; // "/" between names
    fs::path native;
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

std::time_t TimeOf(fs::file_time_type time)
{
    // Through the distance from now: clock_cast is not in every standard library yet.
    const auto system = std::chrono::system_clock::now()
        + std::chrono::duration_cast<std::chrono::system_clock::duration>(time - fs::file_time_type::clock::now());
    return std::chrono::system_clock::to_time_t(system);
}

// Every entry below folder, folders before what they hold, each folder's names sorted.
bool Collect(const fs::path& folder, const std::string& relative, const ImageRequest& request, std::vector<Item>& items,
             std::string& error)
{
    std::error_code failure;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(folder, failure); !failure && it != fs::directory_iterator(); it.increment(failure))
        entries.push_back(*it);
    if (failure) {
        error = "cannot read the folder " + Utf8Path(folder) + ": " + failure.message();
        return false;
    }
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    for (const fs::directory_entry& entry : entries) {
        const std::string name = Utf8Path(entry.path().filename());
        if (IsStagingName(name) || IsSaveTemporaryName(name))
            continue;
        Item item;
        item.relative = relative.empty() ? name : relative + "/" + name;
        item.native = entry.path();
        const fs::file_status status = entry.symlink_status(failure);
        if (failure) {
            error = "cannot read " + Utf8Path(entry.path()) + ": " + failure.message();
            return false;
        }
        if (fs::is_symlink(status))
            item.type = Item::Type::Link;
        else if (fs::is_directory(status))
            item.type = Item::Type::Folder;
        else if (fs::is_regular_file(status))
            item.type = Item::Type::File;
        else
            continue; // pipes, sockets and devices are no part of a disc
        const fs::file_time_type modified = fs::last_write_time(entry.path(), failure);
        item.modified = failure ? 0 : TimeOf(modified);
        failure.clear();
        if (item.type == Item::Type::File) {
            item.size = entry.file_size(failure);
            if (failure) {
                error = "cannot read " + Utf8Path(entry.path()) + ": " + failure.message();
                return false;
            }
            if (request.executable)
                item.executable = request.executable(item.relative);
#ifndef _WIN32
            else
                item.executable
                    = (status.permissions() & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec))
                    != fs::perms::none;
#endif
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
class Utf8Locale
{
public:
    Utf8Locale()
        : m_locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr))
    {
        if (m_locale)
            m_previous = uselocale(m_locale);
    }
    ~Utf8Locale()
    {
        if (m_locale) {
            uselocale(m_previous);
            freelocale(m_locale);
        }
    }
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;

private:
    locale_t m_locale = nullptr;
    locale_t m_previous = nullptr;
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
    // libarchive's narrow names are the system's code page on Windows, which cannot hold every name.
    std::wstring wide = NativePath(utf8).native();
    std::replace(wide.begin(), wide.end(), L'\\', L'/');
    archive_entry_copy_pathname_w(entry, wide.c_str());
    return !wide.empty();
#else
    return archive_entry_update_pathname_utf8(entry, utf8.c_str()) != 0;
#endif
}

} // namespace

ImageResult WriteImage(const ImageRequest& request)
{
    ImageResult result;
    const auto cancelled = [&] { return request.cancelled && request.cancelled(); };
#ifndef _WIN32
    const Utf8Locale utf8;
#endif
    std::vector<Item> items;
    if (!Collect(NativePath(request.folder), std::string(), request, items, result.error))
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
            result.error = "cannot name " + item.relative + " in the image";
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
            const fs::path target = fs::read_symlink(item.native, failure);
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
            in.open(item.native, std::ios::binary);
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
