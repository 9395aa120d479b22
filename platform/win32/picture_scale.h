#pragma once

#include "platform/win32/picture_decoder.h"

namespace win32 {

// The picture resampled to width x height (both at least 1): each target pixel averages the source pixels it
// covers when shrinking and blends its nearest neighbours when growing, per direction. Premultiplied colour keeps
// transparent edges clean. An empty picture or size gives an empty result.
PicturePixels ScalePicture(const PicturePixels& source, int width, int height);

} // namespace win32
