#pragma once

#include "presentation/popups/WindowScreen.h"

#include <memory>
#include <string>
#include <utility>

// Owns the one modal popup; at most one is open at a time, and opening another first destroys
// the one that is open (texts and timers included).
//
// Main thread only. A failing mission script does not open its error popup itself: it posts
// the request to the main thread's work queue, which opens it here at the next step, replacing
// the current popup exactly as an opening from the main thread would.
class WindowScreenManager {
public:
    static WindowScreenManager* getInstance();
    // Shutdown: deletes the instance; a later getInstance() makes a fresh one.
    static void deleteInstance();

    WindowScreenManager() = default;
    // Destroys a popup that is still open.
    ~WindowScreenManager();
    WindowScreenManager(const WindowScreenManager&) = delete;
    WindowScreenManager& operator=(const WindowScreenManager&) = delete;

    // The open popup, or null.
    WindowScreen* getWindowScreen() const;
    // Destroys the open popup, if any.
    void deleteWindowScreen();

    // A message popup showing `text`; lets one state update through.
    void setWindowScreen(std::string text, bool closable);

    // A popup of kind T built from `args` (the error popup from its text, the character picker
    // from nothing); lets one state update through.
    template <typename T, typename... Args>
    T* setWindowScreen(Args&&... args)
    {
        T* popup = replaceWindowScreen<T>(std::forward<Args>(args)...);
        popup->updateOnce = true;
        return popup;
    }

    // Replaces the open popup with a new T built from `args`, leaving its flags as the popup's
    // constructor set them (the jump recap and the ship panel open this way).
    template <typename T, typename... Args>
    T* replaceWindowScreen(Args&&... args)
    {
        deleteWindowScreen();
        auto popup = std::make_unique<T>(std::forward<Args>(args)...);
        T* opened = popup.get();
        windowScreen = std::move(popup);
        return opened;
    }

    // The popup's share of a fixed step, run before the state's update: a closed popup is
    // destroyed; then, while a popup is open, the state's update is skipped unless the popup
    // lets one through (updateOnce, cleared here). Answers whether the state's update runs.
    bool runFixedStep();

private:
    std::unique_ptr<WindowScreen> windowScreen;

    static WindowScreenManager* instance;
};
