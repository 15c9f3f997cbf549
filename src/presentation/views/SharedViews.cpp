/*
 * Holds the single set of views and refits them: applyLetterbox sets viewports and the drawable
 * size, and rescale then sizes every view from that stored size, so applyLetterbox must run first.
 */
#include "presentation/views/SharedViews.h"

SharedViews& SharedViews::getInstance()
{
    // sf::View holds no graphics resource, so a plain static is safe at exit.
    static SharedViews views;
    return views;
}

sf::FloatRect SharedViews::toFloatRect(const Qor::ViewportRect& viewport)
{
    return sf::FloatRect(viewport.left, viewport.top, viewport.width, viewport.height);
}

void SharedViews::applyLetterbox(const Qor::Letterbox& box)
{
    // mainView and textView share one viewport, so design points line up in both.
    const sf::FloatRect viewport = toFloatRect(box.viewport);
    mainView.setViewport(viewport);
    textView.setViewport(viewport);
    drawableSize = sf::Vector2u(box.drawableWidth, box.drawableHeight);
}

void SharedViews::rescale(float oldScale, float newScale)
{
    const sf::Vector2f drawable(static_cast<float>(drawableSize.x), static_cast<float>(drawableSize.y));

    mainView.setCenter(Qor::kLogicalWidth / 2.0f, Qor::kLogicalHeight / 2.0f);
    mainView.setSize(Qor::kLogicalWidth, Qor::kLogicalHeight);

    // Centring on half the drawable size puts the text view's origin at the letterbox's top left.
    textView.setCenter(drawable.x / 2.0f, drawable.y / 2.0f);
    textView.setSize(drawable);

    // Example: a centre of 400 moving from scale 2 to 3 becomes 600.
    const float scrollCentreY = Qor::carriedScrollCentre(scrollView.getCenter().y, oldScale, newScale);
    scrollView.setCenter(drawable.x / 2.0f, scrollCentreY);
    scrollView.setSize(drawable);
}
