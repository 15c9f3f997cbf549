/*
 * Supplies the width measure the text wrapper uses: a built-in fixed-advance fallback, or a
 * measure installed through an atomic pointer.
 */
#include "core/TextMeasure.h"

#include <atomic>

float FixedAdvanceTextMeasure::lineWidth(const std::string& line, unsigned int characterSize) const
{
    // Example: a 10-byte line at size 8 is 10 × 8 × 0.5 = 40 pixels; a multi-byte UTF-8 character
    // counts once per byte.
    return static_cast<float>(line.size()) * static_cast<float>(characterSize) * 0.5f;
}

namespace {
const FixedAdvanceTextMeasure fixedAdvanceMeasure;
std::atomic<const TextMeasure*> installedMeasure{nullptr};
} // namespace

namespace Qor {
const TextMeasure& textMeasure()
{
    const TextMeasure* measure = installedMeasure.load(std::memory_order_acquire);
    return measure ? *measure : fixedAdvanceMeasure;
}

void setTextMeasure(const TextMeasure* measure)
{
    installedMeasure.store(measure, std::memory_order_release);
}
} // namespace Qor
