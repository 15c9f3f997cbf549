/*
 * Per-step roll and star arithmetic in logical units.
 */
#include "screens/credits/CreditsMotion.h"

namespace CreditsMotion {

int rollStep(int scrollPos, int rollEnd)
{
    // With rollEnd 500, scrollPos 500 gives -500, back to zero.
    return scrollPos < rollEnd ? 1 : -scrollPos;
}

float starCentreAfterMove(float centreY)
{
    if (centreY < kStarWrapBelow) {
        centreY += kStarWrap;
    }
    return centreY - 1.0f;
}

} // namespace CreditsMotion
