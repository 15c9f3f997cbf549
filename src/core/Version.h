#pragma once

namespace Qor {
// The engine version printed at start-up and written at the head of every run log.
inline constexpr const char* engineVersion = "v2.13-4-g5e4207ab";
} // namespace Qor
