#pragma once

#include <span>
#include <string_view>

// The textures registered when the texture registry is built, before any screen can ask for
// one: mostly the cuts of the button sheets (one texture per button state), plus a few shared
// whole images and two images under names of their own. Kept as data so that the registry's
// constructor only walks it, and so the list can be checked without a display.

// How a row is registered.
enum class StartupTextureKind {
    Cut,   // an area of `file`, stored under `key`
    Whole, // the whole image `file`, stored under its own path (key == file)
    Alias, // the whole image `file`, stored under another name
};

// A rectangle in pixels of the sheet: left, top, width, height.
struct StartupTextureArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct StartupTexture {
    std::string_view key;
    std::string_view file;
    StartupTextureKind kind;
    StartupTextureArea area; // only meaningful for Cut
};

// Every start-up registration, in the order in which they are made. The order matters: it is
// the order in which the paths of missing images reach the run log.
std::span<const StartupTexture> startupTextureTable();
