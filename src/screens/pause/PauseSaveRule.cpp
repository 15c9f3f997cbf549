#include "screens/pause/PauseSaveRule.h"

#include "core/StateTraits.h"

namespace {

// The settings and achievements screens belong to the voyage only when opened from it.
bool isOverVoyage(Qor::GameState state, Qor::GameState returnState)
{
    if (Qor::traitsOf(state).recordsReturnState) {
        return Qor::traitsOf(returnState).voyageScreen;
    }
    return Qor::traitsOf(state).voyageScreen;
}

} // namespace

bool isPauseSaveAvailable(const PauseSaveContext& context)
{
    return context.gameInProgress && !context.gameOver && !context.deployed &&
           isOverVoyage(context.state, context.returnState);
}
