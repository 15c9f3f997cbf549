#pragma once

// Character files and crews for the crew tests.

#include "crew/CharacterManager.h"
#include "crew/CrewReports.h"
#include "support/CrewWorld.h"

#include <string>
#include <vector>

// A character file with a name and a picture; `extra` is spliced into the object ("" for none).
inline std::string characterJson(const std::string& name, const std::string& extra = "")
{
    return R"({"name":")" + name + R"(","sprites":["portrait.png"])" + (extra.empty() ? "" : "," + extra) + "}";
}

// Profile reports that remember what they were told.
class RecordingCrewReports : public CrewReports {
public:
    RecordingCrewReports() { Crew::setReports(this); }
    ~RecordingCrewReports() override { Crew::setReports(nullptr); }
    void addMemento(const std::string& name) override { mementos.push_back(name); }
    void addDeadCrew(const std::string& name) override { dead.push_back(name); }
    int jumpCount() const override { return jump; }
    std::vector<std::string> mementos;
    std::vector<std::string> dead;
    int jump = 0;
};

// A roster member made directly (no file), with a name, pronouns, colour and attributes.
inline Character crewMember(const std::string& name, const std::string& pronouns = "they/them/theirs",
                            int physical = 0, int mental = 0, int social = 0)
{
    Character member;
    member.setDetails("name", name);
    member.setDetails("pronouns", pronouns);
    member.layers = {"portrait.png"};
    member.spriteNames = {"portrait.png"};
    member.modifyAttribute("physical", physical);
    member.modifyAttribute("mental", mental);
    member.modifyAttribute("social", social);
    return member;
}

// Puts the members in the roster and deploys all of them in order.
inline void deployAll(CharacterManager& manager, const std::vector<Character>& members)
{
    manager.crewRoster.clear();
    manager.clearDeploy();
    for (const Character& member : members) {
        manager.crewRoster.add(member);
    }
    for (std::size_t i = 0; i < members.size(); ++i) {
        manager.setDeploy(static_cast<int>(i));
    }
}
