#pragma once

#include <optional>
#include <string>

namespace Crew {

// Why the bytes of a picture file cannot be shown, or nothing when they decode. A picture that
// does not decode would show as an empty card or an empty pedestal that the player can neither
// pick nor get rid of in the game, so such pictures are left out where they are listed, with the
// reason in the log. The reason reads after a file name: "... picture.png: <reason>".
std::optional<std::string> pictureProblem(const std::string& bytes);

} // namespace Crew
