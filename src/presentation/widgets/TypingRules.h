#pragma once

#include <cstdint>
#include <string>

// What one typed character does to the content of a text or number field, without any display
// work, so the rules can be checked on their own. Only printable ASCII (32 to 126) is ever
// added: control codes, DEL (127, which X11 sends for the Delete key) and everything beyond
// ASCII are refused.
namespace Qor {

// The outcome of one key for a text field.
enum class TypedKey {
    Ignored, // not a key a text field takes; nothing changed
    Added,   // the content may have grown (Enter outside multi-line mode adds nothing)
    Erased,  // backspace (also on an empty field, which stays empty)
    Paste,   // Ctrl+V: the caller reads the clipboard
};

// Applies one text-entered code to a text field's content: a space becomes a line break in
// name mode, Enter a line break in multi-line mode, backspace removes the last character.
TypedKey applyTypedKey(std::string& content, std::uint32_t code, bool nameField, bool multiLine);

// Whether a byte taken from the clipboard may be pasted.
bool isPastable(std::uint32_t code);

// Applies one text-entered code to a number field's content: digits while under `maxDigits`
// (-1: no cap), undone again when the value then exceeds `maxValue` (-1: no maximum);
// backspace removes the last character; everything else is ignored. Answers whether the event
// counts (any code up to 127), after which the field shows its content again.
bool applyDigitKey(std::string& content, std::uint32_t code, int maxValue, int maxDigits);

// The content read as base 10 the way a stream reads it: leading blanks skipped, an optional
// sign, then digits up to the first non-digit. No digits reads as 0; values beyond an int
// saturate. Never throws.
int readNumber(const std::string& content);

} // namespace Qor
