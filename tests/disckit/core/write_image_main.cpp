// Writes the image of a folder with the disc kit's image writer: write_image FOLDER IMAGE. The Windows tree's
// same-tree test runs it under Wine and reads what it wrote with xorriso on the build machine.

#include "common/core/native_file.h"
#include "disckit/core/iso_image.h"

#include <cstdio>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_image FOLDER IMAGE\n");
        return 2;
    }
    iso_image::ImageRequest request;
    request.folder = native_file::ToUtf8(argv[1]);
    request.image = native_file::ToUtf8(argv[2]);
    request.volumeId = "SAME_TREE";
    const iso_image::ImageResult result = iso_image::WriteImage(request);
    if (result.status != iso_image::ImageResult::Status::Built) {
        std::fprintf(stderr, "write_image: %s\n", result.error.c_str());
        return 1;
    }
    return 0;
}
