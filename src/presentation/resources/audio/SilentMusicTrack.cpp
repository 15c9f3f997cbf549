/*
 * Opening never fails: only the name is kept, and no file is read.
 */
#include "presentation/resources/audio/SilentMusicTrack.h"

bool SilentMusicTrack::openFromFile(const std::string& path)
{
    filename = path;
    return true;
}
