#pragma once

// Xlib's display type, declared here so that its macros (None, Bool, Status) stay out of the
// files that include this header.
struct _XDisplay;

// One connection to the X display that DISPLAY names, closed when the object goes. Moved, never
// copied.
class DisplayConnection {
public:
    DisplayConnection() = default;
    // Connects now; isOpen() tells whether the display could be reached.
    static DisplayConnection open();

    ~DisplayConnection();
    DisplayConnection(DisplayConnection&& other) noexcept;
    DisplayConnection& operator=(DisplayConnection&& other) noexcept;
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

    bool isOpen() const { return display != nullptr; }

private:
    explicit DisplayConnection(_XDisplay* display) : display(display) {}

    _XDisplay* display = nullptr;
};
