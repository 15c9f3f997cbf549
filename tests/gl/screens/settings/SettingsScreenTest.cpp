// The settings screen: how it is built from the settings, what its refresh shows, and what each
// press, drag and dropdown choice does.
#include "SettingsScreenFixture.h"

#include "platform/LoggerManager.h"
#include "platform/Folders.h"
#include "presentation/popups/BasicMessageWindowScreen.h"
#include "presentation/popups/WindowScreenManager.h"
#include "presentation/resources/TextureManager.h"

#include <filesystem>

namespace {

// The checks below compare texture pointers, so they hold only when the manager hands back the
// same texture object for a key on every lookup.
sf::Texture* textureOf(const std::string& key)
{
    return TextureManager::getInstance()->getTexture(key);
}

TEST_F(SettingsScreenTest, BuildingTheScreenWritesTheSettingsOnceWithTheLoadedValues)
{
    build("");
    EXPECT_TRUE(std::filesystem::exists(settingsPath())) << "a first start leaves a settings file";
    // The saved file holds exactly fifteen keys, so adding or dropping a setting changes this
    // count.
    EXPECT_EQ(savedOptions().getMemberNames().size(), 15u);
    EXPECT_TRUE(savedOptions()["Fullscreen"].asBool()) << "first start: fullscreen at the listed desktop size";
    EXPECT_EQ(savedOptions()["ResolutionX"].asUInt(), 1920u);
    // Building selects the dropdown entry that matches the loaded resolution, and picking the
    // entry already in force raises no change, while the text colours are flagged as changed after
    // building.
    EXPECT_FALSE(menu->resolutionChanged) << "selecting the current entry changes nothing";
    EXPECT_TRUE(menu->textColorsChanged);
    EXPECT_EQ(menu->resolutionDropdown->getSelectedItem(), "1920 x 1080");
    EXPECT_EQ(menu->textModeDropdown->getSelectedItem(), "Green");
    EXPECT_EQ(menu->fontDropdown->getSelectedItem(), "monofur");
    // Building plays no sound; every sound checked later comes from a press.
    EXPECT_TRUE(sounds.empty());
}

TEST_F(SettingsScreenTest, ControlsStandWhereTheLayoutPutsThem)
{
    build();
    // Each row holds a reference to the live control, so the table checks the menu's own buttons
    // and not copies.
    struct Placed {
        const char* name;
        const Button& button;
        float x;
        float y;
    };
    const Placed placed[] = {
        {"fullscreen", menu->fullscreenToggle, 222, 130},   {"sprite cursor", menu->spriteCursorToggle, 222, 170},
        {"food cheat", menu->foodCheatToggle, 372, 271},    {"planet cheat", menu->planetCheatToggle, 372, 287},
        {"mission print", menu->missionPrintToggle, 522, 130}, {"console", menu->consoleToggle, 522, 210},
        {"current log", menu->currentLogButton, 522, 154},  {"log folder", menu->logFolderButton, 522, 170},
        {"user folder", menu->userFolderButton, 522, 186},  {"text speed", menu->textSpeedSlider, 320, 164},
        {"music", menu->musicSlider, 320, 188},             {"sound", menu->soundSlider, 320, 204},
        {"leave", menu->leaveButton, 24, 312},
    };
    // Every control must stand at its layout point and already carry a texture after building.
    for (const Placed& p : placed) {
        EXPECT_EQ(p.button.getPosition(), sf::Vector2f(p.x, p.y)) << p.name;
        EXPECT_TRUE(p.button.isTextured()) << p.name;
    }
    EXPECT_EQ(menu->fontDropdown->getDropdownButton().getPosition(), sf::Vector2f(308, 129));
    EXPECT_EQ(menu->resolutionDropdown->getDropdownButton().getPosition(), sf::Vector2f(158, 145));
    EXPECT_EQ(menu->textModeDropdown->getDropdownButton().getPosition(), sf::Vector2f(308, 145));
    EXPECT_EQ(menu->fontDropdown->textOffset, 17u);
    EXPECT_TRUE(menu->fontDropdown->fontPreview);
    // Each knob stands two units above its track: 164 gives 162, 188 gives 186 and 204 gives 202.
    EXPECT_EQ(menu->textSpeedKnob.getPosition().y, 162.0f);
    EXPECT_EQ(menu->musicKnob.getPosition().y, 186.0f);
    EXPECT_EQ(menu->soundKnob.getPosition().y, 202.0f);
    EXPECT_EQ(menu->backgroundImage.getTexture(), textureOf("title_screen/title_bg2.png"));
    EXPECT_EQ(menu->optionsPanel.getPosition(), sf::Vector2f(88, 102));
    EXPECT_EQ(TextManager::getInstance()->getText(menu->versionLabel).getString(), "v2.13-4-g5e4207ab");
    EXPECT_EQ(TextManager::getInstance()->getText(menu->versionLabel).getFillColor(), sf::Color::White);
    EXPECT_EQ(TextManager::getInstance()->getText(menu->fontLabel).getFillColor(), sf::Color::Green);
}

TEST_F(SettingsScreenTest, RefreshShowsEveryToggleAndKnobFromTheSettings)
{
    build();
    sf::Texture* on = textureOf("options_screen/toggle_on.png");
    sf::Texture* off = textureOf("options_screen/toggle_off.png");
    struct Toggle {
        const char* name;
        const Button& button;
        std::function<void(bool)> set;
    };
    OptionsMenu& m = *menu;
    const Toggle toggles[] = {
        {"console", m.consoleToggle, [&m](bool v) { m.consoleVisibility = v; }},
        {"fullscreen", m.fullscreenToggle, [&m](bool v) { m.fullscreen = v; }},
        {"mission print", m.missionPrintToggle, [&m](bool v) { m.missionPrint = v; }},
        {"sprite cursor", m.spriteCursorToggle, [&m](bool v) { m.spriteCursor = v; }},
        {"food cheat", m.foodCheatToggle, [&m](bool v) { m.foodCheat = v; }},
        {"planet cheat", m.planetCheatToggle, [&m](bool v) { m.planetCheat = v; }},
    };
    // The loop runs twice, first with all six flags set and then all cleared, so a refresh that
    // ignored any one field would show the wrong texture in one of the two passes.
    for (bool value : {true, false}) {
        for (const Toggle& t : toggles) {
            t.set(value);
        }
        menu->resetButtons();
        for (const Toggle& t : toggles) {
            EXPECT_EQ(t.button.getSprite().getTexture(), value ? on : off) << t.name;
        }
    }

    // As the drag test shows, the box's width field holds the track's right-end x, so width minus
    // left is the track's length, and the share runs from 0 at the left end to 1 at the right.
    const auto knobShare = [](const sf::Sprite& knob, const Button& track) {
        const sf::FloatRect box = track.getbBox();
        return (knob.getPosition().x - box.left) / (box.width - box.left);
    };
    struct KnobCase {
        unsigned music;
        unsigned effects;
        std::uint8_t words;
        float musicShare;
        float effectsShare;
        float wordsShare;
    };
    // Text speed sits on a straight share: 6 words gives (6 - 3) / 7 = 3/7 and 10 gives 1. The
    // volume shares are not proportional to the value: 10 stands at about 0.43 and 50 at about
    // 0.77, while 0 stays at the left end.
    for (const KnobCase& c : {KnobCase{10, 25, 6, 0.4276f, 0.5996f, 3.0f / 7}, KnobCase{50, 0, 10, 0.7743f, 0.0f, 1.0f}}) {
        volumes->music = c.music;
        volumes->effects = c.effects;
        menu->wordsPerSecond = c.words;
        menu->resetButtons();
        EXPECT_NEAR(knobShare(menu->musicKnob, menu->musicSlider), c.musicShare, 1e-3f);
        EXPECT_NEAR(knobShare(menu->soundKnob, menu->soundSlider), c.effectsShare, 1e-3f);
        EXPECT_NEAR(knobShare(menu->textSpeedKnob, menu->textSpeedSlider), c.wordsShare, 1e-3f);
        // A refresh moves the knob only along x; its row stays two units above the track.
        EXPECT_EQ(menu->musicKnob.getPosition().y, 186.0f) << "a refresh keeps the knob's row";
    }
}

TEST_F(SettingsScreenTest, VolumeSliderPressDragAndRelease)
{
    build();
    const sf::Vector2f middle = alongTrack(menu->musicSlider, 0.5f);
    EXPECT_EQ(press(middle.x, middle.y), OptionsMenu::InputOutcome::Continue);
    // Half the track gives 15, not 50, matching the uneven spacing of knob positions that the
    // refresh test shows.
    EXPECT_EQ(volumes->music, 15u);
    EXPECT_EQ(menu->musicKnob.getPosition().x, middle.x);
    EXPECT_TRUE(menu->musicDragging);
    // The press itself saves, so a value is stored even if no release ever follows.
    EXPECT_EQ(savedOptions()["MusicVol"].asUInt(), 15u) << "the press saves";
    EXPECT_EQ(sounds, std::vector<std::string>{"button_click.wav"});

    const sf::FloatRect track = menu->musicSlider.getbBox();
    // Dragging 40 units past the right end clamps to 100, and the knob stops at the track's end
    // instead of following the pointer.
    dragTo(track.width + 40, middle.y);
    EXPECT_EQ(volumes->music, 100u);
    EXPECT_EQ(menu->musicKnob.getPosition().x, track.width) << "the knob stops at the right end";
    // Moving the knob only changes the live volume; the file still holds the value saved by the
    // press.
    EXPECT_EQ(savedOptions()["MusicVol"].asUInt(), 15u) << "moving does not save";

    dragTo(track.left - 40, middle.y);
    EXPECT_EQ(volumes->music, 0u);
    EXPECT_EQ(menu->musicKnob.getPosition().x, track.left);

    // The release ends the drag and saves what the drag reached, here 0 after clamping at the left
    // end.
    release(track.left - 40, middle.y);
    EXPECT_FALSE(menu->musicDragging);
    EXPECT_EQ(savedOptions()["MusicVol"].asUInt(), 0u) << "the drag's end saves";

    const sf::Vector2f effects = alongTrack(menu->soundSlider, 0.9f);
    press(effects.x, effects.y);
    // The effects slider uses the same mapping, so nine tenths of its track gives 75.
    EXPECT_EQ(volumes->effects, 75u);
    EXPECT_TRUE(menu->soundDragging);
}

TEST_F(SettingsScreenTest, TextSpeedSliderPressesAlongTheTrack)
{
    build();
    struct Case {
        float t;
        int wordsPerSecond;
    };
    // The whole track spreads 3-10 (a step is a seventh of it); the knob stands on the value read,
    // and the screen opened again puts it back there.
    for (const Case& c : {Case{0.05f, 3}, Case{0.3f, 5}, Case{0.65f, 8}, Case{0.85f, 9}, Case{0.95f, 10}}) {
        // The press is rounded to the nearest step: 0.65 of the track is 3 + 0.65 × 7 = 7.55, read
        // as 8, 0.85 gives 8.95, read as 9, and 0.3 gives 5.1, read as 5.
        const sf::Vector2f point = alongTrack(menu->textSpeedSlider, c.t);
        press(point.x, point.y);
        EXPECT_EQ(menu->wordsPerSecond, c.wordsPerSecond) << c.t;
        EXPECT_EQ(savedOptions()["WordsPerSecond"].asInt(), c.wordsPerSecond);
        const float shown = menu->textSpeedKnob.getPosition().x;
        // The knob snaps to the step it read, at (words - 3) / 7 of the track, not to the point
        // pressed.
        EXPECT_NEAR(shown, alongTrack(menu->textSpeedSlider, (c.wordsPerSecond - 3) / 7.0f).x, 0.01f) << c.t;
        release(point.x, point.y);
        // A refresh recomputes the knob from the saved speed, so it must land where the snapped
        // press put it.
        menu->resetButtons();
        EXPECT_NEAR(menu->textSpeedKnob.getPosition().x, shown, 0.01f) << "reopened, the knob stays put";
    }
}

TEST_F(SettingsScreenTest, ARightPressActsOnNothingAndEndsADragNoLongerHeld)
{
    build();
    const sf::Vector2f middle = alongTrack(menu->musicSlider, 0.5f);
    press(middle.x, middle.y);
    ASSERT_TRUE(menu->musicDragging);
    const bool wasFullscreen = menu->fullscreen;
    const sf::Vector2f toggle = centreOf(menu->fullscreenToggle);
    // A right press over the fullscreen toggle while the music drag is still on ends that drag and
    // leaves the toggle as it was.
    menu->handleEvent(mouseEvent(sf::Event::MouseButtonPressed, sf::Mouse::Right), toggle, false);
    EXPECT_FALSE(menu->musicDragging);
    EXPECT_EQ(menu->fullscreen, wasFullscreen);
}

TEST_F(SettingsScreenTest, TogglesFlipSaveAndAskGameForWhatNeedsTheWindow)
{
    build();
    struct Case {
        const char* name;
        Button& toggle;
        std::function<bool()> value;
        const char* key;
    };
    OptionsMenu& m = *menu;
    const Case cases[] = {
        {"fullscreen", m.fullscreenToggle, [&m] { return m.fullscreen; }, "Fullscreen"},
        {"console", m.consoleToggle, [&m] { return m.consoleVisibility; }, "ConsoleVisibility"},
        {"mission print", m.missionPrintToggle, [&m] { return bool(m.missionPrint); }, "MissionPrint"},
        {"sprite cursor", m.spriteCursorToggle, [&m] { return m.spriteCursor; }, "SpriteCursor"},
        {"food cheat", m.foodCheatToggle, [&m] { return m.foodCheat; }, "FoodCheat"},
        {"planet cheat", m.planetCheatToggle, [&m] { return m.planetCheat; }, "PlanetCheat"},
    };
    sf::Texture* on = textureOf("options_screen/toggle_on.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool before = c.value();
        // Sounds are cleared for each case, so each press must play exactly one click.
        sounds.clear();
        const sf::Vector2f point = centreOf(c.toggle);
        press(point.x, point.y);
        EXPECT_EQ(c.value(), !before);
        EXPECT_EQ(savedOptions()[c.key].asBool(), !before);
        // The texture is compared with the on image only, so a false state passes on any other
        // texture.
        EXPECT_EQ(c.toggle.getSprite().getTexture() == on, !before) << "the refresh shows the new state";
        EXPECT_EQ(sounds, std::vector<std::string>{"button_click.wav"});
    }
    // Both requests are checked after all six presses, so the loop does not single out which press
    // raised them.
    EXPECT_TRUE(menu->windowRebuildRequested);
    EXPECT_TRUE(menu->cursorVisibilityChanged);
}

TEST_F(SettingsScreenTest, FolderButtonsOpenTheUserFolderTheLogFolderAndTheLog)
{
    build();
    // From here on, folder openings are recorded in `opened` instead of being carried out.
    recordOpenings();
    for (const Button* button : {&menu->userFolderButton, &menu->logFolderButton, &menu->currentLogButton}) {
        const sf::Vector2f point = centreOf(*button);
        press(point.x, point.y);
    }
    // The expected order follows the order of the presses: user folder, log folder, then the
    // current log's path.
    EXPECT_EQ(opened, (std::vector<std::string>{Qor::getUserFolder(), Qor::getLogFolder(),
                                                LoggerManager::getInstance()->logPath}));
    EXPECT_EQ(sounds.size(), 3u);
}

TEST_F(SettingsScreenTest, OpenCurrentLogWithoutALogFileTellsThePlayerAndOpensNothing)
{
    build();
    recordOpenings();
    // A real file is written so the first two rows point at a log that exists.
    const std::string written = folder.write("logs/starlog-now.log", "a line\n").string();
    const struct {
        const char* label;
        LogWhereabouts log;
        const char* message; // a part of the popup's text; null: the log is opened, no popup
    } cases[] = {
        {"the log file is there", {written, ""}, nullptr},
        {"lines were dropped, the file is there", {written, "No space left on device"}, nullptr},
        {"no file could be made", {"", "Not a directory"}, "none could be written this run (Not a directory)."},
        {"no file, no reason known", {"", ""}, "none could be written this run."},
        {"the file has gone since", {(folder.path() / "logs/deleted.log").string(), ""}, "no longer in the logs folder"},
        {"a folder where the file was", {(folder.path() / "logs").string(), ""}, "no longer in the logs folder"},
    };
    WindowScreenManager* popups = WindowScreenManager::getInstance();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.label);
        opened.clear();
        sounds.clear();
        // The menu asks this callback where the log is, so each row supplies its own path and
        // reason; a reason given together with an existing file still opens that file.
        menu->logWhereabouts = [&row] { return row.log; };
        const sf::Vector2f point = centreOf(menu->currentLogButton);
        press(point.x, point.y);
        EXPECT_EQ(sounds, std::vector<std::string>{"button_click.wav"});
        // The cast yields null both when no popup is up and when the popup is of another kind.
        auto* popup = dynamic_cast<BasicMessageWindowScreen*>(popups->getWindowScreen());
        if (row.message == nullptr) {
            EXPECT_EQ(opened, std::vector<std::string>{row.log.path});
            EXPECT_EQ(popup, nullptr);
            continue;
        }
        EXPECT_TRUE(opened.empty()) << "nothing is handed to the opener";
        ASSERT_NE(popup, nullptr);
        // The message as one text, its wrapped lines joined again.
        std::string shown;
        for (const auto& line : TextManager::getInstance()->getRichText(popup->getMessageTextId()).getLines()) {
            for (const sf::Text& piece : line.getTexts()) {
                shown += piece.getString().toAnsiString();
            }
            // A space is added after each wrapped line, so a phrase broken across lines is still
            // found as one text.
            shown += ' ';
        }
        EXPECT_NE(shown.find("There is no log to open"), std::string::npos) << shown;
        EXPECT_NE(shown.find(row.message), std::string::npos) << shown;
        // The popup is removed so the next row starts with none on screen.
        popups->deleteWindowScreen();
    }
}

