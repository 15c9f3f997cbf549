#pragma once

// What every focusable widget shares (buttons, dropdowns, text fields, crew cards), so that a
// screen can keep its widgets in one navigation list. The screen owns the widgets; its list only
// points at them, and nothing is ever deleted through this base, which is why the destructor is
// protected and not virtual.
class FocusableUI {
public:
    // Shows or hides the keyboard/controller focus mark. The game is mouse-driven, so screens
    // only ever clear it.
    virtual void setHighlight(bool highlight) = 0;

protected:
    FocusableUI() = default;
    FocusableUI(const FocusableUI&) = default;
    FocusableUI& operator=(const FocusableUI&) = default;
    ~FocusableUI() = default;
};
