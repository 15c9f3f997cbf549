/*
 * Builds the fixed, ordered list of entries the credits screen lays out from top to bottom: images
 * given by texture key with a scale and placement, headings, and plain lines. The small helpers
 * below fill in each entry's kind so the list reads as a script. creditsRoll builds the list on
 * its first call and returns the same const vector on every later call.
 */
#include "screens/credits/CreditsRoll.h"

#include <utility>

namespace {

// The three numbers go straight into scale, xOffset and extraGap. The brace initialisation depends
// on CreditsEntry declaring kind, text, scale, xOffset and extraGap in that order.
CreditsEntry image(std::string key, int scale, int xOffset, int extraGap)
{
    return {CreditsEntry::Kind::Image, std::move(key), scale, xOffset, extraGap};
}

// Headings and lines keep the default scale, xOffset and extraGap; the screen reads only their
// text.
CreditsEntry heading(std::string words)
{
    return {CreditsEntry::Kind::Heading, std::move(words)};
}

CreditsEntry line(std::string words)
{
    return {CreditsEntry::Kind::Line, std::move(words)};
}

std::vector<CreditsEntry> buildRoll()
{
    // The numbers feed CreditsScreen::addImage, which adds imageGapBefore (12) to each extraGap.
    // For example, the gap before the second title picture is 12 - 12 = 0, so it touches the logo
    // above it, and the gap before the third is 12 - 9 = 3. Each image's x is 320 - (xOffset +
    // width / 2). The JsonCpp logo is therefore centred on x 99 and the Lua logo on x 540, with
    // the SFML logo at 320.
    return {
        image("credits/brightkeel.png", 1, 0, 0),
        image("title_screen/title_logo.png", 2, 0, 12),
        image("title_screen/farwatch_title.png", 2, 0, -12),
        image("title_screen/emberfall_title.png", 2, 0, -9),

        heading("Programmers"),
        line("Brightkeel Studio"),
        line("Game and engine code in C++20"),
        line("Our own script binding over the Lua 5.1 C API"),
        line("Built with CMake on Debian 12"),

        heading("Writers"),
        line("Brightkeel Studio"),
        line("Missions written in Lua, crew and mementos in JSON"),

        heading("Artists"),
        line("Every picture drawn by code"),
        line("The Brightkeel asset generator"),

        heading("Musicians & Sound Designers"),
        line("Every track and sound synthesised by code"),
        line("The Brightkeel asset generator"),
        line("Played through SFML Audio"),

        heading("Designers"),
        line("Brightkeel Studio"),

        heading("Web Developers"),
        line("Brightkeel Studio"),
        line("The game's web page, one click from the title screen"),
        line("Opened in your own browser by the desktop"),

        heading("Emberfall Testers"),
        // The crew who flew every build, in the roster's order, secret members left out.
        line("Rorov Udori"),
        line("Vorirov Oziv"),
        line("Vodido Vavuzo"),
        line("Durura Rirovid"),
        line("Vudara Doviz"),
        line("Direriv Ideza"),
        line("Rizoz Azuvav"),
        line("Zadodav Orer"),
        line("Vozude Zavuzar"),
        line("Voriv Oruzez"),
        line("Sefa Marrow"),
        line("Tobin Hale"),
        line("Ilse Cordane"),
        line("Kesh Lumari"),
        line("Nim Astery"),
        line("Halden Pryce"),
        line("Mira Solvei"),

        heading("Special Thanks To"),
        line("The Debian project and its package maintainers"),
        line("The SFML, Lua, JsonCpp and CMake projects"),
        line("The makers of the monofur and Bebas Neue fonts"),
        line("And you, for seeing the Duvi home"),

        heading("Font Licenses"),
        line("monofur: SIL Open Font License 1.1 (Debian package fonts-monofur)"),
        line("Bebas Neue, Inconsolata: SIL Open Font License; Hack: MIT and Bitstream Vera"),

        heading("Third Party Technologies"),
        image("thirdpartylogos/sfml-logo-small.png", 1, 0, 0),
        // The next two sit beside the SFML logo, one on each side, rather than below it.
        image("thirdpartylogos/jsoncpp.png", 1, 221, -96),
        image("thirdpartylogos/powered-by-lua.png", 1, -220, -98),
        line("Lua 5.1, Copyright (C) 1994-2012 Lua.org, PUC-Rio, MIT License; script binding by Brightkeel Studio"),
        line("JsonCpp 1.9.5, MIT License (public domain where that is recognised)"),
        line("Value noise for nebulae and planets: our own implementation in the asset generator"),
    };
}

} // namespace

// The function-local static is built once, on the first call, and lives until the program exits.
// Callers get a reference to that single vector.
const std::vector<CreditsEntry>& creditsRoll()
{
    static const std::vector<CreditsEntry> roll = buildRoll();
    return roll;
}
