/*
 * Checks the text form of the fog of war: "vertex,red" lines that FogFile::write produces and
 * FogFile::read applies back onto a FogOfWar, in shader mode and in plain mode. Helpers build a
 * fresh fog in a chosen mode, fly a path of reveals across it, and count explored vertices or take
 * every vertex colour so tests compare fogs whole. Tests cover exact round trips, the written
 * format, a file read in the other mode, damaged lines, the one log line a sector writes for
 * skipped lines, and a mode change keeping what was explored.
 */
#include "voyage/FogFile.h"
#include "voyage/FogOfWar.h"

#include "support/LogCapture.h"
#include "support/SectorWorld.h"

#include <gtest/gtest.h>

namespace {

// Takes every vertex colour, so two fogs compare whole with one EXPECT_EQ.
std::vector<sf::Color> colours(const FogOfWar& fog)
{
    std::vector<sf::Color> all;
    for (std::size_t i = 0; i < FogOfWar::vertexCount; ++i) all.push_back(fog.vertices()[i].color);
    return all;
}

// A fog the ship has flown across: a few reveals along a path.
void fly(FogOfWar& fog)
{
    // Seventeen reveals of radius 73 from x 40 to 600, with y climbing by a quarter of x, then one
    // larger reveal of radius 109 near the middle.
    for (float x = 40; x <= 600; x += 35) fog.reveal({x, 120 + x / 4}, 73);
    fog.reveal({320, 330}, 25 + 12 * 7.0f);
}

FogOfWar freshFog(bool shader)
{
    FogOfWar fog;
    fog.setShaderMode(shader);
    fog.reset();
    return fog;
}

std::size_t explored(const FogOfWar& fog)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < FogOfWar::vertexCount; ++i) n += fog.isExplored(i) ? 1 : 0;
    return n;
}

TEST(FogFileTest, EachModeReadsBackExactlyTheFogItWrote)
{
    for (bool shader : {true, false}) {
        FogOfWar played = freshFog(shader);
        fly(played);
        const std::string text = FogFile::write(played);
        // Makes sure the path lifted enough fog for the comparison to mean something.
        ASSERT_GT(explored(played), 1000u);

        FogOfWar loaded = freshFog(shader);
        const FogFile::ReadReport report = FogFile::read(text, loaded);
        EXPECT_EQ(report.skipped, 0u);
        EXPECT_EQ(colours(loaded), colours(played)) << (shader ? "shader" : "plain");
        // Writing the loaded fog must give the same text, so saving, loading and saving again is
        // stable.
        EXPECT_EQ(FogFile::write(loaded), text);
    }
}

TEST(FogFileTest, ShaderModeWritesTheRedOfExploredVerticesInIndexOrder)
{
    FogOfWar fog = freshFog(true);
    // A fresh shader fog writes nothing, so lowering the red of three vertices makes exactly those
    // three lines appear, in index order.
    fog.vertices()[7].color.r = 0;
    fog.vertices()[1234].color.r = 87;
    fog.vertices()[21599].color.r = 254;
    EXPECT_EQ(FogFile::write(fog), "7,0\n1234,87\n21599,254\n");

    FogOfWar plain = freshFog(false);
    plain.reveal({3, 3}, 5); // only the quad at (0, 0)
    EXPECT_EQ(FogFile::write(plain), "0,0\n1,0\n2,0\n3,0\n");
}

TEST(FogFileTest, AFileOfTheOtherModeGivesAPlayableFog)
{
    for (bool writtenWithShader : {true, false}) {
        FogOfWar played = freshFog(writtenWithShader);
        fly(played);
        const std::string text = FogFile::write(played);

        FogOfWar loaded = freshFog(!writtenWithShader);
        FogFile::read(text, loaded);
        const std::size_t before = explored(loaded);
        // The bounds are loose: the other mode may widen or narrow what counts as explored, but it
        // must neither lose most of it nor reveal most of the map.
        EXPECT_GE(before, explored(played) / 2) << "what was seen stays seen";
        EXPECT_LT(before, FogOfWar::vertexCount / 2) << "what was not seen stays hidden";

        // The ship flies on where it never was: the fog there still lifts.
        loaded.reveal({600, 40}, 73);
        EXPECT_GT(explored(loaded), before) << (writtenWithShader ? "shader file, plain mode" : "plain file, shader mode");
    }
}

