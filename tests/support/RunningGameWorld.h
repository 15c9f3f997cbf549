#pragma once

// A whole running game without a window: the crew, the mission manager and sector of a
// SectorWorld, and a player profile with its ship, joined to the save and to Continue's load,
// both pointed at a folder of the test's choosing.

#include "crew/CharacterManager.h"
#include "support/CrewFixtures.h"
#include "support/SectorWorld.h"
#include "voyage/Player.h"
#include "voyage/RunningGameLoad.h"
#include "voyage/RunningGameSave.h"

#include <string>

class RunningGameWorld {
public:
    explicit RunningGameWorld(std::string saveFolder) : folder(std::move(saveFolder))
    {
        // The catalogue as the game loads it: the "Missions" section names missions of these.
        MissionCampaign& campaign = world.manager.getCampaign();
        campaign.allStoryMissions = campaign.storyMissions;
        campaign.allEventMissions = campaign.eventMissions;
        campaign.allRandomMissions = campaign.randomMissions;
        save.setSector(&world.sector);
        save.setSaveFolder(folder);
        world.sector.fog.setShaderMode(true);
    }

    // A voyage under way: a seeded sector flown over in part, a crew of three (one of them
    // dead), a hard game, and a ship that has been used.
    void play()
    {
        world.manager.getCampaign().difficulty = 4;
        world.sector.generate(2024, false);
        for (float x = 60; x < 500; x += 40) {
            world.ship.position = {x, 200};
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
    CharacterManager crew;
    Player player;
    RunningGameSave save{crew, world.manager, player};
    RunningGameLoad load{crew, world.manager, player.ship, world.sector};
};
