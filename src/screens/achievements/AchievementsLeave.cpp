#include "screens/achievements/AchievementsLeave.h"

AchievementsLeave achievementsLeaveFor(Qor::GameState returnState)
{
    if (returnState == Qor::MAIN_MENU || returnState == Qor::ACHIEVEMENTS) {
        return {Qor::MAIN_MENU, true, true};
    }
    return {returnState, false, true};
}
