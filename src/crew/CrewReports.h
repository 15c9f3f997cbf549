#pragma once

#include <string>

// What the crew tells the player profile and asks of the ship. The profile and the ship belong
// to the voyage subsystem; until it installs its own, the crew talks to a silent stand-in that
// records nothing and answers jump 0.
class CrewReports {
public:
    virtual ~CrewReports() = default;
    // A memento was handed out (the profile records each name once).
    virtual void addMemento(const std::string& /*name*/) {}
    // A crew member died (the profile records each name once).
    virtual void addDeadCrew(const std::string& /*name*/) {}
    // The ship's jump count, stamped into every memento handed out.
    virtual int jumpCount() const { return 0; }
};

namespace Crew {
// The reports in use: the silent stand-in unless another was installed.
CrewReports& reports();
// Installs reports (nullptr restores the stand-in). The caller keeps ownership.
void setReports(CrewReports* reports);
} // namespace Crew
