// The start-up splash window (480 x 300, the splash picture drawn once) and the SPLASH state's
// picture, which draws nothing at all when it cannot be read.
#include "support/MenuScreenFixture.h"

#include "app/SplashScreen.h"
#include "app/StartupSplash.h"
#include "platform/Folders.h"
#include "support/TempFolder.h"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <gtest/gtest.h>

namespace {

using menus_test::MenuScreenTest;
using menus_test::Rgb;
using menus_test::rgbAt;

// Samples the picture on a grid that starts at 3 and steps 19 across and 17 down, and compares
// each sample with the shown image at the same point times `scale`, allowing 2 per channel. The
// first mismatch ends the check, because ASSERT_NEAR returns from this void function. A 480 x 300
// picture gives 26 x 18 = 468 samples, so the final count guards against a picture too small to
// compare.
void expectSamePixels(const sf::Image& shown, const sf::Image& picture, unsigned int scale)
{
    int compared = 0;
    for (unsigned int y = 3; y < picture.getSize().y; y += 17) {
        for (unsigned int x = 3; x < picture.getSize().x; x += 19) {
            const Rgb want = rgbAt(picture, x, y);
            const Rgb got = rgbAt(shown, x * scale, y * scale);
            ASSERT_NEAR(got.r, want.r, 2) << x << "," << y;
            ASSERT_NEAR(got.g, want.g, 2) << x << "," << y;
            ASSERT_NEAR(got.b, want.b, 2) << x << "," << y;
            ++compared;
        }
    }
    EXPECT_GT(compared, 100);
}

// The window is expected to sit centred on the desktop, at half the spare width and half the spare
// height.
TEST(StartupSplashWindow, ShowsTheSplashPictureInA480By300Window)
{
    StartupSplash splash;
    splash.show();
    ASSERT_TRUE(splash.window.isOpen());
    EXPECT_EQ(splash.window.getSize(), sf::Vector2u(480, 300));
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    EXPECT_EQ(splash.window.getPosition(),
              sf::Vector2i(static_cast<int>(desktop.width - 480) / 2, static_cast<int>(desktop.height - 300) / 2));

    // The texture is created at the window's own 480 x 300 so that update() copies the whole
    // client area.
    sf::Texture grab;
    ASSERT_TRUE(grab.create(480, 300));
    grab.update(splash.window);
    const sf::Image shown = grab.copyToImage();
    std::filesystem::create_directories("screenshots/menus");
    EXPECT_TRUE(shown.saveToFile("screenshots/menus/startup_splash.png"));

    sf::Image picture;
    ASSERT_TRUE(picture.loadFromFile(Qor::getAssetFolder() + "splashScreen/splash_new.png"));
    // The window shows the picture pixel for pixel, so the scale is 1.
    expectSamePixels(shown, picture, 1);

    splash.close();
    EXPECT_FALSE(splash.window.isOpen());
    splash.close(); // closing twice is harmless
}

using SplashState = MenuScreenTest;

// The 640 x 360 picture lands on the 1280 x 720 target, so each picture pixel becomes 2 x 2 and is
// compared at twice its coordinates.
TEST_F(SplashState, DrawsTheSplashPictureOverTheLogicalScreen)
{
    SplashScreen splash;
    target.clear(sf::Color::Black);
    splash.show(target);
    const sf::Image shown = keepFrame("splash_state");

    sf::Image picture;
    ASSERT_TRUE(picture.loadFromFile(Qor::getAssetFolder() + "Splashscreen.jpg"));
    ASSERT_EQ(picture.getSize(), sf::Vector2u(640, 360));
    expectSamePixels(shown, picture, 2);
}

TEST_F(SplashState, AMissingPictureDrawsNothing)
{
    // The working folder is switched to an empty temporary one so that the splash has no picture
    // it can read.
    TempFolder emptyAssets;
    ScopedWorkingDirectory inTemp(emptyAssets.path());
    SplashScreen splash;
    // An unusual clear colour makes any drawn pixel stand out.
    const sf::Color cleared(90, 10, 120);
    target.clear(cleared);
    splash.show(target);
    target.display();
    const sf::Image shown = target.getTexture().copyToImage();
    // Checks an 8 x 8 grid of points, every 160 x 90 pixels, for the untouched clear colour.
    for (unsigned int y = 0; y < 720; y += 90) {
        for (unsigned int x = 0; x < 1280; x += 160) {
            ASSERT_EQ(shown.getPixel(x, y), cleared) << x << "," << y;
        }
    }
}

} // namespace
