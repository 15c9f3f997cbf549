#pragma once

#include "presentation/widgets/Button.h"

#include <SFML/System/Time.hpp>

#include <string>

// A button's press feedback: its pressed image at once, its up image again after a delay.
// `sheet` is the button's texture key without the "_UP" / "_DOWN" ending (or the endings the
// options name).
//
// The restore is a timer of `owner` (the screen or popup holding the button), which clears its
// timers when it goes, so no restore ever reaches a destroyed button.
class PressImage {
public:
    enum class Restore {
        Always,
        // Not on a button disabled meanwhile: its owner has given it the disabled look.
        WhileEnabled,
    };

    struct Options {
        Restore restore = Restore::Always;
        // For a button pressed again before its restore ran: holds the restore still waiting,
        // which a new press cancels so that press shows for its whole delay; back to 0 once the
        // restore ran. Must live as long as the owner. Null: every press restores on its own.
        unsigned short* pending = nullptr;
        // The endings of the sheet's pressed and up keys (a few sheets spell them "_Down", "_Up").
        const char* downSuffix = "_DOWN";
        const char* upSuffix = "_UP";
    };

    // Answers the restore timer's id (0 when none could be made).
    static unsigned short show(Button& button, const std::string& sheet, sf::Time delay, const void* owner,
                               Options options);
    static unsigned short show(Button& button, const std::string& sheet, sf::Time delay, const void* owner);
};
