#pragma once

#include "presentation/widgets/TextField.h"

#include <SFML/Window/Event.hpp>

#include <string>

// A text field that takes digits only, with an optional largest value and digit count (the crew
// creator's attribute fields: at most 10 and 2 digits).
class NumberField : public TextField {
public:
    NumberField();

    // Digits and backspace; everything else is ignored.
    void ProcessKeyEvents(sf::Event event) override;

    // The content read as a base-10 integer. Never throws: empty or non-numeric content reads as
    // 0 and a number too large for an int saturates.
    int getNumber() const;

    // Largest accepted value; -1 for no maximum.
    int maxValue = -1;
    // Largest number of digits; -1 for no cap.
    int maxDigits = -1;
};
