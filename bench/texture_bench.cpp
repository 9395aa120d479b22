// Times the texture work of one layout pass, the ten button faces of the main window, at two button sizes and
// for each style word, against two floors measured in the same run:
//   memset: writing the same number of pixels once (the least any face generator must do);
//   draws:  one draw of the random stream per pixel, scaled to a noise term and stored (the least any of these
//           textures must do, since each pixel takes at least one draw in a fixed order).
// The contenders take turns round by round, so a slow phase of the machine hits all of them; the figures are
// medians in microseconds per layout pass.

#include "bench/bench_stats.h"
#include "shell/core/layout_pass.h"
#include "shell/core/random_stream.h"
#include "shell/core/texture_generator.h"
#include "shell/core/texture_style.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using bench::Median;

constexpr int kWarmUpRounds = 3;
constexpr int kRounds = 31;
const TextureColours kColours = { { 255, 255, 255 }, { 239, 239, 239 }, { 159, 159, 159 } };

struct Contender
{
    const char* name;
    int batch; // passes per timed sample, so that one sample lasts well above the clock's resolution
    std::function<bool()> pass;
    std::vector<double> micros;
};

} // namespace

int main()
{
    struct Size
    {
        int w, h, batch;
    };
    for (const Size& size : { Size{ 140, 25, 20 }, Size{ 400, 60, 4 } }) {
        const std::size_t buttonPixels = std::size_t(size.w) * size.h;
        const std::size_t pixels = kTexturedButtonOrder.size() * buttonPixels;
        std::vector<unsigned char> plain(pixels);
        unsigned char fillValue = 0;
        RandomStream& stream = RandomStream::Program();
        const int noiseDivisor = RandomStream::kMaxDraw / 16; // granularity 8

        std::vector<Contender> contenders;
        contenders.push_back({ "memset", size.batch * 50, [&] {
                                  std::memset(plain.data(), ++fillValue, plain.size());
                                  asm volatile("" : : "r"(plain.data()) : "memory"); // the stores must happen
                                  return true;
                              } });
        contenders.push_back({ "draws", size.batch, [&] {
                                  RandomStream local = stream;
                                  for (unsigned char& p : plain)
                                      p = static_cast<unsigned char>(local.Draw() / noiseDivisor);
                                  stream = local;
                                  asm volatile("" : : "r"(plain.data()) : "memory");
                                  return true;
                              } });
        std::vector<std::vector<TextureSurfaces>> faces;
        faces.reserve(4); // the passes keep references to their buttons
        for (const char* word : { "METAL", "HARDBUMP", "SOFTBUMP", "NOISE" }) {
            auto& buttons = faces.emplace_back(kTexturedButtonOrder.size());
            const TextureParams params = *TextureStyleFor(word);
            contenders.push_back({ word, size.batch, [&buttons, params, &size, &stream] {
                                      bool ok = true;
                                      for (TextureSurfaces& button : buttons)
                                          ok = GenerateTexture(button, size.w, size.h, 4, params, kColours, stream)
                                              && ok;
                                      return ok;
                                  } });
        }

        for (int round = 0; round < kWarmUpRounds + kRounds; ++round) {
            for (Contender& c : contenders) {
                const auto start = std::chrono::steady_clock::now();
                bool ok = true;
                for (int i = 0; i < c.batch; ++i)
                    ok = c.pass() && ok;
                const auto end = std::chrono::steady_clock::now();
                if (!ok) {
                    std::fprintf(stderr, "texture_bench: %s made no texture at %dx%d\n", c.name, size.w, size.h);
                    return 1;
                }
                if (round >= kWarmUpRounds)
                    c.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count() / c.batch);
            }
        }

        const double floorMemset = Median(contenders[0].micros);
        const double floorDraws = Median(contenders[1].micros);
        std::printf("texture_layout_pass %dx%d: memset=%.2fus draws=%.1fus", size.w, size.h, floorMemset, floorDraws);
        for (std::size_t i = 2; i < contenders.size(); ++i) {
            const double t = Median(contenders[i].micros);
            std::printf(" %s=%.1fus (memset x%.0f, draws x%.1f)", contenders[i].name, t, t / floorMemset,
                        t / floorDraws);
        }
        std::printf("\n");
    }
    return 0;
}
