// The deployment screen's step, input and launch.
#include "screens/deploy/DeployScreen.h"

#include "crew/CharacterManager.h"
#include "missions/Mission.h"
#include "platform/LoggerManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/TexturePlacement.h"
#include "presentation/text/TextManager.h"
#include "screens/deploy/DeployRules.h"
#include "screens/deploy/DeployScreenLook.h"
#include "crew/LandingParty.h"
#include "settings/SettingsStore.h"

#include <string>


namespace {

void playSound(const std::string& name)
{
    AudioManager::getInstance()->playSound(name);
}

} // namespace

// The rule lives in DeployRules; this passes the mission and the size of the whole roster.
bool DeployScreen::offersCrewButton() const
{
    return DeployRules::offersCrewButton(mission, crew.crewRoster.size());
}

// Characters already picked for the landing party over the number of seats: 3 picked with 6 seats
// gives "3/6".
std::string DeployScreen::seatCountString() const
{
    return std::to_string(crew.deployChars.size()) + "/" + std::to_string(drag.seats.size());
}

// A switch whose pressed look has been shown long enough is finished first, so this step's drag
// and ready rule already work on the new view; the drag moves only while the seats are shown.
void DeployScreen::update()
{
    finishPendingSwitch();
    TextManager::getInstance()->getText(seatCountText).setString(seatCountString());
    updateSeatPlatforms();
    if (seatView) {
        drag.update();
    }
    // For a mission without a landing party, the crew button shows the proceed look at each step
    // until deployment, and the matching down key is kept in crewButtonDownKey.
    if (!deployed && mission != nullptr && mission->noDeploy) {
        crewButton.setTexture(texture("briefing/button_proceed.png_Up"));
        crewButtonDownKey = "briefing/button_proceed.png_Down";
    }
    updateReadyRule();
}

// Locked seats keep the platform they have; every other platform is picked again at each step from
// the seat and whether roles are named, and with no mission the role names are shown.
void DeployScreen::updateSeatPlatforms()
{
    const bool roleNames = mission == nullptr || mission->shouldShowRoleNames();
    for (positionObject& seat : drag.seats) {
        if (!seat.locked) {
            seat.platformSprite.setTexture(texture(DeployRules::seatPlatform(seat, roleNames)), true);
        }
    }
}

// Ready needs a mission and DeployRules::isReady on the crew still to deploy against the mission's
// minCrew. When not ready, the deploy button is greyed with its down texture. When ready, the up
// look comes back only while the button is enabled, so a button already pressed for deployment
// keeps its pressed look.
void DeployScreen::updateReadyRule()
{
    ready = mission != nullptr && DeployRules::isReady(crew.depCrewLeft(), mission->minCrew);
    if (!ready) {
        readyText.setTexture(texture("deploymanager/deploymanager_ready_text.png_NotReady"), true);
        showTexture(deployButton, "deploymanager/button_deploy.png_Down", DeployScreenLook::kUnavailable);
        return;
    }
    readyText.setTexture(texture("deploymanager/deploymanager_ready_text.png_Ready"), true);
    if (deployButton.enabled) {
        showTexture(deployButton, "deploymanager/button_deploy.png_Up", DeployScreenLook::kAvailable);
    }
}

// Input is dropped while a pressed button is being shown, and after deployment.
void DeployScreen::handleEvent(const sf::Event& event, sf::Vector2f point)
{
    if (switchPending || deployed) {
        return; // a pressed button is being shown, or the party is on its way
    }
    if (seatView) {
        drag.handleEvent(event, point);
    }
    if (event.type == sf::Event::MouseMoved) {
        updateTooltips(point);
    }
    if (event.type == sf::Event::MouseButtonPressed && event.mouseButton.button == sf::Mouse::Left) {
        press(point);
    }
}

