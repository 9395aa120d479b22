#pragma once

// Writing a folder as an ISO 9660 image with libarchive's writer, the same on Linux and Windows: ISO level 3 (files
// of 4 GiB and more), Joliet with long names (what Windows reads: names of up to 103 characters, paths of up to 240
// bytes, see disckit/core/disc_names.h) and Rock Ridge (what Linux reads: every name exactly, the modes). Plain C++;
// paths are UTF-8.
//
// No zisofs: libarchive's writer (3.6) compresses every file or none, set once before the first entry (the
// zisofs-exclude its manual names is not in its code), and a disc's files that Windows reads must stay as they are.
// Linux reads an image with or without it the same; the image is only larger.
//
// Rock Ridge gets the modes a disc read by everyone needs, whoever wrote its files: owner and group root, every
// file readable by everyone, executable by everyone when executable says so, every folder readable and searchable
// by everyone, nothing writable.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace iso_image {

struct ImageRequest
{
    std::string folder; // the folder the image is made of
    std::string image; // the file to write; made or truncated
    std::string volumeId; // at most 32 characters of A-Z, 0-9 and _
    // Whether the file at the relative path ("/" between names) is executable; empty: its own mode says (POSIX),
    // nothing is (Windows).
    std::function<bool(const std::string& relative)> executable;
    // Each percentage as the image is written; may be empty.
    std::function<void(int)> progress;
    // Asked between files and between pieces of the image; true stops the image. May be empty.
    std::function<bool()> cancelled;
};

struct ImageResult
{
    enum class Status { Built, Cancelled, Failed };
    Status status = Status::Failed;
    std::string error; // libarchive's words or the file that failed, for Failed (not translated)
};

// Writes the image of request.folder to request.image. What is never part of a disc stays off it, in any folder:
// publishing's working folders (.lumirra-lib.publishing-XXXXXX and their -old form) and what killed saves left
// (.NAME.saving-XXXXXX). On Failed or Cancelled, request.image holds no image (the caller removes it).
ImageResult WriteImage(const ImageRequest& request);

} // namespace iso_image
