/*
 * Ties the crew creator together: the editor gets a picker opener that shows a
 * CharacterPickerWindowScreen over this state's roster and editor, each fixed step runs the editor
 * and then acts on its leave request, and destruction closes a picker still on show.
 */
#include "screens/crewcreator/CrewCreatorState.h"

#include "core/StateManager.h"
#include "platform/Folders.h"
#include "presentation/popups/WindowScreenManager.h"
#include "screens/crewcreator/CharacterPickerWindowScreen.h"

// pool and roster are declared before editor, so both exist by the time the editor is built on
// pool.
CrewCreatorState::CrewCreatorState(CharacterManager& crew, std::uint32_t seed, bool amberText)
    : pool(crew), roster(crew), editor(pool, seed, amberText)
{
    editor.openPicker = [this] { openPicker(); };
}

CrewCreatorState::~CrewCreatorState()
{
    WindowScreenManager* popups = WindowScreenManager::getInstance();
    if (dynamic_cast<CharacterPickerWindowScreen*>(popups->getWindowScreen()) != nullptr) {
        popups->deleteWindowScreen();
    }
}

void CrewCreatorState::openPicker()
{
    WindowScreenManager::getInstance()->setWindowScreen<CharacterPickerWindowScreen>(roster, editor,
                                                                                    Qor::getModFolder());
}

void CrewCreatorState::fixedStep()
{
    editor.fixedStep();
    if (editor.leaveRequested) {
        editor.leaveRequested = false;
        StateManager::getInstance()->setGameState(Qor::MAIN_MENU, true, true);
    }
}
