#pragma once

#include "platform/LoggerManager.h"
#include "settings/SettingsStore.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/Dropdown.h"
#include "presentation/widgets/FocusableUI.h"
#include "presentation/widgets/Tooltip.h"
#include "screens/StateScreen.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ScreenHost;

// The settings: the store every part of the game reads (SettingsStore), the views every screen
// draws through (the shared views, exposed here), and the settings screen of the state OPTIONS.
//
// The screen is built once with the store and refreshed from the settings by resetButtons(), so
// it always shows what the store holds. As the OPTIONS state's screen it takes the events with
// the cursor's design-unit point; what needs the window itself (rebuilding it in the other
// fullscreen mode, showing or hiding the system cursor) is left in request flags that the
// attached host takes at once, and a new resolution in `resolutionChanged` for the state's next
// fixed step.
class OptionsMenu : public SettingsStore, public StateScreen {
public:
    // The game's settings: built on first use with the system's video modes, the audio manager's
    // volumes and "options.json" in the user folder. Main thread only.
    static OptionsMenu* getInstance();
    static OptionsMenu* instance;

    OptionsMenu();
    // Settings and screen over other sources (tests).
    OptionsMenu(std::unique_ptr<VideoModeSource> modes, std::unique_ptr<VolumeControl> volumes, std::string settingsPath);
    // Removes the screen's texts; clears `instance` when it is this object.
    ~OptionsMenu();

    // Flip a setting, save, refresh the screen. Rebuilding the window is the caller's task.
    void toggleFullscreen();
    void toggleConsoleVisablity();
    // The lock shows on the font dropdown at once.
    void setFontChoiceEnabled(bool enabled) override;

    // The app that rebuilds the window and shows the cursor when the screen asks (null: the
    // requests stay in their flags). It must stay alive while attached.
    void attachHost(ScreenHost* screenHost) { host = screenHost; }

    // --- the OPTIONS state --------------------------------------------------------------------
    void enter() override;
    // A new resolution from the dropdown rebuilds the window.
    void fixedStep() override;
    // A press and its release may arrive in the same frame: the left button's state is read from
    // the events in order, so a quick tap still counts as a press with the button down.
    EventOutcome handleEvent(const sf::Event& event, sf::Vector2f cursor) override;
    bool allowsPauseMenu() const override { return false; }

    // Brings toggles, knobs and buttons in line with the settings.
    void resetButtons();
    // Draws the screen; the target's view is expected to be mainView.
    void draw(sf::RenderTarget& target) override;
    // Rebuilds the keyboard/controller focus list.
    void populateFocusedUI();

    // --- input, in design units --------------------------------------------------------------
    enum class InputOutcome {
        Continue,
        // The press opened, closed or used a dropdown: the rest of this frame's events wait, and
        // the event is not handed on to the input-mode tracker.
        EndInputPass,
    };
    // One window event of the OPTIONS state: `point` is the cursor in design units (where it was
    // last moved), `leftButtonDown` the live state of the left mouse button.
    InputOutcome handleEvent(const sf::Event& event, sf::Vector2f point, bool leftButtonDown);
    // A left press at `point`: the dropdowns first, then the first control hit acts.
    InputOutcome handlePress(sf::Vector2f point);
    // Sliders follow a drag; the font tooltip shows while the disabled font dropdown is hovered.
    void handleMove(sf::Vector2f point);
    // Ends a slider drag once the left button is up (saving what the drag set).
    void endDrag(bool leftButtonDown);

    // Requests for the host, which are cleared when it has acted:
    // rebuild the window in the mode `fullscreen` now names, at resolutionX x resolutionY;
    bool windowRebuildRequested = false;
    // show the system cursor exactly when `spriteCursor` is off.
    bool cursorVisibilityChanged = false;

    // Plays an effect by file name (the audio manager's; tests listen in).
    std::function<void(const std::string&)> soundPlayer;
    // Where this run's log is ("Open Current Log" shows it): the run log's own answer unless a
    // test puts another in.
    std::function<LogWhereabouts()> logWhereabouts = &LoggerManager::whereabouts;

    // --- the dropdown callbacks --------------------------------------------------------------
    void onFontChosen(const std::string& entry);
    void onResolutionChosen();
    void onTextModeChosen();

    // --- the screen's widgets (design units of the 640 x 360 screen) --------------------------
    Button consoleToggle;
    Button fullscreenToggle;
    Button leaveButton;
    Button musicSlider;
    Button soundSlider;
    Button textSpeedSlider;
    Button missionPrintToggle;
    Button spriteCursorToggle;
    Button logFolderButton;
    Button currentLogButton;
    Button userFolderButton;
    std::unique_ptr<Dropdown> fontDropdown;
    std::unique_ptr<Dropdown> resolutionDropdown;
    std::unique_ptr<Dropdown> textModeDropdown;
    Tooltip fontTooltip;
    Button foodCheatToggle;
    Button planetCheatToggle;
    sf::Sprite musicKnob;
    sf::Sprite soundKnob;
    sf::Sprite textSpeedKnob;

    // The shared views and the drawable size (the letterboxed area in pixels).
    sf::Vector2u& drawableSize;
    sf::View& mainView;
    sf::View& textView;
    sf::View& scrollView;

    // A slider is being dragged.
    bool soundDragging = false;
    bool musicDragging = false;
    bool textSpeedDragging = false;

    std::vector<FocusableUI*> focusedUI;
    int focusIndex = 0;

    sf::Sprite backgroundImage;
    sf::Sprite titleImage;
    sf::Sprite subtitleImage;
    sf::Sprite optionsPanel;
    sf::Sprite cheatsPanel;
    sf::Sprite smallPanel;

    int consoleLabel = -1;
    int fullscreenLabel = -1;
    int musicLabel = -1;
    int soundLabel = -1;
    int fontLabel = -1;
    int resolutionLabel = -1;
    int textSpeedLabel = -1;
    int foodCheatLabel = -1;
    int planetCheatLabel = -1;
    int missionPrintLabel = -1;
    int missionTextLabel = -1;
    int spriteCursorLabel = -1;
    int logFolderLabel = -1;
    int currentLogLabel = -1;
    int userFolderLabel = -1;
    int versionLabel = -1;

private:
    void passRequestsToHost();

    ScreenHost* host = nullptr;
    // The left button is held: set by its press event, cleared by its release event.
    bool leftHeld = false;

    // The dropdown entry of the face loaded at start: "FontName" when its file loaded, else the
    // default face's, so the dropdown never names a font that is not in use.
    std::string fontInUse;

    void placeImages();
    void loadFonts();
    void buildScreen();
    void buildLabels();
    void buildControls();
    void buildFontDropdown();
    void buildTooltip();
    void buildResolutionDropdown();
    void buildTextModeDropdown();
    void placeKnobs();

    void playSound(const std::string& name);
    // The first control under `point` acts (the table of the settings screen's controls).
    void pressControl(sf::Vector2f point);
    void leaveScreen();
    // Shows this run's log with the desktop's opener or, when there is no log file to show,
    // tells the player so in a message.
    void openCurrentLog();
    void setVolumeFromTrack(bool music, float x);
    void setWordsPerSecondFromTrack(float x);
};
