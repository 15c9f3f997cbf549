// The settings screen's mouse input: dropdowns, the leave button, toggles, folder buttons and
// sliders. Every change is saved at once; a slider drag saves at its start and once more when
// the left button is up again (not on every movement).
#include "screens/settings/OptionsMenu.h"

#include "platform/LoggerManager.h"
#include "core/StateManager.h"
#include "platform/Folders.h"
#include "platform/SystemOpener.h"
#include "core/QorText.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/TextureManager.h"
#include "screens/ScreenHost.h"
#include "screens/settings/SliderMath.h"

#include <SFML/Window/Mouse.hpp>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {
// This sound plays for every press a control uses. A press that only closes an open list plays
// kCloseList instead.
constexpr const char* kClick = "button_click.wav";
constexpr const char* kCloseList = "character_interact_3.wav";
// Width of the message popup's text, in design units.
constexpr int kMessageWidth = 180;

// Why there is no log file to show: none could be made this run, or it has gone since (the
// player may clear the logs folder while the game runs).
std::string noLogMessage(const LogWhereabouts& log)
{
    // There are two cases. With no log at all, the recorded problem is appended in brackets when
    // there is one. With a log that existed, the file is no longer a regular file.
    if (!log.exists()) {
        return "There is no log to open: none could be written this run" +
               (log.problem.empty() ? std::string(".") : " (" + log.problem + ").");
    }
    return "There is no log to open: this run's log is no longer in the logs folder.";
}
} // namespace

// soundPlayer may be unset. In that case sounds are skipped and the rest of the input still runs.
void OptionsMenu::playSound(const std::string& name)
{
    if (soundPlayer) {
        soundPlayer(name);
    }
}

// Each visit starts as if the left button were up, whatever state the last event before leaving
// left behind.
void OptionsMenu::enter()
{
    leftHeld = false;
    resetButtons();
}

void OptionsMenu::fixedStep()
{
    // The window is rebuilt at most once per step for a resolution change, and only with a host
    // attached. Without a host, the flag stays set.
    if (resolutionChanged && host != nullptr) {
        resolutionChanged = false;
        host->rebuildWindow();
    }
    // The text colours are re-applied (and the flag cleared) by the mission screen when it is
    // shown again.
}

StateScreen::EventOutcome OptionsMenu::handleEvent(const sf::Event& event, sf::Vector2f cursor)
{
    // The held state follows the events in order. A press and a release within one frame therefore
    // reach handleEvent as a press with the button down, then a release.
    const bool leftEvent = (event.type == sf::Event::MouseButtonPressed || event.type == sf::Event::MouseButtonReleased)
                           && event.mouseButton.button == sf::Mouse::Left;
    if (leftEvent) {
        leftHeld = event.type == sf::Event::MouseButtonPressed;
    }
    const InputOutcome outcome = handleEvent(event, cursor, leftHeld);
    // Requests raised by this event go to the host straight away, before the next event is
    // handled.
    passRequestsToHost();
    return outcome == InputOutcome::EndInputPass ? EventOutcome::EndInputPass : EventOutcome::Continue;
}

void OptionsMenu::passRequestsToHost()
{
    // Without a host, the request flags stay set until a call that has one passes them on.
    if (host == nullptr) {
        return;
    }
    if (windowRebuildRequested) {
        windowRebuildRequested = false;
        host->rebuildWindow();
    }
    if (cursorVisibilityChanged) {
        cursorVisibilityChanged = false;
        host->applyCursorVisibility();
    }
}

// A press only counts when leftButtonDown agrees with it. endDrag runs for every event that does
// not end the pass, so the release that stops a drag also saves it.
OptionsMenu::InputOutcome OptionsMenu::handleEvent(const sf::Event& event, sf::Vector2f point, bool leftButtonDown)
{
    if (event.type == sf::Event::MouseButtonPressed && event.mouseButton.button == sf::Mouse::Left && leftButtonDown) {
        if (handlePress(point) == InputOutcome::EndInputPass) {
            return InputOutcome::EndInputPass;
        }
    } else if (event.type == sf::Event::MouseMoved) {
        handleMove(point);
    }
    endDrag(leftButtonDown);
    return InputOutcome::Continue;
}

