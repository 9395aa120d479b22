/*
 * Scales an integer by a fraction through a 64-bit product.
 */
#include "shell/core/picture_units.h"

#include <cstdlib>

namespace shell {

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return 0;
    const long long product = static_cast<long long>(a) * b;
    const long long divisor = std::llabs(static_cast<long long>(c));
    const bool negative = (product < 0) != (c < 0);
    // Half the divisor is added to the magnitude: 7 x 1 / 2 gives (7 + 1) / 2 = 4, and -7 gives
    // -4.
    const long long magnitude = (std::llabs(product) + divisor / 2) / divisor;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace shell
