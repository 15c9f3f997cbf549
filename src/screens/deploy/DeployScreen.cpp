/*
 * Runs the deployment screen and its mission briefing. The constructor places every sprite and
 * button, creates the registry texts and tooltips, and ties the card drag-and-drop to sounds and
 * the details panel. setMission then resets the per-mission flags, clears the crew's details and
 * deployment, and lays out the mission picture, the shuttle seats for the mission's maxCrew and
 * the briefing text. resetButtons brings back each button's resting look, and enables the leave
 * button only as DeployRules::mayLeave allows. Button callbacks only swap in the pressed texture,
 * and the registry texts made here are removed in the destructor.
 */
#include "screens/deploy/DeployScreen.h"

#include "core/Colours.h"
#include "core/QorText.h"
#include "crew/CharacterManager.h"
#include "crew/CrewCardDrawing.h"
#include "crew/CrewDetailsLayout.h"
#include "crew/CrewLayout.h"
#include "missions/Mission.h"
#include "platform/LoggerManager.h"
#include "presentation/resources/AudioManager.h"
#include "presentation/resources/FontManager.h"
#include "presentation/resources/TextureManager.h"
#include "presentation/resources/TexturePlacement.h"
#include "presentation/text/TextManager.h"
#include "screens/deploy/DeployRules.h"
#include "screens/deploy/DeployScreenLook.h"
#include "screens/deploy/ShuttleSeats.h"
#include "settings/SettingsStore.h"

#include <chrono>


namespace {

const sf::Color kTooltipBackground(128, 128, 128, 255);
// The details panel's name; the panel stands around it, the role rows' panel below it.
const sf::Vector2f kDetails(307, 105);
// The seat count's digits, lighter than its plate's blue rim so that they read on the dark plate, and a
// little larger than the body text: it is the one number the player fills the seats against.
const sf::Color kSeatCountDigits(130, 205, 245, 255);
constexpr float kSeatCountSize = 10.0f;
// The planet, its marker and its name in the picture frame: the name stays at the frame's top,
// the picture and the marker centred on its corner stand this far below where they would
// otherwise meet the name.
constexpr float kPictureDrop = 8.0f;

const char kLeaderHelp[] =
    "Leaders respond to diplomatic situations and the crew's social wellbeing.\nWill randomly fill if empty.";
const char kEngineerHelp[] =
    "Engineers respond to technological issues and the crew's mental wellbeing.\nWill randomly fill if empty.";
const char kMedicHelp[] =
    "Medics respond to medical emergencies and the crew's physical wellbeing.\nWill randomly fill if empty.";

// The picture frame's origins of the planets whose pictures are not centred on their disc.
sf::Vector2f planetOrigin(const std::string& imageFile)
{
    // Only these three image names get their own origin; every other name, an empty one included,
    // gets (0, -2).
    if (imageFile == "barren_moon.png") {
        return {6, -2};
    }
    if (imageFile == "spacestation.png") {
        return {8, -2};
    }
    if (imageFile == "spacestation_2.png") {
        return {0, -10};
    }
    return {0, -2};
}

// Adds a registry text at the default size (-1) and colours it; the returned id is the caller's to
// remove.
int addText(const std::string& text, int x, int y, sf::Color colour)
{
    TextManager* texts = TextManager::getInstance();
    const int id = texts->addText(text, x, y, -1);
    texts->getText(id).setFillColor(colour);
    return id;
}

} // namespace