TEST_F(SettingsScreenTest, LeavingGoesBackWhereTheScreenWasEnteredFrom)
{
    struct Case {
        Qor::GameState returnState;
        Qor::GameState expected;
        bool setup;
    };
    build();
    // Leaving from OPTIONS goes to MAIN_MENU, and only a return to MAIN_MENU asks for the target
    // state to be set up again.
    for (const Case& c : {Case{Qor::MAIN_MENU, Qor::MAIN_MENU, true}, Case{Qor::OPTIONS, Qor::MAIN_MENU, true},
                          Case{Qor::SECTOR, Qor::SECTOR, false}, Case{Qor::MISSION, Qor::MISSION, false}}) {
        // The state manager is deleted before each case, so the checks see only the switch request
        // made by this case's press.
        delete StateManager::getInstance();
        menu->returnState = c.returnState;
        sounds.clear();
        const sf::Vector2f point = centreOf(menu->leaveButton);
        press(point.x, point.y);
        StateManager* states = StateManager::getInstance();
        EXPECT_TRUE(states->isSwitchingStates());
        EXPECT_EQ(states->shouldSetup(), c.setup);
        EXPECT_TRUE(states->isSwitchingTimerNeeded()) << "the pressed button is shown for a moment";
        states->endSwitchingStates();
        EXPECT_EQ(states->getGameState(), c.expected);
        EXPECT_EQ(sounds, std::vector<std::string>{"deploy_leave_1.wav"});
        // The leave button keeps its pressed image until the next refresh puts back the raised
        // one.
        EXPECT_EQ(menu->leaveButton.getSprite().getTexture(), textureOf("general/button_leave.png_Down"));
        menu->resetButtons();
        EXPECT_EQ(menu->leaveButton.getSprite().getTexture(), textureOf("general/button_leave.png_Up"));
    }
}

