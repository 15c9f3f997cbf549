/*
 * Swaps a button to its pressed image at once and schedules the swap back to its up image as a
 * timer of the owner. With a pending slot, a new press first cancels the restore still waiting, so
 * only the latest press's restore runs.
 */
#include "presentation/widgets/PressImage.h"

#include "core/TimerManager.h"
#include "presentation/resources/TexturePlacement.h"

unsigned short PressImage::show(Button& button, const std::string& sheet, sf::Time delay, const void* owner,
                                Options options)
{
    TimerManager* timers = TimerManager::getInstance();
    // Without this cancel, the earlier restore would put the up image back partway through this
    // press's delay.
    if (options.pending != nullptr && *options.pending != 0) {
        timers->clearTimer(*options.pending);
    }
    button.setTexture(texture(sheet + options.downSuffix));
    Button* pressed = &button;
    const std::string up = sheet + options.upSuffix;
    // The lambda captures the up key and the options by value, so only the button and the pending
    // slot must outlast the timer.
    const unsigned short id = timers->createTimer(
        [pressed, up, options] {
            if (options.pending != nullptr) {
                *options.pending = 0;
            }
            if (options.restore == Restore::Always || pressed->enabled) {
                pressed->setTexture(texture(up));
            }
        },
        delay, owner);
    if (options.pending != nullptr) {
        *options.pending = id;
    }
    return id;
}

unsigned short PressImage::show(Button& button, const std::string& sheet, sf::Time delay, const void* owner)
{
    return show(button, sheet, delay, owner, Options{});
}
