#pragma once

#include "missions/ShipForScripts.h"
#include "voyage/MissionMarkerObject.h"
#include "voyage/ShipSurroundings.h"

#include <SFML/Graphics/Shader.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

#include <json/value.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MainThreadQueue;
class ShipStatistics;
class WorldMutex;
namespace sf {
class RenderTarget;
class RenderWindow;
}

// The colony ship on the sector map: it flies to a destination in straight legs and smooth
// turns, carries the voyage's resources, burns fuel while it moves, serves meals as the days
// pass, decides when an encounter or a starvation event falls due, keeps the upgrade log and
// the mission markers, and saves itself as the running game's "Ship" section.
//
// The rules run without a display: the sprites only carry position and rotation until they are
// drawn, and the textures, the destination shader and the labels are made on the main thread at
// the first draw. Mission scripts reach the ship through ShipForScripts with the world mutex
// held; everything else runs on the main thread, which holds the same mutex while it steps and
// draws.
class Ship : public ShipForScripts {
public:
    Ship(std::string idleTexture, std::array<std::string, 3> movingFrames,
         std::array<std::string, 3> idleFrames, int health, int shields, float engineSpeed, int fuel,
         float sensors, int food);
    ~Ship() override;
    Ship(const Ship&) = delete;
    Ship& operator=(const Ship&) = delete;

    // Where the ship reports its statistics and what it asks of the game (null: nowhere, and a
    // silent world without crew, setting or sound).
    void setStatistics(ShipStatistics* statistics);
    void setSurroundings(ShipSurroundings* surroundings);
    // The ship's sound loops, owned with its surroundings; null until the game sets them.
    ShipSounds* sounds() const { return surroundings; }
    // The world mutex scripts hold and the queue that carries marker labels to the main thread
    // (null queue: labels are made at the next draw).
    void attachThreads(WorldMutex* worldMutex, MainThreadQueue* mainThread);

    // Moves, turns and animates the ship and its destination marker; elapsed in microseconds.
    void update(int elapsedMicroseconds);
    // One 50 ms step on the map: light-jump push, thruster loops, fuel tick with the encounter
    // roll, meals.
    void fixedUpdate();

    void tween(sf::Vector2f destination, float speed);
    void moveShip(sf::Vector2f destination);
    // Puts the ship exactly there, stopped, any turn ended.
    void setPosition(sf::Vector2f newPosition);
    void rotateShip(float degrees);
    sf::Vector2f getPosition() const;
    float getRotation() const;
    float getDistanceToDest() const;

    // Back to the values the ship had when it was built (hull, shields, counters, clock, no
    // movement, turn or jump), keeping the upgrade log and markers.
    void resetToConstruction();
    // A new voyage for a crew of seatCount: the construction values, then the run's start food,
    // fuel, sensors and engine speed, jump 0 and an empty upgrade log.
    void beginNewGame(int seatCount);

    // Script-facing operations (ShipForScripts).
    int getHealth() override;
    float getSensors() override;
    int getShields() override;
    float getEngineSpeed() override;
    int getFood() override;
    int getFuel() override;
    int getDaysWithoutFood() override;
    void adjustFood(int delta) override;
    void adjustFuel(int delta) override;
    void adjustHealth(int delta) override;
    void adjustSensors(float delta, const std::string& reason) override;
    void adjustShields(int delta) override;
    void adjustEngineSpeed(float delta, const std::string& reason) override;
    void addMissionMarker(const std::string& name) override;

    void addUpgradeLogMessage(const std::string& system, const std::string& reason, float delta);
    // Empties the marker list, removing their labels first (main thread).
    void clearMissionMarkers();
    // Main thread: makes the labels of markers that have none yet.
    void makeMissionMarkerLabels();

    // The "Ship" section of the running game.
    Json::Value toJson() const;
    // Restores the ship from its section; false (with what was read until then kept) when the
    // section is not an object, lacks its position, or holds a value that cannot be read.
    bool fromJson(const Json::Value& section);

    // Mission markers' icons, then the ship.
    void draw(sf::RenderTarget& target);
    // The destination marker, then the hovered labels.
    void drawUI(sf::RenderWindow& window);

    std::array<std::string, 3> movingFrames;
    std::array<std::string, 3> idleFrames;
    std::vector<std::string> markerFrames;
    bool moving = false;
    sf::Vector2f destination{0.0f, 0.0f};
    std::int32_t frameTime = 83300;
    std::int32_t frameTimer = 0;
    std::int32_t frameIndex = 0;
    std::int32_t markerFrameTime = 124950;
    std::int32_t markerFrameTimer = 0;
    std::int32_t markerFrameIndex = 0;
    bool useShader = false;
    // Made at the first draw: a shader needs a graphics context, which the rules do without.
    std::unique_ptr<sf::Shader> destShader;
    bool showLabel = false;
    std::int32_t fuelCounter = 1;
    std::int32_t foodCounter = 1;
    std::int32_t randomCounter = 1;
    std::int32_t daysWithoutFood = -1;
    bool starving = false;
    bool randomEventDue = false;
    std::int32_t health;
    std::int32_t shields;
    std::int32_t food;
    float engineSpeed;
    float baseEngineSpeed;
    std::int32_t fuel;
    float sensors;
    float baseSensors;
    float speedFactor = 1.0f;
    std::uint32_t jumpCount = 1;
    std::string idleTexture;
    sf::Sprite sprite;
    std::int32_t labelTextId = -1;
    sf::Sprite destinationMarker;
    bool turning = false;
    bool turnHeld = false;
    bool turnHoldUsed = false;
    float targetAngle = 0.0f;
    float turnTime = 0.0f;
    float turnPeriod = 800.0f;
    float turnRate = 0.0f;
    float maxTurnRate = 0.25f;
    bool jumping = false;
    float jumpSpeed = 0.0f;
    float jumpStartSpeed = 0.00125f;
    sf::Vector2f position{25.0f, 25.0f};
    std::int32_t notifyCounter = 0;
    std::int32_t notifyPeriod = 5;
    bool unseenUpgrades = false;
    float jumpDays = 0.0f;
    std::vector<MissionMarkerObject> missionMarkers;
    std::vector<std::string> upgradeLog;

    // False after a load of a section written without the start values (older saves): the
    // engine speed's is then 0.05, and the sensors' the crew's seat count / 2, which the caller
    // knows once the missions are loaded.
    bool baseValuesRead = true;
    // The texture key the ship sprite shows; resolved when it is drawn.
    std::string shownTexture;

private:
    void advanceAlongHeading(float step);
    void stepTurn(int ms, float step);
    void stepStraight(float step);
    void animate(int elapsedMicroseconds);
    void serveMeal();
    void burnFuel();
    void pushJump();
    void prepareDrawing();
    void placeLabel();

    const int constructionHealth;
    const int constructionShields;
    const float constructionEngineSpeed;
    const int constructionFuel;
    const float constructionSensors;
    const int constructionFood;

    ShipStatistics* statistics = nullptr;
    ShipSurroundings* surroundings = nullptr;
    WorldMutex* worldMutex = nullptr;
    MainThreadQueue* mainThread = nullptr;
    bool drawingPrepared = false;
    // Expires with the ship, so that label work queued for the main thread can tell.
    std::shared_ptr<int> lifeToken;
};