OptionsMenu::InputOutcome OptionsMenu::handlePress(sf::Vector2f point)
{
    // The order is fixed: font, resolution, text mode. When two dropdowns both use one press, the
    // earlier one here wins.
    Dropdown* dropdowns[] = {fontDropdown.get(), resolutionDropdown.get(), textModeDropdown.get()};

    // Every dropdown sees the press; the first that used it wins and the others close.
    bool used[3] = {false, false, false};
    // All three are asked before any choice is made, so each dropdown sees the press even when an
    // earlier one already used it.
    for (int i = 0; i < 3; ++i) {
        used[i] = dropdowns[i]->isClicked(point.x, point.y);
    }
    for (int i = 0; i < 3; ++i) {
        if (used[i]) {
            playSound(kClick);
            for (int other = 0; other < 3; ++other) {
                if (other != i) {
                    dropdowns[other]->close();
                }
            }
            return InputOutcome::EndInputPass;
        }
    }

    // A press beside an open list only closes that list.
    for (Dropdown* dropdown : dropdowns) {
        // At most one list closes per press: the first open one, in the same order as above.
        if (dropdown->getExtended()) {
            playSound(kCloseList);
            dropdown->close();
            return InputOutcome::EndInputPass;
        }
    }

    // This is reached only when no dropdown used the press and none was open, so a control under
    // an extended list cannot be hit through it.
    pressControl(point);
    return InputOutcome::Continue;
}

void OptionsMenu::pressControl(sf::Vector2f point)
{
    const float x = point.x;
    const float y = point.y;

    // This lambda is shared by the four on/off settings. It flips the value, saves at once, then
    // resets the buttons.
    const auto flipAndSave = [this](auto& setting) {
        playSound(kClick);
        setting = !setting;
        saveSettings();
        resetButtons();
    };
    const auto openAndRefresh = [this](const std::string& target) {
        playSound(kClick);
        Qor::systemOpen(target);
        resetButtons();
    };

    // One press acts only on the first control in this chain whose box holds the point, even where
    // boxes overlap.
    if (leaveButton.isClicked(x, y)) {
        leaveScreen();
    } else if (consoleToggle.isClicked(x, y)) {
        playSound(kClick);
        toggleConsoleVisablity();
    } else if (fullscreenToggle.isClicked(x, y)) {
        playSound(kClick);
        toggleFullscreen();
        // The rebuild itself is left to the host, which passRequestsToHost calls right after this
        // event.
        windowRebuildRequested = true;
    } else if (musicSlider.isClicked(x, y)) {
        playSound(kClick);
        setVolumeFromTrack(true, x);
        saveSettings();
        musicDragging = true;
    } else if (soundSlider.isClicked(x, y)) {
        playSound(kClick);
        setVolumeFromTrack(false, x);
        saveSettings();
        soundDragging = true;
    } else if (textSpeedSlider.isClicked(x, y)) {
        playSound(kClick);
        setWordsPerSecondFromTrack(x);
        saveSettings();
        textSpeedDragging = true;
    } else if (missionPrintToggle.isClicked(x, y)) {
        flipAndSave(missionPrint);
    } else if (spriteCursorToggle.isClicked(x, y)) {
        flipAndSave(spriteCursor);
        // After this event, the host reapplies cursor visibility because of this flag.
        cursorVisibilityChanged = true;
    } else if (foodCheatToggle.isClicked(x, y)) {
        flipAndSave(foodCheat);
    } else if (planetCheatToggle.isClicked(x, y)) {
        flipAndSave(planetCheat);
    } else if (userFolderButton.isClicked(x, y)) {
        openAndRefresh(Qor::getUserFolder());
    } else if (logFolderButton.isClicked(x, y)) {
        openAndRefresh(Qor::getLogFolder());
    } else if (currentLogButton.isClicked(x, y)) {
        openCurrentLog();
    }
}

void OptionsMenu::openCurrentLog()
{
    playSound(kClick);
    // When logWhereabouts is unset, a default-constructed record is used instead of calling it.
    const LogWhereabouts log = logWhereabouts ? logWhereabouts() : LogWhereabouts{};
    // The error_code overload keeps is_regular_file from throwing. On a filesystem error it
    // answers false, and the player gets the message popup.
    std::error_code error;
    if (log.exists() && std::filesystem::is_regular_file(log.path, error)) {
        Qor::systemOpen(log.path);
    } else {
        // The log line names the path when there is one, otherwise the recorded problem.
        getStarlog() << "No log file to open: " << (log.exists() ? log.path : log.problem) << std::endl;
        WindowScreenManager::getInstance()->setWindowScreen(Qor::getWrappedText(noLogMessage(log), kMessageWidth, -1, false),
                                                            true);
    }
    resetButtons();
}

