/*
 * Keeps the single popup in a unique_ptr behind a lazily made singleton. runFixedStep is the frame
 * loop's gate: it destroys a closed popup and answers whether the state may update.
 */
#include "presentation/popups/WindowScreenManager.h"

#include "presentation/popups/BasicMessageWindowScreen.h"

WindowScreenManager* WindowScreenManager::instance = nullptr;

WindowScreenManager* WindowScreenManager::getInstance()
{
    if (instance == nullptr) {
        instance = new WindowScreenManager();
    }
    return instance;
}

WindowScreenManager::~WindowScreenManager()
{
    deleteWindowScreen();
    if (instance == this) {
        instance = nullptr;
    }
}

WindowScreen* WindowScreenManager::getWindowScreen() const
{
    return windowScreen.get();
}

void WindowScreenManager::deleteWindowScreen()
{
    windowScreen.reset();
}

void WindowScreenManager::setWindowScreen(std::string text, bool closable)
{
    // Goes through the template, so updateOnce is already set before closable is changed.
    BasicMessageWindowScreen* popup = setWindowScreen<BasicMessageWindowScreen>(std::move(text));
    popup->closable = closable;
}

bool WindowScreenManager::runFixedStep()
{
    // Deleted first, so a popup closed during input lets the state update in this same step.
    if (windowScreen && windowScreen->closed) {
        deleteWindowScreen();
    }
    if (!windowScreen) {
        return true;
    }
    if (windowScreen->updateOnce) {
        windowScreen->updateOnce = false;
        return true;
    }
    return false;
}

void WindowScreenManager::deleteInstance()
{
    delete instance; // the destructor clears the pointer
    instance = nullptr;
}
