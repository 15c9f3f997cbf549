/*
 * Backs the state-change hooks with singletons: the return state is kept in the options menu, and
 * clearing highlights unsets each element in the pause menu's focus list.
 */
#include "app/GameStateHooks.h"

#include "screens/pause/PopupMenu.h"
#include "screens/settings/OptionsMenu.h"
#include "presentation/widgets/FocusableUI.h"

Qor::GameState GameStateHooks::getReturnState() const
{
    return static_cast<Qor::GameState>(OptionsMenu::getInstance()->returnState);
}

void GameStateHooks::setReturnState(Qor::GameState state)
{
    OptionsMenu::getInstance()->returnState = state;
}

void GameStateHooks::clearPauseMenuHighlights()
{
    for (FocusableUI* element : PopupMenu::getInstance()->focusList) {
        element->setHighlight(false);
    }
}
