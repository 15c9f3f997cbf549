#include "app/GameEmblem.h"

#include <cmath>
#include <cstdint>

namespace Qor {

std::vector<std::string> gameEmblem()
{
    constexpr int width = 80;
    constexpr int height = 31;
    std::vector<std::string> lines(height, std::string(width, ' '));

    // A sparse, fixed starfield.
    std::uint32_t seed = 0x5eedu;
    for (int i = 0; i < 70; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const int x = static_cast<int>((seed >> 8) % width);
        const int y = static_cast<int>((seed >> 20) % height);
        lines[y][x] = (seed & 3u) == 0 ? '*' : '.';
    }

    // The world, lower right: characters are twice as tall as wide, so the disc is stretched.
    const double cx = 58.0;
    const double cy = 19.0;
    const double radius = 10.5;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x - cx) / 2.0;
            const double dy = y - cy;
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance <= radius) {
                // Lit from the upper left; the night side burns.
                const double light = (-dx - dy) / radius;
                lines[y][x] = light > 0.45 ? '@' : light > 0.0 ? '%' : ((x + y) % 5 == 0 ? '^' : ':');
            } else if (distance <= radius + 0.6) {
                lines[y][x] = '~';
            }
        }
    }

    // The ship, upper left, heading away with its engines lit.
    const char* ship[] = {"   __/\\__     ", "==[  <>  ]=>>>", "   ~~\\/~~     "};
    for (int row = 0; row < 3; ++row) {
        const std::string part = ship[row];
        lines[6 + row].replace(12, part.size(), part);
    }

    const std::string title = "F A R W A T C H :   E M B E R F A L L";
    lines[13].replace(4, title.size(), title);
    const std::string motto = "the last ship leaves the last fire";
    lines[15].replace(6, motto.size(), motto);
    return lines;
}

} // namespace Qor
