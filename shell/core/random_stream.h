#pragma once

#include <cstdint>

// The program's one stream of pseudo-random numbers, the classic linear congruential generator:
// state = state x 214013 + 2531011 (mod 2^32); a draw is (state / 65536) mod 32768, a value 0..32767.
//
// The state is 1 when the program starts and the program never reseeds it, so the same configuration and
// window size give the same textures at every start. Everything that consumes it (the button textures of a
// layout pass, in their fixed order) runs on the GUI thread; the stream has no lock.
class RandomStream
{
public:
    static constexpr std::uint32_t kStartState = 1;
    static constexpr int kMaxDraw = 32767;

    // The stream the whole program shares.
    static RandomStream& Program();

    // Next value, 0..32767.
    int Draw()
    {
        m_state = m_state * 214013u + 2531011u;
        return int((m_state >> 16) & 0x7fff);
    }

    std::uint32_t State() const { return m_state; }
    // Test hook and tool hook: restarts the stream from state (kStartState is a fresh program start).
    void Seed(std::uint32_t state) { m_state = state; }

private:
    std::uint32_t m_state = kStartState;
};
