/*
 * Resamples a picture with two tables of weights worked out beforehand, one for the columns and
 * one for the rows. For each target row, the source rows that bear on it are brought to the target
 * width and added, by their row weight, into one row of floats. That row is rounded to bytes once,
 * at the end, so rounding errors do not add up between the two directions.
 */
#include "platform/win32/picture_scale.h"

#include <algorithm>
#include <cmath>

namespace win32 {

namespace {

// The source pixels one target pixel takes, with their weights (summing to 1).
struct Taps
{
    // weights[k] belongs to source pixel first + k. TapsFor keeps these indices inside the source,
    // and ScalePicture reads by them without a check.
    int first = 0;
    std::vector<float> weights;
};

std::vector<Taps> TapsFor(int sourceSize, int targetSize)
{
    std::vector<Taps> taps(static_cast<std::size_t>(targetSize));
    // Source pixels per target pixel. Equal sizes give 1, and each target pixel then takes its one
    // source pixel with full weight.
    const double scale = double(sourceSize) / targetSize;
    for (int i = 0; i < targetSize; ++i) {
        Taps& t = taps[std::size_t(i)];
        if (scale >= 1.0) {
            // Shrinking: the share of each source pixel inside [i * scale, (i + 1) * scale).
            const double begin = i * scale;
            // From 10 to 4 pixels the scale is 2.5 and target 1 covers 2.5 to 5: source pixel 2
            // counts half, 3 and 4 whole, so the weights are 0.2, 0.4 and 0.4.
            const double end = std::min(double(sourceSize), (i + 1) * scale);
            t.first = int(std::floor(begin));
            for (int j = t.first; j < sourceSize && j < end; ++j)
                t.weights.push_back(float((std::min(end, j + 1.0) - std::max(begin, double(j))) / (end - begin)));
        } else {
            // Growing: the two nearest source pixels by distance of their centres.
            const double centre = (i + 0.5) * scale - 0.5;
            // From 2 to 4 pixels, target 1 has its centre at 0.25 and blends pixels 0 and 1 by
            // 0.75 and 0.25. Target 0 lies at -0.25, where both neighbours clamp to pixel 0 and
            // one full weight remains.
            const int left = int(std::floor(centre));
            const float right = float(centre - left);
            const int a = std::clamp(left, 0, sourceSize - 1);
            const int b = std::clamp(left + 1, 0, sourceSize - 1);
            t.first = a;
            if (a == b) {
                t.weights = { 1.0f };
            } else {
                t.weights = { 1.0f - right, right };
            }
        }
    }
    return taps;
}

} // namespace

PicturePixels ScalePicture(const PicturePixels& source, int width, int height)
{
    PicturePixels target;
    // The buffer is measured against the stated size as well, because the loops below address its
    // rows by that size.
    if (source.IsEmpty() || width <= 0 || height <= 0
        || source.bgra.size() < std::size_t(source.width) * source.height * 4)
        return target;
    target.width = width;
    target.height = height;
    target.bgra.resize(std::size_t(width) * height * 4);
    const std::vector<Taps> across = TapsFor(source.width, width);
    const std::vector<Taps> down = TapsFor(source.height, height);
    std::vector<float> sum(std::size_t(width) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const Taps& vertical = down[std::size_t(y)];
        for (std::size_t k = 0; k < vertical.weights.size(); ++k) {
            const std::uint8_t* line = source.bgra.data() + std::size_t(vertical.first + int(k)) * source.width * 4;
            for (int x = 0; x < width; ++x) {
                const Taps& horizontal = across[std::size_t(x)];
                float b = 0, g = 0, r = 0, a = 0;
                for (std::size_t m = 0; m < horizontal.weights.size(); ++m) {
                    const std::uint8_t* p = line + std::size_t(horizontal.first + int(m)) * 4;
                    const float w = horizontal.weights[m];
                    b += p[0] * w;
                    g += p[1] * w;
                    r += p[2] * w;
                    a += p[3] * w;
                }
                float* out = sum.data() + std::size_t(x) * 4;
                const float w = vertical.weights[k];
                out[0] += b * w;
                out[1] += g * w;
                out[2] += r * w;
                out[3] += a * w;
            }
        }
        std::uint8_t* out = target.bgra.data() + std::size_t(y) * width * 4;
        // Float weights may sum to slightly more than 1; the clamp keeps such a result from
        // wrapping round in the byte.
        for (std::size_t i = 0; i < sum.size(); ++i)
            out[i] = std::uint8_t(std::clamp(std::lround(sum[i]), 0l, 255l));
    }
    return target;
}

} // namespace win32
