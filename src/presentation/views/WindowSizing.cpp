/*
 * Keeps the text scale in step with the window: a new size is letterboxed onto the shared views,
 * then views and registered texts are rescaled. The old scale is read before the new one is
 * stored, since rescale needs both.
 */
#include "presentation/views/WindowSizing.h"

#include "presentation/text/TextManager.h"
#include "presentation/text/TextScaling.h"
#include "presentation/views/Letterbox.h"
#include "presentation/views/SharedViews.h"

namespace Qor {

void rescaleToDrawableSize()
{
    TextManager* texts = TextManager::getInstance();
    SharedViews& views = SharedViews::getInstance();
    const float oldScale = texts->scale.load();
    const float newScale = textScaleFor(views.drawableSize.x);
    views.rescale(oldScale, newScale);
    texts->scale.store(newScale);
    texts->updateTextSizes();
}

void applyWindowSize(unsigned width, unsigned height)
{
    SharedViews::getInstance().applyLetterbox(letterboxFor(width, height));
    rescaleToDrawableSize();
}

} // namespace Qor
