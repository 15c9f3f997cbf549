#pragma once

#include "crewcreator/CreatorPoolOverCrew.h"
#include "screens/crewcreator/PickerRosterOverCrew.h"
#include "screens/StateScreen.h"
#include "screens/crewcreator/CrewCreatorScreen.h"

#include <cstdint>

class CharacterManager;

// The crew creator as the app drives it: the editor screen over the crew's pool, the character
// picker over the crew's cards opened on every entry, and the way back to the title menu once
// the editor's leave button was pressed.
class CrewCreatorState : public StateScreen {
public:
    CrewCreatorState(CharacterManager& crew, std::uint32_t seed, bool amberText);
    // Closes a picker that is still open: it works on this state's roster and editor.
    ~CrewCreatorState() override;
    CrewCreatorState(const CrewCreatorState&) = delete;
    CrewCreatorState& operator=(const CrewCreatorState&) = delete;

    void enter() override { editor.enter(); }
    // The editor's step; then, when the player asked to leave, the title menu.
    void fixedStep() override;
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override
    {
        return editor.handleEvent(event, cursor);
    }
    void draw(sf::RenderTarget& target) override { editor.draw(target); }
    bool allowsPauseMenu() const override { return false; }

    CrewCreatorScreen& getEditor() { return editor; }

private:
    void openPicker();

    CreatorPoolOverCrew pool;
    PickerRosterOverCrew roster;
    CrewCreatorScreen editor;
};