TEST(FogFileTest, DamagedAndOutOfRangeLinesAreSkipped)
{
    struct Case {
        const char* line;
        bool applied;
        int vertex;
        int red;
    };
    // The skipped lines show that unexplored red is 255, and the applied reds fit a value taken
    // modulo 256: 300 gives 44 and -1 gives 255. Spaces, a leading plus, junk after the number and
    // a carriage return are accepted. A wrong separator, a missing number, an index of 21600 or
    // more, a negative index and numbers too large to hold are skipped.
    const Case cases[] = {
        {"7,0", true, 7, 0},           {"8,300", true, 8, 44},       {"  9 ,  12xyz", true, 9, 12},
        {"+10,-1", true, 10, 255},     {"11,5\r", true, 11, 5},      {"12;0", false, 12, 255},
        {"abc,3", false, 0, 255},      {"13,", false, 13, 255},      {"21600,0", false, 0, 255},
        {"-1,0", false, 0, 255},       {"99999999999,0", false, 0, 255}, {",0", false, 0, 255},
        {"14,99999999999", false, 14, 255},
    };
    for (const Case& c : cases) {
        FogOfWar fog = freshFog(true);
        const FogFile::ReadReport report = FogFile::read(std::string(c.line) + "\n", fog);
        EXPECT_EQ(report.applied, c.applied ? 1u : 0u) << c.line;
        EXPECT_EQ(report.skipped, c.applied ? 0u : 1u) << c.line;
        EXPECT_EQ(fog.vertices()[static_cast<std::size_t>(c.vertex)].color.r, c.red) << c.line;
    }
}

TEST(FogFileTest, SectorLogsOneLineForAllSkippedLines)
{
    SectorWorld world;
    world.sector.fog.setShaderMode(true);
    world.sector.generate(4, true);
    LogCapture log;
    // Three of the six lines are damaged (7;0, x,1 and 30000,1). The empty line is not counted,
    // and the good lines on both sides still apply.
    world.sector.restoreFog("7,0\n7;0\nx,1\n\n30000,1\n8,3\n");
    EXPECT_EQ(world.sector.fog.vertices()[7].color.r, 0);
    EXPECT_EQ(world.sector.fog.vertices()[8].color.r, 3);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Skipped 3 damaged lines of the saved fog of war."});
}

} // namespace

// The map learns whether its fog shader loaded only when it first draws, after the first sector
// was made (and saved) in the other mode: the change must keep the fog as it was, or a fresh
// sector reads as fully explored and every save after it lifts the whole fog.
TEST(FogFileTest, ChangingModeKeepsWhatWasExplored)
{
    for (const bool from : {false, true}) {
        SCOPED_TRACE(from ? "shader to plain" : "plain to shader");
        FogOfWar unexplored = freshFog(from);
        unexplored.setShaderMode(!from);
        EXPECT_EQ(explored(unexplored), 0u);
        // Switching an unexplored fog must not mark anything explored, so its file stays empty.
        EXPECT_TRUE(FogFile::write(unexplored).empty());

        FogOfWar flown = freshFog(from);
        fly(flown);
        const std::size_t before = explored(flown);
        ASSERT_GT(before, 0u);
        flown.setShaderMode(!from);
        // Plain mode clears whole quads, so a quad with one explored corner is explored whole.
        EXPECT_GE(explored(flown), before);
        EXPECT_LT(explored(flown), FogOfWar::vertexCount / 2);
        // Whichever mode the fog lands in, the first and fourth vertex of each four-vertex quad
        // agree.
        for (std::size_t first = 0; first < FogOfWar::vertexCount; first += 4) {
            EXPECT_EQ(flown.isExplored(first), flown.isExplored(first + 3)) << first;
        }
        // Switching back must not lose what the first switch kept.
        flown.setShaderMode(from);
        EXPECT_GE(explored(flown), before);
        EXPECT_LT(explored(flown), FogOfWar::vertexCount / 2);
    }
}
