/*
 * Decides when a failed write becomes a player message and wraps that message for the popup; the
 * told set remembers the files already reported.
 */
#include "voyage/SaveFailureNotice.h"

#include <sstream>

namespace {

// The widest line the message popup's panel holds.
constexpr std::size_t kPopupLineWidth = 36;

} // namespace

std::optional<std::string> SaveFailureNotice::afterWrite(const std::string& file, bool written,
                                                         const std::string& reason, const std::string& heading)
{
    // A good write clears the file, so its next failure is reported again.
    if (written) {
        told.erase(file);
        return std::nullopt;
    }
    if (!told.insert(file).second) {
        return std::nullopt;
    }
    return heading + "\n" + wrap(file + ": " + reason + ".", kPopupLineWidth) +
           "\nThe last good save is kept.";
}

std::string SaveFailureNotice::wrap(const std::string& text, std::size_t width)
{
    std::istringstream words(text);
    std::string word;
    std::string wrapped;
    std::size_t lineLength = 0;
    while (words >> word) {
        // With width 36, a 30-character line and a 6-character word would need 37 with the space,
        // so the word starts a new line. A word on an empty line is never broken.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
    }
    return wrapped;
}
