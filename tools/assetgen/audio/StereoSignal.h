#pragma once

#include <cstddef>
#include <vector>

// Two channels of float samples at 44.1 kHz, nominally in [-1, 1]. Mono sounds use only `left`
// and are written with one channel.
struct StereoSignal {
    std::vector<float> left;
    std::vector<float> right;

    StereoSignal() = default;
    explicit StereoSignal(std::size_t frames) : left(frames, 0.0f), right(frames, 0.0f) {}

    std::size_t frames() const { return left.size(); }

    void add(std::size_t frame, float l, float r)
    {
        left[frame] += l;
        right[frame] += r;
    }

    void mixIn(const StereoSignal& other, float gain)
    {
        for (std::size_t i = 0; i < frames() && i < other.frames(); ++i) {
            left[i] += other.left[i] * gain;
            right[i] += other.right[i] * gain;
        }
    }
};
