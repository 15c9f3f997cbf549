/*
 * Owns one Xlib display pointer. open() connects, the destructor and move assignment close the
 * connection, and a move leaves its source empty.
 */
#include "app/DisplayConnection.h"

#include <utility>

// Last: Xlib defines macros (None, Bool, Status) that clash with other headers.
#include <X11/Xlib.h>

DisplayConnection DisplayConnection::open()
{
    // XOpenDisplay(nullptr) uses the DISPLAY variable and returns null when no display can be
    // reached, which isOpen() then reports.
    return DisplayConnection(XOpenDisplay(nullptr));
}

DisplayConnection::~DisplayConnection()
{
    if (display != nullptr) {
        XCloseDisplay(display);
    }
}

DisplayConnection::DisplayConnection(DisplayConnection&& other) noexcept : display(std::exchange(other.display, nullptr)) {}

DisplayConnection& DisplayConnection::operator=(DisplayConnection&& other) noexcept
{
    if (this != &other) {
        // The held connection is closed before the other's is taken, so it is not leaked.
        if (display != nullptr) {
            XCloseDisplay(display);
        }
        display = std::exchange(other.display, nullptr);
    }
    return *this;
}
