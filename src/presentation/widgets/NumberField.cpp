/*
 * Restricts the inherited text field to digits by passing each typed character to applyDigitKey,
 * and redisplays only when that call returns true.
 */
#include "presentation/widgets/NumberField.h"

#include "presentation/widgets/TypingRules.h"

NumberField::NumberField()
{
    margin = sf::Vector2f(10.0f, 10.0f);
}

void NumberField::ProcessKeyEvents(sf::Event event)
{
    if (event.type != sf::Event::TextEntered) {
        return;
    }
    if (Qor::applyDigitKey(string, event.text.unicode, maxValue, maxDigits)) {
        showContent();
    }
}

int NumberField::getNumber() const
{
    return Qor::readNumber(string);
}
