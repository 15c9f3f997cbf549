/*
 * Runs each side through eight parallel damped combs, then passes their sum through four
 * all-passes in series. The right side's lines are 23 samples longer before scaling by size, which
 * decorrelates the two sides. Each call continues from the state the last one left.
 */
#include "audio/Reverb.h"

#include <array>
#include <cmath>

namespace {
constexpr std::array<int, 8> combLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> allPassLengths = {556, 441, 341, 225};
constexpr int stereoSpread = 23;
constexpr float inputGain = 0.015f;
} // namespace

Reverb::Reverb(double size, double decay, double damping)
    : feedback(static_cast<float>(0.7 + 0.28 * decay)), damping(static_cast<float>(damping))
{
    auto build = [size](Channel& channel, int spread) {
        for (int length : combLengths) {
            // Size scales each length after the spread is added: size 1.6 turns the first left
            // comb's 1116 into 1786 and the right's 1139 into 1822.
            channel.combs.push_back({std::vector<float>(static_cast<std::size_t>(std::lround((length + spread) * size)), 0.0f)});
        }
        for (int length : allPassLengths) {
            channel.allPasses.push_back({std::vector<float>(static_cast<std::size_t>(std::lround((length + spread) * size)), 0.0f)});
        }
    };
    build(left, 0);
    build(right, stereoSpread);
}

float Reverb::processChannel(Channel& channel, float input)
{
    float sum = 0.0f;
    for (Comb& comb : channel.combs) {
        const float delayed = comb.line[comb.index];
        // The store is a one-pole low-pass inside the feedback loop, so higher damping dulls each
        // recirculation more.
        comb.store = delayed * (1.0f - damping) + comb.store * damping;
        comb.line[comb.index] = input + comb.store * feedback;
        if (++comb.index == comb.line.size()) {
            comb.index = 0;
        }
        sum += delayed;
    }
    for (AllPass& pass : channel.allPasses) {
        const float delayed = pass.line[pass.index];
        pass.line[pass.index] = sum + delayed * 0.5f;
        // The output is the delayed sample minus the input, with 0.5 as the all-pass gain.
        sum = delayed - sum;
        if (++pass.index == pass.line.size()) {
            pass.index = 0;
        }
    }
    return sum;
}

void Reverb::process(const StereoSignal& send, StereoSignal& out, float wet)
{
    for (std::size_t i = 0; i < send.frames() && i < out.frames(); ++i) {
        const float mono = (send.left[i] + send.right[i]) * inputGain;
        // Each side hears mostly its own channel, a little of the other: wide but not hollow.
        const float inL = mono + send.left[i] * inputGain * 0.5f;
        const float inR = mono + send.right[i] * inputGain * 0.5f;
        out.left[i] += processChannel(left, inL) * wet;
        out.right[i] += processChannel(right, inR) * wet;
    }
}
