#pragma once

#include <cstddef>
#include <string>

class FogOfWar;

// The fog-of-war file "fow.save": one line "index,red\n" for each explored vertex, in
// increasing index order, no header. Shader mode writes each explored vertex's red value
// (below 255); plain mode writes "index,0" for every vertex of a cleared quad. Either mode
// reads either mode's file: a listed vertex whose value (its low 8 bits) is below 255 is
// explored.
namespace FogFile {

std::string write(const FogOfWar& fog);

// What reading a file did.
struct ReadReport {
    std::size_t applied = 0;
    // Lines without a comma, without a number before or after it, or whose index names no
    // vertex: left out, the rest of the file still read.
    std::size_t skipped = 0;
};

// Applies the file's lines to a freshly reset fog. Never fails: a damaged line is skipped.
ReadReport read(const std::string& text, FogOfWar& fog);

} // namespace FogFile
