/*
 * Fits registry texts into design-unit boxes: showFitted sets each size from kSizes in turn,
 * rewrapping for that size when asked, and stops at the first size that textInside accepts.
 */
#include "screens/crewcreator/FittedText.h"

#include "core/QorText.h"
#include "presentation/text/TextManager.h"

namespace {

// Design sizes tried in turn; the default (-1) first. Below 5 the pixel font is no longer legible.
constexpr int kSizes[] = {-1, 7, 6, 5};

} // namespace

bool textInside(int id, const sf::FloatRect& box)
{
    TextManager& texts = *TextManager::getInstance();
    const float scale = texts.scale.load();
    const sf::FloatRect drawn = texts.getText(id).getGlobalBounds();
    // Bounds come in pixels; at scale 2, a text drawn from x 100 to 140 spans design units 50 to
    // 70.
    const float left = drawn.left / scale;
    const float top = drawn.top / scale;
    const float right = (drawn.left + drawn.width) / scale;
    const float bottom = (drawn.top + drawn.height) / scale;
    return left >= box.left && top >= box.top && right <= box.left + box.width && bottom <= box.top + box.height;
}

void showFitted(int id, const std::string& content, const sf::FloatRect& box, bool wrap)
{
    TextManager& texts = *TextManager::getInstance();
    // If no size fits, the loop ends with the text at size 5, the last one tried.
    for (const int size : kSizes) {
        const std::string shown = wrap ? Qor::getWrappedText(content, static_cast<int>(box.width), size, false) : content;
        texts.setTextSize(id, static_cast<float>(size));
        texts.getText(id).setString(sf::String::fromUtf8(shown.begin(), shown.end()));
        if (textInside(id, box)) {
            return;
        }
    }
}
