#pragma once

#include <string>
#include <vector>

namespace Qor {

// Puts newlines into `text` so that every line fits a box `width` design units wide, measured
// through Qor::textMeasure() at character size `size` (-1: the default size) times the text
// scale. Lines break at their last usable space (the space becomes the newline), or inside a
// word when there is none, before the character that no longer fits; a break never splits a
// UTF-8 character. With `markup`, colour runs "<c=R,G,B>...</c>" take no width for their tags
// and are never broken. A runaway (width 0 or less) stops after the text has grown by 1,000
// characters, with a message on standard output.
std::string getWrappedText(std::string text, int width, int size, bool markup);

// `text` with every occurrence of `from` replaced by `to`; an inserted `to` is never searched
// again. An empty `from` leaves the text as it is.
std::string replaceAll(std::string text, const std::string& from, const std::string& to);

// The fields between delimiters, in order: adjacent delimiters give an empty field, a leading
// delimiter a leading empty field; a trailing delimiter adds none and an empty text gives none.
std::vector<std::string> splitString(const std::string& text, const char& delimiter);

} // namespace Qor