TEST_F(SettingsScreenTest, DropdownPressesEndThePassAndCloseTheOtherLists)
{
    build();
    const sf::Vector2f font = centreOf(menu->fontDropdown->getDropdownButton());
    const sf::Vector2f resolution = centreOf(menu->resolutionDropdown->getDropdownButton());

    // A press on a dropdown head ends the input pass, so no other control handles the same press.
    EXPECT_EQ(press(font.x, font.y), OptionsMenu::InputOutcome::EndInputPass);
    EXPECT_TRUE(menu->fontDropdown->getExtended());

    EXPECT_EQ(press(resolution.x, resolution.y), OptionsMenu::InputOutcome::EndInputPass);
    EXPECT_TRUE(menu->resolutionDropdown->getExtended());
    // Opening one list closes any other list that was open.
    EXPECT_FALSE(menu->fontDropdown->getExtended());
    EXPECT_EQ(sounds, (std::vector<std::string>{"button_click.wav", "button_click.wav"}));

    // A press beside the open list only closes it, even over a control.
    const bool wasFullscreen = menu->fullscreen;
    const sf::Vector2f toggle = centreOf(menu->planetCheatToggle);
    // Neither the planet cheat nor fullscreen changes, and the closing plays its own sound instead
    // of the click.
    EXPECT_EQ(press(toggle.x, toggle.y), OptionsMenu::InputOutcome::EndInputPass);
    EXPECT_FALSE(menu->resolutionDropdown->getExtended());
    EXPECT_FALSE(menu->planetCheat);
    EXPECT_EQ(menu->fullscreen, wasFullscreen);
    EXPECT_EQ(sounds.back(), "character_interact_3.wav");
}

