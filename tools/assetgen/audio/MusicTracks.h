#pragma once

#include "audio/TrackPlan.h"

#include <vector>

// The plans of every music track: the title theme, the credits track, the voyage playlist and the
// mission playlist.
std::vector<TrackPlan> musicTrackPlans();
