// Times the texture work of one layout pass, the ten button faces of the main window, at two button sizes,
// for each style word, and prints the medians with their ratio to a plain memset of the same pixel count
// (the floor: any face generator has to write every pixel at least once).

#include "shell/core/layout_pass.h"
#include "shell/core/random_stream.h"
#include "shell/core/texture_generator.h"
#include "shell/core/texture_style.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 31;
const TextureColours kColours = { { 255, 255, 255 }, { 239, 239, 239 }, { 159, 159, 159 } };

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Microseconds per call of pass, as the median of kRounds timed batches of `batch` calls.
template <typename Pass> double MedianMicros(int batch, Pass&& pass)
{
    std::vector<double> times;
    for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i)
            pass();
        const auto end = std::chrono::steady_clock::now();
        if (round >= kWarmUpRounds)
            times.push_back(std::chrono::duration<double, std::micro>(end - start).count() / batch);
    }
    return Median(times);
}

} // namespace

int main()
{
    struct Size
    {
        int w, h, batch;
    };
    for (const Size& size : { Size{ 140, 25, 40 }, Size{ 400, 60, 8 } }) {
        const std::size_t pixels = kTexturedButtonOrder.size() * std::size_t(size.w) * size.h;
        std::vector<unsigned char> floorBuffer(pixels);
        unsigned char value = 0;
        const double floor = MedianMicros(size.batch, [&] {
            std::memset(floorBuffer.data(), ++value, floorBuffer.size());
            // Keeps the stores: the compiler must assume the buffer is read.
            asm volatile("" : : "r"(floorBuffer.data()) : "memory");
        });

        std::printf("texture_layout_pass %dx%d: memset=%.2fus", size.w, size.h, floor);
        for (const char* word : { "METAL", "HARDBUMP", "SOFTBUMP", "NOISE" }) {
            const TextureParams params = *TextureStyleFor(word);
            std::vector<TextureSurfaces> buttons(kTexturedButtonOrder.size());
            RandomStream& stream = RandomStream::Program();
            bool ok = true;
            const double micros = MedianMicros(size.batch, [&] {
                for (TextureSurfaces& faces : buttons)
                    ok = GenerateTexture(faces, size.w, size.h, 4, params, kColours, stream) && ok;
            });
            if (!ok) {
                std::fprintf(stderr, "texture_bench: %s made no texture at %dx%d\n", word, size.w, size.h);
                return 1;
            }
            std::printf(" %s=%.1fus (x%.1f)", word, micros, micros / floor);
        }
        std::printf("\n");
    }
    return 0;
}