TEST_F(SettingsScreenTest, ChoosingATextModeOrResolutionAppliesAndSaves)
{
    build();
    // Opens the dropdown through its head, then picks the option button at index `option`;
    // choosing ends the pass and closes the list.
    const auto choose = [this](Dropdown& dropdown, int option) {
        const sf::Vector2f head = centreOf(dropdown.getDropdownButton());
        press(head.x, head.y);
        ASSERT_TRUE(dropdown.getExtended());
        const sf::Vector2f item = centreOf(*dropdown.getOptionButtons().at(option));
        EXPECT_EQ(press(item.x, item.y), OptionsMenu::InputOutcome::EndInputPass);
        EXPECT_FALSE(dropdown.getExtended());
    };

    // The flag is cleared first so the check sees only what this choice raised.
    menu->textColorsChanged = false;
    choose(*menu->textModeDropdown, 1);
    EXPECT_EQ(menu->textMode, 1);
    EXPECT_TRUE(menu->textColorsChanged) << "Amber while Green";
    EXPECT_EQ(savedOptions()["TextMode"].asUInt(), 1u);

    menu->textColorsChanged = false;
    // Picking the mode already in force raises no colour change.
    choose(*menu->textModeDropdown, 1);
    EXPECT_FALSE(menu->textColorsChanged) << "the same mode again";

    // Guards the index used below, since the resolution list's order decides which entry option 1
    // is.
    ASSERT_EQ(menu->resolutions.at(1), "1600 x 900");
    choose(*menu->resolutionDropdown, 1);
    EXPECT_TRUE(menu->resolutionChanged);
    EXPECT_EQ(menu->resolutionX, 1600u);
    EXPECT_EQ(menu->resolutionY, 900u);
    EXPECT_EQ(savedOptions()["ResolutionX"].asUInt(), 1600u);
}

