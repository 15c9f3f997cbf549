#include "presentation/resources/audio/SoundDeviceProbe.h"

#include <SFML/System/Err.hpp>

#include <AL/alc.h>

namespace {

// Mutes the audio library's error stream for as long as it lives.
class MutedLibraryErrors {
public:
    MutedLibraryErrors() : saved(sf::err().rdbuf(nullptr)) {}
    ~MutedLibraryErrors()
    {
        sf::err().clear();
        sf::err().rdbuf(saved);
    }
    MutedLibraryErrors(const MutedLibraryErrors&) = delete;
    MutedLibraryErrors& operator=(const MutedLibraryErrors&) = delete;

private:
    std::streambuf* saved;
};

} // namespace

SoundDeviceProbe::SoundDeviceProbe()
{
    const MutedLibraryErrors muted;
    // The first audio object makes the library open its device and make its context current.
    holder = std::make_unique<sf::SoundBuffer>();
    opened = alcGetCurrentContext() != nullptr;
    if (!opened) {
        holder.reset(); // its clean-up would complain too, so it goes while muted
    }
}

SoundDeviceProbe::~SoundDeviceProbe() = default;
