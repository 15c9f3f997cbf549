/*
 * Stores the program's arguments and tests for an exact flag among them.
 */
#include "platform/CommandLine.h"

#include <algorithm>

namespace Qor {

std::vector<std::string> argv;

bool containsArgFlag(std::string flag)
{
    return std::find(argv.begin(), argv.end(), flag) != argv.end();
}

} // namespace Qor