TEST_F(SettingsScreenTest, AFontThatDoesNotLoadKeepsTheTextsVisible)
{
    build();
    // The font is a single object reloaded in place, so this reference tracks whatever face is
    // loaded.
    sf::Font& font = FontManager::getInstance()->font;
    const std::string monofur = font.getInfo().family;
    ASSERT_FALSE(monofur.empty());

    LogCapture log;
    // A name that fails to load leaves the current face in use and logs one fallback line, while
    // the name is still saved exactly as chosen.
    menu->onFontChosen("no-such-face");
    EXPECT_EQ(font.getInfo().family, monofur) << "the face in use stays";
    // A non-zero width shows the face still draws glyphs after the failed load.
    EXPECT_GT(sf::Text("Farwatch", font, 16).getLocalBounds().width, 0.0f);
    EXPECT_EQ(log.count("using default font"), 1);
    EXPECT_EQ(savedOptions()["FontName"].asString(), "no-such-face") << "saved as chosen";

    // A name that loads replaces the face inside the same font object.
    menu->onFontChosen("hack");
    EXPECT_NE(font.getInfo().family, monofur);
    EXPECT_EQ(&FontManager::getInstance()->font, &font) << "reloaded in place";
    EXPECT_EQ(savedOptions()["FontName"].asString(), "hack");
}

