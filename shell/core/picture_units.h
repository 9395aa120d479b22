#pragma once

// A picture's size is kept in hundredths of a millimetre (HIMETRIC) and turned into pixels at a resolution.
namespace shell {

inline constexpr int kHimetricPerInch = 2540;
// The resolution a picture file's own size is read at.
inline constexpr int kDefaultDpi = 96;

// a x b / c rounded half away from zero, as the system's MulDiv; 0 when c is 0.
int MulDiv(int a, int b, int c);

} // namespace shell
