// Keeps one OpenGL context alive for the whole display-test program.
//
// SFML closes its X connection whenever the last graphics resource goes away (a registry
// deleted between tests, a font destroyed at the end of a test) and opens a new one on the next.
// Xvfb resets itself when its last client leaves, and a connection attempted during that reset
// is refused: SFML then aborts the program ("Failed to open X11 display"). The game never hits
// this, since its window lives for the whole run; the tests get the same by holding a context.
#include <SFML/Window/Context.hpp>

#include <gtest/gtest.h>

#include <memory>

namespace {

class KeepGlContext : public ::testing::Environment {
public:
    void SetUp() override { context = std::make_unique<sf::Context>(); }
    void TearDown() override { context.reset(); }

private:
    std::unique_ptr<sf::Context> context;
};

[[maybe_unused]] ::testing::Environment* const keepGlContext =
    ::testing::AddGlobalTestEnvironment(new KeepGlContext);

} // namespace
