// Shaders compile only with a display, so this checks without one what the game relies on: the
// GLSL version the 1.1 context understands, the uniforms the game sets (and no others), and the
// vertex data the fog may use.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace {

std::string readWithoutComments(const std::string& path)
{
    std::ifstream file(path);
    EXPECT_TRUE(file.good()) << "cannot open " << path;
    std::stringstream text;
    text << file.rdbuf();
    return std::regex_replace(text.str(), std::regex("//[^\n]*"), "");
}

// Name → type of every uniform the source declares.
std::map<std::string, std::string> uniformsOf(const std::string& source)
{
    std::map<std::string, std::string> uniforms;
    const std::regex declaration(R"(uniform\s+(\w+)\s+(\w+)\s*;)");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), declaration); it != std::sregex_iterator(); ++it) {
        uniforms[(*it)[2]] = (*it)[1];
    }
    return uniforms;
}

bool declaresOldGlsl(const std::string& source)
{
    std::smatch version;
    if (!std::regex_search(source, version, std::regex(R"(#version\s+(\d+))"))) {
        return true; // no directive means GLSL 1.10
    }
    return version[1] == "110" || version[1] == "120";
}

} // namespace

TEST(ShaderSources, AreWrittenForTheOldGlslOfAnOpenGl11Context)
{
    for (const char* path : {"assets/FOW/fowShader.vert", "assets/FOW/fowShader.frag", "assets/mapscreen/destShader.frag"}) {
        SCOPED_TRACE(path);
        const std::string source = readWithoutComments(path);
        EXPECT_TRUE(declaresOldGlsl(source));
        EXPECT_EQ(source.find("texture("), std::string::npos) << "texture() needs GLSL 1.30";
        EXPECT_EQ(source.find("\nin "), std::string::npos) << "in/out qualifiers need GLSL 1.30";
    }
}

// The fog's vertices carry meaning only in red (alpha is always 0); the game sets exactly the two
// mask textures and draws in design units that the vertex stage must project.
TEST(ShaderSources, FogUsesOnlyTheRedVertexChannelAndTheTwoMaskUniforms)
{
    const std::string vertex = readWithoutComments("assets/FOW/fowShader.vert");
    const std::string fragment = readWithoutComments("assets/FOW/fowShader.frag");
    EXPECT_NE(vertex.find("gl_ModelViewProjectionMatrix"), std::string::npos);

    for (const std::string* source : {&vertex, &fragment}) {
        const std::regex anyColourUse(R"(gl_Color(\.\w+)?)");
        for (auto it = std::sregex_iterator(source->begin(), source->end(), anyColourUse); it != std::sregex_iterator(); ++it) {
            EXPECT_EQ((*it)[1].str(), ".r") << "the fog reads vertex colour as " << it->str();
        }
    }
    EXPECT_NE(vertex.find("gl_Color.r"), std::string::npos);

    const std::map<std::string, std::string> expected = {{"EdgeMask", "sampler2D"}, {"Unexplored", "sampler2D"}};
    std::map<std::string, std::string> declared = uniformsOf(vertex);
    declared.merge(uniformsOf(fragment));
    EXPECT_EQ(declared, expected);
}

// The marker shader gets only the ship's position; its texture is the sprite's own on unit 0, so
// it may declare one sampler, and it must show the sprite tinted by its colour.
TEST(ShaderSources, DestinationMarkerTakesTheShipPositionAndDrawsTheSprite)
{
    const std::string source = readWithoutComments("assets/mapscreen/destShader.frag");
    std::map<std::string, std::string> uniforms = uniformsOf(source);
    ASSERT_EQ(uniforms.count("shipPos"), 1u);
    EXPECT_EQ(uniforms["shipPos"], "vec2");
    uniforms.erase("shipPos");
    ASSERT_LE(uniforms.size(), 1u);
    if (!uniforms.empty()) {
        EXPECT_EQ(uniforms.begin()->second, "sampler2D");
    }
    EXPECT_NE(source.find("gl_TexCoord[0]"), std::string::npos);
    EXPECT_NE(source.find("gl_Color"), std::string::npos);
    EXPECT_NE(source.find("gl_FragCoord"), std::string::npos);
}