// A role's tooltip follows the pointer while the pointer is inside, edges included, the platform
// of any seat with that role; otherwise it is moved to (-1, -1).
void DeployScreen::updateTooltips(sf::Vector2f point)
{
    bool leader = false;
    bool engineer = false;
    bool medic = false;
    for (const positionObject& seat : drag.seats) {
        const sf::FloatRect box = seat.platformSprite.getGlobalBounds();
        if (point.x < box.left || point.x > box.left + box.width || point.y < box.top || point.y > box.top + box.height) {
            continue;
        }
        leader = leader || seat.leaderSeat;
        engineer = engineer || seat.engineerSeat;
        medic = medic || seat.medicSeat;
    }
    const std::pair<Tooltip*, bool> tips[] = {{&leaderTooltip, leader}, {&engineerTooltip, engineer}, {&medicTooltip, medic}};
    for (const auto& [tip, shown] : tips) {
        if (shown) {
            tip->updatePosition(point.x, point.y);
        } else {
            tip->updatePosition(-1, -1);
        }
    }
}

// The leave button is tried first and works even without a mission, as far as
// DeployRules::mayLeave allows. The other buttons need a mission, and only the first one matched
// in this order acts on a click.
void DeployScreen::press(sf::Vector2f point)
{
    if (DeployRules::mayLeave(mission, crew.crewRoster.size()) && leaveButton.isClicked(point.x, point.y)) {
        playSound("deploy_leave_1.wav");
        leaveButton.callback();
        leaveRequested = true;
        return;
    }
    if (mission == nullptr) {
        return;
    }
    if (seatView && !mission->noDeploy && detailsButton.isClicked(point.x, point.y)) {
        playSound("button_click.wav");
        detailsButton.callback();
        switchViewAfterPress(false);
    } else if (!seatView && offersCrewButton() && crewButton.isClicked(point.x, point.y)) {
        playSound("button_click.wav");
        crewButton.callback();
        // A mission without a landing party deploys straight from the briefing, without opening
        // the seats.
        if (mission->noDeploy) {
            deploy();
        } else {
            switchViewAfterPress(true);
        }
    } else if (seatView && ready && deployButton.isClicked(point.x, point.y)) {
        playSound("deploy_leave_2.wav");
        deployButton.callback();
        // Disabled so that updateReadyRule does not bring back the up look after the press.
        deployButton.enabled = false;
        deploy();
    }
}

// Only records the switch and starts the clock; finishPendingSwitch makes it at a later step.
void DeployScreen::switchViewAfterPress(bool toSeatView)
{
    switchPending = true;
    switchToSeatView = toSeatView;
    pressClock.restart();
}

// Waits kPressShowMicroseconds from the press: pressed at 0, a step at 0.2 s does nothing and a
// step at 0.26 s switches the view and resets the buttons.
void DeployScreen::finishPendingSwitch()
{
    if (!switchPending || pressClock.elapsedMicroseconds() < kPressShowMicroseconds) {
        return;
    }
    switchPending = false;
    seatView = switchToSeatView;
    resetButtons();
}

// `deployed` is set before the party is made, and input stops from then on. A mission without a
// landing party takes the whole crew; otherwise the seated cards are used, with rng for the role
// draw.
void DeployScreen::deploy()
{
    deployed = true;
    if (mission != nullptr && mission->noDeploy) {
        LandingParty::takeWholeCrew(crew);
    } else {
        LandingParty::takeSeated(crew, drag.seats, rng);
    }
    printBriefing();
}

// Written to the star log only when there is a mission and the missionPrint setting is on, framed
// by rules of 98 dashes.
void DeployScreen::printBriefing() const
{
    if (mission == nullptr || !settings.missionPrint.load()) {
        return;
    }
    const std::string rule(98, '-');
    getStarlog() << rule << std::endl;
    getStarlog() << mission->getDetails("Name") << std::endl;
    getStarlog() << rule << std::endl;
    getStarlog() << briefingText << rule << std::endl;
    getStarlog() << std::endl;
}