void OptionsMenu::leaveScreen()
{
    playSound("deploy_leave_1.wav");
    leaveButton.setTexture(*TextureManager::getInstance()->getTexture("general/button_leave.png_Down"));
    StateManager* states = StateManager::getInstance();
    // Returning to OPTIONS would come back to this same screen, so both OPTIONS and MAIN_MENU lead
    // to the main menu. Any other state is returned to directly.
    if (returnState == Qor::MAIN_MENU || returnState == Qor::OPTIONS) {
        states->setGameState(Qor::MAIN_MENU, true, true);
    } else {
        states->setGameState(static_cast<Qor::GameState>(returnState), false, true);
    }
}

void OptionsMenu::setVolumeFromTrack(bool music, float x)
{
    Button& track = music ? musicSlider : soundSlider;
    sf::Sprite& knob = music ? musicKnob : soundKnob;
    // The width field is passed as the track's right edge. For example, with left 100, right 200
    // and x 150, the fraction is 0.5 and the volume is 15.
    const sf::FloatRect box = track.getbBox(); // left, top, right, bottom
    const unsigned volume = SliderMath::volumeAt(SliderMath::trackFraction(x, box.left, box.width));
    if (music) {
        volumeControl().setMusicVolume(volume);
    } else {
        volumeControl().setSoundFXVolume(volume);
    }
    // The knob stays at the raw x, not at the point volumeKnobFraction would give for the stored
    // volume.
    knob.setPosition(x, knob.getPosition().y);
}

void OptionsMenu::setWordsPerSecondFromTrack(float x)
{
    const sf::FloatRect box = textSpeedSlider.getbBox();
    // With left 100, right 200 and x 150, the fraction is 0.5 and 0.5 × 7 = 3.5 rounds to 4, so 3
    // + 4 gives 7 words per second.
    wordsPerSecond = SliderMath::wordsPerSecondAt(SliderMath::trackFraction(x, box.left, box.width));
    // The knob snaps to the step it reads, so what it shows is what is stored.
    const float knob = SliderMath::knobX(SliderMath::wordsPerSecondKnobFraction(wordsPerSecond), box.left, box.width);
    // Continuing that example, the knob fraction (7 - 3) / 7 ≈ 0.571 puts the knob at x 157.1, not
    // at 150.
    textSpeedKnob.setPosition(knob, textSpeedKnob.getPosition().y);
}

void OptionsMenu::handleMove(sf::Vector2f point)
{
    // During a drag the cursor may leave the track, so x is held between the track's left and
    // right edges, read from getbBox as above.
    const auto clampedTo = [&point](const Button& track) {
        const sf::FloatRect box = track.getbBox();
        return std::clamp(point.x, box.left, box.width);
    };
    if (soundDragging) {
        setVolumeFromTrack(false, clampedTo(soundSlider));
    }
    if (musicDragging) {
        setVolumeFromTrack(true, clampedTo(musicSlider));
    }
    if (textSpeedDragging) {
        setWordsPerSecondFromTrack(clampedTo(textSpeedSlider));
    }
    // The font tooltip follows the cursor only while the font dropdown is disabled. It is parked
    // at -1,-1 when the cursor is off the dropdown's button.
    if (!fontDropdown->enabled) {
        if (fontDropdown->getDropdownButton().isHovered(point.x, point.y)) {
            fontTooltip.updatePosition(point.x, point.y);
        } else {
            fontTooltip.updatePosition(-1, -1);
        }
    }
}

void OptionsMenu::endDrag(bool leftButtonDown)
{
    // Nothing ends while the button is held, so moves during a drag keep changing the value
    // without saving it.
    if (leftButtonDown) {
        return;
    }
    // A drag saves once, on release. Every movement in between changed the value without writing
    // it.
    if (soundDragging || musicDragging || textSpeedDragging) {
        saveSettings();
    }
    soundDragging = false;
    musicDragging = false;
    textSpeedDragging = false;
}