TEST_F(SettingsScreenTest, AStartWithAnUnloadableFontFallsBackToTheDefaultFace)
{
    LogCapture log;
    // The settings name a font that cannot load, so building has to fall back with one log line.
    build("{ \"Options\" : { \"Fullscreen\" : false, \"FontName\" : \"gone\" } }");
    EXPECT_EQ(log.count("using default font"), 1);
    EXPECT_EQ(menu->fontName, "gone");
    EXPECT_FALSE(FontManager::getInstance()->font.getInfo().family.empty());
}

TEST_F(SettingsScreenTest, AFontNameMatchingNoEntryShowsTheFontInUse)
{
    // The name is kept in the file as it was, but the dropdown names the face actually loaded,
    // not an entry that merely comes first or last in the listing.
    for (const char* name : {"../../../../etc/passwd", "gone", "monofur.ttf"}) {
        // The menu is dropped before each build so every name is read by a new menu.
        menu.reset();
        build(std::string("{ \"Options\" : { \"Fullscreen\" : false, \"FontName\" : \"") + name + "\" } }");
        // "monofur.ttf" matches no entry either: an entry is selected only on an exact name match,
        // otherwise the dropdown shows the face actually in use.
        EXPECT_EQ(menu->fontDropdown->getSelectedItem(), "monofur") << name;
        EXPECT_EQ(menu->fontName, name);
        EXPECT_EQ(savedOptions()["FontName"].asString(), name);
    }
    menu.reset();
    // A name that matches an entry selects that entry.
    build("{ \"Options\" : { \"Fullscreen\" : false, \"FontName\" : \"hack\" } }");
    EXPECT_EQ(menu->fontDropdown->getSelectedItem(), "hack");
}

TEST_F(SettingsScreenTest, FontTooltipShowsOverTheDisabledFontDropdownOnly)
{
    build();
    const sf::Vector2f font = centreOf(menu->fontDropdown->getDropdownButton());
    // Moving the pointer over the head of an enabled dropdown keeps the tooltip hidden.
    dragTo(font.x, font.y);
    EXPECT_FALSE(menu->fontTooltip.isVisible()) << "an enabled dropdown shows no tooltip";

    menu->fontDropdown->enabled = false;
    dragTo(font.x, font.y);
    EXPECT_TRUE(menu->fontTooltip.isVisible());
    // While disabled, the head neither opens nor ends the pass.
    EXPECT_EQ(press(font.x, font.y), OptionsMenu::InputOutcome::Continue) << "a disabled dropdown ignores presses";
    EXPECT_FALSE(menu->fontDropdown->getExtended());

    // Moving the pointer away hides the tooltip again.
    dragTo(10, 10);
    EXPECT_FALSE(menu->fontTooltip.isVisible());
}

} // namespace
