// Writes every generated image and sound of the game into the asset folder given as argument.
// Images and sounds are made on two threads; both are deterministic (fixed seeds).
#include "audio/SoundAssets.h"
#include "images/ImageAssets.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <future>

namespace {
double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <asset folder>\n");
        return 2;
    }
    const std::filesystem::path assetDir = argv[1];
    const auto start = std::chrono::steady_clock::now();
    try {
        std::filesystem::create_directories(assetDir);
        auto sounds = std::async(std::launch::async, [&] { generateSounds(assetDir); });
        generateImages(assetDir);
        sounds.get();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    std::printf("assetgen: wrote the asset folder %s in %.1f s\n", assetDir.c_str(), secondsSince(start));
    return 0;
}
