#pragma once

#include "presentation/popups/BasicMessageWindowScreen.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/text/TextManager.h"

#include <string>

namespace popup_test {

// The open message popup's text, its parts joined by spaces; "<no popup>" when no message popup
// is open.
inline std::string openPopupMessage()
{
    auto* popup = dynamic_cast<BasicMessageWindowScreen*>(WindowScreenManager::getInstance()->getWindowScreen());
    if (popup == nullptr) {
        return "<no popup>";
    }
    std::string message;
    for (const auto& line : TextManager::getInstance()->getRichText(popup->getMessageTextId()).getLines()) {
        for (const sf::Text& part : line.getTexts()) {
            if (!message.empty()) {
                message += ' ';
            }
            message += part.getString().toAnsiString();
        }
    }
    return message;
}

} // namespace popup_test
