#pragma once

#include <stdexcept>
#include <string>

namespace Scripting {

// A failure inside a Lua state that reached C++: a protected call that did not complete
// (out of memory, a registration that Lua refused). The text is Lua's own message.
class LuaError : public std::runtime_error {
public:
    explicit LuaError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Scripting
