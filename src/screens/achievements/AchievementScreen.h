#pragma once

#include "presentation/widgets/Button.h"
#include "presentation/widgets/FocusableUI.h"
#include "screens/StateScreen.h"
#include "screens/achievements/AchievementBoard.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <string>
#include <vector>

class AchievementManager;

// The achievements screen: the backend's entries six to a page in two columns, arrows to turn
// the pages, the count of unlocked achievements, and two slots: the achievement unlocked last
// ("Most recent") and the locked one closest to completion ("Upcoming"); a slot turns to its
// entry's page. The leave button goes back to where the screen was entered from (the settings
// store's return state). Entering the state with setup brings the screen up to date; its page
// is kept.
//
// The screen owns no achievement data: it places and draws the backend's entries and reads the
// profile's list of unlocked ids. It keeps its page between visits. Main thread only; the
// backend's entries change only on the main thread (AchievementReporter), so nothing is locked.
class AchievementScreen final : public StateScreen {
public:
    // `pixelSpace` is the target whose pixels the mouse events report (the game window); presses
    // are mapped through the shared main view of it. It must outlive the screen.
    explicit AchievementScreen(sf::RenderTarget& pixelSpace);
    // Cancels the arrows' pending restores.
    ~AchievementScreen();
    AchievementScreen(const AchievementScreen&) = delete;
    AchievementScreen& operator=(const AchievementScreen&) = delete;

    // The backend whose entries are shown; set before the first reset or draw.
    void setAchievementManager(AchievementManager* manager);
    // Brings arrows, entry places, labels, count and slots up to date; run on every entry and
    // after every page turn.
    void resetButtons();
    void showNextAchievementPage();
    void showPrevAchievementPage();
    void seekAchievementPage(int index);
    void enter() override { resetButtons(); }
    // A left-button press on the leave button leaves; any other left-button press goes to the
    // arrows and slots (handlePress). Every other event is ignored.
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    void draw(sf::RenderTarget& target) override;
    // A press at a logical point: the first of right arrow, left arrow, "Upcoming", "Most
    // recent" that is enabled and hit runs its press callback. Answers whether one did.
    bool handlePress(sf::Vector2f point);

    static std::string convertInt(int value);

    const AchievementBoard& getBoard() const { return board; }

    AchievementManager* achievementManager = nullptr;
    sf::Sprite background;
    sf::Sprite challengesPanel;
    sf::Sprite pagerPanel;
    sf::Sprite unlockedPanel;
    sf::Sprite recentPanel;
    sf::Sprite leavePanel;
    Button nextButton;
    Button prevButton;
    Button mostRecentButton;
    Button upcomingButton;
    int mostRecentTextId = -1;
    int upcomingTextId = -1;
    int unlockedTextId = -1;
    Button leaveButton;
    std::vector<FocusableUI*> focusedUI;
    int focusIndex = 0;

private:
    // An arrow's look: greyed down image while unavailable; the up image once it comes back
    // (an arrow that stayed available keeps a pressed image until its restore fires).
    void setArrowAvailable(Button& arrow, bool available, const std::string& sheet);
    void showSlot(Button& slot, int index, bool activeImage);
    void placeLabel(int textId, float centreX);
    // Press feedback of an arrow: click, down image, the page turn, and a restore of the up
    // image after 500 ms when the arrow is still available.
    void pressArrow(Button& arrow, const std::string& sheet, void (AchievementScreen::*turn)());
    std::size_t entryCount() const;
    void leave();

    AchievementBoard board;
    sf::RenderTarget& pixelSpace;
};