DeployScreen::DeployScreen(CharacterManager& crew, SettingsStore& settings)
    : crew(crew), settings(settings), drag(crew, CardDragAndDrop::Screen::Deployment), cardDrawing(crew)
{
    getStarlog() << "Deployment Management Systems Online" << std::endl;
    // Seeded from the steady clock's tick count, truncated to 32 bits.
    rng.seed(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    briefingRichText = TextManager::getInstance()->addRichText(50, 26, -1);
    // Cards start in rows of five from (0, 100); setMission lays them out the same way again for
    // each mission.
    CrewLayout::setPosition(crew, 0, 100, 5, 0, true);

    detailsButton.setPosition(159, 295);
    crewButton.setPosition(483, 285);
    leaveButton.setPosition(65, 292);
    deployButton.setPosition(505, 310);
    // The callbacks only show the pressed (_Down) texture; resetButtons brings back the _Up ones.
    deployButton.callback = [this] { deployButton.setTexture(texture("deploymanager/button_deploy.png_Down")); };
    leaveButton.callback = [this] { leaveButton.setTexture(texture("general/button_leave.png_Down")); };
    detailsButton.callback = [this] {
        detailsButton.setTexture(texture("deploymanager/button_missiondetails.png_Down"));
    };
    // The key is read at press time, so the key that resetButtons stores is the one shown.
    crewButton.callback = [this] { crewButton.setTexture(texture(crewButtonDownKey)); };

    place(briefingBackground, "briefing/missiondetails_bg.png", 0, 0);
    place(deployBackground, "deploymanager/deploymanager_bg.png", 0, 0);
    missionPicture.setPosition(362, 265);
    place(pictureFrame, "briefing/missiondetails_panel_smallscreen.png", 317, 250);
    place(briefingPanel, "briefing/missiondetails_panel_mainscreen.png", 37, 18);
    place(crewPanel, "general/crewteam_panel.png", 12, 25);
    place(stripes, "deploymanager/stripes_blue.png", 260, 75);
    place(landingPartyPanel, "deploymanager/deploymanager_panel_farwatch.png", 462, 50);
    // The info panel is placed from kDetails, the same point where cardPicked fills in the picked
    // card's details, so the two stay aligned.
    const sf::Vector2f panel = CrewDetailsLayout::panelPlace(kDetails);
    place(infoPanel, "general/character_infoscreen.png", panel.x, panel.y);
    place(experiencePanel, "deploymanager/experience_panel_bg.png", 296, 258);
    place(detailsPlatform, "general/character_related/character_baseplatform_normal_offline.png", 337, 62);
    place(crewButtonPanel, "general/small_panel_2.png", 461, 274);
    place(leaveButtonPanel, "general/small_panel_2.png", 45, 281);
    place(deployPanel, "deploymanager/deploymanager_panel_deploy.png", 433, 302);
    // Only positioned here; setMission gives it the not-ready texture.
    readyText.setPosition(448, 327);
    place(detailsButtonPanel, "general/small_panel.png", 150, 285);

    buildTexts();
    setUpTooltips();

    drag.playSound = [](const std::string& sound) { AudioManager::getInstance()->playSound(sound); };
    // The lambda holds crew by reference, so the CharacterManager has to outlive the drag handler.
    drag.cardPicked = [&crew](Character& card) { crew.fillCharacterDetails(&card, kDetails.x, kDetails.y, true); };
    getStarlog() << "Starting Crew Last In, First Out Revival Process." << std::endl;
}

DeployScreen::~DeployScreen()
{
    // The registry texts and the rich text built in the constructor belong to this screen and are
    // removed with it.
    for (int id : {notEnoughCrewText, planetNameText, seatCountText}) {
        TextManager::removeTextIfAlive(id);
    }
    TextManager::removeRichTextIfAlive(briefingRichText);
}

void DeployScreen::buildTexts()
{
    notEnoughCrewText = addText("You do not have enough crew for this mission", 312, 230, sf::Color::Red);
    planetNameText = addText("", 362, 267, sf::Color::Green);
    TextManager* texts = TextManager::getInstance();
    // Made at kSeatCountSize, rather than the default -1 that addText uses.
    seatCountText = texts->addText("", 500, 47, kSeatCountSize);
    texts->getText(seatCountText).setFillColor(kSeatCountDigits);
}

void DeployScreen::setUpTooltips()
{
    const std::pair<Tooltip*, const char*> tips[] = {
        {&leaderTooltip, kLeaderHelp}, {&engineerTooltip, kEngineerHelp}, {&medicTooltip, kMedicHelp}};
    for (const auto& [tip, help] : tips) {
        tip->setBackground(kTooltipBackground);
        tip->setOffsetY(5);
        tip->setSize(120, 10);
        tip->setTextOffset(5);
        tip->setFontSize(FontManager::getInstance()->defaultFontSize);
        // Wrapped to 120 design units at the default size, the same width the box is given above.
        tip->setText(Qor::getWrappedText(help, 120, -1, false));
    }
}

void DeployScreen::showTexture(Button& button, const std::string& key, sf::Color colour)
{
    button.setTexture(texture(key));
    button.setSpriteColor(colour);
}

void DeployScreen::resetButtons()
{
    const std::pair<Tooltip*, const char*> tips[] = {
        {&leaderTooltip, kLeaderHelp}, {&engineerTooltip, kEngineerHelp}, {&medicTooltip, kMedicHelp}};
    for (const auto& [tip, help] : tips) {
        // The box grows from its current size: back to the small one first.
        tip->setSize(120, 10);
        tip->setText(Qor::getWrappedText(help, 120, -1, false));
    }

    showTexture(deployButton, "deploymanager/button_deploy.png_Up", DeployScreenLook::kAvailable);
    deployButton.setHighlightTexture(texture("deploymanager/button_deploy.png_HI"));
    deployButton.enabled = true;

    leaveButton.setHighlightTexture(texture("general/button_leave.png_HI"));
    // Example: a mandatory mission with minCrew 4 and maxCrew 4 and a roster of 6 offers the crew
    // button, so leave is disabled and drawn pressed in the unavailable colour.
    leaveButton.enabled = DeployRules::mayLeave(mission, crew.crewRoster.size());
    if (leaveButton.enabled) {
        showTexture(leaveButton, "general/button_leave.png_Up", DeployScreenLook::kAvailable);
    } else {
        showTexture(leaveButton, "general/button_leave.png_Down", DeployScreenLook::kUnavailable);
    }

    showTexture(crewButton, "briefing/button_crew_deploy.png_Up", DeployScreenLook::kAvailable);
    crewButton.setHighlightTexture(texture("briefing/button_crew_deploy.png_HI"));
    showTexture(detailsButton, "deploymanager/button_missiondetails.png_Up", DeployScreenLook::kAvailable);
    detailsButton.setHighlightTexture(texture("deploymanager/button_missiondetails.png_HI"));
    // Restored on every reset, because the crew button's callback reads this key at each press.
    crewButtonDownKey = "briefing/button_crew_deploy.png_Down";

    crew.clearCharacterDetails();
}

void DeployScreen::setMission(const MissionHandOver& handOver)
{
    AudioManager::getInstance()->playMissionMusic();
    readyText.setTexture(texture("deploymanager/deploymanager_ready_text.png_NotReady"), true);
    // Stored before the layout calls below, which all read it.
    mission = handOver.mission;
    noProgress = handOver.noProgress;
    // Every per-mission flag starts over, so nothing carries over from the previous mission.
    deployed = false;
    ready = false;
    seatView = false;
    leaveRequested = false;
    switchPending = false;

    crew.clearCharacterDetails();
    // Clears the crew's details and deployment before the cards and seats are laid out again.
    crew.clearDeploy();
    CrewLayout::setPosition(crew, 0, 100, 5, 0, true);
    layOutPicture(handOver);
    layOutSeats();
    buildBriefing();
}

void DeployScreen::layOutPicture(const MissionHandOver& handOver)
{
    useShipPicture = handOver.useShipPicture;
    sf::Texture* picture = nullptr;
    // The key "null" counts as no picture, as does an empty key.
    if (handOver.imageKey != "null" && !handOver.imageKey.empty()) {
        picture = TextureManager::getInstance()->getTexture(handOver.imageKey);
    }
    // A missing texture, or one of zero width or height, falls back to the ship, and
    // useShipPicture is forced on so the planet layout below is skipped.
    if (picture != nullptr && picture->getSize().x > 0 && picture->getSize().y > 0) {
        missionPicture.setTexture(*picture, true);
    } else {
        missionPicture.setTexture(texture("mapscreen/spaceship_big.png"), true);
        useShipPicture = true;
        getStarlog() << "Using ship as deploy screen big texture." << std::endl;
    }
    missionPicture.setScale(1, 1);
    planetBase.setTexture(texture("mapscreen/mapscreen_base.png"), true);
    // With the ship picture or no mission, the picture sits at (322, 255) with no origin, and the
    // planet base position and the name text are left untouched.
    if (useShipPicture || mission == nullptr) {
        missionPicture.setPosition(322, 255);
        missionPicture.setOrigin(0, 0);
        return;
    }
    // The origin comes from the mission's "Image file" detail, through planetOrigin.
    missionPicture.setOrigin(planetOrigin(mission->getDetails("Image file")));
    missionPicture.setPosition(362, 265 + kPictureDrop);
    planetBase.setPosition(362, 267 + kPictureDrop);
    planetBase.setOrigin(8, 8);

    TextManager* texts = TextManager::getInstance();
    texts->getText(planetNameText).setString(mission->getDetails("Name"));
    // Bounds are in pixels, so the width is divided by the text scale. Example: a name 60 design
    // units wide with a default font size of 8 stands at (350, 255), centred on x 380 and one font
    // size above 263.
    const float width = texts->getText(planetNameText).getGlobalBounds().width / texts->scale.load();
    const float size = FontManager::getInstance()->defaultFontSize;
    texts->setTextPosition(planetNameText, static_cast<int>(380.0f - width / 2.0f), static_cast<int>(263.0f - size));
}

void DeployScreen::layOutSeats()
{
    CrewLayout::resetAllPositions(crew);
    // No mission means zero seats; each seat that is built gets the name tag texture.
    drag.seats = ShuttleSeats::layOut(mission != nullptr ? mission->maxCrew : 0);
    for (positionObject& seat : drag.seats) {
        seat.nameTagSprite.setTexture(texture("general/character_related/character_nametag.png"), true);
    }
}

void DeployScreen::buildBriefing()
{
    // Rebuilt from empty each time, with one "key: value" line per display item, each wrapped to
    // 540 design units.
    briefingText.clear();
    if (mission != nullptr) {
        for (const std::string& key : mission->displayItems) {
            briefingText += Qor::getWrappedText(key + ": " + mission->getDetails(key), 540, -1, false) + "\n";
        }
    }
    sfe::RichText& rich = TextManager::getInstance()->getRichText(briefingRichText);
    rich.clear();
    // Text mode 1 gives amber and any other mode gives green; the text goes in as UTF-8, so
    // non-ASCII detail text reads correctly.
    rich << (settings.textMode.load() == 1 ? Qor::AMBER : sf::Color::Green) << sf::String::fromUtf8(briefingText.begin(), briefingText.end());
}
