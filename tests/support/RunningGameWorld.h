#pragma once

// A whole running game without a window: the voyage of a SectorWorld, its save pointed at a
// folder of the test's choosing (the voyage's load reads from there too).

#include "support/CrewFixtures.h"
#include "support/SectorWorld.h"
#include "voyage/RunningGameLoad.h"

#include <string>

class RunningGameWorld {
public:
    explicit RunningGameWorld(std::string saveFolder) : folder(std::move(saveFolder))
    {
        // The catalogue as the game loads it: the "Missions" section names missions of these.
        MissionCampaign& campaign = world.campaign;
        campaign.allStoryMissions = campaign.storyMissions;
        campaign.allEventMissions = campaign.eventMissions;
        campaign.allRandomMissions = campaign.randomMissions;
        save.setSaveFolder(folder);
        world.sector.fog.setShaderMode(true);
    }

    // A voyage under way: a seeded sector flown over in part, a crew of three (one of them
    // dead), a hard game, and a ship that has been used.
    void play()
    {
        world.campaign.difficulty = 4;
        world.sector.generate(2024, false);
        for (float x = 60; x < 500; x += 40) {
            world.ship.setPosition({x, 200});
            world.sector.update(50000);
        }
        crew.crewRoster.add(crewMember("Mira Sol", "she/her/hers", 2, 1, 0));
        crew.crewRoster.add(crewMember("Oren Kaskel", "he/him/his", 0, 3, 1));
        Character fallen = crewMember("Tobin Hale");
        fallen.dead = true;
        crew.deadCrew.add(fallen);
        Ship& ship = player.ship;
        ship.setPosition({220.5f, 140.25f});
        ship.rotateShip(33.0f);
        ship.food = 17;
        ship.fuel = 9;
        ship.health = 64;
        ship.shields = 80;
        ship.baseSensors = 2.0f;
        ship.upgradeLog = {"Sensors +0.5: a salvaged dish", "Engine -0.01: a cracked coil"};
        ship.jumpCount = 3;
    }

    std::string folder;
    SectorWorld world;
    CharacterManager& crew = world.crew;
    Player& player = world.player;
    RunningGameSave& save = world.voyage.getRunningGameSave();
    // Restores a document already parsed, over the voyage's own parts, as its load does.
    RunningGameLoad load{crew, world.manager, player.ship, world.sector};
};
