/*
 * Supplies what every popup shares: the whole-screen dimming image and a resume button whose
 * callback swaps in the pressed image and plays a sound. Timers are tied to the popup's address so
 * its destructor can cancel them. A left press is mapped into design units, and handleInput uses
 * that mapping to set `closed`.
 */
#include "presentation/popups/WindowScreen.h"

#include "core/TimerManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TextureManager.h"

WindowScreen::WindowScreen()
{
    TextureManager* textures = TextureManager::getInstance();
    blackout.setTexture(*textures->getTexture("menu_popup/blackout_wholescreen.png"), true);
    blackout.setPosition(0.0f, 0.0f);

    resumeButton.setTexture(*textures->getTexture("menu_popup/button_resume.png_UP"));
    resumeButton.setHighlightTexture(*textures->getTexture("menu_popup/button_resume.png_HI"));
    resumeButton.setPosition(288.0f, 248.0f);
    // No timer restores the up texture: the popup is destroyed right after.
    resumeButton.callback = [this]() {
        resumeButton.setTexture(*TextureManager::getInstance()->getTexture("menu_popup/button_resume.png_DOWN"));
        AudioManager::getInstance()->playSound("deploy_leave_1.wav");
    };
}

WindowScreen::~WindowScreen()
{
    // Keyed by this popup's address, the same owner that createTimer passes.
    TimerManager::getInstance()->clearTimersOf(timerOwner());
}

unsigned short WindowScreen::createTimer(std::function<void()> callback, sf::Time duration)
{
    return TimerManager::getInstance()->createTimer(std::move(callback), duration, timerOwner());
}

bool WindowScreen::leftPressAt(const sf::Event& event, sf::RenderWindow& window, sf::View& view, sf::Vector2f& point)
{
    if (event.type != sf::Event::MouseButtonPressed || event.mouseButton.button != sf::Mouse::Left) {
        return false;
    }
    point = window.mapPixelToCoords(sf::Vector2i(event.mouseButton.x, event.mouseButton.y), view);
    return true;
}

void WindowScreen::draw(sf::RenderTarget& target)
{
    // The highlight is reset on each draw before anything is drawn.
    resumeButton.setHighlight(false);
    target.draw(blackout);
}

void WindowScreen::handleInput(sf::Event event, sf::RenderWindow& window, sf::View& view)
{
    if (!closable) {
        return;
    }
    sf::Vector2f point;
    if (!leftPressAt(event, window, view, point)) {
        return;
    }
    // A press outside the button, or a button with no callback, leaves the popup open.
    if (resumeButton.isClicked(point.x, point.y) && resumeButton.callback) {
        resumeButton.callback();
        closed = true;
    }
}
