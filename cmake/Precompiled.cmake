# Headers that nearly every source of this project reads, compiled once per target: on a small
# machine parsing them again for each of several hundred sources is most of a build's time.
set(FARWATCH_COMMON_HEADERS
  <algorithm> <chrono> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <random> <set> <sstream> <string> <unordered_map> <vector>
  <SFML/Graphics.hpp> <SFML/Audio.hpp> <json/json.h>)

function(farwatch_precompile target)
  target_precompile_headers(${target} PRIVATE ${FARWATCH_COMMON_HEADERS} ${ARGN})
endfunction()
